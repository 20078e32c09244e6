#pragma once
// What the UI framework asks of the libraries above it (the trigger hub),
// installed by the start-up wiring.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
class Texture;
}
namespace Zov {
class FieldPosition;
}
namespace Vantel::Framework::UI {
class UiFrame;
}

namespace Zov::Scene::Ui {

struct FrameworkSeams {
  // Reports one `TriggerUI` fact: target "Page" or "Popup", opened or closed.
  std::function<void(const std::string& target, bool open)> ReportTriggerUI;
  // Reports one `TriggerWait` fact: the wait overlay started (true) or ended.
  std::function<void(const std::string& target, bool start)> ReportTriggerWait;
  // Whether the platform's sign-in binds the account to a login besides the guest one.
  std::function<bool()> HasOtherLoginInfoWithoutGuest;
  // Asks the platform for the purchasable store products; `done` gets the
  // outcome and, on failure, the platform's error message.
  std::function<void(std::function<void(bool success, const std::string& errorMessage)> done)> RequestItemListPurchasable;
  // Runs a shortcut group (`Zov.Shortcut.Shortcut.RunGroup`) without a completion callback.
  std::function<void(int32_t group)> RunShortcutGroup;
  // Runs the shortcut group of that name (`Zov.Shortcut.Shortcut.RunGroup`);
  // `onGroupComplete` runs when the group has run through.
  std::function<void(const std::string& group, std::function<void()> onGroupComplete)> RunShortcutGroupNamed;
  // Runs one shortcut (`Zov.Shortcut.Shortcut.RunShortcut`): type 2 a
  // shortcut group, any other type one shortcut_base row.
  std::function<void(int32_t shortcutType, int32_t shortcut)> RunShortcut;
  // Reports one `TriggerEpisode` fact for the story episode of that scene
  // number: state 0 Start, 1 Ing, 2 End.
  std::function<void(int32_t sceneNumber, int32_t state)> ReportTriggerEpisode;
  // Plays the voice line of a text key, not positioned in space
  // (`Zov.Sound.Extension.PlayVoiceSound`); gives what stops it (after a
  // delay, with a fade-out, both in seconds), none when the key has no line.
  std::function<std::function<void(float delay, float fade)>(int32_t stringKey)> PlayVoiceSound;
  // Loads the object template `assetName` of an asset bundle kind without
  // waiting; `done` gets the template (none when it is missing) in a later frame.
  std::function<void(int32_t bundleKind, const std::string& assetName,
                     std::function<void(const Engine::Ref<Engine::SceneObject>&)> done)>
      LoadTemplateAsync;
  // The world position of the HUD anchor of the home-base scene's object
  // for that module (`Zov.Scene.Lobby.Module.Manager.GetModule`, then
  // `LobbyModule.HudPivot`); none when the scene shows no object for it.
  std::function<std::optional<Engine::Vector3>(const std::string& moduleId)> ModuleHudPivotPosition;
  // Moves the galaxy map's camera to a cell over `moveDuration` seconds,
  // selecting what stands there when asked (the field game mode's
  // `SmoothMoveAndSelectTarget`); nothing while the map is not shown.
  std::function<void(const Zov::FieldPosition& location, float moveDuration, bool isSelectTarget)>
      SmoothMoveFieldCamera;
  // Sets the commander's item-count popup up to use an item of that id (the
  // count configurations of its code), starting at `defaultCount`.
  std::function<void(const Engine::Ref<Vantel::Framework::UI::UiFrame>& popup, int32_t itemId, int32_t defaultCount)>
      SetUpItemUseSliderCount;
  // A texture of the UI texture bundle by asset name (the resource manager's
  // load with the bundle kind for UI textures); none when the bundle lacks it.
  std::function<std::shared_ptr<Engine::Texture>(const std::string& assetName)> LoadUiTexture;
};

FrameworkSeams& FrameworkSeamsOf();

// The calls through the seams above (an unset seam is logged by name).
void ReportTriggerUI(const std::string& target, bool open);
void ReportTriggerWait(const std::string& target, bool start);
bool HasOtherLoginInfoWithoutGuest();
void RequestItemListPurchasable(std::function<void(bool success, const std::string& errorMessage)> done);
void RunShortcutGroup(int32_t group);
void RunShortcutGroupNamed(const std::string& group, std::function<void()> onGroupComplete);
void RunShortcut(int32_t shortcutType, int32_t shortcut);
void ReportTriggerEpisode(int32_t sceneNumber, int32_t state);
std::function<void(float delay, float fade)> PlayVoiceSound(int32_t stringKey);
void LoadTemplateAsync(int32_t bundleKind, const std::string& assetName,
                       std::function<void(const Engine::Ref<Engine::SceneObject>&)> done);
std::optional<Engine::Vector3> ModuleHudPivotPosition(const std::string& moduleId);
void SmoothMoveFieldCamera(const Zov::FieldPosition& location, float moveDuration, bool isSelectTarget);
void SetUpItemUseSliderCount(const Engine::Ref<Vantel::Framework::UI::UiFrame>& popup, int32_t itemId,
                             int32_t defaultCount);
std::shared_ptr<Engine::Texture> LoadUiTexture(const std::string& assetName);

}  // namespace Zov::Scene::Ui
