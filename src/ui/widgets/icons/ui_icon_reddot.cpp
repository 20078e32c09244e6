/*
 * Turns a state, a number or a text into a picture on a pooled icon. The slot's Set overloads draw
 * through IconReddot, which takes the icon on first need, activates it, parents it under the slot
 * and caches it; the icon's own methods then switch its two sprites. Those sprites exclude each
 * other: showing one hides the other, and a count of zero hides both. ReleaseIcon hands the icon
 * back and clears the cache, so the next draw takes one afresh.
 */
#include "ui/widgets/icons/ui_icon_reddot.h"

#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/scene/component_extension.h"
#include "platform/engine/number_format.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_scroll_view.h"

namespace Zov::Scene::Ui {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiIconReddot>()
      .Inherits<UiIcon>()
      .Field("spriteCount", &UiIconReddot::spriteCount)
      .Field("labelCount", &UiIconReddot::labelCount)
      .Field("spriteReddot", &UiIconReddot::spriteReddot);
  Engine::TemplateTypes::Register<Content::UiReddot>().Field("IconRoot", &Content::UiReddot::IconRoot);
  return true;
}();

using Vantel::Framework::Extension::SetShown;

}  // namespace

IconHandle<UiIconReddot> UiIconReddot::Get() { return GetFromTemplate<UiIconReddot>(kTemplateName); }

void UiIconReddot::SetReddot() {
  SetShown(spriteCount, false);
  SetShown(spriteReddot, true);
}

void UiIconReddot::SetNew() {
  if (labelCount) labelCount->text("N");
  SetShown(spriteCount, true);
  SetShown(spriteReddot, false);
}

void UiIconReddot::SetCount(int32_t count) {
  if (count == 0) {
    SetShown(spriteCount, false);
    SetShown(spriteReddot, false);
    return;
  }
  SetShown(spriteCount, true);
  SetShown(spriteReddot, false);
  // 99 is still drawn as digits; 100 is the first count that becomes "+99".
  if (labelCount) labelCount->text(count > 99 ? std::string("+99") : std::to_string(count));
}

void UiIconReddot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIcon::VisitReferences(v);
  v(spriteCount);
  v(labelCount);
  v(spriteReddot);
}

namespace Content {

void UiReddot::Awake() {
  if (!IconRoot) IconRoot = transform();
}

Engine::Ref<UiIconReddot> UiReddot::IconReddot() {
  // The cached reference decides here, not the handle: a copied slot has an icon but no handle,
  // and must go on using that icon instead of taking a second one from the pool.
  if (_iconReddot) return _iconReddot;
  _pooledIconItem = UiIconReddot::Get();
  _iconReddot = _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<UiIconReddot>();
  // Nothing is cached after a failed take, so the next call asks for an icon again.
  if (!_iconReddot) return {};
  // An icon given back earlier comes out of the pool deactivated.
  _iconReddot->sceneObject()->SetActive(true);
  // IconRoot is tested again because this can be called before Awake has filled it in.
  Utility::Extensions::SetParentFit(_iconReddot, IconRoot ? IconRoot : transform());
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return _iconReddot;
}

void UiReddot::Set(State state, int32_t count) {
  sceneObject()->SetActive(true);
  switch (state) {
    case State::None:
      sceneObject()->SetActive(false);
      break;
    case State::Dot:
      if (auto icon = IconReddot()) icon->SetReddot();
      break;
    case State::New:
      if (auto icon = IconReddot()) icon->SetNew();
      break;
    case State::Count:
      // A count of 0 hides both sprites but leaves the slot active, unlike None.
      if (auto icon = IconReddot()) icon->SetCount(count);
      break;
  }
}

void UiReddot::Set(int32_t count) {
  if (auto icon = IconReddot()) icon->SetCount(count);
}

void UiReddot::Set(const std::string& text) {
  sceneObject()->SetActive(true);
  if (text.empty()) {
    sceneObject()->SetActive(false);
    return;
  }
  auto icon = IconReddot();
  if (text == "dot") {
    if (icon) icon->SetReddot();
    return;
  }
  if (text == "N") {
    if (icon) icon->SetNew();
    return;
  }
  int32_t count = 0;
  if (const auto parsed = Engine::NumberFormat::TryParseInt32(text)) {
    count = *parsed;
  } else {
    Debug::LogError("UiReddot.Set(string) - the value given is wrong: " + text);
  }
  if (icon) icon->SetCount(count);
}

void UiReddot::ReleaseIcon() {
  if (!_pooledIconItem) return;
  // The handle moves to a local and both members are emptied before the icon goes back, so the
  // slot no longer refers to an icon that the pool may hand to another user.
  auto handle = std::move(_pooledIconItem);
  _pooledIconItem = nullptr;
  _iconReddot = {};
  handle->RestoreToPool();
}

void UiReddot::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
  v(_iconReddot);
}

}  // namespace Content
}  // namespace Zov::Scene::Ui
