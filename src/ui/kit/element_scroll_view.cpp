/*
 * Shows a list through a few pooled cells: rows are records of top, bottom and template, and the
 * rows near the clip region borrow an instance. BuildData gets the templates from the controller
 * and lays the records end to end; WrapContent finds the active range, returns cells that left it,
 * places new ones and has the controller fill them. The scroll view's clip-move event leads back
 * to WrapContent. Horizontal rows run towards plus x, vertical ones towards minus y. Start fixes
 * the front clip offset, so builds and jumps asked for earlier wait in a queue.
 */
#include "ui/kit/element_scroll_view.h"


#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/number/number.h"
#include "core/ui/ui_opening_rows.h"
#include "core/ui/ui_page_for_widget.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/spring_panel.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"

namespace DevKit_::ScrollView_ {

namespace {
// Registration is a side effect of initialising this constant, so it happens once at program start
// without a call from elsewhere; the returned bool only gives the lambda a value to store.
const bool kFields = [] {
  Engine::TemplateTypes::Register<ElementScrollView>().Field("_spacing", &ElementScrollView::_spacing);
  return true;
}();

// Activates an instance taken from its pool; the first time, what it shows
// then (woken, not yet filled) is recorded: each later Get sets it back to that.
void ShowScrollViewInstance(const Engine::Ref<IScrollViewItem>& instance) {
  if (!instance) return;
  instance->sceneObject()->SetActive(true);
  // The holder's presence marks an instance as already recorded. Capturing again on a later
  // showing would record a filled cell as the starting state.
  if (!instance->sceneObject()->GetComponent<Widgets::TemplateStateHolder>()) {
    Widgets::TemplateStateHolder::Capture(instance->sceneObject());
  }
}

constexpr float kSpringStrength = 10.0f;
// Seconds for which CheckEdge stays quiet after an edge event. Wraps keep coming while the content
// is held past its end, and each would otherwise raise the event again.
constexpr double kEdgeEventPause = 0.2;
}  // namespace

// ---- pool -------------------------------------------------------------------

ScrollViewPool::ScrollViewPool(const Engine::Ref<IScrollViewItem>& tmpl, int size,
                               const Engine::Ref<Widgets::Widget>& widget, const Engine::Ref<Engine::Transform>& parent)
    : Key(tmpl->sceneObject()->name()), Size(size), Template(tmpl), Widget(widget), parent_(parent) {}

// The copy goes onto the free list switched off. Get hands it out still inactive, and
// ShowScrollViewInstance turns it on, in WrapContent after it has been placed.
void ScrollViewPool::CreateOne() {
  Engine::Ref<Engine::SceneObject> copy = Engine::Instantiate(Template->sceneObject(), parent_, false);
  Engine::Ref<IScrollViewItem> item = copy->GetComponent<IScrollViewItem>();
  copy->SetActive(false);
  free_.push_back(item);
  ++created_;
}

void ScrollViewPool::Create(int count) {
  for (int i = 0; i < count; ++i) CreateOne();
}

// Takes the instance returned last and makes a new one when none is free, so preloading saves work
// but sets no limit. Whoever calls this owes the pool a Restore, which also ends the row opening
// begun here.
Engine::Ref<IScrollViewItem> ScrollViewPool::Get() {
  if (free_.empty()) CreateOne();
  Engine::Ref<IScrollViewItem> item = free_.back();
  free_.pop_back();
  if (!item) return item;
  // A row taken for a place in the list shows that place only: set back to
  // what it showed when first shown, before its controller fills it.
  Widgets::TemplateStateHolder::Restore(item->sceneObject());
  Vantel::Framework::UI::RowOpening::Begin(item->sceneObject());
  return item;
}

void ScrollViewPool::Restore(const Engine::Ref<IScrollViewItem>& instance) {
  free_.push_back(instance);
  if (instance) {
    Vantel::Framework::UI::RowOpening::End(instance->sceneObject());
    instance->sceneObject()->SetActive(false);
  }
}

// ---- set-up -----------------------------------------------------------------

ElementScrollView::ElementScrollView(const ElementScrollView& other) : Engine::Component(other), _spacing(other._spacing) {}

// The clip-move listener captures this object, so it must not outlive it. OnDestroy sets the
// handle to 0 after removing the listener; a handle still set here means that step has not run.
ElementScrollView::~ElementScrollView() {
  if (clipMoveHandle_ != 0) {
    if (Widgets::ScrollView* sv = _scrollView.Unchecked()) sv->onClipMove.RemoveListener(clipMoveHandle_);
  }
}

void ElementScrollView::OnDisable() {
  // The pause after an edge event is a routine of this object, which stops
  // when the object goes inactive: the pause ends with it, or a list hidden
  // inside it would never raise an edge event again.
  _scrollDelayed = false;
}

void ElementScrollView::OnDestroy() {
  if (clipMoveHandle_ != 0 && _scrollView) _scrollView->onClipMove.RemoveListener(clipMoveHandle_);
  clipMoveHandle_ = 0;
}

void ElementScrollView::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_scrollView);
  v(_panel);
}

Engine::Ref<Widgets::ScrollView> ElementScrollView::ScrollView() {
  if (!_scrollView) _scrollView = GetComponentInChildren<Widgets::ScrollView>(true);
  return _scrollView;
}

// Looks up the panel and starts listening for clip moves in one step, at first use. The flag is
// set only once a scroll view is found, so an early call without one is tried again later.
// Listening twice would lose the first handle, and that listener could then not be removed.
Engine::Ref<Widgets::Panel> ElementScrollView::Panel() {
  if (!panelLooked_) {
    Engine::Ref<Widgets::ScrollView> sv = ScrollView();
    if (sv) {
      panelLooked_ = true;
      _panel = sv->panel();  // the toolkit's reference is the panel component on the view's object
      clipMoveHandle_ = sv->onClipMove.AddListener([this](Engine::Vector3) { OnClipMove(); });
    }
  }
  return _panel;
}

// Without a controller set, the components on this object are searched once and the first that
// implements the interface is taken. One added after that search has to be passed to
// SetController.
IScrollViewController* ElementScrollView::Controller() {
  if (_controller == nullptr && !controllerLooked_) {
    controllerLooked_ = true;
    for (const auto& c : GetComponents<Engine::Component>()) {
      if (auto* found = dynamic_cast<IScrollViewController*>(c.Get())) {
        SetController(found);
        break;
      }
    }
  }
  // A reference that was set but now reads as empty means the controller's component is gone, so
  // the stored pointer must not be used. A controller that is not a component has no such check:
  // it has to outlive its use here or be replaced through SetController.
  if (controllerComponent_.IsSet() && !controllerComponent_) return nullptr;
  return _controller;
}

// The first call wins: a later call leaves the controller as it is, whatever it passes.
// SetController replaces it at any time.
ElementScrollView& ElementScrollView::Initialize(IScrollViewController* controller) {
  if (!_isInitialized) {
    _isInitialized = true;
    SetController(controller);
  }
  return *this;
}

ElementScrollView& ElementScrollView::SetController(IScrollViewController* controller) {
  _controller = controller;
  controllerComponent_.Reset();
  if (auto* c = dynamic_cast<Engine::Component*>(controller)) controllerComponent_ = Engine::Ref<Engine::Component>(c);
  return *this;
}

// The direction is read once here, and a list without a scroll view counts as vertical. Sizes,
// positions and signs all depend on it, so templates should be registered after this has run.
void ElementScrollView::Awake() {
  _isBottomPosition = true;
  Engine::Ref<Widgets::ScrollView> sv = ScrollView();
  isHorizontal_ = sv && sv->movement == Widgets::ScrollView::Movement::Horizontal;
}

// Collects the panels from the list's own up to the page, the page's included, then updates them
// in reverse. The outermost goes first so that an inner panel anchors to parents already in their
// final place.
void ElementScrollView::RefreshAnchors() {
  Engine::Ref<Widgets::Panel> panel = Panel();
  if (!panel) return;
  std::vector<Engine::Ref<Widgets::Panel>> path;
  for (Engine::Ref<Engine::Transform> t = panel->transform(); t; t = t->parent()) {
    if (auto p = t->sceneObject()->GetComponent<Widgets::Panel>()) path.push_back(p);
    if (t->sceneObject()->GetComponent<Vantel::Framework::UI::Widget::UiPageForWidget>()) break;
  }
  for (auto it = path.rbegin(); it != path.rend(); ++it) (*it)->ResetAndUpdateAnchors();
}

void ElementScrollView::Start() {
  RefreshAnchors();
  if (Engine::Ref<Widgets::Panel> panel = Panel()) {
    // Shift the content so the first row's front bound stands at the front
    // edge of the clip region inside its softness (a region anchored on one
    // side only lies off the panel's centre).
    const float d = FrontClipOffset() - CurrentClipOffset();  // the clip offset's move; the content's is -d
    // The content and the clip offset move by opposite amounts, so the visible window stays where
    // it is while the rows slide under it. With a front offset of -290 and a current one of 0, d
    // is -290: the content rises by 290 and the clip offset becomes -290.
    Engine::Ref<Engine::Transform> t = panel->transform();
    Engine::Vector3 pos = t->localPosition();
    Engine::Vector2 co = panel->clipOffset();
    if (isHorizontal_) {
      pos.x -= d;
      co.x += d;
    } else {
      pos.y -= d;
      co.y += d;
    }
    t->localPosition(pos);
    panel->clipOffset(co);
    // That is the list's place as made: a hand-out of the tree it is in
    // puts it back there, not where the list stood before it started.
    Widgets::TemplateState::PlaceIsMade(t);
    seenRegion_ = panel->baseClipRegion();
  }
  _frontClipOffset = CurrentClipOffset();
  // Set before the queued calls run, since each of them tests it and would otherwise queue itself
  // again. They run in the order they were made, after the front offset they measure from is
  // known.
  _isStarted = true;
  std::vector<std::function<void()>> queued = std::move(_reservedActionList);
  _reservedActionList.clear();
  for (auto& call : queued) call();
}

void ElementScrollView::Reserve(std::function<void()> call) { _reservedActionList.push_back(std::move(call)); }

// ---- derived values ---------------------------------------------------------

float ElementScrollView::ClipSize() {
  Engine::Ref<Widgets::Panel> p = Panel();
  if (!p) return 0.0f;
  const Engine::Vector2 s = p->GetViewSize();
  return isHorizontal_ ? s.x : s.y;
}

float ElementScrollView::Softness() {
  Engine::Ref<Widgets::Panel> p = Panel();
  if (!p) return 0.0f;
  return isHorizontal_ ? p->clipSoftness.x : p->clipSoftness.y;
}

// The clip offset at which the first row starts just inside the soft edge. For a vertical clip 600
// high, softness 10 and a region centred on 0, a is 290 and the result -290: the clip then reaches
// from 10 down to -590, leaving the soft 10 units above row 0.
float ElementScrollView::FrontClipOffset() {
  Engine::Ref<Widgets::Panel> p = Panel();
  if (!p) return 0.0f;
  const Engine::Vector4 r = p->baseClipRegion();
  const float a = ClipSize() * 0.5f - Softness();
  return isHorizontal_ ? a - r.x : -a - r.y;
}

float ElementScrollView::CurrentClipOffset() {
  Engine::Ref<Widgets::Panel> p = Panel();
  if (!p) return 0.0f;
  return isHorizontal_ ? p->clipOffset().x : p->clipOffset().y;
}

// Signed like the rows: negative for a filled vertical list, positive for a horizontal one, 0 when
// there are no records.
int ElementScrollView::EndPosition() const { return _viewData.empty() ? 0 : _viewData.back().Bottom; }

// The clip offset that puts the last row's end just inside the far soft edge. With a front offset
// of -290, an end at -1000, a clip of 600 and softness 10 it is -290 - 1000 + 580 = -710, so the
// clip ends at -1010. For a list shorter than the clip the result lies before the front, which is
// why To and SmoothTo switch to the front first.
float ElementScrollView::BackClipOffset() {
  const float extra = isHorizontal_ ? 2.0f * Softness() - ClipSize() : ClipSize() - 2.0f * Softness();
  return _frontClipOffset + static_cast<float>(EndPosition()) + extra;
}

// Uses the front offset stored by Start or FollowClipRegion, not a fresh one. Front and None both
// end in the default branch.
float ElementScrollView::GetClipOffset(Location location) {
  switch (location) {
    case Location::Back:
      return BackClipOffset();
    case Location::Center:
      return (_frontClipOffset + BackClipOffset()) * 0.5f;
    default:
      return _frontClipOffset;
  }
}

// The visible span in row coordinates, front edge first, rounded outwards to whole numbers.
// Neighbouring rows lie one unit apart, so a fractional edge such as -100.5 could fall between two
// rows and match neither; rounded up to -100 it meets the row ending there.
std::pair<float, float> ElementScrollView::CalculateClipRange() {
  Engine::Ref<Widgets::Panel> p = Panel();
  if (!p) return {0.0f, 0.0f};
  const Engine::Vector4 r = p->finalClipRegion();
  if (isHorizontal_) return {std::floor(r.x - r.z * 0.5f), std::ceil(r.x + r.z * 0.5f)};
  return {std::ceil(r.y + r.w * 0.5f), std::floor(r.y - r.w * 0.5f)};
}

// The span the clip would cover with this row at the given place; nothing moves. For a vertical
// row from -505 to -605 and a clip of 600, Front gives -505 to -1105, Center -255 to -855 and Back
// -5 to -605. The span may pass the list's ends, and the focus methods test for that.
std::pair<float, float> ElementScrollView::CalculateClipRange(int index, Location location) {
  CheckIndex(index, false);
  const ScrollViewData& d = _viewData[static_cast<size_t>(index)];
  const float clip = ClipSize();
  const float top = static_cast<float>(d.Top), bottom = static_cast<float>(d.Bottom);
  const float m = (top + bottom) * 0.5f;
  switch (location) {
    case Location::Front:
      return isHorizontal_ ? std::pair{top, top + clip} : std::pair{top, top - clip};
    case Location::Center:
      return isHorizontal_ ? std::pair{m - clip * 0.5f, m + clip * 0.5f} : std::pair{m + clip * 0.5f, m - clip * 0.5f};
    case Location::Back:
      return isHorizontal_ ? std::pair{bottom - clip, bottom} : std::pair{bottom + clip, bottom};
    default:
      return {0.0f, 0.0f};
  }
}

bool ElementScrollView::IsItemRangeShortThanClip() {
  const auto [front, back] = CalculateClipRange();
  return std::abs(static_cast<float>(EndPosition())) < std::abs(front - back);
}

// Binary search, which relies on the records lying in order without overlap. Both bounds belong to
// a row. The result is -1 for an empty list, a position outside the rows or one within the gap
// between two of them.
int ElementScrollView::PositionToIndex(float position) const {
  int low = 0;
  int high = static_cast<int>(_viewData.size()) - 1;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const ScrollViewData& d = _viewData[static_cast<size_t>(mid)];
    int test = 0;
    if (isHorizontal_) {
      if (position < static_cast<float>(d.Top)) test = -1;
      else if (position > static_cast<float>(d.Bottom)) test = 1;
    } else {
      if (position > static_cast<float>(d.Top)) test = -1;
      else if (position < static_cast<float>(d.Bottom)) test = 1;
    }
    if (test == 0) return mid;
    if (test < 0) high = mid - 1;
    else low = mid + 1;
  }
  return -1;
}

const ScrollViewPool* ElementScrollView::Pool(const std::string& key) const {
  auto it = _pools.find(key);
  return it == _pools.end() ? nullptr : it->second.get();
}

// Finds rows that hold a live cell at the moment. A row scrolled out of the active range gives an
// empty reference even though its record exists.
Engine::Ref<Engine::SceneObject> ElementScrollView::GetSceneObjectByIndex(int index) const {
  for (const ItemData& item : _activateItems) {
    if (item.Index == index && item.Instance) return item.Instance->sceneObject();
  }
  return {};
}

// ---- templates and records --------------------------------------------------

ElementScrollView& ElementScrollView::RegisterTemplate(const Engine::Ref<IScrollViewItem>& tmpl, int preLoadCount) {
  const std::string key = tmpl->sceneObject()->name();
  // Pools are keyed by the template object's name, so two templates with the same name cannot both
  // be registered here. FindOrRegisterPool looks the name up first and reuses the pool it finds.
  if (_pools.count(key) != 0) throw std::invalid_argument("a scroll view template named '" + key + "' has a pool");
  Engine::Ref<Widgets::Widget> widget = tmpl->GetComponent<Widgets::Widget>();
  int size = 0;
  if (auto sized = tmpl.As<IScrollViewItemSize>()) {
    size = sized->Size();
  } else if (widget) {
    size = (isHorizontal_ ? widget->width() : widget->height()) + _spacing;
  }
  Engine::Ref<Widgets::ScrollView> sv = ScrollView();
  auto pool = std::make_unique<ScrollViewPool>(tmpl, size, widget, sv ? sv->transform() : Engine::Ref<Engine::Transform>());
  // A size of 0 would divide by zero below, so such a pool starts empty and makes its instances on
  // demand.
  if (size > 0) {
    // Enough to fill the clip, plus one at each end.
    const int n = Zov::Number::CeilToInt32(ClipSize() / static_cast<float>(size)) + 2;
    pool->Create(preLoadCount < 1 ? n : std::min(preLoadCount, n));
  }
  _pools.emplace(key, std::move(pool));
  return *this;
}

ScrollViewPool* ElementScrollView::FindOrRegisterPool(const Engine::Ref<IScrollViewItem>& tmpl) {
  const std::string key = tmpl->sceneObject()->name();
  auto it = _pools.find(key);
  if (it == _pools.end()) {
    RegisterTemplate(tmpl, -1);
    it = _pools.find(key);
  }
  return it->second.get();
}

// Makes the record of one row without adding it to the list; the caller does that. The length
// comes from the pool, or from the controller when both it and the template support sizes per row.
// The record keeps the pool's own template, so a different template of the same name gives way to
// the one registered first.
ScrollViewData ElementScrollView::CreateData(int index, int top, const Engine::Ref<IScrollViewItem>& tmpl) {
  ScrollViewPool* pool = FindOrRegisterPool(tmpl);
  int size = pool->Size;
  auto* sizer = dynamic_cast<IScrollViewControllerSize*>(Controller());
  if (sizer != nullptr && tmpl.As<IScrollViewItemSize>()) {
    // Measured on a borrowed instance, returned at once.
    Engine::Ref<IScrollViewItem> instance = pool->Get();
    ShowScrollViewInstance(instance);
    size = sizer->GetItemSize(index, instance.As<IScrollViewItemSize>());
    pool->Restore(instance);
  }
  const int length = size + _spacing;
  return ScrollViewData{top, isHorizontal_ ? top + length : top - length, pool->Template};
}

// Leaves one unit between rows, so a whole-number position belongs to one row at most. A vertical
// row 0 from 0 to -100 is followed by row 1 from -101 to -201. The row before must already be in
// its final place.
int ElementScrollView::NextTop(int index) const {
  if (index <= 0) return 0;
  const int bottom = _viewData[static_cast<size_t>(index - 1)].Bottom;
  return isHorizontal_ ? bottom + 1 : bottom - 1;
}

// Closes gaps or makes room after an edit by sliding each row from the given one on to follow its
// predecessor, its length kept. If row 1 of three vertical rows 100 long is removed, the row at
// -202 to -302 shifts by 101 to -101 to -201. Rows before the start are taken as correct.
void ElementScrollView::Replace(int from) {
  for (int k = std::max(0, from); k < static_cast<int>(_viewData.size()); ++k) {
    ScrollViewData& d = _viewData[static_cast<size_t>(k)];
    const int shift = NextTop(k) - d.Top;
    d.Top += shift;
    d.Bottom += shift;
  }
}

// The position one past the last row is valid for an insertion, which then appends, but not for
// reading, replacing or removing a row.
void ElementScrollView::CheckIndex(int index, bool allowEnd) const {
  const int count = static_cast<int>(_viewData.size());
  if (index < 0 || index > count || (index == count && !allowEnd)) {
    throw std::out_of_range("scroll view row " + std::to_string(index) + " outside 0.." + std::to_string(count));
  }
}

// Replaces all records with one per template the controller supplies, in that order; without a
// controller the list becomes empty. Live cells are not touched, so Refresh has to follow. The
// count event is raised only when the number differs from the previous build.
void ElementScrollView::BuildData() {
  _buildTemplates.clear();
  if (IScrollViewController* c = Controller()) c->OnBuildScrollViewData(_buildTemplates);
  _viewData.clear();
  int top = 0;
  for (size_t i = 0; i < _buildTemplates.size(); ++i) {
    const ScrollViewData d = CreateData(static_cast<int>(i), top, _buildTemplates[i]);
    _viewData.push_back(d);
    top = isHorizontal_ ? d.Bottom + 1 : d.Bottom - 1;
  }
  const int previous = itemCount_;
  itemCount_ = static_cast<int>(_buildTemplates.size());
  if (itemCount_ != previous) onChangeItemCount.Invoke(itemCount_);
}

// ---- layout -----------------------------------------------------------------

std::pair<int, int> ElementScrollView::CalculateActiveRange() {
  // Needs at least one record, which WrapContent makes sure of. With vertical rows 100 long and a
  // clip from 10 to -590, the front lies before the list and gives row 0, while the back falls in
  // row 5 and gives 6 with the spare row. A spare row at each end is ready before it scrolls into
  // view.
  const auto [front, back] = CalculateClipRange();
  const int last = static_cast<int>(_viewData.size()) - 1;
  auto rowAt = [&](float position) {
    const int row = PositionToIndex(position);
    if (row >= 0) return row;
    const bool before = isHorizontal_ ? position < 0.0f : position > 0.0f;
    return before ? 0 : last;
  };
  int i = std::max(0, rowAt(front) - 1);
  int j = std::min(last, rowAt(back) + 1);
  const float clip = ClipSize();
  auto extent = [&](int k) {
    const ScrollViewData& d = _viewData[static_cast<size_t>(k)];
    return std::abs(d.Bottom - d.Top);
  };
  float covered = static_cast<float>(std::abs(_viewData[static_cast<size_t>(i)].Top - _viewData[static_cast<size_t>(j)].Bottom));
  // A range shorter than the clip is widened at both ends, which happens near the ends of the list
  // or when it is short. Reaching row 0 and the last row together means that the whole list is
  // shown, and the loop stops there.
  while (clip > covered) {
    if (i == 0 && j == last) {
      isFit_ = true;
      _isBottomPosition = true;
      return {0, last};
    }
    if (i > 0) {
      covered += static_cast<float>(extent(i));
      --i;
    }
    if (j < last) {
      covered += static_cast<float>(extent(j));
      ++j;
    }
  }
  isFit_ = false;
  _isBottomPosition = j == last;
  return {i, j};
}

// The entry leaves the live list before its instance goes back to the pool, so no entry refers to
// a cell that is already free.
void ElementScrollView::RestoreAll() {
  while (!_activateItems.empty()) {
    ItemData item = _activateItems.back();
    _activateItems.pop_back();
    item.Pool->Restore(item.Instance);
  }
}

Engine::Vector3 ElementScrollView::AxisVector(float v) const {
  return isHorizontal_ ? Engine::Vector3{v, 0, 0} : Engine::Vector3{0, v, 0};
}

Engine::Vector3 ElementScrollView::ItemPosition(const ScrollViewData& data, const ScrollViewPool& pool) const {
  // The middle of the row's span: a row from -101 to -201 centres on -151. A widget whose pivot
  // offset is 0.5 on both axes stays there, as both corrections below come to 0.
  const float c = (static_cast<float>(data.Top) + static_cast<float>(data.Bottom)) * 0.5f;
  Engine::Vector3 base = AxisVector(c);
  Engine::Ref<Widgets::Widget> w = pool.Widget;
  if (!w) return base;
  const Engine::Vector2 p = w->pivotOffset();
  float width = static_cast<float>(w->width());
  float height = static_cast<float>(w->height());
  if (pool.Template.As<IScrollViewItemSize>()) {
    const float along = static_cast<float>(data.Bottom - data.Top);
    (isHorizontal_ ? width : height) = along;
  } else if (isHorizontal_) {
    width += static_cast<float>(_spacing);
  } else {
    height += static_cast<float>(_spacing);
  }
  base.x -= (p.x - 0.5f) * width;
  base.y -= (p.y - 0.5f) * height;
  return base;
}

void ElementScrollView::WrapContent(bool forceUpdateItems) {
  // Filling a cell may move the panel or edit the list and so come back here while the live cells
  // are being changed. Such calls are noted and answered with a single further pass once this one
  // ends; that pass does not force cells to be filled again.
  if (_isWrapping) {
    _isReserveWrap = true;
    return;
  }
  _isWrapping = true;
  if (itemCount_ == 0 || _viewData.empty()) {
    RestoreAll();
    firstViewIndex_ = lastViewIndex_ = 0;
  } else {
    if (forceUpdateItems) {
      for (ItemData& item : _activateItems) item.IsUpdate = true;
    }
    const auto [first, last] = CalculateActiveRange();
    _activateIndices.clear();
    for (int k = first; k <= last; ++k) _activateIndices.push_back(k);
    // Runs backwards so that erasing an entry does not shift those still to be visited. Live rows
    // inside the range are struck from the wanted indices, and what is left there are the rows
    // that still need a cell.
    for (size_t n = _activateItems.size(); n-- > 0;) {
      auto wanted = std::find(_activateIndices.begin(), _activateIndices.end(), _activateItems[n].Index);
      if (wanted != _activateIndices.end()) {
        _activateIndices.erase(wanted);
      } else {
        _activateItems[n].Pool->Restore(_activateItems[n].Instance);
        _activateItems.erase(_activateItems.begin() + static_cast<std::ptrdiff_t>(n));
      }
    }
    for (int row : _activateIndices) {
      const ScrollViewData& d = _viewData[static_cast<size_t>(row)];
      ScrollViewPool* pool = FindOrRegisterPool(d.Template);
      Engine::Ref<IScrollViewItem> instance = pool->Get();
      instance->transform()->localPosition(ItemPosition(d, *pool));
      ShowScrollViewInstance(instance);
      _activateItems.push_back(ItemData{pool, instance, row, true});
    }
    IScrollViewController* controller = Controller();
    // By position: a fill call may change the live list.
    for (size_t n = 0; n < _activateItems.size(); ++n) {
      if (!_activateItems[n].IsUpdate) continue;
      // Cleared before the fill call, because that call may change the live list and this position
      // may no longer hold the same entry afterwards.
      _activateItems[n].IsUpdate = false;
      if (controller != nullptr) controller->OnUpdateScrollViewInstance(_activateItems[n].Index, _activateItems[n].Instance);
    }
    firstViewIndex_ = first;
    lastViewIndex_ = last;
  }
  _isWrapping = false;
  if (_isReserveWrap) {
    _isReserveWrap = false;
    // The edge test is left to the last pass, so it sees the final layout rather than one about to
    // change.
    WrapContent(false);
  } else {
    CheckEdge();
  }
  if (Engine::Ref<Widgets::ScrollView> sv = ScrollView()) sv->UpdateScrollbars();
}

void ElementScrollView::OnClipMove() {
  if (_isWrapOnMoveClip) WrapContent(false);
}

// Moving the view raises the clip-move event, which would wrap in the middle of the move. The
// listener is muted meanwhile and one wrap follows at the end. The earlier setting is put back
// rather than true, so an outer call that muted it stays muted.
void ElementScrollView::MovePanelRelative(Engine::Vector3 v) {
  Engine::Ref<Widgets::ScrollView> sv = ScrollView();
  if (!sv) return;
  const bool old = _isWrapOnMoveClip;
  _isWrapOnMoveClip = false;
  sv->MoveRelative(v);
  _isWrapOnMoveClip = old;
  WrapContent(false);
}

// Moves the clip by d along the axis, so the content's target lies d the other way. Unlike
// MovePanelRelative it does not wrap by itself; cells follow through the clip-move events.
void ElementScrollView::SpringBy(float d) {
  Engine::Ref<Widgets::Panel> p = Panel();
  if (!p) return;
  Widgets::SpringPanel::Begin(p->sceneObject(), p->transform()->localPosition() - AxisVector(d), kSpringStrength);
}

// ---- edge events ------------------------------------------------------------

void ElementScrollView::CheckEdge() {
  Engine::Ref<Widgets::ScrollView> sv = ScrollView();
  Engine::Ref<Widgets::Panel> p = Panel();
  // No live rows, no content to pull past an end.
  if (!sv || !p || _activateItems.empty()) return;
  // A hidden list (its page under another) is refreshed, not pulled: it
  // raises no edge event, and its pause routine could not run, which would
  // leave the edge events off for good.
  if (!isActiveAndEnabled()) return;
  const Widgets::Bounds b = sv->bounds();
  const Engine::Vector3 offset = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  float value = 0.0f;
  if (sv->movement == Widgets::ScrollView::Movement::Horizontal) value = offset.x;
  else if (sv->movement == Widgets::ScrollView::Movement::Vertical) value = offset.y;
  if (_scrollDelayed) return;
  if (value > 0.0f) {
    // Set before the event is raised: a handler that loads more rows and rebuilds the list comes
    // back through WrapContent to this check, and would otherwise raise the event again from
    // inside itself.
    _scrollDelayed = true;
    onTopScroll.Invoke();
    StartCoroutine(ScrollDelay());
  } else if (value < 0.0f) {
    _scrollDelayed = true;
    onBottomScroll.Invoke();
    StartCoroutine(ScrollDelay());
  }
}

Engine::Routine ElementScrollView::ScrollDelay() {
  co_await Engine::WaitForSeconds(kEdgeEventPause);
  _scrollDelayed = false;
}

// ---- building and refreshing ------------------------------------------------

void ElementScrollView::BuildAndRefresh(Location location) {
  // Rows are placed against the front offset, which Start determines, so an earlier request waits
  // in the queue with its location.
  if (!_isStarted) {
    Reserve([this, location] { BuildAndRefresh(location); });
    return;
  }
  BuildData();
  Refresh(location);
}

void ElementScrollView::Refresh(Location location) {
  isFit_ = true;
  // Returning all cells first makes the wrap that follows fill every visible row anew. Otherwise
  // cells whose row number is still in range would be kept with their old content and place.
  RestoreAll();
  if (location != Location::None) To(location);
  else WrapContent(false);
}

// A shown cell filled again is handed out again: it starts from what it
// showed when first shown, in an opening of its own, as one taken from the pool.
void ElementScrollView::RefillInstance(IScrollViewController& controller, const ItemData& item) {
  if (item.Instance) {
    Widgets::TemplateStateHolder::Restore(item.Instance->sceneObject());
    Vantel::Framework::UI::RowOpening::Begin(item.Instance->sceneObject());
  }
  controller.OnUpdateScrollViewInstance(item.Index, item.Instance);
}

// Fills the live cells again where they stand and leaves the records alone. Rows whose number,
// template or length changed need BuildAndRefresh instead.
void ElementScrollView::RefreshContents() {
  IScrollViewController* controller = Controller();
  if (controller == nullptr) return;
  for (size_t n = 0; n < _activateItems.size(); ++n) RefillInstance(*controller, _activateItems[n]);
}

// A row without a live cell is passed over without error, as it is filled when it next comes into
// range.
void ElementScrollView::RefreshContent(int index) {
  IScrollViewController* controller = Controller();
  if (controller == nullptr) return;
  for (const ItemData& item : _activateItems) {
    if (item.Index == index) {
      RefillInstance(*controller, item);
      return;
    }
  }
}

// ---- editing ----------------------------------------------------------------

void ElementScrollView::AddItem(const Engine::Ref<IScrollViewItem>& tmpl, bool isRefresh, Location location) {
  // The index is taken before the push, so the new row follows the current last one, or starts at
  // 0 in an empty list.
  const int n = static_cast<int>(_viewData.size());
  _viewData.push_back(CreateData(n, NextTop(n), tmpl));
  if (isRefresh) Refresh(location);
}

void ElementScrollView::AddItems(const std::vector<Engine::Ref<IScrollViewItem>>& collection, bool isRefresh,
                                 Location location) {
  for (const auto& tmpl : collection) {
    const int n = static_cast<int>(_viewData.size());
    _viewData.push_back(CreateData(n, NextTop(n), tmpl));
  }
  if (isRefresh) Refresh(location);
}

void ElementScrollView::InsertItem(int index, const Engine::Ref<IScrollViewItem>& tmpl, bool isRefresh,
                                   Location location) {
  CheckIndex(index, true);
  const ScrollViewData d = CreateData(index, NextTop(index), tmpl);
  _viewData.insert(_viewData.begin() + index, d);
  Replace(index + 1);
  // The rows in view stay in view: the content moves by the new row's length.
  MovePanelRelative(AxisVector(static_cast<float>(d.Top - d.Bottom)));
  if (isRefresh && (_activateItems.empty() || _activateItems.back().Index >= index)) Refresh(location);
}

void ElementScrollView::InsertItems(int index, const std::vector<Engine::Ref<IScrollViewItem>>& collection,
                                    bool isRefresh, Location location) {
  CheckIndex(index, true);
  int moved = 0;
  int at = index;
  for (const auto& tmpl : collection) {
    const ScrollViewData d = CreateData(at, NextTop(at), tmpl);
    _viewData.insert(_viewData.begin() + at, d);
    moved += d.Top - d.Bottom;
    ++at;
  }
  // The old rows behind the insertion are stale during the loop, which does no harm because
  // NextTop reads only the row just before. They are shifted once here, and the content then moves
  // once by the summed lengths: 200 for two vertical rows 100 long.
  Replace(at);
  MovePanelRelative(AxisVector(static_cast<float>(moved)));
  if (isRefresh) Refresh(location);
}

void ElementScrollView::RemoveItem(int index, bool isRefresh, Location location) { RemoveItems(index, 1, isRefresh, location); }

void ElementScrollView::RemoveItems(int index, int count, bool isRefresh, Location location) {
  CheckIndex(index, false);
  if (count < 0 || index + count > static_cast<int>(_viewData.size())) {
    throw std::out_of_range("scroll view rows " + std::to_string(index) + " + " + std::to_string(count) +
                            " outside the list");
  }
  // WrapContent recognises live cells by row number alone. With isRefresh false, cells in range
  // keep what they showed for the old numbering until a Refresh follows.
  _viewData.erase(_viewData.begin() + index, _viewData.begin() + index + count);
  Replace(index);
  if (isRefresh) Refresh(location);
}

void ElementScrollView::UpdateItem(int index, const Engine::Ref<IScrollViewItem>& tmpl, bool isRefresh,
                                   Location location) {
  CheckIndex(index, false);
  // The row keeps its top and takes the new template's length, so Replace leaves it in place and
  // moves only the rows after it.
  _viewData[static_cast<size_t>(index)] = CreateData(index, _viewData[static_cast<size_t>(index)].Top, tmpl);
  Replace(index);
  if (isRefresh) Refresh(location);
}

void ElementScrollView::UpdateItems(int index, const std::vector<Engine::Ref<IScrollViewItem>>& collection,
                                    bool isRefresh, Location location) {
  CheckIndex(index, false);
  // The whole range is checked before the first write, so a collection that reaches past the end
  // leaves the list unchanged.
  if (index + static_cast<int>(collection.size()) > static_cast<int>(_viewData.size())) {
    throw std::out_of_range("scroll view rows from " + std::to_string(index) + " outside the list");
  }
  for (size_t k = 0; k < collection.size(); ++k) _viewData[static_cast<size_t>(index) + k].Template = collection[k];
  Replace(index);
  if (isRefresh) Refresh(location);
}

// ---- scrolling --------------------------------------------------------------

void ElementScrollView::To(Location location) {
  if (!_isStarted) {
    Reserve([this, location] { To(location); });
    return;
  }
  if (IsItemRangeShortThanClip()) location = Location::Front;
  if (Engine::Ref<Widgets::Panel> p = Panel()) Widgets::SpringPanel::Stop(p->sceneObject());
  // A jump ends the glide or the spring back of the player's last flick,
  // which aimed at the content's old ends.
  if (Engine::Ref<Widgets::ScrollView> sv = ScrollView()) sv->StopGliding();
  // From a clip offset of -290 to a back offset of -710, d is -420 and the content moves up by
  // 420. The wrap inside MovePanelRelative then brings in the cells of the new place.
  const float d = GetClipOffset(location) - CurrentClipOffset();
  MovePanelRelative(AxisVector(-d));
}

void ElementScrollView::SmoothTo(Location location) {
  if (!_isStarted) {
    Reserve([this, location] { SmoothTo(location); });
    return;
  }
  WrapContent(false);
  if (IsItemRangeShortThanClip()) location = Location::Front;
  SpringBy(GetClipOffset(location) - CurrentClipOffset());
}

void ElementScrollView::Focus(int index, Location location) {
  if (!_isStarted) {
    Reserve([this, index, location] { Focus(index, location); });
    return;
  }
  // A list that fits inside the clip has nothing to scroll to, so each row is shown by going to
  // the front.
  if (IsItemRangeShortThanClip()) {
    To(Location::Front);
    return;
  }
  const auto [wf, wb] = CalculateClipRange(index, location);
  const float end = static_cast<float>(EndPosition());
  if (isHorizontal_ ? wf < 0.0f : wf > 0.0f) {
    To(Location::Front);
  } else if (isHorizontal_ ? end < wb : end > wb) {
    To(Location::Back);
  } else {
    // Both far edges are compared, so the difference is the distance the clip has to travel. For a
    // wanted span of -505 to -1105 and a current one of 10 to -590 it is -515, and the content
    // moves up by 515. The branches above catch spans that pass an end of the list, which would
    // show empty space.
    MovePanelRelative(AxisVector(-(wb - CalculateClipRange().second)));
  }
}

// Chooses between front, back and row just as Focus does, but springs there over time instead of
// jumping.
void ElementScrollView::SmoothFocus(int index, Location location) {
  if (!_isStarted) {
    Reserve([this, index, location] { SmoothFocus(index, location); });
    return;
  }
  if (IsItemRangeShortThanClip()) {
    SmoothTo(Location::Front);
    return;
  }
  const auto [wf, wb] = CalculateClipRange(index, location);
  const float end = static_cast<float>(EndPosition());
  if (isHorizontal_ ? wf < 0.0f : wf > 0.0f) {
    SmoothTo(Location::Front);
  } else if (isHorizontal_ ? end < wb : end > wb) {
    SmoothTo(Location::Back);
  } else {
    SpringBy(wb - CalculateClipRange().second);
  }
}

// Works only for a transform that belongs to a live cell; for another one, or before cells exist,
// nothing happens.
void ElementScrollView::Focus(const Engine::Ref<Engine::Transform>& target, Location location) {
  for (const ItemData& item : _activateItems) {
    if (item.Instance && item.Instance->transform() == target) {
      Focus(item.Index, location);
      return;
    }
  }
}

void ElementScrollView::SmoothFocus(const Engine::Ref<Engine::Transform>& target, Location location) {
  for (const ItemData& item : _activateItems) {
    if (item.Instance && item.Instance->transform() == target) {
      SmoothFocus(item.Index, location);
      return;
    }
  }
}

void ElementScrollView::ResizeScrollView() {
  RefreshAnchors();
  FollowClipRegion();
}

// If a vertical clip with softness 10 grows from 600 to 800 around the same centre, the front
// offset goes from -290 to -390 and the content moves up by 100. A stored offset of exactly 0 is
// replaced without a move.
void ElementScrollView::FollowClipRegion() {
  const float next = FrontClipOffset();
  // The clip offset moves from the old front offset to the new one, so the
  // rows keep their place against the front edge of the resized region: the
  // content moves the other way (a content move of v moves the clip by -v).
  if (_frontClipOffset != 0.0f) MovePanelRelative(AxisVector(_frontClipOffset - next));
  _frontClipOffset = next;
  // Remembering the region here keeps Update from following the same change again in the next
  // frame.
  if (Engine::Ref<Widgets::Panel> panel = Panel()) seenRegion_ = panel->baseClipRegion();
}

void ElementScrollView::Update() {
  // A region resized after the list started (its holder stretched over a
  // page later, a keyboard lifting it) keeps the rows at its front edge and
  // fills what it shows anew.
  if (!_isStarted) return;
  Widgets::Panel* panel = _panel.Unchecked();
  if (panel == nullptr) return;
  const Engine::Vector4 r = panel->baseClipRegion();
  if (r.x != seenRegion_.x || r.y != seenRegion_.y || r.z != seenRegion_.z || r.w != seenRegion_.w) FollowClipRegion();
}

}  // namespace DevKit_::ScrollView_
