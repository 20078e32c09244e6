#pragma once
// The base of the X framework's controls. Every control can be grayed out as
// a whole (through the gray scaler on its object), shown or hidden, can look
// up the colours of the scene's colour preset by index, and passes the
// toolkit's hold notice ("OnTooltip") on to its hold event.
//
// Events that a screen designer sets up are data: XUIEventCalls names objects
// of the control's template and the message each is sent (Engine::Messages),
// so a clone calls its own copies of them, active or not. Code adds listeners as to any
// engine event.
#include <any>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/engine_event.h"
#include "platform/engine/math.h"

class XUIGrayScaler;
class XUIColorList;

// Calls wired in template data: message `messages[i]` is called on
// `targets[i]`, active or not (a receiver is required, so a call that reaches
// nothing is logged). Field "<event>.targets" takes refs, "<event>.messages" strings.
struct XUIEventCalls {
  std::vector<Engine::Ref<Engine::SceneObject>> targets;
  std::vector<std::string> messages;

  // Sends each message with `arg`; a destroyed target or a missing message
  // name is skipped.
  void Send(const std::any& arg = {}) const;
  size_t size() const { return targets.size(); }
};

// An event of code listeners and wired calls: invoking runs the listeners,
// then the calls (with the argument, when there is one).
template <class... Args>
class XUIEvent : public Engine::EngineEvent<Args...> {
 public:
  XUIEventCalls calls;
  void Invoke(Args... args) const {
    Engine::EngineEvent<Args...>::Invoke(args...);
    calls.Send(std::any(args)...);
  }
};

class XUIComponent : public Engine::Component {
 public:
  // The hold event: one bool (true when the hold starts, false when it ends).
  using HoldEvent = XUIEvent<bool>;

  XUIComponent() = default;
  XUIComponent(const XUIComponent& other) = default;

  Engine::Ref<XUIGrayScaler> grayscaler;
  Engine::Ref<XUIColorList> color_list;
  HoldEvent onHoldEvent;

  // Drives the gray scaler, when there is one.
  virtual void SetGrayScale(bool bgray);
  // Shows or hides the control's object.
  virtual void SetEnable(bool benable);

  // The preset's colour `index`; white without a colour list.
  Engine::Color GetColor(int index);
  // The preset's colour markup "[RRGGBB]"; "[-]" without a colour list.
  std::string GetColorString(int index);
  // The toolkit's hold notice.
  void OnTooltip(bool state);
  // A zero position is ignored (screens pass zero for "leave it").
  void SetLocalPosition(Engine::Vector3 pos);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // Binds `color_list` to the scene's colour list when it is still empty; a
  // scene without one is tried again next time.
  void BindColorList();
};

