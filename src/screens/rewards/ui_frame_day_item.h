#pragma once
// One day's tab of the seven-day and comeback mission frames: its caption,
// a mark when the day has something to claim, and a locked look for days
// not open yet.
#include <cstdint>

#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem {

class UiFrameDayItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.RewardCenter.SlotItem.UiFrameDayItem";
  UiFrameDayItem() = default;
  UiFrameDayItem(const UiFrameDayItem& other);

  Engine::Ref<DevKit_::ScrollView_::IScrollViewItem> scrollviewitemDay;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggle;
  Engine::Ref<Widgets::Widget> widgetOff, widgetIconNew;
  Engine::Ref<Widgets::Sprite> spriteIconLock;
  Engine::Ref<Widgets::Label> labelDay, labelNew;

  UiFrameDayItem& SetDay(int32_t day);
  UiFrameDayItem& SetEnableNewIcon(bool enableIcon);
  // A locked day shows its locked look and cannot be chosen.
  UiFrameDayItem& SetLock(bool isLock);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Module::RewardCenter::SlotItem
