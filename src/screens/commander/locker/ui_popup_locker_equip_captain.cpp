/*
 * Fills the captain equipment popup from the hero inventory and the item tables, and turns its
 * buttons into requests or further popups. SetEquip stores an id and Refresh redraws everything
 * from it; a HeroList event runs the same Refresh. The piece and its wearer are looked up again by
 * that id on each refresh and each mount or release click, so no pointer to them is kept between
 * calls. Whether a wearer is found decides which of the two button groups is shown.
 */
#include "screens/commander/locker/ui_popup_locker_equip_captain.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/commander_records.h"
#include "screens/commander/captain_hall/ui_popup_captain_mount_equip.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/locker/locker_decompose.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Locker::Popup {

namespace {

using CaptainEquip = UiPopupLockerEquipCaptain;
using Piece = Zov::Data::Source::Packet::EquipItem;
using Zov::Data::Target::DataHero::HeroList;
using Zov::Extension::ToLocalize;
namespace Protocol = Zov::Net::Web::Protocol;

// Runs during static initialization, and the bool exists only to give the registration something
// to initialize. Each string ties a name to a member, so a widget member added to the class needs
// its entry here, and a renamed one needs its string considered separately.
const bool kCaptainEquipTypes = [] {
  Engine::TemplateTypes::Register<CaptainEquip>(CaptainEquip::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &CaptainEquip::labelTitle)
      .Field("buttonClose", &CaptainEquip::buttonClose)
      .Field("reddot", &CaptainEquip::reddot)
      .Field("captainEquip", &CaptainEquip::captainEquip)
      .Field("labelEquipName", &CaptainEquip::labelEquipName)
      .Field("labelEquipLevel", &CaptainEquip::labelEquipLevel)
      .Field("labelEquipState", &CaptainEquip::labelEquipState)
      .Field("itemEquip", &CaptainEquip::itemEquip)
      .Field("widgetSkill", &CaptainEquip::widgetSkill)
      .Field("labelDetail", &CaptainEquip::labelDetail)
      .Field("labelValue", &CaptainEquip::labelValue)
      .Field("widgetParts", &CaptainEquip::widgetParts)
      .Field("labelPartsEffect", &CaptainEquip::labelPartsEffect)
      .Field("labelPartsEffectValue", &CaptainEquip::labelPartsEffectValue)
      .Field("labelPartsTitle", &CaptainEquip::labelPartsTitle)
      .Field("labelSetNeedLevel", &CaptainEquip::labelSetNeedLevel)
      .Field("labelSetName", &CaptainEquip::labelSetName)
      .Field("labelSetDescription", &CaptainEquip::labelSetDescription)
      .Field("spriteSetIcon", &CaptainEquip::spriteSetIcon)
      .Field("widgetTwoButton", &CaptainEquip::widgetTwoButton)
      .Field("buttonDecompose", &CaptainEquip::buttonDecompose)
      .Field("labelDecomposeButton", &CaptainEquip::labelDecomposeButton)
      .Field("buttonMount", &CaptainEquip::buttonMount)
      .Field("labelMountButton", &CaptainEquip::labelMountButton)
      .Field("widgetThreeButton", &CaptainEquip::widgetThreeButton)
      .Field("buttonRelease", &CaptainEquip::buttonRelease)
      .Field("labelReleaseButton", &CaptainEquip::labelReleaseButton)
      .Field("buttonChange", &CaptainEquip::buttonChange)
      .Field("labelChangeButton", &CaptainEquip::labelChangeButton);
  return true;
}();

// Hides or shows the scene object behind a widget. An unset reference is skipped, so Refresh can
// pass optional parts without testing them first.
template <class W>
void ShowCaptainEquipPart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Gives null both when the inventory is not there and when it has no piece with this id, so
// callers need one test for the two cases.
const Piece* CaptainPiece(const std::string& id) {
  const auto inventory = Data::Manager::Common::HeroInventory();
  return inventory ? inventory->GetEquipItem(id) : nullptr;
}

// Follows the piece's equip_hero_id into the hero list. Null stands for no piece, a piece nobody
// wears, no hero list, or a hero the list cannot find, and Refresh treats all of these as not
// worn.
HeroList::HeroPtr Wearer(const Piece* piece) {
  if (!piece || piece->equip_hero_id.empty()) return nullptr;
  const auto heroes = Data::Manager::Common::HeroList();
  return heroes ? heroes->GetHeroByHeroListKey(piece->equip_hero_id) : nullptr;
}

}  // namespace

// Reports every reference the popup holds, the base class's first. A new Ref member must be added
// here as well as to the registration above, or the visitor will not see it; the lists are walked
// entry by entry.
void CaptainEquip::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(captainEquip), v(labelEquipName), v(labelEquipLevel), v(labelEquipState),
      v(itemEquip), v(labelSetNeedLevel), v(labelSetName), v(labelSetDescription), v(spriteSetIcon),
      v(widgetTwoButton), v(buttonMount), v(labelMountButton), v(widgetThreeButton), v(buttonRelease),
      v(labelReleaseButton), v(buttonChange), v(labelChangeButton);
  for (auto& r : reddot) v(r);
  for (auto* list : {&widgetSkill, &widgetParts}) {
    for (auto& w : *list) v(w);
  }
  for (auto* list : {&labelDetail, &labelValue, &labelPartsEffect, &labelPartsEffectValue, &labelPartsTitle,
                     &labelDecomposeButton}) {
    for (auto& l : *list) v(l);
  }
  for (auto& b : buttonDecompose) v(b);
}

void CaptainEquip::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<CaptainEquip> self(this);
  // Release has no redraw of its own: its reply only shows a toast. The worn state on screen
  // follows when the hero list changes and this handler runs Refresh.
  EventHandlerExtensions::BindEvent<HeroList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<HeroList>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
  Extension::SetLocalized(labelEquipState, kTextWorn);
  Extension::SetLocalized(labelDecomposeButton, kTextDecompose);
  Extension::SetLocalized(labelMountButton, kTextMount);
  Extension::SetLocalized(labelReleaseButton, kTextRelease);
  Extension::SetLocalized(labelChangeButton, kTextChange);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // Mounting a free piece and moving a worn one share a handler, since both start by opening the
  // mount popup with this piece's id.
  for (const auto& button : {buttonMount, buttonChange}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->OnClickMount();
    });
  }
  for (const auto& button : buttonDecompose) {
    Extension::SetClickEvent(button, [self] {
      // The id is read at the click, not when the handler is bound, so a later SetEquip also
      // changes which piece these buttons decompose.
      if (self) DecomposeEquip(Engine::Ref<PopupContent>(self.Get()), self->_equipItemId, DecomposeVariant::Captain);
    });
  }
  Extension::SetClickEvent(buttonRelease, [self] {
    if (self) self->OnClickRelease();
  });
}

CaptainEquip& CaptainEquip::SetEquip(const std::string& equipItemId) {
  _equipItemId = equipItemId;
  Refresh();
  return *this;
}

// Redraws the whole popup from the stored id and may be run any number of times. Every part is
// either filled or cleared, so that nothing of an earlier piece stays when the new one lacks a
// row, a wearer or a set.
void CaptainEquip::Refresh() {
  const Piece* piece = CaptainPiece(_equipItemId);
  const auto* row = piece ? Table::Manager::item_base.GetItem(piece->item_key) : nullptr;
  const auto wearer = Wearer(piece);
  ShowCaptainEquipPart(labelEquipState, wearer != nullptr);
  if (captainEquip) {
    if (wearer) {
      captainEquip->SetMyCaptain(wearer->BaseItem(), false, false);
    } else {
      captainEquip->SetEmpty();
    }
  }
  // The two groups take opposite conditions, so one is shown at a time: release and change for a
  // worn piece, mount for a free one.
  ShowCaptainEquipPart(widgetThreeButton, wearer != nullptr);
  ShowCaptainEquipPart(widgetTwoButton, wearer == nullptr);
  // The fallback 1 only gives the variable a value: without a piece the skill list below is empty
  // and the grade is not used.
  const int32_t grade = piece ? piece->grade : 1;
  if (itemEquip) {
    if (piece) {
      itemEquip->SetGrade(piece->item_key, piece->grade);
    } else {
      itemEquip->Clear();
    }
  }
  if (labelEquipLevel) labelEquipLevel->text(row ? Extension::ToLevel(row->LEVEL) : std::string());
  if (labelEquipName) labelEquipName->text(row ? row->NAME() : std::string());

  const auto skills = piece ? Table::Manager::skill_equip.GetSkillEquip(piece->item_key)
                            : std::vector<Table::skill_equipTableItem*>{};
  for (size_t i = 0; i < widgetSkill.size(); ++i) {
    const bool shown = i < skills.size();
    ShowCaptainEquipPart(widgetSkill[i], shown);
    if (!shown) continue;
    // The label lists are separate from the widget list and may be shorter, so each index is
    // checked against its own list.
    if (i < labelDetail.size() && labelDetail[i]) labelDetail[i]->text(skills[i]->DESC());
    if (i < labelValue.size() && labelValue[i]) {
      labelValue[i]->text(skills[i]->GetAbilityString(grade));
      Extension::SetColorEquipGrade(labelValue[i], grade);
    }
  }

  // The set is reached in two steps, from the item key to its info row and from that row's SET_KEY
  // to the set. A miss at either step leaves set null, which blanks the set texts and hides the
  // bonus lines.
  const auto* info = piece ? Table::Manager::item_captain_equip_info.GetItem(piece->item_key) : nullptr;
  const auto* set = info ? Table::Manager::item_captain_equip_set.GetItem(info->SET_KEY) : nullptr;
  if (labelSetNeedLevel) labelSetNeedLevel->text(set ? Extension::ToLevel(set->LEVEL) : std::string());
  if (labelSetName) labelSetName->text(set ? ToLocalize(set->NAME_) : std::string());
  if (labelSetDescription) labelSetDescription->text(set ? ToLocalize(set->DESC_) : std::string());
  if (spriteSetIcon) Extension::SetIconItem(spriteSetIcon, set ? set->ICON : std::string());
  for (size_t i = 0; i < widgetParts.size(); ++i) {
    const Table::ability_baseTableItem* ability = nullptr;
    const Table::item_captain_equip_setTableItem::Option* option = nullptr;
    if (set && i < set->Options().size()) {
      option = &set->Options()[i];
      // The ability is looked up only once option is set, so a non-null ability below also means
      // that option can be read. An option whose ability has no row is hidden like a missing
      // option.
      ability = Table::Manager::ability_base.GetItem(option->AbilityKey);
    }
    ShowCaptainEquipPart(widgetParts[i], ability != nullptr);
    if (!ability) continue;
    if (i < labelPartsTitle.size() && labelPartsTitle[i]) {
      labelPartsTitle[i]->text(Zov::Text::Format(ToLocalize(kTextPieces), option->PieceCount));
    }
    if (i < labelPartsEffect.size() && labelPartsEffect[i]) labelPartsEffect[i]->text(ToLocalize(ability->DESC1_));
    if (i < labelPartsEffectValue.size() && labelPartsEffectValue[i]) {
      // The value is shown with at most three decimals and no trailing zeros, followed by the unit
      // text: 12.5 with a unit of % reads 12.5%, and 3.0 reads 3%. A DESC2_ of 0 means there is no
      // unit text to look up.
      labelPartsEffectValue[i]->text(Zov::Text::FormatValues(
          "{0:0.###}{1}", option->AbilityValue, ability->DESC2_ == 0 ? std::string() : ToLocalize(ability->DESC2_)));
    }
  }
}

// Sends nothing itself; it hands the id to the mount popup. A piece that has left the inventory
// since the last refresh makes the click do nothing.
void CaptainEquip::OnClickMount() {
  if (!CaptainPiece(_equipItemId)) return;
  if (auto popup = Zov::UI_::OpenPopUp<Module::MotherTower::Popup::UiPopupCaptainMountEquip>(true, true)) {
    popup->SetEquipItem(_equipItemId);
  }
}

void CaptainEquip::OnClickRelease() {
  const Piece* piece = CaptainPiece(_equipItemId);
  const auto wearer = Wearer(piece);
  // Wearer also returns null for a missing piece, so this one test covers a piece that is gone and
  // one already taken off. The request needs the wearer's LIST_KEY, so BaseItem must be there too.
  if (!wearer || !wearer->BaseItem()) return;
  auto call = std::make_shared<Protocol::HeroRelease>(wearer->BaseItem()->LIST_KEY, _equipItemId);
  // The toast is the player's answer, told whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), call, [](Protocol::HeroRelease& done,
                                                                               const Vantel::Framework::UI::Opening&) {
    if (!done.IsSuccess()) return;
    // The name in the toast comes from the piece in the reply, not from the popup, which may show
    // another piece by then. Without a piece or a row the toast is shown with an empty name.
    const auto* equip = done.Receive ? done.Receive->equip.get() : nullptr;
    const auto* row = equip ? Table::Manager::item_base.GetItem(equip->item_key) : nullptr;
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextReleased), row ? row->NAME() : std::string()));
  });
}

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
