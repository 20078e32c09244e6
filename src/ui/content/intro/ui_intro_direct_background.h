#pragma once
// The patch scene's background: a sequence of frames, one every few seconds,
// each a template of its own with an optional description, shown in the
// page's content holder. The sequence's settings sit on the page's object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Engine {
class Template;
}  // namespace Engine

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Intro {

// The sequence's settings.
class IntroDirectComponent : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.IntroDirectComponent";

  IntroDirectComponent() = default;
  IntroDirectComponent(const IntroDirectComponent&) = default;

  // After the last frame, start over at the first.
  bool loop = false;
  // Whole seconds between frames (at least one).
  int32_t sequenceTime = 3;
  // The frames' template resources, in order.
  std::vector<std::string> DirectionSequence;
  // One text id per frame; may be shorter than the frames.
  std::vector<int32_t> DirectionLocalizedString;
};

// One frame of the sequence.
class DirectionSequence : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.DirectionSequence";

  DirectionSequence() = default;
  DirectionSequence(const DirectionSequence&) = default;

  // Optional.
  Engine::Ref<Widgets::Label> labelDesc;

  // Sets the description when the frame has a label for it.
  void SetDesc(const std::string& text);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiIntroDirectBackground : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Intro.UiIntroDirectBackground";

  UiIntroDirectBackground() = default;
  // A clone shows nothing yet and has no completion action.
  UiIntroDirectBackground(const UiIntroDirectBackground& other) : UiPageForZov(other), widgetContent(other.widgetContent) {}

  // The holder of the frame on show.
  Engine::Ref<Widgets::Widget> widgetContent;

  void SetOnComplete(std::function<void()> action);
  // The last frame has been on show for one interval.
  bool IsDone() const { return _isCompleteDirect; }
  // The last frame is (or was) on show.
  bool HasShownLastFrame() const;
  // The index of the frame on show; -1 before the first.
  int32_t shownFrame() const { return shown_; }
  // The frame on show, or none.
  Engine::Ref<DirectionSequence> ShownSequence() const;

  // Opening starts the sequence at its first frame; closing stops it.
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  int32_t FrameCount() const;
  void ShowSequence(int32_t index);
  void Tick();

  Engine::Ref<IntroDirectComponent> _introDirect;
  std::function<void()> _onComplete;
  bool _isCompleteDirect = false;
  int32_t counter_ = 0;
  int32_t shown_ = -1;
  Engine::Ref<DirectionSequence> shownSequence_;
  // The frames' templates, read once each.
  std::vector<std::shared_ptr<Engine::Template>> templates_;
  std::shared_ptr<Rx::SerialDisposable> ticks_ = std::make_shared<Rx::SerialDisposable>();
};

}  // namespace Zov::Scene::Ui::Content::Intro
