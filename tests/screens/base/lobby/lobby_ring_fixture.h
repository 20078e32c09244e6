#pragma once
// The command ring over a module of the home base, as a player meets it: the
// HUD's frame classes registered as the start-up does, the ring's frames and
// any pages a test needs from the asset templates, a storage and a radar
// module, a module whose ring holds the buttons the test gives it, and taps
// on the ring's buttons through the 3D interface's camera.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/module_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "platform/engine/camera.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "screens/base/lobby/ui_lobby_module_command_root.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/common/common_fixture.h"

namespace LobbyRingTest {

using LobbyRingButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// The synchronised clock of every ring test.
inline constexpr int64_t kLobbyRingNow = 1'700'000'000;

// A module whose ring holds the buttons the test gives it.
class ScriptedModule : public Zov::Scene::Lobby::Module::LobbyModule {
 public:
  std::function<std::vector<LobbyRingButtonType>()> buttons;
  // A ring of its own instead, for buttons that take values.
  std::function<void(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand&)> menu;

 protected:
  void SetCommandMenu(Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand& ring) override {
    if (menu) {
      menu(ring);
      return;
    }
    for (LobbyRingButtonType t : buttons ? buttons() : std::vector<LobbyRingButtonType>{}) ring.SetNextButton(t);
  }
};

class LobbyRingFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  using UiLobbyModuleCommand = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommand;
  using UiLobbyModuleCommandButton = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton;

  void SetUp() override {
    // As the start-up wiring does: the HUD's frame classes are registered.
    Zov::Scene::Ui::Content::Lobby::RegisterLobbyHudFrames();
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kLobbyRingNow));
    Zov::Data::Manager::Reset();
    Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
    std::vector<std::string> frames{"MessageBox",           "UiPopupShortcutAcquire", "UiRoot3dContentsRoot",
                                    "UiLobbyModuleCommandRoot", "UiLobbyModuleCommand", "UiModuleCouncilMain",
                                    "UiGuildBuildingMaintenance", "UiPopupGuildMaintenance"};
    for (const auto& page : RingPageFrames()) frames.push_back(page);
    Open(frames);
    AddModule<Zov::Data::Source::Packet::storage_module>("module-storage-1", "storage");
    AddModule<Zov::Data::Source::Packet::radar_module>("module-radar-1", "radar");
    StepFrame();
    auto object = Engine::SceneObject::Create("storage");
    module = object->AddComponent<ScriptedModule>();
    auto data = Zov::Data::Manager::Module::Get("module-storage-1");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->ModuleId(), "module-storage-1");
    module->SetModuleData(data);
    module->buttons = [this] { return shown; };
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The frames of the pages the ring's buttons open in this test, besides
  // the ring's own.
  virtual std::vector<std::string> RingPageFrames() const { return {}; }
  // The record of the module's own kind, as the server sends it.
  template <class R>
  static void AddModule(const std::string& id, const std::string& type, int32_t level = 1) {
    auto record = std::make_shared<R>();
    record->module_id = id;
    record->module_type = type;
    record->level = level;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // As a tap on the module opens it: the ring root on the 3D contents root,
  // the ring on it, shown for the module.
  Engine::Ref<UiLobbyModuleCommand> OpenRing() {
    module->OpenCommand();
    StepFrames(2);
    auto root = Zov::UI_::OpenRoot3dModuleCommandRoot(false);
    return root ? root->GetOpened<UiLobbyModuleCommand>() : Engine::Ref<UiLobbyModuleCommand>();
  }
  // The index of the one layout shown, or none.
  static std::optional<size_t> ShownLayout(const Engine::Ref<UiLobbyModuleCommand>& ring) {
    std::optional<size_t> shown;
    for (size_t i = 0; i < ring->MenuTypes.size(); ++i) {
      if (ring->MenuTypes[i]->sceneObject()->activeSelf()) {
        if (shown) return std::nullopt;
        shown = i;
      }
    }
    return shown;
  }
  static std::string Caption(const Engine::Ref<UiLobbyModuleCommand>& ring, LobbyRingButtonType type) {
    auto object = ring->FindButtonSceneObject(type);
    if (!object) return "(none)";
    auto button = object->GetComponent<UiLobbyModuleCommandButton>();
    return button ? button->ShownText() : "(no button)";
  }
  void Tap(LobbyRingButtonType type) {
    auto object = ring->FindButtonSceneObject(type);
    ASSERT_TRUE(object);
    auto button = object->GetComponent<UiLobbyModuleCommandButton>();
    ASSERT_TRUE(button && button->Button);
    // A finger on the button, through the 3D interface's camera.
    const Engine::Vector3 p = Zov::UI_::Root3d()->UiCamera->WorldToScreenPoint(button->Button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(3);
  }

  Engine::Ref<ScriptedModule> module;
  Engine::Ref<UiLobbyModuleCommand> ring;
  std::vector<LobbyRingButtonType> shown;
};

}  // namespace LobbyRingTest
