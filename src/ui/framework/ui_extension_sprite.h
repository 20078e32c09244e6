#pragma once
// Every icon of the interface: each setter builds the sprite name and picks
// the atlas family (keyword) it lives in, and the sprite cache switches the
// sprite to the loaded atlas that holds it. The names and keywords here are
// what the icon atlases are made to; a name no atlas holds still becomes the
// sprite's name and shows nothing. Also the names of a few menu and category
// icons, and sprite sizing and colours.
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/ui/reward_center_icon.h"
#include "data/records/commander_records.h"
#include "platform/engine/object.h"
#include "ui/widgets/payment.h"

namespace Widgets {
class Sprite;
}
namespace Zov::Data {
enum class EModuleType : int32_t;
enum class EResourceType : int32_t;
}  // namespace Zov::Data
namespace Zov::Data::Target {
class Fleet;
}
namespace Zov::Table {
class ISkillTableItem;
}

namespace Zov::Scene::Ui::Extension {

using SpriteRef = Engine::Ref<Widgets::Sprite>;

// The sizes of ship type icons; their value names are part of the names.
enum class ShipTypeSize : int32_t { small = 0, medium = 1, large = 2 };

// ---- icon setters ----

// The item's own digits, else with its last one or two digits zeroed, else
// "default"; resolved once per id for the process.
void SetIconItem(const SpriteRef& sprite, int32_t id);
void SetIconItem(const SpriteRef& sprite, const std::string& name);
// The item icon of a resource; a resource without one leaves the sprite as it is.
void SetIconResource(const SpriteRef& sprite, Zov::Data::EResourceType type);
void SetIconModule(const SpriteRef& sprite, Zov::Data::EModuleType type);
void SetIconModule(const SpriteRef& sprite, Zov::Data::EModuleType type, Zov::Data::EResourceType resource);
void SetIconModule(const SpriteRef& sprite, const std::string& moduleKey);
void SetIconModuleSprite(const SpriteRef& sprite, const std::string& iconName);
// Nothing without a `guild_building` row.
void SetIconGuildModule(const SpriteRef& sprite, int32_t key);
// The `enemy_group` row's ICON / IMAGE; an empty name without a row.
void SetIconEnemyGroupIcon(const SpriteRef& sprite, const std::string& enemyGroup);
void SetIconEnemyGroupImage(const SpriteRef& sprite, const std::string& enemyGroup);
// The ship id's digits; an id the ship atlases lack is logged (and still set).
void SetIconShip(const SpriteRef& sprite, int32_t id);
void SetIconShipType(const SpriteRef& sprite, const std::string& type, ShipTypeSize size);
void SetIconCaptain(const SpriteRef& sprite, const std::string& iconName);
void SetIconBigCaptain(const SpriteRef& sprite, const std::string& iconName);
void SetIconCaptainFrame(const SpriteRef& sprite, int32_t grade);
void SetIconCaptainGrade(const SpriteRef& sprite, int32_t grade);
void SetIconCaptainGradeBig(const SpriteRef& sprite, int32_t grade);
void SetIconCaptainKind(const SpriteRef& sprite, int32_t kind);
void SetIconCaptainCardFrame(const SpriteRef& sprite, int32_t grade);
// The `skill_job_list` row's ICON; an empty name without one.
void SetIconCaptainPosition(const SpriteRef& sprite, int32_t position);
// "icon_commander_<flag's value name>" (its number for an undefined value).
void SetIconCaptainFlags(const SpriteRef& sprite, Zov::Data::Source::Packet::hero::HeroFlags heroFlags);
void SetIconGuildMark(const SpriteRef& sprite, const std::string& iconName);
// The `store_emblem` row's IMAGE; nothing without a row.
void SetIconGuildMark(const SpriteRef& sprite, int32_t emblemIndex);
// The emblem text read as an index; nothing when it is no integer.
void SetIconGuildMarkString(const SpriteRef& sprite, const std::string& emblem);
void SetIconFlag(const SpriteRef& sprite, const std::string& flag);
// Also hides the icon's target badge (its child "sprite:icon_target").
void SetIconSkill(const SpriteRef& sprite, const std::string& key);
// The row's own icon, or its ability's icon when it has none ("none" counts as none).
void SetIconAbility(const SpriteRef& sprite, const Zov::Table::ISkillTableItem& skillTableItem);
// The ability's icon with a badge of its target.
void SetIconAbility(const SpriteRef& sprite, int32_t abilityKey);
void SetIconAbilityAndTarget(const SpriteRef& sprite, const std::string& abilityKey, const std::string& abilityTarget);
void SetIconLaboratoryCategory(const SpriteRef& sprite, const std::string& iconName);
void SetBgLaboratoryCategory(const SpriteRef& sprite, int32_t category);
void SetIconBase(const SpriteRef& sprite, const std::string& iconName);
void SetIconRankIcon(const SpriteRef& sprite, int32_t rank);
void SetIconMission(const SpriteRef& sprite, const std::string& iconName);

// ---- sprite names ----

std::string SpriteName(Zov::Data::EModuleType type);
std::string SpriteName(Zov::Data::EResourceType type);
std::string LaboratoryCategoryBgSpriteName(int32_t category);
// Categories 10, 11 and 12 give "..._01" to "..._03".
std::string CommanderSkillCategoryIconName(int32_t category);
// Captain (1601-1606) and commander (2301-2306) equipment slots alike.
std::string ToEquipmentIconName(int32_t itemCodeType);
// The status icon of a fleet: a harvest by its resource, else its command's.
std::string IconName(const Zov::Data::Target::Fleet& fleetInfo);

// ---- sizing and colour ----

// Pixel-perfect, then held to the width (or height) with the sprite's aspect ratio.
SpriteRef FitWithWidth(const SpriteRef& sprite, int32_t width);
SpriteRef FitWithHeight(const SpriteRef& sprite, int32_t height);
void SetColor(const SpriteRef& sprite, int32_t index);
// Colour list entry 23 up to a quarter, 22 up to 0.65, 21 above.
void SetColorFleetHp(const SpriteRef& sprite, float hpRate);

}  // namespace Zov::Scene::Ui::Extension

namespace Zov::Scene::Ui::ExtensionUISprite {

using SpriteRef = Engine::Ref<Widgets::Sprite>;

// The payment kind's cost icon; a type that is no payment kind leaves the sprite.
SpriteRef SetIconPaymentItem(const SpriteRef& self, const IPaymentItem* item, int64_t price);
template <class T>
SpriteRef SetIconPaymentItem(const SpriteRef& self, int64_t price) {
  if constexpr (std::is_base_of_v<IPaymentItem, T>) {
    return SetIconPaymentItem(self, Payment::Get<T>().get(), price);
  } else {
    return self;
  }
}
// "icon_commander_empty" for no key; the `commander_list` row's profile
// image; else "icon_commander_" + the argument. Nothing without a sprite.
SpriteRef SetIconCommander(const SpriteRef& self, const std::string& commanderKeyOrIconName);
SpriteRef SetIconCommanderBySpriteName(const SpriteRef& self, const std::string& spriteName);
SpriteRef SetIconCommanderBig(const SpriteRef& self, const std::string& commanderKeyOrIconName);
SpriteRef SetIconCommanderBigBySpriteName(const SpriteRef& self, const std::string& spriteName);

}  // namespace Zov::Scene::Ui::ExtensionUISprite
