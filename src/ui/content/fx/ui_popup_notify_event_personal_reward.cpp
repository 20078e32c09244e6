/*
 * Lays out three reward boxes along a progress bar, fills the bar to the player's points and
 * closes the popup after a wait. InitializePage has to run first: it hides the box template, sets
 * the bar's range and finds the animation that PlayEffect uses. SetData clears the last run, looks
 * up the mission's row and starts the PlayEffect coroutine, or finishes at once without usable
 * data. Boxes move between _visibleItems and _poolItems through PopItem and ResetUI, so a later
 * run reuses them. _effectState decides whether Skip and Back may act.
 */
#include "ui/content/fx/ui_popup_notify_event_personal_reward.h"

#include <algorithm>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward {

namespace {
// Runs during static initialization and ties each field name to its member. Runtime members such
// as _widget and the box lists are left out, as they are filled by code.
const bool kPersonalRewardTypes = [] {
  using B = UiFrameNotifyEventPersonalRewardBoxItem;
  Engine::TemplateTypes::Register<B>(B::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetComplete", &B::widgetComplete)
      .Field("widgetLock", &B::widgetLock)
      .Field("widgetReadyToReward", &B::widgetReadyToReward)
      .Field("labelPoint", &B::labelPoint);
  using P = UiPopupNotifyEventPersonalReward;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<PopupContent>()
      .Field("buttonSkip", &P::buttonSkip)
      .Field("labelEventName", &P::labelEventName)
      .Field("labelTitle", &P::labelTitle)
      .Field("labelMinValue", &P::labelMinValue)
      .Field("progressbarPoint", &P::progressbarPoint)
      .Field("uiframeRewardBox", &P::uiframeRewardBox)
      .Field("uiframeRewardCompleteBox", &P::uiframeRewardCompleteBox);
  return true;
}();

void Show(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}
}  // namespace

// ---- one box ----

UiFrameNotifyEventPersonalRewardBoxItem::UiFrameNotifyEventPersonalRewardBoxItem() { (void)kPersonalRewardTypes; }
// Copies the registered fields only. _widget and _state keep their defaults, and a copy looks up
// its own widget in Awake instead of moving the one of its source.
UiFrameNotifyEventPersonalRewardBoxItem::UiFrameNotifyEventPersonalRewardBoxItem(
    const UiFrameNotifyEventPersonalRewardBoxItem& other)
    : UiFrame(other),
      widgetComplete(other.widgetComplete),
      widgetLock(other.widgetLock),
      widgetReadyToReward(other.widgetReadyToReward),
      labelPoint(other.labelPoint) {}
UiFrameNotifyEventPersonalRewardBoxItem::~UiFrameNotifyEventPersonalRewardBoxItem() = default;

void UiFrameNotifyEventPersonalRewardBoxItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetComplete);
  v(widgetLock);
  v(widgetReadyToReward);
  v(labelPoint);
  v(_widget);
}

void UiFrameNotifyEventPersonalRewardBoxItem::Awake() {
  UiFrame::Awake();
  _widget = GetComponent<Widgets::Widget>();
}

// The three tests compare against the same state, so one widget at most is on, and a box reused
// from the pool loses the look of its earlier state.
Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> UiFrameNotifyEventPersonalRewardBoxItem::Set(int32_t point,
                                                                                                State state) {
  _state = state;
  Extension::SetText(labelPoint, Extension::ToNumberWithComma(point));
  Show(widgetLock, state == State::Lock);
  Show(widgetReadyToReward, state == State::ReadyToReward);
  Show(widgetComplete, state == State::Complete);
  return Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem>(this);
}

Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> UiFrameNotifyEventPersonalRewardBoxItem::SetLocalPositionX(
    float x) {
  // Falls back to the box's own transform while _widget is empty, which is the case before Awake
  // or when the object has no Widget component.
  auto t = _widget ? _widget->transform() : transform();
  Engine::Vector3 p = t->localPosition();
  p.x = x;
  t->localPosition(p);
  return Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem>(this);
}

// ---- the popup ----

UiPopupNotifyEventPersonalReward::UiPopupNotifyEventPersonalReward() { (void)kPersonalRewardTypes; }
// The box lists, the routine handle and the state are not copied, so two popups do not share
// boxes. _steps is built by its member initializer and therefore refers to the members of the new
// object.
UiPopupNotifyEventPersonalReward::UiPopupNotifyEventPersonalReward(const UiPopupNotifyEventPersonalReward& other)
    : PopupContent(other),
      buttonSkip(other.buttonSkip),
      labelEventName(other.labelEventName),
      labelTitle(other.labelTitle),
      labelMinValue(other.labelMinValue),
      progressbarPoint(other.progressbarPoint),
      uiframeRewardBox(other.uiframeRewardBox),
      uiframeRewardCompleteBox(other.uiframeRewardCompleteBox) {}
UiPopupNotifyEventPersonalReward::~UiPopupNotifyEventPersonalReward() = default;

// Hands over the runtime references as well as the registered fields. A new Ref member, or a new
// list of them, has to be added here too, or the visitor does not see it.
void UiPopupNotifyEventPersonalReward::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonSkip);
  v(labelEventName);
  v(labelTitle);
  v(labelMinValue);
  v(progressbarPoint);
  v(uiframeRewardBox);
  v(uiframeRewardCompleteBox);
  v(_progressBarAnimation);
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void UiPopupNotifyEventPersonalReward::InitializePage() {
  PopupContent::InitializePage();
  // This box is only the source that PopItem clones, so it stays hidden itself.
  if (uiframeRewardBox) uiframeRewardBox->sceneObject()->SetActive(false);
  Engine::Ref<UiPopupNotifyEventPersonalReward> self(this);
  OnOpenEvent.AddListener([self] {
    if (self) self->_effectState = State::Play;
  });
  OnCloseEvent.AddListener([self] {
    if (self) self->ResetUI();
  });
  Extension::SetClickEvent(buttonSkip, [self] {
    if (self) self->Skip();
  });
  if (progressbarPoint) {
    _progressBarAnimation = progressbarPoint->GetComponent<DevKit_::ProgressBar_::ElementProgressBarAnimation>();
    // The range 0 to 1 matches both the box positions k / kStepCount and the result of
    // CalculateCurrenPointProgressValue.
    progressbarPoint->SetMinMax(0.0f, 1.0f);
  }
  if (_progressBarAnimation) _progressBarAnimation->PlayAnimation(false);
  const auto* event = Table::Manager::event_base.GetItem(kEventKey);
  Extension::SetText(labelEventName, event ? event->NAME() : std::string());
  Extension::SetText(labelTitle, Zov::Extension::ToLocalize(kTextTitle));
  Extension::SetText(labelMinValue, "0");
}

float UiPopupNotifyEventPersonalReward::CalculateCurrenPointProgressValue(int32_t currentPoint,
                                                                          const std::vector<int32_t>& points) {
  if (points.empty()) return 0.0f;
  const float segment = 1.0f / static_cast<float>(points.size());
  // Takes the largest step rather than the last one, so the upper limit does not depend on the
  // order of the list. The loop below does expect ascending steps.
  const int32_t largest = *std::max_element(points.begin(), points.end());
  const int32_t a = std::min(largest, std::max(0, currentPoint));
  // The steps come from the tables: their differences are taken in 64 bits.
  int64_t previous = 0;
  float position = 0.0f;
  // Steps below the points add a whole segment, and the first step at or above them adds a share.
  // With steps 100, 300, 600 and 200 points, step 100 gives 1/3, then 300 gives 1/3 * (200 - 100)
  // / (300 - 100) = 1/6, so the bar stands at 1/2. Exactly 300 points give 2/3, the end of the
  // second segment.
  for (int32_t step : points) {
    if (step < a) {
      position += segment;
      previous = step;
      continue;
    }
    // A step equal to the one before it has no length; its segment counts
    // as full rather than dividing by zero.
    const float span = static_cast<float>(step - previous);
    // A first step of 0 with 0 points is such a case: the span is 0 and the result is one full
    // segment.
    position += span > 0 ? segment * static_cast<float>(a - previous) / span : segment;
    break;
  }
  // Adding up rounded segments can land slightly beyond 1, hence the clamp.
  return std::clamp(position, 0.0f, 1.0f);
}

Engine::Ref<UiPopupNotifyEventPersonalReward> UiPopupNotifyEventPersonalReward::SetData(
    int32_t missonKey, int32_t currentPoint, const std::optional<std::vector<int32_t>>& rewardIndex) {
  // Comes before the checks, so boxes of an earlier run are taken back even when the new data is
  // unusable.
  ResetUI();
  const auto* row = Table::Manager::event_personal.GetItem(missonKey);
  if (!row || !rewardIndex || rewardIndex->empty()) {
    _steps.Finish(*this);
    return Engine::Ref<UiPopupNotifyEventPersonalReward>(this);
  }
  // Only the last entry of rewardIndex is passed on. It is the step just reached, and the state of
  // each box follows from its place before, at or after it.
  _routinePlayEffect = StartCoroutine(PlayEffect({row->POINT1, row->POINT2, row->POINT3}, currentPoint,
                                                 rewardIndex->back()));
  return Engine::Ref<UiPopupNotifyEventPersonalReward>(this);
}

// The parameters are taken by value because the coroutine outlives the call in SetData, whose list
// of points is a temporary. points must hold kStepCount entries, as the loop indexes it without a
// check.
Engine::Routine UiPopupNotifyEventPersonalReward::PlayEffect(std::vector<int32_t> points, int32_t currentPoint,
                                                             int32_t last) {
  using Box = UiFrameNotifyEventPersonalRewardBoxItem;
  // Leaves State::Play before the fill starts, so Skip and Back work from here on.
  _effectState = State::CompleteAnimation;
  if (progressbarPoint) progressbarPoint->SetValue(0.0f);
  for (int k = 1; k <= kStepCount; ++k) {
    const int32_t point = points[static_cast<size_t>(k - 1)];
    // With last = 2, box 1 is Complete, box 2 ReadyToReward and box 3 Lock. Only box 1 moves the
    // bar, which then starts its fill at 1/3. With last = 1 it starts at 0.
    const Box::State state = k > last ? Box::State::Lock : k == last ? Box::State::ReadyToReward : Box::State::Complete;
    const float at = static_cast<float>(k) / static_cast<float>(kStepCount);
    if (state == Box::State::Complete && progressbarPoint) progressbarPoint->SetValue(at);
    // The final step has its own box in the template, which is neither taken from the pool nor
    // moved along the bar.
    if (k == kStepCount) {
      if (uiframeRewardCompleteBox) {
        uiframeRewardCompleteBox->sceneObject()->SetActive(true);
        uiframeRewardCompleteBox->Set(point, state);
      }
      continue;
    }
    auto box = PopItem();
    if (!box) continue;
    box->Set(point, state);
    if (progressbarPoint) box->SetLocalPositionX(progressbarPoint->GetPositionByValue(at));
  }
  // Switched on only now: the values set in the loop are starting positions, and the next SetValue
  // is the one to be animated.
  if (_progressBarAnimation) _progressBarAnimation->PlayAnimation(true);
  if (progressbarPoint) progressbarPoint->SetValue(CalculateCurrenPointProgressValue(currentPoint, points));
  // Without an animation the fill time is 0 and just the closing wait remains.
  const float fill = _progressBarAnimation ? _progressBarAnimation->FixedDuration() : 0.0f;
  // The fill sound ends with the fill, also when the popup closes first.
  ZOV_CALL_SEAM(EffectPopupSeamsOf().PlaySoundUILoopFor, kSoundFill, fill);
  co_await Engine::WaitForSeconds(fill);
  co_await Engine::WaitForSeconds(LoopToEndTime());
  // The routine is at its end, so its handle is emptied before Finish is called on _steps, which
  // was built with this member.
  _routinePlayEffect = {};
  _steps.Finish(*this);
}

// Reuses a parked box if there is one, passing over references that have become empty, and clones
// the template otherwise. The result is empty when there is no template or the clone lacks the
// frame component, so callers must check it.
Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> UiPopupNotifyEventPersonalReward::PopItem() {
  Engine::Ref<UiFrameNotifyEventPersonalRewardBoxItem> item;
  while (!item && !_poolItems.empty()) {
    item = _poolItems.back();
    _poolItems.pop_back();
  }
  if (!item && uiframeRewardBox) {
    auto made = Engine::ObjectOps::Instantiate(uiframeRewardBox->sceneObject());
    if (made) item = made->GetComponent<UiFrameNotifyEventPersonalRewardBoxItem>();
  }
  if (!item) return item;
  // Listing the box here is what lets ResetUI find it and return it to the pool.
  _visibleItems.push_back(item);
  if (progressbarPoint) item->transform()->SetParent(progressbarPoint->transform(), false);
  // Local values are relative to the parent, so they are reset after SetParent. This also clears
  // the x that a reused box got in its last run.
  item->transform()->localPosition(Engine::Vector3(0, 0, 0));
  item->transform()->localRotation(Engine::Quaternion::identity());
  item->transform()->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(item);
  return item;
}

// Called by SetData and when the popup closes. Each box leaves one list before it enters the
// other, so it is not held twice, and empty references are dropped. The animation is turned off so
// that the next run can place its starting value.
void UiPopupNotifyEventPersonalReward::ResetUI() {
  if (_progressBarAnimation) _progressBarAnimation->PlayAnimation(false);
  _steps.StopWait();
  while (!_visibleItems.empty()) {
    auto item = _visibleItems.back();
    _visibleItems.pop_back();
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    _poolItems.push_back(item);
  }
}

void UiPopupNotifyEventPersonalReward::Skip() {
  // State::Play lasts from opening until PlayEffect starts, and a tap in that time is ignored.
  if (_effectState == State::Play) return;
  Close();
}

bool UiPopupNotifyEventPersonalReward::Back() {
  // Returns true without asking PopupContent, so this call does not close the popup.
  if (_effectState == State::Play) return true;
  return PopupContent::Back();
}

}  // namespace Zov::Scene::Ui::Content::Fx::NotifyEventPersonalReward
