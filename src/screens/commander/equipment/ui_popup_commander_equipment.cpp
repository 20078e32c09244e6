/*
 * Lists the commander pieces that fit one slot and sends the equip and release requests.
 * SetContent takes entries from a pool, fills one for each piece and puts the crafting entry last.
 * An entry keeps just the piece's id and looks the piece up again whenever it redraws or is
 * tapped. A successful request shows a toast, while the popup closes itself when the commander's
 * equipment changes. InitializePage has to run before SetContent, since it creates the pool.
 */
#include "screens/commander/equipment/ui_popup_commander_equipment.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/commander/commander_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using EquipPopup = UiPopupCommanderEquipment;
using EquipEntry = UiPopupCommanderEquipmentItem;
using MoveEntry = UiPopupCommanderEquipmentMoveItem;
using Piece = Data::Source::Packet::EquipItem;
using Zov::Extension::ToLocalize;
namespace Protocol = Net::Web::Protocol;

// Keys of localised texts, resolved through ToLocalize or SetLocalized. The required level,
// equipped and released texts are format strings that take one argument.
constexpr int32_t kEquipTextTitle = 100300;
constexpr int32_t kEquipTextMounting = 100184;
constexpr int32_t kEquipTextRelease = 101743;
constexpr int32_t kEquipTextCraftingDesc = 100636;
constexpr int32_t kEquipTextCrafting = 101782;
constexpr int32_t kEquipTextRequiredLevel = 101374;
constexpr int32_t kEquipTextReplace = 101879;
constexpr int32_t kEquipTextEquip = 101665;
constexpr int32_t kEquipTextNotice = 101671;
constexpr int32_t kEquipTextReplaceQuestion = 102126;
constexpr int32_t kEquipTextEquipped = 100637;
constexpr int32_t kEquipTextReleased = 100638;

// Registers the popup and both entry types during static initialisation. The field names are
// listed by hand, so a new bound member has to be added here and in VisitReferences.
const bool kEquipmentPopupTypes = [] {
  Engine::TemplateTypes::Register<EquipEntry>(EquipEntry::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("item", &EquipEntry::item)
      .Field("buttonEquip", &EquipEntry::buttonEquip)
      .Field("labelEquip", &EquipEntry::labelEquip)
      .Field("buttonRelease", &EquipEntry::buttonRelease)
      .Field("labelRelease", &EquipEntry::labelRelease)
      .Field("widgetMounting", &EquipEntry::widgetMounting)
      .Field("labelMounting", &EquipEntry::labelMounting)
      .Field("labelEquipName", &EquipEntry::labelEquipName)
      .Field("labelEquipRequireCommanderLevel", &EquipEntry::labelEquipRequireCommanderLevel)
      .Field("widgetEquipEffect", &EquipEntry::widgetEquipEffect)
      .Field("labelEquipEffect", &EquipEntry::labelEquipEffect)
      .Field("labelEquipEffectValue", &EquipEntry::labelEquipEffectValue);
  Engine::TemplateTypes::Register<MoveEntry>(MoveEntry::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMove", &MoveEntry::buttonMove)
      .Field("labelMove", &MoveEntry::labelMove)
      .Field("labelDesc", &MoveEntry::labelDesc);
  Engine::TemplateTypes::Register<EquipPopup>(EquipPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &EquipPopup::labelTitle)
      .Field("buttonClose", &EquipPopup::buttonClose)
      .Field("uiscrollview", &EquipPopup::uiscrollview)
      .Field("uiframeItem", &EquipPopup::uiframeItem)
      .Field("uiframeMove", &EquipPopup::uiframeMove)
      .Field("table", &EquipPopup::table);
  return true;
}();

// A template because buttons, widgets and frames are all shown and hidden the same way. Unbound
// parts are skipped.
template <class TComponent>
void ShowPart(const Engine::Ref<TComponent>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// Returns a pointer to the inventory's piece, or null when the inventory is absent or does not
// know the id. Callers look it up afresh and do not store it.
const Piece* FindPiece(const std::string& id) {
  const auto inventory = Data::Manager::Common::HeroInventory();
  return inventory ? inventory->GetEquipItem(id) : nullptr;
}

// Gives an empty name for a null piece or one without a table row, so the toasts can format a
// reply that carries no piece.
std::string NameOf(const std::shared_ptr<Piece>& piece) {
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  return row ? ToLocalize(row->NAME_) : std::string();
}

}  // namespace

// ---- an entry ----

void EquipEntry::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(item), v(buttonEquip), v(labelEquip), v(buttonRelease), v(labelRelease), v(widgetMounting), v(labelMounting);
  v(labelEquipName), v(labelEquipRequireCommanderLevel);
  // The effect parts are lists, so each element has to be visited on its own.
  for (auto& w : widgetEquipEffect) v(w);
  for (auto& l : labelEquipEffect) v(l);
  for (auto& l : labelEquipEffectValue) v(l);
}

void EquipEntry::Awake() {
  UiFrame::Awake();
  Extension::SetLocalized(labelMounting, kEquipTextMounting);
  Extension::SetLocalized(labelRelease, kEquipTextRelease);
  Engine::Ref<EquipEntry> self(this);
  if (buttonEquip) {
    buttonEquip->onClick.Set([self] {
      if (self) self->OnClickEquip();
    });
  }
  if (buttonRelease) {
    buttonRelease->onClick.Set([self] {
      if (self) self->OnClickRelease();
    });
  }
}

// Fills the fixed parts of the entry, then lets Refresh choose the buttons. If the inventory holds
// a piece with the same id, that one is shown instead of the argument, so a grade raised since the
// list was built appears correctly.
void EquipEntry::Set(const Piece& piece) {
  _equipmentId = piece.id;
  const Piece* held = FindPiece(_equipmentId);
  const Piece& shown = held ? *held : piece;
  if (item) item->SetGrade(shown.item_key, shown.grade);
  const auto* row = Table::Manager::item_base.GetItem(shown.item_key);
  const int32_t level = row ? row->LEVEL : 0;
  if (labelEquipName) labelEquipName->text(row ? ToLocalize(row->NAME_) : std::string());
  if (labelEquipRequireCommanderLevel) labelEquipRequireCommanderLevel->text(Text::Format(ToLocalize(kEquipTextRequiredLevel), level));
  // Reaching the required level exactly is enough: with a requirement of 20, level 19 greys the
  // button and level 20 does not. Both branches set colour and grey state, because a pooled entry
  // may still carry those of its previous piece.
  if (Data::Manager::Commander::Level() < level) {
    Extension::SetColorNotEnough(labelEquipName);
    if (buttonEquip) buttonEquip->SetGrayScaler(true);
  } else {
    Extension::SetColorEnough(labelEquipName);
    if (buttonEquip) buttonEquip->SetGrayScaler(false);
  }
  // Hides every effect line first, since the entry may have shown a piece with more effects
  // before.
  for (const auto& w : widgetEquipEffect) ShowPart(w, false);
  const auto lines = Table::Manager::skill_equip.GetSkillEquip(shown.item_key);
  // Stops at the shorter of the two lists. With three effects and two widgets the third effect is
  // not shown; with one effect the second widget stays hidden.
  for (size_t i = 0; i < lines.size() && i < widgetEquipEffect.size(); ++i) {
    ShowPart(widgetEquipEffect[i], true);
    // The label lists are separate from the widget list and may be shorter or hold unbound
    // elements, so each index is checked again.
    if (i < labelEquipEffect.size() && labelEquipEffect[i]) {
      labelEquipEffect[i]->text(lines[i] ? lines[i]->DESC() : std::string());
      Extension::SetColorEquipGrade(labelEquipEffect[i], shown.grade);
    }
    if (i < labelEquipEffectValue.size() && labelEquipEffectValue[i]) {
      labelEquipEffectValue[i]->text(lines[i] ? lines[i]->GetAbilityString(shown.grade) : std::string());
      Extension::SetColorEquipGrade(labelEquipEffectValue[i], shown.grade);
    }
  }
  Refresh();
}

// Picks one of three states. The commander's own worn piece shows Release and the mounting mark. A
// piece worn elsewhere, or a free one whose slot is taken, shows Replace. A free piece for a free
// slot shows Equip.
void EquipEntry::Refresh() {
  const Piece* piece = FindPiece(_equipmentId);
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  const std::string code = std::to_string(row ? row->CODE : 0);
  const bool worn = piece && Data::Target::HeroInventory::isEquiped(*piece);
  const std::string* commanders = Data::Manager::Commander::GetEquipedId(code);
  // Being worn is not enough, because the piece may be worn by someone other than the commander.
  // The id under the commander's code must match as well.
  if (worn && commanders && *commanders == _equipmentId) {
    ShowPart(buttonEquip, false);
    ShowPart(buttonRelease, true);
    ShowPart(widgetMounting, true);
    return;
  }
  const bool slotTaken = !worn && Data::Manager::Commander::IsEquipedCode(code);
  ShowPart(buttonEquip, true);
  // One button serves both cases and only its label differs; OnClickEquip works out the case again
  // when tapped.
  Extension::SetLocalized(labelEquip, worn || slotTaken ? kEquipTextReplace : kEquipTextEquip);
  ShowPart(buttonRelease, false);
  ShowPart(widgetMounting, false);
}

void EquipEntry::OnClickEquip() {
  const Piece* piece = FindPiece(_equipmentId);
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  const std::string code = std::to_string(row ? row->CODE : 0);
  const bool worn = piece && Data::Target::HeroInventory::isEquiped(*piece);
  // Asks for confirmation only when a free piece would push out the one in the commander's slot. A
  // piece already worn elsewhere is sent at once, although its button also reads Replace.
  if (!worn && Data::Manager::Commander::IsEquipedCode(code)) {
    // The piece is the one tapped: the popup given its list again while the
    // box is up hands this entry another piece.
    Engine::Ref<EquipEntry> self(this);
    Zov::UI::OpenMessageBoxOk(ToLocalize(kEquipTextNotice), ToLocalize(kEquipTextReplaceQuestion),
                              [self, equipmentId = _equipmentId](Result result) {
                                // Anything but Ok sends nothing. The id captured when the box
                                // opened is used, not the entry's current _equipmentId.
                                if (result == Result::Ok && self) self->SendEquip(equipmentId);
                              });
    return;
  }
  SendEquip(_equipmentId);
}

// Works from the id it is given, so the code sent with the request belongs to the piece the player
// confirmed even if the entry has been refilled meanwhile.
void EquipEntry::SendEquip(const std::string& equipmentId) {
  const Piece* piece = FindPiece(equipmentId);
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  auto call = std::make_shared<Protocol::CommanderEquip>(std::to_string(row ? row->CODE : 0), equipmentId);
  // The equipment's change closes the popup before the success toast shows,
  // which is told whatever is open.
  Zov::Scene::Ui::SendThen(Zov::Scene::Ui::OpeningBeneath(*this), call,
                           [](Protocol::CommanderEquip& done, const Vantel::Framework::UI::Opening&) {
                             // The lambda captures nothing and calls a static method, so it can
                             // run after this entry and its popup are gone. A failed call shows no
                             // toast from here.
                             if (done.IsSuccess()) OnSuccessCommanderEquip(done);
                           });
}

// Sends the release without a confirmation box, since no other piece is affected.
void EquipEntry::OnClickRelease() {
  const Piece* piece = FindPiece(_equipmentId);
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  auto call = std::make_shared<Protocol::CommanderUnequip>(std::to_string(row ? row->CODE : 0), _equipmentId);
  // As for the equipping: the toast is told whatever is open.
  Zov::Scene::Ui::SendThen(Zov::Scene::Ui::OpeningBeneath(*this), call,
                           [](Protocol::CommanderUnequip& done, const Vantel::Framework::UI::Opening&) {
                             if (done.IsSuccess()) OnSuccessCommanderUnequip(done);
                           });
}

// Takes the name from the server's reply rather than from the entry, which may already be closed.
// Without a reply body the toast still appears, with an empty name.
void EquipEntry::OnSuccessCommanderEquip(const Protocol::CommanderEquip& call) {
  Zov::UI::ShowToastMessage(Text::Format(ToLocalize(kEquipTextEquipped), NameOf(call.Receive ? call.Receive->equip : nullptr)));
}

void EquipEntry::OnSuccessCommanderUnequip(const Protocol::CommanderUnequip& call) {
  Zov::UI::ShowToastMessage(Text::Format(ToLocalize(kEquipTextReleased), NameOf(call.Receive ? call.Receive->released_equip_item : nullptr)));
}

// ---- the crafting entry ----

void MoveEntry::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMove), v(labelMove), v(labelDesc);
}

void MoveEntry::Awake() {
  UiFrame::Awake();
  Extension::SetLocalized(labelDesc, kEquipTextCraftingDesc);
  Extension::SetLocalized(labelMove, kEquipTextCrafting);
  Engine::Ref<MoveEntry> self(this);
  if (buttonMove) {
    buttonMove->onClick.Set([self] {
      if (!self) return;
      // The code is copied out first, so opening the crafting screen needs nothing from this entry
      // once the popup has closed.
      const auto code = static_cast<int32_t>(self->_equipType);
      UI_::ClosePopUp<EquipPopup>();
      OpenCraftingCommander(code);
    });
  }
}

// Stores the code that a later tap on the crafting button passes on, so it has to be set each time
// the popup's slot changes.
MoveEntry& MoveEntry::SetEquipType(EquipCodeType equipType) {
  _equipType = equipType;
  return *this;
}

// ---- the popup ----

EquipPopup::UiPopupCommanderEquipment(const UiPopupCommanderEquipment& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      uiscrollview(other.uiscrollview), uiframeItem(other.uiframeItem), uiframeMove(other.uiframeMove),
      table(other.table) {}

EquipPopup::~UiPopupCommanderEquipment() = default;

void EquipPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(uiscrollview), v(uiframeItem), v(uiframeMove), v(table);
}

void EquipPopup::InitializePage() {
  PopupContent::InitializePage();
  // uiframeItem is the pattern that the pool's entries come from. If it is unbound there is no
  // pool, and SetContent lists no pieces.
  if (uiframeItem) _item = std::make_unique<Utility::UiFrameItemPool<EquipEntry>>(uiframeItem);
  Extension::SetLocalized(labelTitle, kEquipTextTitle);
  Engine::Ref<EquipPopup> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // Both frames start hidden: the first serves as a pattern, and the second is shown by SetContent
  // once it has been placed in the table.
  ShowPart(uiframeItem, false);
  ShowPart(uiframeMove, false);
  EventHandlerExtensions::BindEvent<Data::Target::CommanderEquipment>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderEquipment>& equipment) {
        if (self) self->OnChangeCommanderEquipment(equipment);
      },
      EventBind::OpenAndClose);
}

// Can be called again while the popup is open: the ids are cleared and the entries go back to the
// pool before the new list is built.
void EquipPopup::SetContent(EquipCodeType equipType) {
  _equipList.clear();
  std::vector<Piece> pieces;
  if (const auto inventory = Data::Manager::Common::HeroInventory()) {
    for (const Piece* piece : inventory->GetSortedCommanderEquipList(static_cast<int32_t>(equipType))) {
      // Pieces are copied by value, so the loop below does not depend on pointers into the
      // inventory.
      if (piece) pieces.push_back(*piece);
    }
  }
  if (_item) _item->PushAll();
  for (const auto& piece : pieces) {
    auto entry = _item ? _item->Pop(table) : Engine::Ref<EquipEntry>();
    if (!entry) continue;
    entry->transform()->localScale(Engine::Vector3(1, 1, 1));
    // Pooled entries can come back in any sibling order. Moving each one to the end as it is
    // filled makes the table follow the sorted list.
    entry->transform()->SetAsLastSibling();
    entry->Set(piece);
    // Records the id only for a piece that got an entry, so the list matches what is shown.
    _equipList.push_back(piece.id);
  }
  if (uiframeMove && table) {
    // The crafting frame is a single bound object, not a pooled one. It moves under the table, and
    // becoming the last sibling below keeps it after all the pieces, or alone when there are none.
    uiframeMove->transform()->SetParent(table->transform(), false);
    ShowPart(uiframeMove, true);
    uiframeMove->SetEquipType(equipType);
    uiframeMove->transform()->SetAsLastSibling();
  }
  // The layout has to wait until all entries and the crafting frame are in place and in order.
  if (table) table->Reposition();
  Refresh();
  // The scroll reset comes last, so that it applies to the finished list and not to the previous
  // one.
  ExtensionUIScrollView::ResetPositionDelayed(uiscrollview);
}

void EquipPopup::Refresh() {
  for (const auto& entry : Items()) {
    if (entry) entry->Refresh();
  }
}

// Gives an empty list when there is no pool, so Refresh needs no check of its own.
std::vector<Engine::Ref<EquipEntry>> EquipPopup::Items() const {
  return _item ? _item->PopItem() : std::vector<Engine::Ref<EquipEntry>>();
}

// Closes on a change from any source, not just this popup's own requests. This is why the success
// toasts do not rely on the popup still being open.
void EquipPopup::OnChangeCommanderEquipment(const std::shared_ptr<Data::Target::CommanderEquipment>&) { Close(); }

}  // namespace Zov::Scene::Ui::Content::Commander
