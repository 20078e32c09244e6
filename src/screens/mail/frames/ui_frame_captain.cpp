/*
 * Makes two mail frames known to the template system by field name and fills their widgets through
 * chained setters. The captain frame works by visibility: Reset hides its three widgets, and each
 * setter brings back the one it fills, so a caller resets first and then sets only what the mail
 * has. The harvest frame has no such reset and its setters never touch visibility, so a value that
 * is not set keeps what the widget showed before.
 */
#include "screens/mail/frames/ui_frame_captain.h"

#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// The constant is not read here; it exists so that the registration runs during static
// initialization. Each widget reference listed below also appears in the frame's copy constructor
// and in its VisitReferences, and a new one belongs in all three places.
const bool kCaptainHarvestTypes = [] {
  using C = UiFrameCaptain;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiFrame>()
      .Field("spritePortrait", &C::spritePortrait)
      .Field("labelTitle", &C::labelTitle)
      .Field("labelDescription", &C::labelDescription);
  using H = UiFrameHarvest;
  Engine::TemplateTypes::Register<H>(H::FullName)
      .Inherits<UiFrame>()
      .Field("labelTitle", &H::labelTitle)
      .Field("labelSendDate", &H::labelSendDate)
      .Field("spriteIcons", &H::spriteIcons)
      .Field("labelGetResource", &H::labelGetResource)
      .Field("labelResourceName", &H::labelResourceName)
      .Field("buttonPosition", &H::buttonPosition)
      .Field("labelPosition", &H::labelPosition);
  return true;
}();

// Works on the whole scene object, so a hidden label keeps its text. An empty reference is
// skipped, which lets a layout leave a widget out.
template <class W>
void CaptainFrameShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- the portrait ----

UiFrameCaptain::UiFrameCaptain(const UiFrameCaptain& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      spritePortrait(other.spritePortrait),
      labelTitle(other.labelTitle),
      labelDescription(other.labelDescription) {}
UiFrameCaptain::~UiFrameCaptain() = default;

void UiFrameCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  // This override replaces the base's, so the references held by the base have to be passed on
  // from here.
  UiFrame::VisitReferences(v);
  v(spritePortrait), v(labelTitle), v(labelDescription);
}

// Old texts and the old portrait stay in the hidden widgets until a setter overwrites them, so
// showing a widget by other means would bring back the previous content.
UiFrameCaptain& UiFrameCaptain::Reset() {
  CaptainFrameShow(spritePortrait, false);
  CaptainFrameShow(labelTitle, false);
  CaptainFrameShow(labelDescription, false);
  return *this;
}

// An empty name hides the portrait and skips the icon call, so the sprite keeps its last icon out
// of sight.
UiFrameCaptain& UiFrameCaptain::SetPortrait(const std::string& iconName) {
  CaptainFrameShow(spritePortrait, !iconName.empty());
  if (!iconName.empty()) Extension::SetIconBigCaptain(spritePortrait, iconName);
  return *this;
}

// Goes through the text overload, which keeps the showing of the label in one place.
UiFrameCaptain& UiFrameCaptain::SetTitle(int32_t textId) { return SetTitle(Zov::Extension::ToLocalize(textId)); }

// Unlike the portrait, an empty text still leaves the label shown; to have no title, do not call
// this after Reset.
UiFrameCaptain& UiFrameCaptain::SetTitle(const std::string& text) {
  CaptainFrameShow(labelTitle, true);
  Extension::SetText(labelTitle, text);
  return *this;
}

UiFrameCaptain& UiFrameCaptain::SetDescription(int32_t textId) {
  return SetDescription(Zov::Extension::ToLocalize(textId));
}

UiFrameCaptain& UiFrameCaptain::SetDescription(const std::string& text) {
  CaptainFrameShow(labelDescription, true);
  Extension::SetText(labelDescription, text);
  return *this;
}

// ---- the harvest summary ----

UiFrameHarvest::UiFrameHarvest(const UiFrameHarvest& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      labelSendDate(other.labelSendDate),
      spriteIcons(other.spriteIcons),
      labelGetResource(other.labelGetResource),
      labelResourceName(other.labelResourceName),
      buttonPosition(other.buttonPosition),
      labelPosition(other.labelPosition) {}
UiFrameHarvest::~UiFrameHarvest() = default;

void UiFrameHarvest::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(labelSendDate), v(labelGetResource), v(labelResourceName), v(buttonPosition), v(labelPosition);
  // The icons are a list, so they are visited one by one, by reference, so that the visitor gets
  // the stored handle and not a copy.
  for (auto& icon : spriteIcons) v(icon);
}

UiFrameHarvest& UiFrameHarvest::SetTitle(const std::string& text) {
  Extension::SetText(labelTitle, text);
  return *this;
}

UiFrameHarvest& UiFrameHarvest::SetSendDate(const std::string& text) {
  Extension::SetText(labelSendDate, text);
  return *this;
}

UiFrameHarvest& UiFrameHarvest::SetResourceName(const std::string& text) {
  Extension::SetText(labelResourceName, text);
  return *this;
}

// Plain digits without separators: 12500 is written as "12500". For grouped digits, format the
// number first and use the text overload.
UiFrameHarvest& UiFrameHarvest::SetGetResource(int64_t amount) { return SetGetResource(std::to_string(amount)); }

UiFrameHarvest& UiFrameHarvest::SetGetResource(const std::string& text) {
  Extension::SetText(labelGetResource, text);
  return *this;
}

// Changes the sprite name and nothing else on each icon, so no atlas is chosen here; the overload
// with a keyword does that. Empty entries in the list are skipped.
UiFrameHarvest& UiFrameHarvest::SetIcon(const std::string& spriteName) {
  for (const auto& icon : spriteIcons) {
    if (icon) icon->spriteName = spriteName;
  }
  return *this;
}

UiFrameHarvest& UiFrameHarvest::SetIcon(const std::string& atlasKeyword, const std::string& spriteName) {
  for (const auto& icon : spriteIcons) {
    if (icon) SpriteCache::SetSpriteFromCache(*icon.Get(), atlasKeyword, spriteName);
  }
  return *this;
}

// Replaces the handles, not the pictures: the widgets listed before keep their look but are no
// longer reached from this frame. An empty list stays empty, and an empty sprite turns later calls
// by name into no-ops.
UiFrameHarvest& UiFrameHarvest::SetIcon(const Engine::Ref<Widgets::Sprite>& sprite) {
  for (auto& icon : spriteIcons) icon = sprite;
  return *this;
}

UiFrameHarvest& UiFrameHarvest::SetPosition(const std::string& text) {
  Extension::SetText(labelPosition, text);
  return *this;
}

UiFrameHarvest& UiFrameHarvest::SetPosition(int32_t x, int32_t y) {
  Extension::SetPosition(labelPosition, x, y);
  return *this;
}

UiFrameHarvest& UiFrameHarvest::SetPosition(const std::vector<int32_t>& location) {
  // A list with fewer than two numbers leaves the label as it was: {120} changes nothing, while
  // {120, 45} is written.
  if (location.size() >= 2) Extension::SetPosition(labelPosition, location);
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
