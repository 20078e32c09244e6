// The full-screen celebrations' drawings in the look test.
#include <fstream>
#include <sstream>

#include "data/state/state_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/commander_tables.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/module_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/manager.h"
#include "data/tables/manager_decl.h"
#include "looks.h"
#include "platform/engine/scene_object.h"
#include "ui/content/fx/effect_popup.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/content/fx/ui_popup_captain_level_up.h"
#include "ui/content/fx/ui_popup_command_center_level_up.h"
#include "ui/content/fx/ui_popup_commander_level_up.h"
#include "ui/content/fx/ui_popup_first_kill_result.h"
#include "ui/content/fx/ui_popup_notify_event_personal_reward.h"
#include "ui/content/fx/ui_popup_vip_level_up.h"

namespace UiWidgetsTest {
namespace {

// Reads one table file whole into a string. ZOV_SOURCE_DIR gives the root folder, and without it
// the path starts at the working directory, so "hero_base" is read from
// ./assets/tables/hero_base.txt. A file that cannot be opened gives an empty string here and no
// error, so a wrong folder only shows in what LoadTable and the popup make of empty text.
std::string FxLooksTable(const char* name) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream file(std::string(source ? source : ".") + "/assets/tables/" + name + ".txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The seams and the VIP table are set while the looks are being registered; the other tables are
// loaded inside the look bodies, just before the popup is given its data.
void AddFxLooks(Looks& looks) {
  // The celebrations tell the trigger hub (which takes nothing here) when
  // they open and close.
  auto& report = Zov::Data::StateSeamsOf().ReportTriggerActivated;
  // The reference points at the hub's own slot, so the assignment installs the handler there. It
  // is filled only when empty, which leaves a handler set elsewhere in place; the two seams below
  // follow the same rule.
  if (!report) report = [](const std::string&, bool) {};
  // No portrait is in the sample bundles; the fill sound plays nowhere.
  auto& load = Zov::Scene::Ui::FrameworkSeamsOf().LoadTemplateAsync;
  // The callback is run at once, inside the load call, with an empty reference. A caller therefore
  // gets its answer before the call returns, and the answer is that there is no object.
  if (!load)
    load = [](int32_t, const std::string&, std::function<void(const Ref<Engine::SceneObject>&)> done) { done({}); };
  auto& loop = Zov::Scene::Ui::Content::Fx::EffectPopupSeamsOf().PlaySoundUILoopFor;
  if (!loop) loop = [](int32_t, float) {};
  using Zov::Scene::Ui::Content::Fx::CaptainLevelUp::UiPopupCaptainLevelUp;
  // Looks are filed under the frame's type, and the assignment sets the whole list for that type.
  // A further look of the same popup belongs inside these braces, not in a second assignment.
  looks[typeid(UiPopupCaptainLevelUp)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::hero_base.LoadTable(FxLooksTable("hero_base"), false);
         Zov::Table::Manager::hero_status.LoadTable(FxLooksTable("hero_status"), false);
         f.As<UiPopupCaptainLevelUp>()->SetData("1001_2", 1, 2);
       }},
  };
  using Zov::Scene::Ui::Content::Fx::CommanderLevelUp::UiPopupCommanderLevelUp;
  looks[typeid(UiPopupCommanderLevelUp)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::commander_exp.LoadTable(FxLooksTable("commander_exp"), false);
         Zov::Table::Manager::item_group.LoadTable(FxLooksTable("item_group"), false);
         Zov::Table::Manager::item_group_reward.LoadTable(FxLooksTable("item_group_reward"), false);
         f.As<UiPopupCommanderLevelUp>()->SetData({1});
       }},
  };
  // The sample tables reward no command-centre level: one level is given
  // rewards and two modules here, so its first page has something.
  using Zov::Scene::Ui::Content::Fx::CommandCenterLevelUp::UiPopupCommandCenterLevelUp;
  // Shared table set-up for the command-centre look. The look below captures it by value, because
  // this local is gone once AddFxLooks returns, while the stored look may still be run.
  const auto loadCommandCenter = [] {
    Zov::Table::Manager::item_group.LoadTable(FxLooksTable("item_group"), false);
    Zov::Table::Manager::item_group_reward.LoadTable(FxLooksTable("item_group_reward"), false);
    // The number 2 ties the inline rows together: the key commandcenter_02 carries the reward
    // group, and both modules have ACTIVE_ALARM_LEVEL 2. Change them together, or the rewards and
    // the modules no longer belong to the same level.
    Zov::Table::Manager::module_commandcenter.LoadTable(R"([{"KEY": "commandcenter_02", "REWARD_GROUP": 1}])", false);
    Zov::Table::Manager::module_base.LoadTable(
        R"([{"KEY": "radar", "_NAME": 100001, "ACTIVE_ALARM_LEVEL": 2},
            {"KEY": "mine_3", "_NAME": 100001, "ACTIVE_ALARM_LEVEL": 2}])",
        false);
  };
  looks[typeid(UiPopupCommandCenterLevelUp)] = {
      {"", [loadCommandCenter](const Ref<UiFrame>& f) {
         loadCommandCenter();
         f.As<UiPopupCommandCenterLevelUp>()->SetData({1});
       }},
  };
  using Zov::Scene::Ui::Content::Fx::VIPLevelUp::UiPopupVIPLevelUp;
  // The grades are told apart when the popup is first set up.
  Zov::Table::Manager::skill_vip_list.LoadTable(FxLooksTable("skill_vip_list"), false);
  // No table is loaded in this body: it receives a popup that already exists, which is too late
  // for rows read at its first set-up.
  looks[typeid(UiPopupVIPLevelUp)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<UiPopupVIPLevelUp>()->SetData({2, 3}); }},
  };
  // A first kill with three rewards; its portrait is not in the sample bundles.
  using Zov::Scene::Ui::Content::Fx::FirstKill::UiPopupFirstKillResult;
  looks[typeid(UiPopupFirstKillResult)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The row's KEY has to be the same text as the second argument of SetData below.
         Zov::Table::Manager::enemy_group.LoadTable(
             R"([{"KEY": "g_pirate_1001", "KIND": 1, "LEVEL": 12, "_NAME": 0, "IMAGE": "npc_pirate_01"}])", false);
         Zov::Table::Manager::item_base.LoadTable(FxLooksTable("item_base"), false);
         // The second numbers run from one digit to five (3, 1200, 75000), so short and long
         // figures are drawn in one popup.
         f.As<UiPopupFirstKillResult>()->SetData(
             std::vector<Zov::Data::Target::Item>{{5001, 1200}, {5002, 3}, {5003, 75000}}, "g_pirate_1001");
       }},
  };
  using Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward::UiPopupNotifyEventPersonalReward;
  looks[typeid(UiPopupNotifyEventPersonalReward)] = {
      {"", [](const Ref<UiFrame>& f) {
         Zov::Table::Manager::event_personal.LoadTable(R"([{"KEY": 7, "POINT1": 100, "POINT2": 300, "POINT3": 600}])",
                                                       false);
         // The 7 is the KEY of the row above. The 400 lies between POINT2 (300) and POINT3 (600),
         // so two of the three steps are reached, and the list names those two, 1 and 2.
         f.As<UiPopupNotifyEventPersonalReward>()->SetData(7, 400, std::vector<int32_t>{1, 2});
       }},
  };
}

// Constructing this object hands the function to the look test during static initialisation, so
// nothing in this file has to call it.
const LookArea kFxLooks(AddFxLooks);

}  // namespace
}  // namespace UiWidgetsTest
