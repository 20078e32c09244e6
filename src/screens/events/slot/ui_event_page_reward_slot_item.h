#pragma once
// One reward cell of an event page: the item's icon and name, or nothing at
// all for an item the tables do not know.
#include <cstdint>

#include "core/ui/ui_frame.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiIconItem;
}

namespace Zov::Scene::Ui::Content::Event::Slot::Items {

class UiEventPageRewardSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Slot.Items.UiEventPageRewardSlotItem";
  UiEventPageRewardSlotItem() = default;
  UiEventPageRewardSlotItem(const UiEventPageRewardSlotItem& other);
  ~UiEventPageRewardSlotItem() override;

  // The widget the pooled item icon fills.
  Engine::Ref<Widgets::Widget> widgetIcon;
  Engine::Ref<Widgets::Label> labelName;

  void Set(int32_t itemId);
  int32_t ItemId() const { return _itemId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  IconHandle<UiIconItem> _icon;
  int32_t _itemId = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::Slot::Items
