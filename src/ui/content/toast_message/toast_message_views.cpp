/*
 * Shows toast messages: scrolling lines, pages of reward tiles, a manufacture burst and a trail
 * that flies to a screen point. Callers fill a Data object and queue it in a lane; the frame reads
 * it back from the queue when it opens, then works from per-frame subscriptions or effect
 * callbacks until it closes itself. Scroll views keep taking messages from their lane while open,
 * whereas the reward and trail frames release the lane during their open. RegisterFacadeToastViews
 * ties each Data class to its view and lane.
 */
#include "ui/content/toast_message/toast_message_views.h"

#include <algorithm>
#include <map>
#include <optional>

#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/state_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/math.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/engine/frame_loop.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/hud/toast/toast_message_frame_scroll.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_move_on_the_curve.h"
#include "ui/hud/toast/toast_message_frame_reward_item.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

namespace {
// Only the fields listed here are registered for templates. The reward view's time ranges and
// curves are not among them, so they keep their defaults unless code or a copy sets them.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageCenterScroll>(ToastMessageCenterScroll::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItemList", &ToastMessageCenterScroll::uiframeItemList);
  Engine::TemplateTypes::Register<ToastMessageBottomScroll>(ToastMessageBottomScroll::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItemList", &ToastMessageBottomScroll::uiframeItemList);
  Engine::TemplateTypes::Register<ToastMessageRewardItems>(ToastMessageRewardItems::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("gridVisibleItems", &ToastMessageRewardItems::gridVisibleItems)
      .Field("widgetPooledItems", &ToastMessageRewardItems::widgetPooledItems)
      .Field("widgetPivotExitItem", &ToastMessageRewardItems::widgetPivotExitItem)
      .Field("widgetPivotExitResource", &ToastMessageRewardItems::widgetPivotExitResource)
      .Field("uiframeItem", &ToastMessageRewardItems::uiframeItem)
      .Field("_rowItemCount", &ToastMessageRewardItems::_rowItemCount)
      .Field("_columnItemCount", &ToastMessageRewardItems::_columnItemCount)
      .Field("_nextRowInterval", &ToastMessageRewardItems::_nextRowInterval)
      .Field("_nextItemInterval", &ToastMessageRewardItems::_nextItemInterval);
  Engine::TemplateTypes::Register<ToastMessageGetManufactureProduction>(ToastMessageGetManufactureProduction::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetPivotEffect", &ToastMessageGetManufactureProduction::widgetPivotEffect)
      .Field("widgetPivotItem", &ToastMessageGetManufactureProduction::widgetPivotItem)
      .Field("_showDelay", &ToastMessageGetManufactureProduction::_showDelay);
  Engine::TemplateTypes::Register<ToastMessageTrailEffect>(ToastMessageTrailEffect::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeMoveCurve", &ToastMessageTrailEffect::uiframeMoveCurve);
  return true;
}();

namespace Toast = Zov::Data::Local::ToastMessage;

constexpr int32_t kLineSound = 301005;

// "X <count>   " with thousands separators.
std::string CountPrefix(int32_t count) { return "X " + Zov::Scene::Ui::Extension::ToNumberWithComma(count) + "   "; }

std::string ItemName(int32_t itemId) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(itemId);
  return row ? row->NAME() : std::string();
}

// A description replaces the whole text, count included. Otherwise a count of 1500 gives "X 1,500
// " before the name, and a count below 1 gives the bare name.
std::string ItemText(int32_t itemId, int32_t count, const std::string& description) {
  if (!description.empty()) return description;
  return (count >= 1 ? CountPrefix(count) : std::string()) + ItemName(itemId);
}

std::string ResourceName(int32_t resourceType) {
  return Zov::Data::EnumExtension::ToText(static_cast<Zov::Data::EResourceType>(resourceType));
}

// A routine on the frame clock: its steps run in order, an action step at
// once, a wait step until its time has passed or its condition holds.
class ToastViewsRoutine {
 public:
  ToastViewsRoutine& Do(std::function<void()> action) {
    steps_.push_back({std::move(action), 0.0, nullptr});
    return *this;
  }
  ToastViewsRoutine& Wait(double seconds) {
    steps_.push_back({nullptr, seconds, nullptr});
    return *this;
  }
  ToastViewsRoutine& WaitUntil(std::function<bool()> done) {
    steps_.push_back({nullptr, 0.0, std::move(done)});
    return *this;
  }
  // Runs what is due; true once every step has run.
  bool Step(double dt) {
    // Tells whether an action ran earlier in this update, in which case a positive wait is not
    // charged for this frame. After an action, Wait(0.3) with updates of 0.1 loses nothing in the
    // action's own update; the next three bring it to about zero, and the following action runs in
    // that third one. A wait of zero passes at once.
    bool fresh = false;
    while (next_ < steps_.size()) {
      Entry& e = steps_[next_];
      if (e.action) {
        // The action is copied and the index moved on before the call, so an action that adds
        // steps cannot invalidate what is running, and the step is not run a second time.
        auto action = e.action;
        ++next_;
        action();
        fresh = true;
        continue;
      }
      if (e.until) {
        // An unmet condition holds back every later step and is tested again on the next update.
        if (!e.until()) return false;
        ++next_;
        continue;
      }
      // A wait counts from the frame after the step before it ran.
      if (!fresh || e.seconds <= 0.0) e.seconds -= dt;
      if (e.seconds > 1e-6) return false;  // float settings (0.3f) are a hair above their decimal
      ++next_;
      fresh = false;
    }
    return true;
  }

 private:
  // A step is an action, a condition or, when both functions are empty, a wait. The seconds are
  // counted down in place, so a routine can be run through once only.
  struct Entry {
    std::function<void()> action;
    double seconds;
    std::function<bool()> until;
  };
  std::vector<Entry> steps_;
  size_t next_ = 0;
};

// Runs the routine on every update until it has run out, then `done`.
Rx::Disposable ToastViewsRun(std::shared_ptr<ToastViewsRoutine> routine, std::function<void()> done) {
  // Once the routine has run out, Step returns true on every later update and `done` would be
  // called again each time. The callback therefore has to dispose of this subscription, as the
  // callers' callbacks do.
  return Rx::EveryUpdate().Subscribe([routine, done](const int64_t&) {
    if (routine->Step(Engine::FrameLoop::Main().Time().deltaTime) && done) done();
  });
}

void ToastViewsDispose(Rx::Disposable& handle) {
  // The handle is emptied before the subscription is disposed of, so code that gets back here
  // during the disposal finds nothing left to stop.
  Rx::Disposable running = handle;
  handle = Rx::Disposable();
  running.Dispose();
}

// A straight line from (0, 0) to (1, 1).
Engine::AnimationCurve ToastViewsLine() {
  // The slope is 1 on leaving the first key and on reaching the second, which keeps the curve
  // straight between them.
  return Engine::AnimationCurve({Engine::Keyframe(0, 0, 0, 1), Engine::Keyframe(1, 1, 1, 0)});
}

// A decimal integer and nothing else ("07" is 7; "7a", "" and "+7" are not).
std::optional<int32_t> ToastViewsParseKey(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // A leading minus is skipped for the digit check, so "-5" is read as -5, while "-" alone has no
  // digits and is refused below.
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  for (size_t j = i; j < text.size(); ++j) {
    if (text[j] < '0' || text[j] > '9') return std::nullopt;
  }
  // Digits alone do not prove that the number fits: "99999999999" passes the loop, but stoi throws
  // on it, and the text then counts as no key.
  try {
    return std::stoi(text);
  } catch (...) {
    return std::nullopt;
  }
}
}  // namespace

// ---- data builders ----

ToastMessageCenterScroll::Data& ToastMessageCenterScroll::Data::SetText(const std::string& text) {
  this->text = text;
  return *this;
}
ToastMessageCenterScroll::Data& ToastMessageCenterScroll::Data::SetItem(int32_t itemId, int32_t count,
                                                                        const std::string& description) {
  this->itemId = itemId;
  Count = count;
  this->text = ItemText(itemId, count, description);
  return *this;
}
ToastMessageCenterScroll::Data& ToastMessageCenterScroll::Data::SetResource(int32_t resourceType, int32_t count,
                                                                            const std::string& description) {
  ResourceType = resourceType;
  Count = count;
  // The type is captured by value, so the callback stays usable after it has been copied into a
  // list line and this data is gone.
  onSetSpriteIcon = [resourceType](const Engine::Ref<Widgets::Sprite>& sprite) {
    Zov::Scene::Ui::Extension::SetIconResource(sprite, static_cast<Zov::Data::EResourceType>(resourceType));
  };
  // Unlike an item's text, the count is written even when it is zero: "X 0   " and the resource's
  // name.
  this->text = description.empty() ? CountPrefix(count) + ResourceName(resourceType) : description;
  return *this;
}

ToastMessageBottomScroll::Data& ToastMessageBottomScroll::Data::SetText(const std::string& text) {
  this->text = text;
  return *this;
}
ToastMessageBottomScroll::Data& ToastMessageBottomScroll::Data::SetItem(int32_t itemId, int32_t count,
                                                                        const std::string& description) {
  this->itemId = itemId;
  Count = count;
  this->text = ItemText(itemId, count, description);
  return *this;
}
ToastMessageBottomScroll::Data& ToastMessageBottomScroll::Data::SetShip(int32_t shipId, const std::string& description) {
  ShipId = shipId;
  onSetSpriteIcon = [shipId](const Engine::Ref<Widgets::Sprite>& sprite) {
    Zov::Scene::Ui::Extension::SetIconShip(sprite, shipId);
  };
  // A ship has no text built for it, so an empty description leaves the line without words.
  this->text = description;
  return *this;
}

namespace {
Zov::Data::Source::Packet::Item ToastViewsItemRecord(std::string itemId, int32_t count) {
  Zov::Data::Source::Packet::Item item;
  item.item_id = std::move(itemId);
  item.amount = count;
  return item;
}
}  // namespace

ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddItem(const std::string& itemId, int32_t count) {
  RewardItems.push_back(ToastViewsItemRecord(itemId, count));
  return *this;
}
ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddItems(
    const std::vector<Zov::Data::Source::Packet::Item>& items) {
  RewardItems.insert(RewardItems.end(), items.begin(), items.end());
  return *this;
}
ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddItems(
    const Zov::X::OrderedMap<std::string, int32_t>& items) {
  // The map's own order is kept, and with it the order in which the tiles appear.
  for (const auto& [id, count] : items) RewardItems.push_back(ToastViewsItemRecord(id, count));
  return *this;
}
ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddItems(
    const std::vector<Zov::Data::Target::Item>& items) {
  // Number ids are turned into text so that items from each source share one record form and can
  // be merged by id when the frame opens.
  for (const auto& item : items) RewardItems.push_back(ToastViewsItemRecord(std::to_string(item.Id), item.Count));
  return *this;
}
ToastMessageRewardItems::Data& ToastMessageRewardItems::Data::AddResource(int32_t resourceType, int32_t amount) {
  // Resources are merged here by type, so a second call for the same type reaches the existing
  // entry and no second tile is made. Items are merged later, in OnOpen.
  auto& entry = RewardResources[resourceType];
  if (!entry) entry = std::make_shared<RewardResource>(resourceType);
  entry->AddCount(amount);
  return *this;
}

// ---- scroll views ----

ScrollToastView::ScrollToastView(const ScrollToastView& other)
    : UiFrame(other), uiframeItemList(other.uiframeItemList) {
  (void)kTypes;
}
ScrollToastView::~ScrollToastView() { _loop.Dispose(); }

void ScrollToastView::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItemList);
}

void ScrollToastView::Awake() {
  UiFrame::Awake();
  // Each scroll view names its own config key through ShowTimeKey, so the centre and bottom lines
  // can stay for different times.
  if (uiframeItemList) uiframeItemList->SetDurationShowMessage(Zov::Table::Manager::game_config.GetFloat(ShowTimeKey()));
}

void ScrollToastView::OnOpen() {
  UiFrame::OnOpen();
  AddMessage();
  // If the frame is opened again while its loop still runs, the new line has been added above and
  // the running loop goes on serving it; a second loop would count the wait down twice per frame.
  if (_loop) return;
  // The first look is on the next frame, so a frame opened without a line
  // closes after its open has finished.
  _loopWait = 0.0;
  Engine::Ref<ScrollToastView> self(this);
  _loop = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (self) self->LoopStep();
  });
}

void ScrollToastView::OnClose() {
  // Stopped before the base class closes, so no step runs on a frame that is closing.
  StopLoop();
  UiFrame::OnClose();
}

void ScrollToastView::OnDestroy() {
  StopLoop();
  UiFrame::OnDestroy();
}

void ScrollToastView::StopLoop() {
  // The member is cleared first, so a nested call finds no loop, and OnOpen's test sees that none
  // is running.
  Rx::Disposable running = _loop;
  _loop = Rx::Disposable();
  running.Dispose();
}

// Copies the lane's current message into a list line but leaves the message in the lane. LoopStep
// removes it once the next one is due, which is why a count of 1 there means that nothing else
// waits.
void ScrollToastView::AddMessage() {
  const std::shared_ptr<ScrollToastData> data = CurrentData();
  if (!data) return;
  // The sound belongs to the message and plays even when the template has no list to show it in.
  Zov::Data::PlaySoundUI(kLineSound);
  if (!uiframeItemList) return;
  Frame::ToastMessageFrameScrollItemData line;
  line.itemId = data->itemId;
  line.onSetSpriteIcon = data->onSetSpriteIcon;
  line.text = data->text;
  // The flag tells the list that more messages wait behind this one.
  uiframeItemList->AddData(line, Toast::ToastMessage::GetDataCount(Lane()) > 1);
}

// The list shows the lane's first message last; while more wait, each
// finished addition takes the next one.
void ScrollToastView::LoopStep() {
  // Holds the loop back after an added line. The small tolerance keeps a rounding remainder from
  // costing one more frame.
  if (_loopWait > 0.0) {
    _loopWait -= Engine::FrameLoop::Main().Time().deltaTime;
    if (_loopWait > 1e-9) return;
    _loopWait = 0.0;
  }
  if (!uiframeItemList || uiframeItemList->CountVisibleItem() == 0) {
    // The loop is stopped before Close, so closing cannot lead to another step. A missing list
    // ends here too, since nothing could ever become visible.
    StopLoop();
    if (IsOpened()) Close();
    return;
  }
  // With messages A, B and C in the lane, A is on show at first. The count is 3, so A is removed
  // and B added; then B is removed and C added. The count is now 1, so C stays in the lane until
  // its line has gone and the frame closes.
  if (uiframeItemList->IsAbleAddData() && Toast::ToastMessage::GetDataCount(Lane()) > 1) {
    RemoveCurrentData();
    AddMessage();
    _loopWait = kNextLineWait;
  }
}

ToastMessageCenterScroll::ToastMessageCenterScroll(const ToastMessageCenterScroll& other) : ScrollToastView(other) {}
ToastMessageCenterScroll::~ToastMessageCenterScroll() = default;
// The Data type selects the message, so the shared loop in the base class can serve both lanes
// without knowing either type.
std::shared_ptr<ScrollToastData> ToastMessageCenterScroll::CurrentData() const {
  return Toast::ToastMessage::GetData<Data>();
}
void ToastMessageCenterScroll::RemoveCurrentData() const { Toast::ToastMessage::RemoveData<Data>(); }

ToastMessageBottomScroll::ToastMessageBottomScroll(const ToastMessageBottomScroll& other) : ScrollToastView(other) {}
ToastMessageBottomScroll::~ToastMessageBottomScroll() = default;
std::shared_ptr<ScrollToastData> ToastMessageBottomScroll::CurrentData() const {
  return Toast::ToastMessage::GetData<Data>();
}
void ToastMessageBottomScroll::RemoveCurrentData() const { Toast::ToastMessage::RemoveData<Data>(); }

// ---- reward burst ----

ToastMessageRewardItems::ToastMessageRewardItems()
    : _exitMoveCurve(ToastViewsLine()), _exitDelayCurve({Engine::Keyframe(0, 1), Engine::Keyframe(1, 1)}) {}

// Copies the settings and template references only. Pages, tiles, the pool and the running routine
// start empty, and Awake works out the exit pivots again for the new frame.
ToastMessageRewardItems::ToastMessageRewardItems(const ToastMessageRewardItems& other)
    : UiFrame(other),
      gridVisibleItems(other.gridVisibleItems),
      widgetPooledItems(other.widgetPooledItems),
      widgetPivotExitItem(other.widgetPivotExitItem),
      widgetPivotExitResource(other.widgetPivotExitResource),
      uiframeItem(other.uiframeItem),
      _rowItemCount(other._rowItemCount),
      _columnItemCount(other._columnItemCount),
      _nextRowInterval(other._nextRowInterval),
      _nextItemInterval(other._nextItemInterval),
      _displayTimeRange(other._displayTimeRange),
      _exitMoveCurve(other._exitMoveCurve),
      _exitTimeRange(other._exitTimeRange),
      _exitDelayCurve(other._exitDelayCurve) {}

ToastMessageRewardItems::~ToastMessageRewardItems() { _pageRoutine.Dispose(); }

void ToastMessageRewardItems::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(gridVisibleItems);
  v(widgetPooledItems);
  v(widgetPivotExitItem);
  v(widgetPivotExitResource);
  v(uiframeItem);
  v(_exitResourcePivot);
  v(_exitItemPivot);
  // A tile is moved between these two lists as pages come and go, so both have to be visited.
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void ToastMessageRewardItems::Awake() {
  UiFrame::Awake();
  _exitItemPivot = widgetPivotExitItem ? widgetPivotExitItem->transform() : Engine::Ref<Engine::Transform>();
  _exitResourcePivot = widgetPivotExitResource ? widgetPivotExitResource->transform() : Engine::Ref<Engine::Transform>();
  // This tile is the pattern that StartPage copies; it is not shown itself.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
}

void ToastMessageRewardItems::OnDestroy() {
  StopRoutine();
  UiFrame::OnDestroy();
}

// Scales the reading time with the number of tiles: one tile gets the range's x, a full page its
// y. With 5 tiles to a page, 3 tiles give t = (3 - 1) / (5 - 1) = 0.5, halfway between the two. An
// empty page is clamped to x.
float ToastMessageRewardItems::DisplayTime(int n) const {
  const float t = Engine::Mathf::Clamp01(
      Engine::Mathf::InverseLerp(1.0f, static_cast<float>(MaxItemCountPerPage()), static_cast<float>(n)));
  return Engine::Mathf::Lerp(_displayTimeRange.x, _displayTimeRange.y, t);
}

// The time shared out among all exits of the page, scaled in the same way as DisplayTime.
float ToastMessageRewardItems::ExitTime(int n) const {
  const float t = Engine::Mathf::Clamp01(
      Engine::Mathf::InverseLerp(1.0f, static_cast<float>(MaxItemCountPerPage()), static_cast<float>(n)));
  return Engine::Mathf::Lerp(_exitTimeRange.x, _exitTimeRange.y, t);
}

void ToastMessageRewardItems::OnOpen() {
  UiFrame::OnOpen();
  _rewardItems.clear();
  if (const std::shared_ptr<Data> data = Toast::ToastMessage::GetData<Data>()) {
    // Resources are listed first, so their tiles come before the items on the pages.
    for (const auto& [type, resource] : data->RewardResources)
      if (resource) _rewardItems.push_back(resource);
    // Records of one id text are one entry; texts that are no number are dropped.
    std::map<std::string, std::shared_ptr<RewardItem>> byId;
    for (const auto& record : data->RewardItems) {
      const std::optional<int32_t> key = ToastViewsParseKey(record.item_id);
      if (!key) continue;
      // The map is keyed by the text and not by the parsed number: two records of "7" share a
      // tile, while "07" gets its own although both parse to 7.
      auto& entry = byId[record.item_id];
      if (!entry) {
        entry = std::make_shared<RewardItem>(*key);
        _rewardItems.push_back(entry);
      }
      entry->AddCount(record.amount);
    }
  }
  _currentPage = 0;
  // At least 1, since it is the divisor in the page count below.
  const int32_t perPage = std::max(1, MaxItemCountPerPage());
  // Rounds up: 25 rewards at 10 to a page give (25 + 9) / 10 = 3 pages. With no rewards this is 0;
  // one empty page still runs, and the frame closes after it.
  _maxPage = (static_cast<int32_t>(_rewardItems.size()) + perPage - 1) / perPage;
  if (gridVisibleItems) gridVisibleItems->maxPerLine = _columnItemCount;
  StartPage();
  // Bursts overlap: the lane moves on as soon as one opens.
  Toast::ToastMessage::GoToNext(Toast::ToastCategory::OverlapEffect);
}

void ToastMessageRewardItems::OnClose() {
  ClearPage();
  UiFrame::OnClose();
}

void ToastMessageRewardItems::StopRoutine() { ToastViewsDispose(_pageRoutine); }

// Lays out the tiles of the current page, then builds the routine that shows them one by one,
// waits, and sends them off one by one. It runs for the first page from OnOpen and for later pages
// from the end of the previous routine.
void ToastMessageRewardItems::StartPage() {
  StopRoutine();
  const int32_t perPage = MaxItemCountPerPage();
  // At 10 to a page and 25 rewards, the third page (index 2) runs from 20 up to, but not
  // including, 25.
  const size_t from = static_cast<size_t>(_currentPage) * static_cast<size_t>(std::max(0, perPage));
  const size_t to = std::min(from + static_cast<size_t>(std::max(0, perPage)), _rewardItems.size());
  const Engine::Ref<Engine::Transform> parent = gridVisibleItems ? gridVisibleItems->transform() : transform();
  for (size_t i = from; i < to && uiframeItem; ++i) {
    Engine::Ref<Frame::ToastMessageFrameRewardItem> item;
    // Pooled references that have become empty are thrown away until a usable tile turns up; a new
    // copy is made only when the pool has none.
    while (!item && !_poolItems.empty()) {
      item = _poolItems.back();
      _poolItems.pop_back();
    }
    if (!item) {
      Engine::Ref<Engine::SceneObject> copy = Engine::ObjectOps::Instantiate(uiframeItem->sceneObject(), parent);
      item = copy ? copy->GetComponent<Frame::ToastMessageFrameRewardItem>() : item;
      // A copy without the tile component is left out, so a page can hold fewer tiles than
      // rewards. The timing below therefore counts the tiles and not the rewards.
      if (!item) continue;
    }
    _visibleItems.push_back(item);
    // A reused tile still has the parent and the transform from its last use, so it is moved back
    // under the grid and reset before being filled.
    item->transform()->SetParent(parent, false);
    item->transform()->localPosition(Engine::Vector3{0, 0, 0});
    item->transform()->localRotation(Engine::Quaternion::identity());
    item->transform()->localScale(Engine::Vector3{1, 1, 1});
    // The counterpart of ParkOwnClone in ClearPage: each tile is handed out here and parked there.
    DevKit_::UI_::HandOutOwnClone(item);
    // The entry's actual class decides how the tile is filled and which pivot it leaves for:
    // resources and items have separate exits.
    if (const auto* resource = dynamic_cast<const RewardResource*>(_rewardItems[i].get())) {
      item->SetResource(resource->_resourceType, resource->_count, _exitResourcePivot);
    } else if (const auto* reward = dynamic_cast<const RewardItem*>(_rewardItems[i].get())) {
      item->SetItem(std::to_string(reward->_itemKey), reward->_itemCount, _exitItemPivot);
    }
  }
  // Done after the loop, when all tiles of the page are under the grid.
  if (gridVisibleItems) gridVisibleItems->Reposition();
  Zov::Data::PlaySoundUI(kSoundAppear);

  Engine::Ref<ToastMessageRewardItems> self(this);
  auto routine = std::make_shared<ToastViewsRoutine>();
  const int n = static_cast<int>(_visibleItems.size());
  // The steps work on their own copy of the list, so emptying _visibleItems does not change the
  // order or the last tile they refer to.
  const std::vector<Engine::Ref<Frame::ToastMessageFrameRewardItem>> items = _visibleItems;
  for (int i = 0; i < n; ++i) {
    routine->Do([item = items[static_cast<size_t>(i)]] {
      if (item) item->Appear();
    });
    // With 5 as _rowItemCount, the longer pause follows the 5th, 10th and 15th tile. A count of
    // zero or less turns row pauses off and keeps the remainder from dividing by zero.
    const bool rowEnds = _rowItemCount > 0 && (i + 1) % _rowItemCount == 0;
    routine->Wait(_nextItemInterval + (rowEnds ? _nextRowInterval : 0.0f));
  }
  routine->Wait(DisplayTime(n));
  routine->Do([] { Zov::Data::PlaySoundUI(kSoundExit); });
  const float exitTime = ExitTime(n);
  // An even share of the exit time for each tile: 0.6 seconds for 3 tiles is 0.2 each. An empty
  // page has no exits and must not divide by zero.
  const float step = n > 0 ? exitTime / static_cast<float>(n) : 0.0f;
  for (int i = 0; i < n; ++i) {
    routine->Do([self, item = items[static_cast<size_t>(i)]] {
      if (self && item) item->Exit(self->_exitMoveCurve);
    });
    // The tile's place in the sequence as a fraction, i / n, so 3 tiles read the curve at 0, 1/3
    // and 2/3. The curve stretches or shortens the even share; the default is 1 throughout and
    // leaves it unchanged.
    const float at = exitTime > 0 ? step * static_cast<float>(i) / exitTime : 0.0f;
    routine->Wait(_exitDelayCurve.Evaluate(at) * step);
  }
  // The last tile is the last to start leaving, so only its animation is waited for. An empty page
  // or a lost tile does not hold the routine up.
  routine->WaitUntil([items] { return items.empty() || !items.back() || !items.back()->IsPlaying(); });
  _pageRoutine = ToastViewsRun(routine, [self] {
    if (!self) return;
    // Clearing comes first: it stops this routine, which would otherwise report its end again, and
    // returns the tiles to the pool for the next page to reuse.
    self->ClearPage();
    ++self->_currentPage;
    if (self->_currentPage < self->_maxPage) {
      self->StartPage();
    } else if (self->IsOpened()) {
      self->Close();
    }
  });
}

// Ends the current page, both between pages and when the frame closes early, so it has to cope
// with tiles that are still moving.
void ToastMessageRewardItems::ClearPage() {
  StopRoutine();
  const Engine::Ref<Engine::Transform> pool = widgetPooledItems ? widgetPooledItems->transform() : transform();
  while (!_visibleItems.empty()) {
    Engine::Ref<Frame::ToastMessageFrameRewardItem> item = _visibleItems.front();
    // The tile is taken off the list before it is killed, so the loop advances even past empty
    // references.
    _visibleItems.erase(_visibleItems.begin());
    if (!item) continue;
    item->Kill();
    DevKit_::UI_::ParkOwnClone(item);
    // Parked tiles leave the grid, so the next page's layout does not count them.
    item->transform()->SetParent(pool, false);
    _poolItems.push_back(item);
  }
}

// ---- manufacture burst ----

ToastMessageGetManufactureProduction::ToastMessageGetManufactureProduction(
    const ToastMessageGetManufactureProduction& other)
    : UiFrame(other),
      widgetPivotEffect(other.widgetPivotEffect),
      widgetPivotItem(other.widgetPivotItem),
      _showDelay(other._showDelay) {}

ToastMessageGetManufactureProduction::~ToastMessageGetManufactureProduction() { _effectRoutine.Dispose(); }

void ToastMessageGetManufactureProduction::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetPivotEffect);
  v(widgetPivotItem);
}

// OnOpen reads the delay while it builds the routine, so a call after opening does not change the
// burst already running.
ToastMessageGetManufactureProduction& ToastMessageGetManufactureProduction::SetShowDelay(float seconds) {
  _showDelay = seconds;
  return *this;
}

// The item effects draw above the pickup effects, both above the page.
void ToastMessageGetManufactureProduction::Awake() {
  UiFrame::Awake();
  // Raised relative to its template depth: an effect pivot at 5 moves to 1005, and the item pivot
  // below then goes to 2005. The item pivot's own depth is not used.
  if (widgetPivotEffect) widgetPivotEffect->depth(widgetPivotEffect->depth() + 1000);
  if (widgetPivotItem) widgetPivotItem->depth((widgetPivotEffect ? widgetPivotEffect->depth() : 0) + 1000);
}

void ToastMessageGetManufactureProduction::OnDestroy() {
  StopRoutine();
  UiFrame::OnDestroy();
}

void ToastMessageGetManufactureProduction::StopRoutine() { ToastViewsDispose(_effectRoutine); }

void ToastMessageGetManufactureProduction::OnOpen() {
  UiFrame::OnOpen();
  std::vector<std::pair<int32_t, int32_t>> items;
  if (const std::shared_ptr<Data> data = Toast::ToastMessage::GetData<Data>()) {
    for (const auto& [id, count] : data->_completeItems) {
      // Ids that are not plain numbers are dropped; if none is left, the frame has nothing to play
      // and takes the early way out below.
      if (const std::optional<int32_t> key = ToastViewsParseKey(id)) items.emplace_back(*key, count);
    }
  }
  // A routine left from an earlier opening must not go on playing its items into this one.
  StopRoutine();
  Engine::Ref<ToastMessageGetManufactureProduction> self(this);
  if (items.empty()) {
    // Closed from the next frame, once the open has finished.
    _effectRoutine = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
      if (!self) return;
      self->StopRoutine();
      if (self->IsOpened()) self->Close();
    });
    return;
  }
  // The depth counters are shared by steps that run at different times, after this method has
  // returned, so they live on the heap and the steps hold them jointly.
  auto depthItem = std::make_shared<int32_t>(widgetPivotItem ? widgetPivotItem->depth() : 0);
  auto depthEffect = std::make_shared<int32_t>(widgetPivotEffect ? widgetPivotEffect->depth() : 0);
  auto routine = std::make_shared<ToastViewsRoutine>();
  using Zov::Effect::EffectFrame::EffectPool;
  using Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData;
  namespace FrameData = Zov::Effect::EffectFrame::FrameData;
  for (size_t i = 0; i < items.size(); ++i) {
    const bool last = i + 1 == items.size();
    // One step per item: the item effect, then its pickup effect. Each item draws one kDepthStep
    // lower than the one before, so with d as the pivot's depth they get d, d - kDepthStep and so
    // on, and earlier items stay on top.
    routine->Do([self, item = items[i], last, depthItem, depthEffect] {
      if (!self) return;
      auto made = EffectPool::Get<EffectAnimationPlayData>(kEffectItem, true);
      if (made && made->IsValid()) {
        if (self->widgetPivotItem) made->SetParent(self->widgetPivotItem->transform());
        // Only the last item's effect closes the frame, so the earlier ones can end while others
        // are still playing. The callback is attached before Play, so it is in place when the
        // effect starts.
        if (last) {
          made->AddOnEnd(Zov::Effect::EffectFrame::Frames::MakeFrameCallback([self] {
            if (self && self->IsOpened()) self->Close();
          }));
        }
        made->Play();
        if (auto data = made->GetEffectFrameData<FrameData::FxUiLobbyUimodulemanufactureproductionItem>()) {
          data->SetItem(item.first, item.second);
          data->SetDepth(*depthItem);
        }
      } else if (last && self->IsOpened()) {
        // Without the effect there is nothing to wait for.
        self->Close();
        return;
      }
      *depthItem -= kDepthStep;
      // The pickup effect is optional: without it the item effect still plays and the closing is
      // not affected.
      auto get = EffectPool::Get<EffectAnimationPlayData>(kEffectItemGet, true);
      if (get && get->IsValid()) {
        if (self->widgetPivotEffect) get->SetParent(self->widgetPivotEffect->transform());
        get->Play();
        if (auto data = get->GetEffectFrameData<FrameData::FxUiLobbyUimodulemanufactureproductionItemGet>()) {
          data->SetDepth(*depthEffect);
        }
      }
      *depthEffect -= kDepthStep;
    });
    routine->Wait(_showDelay);
  }
  // The end of the routine means that all items have started, not that they have finished. It
  // therefore only stops the updates and leaves the closing to the last item's effect.
  _effectRoutine = ToastViewsRun(routine, [self] {
    if (self) self->StopRoutine();
  });
}

void ToastMessageGetManufactureProduction::OnClose() {
  // If the frame closes early, items that have not started yet are not played.
  StopRoutine();
  UiFrame::OnClose();
}

// ---- trail ----

ToastMessageTrailEffect::ToastMessageTrailEffect(const ToastMessageTrailEffect& other)
    : UiFrame(other), uiframeMoveCurve(other.uiframeMoveCurve) {}

ToastMessageTrailEffect::~ToastMessageTrailEffect() { _closeLater.Dispose(); }

void ToastMessageTrailEffect::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeMoveCurve);
}

void ToastMessageTrailEffect::OnOpen() {
  UiFrame::OnOpen();
  const std::shared_ptr<Data> data = Toast::ToastMessage::GetData<Data>();
  Engine::Ref<ToastMessageTrailEffect> self(this);
  if (uiframeMoveCurve && data) {
    Engine::Ref<Engine::Camera> modeCamera;
    // The game mode's camera comes through a seam that may not be set; the reference then stays
    // empty and is passed on as it is.
    if (auto& seam = Zov::Scene::Ui::Content::HudSeamsOf().GameModeCamera) modeCamera = seam();
    auto root = Zov::UI_::Root();
    uiframeMoveCurve->SetStartPosition(modeCamera, data->StartWorldPosition)
        .SetEndPosition(data->EndScreenPosition)
        .SetRootCamera(root ? root->UiCamera : Engine::Ref<Engine::Camera>())
        .Play([self] {
          if (self && self->IsOpened()) self->Close();
        });
    using Zov::Effect::EffectFrame::EffectPool;
    auto effect = EffectPool::Get<Zov::Effect::EffectFrame::Frames::EffectParticlePlayData>(kEffectTrail, false);
    if (effect && effect->IsValid()) {
      // The particles are attached to the flying widget, so they travel with it and need no
      // movement of their own.
      if (auto target = uiframeMoveCurve->Target()) effect->SetParent(target->transform());
      effect->Play();
      using Trail = Zov::Effect::EffectFrame::FrameData::FxUiCommonResourcesItemGetTrailE01;
      if (auto icon = effect->GetEffectFrameData<Trail>()) {
        // A named icon takes precedence; the sprite function is used only when there is no name.
        // With neither, the effect keeps the icon it came with.
        if (!data->BaseIconName.empty()) {
          icon->SetIcon(data->BaseIconName);
        } else if (data->FunctionSetSprite) {
          icon->SetOtherIcon(data->FunctionSetSprite);
        }
      }
      // Kept so that OnClose can give the effect back to its pool. An effect that was not valid is
      // not kept.
      _effectHandler = effect;
    }
  } else {
    // Nothing to fly: the frame ends on the next frame, once its open has finished.
    _closeLater = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
      if (!self) return;
      // The subscription would fire on every frame, so it is disposed of before closing and acts
      // only once.
      ToastViewsDispose(self->_closeLater);
      if (self->IsOpened()) self->Close();
    });
  }
  // Trails overlap: the lane moves on as soon as one opens.
  Toast::ToastMessage::GoToNext(Toast::ToastCategory::OverlapEffect);
}

void ToastMessageTrailEffect::OnClose() {
  // Also covers a frame closed from outside before the delayed close had its turn.
  ToastViewsDispose(_closeLater);
  // The effect is returned before the reference is dropped, so a second close finds no handler and
  // does not return it twice.
  if (_effectHandler) _effectHandler->RestoreToPool();
  _effectHandler.reset();
  UiFrame::OnClose();
}

void RegisterFacadeToastViews() {
  (void)kTypes;
  // Once per queue: a second registration of a data class is refused.
  if (Toast::ToastMessage::GetViewType(typeid(ToastMessageCenterScroll::Data))) return;
  // Registered first among the five, and it is this class that the check above looks up. The whole
  // set is thus registered together or, on later calls, skipped together.
  Toast::ToastMessage::RegisterView<ToastMessageCenterScroll::Data>(ToastMessageCenterScroll::FullName,
                                                                    Toast::ToastCategory::CenterScroll);
  Toast::ToastMessage::RegisterView<ToastMessageBottomScroll::Data>(ToastMessageBottomScroll::FullName,
                                                                    Toast::ToastCategory::BottomScroll);
  // Its own lane: a burst that closes moves the overlap lane, not the centre one.
  Toast::ToastMessage::RegisterView<ToastMessageRewardItems::Data>(ToastMessageRewardItems::FullName,
                                                                   Toast::ToastCategory::OverlapEffect);
  Toast::ToastMessage::RegisterView<ToastMessageGetManufactureProduction::Data>(
      ToastMessageGetManufactureProduction::FullName, Toast::ToastCategory::FullSceneEffect);
  Toast::ToastMessage::RegisterView<ToastMessageTrailEffect::Data>(ToastMessageTrailEffect::FullName,
                                                                   Toast::ToastCategory::OverlapEffect);
}

void PostManufactureProductionToast(const Zov::X::OrderedMap<std::string, int32_t>& materials) {
  // Registering first lets callers post without any setup of their own; the view is known by the
  // time the message enters the queue, and repeated calls return early.
  RegisterFacadeToastViews();
  auto data = std::make_shared<ToastMessageGetManufactureProduction::Data>();
  data->_completeItems = materials;
  // The lane has to be the one this Data class was registered with above.
  Toast::ToastMessage::AddMessage(data, Toast::ToastCategory::FullSceneEffect);
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage
