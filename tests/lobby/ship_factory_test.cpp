// The ship factory of the home base: the model of the ship being built on
// its stand in the look of the build's progress, the collection of a
// finished build by a tap, the launch that flies the ship out, and the
// buttons of its command ring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/pool/storage.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "lobby/module/controller/se_lobby_module_shipyard_ship.h"
#include "lobby/module/controller/se_lobby_module_shipyard_ship_launch.h"
#include "lobby/module/controller/ship_render_compont.h"
#include "platform/engine/layers.h"
#include "lobby/module/module_ship_factory.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "lobby_fixture.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/input.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"

namespace ZovLobbyTest {
namespace {

using Zov::Scene::Lobby::Module::ModuleShipFactory;
using Zov::Scene::Lobby::Module::ModuleState;
using Zov::Scene::Lobby::Module::ModuleSubState;
using Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_Ship;
using Zov::Scene::Lobby::Module::Controller::SELobbyModuleShipyard_ShipLaunch;
using Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;
using Button = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;
using Look = QNShipConstructEffect::Status;

// Fixture that runs a factory from its task data to the model on its stand, with the ship
// templates, the web calls and the hooks between data and scene replaced by ones the tests
// control. A test first adds the module's data under "f", usually posts a build for it, then makes
// the factory under the same id and steps frames, because models load over frames. Requests go to
// a fake client that records them, and a task's end is played by hand through Destroyed.
class ShipFactoryTest : public LobbyFixture {
 protected:
  void SetUp() override {
    LobbyFixture::SetUp();
    // Ties each key the tests use to a template name registered below: 1101 to scout_01, 1102 to
    // frigate_01. A key outside these two, such as 9999 in the preview test, has no row and so no
    // template.
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
        R"([{"KEY":1101,"PREFAB":"scout_01"},{"KEY":1102,"PREFAB":"frigate_01"}])", true));
    for (const std::string name : {"scout_01", "frigate_01"}) {
      auto ship = Engine::SceneObject::Create(name);
      ship->SetActive(false);
      ship->AddComponent<Engine::Renderer>();
      ship->AddComponent<Widgets::BoxCollider>();
      // The shadow and the construction look sit on child objects, so a ship has to find them
      // below its root. The preview test relies on this when it checks the shadow's own layer.
      auto shadow = Engine::SceneObject::Create("shadow");
      shadow->transform()->SetParent(ship->transform());
      shadow->AddComponent<QNShipShadowProjector>();
      auto look = Engine::SceneObject::Create("construct_fx");
      look->transform()->SetParent(ship->transform());
      look->AddComponent<QNShipConstructEffect>();
      templates_.push_back(ship);
    }
    // Stands in for bundle loading: the template is picked by name alone, the integer argument is
    // ignored, and an unknown name gives a null reference. The lambda captures the fixture, so
    // TearDown has to remove it before the fixture goes away.
    Core_::Manager_::Storage_::Pool::SetBundleLoader([this](int, const std::string& name) {
      for (const auto& ship : templates_) {
        if (ship->name() == name) return ship;
      }
      return Engine::Ref<Engine::SceneObject>();
    });
    http_ = ZovTest::FakeHttpClient::Install();
    // Every request succeeds by default with status 0; a test that needs a refusal sets its own
    // responder.
    http_->SetResponder([](const Engine::Net::HttpRequest&) { return ZovTest::FakeHttpClient::Ok(R"({"status":0})"); });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Seams().AccountUserId = [] { return std::string("u1"); };
    // Passes a module refresh asked for by the data layer on to the scene's module manager, where
    // MakeFactory has registered the factory.
    Zov::Data::StateSeamsOf().RefreshLobbyModule = [](const std::shared_ptr<Zov::Data::Target::ModuleData>& data) {
      Zov::Scene::Lobby::Module::Manager::RefreshLobbyModule(data);
    };
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = [](const std::string&) {};
  }
  void TearDown() override {
    Zov::Scene::Lobby::LobbySeamsOf().ReportSelect = nullptr;
    Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
    Zov::Net::Seams().AccountUserId = nullptr;
    // The table is static, so its rows would otherwise carry over into the tests that follow.
    Zov::Table::Manager::unit_ship.dicData.Clear();
    LobbyFixture::TearDown();
  }

  // A factory as its template makes it: the module with its state effect, a
  // build stand, and a launcher whose animator runs each launch for two
  // seconds and then rests in "End".
  Engine::Ref<ModuleShipFactory> MakeFactory(const std::string& id) {
    auto object = Engine::SceneObject::Create("shipfactory_1");
    // The object stays inactive while its components, fields and children are wired, so that
    // switching it on at the end finds a complete factory.
    object->SetActive(false);
    object->AddComponent<Engine::Animator>();
    auto effect = object->AddComponent<Zov::Scene::Lobby::ModuleStateEffect>();
    auto factory = object->AddComponent<ModuleShipFactory>();
    factory->module_state_effect = effect;
    factory->moduleType = Zov::Data::EModuleType::shipfactory_1;
    auto stand = Engine::SceneObject::Create("pivot_ship");
    stand->transform()->SetParent(object->transform());
    factory->pivot_ship = stand->transform();
    auto launcher = Engine::SceneObject::Create("ship_launch");
    launcher->transform()->SetParent(object->transform());
    // Off until a launch begins; the tests read activeSelf on this object as the sign that a
    // launch is running.
    launcher->SetActive(false);
    auto animator = launcher->AddComponent<Engine::Animator>();
    auto flight = launcher->AddComponent<Engine::AnimatorState>();
    // The state carries the name of the factory's module type, which is how the first test can
    // tell that the launch chosen was the one for this type.
    flight->stateName = "shipfactory_1";
    flight->length = 2.0f;
    flight->nextState = "End";
    auto end = launcher->AddComponent<Engine::AnimatorState>();
    end->stateName = "End";
    // Looping keeps the animator resting in "End" once the flight has passed into it.
    end->loop = true;
    auto launch = launcher->AddComponent<SELobbyModuleShipyard_ShipLaunch>();
    launch->cached_animator = animator;
    launch->pivot_ship = launcher->transform();
    factory->ship_launch = launch;
    object->SetActive(true);
    // The id has to match the one the module's data was added under, and registration comes before
    // the refresh that makes the factory take up that data.
    Zov::Scene::Lobby::Module::Manager::AddModule(id, factory);
    factory->RefreshModule();
    return factory;
  }
  // Posts a running ship build for factory "f". Both ends are offsets in seconds from kLobbyNow
  // and may be negative for a stage already over; a midEnd of 0 means "same as end". Build("b",
  // 1101, 600, -1) thus gives a build with ten minutes left whose middle stage ended a second ago.
  std::shared_ptr<P::build_shipTaskNet> Build(const std::string& taskId, int32_t key, int64_t end,
                                              int64_t midEnd = 0) {
    auto task = StartTask<P::build_shipTaskNet>(taskId, "build_ship", "f", kLobbyNow - 30, kLobbyNow + end);
    task->unit_key = key;
    task->mid_start_time = kLobbyNow - 30;
    task->mid_end_time = kLobbyNow + (midEnd != 0 ? midEnd : end);
    // Posted last, so that whoever handles it sees the ship key and the middle times already set.
    Post({task});
    return task;
  }
  // Plays the server's removal of a task. The task is unregistered before the notice goes out, so
  // a handler that looks for it finds it gone and has only the copy carried by the notice.
  void Destroyed(const std::shared_ptr<P::TaskBase>& task) {
    auto notice = std::make_shared<P::OnTaskDestroyNotify>();
    notice->taskData = task;
    Zov::Data::Manager::Task::Unregister(task->task_id);
    Post({notice});
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> sent;
    for (const auto& started : http_->Requests()) {
      const auto& url = started.request.url;
      sent.push_back(url.substr(url.find("/api/")) + " " + ZovTest::WebCallData(started.request.body));
    }
    return sent;
  }
  // A missing ship or effect reads as ConstructUnavailable, a look no test expects, so it fails a
  // comparison instead of dereferencing null.
  static Look LookOf(const Engine::Ref<SELobbyModuleShipyard_Ship>& ship) {
    return ship && ship->Effect() ? ship->Effect()->status() : Look::ConstructUnavailable;
  }

  std::vector<Engine::Ref<Engine::SceneObject>> templates_;
  std::shared_ptr<ZovTest::FakeHttpClient> http_;
};

// The whole road of one build: the model appears building, turns built when
// the end passes, a tap collects it, and the launch flies it out and removes it.
TEST_F(ShipFactoryTest, ABuildShowsItsShipUntilCollectedThenLaunchesIt) {
  AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
  auto task = Build("b", 1101, 60);
  auto factory = MakeFactory("f");
  // The main state is already Work before any frame has run; the sub state and the model are
  // checked only after a few frames.
  ASSERT_EQ(factory->MainState(), ModuleState::Work);

  StepFrames(3);
  EXPECT_EQ(factory->SubState(), ModuleSubState::Work);
  auto ship = factory->ship;
  ASSERT_TRUE(ship) << "the model of the ship being built stands on the stand";
  EXPECT_EQ(ship->ship_key, 1101);
  EXPECT_EQ(ship->sceneObject()->name(), "1101");
  EXPECT_EQ(ship->transform()->parent(), factory->pivot_ship);
  EXPECT_EQ(LookOf(ship), Look::Constructing);
  EXPECT_TRUE(ship->Shadow()->enabled());
  EXPECT_FALSE(ship->GetComponent<Widgets::BoxCollider>()->enabled()) << "the model never takes touches";

  RunFor(61);
  // Working is the sub state of a finished build waiting for its tap, while Work, checked above,
  // is the build still running. The 61 seconds just run carry the clock past the end at 60.
  EXPECT_EQ(factory->SubState(), ModuleSubState::Working);
  EXPECT_EQ(factory->ship, ship) << "the same model, now built";
  EXPECT_EQ(LookOf(ship), Look::ConstructComplete);

  factory->OnTouch();
  StepFrames(2);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, sent[0].find(' ')), "/api/user/station/ship/complete");
  EXPECT_NE(sent[0].find(R"("task_id":"b")"), std::string::npos) << sent[0];
  EXPECT_NE(sent[0].find(R"("is_use_gold":0)"), std::string::npos) << sent[0];

  // The answer removes the task: the ship leaves on its launch.
  Destroyed(task);
  // No frame is stepped after the notice: it alone resets the sub state and hands the ship over to
  // the launcher.
  EXPECT_EQ(factory->SubState(), ModuleSubState::Normal);
  EXPECT_FALSE(factory->ship) << "the launch owns the ship now";
  auto launch = factory->ship_launch;
  ASSERT_TRUE(launch->sceneObject()->activeSelf());
  EXPECT_EQ(launch->ship_object, ship->sceneObject());
  EXPECT_EQ(ship->transform()->parent(), launch->pivot_ship);
  EXPECT_EQ(launch->cached_animator->CurrentState(), "shipfactory_1") << "the launch of the factory's own type";
  EXPECT_FALSE(ship->Shadow()->enabled());
  EXPECT_EQ(LookOf(ship), Look::None);

  // Slightly more than the two seconds of flight, leaving time for the animator to reach "End" and
  // the launch to clean up.
  RunFor(2.2);
  // The test still holds its own reference here, so a false value means the object was destroyed,
  // not merely let go by the launch.
  EXPECT_FALSE(ship) << "the launch ends by removing the ship";
  EXPECT_FALSE(launch->sceneObject()->activeSelf());
}

// A tap on a build past its intermediate completion asks the server to
// complete it; only a success launches the ship, a refusal leaves it built.
TEST_F(ShipFactoryTest, AnIntermediateCompletionLaunchesTheShipOnlyWhenTheServerAgrees) {
  // Both passes share one fixture. The data is reset at the start of each, and requests are
  // counted from `before`, since the fake client keeps those of the first pass.
  for (const bool agrees : {true, false}) {
    SCOPED_TRACE(agrees ? "agreed" : "refused");
    Zov::Data::Manager::Reset();
    const size_t before = http_->Requests().size();
    http_->SetResponder([agrees](const Engine::Net::HttpRequest&) {
      return ZovTest::FakeHttpClient::Ok(agrees ? R"({"status":0})" : R"({"status":9999})");
    });
    AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
    // The end is 600 seconds away but the middle stage ended a second ago, so the tap has to
    // choose the intermediate call over the plain completion.
    Build("b", 1101, 600, -1);
    auto factory = MakeFactory("f");
    StepFrames(3);
    ASSERT_EQ(factory->SubState(), ModuleSubState::Working) << "built up to its intermediate completion";
    auto ship = factory->ship;
    ASSERT_TRUE(ship);

    factory->OnTouch();
    StepFrames(3);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().substr(0, sent.back().find(' ')), "/api/user/station/ship/complete/mid");
    EXPECT_NE(sent.back().find(R"("task_id":"b")"), std::string::npos) << sent.back();
    EXPECT_EQ(factory->ship_launch->sceneObject()->activeSelf(), agrees);
    if (agrees) {
      EXPECT_EQ(factory->ship_launch->ship_object, ship->sceneObject()) << "the launch took the built ship";
    } else {
      EXPECT_EQ(factory->ship, ship) << "refused: the built ship stays on the stand";
      EXPECT_EQ(factory->SubState(), ModuleSubState::Working);
    }
    // Removed at once, so the next pass can register a new factory under the same id with the old
    // one gone.
    Engine::DestroyImmediate(factory->sceneObject());
  }
}

// What the factory shows for the build it finds, in the first frames.
TEST_F(ShipFactoryTest, TheSubStateFollowsTheMainShipTask) {
  // Times are offsets in seconds from kLobbyNow, as for Build; midEnd is not read for an upgrade.
  struct Case {
    std::string name;
    std::string type;  // "" for no task
    int64_t end;
    int64_t midEnd;
    ModuleSubState expected;
    Look look;
  };
  // In the second case the midEnd of 0 copies the end, so both stages ended 5 seconds ago. In the
  // third only the middle stage did, with 60 seconds left on the build, and the factory still
  // shows it as built.
  const std::vector<Case> cases = {
      {"a build running", "build_ship", 60, 0, ModuleSubState::Work, Look::Constructing},
      {"a build that ended while the player was away", "build_ship", -5, 0, ModuleSubState::Working,
       Look::ConstructComplete},
      {"a build past its middle stage", "build_ship", 60, -5, ModuleSubState::Working, Look::ConstructComplete},
      {"a ship upgrade running shows the upgraded ship", "upgrade_ship", 60, 0, ModuleSubState::Work,
       Look::Constructing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
    if (c.type == "build_ship") {
      Build("t", 1101, c.end, c.midEnd);
    } else {
      auto task = StartTask<P::upgrade_shipTaskNet>("t", "upgrade_ship", "f", kLobbyNow - 30, kLobbyNow + c.end);
      task->unit_key = 1101;
      // The two keys differ so that the check below can tell which one the factory used: it must
      // show 1102, the result of the upgrade, not the ship being upgraded.
      task->upgrade_unit_key = 1102;
      Post({task});
    }
    auto factory = MakeFactory("f");
    StepFrames(4);
    EXPECT_EQ(factory->SubState(), c.expected);
    ASSERT_TRUE(factory->ship);
    EXPECT_EQ(factory->ship->ship_key, c.type == "build_ship" ? 1101 : 1102);
    EXPECT_EQ(LookOf(factory->ship), c.look);
    // The factory goes before the data is reset, so it never steps against emptied data, and the
    // next case can reuse the ids "f" and "t".
    Engine::DestroyImmediate(factory->sceneObject());
    Zov::Data::Manager::Reset();
  }
}

// Separates two ways of losing the model. A key of 0 removes it at once, but the task still runs,
// so the following frames load it again; with the task unregistered, a single step empties the
// stand.
TEST_F(ShipFactoryTest, AModelLeftWithoutAShipTaskGoesAndAKeyOfZeroRemovesTheModel) {
  AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
  auto task = Build("b", 1101, 60);
  auto factory = MakeFactory("f");
  StepFrames(3);
  ASSERT_TRUE(factory->ship);

  factory->BuildShip(0);
  EXPECT_FALSE(factory->ship) << "no ship for a key of 0";
  EXPECT_FALSE(factory->is_loading_ship) << "the load ends at once";
  StepFrames(3);
  ASSERT_TRUE(factory->ship) << "the next step loads the build's ship again";

  // A task gone without a notice (the next login): the stand empties.
  Zov::Data::Manager::Task::Unregister("b");
  // Without a notice nothing has told the factory about the lost task, so the test sets the sub
  // state by hand and leaves the removal of the model to the next step.
  factory->SetState(ModuleSubState::Normal);
  StepFrames(1);
  EXPECT_FALSE(factory->ship);
}

TEST_F(ShipFactoryTest, TheBackKeySkipsTheLaunch) {
  AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
  // Already ended a second ago, so the ship stands built and can be launched without running the
  // clock.
  Build("b", 1101, -1);
  auto factory = MakeFactory("f");
  StepFrames(4);
  auto ship = factory->ship;
  ASSERT_TRUE(ship);
  // Called directly instead of through a tap; the launch is under way as soon as it returns, with
  // no frame between.
  factory->MidComplete();
  ASSERT_EQ(factory->ship_launch->cached_animator->CurrentState(), "shipfactory_1");
  // The key is held over one frame and then let go, because the launch is skipped on the release.
  Engine::Input::PressKey(Engine::KeyCode::Escape);
  StepFrame();
  Engine::Input::ReleaseKey(Engine::KeyCode::Escape);
  StepFrames(3);
  EXPECT_FALSE(ship) << "released during the flight, the back key jumps to its end";
  EXPECT_FALSE(factory->ship_launch->sceneObject()->activeSelf());
}

// The task stays registered throughout, so only the pause keeps the model off the stand. The
// checks fall on either side of the three seconds: 2.8 is still inside, and a further 0.4 makes
// 3.2, just past it.
TEST_F(ShipFactoryTest, ACancelPlaysItsStateAndPausesTheFactoryForThreeSeconds) {
  AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
  Build("b", 1101, 60);
  auto factory = MakeFactory("f");
  StepFrames(3);
  ASSERT_TRUE(factory->ship);
  factory->CancelWorkShip();
  EXPECT_EQ(AnimatorState(factory), "WorkCancel");
  EXPECT_FALSE(factory->ship);
  EXPECT_EQ(factory->SubState(), ModuleSubState::Normal);
  RunFor(2.8);
  EXPECT_FALSE(factory->ship) << "paused: the build's ship is not loaded again";
  RunFor(0.4);
  EXPECT_FALSE(factory->bCancelWorkShip);
  // The end of the pause only allows loading again; the model itself needs a few more frames to
  // arrive.
  StepFrames(4);
  EXPECT_TRUE(factory->ship) << "after the pause the running build shows again";
}

TEST_F(ShipFactoryTest, TheRingOffersProductionOrItsProgress) {
  AddModule<P::shipfactory_1_module>("f", "shipfactory_1", 1);
  auto factory = MakeFactory("f");
  UiLobbyModuleCommand idle;
  factory->SetCommandUI(idle);
  // The lists are compared whole, so the order of the buttons counts as well as their presence.
  EXPECT_EQ(idle.ButtonTypes(), (std::vector<Button>{Button::Info, Button::ModuleUpgrade, Button::ProduceShip}))
      << "an idle factory below its table's top level may be upgraded";

  // Here the build is posted to a factory that already exists. Each ring is a fresh object, so no
  // button of the idle one can remain; a running build takes away the upgrade and swaps production
  // for its progress and the two ways to speed it up.
  Build("b", 1101, 60);
  UiLobbyModuleCommand busy;
  factory->SetCommandUI(busy);
  EXPECT_EQ(busy.ButtonTypes(), (std::vector<Button>{Button::Info, Button::ProduceShipProgress, Button::ProduceShipAcc,
                                                     Button::ProduceShipAccWithGold}));
}

// The preview stage keeps one model of each kind, on its own layer, and the
// loaded model hides the immediate one without removing it.
TEST_F(ShipFactoryTest, ThePreviewStageKeepsOneModelOfEachKindOnItsLayer) {
  using Zov::Scene::Display::Render::ShipRenderCompont;
  auto stage = Engine::SceneObject::Create("ShipRender")->AddComponent<ShipRenderCompont>();
  stage->ShowShip(1101);
  StepFrame();
  stage->ShowShip(1102);
  StepFrame();
  // The argument includes inactive objects, so a replaced model that was only switched off would
  // still be counted.
  const auto models = stage->GetComponentsInChildren<SELobbyModuleShipyard_Ship>(true);
  ASSERT_EQ(models.size(), 1u) << "the second preview replaced the first";
  EXPECT_EQ(models[0]->ship_key, 1102);
  EXPECT_EQ(models[0]->sceneObject()->layer(), Engine::LayerMask::NameToLayer("shippreview"));
  // A layer belongs to a single object and is not inherited, so the child has to be moved as well
  // as the root.
  EXPECT_EQ(models[0]->Shadow()->sceneObject()->layer(), Engine::LayerMask::NameToLayer("shippreview"));
  EXPECT_FALSE(models[0]->IsShadowEnabled());
  stage->ShowShip(9999);
  EXPECT_EQ(stage->preViewShip, models[0]) << "a key without template keeps the model";

  // Unlike ShowShip, this load is a coroutine and needs frames to finish. Its model goes into
  // `ship`, next to the immediate one in `preViewShip`.
  stage->StartCoroutine(stage->LoadShipRoutine(1101));
  StepFrames(3);
  ASSERT_TRUE(stage->ship);
  EXPECT_EQ(stage->ship->ship_key, 1101);
  ASSERT_TRUE(stage->preViewShip);
  EXPECT_FALSE(stage->preViewShip->MeshRenderer()->enabled()) << "hidden, not removed";

  // Two loads on their way at once (a quick swipe past a ship): the later
  // one's model replaces the earlier one's, so one loaded model is left.
  stage->StartCoroutine(stage->LoadShipRoutine(1102));
  // Started before any frame has run, so both loads are pending together. A loaded 1101 already
  // stands from above, so the key alone proves little; the count does, since a model left over
  // from either earlier load would make it three.
  stage->StartCoroutine(stage->LoadShipRoutine(1101));
  StepFrames(3);
  ASSERT_TRUE(stage->ship);
  EXPECT_EQ(stage->ship->ship_key, 1101);
  EXPECT_EQ(stage->GetComponentsInChildren<SELobbyModuleShipyard_Ship>(true).size(), 2u)
      << "the immediate model and one loaded model";

  // A key of 0 clears the stage of both kinds, the hidden immediate model included.
  stage->StartCoroutine(stage->LoadShipRoutine(0));
  StepFrame();
  EXPECT_FALSE(stage->ship);
  EXPECT_FALSE(stage->preViewShip);
  EXPECT_TRUE(stage->GetComponentsInChildren<SELobbyModuleShipyard_Ship>(true).empty());
}

}  // namespace
}  // namespace ZovLobbyTest
