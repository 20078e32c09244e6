/*
 * Runs the two profile changes, slogan and nation flag, from opening their editor to sending the
 * web call. The slogan passes through a fixed order: the text popup's confirm, the prohibited word
 * check, the gold payment, then the call. A stop at the check or at the payment means that nothing
 * is sent. The nation change has no such steps and sends the picked flag directly.
 */
#include "screens/commander/profile/commander_profile_actions.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/ui/ui_seam.h"
#include "data/store/categories/commander.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "screens/commander/popups/ui_popup_text_editer.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/payment.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander::ProfileActions {

namespace {

using Zov::Extension::ToLocalize;

// Read from the table at each use and not cached, so the popup, the payment and the call each get
// the value current at that moment.
int64_t SloganPrice() { return Table::Manager::game_config.GetLong(kSloganPriceKey); }

// Cuts blanks at both ends and keeps those inside. For "  hi \n" the first kept index is 2 and the
// last is 3, so substr(2, 2) gives "hi". A text of blanks alone has no first index and returns
// empty before the subtraction.
std::string SloganTrimBlanks(const std::string& text) {
  const char* blanks = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

void ConfirmSlogan(const Vantel::Framework::UI::Opening& opening, const std::string& slogan) {
  // Trimming serves this check alone; the call below gets the slogan as typed.
  if (Table::Manager::prohibit_word.HasProhibitWordCommanderTextProfile(SloganTrimBlanks(slogan))) {
    UI::ShowToastMessage(ToLocalize(kTextProhibited));
    return;
  }
  // The slogan and the opening are captured by value because the editor may be closed by the time
  // the payment answers. Any result other than 0 ends the change here without a call.
  Payment::OnTryToPayment<PaymentGold>(SloganPrice(), [slogan, opening](uint32_t result) {
    if (result != 0) return;
    // The price is read again: the setting may have changed while the box was up.
    // The paid change is told whatever is open.
    using Call = Net::Web::Protocol::CommanderTextProfileChange;
    Zov::Scene::Ui::SendThen(opening, std::make_shared<Call>(slogan, SloganPrice()),
                             [](Call& call, const Vantel::Framework::UI::Opening&) {
                               if (call.IsSuccess()) UI::ShowToastMessage(ToLocalize(kTextSloganChanged));
                             });
  });
}

}  // namespace

void OpenSloganEdit() {
  auto popup = UI_::OpenPopUp<UiPopupTextEditer>(false, true);
  if (!popup) return;
  // These callbacks capture nothing, so they depend on no object of the caller's while the popup
  // keeps them.
  popup->SetTitle([](UiPopupTextEditer&) { return ToLocalize(kTextSloganTitle); })
      .SetDescription([](UiPopupTextEditer&) { return ToLocalize(kTextSloganDescription); })
      .SetInputDefaultText([](UiPopupTextEditer&) { return ToLocalize(kTextSloganDescription); })
      .SetInputStartText([](UiPopupTextEditer&) { return Data::Manager::Commander::TextProfile(); })
      .SetInputMaxTextLength([](UiPopupTextEditer&) { return kSloganMaxLength; })
      .SetConfirmButtonText([](UiPopupTextEditer&) { return ToLocalize(kTextSloganTitle); })
      .SetPaymentItem([](UiPopupTextEditer&) { return std::optional<std::type_index>(typeid(PaymentGold)); })
      .SetPrice([](UiPopupTextEditer&) { return SloganPrice(); })
      .SetPaymentActive([](UiPopupTextEditer&) { return true; })
      .SetOnConfirm([](UiPopupTextEditer& editer) {
        // The editor may go before the answer: its toast is for the page under it.
        ConfirmSlogan(Zov::Scene::Ui::OpeningBeneath(editer), editer.text());
      })
      .Refresh();
}

void OpenNationChange() {
  using CountryFlag::UiCountryFlagChange;
  auto page = UI_::OpenContent<UiCountryFlagChange>(ToLocalize(kTextNationChange));
  if (!page) return;
  // The picker starts from the stored nation. The answer to the call is not handled here.
  page->SetContent(Data::Manager::Commander::Nation(), [](const std::string& flag) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CommanderNationChange>(flag), LockType::Delayed);
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander::ProfileActions
