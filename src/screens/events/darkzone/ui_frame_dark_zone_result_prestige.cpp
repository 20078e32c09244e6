/*
 * Counts a prestige value from one number to another over a set time and shows the difference
 * beside it. SetPrestigePoint stores both ends, and PlayAnimation starts the Counting routine,
 * either at once if the frame is active or from OnEnable later. The handle _counting links the
 * parts: StopAnimation uses it to end a running count, and the routine clears it when it finishes.
 * SetDuration has to come before the start, because the routine copies the duration when it
 * begins.
 */
#include "screens/events/darkzone/ui_frame_dark_zone_result_prestige.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/frame_loop.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {
// Registers the type as a side effect of initialising the constant, which the destructor names so
// that it counts as used.
const bool kResultPrestigeTypes = [] {
  using Frame = UiFrameDarkZoneResultPrestige;
  Engine::TemplateTypes::Register<Frame>(Frame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelValue", &Frame::labelValue)
      .Field("labelAdd", &Frame::labelAdd);
  return true;
}();
}  // namespace

// The duration is copied, but neither the points nor the handle: a copy starts with no count of
// its own and cannot stop the one running on its source.
UiFrameDarkZoneResultPrestige::UiFrameDarkZoneResultPrestige(const UiFrameDarkZoneResultPrestige& other)
    : UiFrame(other), labelValue(other.labelValue), labelAdd(other.labelAdd), _duration(other._duration) {}

UiFrameDarkZoneResultPrestige::~UiFrameDarkZoneResultPrestige() { (void)kResultPrestigeTypes; }

void UiFrameDarkZoneResultPrestige::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelValue), v(labelAdd);
}

UiFrameDarkZoneResultPrestige& UiFrameDarkZoneResultPrestige::SetDuration(float seconds) {
  _duration = seconds;
  return *this;
}

UiFrameDarkZoneResultPrestige& UiFrameDarkZoneResultPrestige::SetPrestigePoint(int32_t before, int32_t after) {
  _beforeValue = before;
  _afterValue = after;
  // Widened before subtracting, since two int32_t values can differ by more than that type holds.
  const int64_t diff = static_cast<int64_t>(after) - before;
  if (labelAdd) {
    // From 1000 to 1200 this gives "[FF8E00FF]+200[-]", and from 1000 to 850 "[FF0000FF]-150[-]",
    // where the minus comes from the number itself. No change is shown as a plain 0 in the gain
    // colour.
    labelAdd->text("[" + std::string(diff >= 0 ? kColorGain : kColorLoss) + "]" + (diff > 0 ? "+" : "") +
                   std::to_string(diff) + "[-]");
  }
  // An inactive frame only stores the values; OnEnable starts the count once it is shown.
  if (sceneObject()->activeInHierarchy()) PlayAnimation();
  return *this;
}

void UiFrameDarkZoneResultPrestige::OnEnable() {
  UiFrame::OnEnable();
  PlayAnimation();
}

void UiFrameDarkZoneResultPrestige::OnDisable() {
  StopAnimation();
  UiFrame::OnDisable();
}

void UiFrameDarkZoneResultPrestige::PlayAnimation() {
  // Ends an earlier count first, so that two routines never write to the same label.
  StopAnimation();
  _counting = StartCoroutine(Counting());
  if (labelAdd) {
    if (auto tween = labelAdd->sceneObject()->GetComponent<Widgets::Tweener>()) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  }
}

// Leaves the label at the number reached, and clears the handle so that IsCounting turns false.
void UiFrameDarkZoneResultPrestige::StopAnimation() {
  if (_counting.IsValid()) StopCoroutine(_counting);
  _counting = {};
}

void UiFrameDarkZoneResultPrestige::ShowPrestige(int64_t value) {
  if (labelValue) labelValue->text(Zov::Scene::Ui::Extension::ToNumberWithComma(value));
}

// The shown value is written through a member, not a lambda: a routine's
// frame holding a lambda of an included source warns of its linkage.
Engine::Routine UiFrameDarkZoneResultPrestige::Counting() {
  // Copied at the start, so later setter calls do not bend a count that is under way.
  const int32_t before = _beforeValue, after = _afterValue;
  const float duration = _duration;
  ShowPrestige(before);
  double elapsed = 0;
  int64_t current = before;
  // The loop waits for a frame before its first test, so even a duration of 0 passes one frame.
  // That way PlayAnimation has stored the handle before the routine clears it at the end.
  do {
    co_await Engine::WaitForNextFrame();
    elapsed += Engine::FrameLoop::Main().Time().deltaTime;
    const double t = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
    // With 1000, 1200 and 2 seconds, 0.5 seconds give t = 0.25 and the value 1050. Subtracting as
    // double avoids int32_t overflow, and fractions round down in both directions: halfway from 10
    // to 5 shows 7.
    const auto value = Zov::Number::FloorToInt64(before + (static_cast<double>(after) - before) * t);
    // The label is written only when the whole number changes, not on each frame.
    if (value != current) {
      current = value;
      ShowPrestige(value);
    }
  } while (elapsed < duration);
  ShowPrestige(after);
  _counting = {};
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
