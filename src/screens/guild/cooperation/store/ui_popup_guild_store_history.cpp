// The guild store's history popup and its lines.
#include "screens/guild/cooperation/store/ui_popup_guild_store_history.h"

#include <algorithm>
#include <string>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/util/text/string_format.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/date_time.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
using HistoryPopup = UiPopupGuildStoreHistory;
using HistoryLine = UiPopupGuildStoreHistoryItem;

// Shows the guild store's history in two tabs, purchases and orders. SetContent splits the
// received entries into two lists, and the selected tab decides which of them CurrentList returns.
// The popup is the scroll view's controller: a rebuild asks it for one template per entry, and
// each line is then filled by its index in the current list. The tab must therefore be set before
// a rebuild, and the lists must be filled before the tab is selected.
const bool kGuildStoreHistoryTypes = [] {
  Engine::TemplateTypes::Register<HistoryPopup>(HistoryPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &HistoryPopup::buttonClose)
      .Field("buttonOk", &HistoryPopup::buttonOk)
      .Field("labelTitle", &HistoryPopup::labelTitle)
      .Field("labelButtonOn01", &HistoryPopup::labelButtonOn01)
      .Field("labelButtonOff01", &HistoryPopup::labelButtonOff01)
      .Field("labelButtonOn02", &HistoryPopup::labelButtonOn02)
      .Field("labelButtonOff02", &HistoryPopup::labelButtonOff02)
      .Field("labelEmpty", &HistoryPopup::labelEmpty)
      .Field("labelOk", &HistoryPopup::labelOk)
      .Field("togglegroup", &HistoryPopup::togglegroup)
      .Field("scrollview", &HistoryPopup::scrollview)
      .Field("scrollviewitem", &HistoryPopup::scrollviewitem);
  Engine::TemplateTypes::Register<HistoryLine>(HistoryLine::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelDesc", &HistoryLine::labelDesc)
      .Field("labelTime", &HistoryLine::labelTime);
  return true;
}();

}  // namespace

// ---- popup ----

HistoryPopup::UiPopupGuildStoreHistory(const UiPopupGuildStoreHistory& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose), buttonOk(other.buttonOk),
      labelTitle(other.labelTitle), labelButtonOn01(other.labelButtonOn01), labelButtonOff01(other.labelButtonOff01),
      labelButtonOn02(other.labelButtonOn02), labelButtonOff02(other.labelButtonOff02), labelEmpty(other.labelEmpty),
      labelOk(other.labelOk), togglegroup(other.togglegroup), scrollview(other.scrollview),
      scrollviewitem(other.scrollviewitem) {}

// InitializePage gave the scroll view a plain pointer to this popup; it is cleared here so that
// the view can't call a popup that no longer exists.
HistoryPopup::~UiPopupGuildStoreHistory() {
  if (scrollview) scrollview->SetController(nullptr);
}

void HistoryPopup::InitializePage() {
  PopupContent::InitializePage();
  // The setup below runs once per popup. A repeated call still reaches the base class but doesn't
  // bind the handlers or initialize the scroll view again.
  if (_built) return;
  _built = true;
  X::SetLocalized(labelTitle, 100479);
  // Each tab has one label for its selected and one for its unselected state, so both get the same
  // text.
  X::SetLocalized(labelButtonOn01, 103358);
  X::SetLocalized(labelButtonOff01, 103358);
  X::SetLocalized(labelButtonOn02, 103359);
  X::SetLocalized(labelButtonOff02, 103359);
  X::SetLocalized(labelOk, 101656);
  Engine::Ref<HistoryPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonOk, [self] { if (self) self->Close(); });
  if (togglegroup) togglegroup->SetOnToggleChangeToTrue([self](int index) { if (self) self->OnToggleChange(index); });
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) {
    // The controller has to be in place before the first build, which gets its lines from it.
    // Until SetContent has run both lists are empty, so that build has no lines.
    scrollview->Initialize(this);
    scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  }
}

// Replaces whatever was shown before and starts on the purchase tab. Type 0 is a purchase and any
// other type an order, so types 0, 1, 0 give two purchases and one order, each list keeping the
// received order.
void HistoryPopup::SetContent(const std::vector<P::GuildStoreHistoryData>& history) {
  _purchaseList.clear();
  _orderList.clear();
  for (const auto& entry : history) (entry.type == 0 ? _purchaseList : _orderList).push_back(entry);
  UpdateLabel();
  if (togglegroup) {
    togglegroup->Select(0, false);
    togglegroup->ExecuteOnToggleChange(0, true);
  } else {
    // Without a toggle group nothing would report the first tab, so the handler is called directly
    // to build the list.
    OnToggleChange(0);
  }
}

// The line count, the line contents and the empty notice all go through here, so they can't come
// from different tabs. The result refers to a member list, which the next SetContent clears and
// refills.
const std::vector<P::GuildStoreHistoryData>& HistoryPopup::CurrentList() const {
  return _currentToggle == EToggleHistory::OrderHistory ? _orderList : _purchaseList;
}

// Index 1 selects orders and any other index purchases. The tab is stored first because both the
// rebuild and the label read it through CurrentList.
void HistoryPopup::OnToggleChange(int index) {
  _currentToggle = index == 1 ? EToggleHistory::OrderHistory : EToggleHistory::PurchaseHisthroy;
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  UpdateLabel();
}

// The empty notice has its own wording per tab, and its visibility follows the current list, so it
// has to be updated after a change of tab or of content.
void HistoryPopup::UpdateLabel() {
  const bool orders = _currentToggle == EToggleHistory::OrderHistory;
  X::SetLocalized(labelEmpty, orders ? 103361 : 103360);
  EmptyShow(CurrentList().empty());
}

void HistoryPopup::EmptyShow(bool shown) {
  if (labelEmpty) labelEmpty->sceneObject()->SetActive(shown);
}

// Pushes the same template once per entry: 12 entries give 12 references to one item. Which entry
// a line shows is settled later, by index, in OnUpdateScrollViewInstance.
void HistoryPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  for (size_t i = 0; i < CurrentList().size(); ++i) buildMeta.push_back(scrollviewitem);
}

void HistoryPopup::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto line = item.As<HistoryLine>();
  const auto& list = CurrentList();
  // The negative test has to come before the cast, which would turn -1 into a huge unsigned
  // number. An index past the end, or an item of another type, leaves the line untouched.
  if (!line || index < 0 || static_cast<size_t>(index) >= list.size()) return;
  line->Set(list[static_cast<size_t>(index)], _currentToggle);
}

void HistoryPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonOk);
  for (auto* ref : {&labelTitle, &labelButtonOn01, &labelButtonOff01, &labelButtonOn02, &labelButtonOff02,
                    &labelEmpty, &labelOk}) {
    v(*ref);
  }
  v(togglegroup);
  v(scrollview);
  v(scrollviewitem);
}

// ---- line ----

HistoryLine::UiPopupGuildStoreHistoryItem(const UiPopupGuildStoreHistoryItem& other)
    : IScrollViewItem(other), labelDesc(other.labelDesc), labelTime(other.labelTime) {}

// The sentence is chosen by the tab, not by the entry's own type. The nickname is player text
// going into a label that reads markup, so it is escaped first. An entry whose item has no store
// row gets an empty item name.
void HistoryLine::Set(const P::GuildStoreHistoryData& data, UiPopupGuildStoreHistory::EToggleHistory tab) {
  const auto* row = Zov::Table::Manager::store_guild.GetItem(data.store_key);
  const std::string item = row ? ToLocalize(row->NAME_) : std::string();
  const int32_t text = tab == UiPopupGuildStoreHistory::EToggleHistory::OrderHistory ? 100589 : 100588;
  X::SetText(labelDesc, Zov::Text::Format(ToLocalize(text), Widgets::EscapeMarkup(data.nickname), item, data.quantity));
  // The age in whole seconds, never below 0. At a synchronized time of 1000.9, cut to 1000, an
  // entry from 940 is 60 seconds old; one stamped 1003 would give -3 and is shown as 0.
  const int64_t ago = std::max<int64_t>(
      0, Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond()) - int64_t{data.time});
  X::SetText(labelTime, X::ToAgo(Engine::TimeSpan::FromSecondsWhole(ago)));
}

void HistoryLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelDesc);
  v(labelTime);
}

}  // namespace Zov::Scene::Ui::Content::Popup
