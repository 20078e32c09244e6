#pragma once
// Holds one running subscription of a widget (a countdown, an action delayed
// by a frame) on the widget's scene object and ends it when the object is
// disabled or the component destroyed, so nothing keeps writing into a
// widget that is no longer shown.
#include <memory>

#include "platform/engine/component.h"
#include "platform/rx/disposable.h"

namespace Zov::Scene::Ui {

class DisposableControlUi : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.DisposableControlUi";

  DisposableControlUi() = default;
  // A clone holds nothing running.
  DisposableControlUi(const DisposableControlUi&) : Engine::Component() {}

  // Ends what was held and holds `value` (nothing for the empty handle).
  void Cancelable(Rx::Disposable value);

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Made by the first set; ended and forgotten when the object is disabled.
  std::shared_ptr<Rx::CompositeDisposable> _disposables;
  std::shared_ptr<Rx::SerialDisposable> _held;
};

}  // namespace Zov::Scene::Ui
