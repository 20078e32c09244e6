/*
 * Shows one commander piece and carries out the actions on it. SetContent stores the id and
 * Refresh draws from it; a CommanderEquipment event draws again after what is worn changes. Worn
 * state is asked of the commander's data in two ways: by item code, to see whether anything of
 * that code is worn, and by piece id, to see whether it is this piece. Equipping goes from
 * OnClickMount, through a question when something would be replaced, to SendEquip.
 */
#include "screens/commander/locker/ui_popup_locker_equip_commander.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/commander_targets.h"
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
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/locker/locker_decompose.h"
#include "screens/commander/locker/ui_popup_locker_equip_compose.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Locker::Popup {

namespace {

using LockerEquip = UiPopupLockerEquipCommander;
using Piece = Zov::Data::Source::Packet::EquipItem;
using Zov::Extension::ToLocalize;
namespace Protocol = Zov::Net::Web::Protocol;

// Registers the class and its named fields during static initialization. The strings are the names
// the members are known by, so a new widget member needs a line here and in VisitReferences.
const bool kLockerEquipTypes = [] {
  Engine::TemplateTypes::Register<LockerEquip>(LockerEquip::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &LockerEquip::labelTitle)
      .Field("buttonClose", &LockerEquip::buttonClose)
      .Field("labelName", &LockerEquip::labelName)
      .Field("labelLevel", &LockerEquip::labelLevel)
      .Field("labelState", &LockerEquip::labelState)
      .Field("item", &LockerEquip::item)
      .Field("buttonMount", &LockerEquip::buttonMount)
      .Field("labelMount", &LockerEquip::labelMount)
      .Field("buttonRelease", &LockerEquip::buttonRelease)
      .Field("labelRelease", &LockerEquip::labelRelease)
      .Field("widgetSkill", &LockerEquip::widgetSkill)
      .Field("labelDetail", &LockerEquip::labelDetail)
      .Field("labelValue", &LockerEquip::labelValue)
      .Field("buttonDecompose", &LockerEquip::buttonDecompose)
      .Field("labelDecompose", &LockerEquip::labelDecompose)
      .Field("buttonCompose", &LockerEquip::buttonCompose)
      .Field("labelCompose", &LockerEquip::labelCompose);
  return true;
}();

// Skips an unset reference, so callers can pass parts that may be absent.
template <class W>
void ShowLockerPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Looks the piece up afresh at each call. Null means no inventory or no such piece, and RowOf
// passes that null on, so RowOf(StoredPiece(id)) needs a single test.
const Piece* StoredPiece(const std::string& id) {
  const auto inventory = Data::Manager::Common::HeroInventory();
  return inventory ? inventory->GetEquipItem(id) : nullptr;
}

const Table::item_baseTableItem* RowOf(const Piece* piece) {
  return piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
}

}  // namespace

// Lists every Ref member, the base class's first, so that the visitor reaches all the references
// this popup holds.
void LockerEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(labelName), v(labelLevel), v(labelState), v(item), v(buttonMount), v(labelMount),
      v(buttonRelease), v(labelRelease), v(buttonDecompose), v(labelDecompose), v(buttonCompose), v(labelCompose);
  for (auto& w : widgetSkill) v(w);
  for (auto& l : labelDetail) v(l);
  for (auto& l : labelValue) v(l);
}

void LockerEquip::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<LockerEquip> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // Texts that stay the same for any piece are set once here. The mount label is left to Refresh
  // because it changes between equip and swap.
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelDecompose, kTextDecompose);
  Extension::SetLocalized(labelCompose, kTextCompose);
  Extension::SetLocalized(labelState, kTextWorn);
  Extension::SetLocalized(labelRelease, kTextRelease);
  Extension::SetClickEvent(buttonCompose, [self] {
    if (self) self->OnClickCompose();
  });
  Extension::SetClickEvent(buttonDecompose, [self] {
    if (self) DecomposeEquip(Engine::Ref<PopupContent>(self.Get()), self->_equipItemId, DecomposeVariant::Commander);
  });
  Extension::SetClickEvent(buttonMount, [self] {
    if (self) self->OnClickMount();
  });
  Extension::SetClickEvent(buttonRelease, [self] {
    if (self) self->OnClickRelease();
  });
  // The equip and release replies only show a toast, so this handler is what brings the buttons
  // and the worn label up to date after them.
  EventHandlerExtensions::BindEvent<Data::Target::CommanderEquipment>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderEquipment>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

void LockerEquip::SetContent(const std::string& equipItemId) {
  _equipItemId = equipItemId;
  Refresh();
}

void LockerEquip::Refresh() {
  const Piece* piece = StoredPiece(_equipItemId);
  const auto* row = RowOf(piece);
  const std::string code = std::to_string(row ? row->CODE : 0);
  // The buttons' actions read the worn state when touched, so a change of
  // what the commander wears shows on the next refresh and acts at once.
  const bool wornHere = Data::Manager::Commander::IsEquipedCode(code, _equipItemId);
  ShowLockerPart(labelState, wornHere);
  ShowLockerPart(buttonMount, !wornHere);
  ShowLockerPart(buttonRelease, wornHere);
  // Suppose piece A has code 3 and piece B, also code 3, is worn: the test with A's id is false
  // but the one on the code alone is true, so the button reads swap. With nothing worn under code
  // 3 it reads equip.
  if (!wornHere) Extension::SetLocalized(labelMount, Data::Manager::Commander::IsEquipedCode(code) ? kTextSwap : kTextEquip);
  const int32_t grade = piece ? piece->grade : 1;
  if (item) {
    if (piece) {
      item->SetGrade(piece->item_key, piece->grade);
    } else {
      item->Clear();
    }
  }
  const int32_t level = row ? row->LEVEL : 0;
  if (labelLevel) {
    labelLevel->text(Zov::Text::Format(ToLocalize(kTextLevel), level));
    // Same comparison as in OnClickMount, so the colour matches what a click will do: with a
    // required level of 30, a commander at 29 gets the not-enough colour and one at 30 the other.
    if (Data::Manager::Commander::Level() < level) {
      Extension::SetColorNotEnough(labelLevel);
    } else {
      Extension::SetColorEnough(labelLevel);
    }
  }
  if (labelName) {
    labelName->text(row ? row->NAME() : std::string());
    Extension::SetColorEquipGrade(labelName, grade);
  }
  // All lines are hidden first because the widgets are reused. Going from a piece with three
  // skills to one with a single skill would otherwise leave two old lines, and a missing piece
  // returns just below with none shown.
  for (auto& line : widgetSkill) ShowLockerPart(line, false);
  if (!piece) return;
  const auto skills = Table::Manager::skill_equip.GetSkillEquip(piece->item_key);
  // Stops at the shorter of the two lists, so skills beyond the last widget are not shown.
  for (size_t j = 0; j < skills.size() && j < widgetSkill.size(); ++j) {
    ShowLockerPart(widgetSkill[j], true);
    if (j < labelDetail.size() && labelDetail[j]) labelDetail[j]->text(skills[j]->DESC());
    if (j < labelValue.size() && labelValue[j]) {
      labelValue[j]->text(skills[j]->GetAbilityString(grade));
      Extension::SetColorEquipGrade(labelValue[j], grade);
    }
  }
}

// Checks the level before asking about a swap, so the player is not asked to confirm something
// that would then be refused.
void LockerEquip::OnClickMount() {
  const Piece* piece = StoredPiece(_equipItemId);
  const auto* row = RowOf(piece);
  if (!row) return;
  if (Data::Manager::Commander::Level() < row->LEVEL) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextLevelShort));
    return;
  }
  if (Data::Manager::Commander::IsEquipedCode(std::to_string(row->CODE))) {
    Engine::Ref<LockerEquip> self(this);
    // The box is answered later, so the popup reference is tested again and SendEquip looks the
    // piece up anew instead of using the row found here.
    Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextAskSwap), [self](Result result) {
      if (result == Result::Yes && self) self->SendEquip();
    });
    return;
  }
  SendEquip();
}

void LockerEquip::SendEquip() {
  const auto* row = RowOf(StoredPiece(_equipItemId));
  if (!row) return;
  // The name is copied before sending, so the toast names the piece that was sent even if the
  // popup has moved on to another.
  const std::string name = row->NAME();
  auto call = std::make_shared<Protocol::CommanderEquip>(std::to_string(row->CODE), _equipItemId);
  // The toast is the player's answer, whether or not the popup is still open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), call,
                           [name](Protocol::CommanderEquip& done, const Vantel::Framework::UI::Opening&) {
                             if (done.IsSuccess()) {
                               Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextEquipped), name));
                             }
                           });
}

// Takes the piece off without a question. It sends the same pair as equipping, the item code and
// the piece id, and the toast waits for a successful reply.
void LockerEquip::OnClickRelease() {
  const auto* row = RowOf(StoredPiece(_equipItemId));
  if (!row) return;
  const std::string name = row->NAME();
  auto call = std::make_shared<Protocol::CommanderUnequip>(std::to_string(row->CODE), _equipItemId);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), call,
                           [name](Protocol::CommanderUnequip& done, const Vantel::Framework::UI::Opening&) {
                             if (done.IsSuccess()) {
                               Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextReleased), name));
                             }
                           });
}

void LockerEquip::OnClickCompose() {
  const Piece* piece = StoredPiece(_equipItemId);
  if (!piece) return;
  if (Data::Manager::Commander::IsEquipedId(_equipItemId)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextComposeWorn));
    return;
  }
  // A piece of grade 5 goes on to the compose popup, while one of grade 6 or above gets the toast
  // instead. The worn test comes first, so a worn grade 6 piece is answered with the worn text.
  if (piece->grade >= 6) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextComposeTop));
    return;
  }
  if (auto compose = Zov::UI_::OpenPopUp<UiPopupLockerEquipCompose>()) compose->SetContent(_equipItemId);
}

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
