// The tutorial focus overlay in the look test: the overlay dimmed around one
// target, a focus object, each effect (the bubble with a long description)
// and the developer page listing targets that were not found.
#include "looks.h"

#include <memory>
#include <string>

#include "data/records/mission_records.h"
#include "data/state/progress/missions.h"
#include "data/state/state_seams.h"
#include "data/store/local/local_seams.h"
#include "data/store/categories/mission.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/widget.h"
#include "screens/progress/achievement/ui_achievement.h"
#include "screens/progress/chapter/ui_popup_chapter_story.h"
#include "screens/progress/focus/focus_effects.h"
#include "screens/progress/focus/ui_focus.h"
#include "screens/progress/focus/ui_focus_object.h"
#include "screens/progress/focus/ui_frame_background.h"
#include "screens/progress/mission/ui_mission.h"
#include "screens/progress/mission/ui_popup_mission_reward_general.h"
#include "screens/rewards/ui_daily_welcome.h"
#include "screens/rewards/ui_dailyattendance.h"
#include "screens/rewards/ui_dailyquest.h"
#include "screens/rewards/ui_frame_comeback_attendance.h"
#include "screens/rewards/ui_module_reward_center.h"
#include "screens/rewards/ui_popup_daily_quest_item_info.h"
#include "screens/rewards/ui_reward_popups.h"
#include "data/records/guidance_records.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"

namespace UiWidgetsTest {
namespace {

namespace Focus = Zov::Scene::Ui::Content::Focus;
namespace MissionLooks = Zov::Scene::Ui::Content::Mission;
namespace RewardLooks = Zov::Scene::Ui::Content::Module::RewardCenter;

// A week of attendance rewards. (The reward menu is not posted: the HUD's
// reward banners of earlier looks would hear it.)
void RewardLooksPost() {
  // KEY runs from 0 to 3 while SORT_REWARD runs from 1 to 4, so one cannot stand in for the other
  // when rows are added.
  Zov::Table::Manager::event_base.LoadTable(
      R"([{"KEY":0,"_NAME":101388,"SORT_REWARD":1},{"KEY":1,"_NAME":101936,"SORT_REWARD":2},)"
      R"({"KEY":2,"_NAME":100926,"SORT_REWARD":3},{"KEY":3,"_NAME":102282,"SORT_REWARD":4}])",
      true);
  // The reward rows form a chain: attendance row 1 names reward group 9001, whose GROUP1 names the
  // CODE that the seven item rows built below share. A change to one of these numbers has to be
  // made in all three tables, or the week loses its items.
  Zov::Table::Manager::item_attendance.LoadTable(R"([{"KEY":1,"REWARD_GROUP":9001}])", true);
  Zov::Table::Manager::item_group_reward.LoadTable(R"([{"KEY":9001,"GROUP1":9001}])", true);
  std::string rows = "[";
  // One item row per day, with the key and amount taken from the day: day 1 gives KEY 9001001 and
  // NUM 100, day 7 gives KEY 9001007 and NUM 700.
  for (int d = 1; d <= 7; ++d) {
    // The comma goes in front of each row but the first, so the joined text stays a valid JSON
    // array. The std::string around the first literal is what lets + join it to the plain
    // character pointer on its left.
    rows += (d > 1 ? "," : "") + std::string(R"({"KEY":)") + std::to_string(9001000 + d) +
            R"(,"CODE":9001,"ITEM":11010001,"NUM":)" + std::to_string(100 * d) + "}";
  }
  Zov::Table::Manager::item_group.LoadTable(rows + "]", true);
}

// A recommended mission ready to claim, general ones in progress, each named
// by its description, and a box two missions away.
void MissionLooksPost() {
  // The mission lists tell the trigger hub of each mission's state; a look has no hub.
  auto& state = Zov::Data::StateSeamsOf();
  // The reference reaches the shared seams, so the stub stays in place after this call. A handler
  // that is already set is kept.
  if (!state.ReportTriggerMissionState) state.ReportTriggerMissionState = [](const std::string&, int32_t) {};
  // The KEYs here are the mission ids posted below, and VALUE is what their progress is measured
  // against: 10, 5000 and 3.
  Zov::Table::Manager::mission_main.LoadTable(
      R"([{"KEY":1,"KIND":1,"SORT":1,"CODE":13001,"_DESC2":106901,"VALUE":10,"GET_EXP":120,"RESOURCE1":5000,)"
      R"("RESOURCE2":2500,"CREDIT":50,"REWARD":1},)"
      R"({"KEY":2,"KIND":2,"SORT":1,"CODE":13002,"_DESC2":106902,"VALUE":5000,"SHORT_CUT1":9,"SHORT_CUT_TYPE":1},)"
      R"({"KEY":3,"KIND":2,"SORT":2,"CODE":13004,"_DESC2":106904,"VALUE":3}])",
      false);
  // The box counts up to 10 missions; the extra record posted below is for this KEY and stands at
  // 8, which leaves the two.
  Zov::Table::Manager::mission_main_extra.LoadTable(R"([{"KEY":1,"MISSION_COUNT":10,"REWARD_GROUP":1}])", false);
  auto datas = std::make_shared<Zov::Data::Source::Packet::MissionDatas>();
  // Each row is mission id, value, flags. Mission 1 stands at 10 of 10 with flags 2, mission 2 at
  // 1234 of 5000 and mission 3 at 1 of 3, both with flags 1.
  const int values[][3] = {{1, 10, 2}, {2, 1234, 1}, {3, 1, 1}};
  for (const auto& v : values) {
    Zov::Data::Source::Packet::Mission m;
    m.mission_id = std::to_string(v[0]);
    m.value = v[1];
    m.flags = v[2];
    datas->main_mission.push_back(m);
  }
  datas->main_mission_extra = Zov::Data::Source::Packet::MissionExtra(1, 8);
  // The records go to the store last, when the tables already hold the rows that their ids name.
  Zov::Data::Manager::UpdateSourceData({datas});
}

// Gives the first mission of a kind in the store's own sort order, or null when the store has no
// missions or the kind's list is absent or empty. MissionLooksPost has to run first for there to
// be something to find.
std::shared_ptr<Zov::Data::Target::Mission> MissionLooksFirst(Zov::Table::MissionKind kind) {
  auto missions = Zov::Data::Manager::Mission::Missions();
  auto list = missions ? missions->GetSortedMissionList(kind) : nullptr;
  return list && !list->empty() ? list->front() : nullptr;
}

// Fills the map from a frame's type to its named looks. The statements outside the lambdas run
// once per call of this function, while a lambda's body runs only when its look is filled, so data
// that a frame needs while it is being made cannot be left to a lambda.
void AddProgressLooks(Looks& looks) {
  // The chapter intro tells the trigger hub (which takes nothing here) that a
  // chapter plays; its opening reaches the hub before a look can fill it.
  auto& activated = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  if (!activated) activated = [](const std::string&, bool) {};
  // The local store has a seam of its own beside the state's one, so it needs its own stub;
  // filling one does not fill the other.
  auto& local = Zov::Data::Local::LocalSeamsOf().ReportActivated;
  if (!local) local = [](const std::string&, bool) {};
  looks[typeid(Focus::UiFocus)] = {
      {"", Nothing},
      {"dimmed",
       [](const Ref<UiFrame>& frame) {
         auto focus = frame.As<Focus::UiFocus>();
         focus->SetShowBackground(true);
         auto widget = focus->uiframeBackground->sceneObject()->GetComponent<Widgets::Widget>();
         // The widget is fitted before it is measured, because the rectangle below is worked out
         // from its width and height. Fitting it afterwards would leave the opening off the
         // centre.
         Focus::FitToScreen(widget);
         // The offsets are half of the 120 by 80 size, which centres the opening. On a widget of
         // 1280 by 720 it starts at 580, 320 and reaches 700, 400, around the middle at 640, 360.
         focus->uiframeBackground->SetBackground(
             {{widget->width() / 2 - 60, widget->height() / 2 - 40, 120, 80}});
       }},
  };
  looks[typeid(Focus::UiFocusObject)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameEdge)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameTouchPoint)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameTouchPointArrow)] = {{"", Nothing}};
  looks[typeid(Focus::Effect::UiFrameBubble)] = {
      {"", Nothing},
      {"description",
       [](const Ref<UiFrame>& frame) {
         auto bubble = frame.As<Focus::Effect::UiFrameBubble>();
         // The bubble takes its own widgetBound as the target, so the look needs no second frame
         // to point at.
         bubble->SetTarget(bubble->widgetBound, Focus::FocusData("look", "Mission", 101671, 0, 0, false, {}));
       }},
  };
  looks[typeid(MissionLooks::UiMission)] = {
      {"", Nothing},
      {"missions",
       [](const Ref<UiFrame>& frame) {
         MissionLooksPost();
         // The page is handed null, so the missions posted just before can reach it only through
         // the store and the tables.
         frame.As<MissionLooks::UiMission>()->SetContent(nullptr);
       }},
  };
  looks[typeid(MissionLooks::UiPopupMissionRewardGeneral)] = {
      {"", Nothing},
      {"ready",
       [](const Ref<UiFrame>& frame) {
         MissionLooksPost();
         // The lookup reads what the line above has posted, so the two cannot change places.
         // Mission 1 is the one with a full count, which goes with the true passed here.
         frame.As<MissionLooks::UiPopupMissionRewardGeneral>()->Set(
             MissionLooksFirst(Zov::Table::MissionKind::MainRecommanded), true);
       }},
      {"open",
       [](const Ref<UiFrame>& frame) {
         MissionLooksPost();
         // Two general missions are posted and the sort decides which comes first. Both are short
         // of their VALUE, so false fits either one.
         frame.As<MissionLooks::UiPopupMissionRewardGeneral>()->Set(
             MissionLooksFirst(Zov::Table::MissionKind::MainGeneral), false);
       }},
  };
  looks[typeid(MissionLooks::UiPopupMissionRewardGeneralConfirm)] = {
      {"", Nothing},
      {"box",
       [](const Ref<UiFrame>& frame) {
         MissionLooksPost();
         // Missions() is used here without the null test that MissionLooksFirst makes, so the post
         // above is a precondition and not just sample data.
         frame.As<MissionLooks::UiPopupMissionRewardGeneralConfirm>()->SetContent(
             Zov::Data::Manager::Mission::Missions()->MissionExtra());
       }},
  };
  looks[typeid(MissionLooks::UiPopupMissionRewardGeneralRecieve)] = {
      {"", Nothing},
      {"box",
       [](const Ref<UiFrame>& frame) {
         MissionLooksPost();
         // Takes the same box as the confirm popup, again only after the post has put the missions
         // in the store.
         frame.As<MissionLooks::UiPopupMissionRewardGeneralRecieve>()->SetContent(
             Zov::Data::Manager::Mission::Missions()->MissionExtra());
       }},
  };
  looks[typeid(RewardLooks::UiModuleRewardCenter)] = {{"", Nothing}};
  looks[typeid(RewardLooks::UiRewardCenterAttendance)] = {{"", Nothing}};
  looks[typeid(RewardLooks::UiDailyattendance)] = {
      {"", Nothing},
      {"week",
       [](const Ref<UiFrame>& frame) {
         // The three reward tables are loaded again in every look that uses them, so no look
         // depends on another having run before it.
         RewardLooksPost();
         frame.As<RewardLooks::UiDailyattendance>()->SetContent(3, 1, 0, nullptr);
       }},
  };
  looks[typeid(RewardLooks::PopUp::UiDailyattendancePopup)] = {
      {"", Nothing},
      {"week",
       [](const Ref<UiFrame>& frame) {
         RewardLooksPost();
         frame.As<RewardLooks::PopUp::UiDailyattendancePopup>()->SetContents(7, 1, 1);
       }},
  };
  looks[typeid(RewardLooks::PopUp::UiPopupWelcomeAlarm)] = {
      {"", Nothing},
      {"texts",
       [](const Ref<UiFrame>& frame) {
         // One string carries both texts, parted by the bar: the title before it and the message
         // after it.
         frame.As<RewardLooks::PopUp::UiPopupWelcomeAlarm>()->SetQueueContent(
             "Welcome attendance|The welcome attendance has ended.");
       }},
  };
  looks[typeid(RewardLooks::PopUp::UiPopupItemInfo)] = {
      {"", Nothing},
      {"item",
       [](const Ref<UiFrame>& frame) {
         RewardLooksPost();
         // RewardLooksPost loads reward rows but no item rows. This adds the one item that all
         // seven days give, under the same key that SetContents receives.
         Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"_DESC":101021,"GRADE":2}])",
                                                  true);
         frame.As<RewardLooks::PopUp::UiPopupItemInfo>()->SetContents(11010001, 1500);
       }},
  };
  looks[typeid(RewardLooks::UiRewardGroupInfo)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Achievement::UiAchievement)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterIntro)] = {{"", Nothing}};
  looks[typeid(Zov::Scene::Ui::Content::Chapter::UiPopupChapterScenario)] = {{"", Nothing}};
  looks[typeid(RewardLooks::UiFrameComebackAttendance)] = {{"", Nothing}};
  looks[typeid(RewardLooks::PopUp::UiPopupDailyQuestItemInfo)] = {{"", Nothing}};
  looks[typeid(RewardLooks::UiDailyWelcome)] = {
      {"", Nothing},
      {"day3", [](const Ref<UiFrame>& frame) { frame.As<RewardLooks::UiDailyWelcome>()->SetContent(3, 0); }},
  };
  looks[typeid(RewardLooks::UiDailyquest)] = {
      {"", Nothing},
      {"quests",
       [](const Ref<UiFrame>& frame) {
         auto& state = Zov::Data::StateSeamsOf();
         // This look does not go through MissionLooksPost, so it has to put in the hub's stub
         // itself before it posts missions.
         if (!state.ReportTriggerMissionState) state.ReportTriggerMissionState = [](const std::string&, int32_t) {};
         Zov::Table::Manager::mission_daily.LoadTable(
             R"([{"KEY":9101,"VALUE":10,"REPEAT":10,"GET_POINT":20,"_DESC1":101290,"ICON_TYPE":"mission_daily_1"},)"
             R"({"KEY":9102,"VALUE":5,"REPEAT":5,"GET_POINT":30,"_DESC1":100926,"ICON_TYPE":"mission_daily_1"}])",
             true);
         // The steps lie at 20, 50 and 100 points. The first mission's GET_POINT of 20 equals the
         // first step, and 20 + 30 from both missions equals the second.
         Zov::Table::Manager::mission_daily_reward.LoadTable(
             R"([{"KEY":9111,"LEVEL":91,"GRADE":1,"POINT":20},{"KEY":9112,"LEVEL":91,"GRADE":2,"POINT":50},)"
             R"({"KEY":9113,"LEVEL":91,"GRADE":3,"POINT":100}])",
             true);
         auto datas = std::make_shared<Zov::Data::Source::Packet::MissionDatas>();
         // Id, value and flags again: 9101 stands at 10 of 10 and 9102 at 2 of 5, so the list
         // shows a full row and a partial one.
         const int values[][3] = {{9101, 10, 3}, {9102, 2, 1}};
         for (const auto& v : values) {
           Zov::Data::Source::Packet::Mission m;
           m.mission_id = std::to_string(v[0]);
           m.value = v[1];
           m.flags = v[2];
           datas->daily_mission.push_back(m);
         }
         // The level has to equal the LEVEL of the three reward rows above. Nothing here assigns
         // daily_mission_reward, so a new MissionDatas must already bring that object with it.
         datas->daily_mission_reward->daily_level = 91;
         Zov::Data::Manager::UpdateSourceData({datas});
         // Refresh takes no data, so it comes after the update that puts the quests in the store.
         frame.As<RewardLooks::UiDailyquest>()->Refresh();
       }},
  };
  looks[typeid(RewardLooks::PopUp::UiPopupRewardGroupInfo)] = {
      {"", Nothing},
      {"box",
       [](const Ref<UiFrame>& frame) {
         RewardLooksPost();
         Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"_DESC":101021,"GRADE":2}])",
                                                  true);
         // The last argument is the reward group from RewardLooksPost; its items need the item row
         // loaded just above.
         frame.As<RewardLooks::PopUp::UiPopupRewardGroupInfo>()->Set("Mission reward box", 5000, 2500, 0, 0, 10, 0,
                                                                     9001);
       }},
  };
  looks[typeid(RewardLooks::PopUp::UiPopupRewardGroupItem)] = {
      {"", Nothing},
      {"items",
       [](const Ref<UiFrame>& frame) {
         RewardLooksPost();
         Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":11010001,"_NAME":100194,"_DESC":101021,"GRADE":2}])",
                                                  true);
         frame.As<RewardLooks::PopUp::UiPopupRewardGroupItem>()->SetContents("Rewards", 9001);
       }},
  };
  looks[typeid(Focus::UiFrameNotFindMessage)] = {
      {"", [](const Ref<UiFrame>& frame) {
         // Two entries of two lines each, a bracketed kind with its id and then the reason. The
         // literals are joined by the compiler in mid-sentence, so the break in the source is not
         // a break in the message.
         frame.As<Focus::UiFrameNotFindMessage>()->Set(
             "[MenuRingCommand] ModuleUpgrade\nThe object was not found.\n[Mission] 1\nThe object is not the "
             "top-most element.\n",
             nullptr);
       }}};
}

// AddProgressLooks has internal linkage and is named nowhere else, so constructing this object is
// what hands the looks over. Without it they would compile and never be listed.
const LookArea kProgressLooks(AddProgressLooks);

}  // namespace
}  // namespace UiWidgetsTest
