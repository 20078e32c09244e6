/*
 * Drives the option bar of a mail page: it binds the bar to one mail, then shares, locks or
 * deletes that mail on a tap. Set looks the mail up by id, fills the date and lock state, wires
 * the buttons and hides what the mail does not allow. The bar keeps the id, not the record, so
 * ExcuteShare, OnClickLock and ExecuteDelete fetch the mail again and stop if it is gone. Sharing
 * runs through age, cooldown and channel checks before Share sends. Answers that arrive late are
 * matched to the Set they came from through the shared Binding.
 */
#include "screens/mail/frames/ui_frame_option.h"

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "data/state/social/guild_targets.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/mail.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Mail::Mail {

namespace {

using OptionSelf = UiFrameOption;
using Zov::Extension::ToLocalize;

// The lambda runs during static initialisation, so the type is registered as a side effect of
// initialising this constant. A new Ref member has to be added here, in the copy constructor and
// in VisitReferences.
const bool kOptionTypes = [] {
  Engine::TemplateTypes::Register<OptionSelf>(OptionSelf::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("gridOption", &OptionSelf::gridOption)
      .Field("widgetDelete", &OptionSelf::widgetDelete)
      .Field("buttonDelete", &OptionSelf::buttonDelete)
      .Field("spriteDelete", &OptionSelf::spriteDelete)
      .Field("widgetLock", &OptionSelf::widgetLock)
      .Field("toggleLock", &OptionSelf::toggleLock)
      .Field("buttonLock", &OptionSelf::buttonLock)
      .Field("widgetShare", &OptionSelf::widgetShare)
      .Field("buttonShare", &OptionSelf::buttonShare)
      .Field("labelDate", &OptionSelf::labelDate);
  return true;
}();

constexpr Engine::Color kOptionGrey{0.5f, 0.5f, 0.5f, 1.0f};

// An unset handle is skipped, so a template may leave a widget out.
template <class W>
void OptionShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

const Table::mail_shareTableItem* OptionShareRow(const std::string& mailType) {
  return Table::Manager::mail_share.GetItem(mailType);
}

}  // namespace

// Copies the widget references and leaves out _mailId and _binding. A copy therefore starts
// unbound: OnClickLock returns on the null binding until Set has run on the copy itself.
OptionSelf::UiFrameOption(const UiFrameOption& other)
    : UiFrame(other),
      IUiFrameHandler(other),
      gridOption(other.gridOption),
      widgetDelete(other.widgetDelete),
      buttonDelete(other.buttonDelete),
      spriteDelete(other.spriteDelete),
      widgetLock(other.widgetLock),
      toggleLock(other.toggleLock),
      buttonLock(other.buttonLock),
      widgetShare(other.widgetShare),
      buttonShare(other.buttonShare),
      labelDate(other.labelDate) {}
OptionSelf::~UiFrameOption() = default;

void OptionSelf::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(gridOption), v(widgetDelete), v(buttonDelete), v(spriteDelete), v(widgetLock), v(toggleLock), v(buttonLock);
  v(widgetShare), v(buttonShare), v(labelDate);
}

void OptionSelf::Set(const std::string& mailId) {
  // Replaced before the lookup, so even a Set that finds no mail cuts the bar off from lock
  // answers still on their way.
  _binding = std::make_shared<Binding>();
  // A mail the store no longer holds leaves the bar without one: share,
  // lock and delete then act on nothing, never on the last mail.
  _mailId.clear();
  const auto mail = Data::Manager::Mail::GetMailById(mailId);
  if (!mail) return;
  _mailId = mailId;
  Extension::SetText(labelDate, Zov::Scene::Ui::Extension::ToLocalTimeText(mail->SendTime));
  if (toggleLock) toggleLock->SetToggle(mail->IsLock, false);
  const bool deletable = mail->IsDeletable();
  // The button and its sprite are driven separately: a mail that cannot be deleted keeps its
  // button in view, disabled and grey. Line visibility is decided further down by IsShare alone.
  if (buttonDelete) buttonDelete->isEnabled(deletable);
  if (spriteDelete) spriteDelete->color = deletable ? Engine::Color::white() : kOptionGrey;
  const Engine::Ref<OptionSelf> self(this);
  // The handler is set rather than added, so binding the bar again does not stack a second one. It
  // holds a handle that is tested at the tap.
  if (buttonShare) buttonShare->onClick.Set([self] {
      if (self) self->ExcuteShare();
    });
  if (buttonDelete) buttonDelete->onClick.Set([self] {
      if (self) self->ExecuteDelete();
    });
  // The toggle's own flip goes with its click list: it turns when the server
  // has confirmed the lock.
  if (buttonLock) buttonLock->onClick.Set([self] {
      if (self) self->OnClickLock();
    });
  const auto* row = OptionShareRow(mail->Type);
  // Needs a table row for the mail's type, a non-zero SHARE_BIT and a mail that is not itself a
  // shared copy. SHARE_BIT 2 with IsShare false shows the button; a type without a row hides it.
  OptionShow(widgetShare, row && row->SHARE_BIT != 0 && !mail->IsShare);
  OptionShow(widgetLock, !mail->IsShare);
  OptionShow(widgetDelete, !mail->IsShare);
  // Comes last because the grid has to lay out the widgets after their visibility is settled.
  if (gridOption) gridOption->Reposition();
}

// Runs the checks in order, age first and cooldown second, so a mail failing both gets the too-old
// message. What passes goes to a box or straight to Share, depending on the row's SHARE_BIT.
void OptionSelf::ExcuteShare() {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail) return;
  // Whole seconds: a report exactly as old as allowed may still be shared.
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  const auto& config = Table::Manager::game_config;
  // With a limit of 3600, an age of 3600 passes and 3601 is refused.
  if (now - mail->SendTimeSeconds > config.GetLong("MAIL_SHARE_POSSIBLE_TIME")) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextTooOld));
    return;
  }
  // The comparison is strict here too: with a cooldown of 60, a mail shared 59 seconds ago is
  // refused and one shared 60 seconds ago passes.
  if (now - mail->ShareTimeSeconds < config.GetLong("MAIL_SHARE_COOLTIME")) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextTooSoon));
    return;
  }
  const auto* row = OptionShareRow(mail->Type);
  if (!row) return;
  const Engine::Ref<OptionSelf> self(this);
  const int32_t price = config.GetInt("ALL_CHAT_MAIL_SHARE_CASH");
  // The mail is the one shown at the tap: the popup given another mail while
  // a box is up binds this bar to that one.
  const std::string mailId = mail->Id;
  // The value selects the channels on offer: 3 lets the player choose between all chat and guild,
  // 2 is guild alone, 1 is all chat alone. Anything else, 0 included, does nothing.
  switch (row->SHARE_BIT) {
    case 3:
      UI_::OpenShareBoxUseGold(
          ToLocalize(kTextShareMessage), price,
          [self, mailId](ShareType type) {
            if (!self) return;
            // Turns the choice into Share's location: All gives 0, Guild gives 1, and any other
            // result gives -1, which Share drops without sending.
            self->Share(mailId, type == ShareType::All ? 0 : type == ShareType::Guild ? 1 : -1);
          },
          ShareType::All, true, true);
      return;
    case 2: {
      // Guild membership is tested before sending, and this path opens no box and uses no price. A
      // missing guild record and a guild_id of 0 both end in the no-guild message.
      const auto guild = Data::Manager::Guild::MyGuild();
      if (guild && guild->guild_id > 0) {
        Share(mailId, 1);
      } else {
        Zov::UI::ShowToastMessage(ToLocalize(kTextNoGuild));
      }
      return;
    }
    case 1:
      // Sector chat only: the all-chat share, at its price, once confirmed.
      Zov::UI::OpenMessageboxUseGold(ToLocalize(kTextShareMessage), price, [self, mailId](Result result) {
        if (self && result == Result::Yes) self->Share(mailId, 0);
      });
      return;
    default: return;
  }
}

// Looks the mail up again instead of taking a record, because a confirmation box may have stood
// open since the tap and the store may have dropped the mail meanwhile.
void OptionSelf::Share(const std::string& mailId, int32_t location) {
  if (location < 0) return;
  const auto mail = Data::Manager::Mail::GetMailById(mailId);
  if (!mail) return;
  using Call = Net::Web::Protocol::ShareReport;
  // The answer's new mail record rebuilds the popup's page, and this bar with
  // it, before the success runs: the toast is the player's answer, told
  // whatever is open.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
                           std::make_shared<Call>(mail->Id, mail->CategoryId, location),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             // The callback captures nothing from the bar, so it does not matter
                             // whether the bar is still bound to this mail. An unsuccessful call
                             // shows no toast from here.
                             if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextShared));
                           });
}

void OptionSelf::OnClickLock() {
  // A local copy of the shared pointer, which the callbacks capture. It keeps this Binding alive
  // after a later Set has put another in _binding.
  const auto binding = _binding;
  if (!binding || binding->sendLock) return;
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail || !toggleLock) return;
  // Raised after the early returns, so a tap that sends nothing cannot leave the lock button
  // blocked. Further taps under this binding are ignored until the completion callback lowers it.
  binding->sendLock = true;
  // The opposite of what the toggle shows now: an unlocked mail requests true. The toggle itself
  // stays as it is until the answer.
  const bool requested = !toggleLock->IsToggle();
  const Engine::Ref<OptionSelf> self(this);
  using Call = Net::Web::Protocol::MailLock;
  // The answer turns the toggle only while the bar still shows the mail it
  // was sent for (the binding of that Set).
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Call>(mail->CategoryId, mail->Id, requested),
                          Call::OnComplete([binding](Call&) { binding->sendLock = false; }),
                          Call::OnComplete([self, binding, requested](Call&) {
                            // Compares pointers, not mail ids: a second Set, even for the same
                            // mail, makes a new Binding, and the older answer then leaves the
                            // toggle alone.
                            if (self->_binding == binding && self->toggleLock) {
                              self->toggleLock->SetToggle(requested, false);
                            }
                          }));
}

// Tests IsDeletable again at the tap, since the mail may have changed after Set enabled the
// button.
void OptionSelf::ExecuteDelete() {
  const auto mail = Data::Manager::Mail::GetMailById(_mailId);
  if (!mail || !mail->IsDeletable()) return;
  // Both ids are copied so that the box callback needs neither the bar nor the mail record, and a
  // rebind while the box is open cannot redirect the delete.
  const std::string mailId = mail->Id;
  const std::string categoryId = mail->CategoryId;
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(kTextBoxTitle), ToLocalize(kTextDelete),
      [mailId, categoryId](Result result) {
        if (result != Result::Yes) return;
        // The category is fetched after the Yes, so one that vanished while the box was open ends
        // the delete quietly.
        auto category = Data::Manager::Mail::GetCategoryByCategoryId(categoryId);
        if (!category) return;
        using Category = Data::Target::DataMail::TargetCategory::Information;
        // The popups close from the removal's callback, not at the Yes.
        category->Remove(false, mailId, Category::Callback([](const std::shared_ptr<Category>&) {
                           Zov::UI::CloseAllPopUp();
                         }));
      },
      "", "", false, true);
}

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
