/*
 * Shows commander portraits in a small form with a skin frame and a big form without one, each as
 * a pooled icon plus a slot component that places it. A slot takes its icon on first use, puts it
 * under its root, and passes pictures, emptiness and, for the small form, skin and alpha on to it.
 * Clicks can be handled at two levels: the icons run their own stored callbacks when the engine
 * sends them a message, while the slots put a button on their own object. Because icons are
 * reused, ForgetLastUse drops the callbacks of the previous owner.
 */
#include "ui/widgets/icons/ui_icon_profile.h"

#include "core/ui/ui_frame_extension.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui {

namespace {

// Besides the template fields this registers message handlers by name. OnClick and OnTooltip have
// no direct caller here; they are reached through these strings, so the names must stay as the
// sender spells them.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconProfile>().Inherits<UiIcon>().Field("skinview", &UiIconProfile::skinview);
  Engine::TemplateTypes::Register<UIIconProfileBig>().Inherits<UiIcon>();
  Engine::TemplateTypes::Register<UiCommanderProfile>().Field("IconRoot", &UiCommanderProfile::IconRoot);
  Engine::TemplateTypes::Register<UiCommanderProfileBig>().Field("IconRoot", &UiCommanderProfileBig::IconRoot);
  Engine::Messages::Register<UiIconProfile>("OnClick", &UiIconProfile::OnClick);
  Engine::Messages::Register<UiIconProfile, bool>("OnTooltip", &UiIconProfile::OnTooltip);
  Engine::Messages::Register<UIIconProfileBig>("OnClick", &UIIconProfileBig::OnClick);
  Engine::Messages::Register<UIIconProfileBig, bool>("OnTooltip", &UIIconProfileBig::OnTooltip);
  return true;
}();

// The portrait shown for a profile without a picture name.
constexpr const char* kEmptySpriteName = "icon_commander_empty";

void ShowSprite(const Engine::Ref<Widgets::Sprite>& sprite) {
  if (sprite) sprite->enabled(true);
}

// The icon under the slot's root (or the slot itself), depths renumbered.
template <class TIcon>
void Place(const IconHandle<TIcon>& handle, const Engine::Ref<Engine::Transform>& root,
           const Engine::Ref<Engine::Transform>& slot) {
  // Get may hand back no icon; the slot then stays empty and its next access tries again.
  if (!handle || !handle->Target()) return;
  Utility::Extensions::SetParentFit(handle->Target(), root ? root : slot);
  // Numbering starts at the slot, not at the root the icon was put under, so the slot's other
  // widgets are ordered together with the icon.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(slot);
}

// An element button on the slot whose collider follows the slot's widget.
void SetSlotClick(Engine::Component& slot, std::function<void()> action) {
  auto object = slot.sceneObject();
  // An existing button is reused, so setting the action again does not stack up components.
  auto button = object->GetOrAddComponent<DevKit_::Button_::ElementButton>();
  if (auto widget = object->GetComponent<Widgets::Widget>()) {
    // The flag keeps the collider matched to later size changes; the explicit call brings it in
    // line now. A slot without a widget still gets its button, but no resizing.
    widget->autoResizeBoxCollider = true;
    widget->ResizeCollider();
  }
  Extension::SetClickEvent(button, [action = std::move(action)] {
    if (action) action();
  });
}

}  // namespace

// ---- UiIconProfile ----

IconHandle<UiIconProfile> UiIconProfile::Get() { return GetFromTemplate<UiIconProfile>(kTemplateName); }

// A new portrait starts as the player's own picture and skin, so it has content before an owner
// calls Set. Without a loaded profile or account, empty strings are passed on.
void UiIconProfile::Awake() {
  UiIcon::Awake();
  const auto profile = Data::Manager::Common::AccountProfile();
  Set(profile ? profile->ProfileURLOrCharacter() : std::string());
  if (skinview) {
    const auto account = Data::Manager::Common::Account();
    SetSkin(account ? account->account_id : std::string());
  }
}

// Undoes SetEmpty by activating the object again. The skin is left alone, so a portrait given to
// another account needs SetSkin as well.
void UiIconProfile::Set(const std::string& profile) {
  ExtensionUISprite::SetIconCommander(SpriteIcon, profile);
  ShowSprite(SpriteIcon);
  sceneObject()->SetActive(true);
}

void UiIconProfile::SetSkin(const std::string& accountId) {
  if (skinview) skinview->Set(accountId, std::string());
}

void UiIconProfile::SetBySpriteName(const std::string& spriteName) {
  // The placeholder stands in for an empty name only here; Set passes an empty profile on
  // unchanged.
  ExtensionUISprite::SetIconCommanderBySpriteName(SpriteIcon, spriteName.empty() ? kEmptySpriteName : spriteName);
  ShowSprite(SpriteIcon);
  sceneObject()->SetActive(true);
}

// Deactivates the whole object, so the skin frame disappears together with the picture.
void UiIconProfile::SetEmpty() { sceneObject()->SetActive(false); }

void UiIconProfile::SetAlpha(float alpha) {
  // Fades the picture alone; the skin view is not touched.
  if (SpriteIcon) SpriteIcon->alpha(alpha);
}

void UiIconProfile::SetClickEvent(std::function<void()> action) { onClick = std::move(action); }
void UiIconProfile::SetHoldEvent(std::function<void()> action) { onHold = std::move(action); }

void UiIconProfile::OnClick() {
  if (onClick) onClick();
}

// The hold action is driven by the tooltip message, whose flag is not read.
void UiIconProfile::OnTooltip(bool) {
  if (onHold) onHold();
}

void UiIconProfile::ForgetLastUse() {
  // The callbacks may capture objects of the last owner, so they must not outlive its use of the
  // icon.
  onClick = nullptr;
  onHold = nullptr;
  // The skin frame is the player's own again, as on a new portrait (the
  // picture is put back with the rest of the made state).
  if (skinview) {
    const auto account = Data::Manager::Common::Account();
    SetSkin(account ? account->account_id : std::string());
  }
}

void UiIconProfile::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(skinview);
}

// ---- UIIconProfileBig ----

IconHandle<UIIconProfileBig> UIIconProfileBig::Get() { return GetFromTemplate<UIIconProfileBig>(kTemplateName); }

void UIIconProfileBig::Set(const std::string& profile) {
  ExtensionUISprite::SetIconCommanderBig(SpriteIcon, profile);
  ShowSprite(SpriteIcon);
  sceneObject()->SetActive(true);
}

void UIIconProfileBig::SetBySpriteName(const std::string& spriteName) {
  ExtensionUISprite::SetIconCommanderBigBySpriteName(SpriteIcon, spriteName.empty() ? kEmptySpriteName : spriteName);
  ShowSprite(SpriteIcon);
  sceneObject()->SetActive(true);
}

// Works through the tint: black turns the picture into a dark silhouette, white shows its own
// colours. Alpha is read first and put back, so a half-transparent picture (0.5) becomes {0, 0, 0,
// 0.5} and keeps its transparency.
void UIIconProfileBig::SetGrayScale(bool isGray) {
  if (!SpriteIcon) return;
  const float alpha = SpriteIcon->color.a;
  SpriteIcon->color = isGray ? Engine::Color{0, 0, 0, alpha} : Engine::Color{1, 1, 1, alpha};
}

// Only the picture is switched off. The object stays active, unlike in the small form, and Set
// enables the sprite again.
void UIIconProfileBig::SetEmpty() {
  if (SpriteIcon) SpriteIcon->enabled(false);
}

void UIIconProfileBig::SetClickEvent(std::function<void()> action) { _onClick = std::move(action); }
void UIIconProfileBig::SetHoldEvent(std::function<void()> action) { _onHold = std::move(action); }

void UIIconProfileBig::ForgetLastUse() {
  _onClick = nullptr;
  _onHold = nullptr;
}

void UIIconProfileBig::OnClick() {
  if (_onClick) _onClick();
}

void UIIconProfileBig::OnTooltip(bool) {
  if (_onHold) _onHold();
}

// ---- UiCommanderProfile ----

const IconHandle<UiIconProfile>& UiCommanderProfile::PooledIconProfile() {
  // Takes an icon when the slot has none or the held one has lost its target. Placing happens only
  // at that moment, so a change of IconRoot afterwards does not move an icon already held.
  if (!_pooledIconProfile || !_pooledIconProfile->Target()) {
    _pooledIconProfile = UiIconProfile::Get();
    Place(_pooledIconProfile, IconRoot, transform());
  }
  return _pooledIconProfile;
}

Engine::Ref<UiIconProfile> UiCommanderProfile::IconProfile() {
  const auto& handle = PooledIconProfile();
  return handle ? handle->Target() : Engine::Ref<UiIconProfile>();
}

Engine::Ref<UiCommanderProfile> UiCommanderProfile::Set(const std::string& profile) {
  if (profile.empty()) return SetEmpty();
  // The empty account replaces the player's own account that Awake had given to the skin view.
  return Set(profile, std::string());
}

// An empty profile hides the icon and ignores the account. Otherwise both picture and skin are
// written, so nothing of the previous commander remains.
Engine::Ref<UiCommanderProfile> UiCommanderProfile::Set(const std::string& profile, const std::string& accountId) {
  if (profile.empty()) return SetEmpty();
  if (auto icon = IconProfile()) {
    icon->Set(profile);
    icon->SetSkin(accountId);
  }
  // Place renumbers depths only when an icon is taken; here it is repeated after every picture and
  // skin change.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return Engine::Ref<UiCommanderProfile>(this);
}

// Keeps whatever skin the icon wears. An empty string does not hide the icon as it does in Set,
// but goes to the icon as a picture.
Engine::Ref<UiCommanderProfile> UiCommanderProfile::SetOnlyProfileURL(const std::string& profile) {
  if (auto icon = IconProfile()) icon->Set(profile);
  return Engine::Ref<UiCommanderProfile>(this);
}

Engine::Ref<UiCommanderProfile> UiCommanderProfile::SetEmpty() {
  // IconProfile takes an icon if the slot has none yet, so even an empty slot holds one,
  // deactivated.
  if (auto icon = IconProfile()) icon->SetEmpty();
  return Engine::Ref<UiCommanderProfile>(this);
}

Engine::Ref<UiCommanderProfile> UiCommanderProfile::SetAlpha(float alpha) {
  if (auto icon = IconProfile()) icon->SetAlpha(alpha);
  return Engine::Ref<UiCommanderProfile>(this);
}

// The action belongs to the slot's button, not to the icon's own click callback, so it stays in
// place when the slot takes a different icon.
Engine::Ref<UiCommanderProfile> UiCommanderProfile::SetClickAction(std::function<void()> action) {
  SetSlotClick(*this, std::move(action));
  return Engine::Ref<UiCommanderProfile>(this);
}

void UiCommanderProfile::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

// ---- UiCommanderProfileBig ----

const IconHandle<UIIconProfileBig>& UiCommanderProfileBig::PooledIconProfile() {
  if (!_pooledIconProfile || !_pooledIconProfile->Target()) {
    _pooledIconProfile = UIIconProfileBig::Get();
    Place(_pooledIconProfile, IconRoot, transform());
  }
  return _pooledIconProfile;
}

Engine::Ref<UIIconProfileBig> UiCommanderProfileBig::IconProfile() {
  const auto& handle = PooledIconProfile();
  return handle ? handle->Target() : Engine::Ref<UIIconProfileBig>();
}

// Passing false also restores the colours of a portrait that was drawn grey before.
Engine::Ref<UiCommanderProfileBig> UiCommanderProfileBig::Set(const std::string& profile) { return Set(profile, false); }

// Has no special case for an empty profile: it is handed to the icon, and hiding the picture takes
// SetEmpty. The tint is written on each call, so no earlier grey state carries over.
Engine::Ref<UiCommanderProfileBig> UiCommanderProfileBig::Set(const std::string& profile, bool isGray) {
  if (auto icon = IconProfile()) {
    icon->Set(profile);
    icon->SetGrayScale(isGray);
  }
  return Engine::Ref<UiCommanderProfileBig>(this);
}

Engine::Ref<UiCommanderProfileBig> UiCommanderProfileBig::SetEmpty() {
  if (auto icon = IconProfile()) icon->SetEmpty();
  return Engine::Ref<UiCommanderProfileBig>(this);
}

Engine::Ref<UiCommanderProfileBig> UiCommanderProfileBig::SetClickAction(std::function<void()> action) {
  SetSlotClick(*this, std::move(action));
  return Engine::Ref<UiCommanderProfileBig>(this);
}

void UiCommanderProfileBig::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

}  // namespace Zov::Scene::Ui
