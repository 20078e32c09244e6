#pragma once
// The platform services SDK as this machine has it: a stand-in that answers
// every operation the SDK adapter calls as a well-behaved SDK would, from the
// process's SDK settings (sdk_settings.h). Answers arrive asynchronously, in
// the update phase of the frame loop (this frame's, when it has not run yet,
// else the next one's), never inside the call. What would reach a device
// screen or a remote service (push, notices, contact, web views, remote log)
// is recorded for the tests instead.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/x/record.h"

namespace Zov::Platform::Sdk {

struct SdkSettings;

// An SDK error value; code 0 is success.
struct SdkError {
  struct BanInfo {
    std::string banType;
    int64_t endDate = 0;  // epoch milliseconds
    std::string message;  // URL-escaped
  };
  int32_t code = 0;
  std::string message;
  // The store library's own error under the SDK's, when it gave one (its
  // message is `nestedMessage`).
  std::optional<int32_t> nestedCode;
  std::optional<BanInfo> ban;
  std::string nestedMessage = std::string();
  bool IsSuccess() const { return code == 0; }
};

struct LaunchingInfo {
  int32_t code = 200;
  std::string message;
  std::string accessServer;
  std::string termsUrl;
  std::string privacyUrl;
};

// A login's token: its access token and member.
struct AuthToken {
  struct Member {
    std::string userId;
    std::vector<std::string> mappings;  // provider codes, the guest mapping as "guest"
    bool pendingWithdrawal = false;     // in the withdrawal grace period
  };
  std::string accessToken;
  Member member;
};

struct PurchasableItem {
  std::string productId;
  int64_t itemSeq = 0;
  float price = 0;
  std::string currency;
  std::string itemName;
  std::string marketItemId;
  std::string productType = "CONSUMABLE";
  std::string localizedPrice;
  std::string localizedTitle;
  std::string localizedDescription;
  bool active = true;
};

// A purchase receipt, sent to the game server as JSON with all its fields.
struct PurchasableReceipt : Zov::X::XObject {
  ZOV_RECORD_DECLARE(PurchasableReceipt, Zov::X::XObject, "Zov.Platform.Sdk.PurchasableReceipt")
  ZOV_FIELDS(
    (std::string, productId)
    (int64_t, itemSeq)
    (double, price)
    (std::string, currency)
    (std::string, paymentSeq)
    (std::string, purchaseToken)
    (std::string, marketItemId)
    (std::string, productType)
    (std::string, userId)
    (std::string, paymentId)
    (std::string, originalPaymentId)
    (int64_t, purchaseTime)
    (int64_t, expiryTime)
    (std::string, payload))
};

// What `Initialize` gives the SDK before starting it. The two keys are build
// settings and are never logged.
struct SdkConfiguration {
  std::string loggerAppKey;
  std::string projectId;
  std::string appVersion;
  std::string displayLanguageCode;
  std::string zoneType = "real";
  bool enablePopup = true;
  bool enableLaunchingStatusPopup = true;
  bool enableBanPopup = true;
  bool enableKickoutPopup = true;
  std::string storeCode = "GG";
  bool useWebViewLogin = false;
  bool debugMode = false;
  bool pushSandbox = false;
};

struct PushConfiguration {
  bool pushEnabled = false;
  bool adAgreement = false;
  bool adAgreementNight = false;
  std::string displayLanguageCode;
  bool foregroundEnabled = false;
  int priority = 1;
};

struct WebViewConfiguration {
  std::string title;
  int orientation = 1;
  int colorR = 128, colorG = 128, colorB = 128, colorA = 255;
  int barHeight = 40;
  bool backButtonVisible = true;
  // Links of these forms are the game's to handle (the scheme callback)
  // rather than pages the view opens.
  std::vector<std::string> customSchemes{"customScheme://openBrowser"};
};

class StandInSdk {
 public:
  using ErrorAnswer = std::function<void(const SdkError&)>;
  using TokenAnswer = std::function<void(const AuthToken&, const SdkError&)>;

  // Reads the settings now: a running SDK keeps the settings it started with.
  explicit StandInSdk(std::shared_ptr<const SdkSettings> settings);
  ~StandInSdk();
  StandInSdk(const StandInSdk&) = delete;
  StandInSdk& operator=(const StandInSdk&) = delete;

  // Start-up and events.
  void InitializeLogger(const std::string& appKey);
  void Initialize(const SdkConfiguration& configuration,
                  std::function<void(const LaunchingInfo&, const SdkError&)> answer);
  void AddEventHandler(std::function<void(const std::string& category, const std::string& data)> handler);
  // An event as the SDK would raise it (a tapped push, a heartbeat): tests and
  // the stand-in's own notices.
  void RaiseEvent(const std::string& category, const std::string& data);

  // Account.
  void Login(const std::string& provider, TokenAnswer answer);
  void LoginForLastLoggedInProvider(TokenAnswer answer);
  void AddMapping(const std::string& provider, TokenAnswer answer);
  void RemoveMapping(const std::string& provider, ErrorAnswer answer);
  void Logout(ErrorAnswer answer);
  void Withdraw(ErrorAnswer answer);
  void RequestWithdrawal(ErrorAnswer answer);
  void CancelWithdrawal(ErrorAnswer answer);
  void WithdrawImmediately(ErrorAnswer answer);

  // Store.
  void RequestItemListPurchasable(std::function<void(const std::vector<PurchasableItem>&, const SdkError&)> answer);
  void RequestPurchase(const std::string& productId, const std::string& payload,
                       std::function<void(const PurchasableReceipt&, const SdkError&)> answer);
  void RequestItemListOfNotConsumed(std::function<void(const std::vector<PurchasableReceipt>&, const SdkError&)> answer);

  // Push, notices, contact, web view, remote log.
  void RegisterPush(const PushConfiguration& configuration, ErrorAnswer answer);
  void ShowImageNotices(std::function<void()> onClosed);
  void OpenContact(const std::string& userName, ErrorAnswer answer);
  // Shows the page; `onClosed` hears the player close the view, `onScheme`
  // a link of one of the configuration's custom schemes.
  void ShowWebView(const std::string& url, const WebViewConfiguration& configuration, std::function<void()> onClosed,
                   std::function<void(const std::string& link)> onScheme);
  // A link the shown page opens, as the player would tap it: a custom-scheme
  // link goes to the scheme callback, an http or https link loads in the view,
  // anything else is refused (one error line, nothing opened).
  enum class LinkResult { NoView, Scheme, Loaded, Refused };
  LinkResult OpenLinkInWebView(const std::string& link);
  // The player closes the view.
  void CloseWebView();
  void Log(const std::string& level, const std::string& message, const std::map<std::string, std::string>& fields);

  // What the stand-in was asked, for the tests.
  struct Recorded {
    std::optional<SdkConfiguration> configuration;
    std::vector<PushConfiguration> pushes;
    int noticesShown = 0;
    std::vector<std::string> contacts;
    std::vector<std::pair<std::string, WebViewConfiguration>> webViews;
    struct LogEntry {
      std::string level, message;
      std::map<std::string, std::string> fields;
    };
    std::vector<LogEntry> logs;
    std::vector<std::string> purchases;  // product ids asked for
  };
  const Recorded& recorded() const;
  // The logged-in account's provider mappings (the stand-in's server side).
  const AuthToken* CurrentToken() const;

 private:
  struct State;
  static void Simple(const std::shared_ptr<State>& state, const std::string& operation,
                     std::function<void(State&)> effect, ErrorAnswer answer);
  std::shared_ptr<State> _state;
};

}  // namespace Zov::Platform::Sdk
