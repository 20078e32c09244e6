/*
 * Maps a bundle kind to its bundle name through one fixed table that is indexed by the enum's
 * number. BundleName checks the range before it reads the table, so a number from outside the enum
 * gives no name instead of a read past the end.
 */
#include "core/util/game/bundle_define.h"

#include <array>

namespace {

// Position is the key, so the order must follow bundleKind exactly. One name too many fails to
// compile, but one too few does not: the last slots become empty views, which BundleName would
// hand out as names.
constexpr std::array<std::string_view, static_cast<size_t>(BundleDefine::bundleKind::Max)> kNames = {
    "captain", "commander", "episode", "fieldobjects", "fieldobjects_station", "lobby", "lobbymodule",
    "lobbyship", "mapdata", "npcportrait", "sound", "table", "timeline", "tutorialvideo", "worldobject",
    "atlas_fieldobjects", "atlas_fieldobjects_station", "atlas_lobbyship", "effects_config", "effects_json",
    "effects_prefabs", "effects_prefabs_ui", "fieldmapobject_config", "fieldmapobject_nebula",
    "fieldmapobject_occupation_planet_field", "localized_default_font", "scene_config", "scene_field",
    "scene_gamemodefield", "scene_gamemodelobby", "scene_loading", "scene_lobby", "scene_tutorialcinematic",
    "sound_voice", "ui_appearance", "ui_frame", "ui_megaphone", "ui_skin", "ui_texture", "ui_atlas_banner",
    "ui_atlas_banner_event", "ui_atlas_base", "ui_atlas_base_icon", "ui_atlas_chapter", "ui_atlas_effect_0",
    "ui_atlas_effect_1", "ui_atlas_effect_2", "ui_atlas_icon_pirate", "ui_atlas_icon_sequence",
    "ui_atlas_loading", "ui_atlas_lobby", "ui_atlas_mail", "ui_atlas_material", "ui_atlas_skin",
    "ui_atlas_texture", "ui_atlas_tutorial", "ui_atlas_worldmap", "ui_atlas_icon_captain",
    "ui_atlas_icon_captain_big", "ui_atlas_icon_commander", "ui_atlas_icon_commander_big",
    "ui_atlas_icon_fieldobject", "ui_atlas_icon_flag", "ui_atlas_icon_guildmark", "ui_atlas_icon_item",
    "ui_atlas_icon_mission", "ui_atlas_icon_module", "ui_atlas_icon_ship", "ui_atlas_icon_skill",
    "ui_atlas_icon_event_commandbook", "ui_skin_skin_base", "ui_skin_skin_chat", "ui_skin_skin_fleet_ally",
    "ui_skin_skin_fleet_atk", "ui_skin_skin_fleet_scout", "ui_skin_skin_fleet_trans", "ui_skin_skin_nametag",
    "ui_skin_skin_profile"};

}  // namespace

// Default-constructed and const, so it stays empty for the whole run and a loop over it does
// nothing.
const std::vector<std::string> BundleDefine::BundleVariants;

// The views point at string literals, so they stay valid without an owner. Max itself equals the
// table's size and gives none.
std::optional<std::string_view> BundleDefine::BundleName(bundleKind kind) {
  const auto i = static_cast<int32_t>(kind);
  if (i < 0 || i >= static_cast<int32_t>(kNames.size())) return std::nullopt;
  return kNames[static_cast<size_t>(i)];
}
