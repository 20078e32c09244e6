/*
 * Turns ids, enum values and table rows into sprite names and passes them, with an atlas keyword,
 * to SpriteCache. The setters of the first namespace end in the local Set, which skips a null
 * sprite; the payment and commander setters check the sprite themselves and return it for
 * chaining. Item and ship names are remembered in two process-wide maps, used without a lock.
 * Ability icons take the longest path: table lookup, then icon and target names, then SetIconSkill
 * once for the icon and once for a badge child. That child is found again by its object name, and
 * SetIconSkill hides it before the ability path shows it.
 */
#include "ui/framework/ui_extension_sprite.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/debug/debug.h"
#include "core/util/game/game_enums.h"
#include "data/records/fleet_command.h"
#include "data/records/resource_type.h"
#include "data/state/base/fleet_targets.h"
#include "data/tables/battle_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "platform/engine/enum_names.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/x/xui_color_list.h"

namespace Zov::Scene::Ui::Extension {

namespace {

using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using Command = Zov::Data::Source::Packet::FleetCarrierEntityCommand;

constexpr const char* _iconModuleKey = "icon_module";
constexpr const char* _iconItemKey = "icon_item";
// Depths 0, 1 and 2 are looked up, so an item id is tried under at most three names before
// "default".
constexpr int _maxFindItemSpriteDepth = 2;
// One name serves to create the badge, to find it again and to hide it. If these ever differed, a
// reused icon would gain a second badge and the old one would stay visible.
constexpr const char* _iconSkillTargetName = "sprite:icon_target";
constexpr const char* _iconShipKey = "icon_ship";
constexpr const char* _iconfieldObject = "icon_fieldobject";

// Item and ship names resolved so far: kept for the process, so an atlas
// delivered later never changes a name already resolved.
std::map<int32_t, std::string>& IconItemSpriteNames() {
  static Engine::ResettableStatic<std::map<int32_t, std::string>> names("Zov.Scene.Ui.Extension._iconItemSpriteNames");
  return *names;
}
std::map<int32_t, std::string>& IconShipSpriteNames() {
  static Engine::ResettableStatic<std::map<int32_t, std::string>> names("Zov.Scene.Ui.Extension._iconShipSpriteNames");
  return *names;
}

// The null check sits here so that setters can build a name and pass the sprite on unchecked. A
// setter that touches the sprite itself, such as SetIconSkill, needs its own check.
void Set(const SpriteRef& sprite, const std::string& keyword, const std::string& name) {
  if (sprite) SpriteCache::SetSpriteFromCache(*sprite.Get(), keyword, name);
}

// "{0:00}": at least two digits, the sign before them.
std::string TwoDigits(int32_t value) {
  // The longest result, "-2147483648", takes 11 characters and the terminator, so 16 bytes hold
  // all 32-bit values.
  char text[16];
  // The minus sign is written apart because a plain two-wide format counts it as a digit: -5 must
  // give "-05", not "-5". The value is widened to 64 bits before it is negated, since the smallest
  // 32-bit integer has no positive counterpart in 32 bits.
  std::snprintf(text, sizeof text, value < 0 ? "-%02lld" : "%02lld",
                static_cast<long long>(value < 0 ? -int64_t{value} : int64_t{value}));
  return text;
}

// Walks from the exact id to rounder ones. For 110123 it looks up "110123", then "110120", then
// "110100", and gives "default" if the atlas family has none of them. The result is never empty.
std::string FindSpriteForItem(int32_t id, int depth) {
  if (depth > _maxFindItemSpriteDepth) return "default";
  const std::string candidate = std::to_string(id);
  if (SpriteCache::IsContains(_iconItemKey, candidate)) return candidate;
  // The power follows the depth: 10 at depth 0, 100 at depth 1. At depth 2 it is 1000, but the
  // call made with that rounded id stops at the depth check before a lookup.
  const auto power = static_cast<int32_t>(static_cast<float>(std::pow(10.0, depth + 1)));
  return FindSpriteForItem(id - id % power, depth + 1);
}

}  // namespace

// ---- icon setters ----

void SetIconItem(const SpriteRef& sprite, int32_t id) {
  // The map is asked first, so the search through the atlases runs once per id, however often a
  // list row shows that item.
  auto& names = IconItemSpriteNames();
  std::string name;
  if (const auto found = names.find(id); found != names.end()) {
    name = found->second;
  } else {
    name = FindSpriteForItem(id, 0);
    // "default" is remembered like a real name, so an id without an icon is not searched for again
    // either.
    if (!name.empty()) names[id] = name;
  }
  Set(sprite, _iconItemKey, name.empty() ? std::to_string(id) : name);
}

// The name is used as given: no rounding to a parent id and no entry in the name map.
void SetIconItem(const SpriteRef& sprite, const std::string& name) { Set(sprite, _iconItemKey, name); }

void SetIconResource(const SpriteRef& sprite, EResourceType type) {
  // Resources borrow the icons of items, and victory_token and noble_coin share one. The ids end
  // in two zeros, so the rounding in FindSpriteForItem changes nothing for them: it is either the
  // exact name or "default".
  static const std::map<EResourceType, int32_t> kItems = {
      {EResourceType::mineral, 110100},        {EResourceType::metal, 110200},
      {EResourceType::gas, 110300},            {EResourceType::silver, 110400},
      {EResourceType::titanium, 110600},       {EResourceType::moon_stone, 110700},
      {EResourceType::victory_token, 110900},  {EResourceType::noble_coin, 110900},
      {EResourceType::contribution_point, 110800}, {EResourceType::gold, 110500}};
  if (const auto item = kItems.find(type); item != kItems.end()) SetIconItem(sprite, item->second);
}

void SetIconModule(const SpriteRef& sprite, EModuleType type) { Set(sprite, _iconModuleKey, SpriteName(type)); }

// The resource name is a suffix to the plain module icon's name, giving
// "icon_module_<module>_<resource>".
void SetIconModule(const SpriteRef& sprite, EModuleType type, EResourceType resource) {
  Set(sprite, _iconModuleKey, SpriteName(type) + "_" + std::string(Zov::Data::ResourceTypeName(resource)));
}

// The argument is the part after "icon_module_"; a full sprite name passed here would get the
// prefix twice.
void SetIconModule(const SpriteRef& sprite, const std::string& moduleKey) {
  Set(sprite, _iconModuleKey, std::string(_iconModuleKey) + "_" + moduleKey);
}

// Takes a full sprite name and looks in the field object atlases, not in those of the other module
// setters.
void SetIconModuleSprite(const SpriteRef& sprite, const std::string& iconName) {
  Set(sprite, _iconfieldObject, iconName);
}

void SetIconGuildModule(const SpriteRef& sprite, int32_t key) {
  if (const auto* row = Zov::Table::Manager::guild_building.GetItem(key)) Set(sprite, _iconfieldObject, row->IMAGE);
}

void SetIconEnemyGroupIcon(const SpriteRef& sprite, const std::string& enemyGroup) {
  const auto* row = Zov::Table::Manager::enemy_group.GetItem(enemyGroup);
  Set(sprite, _iconfieldObject, row ? row->ICON : "");
}

void SetIconEnemyGroupImage(const SpriteRef& sprite, const std::string& enemyGroup) {
  const auto* row = Zov::Table::Manager::enemy_group.GetItem(enemyGroup);
  Set(sprite, _iconfieldObject, row ? row->IMAGE : "");
}

// Unlike items, a ship has no rounder id to fall back on. Found names alone are remembered, so a
// missing id is checked and logged again at the next call, and gets its icon once an atlas holds
// it.
void SetIconShip(const SpriteRef& sprite, int32_t id) {
  auto& names = IconShipSpriteNames();
  std::string name;
  if (const auto found = names.find(id); found != names.end()) {
    name = found->second;
  } else {
    name = std::to_string(id);
    if (SpriteCache::IsContains(_iconShipKey, name)) {
      names[id] = name;
    } else {
      // The sprite's class name, as the log has always shown it.
      std::string type = Engine::TypeName(typeid(Widgets::Sprite));
      // Cuts a qualified name such as "Widgets::Sprite" down to "Sprite"; a name without a colon
      // stays whole.
      if (const auto colon = type.rfind(':'); colon != std::string::npos) type.erase(0, colon + 1);
      Debug::LogError("[" + type + "] icon<" + name + "> is not exist.");
      // Keep the picture the sprite has: a name the atlas lacks draws nothing.
      return;
    }
  }
  Set(sprite, _iconShipKey, name);
}

void SetIconShipType(const SpriteRef& sprite, const std::string& type, ShipTypeSize size) {
  static constexpr const char* kSizes[] = {"small", "medium", "large"};
  const auto index = static_cast<int32_t>(size);
  // The bounds check keeps a value cast from outside the enum from reading past the table; such a
  // value is written as its number, so 3 ends the name in "_3".
  const std::string sizeName = index >= 0 && index < 3 ? kSizes[index] : std::to_string(index);
  Set(sprite, _iconShipKey, type + "_" + sizeName);
}

void SetIconCaptain(const SpriteRef& sprite, const std::string& iconName) {
  Set(sprite, "icon_captain", "icon_captain_" + iconName);
}
// The sprite name is the same as in SetIconCaptain; the keyword alone selects the large picture.
void SetIconBigCaptain(const SpriteRef& sprite, const std::string& iconName) {
  Set(sprite, "icon_captain_big", "icon_captain_" + iconName);
}
// The grade is not padded here: grade 3 gives "Img_commanderbg_3", while the tier and card frame
// names below use "03".
void SetIconCaptainFrame(const SpriteRef& sprite, int32_t grade) {
  Set(sprite, "icon_captain", "Img_commanderbg_" + std::to_string(grade));
}
void SetIconCaptainGrade(const SpriteRef& sprite, int32_t grade) {
  Set(sprite, "icon_captain", "Img_commandertier_" + TwoDigits(grade));
}
// No underscore stands between "big" and the digits: grade 3 gives "Img_commandertier_big03".
void SetIconCaptainGradeBig(const SpriteRef& sprite, int32_t grade) {
  Set(sprite, "icon_captain", "Img_commandertier_big" + TwoDigits(grade));
}
void SetIconCaptainKind(const SpriteRef& sprite, int32_t kind) {
  Set(sprite, "icon_captain", "img_commandersystem_" + TwoDigits(kind));
}
void SetIconCaptainCardFrame(const SpriteRef& sprite, int32_t grade) {
  Set(sprite, "icon_captain", "img_captain_grade_" + TwoDigits(grade));
}

void SetIconCaptainPosition(const SpriteRef& sprite, int32_t position) {
  const auto* row = Zov::Table::Manager::skill_job_list.GetItem(position);
  Set(sprite, "icon_captain", row ? row->ICON : "");
}

void SetIconCaptainFlags(const SpriteRef& sprite, Zov::Data::Source::Packet::hero::HeroFlags heroFlags) {
  using Flags = Zov::Data::Source::Packet::hero::HeroFlags;
  std::string name;
  switch (heroFlags) {
    case Flags::normal: name = "normal"; break;
    case Flags::depart: name = "depart"; break;
    case Flags::dispose_module: name = "dispose_module"; break;
    default: name = std::to_string(static_cast<int32_t>(heroFlags)); break;
  }
  Set(sprite, "icon_captain", "icon_commander_" + name);
}

void SetIconGuildMark(const SpriteRef& sprite, const std::string& iconName) { Set(sprite, "icon_guildmark", iconName); }

void SetIconGuildMark(const SpriteRef& sprite, int32_t emblemIndex) {
  if (const auto* row = Zov::Table::Manager::store_emblem.GetItem(emblemIndex)) SetIconGuildMark(sprite, row->IMAGE);
}

void SetIconGuildMarkString(const SpriteRef& sprite, const std::string& emblem) {
  // A whole 32-bit integer, blanks around it allowed, as the game's parse reads one.
  size_t start = emblem.find_first_not_of(" \t\r\n");
  size_t end = emblem.find_last_not_of(" \t\r\n");
  // When the first search finds nothing but blanks, the second finds nothing too, so this one
  // check covers both positions before they are used.
  if (start == std::string::npos) return;
  const std::string text = emblem.substr(start, end - start + 1);
  char* stop = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would make a good number look bad.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &stop, 10);
  // Refuses, in turn, text without digits, text with something after the number ("12a", "1 2"), a
  // value too large for long long, and one that the cast to 32 bits would change. " 42 " passes as
  // 42.
  if (stop == text.c_str() || *stop != '\0' || errno != 0 || value < INT32_MIN || value > INT32_MAX) return;
  SetIconGuildMark(sprite, static_cast<int32_t>(value));
}

void SetIconFlag(const SpriteRef& sprite, const std::string& flag) { Set(sprite, "icon_flag", flag); }

void SetIconSkill(const SpriteRef& sprite, const std::string& key) {
  Set(sprite, "icon_skill", key);
  // Set accepts a null sprite, but the child lookup below dereferences it.
  if (!sprite) return;
  // Sprites are reused, so a badge left from an earlier ability would otherwise stay over an icon
  // that has no target. SetIconAbilityAndTarget switches it on again afterwards.
  if (auto badge = sprite->transform()->Find(_iconSkillTargetName)) badge->sceneObject()->SetActive(false);
}

void SetIconAbility(const SpriteRef& sprite, const Zov::Table::ISkillTableItem& skillTableItem) {
  const std::string icon = skillTableItem.Icon();
  // A row with its own icon goes through SetIconSkill alone, so it shows no target badge, even if
  // the sprite had one before.
  if (icon.empty() || icon == "none") {
    SetIconAbility(sprite, skillTableItem.AbilityKey());
  } else {
    SetIconSkill(sprite, icon);
  }
}

void SetIconAbility(const SpriteRef& sprite, int32_t abilityKey) {
  std::string key;
  std::string target;
  // Abilities take precedence over commands when both tables hold the key. A key in neither is
  // logged and leaves the icon and its badge as they were.
  if (const auto* ability = Zov::Table::Manager::ability_base.GetItem(abilityKey)) {
    const auto k = ability->AbilityKey();
    const auto t = ability->AbilityTarget();
    // An enum value without a name falls back to its number, so a name is still formed, such as
    // "skill_base_57" for an unnamed 57.
    key = std::string(Engine::EnumToName(k).value_or(std::to_string(static_cast<int32_t>(k))));
    target = std::string(Engine::EnumToName(t).value_or(std::to_string(static_cast<int32_t>(t))));
  } else if (const auto* command = Zov::Table::Manager::command_base.GetItem(abilityKey)) {
    key = command->ABILITY;
    target = command->TARGET;
  } else {
    Debug::LogError("ABILITY_KEY[" + std::to_string(abilityKey) + "] is not found in <ability_base>.");
    return;
  }
  SetIconAbilityAndTarget(sprite, key, target);
}

void SetIconAbilityAndTarget(const SpriteRef& sprite, const std::string& abilityKey, const std::string& abilityTarget) {
  if (!sprite) return;
  Engine::Ref<Widgets::Sprite> badge;
  if (auto found = sprite->transform()->Find(_iconSkillTargetName)) badge = found->GetComponent<Widgets::Sprite>();
  SetIconSkill(sprite, "skill_base_" + abilityKey);
  // Must follow SetIconSkill, which has just hidden an existing badge: an ability without a target
  // then shows none, and no badge object is created for it.
  if (abilityTarget == "none") return;
  if (!badge) {
    // A small badge over the icon's lower right quarter, drawn above it.
    auto object = Engine::SceneObject::Create(_iconSkillTargetName);
    object->layer(sprite->sceneObject()->layer());
    object->transform()->SetParent(sprite->transform(), false);
    object->transform()->SetSiblingIndex(0);
    object->transform()->localPosition({0, 0, 0});
    object->transform()->localScale({1, 1, 1});
    badge = object->AddComponent<Widgets::Sprite>();
    badge->pivot(Widgets::Pivot::Center);
    // The margins are shares of the size the new sprite has before it is anchored, so they must be
    // read first. At 100 by 100 they are 8 left, 7 right, -10 bottom and -12 top, added to the
    // icon's middle and right edge across, and to its bottom and middle upwards.
    const float w = static_cast<float>(badge->width());
    const float h = static_cast<float>(badge->height());
    const auto icon = sprite->transform();
    badge->leftAnchor.Set(icon, 0.5f, Zov::Number::RoundToInt32(w * 0.08f));
    badge->rightAnchor.Set(icon, 1.0f, Zov::Number::RoundToInt32(w * 0.07f));
    badge->bottomAnchor.Set(icon, 0.0f, Zov::Number::RoundToInt32(-h * 0.1f));
    badge->topAnchor.Set(icon, 0.5f, Zov::Number::RoundToInt32(-h * 0.12f));
    badge->ResetAndUpdateAnchors();
    // Runs on the icon's transform and only when a badge is created; a badge found again keeps the
    // depth it has.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(sprite->transform());
  }
  // Has to come after the icon is set, because SetIconSkill switches an existing badge off.
  badge->sceneObject()->SetActive(true);
  SetIconSkill(badge, "skill_target_" + abilityTarget);
}

// Shares the skill atlases but goes straight to Set, so a target badge on the sprite is left
// alone.
void SetIconLaboratoryCategory(const SpriteRef& sprite, const std::string& iconName) {
  Set(sprite, "icon_skill", iconName);
}
void SetBgLaboratoryCategory(const SpriteRef& sprite, int32_t category) {
  Set(sprite, "icon_skill", LaboratoryCategoryBgSpriteName(category));
}
void SetIconBase(const SpriteRef& sprite, const std::string& iconName) { Set(sprite, "_base", iconName); }
void SetIconRankIcon(const SpriteRef& sprite, int32_t rank) { Set(sprite, "_base", "icon_rank_" + std::to_string(rank)); }
void SetIconMission(const SpriteRef& sprite, const std::string& iconName) { Set(sprite, "icon_mission", iconName); }

// ---- sprite names ----

std::string SpriteName(EModuleType type) {
  return std::string(_iconModuleKey) + "_" + std::string(Zov::Data::ModuleTypeName(type));
}

std::string SpriteName(EResourceType type) { return "icon_resource_" + std::string(Zov::Data::ResourceTypeName(type)); }

// Category 4 gives "bg_skill_defensive"; a category outside the table gives an empty string, which
// SetBgLaboratoryCategory passes on as the name.
std::string LaboratoryCategoryBgSpriteName(int32_t category) {
  static const std::map<int32_t, const char*> kWords = {{1, "resource"},   {2, "development"}, {4, "defensive"},
                                                        {5, "battleship"}, {8, "production"},  {9, "nocturn"}};
  const auto word = kWords.find(category);
  return word == kWords.end() ? "" : std::string("bg_skill_") + word->second;
}

std::string CommanderSkillCategoryIconName(int32_t category) {
  return "icon_commander_skill_menu_" + TwoDigits(category - 9);
}

std::string ToEquipmentIconName(int32_t itemCodeType) {
  static constexpr const char* kSlots[] = {"weapon", "head", "top", "pants", "shoes", "accessories"};
  const bool captain = itemCodeType >= 1601 && itemCodeType <= 1606;
  const bool commander = itemCodeType >= 2301 && itemCodeType <= 2306;
  if (!captain && !commander) return "";
  // The last digit picks the slot: 1603 and 2303 both give 3, index 2, "icon_equipment_top". The
  // range checks above limit that digit to 1 to 6, which keeps the index inside the table.
  return std::string("icon_equipment_") + kSlots[itemCodeType % 10 - 1];
}

std::string IconName(const Zov::Data::Target::Fleet& fleetInfo) {
  const Command command = fleetInfo.FleetCommand();
  if (Zov::Data::Source::Packet::path_MapEntityCommandExtension::IsHarvestCommand(command)) {
    switch (Zov::Data::EnumExtension::ToResourceType(fleetInfo.ResourceType())) {
      case EResourceType::mineral: return "icon_work_11";
      case EResourceType::metal: return "icon_work_12";
      case EResourceType::gas: return "icon_work_13";
      case EResourceType::silver: return "icon_work_14";
      case EResourceType::gold: return "icon_work_15";
      case EResourceType::wrecked_ship: return "icon_work_18";
      // A harvest of another resource is not an error: it goes on to the icon of its command
      // below.
      default: break;
    }
  }
  // The slot icon each command declares; COME_BACK_HOME declares none.
  static const std::map<int32_t, const char*> kIcons = [] {
    // Built once, at the first call that gets this far. Keeping bare pointers is fine because they
    // point to string literals, which outlive the local group table.
    std::map<int32_t, const char*> icons;
    const std::pair<const char*, std::vector<int32_t>> groups[] = {
        {"icon_work_05", {0}},
        {"icon_work_02", {101, 170, 201, 270, 301, 370, 402, 470, 502, 570, 801, 804, 842, 861, 865, 870, 871, 872,
                          901, 905, 912, 970}},
        {"icon_work_07", {302, 311, 802, 803, 805, 812, 813, 851, 903, 906, 907, 913}},
        {"icon_work_17", {303, 904}},
        {"icon_work_09", {401, 411}},
        {"icon_work_08", {501, 511, 862, 863, 908, 914}},
        {"icon_work_10", {601, 611}},
        {"icon_work_16", {701, 1001}},
        {"icon_work_06", {806, 853, 902, 911}},
        {"icon_work_23", {807}},
        {"icon_work_23_trade", {855}},
        {"icon_work_03", {191, 391, 392, 591, 791, 1002}},
    };
    for (const auto& [icon, commands] : groups) {
      // Turns the groups around, from icon to commands into command to icon. A number listed in
      // two groups would take the icon of the later one.
      for (int32_t c : commands) icons[c] = icon;
    }
    return icons;
  }();
  const auto icon = kIcons.find(static_cast<int32_t>(command));
  // A command in no group gives an empty string, so callers must expect a fleet without a status
  // icon.
  return icon == kIcons.end() ? "" : icon->second;
}

// ---- sizing and colour ----

namespace {
SpriteRef Fit(const SpriteRef& sprite, int32_t size, bool byWidth) {
  if (!sprite) return sprite;
  // Must come before the size is read: the ratio is then that of the picture, not of whatever size
  // the sprite was last given.
  sprite->MakePixelPerfect();
  const float w = static_cast<float>(sprite->width());
  const float h = static_cast<float>(sprite->height());
  if (byWidth) {
    // A 200 by 100 sprite fitted to width 50 becomes 50 by 25; fitted to height 50 it becomes 100
    // by 50. The zero check avoids a division by zero for a sprite without a size and keeps its
    // other side unchanged.
    const int height = w > 0 ? Zov::Number::RoundToInt32(static_cast<float>(size) * h / w) : sprite->height();
    sprite->SetDimensions(size, height);
  } else {
    const int width = h > 0 ? Zov::Number::RoundToInt32(static_cast<float>(size) * w / h) : sprite->width();
    sprite->SetDimensions(width, size);
  }
  return sprite;
}
}  // namespace

SpriteRef FitWithWidth(const SpriteRef& sprite, int32_t width) { return Fit(sprite, width, true); }
SpriteRef FitWithHeight(const SpriteRef& sprite, int32_t height) { return Fit(sprite, height, false); }

void SetColor(const SpriteRef& sprite, int32_t index) {
  if (sprite) sprite->color = XUIColorList::SharedColor(index);
}

void SetColorFleetHp(const SpriteRef& sprite, float hpRate) {
  // The lower limit is tested first and both limits belong to the lower band: 0.25 gives 23, 0.3
  // and 0.65 give 22, 0.7 gives 21.
  SetColor(sprite, hpRate <= 0.25f ? 23 : hpRate <= 0.65f ? 22 : 21);
}

}  // namespace Zov::Scene::Ui::Extension

namespace Zov::Scene::Ui::ExtensionUISprite {

SpriteRef SetIconPaymentItem(const SpriteRef& self, const IPaymentItem* item, int64_t price) {
  if (!self || !item) return self;
  // The item derives both atlas and sprite name from the price, so the same item can show
  // different icons; a name it does not supply is passed as an empty string.
  SpriteCache::SetSpriteFromCache(*self.Get(), item->GetIconAtlasName(price).value_or(""),
                                  item->GetIconSpriteName(price).value_or(""));
  return self;
}

namespace {
SpriteRef SetCommander(const SpriteRef& self, const char* keyword, const std::string& keyOrIcon) {
  if (!self) return self;
  // A kept buffer: list rows set their portraits each time they come into view.
  thread_local std::string name;
  // The buffer still holds the previous call's name, so each branch must replace it whole. That is
  // why the last one assigns the prefix before appending.
  if (keyOrIcon.empty()) {
    // The table is asked before the argument is taken as an icon name, so a key that has a row
    // always wins.
    name = "icon_commander_empty";
  } else if (const auto* row = Zov::Table::Manager::commander_list.GetItem(keyOrIcon)) {
    name = row->PROFILE_IMAGE;
  } else {
    name.assign("icon_commander_").append(keyOrIcon);
  }
  SpriteCache::SetSpriteFromCache(*self.Get(), keyword, name);
  return self;
}
// Uses the name exactly as given, with no table lookup, prefix or picture for an empty name, for
// callers that already hold the sprite name.
SpriteRef SetByName(const SpriteRef& self, const char* keyword, const std::string& spriteName) {
  if (self) SpriteCache::SetSpriteFromCache(*self.Get(), keyword, spriteName);
  return self;
}
}  // namespace

SpriteRef SetIconCommander(const SpriteRef& self, const std::string& commanderKeyOrIconName) {
  return SetCommander(self, "icon_commander", commanderKeyOrIconName);
}
SpriteRef SetIconCommanderBySpriteName(const SpriteRef& self, const std::string& spriteName) {
  return SetByName(self, "icon_commander", spriteName);
}
// Resolves to the same sprite name as SetIconCommander; the large portrait comes from the other
// atlas family.
SpriteRef SetIconCommanderBig(const SpriteRef& self, const std::string& commanderKeyOrIconName) {
  return SetCommander(self, "icon_commander_big", commanderKeyOrIconName);
}
SpriteRef SetIconCommanderBigBySpriteName(const SpriteRef& self, const std::string& spriteName) {
  return SetByName(self, "icon_commander_big", spriteName);
}

}  // namespace Zov::Scene::Ui::ExtensionUISprite
