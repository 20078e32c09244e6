#pragma once
// The registry of the home base's module objects: one object per module id
// of the player's station, bound when the player enters the home base,
// started and stopped with it, and found by id or type for every other part
// of the game (HUD, shortcuts, camera, tutorial look-ups).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "core/pool/x_singleton_scene_object.h"
#include "core/util/scene/find_scene_object.h"
#include "lobby/roaming/roaming_event.h"
#include "platform/engine/object.h"

namespace Zov::Data::Source::Packet {
struct ModuleBase;
struct FleetInfo;
}
namespace Zov::Data::Target {
class ModuleData;
class DataTaskBase;
}

namespace Engine {
class SceneObject;
}

namespace Zov::Scene::Lobby {

// What the home base needs of the layers above it.
struct LobbySeams {
  // The scene object registered under a module's asset name ("commandcenter",
  // "mineplatform_1"), loaded from the module bundle under the manager's
  // object when nothing is registered yet; none when there is no template.
  std::function<Engine::Ref<Engine::SceneObject>(const std::string& assetName)> GetModuleObject;
  // Drops the registered object of the asset name (destroying it); whether
  // there was one.
  std::function<bool(const std::string& assetName)> RemoveModuleObject;
  // Registers a module object made outside the registry under its asset
  // name ("radar", "mineplatform_2"; an existing entry stays).
  std::function<void(const std::string& assetName, const Engine::Ref<Engine::SceneObject>& object)> AddModuleObject;
  // Reports a located fact ("Cinematic") and a selection fact ("Module:harbor")
  // to the trigger hub.
  std::function<void(const std::string& place)> ReportLocated;
  std::function<void(const std::string& target)> ReportSelect;
  // The opening cinematic's exits: the home-base mode in the scenes loaded
  // now; the patch-and-login scene.
  std::function<void()> ChangeToLobbyWithoutLoading;
  std::function<void()> GoToPatchAndAuth;
  // The platform's tutorial login with that provider: it may find an
  // account bound to the identity and leave the cinematic for it.
  std::function<void(const std::string& provider)> AuthTutorialLogin;
  // Closes every frame of the main UI root and its layers.
  std::function<void()> ReleaseMainUiRoot;
  // Runs the shortcut node of that full name ("Zov.Shortcut.Node.ShowUiMain")
  // and calls `onEnd` when it ends; false when there is no such node.
  std::function<bool(const std::string& nodeFullName, std::function<void()> onEnd)> RunShortcutNode;
  // Opens the speed-up popup for a running task of the home base; false when
  // the task cannot be shortened (the popup has closed itself then).
  std::function<bool(const std::shared_ptr<Zov::Data::Target::DataTaskBase>& task)> OpenShortenTime;
  // Opens the equipment locker on the tab of that locker type (1: the
  // commander's equipment).
  std::function<void(int32_t lockerType)> OpenLockerInventory;
  // Opens the defence-support page of the player's own station, titled with
  // that text id, on the supporters the server told.
  std::function<void(int32_t title, std::shared_ptr<std::vector<Zov::Data::Source::Packet::FleetInfo>> supporters)>
      OpenOwnDefenceSupport;
  // Whether a shortcut is running now (the ring's guide arrow waits for it).
  std::function<bool()> IsRunningShortcut;
  // A cinematic sound: plays the clip of that name once (looping or not, at
  // the volume, fading in; with overlapCount 1 or more as one of at most that
  // many overlapping copies); false when nothing could be played.
  std::function<bool(const std::string& clipName, bool loop, float volume, float fadeIn, int overlapCount)>
      PlayCinematicAudio;
  // Stops every playing sound of the clip name, fading out over the seconds.
  std::function<void(const std::string& clipName, float fadeOut)> StopAudioByClipName;
};
LobbySeams& LobbySeamsOf();

}  // namespace Zov::Scene::Lobby

namespace Vantel::Framework::UI {
class UiPage;
}

namespace Zov::Scene::Lobby::Module {

class LobbyModule;

// Guides find a mine platform's locked-event mark through the manager.
class Manager : public XSingletonSceneObject<Manager>,
                public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::MinePlatform> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Lobby.Module.Manager";
  using Entry = std::pair<std::string, Engine::Ref<LobbyModule>>;

  // Binds every module record of the store to its scene object, initialises
  // and refreshes each, and marks the manager active.
  static void OnEnter();
  // Clears and hides every module object; the bindings stay for the next entry.
  static void OnLeave();
  // OnLeave, then destroys the module objects and forgets the bindings.
  static void Release_();
  // True between the entering and the leaving of the home base.
  static bool IsActivated();
  // The home-base HUD page every module opens its plates and icons on; none
  // outside the home base (or where no interface runs).
  static Engine::Ref<Vantel::Framework::UI::UiPage> UiLobbyModule();
  // The page class, found by name: it belongs to the home base's screens.
  static constexpr const char* kHudPageClass = "Zov.Scene.Ui.Content.Lobby.UiLobbyModule";

  // The module objects in map order (an entry added after a removal takes
  // the removed one's place).
  static std::vector<Entry> LobbyModules();
  // Registers the object under the id (moved from any other id, a displaced
  // object cleared, the object itself cleared when it was registered); with
  // initialise, then runs its Initalize with the id. Without initialise, an
  // object already under the id is left as it is.
  static void AddModule(const std::string& moduleId, const Engine::Ref<LobbyModule>& module, bool initialise = true);

  // None for an empty id, an id not in the map, no record or a record without id.
  static Engine::Ref<LobbyModule> GetModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);
  static Engine::Ref<LobbyModule> GetModule(const std::string& moduleId);
  // The module objects of the type, in map order (unbound ones are of type max).
  static std::vector<Engine::Ref<LobbyModule>> GetModules(Zov::Data::EModuleType type);
  // The first of GetModules; none when there is none.
  static Engine::Ref<LobbyModule> GetUniqueModule(Zov::Data::EModuleType type);
  // Refreshes the module object of the record, when there is one.
  static void RefreshLobbyModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& data);

  // The id is a platform number: the locked-event mark on that platform's
  // plate 0 while it shows; none outside the home base.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  // Going back to the intro or to patching releases every module object.
  void Init() override;
  void Release() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct SceneSignals;
  void SubscribeSceneSignals();
  std::shared_ptr<SceneSignals> _sceneSignals;
  // The notices heard while the home base is shown.
  struct EnterSignals;
  void SubscribeEnterSignals();
  void UnsubscribeEnterSignals();
  std::shared_ptr<EnterSignals> _enterSignals;
  // A mine record whose build was answered, or whose destruction completed:
  // its slot object bound to its id.
  void OnStartModuleUpgrade(const std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>& record);
  void OnCompleteModuleDestroy(const std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>& record);
  void RebindMine(const std::shared_ptr<Zov::Data::Source::Packet::ModuleBase>& record);
  // Marks the scenario targets among the module objects and unmarks the rest.
  void OnTargetScenario();
  // The refresh time reached: the supply ship's record is asked for.
  static void OnRefreshTime();
  // A VIP change or the VIP time's end: every module refreshed.
  static void OnVipEnd();
  void CreateAllModules();
  void AddModuleInternal(const std::string& moduleId, const Engine::Ref<LobbyModule>& module);
  void RemoveAt(size_t index);

  // Slots in map order; a removed entry leaves a hole for the next addition.
  std::vector<std::optional<Entry>> _lobbyModules;
  std::vector<size_t> _holes;
  bool _activated = false;
  Engine::Ref<Vantel::Framework::UI::UiPage> _uiLobbyModule;
};

// Whether the type is one of the four ship factories.
bool IsShipFactory(Zov::Data::EModuleType type);

}  // namespace Zov::Scene::Lobby::Module
