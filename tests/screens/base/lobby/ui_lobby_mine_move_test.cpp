// The mine screens from their templates: the resources an empty slot offers
// by the requirements of their mine rows (a later resource never before an
// earlier one it needs), the count on each button and the full limit's box;
// the move mode's markers, the refusal of the moving mine, the gold box, the
// call sent after Yes with the mode closed at once, and the mine placed on
// its new platform when the answer comes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/state/state_seams.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_mines.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "support/recording_ui.h"
#include "screens/base/lobby/ui_lobby_mine_move.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace CommonWidgetsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace Lobby = Zov::Scene::Ui::Content::Lobby;
using Zov::Data::EResourceType;
using Zov::Extension::ToLocalize;

constexpr const char* kMovePath = "/api/user/station/mine/move";

// A missing widget counts as hidden, and so does one that is active itself but sits under an
// inactive parent.
template <class W>
bool MineShown(const Ref<W>& w) {
  return w && w->sceneObject()->activeInHierarchy();
}

// Drives the mine screens against the data store and the scene's module manager. Both outlive a
// single test, so SetUp starts from a reset store, and TearDown leaves the scene, resets the store
// and clears the tables loaded here.
class UiLobbyMineMoveTest : public CommonFixture {
 protected:
  void SetUp() override {
    Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    namespace T = Zov::Table;
    // The price of a move, well below the 10,000 gold posted at the end of SetUp, so the player
    // can afford it.
    ASSERT_TRUE(T::Manager::game_config.LoadTable(R"([{"KEY":"MINE_LOCATION_MOVE_CREDITS","VALUE":"300"}])", false));
    Open({"MessageBox", "UiRoot3dContentsRoot", "UiLobbyModuleCommandRoot", "UiLobbyMineMove",
          "UiLobbyHudSelectMineType"});
    auto gold = std::make_shared<P::Resource>();
    gold->gold = 10'000;
    Zov::Data::Manager::UpdateSourceData({gold});
  }
  void TearDown() override {
    Zov::Scene::Lobby::Module::Manager::OnLeave();
    Zov::Data::Manager::Reset();
    namespace T = Zov::Table;
    T::Manager::game_config.dicData.Clear();
    T::Manager::module_mine_2.dicData.Clear();
    T::Manager::module_mine_3.dicData.Clear();
    T::Manager::module_mine_4.dicData.Clear();
    T::Manager::module_commandcenter.dicData.Clear();
    CommonFixture::TearDown();
  }
  // Registers a record and then posts it, after which Module::Get(id) can look the module up. It
  // fits modules that need just an id, a type and a level; mines have further fields and go
  // through Mine.
  template <class R>
  static std::shared_ptr<R> Record(const std::string& id, const std::string& type, int32_t level) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    return record;
  }
  static Ref<Zov::Scene::Lobby::Module::LobbyModule> SceneModule(const std::string& id, const std::string& name) {
    auto module = Engine::SceneObject::Create(name)->AddComponent<Zov::Scene::Lobby::Module::LobbyModule>();
    Zov::Scene::Lobby::Module::Manager::AddModule(id, module);
    return module;
  }
  // An empty resource with level 0 describes an empty slot, as in Mine("slot-empty", "", 0, 1).
  static std::shared_ptr<P::mine_module> Mine(const std::string& id, const std::string& resource, int32_t level,
                                              int32_t platform) {
    auto record = std::make_shared<P::mine_module>();
    record->module_id = id;
    record->module_type = "mine";
    record->level = level;
    record->resource_type = resource;
    record->platform_number = platform;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    return record;
  }
  // The slot's record must be posted before, as its state is looked up here. A root or frame that
  // does not open gives an empty reference, which callers assert on.
  Ref<Lobby::UiLobbyHudSelectMineType> OpenTypeChoice(const std::string& slotId) {
    auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
    if (!root) return {};
    auto frame = root->OpenUiFrame<Lobby::UiLobbyHudSelectMineType>(false);
    if (!frame) return {};
    frame->SetContent(Zov::Data::Manager::Module::Get(slotId), frame->transform());
    StepFrames(3);
    return frame;
  }
};

TEST_F(UiLobbyMineMoveTest, AnEmptySlotOffersTheResourcesWhoseRequirementsAreMet) {
  struct Case {
    const char* name;
    // The value of NEED_MODULE1 in the metal row: a module with its least level, or "none". In the
    // gas row, "mine_2_03" asks for a metal mine of level 3.
    const char* metalNeeds;
    const char* gasNeeds;
    std::vector<EResourceType> offered;
  };
  // The command centre stands at level 5; silver always needs nothing.
  const Case cases[] = {
      {"nothing needed", "none", "none",
       {EResourceType::mineral, EResourceType::metal, EResourceType::gas, EResourceType::silver}},
      {"metal needs a level-6 centre: only mineral, though gas and silver are met", "commandcenter_06", "none",
       {EResourceType::mineral}},
      {"gas needs a level-5 centre: met", "none", "commandcenter_05",
       {EResourceType::mineral, EResourceType::metal, EResourceType::gas, EResourceType::silver}},
      {"gas needs a metal mine of level 3, the best is level 2", "none", "mine_2_03",
       {EResourceType::mineral, EResourceType::metal}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty store, so a centre or mine left by the case before cannot
    // meet a requirement.
    Zov::Scene::Lobby::Module::Manager::OnLeave();
    Zov::Data::Manager::Reset();
    namespace T = Zov::Table;
    // Ends the row that the lines below begin. With "commandcenter_06" the metal row reads
    // "NEED_MODULE1":"commandcenter_06","NEED_MODULE2":"none".
    const std::string need = R"(","NEED_MODULE2":"none"}])";
    ASSERT_TRUE(T::Manager::module_mine_2.LoadTable(std::string(R"([{"KEY":"mine_2_00","NEED_MODULE1":")") + c.metalNeeds + need, false));
    ASSERT_TRUE(T::Manager::module_mine_3.LoadTable(std::string(R"([{"KEY":"mine_3_00","NEED_MODULE1":")") + c.gasNeeds + need, false));
    // Silver's own need is met in all four cases, so where it is absent from the offer, an earlier
    // resource has ended the list. With gas needing "mine_2_03", the list stops after metal.
    ASSERT_TRUE(T::Manager::module_mine_4.LoadTable(R"([{"KEY":"mine_4_00","NEED_MODULE1":"none","NEED_MODULE2":"none"}])", false));
    // Level 5 meets "commandcenter_05" exactly and falls one short of "commandcenter_06", so the
    // requirement is tried on both sides of its edge.
    Record<P::commandcenter_module>("cc", "commandcenter", 5);
    Mine("metal-1", "metal", 2, 1);
    Mine("slot-empty", "", 0, 1);
    const auto slot = Zov::Data::Manager::Module::Get("slot-empty");
    ASSERT_TRUE(slot);
    // The rule is checked by itself first and then through the screen, which tells a wrong offer
    // from a wrong display.
    EXPECT_EQ(Lobby::UiLobbyHudSelectMineType::OfferedTypes(*slot), c.offered);

    auto choice = OpenTypeChoice("slot-empty");
    ASSERT_TRUE(choice);
    const Ref<Lobby::UiLobbyMineHudMenuType> menus[] = {choice->Type1, choice->Type2, choice->Type3, choice->Type4};
    // The menus differ by the number of resources they hold, and the one of matching size shows:
    // two offered resources bring up Type2 and leave the other three hidden.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(MineShown(menus[i]), i + 1 == c.offered.size()) << "menu " << i + 1;
    const auto& menu = menus[c.offered.size() - 1];
    for (size_t i = 0; i < c.offered.size(); ++i) EXPECT_EQ(menu->MenuButtons[i]->ResourceType, c.offered[i]);
    Zov::UI_::OpenRoot3dContentRoot()->Back();
    StepFrames(2);
  }
}

// An empty slot's tap opens the resource choice; when the pool takes the
// slot's object back (the slot shows another resource now), the choice goes
// with it and the spare object stays cleared.
TEST_F(UiLobbyMineMoveTest, AMineTakenBackByThePoolClosesTheChoiceItOpened) {
  namespace M = Zov::Scene::Lobby::Module;
  Record<P::commandcenter_module>("cc", "commandcenter", 5);
  Mine("slot-empty", "", 0, 1);
  auto object = Engine::SceneObject::Create("mine_cover");
  auto cover = object->AddComponent<M::ModuleMineSlot>();
  cover->moduleType = Zov::Data::EModuleType::mine;
  M::Manager::AddModule("slot-empty", cover);
  // The cover is tied to its id before the refresh and refreshed before the touch, so the tap
  // meets an object that already stands for the empty slot.
  cover->RefreshModule();
  cover->OnTouch();
  StepFrames(3);
  auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
  ASSERT_TRUE(root);
  auto choice = root->GetOpened<Lobby::UiLobbyHudSelectMineType>();
  ASSERT_TRUE(MineShown(choice)) << "the tap on the empty slot asks for a resource";

  // What the pool does with an object it takes back.
  cover->Clear();
  object->SetActive(false);
  StepFrames(2);
  EXPECT_FALSE(choice->IsOpened()) << "the choice for a slot its object left";
  // The EXPECT above does not end the test. A choice still open is closed by hand, so the last
  // check looks at the spare after the choice has gone, when its closing could have brought the
  // slot back.
  if (choice->IsOpened()) choice->Close();
  StepFrames(2);
  EXPECT_EQ(cover->MainState(), M::ModuleState::None) << "the spare is not shown again";
}

TEST_F(UiLobbyMineMoveTest, AButtonCountsTheMinesAtOpeningAndAFullLimitAnswersWithABox) {
  namespace T = Zov::Table;
  // The row for the centre's level 5 limits mineral mines to 2. Two are posted below, so the
  // choice opens with the limit already reached.
  ASSERT_TRUE(T::Manager::module_commandcenter.LoadTable(R"([{"KEY":"commandcenter_05","R1_MAX_COUNT":2}])", false));
  Record<P::commandcenter_module>("cc", "commandcenter", 5);
  Mine("mineral-1", "mineral", 1, 1);
  Mine("mineral-2", "mineral", 1, 1);
  Mine("slot-empty", "", 0, 1);
  auto choice = OpenTypeChoice("slot-empty");
  ASSERT_TRUE(choice && MineShown(choice->Type4));
  auto mineral = choice->Type4->MenuButtons[0];
  EXPECT_EQ(mineral->Count->text(), "2/2");
  // A third mine arrives while the choice is open. A live count would read "3/2"; the text keeps
  // the "2/2" taken at opening.
  Mine("mineral-3", "mineral", 1, 1);
  EXPECT_EQ(mineral->Count->text(), "2/2") << "the counts of the opening stay";

  Tap(mineral->Button);
  StepFrames(25);
  EXPECT_FALSE(choice->IsOpened()) << "the choice closes first";
  ASSERT_EQ(ui->boxes.size(), 1u) << "the limit is reached: a box tells so";
  EXPECT_EQ(ui->boxes[0].message, ToLocalize(Lobby::UiLobbyMineHudMenuTypeButton::kTextMineLimit));
}

TEST_F(UiLobbyMineMoveTest, TheMenuRefusesACountItCannotShow) {
  Mine("slot-empty", "", 0, 1);
  auto choice = OpenTypeChoice("slot-empty");
  // Without mine rows every resource is offered.
  ASSERT_TRUE(choice && MineShown(choice->Type4));
  // Two resources for a menu of four buttons. Had the call been taken, the first button would show
  // gas instead of mineral.
  choice->Type4->SetContent(Zov::Data::Manager::Module::Get("slot-empty"), [] {},
                            {EResourceType::gas, EResourceType::silver});
  EXPECT_EQ(choice->Type4->MenuButtons[0]->ResourceType, EResourceType::mineral) << "nothing changed";
  EXPECT_EQ(choice->Type4->MenuButtons[3]->ResourceType, EResourceType::silver);
}

TEST_F(UiLobbyMineMoveTest, TheMoveModeRefusesTheMovingMineAndMovesAfterTheGoldBox) {
  Mine("mine-a", "metal", 3, 1);
  Mine("mine-b", "", 0, 2);
  SceneModule("mine-a", "mine-a");
  SceneModule("mine-b", "mine-b");
  auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(true);
  ASSERT_TRUE(root);
  auto move = root->OpenUiFrame<Lobby::UiLobbyMineMove>(false);
  ASSERT_TRUE(move);
  move->SetContent(Zov::UI_::ContentDataOf(Zov::Data::Manager::Module::Get("mine-a")));
  StepFrames(3);
  ASSERT_EQ(move->Markers().size(), 2u);
  // Of the two markers, the moving mine's is the one that cannot be chosen, and its sprite marks
  // it so.
  for (const auto& marker : move->Markers()) {
    EXPECT_EQ(marker->IsSelectable(), marker->ModuleId != "mine-a") << marker->ModuleId;
    EXPECT_EQ(MineShown(marker->spriteNotSelectable), marker->ModuleId == "mine-a");
  }

  // The moving mine still answers a tap, with the reason.
  move->ClickMine("mine-a");
  StepFrames(2);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(Lobby::UiLobbyMineMove::kTextCannotMove)});
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>());

  // The platforms are swapped: the metal mine goes from 1 to 2 and the empty slot from 2 to 1.
  // Mind the names: in this answer move_module is the moving mine-a, while in the request checked
  // below move_module_id is the destination mine-b and mine_module_id the moving mine.
  answers[kMovePath] = R"({"status":0,"mine_module":{"module_id":"mine-b","module_type":"mine","level":0,"platform_number":1},
                            "move_module":{"module_id":"mine-a","module_type":"mine","level":3,"resource_type":"metal","platform_number":2}})";
  for (const auto& marker : move->Markers()) {
    if (marker->ModuleId == "mine-b") move->ClickMine(marker->ModuleId);
  }
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box);
  Settle();
  // TakeCalls also empties the list, so what is compared after the tap is what the answer to the
  // box caused.
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box is answered";
  Tap(box->buttonGold);
  // Checked before Settle, so before the server's answer is dealt with: the mode has to close on
  // the tap itself.
  EXPECT_FALSE(move->IsOpened()) << "the mode ends without waiting for the answer";
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kMovePath});
  EXPECT_NE(bodies.back().find(R"("mine_module_id":"mine-a")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("move_module_id":"mine-b")"), std::string::npos) << bodies.back();
  EXPECT_EQ(ui->toasts.back(), ToLocalize(Lobby::UiLobbyMineMove::kTextMoved));
  // The cast gives null for a missing module as well as for one that is not a mine. The resource
  // then shows that the moved mine is still a metal mine once the answer is applied.
  const auto moved = std::dynamic_pointer_cast<Zov::Data::Target::MineData>(Zov::Data::Manager::Module::Get("mine-a"));
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->ResourceType, EResourceType::metal);
}

}  // namespace
}  // namespace CommonWidgetsTest
