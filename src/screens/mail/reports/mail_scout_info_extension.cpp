/*
 * Turns a scout record into calls on the report frames, one function for each section. The
 * functions returning bool first test whether their section is present, by an empty holder, an
 * empty map or the not-revealed value, and answer false before touching the frame. Otherwise they
 * set the title, add the rows and, for list views, call Complete last. Ship maps pass through
 * OrderShips, and ship totals through RoughCountString, which marks estimates. No state is kept
 * between calls, so the sections can be filled in any order.
 */
#include "screens/mail/reports/mail_scout_info_extension.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "core/time/timer.h"
#include "core/util/game/game_enums.h"
#include "core/util/text/text_parser.h"
#include "data/records/mail_report_records.h"
#include "data/records/resource_type.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "screens/mail/frames/ui_frame_fleet_item.h"
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/frames/ui_frame_simple_list_view.h"
#include "screens/mail/frames/ui_frame_text_information.h"

namespace Zov::Scene::Ui::Content::Mail::Mail::Scout {

namespace {

namespace ScoutPacket = Zov::Data::Source::Packet;
using ScoutSelf = MailScoutInfoExtension;

// Ids of localized texts, resolved by ToLocalize at each fill rather than stored as strings.
constexpr int32_t kScoutTextProfileTitle = 101441;
constexpr int32_t kScoutTextCommandCenterHp = 100362;
constexpr int32_t kScoutTextNotProtected = 102768;
constexpr int32_t kScoutTextMining = 102424;
constexpr int32_t kScoutTextUserFleet = 104816;
constexpr int32_t kScoutTextNpcFleet = 105284;
constexpr int32_t kScoutTextFleetShips = 104817;
constexpr int32_t kScoutTextSupport = 102562;
constexpr int32_t kScoutTextSupportShips = 102772;
constexpr int32_t kScoutTextTurret = 100011;
constexpr int32_t kScoutTextTurretLevel = 102773;
constexpr int32_t kScoutTextTurretActive = 400019;
constexpr int32_t kScoutTextTurretInactive = 400020;
constexpr int32_t kScoutTextShelter = 102591;
constexpr int32_t kScoutTextSheltered = 102525;
constexpr int32_t kScoutTextLaboratory = 100818;
constexpr int32_t kScoutTextCommanderSkills = 104502;
constexpr const char* kScoutNpcTitleBackground = "img_popbg_15";

// The presence of the name is what counts; the value stored under it is not read.
bool ScoutHas(const ScoutSelf::Params& params, const char* name) { return params.contains(name); }

// Accepts a text only when the whole of it is a number that fits: "12" gives 12, while "12a", "
// 12", "+12" and "2147483648" give none. Without the end check "12a" would pass as 12.
std::optional<int32_t> ScoutParseInt(const std::string& text) {
  int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

// A name from the record, read as player text: shown as typed.
std::string ScoutPlayerText(const std::string& text) {
  return Zov::Utility::TextParser::TextParser::ReadPlayerText(text);
}

// Reads one of the two amounts the record keeps for each resource. A metal item with mining 30 and
// not_protect 200 gives 30 with the flag set and 200 without it.
ResourceAmounts ScoutAmounts(const ScoutPacket::MailResource& r, bool mining) {
  ResourceAmounts a;
  const auto pick = [mining](const ScoutPacket::MailResourceItem& item) { return mining ? item.mining : item.not_protect; };
  a.mineral = pick(r.mineral), a.metal = pick(r.metal), a.gas = pick(r.gas), a.silver = pick(r.silver);
  return a;
}

// Shared by the NPC and the user fleet, which differ in title, source fields and title background.
// The presence test is the caller's job; the constant true lets the caller return this result
// directly.
bool ScoutFillFleet(const std::string& title, int32_t total, const std::vector<ScoutPacket::hero>& captains,
                    const Zov::X::Dict<int32_t>& ships, const ScoutSelf::Params& params, bool npc,
                    UiFrameSimpleListView& frame) {
  frame.Init(title, Zov::Extension::ToLocalize(kScoutTextFleetShips),
             ScoutSelf::RoughCountString(params, ScoutSelf::kRoughUserAllDefense, total));
  if (npc) frame.TitleBackground(kScoutNpcTitleBackground);
  auto row = frame.AddFleetInfo();
  // Without a row the title and total still stand, and Complete still runs.
  if (row) {
    for (const auto& captain : captains) row->AddCaptain(captain.hero_id, captain.level, captain.level > 0);
    // A different parameter from the one for the total above, so the total can be an estimate
    // while the ships are given in detail, or the other way round.
    const bool detail = !ScoutHas(params, ScoutSelf::kRoughUserDefense);
    for (const auto& [key, count] : ScoutSelf::OrderShips(ships)) row->AddShip(key, count, detail);
    row->SetShowItems(true);
  }
  frame.Complete();
  return true;
}

}  // namespace

// The name decides only whether the number is an estimate; the number shown comes from count, not
// from the parameter's value. With 12500 and a text of "about" plus the placeholder, the result is
// "about 12,500".
std::string ScoutSelf::RoughCountString(const Params& params, const std::string& roughName, int32_t count) {
  const std::string number = Extension::ToNumberWithComma(count);
  if (!params.contains(roughName)) return number;
  std::string text = Zov::Extension::ToLocalize(kTextRoughCount);
  // The same placeholder whichever name was passed, because one localized text serves every kind
  // of estimate.
  const std::string placeholder = kRoughPlaceholder;
  // The search goes on behind the inserted number, so what was just inserted is not scanned again.
  // A text without the placeholder is returned unchanged.
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + number.size())) {
    text.replace(at, placeholder.size(), number);
  }
  return text;
}

std::vector<std::pair<int32_t, int32_t>> ScoutSelf::OrderShips(const Zov::X::Dict<int32_t>& ships) {
  struct Entry {
    const Table::unit_shipTableItem* row;
    int32_t key;
    int32_t count;
  };
  // The table row is kept beside the count so that the sort can compare grade and kind without
  // looking the ship up again.
  std::vector<Entry> entries;
  for (const auto& [key, count] : ships) {
    const auto id = ScoutParseInt(key);
    // A key with no ship row has no grade to be ordered by; it is left out.
    if (!id) continue;
    if (const auto* row = Table::Manager::unit_ship.GetItem(*id)) entries.push_back({row, row->KEY, count});
  }
  // Ships of (grade, kind) (3, 2), (5, 4) and (3, 1) come out as (5, 4), (3, 1), (3, 2). The sort
  // has to be stable, since ships equal in both would otherwise lose the map's order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.row->GRADE != b.row->GRADE) return a.row->GRADE > b.row->GRADE;
    return a.row->KIND < b.row->KIND;
  });
  std::vector<std::pair<int32_t, int32_t>> out;
  out.reserve(entries.size());
  for (const auto& e : entries) out.emplace_back(e.key, e.count);
  return out;
}

// The one fill without an answer: the profile has no presence test as a whole, and just its
// position and hit points can be left out.
void ScoutSelf::FillUi(const Info& info, const std::string& mailId, UiFrameUserProfileAndInformation& frame) {
  frame.SetDefault()
      .SetTitle(Zov::Extension::ToLocalize(kScoutTextProfileTitle))
      .SetUserProfile(info.character, info.GetSkinAccountId(mailId));
  // Both coordinates are needed; a shorter list leaves the position unset instead of reading past
  // its end.
  if (info.location.size() >= 2) {
    frame.SetUserPosition(static_cast<float>(info.location[0]), static_cast<float>(info.location[1]));
  }
  frame.SetUserName(info.guild_short_name, ScoutPlayerText(info.nickname));
  // Either value missing drops the whole line, as the not-revealed marker would otherwise be
  // printed as a number. With 45000 and 60000 the line reads "45,000 / 60,000".
  if (info.command_center_hp != ScoutPacket::kNotRevealed && info.command_center_max_hp != ScoutPacket::kNotRevealed) {
    frame.AddUserInformation(Zov::Extension::ToLocalize(kScoutTextCommandCenterHp),
                             Extension::ToNumberWithComma(info.command_center_hp) + " / " +
                                 Extension::ToNumberWithComma(info.command_center_max_hp));
  }
}

bool ScoutSelf::FillUi(const Info& info, UiFrameResource& frame) {
  if (!info.resource) return false;
  frame.AddFirst(Zov::Extension::ToLocalize(kScoutTextNotProtected), ScoutAmounts(*info.resource, false))
      .AddLast(Zov::Extension::ToLocalize(kScoutTextMining), ScoutAmounts(*info.resource, true));
  return true;
}

// The holder is tested before its total, so the total is not read from an absent fleet. A fleet
// that is present but has an unrevealed total counts as absent too.
bool ScoutSelf::FillDefenceFleetNPC(const Info& info, const Params& params, UiFrameSimpleListView& frame) {
  const auto& npc = info.planet_npc_fleets;
  if (!npc || npc->total_ship == ScoutPacket::kNotRevealed) return false;
  return ScoutFillFleet(Zov::Extension::ToLocalize(kScoutTextNpcFleet), npc->total_ship, npc->captains, npc->ships,
                        params, true, frame);
}

// The user's fleet lies directly in the record with no holder of its own, so the total alone tells
// whether it was revealed.
bool ScoutSelf::FillDefenceFleetUser(const Info& info, const Params& params, UiFrameSimpleListView& frame) {
  if (info.total_ship == ScoutPacket::kNotRevealed) return false;
  return ScoutFillFleet(Zov::Extension::ToLocalize(kScoutTextUserFleet), info.total_ship, info.defense_captains,
                        info.ships, params, false, frame);
}

// Three parameters act independently here: one for the total of all allies, one for the total of a
// single ally, and one for the detail of the ships.
bool ScoutSelf::FillDefenceSupportUi(const Info& info, const std::string& mailId, const Params& params,
                                     UiFrameSimpleListView& frame) {
  if (info.defense_support_total_ship == ScoutPacket::kNotRevealed) return false;
  frame.Init(Zov::Extension::ToLocalize(kScoutTextSupport), Zov::Extension::ToLocalize(kScoutTextSupportShips),
             RoughCountString(params, kRoughAllSupport, info.defense_support_total_ship));
  const bool detail = !ScoutHas(params, kRoughSupportShip);
  for (const auto& troop : info.defense_supports) {
    // Below one ship (the unrevealed value included) the ship line is hidden.
    const std::string ships = troop.total_ship < 1 ? std::string()
                                                   : RoughCountString(params, kRoughSupportTroops, troop.total_ship);
    auto row = frame.AddDeffenceSupportInfo(troop.profile_image, troop.guild_short_name,
                                            ScoutPlayerText(troop.name), troop.commander_level, ships,
                                            troop.GetSkinAccountId(mailId));
    // A missing row skips this ally alone; the others are still added.
    if (!row) continue;
    // Either captain may be absent. The main one is added first, so the order of this list is the
    // order of the calls.
    for (const auto* captain : {troop.captain.get(), troop.sub_captain.get()}) {
      if (captain) row->AddCaptain(captain->hero_id, captain->level, captain->level > 0);
    }
    for (const auto& [key, count] : OrderShips(troop.departure_ships)) row->AddShip(key, count, detail);
    // Each ally's row is completed by itself, after its captains and ships are in and before the
    // frame as a whole.
    row->Complete();
  }
  frame.Complete();
  return true;
}

bool ScoutSelf::FillUi(const Info& info, UiFrameTextInformation& frame) {
  if (!info.turret) return false;
  frame.SetTitle(Zov::Extension::ToLocalize(kScoutTextTurret));
  UiFrameTextInformation::CategoryData category;
  category.CategoryTitle = Zov::Extension::ToLocalize(kScoutTextTurretLevel);
  category.CategoryValue = std::to_string(info.turret->level);
  if (!info.turret->turret_abilities.empty()) {
    // Read once, so that all abilities are judged against the same moment.
    const double now = Vantel::Utility::Timer::SynchronizedSecond();
    std::vector<CategoryInformationData> rows;
    for (const auto& ability : info.turret->turret_abilities) {
      auto type = Engine::EnumFromName<Zov::Data::eTurret_Type>(ability.turret_name);
      if (!type) {
        // A number names a type too, when it is one of the type's values.
        if (const auto n = ScoutParseInt(ability.turret_name)) {
          const auto candidate = static_cast<Zov::Data::eTurret_Type>(*n);
          // The cast accepts any number, so the value is kept only if the enum has a name for it.
          if (Engine::EnumToName(candidate)) type = candidate;
        }
      }
      if (!type) continue;
      // Both ends are exclusive: with a start of 100 and an end of 200, the ability is active at
      // 150 but not at 100 or 200.
      const bool active = now > static_cast<double>(ability.start_time) && now < static_cast<double>(ability.end_time);
      // Yellow for an active ability, mid grey for an inactive one; text and colour follow the
      // same flag.
      rows.emplace_back(Zov::Data::EnumExtension::ToText(*type),
                        Zov::Extension::ToLocalize(active ? kScoutTextTurretActive : kScoutTextTurretInactive),
                        active ? Engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f)
                               : Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    }
    category.Informations = std::move(rows);
  }
  frame.SetCategory(category);
  return true;
}

// The total can be an estimate, but the ships are added with the detail flag fixed to true, unlike
// those of the fleets.
bool ScoutSelf::FillShelterUi(const Info& info, const Params& params, UiFrameSimpleListView& frame) {
  if (!info.shelter) return false;
  frame.Init(Zov::Extension::ToLocalize(kScoutTextShelter), Zov::Extension::ToLocalize(kScoutTextSheltered),
             RoughCountString(params, kRoughShelterAll, info.shelter->total_ship));
  if (auto row = frame.AddFleetInfo()) {
    for (const auto& [key, count] : OrderShips(info.shelter->ships)) row->AddShip(key, count, true);
    row->SetShowItems(true);
  }
  frame.Complete();
  return true;
}

bool ScoutSelf::FillLabUi(const Info& info, UiFrameSimpleListView& frame) {
  if (!info.laboratory) return false;
  // Research has no total, so the two texts beside the title are left blank. The entries then
  // follow in the record's own order.
  frame.Init(Zov::Extension::ToLocalize(kScoutTextLaboratory), "", "");
  for (const int32_t key : info.laboratory->tech_researches) frame.AddSkillInfo(key);
  frame.Complete();
  return true;
}

bool ScoutSelf::FillUi(const Info& info, UiFrameHorizontalScrollIcon& frame) {
  if (info.commander_skill_status.empty()) return false;
  frame.SetTitle(Zov::Extension::ToLocalize(kScoutTextCommanderSkills));
  // The callback below can run after this function has returned, so it shares ownership of the
  // counts instead of referring to a local.
  auto counts = std::make_shared<std::vector<std::pair<int32_t, int32_t>>>();
  std::vector<int32_t> ids;
  for (const auto& [key, count] : info.commander_skill_status) {
    // A category that is not a number names no skill menu.
    const auto category = ScoutParseInt(key);
    if (!category) continue;
    // Id and count are added together, so an id in the list has its count for the callback to
    // find.
    ids.push_back(*category);
    counts->emplace_back(*category, count);
  }
  auto entity = std::make_shared<UiFrameHorizontalScrollIcon::Entity>();
  entity->_onBottomWord = [counts](int32_t id, const Engine::Ref<Widgets::Label>& label) {
    if (!label) return;
    // The first match wins: the keys "5" and "05" both read as 5, and both icons would show the
    // count of the one that came first.
    for (const auto& [category, count] : *counts) {
      if (category == id) {
        label->text(Extension::ToNumberWithComma(count));
        return;
      }
    }
  };
  entity->_onBaseAtlasIconSpriteName = [](int32_t id) { return Extension::CommanderSkillCategoryIconName(id); };
  frame.SetItemList(ids, entity);
  return true;
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail::Scout
