/*
 * Fills the state seams, and the separate seam tables of the tutorial and the chat, with functions
 * that build a web call and queue it through Manager::Send. Callbacks go in by position: the
 * second argument of Send runs on completion whatever the outcome, the third on success. The last
 * argument is the lock level, Delayed or None. Tutorial and chat requests also ask
 * Manager::IsEnable first, because their callers wait for an end that a refused call would not
 * bring.
 */
#include "net/protocol/state/state_calls.h"

#include <memory>
#include <string>

#include "data/state/social/chat_state.h"
#include "data/state/state_seams.h"
#include "data/store/categories/tutorial.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_account_calls.h"
#include "net/protocol/account/refresh_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/protocol/station/station_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/protocol/event/event_calls.h"
#include "net/protocol/event/period_event_calls.h"
#include "net/protocol/reward/reward_calls.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

// The install consists of assignments only, so running it again replaces the functions and does
// not stack them. Nothing is sent here; requests start when a seam is invoked.
void InstallStateCalls() {
  auto& seams = Zov::Data::StateSeamsOf();
  seams.GetFavoriteCoordinate = [](Zov::Data::StateSeams::OnText onSuccess) {
    Manager::Send(
        std::make_shared<GetFavoriteCoordinate>(), nullptr,
        [onSuccess = std::move(onSuccess)](GetFavoriteCoordinate& call) {
          // The text is passed on only if there is both a listener and an answer. With either one
          // missing, the seam ends without calling back, so a caller must not count on hearing
          // from it.
          if (onSuccess && call.Receive) onSuccess(call.Receive->favorite_coordinate_string);
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SetFavoriteCoordinate = [](const std::string& favorite, Zov::Data::StateSeams::OnText onSuccess) {
    Manager::Send(
        std::make_shared<SetFavoriteCoordinate>(favorite), nullptr,
        [onSuccess = std::move(onSuccess)](SetFavoriteCoordinate& call) {
          // The text handed back is the one in the server's answer, not the favorite that was
          // sent, so the caller ends up with what the server returned.
          if (onSuccess && call.Receive) onSuccess(call.Receive->favorite_coordinate_string);
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  using Zov::Scene::Ui::LockType;
  seams.RefreshModule = [](Zov::Data::EModuleType type) {
    Manager::Send(std::make_shared<RefreshModule>(type), LockType::Delayed);
  };
  // The task id is copied into the call, so the caller's string may go away once the seam returns.
  // The lock level is the caller's choice: true queues under Delayed, false under None.
  seams.ShipRepairComplete = [](const std::string& taskId, bool delayedLock, Zov::Data::StateSeams::OnDone done) {
    Manager::Send(
        std::make_shared<ShipRepairComplete>(taskId, false),
        [done = std::move(done)](ShipRepairComplete&) {
          // This wrapper sits in the completion position and passes no outcome on, so done means
          // that the request has ended, not that the repair was accepted.
          if (done) done();
        },
        nullptr, nullptr, delayedLock ? LockType::Delayed : LockType::None);
  };
  seams.LaboratoryCompleteResearch = [](const std::string& taskId, const std::string& taskType, bool delayedLock,
                                        Zov::Data::StateSeams::OnDone done) {
    // The trailing false fills is_use_gold, so this path completes the research without asking to
    // spend gold. Task store and posted updates are handled by the call's own OnSuccess; done only
    // reports the end of the request.
    Manager::Send(
        std::make_shared<LaboratoryCompleteResearch>(taskId, taskType, false),
        [done = std::move(done)](LaboratoryCompleteResearch&) {
          if (done) done();
        },
        nullptr, nullptr, delayedLock ? LockType::Delayed : LockType::None);
  };
  seams.ModuleComplete = [](const std::string& taskId, Zov::Data::StateSeams::OnDone done) {
    // Unlike the repair and laboratory completions, this one has no lock parameter and is queued
    // under Delayed every time.
    Manager::Send(
        std::make_shared<ModuleComplete>(taskId, false),
        [done = std::move(done)](ModuleComplete&) {
          if (done) done();
        },
        nullptr, nullptr, LockType::Delayed);
  };
  seams.GuildActionSupportList = [] { Manager::Send(std::make_shared<GuildActionSupportList>(), LockType::Delayed); };
  seams.HeroGetGachaStatus = [] {
    Manager::Send(std::make_shared<HeroGetGachaStatus>(), nullptr, nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  // The shelter's ships leave when its housing time is over.
  seams.ShelterShipMoveOut = [](const std::string& moduleId, const std::map<int32_t, int32_t>& ships) {
    Manager::Send(std::make_shared<ShelterShipMove>(moduleId, false, ships, 0), nullptr, nullptr, nullptr,
                  Zov::Scene::Ui::LockType::Delayed);
  };
  // The station-buff refresh of a finished upgrade goes under the Delayed
  // lock; the follow-ups of field notices are sent quietly.
  seams.Refresh = [](int32_t flags, bool delayedLock) {
    // The flags go to the constructor as one integer, whereas the socket seam builds the same call
    // from a list of flags.
    Manager::Send(std::make_shared<Refresh>(flags), nullptr, nullptr, nullptr,
                  delayedLock ? LockType::Delayed : LockType::None);
  };
  seams.RefreshGuild = [](int32_t flags) {
    // The call takes a list, so the integer is cast and becomes its single entry. Passing 3 yields
    // one flag of value 3, not two separate flags.
    Manager::Send(std::make_shared<RefreshGuild>(std::vector<RefreshGuild::Flag>{static_cast<RefreshGuild::Flag>(flags)}),
                  nullptr, nullptr, nullptr, Zov::Scene::Ui::LockType::None);
  };
  seams.SendGetModule = [](const std::string& moduleId) {
    Manager::Send(std::make_shared<GetModule>(moduleId), nullptr, nullptr, nullptr, Zov::Scene::Ui::LockType::None);
  };
  seams.SendEventLobbyGet = [] {
    Manager::Send(std::make_shared<EventLobbyGet>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendOnlineRewardCheck = [] {
    Manager::Send(std::make_shared<OnlineRewardCaptainCheck>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendOccupationPlanetWarStatus = [] {
    Manager::Send(std::make_shared<EventOccupationPlanetWarStatus>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.SendSectorAchievementCheck = [] {
    Manager::Send(std::make_shared<GetSectorAchievementAlarm>(), Zov::Scene::Ui::LockType::Delayed);
  };
  seams.GuildActionResearchRemoveCooltime = [](int64_t gold) {
    Manager::Send(std::make_shared<GuildActionResearchRemoveCooltime>(gold), nullptr, nullptr, nullptr,
                  Zov::Scene::Ui::LockType::Delayed);
  };
  seams.GuildRecommendUser = [](int32_t level, int32_t page) {
    Manager::Send(std::make_shared<GuildRecommendUser>(level, page), nullptr, nullptr, nullptr,
                  Zov::Scene::Ui::LockType::Delayed);
  };
  seams.MailGetList = [](const std::string& categoryId, int32_t page, bool report, std::function<void()> onSuccess) {
    // The auto& parameter lets one callback serve both mail calls below, whose callback types
    // differ. Being const, it is copied into Send, not moved.
    const auto done = [onSuccess = std::move(onSuccess)](auto&) {
      if (onSuccess) onSuccess();
    };
    // The two lists are separate call types with the same arguments, so the choice has to be made
    // here and cannot be passed as a field.
    if (report) {
      Manager::Send(std::make_shared<MailGetListReport>(categoryId, page), nullptr, done, nullptr,
                    Zov::Scene::Ui::LockType::Delayed);
    } else {
      Manager::Send(std::make_shared<MailGetList>(categoryId, page), nullptr, done, nullptr,
                    Zov::Scene::Ui::LockType::Delayed);
    }
  };
  seams.MailRemove = [](const std::string& metaKey, bool allDelete, const std::vector<std::string>& ids,
                        std::function<void()> onSuccess) {
    Manager::Send(
        std::make_shared<MailRemove>(metaKey, allDelete, ids), nullptr,
        [onSuccess = std::move(onSuccess)](MailRemove&) {
          // This stands in the success position, so a refused removal does not reach onSuccess.
          if (onSuccess) onSuccess();
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.MailReadAllAndReceiveItem = [](const std::string& categoryId, std::function<void()> onSuccess) {
    Manager::Send(
        std::make_shared<MailReadAllAndReceiveItem>(categoryId), nullptr,
        [onSuccess = std::move(onSuccess)](MailReadAllAndReceiveItem&) {
          if (onSuccess) onSuccess();
        },
        nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  // The tutorial list waits for the answer either way: a start the server
  // refused, or one the web manager does not take (disabled, as around a
  // reconnect), puts the tutorial back instead of leaving it "Communicating",
  // which would count as running and hold back every other tutorial, guide
  // and queued popup until the next login.
  const auto sendTutorialSet = [](const std::string& id, int32_t state, std::function<void(bool, int32_t)> done) {
    if (!Manager::IsEnable()) {
      // The refusal is reported before the function returns. A caller must therefore have its
      // waiting state set before it invokes the seam, or the late setting would overwrite the
      // reset.
      if (done) done(false, 0);
      return;
    }
    // The callback goes in the completion position because failures must reach it too; in the
    // success position a refused start would stay unanswered.
    Manager::Send(
        std::make_shared<TutorialSet>(id, state),
        [done = std::move(done)](TutorialSet& call) {
          if (!done) return;
          // The checks run from outcome to answer to result, so the flag is read only when it
          // exists. An accepted call with flag 2 gives done(true, 2); failing any check gives
          // done(false, 0), where the 0 is a filler and not a server value.
          if (call.IsSuccess() && call.Receive && call.Receive->result) {
            done(true, call.Receive->result->flag);
          } else {
            done(false, 0);
          }
        },
        nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  // The sender is captured by copy, since it is a local that is gone by the time the tutorial uses
  // this seam.
  Zov::Data::Manager::Tutorial::Calls().TutorialSet = [sendTutorialSet](int32_t id, int32_t state,
                                                                        std::function<void(bool, int32_t)> done) {
    // Numeric ids become decimal text, so 15 is sent as "15" and both tutorial seams share one
    // request path.
    sendTutorialSet(std::to_string(id), state, std::move(done));
  };
  // The sender already has the signature for text ids and is stored as it is, including its check
  // for a disabled manager.
  Zov::Data::Manager::Tutorial::Calls().TutorialSetById = sendTutorialSet;
  Zov::Data::Target::DataChat::Seams().GetPrevChattingMessage = [](int32_t chatType, int64_t index,
                                                                   std::function<void()> onComplete) {
    // A call the manager refuses (disabled, as around a reconnect) never
    // completes: the chat's wait for it ends here, or no earlier line could
    // be asked for again until the next login.
    if (!Manager::IsEnable()) {
      // As with the tutorial, this runs before the seam returns, so the chat must mark itself as
      // waiting beforehand.
      if (onComplete) onComplete();
      return;
    }
    // Completion position again: a failed answer also ends the chat's wait. The callback carries
    // no outcome.
    Manager::Send(
        std::make_shared<GetPrevChattingMessage>(chatType, index),
        [onComplete = std::move(onComplete)](GetPrevChattingMessage&) {
          if (onComplete) onComplete();
        },
        nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
}

}  // namespace Zov::Net::Web::Protocol
