#pragma once
// Where layouts show an item or a resource: the item slot, which takes one
// pooled item icon on first use and keeps it for its whole life; the
// inventory row's item button, which holds an icon only while shown; the
// speed-up popup button's widgets; and the press-and-hold item and resource
// tooltips.
#include <cstdint>
#include <functional>
#include <string>

#include "core/ui/behaviour_vantel.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Widgets {
class Button;
}
namespace Zov::Scene::Ui::Content::Tooltip {
class UiFrameTooltip;
}

namespace Zov::Scene::Ui::Content {

class UiItem : public Engine::Component {
 public:
  UiItem() = default;
  // A copy holds no handle of its own: its icon, if any, is the copy of the
  // original's, which stays with the slot for good.
  UiItem(const UiItem& other)
      : Engine::Component(other), IconRoot(other.IconRoot), _iconitem(other._iconitem),
        _cachedIconRootWidget(other._cachedIconRootWidget) {}

  // Where the icon goes (wired in the layout).
  Engine::Ref<Engine::Transform> IconRoot;

  // The slot's icon, taken and activated on first use; none when no icon
  // could be had.
  Engine::Ref<UiIconItem> IconItem();
  // The widget on IconRoot; none without either.
  Engine::Ref<Widgets::Widget> IconRootWidget();

  // Picture and tier frame only.
  Engine::Ref<UiItem> Set(int32_t id);
  // An integer text as above; any other text changes nothing.
  Engine::Ref<UiItem> Set(const std::string& id);
  // An integer text: the item with its count; a resource type's member
  // name: the resource; any other text changes nothing.
  void Set(const std::string& id, int64_t count);
  Engine::Ref<UiItem> SetCount(int32_t id, int64_t count);
  void SetGrade(int32_t id, int32_t grade);
  void SetResource(const std::string& resourceTypeName, int64_t count);
  void Empty();
  void Clear();
  // Gives the slot's pooled icon back, so that the slot looks as made (no
  // icon) until it is set again; a copy's inherited icon is only cleared.
  void ReleaseIcon();
  void Lock(bool isLock);
  // Replaces the click handlers of the slot's button (when it has one) by
  // one that gives the key of the item shown at the click (0 while none is).
  Engine::Ref<UiItem> OnClickAction(std::function<void(int32_t)> action);
  // The long-press callback of the slot's element button (when it has one).
  void OnClickLongAction(std::function<void(bool)> action);
  // Switches the grey-scaler the icon already carries; never adds one.
  void SetGrayScaler(bool isGray);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconItem> _pooledIconItem;
  Engine::Ref<UiIconItem> _iconitem;
  Engine::Ref<Widgets::Widget> _cachedIconRootWidget;
};

// The widgets of a speed-up popup button; the popup fills them.
class UiItemIconShortenPopupButton : public Vantel::Framework::BehaviourVantel {
 public:
  UiItemIconShortenPopupButton() = default;
  UiItemIconShortenPopupButton(const UiItemIconShortenPopupButton&) = default;

  Engine::Ref<Widgets::Sprite> Icon;
  Engine::Ref<Widgets::Button> Button;
  Engine::Ref<Widgets::Label> Name;
  Engine::Ref<Widgets::Label> Count;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

namespace Inventory {

// The item button of an inventory row. It holds an icon only while shown:
// hiding or disabling it gives the icon back to the pool, and showing it
// again takes one (perhaps another, still showing what it showed last),
// which the row sets again.
class UiItemIconButton : public Vantel::Framework::BehaviourVantel {
 public:
  UiItemIconButton() = default;
  // A copy holds no icon: it takes its own when shown.
  UiItemIconButton(const UiItemIconButton& other)
      : Vantel::Framework::BehaviourVantel(other), Root(other.Root), IconRoot(other.IconRoot),
        Widget(other.Widget), Button(other.Button), Selected(other.Selected), Limited(other.Limited),
        IsNew(other.IsNew) {}

  Engine::Ref<Engine::SceneObject> Root;
  Engine::Ref<Engine::Transform> IconRoot;
  Engine::Ref<Widgets::Widget> Widget;
  Engine::Ref<Widgets::Button> Button;
  Engine::Ref<Engine::SceneObject> Selected;
  // Nothing sets it.
  Engine::Ref<Engine::SceneObject> Limited;
  Engine::Ref<Engine::SceneObject> IsNew;

  // The icon, taken on first use; none when no icon could be had.
  Engine::Ref<UiIconItem> IconItem();
  void SetActive(bool isActive);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  void ReleaseIcon();

  IconHandle<UiIconItem> _pooledIconItem;
};

}  // namespace Inventory

// The press-and-hold tooltips of items and resources. Each gives the
// tooltip component, or none.
namespace ExtensionUIItem {

using TooltipRef = Engine::Ref<Tooltip::UiFrameTooltip>;

// The item of `id` (the icon's own row when `id` is 0), on the slot that
// holds the icon unless `attachToSelf` (or the icon has no parent widget).
TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon, int32_t id, bool attachToSelf, bool isInstant);
TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon, bool attachToSelf, bool isInstant);
TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon, bool attachToSelf);
TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon);
// On the slot's icon root widget.
TooltipRef AttachTooltip(const Engine::Ref<UiItem>& slot, int32_t id, bool isInstant);
TooltipRef AttachTooltip(const Engine::Ref<UiItem>& slot, int32_t id);
// The resource's name and description, without a display time of its own;
// none for a name that is no resource type member.
TooltipRef AttachTooltipResource(const Engine::Ref<UiItem>& slot, const std::string& resourceTypeName, bool isInstant);
TooltipRef AttachTooltipResource(const Engine::Ref<UiItem>& slot, const std::string& resourceTypeName);

}  // namespace ExtensionUIItem

}  // namespace Zov::Scene::Ui::Content
