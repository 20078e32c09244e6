#pragma once
// The targets of the local signals (signal_records.h) and of a few account
// signals. Most answer "changed" for every record, so posting the signal is
// enough to tell every listener once per dispatch; the categories create
// their containers and listeners reach them through the store by target name.
#include <memory>

#include "data/records/account_records.h"
#include "data/records/socket/connection_messages.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"

namespace Zov::Data::Target {

// Keeps nothing and answers "changed" for every record.
#define ZOV_SIGNAL_TARGET(Name, FullText, SourceType)                                   \
  class Name : public ITargetData<SourceType> {                                       \
   public:                                                                             \
    static constexpr const char* FullName = FullText;                                  \
    bool UpdateBy(const std::shared_ptr<SourceType>&) override { return true; }        \
  };

// Keeps the last record as `Source` and answers "changed" for every record.
#define ZOV_SOURCE_TARGET(Name, FullText, SourceType)                                  \
  class Name : public TargetOf<SourceType> {                                           \
   public:                                                                             \
    static constexpr const char* FullName = FullText;                                  \
    std::shared_ptr<SourceType> Source;                                                \
    bool UpdateBy(const std::shared_ptr<SourceType>& source) override {               \
      Source = source;                                                                 \
      return true;                                                                     \
    }                                                                                  \
  };

ZOV_SIGNAL_TARGET(OnStartMode, "Zov.Data.Target.OnStartMode", Data::Source::StartMode)
ZOV_SIGNAL_TARGET(OnEndMode, "Zov.Data.Target.OnEndMode", Data::Source::EndMode)
ZOV_SIGNAL_TARGET(OnLoadStart, "Zov.Data.Target.OnLoadStart", Data::Source::LoadStart)
ZOV_SIGNAL_TARGET(OnLoadEnd, "Zov.Data.Target.OnLoadEnd", Data::Source::LoadEnd)
ZOV_SIGNAL_TARGET(OnGoToIntroScene, "Zov.Data.Target.OnGoToIntroScene", Data::Source::GoToIntroScene)
ZOV_SIGNAL_TARGET(OnGoToPatchScene, "Zov.Data.Target.OnGoToPatchScene", Data::Source::GoToPatchScene)
ZOV_SIGNAL_TARGET(OnApplicationResumed, "Zov.Data.Target.OnApplicationResumed", Data::Source::ApplicationResumed)
ZOV_SIGNAL_TARGET(OnTutorialCinematicEnd, "Zov.Data.Target.OnTutorialCinematicEnd", Data::Source::TutorialCinematicEnd)

// The last instant-message notice of the socket; screens follow it by type.
class OnInstantMessageRecieve : public TargetOf<Zov::Net::Socket::Protocol::INSTANCE_MESSAGE_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnInstantMessageRecieve";
  std::shared_ptr<Zov::Net::Socket::Protocol::INSTANCE_MESSAGE_NOTIFY> Data;
  bool UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::INSTANCE_MESSAGE_NOTIFY>& source) override {
    Data = source;
    return true;
  }
};

// The socket's connection events and the server's ping. No category makes a
// container for them: a screen that wants them makes its own.
ZOV_SIGNAL_TARGET(OnSocketConnected, "Zov.Data.Target.OnSocketConnected",
                  Zov::Net::Socket::Protocol::PROTOCOL_CONNECTED_RES)
ZOV_SIGNAL_TARGET(OnSocketDisconnected, "Zov.Data.Target.OnSocketDisconnected",
                  Zov::Net::Socket::Protocol::PROTOCOL_DISCONNECTED_RES)
ZOV_SIGNAL_TARGET(OnPing, "Zov.Data.Target.OnPing", Zov::Net::Socket::Protocol::PING)

// Read by the listener for the delay and the finish action.
ZOV_SOURCE_TARGET(OnShowMainUi, "Zov.Data.Target.OnShowMainUi", Data::Source::ShowMainUi)
ZOV_SOURCE_TARGET(OnHideMainUi, "Zov.Data.Target.OnHideMainUi", Data::Source::HideMainUi)

class OnAllPopupClosed : public TargetOf<Data::Source::AllPopupClosed> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnAllPopupClosed";
  bool UpdateBy(const std::shared_ptr<Data::Source::AllPopupClosed>&) override { return true; }
};

class OnLobbyModuleCommandClosed : public TargetOf<Data::Source::LobbyModuleCommandClosed> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnLobbyModuleCommandClosed";
  bool UpdateBy(const std::shared_ptr<Data::Source::LobbyModuleCommandClosed>&) override { return true; }
};

namespace Lobby {
class OnCloseLobbyModuleCommand : public TargetOf<Data::Source::Lobby::CloseLobbyModuleCommand> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.Lobby.OnCloseLobbyModuleCommand";
  bool UpdateBy(const std::shared_ptr<Data::Source::Lobby::CloseLobbyModuleCommand>&) override { return true; }
};
}  // namespace Lobby

// The account's counters and flags, kept whole.
class OnAccountExtraInfo : public ITargetData<Data::Source::Packet::AccountExtraInfo> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnAccountExtraInfo";
  std::shared_ptr<Data::Source::Packet::AccountExtraInfo> Source;
  bool UpdateBy(const std::shared_ptr<Data::Source::Packet::AccountExtraInfo>& source) override {
    Source = source;
    return true;
  }
};

// The time of the next server refresh. A time already come tells the
// listeners; a time to come schedules the refresh-time call on the task timer
// `RefreshTime` and tells nobody.
class OnRefreshTime : public TargetOf<Data::Source::Packet::RefreshTime> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnRefreshTime";

  Engine::DateTime RefreshTime;

  OnRefreshTime() = default;
  OnRefreshTime(const OnRefreshTime&) = delete;
  OnRefreshTime& operator=(const OnRefreshTime&) = delete;
  ~OnRefreshTime() override;

  bool UpdateBy(const std::shared_ptr<Data::Source::Packet::RefreshTime>& source) override;

 private:
  Rx::Disposable _disposableRefreshTime;
};

// The socket login's answer. A successful login of a station still at (0, 0)
// (never placed in this session) asks the server where the station is.
class OnSocketLogIn : public ITargetData<Zov::Net::Socket::Protocol::RESPONSE_LOGIN> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnSocketLogIn";
  bool Result = false;
  bool UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::RESPONSE_LOGIN>& source) override;
};

// The socket's refresh notice: the tag a page put on its request, so that the
// page waiting for it knows its refresh came.
class OnUiRefresh : public TargetOf<Zov::Net::Socket::Protocol::UI_REFRESH_NOTIFY> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnUiRefresh";
  std::string UiGuid;
  bool UpdateBy(const std::shared_ptr<Zov::Net::Socket::Protocol::UI_REFRESH_NOTIFY>& source) override {
    UiGuid = source ? source->ui_gid : std::string();
    return true;
  }
};

#undef ZOV_SIGNAL_TARGET
#undef ZOV_SOURCE_TARGET

}  // namespace Zov::Data::Target
