// The dispatch page's estimates (travel time, action points, battle points
// and outcome, target strength, mining time), its checks before sending and
// the one request chosen by the action.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/number/number.h"
#include "core/util/game/option_extension.h"
#include "platform/engine/seam.h"
#include "core/data/module_type.h"
#include "data/store/local/local_seams.h"
#include "core/util/scene/extension.h"
#include "ui/framework/ui_facade.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/string_utility.h"
#include "data/state/base/common_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/formulas/field_formulas.h"
#include "data/tables/battle_tables.h"
#include "data/tables/captain_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/event/dark_zone_calls.h"
#include "net/protocol/fleet/dispatch_calls.h"
#include "net/web_manager.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "screens/field/dispatch/ui_popup_depart_power_up.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "field/objects/field_object_manager.h"
#include "field/objects/path.h"
#include "data/records/path_records.h"
#include "data/state/base/radar_data.h"
#include "data/tables/game_config_table.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Field::Depart {

namespace {

using Self = UiDepartSetting;
using Action = Self::EActionType;
using Type = Self::EntityType;
using Zov::Extension::ToLocalize;
namespace Protocol = Zov::Net::Web::Protocol;
constexpr const char* kResourceStoreNode = "Zov.Shortcut.Node.OpenUiResourceStore";

// An empty key skips the table lookup and gives null, so callers have to test the row before
// reading it; here they take a missing row as no special limit.
const Table::battle_limitTableItem* LimitRow(const std::string& key) {
  return key.empty() ? nullptr : Table::Manager::battle_limit.GetItem(key);
}

// The formation as the requests carry it: ship key text to count, entries of 0 left out.
Zov::X::Dict<int32_t> ShipsOf(const UiShipListSetting* list) {
  Zov::X::Dict<int32_t> ships;
  if (!list) return ships;
  // Keys become text because the request's dictionary is keyed by string. A formation of 101 to 5,
  // 102 to 0 and 103 to 2 gives "101": 5 and "103": 2.
  for (const auto& [key, count] : list->dic_formation) {
    if (count >= 1) ships[std::to_string(key)] = count;
  }
  return ships;
}

}  // namespace

// ---- estimates ---------------------------------------------------------------------------

int64_t Self::CalcMoveTime() const {
  // Gives the one-way travel time from the player's station to the target. The speed is the
  // average over the ships, weighted by their counts, and both captains are passed into the speed
  // of each ship type. Without a ship list or a target the answer is 0, which CheckMoveTime then
  // takes as a trip of no length.
  if (!ui_ship_list || !_target) return 0;
  const auto captain = CaptainHero(false);
  const auto sub = CaptainHero(true);
  const auto* limit = LimitRow(_target->battleLimitKey);
  const bool occupied = limit && limit->IS_OUCCUPIED_PLANET == 1;
  // A station can be approached to attack it or to help defend it, and the speed formula is told
  // which. For other target types the text stays empty.
  const std::string subType =
      _target->type == Type::station ? (action_type == Action::defence_join ? "defence" : "attack") : "";
  float sum = 0.0f;
  for (const auto& [key, count] : ui_ship_list->dic_formation) {
    const auto* row = Table::Manager::unit_ship.GetItem(key);
    if (!row) continue;
    // Each ship type weighs in by its count: 30 ships of speed 10 and 10 ships of speed 20 sum to
    // 500, and 500 / 40 gives an average of 12.5.
    sum += Data::Formula::Field::CalcShipBaseSpeed(*row, captain.get(), sub.get(), _target->type, occupied, &subType) *
           static_cast<float>(count);
  }
  const int32_t total = ui_ship_list->TotalCount();
  // No ships (or none with a row): no speed, and no time to show.
  if (total < 1 || sum <= 0.0f) return 0;
  const float average = sum / static_cast<float>(total);
  Engine::Vector2Int home{0, 0};
  // The location is read only when it holds both coordinates; otherwise the trip is measured from
  // cell 0, 0.
  if (const auto station = Data::Manager::Common::Station(); station && station->location.size() >= 2) {
    home = {station->location[0], station->location[1]};
  }
  // The trip ends at the middle of the target's footprint, not at its corner cell: a target of
  // size 3 at x 10 is reached at 11.5.
  const float half = static_cast<float>(_target->EntitySize()) * 0.5f;
  const Engine::Vector3 start(static_cast<float>(home.x + 1), static_cast<float>(home.y + 1), 0);
  const Engine::Vector3 end(static_cast<float>(_target->position.x) + half,
                            static_cast<float>(_target->position.y) + half, 0);
  return CalcMoveTimeWithDebuffArea(start, end, average);
}

// Turns the average speed into seconds per cell, scales that by the limit row's adjustment and
// lets the field formula time the path between the two points.
int64_t Self::CalcMoveTimeWithDebuffArea(Engine::Vector3 start, Engine::Vector3 end, float shipSpeedAvg) const {
  float secondsPerCell = Data::Formula::Field::CalculateMoveSecondsPerCell(shipSpeedAvg);
  // Joining a rally is timed with the "STATION" row whatever the target is; other actions use the
  // target's own key, or an empty one when there is no target.
  const std::string key =
      action_type == Action::assemble_join ? std::string("STATION") : (_target ? _target->battleLimitKey : "");
  // The adjustment is a percentage of the time, not of the speed: 150 turns 2 seconds per cell
  // into 3, so a larger value means a slower trip.
  secondsPerCell = secondsPerCell * Table::Manager::battle_limit.GetSpeedAdjust(key) * 0.01f;
  return Data::Formula::Field::CalcMoveTimeWithDebuffArea(start, end, secondsPerCell);
}

int32_t Self::GetNeedActionPoint() const {
  // These actions are free whatever the target's limit row says. The rest cost what that row asks,
  // or 0 when the target is missing or has no key. CheckShield also relies on this result, so
  // making an action free or paid here can change whether the shield question is asked.
  switch (action_type) {
    case Action::defence_join:
    case Action::darkzone_challenge:
    case Action::darkzone_defense:
    case Action::darkzone_deep_challenge:
    case Action::darkzone_deep_defense:
    case Action::building:
    case Action::defence_assemble: return 0;
    default: break;
  }
  if (!_target || _target->battleLimitKey.empty()) return 0;
  return Table::Manager::battle_limit.GetAP(_target->battleLimitKey);
}

// Works out the strength of the formation now on the page against the current target. It is
// computed afresh on each call from the ship list and both captains, so the result follows changes
// of the formation. Without a target it still gives a value, for type none and no station side.
int64_t Self::CalcBattlePoint() const {
  if (!ui_ship_list) return 0;
  const auto captain = CaptainHero(false);
  const auto sub = CaptainHero(true);
  const Type type = _target ? _target->type : Type::none;
  const auto* limit = _target ? LimitRow(_target->battleLimitKey) : nullptr;
  const std::string subType =
      type == Type::station ? (action_type == Action::defence_join ? "defence" : "attack") : "";
  return Data::Formula::Field::CalcFleetBattlePoint(ui_ship_list->dic_formation, captain.get(), sub.get(), type, true,
                                                    limit && limit->IS_OUCCUPIED_PLANET == 1, &subType);
}

namespace {

// The expectation row of the fleet against the target monster; none when there is none to show.
const Table::battle_expectTableItem* ExpectRow(const Self& page) {
  // An outcome is forecast for monsters alone, and only with a table key to find the enemy by. A
  // limit row with ATTACK_TYPE above 1 also rules it out. Callers must handle null, which stands
  // for no forecast.
  const auto& target = page.target();
  if (!target || target->type != Type::monster || !target->table_key || target->table_key->empty()) {
    return nullptr;
  }
  if (const auto* limit = LimitRow(target->battleLimitKey); limit && limit->ATTACK_TYPE > 1) return nullptr;
  const auto* enemy = Table::Manager::enemy_group.GetItem(*target->table_key);
  if (!enemy) return nullptr;
  // The row is picked by the enemy's level and kind plus how far the fleet's points lie above or
  // below the enemy's, so a negative difference means the fleet is the weaker side.
  const int32_t difference = Self::BattleExpectDifference(page.CalcBattlePoint(), enemy->BattlePoint());
  return Table::Manager::battle_expect.GetItemByTypeAndPoint(enemy->LEVEL, enemy->KIND, difference);
}

}  // namespace

// Narrows the gap to 32 bits for the table lookup by clamping it, since a plain cast could turn a
// huge lead into a deficit. A fleet of 5000000000 against 1000000000 leaves 4000000000, which
// becomes 2147483647 and still reads as a lead.
int32_t Self::BattleExpectDifference(int64_t fleetPoints, int64_t enemyPoints) {
  int64_t difference = 0;
  if (__builtin_sub_overflow(fleetPoints, enemyPoints, &difference)) {
    // A subtraction overflows only when the fleet's points are negative and the enemy's are not,
    // or the other way round. The sign of the fleet's points is therefore enough to tell which end
    // was passed.
    difference = fleetPoints < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return static_cast<int32_t>(std::clamp<int64_t>(difference, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

std::string Self::GetBattleExpectString() const {
  const auto* row = ExpectRow(*this);
  return row ? ToLocalize(row->DESC_) : std::string();
}

// Without a forecast the grade is 1, not 0. CheckTargetGrade compares this number with a
// configured minimum, so the fallback takes part in that decision too.
int32_t Self::GetBattleExpectGrade() const {
  const auto* row = ExpectRow(*this);
  return row ? row->GRADE : 1;
}

// The same text slot serves two meanings: battle points for a monster and the amount left for a
// target that holds a resource. Rallies and trades show nothing, and this is settled before the
// target's type is looked at.
std::string Self::GetTargetBattlePowerString() const {
  using StringExtentions = Zov::Utility::String::Format;
  if (!_target) return std::string();
  if (action_type == Action::assemble_create || action_type == Action::assemble_join || action_type == Action::trade) {
    return std::string();
  }
  if (_target->type == Type::monster) {
    if (!_target->table_key || _target->table_key->empty()) return std::string();
    const auto* enemy = Table::Manager::enemy_group.GetItem(*_target->table_key);
    return enemy ? StringExtentions::ToFormattedNumber(enemy->BattlePoint()) : std::string();
  }
  if (_target->ResourceType() != Data::EResourceType::none) {
    return StringExtentions::ToFormattedNumber(_target->CurrentAmount());
  }
  return std::string();
}

std::string Self::GetMiningExpectTime() const {
  namespace A = Data::Ability;
  // A rate of 0 or less is refused here because the rate is a divisor below. Written as a negated
  // greater-than, the test turns away a NaN rate as well.
  if (!_target || _target->ResourceType() == Data::EResourceType::none || !(_target->SPD() > 0.0f)) return "";
  // The fleet digs until it is full or the target is empty, whichever comes first: a load of 8000
  // at a target holding 6000 counts as 6000.
  const int64_t amount = std::min(_loadage, _target->CurrentAmount());
  if (amount <= 0) return std::string();
  const std::string resource = _target->ResourceTypeString();
  const A::Target target = Data::Formula::Field::GetAbilityTargetTypeByFieldObjectType(_target->type, &resource);
  // Bonuses are percentage points and are added together, not multiplied: the general dig bonus,
  // the one for this kind of target, an extra one for guild buildings, and those of the captain
  // and sub-captain.
  float bonus = Data::Manager::Ability::Get(A::Key::planet_dig, A::Type::all, A::Target::all) +
                Data::Manager::Ability::Get(A::Key::planet_dig, A::Type::all, target);
  if (_target->type == Self::EntityType::guild_building) {
    bonus += Data::Manager::Ability::Get(A::Key::planet_dig, A::Type::guild_resource, target);
  }
  // Either slot may be empty, so each hero is tested before its ability is read.
  for (const auto& hero : {CaptainHero(false), CaptainHero(true)}) {
    if (hero) bonus += hero->GetTotalAbilityValue(A::Key::planet_dig, A::Type::hero, target);
  }
  // The bonus raises the rate: 6000 units at a rate of 2 with a bonus of 50 are dug at 2 * 150 *
  // 0.01 = 3 per second, which takes 2000 seconds.
  const float seconds = static_cast<float>(amount) / (_target->SPD() * (100.0f + bonus) * 0.01f);
  const int32_t caption = _target->ResourceType() == Data::EResourceType::wrecked_ship ? 106615 : 105970;
  // The planet's rate is outside input: a rate slow enough to dig past the
  // clock's range shows the longest time, never a wrapped one.
  const int64_t whole = Zov::Number::TruncToInt64(seconds);
  return ToLocalize(caption) + " " +
         Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan(Engine::TimeSpan::SaturatedTicksOfSeconds(whole)));
}

std::string Self::GetResourceIconName(Data::EResourceType type) {
  switch (type) {
    case Data::EResourceType::mineral: return "icon_work_11";
    case Data::EResourceType::metal: return "icon_work_12";
    case Data::EResourceType::gas: return "icon_work_13";
    case Data::EResourceType::silver: return "icon_work_14";
    case Data::EResourceType::gold: return "icon_work_15";
    case Data::EResourceType::wrecked_ship: return "icon_work_18";
    default: return std::string();
  }
}

// ---- checks -------------------------------------------------------------------------------

void Self::OnClickDepart() {
  if (!_target) return;
  // The checks run from the most basic on: a fleet, then action points, then the goods for a
  // trade. The first one that fails ends the click, so the player deals with one obstacle at a
  // time and no confirmation is asked for a dispatch that can't go.
  if (CurrentShipCount() < 1) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextNoShip));
    return;
  }
  if (Data::Manager::Commander::CurrentActionPoint() < GetNeedActionPoint()) {
    OpenActionPointItems();
    return;
  }
  if (_target->type == Type::occupation_planet && action_type == Action::trade) {
    // When the trade has no table row the stock check is skipped and the dispatch goes on to the
    // confirmations.
    if (const auto* trade = Table::Manager::planet_trade.GetItem(_target->TradeTableKey())) {
      const auto resource = Data::EnumExtension::ToResourceType(trade->NeedResource());
      const auto resources = Data::Manager::Common::Resources();
      const int64_t need = trade->NeedAmount();
      // An account whose resources aren't loaded counts as holding 0, so a trade with a price
      // above 0 stops here.
      if ((resources ? resources->GetTotal(resource) : 0) < need) {
        // Yes opens the resource store asking for the trade's whole amount, not the shortfall.
        Zov::UI_::OpenLackOfResourcePopup([resource, need](Zov::Scene::Ui::Result r) {
          if (r != Zov::Scene::Ui::Result::Yes) return;
          ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, std::string(kResourceStoreNode),
                        std::vector<std::string>{std::string(Data::ResourceTypeName(resource)), std::to_string(need)});
        });
        return;
      }
    }
  }
  CheckAndDepart();
}

void Self::CheckAndDepart() { RunChain(1); }

// True when the shield question has to be asked: a shield is active and the dispatch falls under
// none of the exemptions before it. Like the other checks it reads the target without testing it,
// which holds because RunChain returns first when there is none.
bool Self::CheckShield() const {
  // A dispatch that costs action points is let through without the question.
  if (GetNeedActionPoint() >= 1) return false;
  if (_target->type == Type::resource_planet && action_type != Action::attack_resouce) return false;
  if (_target->type == Type::guild_building && _target->ResourceType() != Data::EResourceType::none) return false;
  // This compares the numeric values of the enumerators. Reordering EActionType, or inserting an
  // entry before or within this range, changes which actions skip the question.
  const auto a = static_cast<int32_t>(action_type);
  if (a >= 3 && a <= 9) return false;
  namespace A = Data::Ability;
  return Data::Manager::Ability::IsActivate(A::Key::shield, A::Type::all, A::Target::none);
}

// Concerns joining a rally: true when the time left until it ends is shorter than the trip. With
// 300 seconds left and a trip of 320 the player is warned; with exactly 320 left there is no
// warning.
bool Self::CheckMoveTime() const {
  if (action_type != Action::assemble_join) return false;
  const double left = Zov::Extension::LeftSeconds(Vantel::Utility::Timer::ToEpochFromSecondsHeld(assemble_end_time));
  return left < static_cast<double>(CalcMoveTime());
}

bool Self::CheckMyFleetAlreadyDepartToTarget() const {
  // Only these kinds of target are watched for a second fleet of the player's own. None of them is
  // a monster, and step 4 of RunChain depends on that.
  const Type t = _target->type;
  const bool watched = (t == Type::guild_building && _target->GuildBuildingKind() == 1) || t == Type::center_council ||
                       t == Type::council_turret || t == Type::occupation_planet ||
                       t == Type::occupation_planet_building;
  if (!watched || !_target->id) return false;
  const auto fleets = Data::Manager::Common::FleetInfoList();
  return fleets && fleets->GetFleetCountToTarget(*_target->id) >= 1;
}

bool Self::CheckOtherUserApproachTarget() const {
  if (_target->type != Type::resource_planet || !_target->id || _target->id->empty()) return false;
  // The search covers the objects activated on the field at this moment, so it sees a rival fleet
  // by its path there. Objects that aren't paths, paths without an entity and the player's own
  // paths are passed over.
  for (const auto& object : Scene::Field::Object::Manager::ActivatedObjects()) {
    auto path = object.As<Scene::Field::Object::Path>();
    if (!path) continue;
    auto entity = path->MapEntity();
    if (!entity || entity->TargetType() != Type::resource_planet) continue;
    if (path->IsMine()) continue;
    if (entity->target_object_id == *_target->id) return true;
  }
  return false;
}

// Unlike the other checks this one acts: true means the power-up popup has been opened and now
// holds the decision to depart, so the caller must not send. When the popup can't be opened the
// answer is false and the dispatch goes on.
bool Self::CheckTargetGrade() {
  if (_target->type != Type::monster || action_type == Action::assemble_create ||
      action_type == Action::assemble_join) {
    return false;
  }
  // The guide's own limit comes first, so the forecast isn't computed when the popup may not be
  // shown anyway.
  const auto guide = Data::Manager::Common::DepartPowerUpGuideOpenCount();
  if (!guide || !guide->IsAbleOpenDepartPowerUpGuide()) return false;
  const int32_t maxLevel = Table::Manager::game_config.GetInt("DEPART_POWERUP_POPUP_ENEMY_LEVEL");
  const int32_t minGrade = Table::Manager::game_config.GetInt("DEPART_POWERUP_POPUP_ENEMY_GRADE");
  const auto* enemy = _target->table_key ? Table::Manager::enemy_group.GetItem(*_target->table_key) : nullptr;
  const int32_t level = enemy ? enemy->LEVEL : 0;
  // Both conditions must hold for the popup. With a minimum grade of 4 and a maximum level of 10,
  // a forecast of grade 4 against a level 10 enemy opens it, while a level 11 enemy or grade 3
  // doesn't. An enemy without a row counts as level 0.
  if (GetBattleExpectGrade() < minGrade || level > maxLevel) return false;
  auto popup = Zov::UI_::OpenPopUp<UiPopupDepartPowerUp>();
  if (!popup) return false;
  Engine::Ref<Self> self(this);
  // The popup's departure is this dispatch's, dropped once the page has closed.
  std::function<void()> depart = [self] {
    // The popup is the last step of the chain, so its departure sends at once instead of going
    // through RunChain again.
    if (self) self->SendDepart();
  };
  popup->SetOnDepart(Zov::Scene::Ui::WhileOpen(Vantel::Framework::UI::Opening::Of(*this), std::move(depart)));
  return true;
}

// Walks the confirmations from the given step on. A check that finds nothing falls through to the
// next; one that does opens a question and returns, and a Yes calls this method again with the
// following step. Anything but Yes ends the walk with nothing sent. If step 1 asks about the
// shield and step 2 finds nothing, the Yes resumes at 2 and goes straight on to 3.
void Self::RunChain(int step) {
  // Tested on every entry, not just the first, because an answer arrives later and the checks
  // below read the target directly.
  if (!_target) return;
  Engine::Ref<Self> self(this);
  // An answer goes to the dispatch that asked: once the page has closed (and
  // perhaps opened again for another target) it is dropped.
  const auto opening = Vantel::Framework::UI::Opening::Of(*this);
  auto ask = [self, opening](int32_t message, int next) {
    Zov::Scene::Ui::ResultCallback answer = [self, next](Zov::Scene::Ui::Result r) {
      if (self && r == Zov::Scene::Ui::Result::Yes) self->RunChain(next);
    };
    Zov::UI::OpenMessageBoxYesNo(ToLocalize(kTextBoxTitle), ToLocalize(message),
                                 Zov::Scene::Ui::WhileOpen(opening, std::move(answer)));
  };
  switch (step) {
    case 1:
      if (CheckShield()) return ask(kTextShield, 2);
      [[fallthrough]];
    case 2:
      if (CheckMoveTime()) return ask(kTextRallyLate, 3);
      [[fallthrough]];
    case 3:
      if (CheckOtherUserApproachTarget()) return ask(kTextOtherApproach, 4);
      [[fallthrough]];
    case 4:
      if (CheckMyFleetAlreadyDepartToTarget()) {
        // Yes sends directly and leaves out step 5. Nothing is lost by that: step 5 concerns
        // monsters, and a target that gets here is of another type.
        Zov::Scene::Ui::ResultCallback answer = [self](Zov::Scene::Ui::Result r) {
          if (self && r == Zov::Scene::Ui::Result::Yes) self->SendDepart();
        };
        Zov::UI_::OpenMessageBoxYesNoWithCheck(Zov::Text::Format(ToLocalize(kTextAlreadyDeparted), _target->name),
                                               Zov::Scene::Ui::WhileOpen(opening, std::move(answer)),
                                               std::to_string(kTextAlreadyDeparted));
        return;
      }
      [[fallthrough]];
    case 5:
      if (CheckTargetGrade()) return;
      [[fallthrough]];
    default: SendDepart();
  }
}

// ---- sending -----------------------------------------------------------------------------------

void Self::SendDepart() {
  // A stored callback marks a dispatch as under way, so a second tap or a late answer can't send
  // the fleet twice. SendPacket sets the mark, and clears it again when the action has no request.
  if (_onCompleteSendPacket) return;
  RemoveOnChangeTargetDataCallback();
  Engine::Ref<Self> self(this);
  SendPacket([self](bool success) {
    if (self) self->OnSendComplete(success);
  });
}

void Self::OnSendComplete(bool success) {
  // The page closes on failure as well as on success; the camera moves only after a success.
  Close();
  // The player who keeps the camera on the target turns the option on.
  if (success && !Zov::OptionExtension::IsOn(Data::SystemOptionType::ui_departurecamera)) MoveCameraToHome();
}

void Self::MoveCameraToHome() {
  // The camera's return needs the field mode, above this library: the
  // start-up installs it with the field's services.
  ZOV_CALL_SEAM(DepartSeams().moveCameraToHome);
}

namespace {
// The captains as every request lists them: the captain, then the sub-captain.
std::vector<std::string> DepartCaptainKeysOf(const Table::hero_baseTableItem* captain,
                                             const Table::hero_baseTableItem* sub) {
  // Empty slots are left out, so the list has two, one or no entries, and a lone sub-captain
  // stands first.
  std::vector<std::string> keys;
  if (captain) keys.push_back(captain->KEY);
  if (sub) keys.push_back(sub->KEY);
  return keys;
}

// A template because the request types are unrelated but share these field names. Captains and
// ships are taken by value and moved in, so callers can hand over freshly built ones without a
// copy.
template <class RequestT>
void FillDepartFields(RequestT& send, const Self::TargetInfo& target, std::vector<std::string> captains,
                      Zov::X::Dict<int32_t> ships) {
  send.hero_id = std::move(captains);
  send.giantWarship = std::string();
  send.destination = std::vector<int32_t>{target.position.x, target.position.y};
  send.target_type = target.type_name;
  send.target_entity_id = target.id;
  send.departureShips = std::move(ships);
}
}  // namespace

// Builds the plain dispatch from the captains, the ships and the target's cell and id. Without a
// target the request keeps its default fields.
std::shared_ptr<Protocol::DepartTeam> Self::MakeNormalData() const {
  auto call = std::make_shared<Protocol::DepartTeam>(Protocol::DepartTeam::Request{});
  if (_target) {
    FillDepartFields(call->Send, *_target, DepartCaptainKeysOf(_hero_base_item, _sub_hero_base_item),
                     ShipsOf(ui_ship_list.Get()));
  }
  return call;
}

std::shared_ptr<Protocol::DepartTeam> Self::MakeOccupationEmptyFieldData() const {
  // An empty cell is no map object: the server takes the cell alone.
  auto call = MakeNormalData();
  // Clearing the two fields after the shared fill leaves the destination, captains and ships as in
  // a normal dispatch.
  call->Send.target_type = std::nullopt;
  call->Send.target_entity_id = std::nullopt;
  return call;
}

std::shared_ptr<Protocol::CreateAssembleBattle> Self::MakeCreateAssembleBattleData() const {
  auto call = std::make_shared<Protocol::CreateAssembleBattle>(Protocol::CreateAssembleBattle::Request{});
  if (_target) {
    FillDepartFields(call->Send, *_target, DepartCaptainKeysOf(_hero_base_item, _sub_hero_base_item),
                     ShipsOf(ui_ship_list.Get()));
  }
  call->Send.assemble_wait_time = static_cast<int32_t>(assemble_wait_time);
  call->Send.is_attack = true;
  return call;
}

std::shared_ptr<Protocol::AssembleJoin> Self::MakeAssembleJointData() const {
  auto call = std::make_shared<Protocol::AssembleJoin>(Protocol::AssembleJoin::Request{});
  // The rally is named by its event id, so no destination or target entity is filled in here.
  call->Send.target_event_id = target_event_id;
  call->Send.hero_id = DepartCaptainKeysOf(_hero_base_item, _sub_hero_base_item);
  call->Send.giantWarship = std::string();
  call->Send.departureShips = ShipsOf(ui_ship_list.Get());
  return call;
}

std::shared_ptr<Protocol::DefenceSupport> Self::MakeDefenceSupportData() const {
  auto call = std::make_shared<Protocol::DefenceSupport>(Protocol::DefenceSupport::Request{});
  if (_target) {
    FillDepartFields(call->Send, *_target, DepartCaptainKeysOf(_hero_base_item, _sub_hero_base_item),
                     ShipsOf(ui_ship_list.Get()));
  }
  return call;
}

std::shared_ptr<Protocol::DepartPlanetTrade> Self::MakeTradeFieldData() const {
  auto call = std::make_shared<Protocol::DepartPlanetTrade>(Protocol::DepartPlanetTrade::Request{});
  auto& send = call->Send;
  send.hero_id = DepartCaptainKeysOf(_hero_base_item, _sub_hero_base_item);
  send.giantWarship = std::string();
  send.departureShips = ShipsOf(ui_ship_list.Get());
  if (_target) {
    send.target_entity_id = _target->id;
    // The trade's table key travels as text, and the price is taken from the target itself rather
    // than from the table row that OnClickDepart checks.
    send.trade_key = std::to_string(_target->TradeTableKey());
    send.need_resource_type = _target->TradeNeedResourceName();
    send.need_resource_value = _target->TradeNeedResourceAmount();
  }
  return call;
}

std::shared_ptr<Protocol::EventDarkZoneDefenceFleetSet> Self::MakeDarkZoneDefenceFleetSetData() const {
  return std::make_shared<Protocol::EventDarkZoneDefenceFleetSet>(
      DepartCaptainKeysOf(_hero_base_item, _sub_hero_base_item), ShipsOf(ui_ship_list.Get()));
}

void Self::SendPacket(std::function<void(bool)> onComplete) {
  // Has to be stored before a request goes out, since the answer handler looks it up on the page,
  // and SendDepart reads it as the sign that a dispatch is under way.
  _onCompleteSendPacket = std::move(onComplete);
  // A sub-captain chosen alone is moved to the captain's slot, and the player is told. The list of
  // keys would be the same without the move, because DepartCaptainKeysOf skips an empty slot; what
  // changes is the page's own selection.
  if (!_hero_base_item && _sub_hero_base_item) {
    _hero_base_item = _sub_hero_base_item;
    _sub_hero_base_item = nullptr;
    Zov::UI::ShowToastMessage(ToLocalize(kTextLoneSubCaptain));
  }
  Engine::Ref<Self> self(this);
  auto done = [self](auto& call) {
    if (self && self->_onCompleteSendPacket) {
      // The callback is copied before it runs because it closes the page, and the copy stays valid
      // even if the member is cleared or replaced meanwhile.
      auto complete = self->_onCompleteSendPacket;
      complete(call.IsSuccess());
    }
  };
  // One generic sender serves all the request types: the call's own type is read from the pointer,
  // and the shared handler is wrapped for it. The wrapper holds a copy of the handler, so it
  // outlives this method.
  auto send = [&done, self](auto call) {
    using Call = typename decltype(call)::element_type;
    Zov::Scene::Ui::SendFor(self, call, std::function<void(Call&)>(done));
  };
  switch (action_type) {
    case Action::normal:
    case Action::building:
    case Action::attack_resouce:
      send(MakeNormalData());
      return;
    case Action::occupation_emptyfield:
      send(MakeOccupationEmptyFieldData());
      return;
    case Action::assemble_create:
      send(MakeCreateAssembleBattleData());
      return;
    case Action::assemble_join:
      send(MakeAssembleJointData());
      return;
    case Action::defence_join:
    case Action::defence_assemble:
      send(MakeDefenceSupportData());
      return;
    case Action::trade:
      send(MakeTradeFieldData());
      return;
    case Action::darkzone_challenge:
    case Action::darkzone_deep_challenge: {
      // This fleet request is not sent itself; it is built to reuse its captains and ships in the
      // battle request. The normal and the deep battle differ only in the request type.
      const auto fleet = MakeDarkZoneDefenceFleetSetData();
      const Protocol::Str opponent = _target ? _target->id : std::nullopt;
      if (action_type == Action::darkzone_deep_challenge) {
        send(std::make_shared<Protocol::EventDarkZoneDeepBattle>(opponent, fleet->Send.captains, fleet->Send.ships));
      } else {
        send(std::make_shared<Protocol::EventDarkZoneBattle>(opponent, fleet->Send.captains, fleet->Send.ships));
      }
      return;
    }
    case Action::darkzone_defense:
    case Action::darkzone_deep_defense: {
      // The defence fleet is set: the page takes its answer while it is
      // open, and the player is told whatever is open by then (the page
      // may have gone first), as long as the world it was set in is up.
      auto told = [done, page = Vantel::Framework::UI::Opening::Of(*this)](auto& call) {
        if (page.IsCurrent()) done(call);
        if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextDarkZoneDefenceSet));
      };
      auto fleet = MakeDarkZoneDefenceFleetSetData();
      if (action_type == Action::darkzone_deep_defense) {
        auto call = std::make_shared<Protocol::EventDarkZoneDeepDefenceFleetSet>(fleet->Send.captains,
                                                                                 fleet->Send.ships);
        // Bound to the mode's opening instead of the page's, so the answer still arrives after the
        // page has closed. The handler checks the page on its own before it touches it.
        Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), call,
                                std::function<void(Protocol::EventDarkZoneDeepDefenceFleetSet&)>(told));
      } else {
        Zov::Scene::Ui::SendFor(Zov::Scene::Ui::OpeningOfMode(), fleet,
                                std::function<void(Protocol::EventDarkZoneDefenceFleetSet&)>(told));
      }
      return;
    }
    default:
      // No request for an action outside the known ones.
      _onCompleteSendPacket = nullptr;
      return;
  }
}

DepartSeamsT& DepartSeams() {
  // Built on first use, so code that runs during static initialisation, in whatever order, finds
  // the seams ready.
  static DepartSeamsT seams;
  return seams;
}

namespace {
void ListDepartSeams(Engine::SeamGroup::Visitor& visitor) {
  // A member added to DepartSeamsT has to be listed here too, as the visitor learns of the seams
  // through this function.
  ZOV_SEAM_MEMBER(visitor, DepartSeams(), moveCameraToHome);
}
const Engine::SeamGroup kDepartSeamsGroup("Zov::Scene::Ui::Content::Field::Depart::DepartSeams()", &ListDepartSeams,
                                          sizeof(DepartSeamsT), sizeof(std::function<void()>));
}  // namespace

}  // namespace Zov::Scene::Ui::Content::Field::Depart
