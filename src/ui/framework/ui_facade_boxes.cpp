// The facade's message boxes: OK, Yes/No, the ones the player can silence,
// the gold confirmations and the ways to the gold store.
#include <sstream>

#include "core/util/debug/debug.h"
#include "ui/framework/task_content.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "core/ui/ui_page.h"
#include "core/util/game/game_enums.h"
#include "core/util/game/option_extension.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/store/settings/option.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "data/state/base/inventory_targets.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/seam.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_popup_page.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/ui_popup_share.h"
#include "ui/framework/ui_lock.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/enum_names.h"
#include "data/state/base/task_data.h"
#include "data/store/formulas/production_formulas.h"

namespace Zov {

namespace {

using Scene::Ui::Result;
using Scene::Ui::UiPopupPage;
using Scene::Ui::Content::Popup::MessageBox;
using Extension::ToLocalize;

// Stands in for an empty title through TitleOr, and is passed directly by the boxes that take no
// title at all.
constexpr int kDefaultTitle = 101671;
constexpr int kNeverAgainCheck = 101604;
constexpr int kNotTodayCheck = 102007;
constexpr int kNotTodayExplained = 102008;
constexpr int kDefaultGoldConfirm = 101779;
constexpr int kGoToGoldStore = 101493;
constexpr int kGoToStoreLabel = 101854;
constexpr int kLackOfResource = 101083;
// The device preference holding the silenced message keys, joined with '/', as in "a/b".
// IsShowMessage reads it and OpenMessageBoxYesNoWithCheck adds to it. Changing this string forgets
// what players have already silenced.
constexpr const char* kDontShowListKey = "Zov.UI.MessageBox.DontShowList";
constexpr const char* kCreditStoreNode = "Zov.Shortcut.Node.OpenUiCreditStore";

std::string TitleOr(const std::string& title) { return title.empty() ? ToLocalize(kDefaultTitle) : title; }

// With no cash record the answer is false, so a missing balance is treated as too little gold and
// leads to the store popup.
bool GoldCovers(int64_t cost) {
  auto cash = Data::Manager::Common::Cash();
  return cash && cash->IsEnough(cost);
}

// Midnight at the start of the calendar day of `time`.
Engine::DateTime StartOfDay(const Engine::DateTime& time) {
  // The remainder of the division by a day's ticks is the time of day, so taking it off leaves
  // midnight: 3 days and 5 hours of ticks become exactly 3 days. The kind is carried over so the
  // result stays in the same sort of time as the input.
  return Engine::DateTime(time.Ticks() - time.Ticks() % Engine::TimeSpan::TicksPerDay, time.Kind());
}

// The check box of the daily gold confirmation: its first tick explains
// itself once per device; a ticked Yes skips the confirmation until the next
// calendar day has begun.
void SetDailyCheck(const Engine::Ref<MessageBox>& box) {
  // Taken once, when the box is built, and stored by both handlers below. A box opened at 23:59
  // and answered at 00:01 therefore counts for the day on which it opened.
  const Engine::DateTime now = Vantel::Utility::Timer::Now();
  box->SetCheckBox(
      false, ToLocalize(kNotTodayCheck),
      [now](bool ticked) {
        // Read at the tick: an explanation answered in this same box counts.
        if (!ticked || Data::Target::Option::Content::TimeShowUseCreditGuidePopup() != Vantel::Utility::Timer::Epoch) {
          return;
        }
        // The explanation opens as a box of its own while the confirmation is still up. Its time
        // is stored only when it is answered, whatever the answer, so an explanation that never
        // got one will be shown again at the next tick.
        UI_::OpenMessageBoxOk(ToLocalize(kNotTodayExplained), [now](Result) {
          Data::Target::Option::Content::SetTimeShowUseCreditGuidePopup(now);
        });
      },
      [now](bool ticked, Result result) {
        // Both conditions are needed: a ticked box that is cancelled stores nothing, and the
        // confirmation keeps being asked.
        if (result == Result::Yes && ticked) Data::Target::Option::Content::SetTimeCheckShowUseCreditPopup(now);
      });
}

// Opens an empty box: the popup and its reset. None when it cannot open.
Engine::Ref<MessageBox> NewBox(bool isHideBackground, bool isCloseOnBgClick) {
  // Init runs here, before any caller touches the box, because it resets it: buttons, price or
  // check box set earlier would be lost. Callers must test the result before setting up the box.
  auto box = UI_::OpenPopUp<MessageBox>(isHideBackground, isCloseOnBgClick);
  if (box) box->Init();
  return box;
}

}  // namespace

// ---- message boxes ----

UI_::Box UI_::OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                               bool isHideBackground, bool isCloseOnBgClick, const std::string& ok, int okAudioKey) {
  // The full form, which the shorter overloads end in. An empty return means that no box opened
  // and that the callback was not called.
  auto box = NewBox(isHideBackground, isCloseOnBgClick);
  if (!box) return {};
  box->SetOk(ok, okAudioKey);
  // Title, message and callback go in after the button is set. An empty title becomes the default
  // one here, which is why the overloads without a title can simply pass "".
  box->Complete(TitleOr(title), message, std::move(callback));
  return box;
}

UI_::Box UI_::OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                               bool isHideBackground, bool isCloseOnBgClick, const std::string& ok) {
  return OpenMessageBoxOk(title, message, std::move(callback), isHideBackground, isCloseOnBgClick, ok, 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                               bool isHideBackground, bool isCloseOnBgClick) {
  return OpenMessageBoxOk(title, message, std::move(callback), isHideBackground, isCloseOnBgClick, "", 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback,
                               const std::string& ok) {
  // The forms without the two flags keep the background shown and let a click on it close the box
  // (false, true).
  return OpenMessageBoxOk(title, message, std::move(callback), false, true, ok, 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& title, const std::string& message, ResultCallback callback) {
  return OpenMessageBoxOk(title, message, std::move(callback), false, true, "", 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& title, const std::string& message) {
  // No callback: the notice is shown and nobody hears of the answer. PayOrGoToStore and the other
  // wrappers in this file test a callback before calling it for the same reason.
  return OpenMessageBoxOk(title, message, nullptr, false, true, "", 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& message, ResultCallback callback) {
  return OpenMessageBoxOk("", message, std::move(callback), false, true, "", 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& message, bool isHideBackground, bool isCloseOnBgClick) {
  return OpenMessageBoxOk("", message, nullptr, isHideBackground, isCloseOnBgClick, "", 0);
}
UI_::Box UI_::OpenMessageBoxOk(const std::string& message) { return OpenMessageBoxOk("", message, nullptr, false, true, "", 0); }

UI_::Box UI_::OpenMessageBoxYesNo(const std::string& title, const std::string& message, ResultCallback callback,
                                  const std::string& ok, const std::string& cancel, bool isHideBackground,
                                  bool isCloseOnBgClick, int okAudioKey, int cancelAudioKey) {
  // Follows the same steps as the OK form, with two buttons. The callback has to look at the
  // Result, since it is handed over unfiltered and not only for Yes.
  auto box = NewBox(isHideBackground, isCloseOnBgClick);
  if (!box) return {};
  box->SetYes(ok, okAudioKey);
  box->SetCancel(cancel, cancelAudioKey);
  box->Complete(TitleOr(title), message, std::move(callback));
  return box;
}
UI_::Box UI_::OpenMessageBoxYesNo(const std::string& message, ResultCallback callback, const std::string& ok) {
  return OpenMessageBoxYesNo("", message, std::move(callback), ok, "", false, true, 0, 0);
}
UI_::Box UI_::OpenMessageBoxYesNo(const std::string& message, ResultCallback callback) {
  // Empty labels are passed on to SetYes and SetCancel as they are; no default text is chosen in
  // this function.
  return OpenMessageBoxYesNo("", message, std::move(callback), "", "", false, true, 0, 0);
}

// True means the message should still be asked. Whole entries are compared, so a stored "ab" does
// not silence "a". A key must not contain '/', or it would be split into pieces and never match.
bool UI_::IsShowMessage(const std::string& stringKey) {
  const std::string list = Engine::PlayerPrefs::GetString(kDontShowListKey);
  // Nothing has been silenced yet, so there is nothing to split.
  if (list.empty()) return true;
  std::stringstream in(list);
  std::string entry;
  while (std::getline(in, entry, '/')) {
    if (entry == stringKey) return false;
  }
  return true;
}

UI_::Box UI_::OpenMessageBoxYesNoWithCheck(const std::string& message, ResultCallback callback,
                                           const std::string& messageKey) {
  // A silenced message counts as a Yes. The callback runs before this function returns, so a
  // caller must have its state ready beforehand, and the empty return does not mean that the
  // question failed.
  if (!IsShowMessage(messageKey)) {
    if (callback) callback(Result::Yes);
    return {};
  }
  auto box = NewBox(false, true);
  if (!box) return {};
  box->SetYes("", 0);
  box->SetCancel("", 0);
  // Only a ticked Yes silences the message; a remembered Cancel would otherwise turn into a Yes
  // next time. The third argument, the handler for the tick itself, is null because nothing has to
  // happen before the answer.
  box->SetCheckBox(false, ToLocalize(kNeverAgainCheck), nullptr, [messageKey](bool ticked, Result result) {
    if (result != Result::Yes || !ticked) return;
    // The list is read again at the answer, not captured at opening, so keys added in the meantime
    // are kept. "a" plus the key "b" is stored as "a/b"; the first key is stored without a
    // separator.
    const std::string list = Engine::PlayerPrefs::GetString(kDontShowListKey);
    Engine::PlayerPrefs::SetString(kDontShowListKey, list.empty() ? messageKey : list + "/" + messageKey);
  });
  box->Complete(ToLocalize(kDefaultTitle), message, std::move(callback));
  return box;
}

namespace {
// Yes without the gold to cover it goes to the gold store instead.
Scene::Ui::ResultCallback PayOrGoToStore(int64_t currency, Scene::Ui::ResultCallback callback) {
  // The balance is checked when the answer comes, since gold may have changed while the box was
  // open. With a price of 50 and 30 gold, Yes opens the store popup and the callback is not told;
  // Cancel is always passed on. A callback that receives Yes can therefore count on the gold
  // having been there at that moment.
  return [currency, callback = std::move(callback)](Result result) {
    if (result == Result::Yes && !GoldCovers(currency)) {
      UI_::OpenInduceGoldStorePopup(nullptr);
      return;
    }
    if (callback) callback(result);
  };
}
}  // namespace

UI_::Box UI_::OpenMessageboxUseGold(const std::string& title, const std::string& message, int64_t currency,
                                    ResultCallback callback, const std::string& use, const std::string& cancel,
                                    bool isHideBackground, bool isCloseOnBgClick) {
  // The title is used as given, without TitleOr, so an empty one stays empty. The overload without
  // a title passes the default title itself.
  auto box = NewBox(isHideBackground, isCloseOnBgClick);
  if (!box) return {};
  box->SetUseGold(currency, use, true);
  box->SetCancel(cancel, 0);
  // The callback is wrapped, so a price beyond the player's gold does not stop the box from
  // opening; the shortage is dealt with after Yes.
  box->Complete(title, message, PayOrGoToStore(currency, std::move(callback)));
  return box;
}

UI_::Box UI_::OpenMessageboxUseGold(const std::string& message, int64_t currency, ResultCallback callback,
                                    const std::string& use, const std::string& cancel, bool isHideBackground,
                                    bool isCloseOnBgClick, bool isGrayScale) {
  auto box = OpenMessageboxUseGold(ToLocalize(kDefaultTitle), message, currency, std::move(callback), use, cancel,
                                   isHideBackground, isCloseOnBgClick);
  // Set on the finished box, since the form above has already completed it. The test is needed
  // because that form returns an empty box when the popup cannot open.
  if (box) box->SetOkUseGraysacle(isGrayScale);
  return box;
}

// True means the player must be asked. With the option switched off the answer is false whatever
// the stored tick, and the callers go ahead as if Yes had been pressed.
bool UI_::IsShowUseCreditConfirm() {
  if (!OptionExtension::IsOn(Data::SystemOptionType::ui_showusecreditpopup)) return false;
  const Engine::DateTime ticked = Data::Target::Option::Content::TimeCheckShowUseCreditPopup();
  // The tick comes back from the device: one on the calendar's last day has no next day.
  const Engine::DateTime again = Utility::Time::Extensions::AddSecondsWithinCalendar(StartOfDay(ticked), 24 * 3600 + 1);
  return !(Vantel::Utility::Timer::Now() < again);
}

UI_::Box UI_::OpenMessageboxUseGoldWithCheck(const std::string& message, int64_t currency, ResultCallback callback,
                                             const std::string& use, const std::string& cancel, bool isHideBackground,
                                             bool isCloseOnBgClick) {
  // Wrapped before the check below, so the silenced path also ends at the store popup when the
  // gold falls short, instead of reporting a Yes that cannot be paid.
  auto pay = PayOrGoToStore(currency, std::move(callback));
  if (!IsShowUseCreditConfirm()) {
    // The silenced answer is given at once, before the function returns, and no box is handed
    // back.
    pay(Result::Yes);
    return {};
  }
  auto box = NewBox(isHideBackground, isCloseOnBgClick);
  if (!box) return {};
  box->SetUseGold(currency, use, true);
  box->SetCancel(cancel, 0);
  SetDailyCheck(box);
  box->Complete(ToLocalize(kDefaultTitle), message, std::move(pay));
  // Applied after Complete, like the overload with isGrayScale, here with a fixed false.
  box->SetOkUseGraysacle(false);
  return box;
}

UI_::Box UI_::OpenConfirmCreditOrStore(int64_t cost, ResultCallback callback, const std::optional<std::string>& message,
                                       bool isHideBackground, bool isCloseOnBgClick) {
  auto resources = Data::Manager::Common::Resources();
  // Here the gold is tested before asking: a player who cannot pay sees the store popup and never
  // the confirmation. In that case the callback is not called.
  if (!resources || !resources->IsEnough(Data::EResourceType::gold, cost)) {
    OpenInduceGoldStorePopup(nullptr);
    return {};
  }
  auto box = NewBox(isHideBackground, isCloseOnBgClick);
  if (!box) return {};
  box->SetUseGold(cost, "", true);
  box->SetCancel("", 0);
  // The callback goes in without PayOrGoToStore, as the balance was tested above. Only an absent
  // message brings the default text; a present but empty string is shown as empty.
  box->Complete(ToLocalize(kDefaultTitle), message ? *message : ToLocalize(kDefaultGoldConfirm), std::move(callback));
  return box;
}

UI_::Box UI_::OpenConfirmCreditOrStoreWithCheck(int64_t cost, ResultCallback callback,
                                                const std::optional<std::string>& message, bool isHideBackground,
                                                bool isCloseOnBgClick) {
  auto resources = Data::Manager::Common::Resources();
  // This must stay ahead of the silenced check: the Yes given without a question below is then
  // only given when the gold covers the cost.
  if (!resources || !resources->IsEnough(Data::EResourceType::gold, cost)) {
    OpenInduceGoldStorePopup(nullptr);
    return {};
  }
  // Silenced for today or switched off by the option: the callback gets Yes directly, and the
  // caller receives an empty box although the action went ahead.
  if (!IsShowUseCreditConfirm()) {
    if (callback) callback(Result::Yes);
    return {};
  }
  auto box = NewBox(isHideBackground, isCloseOnBgClick);
  if (!box) {
    OpenInduceGoldStorePopup(nullptr);
    return {};
  }
  box->SetUseGold(cost, "", true);
  box->SetCancel("", 0);
  SetDailyCheck(box);
  box->Complete(ToLocalize(kDefaultTitle), message ? *message : ToLocalize(kDefaultGoldConfirm), std::move(callback));
  return box;
}

// Finishes a running research with gold, either through the wrap-up popup or, when the
// confirmation is silenced, by a request sent from here. The return is empty for a missing task,
// for a popup that could not open and for a request already sent, so it cannot be read as success
// or failure.
Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenTechResearchConfirmCreditOrStoreWithCheck(
    const std::shared_ptr<Data::Target::DataTaskBase>& researchTask, bool isHideBackground, bool isCloseOnBgClick) {
  if (!researchTask) return {};
  if (IsShowUseCreditConfirm()) {
    // The wrap-up popup shows the research, its time and price, and sends
    // the completion itself; it lives with the laboratory's screens, a rung
    // above, so it is found by its name and given the task as its content.
    // Without it the confirmation cannot be asked, and the research is left
    // running rather than finished unasked.
    static constexpr const char* kWrapUp = "Zov.Scene.Ui.Content.Module.Laboratory.Popup.UiPopupLaboratoryWrapUp";
    auto type = FrameClassByName(kWrapUp);
    if (!type) {
      // Appended in place: joined temporaries draw g++ 12's false -Warray-bounds at -O2.
      std::string line("UI: ");
      line.append(kWrapUp).append(" is not registered: the research ").append(researchTask->TaskId());
      line.append(" is not finished with gold");
      Debug::LogError(line);
      return {};
    }
    auto popup = OpenPopUp(*type, isHideBackground, isCloseOnBgClick);
    if (!popup) {
      std::string line("UI: no ");
      line.append(kWrapUp).append(" could be opened");
      Debug::LogError(line);
      return popup;
    }
    // The popup opens without knowing the research; the task reaches it only through this content,
    // so it has to follow the opening.
    popup->SetContent(std::make_shared<Scene::Ui::TaskContent>(researchTask));
    return popup;
  }
  // The protocol takes the task type by its name. A value without a name is sent as an empty
  // string.
  const auto name = Engine::EnumToName(researchTask->TaskType());
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::LaboratoryCompleteResearch>(
                              researchTask->TaskId(), std::string(name.value_or("")), true),
                          Scene::Ui::LockType::Delayed);
  return {};
}

// Does not test the balance itself; callers come here once they have found the gold too short, or
// without a usable balance.
UI_::Box UI_::OpenInduceGoldStorePopup(ResultCallback callback) {
  if (Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1) {
    // This build has no store to go to: a plain notice, no answer to give.
    return OpenMessageBoxOk(ToLocalize(kGoToGoldStore));
  }
  return OpenMessageBoxYesNo(
      "", ToLocalize(kGoToGoldStore),
      [callback = std::move(callback)](Result result) {
        if (result == Result::Yes) {
          // The popups are closed first and the store opened second. In the reverse order, a store
          // shown as a popup would be closed along with the rest.
          CloseAllPopUp();
          OpenGoldStore();
        }
        // Told of every answer, and for Yes only after the store has been asked for.
        if (callback) callback(result);
      },
      ToLocalize(kGoToStoreLabel), "", false, true, 0, 0);
}

// Returns nothing, so a caller cannot tell whether the box opened. SetOpenPackage is what sets it
// apart from the plain Yes/No form, and the answer is passed to the callback unchanged.
void UI_::OpenLackOfResourcePopup(ResultCallback callback) {
  auto box = NewBox(false, true);
  if (!box) return;
  box->SetYes(ToLocalize(kGoToStoreLabel), 0);
  box->SetCancel("", 0);
  box->SetOpenPackage();
  box->Complete(ToLocalize(kDefaultTitle), ToLocalize(kLackOfResource), std::move(callback));
}

// The store is reached by the name of a shortcut node through the local seams, so this code needs
// no knowledge of the store's screen class.
void UI_::OpenGoldStore() { ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, kCreditStoreNode, false, nullptr); }

}  // namespace Zov

namespace Zov::Scene::Ui {

// The lock's task flow asks the gold confirmation of the facade.
void Helper_::TaskCompleteWithGold(const Vantel::Framework::UI::Opening& caller,
                                   const std::shared_ptr<Data::Target::DataTaskBase>& task,
                                   std::function<void()> onSuccess) {
  if (!task) return;
  const int64_t cost = Data::Formula::Common::CalculateTaskToCredit(task);
  // A cost of 0 ends the flow quietly: no box, no request, and onSuccess is not called.
  if (cost == 0) return;
  auto cash = Data::Manager::Common::Cash();
  // Without a cash record or enough gold, the flow ends at the store popup and onSuccess is
  // dropped.
  if (!cash || !cash->IsEnough(cost)) {
    Zov::UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  // When the confirmation is silenced, the callback below runs with Yes inside this very call.
  Zov::UI_::OpenConfirmCreditOrStoreWithCheck(
      cost,
      [caller, task, onSuccess = std::move(onSuccess)](Result result) {
        OnRequestImmediate(caller, result, task, onSuccess);
      },
      std::nullopt, true, false);
}

}  // namespace Zov::Scene::Ui

// ---- share boxes ----

namespace Zov {
namespace {
constexpr int kDefaultShareTitle = 102441;
using Scene::Ui::Content::Popup::UiPopupShare;

// The share boxes have a default title of their own, so TitleOr cannot serve them.
std::string ShareTitleOr(const std::string& title) { return title.empty() ? ToLocalize(kDefaultShareTitle) : title; }
}  // namespace

Engine::Ref<UiPopupShare> UI_::OpenShareBox(const std::string& title, const std::string& message,
                                            ShareCallback callback, bool isHideBackground, bool isCloseOnBgClick) {
  auto popup = OpenPopUp<UiPopupShare>(isHideBackground, isCloseOnBgClick);
  if (!popup) return {};
  // SetContents takes the place of the Init, button and Complete steps of the message boxes, and
  // what it returns is handed to the caller.
  return popup->SetContents(ShareTitleOr(title), message, std::move(callback));
}

Engine::Ref<UiPopupShare> UI_::OpenShareBox(const std::string& message, ShareCallback callback, bool isHideBackground,
                                            bool isCloseOnBgClick) {
  // The empty title is turned into the default share title by the full form.
  return OpenShareBox(std::string(), message, std::move(callback), isHideBackground, isCloseOnBgClick);
}

Engine::Ref<UiPopupShare> UI_::OpenShareBoxUseGold(const std::string& title, const std::string& message,
                                                   int32_t needResource, ShareCallback callback,
                                                   Scene::Ui::ShareType useType, bool isHideBackground,
                                                   bool isCloseOnBgClick) {
  auto popup = OpenPopUp<UiPopupShare>(isHideBackground, isCloseOnBgClick);
  if (!popup) return {};
  // The price and useType are only passed on to the popup; unlike the gold message boxes, nothing
  // here compares the price with the player's gold.
  return popup->SetContentsUseGold(ShareTitleOr(title), message, needResource, std::move(callback), useType);
}

Engine::Ref<UiPopupShare> UI_::OpenShareBoxUseGold(const std::string& message, int32_t needResource,
                                                   ShareCallback callback, Scene::Ui::ShareType useType,
                                                   bool isHideBackground, bool isCloseOnBgClick) {
  return OpenShareBoxUseGold(std::string(), message, needResource, std::move(callback), useType, isHideBackground,
                             isCloseOnBgClick);
}

}  // namespace Zov
