/*
 * Draws one reward box of the unidentified signal event and answers taps on it. Set copies the
 * key, the threshold and the reward group out of a table row, then picks the look from the
 * player's points and taken rewards in the data store. The row pointer is not kept, so a tap works
 * from the copied numbers. OnClick does not redraw the box; its look changes with the next Set.
 */
#include "data/tables/to_localize.h"
#include "screens/events/popup/reward_group_preview.h"
#include "screens/events/frame/ui_frame_event_unidentified_signal_reward_item.h"

#include <memory>

#include "data/state/progress/event_structures.h"
#include "data/store/categories/event.h"
#include "data/tables/event_tables.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {


const bool kSignalRewardItemTypes = [] {
  using F = UiFrameEventUnidentifiedSignalRewardItem;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonReceive", &F::buttonReceive)
      .Field("widgetLock", &F::widgetLock)
      .Field("widgetOpen", &F::widgetOpen)
      .Field("widgetEmpty", &F::widgetEmpty)
      .Field("labelPoint", &F::labelPoint)
      .Field("reddot", &F::reddot);
  return true;
}();

// An unset reference is skipped, so a template may leave out some of the state widgets.
template <class W>
void SignalRewardShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Missing event data counts as 0 points, so a box with a positive threshold is drawn locked.
int32_t SignalPoint() {
  const auto data = Zov::Data::Manager::Event::EventStructureForUnidentifiedSignal();
  return data ? data->Point : 0;
}

// Missing event data counts as not taken.
bool SignalTaken(int32_t key) {
  const auto data = Zov::Data::Manager::Event::EventStructureForUnidentifiedSignal();
  return data && data->IsReceiveReward(key);
}

}  // namespace

// Only the template's references are copied; the values taken from a row are not, so a clone needs
// its own Set.
UiFrameEventUnidentifiedSignalRewardItem::UiFrameEventUnidentifiedSignalRewardItem(
    const UiFrameEventUnidentifiedSignalRewardItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      buttonReceive(other.buttonReceive),
      widgetLock(other.widgetLock),
      widgetOpen(other.widgetOpen),
      widgetEmpty(other.widgetEmpty),
      labelPoint(other.labelPoint),
      reddot(other.reddot) {}

UiFrameEventUnidentifiedSignalRewardItem::~UiFrameEventUnidentifiedSignalRewardItem() = default;

void UiFrameEventUnidentifiedSignalRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonReceive), v(widgetLock), v(widgetOpen), v(widgetEmpty), v(labelPoint), v(reddot);
}

void UiFrameEventUnidentifiedSignalRewardItem::Awake() {
  UiFrame::Awake();
  (void)kSignalRewardItemTypes;
  if (buttonReceive) {
    const Engine::Ref<UiFrameEventUnidentifiedSignalRewardItem> self(this);
    // The handler keeps a reference and tests it, so a tap after the frame is gone does nothing.
    buttonReceive->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
}

int32_t UiFrameEventUnidentifiedSignalRewardItem::Point() const { return _point1; }

UiFrameEventUnidentifiedSignalRewardItem& UiFrameEventUnidentifiedSignalRewardItem::Set(
    const Zov::Table::event_reward_pointTableItem* row) {
  // A null row only switches taps off: the look and the numbers of the previous row stay.
  _hasRow = row != nullptr;
  if (!row) return *this;
  _rewardKey = row->KEY;
  _point1 = row->POINT1;
  _rewardGroup = row->REWARD_GROUP;
  const int32_t point = SignalPoint();
  const bool taken = SignalTaken(row->KEY);
  // Meeting the threshold exactly is enough. With POINT1 at 500, 499 points show the lock, 500
  // show the open box, and 500 with the reward already taken show the empty one.
  const bool reached = point >= row->POINT1;
  _isReadyToReward = reached && !taken;
  const std::string threshold = Zov::Scene::Ui::Extension::ToNumberWithComma(row->POINT1);
  for (const auto& label : labelPoint) {
    if (label) label->text(threshold);
  }
  // The lock follows the points alone and the empty mark the taken state alone; the open mark and
  // the red dot need both conditions.
  SignalRewardShow(widgetLock, !reached);
  SignalRewardShow(widgetEmpty, taken);
  SignalRewardShow(widgetOpen, _isReadyToReward);
  if (reddot) reddot->Set(std::string(_isReadyToReward ? "dot" : ""));
  return *this;
}

// The point and the taken rewards are read again at the tap: they may have
// changed since the box was drawn.
void UiFrameEventUnidentifiedSignalRewardItem::OnClick() {
  if (!_hasRow) return;
  // The boundary is the same as in Set: below the threshold a tap previews the reward group and
  // sends nothing.
  if (SignalPoint() < _point1) {
    Popup::OpenRewardGroupPreview(Zov::Extension::ToLocalize(101548), _rewardGroup);
    return;
  }
  // Once the store lists the reward as taken, further taps send no request, even if the box is
  // still drawn as open.
  if (SignalTaken(_rewardKey)) return;
  // Only the row's key goes out with the request; the points compared above are not part of it.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::EventUnidentifiedSignalReward>(_rewardKey),
                               Zov::Scene::Ui::LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
