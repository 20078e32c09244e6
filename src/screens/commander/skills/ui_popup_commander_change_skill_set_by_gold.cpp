/*
 * Switches the active skill set, either after a plain question or for gold through a popup.
 * ApplySkillSet checks VIP, unspent points and the quick-change ability in that order, and opens
 * the gold popup only when the ability is missing. SetContent then gives the popup the set key and
 * the action for leaving the screen; it has to follow the opening, since OnClose clears that
 * action. The popup's change button sends the request or, when gold is short, offers the gold
 * store.
 */
#include "screens/commander/skills/ui_popup_commander_change_skill_set_by_gold.h"

#include <memory>

#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/ability.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/vip.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/payment.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using ByGold = UiPopupCommanderChangeSkillSetByGold;

// The registration is a side effect of initialising this constant during static initialisation;
// its value carries no meaning. A new widget field needs an entry here and in VisitReferences.
const bool kChangeByGoldTypes = [] {
  Engine::TemplateTypes::Register<ByGold>(ByGold::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupName", &ByGold::labelPopupName)
      .Field("buttonClose", &ByGold::buttonClose)
      .Field("labelDescription", &ByGold::labelDescription)
      .Field("labelValue", &ByGold::labelValue)
      .Field("buttonCancel", &ByGold::buttonCancel)
      .Field("labelCancelButton", &ByGold::labelCancelButton)
      .Field("buttonChange", &ByGold::buttonChange)
      .Field("labelChangeButton", &ByGold::labelChangeButton);
  return true;
}();

}  // namespace

// The set key, the price and the failure action are not engine references, so they are not
// visited.
void ByGold::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(buttonClose), v(labelDescription), v(labelValue), v(buttonCancel), v(labelCancelButton),
      v(buttonChange), v(labelChangeButton);
}

void ByGold::InitializePage() {
  PopupContent::InitializePage();
  (void)kChangeByGoldTypes;
  // The price is read once here, so the amount shown and the amount checked on the click are the
  // same number.
  _consumeGold = Table::Manager::game_config.GetInt("COMMANDER_SKILL_CHANGE_CREDITS");
  Engine::Ref<ByGold> self(this);
  // Price text and colour are set again at each opening, while the fixed texts below are set once.
  // The listener reads _consumeGold when it fires, not when it is added.
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    ExtensionUILabel::SetPriceText<PaymentGold>(self->labelValue, self->_consumeGold);
    ExtensionUILabel::SetPriceTextColor<PaymentGold>(self->labelValue, self->_consumeGold);
  });
  Extension::SetLocalized(labelPopupName, kTextTitle);
  Extension::SetLocalized(labelDescription, kTextDescription);
  Extension::SetLocalized(labelCancelButton, kTextCancel);
  Extension::SetLocalized(labelChangeButton, kTextChange);
  // The close and cancel buttons share this action; neither sends anything.
  auto close = [self] {
    if (self) self->Close();
  };
  if (buttonClose) buttonClose->onClick.Set(close);
  if (buttonCancel) buttonCancel->onClick.Set(close);
  if (buttonChange) {
    buttonChange->onClick.Set([self] {
      if (self) self->OnClickChange();
    });
  }
}

// An empty onFailed is allowed, because it is tested before it is called.
void ByGold::SetContent(const std::string& newSkillSetKey, std::function<void()> onFailed) {
  _newSkillSetKey = newSkillSetKey;
  _onFailed = std::move(onFailed);
}

void ByGold::OnClose() {
  PopupContent::OnClose();
  // A pooled popup opened again holds no failure action until it is given one.
  _onFailed = nullptr;
}

void ByGold::OnClickChange() {
  Engine::Ref<ByGold> self(this);
  const auto cash = Data::Manager::Common::Cash();
  // A missing gold record is treated like too little gold, so no request goes out without a known
  // balance.
  if (!cash || !cash->IsEnough(_consumeGold)) {
    // The store's Yes closes every popup, this one too (which drops the
    // failure action), before the answer arrives: the action is taken now.
    UI_::OpenInduceGoldStorePopup([self, onFailed = _onFailed](Result result) {
      // Any answer but Yes leaves this popup open with its own failure action intact, since the
      // callback holds a copy.
      if (result != Result::Yes) return;
      if (onFailed) onFailed();
      // The popup is tested again because the failure action has just run and may have changed
      // what is open.
      if (self) self->Close();
    });
    return;
  }
  using Call = Net::Web::Protocol::CommanderSkillChangeSet;
  // The toast depends on success, while the last callback closes the popup without looking at the
  // result.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), std::make_shared<Call>(_newSkillSetKey),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextChanged));
                           },
                           nullptr, [self](Call&) { self->Close(); });
}

// Each check that fails ends the call, so the player sees one message or popup at a time. A VIP
// with 2 points left, for example, gets the toast 100264 and is asked nothing, whether or not the
// ability is active.
void ApplySkillSet(const Engine::Ref<Engine::Component>& owner, const std::string& selected, std::function<void()> leave) {
  if (!Data::Manager::VIP::IsActive()) {
    UI_::OpenMessageBoxYesNo(Zov::Extension::ToLocalize(102363), [leave](Result result) {
      if (result != Result::Yes) return;
      // The calling screen leaves before the shortcut opens the VIP page; a No leaves it where it
      // is.
      if (leave) leave();
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string("Zov.Shortcut.Node.OpenUiVIP"), false,
                    nullptr);
    });
    return;
  }
  // Having no activated set does not block the change; only a set with at least one unspent point
  // does.
  const auto active = Data::Manager::Commander::ActivatedSkillPreset();
  if (active && active->RemainSkillPoint > 0) {
    UI::ShowToastMessage(Zov::Extension::ToLocalize(100264));
    return;
  }
  if (!Data::Manager::Ability::IsActivate(Data::Ability::Key::leader_skillset_quick_change, Data::Ability::Type::all,
                                          Data::Ability::Target::none)) {
    // Moving `leave` is fine here because this branch returns and nothing below uses it. If the
    // popup does not open, nothing is sent.
    if (auto popup = UI_::OpenPopUp<UiPopupCommanderChangeSkillSetByGold>(false, true)) {
      popup->SetContent(selected, std::move(leave));
    }
    return;
  }
  // The answer arrives after this function has returned, so key and owner are captured by value.
  // `leave` plays no part on this path: the screen stays open after the change.
  UI_::OpenMessageBoxYesNo(Zov::Extension::ToLocalize(103215), [selected, owner](Result result) {
    if (result != Result::Yes) return;
    using Call = Net::Web::Protocol::CommanderSkillChangeSet;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner), std::make_shared<Call>(selected),
                             [](Call& call, const Vantel::Framework::UI::Opening&) {
                               if (call.IsSuccess()) UI::ShowToastMessage(Zov::Extension::ToLocalize(103404));
                             });
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander
