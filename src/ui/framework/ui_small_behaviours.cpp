/*
 * Scales and spreads the items of a scroll list by their distance from the centre of the view, and
 * hands the link under a clicked label to a callback. Set supplies the scroll view's transform and
 * the shared item list, and each Update works from these two alone, doing nothing while either is
 * missing. On the label side, Awake finds the label, SetClickEvent stores the callback, and the
 * message registered as OnClick brings the two together.
 */
#include "ui/framework/ui_small_behaviours.h"

#include <cmath>

#include "platform/engine/math.h"
#include "platform/engine/messages.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/ui_camera.h"

namespace Zov::Scene::Ui {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiScrollScaleFocus>()
      .Field("_scrollViewTrans", &UiScrollScaleFocus::_scrollViewTrans)
      .Field("MinScale", &UiScrollScaleFocus::MinScale)
      .Field("MaxScale", &UiScrollScaleFocus::MaxScale)
      .Field("Width", &UiScrollScaleFocus::Width)
      .Field("ViewCount", &UiScrollScaleFocus::ViewCount)
      .Field("FarDistance", &UiScrollScaleFocus::FarDistance)
      .Field("NearDistance", &UiScrollScaleFocus::NearDistance);
  Engine::TemplateTypes::Register<UiLabelClickEventHandler>();
  Engine::Messages::Register<UiLabelClickEventHandler>("OnClick", &UiLabelClickEventHandler::OnClick);
  return true;
}();
}  // namespace

// ---- UiScrollScaleFocus ----

void UiScrollScaleFocus::Set(const Engine::Ref<Widgets::ScrollView>& scrollView,
                             std::shared_ptr<std::vector<Engine::Ref<Engine::Transform>>> itemTransforms) {
  // An empty scroll view clears the transform, which makes Update return at once.
  _scrollViewTrans = scrollView ? scrollView->transform() : Engine::Ref<Engine::Transform>();
  _scrollviewItemsTrans = std::move(itemTransforms);
}

void UiScrollScaleFocus::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(_scrollViewTrans);
  // The list pointer can be null, because Set stores what it is given.
  if (_scrollviewItemsTrans) {
    for (auto& item : *_scrollviewItemsTrans) v(item);
  }
}

void UiScrollScaleFocus::Update() {
  if (!_scrollViewTrans || !_scrollviewItemsTrans) return;
  // The view's centre in the content's coordinates.
  const float c = -_scrollViewTrans->localPosition().x;
  // The distance at which t falls to 0. With the defaults it is 200 * 2 = 400, so an item 100 from
  // the centre gets t = 0.75 and a scale of 0.875.
  const float span = Width * static_cast<float>(ViewCount);
  for (const auto& item : *_scrollviewItemsTrans) {
    if (!item) continue;
    const float b = item->localPosition().x;
    const float t = 1.0f - std::fabs(c - b) / span;
    const float s = Engine::Mathf::Lerp(MinScale, MaxScale, t);
    item->localScale(Engine::Vector3{s, s, 0.0f});
    // Where both curves give 0, far is -50 and near is 0 with the defaults, which draws the child
    // 50 towards the centre; where both give 1, it is pushed 50 away from it.
    const float far = Engine::Mathf::Lerp(FarDistance, 0.0f, FarCurve.Evaluate(t));
    const float near = Engine::Mathf::Lerp(0.0f, NearDistance, NearCurve.Evaluate(t));
    // Only the first child is shifted, never the item itself: the item's own x is the input of the
    // next Update, and moving it would feed the result back into the distance.
    if (item->childCount() == 0) continue;
    auto child = item->GetChild(0);
    const Engine::Vector3 at = child->localPosition();
    // An item exactly at the centre counts as left of it.
    const float x = b > c ? far + near : -(near + far);
    child->localPosition(Engine::Vector3{x, at.y, 0.0f});
  }
}

// ---- UiLabelClickEventHandler ----

UiLabelClickEventHandler::UiLabelClickEventHandler(const UiLabelClickEventHandler& other)
    : BehaviourVantel(other), onClickEvent(other.onClickEvent) {}

// The copy constructor takes over the callback but not the label, so a copy looks up the label of
// its own object here.
void UiLabelClickEventHandler::Awake() { label = GetComponent<Widgets::Label>(); }

void UiLabelClickEventHandler::VisitReferences(Engine::ReferenceVisitor& v) {
  BehaviourVantel::VisitReferences(v);
  v(label);
}

void UiLabelClickEventHandler::SetClickEvent(std::function<void(const std::optional<std::string>&)> action) {
  onClickEvent = std::move(action);
}

void UiLabelClickEventHandler::OnClick() {
  if (!onClickEvent) return;
  std::optional<std::string> link;
  // Without a label the callback still runs, with no link.
  if (label) link = label->GetUrlAtPosition(Widgets::UiCamera::lastWorldPosition());
  onClickEvent(link);
}

}  // namespace Zov::Scene::Ui
