// The sector-achievement announcement through the ordered popup queue: when
// it may start, the ids it sends and in which order, the popup and the
// full-scene effect, and every way it ends without a popup.
#include "data/store/local/sector_achievement_clear_process.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/guidance_records.h"
#include "data/records/module_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/local_manager.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "support/loop_fixture.h"
#include "support/recording_ui.h"

namespace {

namespace OT = Zov::Data::Local::OrderedToast;
using OT::OrderedToast;
using Process = OT::Process::OpenUiPopupSectorAchievementMissionClear;
using Zov::Data::Manager;
using Zov::Data::Local::LocalSeamsOf;
namespace P = Zov::Data::Source::Packet;

// Sets up a state in which the process may start: in the lobby, no tutorial, a high enough command
// centre and three notices waiting. The tests then change one condition at a time.
class SectorAchievementClearProcessTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    ui = ZovTest::RecordingUi::Install();
    // Reads the fixture's flag on every call, so a test can leave or enter the lobby while a
    // process waits.
    LocalSeamsOf().IsGameModeLobby = [this] { return lobby; };
    LocalSeamsOf().IsTutorialRunning = [] { return false; };
    // Stands in for the server call: it records the ids and keeps the completion callback without
    // answering. The test answers by calling pending(ok, result), which lets it inspect the state
    // between request and reply.
    LocalSeamsOf().SetSectorAchievementPopupList = [this](const std::vector<std::string>& ids,
                                                          std::function<void(bool, bool)> done) {
      sent.push_back(ids);
      pending = std::move(done);
    };
    // The opening level 6 is compared with the command centre's level, not with that of the
    // sectorarchive module, which is built at level 1 below. The command centre at 6 just meets
    // it.
    ASSERT_TRUE(Zov::Table::Manager::module_base.LoadTable(R"([{"KEY":"sectorarchive","OPEN_LEVEL":6}])", false));
    Manager::Reset();
    Zov::Data::Local::Manager::Reset();
    driver.Open();
    Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::LoadEnd>()});
    Build<P::sectorarchive_module>("sa", "sectorarchive", 1);
    Build<P::commandcenter_module>("cc", "commandcenter", 6);
    // These ids sort differently as text and as numbers: "100", "30", "4" against 4, 30, 100.
    SetPopups({"30", "100", "4"});
  }
  void TearDown() override {
    driver.Close();
    // The tables are static and outlive the fixture, so the rows are cleared here; otherwise a
    // later test could pick up this opening level or game setting.
    Zov::Table::Manager::module_base.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::UI::SetSeam(nullptr);
    LoopFixture::TearDown();
  }
  // Registers a module and feeds it to the store as source data. Calling it again with the same id
  // changes the level the process sees, which the tests use to move the command centre between
  // levels.
  template <class R>
  static void Build(const std::string& id, const std::string& type, int32_t level) {
    auto module = std::make_shared<R>();
    module->module_id = id;
    module->module_type = type;
    module->level = level;
    Manager::Module::Resister(module);
    Manager::UpdateSourceData({module});
  }
  // `planets`: the "planet" parameter of some of the notices.
  static void SetPopups(const std::vector<std::string>& ids, const std::map<std::string, std::string>& planets = {}) {
    std::vector<P::SectorAchievementPopupData> popups;
    for (const auto& id : ids) {
      P::SectorAchievementPopupData popup;
      popup.mission_id = id;
      if (auto planet = planets.find(id); planet != planets.end()) popup.message_param["planet"] = planet->second;
      popups.push_back(popup);
    }
    // The update replaces the whole list: setting the same three ids again still leaves three
    // notices, and an empty vector leaves none.
    Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementSetPopupList>(popups)});
  }
  // Added without overlap, so the previous process must have started or gone before a test adds
  // another. The returned pointer lets the test check HasEnded after the queue has let go of the
  // process.
  std::shared_ptr<Process> Add() {
    auto process = OrderedToast::CreateProcess<Process>();
    OrderedToast::AddProcess(process, false);
    return process;
  }
  static bool Effect() { return Manager::FullSceneEffect::IsActivated(); }

  std::shared_ptr<ZovTest::RecordingUi> ui;
  OT::OrderedToastDriver driver;
  bool lobby = true;
  // One entry per server call, so its size also tells how often the process asked.
  std::vector<std::vector<std::string>> sent;
  // Empty until a call is made. Invoking an empty std::function throws, so tests where the call
  // may not happen check it first.
  std::function<void(bool, bool)> pending;
};

TEST_F(SectorAchievementClearProcessTest, ShowsTheAnnouncementsInMissionIdTextOrderOnceTheServerTookThem) {
  SetPopups({"30", "100", "4"}, {{"30", "Vega"}});
  auto process = Add();
  StepFrame();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (std::vector<std::string>{"100", "30", "4"})) << "ordered as text, not as numbers";
  EXPECT_TRUE(ui->popups.empty()) << "nothing shows before the answer";
  EXPECT_FALSE(Effect());

  // The call's own success step removes the sent ids before the process hears it.
  Manager::UpdateSourceData({std::make_shared<P::SourceSectorAchievementAddPopupList>(sent[0])});
  // The first flag says that the call went through, the second is the server's own result. The
  // popup opens only when both are true.
  pending(true, true);
  ASSERT_EQ(ui->popups.size(), 1u);
  EXPECT_EQ(ui->popups[0].popupClass,
            "Zov.Scene.Ui.Content.Module.SectorAchievement.UiPopupSectorAchievementMissionClear");
  // The popup gets the notices themselves, which the store no longer holds.
  EXPECT_TRUE(Manager::Mission::SectorAchievementPopupList()->PopupInformations.empty());
  // The popup receives its notices as JSON text, so they are parsed back to check order and
  // parameters.
  std::vector<P::SectorAchievementPopupData> shown;
  ASSERT_TRUE(Zov::X::XJsonParser::ToObject(shown, ui->popups[0].content)) << ui->popups[0].content;
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].mission_id, "100");
  EXPECT_EQ(shown[1].mission_id, "30");
  EXPECT_EQ(shown[2].mission_id, "4");
  // Only notice "30" was given a planet; its parameter must survive the conversion to JSON and
  // back.
  ASSERT_EQ(shown[1].message_param.size(), 1u);
  EXPECT_EQ(shown[1].message_param.at("planet"), "Vega");
  EXPECT_TRUE(Effect());
  // Opening the popup does not finish the process. It stays current, with the effect on, until the
  // popup closes, and so keeps other queued popups from starting.
  EXPECT_FALSE(process->HasEnded());

  ui->ClosePopup(0);
  EXPECT_TRUE(process->HasEnded());
  EXPECT_FALSE(Effect());
  EXPECT_EQ(OrderedToast::GetTarget()->CurrentProcess(), nullptr);
}

TEST_F(SectorAchievementClearProcessTest, EndsWithoutAPopupAndKeepsTheListWhenTheServerDoesNotTakeIt) {
  struct Case {
    const char* what;
    bool installed;
    bool ok;
    bool result;
    bool failOpen;
  };
  const Case cases[] = {
      {"no call can be made", false, true, true, false},
      {"the call fails", true, false, false, false},
      {"the answer's result is false", true, true, false, false},
      {"the popup cannot open", true, true, true, true},
  };
  for (const Case& c : cases) {
    sent.clear();
    // Drops the answer callback of the previous round, so that it cannot be called for the new
    // process.
    pending = nullptr;
    ui->popups.clear();
    ui->failOpen = c.failOpen;
    if (!c.installed) LocalSeamsOf().SetSectorAchievementPopupList = nullptr;
    auto process = Add();
    StepFrame();
    if (pending) pending(c.ok, c.result);
    EXPECT_TRUE(process->HasEnded()) << c.what;
    EXPECT_EQ(ui->OpenPopupCount(), 0u) << c.what;
    EXPECT_FALSE(Effect()) << c.what;
    // No add-popup-list update is sent in this test, so nothing removes the notices and each round
    // starts with the same three.
    EXPECT_EQ(Manager::Mission::SectorAchievementPopupList()->PopupInformations.size(), 3u) << c.what;
    EXPECT_EQ(OrderedToast::GetTarget()->CurrentProcess(), nullptr) << c.what;
  }
}

// Each case sets one obstacle with hold(true), checks that the process waits, then clears it with
// hold(false) and checks that it starts. The process must be kept, not dropped, while it waits.
TEST_F(SectorAchievementClearProcessTest, WaitsForTheHomeBaseAUsableBuildingAndAFreeScreen) {
  struct Case {
    const char* what;
    std::function<void(bool)> hold;  // true: make it wait; false: clear that again
  };
  const std::vector<Case> cases = {
      {"away from the home base", [this](bool on) { lobby = !on; }},
      {"a popup is open", [this](bool on) { ui->openedPopup = on; }},
      {"a full-scene effect runs", [](bool on) { Manager::FullSceneEffect::SetActivated(on); }},
      {"the command centre is below the opening level",
       [](bool on) { Build<P::commandcenter_module>("cc", "commandcenter", on ? 5 : 6); }},
  };
  for (const Case& c : cases) {
    sent.clear();
    c.hold(true);
    auto process = Add();
    StepFrame();
    // A second frame shows that the process is really held and not merely one frame late.
    StepFrame();
    EXPECT_TRUE(sent.empty()) << c.what;
    EXPECT_EQ(OrderedToast::GetTarget()->Processes().size(), 1u) << c.what << ": it keeps waiting";

    // The lobby flag, for one, is a plain bool that nobody observes. Clearing the obstacle is
    // therefore followed by an explicit request to try the queue again.
    c.hold(false);
    OrderedToast::NextProcess();  // what the screens do when they close
    StepFrame();
    EXPECT_EQ(sent.size(), 1u) << c.what << ": it starts once the screen is ready";
    // A failed answer ends the process without a popup or effect, which leaves the queue, the
    // screen and the three notices ready for the next case.
    if (pending) pending(false, false);
    EXPECT_TRUE(process->HasEnded()) << c.what;
    pending = nullptr;
  }
}

// The level comes from the building's table row, and from the game setting only if there is no
// row. The comparison is inclusive: level 6 passes against 6, fails against 7, and 7 passes
// against 7.
TEST_F(SectorAchievementClearProcessTest, TheOpeningLevelFallsBackToTheGameSettingWithoutABuildingRow) {
  EXPECT_TRUE(Process::IsModuleInteractable());
  Zov::Table::Manager::module_base.dicData.Clear();
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
      R"([{"KEY":"OPEN_CONTENTS_SECTOR_ACHIVE","VALUE":"7","TYPE":"int"}])", false));
  EXPECT_FALSE(Process::IsModuleInteractable());
  Build<P::commandcenter_module>("cc", "commandcenter", 7);
  EXPECT_TRUE(Process::IsModuleInteractable());

  Manager::Reset();  // no building held at all
  // The setting of 7 is still loaded, but with no command centre there is no level to compare, and
  // the answer is no.
  EXPECT_FALSE(Process::IsModuleInteractable());
}

// With no notices there is nothing to send or show, so the process starts, ends within the same
// frame and leaves the queue free.
TEST_F(SectorAchievementClearProcessTest, AnEmptyListEndsAtOnceWithoutACall) {
  SetPopups({});
  auto process = Add();
  StepFrame();
  EXPECT_TRUE(process->HasEnded());
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(Effect());
  // The other tests create the process by its C++ type. This checks the separate route by
  // registered name, which takes the class name without its namespace.
  EXPECT_NE(OrderedToast::CreateProcess("OpenUiPopupSectorAchievementMissionClear"), nullptr)
      << "the queue knows the class by name";
}

}  // namespace
