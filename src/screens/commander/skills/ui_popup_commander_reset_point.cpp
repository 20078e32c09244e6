/*
 * Runs the reset of commander skill sets in two steps: ticking the sets in one popup, then paying
 * in a second. OnClickConfirm turns the ticks into preset keys and passes them on through
 * SetContent; page setup empties the stored list, so the keys must be handed over after it. Ticket
 * ownership and the gold price are looked up when the price popup opens and again when its button
 * is clicked, so the charge follows the inventory at the click. The request leaves after that
 * popup has closed, carrying the keys and whether gold pays.
 */
#include "screens/commander/skills/ui_popup_commander_reset_point.h"

#include <cmath>
#include <iterator>
#include <memory>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/payment.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using SelectReset = UiPopupCommanderSelectResetSkillSet;
using ResetPoint = UiPopupCommanderResetPoint;
using Zov::Extension::ToLocalize;

// Registration is a side effect of initialising this constant, which InitializePage names so that
// it counts as used. The widget fields listed here appear again in VisitReferences; a new one
// belongs in both places.
const bool kResetPopupTypes = [] {
  Engine::TemplateTypes::Register<SelectReset>(SelectReset::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &SelectReset::buttonClose)
      .Field("labelPopupName", &SelectReset::labelPopupName)
      .Field("toggleSkillSlot", &SelectReset::toggleSkillSlot)
      .Field("labelSkillslot", &SelectReset::labelSkillslot)
      .Field("buttonConfirm", &SelectReset::buttonConfirm)
      .Field("labelConfirmButton", &SelectReset::labelConfirmButton);
  Engine::TemplateTypes::Register<ResetPoint>(ResetPoint::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupName", &ResetPoint::labelPopupName)
      .Field("buttonClose", &ResetPoint::buttonClose)
      .Field("labelDescription", &ResetPoint::labelDescription)
      .Field("buttonReset", &ResetPoint::buttonReset)
      .Field("labelResetButton", &ResetPoint::labelResetButton)
      .Field("spriteGoldIcon", &ResetPoint::spriteGoldIcon)
      .Field("spriteTicketIcon", &ResetPoint::spriteTicketIcon)
      .Field("labelValue", &ResetPoint::labelValue);
  return true;
}();

// The ticket when the player owns one.
const Table::item_baseTableItem* ResetOwnedTicket() {
  const auto* ticket = Table::Manager::item_base.GetItemCodeFirst(Table::item_baseTableItem::CodeType::CommanderResetSkillPoint);
  const auto inventory = Data::Manager::Common::Inventory();
  // Null covers three cases alike: no item row has this code, there is no inventory, or the player
  // holds no such item. Callers take null to mean that gold pays.
  return ticket && inventory && inventory->HasItem(ticket->KEY) ? ticket : nullptr;
}

int32_t ResetGoldPrice() { return Table::Manager::game_config.GetInt("COMMANDER_SP_RESET_CREDITS"); }

template <class C>
void ResetShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

int32_t CommanderUnlockedSkillSetCount() {
  // The first set needs no ability, hence the added one. A value of 0 gives 1 set, 1.0 gives 2,
  // and 1.9 still gives 2 because the fraction is dropped before the addition.
  return Zov::Number::FloorToInt32(Data::Ability::LEADER_SKILLSET_MAX()) + 1;
}

// ---- the selection ----

void SelectReset::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(labelPopupName), v(buttonConfirm), v(labelConfirmButton);
  for (auto& t : toggleSkillSlot) v(t);
  for (auto& l : labelSkillslot) v(l);
}

void SelectReset::InitializePage() {
  PopupContent::InitializePage();
  (void)kResetPopupTypes;
  Engine::Ref<SelectReset> self(this);
  // Refreshing on the open event replaces ticks left from an earlier visit and picks up a set
  // unlocked since then.
  OnOpenEvent.AddListener([self] {
    if (self) self->Refresh();
  });
  Extension::SetLocalized(labelPopupName, kTextTitle);
  // The shorter of the template's label list and the text id array sets the limit, so a template
  // with more or fewer slots reads past neither.
  for (size_t i = 0; i < labelSkillslot.size() && i < std::size(SLOT_NAME_STRING_ARRAY); ++i) {
    Extension::SetLocalized(labelSkillslot[i], SLOT_NAME_STRING_ARRAY[i]);
  }
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  Extension::SetLocalized(labelConfirmButton, kTextConfirm);
  if (buttonConfirm) {
    buttonConfirm->onClick.Set([self] {
      if (self) self->OnClickConfirm();
    });
  }
}

void SelectReset::Refresh() {
  const int32_t unlocked = CommanderUnlockedSkillSetCount();
  for (size_t i = 0; i < toggleSkillSlot.size(); ++i) {
    const auto& toggle = toggleSkillSlot[i];
    if (!toggle) continue;
    // Slots count from 0: with 2 sets unlocked, slots 0 and 1 are open and slot 2 is not.
    const bool open = static_cast<int32_t>(i) < unlocked;
    toggle->sceneObject()->SetActive(open);
    // A hidden toggle is switched off too, because OnClickConfirm looks at the tick and not at
    // visibility; a hidden slot left on would be sent for reset.
    toggle->SetToggle(open, true);
  }
}

void SelectReset::OnClickConfirm() {
  // The popup closes even when nothing is ticked. The toggles are read afterwards, so closing must
  // leave their state alone.
  Close();
  const auto& keys = Data::Target::CommanderSkillList::SKILL_PRESET_KEYS();
  std::vector<std::string> list;
  // Toggle i stands for preset key i, so both lists must keep the same order. Ticks on the first
  // and third slots give keys[0] and keys[2].
  for (size_t i = 0; i < toggleSkillSlot.size() && i < keys.size(); ++i) {
    if (toggleSkillSlot[i] && toggleSkillSlot[i]->IsToggle()) list.push_back(keys[i]);
  }
  if (list.empty()) return;
  if (auto price = UI_::OpenPopUp<ResetPoint>(false, true)) price->SetContent(list);
}

// ---- the price ----

void ResetPoint::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(buttonClose), v(labelDescription), v(buttonReset), v(labelResetButton), v(spriteGoldIcon),
      v(spriteTicketIcon), v(labelValue);
}

void ResetPoint::InitializePage() {
  PopupContent::InitializePage();
  _resetSkillSetKeyList.clear();
  Engine::Ref<ResetPoint> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonReset) {
    buttonReset->onClick.Set([self] {
      if (self) self->OnClickReset();
    });
  }
  Extension::SetLocalized(labelDescription, kTextDescription);
  Extension::SetLocalized(labelResetButton, kTextReset);
  Extension::SetLocalized(labelPopupName, kTextTitle);
}

void ResetPoint::SetContent(const std::vector<std::string>& resetSkillSetKeyList) {
  // Keeps its own copy, since the list passed by OnClickConfirm is a local that ends with that
  // call.
  _resetSkillSetKeyList = resetSkillSetKeyList;
}

void ResetPoint::OnOpen() {
  PopupContent::OnOpen();
  if (ResetOwnedTicket()) {
    // One ticket covers the whole request however many sets were ticked, and the gold price below
    // does not grow with their number either.
    Extension::SetText(labelValue, "1");
    if (labelValue) labelValue->color = Engine::Color(254.0f / 255.0f, 1.0f, 186.0f / 255.0f, 1.0f);
    ResetShow(spriteGoldIcon, false);
    ResetShow(spriteTicketIcon, true);
    return;
  }
  ExtensionUILabel::SetPriceText<PaymentGold>(labelValue, ResetGoldPrice());
  ExtensionUILabel::SetPriceTextColor<PaymentGold>(labelValue, ResetGoldPrice());
  ResetShow(spriteGoldIcon, true);
  ResetShow(spriteTicketIcon, false);
}

void ResetPoint::OnClickReset() {
  bool useGold = false;
  if (!ResetOwnedTicket()) {
    const auto resources = Data::Manager::Common::Resources();
    // Missing resource data counts as too little gold, so no request is sent on an unknown
    // balance.
    if (!resources || !resources->IsEnough(Data::EResourceType::gold, ResetGoldPrice())) {
      Engine::Ref<ResetPoint> self(this);
      // This popup stays open behind the store offer and closes on Yes; another answer leaves the
      // chosen keys in place for a second try.
      UI_::OpenInduceGoldStorePopup([self](Result result) {
        if (result == Result::Yes && self) self->Close();
      });
      return;
    }
    useGold = true;
  }
  // Copied before Close, so the request does not depend on what closing does to the member.
  const std::vector<std::string> keys = _resetSkillSetKeyList;
  // The reset's toast shows after this popup has closed, whatever is open.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  Close();
  using Call = Net::Web::Protocol::CommanderSkillReset;
  // The toast depends on success; a failed call shows no message from this callback.
  Zov::Scene::Ui::SendThen(beneath, std::make_shared<Call>(keys, useGold),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) UI::ShowToastMessage(ToLocalize(kTextDone));
                           });
}

}  // namespace Zov::Scene::Ui::Content::Commander
