#include "platform/widgets/template_state.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/clone_sources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"

namespace Widgets {

namespace {

std::unordered_map<std::type_index, TemplateState::Capturer>& Kinds() {
  static std::unordered_map<std::type_index, TemplateState::Capturer> kinds;
  return kinds;
}

void CollectTree(const Engine::Ref<Engine::Transform>& t, std::vector<Engine::Ref<Engine::SceneObject>>& out) {
  out.push_back(t->sceneObject());
  for (int i = 0; i < t->childCount(); ++i) CollectTree(t->GetChild(i), out);
}

}  // namespace

bool TemplateState::AddKind(const std::type_info& type, Capturer capture) {
  Kinds()[std::type_index(type)] = std::move(capture);
  return true;
}

void TemplateState::Capture(const Engine::Ref<Engine::SceneObject>& root) {
  *this = TemplateState();
  if (!root) return;
  captured_ = true;
  std::vector<Engine::Ref<Engine::SceneObject>> tree;
  CollectTree(root->transform(), tree);
  for (const auto& o : tree) {
    if (o != root) objects_.push_back({o, o->activeSelf()});
    for (const auto& label : o->GetComponents<Label>()) enabled_.push_back({label, label->enabled()});
    for (const auto& sprite : o->GetComponents<Sprite>()) {
      sprites_.push_back({sprite, sprite->atlas, sprite->spriteName, sprite->fillAmount()});
      enabled_.push_back({sprite, sprite->enabled()});
    }
    for (const auto& texture : o->GetComponents<TextureWidget>()) {
      textures_.push_back({texture, texture->mainTexture()});
      enabled_.push_back({texture, texture->enabled()});
    }
    for (const auto& button : o->GetComponents<Button>()) buttons_.push_back({button, button->isEnabled()});
    for (const auto& toggle : o->GetComponents<Toggle>()) {
      // A toggle that has not started yet turns itself on when it starts.
      const bool value = toggle->value() || (!toggle->hasStarted() && toggle->startsActive);
      toggles_.push_back({toggle, value});
    }
    for (const auto& input : o->GetComponents<InputField>()) {
      inputs_.push_back({input, input->value()});
    }
    if (Kinds().empty()) continue;
    for (const auto& component : o->GetComponents<Engine::Component>()) {
      auto kind = Kinds().find(std::type_index(typeid(*component.Get())));
      if (kind != Kinds().end()) kinds_.emplace_back(component, kind->second(*component.Get()));
    }
  }
}

void TemplateState::Restore() const {
  for (const auto& s : objects_) {
    // A template row's flag is its pool's: it stays hidden.
    if (s.object && !Engine::IsCloneSource(s.object.Get()) && s.object->activeSelf() != s.active) s.object->SetActive(s.active);
  }
  for (const auto& s : enabled_) {
    if (s.component && s.component->enabled() != s.enabled) s.component->enabled(s.enabled);
  }
  for (const auto& s : sprites_) {
    if (!s.sprite) continue;
    s.sprite->atlas = s.atlas;
    s.sprite->spriteName = s.name;
    s.sprite->fillAmount(s.fillAmount);
  }
  for (const auto& s : textures_) {
    if (s.widget && s.widget->mainTexture() != s.texture) s.widget->mainTexture(s.texture);
  }
  for (const auto& s : buttons_) {
    if (s.button && s.button->isEnabled() != s.enabled) s.button->isEnabled(s.enabled);
  }
  for (const auto& s : toggles_) {
    if (!s.toggle || s.toggle->value() == s.value) continue;
    // Putting the value back is no player's change: its handlers stay out of it.
    const EventDelegateList handlers = s.toggle->onChange;
    s.toggle->onChange.Clear();
    s.toggle->Set(s.value, false);
    s.toggle->onChange = handlers;
  }
  for (const auto& s : inputs_) {
    if (!s.input || s.input->value() == s.value) continue;
    const EventDelegateList handlers = s.input->onChange;
    s.input->onChange.Clear();
    s.input->value(s.value);
    s.input->onChange = handlers;
  }
  for (const auto& [component, restore] : kinds_) {
    if (component && restore) restore();
  }
}

void TemplateStateHolder::Capture(const Engine::Ref<Engine::SceneObject>& root) {
  if (!root) return;
  auto holder = root->GetComponent<TemplateStateHolder>();
  if (!holder) holder = root->AddComponent<TemplateStateHolder>();
  holder->state.Capture(root);
}

bool TemplateStateHolder::Restore(const Engine::Ref<Engine::SceneObject>& root) {
  auto holder = root ? root->GetComponent<TemplateStateHolder>() : Engine::Ref<TemplateStateHolder>();
  if (!holder || !holder->state.captured()) return false;
  holder->state.Restore();
  return true;
}

}  // namespace Widgets
