#pragma once
// The wait overlay a tutorial puts between two of its steps: guide content
// that says when it opens and when it closes (the trigger fact TriggerWait,
// target "none", Start then End), and closes itself after the duration it is
// given. The tutorial's conditions, not the node that opened it, wait for
// its end.
#include <memory>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Ui::Content {

class UiWait : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiWait";
  UiWait() = default;
  UiWait(const UiWait& other) : UiFrame(other) {}
  ~UiWait() override;

  // Closes the overlay after `duration` seconds (at once for 0 or less);
  // a second call starts the count again.
  void Set(float duration);

  void OnOpen() override;
  void OnClose() override;

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<Rx::SerialDisposable> _countdown = std::make_shared<Rx::SerialDisposable>();
};

}  // namespace Zov::Scene::Ui::Content
