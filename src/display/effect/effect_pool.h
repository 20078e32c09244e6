#pragma once
// The effect pool hands out effect frames by the name of their template and
// takes them back: one frame pool per name, each making instances of the
// template on demand and keeping the idle ones deactivated under a hidden
// object; the frame given back last is handed out first. Callers get an
// effect handler and never instantiate effect templates themselves.
//
// Templates are object templates of the bundle kind `effects_prefabs`. A
// name whose template is missing is reported once per pool instance; later
// requests of it get an invalid handler at once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/effect/effect_frame.h"
#include "platform/rx/disposable.h"

namespace Zov::Effect::EffectFrame {

namespace Storage {

class EffectFramePool : public Engine::Component {
 public:
  EffectFramePool() = default;
  EffectFramePool(const EffectFramePool& other);
  ~EffectFramePool() override;

  static Engine::Ref<EffectFramePool> CreateEffectFramePool(const Engine::Ref<Frames::EffectFrameBase>& templateFrame,
                                                            const Engine::Ref<Engine::Transform>& parent,
                                                            int preloadCount);
  EffectFramePool& Initialize(const Engine::Ref<Frames::EffectFrameBase>& templateFrame, int capacity);
  // The top idle frame, making one when none is idle; none without a template.
  Engine::Ref<Frames::EffectFrameBase> Pop();
  void Create();
  // Kills the frame and keeps it, deactivated, for the next Pop.
  void Push(const Engine::Ref<Frames::EffectFrameBase>& frame);

  size_t IdleCount() const { return _pooledEffectFrames.size(); }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  std::vector<Engine::Ref<Frames::EffectFrameBase>> _pooledEffectFrames;
  Engine::Ref<Engine::SceneObject> _resource;
  Engine::Ref<Engine::Transform> _pooledEffectParent;
  int _capacity = 0;
  int _nextId = 0;
  // The returns under way, innermost last; `done` once the frame was given
  // back by a return nested in that one's kill.
  struct Returning {
    int64_t id;
    bool done;
  };
  std::vector<Returning> _returning;
};

}  // namespace Storage

// A handle on one pooled frame: it forwards calls while the frame is still
// the caller's and gives it back on request or, with automatic return, when
// the effect ends, is killed, is deactivated (a frame update later) or is
// destroyed.
class EffectHandlerCore : public std::enable_shared_from_this<EffectHandlerCore> {
 public:
  using RestoreFunction = std::function<void(const Engine::Ref<Frames::EffectFrameBase>&, const std::string&)>;
  // The automatic return is arranged by `Arrange`, once the handler is
  // shared: the frame's lists keep it alive until the frame comes back.
  EffectHandlerCore(Engine::Ref<Frames::EffectFrameBase> frame, std::string effectName, RestoreFunction restore,
                    bool isAutoPush);
  virtual ~EffectHandlerCore();
  EffectHandlerCore(const EffectHandlerCore&) = delete;
  EffectHandlerCore& operator=(const EffectHandlerCore&) = delete;

  bool IsValid() const;
  bool CheckValid() const { return IsValid(); }
  bool PlayOnAwake() const;
  void PlayOnAwake(bool value);
  bool IsPlaying() const;
  EffectHandlerCore& SetParent(const Engine::Ref<Engine::Transform>& parent,
                               Engine::Vector3 localPosition = Engine::Vector3::zero(),
                               Engine::Quaternion localRotation = Engine::Quaternion::identity());
  EffectHandlerCore& AddOnEnd(const Frames::FrameCallback& callback);
  EffectHandlerCore& RemoveOnEnd(const Frames::FrameCallback& callback);
  EffectHandlerCore& AddOnKill(const Frames::FrameCallback& callback);
  EffectHandlerCore& RemoveOnKill(const Frames::FrameCallback& callback);
  EffectHandlerCore& Play();
  EffectHandlerCore& Kill();
  template <class UEffectFrameData>
  Engine::Ref<UEffectFrameData> GetEffectFrameData() const {
    return _effectFrame ? _effectFrame->template GetEffectFrameData<UEffectFrameData>() : Engine::Ref<UEffectFrameData>();
  }
  void RestoreToPool();
  virtual void Dispose();

  const std::string& EffectName() const { return _effectName; }
  void Arrange();

 protected:
  Engine::Ref<Frames::EffectFrameBase> _effectFrame;

 private:
  void OnInActivate();

  std::string _effectName;
  bool _isOnPool = true;
  RestoreFunction _functionRestorePool;
  bool _isAutoPush = false;
  Rx::Disposable _cancelableOnDestroy;
  // The handler's own registration on the frame's end and kill lists (the
  // lists own it, and it owns the handler).
  std::weak_ptr<const std::function<void()>> _restoreCallback;
};

template <class TEffectFramePlayData>
class EffectHandler : public EffectHandlerCore {
 public:
  using EffectHandlerCore::EffectHandlerCore;
  EffectHandler& SetPlayData(std::shared_ptr<TEffectFramePlayData> playData) {
    if (CheckValid()) static_cast<Frames::EffectFrame<TEffectFramePlayData>*>(_effectFrame.Get())->SetPlayData(std::move(playData));
    return *this;
  }
};

class EffectPool : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Effect.EffectFrame.EffectPool";
  EffectPool() = default;
  EffectPool(const EffectPool& other);
  ~EffectPool() override;

  static Engine::Ref<EffectPool> Instance();
  // A handler on a frame of the name; invalid when the name is empty, the
  // template is missing or its frame plays another kind of data.
  template <class TEffectFramePlayData>
  static std::shared_ptr<EffectHandler<TEffectFramePlayData>> Get(const std::string& effectName, bool autoPushOnEnd) {
    Engine::Ref<Frames::EffectFrameBase> frame = GetFrame(effectName);
    if (frame && !dynamic_cast<Frames::EffectFrame<TEffectFramePlayData>*>(frame.Get())) {
      ReportKindMismatch(frame, effectName, Engine::TypeFullName(typeid(Frames::EffectFrame<TEffectFramePlayData>)));
      frame = {};
    }
    if (effectName.empty()) return std::make_shared<EffectHandler<TEffectFramePlayData>>(frame, effectName, nullptr, false);
    auto handler =
        std::make_shared<EffectHandler<TEffectFramePlayData>>(frame, effectName, &EffectPool::Push, autoPushOnEnd);
    handler->Arrange();
    return handler;
  }
  static void Push(const Engine::Ref<Frames::EffectFrameBase>& frame, const std::string& effectName);
  static Engine::Ref<Frames::EffectFrameBase> PopEffectFrame(const std::string& effectName);
  static Engine::Ref<Frames::EffectFrameBase> GetEffectFrameTemplate(const std::string& effectName);
  Engine::Ref<Engine::Transform> poolParent();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  // A frame of another play-data kind than requested: logged with the
  // effect and the frame type, and given back to its pool.
  static void ReportKindMismatch(const Engine::Ref<Frames::EffectFrameBase>& frame, const std::string& effectName,
                                 const std::string& frameType);
  // Logs an empty name; else pops a frame of the name.
  static Engine::Ref<Frames::EffectFrameBase> GetFrame(const std::string& effectName);

  Engine::Ref<Engine::Transform> _cachedPoolParent;
  std::map<std::string, Engine::Ref<Storage::EffectFramePool>> _framePool;
};

}  // namespace Zov::Effect::EffectFrame
