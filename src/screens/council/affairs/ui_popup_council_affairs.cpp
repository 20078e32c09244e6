// The affair popup and the confirmation of a council ability's use.
#include "screens/council/affairs/ui_popup_council_affairs.h"

#include <charconv>
#include <memory>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/store/local/local_seams.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "screens/council/hacking/ui_council_hacking.h"
#include "screens/council/hacking/ui_popup_council_hacking.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/widgets/common/ui_popup_coordinate.h"
#include "ui/widgets/common/ui_user_search.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace AffairX = Zov::Scene::Ui::Extension;
namespace AffairW = Zov::Net::Web::Protocol;
using AffairPopup = UiPopupCouncilAffaris;
using UsePopup = UiPopupCouncilAbilityUse;
using AffairTimer = Zov::CouncilTimer;
using AffairRow = Zov::Table::council_hallTableItem;

// Text ids, resolved by SetLocalized or ToLocalize where they are used. Three of them are patterns
// filled in code: AskUse and Used take the ability's name as {0}, while AskPlayer takes the
// player's name first and the ability's name second, so the argument order must follow the text.
constexpr int32_t kAffairPopTextTitle = 101722;
constexpr int32_t kAffairPopTextDuration = 101410;
constexpr int32_t kAffairPopTextCooltime = 101820;
constexpr int32_t kAffairPopTextNeedCoin = 101786;
constexpr int32_t kAffairPopTextDemandOffice = 101866;
constexpr int32_t kAffairPopTextExecute = 100573;
constexpr int32_t kAffairPopTextRemaining = 101873;
constexpr int32_t kAffairPopTextPlayerSearch = 101690;
constexpr int32_t kAffairPopTextAskPlayer = 100944;
constexpr int32_t kAffairPopTextCoordinateTitle = 101942;
constexpr int32_t kAffairPopTextCoordinateDesc = 100949;
constexpr int32_t kAffairPopTextAskUse = 100941;
constexpr int32_t kAffairPopTextUsed = 100922;
constexpr const char* kAffairGoToField = "Zov.Shortcut.Node.GoToField";

// A part that the popup does not have is skipped, so callers can switch labels on and off without
// testing each one.
template <class T>
void ShowAffairPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// With no button the action is dropped. The kit button is passed on as a plain Widgets::Button,
// the type the click helper is given here.
void OnAffairClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) AffairX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

void AffairColor(const Engine::Ref<Widgets::Label>& label, bool enough) {
  if (enough) {
    AffairX::SetColorEnough(label);
  } else {
    AffairX::SetColorNotEnough(label);
  }
}

// A use's answer: the confirmation on success, and the affair popup closed
// either way. A use is sent for what lies under the affair popup, since the
// popup may close before the answer (a hacking notice closes it) and the
// confirmation is the use's, not the popup's.
void EndAffairUse(bool succeeded, const Zov::Table::RowRef<AffairRow>& kept) {
  // The row is looked up once, now that the answer is here. If it can no longer be found, the
  // confirmation is left out but the affair popup still closes.
  const AffairRow* row = kept;
  if (succeeded && row) {
    if (auto popup = Zov::UI_::OpenPopUp<UsePopup>()) popup->SetContent(*row);
  }
  // Closed by its type and not through a captured pointer, so this works whichever way the sending
  // popup has fared since.
  Zov::UI_::ClosePopUp<AffairPopup>();
}

// Sends one use and passes its result to EndAffairUse. The callback captures only a copy of the
// row reference, never the popup, so it does not depend on the popup's members when the answer
// comes.
void SendAffairUse(const Vantel::Framework::UI::Opening& owner, const std::shared_ptr<AffairW::CouncilAbilityUse>& call,
                   const Zov::Table::RowRef<AffairRow>& row) {
  Zov::Scene::Ui::SendFor(owner,
      call, [row](AffairW::CouncilAbilityUse& done) { EndAffairUse(done.IsSuccess(), row); }, nullptr, nullptr,
      LockType::Delayed);
}

// Writes the remaining time at once, because the subscription first writes at the timer's next
// second, then keeps the label up to date. Times below zero are shown as 0. The subscription
// belongs to the given disposable, so clearing that stops the updates. Without a timer the label
// keeps its text.
void FollowAffairTimer(const Vantel::Utility::ITimerPtr& timer, const Engine::Ref<Widgets::Label>& label,
                       Rx::CompositeDisposable& into) {
  if (!timer) return;
  AffairX::SetDHMSFromSeconds(label, timer->RemainSeconds() > 0 ? timer->RemainSeconds() : 0.0);
  into.Add(timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
    AffairX::SetDHMSFromSeconds(label, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
  }));
}

// No info, or info without a cooltime timer, counts as not cooling. A true result therefore
// guarantees that both pointers can be used, which RefreshTimer relies on.
bool AffairCooling(const AffairTimer::InfoPtr& info) {
  return info && info->cooltimeTimer && info->cooltimeTimer->RemainSeconds() > 0;
}

// Runs once during static initialisation, for its side effects; the value itself means nothing. A
// widget member of either popup is listed in three places that must stay in step: here, in the
// copy constructor and in VisitReferences.
const bool kAffairPopupTypes = [] {
  Engine::TemplateTypes::Register<AffairPopup>(AffairPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &AffairPopup::labelTitle)
      .Field("buttonClose", &AffairPopup::buttonClose)
      .Field("labelItemName", &AffairPopup::labelItemName)
      .Field("labelItemInfo", &AffairPopup::labelItemInfo)
      .Field("labelDuration", &AffairPopup::labelDuration)
      .Field("labelDurationTime", &AffairPopup::labelDurationTime)
      .Field("labelRemainingValue", &AffairPopup::labelRemainingValue)
      .Field("labelRemaining", &AffairPopup::labelRemaining)
      .Field("spriteIcon", &AffairPopup::spriteIcon)
      .Field("labelNeedCoinValue", &AffairPopup::labelNeedCoinValue)
      .Field("labelNeedCoin", &AffairPopup::labelNeedCoin)
      .Field("labelDemandOffice", &AffairPopup::labelDemandOffice)
      .Field("labelDemandOfficeValue", &AffairPopup::labelDemandOfficeValue)
      .Field("buttonExcution", &AffairPopup::buttonExcution)
      .Field("labelExcution", &AffairPopup::labelExcution)
      .Field("labelCooltime", &AffairPopup::labelCooltime)
      .Field("labelCooltimeValue", &AffairPopup::labelCooltimeValue);
  Engine::TemplateTypes::Register<UsePopup>(UsePopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &UsePopup::buttonClose)
      .Field("labelComplete", &UsePopup::labelComplete)
      .Field("labelName", &UsePopup::labelName)
      .Field("spriteIcon", &UsePopup::spriteIcon);
  // Makes SetQueueContent callable by name with a text argument, for an opener that knows only the
  // popup's class and the row's key.
  Engine::Messages::Register<UsePopup, std::string>("SetQueueContent", &UsePopup::SetQueueContent);
  return true;
}();

}  // namespace

// ---- affair popup ----

AffairPopup::UiPopupCouncilAffaris(const UiPopupCouncilAffaris& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelItemName(other.labelItemName), labelItemInfo(other.labelItemInfo), labelDuration(other.labelDuration),
      labelDurationTime(other.labelDurationTime), labelRemainingValue(other.labelRemainingValue),
      labelRemaining(other.labelRemaining), spriteIcon(other.spriteIcon), labelNeedCoinValue(other.labelNeedCoinValue),
      labelNeedCoin(other.labelNeedCoin), labelDemandOffice(other.labelDemandOffice),
      labelDemandOfficeValue(other.labelDemandOfficeValue), buttonExcution(other.buttonExcution),
      labelExcution(other.labelExcution), labelCooltime(other.labelCooltime),
      labelCooltimeValue(other.labelCooltimeValue) {}

// Covers a popup destroyed without being closed first. After OnClose the pointer is already null
// and nothing happens here.
AffairPopup::~UiPopupCouncilAffaris() {
  if (_cancelableUpdateDispose) _cancelableUpdateDispose->Clear();
}

void AffairPopup::InitializePage() {
  PopupContent::InitializePage();
  (void)kAffairPopupTypes;
  // Guards against a second set of click and event handlers when the page is initialised again.
  // The copy constructor does not carry _built over, so a copied popup starts at false and wires
  // its own buttons.
  if (_built) return;
  _built = true;
  // The handlers below run long after this call, so they capture a reference and test it before
  // each use instead of relying on a bare this.
  Engine::Ref<AffairPopup> self(this);
  OnAffairClick(buttonClose, [self] {
    if (self) self->Close();
  });
  OnAffairClick(buttonExcution, [self] {
    if (self) self->Excution();
  });
  AffairX::SetLocalized(labelTitle, kAffairPopTextTitle);
  AffairX::SetLocalized(labelDuration, kAffairPopTextDuration);
  AffairX::SetLocalized(labelCooltime, kAffairPopTextCooltime);
  AffairX::SetLocalized(labelNeedCoin, kAffairPopTextNeedCoin);
  AffairX::SetLocalized(labelDemandOffice, kAffairPopTextDemandOffice);
  AffairX::SetLocalized(labelExcution, kAffairPopTextExecute);
  AffairX::SetLocalized(labelRemaining, kAffairPopTextRemaining);
  // Hacking can start or end while the popup is open. Running the whole refresh again lets Refresh
  // swap the popup for the hacking notice, or bring the button and times up to date. Before
  // SetContent has given a row this is harmless, as Refresh and RefreshButton return early.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilHackingInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->RefreshAll();
      },
      EventBind::OpenAndClose);
}

// Drops the timer subscriptions before the base class closes, so neither the per-second labels nor
// the end-of-timer refresh keep running for a closed popup.
void AffairPopup::OnClose() {
  if (_cancelableUpdateDispose) _cancelableUpdateDispose->Clear();
  _cancelableUpdateDispose.reset();
  PopupContent::OnClose();
}

// Missing council data reads as an empty pot, so any ability with a price above 0 then looks
// unaffordable.
int64_t AffairPopup::Pot() const {
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  auto council = councils ? councils->Get(_serverId) : nullptr;
  return council ? council->noble_coin : 0;
}

// The row and its timer info must both be set before RefreshAll, which reads them in all three of
// its steps.
void AffairPopup::SetContent(const AffairRow& row) {
  _item = &row;
  const auto kind = AffairTimer::KeyToCouncilTimerKey(row.KEY);
  // Count is the result for a key that has no council timer. Such an ability gets no info, so
  // RefreshTimer leaves the fixed times from the table on show.
  _info = kind == AffairTimer::CouncilTimerKey::Count ? nullptr : AffairTimer::Get(kind, _serverId);
  RefreshAll();
}

// The order matters. Refresh writes the table's fixed durations and may close the popup;
// RefreshTimer then overwrites those labels with running times; RefreshButton comes last and sets
// the grey look.
void AffairPopup::RefreshAll() {
  Refresh();
  // A running hacking replaced this popup by its notice.
  if (!IsOpened()) return;
  RefreshTimer();
  RefreshButton();
}

void AffairPopup::Refresh() {
  if (!_item) return;
  const AffairRow& row = *_item;
  using Key = AffairTimer::CouncilTimerKey;
  using Type = UiPopupCouncilHackingActivate::HackingType;
  // Opens the hacking notice for this row and then closes this popup. The close happens even if
  // the notice could not be opened.
  auto block = [this, &row](Type type) {
    if (auto notice = Zov::UI_::OpenPopUp<UiPopupCouncilHackingActivate>()) notice->SetContent(type, &row);
    Close();
  };
  // The black market closes under either hacking; every affair under the shutdown.
  if (row.KEY == AffairRow::BlakcMarketTrading && (AffairTimer::IsActiveCouncilTimer(Key::SystemShutdown, _serverId) ||
                                                   AffairTimer::IsActiveCouncilTimer(Key::PanopticonSystem, _serverId))) {
    // Picks which of the two hackings the notice names. If neither is reported as active by now,
    // the popup just closes without a notice.
    switch (AffairTimer::GetActiveCouncilTimer(Key::SystemShutdown, Key::PanopticonSystem, _serverId)) {
      case Key::SystemShutdown:
        block(Type::SystemShutdown);
        break;
      case Key::PanopticonSystem:
        block(Type::Panopticon);
        break;
      default:
        Close();
        break;
    }
    return;
  }
  // The black market has been dealt with above, so in practice this stops the other affairs. The
  // panopticon alone does not block them.
  if (AffairTimer::IsActiveCouncilTimer(Key::SystemShutdown, _serverId)) {
    block(Type::SystemShutdown);
    return;
  }

  // A LIMIT below 1 means the uses are not counted, and both labels are hidden.
  const bool limited = row.LIMIT >= 1;
  ShowAffairPart(labelRemaining, limited);
  ShowAffairPart(labelRemainingValue, limited);
  if (limited) {
    auto abilities = Zov::Data::Manager::Council::CouncilAbilityInfo();
    const int32_t used = abilities ? abilities->GetCouncilAbilityUseCount(std::to_string(row.KEY), _serverId) : 0;
    // With a LIMIT of 3 and 1 use this shows "2/3" in the enough colour; after 3 uses it shows
    // "0/3" in the other. Missing ability data counts as no uses, so the full limit is shown.
    const int32_t left = row.LIMIT - used;
    AffairX::SetText(labelRemainingValue, Zov::Text::Format("{0}/{1}", left, row.LIMIT));
    AffairColor(labelRemainingValue, left >= 1);
  }
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, row);
  AffairX::SetLocalized(labelItemName, row.NAME_);
  AffairX::SetLocalized(labelItemInfo, row.DESC_);
  const bool timed = row.ACTIVE_TIME >= 1;
  ShowAffairPart(labelDuration, timed);
  ShowAffairPart(labelDurationTime, timed);
  if (timed) AffairX::SetDHMSFromSeconds(labelDurationTime, row.ACTIVE_TIME);
  const bool cooled = row.COOL_TIME >= 1;
  ShowAffairPart(labelCooltime, cooled);
  ShowAffairPart(labelCooltimeValue, cooled);
  // The resting cool time includes the active time: a COOL_TIME of 3600 and an ACTIVE_TIME of 600
  // show as 4200 seconds, or 1 hour 10 minutes. This fits RefreshTimer, where both timers are
  // followed side by side while the ability is active. The cast makes the sum a double before
  // anything is added.
  if (cooled) AffairX::SetDHMSFromSeconds(labelCooltimeValue, static_cast<double>(row.COOL_TIME) + row.ACTIVE_TIME);
  AffairX::SetText(labelNeedCoinValue, AffairX::ToNumberWithComma(row.PRICE));
  // A pot exactly equal to the price is enough, matching the strict less-than test in
  // RefreshButton.
  AffairColor(labelNeedCoinValue, Pot() >= row.PRICE);
  // Both offices are listed, but holding either one is enough for RefreshButton.
  AffairX::SetText(labelDemandOfficeValue, Zov::Table::council_jobTableItem::GetJobString(row.JOB1) + " " +
                                               Zov::Table::council_jobTableItem::GetJobString(row.JOB2));
}

void AffairPopup::RefreshTimer() {
  // Each refresh starts with a fresh set of subscriptions. Without the clear, every pass would add
  // another set, and each timer's end would trigger several refreshes.
  if (_cancelableUpdateDispose) _cancelableUpdateDispose->Clear();
  _cancelableUpdateDispose = std::make_shared<Rx::CompositeDisposable>();
  // Undoes the warning colour of an earlier pass, since neither branch below runs once the ability
  // is ready again.
  AffairX::SetColorEnough(labelCooltimeValue);
  Engine::Ref<AffairPopup> self(this);
  // The end of a timer changes the popup's state, from active to cooling or from cooling to ready,
  // so everything is refreshed and not just the one label.
  auto again = [self](const Vantel::Utility::ITimerPtr&) {
    if (self && self->IsOpened()) self->RefreshAll();
  };
  // While active, the duration label counts down the active time and the cool time runs beside it
  // in the warning colour. The duration labels are shown explicitly because a cooling pass may
  // have hidden them.
  if (AffairTimer::IsActiveCouncilTimer(_info)) {
    ShowAffairPart(labelDuration, true);
    ShowAffairPart(labelDurationTime, true);
    FollowAffairTimer(_info->timer, labelDurationTime, *_cancelableUpdateDispose);
    AffairX::SetColorNotEnough(labelCooltimeValue);
    FollowAffairTimer(_info->cooltimeTimer, labelCooltimeValue, *_cancelableUpdateDispose);
    _cancelableUpdateDispose->Add(_info->timer->ObservableOnEnd().Subscribe(again));
    // The cooltime timer is optional here. FollowAffairTimer tests for that itself, but this
    // subscription needs its own test.
    if (_info->cooltimeTimer) _cancelableUpdateDispose->Add(_info->cooltimeTimer->ObservableOnEnd().Subscribe(again));
  } else if (AffairCooling(_info)) {
    ShowAffairPart(labelDuration, false);
    ShowAffairPart(labelDurationTime, false);
    AffairX::SetColorNotEnough(labelCooltimeValue);
    FollowAffairTimer(_info->cooltimeTimer, labelCooltimeValue, *_cancelableUpdateDispose);
    _cancelableUpdateDispose->Add(_info->cooltimeTimer->ObservableOnEnd().Subscribe(again));
  }
}

void AffairPopup::RefreshButton() {
  if (!_item) return;
  const AffairRow& row = *_item;
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  // A job of 0 is an unused slot and is never looked up. One held office is enough; with both
  // slots at 0, or without council data, no office counts as held and the button turns grey.
  const bool holdsOffice =
      councils && ((row.JOB1 != 0 && councils->HasJob(row.JOB1, _serverId)) ||
                   (row.JOB2 != 0 && councils->HasJob(row.JOB2, _serverId)));
  // Grey is a look only: the touch still executes and the server decides.
  _grey = Pot() < row.PRICE || AffairTimer::IsActiveCouncilTimer(_info) || AffairCooling(_info) || !holdsOffice;
  // _grey is already set by now, so IsExecuteGrey answers correctly even when the popup has no
  // button.
  if (!buttonExcution) return;
  // The grey look keeps the button's collider: it still takes touches.
  DevKit_::Button_::KeepTouchesWhenGrey(buttonExcution);
  buttonExcution->SetGrayScaler(_grey);
}

void AffairPopup::Excution() {
  if (!_item) return;
  // What answers later (a confirmation, a chosen player or place, the use's
  // answer) reads the row again: the tables may have been loaded meanwhile.
  const Zov::Table::RowRef<AffairRow> row = _item;
  // The server call takes the key as text, the same form in which Refresh looks up the use count.
  const std::string key = std::to_string(row->KEY);
  switch (row->KEY) {
    case 208: {
      // The station is picked on the galaxy map, which then asks and sends.
      ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kAffairGoToField), false, nullptr);
      // The ability is handed to the map through shared state on Council and not through a
      // callback. This branch sends no request and leaves the popup open.
      Zov::Data::Manager::Council::ForceMoveCommand = true;
      Zov::Data::Manager::Council::CouncilFieldActionTableItem = row;
      return;
    }
    case 210:
    case 211:
    case 213: {
      // This popup closes before the player search opens, which is why the later request is sent
      // with no opening as its owner, unlike the other branches.
      Close();
      auto search = Zov::UI_::OpenContent<UiUserSearch>(Zov::Extension::ToLocalize(kAffairPopTextPlayerSearch));
      if (!search) return;
      search->SetContent([row, key](const Zov::Data::Source::Packet::AccountSummary& player) {
        // The row is looked up again when a player has been chosen. If it is gone, the question is
        // not asked and nothing is sent.
        const AffairRow* now = row;
        if (!now) return;
        // The chosen player's name is as typed: shown as text.
        const std::string text = Zov::Text::Format(Zov::Extension::ToLocalize(kAffairPopTextAskPlayer),
                                                   Widgets::EscapeMarkup(player.name),
                                                   Zov::Extension::ToLocalize(now->NAME_));
        // The target is the account id, copied because the summary is only a reference passed to
        // this callback. The name serves the question alone.
        const std::string target = player.account_id;
        Zov::UI::OpenMessageBoxYesNo("", text, [row, key, target, owner = Vantel::Framework::UI::Opening::None()](Zov::Scene::Ui::Result result) {
          if (result != Zov::Scene::Ui::Result::Yes) return;
          SendAffairUse(owner, std::make_shared<AffairW::CouncilAbilityUse>(-1, key, target), row);
        });
      });
      return;
    }
    case 212: {
      auto coordinate = Zov::UI_::OpenPopUp<Zov::Scene::Ui::Content::Popup::UiPopupCoordinate>();
      if (!coordinate) return;
      // The owner is worked out now, while this popup is still open, and stored in the callback.
      // The coordinates are sent as soon as they are confirmed, with no further yes or no
      // question, and EndAffairUse closes this popup after the answer.
      coordinate->SetContent(Zov::Extension::ToLocalize(kAffairPopTextCoordinateTitle),
                             Zov::Extension::ToLocalize(kAffairPopTextCoordinateDesc), Zov::Extension::ToLocalize(kAffairPopTextExecute),
                             [row, key, owner = Zov::Scene::Ui::OpeningBeneath(*this)](int32_t x, int32_t y) {
                               SendAffairUse(owner, std::make_shared<AffairW::CouncilAbilityUse>(-1, key, x, y), row);
                             });
      return;
    }
    // Abilities with no player or place to choose need only a yes. Any other result sends nothing
    // and leaves the popup open.
    default: {
      const std::string text =
          Zov::Text::Format(Zov::Extension::ToLocalize(kAffairPopTextAskUse), Zov::Extension::ToLocalize(row->NAME_));
      Zov::UI::OpenMessageBoxYesNo("", text, [row, key, owner = Zov::Scene::Ui::OpeningBeneath(*this)](Zov::Scene::Ui::Result result) {
        if (result != Zov::Scene::Ui::Result::Yes) return;
        SendAffairUse(owner, std::make_shared<AffairW::CouncilAbilityUse>(-1, key, std::string()), row);
      });
      return;
    }
  }
}

// Reports each widget reference the popup holds. The row, the timer info and the subscriptions are
// not Engine::Ref members and are left out.
void AffairPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* ref : {&labelTitle, &labelItemName, &labelItemInfo, &labelDuration, &labelDurationTime,
                    &labelRemainingValue, &labelRemaining, &labelNeedCoinValue, &labelNeedCoin, &labelDemandOffice,
                    &labelDemandOfficeValue, &labelExcution, &labelCooltime, &labelCooltimeValue}) {
    v(*ref);
  }
  v(buttonClose);
  v(spriteIcon);
  v(buttonExcution);
}

// ---- use confirmation ----

UsePopup::UiPopupCouncilAbilityUse(const UiPopupCouncilAbilityUse& other)
    : PopupContent(other), buttonClose(other.buttonClose), labelComplete(other.labelComplete),
      labelName(other.labelName), spriteIcon(other.spriteIcon) {}

void UsePopup::InitializePage() {
  PopupContent::InitializePage();
  // As in the affair popup, the button is wired once per instance, and a copy wires its own.
  if (_built) return;
  _built = true;
  Engine::Ref<UsePopup> self(this);
  OnAffairClick(buttonClose, [self] {
    if (self) self->Close();
  });
}

// The row is only read during this call and not kept, so a later reload of the tables does not
// affect an open confirmation.
void UsePopup::SetContent(const AffairRow& row) {
  CouncilAbilityIconExtension::SetCouncilSkillIcon(spriteIcon, row);
  AffairX::SetLocalized(labelName, row.NAME_);
  AffairX::SetText(labelComplete,
                   Zov::Text::Format(Zov::Extension::ToLocalize(kAffairPopTextUsed), Zov::Extension::ToLocalize(row.NAME_)));
}

// Turns the key text back into a row and fills the popup as SetContent does. Text that is not a
// key, or a key with no row, leaves the content as it was.
void UsePopup::SetQueueContent(std::string key) {
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
  // The whole text must be one decimal number that fits 32 bits. "208" passes; an empty text,
  // "208x", " 208" and an overflowing number are all refused. The pointer test is what catches
  // trailing characters, since from_chars reports success for "208x".
  if (ec != std::errc() || ptr != key.data() + key.size()) return;
  if (const auto* row = Zov::Table::Manager::council_hall.GetItem(value)) SetContent(*row);
}

void UsePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelComplete);
  v(labelName);
  v(spriteIcon);
}

}  // namespace Zov::Scene::Ui::Content::Council
