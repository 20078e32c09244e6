#pragma once
// Data binding of frames: a handler ties one change subscription of the data
// store to a frame's life. It binds (registers its action with the store) on
// the frame's open or wake-up event and unbinds on the close or sleep event,
// by its mode, and ends for good when the frame's scene object is destroyed.
// Binding does not call the action: a frame that needs the current state
// reads it when it opens.
//
//   BindEvent<Data::Target::Resources>(frame, [this](auto& r) { Refresh(r); }, EventBind::OpenAndClose);
//
// The frame's events and its destruction subscription hold the handler, so
// most frames drop what BindEvent returns. A handler made without a frame
// (mode None) is bound, unbound and disposed by whoever holds it.
//
// The three kinds share one non-template core (the state, the attaching to
// the frame); the typed shells only say how to register and unregister.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"
#include "platform/engine/engine_event.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {
class ModuleData;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui {

using Vantel::Framework::UI::UiFrame;

// When a handler's subscription is active.
enum class EventBind : int32_t {
  None = 0,            // never automatically
  WakeUpAndSleep = 1,  // from the frame's wake-up event to its sleep event
  OpenAndClose = 2,    // from the frame's open event to its close event
};

class IEventHandler : public Rx::IDisposable {
 public:
  virtual bool IsBind() const = 0;
  virtual EventBind Mode() const = 0;
  virtual Engine::Ref<UiFrame> Frame() const = 0;
  virtual void Bind() = 0;
  virtual void Unbind() = 0;
};

// The state and the frame wiring every handler kind shares.
class EventHandlerCore : public IEventHandler, public std::enable_shared_from_this<EventHandlerCore> {
 public:
  ~EventHandlerCore() override;
  EventHandlerCore(const EventHandlerCore&) = delete;
  EventHandlerCore& operator=(const EventHandlerCore&) = delete;

  bool IsBind() const final { return IsBind_; }
  EventBind Mode() const final { return Mode_; }
  Engine::Ref<UiFrame> Frame() const final { return Frame_; }
  // Registers once; a second call while bound does nothing.
  void Bind() final;
  // Unregisters when bound.
  void Unbind() final;
  // Once: unbinds, detaches from the frame's events and ends the destruction
  // subscription. An explicit Bind still registers afterwards.
  void Dispose() final;

 protected:
  EventHandlerCore(Engine::Ref<UiFrame> frame, EventBind mode);
  // Attaches Bind and Unbind to the frame's events of the mode and Dispose
  // to the destruction of its scene object; nothing without a frame. Run by
  // the shells' Create once the handler is owned.
  void AttachEventToUiPage();
  void DetachEventToUiPage();
  virtual void Register() = 0;
  virtual void Unregister() = 0;

 private:
  bool IsBind_ = false;
  EventBind Mode_;
  Engine::Ref<UiFrame> Frame_;
  bool _isDisposed = false;
  // The listeners added to the frame's events, removed as they were added.
  std::optional<Engine::EngineEvent<>::Handle> _bindListener;
  std::optional<Engine::EngineEvent<>::Handle> _unbindListener;
  // The subscription to the frame's destruction: the object and its listener.
  Engine::Ref<Engine::SceneObject> _destroyObject;
  std::optional<Engine::EngineEvent<>::Handle> _cancelableDestroy;
};

namespace detail {
// The store's registrations, out of line so that the shells stay thin.
void AddModuleCallback(const std::string& moduleId, const Data::Callback<Data::Target::ModuleData>& callback);
void RemoveModuleCallback(const std::string& moduleId, const Data::Callback<Data::Target::ModuleData>& callback);
void AddModuleTypeCallback(Data::EModuleType type, const Data::Callback<Data::Target::ModuleData>& callback);
void RemoveModuleTypeCallback(Data::EModuleType type, const Data::Callback<Data::Target::ModuleData>& callback);
}  // namespace detail

// One target type of the store (its container is keyed by T's full name).
template <class T>
class EventHandler final : public EventHandlerCore {
 public:
  static std::shared_ptr<EventHandler> Create(Data::OnChange<T> onUpdate, Engine::Ref<UiFrame> frame = {},
                                              EventBind mode = EventBind::None) {
    std::shared_ptr<EventHandler> h(new EventHandler(std::move(onUpdate), std::move(frame), mode));
    h->AttachEventToUiPage();
    return h;
  }

 private:
  EventHandler(Data::OnChange<T> onUpdate, Engine::Ref<UiFrame> frame, EventBind mode)
      : EventHandlerCore(std::move(frame), mode), _onUpdate(Data::MakeCallback<T>(std::move(onUpdate))) {}
  void Register() override { Data::Manager::AddOnChangeTargetDataCallback<T>(_onUpdate); }
  void Unregister() override { Data::Manager::RemoveOnChangeTargetDataCallback<T>(_onUpdate); }
  // The very action registered, so that the store finds it again on removal.
  Data::Callback<T> _onUpdate;
};

// The module record of one module id; the action sees it as T, or null when
// the changed module's data is not a T.
template <class T>
class EventModuleHandler final : public EventHandlerCore {
 public:
  static std::shared_ptr<EventModuleHandler> Create(std::string moduleId, Data::OnChange<T> onUpdate,
                                                    Engine::Ref<UiFrame> frame = {},
                                                    EventBind mode = EventBind::None) {
    std::shared_ptr<EventModuleHandler> h(
        new EventModuleHandler(std::move(moduleId), std::move(onUpdate), std::move(frame), mode));
    // Registered in the store: it must not outlive the handler's object.
    std::weak_ptr<EventModuleHandler> weak = h;
    h->_onUpdateData = Data::MakeCallback<Data::Target::ModuleData>(
        [weak](const std::shared_ptr<Data::Target::ModuleData>& d) {
          if (auto self = weak.lock()) self->OnUpdateData(d);
        });
    h->AttachEventToUiPage();
    return h;
  }

  void OnUpdateData(const std::shared_ptr<Data::Target::ModuleData>& data) {
    if (_onUpdate) _onUpdate(std::dynamic_pointer_cast<T>(data));
  }

 private:
  EventModuleHandler(std::string moduleId, Data::OnChange<T> onUpdate, Engine::Ref<UiFrame> frame, EventBind mode)
      : EventHandlerCore(std::move(frame), mode), _moduleId(std::move(moduleId)), _onUpdate(std::move(onUpdate)) {}
  void Register() override { detail::AddModuleCallback(_moduleId, _onUpdateData); }
  void Unregister() override { detail::RemoveModuleCallback(_moduleId, _onUpdateData); }

  std::string _moduleId;
  Data::OnChange<T> _onUpdate;
  // What is registered: the handler's own OnUpdateData, one object for its life.
  Data::Callback<Data::Target::ModuleData> _onUpdateData;
};

// Every module of one type that exists when it binds.
class EventModuleHandlerByType final : public EventHandlerCore {
 public:
  static std::shared_ptr<EventModuleHandlerByType> Create(Data::EModuleType type,
                                                          Data::OnChange<Data::Target::ModuleData> onUpdate,
                                                          Engine::Ref<UiFrame> frame = {},
                                                          EventBind mode = EventBind::None);

 private:
  EventModuleHandlerByType(Data::EModuleType type, Data::OnChange<Data::Target::ModuleData> onUpdate,
                           Engine::Ref<UiFrame> frame, EventBind mode);
  void Register() override;
  void Unregister() override;

  Data::EModuleType _moduleType;
  Data::Callback<Data::Target::ModuleData> _onUpdate;
};

// The frame-side creators.
class EventHandlerExtensions {
 public:
  template <class T>
  static std::shared_ptr<IEventHandler> BindEvent(const Engine::Ref<UiFrame>& frame, Data::OnChange<T> onUpdate,
                                                  EventBind mode) {
    return EventHandler<T>::Create(std::move(onUpdate), frame, mode);
  }
  static std::shared_ptr<IEventHandler> BindModuleEvent(const Engine::Ref<UiFrame>& frame, Data::EModuleType type,
                                                        Data::OnChange<Data::Target::ModuleData> onUpdate,
                                                        EventBind mode);
  template <class T>
  static std::shared_ptr<IEventHandler> BindModuleEvent(const Engine::Ref<UiFrame>& frame, const std::string& moduleId,
                                                        Data::OnChange<T> onUpdate, EventBind mode) {
    return EventModuleHandler<T>::Create(moduleId, std::move(onUpdate), frame, mode);
  }
};

}  // namespace Zov::Scene::Ui
