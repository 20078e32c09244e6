/*
 * Paints the flat shape of a map object from the record its field object currently shows.
 * LateUpdate finds the shape and the field object once, then compares records each frame and
 * repaints on a change. LookOf works out the colours and label from the kind's colour, the
 * resource type and the holder's relation to the player, with the holder deciding last.
 */
#include "field/structures/field_stand_in_look.h"

#include "data/records/map_entity_records.h"
#include "field/objects/field_object.h"
#include "field/structures/fixed_field_object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shape_renderer.h"
#include "platform/engine/transform.h"

namespace Zov::Scene::Field::Object {

namespace P = Zov::Data::Source::Packet;

namespace {
Engine::Color Darker(Engine::Color c) { return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1.0f}; }

// The search starts at the parent, so a FieldObject on the starting object itself is not
// considered; the nearest one above wins.
Engine::Ref<FieldObject> FieldObjectAbove(const Engine::Transform& from) {
  for (Engine::Ref<Engine::Transform> t = from.parent(); t; t = t->parent()) {
    if (auto object = t->sceneObject()->GetComponent<FieldObject>()) return object;
  }
  return {};
}
}  // namespace

FieldStandInLook::~FieldStandInLook() = default;

FieldStandInLook::Look FieldStandInLook::LookOf(const P::MapEntity& entity, Engine::Color kind) {
  Look look{kind, Darker(kind), ""};
  if (const auto* planet = dynamic_cast<const P::resource_planet_MapEntity*>(&entity)) {
    // An unlisted resource type keeps the kind's colour. The outline is derived again afterwards,
    // so metal's red of 0.62 gives an outline red of 0.31.
    if (planet->resource_type == "metal") look.color = {0.62f, 0.66f, 0.78f, 1};
    else if (planet->resource_type == "crystal") look.color = {0.68f, 0.45f, 0.85f, 1};
    else if (planet->resource_type == "gas") look.color = {0.90f, 0.70f, 0.30f, 1};
    look.outline = Darker(look.color);
  }
  std::string account;
  int32_t guild = 0;
  // A record that has an owner is judged by the owner; the occupant is asked only when the record
  // has no owner interface.
  if (const auto* owned = dynamic_cast<const P::IMapEntityWithOwner*>(&entity)) {
    account = owned->AccountId();
    guild = owned->GuildId();
  } else if (const auto* occupied = dynamic_cast<const P::IMapEntityWithOccupant*>(&entity)) {
    account = occupied->OccupantId();
    guild = occupied->OccupantGuildId();
  }
  // Nobody holds the object, so there is no relation to look up and the kind's or resource's look
  // stands.
  if (account.empty() && guild <= 0) return look;
  switch (RelationOf(account, guild)) {
    case Relation::own:
      // Held by the player: the kind's shape, the player's colour.
      return {{0.25f, 0.85f, 0.95f, 1}, {1, 1, 1, 1}, "ME"};
    case Relation::guild:
      return {{0.35f, 0.80f, 0.45f, 1}, {0.85f, 1.0f, 0.85f, 1}, look.label};
    case Relation::other:
      break;
  }
  return look;
}

void FieldStandInLook::LateUpdate() {
  if (!found_) {
    found_ = true;
    shape_ = GetComponent<Engine::ShapeRenderer>();
    object_ = FieldObjectAbove(*transform().Get());
    // The template's colour has to be read before the first repaint, because the repaint
    // overwrites it in the shape.
    if (shape_) kindColor_ = shape_->color;
  }
  if (!shape_) return;
  // showsNone_ starts true, so a shape whose object has no record yet keeps its template look
  // untouched. Once a record has been shown and goes away, the kind's colour is painted back.
  const std::shared_ptr<P::MapEntity> entity = object_ ? object_->EntityData() : nullptr;
  // Nothing to do while the same record is shown.
  if (entity ? (!showsNone_ && shown_.lock() == entity) : showsNone_) return;
  shown_ = entity;
  showsNone_ = entity == nullptr;
  const Look look = entity ? LookOf(*entity, kindColor_) : Look{kindColor_, Darker(kindColor_), ""};
  shape_->color = look.color;
  shape_->outline = look.outline;
  shape_->label = look.label;
}

}  // namespace Zov::Scene::Field::Object
