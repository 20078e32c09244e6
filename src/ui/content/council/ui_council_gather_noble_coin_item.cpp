/*
 * Flashes one signed amount on a badge and then hides it, keeping a single sequence per badge.
 * PlayGatherAnimation first finishes a running sequence, then sets text, colour and position,
 * activates the scene object and starts the new sequence. Natural completion, a newer call and
 * OnDisable all end in OnSequenceEnd, which drops the sequence, hides the badge and restores the
 * starting scale.
 */
#include "ui/content/council/ui_council_gather_noble_coin_item.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_rect.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

using GatherItem = UiCouncilGatherNobleCoinItem;

const Engine::Vector3 kGatherStartScale(2.0f, 2.0f, 1.0f);
constexpr float kGatherShrinkSeconds = 0.2f;
constexpr float kGatherHoldSeconds = 1.0f;

const bool kGatherItemTypes = [] {
  Engine::TemplateTypes::Register<GatherItem>(GatherItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeGatherCoin", &GatherItem::uiframeGatherCoin)
      .Field("labelGather", &GatherItem::labelGather);
  return true;
}();

}  // namespace

GatherItem::UiCouncilGatherNobleCoinItem() = default;
// A copy plays nothing of the original's.
GatherItem::UiCouncilGatherNobleCoinItem(const UiCouncilGatherNobleCoinItem& other)
    : UiFrame(other), uiframeGatherCoin(other.uiframeGatherCoin), labelGather(other.labelGather) {}
GatherItem::~UiCouncilGatherNobleCoinItem() {
  // Stops without completing, so the end step does not run on a badge that is being destroyed.
  if (_sequenceAnimation) _sequenceAnimation->Kill(false);
}

void GatherItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeGatherCoin);
  v(labelGather);
  v(_cachedWidget);
}

void GatherItem::Awake() {
  (void)kGatherItemTypes;
  UiFrame::Awake();
  if (labelGather) labelGather->transform()->localScale(kGatherStartScale);
}

void GatherItem::OnDisable() {
  // Disabling in mid-flash goes through the end step too, so the badge switches itself off and
  // does not reappear half-shrunk when a hidden parent is shown again.
  FinishRunning();
  UiFrame::OnDisable();
}

bool GatherItem::IsPlaying() const { return _sequenceAnimation && _sequenceAnimation->IsActive(); }

void GatherItem::FinishRunning() {
  if (!_sequenceAnimation) return;
  // Completing runs the end step, which forgets the sequence.
  auto running = std::move(_sequenceAnimation);
  // The member is already empty at this point, so an OnDisable set off by hiding the object finds
  // nothing to finish and returns.
  running->Kill(true);
  OnSequenceEnd();
}

void GatherItem::OnSequenceEnd() {
  _sequenceAnimation.reset();
  sceneObject()->SetActive(false);
  if (labelGather) labelGather->transform()->localScale(kGatherStartScale);
}

Engine::Ref<GatherItem> GatherItem::PlayGatherAnimation(int64_t count) {
  Engine::Ref<GatherItem> self(this);
  FinishRunning();
  // A count of 0 has still ended the previous flash by the time it returns here.
  if (count == 0 || !labelGather) return self;
  if (count > 0) {
    labelGather->text("(+" + Zov::Scene::Ui::Extension::ToNumberWithComma(count) + ")");
    labelGather->color = Engine::Color(0.0f, 1.0f, 0.00689f, 1.0f);
  } else {
    labelGather->text("(" + Zov::Scene::Ui::Extension::ToNumberWithComma(count) + ")");
    labelGather->color = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  }
  // Looked up once per badge; the copy constructor leaves it empty, so a copy finds the widget on
  // its own scene object.
  if (!_cachedWidget) _cachedWidget = sceneObject()->GetComponent<Widgets::Widget>();
  // The amount grows away from the side the badge is pinned to.
  float x = 0.0f;
  if (_cachedWidget) {
    // Read after the text is set, so it measures the new amount. A width of 80 gives x = 40 for a
    // left pivot, -40 for a right one and 0 for the others.
    const float half = static_cast<float>(labelGather->width()) * 0.5f;
    switch (_cachedWidget->pivot()) {
      case Widgets::Pivot::Left:
      case Widgets::Pivot::TopLeft:
      case Widgets::Pivot::BottomLeft: x = half; break;
      case Widgets::Pivot::Right:
      case Widgets::Pivot::TopRight:
      case Widgets::Pivot::BottomRight: x = -half; break;
      default: break;
    }
  }
  labelGather->transform()->localPosition(Engine::Vector3(x, 0.0f, 0.0f));
  sceneObject()->SetActive(true);
  // Under an inactive parent the badge is still not active in the hierarchy, and no sequence is
  // started.
  if (!sceneObject()->activeInHierarchy()) return self;

  labelGather->transform()->localScale(kGatherStartScale);
  auto sequence = std::make_unique<Tweening::Sequence>(Tweening::Sequence::Create());
  // The shrink and the hold run one after the other, so the end step comes 1.2 seconds after the
  // start.
  sequence->Append(Tweening::Tween::Scale(labelGather->transform(), Engine::Vector3(1.0f, 1.0f, 1.0f), kGatherShrinkSeconds)
                       .SetEase(Tweening::Ease::OutQuad))
      .AppendInterval(kGatherHoldSeconds)
      .OnComplete([self] {
        if (self) self->OnSequenceEnd();
      })
      .SetLink(Engine::Ref<Engine::SceneObject>(sceneObject()));
  _sequenceAnimation = std::move(sequence);
  return self;
}

}  // namespace Zov::Scene::Ui::Content::Council
