#pragma once
// The socket connection as the rest of the client sees it (static): connect
// and log in with the web access token, answer the server's pings, reconnect
// after losses, take received packets to the main thread in small batches and
// dispatch each message (records for the data store, web calls, toasts and
// boxes), and send map, shortcut and chat requests.
//
// Everything here runs on the main thread. The manager is set up when first
// used: the transport, the per-frame poller (one hand-over of at most 4
// packets per frame, in the update phase), the processing pipeline and the
// reconnect pipeline. Timers (3-second reconnect delay, 10-second network
// check) run on the frame loop's real time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/socket/packet.h"
#include "platform/rx/observable.h"

namespace Zov::Net::Socket {

class TCPNetwork;

class Manager {
 public:
  static constexpr double TIME_TO_CHECK = 10.0;     // network check period
  static constexpr int _reconnectTryCount = 5;
  static constexpr double _reconnectTryDelay = 3.0;  // seconds before each reconnect
  // The code whose error reaction runs when the reconnects are exhausted.
  static constexpr int32_t kReconnectFailedErrorCode = 40000;
  // A resume after a longer pause drops the connection.
  static constexpr double kPauseDropSeconds = 40.0;
  // Where the poller runs in the update phase (after the HTTP poll at -1000).
  static constexpr int kPollOrder = -900;
  // The module type of the embassy.
  static constexpr int32_t kEmbassyModuleType = 11;

  // The account passed the sector login; connecting is allowed only while set.
  static bool IsAuthorized();
  static void IsAuthorized(bool value);

  static bool IsConnected();
  static bool IsLogedIn();

  // Connects and logs in, with packet processing started; yields true once
  // logged in (at the first fixed step at which IsLogedIn holds), false at
  // once when not authorized. It never yields false for a failed connect.
  static Rx::Observable<bool> ObservableConnect();
  static Rx::Observable<bool> ObservalbeConnect(bool isStartProcessPacket);
  // ObservableConnect, subscribed and forgotten.
  static void Connect();
  // Not logged in; the transport disconnected; processing and the network check stopped.
  static void Disconnect();

  static void StartProcessPacket();
  static void StopProcessPacket();
  static void StartCheckNetwork();
  static void StopCheckNetwork();
  static bool IsProcessingPacket();
  static bool IsCheckingNetwork();

  // Sends a packet; while not logged in the reconnect count first rises by
  // one (5 at most). False when the transport refused or dropped it.
  static bool Send(const Packet& packet);
  static void SendMapSearch(int32_t pos_x, int32_t pos_y, int32_t level, const std::string& type,
                            const std::string& res_type);
  // `location` is null when both coordinates are below 1.
  static void SendShortCut(int32_t posX, int32_t posY, const std::string& entityID);
  // Returns the chat parameter text sent with the message.
  static std::string SendChat(int32_t chat_type, const std::string& message);
  // Chat type 0 with the message, ".\nStackTrace : " and a stack trace (none
  // exists in this build, so the text ends there).
  static void LogChat(const std::string& message);
  static void ResendChat(const std::string& message, const std::string& param);
  static void SendDefenceRequestChat(int32_t posX, int32_t posY);

  // A socket error box for the code (see the error-code table), unless the
  // general reaction tears the game down or a box for the code is open.
  static void ShowErrorMessage(int32_t errorCode);

  // Dispatches one received packet (main thread). Throws for a packet whose
  // payload cannot be read; the processing pipeline logs that.
  static void ProcessPacket(const Packet& packet);
  // One hand-over of the poller (main thread): each packet in order, one
  // whose handling throws logged with its id and skipped.
  static void HandOver(const std::vector<std::shared_ptr<Packet>>& packets);

  // Pause and resume, as the game mode drives them. Pause stops packet
  // processing and the network check. Resume after more than 40 seconds drops
  // the connection; with an expired web session it clears IsAuthorized, goes
  // to the intro and reports false; else, when not connected, it connects and
  // reports true once logged in (also when a reconnect after a failed attempt
  // is the one that logs in); when still connected it sends a PONG,
  // restarts processing and the check, posts a RESPONSE_LOGIN with `result`
  // true (so listeners treat the connection as freshly logged in) and reports
  // true at once.
  static void OnApplicationPause();
  static void OnApplicationResume(std::function<void(bool)> onReady = nullptr);

  // The reconnect tries left.
  static int ReconnectCount();
  // The transport (tests read its state).
  static TCPNetwork& Transport();
};

}  // namespace Zov::Net::Socket
