#pragma once
// A window to play in: it shows what the headless drawing draws of the UI
// roots (each root over the one below it, by its camera's depth) and turns
// the mouse and keyboard into the engine's input. A press of the left button
// is a finger touching the screen (held, dragged, lifted), the wheel scrolls
// as a short drag where the pointer is, typed text (with the input method's
// composition) is typed text, Escape is the back key, and closing the window
// is the application's normal quit.
//
// The engine's screen keeps the size asked for (720x1280 by default, a phone
// held upright); the window shows it scaled down to fit the display when the
// display is smaller, and maps the pointer back to screen pixels.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Widgets {
class Drawing;
}

namespace Engine {

class GameWindow {
 public:
  struct Settings {
    int width = 720;   // the engine's screen, in pixels
    int height = 1280;
    std::string title = "zov-client";
  };

  // Opens the window and sets the engine's screen to its size; none (with
  // the reason in `error`) when there is no display to open it on.
  static std::unique_ptr<GameWindow> Open(const Settings& settings, std::string& error);
  // Whether the video driver the library chose shows a window on a screen:
  // its fall-backs that show nothing count only when `asked` names them
  // (the SDL_VIDEODRIVER setting).
  static bool ShowsOnScreen(const char* driver, const char* asked);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Hands the window's events to the engine's input (they take effect in the
  // next frame); a closed window asks the application to quit.
  void PumpEvents();
  // Draws the UI roots and shows the picture when it changed since the last
  // one shown; at most `maxPerSecond` drawings a second of real time.
  void Present(double maxPerSecond = 30.0);
  // Sends the sound of the real time since the last call to the sound card:
  // the audio mixer's mix of every playing source from where it is now (the
  // frame loop's clock alone moves playback on). Nothing without a sound
  // device; at most a quarter of a second is kept waiting, so the sound never
  // lags far behind the picture.
  void PlaySound();

  // What the window shows now, as the engine's screen sees it.
  const Widgets::Drawing& Shown() const;

  // How many pictures were shown (a changed picture counts once).
  int64_t presentedCount() const { return presented_; }
  // The pointer's window position as a point of the engine's screen (pixels
  // from the bottom left).
  Vector2 ToScreen(int windowX, int windowY) const;

  // Where the window shows an object's centre (window pixels from the top
  // left), seen by the camera that draws its layer; none while the object
  // does not exist, is not active or no camera draws it. Tests and scripts
  // find a button by its path and click there, as a player would.
  std::optional<std::pair<int, int>> WindowPointOf(std::string_view path) const;
  // The same for an object a caller found by other means than its path (one
  // of many objects of one name, such as a map object by its entity).
  std::optional<std::pair<int, int>> WindowPointOf(const Ref<SceneObject>& object) const;

  // Draws every UI root as the window shows them: each root by its camera's
  // depth, the lowest first, over the empty background. The screen's size.
  static Widgets::Drawing DrawScreen();

 private:
  struct Sdl;
  GameWindow();

  std::unique_ptr<Sdl> sdl_;
  std::unique_ptr<Widgets::Drawing> shown_;
  int width_ = 0;
  int height_ = 0;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  bool pressed_ = false;
  // A wheel turn scrolls as a drag of its own finger, one step a frame.
  enum class WheelStep { None, Begin, Move, End };
  WheelStep wheelStep_ = WheelStep::None;
  Vector2 wheelAt_{};
  float wheelBy_ = 0.0f;
  double lastDrawn_ = -1.0;
  int audioRate_ = 0;
  double lastSound_ = -1.0;
  uint64_t shownHash_ = 0;
  int64_t presented_ = 0;
};

}  // namespace Engine
