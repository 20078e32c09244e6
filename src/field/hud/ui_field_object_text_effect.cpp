/*
 * Runs short-lived texts over field objects that close themselves: a speech bubble that stays for
 * a given time, and a text that moves and fades by two tweens. Filling either one drops the
 * pending close of its last use and schedules a new one, which ends in CloseFieldFrame; OnClose,
 * OnDestroy and the destructor drop it too. The text effect's Set overloads all lead to the one
 * with four arguments, and the damage text builds its minus-signed number on top of them.
 */
#include "field/hud/ui_field_object_text_effect.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "platform/engine/date_time.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/label.h"
#include "field/hud/ui_field_npc_bubble.h"
#include "field/hud/ui_field_object_hud.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Field::Hud {

namespace {
// Registration runs once during static initialization. The damage text adds no fields of its own
// and takes label, tweens and travel range from the text effect it inherits.
const bool kFieldTextEffectTypes = [] {
  Engine::TemplateTypes::Register<UiFieldObjectSpeechBubble>(UiFieldObjectSpeechBubble::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("uiframeNpcBubble", &UiFieldObjectSpeechBubble::uiframeNpcBubble);
  Engine::TemplateTypes::Register<UiFieldObjectTextEffect>(UiFieldObjectTextEffect::FullName)
      .Inherits<UiFieldAttachment>()
      .Field("labelText", &UiFieldObjectTextEffect::labelText)
      .Field("tweenPosition", &UiFieldObjectTextEffect::tweenPosition)
      .Field("tweenAlpha", &UiFieldObjectTextEffect::tweenAlpha)
      .Field("RandomXMin", &UiFieldObjectTextEffect::RandomXMin)
      .Field("RandomXMax", &UiFieldObjectTextEffect::RandomXMax)
      .Field("TweenTo", &UiFieldObjectTextEffect::TweenTo);
  Engine::TemplateTypes::Register<UiFieldObjectDamageText>(UiFieldObjectDamageText::FullName)
      .Inherits<UiFieldObjectTextEffect>();
  return true;
}();

// The seconds a tweener runs from its play: its delay and its duration.
double FieldTextEffectSpan(const Engine::Ref<Widgets::Tweener>& tween) {
  // A missing tween counts as 0 seconds, and a negative sum is raised to 0. A delay of 0.25 and a
  // duration of 0.5 give 0.75.
  return tween ? std::max(0.0, static_cast<double>(tween->duration) + tween->delay) : 0.0;
}
}  // namespace

// ---- speech bubble ----

UiFieldObjectSpeechBubble::~UiFieldObjectSpeechBubble() { StopEndTimer(); }

void UiFieldObjectSpeechBubble::VisitReferences(Engine::ReferenceVisitor& v) {
  (void)kFieldTextEffectTypes;
  UiFieldAttachment::VisitReferences(v);
  v(uiframeNpcBubble);
}

UiFieldObjectSpeechBubble* UiFieldObjectSpeechBubble::SetTarget(const Engine::Ref<Engine::Transform>& target) {
  UiFieldAttachment::SetTarget(target, Engine::Vector3());
  return this;
}

// The subscription goes before the timer stops, so nothing that Stop may raise can reach the close
// callback. Both members are emptied, which makes repeated calls harmless: closing, destroying and
// destructing may each come through here.
void UiFieldObjectSpeechBubble::StopEndTimer() {
  if (_endSubscription) _endSubscription->Dispose();
  _endSubscription.reset();
  if (_endTimer) _endTimer->Stop();
  _endTimer.reset();
}

// A positive duration is in seconds, a negative one asks for the length of the bubble's own
// animation, and 0 closes the frame at once. A duration of 2.5 becomes two and a half times
// TicksPerSecond.
UiFieldObjectSpeechBubble* UiFieldObjectSpeechBubble::SetContens(const std::string& dialog, float duration) {
  if (uiframeNpcBubble) uiframeNpcBubble->SetTalk(dialog);
  // Without a bubble frame there is no animation to measure, so the duration falls to 0 and the
  // frame closes below.
  if (duration < 0.0f) duration = uiframeNpcBubble ? uiframeNpcBubble->BubbleAnimatorDuration() : 0.0f;
  // Must come before the new timer is made, and also before the early close: otherwise the end of
  // the previous line could close the frame while it shows the next one.
  StopEndTimer();
  const auto ticks = Zov::Number::RoundToInt64(static_cast<double>(duration) *
                                                       static_cast<double>(Engine::TimeSpan::TicksPerSecond));
  Engine::Ref<UiFieldObjectSpeechBubble> self(this);
  if (ticks <= 0) {
    // Nothing to show for: the bubble goes at once rather than staying for good.
    CloseFieldFrame(self);
    return this;
  }
  _endTimer = Vantel::Utility::Timer::Create(ticks, int64_t{0}, false);
  if (!_endTimer) return this;
  _endTimer->Start();
  _endSubscription = _endTimer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    // The reference is tested again here because the frame may be gone by the time the timer ends.
    if (self) CloseFieldFrame(self);
  });
  return this;
}

void UiFieldObjectSpeechBubble::OnClose() {
  StopEndTimer();
  UiFieldAttachment::OnClose();
}
void UiFieldObjectSpeechBubble::OnDestroy() {
  StopEndTimer();
  UiFieldAttachment::OnDestroy();
}

// ---- text effect ----

UiFieldObjectTextEffect::UiFieldObjectTextEffect(const UiFieldObjectTextEffect& other)
    : UiFieldAttachment(other), labelText(other.labelText), tweenPosition(other.tweenPosition),
      tweenAlpha(other.tweenAlpha), RandomXMin(other.RandomXMin), RandomXMax(other.RandomXMax),
      TweenTo(other.TweenTo) {}

UiFieldObjectTextEffect::~UiFieldObjectTextEffect() { EndCloseTimer(); }

void UiFieldObjectTextEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFieldAttachment::VisitReferences(v);
  v(labelText), v(tweenPosition), v(tweenAlpha);
}

void UiFieldObjectTextEffect::EndCloseTimer() {
  if (_closeSubscription) _closeSubscription->Dispose();
  _closeSubscription.reset();
}

UiFieldObjectTextEffect* UiFieldObjectTextEffect::Follow(const Engine::Ref<Engine::Transform>& target,
                                                         Engine::Vector3 offset) {
  UiFieldAttachment::SetTarget(target, offset);
  return this;
}

// The limits may be given in either order. The upper bound of an integer Range is exclusive, so 1
// is added to keep the high limit reachable: limits 30 and -30 call Range(-30, 31) and give -30 to
// 30.
int32_t UiFieldObjectTextEffect::RandomX() const {
  const int32_t low = std::min(RandomXMin, RandomXMax);
  const int32_t high = std::max(RandomXMin, RandomXMax);
  return Engine::Random::Range(low, high + 1);
}

// The other overloads end here. The close is scheduled from the tweens' length, so a change to
// their duration or delay has to be made before this call to count.
UiFieldObjectTextEffect* UiFieldObjectTextEffect::Set(const std::string& text, int32_t fontSize, Engine::Color color,
                                                      Engine::Vector3 travelTarget) {
  // A reused frame may still have a close pending from its last text, which would cut the new one
  // short.
  EndCloseTimer();
  // The longer tween decides: 1.25 seconds for the position and 0.5 for the alpha keep the frame
  // open for 1.25. With neither tween the lifetime is 0.
  const double lifetime = std::max(FieldTextEffectSpan(tweenPosition.As<Widgets::Tweener>()),
                                   FieldTextEffectSpan(tweenAlpha.As<Widgets::Tweener>()));
  // The close runs on the clock the rising text runs on.
  Rx::Scheduler clock = Rx::Scheduler::MainThread;
  if (tweenPosition && tweenPosition->ignoreTimeScale) clock = Rx::Scheduler::MainThreadIgnoreTimeScale;
  // Tested last, so fixed update wins when both flags are set. The flags of the alpha tween are
  // not consulted.
  if (tweenPosition && tweenPosition->useFixedUpdate) clock = Rx::Scheduler::MainThreadFixedUpdate;
  Engine::Ref<UiFieldObjectTextEffect> self(this);
  _closeSubscription = Rx::Timer(lifetime, clock).Subscribe([self](const int64_t&) {
    if (self) CloseFieldFrame(self);
  });
  if (labelText) {
    // Numbers and table texts only: a text effect never carries a player's words.
    Zov::Scene::Ui::Extension::SetText(labelText, text);
    // A size of 0 or less keeps the size the label already has.
    if (fontSize > 0) labelText->fontSize = fontSize;
    labelText->color = color;
  }
  if (tweenPosition) {
    // Rewound before it plays, so that a frame used before starts its travel over instead of
    // resting where the last run ended.
    tweenPosition->ResetToBeginning();
    tweenPosition->to = travelTarget;
    tweenPosition->PlayForward();
  }
  if (tweenAlpha) {
    tweenAlpha->ResetToBeginning();
    tweenAlpha->PlayForward();
  }
  return this;
}

UiFieldObjectTextEffect* UiFieldObjectTextEffect::Set(const std::string& text) {
  // Only the height of TweenTo is used; the sideways travel is random. A drawn 12 with a TweenTo.y
  // of 80 travels to (12, 80, 0).
  return Set(text, Engine::Vector3(static_cast<float>(RandomX()), TweenTo.y, 0.0f));
}

UiFieldObjectTextEffect* UiFieldObjectTextEffect::Set(const std::string& text, Engine::Vector3 travelTarget) {
  // Size and colour are read from the label and passed back unchanged. The fallbacks without a
  // label have no effect, since the full Set then skips the label block.
  const int32_t size = labelText ? labelText->fontSize : 0;
  const Engine::Color color = labelText ? labelText->color : Engine::Color::white();
  return Set(text, size, color, travelTarget);
}

UiFieldObjectTextEffect* UiFieldObjectTextEffect::Set(const std::string& text, int32_t fontSize, Engine::Color color) {
  // Unlike the form that takes text alone, this one ends its travel at height 0 and ignores
  // TweenTo.
  return Set(text, fontSize, color, Engine::Vector3(static_cast<float>(RandomX()), 0.0f, 0.0f));
}

void UiFieldObjectTextEffect::OnClose() {
  EndCloseTimer();
  UiFieldAttachment::OnClose();
}
void UiFieldObjectTextEffect::OnDestroy() {
  EndCloseTimer();
  UiFieldAttachment::OnDestroy();
}

// ---- damage text ----

UiFieldObjectDamageText* UiFieldObjectDamageText::SetTarget(const Engine::Ref<Engine::Transform>& target,
                                                            Engine::Vector3 offset) {
  // Kept because Set with a travel target plays the hit sound at this transform, so SetTarget
  // belongs before that Set.
  _followed = target;
  Follow(target, offset);
  return this;
}

UiFieldObjectDamageText* UiFieldObjectDamageText::Set(int64_t damage) {
  // The base is named explicitly because the Set overloads of this class hide the inherited ones.
  // A damage of 1500 shows as -1500, without digit grouping. This form plays no sound.
  UiFieldObjectTextEffect::Set("-" + std::to_string(damage));
  return this;
}

UiFieldObjectDamageText* UiFieldObjectDamageText::Set(int64_t damage, Engine::Vector3 travelTarget) {
  UiFieldObjectTextEffect::Set("-" + std::to_string(damage), travelTarget);
  const auto& play = HudSeams().PlaySound3DAttenuate;
  // The text is already running at this point, so a sound seam that is not installed costs only
  // the sound.
  if (Engine::SeamInstalled("Zov::Scene::Ui::Content::Field::Hud::HudSeams().PlaySound3DAttenuate", play)) {
    play(kHitSound, _followed);
  }
  return this;
}

}  // namespace Zov::Scene::Ui::Content::Field::Hud
