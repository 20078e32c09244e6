/*
 * Stacks short messages that rise as new ones arrive and fade after a while. AddData takes a line
 * from the pool or clones the template, fills it, schedules its fade and lifts the shown lines
 * together by the space the new one needs. Each line runs its own fade in Update and reports its
 * id back, upon which the list resets it and returns it to the pool. New data is refused while a
 * rise is moving, because each rise is measured from the lines' current positions.
 */
#include "ui/hud/toast/toast_message_frame_scroll.h"

#include <algorithm>
#include <memory>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

namespace {

// One initializer registers both the line and the list. The two ease settings of the list have no
// entry, so templates do not set them by name here.
const bool kScrollFrameTypes = [] {
  Engine::TemplateTypes::Register<ToastMessageFrameScrollItem>(ToastMessageFrameScrollItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &ToastMessageFrameScrollItem::uiframeItem)
      .Field("widgetItem", &ToastMessageFrameScrollItem::widgetItem)
      .Field("tableItem", &ToastMessageFrameScrollItem::tableItem)
      .Field("spriteItemGrade", &ToastMessageFrameScrollItem::spriteItemGrade)
      .Field("spriteItemIcon", &ToastMessageFrameScrollItem::spriteItemIcon)
      .Field("labelItemName", &ToastMessageFrameScrollItem::labelItemName)
      .Field("widgetIcon", &ToastMessageFrameScrollItem::widgetIcon)
      .Field("tableIcon", &ToastMessageFrameScrollItem::tableIcon)
      .Field("spriteIcon", &ToastMessageFrameScrollItem::spriteIcon)
      .Field("labelIconName", &ToastMessageFrameScrollItem::labelIconName)
      .Field("widgetText", &ToastMessageFrameScrollItem::widgetText)
      .Field("labelText", &ToastMessageFrameScrollItem::labelText);
  Engine::TemplateTypes::Register<ToastMessageFrameScroll>(ToastMessageFrameScroll::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeItem", &ToastMessageFrameScroll::uiframeItem)
      .Field("widgetPivotVisible", &ToastMessageFrameScroll::widgetPivotVisible)
      .Field("widgetPooled", &ToastMessageFrameScroll::widgetPooled)
      .Field("_durationShowMessage", &ToastMessageFrameScroll::_durationShowMessage)
      .Field("_durationMessageAnimation", &ToastMessageFrameScroll::_durationMessageAnimation)
      .Field("_timescaleMultiMessage", &ToastMessageFrameScroll::_timescaleMultiMessage)
      .Field("_maxShowItemCount", &ToastMessageFrameScroll::_maxShowItemCount)
      .Field("_paddingMessage", &ToastMessageFrameScroll::_paddingMessage);
  return true;
}();

void ToastMessageFrameScrollShow(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// A missing widget counts as height 0, which lets the layout sums below go on without their own
// tests.
int ToastMessageFrameScrollHeight(const Engine::Ref<Widgets::Widget>& widget) { return widget ? widget->height() : 0; }

}  // namespace

// ---- line ----

void ToastMessageFrameScrollItem::RegisterTypes() { (void)kScrollFrameTypes; }

// The cached widget is left out on purpose of the copy's own lookup: each line finds the widget on
// its own scene object. Running animations and the id are not copied either.
ToastMessageFrameScrollItem::ToastMessageFrameScrollItem(const ToastMessageFrameScrollItem& other)
    : UiFrame(other),
      uiframeItem(other.uiframeItem),
      widgetItem(other.widgetItem),
      tableItem(other.tableItem),
      spriteItemGrade(other.spriteItemGrade),
      spriteItemIcon(other.spriteItemIcon),
      labelItemName(other.labelItemName),
      widgetIcon(other.widgetIcon),
      tableIcon(other.tableIcon),
      spriteIcon(other.spriteIcon),
      labelIconName(other.labelIconName),
      widgetText(other.widgetText),
      labelText(other.labelText) {}

ToastMessageFrameScrollItem::~ToastMessageFrameScrollItem() { _tweenOpen.Kill(); }

void ToastMessageFrameScrollItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(widgetItem);
  v(tableItem);
  v(spriteItemGrade);
  v(spriteItemIcon);
  v(labelItemName);
  v(widgetIcon);
  v(tableIcon);
  v(spriteIcon);
  v(labelIconName);
  v(widgetText);
  v(labelText);
  v(_widget);
}

Engine::Ref<Widgets::Widget> ToastMessageFrameScrollItem::Widget() {
  // Looked up on first use and kept, since Update asks for it on each frame of a fade.
  if (!_widget) _widget = sceneObject()->GetComponent<Widgets::Widget>();
  return _widget;
}

int ToastMessageFrameScrollItem::WidgetHeight() { return ToastMessageFrameScrollHeight(Widget()); }

// Fills the line with one of three layouts: a non-zero item id wins, then an icon callback, then
// plain text. In each case the line's own height is set to match what it shows, because the list
// reads that height to space the lines.
Engine::Ref<ToastMessageFrameScrollItem> ToastMessageFrameScrollItem::Set(int32_t id,
                                                                         const ToastMessageFrameScrollItemData& data) {
  // Clears the previous use first, including a pending fade and the id, so the id must be assigned
  // after it and PlayCloseAnimation must be called after Set.
  Reset();
  ScrollItemId = id;
  const Engine::Ref<Widgets::Widget> own = Widget();
  if (data.itemId != 0) {
    ToastMessageFrameScrollShow(widgetItem, true);
    if (spriteItemGrade) {
      const auto* row = Zov::Table::Manager::item_base.GetItem(data.itemId);
      // The number is padded to two digits to form the sprite name: grade 3 gives "Bg_icontier_03"
      // and 12 stays "12". An item without a table row counts as grade 1.
      std::string grade = std::to_string(row ? row->GRADE : 1);
      if (grade.size() < 2) grade.insert(0, 2 - grade.size(), '0');
      spriteItemGrade->spriteName = "Bg_icontier_" + grade;
    }
    Extension::SetIconItem(spriteItemIcon, data.itemId);
    if (labelItemName) labelItemName->text(data.text);
    if (own) own->height(ToastMessageFrameScrollHeight(widgetItem));
    if (tableItem) tableItem->Reposition();
  } else if (data.onSetSpriteIcon) {
    ToastMessageFrameScrollShow(widgetIcon, true);
    data.onSetSpriteIcon(spriteIcon);
    if (labelIconName) labelIconName->text(data.text);
    if (own) own->height(ToastMessageFrameScrollHeight(widgetIcon));
    if (tableIcon) tableIcon->Reposition();
  } else {
    // The label's height before the text (what the reset left) is the
    // line's top margin.
    const int before = labelText ? labelText->height() : 0;
    ToastMessageFrameScrollShow(widgetText, true);
    if (labelText) labelText->text(data.text);
    if (widgetText && labelText) widgetText->height(labelText->height());
    if (own) own->height(before + ToastMessageFrameScrollHeight(widgetText));
  }
  return Engine::Ref<ToastMessageFrameScrollItem>(this);
}

void ToastMessageFrameScrollItem::SetYPosition(float y) {
  const Engine::Ref<Widgets::Widget> own = Widget();
  if (!own) return;
  Engine::Vector3 p = own->transform()->localPosition();
  p.y = y;
  own->transform()->localPosition(p);
}

// The move is relative to where the line is now: from y = -40 with deltaY 40 it ends at 0. An
// earlier rise is killed first, so two tweens never pull at the same line. Without a widget an
// empty tween is returned, which the list skips.
Tweening::Tween ToastMessageFrameScrollItem::PlayOpenAnimation(float deltaY, float duration, Tweening::Ease ease,
                                                               float timeScale) {
  _tweenOpen.Kill();
  const Engine::Ref<Widgets::Widget> own = Widget();
  if (!own) return {};
  const Engine::Ref<Engine::Transform> t = own->transform();
  const float end = t->localPosition().y + deltaY;
  Engine::Ref<ToastMessageFrameScrollItem> self(this);
  // The time scale shortens the duration: 0.3 seconds at scale 1.5 takes 0.2. A scale of zero or
  // less is ignored to avoid a division by zero or a negative duration.
  _tweenOpen = Tweening::Tween::LocalMoveY(t, end, timeScale > 0 ? duration / timeScale : duration)
                   .SetEase(ease)
                   .SetLink(sceneObject())
                   .OnComplete([self] {
                     if (self) self->_tweenOpen = {};
                   });
  return _tweenOpen;
}

void ToastMessageFrameScrollItem::PlayCloseAnimation(CloseHandler onComplete, float duration, Tweening::Ease ease,
                                                     float delay, float timeScale) {
  // A fade already under way only changes its speed; the new handler, delay and duration are
  // ignored, so the line neither jumps back to full alpha nor closes twice. A line still waiting
  // is rescheduled with the new values instead.
  if (_tweenClose.active) {
    _tweenClose.timeScale = timeScale;
    return;
  }
  _tweenClose = Fade{};
  // "routine" marks a scheduled close, "active" one whose wait is over and whose alpha is
  // changing.
  _tweenClose.routine = true;
  _tweenClose.delayLeft = std::max(0.0f, delay);
  _tweenClose.duration = duration;
  _tweenClose.timeScale = timeScale;
  _tweenClose.ease = ease;
  _tweenClose.onComplete = std::move(onComplete);
  // A fade with nothing to wait for starts in this frame's alpha.
  if (_tweenClose.delayLeft <= 0.0f) _tweenClose.active = true;
}

void ToastMessageFrameScrollItem::Update() {
  UiFrame::Update();
  if (!_tweenClose.routine) return;
  float dt = static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
  if (!_tweenClose.active) {
    if (dt < _tweenClose.delayLeft) {
      _tweenClose.delayLeft -= dt;
      return;
    }
    // The wait ends within this frame; the rest of the frame fades.
    dt -= _tweenClose.delayLeft;
    _tweenClose.delayLeft = 0.0f;
    _tweenClose.active = true;
  }
  // Only the fade is scaled by the time scale; the wait above runs in plain frame time.
  _tweenClose.elapsed += dt * _tweenClose.timeScale;
  // A duration of zero or less finishes the fade in one step instead of dividing by it.
  const float u = _tweenClose.duration > 0 ? std::min(1.0f, _tweenClose.elapsed / _tweenClose.duration) : 1.0f;
  if (const Engine::Ref<Widgets::Widget> own = Widget()) own->alpha(1.0f - Tweening::Evaluate(_tweenClose.ease, u));
  if (u < 1.0f) return;
  // The handler is moved out and the fade cleared before the call, because the list's handler
  // resets this line and returns it to the pool, and a leftover fade would go on running there.
  CloseHandler done = std::move(_tweenClose.onComplete);
  _tweenClose = Fade{};
  if (done) done(ScrollItemId);
}

// Brings a used line back to a neutral state: id 0, which matches no shown line, full alpha after
// a fade, no animation and no visible layout. The label is emptied because Set measures its empty
// height as the top margin.
void ToastMessageFrameScrollItem::Reset() {
  ScrollItemId = 0;
  _tweenClose = Fade{};
  _tweenOpen.Kill();
  _tweenOpen = {};
  if (const Engine::Ref<Widgets::Widget> own = Widget()) own->alpha(1.0f);
  ToastMessageFrameScrollShow(widgetItem, false);
  ToastMessageFrameScrollShow(widgetIcon, false);
  ToastMessageFrameScrollShow(widgetText, false);
  if (labelText) labelText->text("");
}

void ToastMessageFrameScrollItem::OnDestroy() {
  _tweenOpen.Kill();
  _tweenClose = Fade{};
  UiFrame::OnDestroy();
}

// ---- list ----

void ToastMessageFrameScroll::RegisterTypes() { (void)kScrollFrameTypes; }

// Only the template's settings are copied. Shown lines, pooled lines and the running rise belong
// to the original list, so a copy starts empty.
ToastMessageFrameScroll::ToastMessageFrameScroll(const ToastMessageFrameScroll& other)
    : UiFrame(other),
      uiframeItem(other.uiframeItem),
      widgetPivotVisible(other.widgetPivotVisible),
      widgetPooled(other.widgetPooled),
      _durationShowMessage(other._durationShowMessage),
      _durationMessageAnimation(other._durationMessageAnimation),
      _timescaleMultiMessage(other._timescaleMultiMessage),
      _easeOpenMessage(other._easeOpenMessage),
      _easeCloseMessage(other._easeCloseMessage),
      _maxShowItemCount(other._maxShowItemCount),
      _paddingMessage(other._paddingMessage) {}

ToastMessageFrameScroll::~ToastMessageFrameScroll() {
  for (auto& t : _sequenceMessageOpen.tweens) t.Kill();
}

void ToastMessageFrameScroll::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeItem);
  v(widgetPivotVisible);
  v(widgetPooled);
  // Pooled lines are visited as well as shown ones, since the list holds on to both.
  for (auto& item : _visibleItems) v(item);
  for (auto& item : _poolItems) v(item);
}

void ToastMessageFrameScroll::Awake() {
  UiFrame::Awake();
  // The template line serves only as the source for clones, so it is hidden itself.
  if (uiframeItem) uiframeItem->sceneObject()->SetActive(false);
}

void ToastMessageFrameScroll::OnEnable() {
  UiFrame::OnEnable();
  // Restarting at 1 cannot clash with older ids, because OnDisable empties the list of shown
  // lines; 0 stays reserved for a line that is not in use.
  _nextItemId = 1;
}

void ToastMessageFrameScroll::OnDisable() {
  // The rises are completed before the lines go back to the pool. The loop then ends because each
  // pass removes something: the front line by its own id, or the destroyed entries when the front
  // is one of them.
  KillOpenGroup(true);
  while (!_visibleItems.empty()) OnItemClosed(_visibleItems.front() ? _visibleItems.front()->ScrollItemId : 0);
  UiFrame::OnDisable();
}

ToastMessageFrameScroll& ToastMessageFrameScroll::SetDurationShowMessage(float seconds) {
  _durationShowMessage = seconds;
  return *this;
}

// A line that faded and went back to the pool while the lines rose has its
// rise dropped without an end, so the rise is over when no tween of it moves.
bool ToastMessageFrameScroll::IsAbleAddData() const {
  if (!_sequenceMessageOpen.active) return true;
  return std::none_of(_sequenceMessageOpen.tweens.begin(), _sequenceMessageOpen.tweens.end(),
                      [](const Tweening::Tween& t) { return t.IsActive(); });
}

// Returns false when the data was not taken, either because lines are still rising or because no
// line could be made; the caller then still has the message to offer again.
bool ToastMessageFrameScroll::AddData(const ToastMessageFrameScrollItemData& data, bool moreWaiting) {
  if (!IsAbleAddData()) return false;
  if (!uiframeItem) return false;
  // Must be read before the new line is appended, or it would measure the new line itself.
  const int lastHeight = _visibleItems.empty() || !_visibleItems.back() ? 0 : _visibleItems.back()->WidgetHeight();

  Engine::Ref<ToastMessageFrameScrollItem> item;
  // Pool entries whose line has been destroyed are thrown away until a live one turns up or the
  // pool is empty.
  while (!item && !_poolItems.empty()) {
    item = _poolItems.back();
    _poolItems.pop_back();
  }
  const Engine::Ref<Engine::Transform> parent = widgetPivotVisible ? widgetPivotVisible->transform() : transform();
  if (!item) {
    Engine::Ref<Engine::SceneObject> copy = Engine::ObjectOps::Instantiate(uiframeItem->sceneObject(), parent);
    if (!copy) return false;
    item = copy->GetComponent<ToastMessageFrameScrollItem>();
    if (!item) {
      Engine::ObjectOps::Destroy(copy);
      return false;
    }
  }
  _visibleItems.push_back(item);
  // A pooled line comes from another parent and an old position, so its local placement is reset
  // completely before the layout below moves it.
  item->transform()->SetParent(parent, false);
  item->transform()->localPosition(Engine::Vector3{0, 0, 0});
  item->transform()->localRotation(Engine::Quaternion::identity());
  item->transform()->localScale(Engine::Vector3{1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(item);

  item->Set(_nextItemId++, data);
  Engine::Ref<ToastMessageFrameScroll> self(this);
  auto closed = [self](int32_t id) {
    if (self) self->OnItemClosed(id);
  };
  // The close is scheduled right away with the display time as its delay: shown for 2 seconds with
  // a 0.3 second animation, the line is gone after about 2.3 seconds.
  item->PlayCloseAnimation(closed, _durationMessageAnimation, _easeCloseMessage, _durationShowMessage, 1.0f);

  const int newHeight = item->WidgetHeight();
  // The distance is the padding plus half of each neighbour's height: heights 30 and 50 with
  // padding 4 give 44. With no line before it, the new line uses its full height. It starts that
  // far below 0 and rises by the same amount, so it comes to rest at y = 0.
  const int delta = _paddingMessage + (lastHeight == 0 ? newHeight : (lastHeight + newHeight) / 2);
  item->SetYPosition(static_cast<float>(-delta));

  // When more messages are waiting the rise runs at the multi-message speed, which also opens the
  // list for the next one sooner.
  const float timeScale = moreWaiting ? _timescaleMultiMessage : 1.0f;
  _sequenceMessageOpen = OpenGroup{};
  _sequenceMessageOpen.active = true;
  // The new line is already in the list, so it rises with the others by the same distance and the
  // gaps between the older lines stay as they were.
  for (const auto& line : _visibleItems) {
    if (!line) continue;
    Tweening::Tween rise = line->PlayOpenAnimation(static_cast<float>(delta), _durationMessageAnimation, _easeOpenMessage,
                                                   timeScale);
    if (!rise) continue;
    ++_sequenceMessageOpen.running;
    rise.OnComplete([self, line] {
      if (line) line->_tweenOpen = {};
      // The last rise to finish clears the group, which is what lets the next AddData through.
      if (self && --self->_sequenceMessageOpen.running <= 0) self->_sequenceMessageOpen = OpenGroup{};
    });
    _sequenceMessageOpen.tweens.push_back(rise);
  }
  // If nothing could be animated there is no end action to clear the group, so it is cleared here.
  if (_sequenceMessageOpen.running == 0) _sequenceMessageOpen = OpenGroup{};

  if (static_cast<int>(_visibleItems.size()) > _maxShowItemCount && _visibleItems.front()) {
    // Over the limit, the oldest line closes early: a waiting line drops its remaining delay and a
    // fading one only speeds up. It stays in the list until its fade ends, so the count can exceed
    // the limit for a short while.
    _visibleItems.front()->PlayCloseAnimation(closed, _durationMessageAnimation, _easeCloseMessage, 0.0f,
                                              _timescaleMultiMessage);
  }
  return true;
}

void ToastMessageFrameScroll::KillOpenGroup(bool complete) {
  // Completing a tween runs its end action, which may clear the group.
  std::vector<Tweening::Tween> tweens = std::move(_sequenceMessageOpen.tweens);
  _sequenceMessageOpen = OpenGroup{};
  for (auto& t : tweens) t.Kill(complete);
}

void ToastMessageFrameScroll::OnItemClosed(int32_t id) {
  // A line destroyed meanwhile is no longer shown; it is dropped, never
  // taken for the line with this id (which would then stay counted).
  std::erase_if(_visibleItems, [](const auto& line) { return !line; });
  auto it = std::find_if(_visibleItems.begin(), _visibleItems.end(),
                         [id](const auto& line) { return line->ScrollItemId == id; });
  if (it == _visibleItems.end()) return;
  // The reference is copied out because erasing invalidates the iterator, and the line is still
  // needed for the pool.
  Engine::Ref<ToastMessageFrameScrollItem> line = *it;
  _visibleItems.erase(it);
  // Resetting also kills a rise in progress, without its end action; IsAbleAddData allows for this
  // by checking the tweens themselves and not just the count.
  line->Reset();
  DevKit_::UI_::ParkOwnClone(line);
  line->transform()->SetParent(widgetPooled ? widgetPooled->transform() : transform(), false);
  _poolItems.push_back(line);
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
