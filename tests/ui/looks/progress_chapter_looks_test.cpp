// The platform missions popup and the chapter's popups in the look test:
// a platform with one ready and one open mission, a chapter of five
// missions in every state with its rewards, one chapter mission and the
// chapter-complete screen.
#include "looks.h"

#include <memory>
#include <string>

#include "data/records/mission_records.h"
#include "data/records/module_records.h"
#include "data/state/progress/chapter_targets.h"
#include "data/state/progress/missions.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "screens/progress/chapter/ui_popup_chapter_mission.h"
#include "screens/progress/chapter/ui_popup_chapter_reward.h"
#include "screens/progress/mission/ui_popup_mission_platform.h"

namespace UiWidgetsTest {
namespace {

namespace ChapterLooks = Zov::Scene::Ui::Content::Chapter;
namespace PlatformLooks = Zov::Scene::Ui::Content::Mission;
namespace ChapterPackets = Zov::Data::Source::Packet;

// Stores two platform missions. The table gives the goal and the text, the records give the
// progress, and the two meet through the mission's key.
void PlatformLooksPost() {
  Zov::Table::Manager::mission_platform.LoadTable(
      R"([{"KEY":1,"VALUE":5,"_DESC2":101782},{"KEY":2,"VALUE":12000,"_DESC2":101782,"SHORT_CUT_TYPE":1,"SHORT_CUT1":3}])",
      true);
  auto missions = std::make_shared<ChapterPackets::PlatformMissionData>();
  // Each row is id, value and flags. Mission 1 stands at 5 of 5 with flags 2, mission 2 at 2,500
  // of 12,000 with flags 1. Flags are not worked out from the value here, so a changed value may
  // need its flags changed by hand.
  const int values[][3] = {{1, 5, 2}, {2, 2500, 1}};
  for (const auto& v : values) {
    ChapterPackets::Mission m;
    // The record carries the id as text; "1" stands for the table row with KEY 1.
    m.mission_id = std::to_string(v[0]);
    m.value = v[1];
    m.flags = v[2];
    missions->platform_missions.push_back(m);
  }
  Zov::Data::Manager::UpdateSourceData({missions});
}

void ChapterLooksPost() {
  Zov::Table::Manager::chapter_base.LoadTable(
      R"([{"KEY":10002,"CHAPTER_NO":2,"CHAPTER_STRING":"2","TITLE":101782,"R1":5000,"R2":3000,"CREDIT":100,)"
      R"("ENDING_SHORTCUT_GROUP":0}])",
      true);
  // Five missions with the same goal of 10 and the same rewards, so they differ only by the
  // progress posted below. The closing bracket is added in the LoadTable call.
  std::string rows = "[";
  for (int key = 1; key <= 5; ++key) {
    rows += (key > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(key) +
            R"(,"VALUE":10,"_DESC2":101782,"R2":1000,"CREDIT":50})";
  }
  Zov::Table::Manager::chapter_mission.LoadTable(rows + "]", true);
  auto info = std::make_shared<ChapterPackets::ChapterInfo>();
  // This is the CHAPTER_NO of the row above, not its KEY of 10002.
  info->chapter_number = 2;
  // The writes below go through this pointer, so it is set before them.
  info->chapter_data = std::make_shared<ChapterPackets::ChapterData>();
  info->chapter_data->cut_scene = true;
  // Each row is value and flags, with the goal at 10: two missions have reached it with flags 3,
  // and the others stand at 4, 0 and 7 with flags 1.
  const int values[][2] = {{10, 3}, {10, 3}, {4, 1}, {0, 1}, {7, 1}};
  for (int i = 0; i < 5; ++i) {
    ChapterPackets::ChapterMission m;
    // Ids start at 1 while the array starts at 0, so values[2] belongs to mission "3". The count
    // of five is written in the table loop, the array and this loop, and has to be changed in all
    // of them together.
    m.mission_id = std::to_string(i + 1);
    m.value = values[i][0];
    m.flags = values[i][1];
    info->chapter_data->mission_list.push_back(m);
  }
  Zov::Data::Manager::UpdateSourceData({info});
}

void AddChapterLooks(Looks& looks) {
  // Every popup here has an unnamed look, opened with nothing done to it, and a named one that
  // supplies its data.
  looks[typeid(PlatformLooks::UiPopupMissionPlatform)] = {
      {"", Nothing},
      {"missions",
       [](const Ref<UiFrame>& frame) {
         // The post has to run first, because the next statement reads the missions back from the
         // store.
         PlatformLooksPost();
         frame.As<PlatformLooks::UiPopupMissionPlatform>()->UpdateByPlatformMissions(
             Zov::Data::Manager::Mission::PlatformMissions());
       }},
  };
  looks[typeid(ChapterLooks::UiPopupChapterMission)] = {
      {"", Nothing},
      {"chapter",
       [](const Ref<UiFrame>& frame) {
         ChapterLooksPost();
         // SetContent takes no arguments, so the chapter has to be in the store already.
         frame.As<ChapterLooks::UiPopupChapterMission>()->SetContent();
       }},
  };
  looks[typeid(ChapterLooks::UiPopupChapterMissionReward)] = {
      {"", Nothing},
      {"mission",
       [](const Ref<UiFrame>& frame) {
         ChapterLooksPost();
         auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
         // Counted from zero, this is the third posted mission: id "3", at 4 of 10, so the popup
         // shows one still in progress.
         frame.As<ChapterLooks::UiPopupChapterMissionReward>()->Set(chapter->MissionList().at(2));
       }},
  };
  looks[typeid(ChapterLooks::UiPopupChapterReward)] = {
      {"", Nothing},
      {"reward",
       [](const Ref<UiFrame>& frame) {
         // Both maps are keyed by text, resources by name and items by item id. The amounts 100
         // and 5000 repeat CREDIT and R1 of the chapter row, but are passed directly, as this look
         // posts no chapter.
         ChapterLooks::UiPopupChapterReward::RewardMap resources, items;
         resources["credit"] = 100;
         resources["metal"] = 5000;
         items["11010001"] = 3;
         // The chapter is given twice, as the number 2 and as the text "2", like CHAPTER_NO and
         // CHAPTER_STRING in the table.
         frame.As<ChapterLooks::UiPopupChapterReward>()->Set(2, resources, items, "2");
       }},
  };
}

// Hands the chapter and platform looks to the test during static initialisation.
const LookArea kChapterLooks(AddChapterLooks);

}  // namespace
}  // namespace UiWidgetsTest
