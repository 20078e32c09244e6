// The space map's marker layers from the player's own data (station, guild
// leader and members, fortresses, bookmarks, guild flags) and its
// occupation-planet layer (war and trade marks). Each layer is rebuilt
// whole from its list; markers and button positions come from pools.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/data/module_type.h"
#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/fleet_records.h"
#include "data/records/guild_flag.h"
#include "data/records/guild_war_records.h"
#include "data/records/occupation_planet_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/field_entities.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/progress/event_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/planet_trade_targets.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/event.h"
#include "data/store/categories/field.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/frame_sources.h"
#include "screens/field/spacemap/ui_alliance_boomark.h"
#include "screens/field/spacemap/ui_occupation_planet.h"
#include "screens/field/spacemap/ui_space_grid.h"
#include "screens/field/spacemap/ui_space_map.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Field::SpaceMap {

namespace {
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Data::Target;
namespace W = Zov::Net::Web::Protocol;
using IconKind = Zov::Table::sectormap_iconTableItem::Type;
using ElementButton = DevKit_::Button_::ElementButton;

// A missing toggle counts as off, so a layer whose toggle is absent from the template is built but
// kept hidden.
bool SpaceMapLayersIsOn(const Engine::Ref<DevKit_::Toggle_::ElementToggle>& t) { return t && t->IsToggle(); }

// Reuses the most recently parked marker of the pool, or clones the sample under the parent when
// the pool has none left. The result is an empty reference when the pool is used up and there is
// no sample, so each caller tests it before use.
template <class T>
Engine::Ref<T> TakeFrom(const Engine::Ref<T>& sample, std::vector<Engine::Ref<T>>& pool,
                        const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<T> marker;
  // A pool may hold references that no longer point at anything. They are popped and dropped here
  // until a usable one turns up or the pool is empty.
  while (!pool.empty() && !marker) {
    marker = pool.back();
    pool.pop_back();
  }
  if (!marker && sample) marker = Engine::Instantiate(sample, parent);
  // Shown as made: a planet's guild tag or a mark of its last place goes.
  DevKit_::UI_::HandOutOwnClone(marker);
  return marker;
}
}  // namespace

// Empties one layer: usable markers are parked and go to the pool, and the button positions go
// back through RestoreButtonPosition. The rebuild methods call this first, so their maps start
// empty and the markers just parked are the first that TakeFrom hands out again.
template <class TKey, class TMarker>
void UiSpaceMap::ReleaseLayer(std::map<TKey, Engine::Ref<TMarker>>& markers,
                              std::map<TKey, Engine::Ref<Engine::Transform>>& positions,
                              std::vector<Engine::Ref<TMarker>>& pool) {
  for (auto& [key, marker] : markers) {
    (void)key;
    // A null marker must stay out of the pool. Its key still goes with the clear below.
    if (!marker) continue;
    DevKit_::UI_::ParkOwnClone(marker);
    pool.push_back(marker);
  }
  markers.clear();
  for (auto& [key, position] : positions) {
    (void)key;
    RestoreButtonPosition(position);
  }
  positions.clear();
}

// Covers the five layers that are keyed maps. The station and guild leader markers are single
// objects outside those maps, so they are not touched here.
void UiSpaceMap::ReleaseLayers() {
  ReleaseLayer(_guildMemberButtons, _guildMemberTransforms, _guildMemberButtonPool);
  ReleaseLayer(_guildFortressButtons, _guildFortressTransforms, _guildFortressButtonPool);
  ReleaseLayer(_bookmarkButtons, _bookmarkTransforms, _bookmarkButtonPool);
  ReleaseLayer(_allianceBookmarks, _allianceBookmarkTransforms, _allianceBoomarkPool);
  ReleaseLayer(_occupationPlanets, _occupationPlanetTransforms, _occupationPlanetPool);
}

// Button markers share one parent, transformButtonRoot, whichever layer they belong to. The planet
// and guild flag layers call TakeFrom directly because their markers are not of the ElementButton
// type.
Engine::Ref<ElementButton> UiSpaceMap::TakeButton(const Engine::Ref<ElementButton>& sample,
                                                  std::vector<Engine::Ref<ElementButton>>& pool) {
  return TakeFrom(sample, pool, transformButtonRoot);
}

// ---- the player's own sector ----

void UiSpaceMap::OpenOwnSectorMarkers() {
  // With a guild, members and buildings are asked from the server and drawn when
  // OnUpdateGuildMemberList and OnUpdateGuildBuildingList run, while the flags are drawn at once
  // from the stored list.
  if (Data::Manager::Guild::IsGuildJoined()) {
    const auto guild = Data::Manager::Guild::MyGuild();
    // The guild record can still be null here although the player counts as joined; the request
    // then carries guild id 0.
    Net::Web::Manager::Send(std::make_shared<W::GuildMemberWithLocation>(guild ? guild->guild_id : 0), LockType::None);
    Net::Web::Manager::Send(std::make_shared<W::GuildBuildingInfoGetAll>(), LockType::None);
    OnUpdateGuildFlags(Data::Manager::Field::GuildFlags());
  } else {
    // Without a guild nothing is requested, so the list handlers that normally report these kinds
    // as ready would not be prompted to run. They are reported here instead, so that the depth
    // ordering does not wait for them.
    ReadyToDepthOrder(static_cast<IconType>(IconKind::base_guild_master));
    ReadyToDepthOrder(static_cast<IconType>(IconKind::base_guild_member));
    ReadyToDepthOrder(static_cast<IconType>(IconKind::guild_station));
  }
  OnUpdateBookmarks(Data::Manager::Field::Bookmarks());

  const auto station = Data::Manager::Common::Station();
  Engine::Vector2Int cell{0, 0};
  // The cell stays at (0, 0) when there is no station or its location has fewer than two numbers.
  if (station && station->location.size() >= 2) cell = {station->location[0], station->location[1]};
  CreateButtonPosition(_transformMyStationPosition, "My Station");
  PlaceAt(_transformMyStationPosition, cell);
  if (buttonMyStationPosition) {
    buttonMyStationPosition->sceneObject()->SetActive(SpaceMapLayersIsOn(toggleMyStation));
    // The button copies the world position of its placed transform, so PlaceAt has to run before
    // this line.
    if (_transformMyStationPosition) buttonMyStationPosition->transform()->position(_transformMyStationPosition->position());
    // The click target comes from the station's own position when there is one. Otherwise it is
    // built from this map's sector and the fallback cell.
    const auto target = station ? station->Position().WorldPosition : Zov::FieldPosition(static_cast<int32_t>(_serverId), cell).WorldPosition;
    // The target is captured by value, so the click does not depend on the station record still
    // being there.
    buttonMyStationPosition->onClick.Set([this, target] { OnClickMapFlag(target); });
  }
}

// ---- rebuilding a layer ----

void UiSpaceMap::OnUpdateGuildMemberList(const std::shared_ptr<T::GuildMemberList>& list) {
  ReleaseLayer(_guildMemberButtons, _guildMemberTransforms, _guildMemberButtonPool);
  const bool memberOn = SpaceMapLayersIsOn(toggleGuildMember);
  const bool leaderOn = SpaceMapLayersIsOn(toggleGuildLeader);
  const auto sector = static_cast<int32_t>(_serverId);
  if (list) {
    for (const auto& member : list->user_list) {
      // Members without both coordinates cannot be placed and get no marker.
      if (!member || member->location.size() < 2) continue;
      // One FieldPosition serves two uses: LocationInSector places the marker on this map, and
      // WorldPosition is what a click passes on.
      const Zov::FieldPosition at(sector, member->location[0], member->location[1]);
      const auto target = at.WorldPosition;
      if (member->IsGuildMaster()) {
        // The one leader marker moves to each leader found: the last one wins.
        CreateButtonPosition(_transformGuildLeaderPosition, "Guild Leader");
        PlaceAt(_transformGuildLeaderPosition, at.LocationInSector);
        if (buttonGuildLeaderPosition) {
          buttonGuildLeaderPosition->sceneObject()->SetActive(leaderOn);
          if (_transformGuildLeaderPosition) {
            buttonGuildLeaderPosition->transform()->position(_transformGuildLeaderPosition->position());
          }
          buttonGuildLeaderPosition->onClick.Set([this, target] { OnClickMapFlag(target); });
        }
        // The leader kind is reported only when the list holds a leader with a location, unlike
        // the member kind, which is reported after the loop in every case.
        ReadyToDepthOrder(static_cast<IconType>(IconKind::base_guild_master));
        continue;
      }
      auto& marker = _guildMemberButtons[member->account_id];
      // The map was emptied above, so a marker is already present only when the same account comes
      // twice in the list. The second entry then reuses it and overwrites its place and its click
      // target.
      if (!marker) marker = TakeButton(buttonGuildMemberPosition, _guildMemberButtonPool);
      if (!marker) {
        // The lookup with [] has already inserted an empty entry. Removing it keeps the rule that
        // each key in the map has a real marker.
        _guildMemberButtons.erase(member->account_id);
        continue;
      }
      // This is a reference into the map, so the transform that CreateButtonPosition puts there is
      // the one ReleaseLayer later gives back.
      auto& position = _guildMemberTransforms[member->account_id];
      CreateButtonPosition(position, "Guild Member[" + member->name + "]");
      PlaceAt(position, at.LocationInSector);
      ShowMarker(marker, position, memberOn);
      marker->onClick.Set([this, target] { OnClickMapFlag(target); });
    }
  }
  ReadyToDepthOrder(static_cast<IconType>(IconKind::base_guild_member));
}

// Rebuilds the fortress markers, keyed by the building's entity id. Buildings of another kind, or
// with a state of 0 or below, take neither a marker nor a position from the pools.
void UiSpaceMap::OnUpdateGuildBuildingList(const std::shared_ptr<T::GuildBuildingInfoList>& list) {
  ReleaseLayer(_guildFortressButtons, _guildFortressTransforms, _guildFortressButtonPool);
  const bool on = SpaceMapLayersIsOn(toggleGuildFortress);
  const auto sector = static_cast<int32_t>(_serverId);
  if (list) {
    for (const auto& building : list->building_list) {
      // Only a standing fortress is marked.
      if (!building || building->kind != 1 || building->state <= 0) continue;
      const Zov::FieldPosition at(sector, building->pos_x, building->pos_y);
      auto& marker = _guildFortressButtons[building->entity_id];
      if (!marker) marker = TakeButton(buttonGuildFortressPosition, _guildFortressButtonPool);
      if (!marker) {
        _guildFortressButtons.erase(building->entity_id);
        continue;
      }
      auto& position = _guildFortressTransforms[building->entity_id];
      CreateButtonPosition(position, "Guild Fortress");
      PlaceAt(position, at.LocationInSector);
      ShowMarker(marker, position, on);
      const auto target = at.WorldPosition;
      marker->onClick.Set([this, target] { OnClickMapFlag(target); });
    }
  }
  ReadyToDepthOrder(static_cast<IconType>(IconKind::guild_station));
}

// Rebuilds the bookmark markers with the cell (posX, posY) as key, so a cell holds at most one
// marker however often the list names it.
void UiSpaceMap::OnUpdateBookmarks(const std::shared_ptr<T::Bookmarks>& bookmarks) {
  ReleaseLayer(_bookmarkButtons, _bookmarkTransforms, _bookmarkButtonPool);
  const bool on = SpaceMapLayersIsOn(toggleBookmark);
  const auto sector = static_cast<int32_t>(_serverId);
  if (bookmarks) {
    for (const auto& bookmark : bookmarks->List()) {
      // The pair is the marker's identity. The number in the position's name further down is only
      // a label and need not be unique.
      const std::pair<int32_t, int32_t> key{bookmark.posX, bookmark.posY};
      const Zov::FieldPosition at(sector, bookmark.posX, bookmark.posY);
      auto& marker = _bookmarkButtons[key];
      if (!marker) marker = TakeButton(buttonBookmarkPosition, _bookmarkButtonPool);
      if (!marker) {
        _bookmarkButtons.erase(key);
        continue;
      }
      auto& position = _bookmarkTransforms[key];
      // The label mixes both coordinates into one number: (3, 5) gives 99 ^ 5, so "Bookmark[102]".
      // The cells (0, 33) and (1, 0) both give "Bookmark[33]", which does no harm because the maps
      // are keyed by the pair.
      CreateButtonPosition(position, Zov::Text::Format("Bookmark[{0}]", (bookmark.posX * 33) ^ bookmark.posY));
      PlaceAt(position, at.LocationInSector);
      ShowMarker(marker, position, on);
      const auto target = at.WorldPosition;
      marker->onClick.Set([this, target] { OnClickMapFlag(target); });
    }
  }
  ReadyToDepthOrder(static_cast<IconType>(IconKind::bookmark));
}

// Rebuilds the guild flag markers with the index in the list as key, so two flags on the same cell
// keep a marker each. The index holds for this rebuild only: a later list may put another flag
// under the same number.
void UiSpaceMap::OnUpdateGuildFlags(const std::shared_ptr<T::GuildFlag>& flags) {
  ReleaseLayer(_allianceBookmarks, _allianceBookmarkTransforms, _allianceBoomarkPool);
  const bool on = SpaceMapLayersIsOn(toggleAllianceBookmark);
  const auto sector = static_cast<int32_t>(_serverId);
  // The old flags are already released at this point, so a null list leaves the layer empty.
  if (!flags) return;
  for (size_t i = 0; i < flags->GuildFlagList.size(); ++i) {
    const auto& flag = flags->GuildFlagList[i];
    const Zov::FieldPosition at(sector, flag.x_pos, flag.y_pos);
    auto marker = TakeFrom(uiframeAllianceBoomarkPosition, _allianceBoomarkPool, transformButtonRoot);
    if (!marker) continue;
    // The entry is made only after the marker is known to exist, so there is no empty entry to
    // remove on failure, as the other layers must do.
    _allianceBookmarks[i] = marker;
    auto& position = _allianceBookmarkTransforms[i];
    CreateButtonPosition(position, Zov::Text::Format("AllianceBookmark[{0},{1}]", flag.x_pos, flag.y_pos));
    PlaceAt(position, at.LocationInSector);
    ShowMarker(marker, position, on);
    const auto target = at.WorldPosition;
    // The frame has its own button inside, so the click goes in through SetContent together with
    // the flag's text and icon.
    marker->SetContent(flag, [this, target] { OnClickMapFlag(target); });
  }
}

// ---- occupation planets ----

void UiSpaceMap::AddOccupationPlanets(bool isOn) {
  ReleaseLayer(_occupationPlanets, _occupationPlanetTransforms, _occupationPlanetPool);
  const int32_t zone = Zov::FieldPosition::ZoneSize();
  // A zone size of 0 or less gives no zones instead of a division by zero. A remainder at the
  // sector's edge that is smaller than a zone is not visited.
  const int32_t n = zone > 0 ? Zov::FieldPosition::SectorSize() / zone : 0;
  const auto sector = static_cast<int32_t>(_serverId);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      // The column j gives x and the row i gives y, and the table is asked at the zone's low
      // corner. With a zone size of 10, j = 2 and i = 1 read the value at (20, 10).
      const auto value = Table::Manager::map_base.GetValue(j * zone, i * zone);
      if (!value || value->find('B') == std::string::npos) continue;
      std::string digits = *value;
      // The letter is taken out wherever it stands, so "B7" leaves "7" and the area number 7.
      digits.erase(std::remove(digits.begin(), digits.end(), 'B'), digits.end());
      char* end = nullptr;
      const long area = std::strtol(digits.c_str(), &end, 10);
      // A lone "B" leaves an empty text, for which strtol returns 0 with end on the terminator, so
      // emptiness needs its own test. The test of *end turns away digits with anything after them,
      // such as "7x".
      if (digits.empty() || !end || *end != '\0') {
        // A planet zone names its area by number ("B7"); anything else is a table fault.
        ZOV_LOG_WARNING("{0}", "SpaceMap: map_base zone " + *value + " names no planet area; skipped");
        continue;
      }
      std::string key;
      // The layer is keyed by the row's KEY and not by the area number, because battle, schedule,
      // trade and area records all name a planet by its key. The first row with the matching area
      // number wins.
      for (const auto& [rowKey, row] : Table::Manager::planet_etc.dicData) {
        (void)rowKey;
        if (row && row->AREA_NUM == area) {
          key = row->KEY;
          break;
        }
      }
      // The marker stands in the middle of the zone. With a zone size of 10, j = 2 and i = 1 give
      // (25, 15); the cast drops the half that an odd size leaves.
      const Zov::FieldPosition at(sector, Engine::Vector2Int{static_cast<int32_t>(j * zone + zone * 0.5),
                                                             static_cast<int32_t>(i * zone + zone * 0.5)});
      auto& widget = _occupationPlanets[key];
      // Zones that lead to the same planet key share one widget, and the last of them decides
      // where it stands.
      if (!widget) widget = TakeFrom(uiframeOccupationPlanetPosition, _occupationPlanetPool, transformButtonRoot);
      if (!widget) {
        _occupationPlanets.erase(key);
        continue;
      }
      // A pooled widget may still carry the marks of the planet it showed before, so both war and
      // trade marks are cleared before it is shown.
      widget->Init();
      auto& position = _occupationPlanetTransforms[key];
      CreateButtonPosition(position, "Occupation Planet[" + key + "]");
      PlaceAt(position, at.LocationInSector);
      ShowMarker(widget, position, isOn);
      const auto target = at.WorldPosition;
      if (widget->Button()) widget->Button()->onClick.Set([this, target] { OnClickMapFlag(target); });
    }
  }
  ReadyToDepthOrder(static_cast<IconType>(IconKind::planet));
}

// Sets the war mark of each planet in two passes. Rallies from the guild battle info come first,
// as attack or defence; then the event schedule marks the planets without a rally, and clears
// those whose grade is not at war. The order matters because each setter wipes the mark set before
// it.
void UiSpaceMap::UpdateOccupationPlanetStatus() {
  // A rally counts only when it is aimed at an occupation planet and has not passed yet. The null
  // tests let incomplete records through the helpers below without harm.
  const auto counts = [](const std::shared_ptr<P::AssembleInfo>& a) {
    return a && a->target_info && a->target_info->target_type == "occupation_planet" &&
           !P::AssembleInfoExtension::IsPassed(*a);
  };
  std::vector<std::string> attack, defence;
  const auto add = [&counts](std::vector<std::string>& keys, const std::shared_ptr<P::AssembleInfo>& a) {
    if (!counts(a)) return;
    // Several rallies on one planet give a single key, kept in the order in which the planets
    // first appear.
    if (std::find(keys.begin(), keys.end(), a->target_info->planet_key) == keys.end()) {
      keys.push_back(a->target_info->planet_key);
    }
  };
  const auto addRallies = [&add](std::vector<std::string>& keys, const std::vector<P::AssembleInfo>& list) {
    // These lists hold the rallies by value while add takes a shared pointer, so each one is
    // copied. Gathering fleets already carry a pointer, possibly null, which counts turns down.
    for (const auto& a : list) add(keys, std::make_shared<P::AssembleInfo>(a));
  };
  const auto addGathering = [&add](std::vector<std::string>& keys, const std::vector<P::AssembleFleetInfo>& list) {
    for (const auto& g : list) add(keys, g.assemble_event);
  };
  const auto battle = Data::Manager::Guild::GuildBattleInfo();
  if (battle) {
    if (const auto& b = battle->Last<P::GuildBattleInfo>()) {
      addRallies(attack, b->attack_list);
      addGathering(attack, b->assemble_wait_list);
      addRallies(attack, b->assemble_moving_list);
      addRallies(attack, b->attack_other_occupation_planet_list);
      addRallies(attack, b->occupy_other_occupation_planet_list);
      addRallies(attack, b->scout_other_occupation_planet_list);
      addRallies(defence, b->defence_list);
      addGathering(defence, b->enemy_assemble_wait_list);
      addRallies(defence, b->enemy_assemble_moving_list);
      addRallies(defence, b->attack_occupation_planet_list);
      addRallies(defence, b->occupy_occupation_planet_list);
      addRallies(defence, b->scout_our_occupation_planet_list);
    }
  }
  _tempAttackOccupationPlanetKeys = attack;
  _tempDefenceOccupationPlanetKeys = defence;
  const auto has = [](const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  };
  for (const auto& key : attack) {
    if (auto w = _occupationPlanets.find(key); w != _occupationPlanets.end() && w->second) w->second->SetAttack(true);
  }
  for (const auto& key : defence) {
    // A planet that is both attacked and defended shows the attack mark. Calling SetAttacked here
    // would hide it, as the setter resets the widget first.
    if (has(attack, key)) continue;
    if (auto w = _occupationPlanets.find(key); w != _occupationPlanets.end() && w->second) w->second->SetAttacked(true);
  }
  // Holds the planets on the map that no rally touches. Only these may take a mark from the war
  // schedule below.
  _tempOccupationPlanetKeysBuffer.clear();
  for (const auto& [key, widget] : _occupationPlanets) {
    (void)widget;
    if (!has(attack, key) && !has(defence, key)) _tempOccupationPlanetKeysBuffer.push_back(key);
  }

  // The pending timer is dropped on each update, even when no new one follows, so at most one
  // schedule request is waiting.
  _disposableOccupationPlanetState.Dispose();
  _disposableOccupationPlanetState = {};
  int64_t latest = 0;
  const auto event = Data::Manager::Event::OccupationPlanetEventInfo();
  if (event && event->EventInfo) {
    const auto planets = Data::Manager::Guild::GuildOccupationPlanetList();
    for (const auto& schedule : event->EventInfo->Schedules) {
      for (const auto& [rowKey, row] : Table::Manager::planet_etc.dicData) {
        (void)rowKey;
        // A schedule names a grade and not a planet, so it applies to each planet row of that
        // grade that has a widget on the map.
        if (!row || row->GRADE != schedule.grade) continue;
        auto w = _occupationPlanets.find(row->KEY);
        if (w == _occupationPlanets.end() || !w->second) continue;
        if (schedule.state != "war") {
          // Outside war this also clears an attack or defence mark that the rally lists set
          // further up.
          w->second->ResetState();
        } else if (has(_tempOccupationPlanetKeysBuffer, row->KEY)) {
          // During war a planet the guild holds gets the defence mark, and any other the scramble
          // mark. A missing planet list counts as holding none.
          if (planets && planets->HasPlanetKey(row->KEY)) {
            w->second->SetDefence(true);
          } else {
            w->second->SetScramble(true);
          }
        }
      }
      // Keeps the latest end time of all schedules, so the refresh waits for the last one to end.
      // End times of 100 and 250 seen at second 90 give a wait of 160 seconds.
      if (schedule.state_end_time > 0 && schedule.state_end_time > latest) latest = schedule.state_end_time;
    }
  }
  if (latest > 0) {
    // An end time already past gives a wait of 0, not a negative delay.
    const double wait = std::max(0.0, static_cast<double>(latest) - Vantel::Utility::Timer::SynchronizedSecond());
    const auto sector = static_cast<int32_t>(_serverId);
    _disposableOccupationPlanetState =
        Rx::Timer(wait, Rx::Scheduler::MainThreadIgnoreTimeScale).Subscribe([sector](const int64_t&) {
          Net::Web::Manager::Send(std::make_shared<W::GetOccupationPlanetEventSchedule>(sector), LockType::None);
        });
  }
}

// Decides for each planet on the map whether its trade mark shows. The mark needs a trade entry
// for the planet, a table row for the trade, both resources open at the command center's level,
// and trades left today.
void UiSpaceMap::OnOccupationPlanetTradeInfoList(const std::shared_ptr<T::OccupationPlanetTradeInfoList>& changed) {
  auto list = changed;
  // A null argument means the stored list is used, so the method can also be called without a
  // change at hand.
  if (!list) list = Data::Manager::Common::OccupationPlanetTradeInfoList();
  if (!list || list->TradeInfoList.empty()) {
    // With no trades at all, marks left from an earlier list have to be taken down here, since the
    // loop further down is not reached.
    for (auto& [key, widget] : _occupationPlanets) {
      (void)key;
      if (widget) widget->SetTrade(false);
    }
    return;
  }
  const auto commandCenter = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  // Without a command center the level is 0, and IsOpenResource judges both resources by that.
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  const auto history = Data::Manager::Common::MyTradingHistory();
  for (auto& [key, widget] : _occupationPlanets) {
    if (!widget) continue;
    bool shown = false;
    const auto entry = std::find_if(list->TradeInfoList.begin(), list->TradeInfoList.end(),
                                    [&key = key](const P::OccupationPlanetTradeInfo& t) { return t.planet_key == key; });
    if (entry != list->TradeInfoList.end() && entry->need_resource_info) {
      const auto need = Data::EnumExtension::ToResourceType(entry->need_resource_info->type);
      char* end = nullptr;
      // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
      // make a good key look bad.
      errno = 0;
      const long tradeKey = std::strtol(entry->trade_key.c_str(), &end, 10);
      // A key past the table's key range names no row (cut down, it would
      // name another trade's).
      const bool isNumber = !entry->trade_key.empty() && end && *end == '\0' && errno != ERANGE &&
                            tradeKey >= std::numeric_limits<int32_t>::min() &&
                            tradeKey <= std::numeric_limits<int32_t>::max();
      const auto* row = isNumber ? Table::Manager::planet_trade.GetItem(static_cast<int32_t>(tradeKey)) : nullptr;
      if (need != Data::EResourceType{} && T::Resources::IsOpenResource(need, level) && row) {
        const auto reward = Data::EnumExtension::ToResourceType(row->RewardResource());
        // Without a history the count of today's trades is taken as 0.
        const int32_t today = history ? history->GetTodayTradeCount(entry->trade_key) : 0;
        // With a limit of 5, four trades today leave 1 and show the mark, while five leave 0 and
        // hide it. The subtraction is done in 64 bits so that it cannot overflow.
        shown = reward != Data::EResourceType{} && T::Resources::IsOpenResource(reward, level) &&
                int64_t{row->LIMIT_COUNT} - today > 0;
      }
    }
    widget->SetTrade(shown);
  }
}

}  // namespace Zov::Scene::Ui::Content::Field::SpaceMap
