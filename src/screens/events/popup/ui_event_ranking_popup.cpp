/*
 * Shows rankings in groups, each group being a slot with a subtitle and numbered player rows.
 * SetContent stores the title and the subtitle format, then Refresh makes a slot per group and
 * each slot's Set makes a row per player. Both levels draw their frames from an EventSlotRows
 * helper, with Reset before the first Next. Layout runs from the inside out: each slot repositions
 * its own table before the popup repositions the outer one.
 */
#include "screens/events/popup/ui_event_ranking_popup.h"

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "screens/events/slot/ui_event_ranking_slot_item.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Event::Popup {

namespace {

// Registers both classes and their fields during static initialisation. The popup is registered as
// inheriting UiPage, although its C++ base is PopupContent.
const bool kRankingPopupTypes = [] {
  using Engine::TemplateTypes;
  TemplateTypes::Register<UiEventRankingSlot>(UiEventRankingSlot::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelTitle", &UiEventRankingSlot::labelTitle)
      .Field("table", &UiEventRankingSlot::table)
      .Field("uiframeEventRankingSlotItem", &UiEventRankingSlot::uiframeEventRankingSlotItem);
  TemplateTypes::Register<UiEventRankingPopup>(UiEventRankingPopup::FullName)
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("buttonClose", &UiEventRankingPopup::buttonClose)
      .Field("labelTitle", &UiEventRankingPopup::labelTitle)
      .Field("uiscrollview", &UiEventRankingPopup::uiscrollview)
      .Field("uiframeEventRankingSlot", &UiEventRankingPopup::uiframeEventRankingSlot)
      .Field("table", &UiEventRankingPopup::table);
  return true;
}();

// Names and guild tags are typed by players: shown as text, never as markup.
std::string RankingPopupUserName(const Zov::Data::Target::RankingSlot& entry) {
  const std::string name = Widgets::EscapeMarkup(entry.name);
  if (entry.guild_short_name.empty()) return name;
  // The name is already escaped at this point and the tag is escaped by its own helper, so the
  // joined text must not be escaped again.
  return Widgets::EscapedTag(entry.guild_short_name) + name;
}

}  // namespace

// ---- one group ----

UiEventRankingSlot::UiEventRankingSlot(const UiEventRankingSlot& other)
    : UiFrame(other),
      labelTitle(other.labelTitle),
      table(other.table),
      uiframeEventRankingSlotItem(other.uiframeEventRankingSlotItem) {}

UiEventRankingSlot::~UiEventRankingSlot() = default;

void UiEventRankingSlot::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelTitle), v(table), v(uiframeEventRankingSlotItem);
  // The rows held by the helper are references too and have to be reported along with the fields.
  _rows.Visit(v);
}

void UiEventRankingSlot::Awake() {
  UiFrame::Awake();
  (void)kRankingPopupTypes;
  // The sample row is a template for the real rows and must not show up as a row itself.
  if (uiframeEventRankingSlotItem) uiframeEventRankingSlotItem->sceneObject()->SetActive(false);
}

void UiEventRankingSlot::Set(const std::string& subtitle, const std::vector<Zov::Data::Target::RankingSlot>& list) {
  _rows.Reset(uiframeEventRankingSlotItem);
  if (labelTitle) labelTitle->text(subtitle);
  int32_t place = 0;
  for (const auto& entry : list) {
    // Counted for each entry, even when no row could be made, so a player's number is the position
    // in the list: the first entry gets 1.
    ++place;
    // Without a table the rows are placed directly under the slot.
    auto row = _rows.Next(uiframeEventRankingSlotItem, table ? table->transform() : transform());
    if (row) row->Set(place, entry.profile_image, RankingPopupUserName(entry));
  }
  // Runs after the loop so that the layout takes in all the new rows.
  if (table) table->Reposition();
}

std::vector<Engine::Ref<Slot::Items::UiEventRankingSlotItem>> UiEventRankingSlot::Rows() const { return _rows.Shown(); }

// ---- popup ----

UiEventRankingPopup::UiEventRankingPopup(const UiEventRankingPopup& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      uiscrollview(other.uiscrollview),
      uiframeEventRankingSlot(other.uiframeEventRankingSlot),
      table(other.table) {}

UiEventRankingPopup::~UiEventRankingPopup() = default;

void UiEventRankingPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(uiscrollview), v(uiframeEventRankingSlot), v(table);
  _slots.Visit(v);
}

void UiEventRankingPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kRankingPopupTypes;
  Engine::Ref<UiEventRankingPopup> self(this);
  if (buttonClose) {
    Zov::Scene::Ui::Extension::SetClickEvent(buttonClose, [self] {
      if (self) self->Close();
    });
  }
}

void UiEventRankingPopup::SetContent(const std::string& title, eType type, const RankingGroups& rankings) {
  if (labelTitle) labelTitle->text(title);
  _slots.Reset(uiframeEventRankingSlot);
  // A record gets a format, so with "Round {0}" the key "3" becomes "Round 3". For the history the
  // format is emptied, which also clears one left by an earlier record.
  stringKeyFormat = type == eType::Record_Ranking ? Zov::Extension::ToLocalize(kTextRound) : std::string();
  Refresh(rankings);
}

// Can be called alone with new groups: it keeps the title and the subtitle format of the last
// SetContent. Before any SetContent the format is empty and keys appear unchanged.
void UiEventRankingPopup::Refresh(const RankingGroups& rankings) {
  _slots.Reset(uiframeEventRankingSlot);
  for (const auto& [key, list] : rankings) {
    const std::string subtitle = stringKeyFormat.empty() ? key : Zov::Text::Format(stringKeyFormat, key);
    auto slot = _slots.Next(uiframeEventRankingSlot, table ? table->transform() : transform());
    if (slot) slot->Set(subtitle, list);
  }
  if (uiscrollview) uiscrollview->ResetPosition();
  if (table) table->Reposition();
  // Done last and from the popup's root, so that the slots and rows just added are covered.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
}

}  // namespace Zov::Scene::Ui::Content::Event::Popup
