/*
 * Sets the abstract boundary between the game and its platform back end: an error record in one
 * namespace, and in another the interfaces that hand it out. IPlatformInterface is the root; its
 * getters give the account and purchase views as shared pointers, and its asynchronous calls
 * answer through callbacks with a success flag, an error record and, for logins, the account view.
 * SdkPlatform expects Initialize first, then a login, then SendGateway, which signs in with the id
 * and token that login left behind.
 */
#pragma once
// What the client uses of a game-platform implementation: launch, account
// login, store purchases, push, notices, contact and remote log.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zov::Platform::Error {

// A default-made record reads as SUCCESS with empty texts, so a failure has to set its type.
// SdkPlatform passes a record with successful answers too, so a non-null pointer alone does not
// mean that something failed.
class ErrorCode {
 public:
  // The client's own numbering, separate from the SDK's: SdkPlatform::ErrorCode translates, for
  // instance, SDK code 3001 to AUTH_USER_CANCELED and puts a code it has no case for under
  // UNKNOWN.
  enum class ErrorTypeEnum : int32_t {
    SUCCESS = 0,
    AUTH_USER_CANCELED = 1,
    BANNED_MEMBER = 2,
    AUTH_TOKEN_LOGIN_INVALID_TOKEN_INFO = 3,
    AUTH_ADD_MAPPING_ALREADY_MAPPED_TO_OTHER_MEMBER = 4,
    PURCHASE_EXTERNAL_LIBRARY_ERROR = 5,
    AUTH_NOT_SUPPORTED_PROVIDER = 6,
    AUTH_UNKNOWN_ERROR = 7,
    AUTH_REMOVE_MAPPING_LOGGED_IN_IDP = 8,
    UNKNOWN = 9,
  };
  ErrorCode() = default;
  ErrorCode(std::string message, ErrorTypeEnum type) : ErrorMessage(std::move(message)), ErrorType(type) {}

  std::string ErrorMessage;
  ErrorTypeEnum ErrorType = ErrorTypeEnum::SUCCESS;
  // The two-argument constructor leaves both detail members at their defaults.
  int ErrorDetailCode = 0;
  std::string ErrorDetailMessage;
};
using ErrorCodePtr = std::shared_ptr<ErrorCode>;

}  // namespace Zov::Platform::Error

namespace Zov::Platform::Interface {

using Error::ErrorCodePtr;

// SdkPlatform hands out one and the same object with every answer and refills it, so a pointer
// kept from an earlier login shows the account of the latest one.
class IPlatformAuthInfo {
 public:
  virtual ~IPlatformAuthInfo() = default;
  virtual std::string GetUserId() const = 0;
  virtual std::string GetAccessToken() const = 0;
  virtual std::string GetGatewayServerURL() const = 0;
  // SdkAuthInfo lists the guest mapping as "device" here, while HasProvider compares the raw code
  // and has to be asked for "guest".
  virtual std::vector<std::string> GetProviderList() const = 0;
  virtual bool HasProvider(const std::string& provider) const = 0;
  virtual bool HasOtherLoginInfoWithoutGuest() const = 0;
  // SdkAuthInfo answers whether a mapping other than `provider` exists, in other words whether
  // another way into the account would remain without it.
  virtual bool HasLoginInfo(const std::string& provider) const = 0;
};
using IPlatformAuthInfoPtr = std::shared_ptr<IPlatformAuthInfo>;

class IPlatformPurchaseInfo {
 public:
  virtual ~IPlatformPurchaseInfo() = default;
  // SdkPurchaseInfo gives 0 for a product the store has not listed and throws when the price text
  // does not read as one number, so a caller has to be ready for both.
  virtual float GetPurchaseItemPriceDecimal(int productKey) const = 0;
  virtual std::string GetPurchasePriceStringByCulture(int productKey) const = 0;
  virtual std::string GetPurchaseCurrencySymbol(int productKey) const = 0;
  virtual std::string GetPurchaseCurrency(int productKey) const = 0;
  virtual std::string GetProductID(int productKey) const = 0;
  virtual std::string GetOSType() const = 0;
};
using IPlatformPurchaseInfoPtr = std::shared_ptr<IPlatformPurchaseInfo>;

// Callbacks may be empty; an implementation calls them only when present.
using Receive = std::function<void(bool success, const ErrorCodePtr& errorCode)>;
using ReceiveInfo = std::function<void(bool success, const ErrorCodePtr& errorCode, const IPlatformAuthInfoPtr& info)>;
using ReceiveProviderInfo = std::function<void(bool success, const std::string& provider, const ErrorCodePtr& errorCode,
                                               const IPlatformAuthInfoPtr& info)>;
using UserFields = std::map<std::string, std::string>;

// The platform's image notices.
class IPlatformNotice {
 public:
  virtual ~IPlatformNotice() = default;
  virtual void ShowImageNotices(const std::function<void()>& onClosed) = 0;
};

// The platform's remote log, one operation per level.
class IPlatformLogger {
 public:
  virtual ~IPlatformLogger() = default;
  virtual void Debug(const std::string& message, const UserFields& userFields) = 0;
  virtual void Info(const std::string& message, const UserFields& userFields) = 0;
  virtual void Warn(const std::string& message, const UserFields& userFields) = 0;
  virtual void Error(const std::string& message, const UserFields& userFields) = 0;
  virtual void Fatal(const std::string& message, const UserFields& userFields) = 0;
};

// The server's store kind.
enum class StoreTypePacket : int32_t { CreditStore = 1, PackageStore = 2, VIPSpecialPackage = 3 };

class IPlatformInterface {
 public:
  virtual ~IPlatformInterface() = default;
  // These ids are what Login, AddMapping and RemoveMapping take. SdkAuthInfo compares mappings
  // with the literal "guest", so that spelling and this one must stay equal.
  std::string GUEST() const { return "guest"; }
  std::string GOOGLE() const { return "google"; }
  std::string GAMECENTER() const { return "iosgamecenter"; }
  std::string FACEBOOK() const { return "facebook"; }
  std::string PAYCO() const { return "payco"; }
  std::string NAVER() const { return "naver"; }
  std::string TWITTER() const { return "twitter"; }
  std::string LINE() const { return "line"; }
  std::string APPLEID() const { return "appleid"; }

  virtual IPlatformAuthInfoPtr GetAuthInfo() = 0;
  virtual IPlatformPurchaseInfoPtr GetPurchaseInfo() = 0;
  virtual bool IsInitialize() const = 0;
  virtual bool IsLogin() const = 0;
  virtual void Initialize(const Receive& callback) = 0;
  // In SdkPlatform the record is of type UNKNOWN even when the sign-in succeeds, so only the flag
  // tells the outcome.
  virtual void SendGateway(const Receive& callback) = 0;
  virtual void LoginWithGuest(const ReceiveInfo& callback) = 0;
  virtual void LoginForLastLoggedInProvider(const ReceiveInfo& callback) = 0;
  virtual void AuthCheck(const std::string& provider, const IPlatformAuthInfoPtr& info) = 0;
  // `tryLoginGuest` is the way on when the checked account is not taken; SdkPlatform runs it after
  // logging that account out.
  virtual void AuthTutorialCheck(const std::string& provider, const IPlatformAuthInfoPtr& info,
                                 const std::function<void()>& tryLoginGuest) = 0;
  virtual std::string GetLastLoggedInProvider() const = 0;
  virtual void Login(const std::string& provider, const ReceiveProviderInfo& callback) = 0;
  virtual void RequestItemListPurchasable(const Receive& callback) = 0;
  virtual void AddMapping(const std::string& provider, const ReceiveProviderInfo& callback) = 0;
  virtual void RemoveMapping(const std::string& provider, const ReceiveProviderInfo& callback) = 0;
  virtual void Logout(const Receive& callback) = 0;
  virtual void RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight, const Receive& callback) = 0;
  virtual void Withdraw(const Receive& callback) = 0;
  virtual void RequestWithdrawal(const Receive& callback) = 0;
  virtual void CancelWithdrawal(const Receive& callback) = 0;
  virtual void WithdrawImmediately(const Receive& callback) = 0;
  virtual void RequestRemainConsume() = 0;
  virtual void BuyProductID(int productKey, int id, StoreTypePacket storeType, const Receive& onReciept) = 0;
  // `eventId` selects a fund centre event; SdkPlatform sends such a purchase to another server
  // call than the three store kinds.
  virtual void BuyProductEventID(int productKey, int eventId, int id, const Receive& onReciept) = 0;
  virtual void ShowNotice(const std::function<void()>& onClosed) = 0;
  virtual void OpenContact() = 0;
  virtual std::string GetAccessTermsURL() const = 0;
  virtual std::string GetIndividualInfomationAgreementURL() const = 0;
  virtual void OpenURL(const std::string& url, const std::string& title) = 0;
  virtual void DebugLog(const std::string& message, const UserFields& userFields) = 0;
  virtual void ErrorLog(const std::string& message, const UserFields& userFields) = 0;
  virtual void FatalLog(const std::string& message, const UserFields& userFields) = 0;
  virtual void InfoLog(const std::string& message, const UserFields& userFields) = 0;
  virtual void WarnLog(const std::string& message, const UserFields& userFields) = 0;
};
using IPlatformInterfacePtr = std::shared_ptr<IPlatformInterface>;

}  // namespace Zov::Platform::Interface
