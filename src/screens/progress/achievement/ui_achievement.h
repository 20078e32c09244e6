/*
 * Declares three UI classes that nest by reference: the page holds the list frame, and the list
 * holds a scroll view, a table, one item template and two vectors of item frames. An item is
 * filled through Set() with one achievement and keeps a reference to its table row, which Row()
 * hands out as a plain pointer. Each class overrides VisitReferences() and has its own FullName
 * string, which ends in the class name and so has to follow a rename.
 */
#pragma once
// The commander's achievements: every achievement the server reports, the
// claimable ones first, each with its step, progress and gold claim.
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
// Forward declarations are enough here because the members hold these types through Engine::Ref; a
// source that calls into them needs the full headers.
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Zov::Data::Target {
class Achievement;
}
namespace Zov::Table {
struct mission_achievementTableItem;
}

namespace Zov::Scene::Ui::Content::Achievement {

class UiFrameAhievementItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Achievement.UiFrameAhievementItem";
  UiFrameAhievementItem() = default;
  UiFrameAhievementItem(const UiFrameAhievementItem& other);

  Engine::Ref<Widgets::Label> labelName, labelDesc, labelValue, labelRewardCount, labelButton, labelComplete;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressBar;
  Engine::Ref<Widgets::Sprite> spriteIcon, spriteButtonBg, spriteCover;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClaim;
  Engine::Ref<Widgets::Widget> widgetComplete;

  void Set(const std::shared_ptr<Zov::Data::Target::Achievement>& achievement);
  const Zov::Table::mission_achievementTableItem* Row() const { return _achievementItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickClaim();
  Zov::Table::RowRef<Zov::Table::mission_achievementTableItem> _achievementItem;
};

class UiFrameAchievementList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Achievement.UiFrameAchievementList";
  UiFrameAchievementList() = default;
  UiFrameAchievementList(const UiFrameAchievementList& other);
  ~UiFrameAchievementList() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<UiFrameAhievementItem> itemTemplate;
  Engine::Ref<Widgets::Table> table;

  void Refresh();
  void AllClearItem();
  void AllPush();
  // Gives the live vector by reference, so iterators taken from it do not survive a change to the
  // list.
  const std::vector<Engine::Ref<UiFrameAhievementItem>>& VisibleItems() const { return _visibleAchievementItem; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Two separate lists of one type; VisibleItems() exposes the first, and the pool stays private
  // to the frame.
  std::vector<Engine::Ref<UiFrameAhievementItem>> _visibleAchievementItem, _poolAchievementItem;
};

class UiAchievement : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Achievement.UiAchievement";
  static constexpr int32_t kTextTitle = 100213;
  UiAchievement() = default;
  UiAchievement(const UiAchievement& other);

  Engine::Ref<UiFrameAchievementList> uiFrameAchievementList;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Achievement
