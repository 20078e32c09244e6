/*
 * Redraws the top of an event page from a category and an event record. Awake takes one item icon
 * from the shared icon source and fits it into its widget, Set fills the picture, the time and the
 * item block, and OnDestroy gives the icon back. Set may run many times on one frame, so it blanks
 * the item block before deciding whether to fill it. The item count is read from the inventory
 * once per Set.
 */
#include "screens/events/frame/ui_frame_banner.h"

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
#include "screens/events/data/event_pages.h"
#include "screens/events/frame/ui_frame_sector_page_banner.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace Zov::Scene::Ui::Content::Event::Frame {

namespace {

using Pages = Zov::Scene::Ui::Content::Event::Data::EventPages;

// The initializer runs for its side effect, registering the type and its fields; the bool only
// gives it something to initialize, and Awake mentions it so that it counts as used. A new
// template field belongs here, in the copy constructor and in VisitReferences alike.
const bool kFrameBannerTypes = [] {
  Engine::TemplateTypes::Register<UiFrameBanner>(UiFrameBanner::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("webimageBanner", &UiFrameBanner::webimageBanner)
      .Field("labelTime", &UiFrameBanner::labelTime)
      .Field("labelEventItem", &UiFrameBanner::labelEventItem)
      .Field("labelEventItemValue", &UiFrameBanner::labelEventItemValue)
      .Field("widgetItemInfo", &UiFrameBanner::widgetItemInfo)
      .Field("widgetEventItem", &UiFrameBanner::widgetEventItem);
  UiWebImage::RegisterTypes();
  return true;
}();

}  // namespace

// The icon handle and the shown item are not copied: a clone takes its own icon in Awake and shows
// no item until its own Set.
UiFrameBanner::UiFrameBanner(const UiFrameBanner& other)
    : UiFrame(other),
      webimageBanner(other.webimageBanner),
      labelTime(other.labelTime),
      labelEventItem(other.labelEventItem),
      labelEventItemValue(other.labelEventItemValue),
      widgetItemInfo(other.widgetItemInfo),
      widgetEventItem(other.widgetEventItem) {}

UiFrameBanner::~UiFrameBanner() = default;

void UiFrameBanner::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(webimageBanner), v(labelTime), v(labelEventItem), v(labelEventItemValue), v(widgetItemInfo), v(widgetEventItem);
}

void UiFrameBanner::Awake() {
  UiFrame::Awake();
  (void)kFrameBannerTypes;
  _eventItem = UiIconItem::Get();
  if (auto icon = _eventItem ? _eventItem->Target() : Engine::Ref<UiIconItem>()) {
    icon->sceneObject()->SetActive(true);
    if (widgetEventItem) Utility::Extensions::SetParentFit(icon, widgetEventItem->transform());
  }
  if (widgetItemInfo) widgetItemInfo->sceneObject()->SetActive(false);
}

void UiFrameBanner::OnDisable() {
  // Whatever control runs on the time label is dropped at disable, before the base class does its
  // part; Set is where the label is set up again.
  if (labelTime) Zov::Scene::Ui::ExtensionUILabel::DisposeControl(labelTime);
  UiFrame::OnDisable();
}

void UiFrameBanner::OnDestroy() {
  // The icon goes back before the handle is reset, because the reset gives up the only access to
  // it.
  if (_eventItem) _eventItem->RestoreToPool();
  _eventItem.reset();
  UiFrame::OnDestroy();
}

void UiFrameBanner::Set(int32_t category, const std::shared_ptr<Zov::Data::Target::BaseEvent>& event) {
  // Without an event the code is 0, which leaves the picture with an empty main name.
  const int32_t code = event ? event->event_code : 0;
  if (webimageBanner) {
    webimageBanner->Part(PAGE_BANNER);
    webimageBanner->MainName(code ? std::to_string(code) : std::string());
    webimageBanner->enabled(true);
  }
  SetEventPageBannerTime(labelTime, category, event);
  // The item block is the festival store's alone; a reused header clears it.
  _shownItem = 0;
  // The page's category decides whether the block shows, while the table search below uses the
  // event's own code.
  const bool festa = event && category == Data::ToEventCode(Pages::eFesta);
  if (widgetItemInfo) widgetItemInfo->sceneObject()->SetActive(festa);
  if (labelEventItem) labelEventItem->text("");
  if (labelEventItemValue) labelEventItemValue->text("");
  if (!festa) return;
  // The first row with the event's code wins. If none matches, the item stays 0, the icon is
  // hidden and both labels remain blank.
  for (const auto entry : Zov::Table::Manager::store_event_store.dicData) {
    const auto* row = entry.value;
    if (!row || row->EVENT_CODE != code) continue;
    _shownItem = row->EVENT_ITEM_CODE;
    break;
  }
  auto icon = _eventItem ? _eventItem->Target() : Engine::Ref<UiIconItem>();
  if (icon) icon->sceneObject()->SetActive(_shownItem != 0);
  if (_shownItem == 0) return;
  if (icon) icon->SetHideDetail(_shownItem);
  const auto* item = Zov::Table::Manager::item_base.GetItem(_shownItem);
  if (labelEventItem) labelEventItem->text(item ? item->NAME() : std::string());
  Zov::Scene::Ui::Extension::SetComma(labelEventItemValue,
                                      Zov::Data::Manager::Common::GetItemCountInInventory(_shownItem));
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

}  // namespace Zov::Scene::Ui::Content::Event::Frame
