// The rising texts over a field object: damage numbers and text effects,
// opened on the field's HUD pages. Without the page nothing opens.
#include "field/objects/fleet_carrier.h"
#include "field/structures/fixed_field_object.h"
#include "ui/field/hud/ui_field_object_text_effect.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Field::Object {

namespace {
// The HUD pivot of the kinds that have one, else the object itself.
Engine::Ref<Engine::Transform> FieldObjectTextsPivot(const Engine::Ref<FieldObject>& object) {
  if (auto fixed = object.As<FixedFieldObjectBase>()) return fixed->HudPivot();
  if (auto carrier = object.As<FleetCarrierBase>()) return carrier->HudPivot();
  return object->transform();
}
}  // namespace

Engine::Ref<DamageTextFrame> FieldObjectExtension::DamageText(const Engine::Ref<FieldObject>& object, int64_t damage,
                                                              Engine::Vector3 travelTarget) {
  auto root = Zov::UI_::FieldObjectHudRoot();
  if (!root || !object) return {};
  auto text = root->OpenNewUiFrame<DamageTextFrame>(false);
  if (!text) return {};
  text->SetTarget(object->transform(), Engine::Vector3());
  text->Set(damage, travelTarget);
  return text;
}

Engine::Ref<DamageTextFrame> FieldObjectExtension::DamageText(const Engine::Ref<FieldObject>& object, int64_t damage) {
  auto root = Zov::UI_::FieldTextEffectRoot();
  if (!root || !object) return {};
  auto text = root->OpenNewUiFrame<DamageTextFrame>(false);
  if (!text) return {};
  text->SetTarget(object->transform(), Engine::Vector3());
  text->Set(damage);
  return text;
}

Engine::Ref<TextEffectFrame> FieldObjectExtension::TextEffect(const Engine::Ref<FieldObject>& object,
                                                              const std::string& text, int32_t fontSize,
                                                              Engine::Color color,
                                                              std::optional<Engine::Vector3> travelTarget) {
  auto root = Zov::UI_::FieldTextEffectRoot();
  if (!root || !object) return {};
  auto effect = root->OpenNewUiFrame<TextEffectFrame>(false);
  if (!effect) return {};
  effect->Follow(FieldObjectTextsPivot(object), Engine::Vector3());
  if (travelTarget) {
    effect->Set(text, fontSize, color, *travelTarget);
  } else {
    effect->Set(text, fontSize, color);
  }
  return effect;
}

}  // namespace Zov::Scene::Field::Object
