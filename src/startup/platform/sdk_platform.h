#pragma once
// The platform of device builds: the platform operations on top of the
// platform services SDK (here the stand-in of sdk_stand_in.h): launch,
// logins, provider mapping and withdrawal, the gateway authentication of an
// SDK login and its account checks, store purchases, push, notices, contact,
// web pages and the remote log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "startup/platform/platform_interface.h"
#include "startup/platform/sdk_stand_in.h"

namespace Zov::Platform::Sdk {

using namespace Zov::Platform::Interface;

class SdkAuthInfo : public IPlatformAuthInfo {
 public:
  std::shared_ptr<LaunchingInfo> LaunchingInfo_;  // the last start-up's
  std::shared_ptr<AuthToken> AuthToken_;          // the last successful login's or mapping's

  std::string GetUserId() const override;
  std::string GetAccessToken() const override;
  std::string GetGatewayServerURL() const override;
  // "device" for the guest mapping.
  std::vector<std::string> GetProviderList() const override;
  // The guest mapping counts as "guest" here.
  bool HasProvider(const std::string& provider) const override;
  bool HasOtherLoginInfoWithoutGuest() const override;
  bool HasLoginInfo(const std::string& provider) const override;
  void RemoveIdp(const std::string& provider);
  bool HasPendingWithdrawal() const;
  std::string TermsURL() const;
  std::string PrivacyURL() const;
};

class SdkPurchaseInfo : public IPlatformPurchaseInfo {
 public:
  // The purchasable items of the last successful load.
  std::vector<PurchasableItem> PurchasableList;
  std::string StoreCode = "GG";

  float GetPurchaseItemPriceDecimal(int productKey) const override;
  std::string GetPurchasePriceStringByCulture(int productKey) const override;
  std::string GetPurchaseCurrencySymbol(int productKey) const override;
  std::string GetPurchaseCurrency(int productKey) const override;
  // The product's store id from the in-app product table; "none" without a row.
  std::string GetProductID(int productKey) const override;
  std::string GetOSType() const override { return StoreCode; }
  // The product key of a store id; 0 when none.
  int GetProductKey(const std::string& productId) const;
  // The symbol of an ISO currency code; empty for a code no region uses.
  static std::string getCurrencySymbol(const std::string& isoCurrencyCode);

 private:
  const PurchasableItem* Find(int productKey) const;
};

class SdkNotice : public IPlatformNotice {
 public:
  explicit SdkNotice(std::shared_ptr<StandInSdk> sdk) : _sdk(std::move(sdk)) {}
  void ShowImageNotices(const std::function<void()>& onClosed) override;

 private:
  std::shared_ptr<StandInSdk> _sdk;
};

class SdkLogger : public IPlatformLogger {
 public:
  explicit SdkLogger(std::shared_ptr<StandInSdk> sdk) : _sdk(std::move(sdk)) {}
  void Debug(const std::string& message, const UserFields& userFields) override;
  void Info(const std::string& message, const UserFields& userFields) override;
  void Warn(const std::string& message, const UserFields& userFields) override;
  void Error(const std::string& message, const UserFields& userFields) override;
  void Fatal(const std::string& message, const UserFields& userFields) override;

 private:
  // Adds "buildType" (the build option's patch type) to the fields.
  void Write(const std::string& level, const std::string& message, const UserFields& userFields);

  std::shared_ptr<StandInSdk> _sdk;
};

class SdkEventHandler {
 public:
  // One SDK event: a tapped push posts its shortcut, a heartbeat of a banned
  // member quits.
  static void SdkObserverHandler(const std::string& category, const std::string& data);
};

class SdkPlatform : public IPlatformInterface {
 public:
  // Declared, created by no operation.
  struct ConsumedData : Zov::X::XObject {
    ZOV_RECORD_DECLARE(ConsumedData, Zov::X::XObject, "Zov.Platform.Sdk.SdkPlatform.ConsumedData")
    ZOV_FIELDS(
      (int32_t, productId)
      (int32_t, productkey)
      (std::string, productPurchaseId)
      (int32_t, storeType))
  };

  // The SDK of the process's settings (CurrentSdkSettings) unless one is given.
  explicit SdkPlatform(std::shared_ptr<StandInSdk> sdk = nullptr);
  ~SdkPlatform() override;

  IPlatformAuthInfoPtr GetAuthInfo() override { return _authInfo; }
  IPlatformPurchaseInfoPtr GetPurchaseInfo() override { return _purchaseInfo; }
  bool IsInitialize() const override { return _initialized; }
  bool IsLogin() const override { return _isLogin; }
  void Initialize(const Receive& callback) override;
  void SendGateway(const Receive& callback) override;
  void LoginWithGuest(const ReceiveInfo& callback) override;
  void LoginForLastLoggedInProvider(const ReceiveInfo& callback) override;
  void AuthCheck(const std::string& provider, const IPlatformAuthInfoPtr& info) override;
  void AuthTutorialCheck(const std::string& provider, const IPlatformAuthInfoPtr& info,
                         const std::function<void()>& tryLoginGuest) override;
  std::string GetLastLoggedInProvider() const override;
  void Login(const std::string& provider, const ReceiveProviderInfo& callback) override;
  void RequestItemListPurchasable(const Receive& callback) override;
  void AddMapping(const std::string& provider, const ReceiveProviderInfo& callback) override;
  void RemoveMapping(const std::string& provider, const ReceiveProviderInfo& callback) override;
  void Logout(const Receive& callback) override;
  void RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight, const Receive& callback) override;
  void Withdraw(const Receive& callback) override;
  void RequestWithdrawal(const Receive& callback) override;
  void CancelWithdrawal(const Receive& callback) override;
  void WithdrawImmediately(const Receive& callback) override;
  void RequestRemainConsume() override;
  // A held purchase the server granted: the toast 106288, then the purchase report.
  static void ConsumedItem(int productKey);
  void BuyProductID(int productKey, int id, StoreTypePacket storeType, const Receive& onReciept) override;
  void BuyProductEventID(int productKey, int eventId, int id, const Receive& onReciept) override;
  void ShowNotice(const std::function<void()>& onClosed) override;
  void OpenContact() override;
  std::string GetAccessTermsURL() const override;
  std::string GetIndividualInfomationAgreementURL() const override;
  // Only http and https addresses are shown; anything else is refused with an error line.
  void OpenURL(const std::string& url, const std::string& title) override;
  void DebugLog(const std::string& message, const UserFields& userFields) override;
  void ErrorLog(const std::string& message, const UserFields& userFields) override;
  void FatalLog(const std::string& message, const UserFields& userFields) override;
  void InfoLog(const std::string& message, const UserFields& userFields) override;
  void WarnLog(const std::string& message, const UserFields& userFields) override;

  // The platform error record of an SDK error value.
  static ErrorCodePtr ErrorCode(const SdkError& error);
  // The answer of a login-type operation called before a successful start-up.
  static ErrorCodePtr NotInitializedCode();

  StandInSdk& sdk() { return *_sdk; }
  bool IsPurchaseLocked() const { return _inAppPurchaseLock; }

 private:
  void OnLogin(const AuthToken& token, const SdkError& error, const std::function<void(bool, const ErrorCodePtr&)>& answer);
  void Buy(int productKey, int itemKey, int storeKind, bool fundCenter, int eventId, const Receive& onReciept);

  std::shared_ptr<StandInSdk> _sdk;
  std::shared_ptr<SdkAuthInfo> _authInfo;
  std::shared_ptr<SdkPurchaseInfo> _purchaseInfo;
  std::shared_ptr<SdkNotice> _notice;
  std::shared_ptr<SdkLogger> _logger;
  bool _isLogin = false;
  bool _initialized = false;
  bool _inAppPurchaseLock = false;
  bool _eventHandlerAdded = false;
  // Answers that arrive after the platform is gone are dropped.
  std::shared_ptr<bool> _alive;
};

}  // namespace Zov::Platform::Sdk
