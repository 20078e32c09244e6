/*
 * Fills a strip of event banners from the event centre and turns it one cell at a time on a timer.
 * Enabling the strip builds the banners and then follows the centre; a change rebuilds them when
 * the ordered keys differ and otherwise just refreshes their dots. Laying out the grid starts the
 * first wait, and a finished wait centres a marker one cell further on, which starts the next.
 * Banners that leave the strip go to a pool that the next build draws from. Disabling stops the
 * turning and drops the subscriptions, while the grid listeners stay until the strip is destroyed.
 */
#include "ui/hud/mainframe/ui_main_frame_event_banner.h"

#include <algorithm>
#include <string>

#include "core/time/feature_timers.h"
#include "data/state/progress/event_center.h"
#include "data/store/categories/event.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/mainframe/banner_carousel.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::MainFrame {

namespace {

using Zov::Data::Target::EveneCenter;

// Registers the web image type along with the two frames, since a banner item looks for that
// component on its texture.
const bool kEventBannerTypes = [] {
  using Engine::TemplateTypes;
  using Vantel::Framework::UI::UiFrame;
  TemplateTypes::Register<UiMainFrameEventBannerItem>(UiMainFrameEventBannerItem::FullName)
      .Inherits<UiFrame>()
      .Field("textureBanner", &UiMainFrameEventBannerItem::textureBanner)
      .Field("reddot", &UiMainFrameEventBannerItem::reddot);
  TemplateTypes::Register<UiMainFrameEventBanner>(UiMainFrameEventBanner::FullName)
      .Inherits<UiFrame>()
      .Field("uiframeBannerItem", &UiMainFrameEventBanner::uiframeBannerItem)
      .Field("widgetPooledparent", &UiMainFrameEventBanner::widgetPooledparent)
      .Field("uiscrollview", &UiMainFrameEventBanner::uiscrollview)
      .Field("widgetNextTarget", &UiMainFrameEventBanner::widgetNextTarget)
      .Field("grid", &UiMainFrameEventBanner::grid);
  Event::UiWebImage::RegisterTypes();
  return true;
}();

// Empties the member before disposing. MoveNextBannerRoutine reads a filled handle as a live
// subscription, so one left behind could keep it from subscribing again.
void EventBannerDispose(Rx::Disposable& handle) {
  Rx::Disposable running = handle;
  handle = Rx::Disposable();
  running.Dispose();
}

// Drops the fraction, so 320.5 becomes 320, and gives 0 without a grid. The wrap size and the step
// to the next banner both come from here and so agree.
int EventBannerCellWidth(const Engine::Ref<Widgets::Grid>& grid) { return grid ? static_cast<int>(grid->cellWidth) : 0; }

}  // namespace

// ---- item ----

UiMainFrameEventBannerItem::UiMainFrameEventBannerItem(const UiMainFrameEventBannerItem& other)
    : UiFrame(other), textureBanner(other.textureBanner), reddot(other.reddot) {}

UiMainFrameEventBannerItem::~UiMainFrameEventBannerItem() = default;

// Includes the two components that are looked up on demand, not just the fields a template fills.
void UiMainFrameEventBannerItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(textureBanner);
  v(reddot);
  v(_webBanner);
  v(_dragScrollView);
}

void UiMainFrameEventBannerItem::Awake() {
  UiFrame::Awake();
  Engine::Ref<UiMainFrameEventBannerItem> self(this);
  if (auto button = GetComponent<Widgets::Button>()) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->OnClick();
    });
  }
}

// Looks the component up on first use and keeps it. A failed lookup is not remembered, so a later
// call tries again; DragScrollView works the same way.
Engine::Ref<Event::UiWebImage> UiMainFrameEventBannerItem::WebBanner() {
  if (!_webBanner && textureBanner) _webBanner = textureBanner->GetComponent<Event::UiWebImage>();
  return _webBanner;
}

Engine::Ref<Widgets::DragScrollView> UiMainFrameEventBannerItem::DragScrollView() {
  if (!_dragScrollView) _dragScrollView = GetComponent<Widgets::DragScrollView>();
  return _dragScrollView;
}

// Binds the item to one row and may be called again on the same item, both after pooling and while
// the strip wraps. The code must be stored before Refresh, which finds the event by it. A row with
// KEY 1203 gives the image the main name "1203"; a null row gives code 0.
Engine::Ref<UiMainFrameEventBannerItem> UiMainFrameEventBannerItem::Set(const Zov::Table::event_baseTableItem* row,
                                                                       bool draggable, int32_t shortCutBaseKey) {
  _shortCutBaseKey = shortCutBaseKey;
  _eventCode = row ? row->KEY : 0;
  if (auto web = WebBanner()) {
    web->Part(BANNER_IMAGE_PART_NAME);
    web->MainName(std::to_string(_eventCode));
  }
  if (auto drag = DragScrollView()) drag->enabled(draggable);
  return Refresh();
}

// Looks the event up anew, so it can run alone when the list of banners has not changed. A missing
// centre or event means no dot.
Engine::Ref<UiMainFrameEventBannerItem> UiMainFrameEventBannerItem::Refresh() {
  bool dot = false;
  if (auto center = Data::Manager::Event::EventCenter()) {
    auto event = center->GetEvent(_eventCode);
    dot = event && event->IsReddot();
  }
  if (reddot) reddot->Set(std::string(dot ? "dot" : ""));
  return Engine::Ref<UiMainFrameEventBannerItem>(this);
}

// Clears the keys when the item is pooled, so it keeps no tie to its former event; Set fills them
// again on reuse.
void UiMainFrameEventBannerItem::Release() {
  _shortCutBaseKey = 0;
  _eventCode = 0;
}

// A key of 0 opens the event by its code. ShortcutKeyOf gives a non-zero key just to the default
// banner, which then runs its shortcut instead.
void UiMainFrameEventBannerItem::OnClick() {
  if (_shortCutBaseKey == 0) {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kClickEventNode),
                  std::to_string(_eventCode));
    return;
  }
  // A key without a shortcut does nothing.
  const auto& run = HudSeamsOf().RunShortcutOfBaseKey;
  if (Engine::SeamInstalled("HudSeamsOf().RunShortcutOfBaseKey", run)) run(_shortCutBaseKey);
}

// ---- banner ----

struct UiMainFrameEventBanner::Bindings {
  // Kept because removal takes the same callback object that was added.
  Data::Callback<EveneCenter> center;
};

void UiMainFrameEventBanner::RegisterTypes() { (void)kEventBannerTypes; }

UiMainFrameEventBanner::UiMainFrameEventBanner(const UiMainFrameEventBanner& other)
    : UiFrame(other),
      uiframeBannerItem(other.uiframeBannerItem),
      widgetPooledparent(other.widgetPooledparent),
      uiscrollview(other.uiscrollview),
      widgetNextTarget(other.widgetNextTarget),
      grid(other.grid) {}

// Repeats the clean-up for a strip that goes away without OnDisable or OnDestroy; Unbind does
// nothing if they have already run.
UiMainFrameEventBanner::~UiMainFrameEventBanner() {
  _rotateBanner.Dispose();
  if (_cancelableEventTimers) _cancelableEventTimers->Dispose();
  Unbind();
}

void UiMainFrameEventBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeBannerItem);
  v(widgetPooledparent);
  v(uiscrollview);
  v(widgetNextTarget);
  v(grid);
  v(_centerOnChild);
  v(_wrapContent);
  // Pooled items are held by this strip as much as the visible ones, so both lists are visited, by
  // reference to give the visitor the stored Refs.
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _pool) v(item);
}

void UiMainFrameEventBanner::Awake() {
  UiFrame::Awake();
  // Made once, as Awake could otherwise list the strip twice. It holds pointers to the turn
  // counter and flag and a lambda on this, so it must not outlive the strip.
  if (!_listed) {
    _listed = std::make_unique<CarouselTurns>(FullName, &_turns, &_turning,
                                              [this] { return static_cast<int>(_eventBaseItems.size()); });
  }
  // The item serves as the source for clones and the target as a position to centre on, so neither
  // is shown itself.
  if (uiframeBannerItem) uiframeBannerItem->sceneObject()->SetActive(false);
  if (widgetNextTarget) widgetNextTarget->sceneObject()->SetActive(false);
  if (grid) {
    _centerOnChild = grid->GetComponent<Widgets::CenterOnChild>();
    _wrapContent = grid->GetComponent<Widgets::WrapContent>();
  }
  Engine::Ref<UiMainFrameEventBanner> self(this);
  if (_centerOnChild) {
    // Runs for a centring by hand as well as a timed one, so either starts a full new wait. The
    // listener handles are kept for removal in OnDestroy.
    _centerListener = _centerOnChild->onCenter.AddListener([self](Engine::Ref<Engine::SceneObject> centered) {
      if (self) self->MoveNextBanner(centered);
    });
  }
  if (grid) {
    _repositionListener = grid->onReposition.AddListener([self] {
      if (self) self->OnGridRepositioned();
    });
  }
}

void UiMainFrameEventBanner::OnEnable() {
  UiFrame::OnEnable();
  // OnDisable emptied the list, so this builds it again before the callback is added. Unbind then
  // drops an earlier callback, or one change would update the strip twice.
  OnUpdateEventInformation(Data::Manager::Event::EventCenter());
  Unbind();
  Engine::Ref<UiMainFrameEventBanner> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->center = Data::MakeCallback<EveneCenter>([self](const std::shared_ptr<EveneCenter>& c) {
    if (self) self->OnUpdateEventInformation(c);
  });
  Data::Manager::AddOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  // The banner always opens inside a HUD menu, which lays its rows out again;
  // a banner shown with no menu above it is a layout fault worth a log line.
  Engine::Messages::SendUpwards(sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::RequireReceiver);
}

// The menu is told first, while the banners are still in place, and a missing receiver is accepted
// here. The base call comes last, mirroring OnEnable.
void UiMainFrameEventBanner::OnDisable() {
  Engine::Messages::SendUpwards(sceneObject(), "OnChildChanged", {}, Engine::SendMessageOptions::DontRequireReceiver);
  ResetBanner();
  Unbind();
  UiFrame::OnDisable();
}

// Removes the listeners added in Awake, which stay through a disable and enable. The null checks
// cover a strip whose Awake found no grid or centring component.
void UiMainFrameEventBanner::OnDestroy() {
  if (_centerOnChild && _centerListener) _centerOnChild->onCenter.RemoveListener(_centerListener);
  if (grid && _repositionListener) grid->onReposition.RemoveListener(_repositionListener);
  ResetBanner();
  Unbind();
  UiFrame::OnDestroy();
}

void UiMainFrameEventBanner::Unbind() {
  if (!_bindings) return;
  Data::Manager::RemoveOnChangeTargetDataCallback<EveneCenter>(_bindings->center);
  _bindings.reset();
}

// A default row whose UI_SHORTCUT is 0 is treated like an ordinary event when clicked.
int32_t UiMainFrameEventBanner::ShortcutKeyOf(const Zov::Table::event_baseTableItem* row) const {
  return row && row->KEY == DEFAULT_EVENT_BANNER_ID ? row->UI_SHORTCUT : 0;
}

// Reads the current centre, not the argument: the end of an event's timer
// rebuilds without a centre of its own.
void UiMainFrameEventBanner::OnUpdateEventInformation(const std::shared_ptr<EveneCenter>&) {
  const std::shared_ptr<EveneCenter> center = Data::Manager::Event::EventCenter();
  std::vector<EveneCenter::InformationPtr> events;
  if (center) {
    events = center->GetEventsByViewAndState(static_cast<int32_t>(Data::Manager::Event::View::MainBanner),
                                             EveneCenter::State::Ing);
    // Equal sort orders keep the centre's order: A, B, C with orders 2, 1, 2 become B, A, C. An
    // unstable sort could swap A and C between updates and force a rebuild. Null entries count as
    // 0 here and are skipped below.
    std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
      return (a ? a->SortOrderEvent : 0) < (b ? b->SortOrderEvent : 0);
    });
  }
  // A code without an event_base row has nothing to draw: it is left out.
  std::vector<const Zov::Table::event_baseTableItem*> rows;
  // Codes without a row are kept too, so the end of such an event still triggers an update. The
  // default banner is not added for its own sake.
  std::vector<int32_t> codes;
  if (const auto* row = Table::Manager::event_base.GetItem(DEFAULT_EVENT_BANNER_ID)) rows.push_back(row);
  for (const auto& event : events) {
    if (!event) continue;
    codes.push_back(event->EventCode);
    if (const auto* row = Table::Manager::event_base.GetItem(event->EventCode)) rows.push_back(row);
  }
  // The size test must come first, because std::equal reads as many keys as there are rows and
  // would run past a shorter list.
  const bool same = rows.size() == _eventBaseItems.size() &&
                    std::equal(rows.begin(), rows.end(), _eventBaseItems.begin(),
                               [](const auto* a, int32_t key) { return a->KEY == key; });
  // Unchanged keys keep the scroll position and the running wait. The timers are subscribed again
  // all the same, since one may have started or stopped while the keys stayed equal.
  if (same) {
    for (const auto& item : _visibleItems) {
      if (item) item->Refresh();
    }
    SubscribeEventEnds(codes);
    return;
  }
  // Must precede the filling of the keys, which it clears. It also moves the present banners to
  // the pool, where the loop below finds them.
  ResetBanner();
  for (const auto* row : rows) _eventBaseItems.push_back(row->KEY);
  const Engine::Ref<Engine::Transform> parent = grid ? grid->transform() : transform();
  for (const auto* row : rows) {
    Engine::Ref<UiMainFrameEventBannerItem> item;
    // Takes the most recently pooled item and passes over Refs whose object is gone; a clone is
    // made once the pool has nothing left.
    while (!item && !_pool.empty()) {
      item = _pool.back();
      _pool.pop_back();
    }
    if (!item && uiframeBannerItem) {
      Engine::Ref<Engine::SceneObject> copy = Engine::ObjectOps::Instantiate(uiframeBannerItem->sceneObject(), parent);
      item = copy ? copy->GetComponent<UiMainFrameEventBannerItem>() : item;
    }
    if (!item) continue;
    _visibleItems.push_back(item);
    item->transform()->SetParent(parent, false);
    // A pooled item still has the place it was last moved to, so its local transform is reset
    // before the grid lays it out.
    item->transform()->localPosition(Engine::Vector3{0, 0, 0});
    item->transform()->localRotation(Engine::Quaternion::identity());
    item->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(item);
    item->Set(row, Draggable(), ShortcutKeyOf(row));
  }
  // Comes after the items are parented, as the grid's onReposition leads to OnGridRepositioned,
  // which adds the wrapping and starts the first wait.
  if (grid) grid->Reposition();
  if (uiscrollview) uiscrollview->ResetPosition();
  SubscribeEventEnds(codes);
  ReportHudFrame("UiMainFrameEventBanner", std::to_string(_visibleItems.size()) + " banners");
}

// Replaces the whole set of subscriptions, so an event that left the list is no longer watched.
// Codes without a working timer are skipped. The end of a timer passes null, which is enough
// because the update reads the centre itself.
void UiMainFrameEventBanner::SubscribeEventEnds(const std::vector<int32_t>& eventCodes) {
  if (_cancelableEventTimers) _cancelableEventTimers->Dispose();
  _cancelableEventTimers = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<UiMainFrameEventBanner> self(this);
  const auto timers = Zov::EventTimer::Instance();
  if (!timers) return;
  for (int32_t code : eventCodes) {
    auto timer = timers->Get(code);
    if (!timer || !timer->IsWorking()) continue;
    _cancelableEventTimers->Add(timer->ObservableOnEnd().Subscribe([self](const auto&) {
      if (self) self->OnUpdateEventInformation(nullptr);
    }));
  }
}

void UiMainFrameEventBanner::OnGridRepositioned() {
  if (!Draggable()) return;
  // ResetBanner destroys the component, so a rebuilt strip gets a fresh one with the current cell
  // width. It is added after the layout, when the items have their places.
  if (!_wrapContent && grid) {
    _wrapContent = grid->sceneObject()->AddComponent<Widgets::WrapContent>();
    _wrapContent->itemSize = EventBannerCellWidth(grid);
    _wrapContent->hideInactive = false;
    _wrapContent->cullContent = true;
    Engine::Ref<UiMainFrameEventBanner> self(this);
    _wrapContent->onInitializeItem = [self](const Engine::Ref<Engine::SceneObject>& child, int wrapIndex,
                                            int realIndex) {
      if (self) self->OnInitializeItem(child, wrapIndex, realIndex);
    };
  }
  // The first banner counts as centred after a layout, which begins the wait for the second.
  if (!_visibleItems.empty() && _visibleItems.front()) MoveNextBanner(_visibleItems.front()->sceneObject());
}

void UiMainFrameEventBanner::OnInitializeItem(const Engine::Ref<Engine::SceneObject>& child, int wrapIndex, int) {
  // The sign is tested before the cast, because -1 would turn into a huge index. With 3 keys,
  // indices 0 to 2 pass.
  if (!child || wrapIndex < 0 || static_cast<size_t>(wrapIndex) >= _eventBaseItems.size()) return;
  if (auto item = child->GetComponent<UiMainFrameEventBannerItem>()) {
    const auto* row = Table::Manager::event_base.GetItem(_eventBaseItems[static_cast<size_t>(wrapIndex)]);
    if (!row) return;
    item->Set(row, Draggable(), ShortcutKeyOf(row));
  }
}

void UiMainFrameEventBanner::ResetBanner() {
  _eventBaseItems.clear();
  if (_wrapContent) {
    // At once, with its clip-move handler: a rebuild in this frame may add a new one.
    Engine::ObjectOps::DestroyImmediate(_wrapContent);
  }
  _wrapContent = {};
  StopMoveNextBannerRoutine();
  // Without a pool parent the items are parked under the strip itself.
  const Engine::Ref<Engine::Transform> pooled = widgetPooledparent ? widgetPooledparent->transform() : transform();
  while (!_visibleItems.empty()) {
    Engine::Ref<UiMainFrameEventBannerItem> item = _visibleItems.front();
    // Taken off the front and pushed to the pool's back: banners 1, 2, 3 are pooled in that order,
    // so the next build reuses 3 first. Set rebinds them, so the order does not matter.
    _visibleItems.erase(_visibleItems.begin());
    if (!item) continue;
    DevKit_::UI_::ParkOwnClone(item);
    item->Release();
    item->transform()->SetParent(pooled, false);
    _pool.push_back(item);
  }
  // Ends the timer subscriptions as well, or an event's end could rebuild a strip that is
  // disabled.
  if (_cancelableEventTimers) _cancelableEventTimers->Dispose();
  _cancelableEventTimers.reset();
}

void UiMainFrameEventBanner::MoveNextBanner(const Engine::Ref<Engine::SceneObject>& centered) {
  StopMoveNextBannerRoutine();
  if (Draggable()) MoveNextBannerRoutine(centered);
}

// Clearing the flag stops the count at once. The subscription is kept while its own tick is
// running, as the tick may start the next turn on it and otherwise disposes it at its end.
void UiMainFrameEventBanner::StopMoveNextBannerRoutine() {
  _turning = false;
  if (!_inTurnTick) EventBannerDispose(_rotateBanner);
}

void UiMainFrameEventBanner::MoveNextBannerRoutine(const Engine::Ref<Engine::SceneObject>& centered) {
  if (!centered || !widgetNextTarget) return;
  // The marker goes one cell to the right of the centred object: x 600 with a cell of 300 gives
  // 900. After a timed turn the centred object is the marker itself, which then moves on by one
  // cell.
  Engine::Vector3 next = centered->transform()->localPosition();
  next.x += static_cast<float>(EventBannerCellWidth(grid));
  widgetNextTarget->transform()->localPosition(next);
  // Whole seconds: a value with a fraction does not read as an integer and is 0.
  _turnWait = static_cast<double>(Table::Manager::game_config.GetInt(kChangeTimeKey));
  _turnElapsed = 0.0;
  _turning = true;
  auto& loop = Engine::FrameLoop::Main();
  // A wait begun during Update skips the rest of that frame, so time from before the start is not
  // counted. In other phases -1 matches no frame.
  _turnQuietFrame = loop.CurrentPhase() == static_cast<int>(Engine::Phase::Update) ? loop.Time().frameCount : -1;
  // Within a turn's tick the old subscription is still there and carries the new wait, whose
  // values were reset above.
  if (_rotateBanner) return;
  Engine::Ref<UiMainFrameEventBanner> self(this);
  _rotateBanner = Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (!self) return;
    UiMainFrameEventBanner& banner = *self.Get();
    const auto& time = Engine::FrameLoop::Main().Time();
    if (!banner._turning || time.frameCount == banner._turnQuietFrame) return;
    banner._turnElapsed += time.deltaTime;
    // The small margin absorbs rounding in the summed frame times: 4.9999995 of 5 seconds already
    // turns, not one frame later. A wait of 0 turns on the next counted frame.
    if (banner._turnElapsed + 1e-6 < banner._turnWait) return;
    // Set before the stop below, which would otherwise dispose the subscription this code runs in.
    banner._inTurnTick = true;
    ++banner._turns;
    banner.StopMoveNextBannerRoutine();
    // The centring reports the target, which starts the next turn.
    if (banner._centerOnChild && banner.widgetNextTarget) {
      banner._centerOnChild->CenterOn(banner.widgetNextTarget->transform());
    }
    // Centring runs listeners that may destroy the strip, so the Ref is tested again before the
    // members are touched.
    if (!self) return;
    banner._inTurnTick = false;
    // If the centring started no new turn, nothing needs the frame updates any more and the
    // subscription ends here.
    if (!banner._turning) EventBannerDispose(banner._rotateBanner);
  });
}

}  // namespace Zov::Scene::Ui::Content::MainFrame
