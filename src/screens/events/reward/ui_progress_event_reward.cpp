/*
 * Lays reward boxes along a progress bar at point thresholds and fills the bar to match the
 * player's points. Set takes the thresholds, either from the event's table rows or directly, and
 * reuses parked boxes before cloning new ones. Box positions and bar fill both come from
 * CalcProgressValue, so a box sits exactly where the fill stands when its threshold is reached.
 * Boxes start out disabled, and the owner then sets their states by index. Taps travel from the
 * button through the box's callback to the bar's callback, carrying the reward key and the box's
 * state.
 */
#include "screens/events/reward/ui_progress_event_reward.h"

#include <algorithm>
#include <limits>

#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Event {

namespace {

// Only the parts that belong to a template are registered as fields. The lists of shown and parked
// boxes are left out because they are filled at run time.
const bool kRewardBarTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiEventRewardItemBox>(UiEventRewardItemBox::FullName)
      .Inherits<UiFrame>()
      .Field("spriteLock", &UiEventRewardItemBox::spriteLock)
      .Field("spriteOpen", &UiEventRewardItemBox::spriteOpen)
      .Field("spriteEmpty", &UiEventRewardItemBox::spriteEmpty)
      .Field("labelPoint", &UiEventRewardItemBox::labelPoint)
      .Field("buttonBox", &UiEventRewardItemBox::buttonBox);
  TemplateTypes::Register<UiProgressEventReward>(UiProgressEventReward::FullName)
      .Inherits<UiFrame>()
      .Field("progressPoint", &UiProgressEventReward::progressPoint)
      .Field("RewardItem", &UiProgressEventReward::RewardItem)
      .Field("RewardCompleteItem", &UiProgressEventReward::RewardCompleteItem);
  return true;
}();

// Switches the whole scene object, not just the component, and accepts an empty reference because
// the parts are optional.
template <class C>
void RewardBarShow(const Engine::Ref<C>& part, bool show) {
  if (part) part->sceneObject()->SetActive(show);
}

}  // namespace

// ---- the box ----

UiEventRewardItemBox::UiEventRewardItemBox(const UiEventRewardItemBox& other)
    : UiFrame(other),
      spriteLock(other.spriteLock),
      spriteOpen(other.spriteOpen),
      spriteEmpty(other.spriteEmpty),
      labelPoint(other.labelPoint),
      buttonBox(other.buttonBox) {}

UiEventRewardItemBox::~UiEventRewardItemBox() = default;

void UiEventRewardItemBox::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteLock), v(spriteOpen), v(spriteEmpty), v(labelPoint), v(buttonBox);
}

void UiEventRewardItemBox::Awake() {
  UiFrame::Awake();
  (void)kRewardBarTypes;
  Engine::Ref<UiEventRewardItemBox> self(this);
  if (buttonBox) {
    // The handler looks up onClickBox and _state at the moment of the click, so both may change
    // after Awake without binding the button again.
    Zov::Scene::Ui::Extension::SetClickEvent(buttonBox, [self] {
      if (self && self->onClickBox) self->onClickBox(self->_state);
    });
  }
  // Brings the sprites in line with a state that may have been given before the box woke.
  SetState(_state);
}

// Shows one sprite per state: lock for Disable, open for Enable, empty for Complete. The other two
// are hidden each time, so states can follow in any order.
UiEventRewardItemBox& UiEventRewardItemBox::SetState(RewardState state) {
  _state = state;
  RewardBarShow(spriteLock, state == RewardState::Disable);
  RewardBarShow(spriteOpen, state == RewardState::Enable);
  RewardBarShow(spriteEmpty, state == RewardState::Complete);
  return *this;
}

UiEventRewardItemBox& UiEventRewardItemBox::SetLabelPoint(int64_t points) {
  Zov::Scene::Ui::Extension::SetComma(labelPoint, points);
  return *this;
}

UiEventRewardItemBox& UiEventRewardItemBox::SetClickEvent(std::function<void(RewardState)> onClick) {
  onClickBox = std::move(onClick);
  return *this;
}

// All three names are plain strings, so a swapped order still compiles; it is empty, open, lock.
// Only the sprite names change, not which sprite is shown.
UiEventRewardItemBox& UiEventRewardItemBox::SetSprite(const std::string& empty, const std::string& open,
                                                      const std::string& lock) {
  if (spriteEmpty) spriteEmpty->spriteName = empty;
  if (spriteOpen) spriteOpen->spriteName = open;
  if (spriteLock) spriteLock->spriteName = lock;
  return *this;
}

// ---- the bar ----

UiProgressEventReward::UiProgressEventReward(const UiProgressEventReward& other)
    : UiFrame(other),
      progressPoint(other.progressPoint),
      RewardItem(other.RewardItem),
      RewardCompleteItem(other.RewardCompleteItem) {}

UiProgressEventReward::~UiProgressEventReward() = default;

void UiProgressEventReward::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(progressPoint), v(RewardItem), v(RewardCompleteItem);
  // A box is in one list or the other, shown or parked, so both are walked to reach them all.
  for (auto& box : RewardItemList) v(box);
  for (auto& box : poolRewardItem) v(box);
}

void UiProgressEventReward::Awake() {
  UiFrame::Awake();
  // The template itself is never a reward; it is hidden and serves only as the source of clones.
  if (RewardItem) RewardItem->sceneObject()->SetActive(false);
  // Matches the 0 to 1 range that CalcProgressValue returns.
  if (progressPoint) progressPoint->SetMinMax(0.0f, 1.0f);
}

// Sleeping takes the boxes off the bar but keeps the thresholds, so Set has to be called again
// before SetRewardState can reach those boxes.
void UiProgressEventReward::OnSleep() {
  ReturnAll();
  UiFrame::OnSleep();
}

// Moves the shown boxes out from under the bar into the spare list. RewardCompleteItem is never in
// RewardItemList, so it is not parked; Set hides it instead.
void UiProgressEventReward::ReturnAll() {
  const Engine::Ref<Engine::Transform> parent = progressPoint ? progressPoint->transform()->parent() : transform();
  for (auto& box : RewardItemList) {
    if (!box) continue;
    DevKit_::UI_::ParkOwnClone(box);
    box->transform()->SetParent(parent, false);
    poolRewardItem.push_back(box);
  }
  RewardItemList.clear();
}

UiProgressEventReward& UiProgressEventReward::Set(int32_t eventCode) {
  event_code = eventCode;
  PointList points;
  for (const auto* row : Zov::Table::Manager::event_reward_point.GetPointList(eventCode)) {
    if (row) points.emplace_back(row->KEY, row->POINT1);
  }
  return Set(points);
}

// Rebuilds the whole row. The thresholds are stored before the loop because PointMax and
// CalcProgressValue work from them. They should arrive in ascending order, since CalcProgressValue
// stops at the first one not below the points.
UiProgressEventReward& UiProgressEventReward::Set(const PointList& rewardPoints) {
  ReturnAll();
  _reward_point_list = rewardPoints;
  // No thresholds: no boxes, and the bar stays empty.
  IntervalValue = rewardPoints.empty() ? 0.0f : 1.0f / static_cast<float>(rewardPoints.size());
  RewardBarShow(RewardCompleteItem, false);
  Engine::Ref<UiProgressEventReward> self(this);
  // The key is captured by value, so a reused box must be bound again or it would report its
  // former reward. The bar's own callback is read at the tap, so SetClickRewardEvent may come
  // before or after Set.
  auto tap = [self](int32_t key, const Engine::Ref<UiEventRewardItemBox>& box) {
    box->SetClickEvent([self, key](RewardState state) {
      if (self && self->onClickRewardBox) self->onClickRewardBox(key, state);
    });
  };
  for (const auto& [key, points] : rewardPoints) {
    // The top threshold uses the fixed end box when there is one. That box keeps its own place and
    // stays out of RewardItemList.
    if (RewardCompleteItem && points == PointMax()) {
      RewardBarShow(RewardCompleteItem, true);
      RewardCompleteItem->SetState(RewardState::Disable);
      RewardCompleteItem->SetLabelPoint(points);
      tap(key, RewardCompleteItem);
      continue;
    }
    Engine::Ref<UiEventRewardItemBox> box;
    // Empty references among the spares are discarded until a live box turns up or the spares run
    // out.
    while (!box && !poolRewardItem.empty()) {
      box = poolRewardItem.back();
      poolRewardItem.pop_back();
    }
    if (!box && RewardItem) {
      auto copy = Engine::ObjectOps::Instantiate(RewardItem->sceneObject(), progressPoint ? progressPoint->transform()
                                                                                         : transform());
      box = copy ? copy->GetComponent<UiEventRewardItemBox>() : box;
    }
    if (!box) continue;
    RewardItemList.push_back(box);
    // A spare box comes from another parent, so it is moved under the bar and its local transform
    // reset. Place then changes one axis only and relies on the other being zero.
    box->transform()->SetParent(progressPoint ? progressPoint->transform() : transform(), false);
    box->transform()->localPosition(Engine::Vector3{0, 0, 0});
    box->transform()->localRotation(Engine::Quaternion::identity());
    box->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(box);
    // A reused box starts as a new one does; its page sets its state.
    box->SetState(RewardState::Disable);
    box->SetLabelPoint(points);
    tap(key, box);
    Place(box, CalcProgressValue(points));
  }
  return *this;
}

// The coordinate is local to the bar, so the box must already be its child. Without a bar the box
// stays at the origin.
void UiProgressEventReward::Place(const Engine::Ref<UiEventRewardItemBox>& box, float value) {
  if (!progressPoint) return;
  const float along = progressPoint->GetPositionByValue(value);
  Engine::Vector3 p = box->transform()->localPosition();
  if (progressPoint->moveDirection() == DevKit_::ProgressBar_::MoveDirection::Horizontal) {
    p.x = along;
  } else {
    p.y = along;
  }
  box->transform()->localPosition(p);
}

// Every threshold owns an equal share of the bar, however far apart the points are. With
// thresholds 100, 300 and 1000 a share is 1/3; 200 points fill the first share and (200 - 100) /
// 200 of the second, giving 0.5.
float UiProgressEventReward::CalcProgressValue(int64_t points) const {
  if (_reward_point_list.empty()) return 0.0f;
  const int64_t clamped = std::clamp<int64_t>(points, 0, PointMax());
  int64_t previous = 0;
  double result = 0;
  for (const auto& [key, threshold] : _reward_point_list) {
    if (threshold < clamped) {
      result += IntervalValue;
      previous = threshold;
      continue;
    }
    // Equal consecutive thresholds leave no span to share: the segment is full.
    const int64_t span = threshold - previous;
    result += span > 0 ? IntervalValue * static_cast<double>(clamped - previous) / static_cast<double>(span) : 0.0;
    break;
  }
  // Summing rounded shares can land slightly above 1, so the total is capped.
  return static_cast<float>(std::min(1.0, result));
}

// Moves the fill only; box states are left to SetRewardState.
void UiProgressEventReward::SetPoint(int64_t points) {
  if (progressPoint) progressPoint->SetValue(CalcProgressValue(points));
}

// The index counts thresholds. With three thresholds and the end box in use, 0 and 1 address
// RewardItemList and 2 the end box; without it, all three are in the list. An index out of range
// is ignored.
void UiProgressEventReward::SetRewardState(size_t index, RewardState state) {
  if (RewardCompleteItem && RewardCompleteItem->sceneObject()->activeSelf() && index + 1 == _reward_point_list.size()) {
    RewardCompleteItem->SetState(state);
    return;
  }
  if (index < RewardItemList.size() && RewardItemList[index]) RewardItemList[index]->SetState(state);
}

void UiProgressEventReward::SetClickRewardEvent(OnClickRewardBox onClick) { onClickRewardBox = std::move(onClick); }

// Covers the listed boxes only, so the index of the end box yields an empty reference.
Engine::Ref<UiEventRewardItemBox> UiProgressEventReward::GetItem(size_t index) const {
  return index < RewardItemList.size() ? RewardItemList[index] : Engine::Ref<UiEventRewardItemBox>();
}

// Five boxes of width 80 with 20 extra make a bar 500 wide. Place is not called again here, so
// boxes set earlier keep positions worked out for the old width.
void UiProgressEventReward::ReSizeProgressbar(int count, int extraSize) {
  auto tmpl = RewardItem ? RewardItem->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  auto bar = progressPoint ? progressPoint->GetComponent<Widgets::Widget>() : Engine::Ref<Widgets::Widget>();
  if (!tmpl || !bar) return;
  bar->width(count * (tmpl->width() + extraSize));
  bar->UpdateAnchors();
}

}  // namespace Zov::Scene::Ui::Content::Event
