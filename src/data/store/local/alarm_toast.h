#pragma once
// The mail alarms: a mail the server marks with an alarm type announces
// itself once, through an ordered popup process that shows a centre-scroll
// toast, a bottom battle toast or a popup and then ends. Missing mails,
// parameters or table rows only leave the toast out; the process still ends.
//
// The battle toast's data class belongs to its toast view; the view itself
// lives with the UI, but the processes here fill its data, so the class is
// declared at this level.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_message.h"

namespace Zov::Scene::Ui::Content::ToastMessage {

class ToastMessageBottomAlarmBattle {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageBottomAlarmBattle";
  enum class BattleResultType : int32_t { None = 0, Win = 1, Lose = 2 };

  struct Data : Zov::Data::Local::ToastMessage::IToastData {
    std::string MailCategory;
    std::string MailId;
    std::string Title;
    std::string Description;
    std::string CommanderProfile;
    std::string MonsterImageName;
    std::string Name;
    std::string PrefixName;
    std::string ViewReportButtonName;
    std::string ProfileImageSkinAccountId;
    BattleResultType BattleResult = BattleResultType::None;
    std::function<void(const std::string& mailCategory, const std::string& mailId)> OnCickViewReportButton;
  };

  // Enters the view for its data in the toast queue, under its own category
  // (Bottom). Idempotent.
  static void Register();
};

}  // namespace Zov::Scene::Ui::Content::ToastMessage

namespace Zov::Data::Local::OrderedToast::Process::AlarmToast {

struct BaseShowAlarmToastData : IOrderedToastProcessData {
  std::string MailId;
};

// The base of the alarm processes: ready at once, and by itself it only ends.
class BaseShowAlarmToast : public BaseOrderedToastProcess<BaseShowAlarmToastData> {
 public:
  bool IsExcutable() override { return true; }
  void Excute() override { EndProcess(); }

 protected:
  BaseShowAlarmToast(const char* name, int32_t popupId) : BaseOrderedToastProcess(name, &popupId) {}
  std::string MailId() const { return _data ? _data->MailId : std::string(); }
};

#define ZOV_ALARM_PROCESS(Name, Id)                                         \
  class Name : public BaseShowAlarmToast {                                  \
   public:                                                                  \
    static constexpr const char* ClassName = "AlarmToast." #Name;           \
    static constexpr int32_t PopupId = Id;                                  \
    Name() : BaseShowAlarmToast(ClassName, PopupId) {}                      \
    void Excute() override;

ZOV_ALARM_PROCESS(ShowAlarmToastAllianceBookmark, 0)
};

ZOV_ALARM_PROCESS(ShowAlarmToastAssembleDismiss, 0)
};

// The battle toasts: no tutorial, no page (popups may be open), no
// full-scene effect; a battle alarm that cannot show now is dropped.
ZOV_ALARM_PROCESS(ShowAlarmToastKillMonster, 20)
  bool IsExcutable() override;
  bool IsRemovable(const std::string*) override { return !IsExcutable(); }
};

ZOV_ALARM_PROCESS(ShowAlarmToastWar, 20)
  bool IsExcutable() override;
  bool IsRemovable(const std::string*) override { return !IsExcutable(); }
};

// A popup of the mail's text and attachments; ends when it closes.
ZOV_ALARM_PROCESS(ShowAlarmToastZeroingReward, 18)
  bool IsExcutable() override;
};

#undef ZOV_ALARM_PROCESS

// The game mode's handler of arrived mail alarms: every alarm held is taken
// out of the mailbox's list and its mail read from the server (unmarked);
// a mail whose type carries an alarm queues the process of that alarm,
// overlap allowed. An alarm type "0" is logged and shows nothing.
void QueueMailAlarms();

namespace detail {
void RegisterAlarmProcesses();
}  // namespace detail

}  // namespace Zov::Data::Local::OrderedToast::Process::AlarmToast
