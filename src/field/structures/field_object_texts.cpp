// The rising texts over a field object: damage numbers and text effects,
// opened on the field's HUD pages. Without the page nothing opens.
#include "field/objects/fleet_carrier.h"
#include "field/structures/fixed_field_object.h"
#include "field/hud/ui_field_object_hud.h"
#include "field/hud/ui_field_object_text_effect.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Scene::Field::Object {

namespace {
// Rising texts start where the object's HUD stands.
Engine::Ref<Engine::Transform> FieldObjectTextsPivot(const Engine::Ref<FieldObject>& object) {
  return object->HudPivot();
}
}  // namespace

// This form opens on the field object HUD page, while the form without a travel target opens on
// the text effect page. The result is an empty reference when the page, the object or the new
// frame is missing, so callers have to test it before use.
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

// CenterCouncil::OnRecvDamaged comes through here and drops the result, so a missing page just
// means no number is shown.
Engine::Ref<DamageTextFrame> FieldObjectExtension::DamageText(const Engine::Ref<FieldObject>& object, int64_t damage) {
  auto root = Zov::UI_::FieldTextEffectRoot();
  if (!root || !object) return {};
  auto text = root->OpenNewUiFrame<DamageTextFrame>(false);
  if (!text) return {};
  text->SetTarget(object->transform(), Engine::Vector3());
  text->Set(damage);
  return text;
}

// For callers that hold only an identifier: the number is placed by IdentifierTransform() instead
// of a field object's own transform.
Engine::Ref<DamageTextFrame> FieldObjectExtension::DamageText(const IFieldObjectIdentifier& identifier, int64_t damage,
                                                              Engine::Vector3 travelTarget) {
  auto root = Zov::UI_::FieldObjectHudRoot();
  if (!root) return {};
  auto text = root->OpenNewUiFrame<DamageTextFrame>(false);
  if (!text) return {};
  text->SetTarget(identifier.IdentifierTransform(), Engine::Vector3());
  text->Set(damage, travelTarget);
  return text;
}

// The page must really be a UiFieldObjectHudRoot, as OpenHud by id is called on that type;
// otherwise nothing opens. A given pivot wins over the identifier's own transform.
Engine::Ref<ObjectHud> FieldObjectExtension::Hud(const IFieldObjectIdentifier& identifier,
                                                 const Engine::Ref<Engine::Transform>& pivot, Engine::Vector3 offset) {
  auto root = Zov::UI_::FieldObjectHudRoot().As<Zov::Scene::Ui::Content::Field::UiFieldObjectHudRoot>();
  if (!root) return {};
  auto hud = root->OpenHud(identifier.Id);
  if (hud) hud->SetTarget(pivot ? pivot : identifier.IdentifierTransform(), offset);
  return hud;
}

namespace {
// Handed to DamageText as the travel target by the three battle functions below, so their numbers
// all move alike.
const Engine::Vector3 kBattleDamageRise(0.0f, 100.0f, 0.0f);
}  // namespace

// Shows the number alone and leaves the HP bar as it is.
Engine::Ref<DamageTextFrame> IFieldObjectIdentifierExtension::DamageOnlyInBattle(
    const IFieldObjectIdentifier& identifier, int64_t damage) {
  return FieldObjectExtension::DamageText(identifier, damage, kBattleDamageRise);
}

// The number and the HUD are opened independently, so a HUD that fails to open does not hold back
// the number. SetHp takes the maximum first, the reverse of this function's own parameter order.
Engine::Ref<ObjectHud> IFieldObjectIdentifierExtension::DamageInBattle(const IFieldObjectIdentifier& identifier,
                                                                        const Engine::Ref<Engine::Transform>& pivot,
                                                                        int64_t damage, int64_t hp, int64_t maxHp) {
  FieldObjectExtension::DamageText(identifier, damage, kBattleDamageRise);
  auto hud = FieldObjectExtension::Hud(identifier, pivot, Engine::Vector3());
  if (hud) hud->Init()->SetHp(maxHp, hp)->Complete();
  return hud;
}

// Works on the HUD the object already shows and opens none: without a current HUD the number still
// rises and the result is empty. Init is not called here, unlike in the identifier form.
Engine::Ref<ObjectHud> IFieldObjectIdentifierExtension::DamageInBattle(const Engine::Ref<FieldObject>& fieldObject,
                                                                        int64_t damage, int64_t hp, int64_t maxHp) {
  if (!fieldObject) return {};
  FieldObjectExtension::DamageText(*fieldObject.Get(), damage, kBattleDamageRise);
  Engine::Ref<ObjectHud> hud;
  // CurrentHud is reached through two separate base classes, so both casts are tried. An object of
  // neither kind leaves hud empty.
  if (auto fixed = fieldObject.As<FixedFieldObjectBase>()) hud = fixed->CurrentHud();
  if (auto carrier = fieldObject.As<FleetCarrierBase>()) hud = carrier->CurrentHud();
  if (hud) hud->SetHp(maxHp, hp)->Complete();
  return hud;
}

// Unlike the damage numbers, the effect follows the object's HUD pivot and not its transform.
// Without a travel target the shorter Set is used, which leaves the movement to the frame.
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
