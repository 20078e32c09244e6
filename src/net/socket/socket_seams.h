#pragma once
// What the socket manager and its notice handlers use of subsystems that sit
// above the network core (the client data store and device-local store, the
// client state, the web call catalogue, toasts and ordered popups, shortcut
// navigation). Each owner installs its operations
// at start-up; until then a call does nothing and a query answers a neutral
// value (empty text, 0, false). Posting records to the data store goes
// through `Zov::Net::Seams().UpdateSourceData`; the player's account id,
// sector and guild come from the records' RecordContext, which the data store
// installs. Reset with the other static state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "core/ui/ui_seam.h"

namespace Zov::Net::Socket {

// The flags of the web call `Zov.Net.Web.Protocol.Refresh`.
enum class RefreshFlag : int32_t {
  Module = 1,
  Workbench = 2,
  Task = 4,
  Ship = 8,
  Captain = 16,
  Resource = 32,
  Commander = 64,
  Inventory = 128,
  GuildRank = 256,
  Fleet = 512,
  FirstKill = 1024,
  ActionPoint = 2048,
  StationBuffList = 4096,
  BattleCount = 8192,
  StationLocation = 16384,
};

// The flags of the web call `Zov.Net.Web.Protocol.RefreshGuild`.
enum class RefreshGuildFlag : int32_t {
  Info = 1,
  Member = 2,
  ApplicantList = 4,
  JoinRequestList = 8,
  Mission = 16,
  Support = 32,
  Research = 64,
  War = 128,
  DailyQuest = 256,
  Kickback = 512,
  VoteList = 1024,
  GuildMaintenance = 2048,
  GuildBuilding = 4096,
  GuildOccupiedPlanet = 8192,
  GuildFlags = 32768,
  PirateResourceBaseCount = 65536,
};

// The web calls the socket handlers send, one operation per call of the
// catalogue (`Zov.Net.Web.Protocol.<Name>`), each queued with
// `Zov.Net.Web.Manager.Send` at the lock level given. A `Success` callback runs
// only when the call ended successfully (status 0).
struct WebCallSeam {
  using LockType = Zov::Scene::Ui::LockType;
  using Success = std::function<void()>;

  std::function<void(LockType)> GetLastMoveTimeToArea;
  std::function<void(int32_t serverId, LockType)> GetOccupationPlanetAreaInfo;
  std::function<void(std::vector<RefreshFlag> flags, LockType, Success)> Refresh;
  std::function<void(std::vector<RefreshGuildFlag> flags, LockType)> RefreshGuild;
  std::function<void(LockType)> StationAttackInfo;
  std::function<void(LockType)> RemoveFirstKillInfo;
  std::function<void(int64_t serverId, LockType)> CouncilInformation;
  std::function<void(LockType)> GuildActionSupportList;
  std::function<void(int32_t guildId, LockType)> GuildMember;
  std::function<void(LockType)> EventRebelsinfo;
  std::function<void(LockType)> FundCenterReward;
  std::function<void(LockType, Success)> MessengerGetRooms;
  // The success callback gets the answer's `package` record.
  std::function<void(int32_t packageId, LockType, std::function<void(std::shared_ptr<Zov::X::XObject> package)>)>
      StoreProductInfo;
  std::function<void(LockType)> PackageStoreProductList;
  std::function<void(int32_t chatType, int64_t chatDataIndex, LockType)> GetPrevChattingMessage;
};

// What the handlers read of the client state and ask of the stores and the UI
// above the network core.
struct StoreSeam {
  // `Zov.Data.Manager.Common.GatewayAuthenticate`: `server_url.tcp_url` and `tcp_port`.
  std::function<std::string()> TcpUrl;
  std::function<int32_t()> TcpPort;
  // `Zov.Data.Manager.Common.AccountProfile.ProfileURL`.
  std::function<std::string()> ProfileURL;
  // `Zov.Data.Local.ChattingMessage.Source.ChatParam.MakeChatParam`.
  std::function<std::string(const std::string& message)> MakeChatParam;
  // The JSON text of a `Zov.Data.Local.ChattingMessage.Source.ChatParamDefenseSupportRequest`
  // whose `target_location` is [x, y].
  std::function<std::string(int32_t x, int32_t y)> MakeDefenseSupportRequestParam;
  // The first message type of `Zov.Data.Target.DataChat.MessageNotify.lastMessageGroup`.
  std::function<int32_t()> LastMessageGroupChatType;
  // `Zov.Data.Target.DataChat.MessageNotify.ClearMessageGroup`.
  std::function<void(const std::string& groupId)> ClearMessageGroup;
  // `Zov.Data.Manager.Messenger.ExistRoomById`.
  std::function<bool(const std::string& roomId)> ExistRoomById;
  // `Zov.Data.Manager.Module.GetUnique(type)` exists and `IsConstructed`.
  std::function<bool(int32_t moduleType)> IsModuleConstructed;
  // `Zov.Data.Manager.Field.GuildFlags.ClearAllFlags`.
  std::function<void()> ClearAllGuildFlags;
  // `Zov.Data.Local.Manager.UpdateSourceData` of a
  // `Zov.Data.Local.ChattingMessage.Source.SourceProhibitChatting` with the reason.
  std::function<void(int32_t reason)> ProhibitChatting;
  // `Zov.Data.Local.ToastMessage.ToastMessage.AddMessage` of a
  // `Zov.Scene.Ui.Content.ToastMessage.ToastMessageTopNotice.Data` with this `Text`.
  std::function<void(const std::string& text)> AddTopNoticeToast;
  // `Zov.Data.Local.OrderedToast.OrderedToast.AddProcess` (priority argument 1)
  // of an `OpenUiPackage` whose data holds the product and the popup kind.
  std::function<void(std::shared_ptr<Zov::X::XObject> product, int32_t popup)> AddPackagePopup;
  // The shortcut node `Zov.Shortcut.Node.FocusFieldPosition` set to the
  // position and executed.
  std::function<void(int32_t serverId, int32_t x, int32_t y)> FocusFieldPosition;
};

// The installed operations (reset with the other static state).
WebCallSeam& WebCalls();
StoreSeam& Store();

}  // namespace Zov::Net::Socket
