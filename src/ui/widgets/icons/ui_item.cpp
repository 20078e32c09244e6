/*
 * Puts pooled item icons into layout slots and attaches item and resource tooltips to them. The
 * setters of a UiItem all go through IconItem(), which takes an icon when one is first needed,
 * fits it under IconRoot and hands out the same one until ReleaseIcon. The inventory button ties
 * its icon to its own visibility instead, so an icon is held only between a showing and the next
 * hide or disable. The tooltip functions settle on a key and a host widget first and then fill or
 * reuse the tooltip component there.
 */
#include "ui/widgets/icons/ui_item.h"

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui::Content {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiItem>().Field("IconRoot", &UiItem::IconRoot);
  Engine::TemplateTypes::Register<UiItemIconShortenPopupButton>()
      .Field("Icon", &UiItemIconShortenPopupButton::Icon)
      .Field("Button", &UiItemIconShortenPopupButton::Button)
      .Field("Name", &UiItemIconShortenPopupButton::Name)
      .Field("Count", &UiItemIconShortenPopupButton::Count);
  Engine::TemplateTypes::Register<Inventory::UiItemIconButton>()
      .Field("Root", &Inventory::UiItemIconButton::Root)
      .Field("IconRoot", &Inventory::UiItemIconButton::IconRoot)
      .Field("Widget", &Inventory::UiItemIconButton::Widget)
      .Field("Button", &Inventory::UiItemIconButton::Button)
      .Field("Selected", &Inventory::UiItemIconButton::Selected)
      .Field("Limited", &Inventory::UiItemIconButton::Limited)
      .Field("IsNew", &Inventory::UiItemIconButton::IsNew);
  return true;
}();

// Takes the transform of the slot, not of the icon, and is called once the icon has been parented
// below it.
void AdjustDepthsBelow(const Engine::Ref<Engine::Transform>& transform) {
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform);
}

}  // namespace

// ---- UiItem ----

Engine::Ref<UiIconItem> UiItem::IconItem() {
  // The test is on the reference and not on the handle: a copied slot has an icon but no handle,
  // and a test of the handle would make it take a second icon.
  if (_iconitem) return _iconitem;
  _pooledIconItem = UiIconItem::Get();
  _iconitem = _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconItem>();
  // A failed take is not remembered, so the next call asks the pool again.
  if (!_iconitem) return {};
  _iconitem->sceneObject()->SetActive(true);
  Utility::Extensions::SetParentFit(_iconitem, IconRoot);
  AdjustDepthsBelow(transform());
  return _iconitem;
}

Engine::Ref<Widgets::Widget> UiItem::IconRootWidget() {
  // Only a found widget is cached. While IconRoot or its widget is missing, every call looks
  // again.
  if (!_cachedIconRootWidget && IconRoot) _cachedIconRootWidget = IconRoot->GetComponent<Widgets::Widget>();
  return _cachedIconRootWidget;
}

Engine::Ref<UiItem> UiItem::Set(int32_t id) {
  if (auto icon = IconItem()) icon->SetHideDetail(id);
  return Engine::Ref<UiItem>(this);
}

Engine::Ref<UiItem> UiItem::Set(const std::string& id) {
  if (const auto key = Engine::NumberFormat::TryParseInt32(id)) Set(*key);
  return Engine::Ref<UiItem>(this);
}

void UiItem::Set(const std::string& id, int64_t count) {
  // The number is tried first: "42" is taken as an item id, while "gold" fails to parse and goes
  // on to the resource types.
  if (const auto key = Engine::NumberFormat::TryParseInt32(id)) {
    if (auto icon = IconItem()) icon->Set(*key, count);
    return;
  }
  Data::EResourceType type{};
  if (!Data::TryParseResourceType(id, type)) return;
  if (auto icon = IconItem()) icon->SetResource(type, count);
}

Engine::Ref<UiItem> UiItem::SetCount(int32_t id, int64_t count) {
  if (auto icon = IconItem()) icon->Set(id, count);
  return Engine::Ref<UiItem>(this);
}

void UiItem::SetGrade(int32_t id, int32_t grade) {
  if (auto icon = IconItem()) icon->SetHideDetail(id, grade);
}

void UiItem::SetResource(const std::string& resourceTypeName, int64_t count) {
  if (auto icon = IconItem()) icon->SetResource(resourceTypeName, count);
}

void UiItem::Empty() {
  if (auto icon = IconItem()) icon->SetEmpty();
}

void UiItem::Clear() {
  if (auto icon = IconItem()) icon->Init();
}

void UiItem::ReleaseIcon() {
  if (!_pooledIconItem) {
    // Without a handle there is nothing to give back, so the inherited icon is emptied and stays
    // in place.
    if (_iconitem) _iconitem->Init();
    return;
  }
  // The handle is moved out and both members are cleared before the restore. Anything the restore
  // sets off that asks this slot then finds it empty, not holding an icon that is already back in
  // the pool.
  auto handle = std::move(_pooledIconItem);
  _pooledIconItem = nullptr;
  _iconitem = {};
  handle->RestoreToPool();
}

void UiItem::Lock(bool isLock) {
  if (auto icon = IconItem()) icon->SetLock(isLock);
}

Engine::Ref<UiItem> UiItem::OnClickAction(std::function<void(int32_t)> action) {
  auto button = sceneObject()->GetComponent<Widgets::Button>();
  if (!button) return Engine::Ref<UiItem>(this);
  Engine::Ref<UiItem> self(this);
  // The item is read at the click and not here, so one handler serves whatever the slot shows
  // later. On a released slot the click itself takes an icon, through IconItem().
  Extension::SetClickEvent(button, [self, action = std::move(action)] {
    if (!action || !self) return;
    const auto icon = self->IconItem();
    const auto* row = icon ? icon->TableItem() : nullptr;
    action(row ? row->KEY : 0);
  });
  return self;
}

void UiItem::OnClickLongAction(std::function<void(bool)> action) {
  if (auto button = sceneObject()->GetComponent<DevKit_::Button_::ElementButton>()) {
    // Assigned, not added: a callback set earlier is replaced.
    button->OnLongPressButton = std::move(action);
  }
}

void UiItem::SetGrayScaler(bool isGray) {
  auto icon = IconItem();
  if (!icon) return;
  if (auto grey = icon->sceneObject()->GetComponent<XUIGrayScaler>()) grey->SetGrayScale(isGray);
}

void UiItem::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
  v(_iconitem);
  v(_cachedIconRootWidget);
}

// ---- UiItemIconShortenPopupButton ----

void UiItemIconShortenPopupButton::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(Icon);
  v(Button);
  v(Name);
  v(Count);
}

// ---- UiItemIconButton ----

namespace Inventory {

Engine::Ref<UiIconItem> UiItemIconButton::IconItem() {
  // Here the handle itself is the test, since a copy of the button starts with neither handle nor
  // icon. Parenting and depths are done once for each icon taken.
  if (!_pooledIconItem) {
    _pooledIconItem = UiIconItem::Get();
    if (!_pooledIconItem) return {};
    Utility::Extensions::SetParentFit(_pooledIconItem->Target(), IconRoot);
    AdjustDepthsBelow(transform());
  }
  return _pooledIconItem->Target();
}

void UiItemIconButton::SetActive(bool isActive) {
  if (Root) Root->SetActive(isActive);
  if (isActive) {
    // IconItem() of the button does not activate what it takes, unlike that of the slot, so the
    // icon is switched on at each showing.
    if (auto icon = IconItem()) icon->sceneObject()->SetActive(true);
  } else {
    ReleaseIcon();
  }
}

void UiItemIconButton::OnDisable() {
  // The mark is cleared along with the icon, or a button shown again would carry the mark of its
  // last item.
  if (IsNew) IsNew->SetActive(false);
  ReleaseIcon();
}

void UiItemIconButton::ReleaseIcon() {
  // One hide can lead here twice, through OnDisable and through SetActive. The second call finds
  // no handle and returns.
  if (!_pooledIconItem) return;
  auto handle = std::move(_pooledIconItem);
  _pooledIconItem = nullptr;
  handle->RestoreToPool();
}

void UiItemIconButton::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(Root);
  v(IconRoot);
  v(Widget);
  v(Button);
  v(Selected);
  v(Limited);
  v(IsNew);
}

}  // namespace Inventory

// ---- tooltips ----

namespace ExtensionUIItem {

namespace {

// The resource tooltip texts: title and description ids.
struct ResourceTexts {
  int32_t title = 0;
  int32_t text = 0;
};
// A type outside these five gives 0 for both ids.
ResourceTexts ResourceTextsOf(Data::EResourceType type) {
  switch (type) {
    case Data::EResourceType::mineral: return {100194, 106432};
    case Data::EResourceType::metal: return {100195, 106433};
    case Data::EResourceType::gas: return {100196, 106434};
    case Data::EResourceType::silver: return {100197, 106435};
    case Data::EResourceType::gold: return {100198, 106436};
    default: return {};
  }
}

}  // namespace

TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon, int32_t id, bool attachToSelf, bool isInstant) {
  if (!icon) return {};
  // Without a key of its own the tooltip names the item the icon shows.
  const auto* shown = icon->TableItem();
  // With id 7 the key is 7 whatever the icon shows; with id 0 and an icon showing item 42 it is
  // 42; with id 0 and no row shown it stays 0.
  const int32_t key = id != 0 ? id : (shown ? shown->KEY : 0);
  Engine::Ref<Widgets::Widget> host;
  // A missing parent and a parent without a widget both end at the icon's own widget.
  if (!attachToSelf) {
    if (auto parent = icon->transform()->parent()) host = parent->GetComponent<Widgets::Widget>();
  }
  if (!host) host = icon->widget();
  return ExtensionUIWidget::AttachTooltipItem(host, key, isInstant);
}

TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon, bool attachToSelf, bool isInstant) {
  return AttachTooltip(icon, 0, attachToSelf, isInstant);
}

TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon, bool attachToSelf) {
  return AttachTooltip(icon, 0, attachToSelf, true);
}

TooltipRef AttachTooltip(const Engine::Ref<UiIconItem>& icon) { return AttachTooltip(icon, 0, false, true); }

TooltipRef AttachTooltip(const Engine::Ref<UiItem>& slot, int32_t id, bool isInstant) {
  if (!slot) return {};
  return ExtensionUIWidget::AttachTooltipItem(slot->IconRootWidget(), id, isInstant);
}

TooltipRef AttachTooltip(const Engine::Ref<UiItem>& slot, int32_t id) { return AttachTooltip(slot, id, true); }

TooltipRef AttachTooltipResource(const Engine::Ref<UiItem>& slot, const std::string& resourceTypeName,
                                 bool isInstant) {
  Data::EResourceType type{};
  // The name is parsed before the host is touched, so a wrong name leaves a tooltip attached
  // earlier as it was.
  if (!slot || !Data::TryParseResourceType(resourceTypeName, type)) return {};
  const auto host = slot->IconRootWidget();
  if (!host) return {};
  const ResourceTexts texts = ResourceTextsOf(type);
  // The component of an earlier call is reused, so attaching again rewrites the texts and adds no
  // second tooltip.
  auto tooltip = host->sceneObject()->GetOrAddComponent<Tooltip::UiFrameTooltip>();
  tooltip->SetTitle(Zov::Extension::ToLocalize(texts.title))
      .SetMainText(Zov::Extension::ToLocalize(texts.text))
      .SetInstanceShow(isInstant);
  // Both are switched on at every call, because a reused tooltip or its collider may have been
  // disabled since.
  tooltip->enabled(true);
  if (auto collider = host->GetComponent<Widgets::BoxCollider>()) collider->enabled(true);
  return tooltip;
}

TooltipRef AttachTooltipResource(const Engine::Ref<UiItem>& slot, const std::string& resourceTypeName) {
  return AttachTooltipResource(slot, resourceTypeName, true);
}

}  // namespace ExtensionUIItem

}  // namespace Zov::Scene::Ui::Content
