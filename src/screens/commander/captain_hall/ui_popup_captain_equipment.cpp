/*
 * Fills a popup with one captain's choices for one equipment slot and sends the equip or release
 * the player picks. SetContent stores the captain's key and the slot; Refresh then reads the
 * inventory, sorts the matching pieces and hands them to pooled rows, which look their piece up
 * again and keep a copy. A change of the inventory or of the captain list runs Refresh again, so a
 * row may be given another piece at such a moment. For that reason a tap captures its keys and ids
 * by value before anything is asked or sent. A successful answer is told by a toast.
 */
#include "screens/commander/captain_hall/ui_popup_captain_equipment.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/station/laboratory_calls.h"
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
#include "platform/widgets/widget.h"
#include "screens/commander/commander_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using EquipPopup = UiPopupCaptainEquipment;
using EquipRow = UiPopupCaptainEquipmentItem;
using EquipEffectLine = UiPopupCaptainEquipmentEquipEffect;
using EquipMoveRow = UiPopupCaptainEquipmentMoveItem;
using Hero = Data::Target::DataHero::Hero;
using Zov::Extension::ToLocalize;
namespace EquipPopupText = Zov::Scene::Ui::Extension;

// Runs during static initialization and ties the template's field names to the members. A name and
// its member pointer have to stay paired, and a new widget member needs its own Field entry here
// to be bound by name. Awake and InitializePage mention the constant, which marks it as used.
const bool kCaptainEquipmentPopupTypes = [] {
  Engine::TemplateTypes::Register<EquipEffectLine>(EquipEffectLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelEffect", &EquipEffectLine::labelEffect)
      .Field("labelNumber", &EquipEffectLine::labelNumber);
  Engine::TemplateTypes::Register<EquipRow>(EquipRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelLevel", &EquipRow::labelLevel)
      .Field("labelSetName", &EquipRow::labelSetName)
      .Field("labelName", &EquipRow::labelName)
      .Field("labelStatus", &EquipRow::labelStatus)
      .Field("equipcaptain", &EquipRow::equipcaptain)
      .Field("buttonEquip", &EquipRow::buttonEquip)
      .Field("labelEquip", &EquipRow::labelEquip)
      .Field("buttonRelease", &EquipRow::buttonRelease)
      .Field("labelRelease", &EquipRow::labelRelease)
      .Field("widgetEffectPool", &EquipRow::widgetEffectPool)
      .Field("uiframeEffect", &EquipRow::uiframeEffect)
      .Field("tableEffect", &EquipRow::tableEffect)
      .Field("widgetPart", &EquipRow::widgetPart)
      .Field("spriteOffBg", &EquipRow::spriteOffBg)
      .Field("labelTitleOff", &EquipRow::labelTitleOff)
      .Field("labelDescOff", &EquipRow::labelDescOff)
      .Field("labelValueOff", &EquipRow::labelValueOff)
      .Field("labelTitleOn", &EquipRow::labelTitleOn)
      .Field("labelDescOn", &EquipRow::labelDescOn)
      .Field("labelValueOn", &EquipRow::labelValueOn);
  Engine::TemplateTypes::Register<EquipMoveRow>(EquipMoveRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelDescription", &EquipMoveRow::labelDescription)
      .Field("buttonMove", &EquipMoveRow::buttonMove)
      .Field("labelMove", &EquipMoveRow::labelMove);
  Engine::TemplateTypes::Register<EquipPopup>(EquipPopup::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &EquipPopup::buttonClose)
      .Field("labelTitle", &EquipPopup::labelTitle)
      .Field("widgetPool", &EquipPopup::widgetPool)
      .Field("uiframeItem", &EquipPopup::uiframeItem)
      .Field("uiscrollview", &EquipPopup::uiscrollview)
      .Field("table", &EquipPopup::table)
      .Field("uiframeMoveItem", &EquipPopup::uiframeMoveItem);
  return true;
}();

// Labels, buttons and whole frames all go through this one helper. An empty Ref is skipped, so a
// template without the part does no harm here.
template <class W>
void ShowEquipPopupPart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

// An index past the end gives an empty Ref instead of a read beyond the vector. The label lists
// are separate from widgetPart and may be shorter than it.
template <class T>
Engine::Ref<T> EquipPopupAt(const std::vector<Engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i] : Engine::Ref<T>();
}

// Resolves a key at the moment of use, so callers work with the hero the list holds now. An empty
// key, as on a piece nobody wears, gives nullptr without a lookup, and so does a missing hero
// list.
std::shared_ptr<Hero> EquipPopupHero(const std::string& heroListKey) {
  if (heroListKey.empty()) return nullptr;
  auto heroes = Data::Manager::Common::HeroList();
  return heroes ? heroes->GetHeroByHeroListKey(heroListKey) : nullptr;
}

// The same key a piece carries in equip_hero_id, so the two can be compared directly to tell who
// wears it. It is also what the equip and release calls send. A hero without a base row gives an
// empty key.
std::string HeroListKeyOf(const Hero& hero) {
  const auto* base = hero.BaseItem();
  return base ? base->LIST_KEY : std::string();
}

// Names end up inside labels, toasts and message boxes, so markup in them is escaped before it is
// joined with the localized text.
std::string EscapedName(const Hero& hero) { return Widgets::EscapeMarkup(hero.NickOrDefaultName()); }

// The name comes from the item table by item_key. With no piece or an unknown key the toast is
// still shown, with an empty name in its place.
void ToastWithEquipName(int32_t text, const Data::Source::Packet::EquipItem* equip) {
  const auto* row = equip ? Table::Manager::item_base.GetItem(equip->item_key) : nullptr;
  Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(text), row ? row->NAME() : std::string()));
}

// Puts the piece on the captain; the answer closes the popups while
// `opening` lasts. The toast is the player's answer, told whatever is open
// (the row may show another piece by then): the answer's piece, else the one
// the inventory held at the send.
void SendHeroEquip(const Vantel::Framework::UI::Opening& opening, const std::string& heroKey,
                   const std::string& equipId) {
  using Call = Net::Web::Protocol::HeroEquip;
  // The inventory is read before the send, since by the time of the answer it may hold other
  // records.
  const auto inventory = Data::Manager::Common::HeroInventory();
  const auto* held = inventory ? inventory->GetEquipItem(equipId) : nullptr;
  // The lambda needs a copy of its own: the raw pointer leads into the inventory and may not
  // outlive a change there.
  auto sent = held ? std::make_shared<const Data::Source::Packet::EquipItem>(*held) : nullptr;
  Zov::Scene::Ui::SendThen(opening, std::make_shared<Call>(heroKey, equipId),
                           [sent](Call& call, const Vantel::Framework::UI::Opening&) {
                             // A failed call raises no toast from here.
                             if (!call.IsSuccess()) return;
                             const auto* answered = call.Receive ? call.Receive->equip.get() : nullptr;
                             ToastWithEquipName(EquipRow::kTextEquipped, answered ? answered : sent.get());
                           },
                           nullptr, [](Call&) { EquipRow::OnSuccessHeroEquip(); });
}

}  // namespace

// ---- one effect line ----

void EquipEffectLine::VisitReferences(Engine::ReferenceVisitor& v) {
  // The visitor sees just what is passed to it, so a Ref member added to the class has to be added
  // here as well as to the registration.
  UiFrame::VisitReferences(v);
  v(labelEffect), v(labelNumber);
}

// The grade does two jobs: it picks the ability value shown in labelNumber and the colour of both
// labels. A null skillItem blanks the texts, so a reused line keeps nothing of its last skill.
EquipEffectLine& EquipEffectLine::Set(const Table::skill_equipTableItem* skillItem, int32_t grade) {
  EquipPopupText::SetText(labelEffect, skillItem ? skillItem->DESC() : std::string());
  EquipPopupText::SetText(labelNumber, skillItem ? skillItem->GetAbilityString(grade) : std::string());
  EquipPopupText::SetColorEquipGrade(labelEffect, grade);
  EquipPopupText::SetColorEquipGrade(labelNumber, grade);
  return *this;
}

// ---- one equipment ----

void EquipRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelLevel), v(labelSetName), v(labelName), v(labelStatus), v(equipcaptain), v(buttonEquip), v(labelEquip),
      v(buttonRelease), v(labelRelease), v(widgetEffectPool), v(uiframeEffect), v(tableEffect);
  for (auto& w : widgetPart) v(w);
  for (auto& s : spriteOffBg) v(s);
  // Walks the lists by pointer, so the Refs themselves are visited and not copies of them.
  for (auto* list : {&labelTitleOff, &labelDescOff, &labelValueOff, &labelTitleOn, &labelDescOn, &labelValueOn}) {
    for (auto& l : *list) v(l);
  }
  // Lines waiting in the pool are visited like the visible ones, because the row still holds them
  // for reuse.
  for (auto& e : _visibleEffects) v(e);
  for (auto& e : _poolEffects) v(e);
}

void EquipRow::Awake() {
  UiFrame::Awake();
  (void)kCaptainEquipmentPopupTypes;
  // The effect frame is only the template Set clones from, so it is hidden and does not show up as
  // a line itself.
  if (uiframeEffect) uiframeEffect->sceneObject()->SetActive(false);
  EquipPopupText::SetLocalized(labelRelease, kTextRelease);
  // The handlers hold a Ref and test it before use, rather than capturing a bare this.
  Engine::Ref<EquipRow> self(this);
  EquipPopupText::SetClickEvent(buttonEquip, [self] {
    if (self) self->OnClickEquip();
  });
  EquipPopupText::SetClickEvent(buttonRelease, [self] {
    if (self) self->OnClickRelease();
  });
}

// Empty until Set has found a piece, and again after a Set whose id is not in the inventory.
std::string EquipRow::EquipId() const { return _equipItem ? _equipItem->id : std::string(); }

// Takes the shown lines out of the table and keeps them for the next Set, which is cheaper than
// cloning again. Moving them to another parent matters: a line left under tableEffect would remain
// among the children of the table that is laid out next.
void EquipRow::AllPush() {
  for (auto& line : _visibleEffects) {
    // An empty Ref is dropped here, as the clear below removes it from the visible list without
    // its entering the pool.
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    line->transform()->SetParent(widgetEffectPool ? widgetEffectPool->transform() : transform(), false);
    _poolEffects.push_back(line);
  }
  _visibleEffects.clear();
}

// Called for a fresh clone and for a row that showed another piece before. The old effect lines go
// back first, then the hero and the piece are looked up again, and the texts follow from those. A
// missing piece leads to empty names and no effects instead of leftovers from the last use.
EquipRow& EquipRow::Set(const std::string& heroListKey, const std::string& equipId) {
  AllPush();
  _hero = EquipPopupHero(heroListKey);
  auto inventory = Data::Manager::Common::HeroInventory();
  const auto* equip = inventory ? inventory->GetEquipItem(equipId) : nullptr;
  // GetItem below and the click handlers read this copy, so a change of the inventory cannot pull
  // the record away from under the row.
  _equipItem = equip ? std::make_shared<const Data::Source::Packet::EquipItem>(*equip) : nullptr;
  const auto* row = _equipItem ? Table::Manager::item_base.GetItem(_equipItem->item_key) : nullptr;
  if (equipcaptain) equipcaptain->SetEquip(_equipItem.get());
  EquipPopupText::SetText(labelLevel, Zov::Text::Format(ToLocalize(kTextLevel), row ? row->LEVEL : 0));
  EquipPopupText::SetText(labelName, row ? row->NAME() : std::string());
  // A missing hero or item row counts as too low a level. Otherwise equality is enough: a captain
  // of level 30 meets a piece of LEVEL 30, while one of level 29 does not.
  const bool levelShort = !_hero || !row || _hero->Level() < row->LEVEL;
  if (levelShort) {
    EquipPopupText::SetColorNotEnough(labelLevel);
  } else {
    EquipPopupText::SetColorEnough(labelLevel);
  }
  if (buttonEquip) buttonEquip->SetGrayScaler(levelShort);

  const int32_t grade = _equipItem ? _equipItem->grade : 1;
  if (row) {
    // The table may give several skills for one item, and they become one line apiece, in the
    // table's order.
    for (const auto* skill : Table::Manager::skill_equip.GetSkillEquip(row->KEY)) {
      Engine::Ref<EquipEffectLine> line;
      // Pops until a live line turns up, so empty Refs in the pool are thrown away on the way.
      while (!line && !_poolEffects.empty()) {
        line = _poolEffects.back();
        _poolEffects.pop_back();
      }
      const auto parent = tableEffect ? tableEffect->transform() : transform();
      // Cloning happens only once the pool has run out. A row that showed three effects and now
      // shows two takes both from the pool and leaves one there; going to four later would use the
      // three and clone one.
      if (!line && uiframeEffect) line = Engine::Instantiate(uiframeEffect, parent);
      if (!line) continue;
      line->transform()->SetParent(parent, false);
      // A pooled line comes from under another parent, so position and scale are put back to
      // neutral before the table lays it out.
      line->transform()->localPosition({0, 0, 0});
      line->transform()->localScale({1, 1, 1});
      DevKit_::UI_::HandOutOwnClone(line);
      // From here on AllPush can find the line again; one missing from this list would not return
      // to the pool.
      _visibleEffects.push_back(line);
      line->Set(skill, grade);
    }
  }
  // The layout runs once, after the last line has been added.
  if (tableEffect) tableEffect->Reposition();

  // The set is found in two steps: the item's KEY leads to its equip info, and the SET_KEY there
  // leads to the set row. Either lookup may come up empty, which leaves setRow null.
  const auto* info = row ? Table::Manager::item_captain_equip_info.GetItem(row->KEY) : nullptr;
  const auto* setRow = info ? Table::Manager::item_captain_equip_set.GetItem(info->SET_KEY) : nullptr;
  EquipPopupText::SetText(labelSetName, "[" + (setRow ? ToLocalize(setRow->NAME_) : std::string()) + "]");
  // With no set the loop below runs over this empty list: no index is in range, so the parts are
  // hidden without a branch of their own.
  static const std::vector<Table::item_captain_equip_setTableItem::Option> kNoOptions;
  const auto& options = setRow ? setRow->Options() : kNoOptions;
  // The template's parts set the count, not the options. With four parts and three options the
  // part at index 3 is hidden, which also clears what an earlier piece showed there.
  for (size_t i = 0; i < widgetPart.size(); ++i) {
    const auto* ability = i < options.size() ? Table::Manager::ability_base.GetItem(options[i].AbilityKey) : nullptr;
    ShowEquipPopupPart(widgetPart[i], ability != nullptr);
    // The labels of a hidden part are left as they are, since nobody sees them.
    if (!ability) continue;
    EquipPopupText::SetText(EquipPopupAt(labelTitleOff, i),
                            Zov::Text::Format(ToLocalize(kTextPieces), options[i].PieceCount));
    EquipPopupText::SetText(EquipPopupAt(labelDescOff, i), ToLocalize(ability->DESC1_));
    // The pattern gives up to three decimals and no trailing zeros, so 12.5 stays "12.5" and 3
    // stays "3". DESC2_ names the text put right behind the number, and 0 there means none.
    EquipPopupText::SetText(EquipPopupAt(labelValueOff, i),
                            Zov::Text::FormatValues("{0:0.###}{1}", options[i].AbilityValue,
                                                    ability->DESC2_ == 0 ? std::string() : ToLocalize(ability->DESC2_)));
  }
  // Comes last because it reads _hero and _equipItem, which were set above.
  RefreshEquipState();
  return *this;
}

// Picks one of three looks: the piece is free, worn by this captain, or worn by another. The
// release button shows in the second case alone, and in the other two the equip button takes its
// place.
void EquipRow::RefreshEquipState() {
  const std::string wearerKey = _equipItem ? _equipItem->equip_hero_id : std::string();
  // A row without a piece also lands here, because its wearer key is empty.
  if (wearerKey.empty()) {
    ShowEquipPopupPart(buttonEquip, true);
    ShowEquipPopupPart(buttonRelease, false);
    // Blanked on purpose: a pooled row may still carry the wearer's name of its last piece.
    EquipPopupText::SetText(labelStatus, std::string());
    const auto* row = _equipItem ? Table::Manager::item_base.GetItem(_equipItem->item_key) : nullptr;
    // The item's CODE stands for the slot here, the same value Refresh filters by. A free piece
    // therefore offers a replacement if the captain already wears something in that slot, and a
    // plain equip if not.
    const bool replaces = _hero && row && _hero->HasEquipItem(row->CODE);
    EquipPopupText::SetLocalized(labelEquip, replaces ? kTextReplace : kTextEquip);
    return;
  }
  const auto wearer = EquipPopupHero(wearerKey);
  // A wearer no longer found in the hero list leaves the name empty, and the worn text is shown
  // all the same.
  EquipPopupText::SetText(labelStatus, (wearer ? EscapedName(*wearer) : std::string()) + " " + ToLocalize(kTextWorn));
  ShowEquipPopupPart(labelStatus, true);
  // Compares keys and not hero objects, so it holds even if the list has handed out a new object
  // for the same captain.
  if (_hero && wearerKey == HeroListKeyOf(*_hero)) {
    ShowEquipPopupPart(buttonEquip, false);
    ShowEquipPopupPart(buttonRelease, true);
    EquipPopupText::SetColor(labelStatus, kColorWornHere);
    return;
  }
  ShowEquipPopupPart(buttonEquip, true);
  ShowEquipPopupPart(buttonRelease, false);
  // Worn by someone else: the button takes the piece over from that captain, after the question in
  // OnClickEquip.
  EquipPopupText::SetLocalized(labelEquip, kTextReplace);
  EquipPopupText::SetColor(labelStatus, kColorWornElsewhere);
}

// Sorts a tap into four ends: a toast if this captain has departed, a question if the slot is
// taken, a question if another captain wears the piece, or the send at once. Without a hero or a
// piece the tap does nothing.
void EquipRow::OnClickEquip() {
  if (!_hero || !_equipItem) return;
  const auto hero = _hero;
  // What a box asks about is taken at the tap: a change of the inventory or
  // of the captains while the box is up rebuilds the list from the pool, and
  // this row may then show another piece. The answer goes for the opening
  // of the tap, so it is dropped once the row shows something else.
  const std::string heroKey = HeroListKeyOf(*hero);
  const std::string equipId = _equipItem->id;
  const auto asked = Vantel::Framework::UI::Opening::Of(*this);
  if (_equipItem->equip_hero_id.empty()) {
    if (hero->IsDeparted()) {
      Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextDeparted), EscapedName(*hero)));
      return;
    }
    const auto* row = Table::Manager::item_base.GetItem(_equipItem->item_key);
    // The slot is looked at when tapped, not when drawn, so the question follows what the captain
    // wears now.
    if (row && hero->HasEquipItem(row->CODE)) {
      Zov::UI::OpenMessageBoxOk(ToLocalize(kTextReplaceTitle), ToLocalize(kTextReplaceMessage),
                                [asked, heroKey, equipId](Result result) {
                                  if (result == Result::Ok) SendHeroEquip(asked, heroKey, equipId);
                                });
      return;
    }
    SendHeroEquip(asked, heroKey, equipId);
    return;
  }
  if (hero->IsDeparted()) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextDeparted), EscapedName(*hero)));
    return;
  }
  const auto wearer = EquipPopupHero(_equipItem->equip_hero_id);
  // Nothing to take over if the wearer cannot be found, or if it is this very captain; the release
  // button covers that case.
  if (!wearer || _equipItem->equip_hero_id == heroKey) return;
  Zov::UI::OpenMessageBoxYesNo("", Zov::Text::Format(ToLocalize(kTextTakeFrom), EscapedName(*wearer)),
                               [asked, heroKey, equipId, wearer](Result result) {
                                 if (result != Result::Yes) return;
                                 // Asked at the answer and not at the tap, as the wearer may have
                                 // departed while the box was up. The captured shared_ptr keeps
                                 // the wearer alive until then.
                                 if (wearer->IsDeparted()) {
                                   Zov::UI::ShowToastMessage(
                                       Zov::Text::Format(ToLocalize(kTextWearerDeparted), EscapedName(*wearer)));
                                   return;
                                 }
                                 SendHeroEquip(asked, heroKey, equipId);
                               });
}

// Goes out without a question, unlike a replacement. The lambda takes its own share of _equipItem,
// so the tapped piece stays readable for the toast even after Set has given the row another one.
void EquipRow::OnClickRelease() {
  if (!_hero || !_equipItem) return;
  if (_hero->IsDeparted()) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextDeparted), EscapedName(*_hero)));
    return;
  }
  using Call = Net::Web::Protocol::HeroRelease;
  // The toast is the player's answer, told whatever is open (the row may be
  // handed another piece by then): the answer's piece, else the one tapped.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
                           std::make_shared<Call>(HeroListKeyOf(*_hero), _equipItem->id),
                           [tapped = _equipItem](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (!call.IsSuccess()) return;
                             const auto* answered = call.Receive ? call.Receive->equip.get() : nullptr;
                             ToastWithEquipName(kTextReleased, answered ? answered : tapped.get());
                           },
                           nullptr, [](Call&) { OnSuccessHeroRelease(); });
}

// Static, because the answer can arrive when the row that sent the call no longer shows the piece,
// and nothing of a row is needed to close the popups.
void EquipRow::OnSuccessHeroEquip() { Zov::UI::CloseAllPopUp(); }

void EquipRow::OnSuccessHeroRelease() { Zov::UI::CloseAllPopUp(); }

// ---- the way to crafting ----

void EquipMoveRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelDescription), v(buttonMove), v(labelMove);
}

// The texts and the target are fixed, so they are set once here and Refresh only has to place the
// row and show it.
void EquipMoveRow::Awake() {
  UiFrame::Awake();
  (void)kCaptainEquipmentPopupTypes;
  EquipPopupText::SetLocalized(labelDescription, kTextDescription);
  EquipPopupText::SetLocalized(labelMove, kTextMove);
  EquipPopupText::SetClickEvent(buttonMove, [] {
    // Closing comes first; the other way round, CloseAllPopUp could also act on what the crafting
    // call brings up.
    Zov::UI::CloseAllPopUp();
    Commander::OpenCraftingCaptain();
  });
}

// ---- the popup ----

void EquipPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelTitle), v(widgetPool), v(uiframeItem), v(uiscrollview), v(table), v(uiframeMoveItem);
  // Visible and pooled rows are both held by the popup, so both lists are visited.
  for (auto& r : _visibleItems) v(r);
  for (auto& r : _poolItems) v(r);
}

// One-time setup: hides the templates, binds the events and wires the close button. The list
// itself is filled later, by SetContent.
void EquipPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kCaptainEquipmentPopupTypes;
  // uiframeItem is only cloned from and stays hidden, whereas uiframeMoveItem is the real last
  // row, which Refresh shows again.
  ShowEquipPopupPart(uiframeItem, false);
  ShowEquipPopupPart(uiframeMoveItem, false);
  Engine::Ref<EquipPopup> self(this);
  // Shared by both bindings below. The IsOpened test keeps an event from rebuilding rows in a
  // popup that is not open.
  auto refresh = [self] {
    if (self && self->IsOpened()) self->Refresh();
  };
  EventHandlerExtensions::BindEvent<Data::Target::HeroInventory>(
      Engine::Ref<UiFrame>(this), [refresh](const auto&) { refresh(); }, EventBind::OpenAndClose);
  // The captains matter to the list as well: level decides the order and the colours, and names
  // appear in the status of worn pieces.
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::HeroList>(
      Engine::Ref<UiFrame>(this), [refresh](const auto&) { refresh(); }, EventBind::OpenAndClose);
  EquipPopupText::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  EquipPopupText::SetLocalized(labelTitle, kTextTitle);
}

void EquipPopup::OnOpen() {
  PopupContent::OnOpen();
  // The rows come with SetContent, after the open: the view goes back to its
  // start once they are laid out (an empty view has no start).
  _resetScrollPending = true;
}

void EquipPopup::OnClose() {
  // Rows go back to the pool while closing, so the next opening starts from an empty list and
  // reuses them.
  AllPush();
  PopupContent::OnClose();
}

// Has to run before the list shows anything, as Refresh works from the two values stored here. It
// keeps the key and not the hero, so later refreshes look up the captain's current state.
EquipPopup& EquipPopup::SetContent(const Hero& hero, int32_t equipType) {
  _heroListKey = HeroListKeyOf(hero);
  _equipType = equipType;
  Refresh();
  return *this;
}

// The move row is hidden along with the rest but not pooled, because there is just one and it is
// not a clone.
void EquipPopup::AllPush() {
  for (auto& row : _visibleItems) {
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    row->transform()->SetParent(widgetPool ? widgetPool->transform() : transform(), false);
    _poolItems.push_back(row);
  }
  _visibleItems.clear();
  ShowEquipPopupPart(uiframeMoveItem, false);
}

// Rebuilds the whole list instead of patching it: rows to the pool, pieces collected and sorted,
// rows handed out, move row last, then the layout. An unknown captain gives a list with the move
// row alone.
void EquipPopup::Refresh() {
  AllPush();
  const auto hero = EquipPopupHero(_heroListKey);
  const auto parent = table ? table->transform() : transform();
  if (hero) {
    // Points into the inventory and the item table without copying, so entries must not be kept
    // beyond this call.
    struct Entry {
      const Data::Source::Packet::EquipItem* equip;
      const Table::item_baseTableItem* row;
    };
    std::vector<Entry> entries;
    if (auto inventory = Data::Manager::Common::HeroInventory()) {
      for (const auto& entry : inventory->equips) {
        const auto* row = Table::Manager::item_base.GetItem(entry.second.item_key);
        // Pieces whose item has no table row are left out, which lets the sort below use row
        // without a null test.
        if (row && row->CODE == _equipType) entries.push_back({&entry.second, row});
      }
    }
    const int32_t level = hero->Level();
    // Not empty at this point, since EquipPopupHero finds no hero for an empty key. A free piece,
    // with its empty equip_hero_id, therefore cannot pass for one this captain wears.
    const std::string key = _heroListKey;
    // The first difference decides. For a captain of level 30 wearing a LEVEL 10 piece, that piece
    // leads, then come a free 30, a free 20, a 30 worn by another captain, and last a free 40.
    // Pieces equal in all respects keep the inventory's order, because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
      const bool wornA = a.equip->equip_hero_id == key, wornB = b.equip->equip_hero_id == key;
      if (wornA != wornB) return wornA;
      const bool usableA = level >= a.row->LEVEL, usableB = level >= b.row->LEVEL;
      if (usableA != usableB) return usableA;
      const bool freeA = a.equip->equip_hero_id.empty(), freeB = b.equip->equip_hero_id.empty();
      if (freeA != freeB) return freeA;
      if (a.row->LEVEL != b.row->LEVEL) return a.row->LEVEL > b.row->LEVEL;
      return a.equip->grade > b.equip->grade;
    });
    for (const auto& entry : entries) {
      Engine::Ref<EquipRow> row;
      // Same reuse as for the effect lines: the pool first, and a clone only if it has nothing
      // left.
      while (!row && !_poolItems.empty()) {
        row = _poolItems.back();
        _poolItems.pop_back();
      }
      if (!row && uiframeItem) row = Engine::Instantiate(uiframeItem, parent);
      if (!row) continue;
      row->transform()->SetParent(parent, false);
      row->transform()->localPosition({0, 0, 0});
      row->transform()->localScale({1, 1, 1});
      DevKit_::UI_::HandOutOwnClone(row);
      _visibleItems.push_back(row);

      // Passes the id and not the record, so the row makes its own lookup and copy.
      row->Set(_heroListKey, entry.equip->id);
    }
  }
  if (uiframeMoveItem) {
    uiframeMoveItem->transform()->SetParent(parent, false);
    // Needs doing on each refresh: rows just put under the same parent would otherwise come after
    // this one.
    uiframeMoveItem->transform()->SetAsLastSibling();
    uiframeMoveItem->sceneObject()->SetActive(true);
  }
  // Waits until the rows and the move row are in place, so one pass lays out the full list.
  if (table) table->Reposition();
  // Only the first refresh after an opening moves the view. Later ones, caused by an inventory or
  // captain change, leave the player's scroll position alone.
  if (_resetScrollPending && uiscrollview) {
    uiscrollview->ResetPosition();
    _resetScrollPending = false;
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
