// The event pages' shared blocks in the look test: the point strips with
// their rewards and missions, the first-place slots, the points block and
// the ranking popup, each filled as a page fills it.
#include <memory>

#include "data/state/progress/event_structures.h"
#include "data/state/social/ranking_slot.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "looks.h"
#include "core/time/timer.h"
#include "data/records/event_records.h"
#include "data/store/manager.h"
#include "screens/events/darkzone/ui_dark_zone.h"
#include "screens/events/darkzone/ui_dark_zone_main.h"
#include "screens/events/darkzone/ui_dark_zone_hall_of_honor.h"
#include "screens/events/darkzone/ui_dark_zone_ranking.h"
#include "screens/events/darkzone/ui_dark_zone_record.h"
#include "screens/events/journeywar/ui_journey_war.h"
#include "screens/events/fleetinfo/ui_popup_fleet_info.h"
#include "screens/events/frame/ui_frame_event_description_simple.h"
#include "screens/events/frame/ui_frame_reward.h"
#include "screens/events/frame/ui_frame_ranking.h"
#include "screens/events/frame/ui_frame_event_unidentified_signal_reward_item.h"
#include "screens/events/journeywar/ui_journey_war_ranking.h"
#include "data/records/council_records.h"
#include "data/records/mail_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/guild_tables.h"
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "data/records/council_records.h"
#include "screens/events/frame/ui_frame_event_info.h"
#include "screens/events/frame/ui_frame_rebel_info.h"
#include "screens/events/frame/ui_frame_rebel_point_info.h"
#include "screens/events/frame/ui_frame_rebel_reward_info.h"
#include "screens/events/popup/ui_event_get_point_popup.h"
#include "screens/events/popup/ui_event_ranking_popup.h"
#include "screens/events/slot/ui_event_page_ranking_item_slot.h"
#include "screens/events/slot/ui_frame_point_item_slot.h"

namespace UiWidgetsTest {
namespace {

namespace Items = Zov::Scene::Ui::Content::Event::Slot::Items;

// Four rewards of the journey war and three of the sector event, two
// missions each, and a first-place band with two items.
void EventSlotTables() {
  namespace T = Zov::Table;
  // The CODE values tie these rows to the event structures below: 7 is the reward_point_code of
  // the journey war, 5 that of the sector event. The sector rows carry a second threshold in
  // POINT2.
  T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":11,"EVENT_CODE":108,"CODE":7,"POINT1":1000},{"KEY":12,"EVENT_CODE":108,"CODE":7,"POINT1":5000},
          {"KEY":13,"EVENT_CODE":108,"CODE":7,"POINT1":20000},{"KEY":14,"EVENT_CODE":108,"CODE":7,"POINT1":100000},
          {"KEY":21,"EVENT_CODE":109,"CODE":5,"POINT1":100,"POINT2":10000},
          {"KEY":22,"EVENT_CODE":109,"CODE":5,"POINT1":500,"POINT2":500000},
          {"KEY":23,"EVENT_CODE":109,"CODE":5,"POINT1":1000,"POINT2":3000000}])",
      true);
  // Both the journey and the sector structures name 9103 as their mission_group_key, and this row
  // turns it into mission code 13054, which the event_get_point rows share.
  T::Manager::event_mission_group.LoadTable(R"([{"KEY":9103,"MISSION_CODE":13054}])", true);
  // One journey row gives 0 points, so the missions include one without a gain beside one worth
  // 50.
  T::Manager::event_get_point.LoadTable(
      R"([{"KEY":9101,"EVENT_CODE":108,"MISSION_CODE":13054,"POINT":50,"_DESC2":190112},
          {"KEY":9102,"EVENT_CODE":108,"MISSION_CODE":13054,"POINT":0,"_DESC2":190112},
          {"KEY":9103,"EVENT_CODE":109,"MISSION_CODE":13054,"POINT":20,"_DESC2":190112}])",
      true);
  // RANK_MIN and RANK_MAX are both 1, so each band covers first place alone.
  T::Manager::event_reward_rank.LoadTable(
      R"([{"KEY":1,"CODE":102,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":1},
          {"KEY":2,"CODE":103,"RANK_MIN":1,"RANK_MAX":1,"REWARD_GROUP":1}])",
      true);
  // The reward chain: REWARD_GROUP 1 is KEY 1 here, GROUP1 and GROUP2 are CODE values in
  // item_group, and each ITEM there is a KEY in item_base. Breaking one link would leave the
  // rewards without their items.
  T::Manager::item_group_reward.LoadTable(R"([{"KEY":1,"GROUP1":11,"GROUP2":12}])", true);
  T::Manager::item_group.LoadTable(
      R"([{"KEY":11001,"CODE":11,"ITEM":11010001,"NUM":5},{"KEY":12001,"CODE":12,"ITEM":21010001,"NUM":3}])", true);
  T::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"GRADE":2},{"KEY":21010001,"_NAME":100195,"GRADE":3}])",
                                  true);
}

// Builds a sector event halfway along its rewards. Its 700 points pass 100 and 500 but not 1000,
// and its 2500000 sector points pass 10000 and 500000 but not 3000000. Rows 21 and 22 are
// therefore met on both counts, and only 21 is marked as taken.
std::shared_ptr<Zov::Data::Target::EventStructureForSectorData> LookSector() {
  auto sector = std::make_shared<Zov::Data::Target::EventStructureForSectorData>();
  sector->event_code = 109;
  sector->reward_point_code = 5;
  sector->mission_group_key = 9103;
  sector->point = 700;
  sector->sector_point = 2500000;
  sector->grade_rank = 12;
  sector->reward_index = {21};
  return sector;
}

// The rebels mid-battle, the player's alliance past two of three rewards.
std::shared_ptr<Zov::Data::Target::EventStructureForRebelStrikesBackData> LookRebel(
    Zov::Data::Target::EventStructureForRebelStrikesBackData::RebelsState state) {
  namespace T = Zov::Table;
  // The value is a number written as a string. The lose_count of 2 set below stays under it.
  T::Manager::event_config.LoadTable(R"([{"KEY":"EVENT_DEFENSE_RETIRE_COUNT","VALUE":"5"}])", true);
  // Both scores stand between the second and third rows: 12500 personal points pass 1000 and 5000
  // but not 20000, and 96000 guild points pass 10000 and 50000 but not 200000.
  T::Manager::event_reward_point.LoadTable(
      R"([{"KEY":9131,"CODE":113,"POINT1":1000,"POINT2":10000},{"KEY":9132,"CODE":113,"POINT1":5000,"POINT2":50000},
          {"KEY":9133,"CODE":113,"POINT1":20000,"POINT2":200000}])",
      true);
  auto rebel = std::make_shared<Zov::Data::Target::EventStructureForRebelStrikesBackData>();
  rebel->event_code = 112;
  // The state is the one thing a caller can vary; the scores, ranks and rounds are the same in
  // each rebel look.
  rebel->state = state;
  rebel->personal_point = 12500;
  rebel->personal_rank = 14;
  rebel->guild_point = 96000;
  rebel->guild_rank = 3;
  rebel->now_round = 3;
  rebel->last_round = 10;
  rebel->lose_count = 2;
  rebel->rebel_count = 42;
  rebel->rebel_location = {312, 1045};
  // 5400 seconds ahead, so an hour and a half is left when the look is drawn. It is worked out
  // from the current clock and not fixed, so the time can't run out between runs.
  rebel->rebel_next_time = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) + 5400;
  // The first reward is taken, which leaves 9132 reached but still untaken.
  rebel->reward_index = {9131};
  return rebel;
}

// Reads a file below ZOV_SOURCE_DIR, or below the working directory when that is unset. A missing
// file gives an empty string without an error here, so a wrong path shows up only in what the
// table loader makes of it.
std::string DarkZoneRecordAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Draws the record page with three mails or with none. It makes sure the category exists, stores
// the badge counts, clears old mail, stores the new mail and only then gives the page the category
// id. The same id is used in every step and has to stay the same throughout.
void DarkZoneRecordLook(const Ref<UiFrame>& f, bool empty) {
  namespace P = Zov::Data::Source::Packet;
  namespace T = Zov::Table;
  IconTemplates();
  T::Manager::mail_base.LoadTable(DarkZoneRecordAsset("assets/tables/mail_base.txt"), true);
  T::Manager::mail_normal.LoadTable(DarkZoneRecordAsset("assets/tables/mail_normal.txt"), true);
  // The steps below rely on this category. Reset is called only when the lookup finds none, and
  // before this look has stored anything.
  if (!Zov::Data::Manager::Mail::GetCategoryByCategoryId("dark_zone_battle")) Zov::Data::Manager::Reset();
  // The counts have to agree with the mails built below: three in total, of which only look-dz-3
  // is unread. The empty look sets both to 0.
  Zov::X::Dict<P::PacketBadge> badges;
  P::PacketBadge records;
  records.unread = empty ? 0 : 1;
  records.total = empty ? 0 : 3;
  badges["7"] = records;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Badges>(badges)});
  // The manager is reached through static calls and outlives a single look, so mail from an
  // earlier look may still be stored. Without this line the empty look could show the three
  // records of the other one.
  Zov::Data::Manager::Mail::RemoveMailByCategoryId("dark_zone_battle");
  // Builds a mail header and returns it as a pointer to its base type, which the list below holds.
  // The parameters are taken by value and moved in, so each call owns its own map.
  auto record = [](const std::string& id, const std::string& type, const std::string& title, bool read, bool received,
                   Zov::X::Dict<std::string> params) {
    auto mail = std::make_shared<P::PacketMailHeader>();
    mail->message_id = id;
    mail->message_type = type;
    mail->title = title;
    // The same fixed time goes into each record, so the stored time does not change from run to
    // run.
    mail->send_time = 1767086000;
    mail->is_read = read;
    mail->is_recv = received;
    mail->message_params = std::move(params);
    return std::static_pointer_cast<P::PacketBaseMail>(mail);
  };
  std::vector<std::shared_ptr<P::PacketBaseMail>> mails;
  if (!empty) {
    // Flags and numbers in the parameters are written as strings. The records leave out different
    // keys on purpose of coverage: the second has no defender guild, the third has no lost power
    // at all. The value 2147483647 is the largest signed 32-bit number and tests the widest
    // figure.
    mails = {
        record("look-dz-3", "war_defence", "Vega Rook raided your fleet", false, true,
               {{"darkzone_type", "2"}, {"is_defender", "true"}, {"attacker_guild", "ORB"}, {"attacker_name", "Vega Rook"},
                {"attacker_server_id", "7"}, {"defender_guild", "NOVA"}, {"defender_name", "Commander"},
                {"defender_server_id", "12"}, {"owner_lost_power", "12000"}, {"opponent_lost_power", "2147483647"}}),
        record("look-dz-2", "war_attack", "Your raid on Iris Kade", true, false,
               {{"is_defender", "false"}, {"attacker_guild", "NOVA"}, {"attacker_name", "Commander"},
                {"defender_name", "Iris Kade"}, {"owner_lost_power", "3100"}, {"opponent_lost_power", "27500"}}),
        record("look-dz-1", "war_attack", kLongText, true, true,
               {{"is_defender", "false"}, {"attacker_name", "Commander"}, {"defender_name", kLongText},
                {"defender_guild", "LONGTAG"}})};
  }
  // Left at its defaults and sent in the same update as the mail, so the category receives its
  // list and its unreceived counts together.
  P::PacketCategoryCountInformation counts;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::SourceMailSetAndAdd>("dark_zone_battle", mails),
                                        std::make_shared<P::GetCategoryUnreceive>("dark_zone_battle", counts)});
  f.As<Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZoneRecord>()->SetData("dark_zone_battle");
}

// Registers looks under the type of the widget they draw. Nothing is loaded here: each function
// fills its tables and data only when its look runs. Some widgets are handed their data directly,
// while others ignore the frame argument and are reached through UpdateSourceData alone.
void AddEventSlotLooks(Looks& looks) {
  using RebelsState = Zov::Data::Target::EventStructureForRebelStrikesBackData::RebelsState;
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameRebelInfo;
  // Returns a look for one state. The state is captured by value, because the parameter no longer
  // exists when the look runs.
  auto rebelInfo = [](RebelsState state) {
    return [state](const Ref<UiFrame>& f) { f.As<UiFrameRebelInfo>()->Set(nullptr, LookRebel(state), nullptr); };
  };
  // Both looks use the same scores, so a difference between them comes from the state.
  looks[typeid(UiFrameRebelInfo)] = {{"", rebelInfo(RebelsState::Started)}, {"ready", rebelInfo(RebelsState::Ready)}};
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameRebelPointInfo;
  looks[typeid(UiFrameRebelPointInfo)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiFrameRebelPointInfo>()->Set(nullptr, LookRebel(RebelsState::Started)); }},
  };
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameRebelRewardInfo;
  looks[typeid(UiFrameRebelRewardInfo)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiFrameRebelRewardInfo>()->Set(nullptr, LookRebel(RebelsState::Started)); }},
  };
  looks[typeid(Items::UiFramePointItemSlot)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The tables come first, so the rows with code 7 and group 9103 exist before Set is given
         // a structure that names them.
         EventSlotTables();
         auto journey = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
         journey->event_code = 108;
         journey->reward_point_code = 7;
         journey->mission_group_key = 9103;
         // 12000 points pass the thresholds 1000 and 5000 but not 20000 or 100000. Row 11 is
         // taken, so row 12 is reached and still open.
         journey->point = 12000;
         journey->reward_index = {11};
         f.As<Items::UiFramePointItemSlot>()->Set(journey);
       }},
  };
  looks[typeid(Items::UiFrameSectortPointItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         EventSlotTables();
         f.As<Items::UiFrameSectortPointItem>()->Set(LookSector());
       }},
  };
  looks[typeid(Items::UiEventPageRankingItemSlot)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         EventSlotTables();
         // The slot gets no event structure, so this look also relies on Set accepting a null
         // pointer.
         f.As<Items::UiEventPageRankingItemSlot>()->Set(nullptr);
       }},
  };
  looks[typeid(Items::UiEventPageRankingAllItemSlot)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         EventSlotTables();
         f.As<Items::UiEventPageRankingAllItemSlot>()->Set(nullptr);
       }},
  };
  // Opened, the hub asks for the lobby, which the look test does not answer:
  // its titles and the deep edition's ended line show.
  using Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZoneMain;
  looks[typeid(UiDarkZoneMain)] = {{"", Nothing}};
  // Awake, the edition's page draws the state the data store announces.
  using Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZone;
  looks[typeid(UiDarkZone)] = {
      {"", [](const Ref<UiFrame>&) {
         namespace P = Zov::Data::Source::Packet;
         auto state = std::make_shared<P::EventStructureForDarkZone>();
         state->event_code = 110;
         state->battle_ticket = 2;
         state->force_value = 152340;
         // Each row holds the account id, the guild's short name and the player's name. The second
         // player has no guild and the third has the long name.
         const char* names[][3] = {{"dz-1", "ORB", "Vega Rook"}, {"dz-2", "", "Iris Kade"}, {"dz-3", "NOVA", kLongText}};
         // The points fall by 230 a row: 4120, 3890, 3660. Force follows from them as 100000 +
         // point * 10, so the first row has 141200 and the last 136600.
         int32_t point = 4120;
         for (const auto& n : names) {
           auto& target = state->target_list.emplace_back();
           target.account_id = n[0];
           target.guild_short_name = n[1];
           target.name = n[2];
           target.point = point;
           target.force = 100000 + point * 10;
           point -= 230;
         }
         Zov::Data::Manager::UpdateSourceData({state});
       }},
  };
  // Awake, the ranking draws the list the data store announces.
  using Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZoneRanking;
  looks[typeid(UiDarkZoneRanking)] = {
      {"", [](const Ref<UiFrame>&) {
         IconTemplates();
         namespace P = Zov::Data::Source::Packet;
         std::vector<P::RankingDarkZone> entries;
         const char* names[] = {"Vega Rook", "Iris Kade", "Rogue Warden", "Tarn Eske", kLongText};
         // Ranks start at 1 and drive the other values. Points are 7000 - rank * 350, from 6650
         // for the first down to 5250 for the fifth, and odd ranks have a guild while even ones
         // have none.
         int32_t rank = 1;
         for (const char* name : names) {
           // The reference is used only within this pass, since the next emplace_back may move the
           // vector's elements.
           auto& e = entries.emplace_back();
           e.rank = rank;
           e.account_id = "dz-" + std::to_string(rank);
           e.name = name;
           e.guild_short_name = rank % 2 ? "ORB" : "";
           e.point = 7000 - rank * 350;
           ++rank;
         }
         // The player's own entry is a copy of the fourth one, rank 4 with 5600 points, so the
         // same account stands both in the list and as the player's own. The index needs at least
         // four names above.
         auto mine = std::make_shared<P::RankingDarkZone>(entries[3]);
         Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RankingDarkZoneInfo>(entries, mine)});
       }},
  };
  // Open, the hall draws the entries the data store announces: ranks 1 and
  // 3 held, rank 2 empty.
  using Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZoneHallOfHonor;
  looks[typeid(UiDarkZoneHallOfHonor)] = {
      {"", [](const Ref<UiFrame>&) {
         IconTemplates();
         namespace P = Zov::Data::Source::Packet;
         // The position in the vector is not the rank: the second element holds rank 3. The gap at
         // rank 2 comes from having no entry for it, not from an empty entry.
         std::vector<P::RankingDarkZoneHallOfHonor> entries(2);
         entries[0].rank = 1;
         entries[0].account_id = "a";
         entries[0].name = "Vega Rook";
         entries[0].guild_short_name = "ORB";
         entries[0].force = 3120000;
         entries[0].like_count = 15;
         entries[1].rank = 3;
         entries[1].account_id = "c";
         entries[1].name = kLongText;
         // This entry sets no guild name, so the long name is drawn without one.
         entries[1].force = 1250000;
         entries[1].like_count = 2;
         auto info = std::make_shared<P::RankingDarkZoneHallOfHonorInfo>();
         info->ranking_data = entries;
         Zov::Data::Manager::UpdateSourceData({info});
       }},
  };
  // The records: a deep defence (sectors behind the names), an attack with
  // its attachment left, and a long name that must end inside its block.
  using Zov::Scene::Ui::Content::Event::DarkZone::UiDarkZoneRecord;
  looks[typeid(UiDarkZoneRecord)] = {
      {"", [](const Ref<UiFrame>& f) { DarkZoneRecordLook(f, false); }},
      {"empty", [](const Ref<UiFrame>& f) { DarkZoneRecordLook(f, true); }},
  };
  // The journey war in its third grade from the sample tables: three point
  // missions, five reward steps (the first taken) and a grade rank past the
  // listed thousand.
  using Zov::Scene::Ui::Content::Event::JourneyWar::UiJourneyWar;
  looks[typeid(UiJourneyWar)] = {
      {"", [](const Ref<UiFrame>&) {
         namespace T = Zov::Table;
         namespace P = Zov::Data::Source::Packet;
         // These tables are read from the source tree, so editing the sample files can change this
         // look. The keys set below, such as mission group 1 and reward 10821, refer to rows in
         // them.
         T::Manager::event_mission_stage.LoadTable(DarkZoneRecordAsset("assets/tables/event_mission_stage.txt"), false);
         T::Manager::event_mission_group.LoadTable(DarkZoneRecordAsset("assets/tables/event_mission_group.txt"), false);
         T::Manager::event_get_point.LoadTable(DarkZoneRecordAsset("assets/tables/event_get_point.txt"), false);
         T::Manager::event_reward_point.LoadTable(DarkZoneRecordAsset("assets/tables/event_reward_point.txt"), false);
         auto war = std::make_shared<P::EventStructureForJourneyWar>();
         war->event_code = 108;
         war->event_id = "event-108-1";
         // A fixed moment and not an offset from now, so the time left depends on the clock at the
         // time of the run.
         war->end_time = 4102444800;
         war->mission_group_key = 1;
         war->point = 2350;
         war->total_point = 4820;
         war->my_grade_rank = 1043;
         war->reward_index = {10821};
         war->rotate = 3;
         Zov::Data::Manager::UpdateSourceData({war});
       }},
  };
  // The ranking in the third grade of five: three grades reached, the
  // grade's list with a long name, and the player's own standing.
  using Zov::Scene::Ui::Content::Event::JourneyWar::UiJourneyWarRanking;
  looks[typeid(UiJourneyWarRanking)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         namespace P = Zov::Data::Source::Packet;
         IconTemplates();
         T::Manager::event_mission_stage.LoadTable(DarkZoneRecordAsset("assets/tables/event_mission_stage.txt"), false);
         auto data = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
         data->event_code = 108;
         data->rotate = 3;
         data->ranking = 12;
         data->point = 2350;
         // Keyed by the grade as a string, with one rank for each grade up to rotate 3. The entry
         // for grade 3 repeats the ranking of 12 set above, and the two should be kept equal.
         data->my_rank_list["1"] = 4;
         data->my_rank_list["2"] = 1043;
         data->my_rank_list["3"] = 12;
         // The player's data is set first; the grade's list follows through the store at the end
         // of this look.
         f.As<UiJourneyWarRanking>()->SetContent(data);
         std::vector<P::JourneyWarGradeRank> grade;
         const char* names[] = {"Iris Kade", "Tarn Eske", kLongText, "Lio Marsh", "Commander"};
         // The bound is written out, so it must not exceed the number of names. Points fall by 400
         // from 3900 to 2300 and are stored as strings, as is the grade in rotate, which matches
         // the data's 3. Only the second and fourth players have a guild.
         for (int i = 0; i < 5; ++i) {
           auto& e = grade.emplace_back();
           e.rank = i + 1;
           e.account_id = "look-jw-" + std::to_string(i);
           e.rotate = "3";
           e.point = std::to_string(3900 - i * 400);
           e.name = names[i];
           e.guild_short_name = i % 2 ? "ORB" : "";
         }
         auto mine = std::make_shared<P::JourneyWarUserRank>();
         // The player's points and rank repeat those given to SetContent. Rank 12 lies outside the
         // five listed, so the standing can't be found in the list and has to be sent on its own.
         mine->point = 2350;
         mine->my_grade_rank = 12;
         // The history list is passed empty, so this update carries only the grade's ranking and
         // the player's standing.
         Zov::Data::Manager::UpdateSourceData(
             {std::make_shared<P::JourneyWarRanking>(grade, std::vector<P::JourneyWarHistoryRank>{}, mine)});
       }},
  };
  // A scouted deep fleet: two pieces (one in each row), no nuclear module,
  // both captains with skills and five kinds of ships.
  using Zov::Scene::Ui::Content::Event::DrakZone::UiPopupFleetInfo;
  looks[typeid(UiPopupFleetInfo)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace P = Zov::Data::Source::Packet;
         IconTemplates();
         // Makes a piece with nothing but its item key set and returns it as a pointer to const,
         // the type the equipment map is filled with.
         auto piece = [](int32_t key) {
           auto item = std::make_shared<P::EquipItem>();
           item->item_key = key;
           return std::shared_ptr<const P::EquipItem>(item);
         };
         UiPopupFleetInfo::EquipItems equipment = {{"CommanderWeapon", piece(11010001)}, {"2305", piece(21010001)}};
         std::vector<UiPopupFleetInfo::HeroInfo> captains;
         captains.emplace_back("hero_1001", 30, "Vega", 0,
                               std::vector<std::pair<std::string, int32_t>>{{"s1", 3}, {"s2", 2}}, std::nullopt);
         captains.emplace_back("captain_02", 12, kLongText, 0, std::nullopt, std::nullopt);
         // Each ship in the map below has a row here. The KEY is a number in the table but a
         // string in the map, so a new ship has to be written both ways.
         Zov::Table::Manager::unit_ship.LoadTable(
             R"([{"KEY":1101,"GRADE":1,"KIND":1,"_NAME":300001},{"KEY":1102,"GRADE":2,"KIND":1,"_NAME":300002},
                 {"KEY":2101,"GRADE":1,"KIND":2,"_NAME":300004}])",
             true);
         // The last count is the largest signed 32-bit value, which tests the widest number beside
         // a short one such as 800.
         UiPopupFleetInfo::Ships ships = {{"1101", 12345}, {"1102", 800}, {"2101", 2147483647}};
         f.As<UiPopupFleetInfo>()->SetContent("[ORB] Vega Rook", 7, equipment, 0, 0, captains, ships);
       }},
  };
  // A title, a text that wraps and five captioned icons, one caption long.
  using Zov::Scene::Ui::Content::Event::UiFrameEventDescriptionSimple;
  looks[typeid(UiFrameEventDescriptionSimple)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto frame = f.As<UiFrameEventDescriptionSimple>();
         frame->SetContent(Zov::Extension::ToLocalize(190109), kLongText);
         // One AddIcon call for each caption, made after SetContent, so the icons join a frame
         // that already has its title and text.
         for (const char* caption : {"Relic", "Gold", "Ore", "Crystal", kLongText}) frame->AddIcon("", caption);
       }},
  };
  // The reward strip with more items than fit, and the grade box in the
  // third step of five with its mission and time left.
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameReward;
  looks[typeid(UiFrameReward)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         EventSlotTables();
         // Two items alternate to make six. Both keys come from the item_base rows that
         // EventSlotTables loads, so that call has to stay before this one.
         f.As<UiFrameReward>()->Set({11010001, 21010001, 11010001, 21010001, 11010001, 21010001});
       }},
  };
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameGrade;
  looks[typeid(UiFrameGrade)] = {
      {"", [](const Ref<UiFrame>& f) {
         namespace T = Zov::Table;
         // The grade steps and mission groups come from the sample tables, and rotate 3 and
         // mission_group_key 1 below are looked for in them.
         T::Manager::event_mission_stage.LoadTable(DarkZoneRecordAsset("assets/tables/event_mission_stage.txt"), false);
         T::Manager::event_mission_group.LoadTable(DarkZoneRecordAsset("assets/tables/event_mission_group.txt"), false);
         auto data = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
         data->event_code = 108;
         data->rotate = 3;
         data->mission_group_key = 1;
         // 200000 seconds is 2 days, 7 hours, 33 minutes and 20 seconds, so the time left has both
         // days and hours. Here the end is a time object made from the clock, not a plain count of
         // seconds as in the packets.
         data->end_time = Vantel::Utility::Timer::Now().AddSeconds(200000);
         // Set takes the structure itself and not the shared pointer, hence the dereference.
         f.As<UiFrameGrade>()->Set(*data);
       }},
  };
  // The ranking box on its first tab, the ranks past the thousand.
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameRanking;
  looks[typeid(UiFrameRanking)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         EventSlotTables();
         auto data = std::make_shared<Zov::Data::Target::EventStructureForJourneyWarData>();
         data->event_code = 108;
         // 6200 points pass 1000 and 5000 but not 20000, so with row 11 taken, row 12 is the open
         // reward. Both ranks below, 1043 and 2210, are above a thousand.
         data->point = 6200;
         data->ranking = 1043;
         data->rankingAll = 2210;
         data->reward_point_code = 7;
         data->mission_group_key = 9103;
         data->reward_index = {11};
         f.As<UiFrameRanking>()->Set(data);
       }},
  };
  // A threshold reached and not taken: open, with its dot.
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameEventUnidentifiedSignalRewardItem;
  looks[typeid(UiFrameEventUnidentifiedSignalRewardItem)] = {
      {"", [](const Ref<UiFrame>& f) {
         IconTemplates();
         // One threshold of 100000, which the 250000 points below clearly pass. No reward index is
         // set on the signal, so the reward counts as not taken.
         Zov::Table::Manager::event_reward_point.LoadTable(R"([{"KEY":1802,"EVENT_CODE":118,"POINT1":100000}])", true);
         auto signal = std::make_shared<Zov::Data::Source::Packet::EventStructureForUnidentifiedSignal>();
         signal->event_code = 118;
         signal->point = 250000;
         // The signal is stored before Set runs, because Set is given only the table row and none
         // of the points.
         Zov::Data::Manager::UpdateSourceData({signal});
         // The row is fetched back by its key, so 1802 has to match the KEY loaded above.
         f.As<UiFrameEventUnidentifiedSignalRewardItem>()->Set(Zov::Table::Manager::event_reward_point.GetItem(1802));
       }},
  };
  // Ten lines: the box at its largest.
  using Zov::Scene::Ui::Content::Event::Popup::UiEventGetPointPopup;
  looks[typeid(UiEventGetPointPopup)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Builds the JSON array by hand. It starts as a lone bracket, so a length above 1 means
         // that a row is already there and a comma is needed. The closing bracket is added when
         // the table is loaded.
         std::string rows = "[";
         for (int key = 9201; key <= 9210; ++key) {
           if (rows.size() > 1) rows += ",";
           // The points follow from the key: 9201 gives 250, 9202 gives 500, and so on up to 2500
           // for 9210.
           rows += R"({"KEY":)" + std::to_string(key) + R"(,"EVENT_CODE":101,"MISSION_CODE":13054,"POINT":)" +
                   std::to_string((key - 9200) * 250) + R"(,"_DESC2":190112})";
         }
         Zov::Table::Manager::event_get_point.LoadTable(rows + "]", true);
         // The two arguments repeat the EVENT_CODE and MISSION_CODE of the rows built above. If
         // they differed, the rows would not belong to the event and mission asked for.
         f.As<UiEventGetPointPopup>()->SetContents(101, 13054);
       }},
  };
  using Zov::Scene::Ui::Content::Event::Frame::UiFrameEventInfo;
  looks[typeid(UiFrameEventInfo)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiFrameEventInfo>()->Set(LookSector()); }},
  };
  using Zov::Scene::Ui::Content::Event::Popup::UiEventRankingPopup;
  looks[typeid(UiEventRankingPopup)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Makes an entry from a name and a guild, with the same portrait for everyone, so the
         // entries differ only in their text.
         auto entry = [](const char* name, const char* guild) {
           Zov::Data::Target::RankingSlot e;
           e.name = name;
           e.guild_short_name = guild;
           e.profile_image = "hero_1001";
           return e;
         };
         // Two groups, keyed "1" and "2", hold four entries and two. They mix players with and
         // without a guild, and each group has a long name: one with a guild beside it, one
         // without.
         f.As<UiEventRankingPopup>()->SetContent(
             Zov::Extension::ToLocalize(100621), UiEventRankingPopup::eType::Record_Ranking,
             {{"1", {entry("Ada", "ORB"), entry("Bo", ""), entry("Cyrus the Long-Named Commander", "VEGA"), entry("Di", "")}},
              {"2", {entry("Eve", "ORB"), entry(kLongText, "")}}});
       }},
  };
}

// Built during static initialisation, so the looks above are handed over without a call from this
// file. Nothing else here refers to AddEventSlotLooks.
const LookArea kEventSlotsArea(AddEventSlotLooks);

}  // namespace
}  // namespace UiWidgetsTest
