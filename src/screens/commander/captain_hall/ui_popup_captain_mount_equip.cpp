/*
 * Lets the player give one piece of equipment to one of the acquired captains. SetEquipItem stores
 * the piece id and Refresh rebuilds the list from pooled rows, one per captain, each painting its
 * cells from the hero. A tap on a row comes back through its callback to OnSelectEquipSlot, which
 * stores that captain's key. OnClickConfirm reads the key, tests the pair again, asks if needed
 * and passes both ids to SendEquip. The popup itself keeps only ids and looks the records up at
 * each step, since data events can rebuild the list in between.
 */
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/template_state.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/captain_hall_order.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using Mount = UiPopupCaptainMountEquip;
using Row = UiFrameCaptainMountInformation;
using Cell = UiFrameCaptainMountEquipmentItem;
using Hero = Data::Target::DataHero::Hero;
using Zov::Extension::ToLocalize;
namespace MountText = Zov::Scene::Ui::Extension;

// Runs once during static initialisation and ties each template field name to its member. A new
// widget member of the row or the popup needs a line here, one in the handwritten copy constructor
// and one in VisitReferences.
const bool kMountTypes = [] {
  Engine::TemplateTypes::Register<Cell>(Cell::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteSilhouette", &Cell::spriteSilhouette)
      .Field("spriteEmpty", &Cell::spriteEmpty)
      .Field("itemSlot", &Cell::itemSlot)
      .Field("widgetLock", &Cell::widgetLock)
      .Field("reddot", &Cell::reddot)
      .Field("widgetLevel", &Cell::widgetLevel)
      .Field("labelLevel", &Cell::labelLevel)
      .Field("spriteSelect", &Cell::spriteSelect);
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonSelect", &Row::buttonSelect)
      .Field("labelName", &Row::labelName)
      .Field("captain", &Row::captain)
      .Field("spriteSelected", &Row::spriteSelected)
      .Field("uiframeWeapon", &Row::uiframeWeapon)
      .Field("uiframeArmor", &Row::uiframeArmor)
      .Field("uiframeGlove", &Row::uiframeGlove)
      .Field("uiframeHelmet", &Row::uiframeHelmet)
      .Field("uiframePants", &Row::uiframePants)
      .Field("uiframeAccesory", &Row::uiframeAccesory);
  Engine::TemplateTypes::Register<Mount>(Mount::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &Mount::labelTitle)
      .Field("buttonClose", &Mount::buttonClose)
      .Field("buttonConfirm", &Mount::buttonConfirm)
      .Field("labelConfirm", &Mount::labelConfirm)
      .Field("widgetConfirmDisable", &Mount::widgetConfirmDisable)
      .Field("widgetPool", &Mount::widgetPool)
      .Field("uiframeCaptain", &Mount::uiframeCaptain)
      .Field("scrollView", &Mount::scrollView)
      .Field("table", &Mount::table);
  return true;
}();

// Accepts an unset reference, so a template without one of the optional widgets still works.
template <class W>
void MountShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// Returns a borrowed pointer, or null for an empty or unknown id. Use it within the call and look
// the id up again later, as each method of the popup does.
const Data::Source::Packet::EquipItem* MountPiece(const std::string& equipId) {
  if (equipId.empty()) return nullptr;
  auto inventory = Data::Manager::Common::HeroInventory();
  return inventory ? inventory->GetEquipItem(equipId) : nullptr;
}

std::shared_ptr<Hero> MountHero(const std::string& listKey) {
  if (listKey.empty()) return nullptr;
  auto heroes = Data::Manager::Common::HeroList();
  return heroes ? heroes->GetHeroByHeroListKey(listKey) : nullptr;
}

// A hero without a base item yields an empty key, which MountHero turns back into null.
std::string MountListKey(const Hero& hero) {
  const auto* base = hero.BaseItem();
  return base ? base->LIST_KEY : std::string();
}

// The toast of the first test the captain fails for the piece; empty when
// it may wear it.
std::string MountRefusal(const Hero& hero, const Data::Source::Packet::EquipItem& piece) {
  const auto* row = Zov::Table::Manager::item_base.GetItem(piece.item_key);
  // An item key without a table row gives code 0 and skips the level test below, while the slot
  // and departure tests still run.
  const int32_t code = row ? row->CODE : 0;
  // The order decides which toast is shown. A captain of level 10 whose slot opens at 20, offered
  // a piece that needs 30, is told about the slot and the number 20; the piece's level is
  // mentioned only once the slot is open.
  if (!hero.IsUnlcokEquipSlot(code)) {
    return Zov::Text::Format(ToLocalize(Mount::kTextSlotLocked), Hero::GetEquipSlotOpenLevel(code));
  }
  if (row && hero.Level() < row->LEVEL) return ToLocalize(Mount::kTextLevelTooLow);
  if (hero.IsDeparted()) return Zov::Text::Format(ToLocalize(Mount::kTextDeparted), Widgets::EscapeMarkup(hero.NickOrDefaultName()));
  return {};
}

}  // namespace

// ---- one slot ----

void Cell::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(spriteSilhouette), v(spriteEmpty), v(itemSlot), v(widgetLock), v(reddot), v(widgetLevel), v(labelLevel);
  v(spriteSelect);
}

// Call this before Set: the code chosen here is what Set uses to ask the hero about the slot, and
// it stays 0 until then.
Engine::Ref<Cell> Cell::SetEquipItemCode(int32_t code) {
  EquipCode = code;
  if (spriteSilhouette) spriteSilhouette->spriteName = MountText::ToEquipmentIconName(code);
  return Engine::Ref<Cell>(this);
}

// Paints one of three states: worn, open and empty, or locked. Each branch sets every widget that
// depends on the state, including the ones it hides, because the cell is reused for other captains
// and would otherwise keep parts of the previous state.
Engine::Ref<Cell> Cell::Set(const Hero& hero) {
  if (hero.HasEquipItem(EquipCode)) {
    const auto* piece = MountPiece(hero.GetEquipItem(EquipCode));
    const auto* row = piece ? Zov::Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
    MountShow(spriteEmpty, false);
    MountShow(spriteSilhouette, false);
    MountShow(widgetLevel, true);
    MountShow(widgetLock, false);
    // This is the LEVEL of the item's table row, the same number MountRefusal compares with the
    // hero's level, and 0 when the row is missing. In the locked state the same label shows the
    // level at which the slot opens.
    MountText::SetText(labelLevel, MountText::ToLevel(row ? row->LEVEL : 0));
    if (itemSlot) {
      // A worn id the inventory does not hold shows an empty item, not the
      // piece of the captain this pooled cell showed before.
      if (piece) {
        itemSlot->SetGrade(piece->item_key, piece->grade);
      } else {
        itemSlot->Clear();
      }
    }
    if (reddot) reddot->Set(UiReddot::State::None, 0);
  } else if (hero.IsUnlcokEquipSlot(EquipCode)) {
    MountShow(spriteEmpty, true);
    MountShow(spriteSilhouette, true);
    MountShow(widgetLevel, false);
    MountShow(widgetLock, false);
    if (itemSlot) itemSlot->Clear();
    auto inventory = Data::Manager::Common::HeroInventory();
    // The inventory is asked with this hero's level, so the same empty slot can show a dot for one
    // captain and none for another.
    const bool waiting = inventory && inventory->IsHaveCaptainEquip(EquipCode, hero.Level(), false);
    if (reddot) reddot->Set(waiting ? UiReddot::State::Dot : UiReddot::State::None, 0);
  } else {
    MountShow(spriteEmpty, false);
    MountShow(spriteSilhouette, true);
    MountShow(widgetLevel, true);
    MountShow(widgetLock, true);
    MountText::SetText(labelLevel, MountText::ToLevel(Hero::GetEquipSlotOpenLevel(EquipCode)));
    if (itemSlot) itemSlot->Clear();
    if (reddot) reddot->Set(UiReddot::State::None, 0);
  }
  return Engine::Ref<Cell>(this);
}

Engine::Ref<Cell> Cell::SetSelect(bool selected) {
  MountShow(spriteSelect, selected);
  return Engine::Ref<Cell>(this);
}

// ---- one captain ----

Row::UiFrameCaptainMountInformation(const UiFrameCaptainMountInformation& other)
    : UiFrame(other),
      buttonSelect(other.buttonSelect),
      labelName(other.labelName),
      captain(other.captain),
      spriteSelected(other.spriteSelected),
      uiframeWeapon(other.uiframeWeapon),
      uiframeArmor(other.uiframeArmor),
      uiframeGlove(other.uiframeGlove),
      uiframeHelmet(other.uiframeHelmet),
      uiframePants(other.uiframePants),
      uiframeAccesory(other.uiframeAccesory) {
  (void)kMountTypes;
}

// The slot list holds its own references to the cells besides the six named fields, so both are
// reported.
void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonSelect), v(labelName), v(captain), v(spriteSelected), v(uiframeWeapon), v(uiframeArmor), v(uiframeGlove);
  v(uiframeHelmet), v(uiframePants), v(uiframeAccesory);
  for (auto& cell : _uiframeEquipments) v(cell);
}

// Builds the list on first use and gives each cell its code then. A cell the template lacks is
// skipped, so callers must loop over the result and not index it by position: without gloves, the
// helmet moves from index 3 to index 2. The list order follows the named fields, not the numeric
// codes.
const std::vector<Engine::Ref<Cell>>& Row::Slots() {
  if (_uiframeEquipments.empty()) {
    const std::pair<int32_t, Engine::Ref<Cell>> cells[] = {{1601, uiframeWeapon}, {1603, uiframeArmor},
                                                           {1605, uiframeGlove},  {1602, uiframeHelmet},
                                                           {1604, uiframePants},  {1606, uiframeAccesory}};
    for (const auto& [code, cell] : cells) {
      if (!cell) continue;
      cell->SetEquipItemCode(code);
      _uiframeEquipments.push_back(cell);
    }
  }
  return _uiframeEquipments;
}

std::string Row::HeroListKey() const { return _hero ? MountListKey(*_hero) : std::string(); }

// Stores the hero before anything is painted, since HeroListKey and the tap handler read it from
// here. The same row is set again for another captain whenever the pool hands it out.
Engine::Ref<Row> Row::Set(const std::shared_ptr<Hero>& hero, const std::string& targetEquipItem) {
  _hero = hero;
  _targetEquipItem = targetEquipItem;
  if (!_bound) {
    _bound = true;
    Engine::Ref<Row> self(this);
    MountText::SetClickEvent(buttonSelect, [self] {
      // Hero and callback are both read at the moment of the tap, so SetOnSelectEquipSlot may be
      // called before or after Set. A row without a hero ignores the tap.
      if (self && self->_hero && self->_onSelectHero) self->_onSelectHero(self->HeroListKey());
    });
    // Bound once: the tap acts on whatever hero the row shows when it comes.
    Widgets::TemplateState::Keep(buttonSelect, Widgets::TemplateState::KeepHandlers);
  }
  // With a null hero the old name and cells stay on screen, but the key is now empty and taps do
  // nothing.
  if (!hero) return Engine::Ref<Row>(this);
  // A custom name is typed by the player.
  MountText::SetText(labelName, Widgets::EscapeMarkup(hero->NickOrDefaultName()));
  if (captain) captain->SetMyCaptain(hero->BaseItem(), true, false);
  for (const auto& cell : Slots()) cell->Set(*hero);
  return Engine::Ref<Row>(this);
}

Engine::Ref<Row> Row::SetOnSelectEquipSlot(OnSelect onSelect) {
  _onSelectHero = std::move(onSelect);
  return Engine::Ref<Row>(this);
}

// Marks the row and the one cell whose code matches. For 1603 only the armour cell lights up; for
// 0, which the popup passes when the item has no table row, no cell matches and only the row is
// marked.
Engine::Ref<Row> Row::Select(int32_t codeType) {
  MountShow(spriteSelected, true);
  for (const auto& cell : Slots()) cell->SetSelect(cell->EquipCode == codeType);
  return Engine::Ref<Row>(this);
}

Engine::Ref<Row> Row::UnSelect() {
  MountShow(spriteSelected, false);
  for (const auto& cell : Slots()) cell->SetSelect(false);
  return Engine::Ref<Row>(this);
}

// ---- the popup ----

Mount::UiPopupCaptainMountEquip(const UiPopupCaptainMountEquip& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm),
      labelConfirm(other.labelConfirm),
      widgetConfirmDisable(other.widgetConfirmDisable),
      widgetPool(other.widgetPool),
      uiframeCaptain(other.uiframeCaptain),
      scrollView(other.scrollView),
      table(other.table) {}

// Parked rows are reported as well as visible ones, because the popup keeps them for reuse and
// they are held in no other list here.
void Mount::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonConfirm), v(widgetConfirmDisable), v(widgetPool), v(uiframeCaptain);
  v(scrollView), v(table);
  for (auto& l : labelConfirm) v(l);
  for (auto& r : _visibleItems) v(r);
  for (auto& r : _poolItems) v(r);
}

void Mount::InitializePage() {
  PopupContent::InitializePage();
  // This row is the pattern Refresh clones from, so it stays hidden and is never one of the listed
  // captains.
  MountShow(uiframeCaptain, false);
  Engine::Ref<Mount> self(this);
  const Engine::Ref<UiFrame> frame(this);
  // Generic, because the two events below pass different data types. Any such event rebuilds the
  // rows and so drops the captain the player had chosen.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(frame, refresh, EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::HeroInventory>(frame, refresh, EventBind::WakeUpAndSleep);
  MountText::SetLocalized(labelTitle, kTextTitle);
  MountText::SetLocalized(labelConfirm, kTextConfirm);
  MountText::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  MountText::SetClickEvent(buttonConfirm, [self] {
    if (self) self->OnClickConfirm();
  });
}

void Mount::OnOpen() {
  PopupContent::OnOpen();
  // A frame later, once the opener's piece has laid the rows out: the
  // content's bounds are those rows, not the empty table of the opening.
  ExtensionUIScrollView::ResetPositionDelayed(scrollView);
}

void Mount::OnWakeUp() {
  PopupContent::OnWakeUp();
  Refresh();
}

// With the id cleared first, a Refresh that runs after closing finds no piece and lists nobody.
// The rows go back to the pool and serve the next opening.
void Mount::OnClose() {
  _equipId.clear();
  AllPush();
  PopupContent::OnClose();
}

// Refresh reads the stored id, so it must be set first. An empty or unknown id is accepted and
// leaves the list empty with the confirm button hidden.
Mount& Mount::SetEquipItem(const std::string& equipId) {
  _equipId = equipId;
  Refresh();
  // A new piece starts at the top of its captains.
  ExtensionUIScrollView::ResetPositionDelayed(scrollView);
  return *this;
}

// Moves every visible row to the pool, unmarked, so that none comes back with an old selection.
// Rows that no longer exist are dropped.
void Mount::AllPush() {
  for (auto& row : _visibleItems) {
    if (!row) continue;
    row->UnSelect();
    DevKit_::UI_::ParkOwnClone(row);
    // Without a pool widget the parked rows hang under the popup itself.
    row->transform()->SetParent(widgetPool ? widgetPool->transform() : transform(), false);
    _poolItems.push_back(row);
  }
  _visibleItems.clear();
}

void Mount::ShowConfirm() {
  MountShow(widgetConfirmDisable, _selectedHeroListKey.empty());
  MountShow(buttonConfirm, !_selectedHeroListKey.empty());
}

// Rebuilds the list from nothing. Parking the old rows first is what makes them available again:
// going from 5 captains to 7 reuses 5 rows and clones 2, and going back to 5 leaves 2 in the pool.
// The selection is cleared with them, since its mark is gone.
void Mount::Refresh() {
  AllPush();
  _selectedHeroListKey.clear();
  ShowConfirm();
  const auto* piece = MountPiece(_equipId);
  auto heroes = Data::Manager::Common::HeroList();
  if (piece && heroes && uiframeCaptain) {
    Engine::Ref<Mount> self(this);
    for (const auto& hero : CaptainHallOrder::SortedAccquired(*heroes)) {
      // The captain already wearing the piece is left out. A piece nobody wears has an empty
      // wearer id, and the first test keeps that from matching a hero whose own key is empty.
      if (!piece->equip_hero_id.empty() && MountListKey(*hero) == piece->equip_hero_id) continue;
      Engine::Ref<Row> row;
      if (!_poolItems.empty()) {
        row = _poolItems.back();
        _poolItems.pop_back();
      }
      // Also reached when the pooled reference turned out to be empty, in which case a new clone
      // replaces it.
      if (!row) {
        row = Engine::Instantiate(uiframeCaptain, table ? table->transform() : transform());
        if (!row) continue;
        // Its cells take their slot codes and silhouettes once: part of the
        // row as made, so before it is first handed out.
        row->Slots();

        // Set only when the row is made: the callback receives the key of the hero shown at the
        // time of the tap, so it stays right for every later reuse.
        row->SetOnSelectEquipSlot([self](const std::string& key) {
          if (self) self->OnSelectEquipSlot(key);
        });
      }
      row->transform()->SetParent(table ? table->transform() : transform(), false);
      row->transform()->localPosition({0, 0, 0});
      row->transform()->localScale({1, 1, 1});
      DevKit_::UI_::HandOutOwnClone(row);
      // Pooled rows come back in last in, first out order, so each is moved to the end to make the
      // sibling order follow the sorted captains.
      row->transform()->SetAsLastSibling();
      row->Set(hero, _equipId);

      row->UnSelect();
      _visibleItems.push_back(row);
    }
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIDepth(transform());
  }
  // Runs even when no row was added, so the table also settles after it has been emptied.
  if (table) table->Reposition();
}

// Takes a tap on a captain. A captain who may not wear the piece gets a toast and the earlier
// choice stays; if captain or piece can no longer be found, the choice stays too and only the
// confirm button is refreshed.
void Mount::OnSelectEquipSlot(const std::string& heroListKey) {
  auto hero = MountHero(heroListKey);
  const auto* piece = MountPiece(_equipId);
  if (hero && piece) {
    const std::string refusal = MountRefusal(*hero, *piece);
    if (!refusal.empty()) {
      Zov::UI::ShowToastMessage(refusal);
      ShowConfirm();
      return;
    }
    // The old mark is removed while the selected key still names the old row. Tapping the chosen
    // captain again unmarks the row and marks it anew.
    for (const auto& row : _visibleItems) {
      if (row && row->HeroListKey() == _selectedHeroListKey) row->UnSelect();
    }
    _selectedHeroListKey = heroListKey;
    const auto* item = Zov::Table::Manager::item_base.GetItem(piece->item_key);
    for (const auto& row : _visibleItems) {
      if (row && row->HeroListKey() == heroListKey) row->Select(item ? item->CODE : 0);
    }
  }
  ShowConfirm();
}

// There are three ways on from here. A free piece for an empty slot is sent at once, a free piece
// for a filled slot asks about the replacement, and a piece worn by another captain asks whether
// to take it from them.
void Mount::OnClickConfirm() {
  const auto* piece = MountPiece(_equipId);
  auto hero = MountHero(_selectedHeroListKey);
  if (!piece || !hero) return;
  // Tested again because the hero's state may have changed since the tap.
  const std::string refusal = MountRefusal(*hero, *piece);
  if (!refusal.empty()) {
    Zov::UI::ShowToastMessage(refusal);
    return;
  }
  const auto* item = Zov::Table::Manager::item_base.GetItem(piece->item_key);
  const int32_t code = item ? item->CODE : 0;
  // Copied for the dialogs' callbacks, which run later, when the popup's own selection may already
  // have been cleared by a Refresh.
  const std::string key = _selectedHeroListKey;
  // Closing forgets the piece: the call takes its id from here.
  const std::string equipId = _equipId;
  Engine::Ref<Mount> self(this);
  if (piece->equip_hero_id.empty()) {
    if (hero->HasEquipItem(code)) {
      // The worn piece comes off: asked first; the popup stays until the data refreshes it.
      Zov::UI::OpenMessageBoxOk(ToLocalize(kTextReplaceTitle), ToLocalize(kTextReplace), [self, key, equipId](Result result) {
        if (result == Result::Ok && self) SendEquip(Vantel::Framework::UI::Opening::Of(*self.Get()), key, equipId);
      });
      return;
    }
    // The page beneath has to be found before Close, while this popup is still open above it. The
    // request is then tied to that page and not to the popup being closed.
    const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
    Close();
    SendEquip(beneath, key, equipId);
    return;
  }
  // A wearer who is not in the hero list ends the action here, with no dialog and no request.
  auto wearer = MountHero(piece->equip_hero_id);
  if (!wearer) return;
  Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(kTextTakeFrom), Widgets::EscapeMarkup(wearer->NickOrDefaultName())),
                               [self, key, equipId, wearer](Result result) {
                                 if (result != Result::Yes || !self) return;
                                 // Checked when the player answers, not when the box opens, so a
                                 // captain who departs in between is noticed. The captured pointer
                                 // keeps the wearer's object alive until then.
                                 if (wearer->IsDeparted()) {
                                   Zov::UI::ShowToastMessage(Zov::Text::Format(
                                       ToLocalize(kTextWearerDeparted), Widgets::EscapeMarkup(wearer->NickOrDefaultName())));
                                   return;
                                 }
                                 const auto beneath = Zov::Scene::Ui::OpeningBeneath(*self.Get());
                                 self->Close();
                                 SendEquip(beneath, key, equipId);
                               });
}

// The name comes from the equipment in the answer, not from the popup's state. If the answer has
// no piece or the item has no table row, the toast is shown with an empty name.
void Mount::OnSuccessHeroEquip(Net::Web::Protocol::HeroEquip& call) {
  const auto* equip = call.Receive ? call.Receive->equip.get() : nullptr;
  const auto* row = equip ? Zov::Table::Manager::item_base.GetItem(equip->item_key) : nullptr;
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextMounted), row ? row->NAME() : std::string()));
}

// Static, and its callback captures nothing, so the answer can be handled after the popup is gone.
// An unsuccessful call shows no toast from here.
void Mount::SendEquip(const Vantel::Framework::UI::Opening& opening, const std::string& heroListKey,
                      const std::string& equipId) {
  using Call = Net::Web::Protocol::HeroEquip;
  // The toast is the player's answer, told whatever is open.
  Zov::Scene::Ui::SendThen(opening, std::make_shared<Call>(heroListKey, equipId),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) OnSuccessHeroEquip(call);
                           });
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
