/*
 * Carries the game's platform calls to an SDK object and turns the answers back into the client's
 * error records, account view and price list. Initialize stores the launch data and opens the gate
 * that the login and mapping calls test; a login stores its token in _authInfo, where SendGateway
 * finds the id and token. _authInfo and _purchaseInfo are shared with callers and refilled as
 * answers arrive. Callbacks that hold a weak copy of _alive stop once the adapter is gone. A
 * purchase goes from the store through the list of unconsumed receipts to the game server, under
 * one lock.
 */
#include "startup/platform/sdk_platform.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "lobby/cinematic/scene_tutorial_cinematic.h"
#include "core/util/device/build_option.h"
#include "core/util/text/iso_codes.h"
#include "core/util/text/string_format.h"
#include "core/x/json_value.h"
#include "core/x/x_json_parser.h"
#include "data/records/in_app_purchase_payload.h"
#include "data/state/signal_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/push_shortcut.h"
#include "data/store/settings/system_data.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/error_reactions.h"
#include "net/net_seams.h"
#include "net/protocol/fund/fund_center_calls.h"
#include "net/protocol/gateway/gateway_calls.h"
#include "net/protocol/store/store_calls.h"
#include "net/response_code.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/seam.h"
#include "startup/platform/attribution_helper.h"
#include "startup/platform/local_date_text.h"
#include "startup/platform/sdk_settings.h"

namespace Zov::Platform::Sdk {

namespace {
using Error::ErrorCode;
using Type = ErrorCode::ErrorTypeEnum;
using Zov::Scene::Ui::Result;

std::string Text(int id) { return Zov::Extension::ToLocalize(id); }

ErrorCodePtr Record(std::string message, Type type) { return std::make_shared<ErrorCode>(std::move(message), type); }

// Without a build option the type is "dev", which Initialize then treats as a debug build, since
// only "real" turns debug mode off.
std::string PatchType() {
  auto option = Zov::Utility::Option::BuildOption::GetBuildOption();
  return option ? option->patch_type : std::string("dev");
}

// Percent escapes decoded; a broken escape stays as written.
std::string UnescapeURL(const std::string& text) {
  std::string out;
  // Gives -1 for a character that is no hex digit, which lets the loop below test both digits
  // before it decodes anything.
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text and be hex: "a%20b" becomes "a b", while "50%" and
    // "%zz" are copied unchanged. Decoding goes byte by byte, so "%C3%A9" yields the two UTF-8
    // bytes of one letter. A plus sign is not turned into a blank.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Only web addresses leave the client for a browser or a web view.
bool IsWebAddress(const std::string& url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

void GoToPatchAndAuth() { ZOV_CALL_SEAM(Zov::Net::Seams().GoToPatchAndAuth); }

// A failed logout of an account check shows its message as a toast.
void ToastIfFailed(bool success, const ErrorCodePtr& error) {
  if (!success && error) Zov::UI::ShowToastMessage(error->ErrorMessage);
}
}  // namespace

// ---- Account information ----

std::string SdkAuthInfo::GetUserId() const { return AuthToken_ ? AuthToken_->member.userId : std::string(); }
std::string SdkAuthInfo::GetAccessToken() const { return AuthToken_ ? AuthToken_->accessToken : std::string(); }
std::string SdkAuthInfo::GetGatewayServerURL() const {
  return LaunchingInfo_ ? LaunchingInfo_->accessServer : std::string();
}

std::vector<std::string> SdkAuthInfo::GetProviderList() const {
  std::vector<std::string> list;
  if (!AuthToken_) return list;
  // The guest mapping is shown under the name "device"; the stored mappings keep "guest", which
  // the other queries of this class compare with.
  for (const auto& code : AuthToken_->member.mappings) list.push_back(code == "guest" ? "device" : code);
  return list;
}

bool SdkAuthInfo::HasProvider(const std::string& provider) const {
  if (!AuthToken_) return false;
  const auto& m = AuthToken_->member.mappings;
  return std::find(m.begin(), m.end(), provider) != m.end();
}

// False both without a login and for an account whose sole mapping is guest; with mappings guest
// and google it is true.
bool SdkAuthInfo::HasOtherLoginInfoWithoutGuest() const {
  if (!AuthToken_) return false;
  const auto& m = AuthToken_->member.mappings;
  return std::any_of(m.begin(), m.end(), [](const std::string& code) { return code != "guest"; });
}

// Looks for a mapping that differs from `provider`. For "google", an account mapped to google
// alone gives false, and one mapped to guest and google gives true, because guest would remain.
bool SdkAuthInfo::HasLoginInfo(const std::string& provider) const {
  if (!AuthToken_) return false;
  const auto& m = AuthToken_->member.mappings;
  return std::any_of(m.begin(), m.end(), [&](const std::string& code) { return code != provider; });
}

// Edits the held token in place, because the SDK's answer to a removed mapping brings no new
// token. Removing a provider that is not mapped changes nothing.
void SdkAuthInfo::RemoveIdp(const std::string& provider) {
  if (!AuthToken_) return;
  auto& m = AuthToken_->member.mappings;
  m.erase(std::remove(m.begin(), m.end(), provider), m.end());
}

bool SdkAuthInfo::HasPendingWithdrawal() const { return AuthToken_ && AuthToken_->member.pendingWithdrawal; }
std::string SdkAuthInfo::TermsURL() const { return LaunchingInfo_ ? LaunchingInfo_->termsUrl : std::string(); }
std::string SdkAuthInfo::PrivacyURL() const { return LaunchingInfo_ ? LaunchingInfo_->privacyUrl : std::string(); }

// ---- Purchase information ----

std::string SdkPurchaseInfo::GetProductID(int productKey) const {
  for (const auto& entry : Zov::Table::Manager::store_inapp.dicData) {
    if (entry.value->KEY == productKey) return entry.value->SDK;
  }
  // A key missing from the table gives the text "none", not an empty one, and Find and Buy go on
  // with that text as a product id.
  return "none";
}

// The reverse of GetProductID, used when the server names a product by its store id. An id that is
// not in the table gives 0.
int SdkPurchaseInfo::GetProductKey(const std::string& productId) const {
  for (const auto& entry : Zov::Table::Manager::store_inapp.dicData) {
    if (entry.value->SDK == productId) return entry.value->KEY;
  }
  return 0;
}

// Goes from the table key to the store id and then to the store's list. The result points into
// PurchasableList, which RequestItemListPurchasable replaces as a whole, so it must not be kept
// beyond the current call.
const PurchasableItem* SdkPurchaseInfo::Find(int productKey) const {
  const std::string id = GetProductID(productKey);
  for (const auto& item : PurchasableList) {
    if (item.productId == id) return &item;
  }
  return nullptr;
}

std::string SdkPurchaseInfo::GetPurchasePriceStringByCulture(int productKey) const {
  const auto* item = Find(productKey);
  return item ? item->localizedPrice : std::string();
}

std::string SdkPurchaseInfo::GetPurchaseCurrency(int productKey) const {
  const auto* item = Find(productKey);
  return item ? item->currency : std::string();
}

std::string SdkPurchaseInfo::GetPurchaseCurrencySymbol(int productKey) const {
  const auto* item = Find(productKey);
  return item ? getCurrencySymbol(item->currency) : std::string();
}

float SdkPurchaseInfo::GetPurchaseItemPriceDecimal(int productKey) const {
  const auto* item = Find(productKey);
  if (!item) return 0;
  std::string cleaned;
  // Keeps digits, points and minus signs, which drops currency signs, blanks and thousands commas:
  // "₩1,200" becomes "1200" and reads as 1200, "$4.99" reads as 4.99.
  for (char c : item->localizedPrice) {
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') cleaned += c;
  }
  // The invariant number format: the point is the decimal separator.
  // The whole text is the number: "1.2.3" is no price, not 1.2. A text that
  // does not read throws, as the caller expects.
  size_t used = 0;
  // A price text without any digit, an empty one included, makes std::stof itself throw; the check
  // below catches what it reads only in part.
  float value = std::stof(cleaned, &used);
  if (used != cleaned.size()) throw std::invalid_argument("the price is not one number");
  return value;
}

std::string SdkPurchaseInfo::getCurrencySymbol(const std::string& isoCurrencyCode) {
  // The regions' currencies as the culture database lists them.
  static const std::pair<const char*, const char*> kSymbols[] = {
      {"USD", "$"},  {"KRW", "₩"},  {"JPY", "¥"},  {"EUR", "€"},   {"GBP", "£"},  {"CNY", "¥"},
      {"TWD", "NT$"}, {"HKD", "HK$"}, {"CAD", "$"}, {"AUD", "$"},  {"RUB", "₽"},  {"THB", "฿"},
      {"VND", "₫"},  {"IDR", "Rp"}, {"PHP", "₱"},  {"INR", "₹"},   {"BRL", "R$"}, {"MXN", "$"},
      {"SGD", "$"},  {"MYR", "RM"}, {"TRY", "₺"},  {"CHF", "CHF"}, {"SEK", "kr"}, {"PLN", "zł"}};
  // The match is exact and in upper case; a currency that is not in the table gives an empty
  // symbol.
  for (const auto& [code, symbol] : kSymbols) {
    if (isoCurrencyCode == code) return symbol;
  }
  return {};
}

// ---- Notices, logger, events ----

void SdkNotice::ShowImageNotices(const std::function<void()>& onClosed) {
  // Wrapping the callback gives the SDK something it can call even when the caller passed an empty
  // function.
  _sdk->ShowImageNotices([onClosed] {
    if (onClosed) onClosed();
  });
}

void SdkLogger::Debug(const std::string& message, const UserFields& userFields) { Write("debug", message, userFields); }
void SdkLogger::Info(const std::string& message, const UserFields& userFields) { Write("info", message, userFields); }
void SdkLogger::Warn(const std::string& message, const UserFields& userFields) { Write("warn", message, userFields); }
void SdkLogger::Error(const std::string& message, const UserFields& userFields) { Write("error", message, userFields); }
void SdkLogger::Fatal(const std::string& message, const UserFields& userFields) { Write("fatal", message, userFields); }

void SdkLogger::Write(const std::string& level, const std::string& message, const UserFields& userFields) {
  // Works on a copy because the caller's fields are const. buildType is set last, so it replaces
  // an entry of that name from the caller.
  UserFields fields = userFields;
  fields["buildType"] = PatchType();
  _sdk->Log(level, message, fields);
}

// Registered with the SDK as a plain function, so it has no adapter state at hand. Two categories
// matter, a clicked push and the observer's heartbeat; others fall through without effect, and so
// does data that does not parse as a JSON object.
void SdkEventHandler::SdkObserverHandler(const std::string& category, const std::string& data) {
  Zov::X::JsonDocument document;
  if (category == "pushClickMessage") {
    if (!document.Parse(data) || !document.Root().IsObject()) return;
    auto extras = document.Root().Find("extras");
    if (!extras) return;
    // Declared outside the branch so that the parsed text lives as long as `object`, which is
    // taken from its root.
    Zov::X::JsonDocument inner;
    std::optional<Zov::X::JsonValue> object;
    // The extras come either as an object or as a string holding JSON: {"extras":{"sc":"12"}} and
    // {"extras":"{\"sc\":\"12\"}"} both lead to key 12.
    if (extras->IsString()) {
      if (!inner.Parse(extras->GetString()) || !inner.Root().IsObject()) return;
      object = inner.Root();
    } else if (extras->IsObject()) {
      object = *extras;
    } else {
      return;
    }
    auto sc = object->Find("sc");
    if (!sc || !sc->IsString()) return;
    const std::string text(sc->GetString());
    int32_t key = 0;
    size_t used = 0;
    // std::stoi throws on a text without a number and on one outside the int range; either way the
    // push opens no shortcut.
    try {
      key = std::stoi(text, &used);
    } catch (...) {
      return;
    }
    // std::stoi stops at the first character that is no digit, so "12a" would pass as 12;
    // comparing the used length with the whole text rejects it.
    if (used != text.size()) return;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Manager::NotificationShortcutData>(key)});
    return;
  }
  if (category == "observerHeartbeat") {
    if (!document.Parse(data) || !document.Root().IsObject()) return;
    auto code = document.Root().Find("code");
    // Only a numeric 7 ends the application, the same number that ErrorCode reports as
    // BANNED_MEMBER; other codes are ignored.
    if (code && code->IsNumber() && code->GetInt64() == 7) Engine::Application::Quit();
  }
}

// ---- The adapter ----

SdkPlatform::SdkPlatform(std::shared_ptr<StandInSdk> sdk)
    : _sdk(sdk ? std::move(sdk) : std::make_shared<StandInSdk>(CurrentSdkSettings())),
      _authInfo(std::make_shared<SdkAuthInfo>()),
      _purchaseInfo(std::make_shared<SdkPurchaseInfo>()),
      _notice(std::make_shared<SdkNotice>(_sdk)),
      _logger(std::make_shared<SdkLogger>(_sdk)),
      _alive(std::make_shared<bool>(true)) {}

// The adapter holds the strong reference to _alive, so it ends here and pending callbacks that
// test their weak copy return before they touch the adapter.
SdkPlatform::~SdkPlatform() = default;

ErrorCodePtr SdkPlatform::NotInitializedCode() {
  return Record("the platform SDK is not initialised", Type::UNKNOWN);
}

// Maps an SDK error to the client's type with a text for the player. Success gives a record as
// well, so callers can pass the result on without a null check.
ErrorCodePtr SdkPlatform::ErrorCode(const SdkError& error) {
  if (error.IsSuccess()) return Record("success", Type::SUCCESS);
  switch (error.code) {
    case 7: {
      // A ban without details still has to arrive as BANNED_MEMBER, so it gets a fixed text in
      // place of the formatted one.
      if (!error.ban) return Record("BANNED", Type::BANNED_MEMBER);
      const std::string reason = UnescapeURL(error.ban->message);
      // A permanent ban has no end to show, so its text takes the reason alone; the text for other
      // ban types takes the end first and the reason second.
      if (error.ban->banType == "PERMANENT") return Record(Zov::Text::Format(Text(106096), reason), Type::BANNED_MEMBER);
      // The ban's end is divided by 1000 before it is formatted, while the gateway's maintenance
      // times go to LocalDateText as they are; the two sources count in different units.
      const std::string end = LocalDateText(error.ban->endDate / 1000, "%x %H:%M");
      return Record(Zov::Text::Format(Text(100517), end, reason), Type::BANNED_MEMBER);
    }
    case 3001:
      return Record(Text(105865), Type::AUTH_USER_CANCELED);
    case 3002:
      return Record(Text(105260) + " " + error.message, Type::AUTH_NOT_SUPPORTED_PROVIDER);
    case 3102:
      return Record(Text(105865), Type::AUTH_TOKEN_LOGIN_INVALID_TOKEN_INFO);
    case 3302:
      return Record(Text(101028), Type::AUTH_ADD_MAPPING_ALREADY_MAPPED_TO_OTHER_MEMBER);
    case 3403:
      return Record(Text(103615), Type::AUTH_REMOVE_MAPPING_LOGGED_IN_IDP);
    case 3999:
      return Record(Text(105261), Type::AUTH_UNKNOWN_ERROR);
    case 4201:
      // The nested code is optional and is tested before it is read. Nested code 3 has a text of
      // its own; another value or none gives the general purchase text.
      return Record(Text(error.nestedCode && *error.nestedCode == 3 ? 105868 : 105873), Type::PURCHASE_EXTERNAL_LIBRARY_ERROR);
    default:
      // Codes without a case keep their number and message in the text, for example "SdkInternal
      // Error Code : 42 Message : x".
      return Record(Zov::Text::Format("SdkInternal Error Code : {0} Message : {1}", error.code, error.message), Type::UNKNOWN);
  }
}

// Starts the logger, registers the event handler once, then starts the SDK and judges the launch
// code it answers with. It can run repeatedly on the same adapter, and each successful start
// replaces the launch data.
void SdkPlatform::Initialize(const Receive& callback) {
  SdkConfiguration configuration;
  const std::string patchType = PatchType();
  // The keys are build settings; this machine's build has none to give.
  configuration.loggerAppKey = std::string();
  configuration.projectId = std::string();
  auto version = Zov::Utility::Option::BuildVersion::GetBuildVersion();
  configuration.appVersion = version ? version->build_version : std::string();
  // Debug mode is on for each patch type except "real", which includes a build without a build
  // option.
  configuration.debugMode = patchType != "real";
  configuration.pushSandbox = false;
  _sdk->InitializeLogger(configuration.loggerAppKey);
  // The intro starts the held adapter again at each visit; the SDK keeps
  // every handler it is given, and one event must reach the game once.
  if (!_eventHandlerAdded) {
    _eventHandlerAdded = true;
    _sdk->AddEventHandler(&SdkEventHandler::SdkObserverHandler);
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->Initialize(configuration, [this, alive, callback](const LaunchingInfo& launch, const SdkError& error) {
    if (alive.expired()) return;
    if (!error.IsSuccess()) {
      if (callback) callback(false, Record("Sdk Initialize Error", Type::UNKNOWN));
      return;
    }
    // Set as soon as the SDK has started, before the launch code is judged: the login gate asks
    // whether the SDK runs, not whether the game may be entered. A repeated start also marks the
    // player as not logged in.
    _initialized = true;
    _isLogin = false;
    _authInfo->LaunchingInfo_ = std::make_shared<LaunchingInfo>(launch);
    const int code = launch.code;
    // The caller hears of the failure only after the player has closed the box, so whatever it
    // does next does not run behind the message.
    auto failBox = [callback](const std::string& text) {
      Zov::UI::OpenMessageBoxOk("Notice", text, [callback, text](Result) {
        if (callback) callback(false, Record(text, Type::UNKNOWN));
      }, false, true, "ok");
    };
    // Codes 200 to 204 let the game go on. With 300 and 301 the callback is never called, so the
    // start simply does not proceed.
    if (code >= 200 && code <= 204) {
      if (callback) callback(true, Record("success", Type::SUCCESS));
    } else if (code == 300) {
      // The SDK's own launch-status popup tells the player to update.
    } else if (code == 301) {
      Engine::Application::Quit();
    } else if ((code >= 302 && code <= 304) || code == 500) {
      // These codes show number and message, for example "303 closed"; a code outside all the
      // listed ranges, such as 299, gets the "Internal Error" prefix below.
      failBox(Zov::Text::Format("{0} {1}", code, launch.message));
    } else {
      failBox(Zov::Text::Format("Internal Error {0} {1}", code, launch.message));
    }
  });
}

// The shared end of the three login calls. It stores the token, settles a pending withdrawal with
// the player, and only then lets `answer` run. `answer` is called without a check, so it must not
// be empty; the logins wrap the caller's callback for that reason.
void SdkPlatform::OnLogin(const AuthToken& token, const SdkError& error,
                          const std::function<void(bool, const ErrorCodePtr&)>& answer) {
  auto record = ErrorCode(error);
  // A failed login leaves _isLogin and the token held so far as they were.
  if (!error.IsSuccess()) {
    answer(false, record);
    return;
  }
  _isLogin = true;
  // Stored before the withdrawal question, so the account view already describes this account
  // while the box is open.
  _authInfo->AuthToken_ = std::make_shared<AuthToken>(token);
  if (!token.member.pendingWithdrawal) {
    answer(true, record);
    return;
  }
  // The account is in its withdrawal grace period: only cancelling it goes on.
  std::weak_ptr<bool> alive = _alive;
  Zov::UI::OpenMessageBoxYesNo(Text(101671), Text(103968), [this, alive, record, answer](Result result) {
    // Declining ends the application without calling `answer`, so no caller continues with an
    // account that is due to be withdrawn.
    if (result != Result::Yes) {
      Engine::Application::Quit();
      return;
    }
    if (alive.expired()) return;
    CancelWithdrawal([this, record, answer](bool success, const ErrorCodePtr&) {
      // The cancel answer carries no new token, so the flag in the held copy is cleared by hand;
      // otherwise HasPendingWithdrawal would go on saying true.
      if (success && _authInfo->AuthToken_) _authInfo->AuthToken_->member.pendingWithdrawal = false;
      answer(success, record);
    });
  }, "", "", false, true);
}

void SdkPlatform::LoginWithGuest(const ReceiveInfo& callback) {
  // An SDK that has not started cannot log in: the caller hears so at once.
  if (!_initialized) {
    if (callback) callback(false, NotInitializedCode(), _authInfo);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->Login(GUEST(), [this, alive, callback](const AuthToken& token, const SdkError& error) {
    if (alive.expired()) return;
    OnLogin(token, error, [this, callback](bool ok, const ErrorCodePtr& record) {
      if (callback) callback(ok, record, _authInfo);
    });
  });
}

// The choice of provider is left to the SDK; from its answer on, this runs exactly as a guest
// login does, withdrawal question included.
void SdkPlatform::LoginForLastLoggedInProvider(const ReceiveInfo& callback) {
  if (!_initialized) {
    if (callback) callback(false, NotInitializedCode(), _authInfo);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->LoginForLastLoggedInProvider([this, alive, callback](const AuthToken& token, const SdkError& error) {
    if (alive.expired()) return;
    OnLogin(token, error, [this, callback](bool ok, const ErrorCodePtr& record) {
      if (callback) callback(ok, record, _authInfo);
    });
  });
}

// The provider travels through both callbacks, so the caller can tell which login the answer
// belongs to.
void SdkPlatform::Login(const std::string& provider, const ReceiveProviderInfo& callback) {
  if (!_initialized) {
    if (callback) callback(false, provider, NotInitializedCode(), _authInfo);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->Login(provider, [this, alive, provider, callback](const AuthToken& token, const SdkError& error) {
    if (alive.expired()) return;
    OnLogin(token, error, [this, provider, callback](bool ok, const ErrorCodePtr& record) {
      if (callback) callback(ok, provider, record, _authInfo);
    });
  });
}

// Does not pass through OnLogin, so no withdrawal question appears here.
void SdkPlatform::AddMapping(const std::string& provider, const ReceiveProviderInfo& callback) {
  if (!_initialized) {
    if (callback) callback(false, provider, NotInitializedCode(), _authInfo);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->AddMapping(provider, [this, alive, provider, callback](const AuthToken& token, const SdkError& error) {
    if (alive.expired()) return;
    if (error.IsSuccess()) {
      _isLogin = true;
      // The answer brings a complete token with the new mapping in it, so it replaces the held
      // one; after a failure the earlier token stays.
      _authInfo->AuthToken_ = std::make_shared<AuthToken>(token);
    }
    if (callback) callback(error.IsSuccess(), provider, ErrorCode(error), _authInfo);
  });
}

// Reports success or failure with the account view already updated, so the callback can read the
// remaining providers from it.
void SdkPlatform::RemoveMapping(const std::string& provider, const ReceiveProviderInfo& callback) {
  if (!_initialized) {
    if (callback) callback(false, provider, NotInitializedCode(), _authInfo);
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->RemoveMapping(provider, [this, alive, provider, callback](const SdkError& error) {
    if (alive.expired()) return;
    if (error.IsSuccess()) _authInfo->RemoveIdp(provider);
    if (callback) callback(error.IsSuccess(), provider, ErrorCode(error), _authInfo);
  });
}

void SdkPlatform::Logout(const Receive& callback) {
  if (!_initialized) {
    if (callback) callback(false, NotInitializedCode());
    return;
  }
  std::weak_ptr<bool> alive = _alive;
  _sdk->Logout([this, alive, callback](const SdkError& error) {
    if (alive.expired()) return;
    // Only the flag changes here; the held token stays in the account view, and a later successful
    // login replaces it.
    if (error.IsSuccess()) _isLogin = false;
    if (callback) callback(error.IsSuccess(), ErrorCode(error));
  });
}

void SdkPlatform::Withdraw(const Receive& callback) {
  std::weak_ptr<bool> alive = _alive;
  _sdk->Withdraw([this, alive, callback](const SdkError& error) {
    if (alive.expired()) return;
    if (error.IsSuccess()) _isLogin = false;
    if (callback) callback(error.IsSuccess(), ErrorCode(error));
  });
}

namespace {
// Builds an SDK callback for calls that change nothing in the adapter. It captures no adapter,
// which is why it needs no _alive test and may answer after the adapter is gone.
StandInSdk::ErrorAnswer Plain(const Receive& callback) {
  return [callback](const SdkError& error) {
    if (callback) callback(error.IsSuccess(), SdkPlatform::ErrorCode(error));
  };
}
}  // namespace

// Starts the grace period only; _isLogin stays as it is, whereas Withdraw clears it on success.
void SdkPlatform::RequestWithdrawal(const Receive& callback) { _sdk->RequestWithdrawal(Plain(callback)); }
void SdkPlatform::CancelWithdrawal(const Receive& callback) { _sdk->CancelWithdrawal(Plain(callback)); }
void SdkPlatform::WithdrawImmediately(const Receive& callback) { _sdk->WithdrawImmediately(Plain(callback)); }

// Read from SystemData, not from the SDK session, so it does not depend on a login being active.
std::string SdkPlatform::GetLastLoggedInProvider() const { return Zov::Data::SystemData::LastLoginPlatform(); }

// ---- Gateway ----

void SdkPlatform::SendGateway(const Receive& callback) {
  namespace Protocol = Zov::Net::Web::Protocol;
  Protocol::GatewayAuthenticateSdk::Request request;
  // Id and token come from the last stored login; without one both are empty texts.
  request.auth_id = _authInfo->GetUserId();
  request.auth_token = _authInfo->GetAccessToken();
  request.locale = Zov::Data::SystemData::SystemLocale();
  request.language = Zov::Data::SystemData::SystemLanguage();
  request.force_flag = true;
  // The device's own fields go as empty texts: an SDK login names no device.
  for (auto* empty : {&request.uuid, &request.client_version, &request.provider, &request.device_id,
                      &request.device_type, &request.device_model, &request.device_token, &request.platform}) {
    *empty = std::string();
  }
  // The pipeline sends no call without a token.
  Protocol::EnsurePresetAccessToken();
  // The request is moved into the call, so each field has to be filled before this line.
  auto call = std::make_shared<Protocol::GatewayAuthenticateSdk>(std::move(request));
  Zov::Net::Web::Manager::Send(call, Protocol::GatewayAuthenticateSdk::OnComplete([callback](Protocol::GatewayAuthenticateSdk& done) {
    if (!callback) return;
    // Maintenance is tested before the status, so an answer that carries a window counts as a
    // failure whatever its status, and the text gives start and end in local time.
    if (done.Receive && done.Receive->maintenance) {
      const auto& m = *done.Receive->maintenance;
      callback(false, Record("Maintenance\n " + LocalDateText(m.start_time, "%x %X") + " ~ " + LocalDateText(m.end_time, "%x %X"),
                             Type::UNKNOWN));
      return;
    }
    // An answer without the sector's addresses installed nothing (no token, no
    // game address): the player is not signed in, whatever its status says.
    const bool signedIn = done.IsSuccess() && done.Receive && done.Receive->server_url;
    callback(signedIn,
             Record("gateway response " + Zov::Net::Web::ResponseCodeToString(done.ResponseCode()), Type::UNKNOWN));
  }));
}

namespace {
constexpr const char* kAccountConnectPopup = "Zov.Scene.Ui.Content.Option.UiPopupAccountConnect";

// One "key=value" a line, so that a name or sector name keeps its blanks; a
// line break inside a value would end it, so it reads as a blank.
std::string AccountConnectContent(const Zov::Net::Web::Protocol::GatewayAuthBindSdkCheck& done) {
  // Requires a received body; both account checks return early without one. The result is four
  // lines in fixed order, for example a level of 30 ends it with "level=30".
  const auto& r = *done.Receive;
  const auto line = [](const std::string& key, std::string value) {
    std::replace(value.begin(), value.end(), '\n', ' ');
    return key + "=" + value + "\n";
  };
  return line("auth_user_id", r.auth_user_id) + line("server_id", std::to_string(r.server_id)) +
         line("sector_name", r.sector_name) + line("level", std::to_string(r.level));
}
}  // namespace

// Asks the server about the account just logged in. On result 1 the player chooses between going
// on with that account and logging it out; for another result, or when the call fails, it is
// logged out. The provider argument plays no part.
void SdkPlatform::AuthCheck(const std::string&, const IPlatformAuthInfoPtr& info) {
  namespace Protocol = Zov::Net::Web::Protocol;
  if (!info) return;
  auto call = std::make_shared<Protocol::GatewayAuthBindSdkCheck>(info->GetUserId(), info->GetAccessToken());
  std::weak_ptr<bool> alive = _alive;
  // Runs `then` once the logout has answered, whether or not it succeeded; a failure only adds a
  // toast. If the adapter is gone, neither the logout nor `then` runs.
  auto logoutThen = [this, alive](std::function<void()> then) {
    if (alive.expired()) return;
    Logout([then](bool success, const ErrorCodePtr& error) {
      ToastIfFailed(success, error);
      then();
    });
  };
  Zov::Net::Web::Manager::Send(call, Protocol::GatewayAuthBindSdkCheck::OnComplete([logoutThen](Protocol::GatewayAuthBindSdkCheck& done) {
    if (!done.IsSuccess() || !done.Receive) {
      logoutThen([] {
        Zov::Data::SystemData::SetLastLoginPlatformSpecified(true);
        Zov::Net::ProcessErrorMessage::DefaultError(20040);
      });
      return;
    }
    if (done.Receive->result == 1) {
      auto onAnswer = [logoutThen](Result answer) {
        // Yes keeps the new SDK login, so there is no logout on this path before the game goes
        // back through patch and authentication.
        if (answer == Result::Yes) {
          GoToPatchAndAuth();
          return;
        }
        // Nothing here waits for the logout: the flag is set and the message opened right after it
        // is requested, unlike the other two paths, which do both after its answer.
        logoutThen([] {});
        Zov::Data::SystemData::SetLastLoginPlatformSpecified(true);
        Zov::UI::OpenMessageBoxOk(Text(104829), [](Result) { GoToPatchAndAuth(); });
      };
      // A UI that cannot show the question must not leave the new login
      // hanging: not connecting is the answer that keeps the player's account.
      if (!Zov::UI::OpenPopup(kAccountConnectPopup, AccountConnectContent(done), onAnswer)) onAnswer(Result::No);
      return;
    }
    logoutThen([] {
      Zov::Data::SystemData::SetLastLoginPlatformSpecified(true);
      Zov::UI::OpenMessageBoxOk(Text(100576), [](Result) { GoToPatchAndAuth(); });
    });
  }));
}

// The counterpart of AuthCheck for the opening cinematic. Each path except Yes ends in a logout
// followed by `tryLoginGuest`, so the player continues as a guest and does not return to patch and
// authentication.
void SdkPlatform::AuthTutorialCheck(const std::string&, const IPlatformAuthInfoPtr& info,
                                    const std::function<void()>& tryLoginGuest) {
  namespace Protocol = Zov::Net::Web::Protocol;
  if (!info) return;
  auto call = std::make_shared<Protocol::GatewayAuthBindSdkCheck>(info->GetUserId(), info->GetAccessToken());
  std::weak_ptr<bool> alive = _alive;
  auto logoutThenGuest = [this, alive, tryLoginGuest] {
    if (alive.expired()) return;
    // The logout result is ignored on purpose of the flow: the guest login is tried after a failed
    // logout as well, and no toast is shown.
    Logout([tryLoginGuest](bool, const ErrorCodePtr&) {
      if (tryLoginGuest) tryLoginGuest();
    });
  };
  Zov::Net::Web::Manager::Send(call, Protocol::GatewayAuthBindSdkCheck::OnComplete([logoutThenGuest](Protocol::GatewayAuthBindSdkCheck& done) {
    if (!done.IsSuccess() || !done.Receive) {
      logoutThenGuest();
      return;
    }
    if (done.Receive->result == 1) {
      auto onAnswer = [logoutThenGuest](Result answer) {
        // Leaving the opening cinematic for the bound account tears the
        // cinematic down first (its time scale, pages and keep-alive).
        if (answer == Result::Yes) {
          Zov::Scene::TutorialCinematic::SceneTutorialCinematic::GoToPatchAndAuth();
          return;
        }
        logoutThenGuest();
      };
      // Without the question on screen, the guest sign-in is the way on.
      if (!Zov::UI::OpenPopup(kAccountConnectPopup, AccountConnectContent(done), onAnswer)) onAnswer(Result::No);
      return;
    }
    // The box has no callback, so the logout and the guest login start at once and do not wait for
    // the player to close it.
    Zov::UI::OpenMessageBoxOk(Text(100576));
    logoutThenGuest();
  }));
}

// ---- Store ----

void SdkPlatform::RequestItemListPurchasable(const Receive& callback) {
  // The store is asked in every build: the stand-in store sells its products
  // to a development build as to any other, and refusing there would open an
  // error box at each start of the home base. What the store itself refuses
  // (its own error) still answers false below.
  Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::Delayed);
  std::weak_ptr<bool> alive = _alive;
  _sdk->RequestItemListPurchasable([this, alive, callback](const std::vector<PurchasableItem>& items, const SdkError& error) {
    // Comes before the _alive test because the lock belongs to the UI, not to the adapter:
    // returning first would leave the screen locked.
    Zov::Scene::Ui::Helper::DeactivateLock();
    if (alive.expired()) return;
    if (error.IsSuccess()) {
      _purchaseInfo->PurchasableList = items;
      // Sent after the new list is stored, so a listener that reads prices in response finds the
      // new ones.
      Zov::Data::Manager::UpdateSourceData({std::make_shared<Zov::Data::Source::NofityPurchaseDataChanged>()});
      if (callback) callback(true, ErrorCode(error));
      // Each successful list request also looks for purchases that were paid for but never
      // consumed. The caller has its answer by then and does not wait for this.
      RequestRemainConsume();
      return;
    }
    // The store's own error says why; an SDK error without one is logged as it is.
    const auto account = Zov::Data::Manager::Common::Account();
    // Code and message are taken from the same level: an error 4201 with nested code 3 is logged
    // as 3 with the nested message, and one without a nested code as 4201 with its own message.
    // The account may be absent, which gives an empty id.
    ErrorLog(Zov::Text::Format("RequestItemListPurchasable failed ID - {0} ErrorCode - {1} ErrorMessage - {2}",
                               account ? account->account_id : std::string(), error.nestedCode.value_or(error.code),
                               error.nestedCode ? error.nestedMessage : error.message),
             {});
    if (callback) callback(false, ErrorCode(error));
  });
}

// Settles purchases that the store still holds. The receipts only show that there is something to
// do; one server call is sent however many there are, and the server names the product it granted.
void SdkPlatform::RequestRemainConsume() {
  namespace Protocol = Zov::Net::Web::Protocol;
  std::weak_ptr<bool> alive = _alive;
  _sdk->RequestItemListOfNotConsumed([this, alive](const std::vector<PurchasableReceipt>& receipts, const SdkError& error) {
    if (alive.expired()) return;
    if (!error.IsSuccess() || receipts.empty()) return;
    auto call = std::make_shared<Protocol::CommonCheckBillNonConsume>(_purchaseInfo->GetOSType());
    // A shared copy for the completion, which can then look up the product without needing the
    // adapter to be alive.
    auto info = _purchaseInfo;
    Zov::Net::Web::Manager::Send(call, Protocol::CommonCheckBillNonConsume::OnComplete([info](Protocol::CommonCheckBillNonConsume& done) {
      if (!done.IsSuccess() || !done.Receive || done.Receive->result != 1) return;
      // The screen is cleared and the main page opened first, so the toast of ConsumedItem appears
      // over the page the player ends up on.
      Zov::UI::CloseAllPopUp();
      Zov::UI::OpenMainPage();
      ConsumedItem(info->GetProductKey(done.Receive->product_id));
    }));
  });
}

// Used for purchases granted afterwards through RequestRemainConsume; a purchase that Buy
// completes reports its event itself and shows no toast here.
void SdkPlatform::ConsumedItem(int productKey) {
  Zov::UI::ShowToastMessage(Text(106288));
  Zov::Utility::AttributionPYM::AttributionHelper::ReportEventPurchase(productKey);
}

void SdkPlatform::BuyProductID(int productKey, int id, StoreTypePacket storeType, const Receive& onReciept) {
  // The store kind travels as a plain number in the payload and is turned back into the enum when
  // Buy picks the server call.
  Buy(productKey, id, static_cast<int>(storeType), false, 0, onReciept);
}

void SdkPlatform::BuyProductEventID(int productKey, int eventId, int id, const Receive& onReciept) {
  // The event id takes the place of the store kind in the payload. The fundCenter flag keeps the
  // two apart: event 2 must not be taken for PackageStore, which is also 2.
  Buy(productKey, id, eventId, true, eventId, onReciept);
}

// Runs one purchase: the store charges the player, the list of unconsumed receipts is fetched for
// the log, and the game server checks the receipt and grants the goods. The UI lock lasts until
// the store answers, _inAppPurchaseLock until the server does.
void SdkPlatform::Buy(int productKey, int itemKey, int storeKind, bool fundCenter, int eventId, const Receive& onReciept) {
  namespace Protocol = Zov::Net::Web::Protocol;
  // A second purchase during a running one is dropped without a word: `onReciept` is not called
  // for it.
  if (_inAppPurchaseLock) return;
  Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::Delayed);
  _inAppPurchaseLock = true;
  std::weak_ptr<bool> alive = _alive;
  try {
    Zov::Data::InAppPurchase::InAppPurchasePayload payload;
    payload.item_key = itemKey;
    payload.store_type = storeKind;
    const std::string productId = _purchaseInfo->GetProductID(productKey);
    _sdk->RequestPurchase(productId, Zov::Data::InAppPurchase::ToPayloadString(payload),
                          [this, alive, productKey, itemKey, storeKind, fundCenter, eventId, onReciept](
                              const PurchasableReceipt& receipt, const SdkError& error) {
      // Released before anything else, so neither a failed purchase nor a vanished adapter leaves
      // the screen locked.
      Zov::Scene::Ui::Helper::DeactivateLock();
      if (alive.expired()) return;
      auto record = ErrorCode(error);
      if (!error.IsSuccess()) {
        // The lock is freed before the callback, so the callback may start a new purchase straight
        // away.
        _inAppPurchaseLock = false;
        if (onReciept) onReciept(false, record);
        return;
      }
      // The whole receipt goes to the game server as JSON text, the proof of payment in each of
      // the buy calls below.
      const std::string receiptText = Zov::X::XJsonParser::ToJson(receipt);
      const int64_t itemSeq = receipt.itemSeq;
      // The list and its error only feed the log line; the buy call is sent whatever comes back.
      _sdk->RequestItemListOfNotConsumed([this, alive, productKey, itemKey, storeKind, fundCenter, eventId, onReciept, record,
                                          receiptText, itemSeq](const std::vector<PurchasableReceipt>& held, const SdkError&) {
        if (alive.expired()) return;
        // itemSeq identifies this purchase, so older unconsumed receipts of the same product do
        // not count as a match.
        const bool stillHeld = std::any_of(held.begin(), held.end(), [&](const PurchasableReceipt& r) { return r.itemSeq == itemSeq; });
        if (stillHeld) ZOV_LOG("{0}", "purchase " + std::to_string(itemSeq) + " is still held by the store");
        const std::string os = _purchaseInfo->GetOSType();
        // A buy call the pipeline drops (a teardown empties its queue, a
        // disabled pipeline refuses it) never completes, and the adapter
        // outlives the session: the purchase ends when the last copy of its
        // completion goes, whether or not it ran.
        struct Unfinished {
          std::function<void()> end;
          bool finished = false;
          ~Unfinished() {
            if (!finished) end();
          }
        };
        // Shared because `finish` is copied along with the completion that holds it; the
        // destructor runs when the last copy goes.
        auto unfinished = std::make_shared<Unfinished>();
        unfinished->end = [this, alive] {
          // Frees the purchase lock and does no more, and only while the adapter still exists.
          if (!alive.expired()) _inAppPurchaseLock = false;
        };
        // The game server's answer decides: `result` 1 is a granted purchase.
        auto finish = [this, alive, productKey, onReciept, record, unfinished](bool completed, int32_t result) {
          // Has to come first. `onReciept` may start another purchase, which takes the lock again;
          // without this mark the destructor would later free the lock of that new purchase.
          unfinished->finished = true;
          if (alive.expired()) return;
          _inAppPurchaseLock = false;
          if (!completed) {
            if (onReciept) onReciept(false, record);
            return;
          }
          if (result == 1) {
            // Granted by the server: the player paid and the goods were
            // delivered, so it is reported as bought whether or not the store
            // still lists the receipt (that is only logged above).
            if (onReciept) onReciept(true, record);
            Zov::Utility::AttributionPYM::AttributionHelper::ReportEventPurchase(productKey);
            return;
          }
          if (onReciept) onReciept(false, record);
        };
        // Tested before the store kinds because `storeKind` holds the event id for these
        // purchases.
        if (fundCenter) {
          auto call = std::make_shared<Protocol::FundCenterBmBuy>(os, itemKey, eventId, receiptText);
          Zov::Net::Web::Manager::Send(call, Protocol::FundCenterBmBuy::OnComplete([finish](Protocol::FundCenterBmBuy& done) {
            // Without a body the result is passed as 0, but `completed` is false then, so `finish`
            // reports a failure before looking at it.
            finish(done.IsSuccess() && done.Receive, done.Receive ? done.Receive->result : 0);
          }));
          return;
        }
        switch (static_cast<StoreTypePacket>(storeKind)) {
          case StoreTypePacket::CreditStore: {
            auto call = std::make_shared<Protocol::CreditStoreProductBuy>(os, itemKey, receiptText);
            Zov::Net::Web::Manager::Send(call, Protocol::CreditStoreProductBuy::OnComplete([finish](Protocol::CreditStoreProductBuy& done) {
              finish(done.IsSuccess() && done.Receive, done.Receive ? done.Receive->result : 0);
            }));
            return;
          }
          case StoreTypePacket::PackageStore: {
            auto call = std::make_shared<Protocol::PackageStoreProductBuy>(os, itemKey, receiptText);
            Zov::Net::Web::Manager::Send(call, Protocol::PackageStoreProductBuy::OnComplete([finish](Protocol::PackageStoreProductBuy& done) {
              finish(done.IsSuccess() && done.Receive, done.Receive ? done.Receive->result : 0);
            }));
            return;
          }
          case StoreTypePacket::VIPSpecialPackage: {
            auto call = std::make_shared<Protocol::VIPSpecialPackageProductBuy>(os, itemKey, receiptText);
            Zov::Net::Web::Manager::Send(call, Protocol::VIPSpecialPackageProductBuy::OnComplete([finish](Protocol::VIPSpecialPackageProductBuy& done) {
              finish(done.IsSuccess() && done.Receive, done.Receive ? done.Receive->result : 0);
            }));
            return;
          }
        }
        // No buy call for another store kind: the purchase ends here.
        _inAppPurchaseLock = false;
      });
    });
  } catch (const std::exception& e) {
    // Both locks were taken before the try block, so both are undone here; otherwise one exception
    // would block the UI and later purchases.
    Zov::Scene::Ui::Helper::DeactivateLock();
    _inAppPurchaseLock = false;
    if (onReciept) onReciept(false, Record(std::string("internal exception ") + e.what(), Type::UNKNOWN));
  }
}

// ---- Push, notices, contact, links, web pages, remote log ----

void SdkPlatform::RegisterPush(bool pushEnabled, bool adAgreement, bool adAgreementNight, const Receive& callback) {
  // Before the SDK has started, nothing is registered and the callback is not called, unlike the
  // login calls, which answer with an error.
  if (!_initialized) return;
  PushConfiguration configuration;
  configuration.pushEnabled = pushEnabled;
  configuration.adAgreement = adAgreement;
  configuration.adAgreementNight = adAgreementNight;
  // The client keeps its language as a three-letter ISO code and the push settings get the
  // two-letter one, such as "en" for "eng".
  configuration.displayLanguageCode = Zov::Utility::ISO::ISOLanguage::GetISOAlpha3TOAlpha2(Zov::Data::SystemData::SystemLanguage());
  configuration.foregroundEnabled = false;
  configuration.priority = 1;
  _sdk->RegisterPush(configuration, Plain(callback));
}

void SdkPlatform::ShowNotice(const std::function<void()>& onClosed) { _notice->ShowImageNotices(onClosed); }

void SdkPlatform::OpenContact() { _sdk->OpenContact(Zov::Data::Manager::Commander::Nickname(), nullptr); }

// Empty until a start of the SDK has delivered launch data, so a caller should expect an empty
// address.
std::string SdkPlatform::GetAccessTermsURL() const { return _authInfo ? _authInfo->TermsURL() : std::string(); }

std::string SdkPlatform::GetIndividualInfomationAgreementURL() const {
  return _authInfo ? _authInfo->PrivacyURL() : std::string();
}

void SdkPlatform::OpenURL(const std::string& url, const std::string& title) {
  // An address that fails the check is only logged; no web view opens and the player sees nothing.
  if (!IsWebAddress(url)) {
    Debug::LogError("OpenURL refused an address that is not http or https");
    return;
  }
  WebViewConfiguration configuration;
  configuration.title = title;
  // Closing the view and a custom-scheme link change nothing in the game.
  _sdk->ShowWebView(url, configuration, [] {}, [](const std::string&) {});
}

void SdkPlatform::DebugLog(const std::string& message, const UserFields& userFields) { _logger->Debug(message, userFields); }
void SdkPlatform::ErrorLog(const std::string& message, const UserFields& userFields) { _logger->Error(message, userFields); }
void SdkPlatform::FatalLog(const std::string& message, const UserFields& userFields) { _logger->Fatal(message, userFields); }
void SdkPlatform::InfoLog(const std::string& message, const UserFields& userFields) { _logger->Info(message, userFields); }
void SdkPlatform::WarnLog(const std::string& message, const UserFields& userFields) { _logger->Warn(message, userFields); }

}  // namespace Zov::Platform::Sdk

ZOV_RECORD_DEFINE(Zov::Platform::Sdk::SdkPlatform::ConsumedData)
