#pragma once
// Two small frames of the home-base HUD that point the player at waiting
// work. The shortcut frame is a button to the task state panel with a red
// dot while any of seven chores is pending (a finished ship build, ships to
// repair, finished manufacture items, a guild donation, the attendance
// reward, the supply ship, a free exchange). The speech bubble shows one
// message, the first of four situations that applies (a build queue that can
// finish for free, an idle ship factory, an idle laboratory, the supply ship
// back), and a tap takes the player to the module concerned. Both look again
// on task, ship, supply-ship and attendance changes, when the command ring or
// every popup has closed, and at the moment a watched countdown ends. The
// page templates place them; no code opens them.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Lobby::Main {

// The seven chores both frames look at, in their order, and the countdown
// watches the last look left behind. The first chore that is pending ends a
// look, so the later ones are not evaluated (and renew no watch).
class StationStateRedDotChecks {
 public:
  using Check = bool (StationStateRedDotChecks::*)();
  // `again` runs when a watched countdown of a finished ship build ends;
  // `againSupplyShip` when the supply ship's countdown ends.
  StationStateRedDotChecks(std::function<void()> again, std::function<void()> againSupplyShip);
  ~StationStateRedDotChecks();

  // A new watch holder for a wake-up; Stop ends every watch.
  void Start();
  void Stop();
  // True when one chore is pending.
  bool Evaluate();
  const std::shared_ptr<Rx::CompositeDisposable>& Cancelables() const { return _cancelables; }

  bool RefreshShipProductForRedDot();
  bool RefreshShipRepairForRedDot();
  bool RefreshManufactureForRedDot();
  bool RefreshGuildResearchForRedDot();
  bool RefreshAttendanceForRedDot();
  bool RefreshSupplyShipForRedDot();
  bool RefreshFreeExchangeForRedDot();

 private:
  std::array<Check, 7> _refreshRedDot;
  std::function<void()> _again;
  std::function<void()> _againSupplyShip;
  std::shared_ptr<Rx::CompositeDisposable> _cancelables;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableShipProductTimers;
  Rx::Disposable _cancelableSupplyShipTimer;
};

class UiLobbyStationStateShortcutFrame : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyStationStateShortcutFrame";
  UiLobbyStationStateShortcutFrame();
  UiLobbyStationStateShortcutFrame(const UiLobbyStationStateShortcutFrame& other);
  ~UiLobbyStationStateShortcutFrame() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTaskState;
  Engine::Ref<Widgets::Sprite> spriteNew;

  // Opens the task state panel.
  void OnButtonSide();
  void RefreshRedDot();
  bool IsRedDot() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWake();
  void OnSleepFrame();
  std::unique_ptr<StationStateRedDotChecks> _checks;
};

class UiLobbyStationStateSpeechBubbleFrame : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Lobby.Main.UiLobbyStationStateSpeechBubbleFrame";
  static constexpr const char* kSelectModuleNode = "Zov.Shortcut.Node.SelectModule";
  static constexpr const char* kOpenLaboratoryNode = "Zov.Shortcut.Node.OpenUiLaboratory";
  static constexpr int32_t kTextWorkBench = 102077, kTextWorkBenchFree = 104355;
  static constexpr int32_t kTextShipFactory = 104356, kTextIdle = 102080;
  static constexpr int32_t kTextLaboratory = 100024;
  static constexpr int32_t kTextSupplyShip = 100316, kTextSupplyShipBack = 104358;
  // A bubble check: a (title, message) pair with its tap action stored, or nothing.
  using RefreshSpeechBubbleFunc =
      std::optional<std::pair<std::string, std::string>> (UiLobbyStationStateSpeechBubbleFrame::*)(
          std::function<void()>& onClick);

  UiLobbyStationStateSpeechBubbleFrame();
  UiLobbyStationStateSpeechBubbleFrame(const UiLobbyStationStateSpeechBubbleFrame& other);
  ~UiLobbyStationStateSpeechBubbleFrame() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSpeechBubble;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonIcon;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelSpeech;

  void RefreshSpeechBubble();
  void RefreshRedDot();
  void Refresh();
  // Runs the stored action once and hides the bubble.
  void OnClickSpeechBubble();
  void OnButtonSide();
  bool HasClickAction() const { return static_cast<bool>(_currentOnSpeechBubbleClick); }

  std::optional<std::pair<std::string, std::string>> RefreshWorkBenchForSpeechBubble(std::function<void()>& onClick);
  std::optional<std::pair<std::string, std::string>> RefreshShipProductForSpeechBubble(std::function<void()>& onClick);
  std::optional<std::pair<std::string, std::string>> RefreshTechResearchForSpeechBubble(
      std::function<void()>& onClick);
  std::optional<std::pair<std::string, std::string>> RefreshSupplyShipForSpeechBubble(std::function<void()>& onClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnWake();
  void OnSleepFrame();
  std::array<RefreshSpeechBubbleFunc, 4> _refreshSpeechBubble;
  std::unique_ptr<StationStateRedDotChecks> _checks;
  std::function<void()> _currentOnSpeechBubbleClick;
};

// Registers both frames for the templates (once).
void RegisterStationStateFrames();

}  // namespace Zov::Scene::Ui::Content::Lobby::Main
