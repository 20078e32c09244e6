/*
 * Declares the ranking page and the three frames it is built from. The page holds the event data
 * and the ranking answer and passes one list at a time to a rank group, which turns the slots into
 * rows. Grade buttons report clicks back through a function the page gives them, while rows handle
 * their own clicks using the account id from their last slot. Data flows downwards only: the
 * groups and rows keep no pointer to the page's lists.
 */
#pragma once
// The journey war's ranking: a tab of the grades the player has reached (one
// button per grade, those above the current one off) with each grade's list,
// and a tab of the latest overall list; above both, the player's own rank and
// points for what is shown and the rank rewards of the tab.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/social/ranking_slot.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Data::Target {
class EventStructureForJourneyWarData;
class JourneyWarRankingData;
}  // namespace Zov::Data::Target
namespace Zov::Scene::Ui {
class UiCommanderProfile;
class UiCommanderProfileBig;
}  // namespace Zov::Scene::Ui

namespace Zov::Scene::Ui::Content::Event::JourneyWar {

// One grade's button, in one of three looks: selected, unselected or off. Off wins over the other
// two until it is lifted.
class UiJourneyWarRankingGradeItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.JourneyWar.UiJourneyWarRankingGradeItem";
  UiJourneyWarRankingGradeItem() = default;
  // Copies the registered references but not _onClick, so a copied button needs its own
  // SetOnClick.
  UiJourneyWarRankingGradeItem(const UiJourneyWarRankingGradeItem& other);
  ~UiJourneyWarRankingGradeItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Widget> widgetSelect, widgetUnselect, widgetOff;
  std::vector<Engine::Ref<Widgets::Label>> labelGradeDeco, labelGrade, labelRank;

  // The setters return the item so that calls can be chained. Off comes before Selected, because
  // Selected does nothing while the off mark is shown.
  UiJourneyWarRankingGradeItem& SetContent(int32_t rank, int32_t grade);
  UiJourneyWarRankingGradeItem& Selected(bool selected);
  UiJourneyWarRankingGradeItem& Off(bool off);
  UiJourneyWarRankingGradeItem& SetOnClick(std::function<void(UiJourneyWarRankingGradeItem&)> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void(UiJourneyWarRankingGradeItem&)> _onClick;
};

// One player's row, used both for the first place and for the places after it.
class UiJourneyWarRankingRankItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.JourneyWar.UiJourneyWarRankingRankItem";
  UiJourneyWarRankingRankItem() = default;
  // The account id is not copied; a fresh copy ignores clicks until SetContent gives it a slot.
  UiJourneyWarRankingRankItem(const UiJourneyWarRankingRankItem& other);
  ~UiJourneyWarRankingRankItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Sprite> spriteRank;
  Engine::Ref<Widgets::Widget> widgetRankLabel;
  Engine::Ref<Widgets::Label> labelRank, labelAlliance, labelNickname, labelPoint;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;

  UiJourneyWarRankingRankItem& SetContent(const Zov::Data::Target::RankingSlot& slot);
  const std::string& AccountId() const { return _accountId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickRow();
  std::string _accountId;
};

// A scrolling list with a fixed frame for the first place, rows made from a sample for the rest,
// and a line for an empty list.
class UiJourneyWarRankingRankGroup : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.JourneyWar.UiJourneyWarRankingRankGroup";
  UiJourneyWarRankingRankGroup() = default;
  // Leaves _rankingItems and _initialized at their defaults, so a copy starts without rows and
  // runs its own initialization.
  UiJourneyWarRankingRankGroup(const UiJourneyWarRankingRankGroup& other);
  ~UiJourneyWarRankingRankGroup() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiJourneyWarRankingRankItem> uiframeRank1, uiframeRankNormal;
  Engine::Ref<Widgets::Label> labelNotice, labelNone;

  // None or an empty list shows the empty line.
  void Refresh(const std::vector<Zov::Data::Target::RankingSlot>* list);
  // The rows shown after the first place, in order.
  std::vector<Engine::Ref<UiJourneyWarRankingRankItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsureInitialized();
  // Holds the rows made from uiframeRankNormal; uiframeRank1 is never among them.
  Slot::EventSlotRows<UiJourneyWarRankingRankItem> _rankingItems;
  bool _initialized = false;
};

class UiJourneyWarRanking : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.JourneyWar.UiJourneyWarRanking";
  UiJourneyWarRanking() = default;
  // Copies the widget references only. Data, selected grade and reward code start at their
  // defaults, and SetContent has to fill them.
  UiJourneyWarRanking(const UiJourneyWarRanking& other);
  ~UiJourneyWarRanking() override;

  Engine::Ref<Zov::Scene::Ui::UiCommanderProfileBig> commanderProfile;
  Engine::Ref<Widgets::Label> labelUserName, labelTitleGradeRanking, labelGradeRanking, labelTitleGradePoint,
      labelGradePoint, labelRankingReward;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRankingReward;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMain;
  std::vector<Engine::Ref<Widgets::Label>> labelToggleGrade, labelToggleAll;
  Engine::Ref<Widgets::Widget> widgetGrade;
  Engine::Ref<Widgets::Grid> gridGrade;
  // Button i stands for grade i + 1.
  std::vector<Engine::Ref<UiJourneyWarRankingGradeItem>> uiframeGrade;
  // Two separate groups, of which OnToggleChange shows one and hides the other.
  Engine::Ref<UiJourneyWarRankingRankGroup> uiframeRankingGroupGrade, uiframeRankingGroupAll;

  UiJourneyWarRanking& SetContent(const std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData>& data);
  void OnToggleChange(int toggleIndex, bool isToggle);
  void OnClickGrade(UiJourneyWarRankingGradeItem& item);
  void RefreshRankingGroupGrade(int32_t selectedGrade);
  void RefreshRankingGroupAll();
  void OnClickContentPageRightTopButton();
  int32_t SelectedGrade() const { return _selectedGrade; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void InitializePage() override;

 private:
  // Writes the own rank and points for both tabs; the caller chooses the figures that suit the
  // tab.
  void SetOwn(int32_t rank, int64_t point);
  // Shared with the caller and read again on each tab change, so later changes to the same object
  // appear then.
  std::shared_ptr<Zov::Data::Target::EventStructureForJourneyWarData> _eventData;
  // Null from opening until the answer arrives; the refresh methods treat that as an empty list.
  std::shared_ptr<Zov::Data::Target::JourneyWarRankingData> _rankingData;
  // Counts from 1, one more than the button's index in uiframeGrade.
  int32_t _selectedGrade = 1;
  // Both follow the tab in view. A code of 0 means no tab has been filled yet and keeps the reward
  // button idle.
  int32_t _rewardCode = 0, _rewardTitle = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::JourneyWar
