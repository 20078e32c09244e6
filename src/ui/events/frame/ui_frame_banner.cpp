/*
 * Fills an event page's header: the banner image, the time left and, for the festival store, the
 * event item with its owned count. Awake borrows an item icon from a pool and OnDestroy returns
 * it; Set may run repeatedly on one header, so it also resets what an earlier event left behind.
 */
#include "ui/events/frame/ui_frame_banner.h"

#include <string>

#include "core/ui/ui_frame_extension.h"
#include "data/state/progress/event_structures.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/event/ui_web_image.h"
#include "ui/events/data/event_pages.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using Pages = Zov::Scene::Ui::Content::Event::Data::EventPages;

const bool kFrameBannerTypes = [] {
  Engine::TemplateTypes::Register<UiFrameBanner>(UiFrameBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("textureEvent", &UiFrameBanner::textureEvent)
      .Field("labelTime", &UiFrameBanner::labelTime)
      .Field("labelItemName", &UiFrameBanner::labelItemName)
      .Field("labelItemValue", &UiFrameBanner::labelItemValue)
      .Field("widgetItem", &UiFrameBanner::widgetItem)
      .Field("widgetEventItem", &UiFrameBanner::widgetEventItem);
  UiWebImage::RegisterTypes();
  return true;
}();

// Three page categories show no time left, even when their event has an end time.
bool FrameBannerShowsTime(int32_t category) {
  return category != Data::ToEventCode(Pages::eSunk) && category != Data::ToEventCode(Pages::eJourneyWar) &&
         category != Data::ToEventCode(Pages::eSector);
}

}  // namespace

// The borrowed icon and the shown item are not copied; a copy takes its own icon in Awake.
UiFrameBanner::UiFrameBanner(const UiFrameBanner& other)
    : UiFrame(other),
      textureEvent(other.textureEvent),
      labelTime(other.labelTime),
      labelItemName(other.labelItemName),
      labelItemValue(other.labelItemValue),
      widgetItem(other.widgetItem),
      widgetEventItem(other.widgetEventItem) {}

UiFrameBanner::~UiFrameBanner() = default;

void UiFrameBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(textureEvent), v(labelTime), v(labelItemName), v(labelItemValue), v(widgetItem), v(widgetEventItem);
}

void UiFrameBanner::Awake() {
  UiFrame::Awake();
  (void)kFrameBannerTypes;
  _icon = UiIconItem::Get();
  if (auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>()) {
    icon->sceneObject()->SetActive(true);
    if (widgetEventItem) Utility::Extensions::SetParentFit(icon, widgetEventItem->transform());
  }
  // The item block stays hidden until Set is given a festival event.
  if (widgetItem) widgetItem->sceneObject()->SetActive(false);
}

void UiFrameBanner::OnDestroy() {
  // The icon is on loan and sits under this frame's widget, so it is handed back before the base
  // class finishes the teardown.
  if (_icon) _icon->RestoreToPool();
  _icon.reset();
  UiFrame::OnDestroy();
}

void UiFrameBanner::Set(int32_t category, const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  // A null event counts as code 0: the image name becomes empty and both the time label and the
  // item block are hidden.
  const int32_t code = event ? event->event_code : 0;
  if (textureEvent) {
    textureEvent->Part(kImagePart);
    textureEvent->MainName(code ? std::to_string(code) : std::string());
    textureEvent->enabled(true);
  }
  if (labelTime) {
    const bool timed = event && FrameBannerShowsTime(category);
    labelTime->sceneObject()->SetActive(timed);
    if (timed) {
      // The end action holds the label itself instead of this frame, and tests it because the
      // countdown may outlast the widget.
      Engine::Ref<Widgets::Label> label = labelTime;
      Zov::Scene::Ui::ExtensionUILabel::SetLeftTime(labelTime, event->end_time, [label] {
        if (label) label->sceneObject()->SetActive(false);
      });
    } else {
      // A reused header may still carry the countdown of the event shown before.
      Zov::Scene::Ui::ExtensionUILabel::DisposeControl(labelTime);
    }
  }
  // The item block is the festival store's alone; a reused header clears it.
  _shownItem = 0;
  const bool festa = event && category == Data::ToEventCode(Pages::eFesta);
  if (widgetItem) widgetItem->sceneObject()->SetActive(festa);
  if (labelItemName) labelItemName->text("");
  if (labelItemValue) labelItemValue->text("");
  if (!festa) return;
  for (const auto entry : Zov::Table::Manager::store_event_store.dicData) {
    const auto* row = entry.value;
    // The first row of the event wins: for code 12 and rows (11, item 400), (12, item 500), (12,
    // item 501), item 500 is shown.
    if (!row || row->EVENT_CODE != code) continue;
    _shownItem = row->EVENT_ITEM_CODE;
    break;
  }
  auto icon = _icon ? _icon->Target() : Engine::Ref<UiIconItem>();
  // Without a store row, or with item code 0, the icon is hidden and both texts stay empty, though
  // the block itself remains active.
  if (icon) icon->sceneObject()->SetActive(_shownItem != 0);
  if (_shownItem == 0) return;
  if (icon) icon->SetHideDetail(_shownItem);
  const auto* item = Zov::Table::Manager::item_base.GetItem(_shownItem);
  // An item missing from the table gets an empty name, but its count is still written.
  if (labelItemName) labelItemName->text(item ? item->NAME() : std::string());
  Zov::Scene::Ui::Extension::SetComma(labelItemValue,
                                      Zov::Data::Manager::Common::GetItemCountInInventory(_shownItem));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
