/*
 * Runs a handler's life between a frame and the data store. Create builds the handler and attaches
 * it; the frame's events then call Bind and Unbind, which reach the derived class's Register and
 * Unregister only when the bound state changes. The listeners capture a shared pointer, so they
 * keep the handler alive until Dispose removes them.
 */
#include "ui/framework/event_handler.h"

#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"

namespace Zov::Scene::Ui {

EventHandlerCore::EventHandlerCore(Engine::Ref<UiFrame> frame, EventBind mode)
    : Mode_(mode), Frame_(std::move(frame)) {}

EventHandlerCore::~EventHandlerCore() = default;

void EventHandlerCore::Bind() {
  if (IsBind_) return;
  // Set before Register, so a Bind call made from inside it returns at once instead of registering
  // twice.
  IsBind_ = true;
  Register();
}

void EventHandlerCore::Unbind() {
  if (!IsBind_) return;
  IsBind_ = false;
  Unregister();
}

void EventHandlerCore::Dispose() {
  if (_isDisposed) return;
  // Marked first, so a nested call during the steps below returns at once.
  _isDisposed = true;
  // The frame's listeners may hold the last owner: keep this alive until done.
  auto self = shared_from_this();
  // Needs no frame, so a handler made without one also leaves the store here.
  Unbind();
  DetachEventToUiPage();
  if (_cancelableDestroy && _destroyObject) _destroyObject->onDestroy().RemoveListener(*_cancelableDestroy);
  _cancelableDestroy.reset();
  _destroyObject = {};
}

void EventHandlerCore::AttachEventToUiPage() {
  if (!Frame_) return;
  // The handler must already be owned by a shared_ptr: called from a constructor, shared_from_this
  // would throw.
  std::shared_ptr<EventHandlerCore> self = shared_from_this();
  switch (Mode_) {
    case EventBind::OpenAndClose:
      _bindListener = Frame_->OnOpenEvent.AddListener([self] { self->Bind(); });
      _unbindListener = Frame_->OnCloseEvent.AddListener([self] { self->Unbind(); });
      break;
    case EventBind::WakeUpAndSleep:
      _bindListener = Frame_->OnWakeUpEvent.AddListener([self] { self->Bind(); });
      _unbindListener = Frame_->OnSleepEvent.AddListener([self] { self->Unbind(); });
      break;
    case EventBind::None:
      break;
  }
  // Done in every mode, so a handler of mode None that has a frame is still disposed with the
  // frame's object, though it is bound by hand.
  if (Engine::Ref<Engine::SceneObject> object = Frame_->Engine::Component::sceneObject()) {
    _destroyObject = object;
    _cancelableDestroy = object->onDestroy().AddListener([self] { self->Dispose(); });
  }
}

void EventHandlerCore::DetachEventToUiPage() {
  if (!Frame_) return;
  auto remove = [](Engine::EngineEvent<>& event, std::optional<Engine::EngineEvent<>::Handle>& handle) {
    // A handle is present only if its listener was added, and clearing it makes a second detach do
    // nothing.
    if (handle) event.RemoveListener(*handle);
    handle.reset();
  };
  switch (Mode_) {
    case EventBind::OpenAndClose:
      remove(Frame_->OnOpenEvent, _bindListener);
      remove(Frame_->OnCloseEvent, _unbindListener);
      break;
    case EventBind::WakeUpAndSleep:
      remove(Frame_->OnWakeUpEvent, _bindListener);
      remove(Frame_->OnSleepEvent, _unbindListener);
      break;
    case EventBind::None:
      break;
  }
}

namespace detail {

void AddModuleCallback(const std::string& moduleId, const Data::Callback<Data::Target::ModuleData>& callback) {
  Data::Manager::Module::AddOnChangeCallback(moduleId, callback);
}
void RemoveModuleCallback(const std::string& moduleId, const Data::Callback<Data::Target::ModuleData>& callback) {
  Data::Manager::Module::RemoveOnChangeCallback(moduleId, callback);
}
void AddModuleTypeCallback(Data::EModuleType type, const Data::Callback<Data::Target::ModuleData>& callback) {
  Data::Manager::Module::AddOnChangeCallbackAll(type, callback);
}
void RemoveModuleTypeCallback(Data::EModuleType type, const Data::Callback<Data::Target::ModuleData>& callback) {
  Data::Manager::Module::RemoveOnChangeCallbackAll(type, callback);
}

}  // namespace detail

EventModuleHandlerByType::EventModuleHandlerByType(Data::EModuleType type,
                                                   Data::OnChange<Data::Target::ModuleData> onUpdate,
                                                   Engine::Ref<UiFrame> frame, EventBind mode)
    : EventHandlerCore(std::move(frame), mode),
      _moduleType(type),
      _onUpdate(Data::MakeCallback<Data::Target::ModuleData>(std::move(onUpdate))) {}

std::shared_ptr<EventModuleHandlerByType> EventModuleHandlerByType::Create(
    Data::EModuleType type, Data::OnChange<Data::Target::ModuleData> onUpdate, Engine::Ref<UiFrame> frame,
    EventBind mode) {
  // Uses plain new because the constructor is private and std::make_shared could not reach it.
  std::shared_ptr<EventModuleHandlerByType> h(
      new EventModuleHandlerByType(type, std::move(onUpdate), std::move(frame), mode));
  h->AttachEventToUiPage();
  return h;
}

void EventModuleHandlerByType::Register() { detail::AddModuleTypeCallback(_moduleType, _onUpdate); }
void EventModuleHandlerByType::Unregister() { detail::RemoveModuleTypeCallback(_moduleType, _onUpdate); }

std::shared_ptr<IEventHandler> EventHandlerExtensions::BindModuleEvent(
    const Engine::Ref<UiFrame>& frame, Data::EModuleType type, Data::OnChange<Data::Target::ModuleData> onUpdate,
    EventBind mode) {
  return EventModuleHandlerByType::Create(type, std::move(onUpdate), frame, mode);
}

}  // namespace Zov::Scene::Ui
