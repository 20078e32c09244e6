#pragma once
// The wait overlay a tutorial puts between two of its steps: guide content
// that says when it opens and when it closes (the trigger fact TriggerWait,
// target "none", Start then End), and closes itself after the duration it is
// given. The tutorial's conditions, not the node that opened it, wait for
// its end. What the player sees while waiting is the template's.
#include "core/ui/ui_frame.h"
#include "platform/tween/tween.h"

namespace Zov::Scene::Ui::Content {

class UiWait : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiWait";
  UiWait() = default;
  UiWait(const UiWait& other) : UiFrame(other) {}
  ~UiWait() override;

  // Closes the overlay after `duration` seconds (on the tweens' next update
  // for 0 or less); a second call starts the count again.
  void Set(float duration);

  void OnOpen() override;
  void OnClose() override;

  // The tween's timer: driven towards 1 and shown nowhere. A pooled overlay
  // keeps it, so a later wait runs from 1 to 1 and only its duration counts.
  float _value = 0;

 protected:
  void OnDestroy() override;

 private:
  Tweening::Tween _countdown;
};

}  // namespace Zov::Scene::Ui::Content
