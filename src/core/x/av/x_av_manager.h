#pragma once
// The animation viewer's scene side: the manager that picks the controller of
// the loaded target and passes notifications to the screens and the project,
// the controllers (one per kind of target), the project with its character
// and event catalogues, and the formatting helpers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/mono_singleton.h"
#include "core/x/av/x_av_event.h"
#include "core/x/x_arg_parser.h"
#include "platform/engine/component.h"

namespace Engine {
class Animator;
class Texture;
enum class KeyCode;
}  // namespace Engine
class XAVCamera;

// The screens' side of the notifications; all empty here.
class XAVUIManagerBase : public Engine::Component {
 public:
  virtual void OnTargetCleared() {}
  virtual void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) { (void)target; }
  virtual void OnAnimationClipChanaged() {}
  virtual void OnAnimationEventChanaged() {}
  virtual void UpdateTimeLine() {}
};

class XAVAnimationController : public Engine::Component {
 public:
  using AnimInfo = XAVAnimInfo;

  Engine::Ref<Engine::SceneObject> target_object;
  int32_t cur_ani_index = 0;
  std::vector<std::shared_ptr<AnimInfo>> info_list;

  virtual float cur_ani_time() const { return 0.0f; }
  virtual float cur_ani_length() const { return 1.0f; }
  virtual float cur_ani_rate() const { return 0.0f; }
  // Steps one frame back (left arrow) or on (right arrow), clamped to the clip.
  virtual void OnKeyLeftRight(Engine::KeyCode key);
  virtual void ClearTarget();
  virtual void Clear();
  virtual bool ReloadTarget(const Engine::Ref<Engine::SceneObject>& target);
  virtual void InitAnimation() {}
  void SelectClip(const std::string& name);
  virtual void SelectClip(int32_t index, bool notify);
  virtual void Sample(float time);
  virtual void Play() {}
  virtual void Pasue() {}
  virtual void Stop() {}
  virtual bool IsPlaying() const { return true; }
  virtual bool IsValidAnimation() const { return false; }

  std::shared_ptr<AnimInfo> cur_ani_info() const;
  bool IsExist(const std::shared_ptr<XAVClip>& clip) const;

  // Keyboard playback: the first of Space, Up, Down, Left, Right released
  // this frame is handled.
  void HandleKeys();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
  void Update() override { HandleKeys(); }
};

// Targets played by the legacy clip player: none in this system.
class XAVAnimationController_Legacy : public XAVAnimationController {};

// Targets with an engine animator: each state of its controller is a clip.
class XAVAnimationController_Animator : public XAVAnimationController {
 public:
  // The frame rate a state's frames are counted at.
  static constexpr float kFrameRate = 30.0f;

  float cur_ani_time() const override;
  float cur_ani_length() const override;
  float cur_ani_rate() const override;
  void Clear() override;
  bool ReloadTarget(const Engine::Ref<Engine::SceneObject>& target) override;
  void SelectClip(int32_t index, bool notify) override;
  using XAVAnimationController::SelectClip;
  void Sample(float time) override;
  void Play() override;
  void Pasue() override;
  void Stop() override;
  bool IsPlaying() const override;
  bool IsValidAnimation() const override;

 private:
  Engine::Animator* animator() const;
  // The clip's time while paused (the animator is disabled, so its own time
  // stands still at the last sample).
  float paused_time_ = 0.0f;
  bool playing_ = false;
};

// Targets without animation.
class XAVAnimationController_NoAni : public XAVAnimationController {};

class XAVProjectBase : public Engine::Component {
 public:
  std::vector<std::shared_ptr<XAVAnimationEventInfo>> event_info_list;

  virtual void InitProject();
  virtual std::vector<std::string> GetCharacterKeyList() { return {}; }
  virtual void OnSelectCharacter(const std::string& key) { (void)key; }
  virtual void ClearCharacter();
  virtual void InitEvent(const Engine::Ref<Engine::SceneObject>& target) { (void)target; }
  virtual std::shared_ptr<Engine::Texture> GetCharacterPreview(const std::string& key) {
    (void)key;
    return nullptr;
  }
  virtual void ResetCamera() {}
  virtual void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) { (void)target; }

  void ClearEvent() { event_info_list.clear(); }
  void AddEventInfo(std::shared_ptr<XAVAnimationEventInfo> info) { event_info_list.push_back(std::move(info)); }
  std::shared_ptr<XAVAnimationEventInfo> GetEventInfo(const std::string& function_name) const;
  // The catalogue from a handler: one entry per operation its own class
  // registered as a message (not its bases'), in registration order; one
  // without a parameter gives an entry without one, one with an int, float
  // or text parameter an entry with one unnamed parameter of that type, and
  // any other is skipped. None empties the catalogue only.
  template <class T>
  void InitEvent_Auto(const Engine::Ref<T>& t) {
    InitEventFromMethods(t ? static_cast<const Engine::Component*>(t.Get()) : nullptr);
  }

 private:
  void InitEventFromMethods(const Engine::Component* t);
};

class XAVProjectExample : public XAVProjectBase {
 public:
  // A choice of "red", "green" or "blue".
  class EventParam_Custom : public XAVAnimationEventInfo::ParamCustom {
   public:
    explicit EventParam_Custom(std::string key) : ParamCustom(std::move(key)) {}
    std::vector<std::string> GetNames() const override { return {"red", "green", "blue"}; }
  };

  Engine::Ref<XAVCamera> main_camera;

  void InitProject() override { InitEvent({}); }
  void InitEvent(const Engine::Ref<Engine::SceneObject>& target) override;
  void ResetCamera() override;
  void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target) override { InitEvent(target); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Placed on a target: takes the example catalogue's events.
class XAVExampleEventHandler : public Engine::Component, public Engine::AnimationEventReceiver {
 public:
  XArgParser arg_parser;

  void Hit(const std::string& args) { arg_parser.DoParse(args); }
  void Shot(const std::string& args) { (void)args; }
  void Custom(const std::string& args) { arg_parser.DoParse(args); }
  void SimpleInt(int32_t value) { (void)value; }
  void SimpleFloat(float value) { (void)value; }
  void SimpleString(const std::string& value) { (void)value; }
  // The engine's call by function name. A malformed text (a key given
  // twice) is reported and dropped rather than ending the frame.
  void OnAnimationEvent(const Engine::AnimationEvent& e) override;
};

class XAVManager : public MonoSingleton<XAVManager> {
 public:
  Engine::Ref<XAVProjectBase> project;
  Engine::Ref<XAVUIManagerBase> ui_manager;
  Engine::Ref<XAVAnimationController_Legacy> controller_legacy;
  Engine::Ref<XAVAnimationController_Animator> controller_animator;
  Engine::Ref<XAVAnimationController_NoAni> controller_no_ani;

  // The controller of the loaded target; the no-animation one without.
  Engine::Ref<XAVAnimationController> controller() const;
  void ReloadTarget(const Engine::Ref<Engine::SceneObject>& target);
  void ClearTarget();

  void OnProjectInited() {}
  void OnTargetCleared();
  void OnTargetChanged(const Engine::Ref<Engine::SceneObject>& target);
  void OnAnimationClipChanaged();
  void OnAnimationEventChanaged();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Start() override;
};

struct XAVHelper {
  static std::string GetTargetName();
  static Engine::Ref<Engine::SceneObject> GetTarget();
  static std::shared_ptr<XAVClip> GetCurAnimationClip();
  static int CompareAnimationEvent(const Engine::AnimationEvent& a, const Engine::AnimationEvent& b);
  // The events last stored with the clip (a copy of the array, the same
  // records), so a record saves and reloads without losing them.
  static XAVEventArray GetAnimationEvents(const std::shared_ptr<XAVClip>& clip);
  static void SetAnimationEvents(const std::shared_ptr<XAVClip>& clip, const XAVEventArray& events);
  static std::string ToFrameTimeString(int32_t frame, float frameRate);
  static std::string ToFrameTimeString(float time, float frameRate);
  static std::string ToFrameTimeString(float time) { return ToFrameTimeString(time, 100.0f); }
  static std::string ToTimeString(float time);
};
