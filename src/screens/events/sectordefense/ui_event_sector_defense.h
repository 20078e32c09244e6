#pragma once
// The sector defence event's page: the countdown to the event's next phase,
// three tabs of missions (attacks, destroyed-ship points, killed invaders)
// with a red dot where a reward waits, and one row per mission with its
// progress and its receive, move or completed state; completed missions
// sink to the end of their tab.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/framework/ui_page_for_zov.h"
#include "screens/events/slot/event_slot_rows.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data::Source::Packet {
struct SectorDefenceInfo;
}
namespace Zov::Table {
struct event_sector_defenseTableItem;
}

namespace Zov::Scene::Ui::Content::Event {
class UiWebImage;
namespace Center {
class UiFrameTabItem;
}
}  // namespace Zov::Scene::Ui::Content::Event

namespace Zov::Scene::Ui::Content::Event::SectorDefense {

class UiFrameItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.SectorDefense.UiFrameItem";
  UiFrameItem() = default;
  UiFrameItem(const UiFrameItem& other);
  ~UiFrameItem() override;

  Engine::Ref<Widgets::Label> labelGrade, labelMission, labelProgress;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiItem>> itemIcons;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonComplete, buttonReceive, buttonMove;
  Engine::Ref<Widgets::Label> labelComplete, labelReceive, labelMove;
  Engine::Ref<Widgets::Widget> widgetComplete;

  UiFrameItem& Set(int32_t mission_key);
  // LIST_ORDER; past every mission of the table once reached and rewarded.
  int32_t Order() const;
  const Zov::Table::event_sector_defenseTableItem* Item() const { return _item; }

  // The counter of a mission type in the event's record (0 for another type).
  static int64_t CurrentValue(const Zov::Data::Source::Packet::SectorDefenceInfo& info, int32_t missionType);
  static bool IsRewarded(const Zov::Data::Source::Packet::SectorDefenceInfo& info, int32_t key);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickMove() const;
  Zov::Table::RowRef<Zov::Table::event_sector_defenseTableItem> _item;
};

class UiEventSectorDefense : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.SectorDefense.UiEventSectorDefense";
  static constexpr int32_t kEventCode = 120;
  static constexpr int32_t kHelpList = 30100021;

  UiEventSectorDefense() = default;
  UiEventSectorDefense(const UiEventSectorDefense& other);
  ~UiEventSectorDefense() override;

  Engine::Ref<UiWebImage> webimageBanner;
  Engine::Ref<Widgets::Label> labelTimer;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroupTab;
  std::vector<Engine::Ref<Center::UiFrameTabItem>> tabs;
  Engine::Ref<UiFrameItem> uiframeItem;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;

  void UpdateSectorDefense();
  void OnClickContentPageRightTopButton();
  int32_t SelectIndex() const { return _selectIndex; }
  std::vector<Engine::Ref<UiFrameItem>> Rows() const;
  // The timer text of a status and fleet type; empty for any other.
  static std::string TimerText(const std::string& status, int32_t fleetType);

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();

  int32_t _selectIndex = 1;
  Slot::EventSlotRows<UiFrameItem> _rows;
  struct State;
  std::shared_ptr<State> _state;
};

}  // namespace Zov::Scene::Ui::Content::Event::SectorDefense
