/*
 * Fills a tab's labels and sprites and switches its new mark, and stretches a touch catcher over
 * the screen. The tab's parts come from its template, while the catchers look theirs up in Awake,
 * so they register no fields. OnEnable then sizes what Awake found. The closing catcher builds on
 * the blocking one and turns a button click into a Back call on the root's controllable layer.
 */
#include "ui/framework/ui_tab_button.h"

#include "platform/engine/screen.h"
#include "platform/engine/template.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_toggle.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiTabButton>()
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleTabItem", &UiTabButton::toggleTabItem)
      .Field("labelName", &UiTabButton::labelName)
      .Field("sprites", &UiTabButton::sprites)
      .Field("newIcon", &UiTabButton::newIcon);
  Engine::TemplateTypes::Register<Utility::UiBackgroundTouchBlock>();
  Engine::TemplateTypes::Register<Utility::UiBackgroundTouchClose>();
  return true;
}();
}  // namespace

// Returns the tab itself, so that a caller can go on working with it in the same expression. Empty
// entries in either list are skipped.
Engine::Ref<UiTabButton> UiTabButton::Set(int id, const std::string& text, const std::string& spriteName) {
  _idInTab = id;
  for (auto& label : labelName) {
    if (label) label->text(text);
  }
  for (auto& sprite : sprites) {
    if (sprite) sprite->spriteName = spriteName;
  }
  return Engine::Ref<UiTabButton>(this);
}

// The icon's active flag is the only state of the mark: without an icon this is false, and the
// setter has no effect.
bool UiTabButton::IsNew() const { return newIcon && newIcon->sceneObject()->activeSelf(); }

void UiTabButton::IsNew(bool value) {
  if (newIcon) newIcon->sceneObject()->SetActive(value);
}

void UiTabButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleTabItem);
  for (auto& l : labelName) v(l);
  for (auto& s : sprites) v(s);
  v(newIcon);
}

namespace Utility {

void UiBackgroundTouchBlock::Awake() {
  _collider = GetComponent<Widgets::BoxCollider>();
  _widget = GetComponent<Widgets::Widget>();
  transform()->localPosition({0, 0, 0});
}

// The whole screen, in pixels, each time it shows (the screen may have turned).
void UiBackgroundTouchBlock::OnEnable() {
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  // Collider and widget are each optional, and each is sized on its own.
  if (_collider) _collider->size = {w, h, 0};
  if (_widget) _widget->SetDimensions(Engine::Screen::width(), Engine::Screen::height());
}

void UiBackgroundTouchClose::Awake() {
  // The base finds the collider and widget that OnEnable sizes; leaving this call out would leave
  // both empty.
  UiBackgroundTouchBlock::Awake();
  if (auto button = GetComponent<Widgets::Button>()) button->onClick.Add([this] { OnClickBackground(); });
}

void UiBackgroundTouchClose::OnClickBackground() {
  Engine::Ref<UiRoot> root = UiRoot::Instance();
  // Without a root or its layer the click does nothing.
  if (root && root->ControllerbleLayer) root->ControllerbleLayer->Back();
}

}  // namespace Utility

}  // namespace Zov::Scene::Ui
