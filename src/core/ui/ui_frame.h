#pragma once
// Frames: every visible screen part. A frame has an id, a title, the page that
// opened it, and a life cycle of open, top, wake-up, sleep, close and release,
// each announced to overriding subclasses and to five listener lists. The page
// that hosts the frame drives the life cycle; a subclass that overrides a hook
// calls the base hook so the listener list still fires.
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/behaviour_vantel.h"

namespace Vantel::Framework::UI {

class UiPage;

// Anything handed to a frame as its content.
class IUiFrameContent {
 public:
  virtual ~IUiFrameContent() = default;
};

// How pages see frames.
class IUiFrame {
 public:
  virtual ~IUiFrame() = default;
  virtual Engine::Ref<Engine::SceneObject> sceneObject() = 0;
  virtual Engine::Ref<Engine::Transform> transform() = 0;
  virtual Engine::Ref<Engine::RectTransform> rectTransform() = 0;
  virtual int64_t Id() const = 0;
  virtual std::string Title() const = 0;
  virtual void Title(const std::string& value) = 0;
  virtual Engine::Ref<UiPage> ParentPage() const = 0;
  virtual void ParentPage(const Engine::Ref<UiPage>& value) = 0;
  virtual bool IsEnableBackAction() = 0;
  virtual bool IsOpened() = 0;
  virtual void OnOpen() = 0;
  virtual void OnTop() = 0;
  virtual void OnWakeUp() = 0;
  virtual void OnSleep() = 0;
  virtual void OnClose() = 0;
  virtual void OnRelease() = 0;
  virtual bool Back() = 0;
  virtual bool BackReverse() = 0;
  virtual bool Close() = 0;
  // The nearest page of type TUiPage (or a subclass) up the chain of parent
  // pages, the frame itself not considered; none when the chain ends.
  // Defined in core/ui/ui_page.h.
  template <class TUiPage>
  Engine::Ref<TUiPage> FindParentUpwards();
  virtual void SetContent(const std::shared_ptr<IUiFrameContent>& content) = 0;
};

class UiFrame : public BehaviourVantel, public IUiFrame {
 public:
  UiFrame() = default;
  // A clone keeps the listeners and the title; it is asleep, without id or page.
  UiFrame(const UiFrame& other);

  EngineEvent<> OnOpenEvent;
  EngineEvent<> OnTopEvent;
  EngineEvent<> OnWakeUpEvent;
  EngineEvent<> OnSleepEvent;
  EngineEvent<> OnCloseEvent;

  using BehaviourVantel::rectTransform;
  using BehaviourVantel::sceneObject;
  using BehaviourVantel::transform;
  Engine::Ref<Engine::SceneObject> sceneObject() override { return BehaviourVantel::sceneObject(); }
  Engine::Ref<Engine::Transform> transform() override { return BehaviourVantel::transform(); }
  Engine::Ref<Engine::RectTransform> rectTransform() override { return BehaviourVantel::rectTransform(); }

  int64_t Id() const final { return Id_; }
  void SetId(int64_t id) { Id_ = id; }
  std::string Title() const override { return Title_; }
  void Title(const std::string& value) override { Title_ = value; }
  Engine::Ref<UiPage> ParentPage() const final { return ParentPage_; }
  void ParentPage(const Engine::Ref<UiPage>& value) final { ParentPage_ = value; }

  // False: a frame that answers false never enters its page's back history.
  bool IsEnableBackAction() override { return false; }
  // The scene object exists and its own active flag is set.
  bool IsOpened() final;
  void OnOpen() override;
  void OnTop() override;
  // Fires OnWakeUpEvent only when asleep; wake-up and sleep alternate strictly.
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  // Sleep then close, when the scene object exists (a root page torn down from outside).
  void OnRelease() override;
  // False: the frame leaves its closing to the page.
  bool Back() override { return false; }
  bool BackReverse() override { return false; }
  // Asks the parent page to close this frame: as the back key when it is the
  // page's top frame, else directly. False when hidden or without a page.
  bool Close() override;
  void SetContent(const std::shared_ptr<IUiFrameContent>&) override {}

 protected:
  bool _isWakedUp = false;

 private:
  int64_t Id_ = 0;
  std::string Title_;
  Engine::Ref<UiPage> ParentPage_;
};

}  // namespace Vantel::Framework::UI
