#pragma once
// The scene and flow nodes: the two mode nodes at the top of the chains that
// need the home base or the field, and the steps that table groups and
// tutorials put between the visible ones.
#include <cstdint>
#include <memory>
#include <string>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

// Changes to the home base; ends at the load-end signal (as an ancestor, five
// frames later, with input locked).
class GoToLobby : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("10001", "Zov.Shortcut.Node.GoToLobby")
  ~GoToLobby() override;

 protected:
  void Process() override;

 private:
  friend struct ModeChange;
  std::shared_ptr<void> _loadEnd;
  std::shared_ptr<void> _wait;
};

// Changes to the field; refused below the command-centre level the game
// setting "OPEN_BUTTON_SECTOR_MOVE" asks.
class GoToField : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("10002", "Zov.Shortcut.Node.GoToField")
  ~GoToField() override;

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  friend struct ModeChange;
  std::shared_ptr<void> _loadEnd;
  std::shared_ptr<void> _wait;
};

// Sends the refresh web call with the flag named by slot 0 (its name or its
// value); ends at once.
class Refresh : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("10003", "Zov.Shortcut.Node.Refresh")

 protected:
  void Process() override;
};

// Closes the popups and the focus overlays and opens the main page.
class CloseAllUI : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30028", "Zov.Shortcut.Node.CloseAllUI")

 protected:
  void Process() override;
};

// Plays the timeline named by slot 0; ends when it stops (at once when there
// is no such timeline).
class PlayTimeline : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("10005", "Zov.Shortcut.Node.PlayTimeline")
  PlayTimeline& SetTimelineName(const std::string& name);

 protected:
  void Process() override;
};

// Leaves the opening cinematic for the home base without the loading
// screen; ends at once.
class GoToCinematicToLobby : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("10006", "Zov.Shortcut.Node.GoToCinematicToLobby")

 protected:
  void Process() override;
};

// Opens the wait overlay for slot 0's seconds (a float) and ends at once:
// the overlay, not the node, keeps the player waiting.
class Wait : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30029", "Zov.Shortcut.Node.Wait")
  Wait& SetDuration(float duration);

 protected:
  void Process() override;
};

// Closes every open tutorial focus overlay; ends at once.
class CloseFocusUI : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30077", "Zov.Shortcut.Node.CloseFocusUI")

 protected:
  void Process() override;
};

// Shows the main HUD; ends when it is back.
class ShowUiMain : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30085", "Zov.Shortcut.Node.ShowUiMain")

 protected:
  void Process() override;
};

// Hides the main HUD (after its parent closed the UI).
class HideUiMain : public BaseShortcutNode_<CloseAllUI> {
  ZOV_SHORTCUT_NODE("30086", "Zov.Shortcut.Node.HideUiMain")

 protected:
  void Process() override;
};

// Sets a tutorial's state (slot 0 the id, slot 1 the state name); ends when
// the server accepted it.
class TutorialSet : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("50001", "Zov.Shortcut.Node.TutorialSet")
  enum class State : int32_t { None = 0, Running = 1, End = 2, Communicating = 3 };
  TutorialSet& SetState(const std::string& tutorialId, State state);

 protected:
  void Process() override;
};

// Waits, with input locked, for the web call named by slot 0: Success when it
// succeeds, Fail at the first call of any name that fails.
class WaitForProtocolComplete : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("100001", "Zov.Shortcut.Node.WaitForProtocolComplete")
  ~WaitForProtocolComplete() override;
  WaitForProtocolComplete& SetProtocolName(const std::string& name);

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  void StopListening();
  uint64_t _listener = 0;
  bool _locked = false;
};

// Moves the station to a random place in the field with the item of slot 0;
// ends when the move request completes, whatever its outcome.
class UseRandomTeleport : public BaseShortcutNode_<GoToField> {
  ZOV_SHORTCUT_NODE("40005", "Zov.Shortcut.Node.UseRandomTeleport")

 protected:
  void Process() override;
};

}  // namespace Zov::Shortcut::Node
