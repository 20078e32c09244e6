/*
 * Fills a popup with one line per point-giving action of an event mission and sizes its box to the
 * number of lines. Awake records the box's designed height, and SetContents rebuilds the list and
 * derives the new height from that record. SetContents also raises a flag, which the next Update
 * turns into a single grid reposition. The grid's reposition event then puts the scroll view back
 * to its start.
 */
#include "screens/events/popup/ui_event_get_point_popup.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Popup {

namespace {

constexpr int32_t kGetPointTextTitle = 100719, kGetPointTextTarget = 102098, kGetPointTextPoint = 101547;

// The lambda runs during static initialisation and registers both classes with their fields. The
// field names are plain strings, so renaming a member does not rename its entry here.
const bool kGetPointPopupTypes = [] {
  using Engine::TemplateTypes;
  using Item = UiEventGetPointListItem;
  using P = UiEventGetPointPopup;
  TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<XUIListViewItem>()
      .Field("labelTarget", &Item::labelTarget)
      .Field("labelPoint", &Item::labelPoint);
  TemplateTypes::Register<P>(P::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("widgetHeight", &P::widgetHeight)
      .Field("labelTitle", &P::labelTitle)
      .Field("labelStaticTarget", &P::labelStaticTarget)
      .Field("labelStaticPoint", &P::labelStaticPoint)
      .Field("buttonClose", &P::buttonClose)
      .Field("spriteBackground", &P::spriteBackground)
      .Field("listView", &P::listView);
  return true;
}();

}  // namespace

// ---- line ----

UiEventGetPointListItem::UiEventGetPointListItem(const UiEventGetPointListItem& other)
    : XUIListViewItem(other), labelTarget(other.labelTarget), labelPoint(other.labelPoint) {}

// Defined here because the header only forward-declares the widget types behind the references.
UiEventGetPointListItem::~UiEventGetPointListItem() = default;

void UiEventGetPointListItem::VisitReferences(Engine::ReferenceVisitor& v) {
  XUIListViewItem::VisitReferences(v);
  v(labelTarget), v(labelPoint);
}

UiEventGetPointListItem& UiEventGetPointListItem::Set(const std::string& target, int64_t point) {
  (void)kGetPointPopupTypes;
  if (labelTarget) labelTarget->text(target);
  Zov::Scene::Ui::Extension::SetCount(labelPoint, point, 1);
  return *this;
}

// ---- popup ----

UiEventGetPointPopup::UiEventGetPointPopup(const UiEventGetPointPopup& other)
    : PopupContent(other),
      widgetHeight(other.widgetHeight),
      labelTitle(other.labelTitle),
      labelStaticTarget(other.labelStaticTarget),
      labelStaticPoint(other.labelStaticPoint),
      buttonClose(other.buttonClose),
      spriteBackground(other.spriteBackground),
      listView(other.listView) {}

UiEventGetPointPopup::~UiEventGetPointPopup() = default;

void UiEventGetPointPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(widgetHeight), v(labelTitle), v(labelStaticTarget), v(labelStaticPoint), v(buttonClose), v(spriteBackground);
  v(listView);
}

void UiEventGetPointPopup::Awake() {
  PopupContent::Awake();
  (void)kGetPointPopupTypes;
  // Recorded before SetContents resizes the box. Later heights are computed from this value and
  // not from the current height, so repeated calls do not add up.
  if (widgetHeight) widgetHeightOrigin = widgetHeight->height();
  if (listView && listView->scroll_grid) {
    Engine::Ref<XUIListView> list = listView;
    // Scrolling is reset from the grid's own event, once the lines have been laid out. The
    // listener captures the list and not the popup.
    listView->scroll_grid->onReposition.AddListener([list] {
      if (list && list->scroll_view) list->scroll_view->ResetPosition();
    });
  }
}

void UiEventGetPointPopup::InitializePage() {
  PopupContent::InitializePage();
  Zov::Scene::Ui::Extension::SetLocalized(labelTitle, kGetPointTextTitle);
  Engine::Ref<UiEventGetPointPopup> self(this);
  if (buttonClose) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
      if (self) self->Close();
    });
  }
}

void UiEventGetPointPopup::Update() {
  PopupContent::Update();
  if (!needReposition) return;
  // Cleared before the call, so a request raised by a reposition listener survives until the next
  // frame.
  needReposition = false;
  if (listView && listView->scroll_grid) listView->scroll_grid->Reposition();
}

UiEventGetPointPopup& UiEventGetPointPopup::SetContents(int32_t eventCode, int32_t missionCode) {
  using Zov::Scene::Ui::Extension::SetLocalized;
  SetLocalized(labelTitle, kGetPointTextTitle);
  SetLocalized(labelStaticTarget, kGetPointTextTarget);
  SetLocalized(labelStaticPoint, kGetPointTextPoint);
  // Mission code 12 selects the sprite "personal_12".
  if (spriteBackground) spriteBackground->spriteName = Zov::Text::Format("personal_{0}", missionCode);
  // Drops the lines of an earlier call, which would otherwise stay above the new ones.
  if (listView) listView->RemoveAll();
  const auto rows = Zov::Table::Manager::event_get_point.GetList(eventCode, missionCode);
  // The box grows by a line's height per line past the first, up to ten
  // lines; more scroll inside it. With no line it is one line shorter.
  if (widgetHeight && listView && listView->scroll_grid) {
    const int cell = static_cast<int>(listView->scroll_grid->cellHeight);
    // Counts the lines beyond the first. With an original height of 300 and a cell of 40, 4 rows
    // give 300 + 40 * 3 = 420, 15 rows are capped at 10 and give 660, and no rows give 260.
    const int lines = std::min(static_cast<int>(rows.size()), MaxItemCount) - 1;
    widgetHeight->height(widgetHeightOrigin + cell * lines);
    widgetHeight->UpdateAnchors();
  }
  for (const auto* row : rows) {
    if (!row || !listView) continue;
    auto line = listView->NewItem().As<UiEventGetPointListItem>();
    // The integer division drops the last three digits of the mission code, so 12345 is passed as
    // 12.
    if (line) line->Set(Zov::Scene::Ui::Extension::Description(*row, row->MISSION_CODE / 1000), row->POINT);
  }
  // Layout is left to the next Update, so several calls within one frame cost one reposition.
  needReposition = true;
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Event::Popup
