/*
 * Shows one daily mission at a time and reuses its reward lines from one mission to the next.
 * SetDailyMission is the entry point: it moves the current lines to a pool, fills the labels from
 * the mission's table row and takes a line for each resource paid. It also stores the mission and
 * whether it has a shortcut, which the move button reads on a click.
 */
#pragma once
// A daily mission in progress: its two descriptions, progress, points and
// resource rewards, and a move button to where it is played.
#include <memory>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/data/module_type.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class DailyMission;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp {

// One resource line, cloned from itemTemplate and refilled through SetResource.
class UiFrameDailyQuestRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiFrameDailyQuestRewardItem";
  UiFrameDailyQuestRewardItem() = default;
  UiFrameDailyQuestRewardItem(const UiFrameDailyQuestRewardItem& other);

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelName, labelValue;

  Engine::Ref<UiFrameDailyQuestRewardItem> SetResource(Zov::Data::EResourceType type, const std::string& name,
                                                       const std::string& value);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupDailyQuestItemInfo : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.PopUp.UiPopupDailyQuestItemInfo";
  UiPopupDailyQuestItemInfo() = default;
  UiPopupDailyQuestItemInfo(const UiPopupDailyQuestItemInfo& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonMove;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc1, labelDesc2, labelProgressTitle, labelProgressValue,
      labelPointTitle, labelPointValue, labelRewardTitle, labelMove;
  // Parent for the lines in _poolItems while they are out of the table.
  Engine::Ref<Widgets::Widget> widgetParking;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  // Kept inactive; cloned only when the pool is empty.
  Engine::Ref<UiFrameDailyQuestRewardItem> itemTemplate;

  void SetDailyMission(std::shared_ptr<Zov::Data::Target::DailyMission> mission);
  const std::vector<Engine::Ref<UiFrameDailyQuestRewardItem>>& VisibleItems() const { return _visibleItems; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickMove();
  // True only while the current mission's row has a nonzero SHORT_CUT1.
  bool _isEnableMove = false;
  std::shared_ptr<Zov::Data::Target::DailyMission> _dailyMission;
  // A line is in one of the two lists at a time; SetDailyMission moves it between them.
  std::vector<Engine::Ref<UiFrameDailyQuestRewardItem>> _visibleItems, _poolItems;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter::PopUp
