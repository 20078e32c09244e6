/*
 * Implements the platform interface with local answers, so login, purchase and account flows can
 * run without an SDK. Most operations call their callback before they return; SendGateway answers
 * from the completion of a network call unless the login is refused first. The logins hand out one
 * shared auth record and set a login flag, which Logout and Withdraw clear. Provider checks open a
 * message box instead of logging in, and purchases report an error.
 */
#pragma once
// The platform that needs no platform services SDK: the device logs in by its
// UUID through the plain gateway authentication, and every other operation
// answers at once with success.
#include <memory>
#include <string>

#include "startup/platform/platform_interface.h"

namespace Zov::Platform::Default {

using namespace Zov::Platform::Interface;

class DefaultAuthInfo : public IPlatformAuthInfo {
 public:
  // Reads the device UUID at each call, so a record handed out earlier follows a later change of
  // the UUID.
  std::string GetUserId() const override;
  std::string GetAccessToken() const override { return {}; }
  std::string GetGatewayServerURL() const override { return {}; }
  std::vector<std::string> GetProviderList() const override { return {"device"}; }
  bool HasProvider(const std::string&) const override { return true; }
  bool HasOtherLoginInfoWithoutGuest() const override { return true; }
  bool HasLoginInfo(const std::string&) const override { return true; }
};

class DefaultPurchaseInfo : public IPlatformPurchaseInfo {
 public:
  // The same amount for every key, unrelated to the price text: key 1200 gives 100 here but
  // "$1,200.00" from GetPurchasePriceStringByCulture.
  float GetPurchaseItemPriceDecimal(int) const override { return 100.0f; }
  // The product key itself as a currency amount.
  std::string GetPurchasePriceStringByCulture(int productKey) const override;
  std::string GetPurchaseCurrencySymbol(int) const override { return {}; }
  std::string GetPurchaseCurrency(int) const override { return {}; }
  std::string GetProductID(int) const override { return {}; }
  // "1" on Android, "2" on iPhone and "0" on anything else.
  std::string GetOSType() const override;
  std::string GetReceipt() const { return {}; }
};

class DefaultPlatform : public IPlatformInterface {
 public:
  DefaultPlatform();

  IPlatformAuthInfoPtr GetAuthInfo() override { return _authInfo; }
  IPlatformPurchaseInfoPtr GetPurchaseInfo() override { return _purchaseInfo; }
  // Already true after construction; Initialize only answers its callback and changes nothing.
  bool IsInitialize() const override { return _initialized; }
  // Follows the guest and provider logins, not the gateway: SendGateway leaves this flag as it is.
  bool IsLogin() const override { return _isLogin; }
  void Initialize(const Receive& callback) override;
  // The device login at the gateway; answers when the call completes.
  void SendGateway(const Receive& callback) override;
  // Sets the login flag before the callback runs, so the callback already sees IsLogin() true. The
  // last provider is not changed.
  void LoginWithGuest(const ReceiveInfo& callback) override;
  // Does not look at the stored provider: it is the guest login under another name.
  void LoginForLastLoggedInProvider(const ReceiveInfo& callback) override;
  void AuthCheck(const std::string& provider, const IPlatformAuthInfoPtr& info) override;
  // Goes to AuthCheck and never calls tryLoginGuest, so a caller must not wait for it.
  void AuthTutorialCheck(const std::string& provider, const IPlatformAuthInfoPtr& info,
                         const std::function<void()>& tryLoginGuest) override;
  std::string GetLastLoggedInProvider() const override;
  // Accepts any provider name and stores it as the last one before answering; the name handed to
  // the callback is empty.
  void Login(const std::string& provider, const ReceiveProviderInfo& callback) override;
  void RequestItemListPurchasable(const Receive& callback) override;
  void RequestItemListPurchasable() {}
  // Not part of the overridden interface calls; the item number is ignored and the answer is true
  // at once.
  void RequestItemListOfNotConsumed(int itemSeq, const std::function<void(bool)>& callback);
  void AddMapping(const std::string& provider, const ReceiveProviderInfo& callback) override;
  void RemoveMapping(const std::string& provider, const ReceiveProviderInfo& callback) override;
  // Clears the login flag but keeps the last provider, unlike Withdraw, which sets it back to
  // GUEST().
  void Logout(const Receive& callback) override;
  // No push service here: answers success at once.
  void RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight, const Receive& callback) override;
  void Withdraw(const Receive& callback) override;
  void RequestWithdrawal(const Receive& callback) override { Succeed(callback); }
  void CancelWithdrawal(const Receive& callback) override { Succeed(callback); }
  void WithdrawImmediately(const Receive& callback) override { Succeed(callback); }
  void RequestRemainConsume() override {}
  // No store on this platform: a purchase fails (nothing is granted).
  void BuyProductID(int productKey, int id, StoreTypePacket storeType, const Receive& onReciept) override;
  // Drops eventId and goes through BuyProductID with the credit store, so it ends in the same
  // purchase error.
  void BuyProductEventID(int productKey, int eventId, int id, const Receive& onReciept) override;
  void ShowNotice(const std::function<void()>& onClosed) override;
  void OpenContact() override {}
  std::string GetAccessTermsURL() const override { return {}; }
  std::string GetIndividualInfomationAgreementURL() const override { return {}; }
  void OpenURL(const std::string& url, const std::string& title) override;
  void DebugLog(const std::string&, const UserFields&) override {}
  void ErrorLog(const std::string& message, const UserFields& userFields) override;
  void FatalLog(const std::string&, const UserFields&) override {}
  void InfoLog(const std::string&, const UserFields&) override {}
  void WarnLog(const std::string&, const UserFields&) override {}

  // The success record of most answers.
  static ErrorCodePtr SuccessCode();
  // The last provider used, kept device-locally.
  static void SetLastLoginPlatform(const std::string& provider);

 private:
  // Accepts an empty callback. A set one runs inside the caller's own call, so the caller's state
  // must be ready before it asks.
  static void Succeed(const Receive& callback);

  // One record for the platform's whole life, shared with each login and mapping callback.
  std::shared_ptr<DefaultAuthInfo> _authInfo;
  std::shared_ptr<DefaultPurchaseInfo> _purchaseInfo;
  bool _isLogin = false;
  // The constructor's initializer list overrides this default with true.
  bool _initialized = false;
};

}  // namespace Zov::Platform::Default
