#pragma once
// The process classes that the ordered popup queue runs, one per kind of
// self-opening popup or presentation. Each names its popup id (the
// "popup_sort" KEY), says when it may start and when it is to be dropped
// while waiting, and ends exactly once: when its popup closes, when its web
// call fails, when its data is missing, or when the popup cannot be opened.
// "Presentation" processes switch the full-scene effect on before they open
// their popup and off on every path that ends them.
//
// Names are relative to Zov.Data.Local.OrderedToast.Process, as
// OrderedToast::CreateProcess takes them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/skin_records.h"
#include "data/store/local/ordered_toast.h"
#include "platform/engine/date_time.h"

namespace Zov::Data::Local::OrderedToast::Process {

// The readiness tests that the processes share.
struct Screen {
  static bool TutorialRunning();
  static bool FullSceneEffectActive();
  // No tutorial, no page or popup, no focus overlay, no full-scene effect.
  static bool Free();
  static bool InLobby();
  static bool InField();
};

struct NoData : IOrderedToastProcessData {};

// The shared shape: a popup opened with a content summary, the process ending
// when it closes (or at once when it cannot be opened).
template <class TData>
class PopupProcess : public BaseOrderedToastProcess<TData> {
 protected:
  PopupProcess(const char* name, int32_t id, bool presentation)
      : BaseOrderedToastProcess<TData>(name, &id), _presentation(presentation) {}
  void OpenAndEndOnClose(const std::string& popupClass, const std::string& content);
  // Ends the process (switching a presentation's effect off first).
  void Finish();
  void StartPresentation();

 private:
  bool _presentation;
};

#define ZOV_ORDERED_PROCESS(Name, Id, DataType, Presentation)            \
  class Name : public PopupProcess<DataType> {                           \
   public:                                                               \
    static constexpr const char* ClassName = #Name;                      \
    static constexpr int32_t PopupId = Id;                               \
    Name() : PopupProcess<DataType>(ClassName, PopupId, Presentation) {} \
    bool IsExcutable() override;                                         \
    void Excute() override;

ZOV_ORDERED_PROCESS(OpenUiPopupDailyBriefing, 1, NoData, false)
};

struct PackageData : IOrderedToastProcessData {
  std::shared_ptr<Zov::Data::Source::Packet::PackageStoreProduct> product;
  int32_t popup = 0;
};
ZOV_ORDERED_PROCESS(OpenUiPackage, 2, PackageData, false)
};

ZOV_ORDERED_PROCESS(OpenPopupVIP1SpecialPackage, 3, NoData, false)
  bool IsRemovable(const std::string* currentType) override;
};

ZOV_ORDERED_PROCESS(OpenPopupBeginnerPay, 4, NoData, false)
  bool IsRemovable(const std::string* currentType) override;
};

ZOV_ORDERED_PROCESS(OpenUiDailyAttendance, 5, NoData, false)
  bool IsRemovable(const std::string* currentType) override;
};

// The level-up presentations: the server's answer names the levels gained
// since the last check; each level that carries a reward enters the popup's
// list as the level its step starts from.
ZOV_ORDERED_PROCESS(PlayCommandCenterLevelUp, 6, NoData, true)
};

ZOV_ORDERED_PROCESS(PlayCommanderLevelUp, 7, NoData, true)
};

struct GradesData : IOrderedToastProcessData {
  std::vector<int32_t> _grades;
};
ZOV_ORDERED_PROCESS(PlayVIPLevelUp, 9, GradesData, true)
};

struct FirstKillData : IOrderedToastProcessData {
  std::vector<std::string> _rewardItems;  // the reward items, summarised
  std::string _enemyKey;
};
ZOV_ORDERED_PROCESS(PlayFirstKill, 10, FirstKillData, true)
};

struct WelcomeData : IOrderedToastProcessData {
  std::string Title;
  std::string Message;
};
ZOV_ORDERED_PROCESS(OpenPopupWelcomAlarm, 11, WelcomeData, false)
};

ZOV_ORDERED_PROCESS(OpenUiGuildRecommend, 13, NoData, false)
};

ZOV_ORDERED_PROCESS(OpenUiVIPExpiration, 14, NoData, false)
  bool IsRemovable(const std::string* currentType) override;
};

ZOV_ORDERED_PROCESS(OpenUiItemExpiration, 15, NoData, false)
  void SetExpireItems(std::vector<std::string> items) { _expireItems = std::move(items); }
  const std::vector<std::string>& ExpireItems() const { return _expireItems; }

 private:
  std::vector<std::string> _expireItems;
};

ZOV_ORDERED_PROCESS(OpenPopupReview, 16, NoData, false)
  bool IsRemovable(const std::string* currentType) override;
};

ZOV_ORDERED_PROCESS(OpenPopupSpecialPackage, 21, NoData, false)
  bool IsRemovable(const std::string* currentType) override;
};

struct PersonalRewardData : IOrderedToastProcessData {
  int32_t _missionKey = 0;
  int32_t _point = 0;
  std::vector<int32_t> _rewardIndex;
};
ZOV_ORDERED_PROCESS(PlayNotifyEventPersonalReward, 22, PersonalRewardData, true)
  bool IsRemovable(const std::string* currentType) override;
};

ZOV_ORDERED_PROCESS(OpenUiPromotion, 23, NoData, false)
};

ZOV_ORDERED_PROCESS(NotifyCompletedTimeCapsule, 0, NoData, false)
};

ZOV_ORDERED_PROCESS(NotifyMoveSector, 0, NoData, false)
};

struct MessageData : IOrderedToastProcessData {
  std::string message;
};
ZOV_ORDERED_PROCESS(OpenMessageboxOk, 0, MessageData, false)
};

#undef ZOV_ORDERED_PROCESS

// The daily hide rule of the special-package popup. The last showing is kept
// under "Zov.PackagePopup.LastShowToday." + user id as a date text, the
// do-not-show-today toggle under "Zov.PackagePopup.DonShowToday." + user id.
class SpecialPackageDailyRule {
 public:
  static std::string LastShowKey(const std::string& userId);
  static std::string DontShowKey(const std::string& userId);
  // Hidden when the last showing lies in the current daily period (its day
  // at the time of day of the next reset, plus one day, is that reset) and
  // the toggle is set. A missing last showing counts as now; one that cannot
  // be read lies outside the period, so a damaged text never hides the
  // popup for good.
  static bool IsHiddenToday(const std::string& userId, const Engine::DateTime& refreshTime,
                            const Engine::DateTime& utcNow);
  // Whether a last showing is stored but cannot be read as a date.
  static bool HasUnreadableLastShowing(const std::string& userId);
  // At login: a last showing outside the current period clears the toggle.
  static void ResetOutdatedToggle(const std::string& userId, const Engine::DateTime& refreshTime,
                                  const Engine::DateTime& utcNow);
  // Called by the popup when it opens and by its toggle.
  static void MarkShown(const std::string& userId, const Engine::DateTime& utcNow);
  static void SetDontShowToday(const std::string& userId, bool dontShow);

 private:
  static bool InCurrentPeriod(const std::string& userId, const Engine::DateTime& refreshTime,
                              const Engine::DateTime& utcNow);
};

namespace detail {
// Enters every process class above under its name (OrderedToast::CreateProcess).
void RegisterBuiltInProcesses();
}  // namespace detail

}  // namespace Zov::Data::Local::OrderedToast::Process
