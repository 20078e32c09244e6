// The field's left frame and its maintenance shortcut from their templates:
// the button shows only in the field with a built maintenance bay, its
// ability on and something to repair or speed up, with the face of what it
// will do; a tap speeds up the running repair, and a tap after the repair
// went away in between tells there is nothing to repair.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/sprite.h"
#include "screens/field/main/ui_field_main_side_frames.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldFleetInfoFrameTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace MMain = Zov::Scene::Ui::Content::Field::Main;
using Engine::Ref;

// The fixture's clock in seconds. Repair() sets its times from it, so a repair began 60 seconds
// ago and has 600 left.
constexpr int64_t kNow = 1'700'000'000;

class FieldFleetInfoFrameTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    Open({"UiFieldMainLeftFrame", "UiFieldFleetInfoFrame"});
    // The row's key, 954, must match the ability_key that Ability() puts in its buff.
    ASSERT_TRUE(Zov::Table::Manager::ability_base.LoadTable(
        R"([{"KEY":954,"ABILITY":"maintenance_field_ui","TYPE":"all","TARGET":"none"}])", false));
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // The seams outlive the test and the new functions capture this, so the old ones are kept for
    // TearDown to put back.
    savedField_ = local.IsGameModeField;
    // Reads the member at each call, so a case switches between field and home base by setting
    // field alone.
    local.IsGameModeField = [this] { return field; };
    auto& lobby = Zov::Scene::Lobby::LobbySeamsOf();
    savedShorten_ = lobby.OpenShortenTime;
    lobby.OpenShortenTime = [this](const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task) {
      // A call without a task is recorded as "-", which keeps it apart from the repair's id "r".
      shortened.push_back(task ? task->TaskId() : std::string("-"));
      return true;
    };
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().IsGameModeField = savedField_;
    Zov::Scene::Lobby::LobbySeamsOf().OpenShortenTime = savedShorten_;
    Zov::Table::Manager::ability_base.dicData.Clear();
    Zov::Data::Manager::Task::UnresisterAll();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  // Level 0 stands for a bay that is not built. The id "m" is the one Repair() names as its owner
  // module.
  static void Maintenance(int32_t level) {
    auto record = std::make_shared<P::maintenance_module>();
    record->module_id = "m";
    record->module_type = "maintenance";
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // Off is posted as a buff with value 0, not as a missing buff. The serial is static, so each
  // call posts a new id, also across tests, and the end time lies far past kNow.
  static void Ability(bool on) {
    static int serial = 0;
    std::vector<P::StationBuff> buffs(1);
    buffs[0].id = "maintenance-ui-" + std::to_string(++serial);
    buffs[0].ability_key = 954;
    buffs[0].ability_value = on ? 1.0f : 0.0f;
    buffs[0].end_time = 4'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::move(buffs))});
  }
  // Posts one ship record whatever the count, so 0 means a ship with none destroyed, not an empty
  // list.
  static void Destroyed(int32_t destroyed) {
    P::Ship ship;
    ship.ship_id = 1001;
    ship.anchor = 3;
    ship.destroyed = destroyed;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{ship})});
  }
  static void Repair() {
    auto task = std::make_shared<P::repair_shipTaskNet>();
    task->task_id = "r";
    task->task_type = "repair_ship";
    task->owner_module_id = "m";
    task->time_start = kNow - 60;
    task->time_end = kNow + 600;
    task->origin_end_time = kNow + 600;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
  }
  // The left frame opened as the field's main frame opens it; its shortcut frame.
  Ref<MMain::UiFieldFleetInfoFrame> OpenLeft() {
    // Kept in the member because the tests also check and close the left frame itself. If it did
    // not open, the empty result stops the test at its ASSERT_TRUE.
    left = mode->OpenUiFrame<MMain::UiFieldMainLeftFrame>(false);
    StepFrames(2);
    if (!left) return {};
    return left->GetComponentInChildren<MMain::UiFieldFleetInfoFrame>();
  }
  // Looks at the whole hierarchy, so a widget under a hidden parent counts as hidden, and so does
  // a null one.
  template <class TPart>
  static bool Shown(const Ref<TPart>& w) {
    return w && w->sceneObject()->activeInHierarchy();
  }

  bool field = true;
  std::vector<std::string> shortened;
  Ref<MMain::UiFieldMainLeftFrame> left;

 private:
  std::function<bool()> savedField_;
  std::function<bool(const std::shared_ptr<Zov::Data::Target::DataTaskBase>&)> savedShorten_;
};

TEST_F(FieldFleetInfoFrameTest, TheShortcutShowsOnlyWhenTheBayCanActWithTheFaceOfWhatItWillDo) {
  struct Case {
    const char* name;
    bool field;
    int32_t level;
    bool ability;
    int32_t destroyed;
    bool repairing;
    bool shown;
  };
  // The first two rows each give one reason to show: ships destroyed or a repair running. The home
  // base row has both reasons and still hides, the next two rows lose the bay or the ability, and
  // the last has neither reason.
  const std::vector<Case> cases{
      {"destroyed ships", true, 1, true, 4, false, true},
      {"a repair running, nothing destroyed", true, 1, true, 0, true, true},
      {"the home base", false, 1, true, 4, true, false},
      {"a bay not built", true, 0, true, 4, false, false},
      {"the ability off", true, 1, false, 4, false, false},
      {"nothing to repair", true, 1, true, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The row's whole state is set before the frame opens, and each pass posts level, ability and
    // count anew over what the last one left.
    field = c.field;
    Maintenance(c.level);
    Ability(c.ability);
    Destroyed(c.destroyed);
    if (c.repairing) Repair();
    auto frame = OpenLeft();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Shown(left->widgetUiConditions));
    EXPECT_EQ(Shown(frame->buttonMaintenance), c.shown);
    if (c.shown) {
      // One face at a time: a running repair shows the speed-up face, otherwise the default one
      // shows.
      EXPECT_EQ(Shown(frame->spriteMaintenanceButtonSpeedup), c.repairing);
      EXPECT_EQ(Shown(frame->spriteMaintenanceButtonDefault), !c.repairing);
    }
    left->Close();
    StepFrames(2);
    EXPECT_FALSE(left->widgetUiConditions->sceneObject()->activeSelf());
    // Without this the repair of one row would still run in the next, and the last row expects
    // none.
    Zov::Data::Manager::Task::UnresisterAll();
  }
}

TEST_F(FieldFleetInfoFrameTest, ATapSpeedsUpTheRepairOrTellsThatNothingIsLeftToRepair) {
  Maintenance(1);
  Ability(true);
  // With no ship destroyed, the repair is the button's only reason to show, so removing it later
  // leaves nothing to do.
  Destroyed(0);
  Repair();
  auto frame = OpenLeft();
  ASSERT_TRUE(frame);
  Tap(frame->buttonMaintenance);
  EXPECT_EQ(shortened, std::vector<std::string>{"r"});

  // The repair ended while the button stood: the tap decides anew.
  Zov::Data::Manager::Task::UnresisterAll();
  Tap(frame->buttonMaintenance);
  // Still one entry: the second tap did not ask to speed anything up.
  EXPECT_EQ(shortened.size(), 1u);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), Zov::Extension::ToLocalize(MMain::UiFieldFleetInfoFrame::kTextNothingToRepair));

  // Ships destroyed later show the button's normal face again.
  Destroyed(2);
  // The frame stays open and takes up the new count by itself. With no repair registered, the
  // default face is the one expected.
  StepFrames(2);
  EXPECT_TRUE(Shown(frame->buttonMaintenance));
  EXPECT_TRUE(Shown(frame->spriteMaintenanceButtonDefault));
}

}  // namespace
}  // namespace FieldFleetInfoFrameTest
