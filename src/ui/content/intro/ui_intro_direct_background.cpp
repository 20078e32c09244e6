/*
 * Plays the patch scene's background as a timed slide sequence read from an IntroDirectComponent
 * on the page's own object. Opening the page shows frame 0 and starts an interval timer; Tick then
 * walks counter_ through the frames, and ShowSequence swaps the content of widgetContent for the
 * next template. counter_ is the frame to show next, while shown_ is the one on show. A completion
 * action has to be set before the page opens if it is to be told of an empty sequence, since that
 * case is reported inside OnOpen.
 */
#include "ui/content/intro/ui_intro_direct_background.h"

#include <algorithm>
#include <utility>

#include "core/ui/template_file.h"
#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Intro {

namespace {
// The initialiser runs with the program's static initialisation, which registers the types without
// a call from elsewhere; the bool only gives it something to initialise.
const bool kDirectBackgroundTypes = [] {
  Engine::TemplateTypes::Register<IntroDirectComponent>(IntroDirectComponent::FullName)
      .Field("loop", &IntroDirectComponent::loop)
      .Field("sequenceTime", &IntroDirectComponent::sequenceTime)
      .Field("DirectionSequence", &IntroDirectComponent::DirectionSequence)
      .Custom("DirectionLocalizedString",
              [](IntroDirectComponent& settings, const Engine::TemplateValue& value, const Engine::TemplateResolver& r) {
                // Written as texts, read as ids: a text that is no id stops the list there.
                settings.DirectionLocalizedString.clear();
                // stoi accepts a number with trailing text, so the length it used is compared with
                // the whole string: "12" uses 2 of 2 and passes, "12a" uses 2 of 3 and throws. Ids
                // pushed before the bad one stay in the list.
                for (const std::string& id : Engine::TemplateValueAs<std::vector<std::string>>(value, r)) {
                  size_t used = 0;
                  int32_t key = 0;
                  try {
                    key = std::stoi(id, &used);
                  } catch (const std::exception&) {
                    used = 0;
                  }
                  if (used == 0 || used != id.size()) throw Engine::TemplateError("'" + id + "' is no text id");
                  settings.DirectionLocalizedString.push_back(key);
                }
              });
  Engine::TemplateTypes::Register<DirectionSequence>(DirectionSequence::FullName)
      .Field("labelDesc", &DirectionSequence::labelDesc);
  Engine::TemplateTypes::Register<UiIntroDirectBackground>(UiIntroDirectBackground::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetContent", &UiIntroDirectBackground::widgetContent);
  return true;
}();
}  // namespace

// ---- one frame ----

void DirectionSequence::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(labelDesc);
}

void DirectionSequence::SetDesc(const std::string& text) {
  if (labelDesc) Zov::Scene::Ui::Extension::SetText(labelDesc, text);
}

// ---- the page ----

void UiIntroDirectBackground::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetContent);
  v(_introDirect);
  v(shownSequence_);
}

void UiIntroDirectBackground::SetOnComplete(std::function<void()> action) { _onComplete = std::move(action); }

int32_t UiIntroDirectBackground::FrameCount() const {
  return _introDirect ? static_cast<int32_t>(_introDirect->DirectionSequence.size()) : 0;
}

// With 3 frames this turns true when shown_ is 2. Once a pass is complete it stays true, even when
// a loop is back at frame 0.
bool UiIntroDirectBackground::HasShownLastFrame() const { return _isCompleteDirect || shown_ + 1 >= FrameCount(); }

Engine::Ref<DirectionSequence> UiIntroDirectBackground::ShownSequence() const { return shownSequence_; }

void UiIntroDirectBackground::OnOpen() {
  UiPageForZov::OnOpen();
  _introDirect = GetComponent<IntroDirectComponent>();
  if (!_introDirect) Debug::LogError("UiIntroDirectBackground: the page has no IntroDirectComponent");
  _isCompleteDirect = false;
  shown_ = -1;
  // ShowSequence checks its index against FrameCount only, so this vector must have one slot per
  // frame before the first call.
  templates_.assign(static_cast<size_t>(FrameCount()), nullptr);
  // Without frames there is nothing to wait for.
  if (FrameCount() == 0) {
    _isCompleteDirect = true;
    if (_onComplete) _onComplete();
    return;
  }
  ShowSequence(0);
  counter_ = 1;
  // _introDirect is set here, because a missing one gives a frame count of 0 and has returned
  // above. A setting of 0 or less becomes one second.
  const double interval = std::max(1, _introDirect->sequenceTime);
  Engine::Ref<UiIntroDirectBackground> self(this);
  // The serial disposable drops its previous subscription on Set, so opening again does not leave
  // two timers running.
  ticks_->Set(Rx::Interval(interval).Subscribe([self](const int64_t&) {
    if (self) self->Tick();
  }));
}

void UiIntroDirectBackground::OnClose() {
  // An empty disposable ends the timer but leaves ticks_ usable for the next opening; the Dispose
  // in OnDestroy is final.
  ticks_->Set(Rx::Disposable());
  UiPageForZov::OnClose();
}

void UiIntroDirectBackground::OnDestroy() {
  ticks_->Dispose();
  UiPageForZov::OnDestroy();
}

void UiIntroDirectBackground::Tick() {
  const int32_t frames = FrameCount();
  // With 3 frames and 3 seconds, frames 1 and 2 appear at 3 and 6 seconds, and the tick at 9 finds
  // counter_ at 3: the last frame has had its full interval. The flag is set first, so the action
  // already sees IsDone as true.
  if (counter_ >= frames) {
    _isCompleteDirect = true;
    // The action may close the page (and so end these ticks): it runs with its own copy.
    if (auto action = _onComplete) action();
  }
  if (_introDirect && _introDirect->loop && counter_ >= frames) counter_ = 0;
  if ((_introDirect && _introDirect->loop) || counter_ < frames) {
    ShowSequence(counter_);
    ++counter_;
  }
}

void UiIntroDirectBackground::ShowSequence(int32_t index) {
  if (!widgetContent || !_introDirect || index < 0 || index >= FrameCount()) return;
  const auto at = static_cast<size_t>(index);
  const Engine::Ref<Engine::Transform> holder = widgetContent->transform();
  // Counting down keeps the remaining indices valid if a child leaves the holder at once. Whatever
  // sits in the holder goes, not only the last frame.
  for (int i = holder->childCount() - 1; i >= 0; --i) {
    if (auto child = holder->GetChild(i)) Engine::Destroy(child->sceneObject());
  }
  // Recorded before loading, so a frame whose template fails still counts as shown and the
  // sequence moves on.
  shown_ = index;
  shownSequence_ = {};
  // A failed load leaves the slot null, so a later pass of a loop tries it again.
  if (!templates_[at]) templates_[at] = Vantel::Framework::TemplateFile::LoadTemplate(_introDirect->DirectionSequence[at]);
  if (!templates_[at]) return;  // logged by the reader
  Engine::Ref<Engine::SceneObject> copy = templates_[at]->Instantiate(holder);
  if (!copy) return;
  copy->transform()->localPosition(Engine::Vector3(0, 0, 0));
  if (auto widget = copy->GetComponent<Widgets::Widget>()) widget->SetDimensions(widgetContent->width(), widgetContent->height());
  shownSequence_ = copy->GetComponent<DirectionSequence>();
  // With 3 frames and 2 text ids, the third frame keeps the text of its own template.
  if (shownSequence_ && at < _introDirect->DirectionLocalizedString.size()) {
    shownSequence_->SetDesc(Zov::Extension::ToLocalize(_introDirect->DirectionLocalizedString[at]));
  }
}

}  // namespace Zov::Scene::Ui::Content::Intro
