#pragma once
// The radar's classification of a situation: what kind of movement comes and
// whether it is hostile. The radar page shows it and the approach list of the
// client state turns each situation into a notice by its name, so the
// classification itself sits with the client state, below both.
#include <cstdint>
#include <string_view>

namespace Zov::Scene::Ui::Content::Module::Radar {

enum class Type : int32_t {
  defense_assemble = 0,
  scout = 1,
  attack = 2,
  defense_support = 3,
  attack_assemble = 4,
  resource_support = 5,
  monster_attack = 6,
  monster_attack_assemble = 7,
  defense_assemble_join = 8,
};

// The type of a movement by its fleet command; an unknown command is an attack.
Type SituationTypeOf(int32_t command, bool isAssemble, bool isMyGuild);
// The member's name; empty outside the nine values.
std::string_view NameOf(Type type);

}  // namespace Zov::Scene::Ui::Content::Module::Radar
