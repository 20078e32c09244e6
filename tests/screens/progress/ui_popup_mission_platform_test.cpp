// The platform missions popup as the home base opens it: the title and the
// check call of the platform, each mission's line (mark, progress markup,
// move button), the one bottom button that fits, the move and the unlock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/module_mines.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/progress/mission/ui_popup_mission_platform.h"
#include "support/mine_platforms.h"
#include "ui/widgets/common/common_fixture.h"

namespace PlatformMissionsTest {
namespace {

using Engine::Ref;
namespace M = Zov::Scene::Ui::Content::Mission;
namespace P = Zov::Data::Source::Packet;
namespace Tables = Zov::Table;
using V = std::vector<std::string>;
// Each path is used twice, as the key under which a test stores its answer and as the value
// expected back from TakeCalls, so both uses must name the same route.
constexpr const char* kCheck = "/api/user/station/module/check_platform";
constexpr const char* kUnlock = "/api/user/station/module/unlock_platform";

// Gives each test two missions in the table and one platform record with the number 3, and puts a
// recorder in place of shortcut navigation. A test stores the answer to the check call first, then
// opens the popup through OpenFor and reads its widgets, because the popup asks for its missions
// as soon as it is given a platform id.
class PlatformMissionsFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupMissionPlatform"});
    auto& seams = Zov::Scene::Ui::FrameworkSeamsOf();
    // The seams are shared beyond this fixture and the recorder captures this, so the earlier
    // function is kept and put back in TearDown. Left in place, the recorder would refer to a
    // destroyed fixture.
    savedShortcut = seams.RunShortcut;
    seams.RunShortcut = [this](int32_t type, int32_t key) {
      shortcuts.push_back(std::to_string(type) + ":" + std::to_string(key));
    };
    // 1 has no way to be played, 2 leads to shortcut 1:30.
    ASSERT_TRUE(Tables::Manager::mission_platform.LoadTable(
        R"([{"KEY":1,"CODE":0,"VALUE":5,"_DESC2":101782},)"
        R"({"KEY":2,"CODE":0,"VALUE":5,"_DESC2":101782,"SHORT_CUT_TYPE":1,"SHORT_CUT1":30}])",
        false));
    // The id here is the one the tests pass to OpenFor, and the number 3 is what the title
    // "Platform 3 missions" shows. An id without such a record leaves the title empty and sends no
    // check call.
    auto record = std::make_shared<P::mineplatform_module>();
    record->module_id = "platform-3";
    record->module_type = "mineplatform";
    record->platform_number = 3;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    mines.Serve();
  }
  // The mission table and the data store outlive a single test, so both are emptied here to keep
  // rows and records from reaching the next one. The base fixture goes down last, as it came up
  // first.
  void TearDown() override {
    mines.Clear();
    Zov::Scene::Ui::FrameworkSeamsOf().RunShortcut = savedShortcut;
    Tables::Manager::mission_platform.ResetTable();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The check's answer: each mission as (id, value, flags).
  void AnswerCheck(const std::string& missions) {
    // The text goes between the brackets as it is, so several missions need their own commas. An
    // empty string gives "mission_list":[], which is a successful answer with no missions, not a
    // failed one.
    answers[kCheck] = R"({"status":0,"mission_list":[)" + missions + "]}";
  }
  // As the home base's platform opens it.
  Ref<M::UiPopupMissionPlatform> OpenFor(const std::string& moduleId) {
    auto popup = OpenPopup<M::UiPopupMissionPlatform>(false, true);
    if (!popup) return {};
    // The popup opens without knowing its platform and learns it only from this message. Settling
    // afterwards lets the check call and its answer run through, so callers see the lines and the
    // bottom button already filled in.
    Engine::Messages::Send(popup->sceneObject(), "SetPlatformModuleId", moduleId);
    Settle();
    return popup;
  }
  // Indices without an object, or whose object has no mission line component, are left out, so the
  // result can be shorter than ItemCount. Tests therefore assert the size before they index into
  // it.
  static std::vector<Ref<M::UiPopupMissionPlatformItem>> Lines(const Ref<M::UiPopupMissionPlatform>& popup) {
    std::vector<Ref<M::UiPopupMissionPlatformItem>> lines;
    for (int i = 0; i < popup->scrollView->ItemCount(); ++i) {
      auto object = popup->scrollView->GetSceneObjectByIndex(i);
      if (auto line = object ? object->GetComponent<M::UiPopupMissionPlatformItem>() : Ref<M::UiPopupMissionPlatformItem>())
        lines.push_back(line);
    }
    return lines;
  }
  // Looks at the whole chain of parents, so a widget under an inactive parent counts as hidden. A
  // null reference also counts as hidden instead of failing.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }


  std::function<void(int32_t, int32_t)> savedShortcut;
  V shortcuts;
  ZovTest::MinePlatforms mines;
};

TEST_F(PlatformMissionsFixture, OpenMissionsShowTheirProgressInRedAndOnlyTheConfirmButton) {
  // Both missions need 5 according to the table. Mission 1 has 5 with flags 2, which is ready, and
  // mission 2 has 2 with flags 1, which is still open. One open mission is enough to show the
  // confirm button instead of the install button.
  AnswerCheck(R"({"mission_id":"1","value":5,"flags":2},{"mission_id":"2","value":2,"flags":1})");
  auto popup = OpenFor("platform-3");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Platform 3 missions");
  EXPECT_EQ(TakeCalls(), V{kCheck});
  // TakeCalls hands over the recorded paths and empties that list, but the bodies stay, so the
  // last request can still be read here.
  EXPECT_NE(bodies.back().find(R"("module_id":"platform-3")"), std::string::npos) << bodies.back();

  auto lines = Lines(popup);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->labelValue->text(), "[ 5 / 5 ]");
  EXPECT_TRUE(Shown(lines[0]->widgetCheck));
  EXPECT_FALSE(Shown(lines[0]->buttonMove)) << "a ready mission needs no way there";
  // The 2 comes from the answer and the 5 from the table's VALUE. Only the current count is
  // wrapped in the red markup; the brackets and the goal keep the label's own colour.
  EXPECT_EQ(lines[1]->labelValue->text(), "[ [FF0000FF]2[-] / 5 ]");
  EXPECT_FALSE(Shown(lines[1]->widgetCheck));
  EXPECT_TRUE(Shown(lines[1]->buttonMove));
  EXPECT_EQ(lines[1]->labelMove->text(), "Go");
  EXPECT_FALSE(lines[0]->labelName->color == lines[1]->labelName->color) << "ready and open names differ in colour";
  EXPECT_TRUE(Shown(popup->buttonConfirm));
  EXPECT_FALSE(Shown(popup->buttonInstall));

  Tap(lines[1]->buttonMove);
  // The recorder joins type and key with a colon, so SHORT_CUT_TYPE 1 and SHORT_CUT1 30 of the
  // second row become "1:30".
  EXPECT_EQ(shortcuts, V{"1:30"});
  EXPECT_FALSE(popup->IsOpened()) << "the popup closes before it navigates";
}

TEST_F(PlatformMissionsFixture, AnOpenMissionWithoutAShortcutHasNoMoveButtonAndAKeyOfZeroGoesNowhere) {
  AnswerCheck(R"({"mission_id":"1","value":2,"flags":1})");
  auto popup = OpenFor("platform-3");
  ASSERT_TRUE(popup);
  auto lines = Lines(popup);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(Shown(lines[0]->buttonMove));
  // The hidden button cannot be tapped, so the handler is called directly. A key of 0 must stop it
  // before it closes the popup, not just before it navigates, which is why both are checked.
  popup->OnClickMoveButton(1, 0);
  EXPECT_TRUE(shortcuts.empty());
  EXPECT_TRUE(popup->IsOpened());
}

TEST_F(PlatformMissionsFixture, EveryMissionReadyOrNoneAtAllShowsOnlyTheInstallButton) {
  for (const std::string& missions : {std::string(R"({"mission_id":"1","value":5,"flags":2})"), std::string()}) {
    AnswerCheck(missions);
    auto popup = OpenFor("platform-3");
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(popup->buttonConfirm)) << missions;
    EXPECT_TRUE(Shown(popup->buttonInstall)) << missions;
    EXPECT_EQ(popup->labelInstall->text(), "Install");
    popup->Close();
    // The next pass opens the same popup class again, so the closing gets time to finish first.
    StepFrames(25);
  }
}

TEST_F(PlatformMissionsFixture, AnIdThatIsNoMinePlatformLeavesTheTitleAndSendsNothing) {
  AnswerCheck(R"({"mission_id":"1","value":5,"flags":2})");
  // Opening the popup for a real platform first fills in a title and its missions. Without this
  // step an empty title below would prove nothing about what a reused popup clears.
  auto earlier = OpenFor("platform-3");
  ASSERT_TRUE(earlier);
  earlier->Close();
  StepFrames(25);
  // Drops the check call of the first opening, so that the empty list expected later speaks for
  // the unknown id alone.
  TakeCalls();
  auto popup = OpenFor("module-unknown");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->PlatformModuleId(), "module-unknown");
  EXPECT_EQ(popup->labelTitle->text(), "") << "a reused popup keeps no earlier platform's title";
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(Shown(popup->buttonConfirm)) << "without an answer neither button shows";
  EXPECT_FALSE(Shown(popup->buttonInstall));
}

TEST_F(PlatformMissionsFixture, TheUnlockClosesThePopupOnlyWhenTheHomeBaseHasThePlatform) {
  AnswerCheck(R"({"mission_id":"1","value":5,"flags":2})");
  answers[kUnlock] = R"({"status":0,"platform_module":{"module_id":"platform-3","module_type":"mineplatform",)"
                     R"("level":1,"platform_number":3},"mine_modules":[]})";
  auto popup = OpenFor("platform-3");
  ASSERT_TRUE(popup);
  TakeCalls();
  // The unlock succeeds here, but no platform object has been added to the lobby manager yet, so
  // the popup stays open. The second tap gets the same answer once the object is registered under
  // the same id, and only then does the popup close.
  Tap(popup->buttonInstall);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kUnlock});
  EXPECT_NE(bodies.back().find(R"("module_id":"platform-3")"), std::string::npos) << bodies.back();
  EXPECT_TRUE(popup->IsOpened()) << "no platform object in the home base: the popup stays";

  auto platform = ZovTest::MinePlatforms::Make(3);
  Zov::Scene::Lobby::Module::Manager::AddModule("platform-3", platform);
  Tap(popup->buttonInstall);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  // The test made this object itself, so it also destroys it, and steps a frame before TearDown
  // empties the stores.
  Engine::Destroy(platform->sceneObject());
  StepFrames(1);
}

// What the unlock means for the home base does not hang on the popup: one
// closed before the answer came (the Delayed lock lets the tap through until
// it shows) still leaves the platform with its new mines in their slots, and
// the popup opened again meanwhile is not closed by the answer of the last.
TEST_F(PlatformMissionsFixture, AnUnlockAnsweredAfterThePopupClosedStillGivesThePlatformItsMines) {
  namespace Lobby = Zov::Scene::Lobby::Module;
  AnswerCheck(R"({"mission_id":"1","value":5,"flags":2})");
  auto platform = ZovTest::MinePlatforms::Make(3);
  Lobby::Manager::AddModule("platform-3", platform);
  auto popup = OpenFor("platform-3");
  ASSERT_TRUE(popup);
  // The unlock call is still recorded but gets no answer until AnswerHeld supplies one, which
  // leaves room to close the popup and open it again in between.
  unanswered.insert(kUnlock);
  TakeCalls();
  Tap(popup->buttonInstall);
  Tap(popup->buttonClose);
  StepFrames(25);
  ASSERT_FALSE(popup->IsOpened());
  EXPECT_EQ(TakeCalls(), V{kUnlock});
  // Opened for the same platform on purpose: the late answer carries this popup's id too, so a
  // matching id alone must not be a reason to close it.
  auto again = OpenFor("platform-3");
  ASSERT_TRUE(again && again->IsOpened());

  AnswerHeld(kUnlock, R"({"status":0,"platform_module":{"module_id":"platform-3","module_type":"mineplatform",)"
                      R"("level":1,"platform_number":3},"mine_modules":[{"module_id":"mine-7","module_type":"mine",)"
                      R"("level":1,"platform_number":3,"slot_number":2,"resource_type":"metal"}]})");
  Settle();
  auto mine = Lobby::Manager::GetModule("mine-7");
  ASSERT_TRUE(mine) << "the new mine is the platform's";
  // Slot numbers in the answer count from one and Slots() from zero, so slot_number 2 is the pivot
  // at index 1.
  EXPECT_EQ(mine->transform()->parent(), platform->Slots()[1].SlotPivot);
  EXPECT_TRUE(mine->sceneObject()->activeInHierarchy());
  EXPECT_TRUE(again->IsOpened()) << "the answer closes only the popup that sent it";
  Engine::Destroy(platform->sceneObject());
  StepFrames(1);
}

}  // namespace
}  // namespace PlatformMissionsTest
