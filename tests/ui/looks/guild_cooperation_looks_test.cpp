// The guild research screens in the look test: the page with every group
// open to a level (a recommended research, an upgrade counting down, locked
// grades), the donation popup with its three priced buttons and a running
// donation time, the instant donation and the upgrade popup.
#include "looks.h"

#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/records/task_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/guild_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "screens/guild/cooperation/daily_quest/ui_guild_daily_quest.h"
#include "screens/guild/cooperation/daily_quest/ui_popup_reward_all.h"
#include "screens/guild/cooperation/help/ui_guild_support.h"
#include "screens/guild/cooperation/kickback/ui_guild_kickback.h"
#include "screens/guild/cooperation/mission/ui_guild_mission.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_cooperation.h"
#include "screens/guild/cooperation/mission/ui_guild_mission_progress.h"
#include "screens/guild/cooperation/research/ui_guild_research.h"
#include "screens/guild/cooperation/research/ui_guild_research_donation_info.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation.h"
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation_immediate.h"
#include "screens/guild/cooperation/store/ui_guild_store.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_history.h"
#include "screens/guild/cooperation/store/ui_popup_guild_store_item.h"
#include "ui/kit/element_toggle_group.h"

namespace UiWidgetsTest {
namespace {

namespace CoopLooksP = Zov::Data::Source::Packet;
namespace CoopLooksR = Zov::Scene::Ui::Content::Guild::GuildResearch;

// Builds one research record from the values the looks vary. Only an upgrading research gets an
// end time; the others have 0. The end time is a fixed second far ahead, so the countdown is still
// running when the test is drawn, but the time left depends on the day. The same helper feeds the
// posted list and the popups, which keeps the two alike.
CoopLooksP::GuildResearch CoopLooksResearch(int32_t key, int32_t level, int32_t now, int32_t max, int32_t upgrading,
                                            int32_t recommended) {
  CoopLooksP::GuildResearch r;
  r.research_key = key;
  r.guild_id = "7";
  r.level = level;
  r.now_point = now;
  r.max_point = max;
  r.is_upgrading = upgrading;
  r.is_recommended = recommended;
  r.start_time = 1'700'000'000;
  r.end_time = upgrading ? 2'000'000'000 : 0;
  return r;
}

// Puts everything the research looks read into the tables and the store. Tables go first, so the
// rows the records refer to by key exist when the update is sent out. Each research look calls
// this itself and so does not depend on another look having run before it.
void CoopLooksPost() {
  // This single ability row is the one that ABILITY_KEY 1 names in all four skill rows below.
  Zov::Table::Manager::ability_base.LoadTable(R"([{"KEY":1,"TYPE":"all","ABILITY":"ship_atk","TARGET":"all"}])", false);
  // Keys 1 to 3 are of GRADE 1 and key 11 is of GRADE 2. Only keys 1 and 2 get a record in the
  // list below, so 3 and 11 show a research that has a table row but no progress.
  Zov::Table::Manager::skill_guild.LoadTable(
      R"([{"KEY":1,"_NAME":101661,"ABILITY_KEY":1,"GRADE":1,"MAX_LEVEL":10,"EXP":100,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"_DESC1":101661,"VALUE":1.5},)"
      R"({"KEY":2,"_NAME":100335,"ABILITY_KEY":1,"GRADE":1,"MAX_LEVEL":10,"EXP":100,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"_DESC1":100335,"VALUE":1.5},)"
      R"({"KEY":3,"_NAME":100337,"ABILITY_KEY":1,"GRADE":1,"MAX_LEVEL":10,"EXP":100,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"_DESC1":100337,"VALUE":1.5},)"
      R"({"KEY":11,"_NAME":101939,"ABILITY_KEY":1,"GRADE":2,"MAX_LEVEL":10,"EXP":200,"EXP_FACTOR":1,"EXP_DEVISION":5,"GP1":50,"GP2":10,"_DESC1":101939,"VALUE":1.5}])",
      false);
  // Research 1 is at level 2 with 700 of 1500 points and is the recommended one. Research 2 has
  // its points full, 1000 of 1000, and is upgrading, so it is the one with an end time.
  std::vector<CoopLooksP::GuildResearch> list = {CoopLooksResearch(1, 2, 700, 1500, 0, 1),
                                                 CoopLooksResearch(2, 1, 1000, 1000, 1, 0)};
  auto state = std::make_shared<CoopLooksP::GuildResearchState>();
  state->honor_point = 1'234'567;
  // The three buttons are told apart by their text keys, button_state_1 to button_state_3, and
  // indexing creates each entry. The prices have four, five and seven digits, so the labels are
  // tried at different widths.
  Zov::X::Dict<CoopLooksP::ResearchButtonData> buttons;
  buttons["button_state_1"].type = "metal";
  buttons["button_state_1"].value = 1200;
  buttons["button_state_2"].type = "gas";
  buttons["button_state_2"].value = 45'000;
  buttons["button_state_3"].type = "gold";
  buttons["button_state_3"].value = 3'500'000;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<CoopLooksP::GuildResearchList>(list), state,
                                        std::make_shared<CoopLooksP::GuildResearchButtonState>(buttons)});
}

// Three store items: one sold out to the player, one asked for and empty,
// one in stock; the player is an officer of a guild with points.
std::vector<CoopLooksP::GuildStoreItemInfoData> CoopLooksStore() {
  // The limits here only make sense together with the counts set below: KEY joins a table row to
  // its stock record. Row 2 has both limits at 0, while rows 1 and 3 have a limit the player's
  // purchases can be held against.
  Zov::Table::Manager::store_guild.LoadTable(
      R"([{"KEY":1,"ITEM":11010001,"_NAME":101661,"GP2":200,"GP3":100,"ORDER_LIMIT":10,"BUY_LIMIT":2,"PLANET_KEY":"0"},)"
      R"({"KEY":2,"ITEM":11010001,"_NAME":100335,"GP2":12500,"GP3":100,"ORDER_LIMIT":0,"BUY_LIMIT":0,"PLANET_KEY":"0"},)"
      R"({"KEY":3,"ITEM":11010001,"_NAME":100337,"GP2":80,"GP3":300,"ORDER_LIMIT":20,"BUY_LIMIT":5,"PLANET_KEY":"0"}])",
      false);
  std::vector<CoopLooksP::GuildStoreItemInfoData> list(3);
  // Keys run from 1 so that each record meets its table row, and the item number repeats the ITEM
  // of those rows. A fourth record would need a fourth row.
  for (int i = 0; i < 3; ++i) {
    list[static_cast<size_t>(i)].key = i + 1;
    list[static_cast<size_t>(i)].item = 11010001;
  }
  // Item 1 has 3 in stock, but the player has bought 2 of a BUY_LIMIT of 2, so it is sold out to
  // this player only. Item 2 gets requests and no quantity. Item 3 has 12 in stock with 1 of 5
  // bought, so it can still be bought.
  list[0].quantity = 3;
  list[0].buy_count = 2;
  list[1].request_count = 4;
  list[2].quantity = 12;
  list[2].buy_count = 1;
  auto guild = std::make_shared<CoopLooksP::Guild>();
  guild->guild_id = 7;
  guild->point = 1'234'567;
  // A -1 has every bit set, so a permission bit tested in one of these four words is found on.
  // That is what makes the player an officer here.
  guild->permissions = {-1, -1, -1, -1};
  auto resources = std::make_shared<CoopLooksP::Resource>();
  resources->honor_point = 98'765;
  // MyGuild carries the same id, 7, as the guild posted with it; the two have to agree for the
  // guild to be the player's own.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<CoopLooksP::MyGuild>(7, 1), guild, resources,
                                        std::make_shared<CoopLooksP::GuildStoreInfo>(list)});
  // The list is also returned, so a popup look can pick the very record it has posted; the page
  // looks ignore it.
  return list;
}

// Two offered missions, accepts left, a list renewal an hour away.
void CoopLooksMissions() {
  // The two quests differ in their number of rewards: quest 1 has R1 and R2 only, quest 2 fills R1
  // to R4.
  Zov::Table::Manager::guild_quest.LoadTable(
      R"([{"KEY":1,"_NAME":102146,"GRADE":1,"TIME":3600,"R1":500,"R2":300},)"
      R"({"KEY":2,"_NAME":102146,"GRADE":3,"TIME":7200,"R1":1000,"R2":800,"R3":400,"R4":100}])",
      false);
  auto info = std::make_shared<CoopLooksP::GuildMissionInfo>();
  // The quests are offered in the order 2, 1, unlike the table, so an order taken from the table
  // would show.
  info->quest_list = {2, 1};
  info->quest_left_count = 3;
  info->next_refresh_time = 2'000'000'000;
  std::vector<CoopLooksP::GuildMission> mine(3);
  // The three missions get ids 10, 11, 12 and quests 1, 2, 1. The first is in state 1 and the
  // other two in state 2.
  for (int i = 0; i < 3; ++i) {
    auto& m = mine[static_cast<size_t>(i)];
    m.id = 10 + i;
    m.quest_key = 1 + i % 2;
    m.start_time = 1'700'000'000;
    // The last mission ended 100 seconds after its start, which is in the past; the other two end
    // far ahead. So state 2 appears both with time left and with time over.
    m.end_time = i == 2 ? 1'700'000'100 : 2'000'000'000;
    m.state = i == 0 ? 1 : 2;
    m.is_paid = 1;
    m.helper_name = kLongText;
  }
  info->quest_my_list = mine;
  std::vector<CoopLooksP::GuildMission> shared = mine;
  // The loop changes a copy, so the player's own list set above keeps its states. In the shared
  // list state 2 becomes 3 and anything else becomes 1: the states 1, 2, 2 turn into 1, 3, 3.
  for (auto& m : shared) {
    m.owner_name = kLongText;
    m.owner_account_id = "someone";
    m.state = m.state == 2 ? 3 : 1;
  }
  info->quest_help_list = shared;
  info->help_left_count = 2;
  Zov::Data::Manager::UpdateSourceData({info});
}

// Looks that draw from the store post their data in their own body, before the frame is filled.
// Keep that order in a new look, otherwise it draws whatever an earlier look left behind.
void AddGuildCooperationLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Guild::UiGuildSupport)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<CoopLooksP::GuildSupportData> list(3);
         for (int i = 0; i < 3; ++i) {
           auto& r = list[static_cast<size_t>(i)];
           r.id = i + 1;
           r.account_id = i == 0 ? "" : "someone";
           r.task_type = "repair_ship";
           // The counts come out as 0, 2 and 4 of 10, so one bar is empty and two are partly
           // filled.
           r.support_count = 2 * i;
           r.max_support_count = 10;
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<CoopLooksP::GuildSupport>(list)});
         f.As<Zov::Scene::Ui::Content::Guild::UiGuildSupport>()->SetContent();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildBribery::UiGuildKickback)] = {
      {"", [](const Ref<UiFrame>& f) {
         std::vector<CoopLooksP::GuildKickbackStatusData> list(3);
         for (int i = 0; i < 3; ++i) {
           list[static_cast<size_t>(i)].item_key = 11010001;
           // Counts of 10, 20 and 30 keep the three rows apart, as they share one item and one
           // expiry time.
           list[static_cast<size_t>(i)].item_count = 10 * (i + 1);
           list[static_cast<size_t>(i)].expire_time = 2'000'000'000;
         }
         Zov::Data::Manager::UpdateSourceData({std::make_shared<CoopLooksP::GuildKickbackStatus>(list)});
         // The page takes the store's form of the data, not the packet, so the status is read back
         // after the post. If the store has none, the page is left unfilled.
         if (auto status = Zov::Data::Manager::Guild::GuildKickbackStatus()) {
           f.As<Zov::Scene::Ui::Content::Guild::GuildBribery::UiGuildKickback>()->OnGuildKickbackStatus(*status);
         }
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupRewardAll)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::X::OrderedMap<std::string, int32_t> rewards;
         // The reward map is keyed by the item number as text, not as an integer.
         rewards["11010001"] = 1'234;
         f.As<Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiPopupRewardAll>()->SetData(true, rewards);
       }},
  };
  // This look and the three after it post the same missions and differ only in the page, so a
  // change in CoopLooksMissions reaches all four.
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMission)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksMissions();
         f.As<Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMission>()->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMissionProgress)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksMissions();
         f.As<Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMissionProgress>()->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMissionCooperation)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksMissions();
         f.As<Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMissionCooperation>()->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMissionAccept)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksMissions();
         f.As<Zov::Scene::Ui::Content::Guild::GuildMission::UiGuildMissionAccept>()->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildStore::UiGuildStore)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksStore();
         f.As<Zov::Scene::Ui::Content::Guild::GuildStore::UiGuildStore>()->Refresh();
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreItem)] = {
      {"buy", [](const Ref<UiFrame>& f) {
         auto list = CoopLooksStore();
         // Index 2 is the item in stock that is still under its buying limit.
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreItem>()->SetBuyContent(list[2], 1);
       }},
      {"order", [](const Ref<UiFrame>& f) {
         auto list = CoopLooksStore();
         // Index 1 is the item with requests and no stock, the case an order is for.
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreItem>()->SetOrderContent(list[1], 1, 1);
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiGuildDailyQuest)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Two daily quests (one box taken, one open) and a random one.
         Zov::Table::Manager::guild_attendance.LoadTable(
             R"([{"KEY":1,"_NAME":108901,"_DESC":108902,"POINT1":100,"POINT2":300,"POINT3":600,"POINT4":1000,"POINT5":1500},)"
             R"({"KEY":2,"_NAME":108903,"_DESC":108904,"POINT1":5,"POINT2":10,"POINT3":20},)"
             R"({"KEY":3,"_NAME":108905,"_DESC":108906,"POINT1":50,"POINT2":150,"POINT3":300}])",
             false);
         auto info = std::make_shared<CoopLooksP::GuildDailyQuestInfo>();
         // Quest 1 with 640 points has passed 100, 300 and 600 but not 1000. Quest 2 at 0 is below
         // its first step of 5, and quest 3 is far beyond its last step of 300. The map keys are
         // the table keys as text.
         info->type1["1"] = 640;
         info->type1["2"] = 0;
         info->type2["3"] = 12'345;
         CoopLooksP::GuildCoopMission taken;
         taken.mission_key = 1;
         // Quest 1 has its first step marked as already rewarded; no other quest has a status
         // record.
         taken.rewarded = {1};
         Zov::Data::Manager::UpdateSourceData(
             {info, std::make_shared<CoopLooksP::GuildDailyQuestStatus>(std::vector{taken}),
              std::make_shared<CoopLooksP::GuildNextRefreshTime>(int64_t{2'000'000'000})});
         auto page = f.As<Zov::Scene::Ui::Content::Guild::GuildDailyQuest::UiGuildDailyQuest>();
         if (page->tabGroup) {
           // The first tab is selected and its change handler is then run explicitly, after the
           // post above, so the handler finds the quests in the store.
           page->tabGroup->Select(0, false);
           page->tabGroup->ExecuteOnToggleChange(0, true);
         }
       }},
  };
  looks[typeid(Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreHistory)] = {
      {"", [](const Ref<UiFrame>& f) {
         // Called for the table rows and the store data; the returned list is not needed. The
         // store keys 1 to 3 used below are keys of those rows.
         CoopLooksStore();
         std::vector<CoopLooksP::GuildStoreHistoryData> history(3);
         const char* names[] = {"Rin", "Kael of the Long Name Fleet", "Osk"};
         // The loop takes a name for each entry, so names must be at least as long as history. The
         // middle entry has type 1 and the outer two type 0; the quantities are 2, 3 and 4.
         for (size_t i = 0; i < history.size(); ++i) {
           history[i].type = i == 1 ? 1 : 0;
           history[i].nickname = names[i];
           history[i].store_key = static_cast<int32_t>(i + 1);
           history[i].quantity = static_cast<int32_t>(i + 2);
           history[i].time = 1'700'000'000;
         }
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreHistory>()->SetContent(history);
       }},
      {"empty", [](const Ref<UiFrame>& f) {
         // Shows the popup with no entries at all; nothing is posted for it.
         f.As<Zov::Scene::Ui::Content::Popup::UiPopupGuildStoreHistory>()->SetContent({});
       }},
  };
  looks[typeid(CoopLooksR::UiGuildResearch)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksPost();
         auto page = f.As<CoopLooksR::UiGuildResearch>();
         // The page is updated from the list the store made of the posted packets, and is skipped
         // if there is none.
         if (auto list = Zov::Data::Manager::Guild::GuildResearch()) page->UpdateResearchContainer(*list);
       }},
  };
  looks[typeid(CoopLooksR::Popup::UiPopupGuildResearchDonation)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksPost();
         // The values repeat those posted for research 1, so the popup and the store tell the same
         // story. Change both places together.
         f.As<CoopLooksR::Popup::UiPopupGuildResearchDonation>()->SetContent(CoopLooksResearch(1, 2, 700, 1500, 0, 1));
       }},
      {"max_level", [](const Ref<UiFrame>& f) {
         CoopLooksPost();
         // Level 10 equals the MAX_LEVEL of the skill row, with no points left to collect. The
         // store still holds this research at level 2, so the finished level comes from the
         // argument alone.
         f.As<CoopLooksR::Popup::UiPopupGuildResearchDonation>()->SetContent(CoopLooksResearch(1, 10, 0, 0, 0, 0));
       }},
  };
  looks[typeid(CoopLooksR::Popup::UiPopupGuildResearchDonationImmediate)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksPost();
         f.As<CoopLooksR::Popup::UiPopupGuildResearchDonationImmediate>()->SetContent(
             CoopLooksResearch(1, 2, 700, 1500, 0, 1));
       }},
  };
  looks[typeid(CoopLooksR::Popup::UiPopupGuildResearchDonationProgress)] = {
      {"", [](const Ref<UiFrame>& f) {
         CoopLooksPost();
         // This is research 2 as posted. Its upgrading flag of 1 gives it the far end time,
         // without which there would be nothing to count down.
         f.As<CoopLooksR::Popup::UiPopupGuildResearchDonationProgress>()->SetContent(
             CoopLooksResearch(2, 1, 1000, 1000, 1, 0));
       }},
  };
}

// Registers all the guild cooperation looks during static initialisation.
const LookArea kGuildCooperationLookArea(&AddGuildCooperationLooks);

}  // namespace
}  // namespace UiWidgetsTest
