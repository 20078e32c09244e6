#pragma once
// An on-screen frame counter: frames per one-second window of the time since
// the scene was loaded, and the average over the finished windows.
#include <optional>

#include "platform/engine/gui.h"
#include "platform/engine/scene_object.h"

class DebugFPSDisplay : public Engine::Component {
 public:
  float timeA = 0.0f;  // start of the current window
  int fps = 0;         // frames counted in the window
  int lastFPS = 0;     // frames of the last finished window
  int result = 0;      // sum of the finished windows' counts
  int average = 0;
  int checkCount = 0;  // finished windows
  int fontSize = 20;
  Engine::Rect labelRect{100, 5, 80, 30};

  // "fps : <last>  average : <average>".
  std::string LabelText() const;

 protected:
  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  std::optional<Engine::GUIStyle> style_;
};
