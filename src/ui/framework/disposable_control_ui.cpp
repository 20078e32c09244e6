/*
 * Keeps one subscription in a serial slot inside a composite, so a new one replaces the old, and
 * disabling or destroying the component ends it.
 */
#include "ui/framework/disposable_control_ui.h"

#include "platform/engine/template.h"

namespace Zov::Scene::Ui {

namespace {
const bool kFields = [] {
  Engine::TemplateTypes::Register<DisposableControlUi>(DisposableControlUi::FullName);
  return true;
}();
}  // namespace

void DisposableControlUi::Cancelable(Rx::Disposable value) {
  if (!_disposables) {
    _disposables = std::make_shared<Rx::CompositeDisposable>();
    _held = std::make_shared<Rx::SerialDisposable>();
    _disposables->Add(Rx::Disposable(_held));
  }
  _held->Set(std::move(value));
}

void DisposableControlUi::OnDisable() {
  if (!_disposables) return;
  // Both members are emptied before disposing, so a Cancelable call made meanwhile builds a fresh
  // pair.
  auto ending = std::move(_disposables);
  _held.reset();
  ending->Dispose();
}

void DisposableControlUi::OnDestroy() {
  if (_disposables) _disposables->Dispose();
  _disposables.reset();
  _held.reset();
}

}  // namespace Zov::Scene::Ui
