/*
 * Lets the player fill four slots with matching equipment, merges them through one server call and
 * shows the piece that comes back. The compose popup keeps four ids, the first set by SetContent;
 * a click on another slot opens the pick popup, whose callback brings the chosen id to OnPicked.
 * Once no id is empty, OnClickCompose sends all four, closes the open popups on success and opens
 * the result popup with the returned piece. InitializePage sets fixed texts and click handlers,
 * while SetContent brings in the data, so an opened popup needs both. Pieces are looked up by id
 * at each step, since the inventory may change between clicks.
 */
#include "screens/commander/locker/ui_popup_locker_equip_compose.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_equip.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Locker::Popup {

namespace {

using Compose = UiPopupLockerEquipCompose;
using Pick = UiPopupLockerEquipPick;
using ComposeResult = UiPopupLockerEquipComposeResult;
using Piece = Zov::Data::Source::Packet::EquipItem;
using Zov::Extension::ToLocalize;
namespace Protocol = Zov::Net::Web::Protocol;

// OnClickCompose passes indexes 0 to 3 to CraftingCombine one by one, so this number cannot change
// without that call changing too.
constexpr size_t kComposeSlots = 4;

// The flag's value is not used; its initializer registers the three popups when this file's
// globals are set up. Each entry ties a field name to a member pointer, so a new template-filled
// member needs its own entry here.
const bool kComposeTypes = [] {
  Engine::TemplateTypes::Register<Compose>(Compose::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &Compose::labelTitle)
      .Field("buttonClose", &Compose::buttonClose)
      .Field("buttonSlot", &Compose::buttonSlot)
      .Field("itemSlot", &Compose::itemSlot)
      .Field("labelName", &Compose::labelName)
      .Field("labelLevel", &Compose::labelLevel)
      .Field("itemResult", &Compose::itemResult)
      .Field("labelWarnDesc", &Compose::labelWarnDesc)
      .Field("buttonCompose", &Compose::buttonCompose)
      .Field("labelCompose", &Compose::labelCompose);
  Engine::TemplateTypes::Register<Pick>(Pick::FullName)
      .Inherits<PopupContent>()
      .Field("labelNeedDesc", &Pick::labelNeedDesc)
      .Field("labelEmpty", &Pick::labelEmpty)
      .Field("equip", &Pick::equip)
      .Field("uiscrollview", &Pick::uiscrollview)
      .Field("grid", &Pick::grid);
  Engine::TemplateTypes::Register<ComposeResult>(ComposeResult::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &ComposeResult::labelTitle)
      .Field("buttonClose", &ComposeResult::buttonClose)
      .Field("labelComposeComplete", &ComposeResult::labelComposeComplete)
      .Field("item", &ComposeResult::item)
      .Field("widgetSkill", &ComposeResult::widgetSkill)
      .Field("labelDetail", &ComposeResult::labelDetail)
      .Field("labelValue", &ComposeResult::labelValue)
      .Field("labelName", &ComposeResult::labelName)
      .Field("labelLevel", &ComposeResult::labelLevel)
      .Field("buttonConfirm", &ComposeResult::buttonConfirm)
      .Field("labelConfirm", &ComposeResult::labelConfirm)
      .Field("buttonShare", &ComposeResult::buttonShare);
  return true;
}();

// Null references are skipped, so a template that leaves a part unset does no harm. It switches
// the scene object that carries the widget, not the widget itself.
template <class W>
void ShowComposePart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Callers use the returned pointer at once and keep only the id across clicks and server replies.
// They all have to expect null, which is also the result when there is no inventory yet.
const Piece* ComposePiece(const std::string& id) {
  const auto inventory = Data::Manager::Common::HeroInventory();
  return inventory ? inventory->GetEquipItem(id) : nullptr;
}

// Passes a null piece on as a null row, so ComposeRow(ComposePiece(id)) needs a single check at
// the end.
const Table::item_baseTableItem* ComposeRow(const Piece* piece) {
  return piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
}

// The callers pass guild as a flag: 1 when the player chose the guild, 0 for sharing with
// everyone.
void SendShareEquipment(const std::string& equipId, int32_t guild) {
  Net::Web::Manager::Send(std::make_shared<Protocol::ShareEquipment>(equipId, guild));
}

}  // namespace

// ---- compose ----

void Compose::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // A Ref member added to the class must be added here as well, or the visitor will not see it.
  // _pickedEquipList holds plain strings and needs no visit.
  v(labelTitle), v(buttonClose), v(labelName), v(labelLevel), v(itemResult), v(labelWarnDesc), v(buttonCompose),
      v(labelCompose);
  for (auto& b : buttonSlot) v(b);
  for (auto& i : itemSlot) v(i);
}

void Compose::InitializePage() {
  PopupContent::InitializePage();
  // The handlers capture a Ref and test it at each click instead of relying on a bare this,
  // because they can outlast the popup's use.
  Engine::Ref<Compose> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelWarnDesc, kTextWarn);
  Extension::SetLocalized(labelCompose, kTextCompose);
  // The member is an ElementButton because RefreshComposeButton needs its SetGrayScaler; the click
  // helper is given a Ref to the plain Button, built from the raw pointer.
  Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonCompose.Get()), [self] {
    if (self) self->OnClickCompose();
  });
  // Slots 1 to 3 open the pick popup, by their pick button or their card.
  for (size_t slot = 1; slot < kComposeSlots; ++slot) {
    // The slot number is captured by value, so each handler keeps its own number after the loop
    // has moved on.
    const auto open = [self, slot] {
      if (self) self->OpenPick(slot);
    };
    // Nothing in this class sizes buttonSlot or itemSlot, so each index is checked against the
    // vector's length before use.
    if (slot < buttonSlot.size()) Extension::SetClickEvent(buttonSlot[slot], open);
    if (slot < itemSlot.size() && itemSlot[slot]) {
      // OnPicked hides the pick button of a filled slot, so from then on the card's own button is
      // the way to change the choice. A card without a Button component simply gets no handler.
      if (auto button = itemSlot[slot]->sceneObject()->GetComponent<Widgets::Button>()) {
        Extension::SetClickEvent(Engine::Ref<Widgets::Button>(button), open);
      }
    }
  }
}

// Starts the popup over for one piece. The name colour and the result card use the piece's grade
// plus one: a grade 2 piece is announced as grade 3, while its own card in slot 0 stays at grade
// 2. If the piece is not found, the name is empty and the level is 0.
void Compose::SetContent(const std::string& equipItemId) {
  const Piece* piece = ComposePiece(equipItemId);
  const auto* row = ComposeRow(piece);
  const int32_t grade = piece ? piece->grade : 1;
  if (labelName) {
    labelName->text(row ? row->NAME() : std::string());
    Extension::SetColorEquipGrade(labelName, grade + 1);
  }
  // A preview only: the same item key, one grade up. The piece shown after composing comes from
  // the server's answer instead.
  if (itemResult && row) itemResult->SetGrade(row->KEY, grade + 1);
  if (labelLevel) labelLevel->text(Extension::ToLevel(row ? row->LEVEL : 0));
  // Drops the picks of an earlier call, so the popup can be filled again for another piece. It has
  // to happen before RefreshComposeButton, which reads this list.
  _pickedEquipList.assign(kComposeSlots, std::string());
  _pickedEquipList[0] = equipItemId;
  // Each slot shows either its card or its pick button: slot 0 starts with the card, slots 1 to 3
  // with the button.
  for (size_t slot = 0; slot < kComposeSlots; ++slot) {
    const bool filled = slot == 0;
    if (slot < buttonSlot.size()) ShowComposePart(buttonSlot[slot], !filled);
    if (slot < itemSlot.size()) {
      ShowComposePart(itemSlot[slot], filled);
      if (filled && itemSlot[slot] && piece) itemSlot[slot]->SetGrade(piece->item_key, piece->grade);
    }
  }
  RefreshComposeButton();
}

// One empty id is enough to grey the button, so it is called after each change to the list. Right
// after SetContent three ids are empty and the button starts grey.
void Compose::RefreshComposeButton() {
  const bool incomplete =
      std::any_of(_pickedEquipList.begin(), _pickedEquipList.end(), [](const std::string& id) { return id.empty(); });
  if (buttonCompose) buttonCompose->SetGrayScaler(incomplete);
}

void Compose::OpenPick(size_t slot) {
  // The piece in slot 0 sets the level, grade and kind that the others must match. If it has left
  // the inventory or has no table row, no pick popup opens.
  const Piece* piece = ComposePiece(_pickedEquipList.empty() ? std::string() : _pickedEquipList[0]);
  const auto* row = ComposeRow(piece);
  if (!piece || !row) return;
  auto pick = Zov::UI_::OpenPopUp<Pick>(true, true);
  if (!pick) return;
  Engine::Ref<Compose> self(this);
  // The whole list goes along as exclusions, including the slot's own current piece. With a and b
  // in slots 0 and 1, opening slot 2 offers neither, and reopening slot 1 offers only pieces other
  // than b.
  pick->SetContent(row->LEVEL, piece->grade, row->KIND, _pickedEquipList, [self, slot](const std::string& id) {
    if (self) self->OnPicked(slot, id);
  });
}

void Compose::OnPicked(size_t slot, const std::string& equipId) {
  if (slot >= _pickedEquipList.size()) return;
  // Must be read before the id is overwritten. Only the first pick swaps the button for the card;
  // a later pick for the same slot just redraws the card.
  const bool wasEmpty = _pickedEquipList[slot].empty();
  _pickedEquipList[slot] = equipId;
  if (wasEmpty) {
    if (slot < buttonSlot.size()) ShowComposePart(buttonSlot[slot], false);
    if (slot < itemSlot.size()) ShowComposePart(itemSlot[slot], true);
  }
  const Piece* piece = ComposePiece(equipId);
  if (slot < itemSlot.size() && itemSlot[slot] && piece) itemSlot[slot]->SetGrade(piece->item_key, piece->grade);
  RefreshComposeButton();
}

// The size is tested as well as the ids because any_of over an empty list is false: before
// SetContent has run, the second test alone would let the code go on to read indexes 0 to 3.
void Compose::OnClickCompose() {
  // A greyed button takes no touches; a touch that reaches it anyway with a
  // slot empty sends nothing.
  if (_pickedEquipList.size() != kComposeSlots ||
      std::any_of(_pickedEquipList.begin(), _pickedEquipList.end(), [](const std::string& id) { return id.empty(); })) {
    return;
  }
  auto call = std::make_shared<Protocol::CraftingCombine>(_pickedEquipList[0], _pickedEquipList[1],
                                                          _pickedEquipList[2], _pickedEquipList[3]);
  // The handler captures nothing from this popup, which is closed along with the others before the
  // result opens; it works from the reply alone.
  Zov::Scene::Ui::SendFor(*this, call, [](Protocol::CraftingCombine& done) {
    if (!done.IsSuccess()) return;
    // The order matters: closing all popups after opening the result would close the result too.
    Zov::UI_::CloseAllPopUp();
    if (!done.Receive || done.Receive->hero_equip.empty()) return;
    // The emptiness test above makes begin() valid. Only the first returned piece is shown, and it
    // is copied so that it does not depend on the reply's map.
    const Piece piece = done.Receive->hero_equip.begin()->second;
    if (auto result = Zov::UI_::OpenPopUp<ComposeResult>()) result->SetContent(piece);
  });
}

// ---- pick ----

void Pick::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelNeedDesc), v(labelEmpty), v(equip), v(uiscrollview), v(grid);
  // A card sits in either _item (parked) or _itemList (shown), so both have to be visited.
  for (auto& c : _item) v(c);
  for (auto& c : _itemList) v(c);
}

void Pick::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelEmpty, kTextEmpty);
  // equip is the pattern that SetContent clones, so it stays hidden itself.
  ShowComposePart(equip, false);
}

// Refills the list in this order: park the cards of the last call, collect the pieces that match
// level, grade and kind, sort them, then give each a parked card or a new clone. It can be called
// repeatedly on the same popup.
void Pick::SetContent(int32_t level, int32_t grade, int32_t kind, const std::vector<std::string>& exceptEquipId,
                      std::function<void(const std::string&)> OnClickEquipItem) {
  _onClickEquipItem = std::move(OnClickEquipItem);
  if (labelNeedDesc) {
    labelNeedDesc->text(Zov::Text::Format(ToLocalize(kTextNeed), level, Table::item_baseTableItem::GradeToString(grade)));
  }
  // Parked cards are used up before new ones are cloned. After a call with five candidates, one
  // with three takes three parked cards, clones none and leaves two parked.
  for (auto& card : _itemList) {
    if (!card) continue;
    DevKit_::UI_::ParkOwnClone(card);
    _item.push_back(card);
  }
  _itemList.clear();
  _shownIds.clear();
  std::vector<const Piece*> candidates;
  if (const auto inventory = Data::Manager::Common::HeroInventory()) {
    for (const auto& [id, piece] : inventory->equips) {
      if (std::find(exceptEquipId.begin(), exceptEquipId.end(), piece.id) != exceptEquipId.end()) continue;
      const auto* row = Table::Manager::item_base.GetItem(piece.item_key);
      if (!row || row->LEVEL != level || row->KIND != kind || piece.grade != grade) continue;
      // These pointers lead into the inventory's map and are used only within this call; whatever
      // lasts longer, the click handlers and _shownIds, copies the id.
      candidates.push_back(&piece);
    }
  }
  ShowComposePart(labelEmpty, candidates.empty());
  // Pieces not worn come first, then lower item keys; the stable sort keeps the inventory's order
  // for equal keys. A worn piece of key 5 with free pieces of keys 9 and 7 ends up as 7, 9, 5.
  std::stable_sort(candidates.begin(), candidates.end(), [](const Piece* a, const Piece* b) {
    const bool wornA = Data::Manager::Commander::IsEquipedId(a->id);
    const bool wornB = Data::Manager::Commander::IsEquipedId(b->id);
    if (wornA != wornB) return !wornA;
    return a->item_key < b->item_key;
  });
  Engine::Ref<Pick> self(this);
  for (const Piece* piece : candidates) {
    Engine::Ref<UiEquip> card;
    if (!_item.empty()) {
      card = _item.back();
      _item.pop_back();
    } else if (equip) {
      card = Engine::Instantiate(equip);
      // A failed clone drops the candidate from both lists, so cards and ids still pair up.
      if (!card) continue;
      card->transform()->SetParent(grid ? grid->transform() : transform(), false);
      card->transform()->localScale({1, 1, 1});
    }
    if (!card) continue;
    DevKit_::UI_::HandOutOwnClone(card);
    // Parked cards come off the back of _item, so their old places under the parent say nothing
    // about the new order. Moving each one to the end makes the siblings follow the sorted
    // candidates.
    card->transform()->SetAsLastSibling();

    card->SetEquipment(piece->id);
    if (auto button = card->sceneObject()->GetComponent<Widgets::Button>()) {
      const std::string id = piece->id;
      // A reused card still belongs to the piece of the last call until this handler, with the new
      // id, is set.
      Extension::SetClickEvent(Engine::Ref<Widgets::Button>(button), [self, id] {
        if (self) self->OnChoose(id);
      });
    }
    // Both lists grow together, so the same index means the same piece in Cards() and ShownIds().
    _itemList.push_back(card);
    _shownIds.push_back(piece->id);
  }
  if (grid) grid->Reposition();
  // One frame later, once the grid's new cards have their sizes.
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

// Both ways to a choice end in the same lambda: at once for a free piece, or after a confirmed and
// successful unequip for a worn one.
void Pick::OnChoose(const std::string& equipId) {
  Engine::Ref<Pick> self(this);
  const auto choose = [self, equipId] {
    if (!self) return;
    if (self->_onClickEquipItem) {
      // Runs a copy, so the function stays alive during the call even if that call leads to
      // _onClickEquipItem being replaced.
      auto onPick = self->_onClickEquipItem;
      onPick(equipId);
    }
    // The slot is filled before the popup closes.
    self->Close();
  };
  if (!Data::Manager::Commander::IsEquipedId(equipId)) {
    choose();
    return;
  }
  // A worn piece comes off the commander before it fills the slot.
  Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextAskRelease), [equipId, choose, owner = Engine::Ref<Engine::Component>(this)](Result result) {
    // Any other answer leaves the pick popup open and the slot as it was.
    if (result != Result::Yes) return;
    // Looked up when the answer arrives, not when the question was asked. The call takes the row's
    // CODE as decimal text, with 0 when no row is found.
    const auto* row = ComposeRow(ComposePiece(equipId));
    auto call = std::make_shared<Protocol::CommanderUnequip>(std::to_string(row ? row->CODE : 0), equipId);
    // A failed unequip does not reach the slot, so a piece that is still worn is not handed back
    // as chosen.
    Zov::Scene::Ui::SendFor(owner, call, [choose](Protocol::CommanderUnequip& done) {
      if (done.IsSuccess()) choose();
    });
  });
}

// ---- result ----

void ComposeResult::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelComposeComplete), v(item), v(labelName), v(labelLevel), v(buttonConfirm),
      v(labelConfirm), v(buttonShare);
  for (auto& w : widgetSkill) v(w);
  for (auto& l : labelDetail) v(l);
  for (auto& l : labelValue) v(l);
}

void ComposeResult::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelComposeComplete, kTextComplete);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<ComposeResult> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  Extension::SetClickEvent(buttonClose, close);
  Extension::SetClickEvent(buttonConfirm, close);
}

// The piece already has its new grade, so the grade is shown as it is, without the plus one of the
// compose popup. Only the id is kept, for sharing.
void ComposeResult::SetContent(const Piece& piece) {
  _equipId = piece.id;
  const auto* row = Table::Manager::item_base.GetItem(piece.item_key);
  if (item) item->SetGrade(piece.item_key, piece.grade);
  if (labelName) {
    labelName->text(row ? row->NAME() : std::string());
    Extension::SetColorEquipGrade(labelName, piece.grade);
  }
  if (labelLevel) labelLevel->text(Extension::ToLevel(row ? row->LEVEL : 0));
  ShowComposePart(buttonShare, piece.grade > 2);
  for (auto& line : widgetSkill) ShowComposePart(line, false);
  const auto skills = Table::Manager::skill_equip.GetSkillEquip(piece.item_key);
  // widgetSkill, labelDetail and labelValue are matched by index. Skills beyond the number of
  // lines are not shown, and a line without a label still appears.
  for (size_t j = 0; j < skills.size() && j < widgetSkill.size(); ++j) {
    ShowComposePart(widgetSkill[j], true);
    if (j < labelDetail.size() && labelDetail[j]) labelDetail[j]->text(skills[j]->DESC());
    if (j < labelValue.size() && labelValue[j]) {
      // The value text depends on the grade, unlike the description, and takes the grade's colour.
      labelValue[j]->text(skills[j]->GetAbilityString(piece.grade));
      Extension::SetColorEquipGrade(labelValue[j], piece.grade);
    }
  }
  Engine::Ref<ComposeResult> self(this);
  Extension::SetClickEvent(buttonShare, [self] {
    if (self) self->OnClickShare();
  });
}

void ComposeResult::OnClickShare() {
  // The share box's handler takes this copy, so it does not need the popup once the player has
  // chosen.
  const std::string id = _equipId;
  // Outside a guild there is nothing to choose between, so the piece is shared with everyone
  // without asking.
  if (!Data::Manager::Guild::IsGuildJoined()) {
    SendShareEquipment(id, 0);
    return;
  }
  Zov::UI_::OpenShareBox(
      ToLocalize(kTextShareTitle), ToLocalize(kTextShareMessage),
      [id](ShareType type) {
        if (type == ShareType::All) SendShareEquipment(id, 0);
        if (type == ShareType::Guild) SendShareEquipment(id, 1);
      },
      true, true);
}

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
