// The guild emblem page, its cells and the change confirmation.
#include "screens/guild/membership/emblem/ui_guild_mark.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_edit_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_label.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using MarkItem = UiGuildMarkItem;
using MarkPage = UiGuildMark;
using MarkUse = UiPopupGuildMarkUse;

// Registers the three frame types and the second popup during static initialization: the lambda
// runs once to give this constant its value. Each `.Field` ties a name to a member pointer. A
// member registered here also appears in its type's copy constructor and in its `VisitReferences`,
// so a new one belongs in all three places. Members filled at run time, such as the page's cells
// and grid, are not registered.
const bool kGuildMarkTypes = [] {
  Engine::TemplateTypes::Register<MarkItem>(MarkItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteEmblem", &MarkItem::spriteEmblem);
  Engine::TemplateTypes::Register<MarkPage>(MarkPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("spriteBig", &MarkPage::spriteBig)
      .Field("labelBuff", &MarkPage::labelBuff)
      .Field("itemTemplate", &MarkPage::itemTemplate)
      .Field("togglegroup", &MarkPage::togglegroup)
      .Field("buttonBuy", &MarkPage::buttonBuy)
      .Field("labelPrice", &MarkPage::labelPrice)
      .Field("labelBuy", &MarkPage::labelBuy)
      .Field("labelInUse", &MarkPage::labelInUse);
  Engine::TemplateTypes::Register<MarkUse>(MarkUse::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &MarkUse::buttonClose)
      .Field("buttonCancel", &MarkUse::buttonCancel)
      .Field("buttonChange", &MarkUse::buttonChange)
      .Field("labelTitle", &MarkUse::labelTitle)
      .Field("labelNotice", &MarkUse::labelNotice)
      .Field("labelChange", &MarkUse::labelChange)
      .Field("labelCancel", &MarkUse::labelCancel)
      .Field("labelPrice", &MarkUse::labelPrice)
      .Field("spriteEmblem", &MarkUse::spriteEmblem);
  Engine::TemplateTypes::Register<UiGuildMarkUsePopup>(UiGuildMarkUsePopup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiGuildMarkUsePopup::buttonClose)
      .Field("buttonChange", &UiGuildMarkUsePopup::buttonChange)
      .Field("spriteEmblem", &UiGuildMarkUsePopup::spriteEmblem)
      .Field("labelPriceTitle", &UiGuildMarkUsePopup::labelPriceTitle)
      .Field("labelPrice", &UiGuildMarkUsePopup::labelPrice)
      .Field("labelChange", &UiGuildMarkUsePopup::labelChange);
  return true;
}();

// True only when the whole text is one decimal number that fits 32 bits. "12" gives 12; "", " 12",
// "+12" and "99999999999" fail through `ec`, and "12a" fails because parsing stops before `end`.
// In that last case `value` is already 12, so read it only after a true result.
bool MarkParsesAsInt(const std::string& text, int32_t& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Without cash data the player counts as having 0 gold, and a price drawn through this is measured
// against 0.
int64_t PlayerGold() {
  auto cash = Zov::Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}

// The changed emblem is the guild's, told whatever is open.
void MarkChangeToast(W::GuildEditEmblem& call, const Vantel::Framework::UI::Opening&) {
  // Stays silent on failure. Both popups hand this function to `SendThen` beside a callback of
  // their own, which closes the popup.
  if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(103404));
}

}  // namespace

// ---- cell ----

MarkItem::UiGuildMarkItem(const UiGuildMarkItem& other) : UiFrame(other), spriteEmblem(other.spriteEmblem) {}

// Takes the row by its address, so the argument must outlive the call, as the table rows passed by
// the page do.
void MarkItem::Set(const Zov::Table::store_emblemTableItem& row) {
  _row = &row;
  X::SetIconGuildMark(spriteEmblem, row.IMAGE);
}

void MarkItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteEmblem);
}

// ---- page ----

MarkPage::UiGuildMark(const UiGuildMark& other)
    : UiPageForZov(other), spriteBig(other.spriteBig), labelBuff(other.labelBuff), itemTemplate(other.itemTemplate),
      togglegroup(other.togglegroup), buttonBuy(other.buttonBuy), labelPrice(other.labelPrice),
      labelBuy(other.labelBuy), labelInUse(other.labelInUse) {}

// Sets up what does not depend on the guild: fixed texts, one cell per row and the handlers. The
// selection, the price and the in-use note are left to `Refresh`.
void MarkPage::InitializePage() {
  UiPageForZov::InitializePage();
  // The template is hidden so that it does not stand in the grid as a cell itself; its copies are
  // switched on one by one below.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  // The callbacks capture this reference and test it before use, so a click or event that finds it
  // empty does nothing.
  Engine::Ref<MarkPage> self(this);
  X::SetClickEvent(buttonBuy, [self] { if (self) self->OnButtonChange(); });
  X::SetText(labelBuff, "The emblem's buff is still to be described.");
  if (labelBuff) labelBuff->sceneObject()->SetActive(false);
  X::SetLocalized(labelInUse, 101379);
  X::SetLocalized(labelBuy, 101404);
  if (togglegroup) _grid = togglegroup->GetComponent<Widgets::Grid>();
  // One cell per emblem row, in table order: cell i and toggle i are row i.
  for (const auto& [key, row] : Zov::Table::Manager::store_emblem.dicData) {
    (void)key;
    // A null row is skipped before it can enter either list, so it takes up no index.
    if (!row) continue;
    _emblemItem.push_back(row);
    if (!itemTemplate || !togglegroup) continue;
    auto cell = Engine::Instantiate(itemTemplate, togglegroup->transform());
    if (!cell) continue;
    cell->Set(*row);
    cell->sceneObject()->SetActive(true);
    _guildMarkItemList.push_back(cell);
  }
  // Neither popup calls back into the page: after a change, the page redraws through this event on
  // the guild's data.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Guild>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->Refresh(); }, EventBind::OpenAndClose);
  if (togglegroup) {
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->Togglegroup_onToggleChangeToTrue(index);
    });
  }
  // Both calls come after the loop, once the new cells hang under the group's transform.
  if (_grid) _grid->Reposition();
  if (togglegroup) togglegroup->Refresh();
}

void MarkPage::SetContent() { Refresh(); }

// Reads the guild's emblem, kept as text, and selects the first row with that KEY. With rows of
// KEY 5, 8 and 9 and the emblem "8", `_emblemNumber` becomes 8 and index 1 is selected, so the buy
// button is hidden and the in-use label shown. It runs on guild events too, and then a selection
// the player was trying out gives way to the guild's emblem.
void MarkPage::Refresh() {
  auto guild = Zov::Data::Manager::Guild::GuildData();
  int32_t number = 0;
  if (guild && MarkParsesAsInt(guild->emblem, number)) {
    _emblemNumber = number;
    // Drawn from the emblem number for now; if a row matches below, the handler draws the picture
    // again from that row's IMAGE.
    X::SetIconGuildMark(spriteBig, number);
  } else {
    // Going back to 0 keeps the emblem read earlier from still counting as the one in use.
    _emblemNumber = 0;
  }
  for (size_t i = 0; i < _emblemItem.size(); ++i) {
    if (_emblemItem[i]->KEY != _emblemNumber) continue;
    if (togglegroup) togglegroup->Select(static_cast<int>(i), true);
    // Called directly as well, so the button, label and picture are right whether or not `Select`
    // reports a change to the group's handler.
    Togglegroup_onToggleChangeToTrue(static_cast<int>(i));
    return;
  }
  // No cell stands for the guild's emblem: none stays selected (the group
  // selects its first as it wakes, and a selected cell takes no tap), so a
  // tap on any cell, the first too, selects it and shows its price.
  if (togglegroup) togglegroup->SelectNone();
}

// Shows the row at this index as a preview. With three rows, 0 to 2 are accepted, while -1 and 3
// return with nothing changed. The buy button and the in-use label are opposites: exactly one of
// them is switched on.
void MarkPage::Togglegroup_onToggleChangeToTrue(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _emblemItem.size()) return;
  const auto& row = *_emblemItem[static_cast<size_t>(index)];
  const bool inUse = row.KEY == _emblemNumber;
  if (buttonBuy) buttonBuy->sceneObject()->SetActive(!inUse);
  if (labelInUse) labelInUse->sceneObject()->SetActive(inUse);
  // The price is written only for an emblem the guild does not use; otherwise the label keeps its
  // last text.
  if (!inUse) X::SetNeed(labelPrice, PlayerGold(), row.CASH, 1);
  X::SetIconGuildMark(spriteBig, row.IMAGE);
}

// Looks for the first toggle that is on and uses its index as the row index. The loop stops at the
// shorter of the two lists, and with no toggle on nothing opens.
void MarkPage::OnButtonChange() {
  if (!togglegroup) return;
  const auto& toggles = togglegroup->TogglesData();
  for (size_t i = 0; i < toggles.size() && i < _emblemItem.size(); ++i) {
    // A null toggle is passed over but still counts in `i`, which keeps later toggles on their own
    // rows.
    if (!toggles[i] || !toggles[i]->IsOn()) continue;
    const auto& row = *_emblemItem[i];
    auto cash = Zov::Data::Manager::Common::Cash();
    // Missing cash data is treated like too little gold. This is the place where the price is
    // checked: the popup sends its request without comparing again.
    if (!cash || !cash->IsEnough(row.CASH)) {
      UI_::OpenInduceGoldStorePopup(nullptr);
      return;
    }
    // The popup needs its row right after opening, since its change button does nothing until
    // `SetContent` has run.
    if (auto popup = UI_::OpenPopUp<UiPopupGuildMarkUse>()) popup->SetContent(row);
    return;
  }
}

void MarkPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(spriteBig);
  v(labelBuff);
  v(itemTemplate);
  v(togglegroup);
  v(buttonBuy);
  v(labelPrice);
  v(labelBuy);
  v(labelInUse);
  // The cells and the grid are found or made at run time, but they are engine references like the
  // template fields and have to be visited too.
  for (auto& cell : _guildMarkItemList) v(cell);
  v(_grid);
}

// ---- confirmation ----

MarkUse::UiPopupGuildMarkUse(const UiPopupGuildMarkUse& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonCancel(other.buttonCancel),
      buttonChange(other.buttonChange), labelTitle(other.labelTitle), labelNotice(other.labelNotice),
      labelChange(other.labelChange), labelCancel(other.labelCancel), labelPrice(other.labelPrice),
      spriteEmblem(other.spriteEmblem) {}

void MarkUse::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelNotice, 101311);
  X::SetLocalized(labelChange, 101404);
  X::SetLocalized(labelCancel, 101654);
  Engine::Ref<MarkUse> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonCancel, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonChange, [self] { if (self) self->OnButtonChange(); });
}

// Keeps the row for the later press, when its KEY is sent, and prints the price as a plain number.
void MarkUse::SetContent(const Zov::Table::store_emblemTableItem& row) {
  _emblem = &row;
  X::SetIconGuildMark(spriteEmblem, row.IMAGE);
  X::SetText(labelPrice, std::to_string(row.CASH));
}

// Sends the row's KEY as text, the form in which the page reads the guild's emblem: KEY 8 goes out
// as "8".
void MarkUse::OnButtonChange() {
  if (!_emblem) return;
  Engine::Ref<MarkUse> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditEmblem>(std::to_string(_emblem->KEY)), &MarkChangeToast,
      [self](W::GuildEditEmblem& call) {
        self->MarkChangeCallback(call);
      });
}

// A failed change leaves the popup open with its row still set, so the player can press again.
void MarkUse::MarkChangeCallback(W::GuildEditEmblem& call) {
  if (call.IsSuccess()) Close();
}

void MarkUse::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // A braced list of pointers needs a single element type, so buttons and labels get a loop each
  // and the sprite is visited separately.
  for (auto* ref : {&buttonClose, &buttonCancel, &buttonChange}) v(*ref);
  for (auto* ref : {&labelTitle, &labelNotice, &labelChange, &labelCancel, &labelPrice}) v(*ref);
  v(spriteEmblem);
}

// ---- second confirmation ----

UiGuildMarkUsePopup::UiGuildMarkUsePopup(const UiGuildMarkUsePopup& other)
    : PopupContent(other), buttonClose(other.buttonClose), buttonChange(other.buttonChange),
      spriteEmblem(other.spriteEmblem), labelPriceTitle(other.labelPriceTitle), labelPrice(other.labelPrice),
      labelChange(other.labelChange) {}

void UiGuildMarkUsePopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiGuildMarkUsePopup> self(this);
  X::SetClickEvent(buttonChange, [self] {
    if (self) self->OnButtonChange();
  });
  if (labelPriceTitle) labelPriceTitle->SetByTableKey(101672);
  X::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
}

// Writes straight into the sprite and the label instead of going through the extension helpers, so
// each reference is tested here first.
void UiGuildMarkUsePopup::SetContent(const Zov::Table::store_emblemTableItem& row) {
  _emblem = &row;
  if (spriteEmblem) spriteEmblem->spriteName = row.IMAGE;
  if (labelPrice) labelPrice->Set(std::to_string(row.CASH));
}

// Sends the same request as the other popup, with the same toast, and relies on `SetContent`
// having set the row.
void UiGuildMarkUsePopup::OnButtonChange() {
  if (!_emblem) return;
  Engine::Ref<UiGuildMarkUsePopup> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildEditEmblem>(std::to_string(_emblem->KEY)), &MarkChangeToast,
      [self](W::GuildEditEmblem& call) {
        self->MarkChangeCallback(call);
      });
}

void UiGuildMarkUsePopup::MarkChangeCallback(W::GuildEditEmblem& call) {
  if (call.IsSuccess()) Close();
}

void UiGuildMarkUsePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(buttonChange);
  v(spriteEmblem);
  v(labelPriceTitle);
  v(labelPrice);
  v(labelChange);
}

}  // namespace Zov::Scene::Ui::Content::Guild
