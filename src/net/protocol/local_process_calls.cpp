/*
 * Connects the local data layer to the web calls by filling its shared table of function slots.
 * Each slot builds one call, sends it through Manager and, on completion, reduces the answer to a
 * few plain values for the caller's done callback. The local side thus needs none of the call
 * types. Every slot accepts an empty done, and a failed call reports false with zero, empty or
 * false values in the other places.
 */
#include "net/protocol/local_process_calls.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/store/local/local_seams.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/guild/guild_membership_calls.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/mission/mission_calls.h"
#include "net/protocol/reward/attendance_invitation_calls.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"

namespace Zov::Net::Web::Protocol {

// Has to run before the local processes use these slots. The table is taken by reference, so the
// assignments change the shared one, and running this again simply replaces the same functions.
void InstallLocalProcessCalls() {
  auto& seams = Zov::Data::Local::LocalSeamsOf();
  seams.GuildRecommend = [](std::function<void(bool, int64_t)> done) {
    // Moving done into the completion handler lets the handler own it, so it outlives this
    // function however late the answer comes.
    Manager::Send(std::make_shared<GuildRecommend>(),
                  GuildRecommend::OnComplete([done = std::move(done)](GuildRecommend& call) {
                    // Success alone is not enough, because the next line reads Receive. An
                    // answered guild_id of 77 gives done(true, 77), and a failure gives
                    // done(false, 0).
                    const bool ok = call.IsSuccess() && call.Receive;
                    if (done) done(ok, ok ? call.Receive->guild_id : 0);
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.VIPSetCheckTime = [](int64_t checkTime, std::function<void(bool)> done) {
    Manager::Send(std::make_shared<VIPSetCheckTime>(checkTime),
                  VIPSetCheckTime::OnComplete([done = std::move(done)](VIPSetCheckTime& call) {
                    // No answer field is passed on here, so Receive needs no check.
                    if (done) done(call.IsSuccess());
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.AttendanceCheck = [](std::function<void(bool, int32_t, int32_t, int32_t)> done) {
    Manager::Send(std::make_shared<attendancecheck>(),
                  attendancecheck::OnComplete([done = std::move(done)](attendancecheck& call) {
                    const bool ok = call.IsSuccess() && call.Receive;
                    // One check covers both branches below.
                    if (!done) return;
                    if (ok) {
                      done(true, call.Receive->check_day, call.Receive->check_week, call.Receive->reward_flag);
                    } else {
                      // The zeros only fill the places; the receiver has to test the first
                      // argument before using the others.
                      done(false, 0, 0, 0);
                    }
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.CommandCenterLevelUpUpdate = [](int32_t checkedLevel, std::function<void(bool, int32_t, int32_t)> done) {
    Manager::Send(std::make_shared<CommandCenterLevelUpUpdate>(checkedLevel),
                  CommandCenterLevelUpUpdate::OnComplete([done = std::move(done)](CommandCenterLevelUpUpdate& call) {
                    const bool ok = call.IsSuccess() && call.Receive;
                    // The checked level comes before the earlier one: check_level 8 and
                    // before_level 7 arrive as done(true, 8, 7). Both are the answer's values, not
                    // the checkedLevel that was sent.
                    if (done) done(ok, ok ? call.Receive->check_level : 0, ok ? call.Receive->before_level : 0);
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.CommanderLevelUpUpdate = [](int32_t checkedLevel, std::function<void(bool, int32_t, int32_t)> done) {
    Manager::Send(std::make_shared<CommanderLevelUpUpdate>(checkedLevel),
                  CommanderLevelUpUpdate::OnComplete([done = std::move(done)](CommanderLevelUpUpdate& call) {
                    const bool ok = call.IsSuccess() && call.Receive;
                    // Keeps the same argument order as the command centre slot, so swapping the
                    // two levels here would compile and go unnoticed.
                    if (done) done(ok, ok ? call.Receive->check_level : 0, ok ? call.Receive->before_level : 0);
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
  seams.MailRead = [](const std::string& categoryName, const std::string& messageId, bool isRead,
                      std::function<void(bool, const std::string&)> done) {
    Manager::Send(std::make_shared<MailRead>(categoryName, messageId, isRead),
                  MailRead::OnComplete([done = std::move(done)](MailRead& call) {
                    // The message record is a pointer of its own and is dereferenced below, so a
                    // successful answer without it is reported as a failure.
                    const bool ok = call.IsSuccess() && call.Receive && call.Receive->read_message;
                    // The id is the one in the answer, not the messageId that was sent. It is
                    // passed as a temporary, so a receiver that keeps it must copy it.
                    if (done) done(ok, ok ? call.Receive->read_message->message_id : std::string());
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::None);
  };
  seams.SetSectorAchievementPopupList = [](const std::vector<std::string>& popupList,
                                           std::function<void(bool, bool)> done) {
    if (!Manager::IsEnable()) {  // nothing would be sent, so no answer would come
      // Here done runs before the slot returns, so a caller must have its state ready before
      // calling.
      if (done) done(false, false);
      return;
    }
    // The call's own success step removes the sent ids from the waiting list
    // before the process hears the answer.
    Manager::Send(std::make_shared<SetSectorAchievementPopupList>(popupList),
                  SetSectorAchievementPopupList::OnComplete([done = std::move(done)](SetSectorAchievementPopupList& call) {
                    const bool ok = call.IsSuccess() && call.Receive;
                    // The two flags differ: (true, false) means the call was answered with a
                    // negative result, while (false, false) means it failed or was not sent.
                    // Testing ok first also keeps a null Receive from being read.
                    if (done) done(ok, ok && call.Receive->result);
                  }),
                  nullptr, nullptr, Zov::Scene::Ui::LockType::Delayed);
  };
}

}  // namespace Zov::Net::Web::Protocol
