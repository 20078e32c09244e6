/*
 * Fills a sideways strip of icons from a list of item ids and sizes it to fit. SetItemList returns
 * the previous icons to a pool, takes one out per id and passes it to Set, where the entity's
 * callbacks draw it and parts without a callback are hidden. UpdateHeight comes last, because it
 * measures the finished icons, switches the drag collider and then refreshes the anchors. The pool
 * is the shared state: Icons reads it, and both CanDrag and UpdateHeight work from that list.
 */
#include "screens/mail/frames/ui_frame_horizontal_scroll_icon.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_frame_item_pool.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using Vantel::Framework::UI::UiFrame;

// The constant exists so that its initialiser runs the registration during static initialisation,
// before any code asks for these types by name.
const bool kHorizontalScrollIconTypes = [] {
  using I = UiFrameHorizontalScrollIconItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("widgetTopWord", &I::widgetTopWord)
      .Field("labelTopWord", &I::labelTopWord)
      .Field("spriteIconBg", &I::spriteIconBg)
      .Field("spriteIcon", &I::spriteIcon)
      .Field("spriteBaseAtlasIcon", &I::spriteBaseAtlasIcon)
      .Field("widgetBottomWord", &I::widgetBottomWord)
      .Field("labelBottomWord", &I::labelBottomWord);
  using S = UiFrameHorizontalScrollIcon;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiFrame>()
      .Field("spriteBackground", &S::spriteBackground)
      .Field("widgetTitle", &S::widgetTitle)
      .Field("labelTitle", &S::labelTitle)
      .Field("widgetIcons", &S::widgetIcons)
      .Field("iconTemplate", &S::iconTemplate)
      .Field("uiScrollView", &S::uiScrollView)
      .Field("tableIcon", &S::tableIcon)
      .Field("widgetDrag", &S::widgetDrag)
      .Field("_marginBottom", &S::_marginBottom);
  return true;
}();

template <class W>
void StripShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// A missing widget counts as 0, so UpdateHeight can add up the parts without checking each one.
template <class W>
int StripHeight(const Engine::Ref<W>& w) {
  return w ? w->height() : 0;
}

}  // namespace

// ---- one icon ----

UiFrameHorizontalScrollIconItem::UiFrameHorizontalScrollIconItem(const UiFrameHorizontalScrollIconItem& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      widgetTopWord(other.widgetTopWord),
      labelTopWord(other.labelTopWord),
      spriteIconBg(other.spriteIconBg),
      spriteIcon(other.spriteIcon),
      spriteBaseAtlasIcon(other.spriteBaseAtlasIcon),
      widgetBottomWord(other.widgetBottomWord),
      labelBottomWord(other.labelBottomWord) {}
UiFrameHorizontalScrollIconItem::~UiFrameHorizontalScrollIconItem() = default;

// Reports the Ref fields only; the entity is held by shared_ptr and is kept alive by that alone. A
// Ref field is listed here, in the registration and in the copy constructor.
void UiFrameHorizontalScrollIconItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetTopWord), v(labelTopWord), v(spriteIconBg), v(spriteIcon), v(spriteBaseAtlasIcon), v(widgetBottomWord);
  v(labelBottomWord);
}

// Every part is switched on or off on each call, because a pooled icon still carries the state of
// the item it showed before. A null entity hides all the optional parts. The callbacks get the
// label or sprite reference as it stands, so they must cope with a template that leaves it unset.
void UiFrameHorizontalScrollIconItem::Set(int32_t itemId,
                                          const std::shared_ptr<UiFrameHorizontalScrollIcon::Entity>& entity) {
  _itemId = itemId;
  const bool top = entity && entity->_onTopWord;
  StripShow(widgetTopWord, top);
  if (top) entity->_onTopWord(itemId, labelTopWord);
  const bool bottom = entity && entity->_onBottomWord;
  StripShow(widgetBottomWord, bottom);
  if (bottom) entity->_onBottomWord(itemId, labelBottomWord);
  const bool bg = entity && entity->_onBgSprite;
  // The sprite is enabled before its callback runs, so the callback has the last word and may turn
  // it off again.
  if (spriteIconBg) spriteIconBg->enabled(bg);
  if (bg) entity->_onBgSprite(itemId, spriteIconBg);
  const bool icon = entity && entity->_onIconSprite;
  if (spriteIcon) spriteIcon->enabled(icon);
  if (icon) entity->_onIconSprite(itemId, spriteIcon);
  const bool base = entity && entity->_onBaseAtlasIconSpriteName;
  if (spriteBaseAtlasIcon) {
    spriteBaseAtlasIcon->enabled(base);
    spriteBaseAtlasIcon->spriteName = base ? entity->_onBaseAtlasIconSpriteName(itemId) : std::string();
  }
  _entity = entity;
}

// With an own height of 80, a visible top word of 20 and a hidden bottom word of 24, the result is
// 100. The test is activeInHierarchy, so the words add nothing while a parent is inactive.
int UiFrameHorizontalScrollIconItem::WidgetHeight() const {
  int height = StripHeight(GetComponent<Widgets::Widget>());
  if (widgetTopWord && widgetTopWord->sceneObject()->activeInHierarchy()) height += widgetTopWord->height();
  if (widgetBottomWord && widgetBottomWord->sceneObject()->activeInHierarchy()) height += widgetBottomWord->height();
  return height;
}

// ---- the strip ----

UiFrameHorizontalScrollIcon::UiFrameHorizontalScrollIcon() = default;
// The pool and the entity are left out: a copy starts with no icons of its own and builds a
// separate pool from the template when EnsurePool first runs.
UiFrameHorizontalScrollIcon::UiFrameHorizontalScrollIcon(const UiFrameHorizontalScrollIcon& other)
    : UiFrame(other),
      spriteBackground(other.spriteBackground),
      widgetTitle(other.widgetTitle),
      labelTitle(other.labelTitle),
      widgetIcons(other.widgetIcons),
      iconTemplate(other.iconTemplate),
      uiScrollView(other.uiScrollView),
      tableIcon(other.tableIcon),
      widgetDrag(other.widgetDrag),
      _marginBottom(other._marginBottom) {}
// Defined here because the header only forward-declares the pool, and unique_ptr needs the
// complete type to delete it.
UiFrameHorizontalScrollIcon::~UiFrameHorizontalScrollIcon() = default;

void UiFrameHorizontalScrollIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteBackground), v(widgetTitle), v(labelTitle), v(widgetIcons), v(iconTemplate), v(uiScrollView), v(tableIcon);
  v(widgetDrag);
}

void UiFrameHorizontalScrollIcon::Awake() {
  UiFrame::Awake();
  EnsurePool();
}

// Called from Awake and again from SetItemList, so the strip can be filled before it has woken.
// Without a template the pool stays null and the next call tries again.
void UiFrameHorizontalScrollIcon::EnsurePool() {
  if (!_pool && iconTemplate) {
    _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameHorizontalScrollIconItem>>(iconTemplate);
  }
}

UiFrameHorizontalScrollIcon& UiFrameHorizontalScrollIcon::SetTitle(const std::string& title) {
  Extension::SetText(labelTitle, title);
  return *this;
}

// Does not lay the table out again; SetItemList does, so a padding set before that call is in
// place when the icons are positioned.
UiFrameHorizontalScrollIcon& UiFrameHorizontalScrollIcon::SetPadding(Engine::Vector2 padding) {
  if (tableIcon) tableIcon->padding = padding;
  return *this;
}

std::vector<Engine::Ref<UiFrameHorizontalScrollIconItem>> UiFrameHorizontalScrollIcon::Icons() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameHorizontalScrollIconItem>>();
}

UiFrameHorizontalScrollIcon& UiFrameHorizontalScrollIcon::SetItemList(const std::vector<int32_t>& itemIds,
                                                                      const std::shared_ptr<Entity>& entity) {
  EnsurePool();
  // The old icons go back first, so that they can be reused below and Icons lists the new ones
  // alone.
  if (_pool) _pool->PushAll();
  _entity = entity;
  StripShow(widgetIcons, !itemIds.empty());
  if (!itemIds.empty() && _pool) {
    for (int32_t id : itemIds) {
      // The entity is shared by all icons, so its stored id changes with each step: after the ids
      // 5 and 9 it holds 9. A callback should use the id passed to it.
      if (entity) entity->Item(id);
      auto icon = _pool->Pop(tableIcon.As<Engine::Component>());
      if (!icon) continue;
      icon->transform()->localScale(Engine::Vector3{1, 1, 1});
      icon->sceneObject()->SetActive(true);
      // Keeps the children in the order of the ids whatever order the pool hands icons out in: 7,
      // 3, 5 stay 7, 3, 5.
      icon->transform()->SetAsLastSibling();
      icon->Set(id, entity);
    }
    if (tableIcon) tableIcon->Reposition();
    ExtensionUIScrollView::ResetPositionDelayed(uiScrollView);
  }
  // Runs for an empty list too, so the strip shrinks to its title and margin. With icons it must
  // follow Reposition, since CanDrag reads their world positions.
  UpdateHeight();
  return *this;
}

bool UiFrameHorizontalScrollIcon::CanDrag() const {
  const auto icons = Icons();
  if (icons.empty() || !uiScrollView) return false;
  const auto panel = uiScrollView->panel();
  if (!panel) return false;
  const auto firstWidget = icons.front()->GetComponent<Widgets::Widget>();
  const auto lastWidget = icons.back()->GetComponent<Widgets::Widget>();
  if (!firstWidget || !lastWidget) return false;
  // Measured from the left edge of the first icon to the right edge of the last, so gaps count.
  // Both widths are in world units: icons from -1.0 to 1.5 span 2.5 and can be dragged in a view
  // 2.0 wide. An exact fit also counts as draggable.
  const float iconsWidth = lastWidget->worldCorners()[2].x - firstWidget->worldCorners()[0].x;
  const auto view = panel->worldCorners();
  return iconsWidth >= view[2].x - view[0].x;
}

void UiFrameHorizontalScrollIcon::UpdateHeight() {
  const auto icons = Icons();
  // activeSelf ignores the parents, so the strip gets its full height even while the page around
  // it is still hidden.
  const bool shown = widgetIcons && widgetIcons->sceneObject()->activeSelf() && !icons.empty();
  if (shown) {
    // Starts at 2, so the icon area never gets a height below that. Icons of 90, 110 and 100 give
    // 110.
    int tallest = 2;
    for (const auto& icon : icons) tallest = std::max(tallest, icon->WidgetHeight());
    widgetIcons->height(tallest);
  }
  if (widgetDrag) {
    if (auto collider = widgetDrag->GetComponent<Widgets::BoxCollider>()) collider->enabled(shown && CanDrag());
  }
  if (auto own = GetComponent<Widgets::Widget>()) {
    // Reads the icon area's height, so it has to come after that was set above. A title of 40,
    // icons of 110 and a margin of 10 make 160; with the icons hidden it is 50.
    own->height(StripHeight(widgetTitle) + (shown ? StripHeight(widgetIcons) : 0) + _marginBottom);
  }
  // The anchors are refreshed last, so that the background, panel and drag area follow the new
  // heights.
  if (spriteBackground) spriteBackground->ResetAndUpdateAnchors();
  if (uiScrollView) {
    if (auto panel = uiScrollView->panel()) panel->ResetAndUpdateAnchors();
  }
  if (widgetDrag) widgetDrag->ResetAndUpdateAnchors();
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
