/*
 * Answers each SDK request from the settings, by posting the callback to the main frame loop, so
 * that it runs after the requesting call has returned. The account operations look for a
 * configured failure first and change the account or the current login only without one. Posted
 * work that needs the state holds it weakly, so those answers are dropped once the SDK object is
 * gone. Raised events, web view calls and log lines act at once instead, and what was asked for is
 * kept in the recorded data.
 */
#include "startup/platform/sdk_stand_in.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/util/debug/debug.h"
#include "platform/engine/device.h"
#include "platform/engine/frame_loop.h"
#include "startup/platform/sdk_settings.h"

namespace Zov::Platform::Sdk {

namespace {
// The SDK's codes for what the stand-in itself refuses.
constexpr int32_t kNotLoggedIn = 3999;
constexpr int32_t kStoreError = 4201;
constexpr int32_t kStartUpError = 1;

SdkError ToError(const SdkSettings::Error& e) {
  SdkError error;
  error.code = e.code;
  error.message = e.message;
  // A nested message set with nested code 0 is dropped, because the code alone decides whether
  // there is a nested error.
  if (e.nested_code != 0) {
    error.nestedCode = e.nested_code;
    error.nestedMessage = e.nested_message;
  }
  // The ban type decides whether ban details are attached, not the error code: a ban code with an
  // empty type gives an error without them.
  if (!e.ban_type.empty()) error.ban = SdkError::BanInfo{e.ban_type, e.ban_end_ms, e.ban_reason};
  return error;
}

// An SDK answers later, on the main thread: in the update phase.
void Later(std::function<void()> answer) {
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, std::move(answer));
}
}  // namespace

// Lives behind a shared pointer so that posted answers can hold it weakly. The settings are const
// and may be shared, so mappings and withdrawals change the copy in `account` and never the
// settings themselves.
struct StandInSdk::State {
  std::shared_ptr<const SdkSettings> settings;
  std::vector<std::function<void(const std::string&, const std::string&)>> handlers;
  // The stand-in's server side: the device's account and the current login.
  SdkSettings::Account account;
  // Counts withdrawals, so that a guest id made after one differs from the id before it.
  int accountGeneration = 0;
  std::optional<AuthToken> current;
  int tokens = 0;
  // Raised before use: the first purchase gets 1001.
  int64_t itemSeq = 1000;
  Recorded recorded;
  // The web view on show.
  struct WebView {
    WebViewConfiguration configuration;
    std::function<void()> onClosed;
    std::function<void(const std::string&)> onScheme;
  };
  std::optional<WebView> webView;

  // The failure configured for an operation, when there is one.
  std::optional<SdkError> Failure(const std::string& operation) const {
    auto found = settings->errors.find(operation);
    // An entry with code 0 counts as no failure. Entries are not used up, so a configured
    // operation fails on every call.
    if (found == settings->errors.end() || found->second.code == 0) return std::nullopt;
    return ToError(found->second);
  }

  // Builds a token from an account without making it the current login; the login methods store it
  // themselves. An empty `provider` means that no mapping is added.
  AuthToken TokenOf(const SdkSettings::Account& a, const std::string& provider) {
    AuthToken token;
    token.member.userId = a.user_id;
    if (token.member.userId.empty()) {
      // For a device id "abcdef0123456789" the first id is "guest-abcdef012345"; after two
      // withdrawals it is "guest-abcdef012345-2".
      token.member.userId = "guest-" + Engine::SystemInfo::deviceUniqueIdentifier().substr(0, 12);
      if (accountGeneration > 0) token.member.userId += "-" + std::to_string(accountGeneration);
    }
    // A configured token comes back unchanged on each login and leaves the counter alone;
    // otherwise logins get "sdk-token-1", "sdk-token-2" and so on.
    token.accessToken = a.access_token.empty() ? "sdk-token-" + std::to_string(++tokens) : a.access_token;
    token.member.mappings = a.providers.empty() ? std::vector<std::string>{"guest"} : a.providers;
    auto& mappings = token.member.mappings;
    // The provider used for the login must appear among the mappings, but only once. An account
    // without providers that logs in with "x" ends with "guest" and "x".
    if (!provider.empty() && std::find(mappings.begin(), mappings.end(), provider) == mappings.end()) {
      token.member.mappings.push_back(provider);
    }
    token.member.pendingWithdrawal = a.pending_withdrawal;
    return token;
  }
};

StandInSdk::StandInSdk(std::shared_ptr<const SdkSettings> settings) : _state(std::make_shared<State>()) {
  // Settings are fixed here for the life of the object: replacing the process's settings later
  // does not reach an SDK that already exists.
  _state->settings = settings ? std::move(settings) : CurrentSdkSettings();
  _state->account = _state->settings->account;
}

StandInSdk::~StandInSdk() = default;

const StandInSdk::Recorded& StandInSdk::recorded() const { return _state->recorded; }

// The pointer aims into the state, so a logout or withdrawal ends what it points to and a new
// login overwrites it. Read it at once or copy the token.
const AuthToken* StandInSdk::CurrentToken() const { return _state->current ? &*_state->current : nullptr; }

void StandInSdk::InitializeLogger(const std::string&) {}

void StandInSdk::Initialize(const SdkConfiguration& configuration,
                            std::function<void(const LaunchingInfo&, const SdkError&)> answer) {
  _state->recorded.configuration = configuration;
  std::weak_ptr<State> weak = _state;
  Later([weak, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s || !answer) return;
    const auto& launch = s->settings->launch;
    LaunchingInfo info{launch.code, launch.message, launch.access_server, launch.terms_url, launch.privacy_url};
    SdkError error;
    // The launch information is passed along even when the start fails; only the error tells the
    // two cases apart.
    if (s->settings->initialize_fails) error = SdkError{kStartUpError, "the SDK could not start", {}, {}};
    answer(info, error);
  });
}

void StandInSdk::AddEventHandler(std::function<void(const std::string&, const std::string&)> handler) {
  // Empty handlers are kept out because RaiseEvent calls each one without a test.
  if (handler) _state->handlers.push_back(std::move(handler));
}

void StandInSdk::RaiseEvent(const std::string& category, const std::string& data) {
  // Adding to the vector during the loop could move its elements, so the loop runs over a copy. A
  // handler added by another one first hears the next event.
  const auto handlers = _state->handlers;  // a handler may add another
  for (const auto& handler : handlers) handler(category, data);
}

void StandInSdk::Login(const std::string& provider, TokenAnswer answer) {
  std::weak_ptr<State> weak = _state;
  Later([weak, provider, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s) return;
    AuthToken token;
    SdkError error;
    // A failed login leaves an earlier login in place, since `current` is written only on success.
    if (auto failure = s->Failure("login")) {
      error = *failure;
    } else {
      auto other = s->settings->provider_accounts.find(provider);
      // An account listed for the provider wins over the device's own. "guest" is turned into an
      // empty provider so that TokenOf adds no mapping to an account that lists other providers.
      token = s->TokenOf(other != s->settings->provider_accounts.end() ? other->second : s->account,
                         provider == "guest" ? std::string() : provider);
      s->current = token;
    }
    if (answer) answer(token, error);
  });
}

void StandInSdk::LoginForLastLoggedInProvider(TokenAnswer answer) {
  std::weak_ptr<State> weak = _state;
  Later([weak, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s) return;
    AuthToken token;
    SdkError error;
    if (auto failure = s->Failure("login_last")) {
      error = *failure;
    } else {
      // No provider is named in this call, so the mappings stay as the account lists them.
      token = s->TokenOf(s->account, "");
      s->current = token;
    }
    if (answer) answer(token, error);
  });
}

void StandInSdk::AddMapping(const std::string& provider, TokenAnswer answer) {
  std::weak_ptr<State> weak = _state;
  Later([weak, provider, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s) return;
    AuthToken token;
    SdkError error;
    if (auto failure = s->Failure("add_mapping")) {
      error = *failure;
    } else if (!s->current) {
      error = SdkError{kNotLoggedIn, "not logged in", {}, {}};
    } else {
      // This is a reference into the current login, so the new mapping shows in CurrentToken at
      // once. Adding a provider that is already mapped changes nothing and still succeeds.
      auto& mappings = s->current->member.mappings;
      if (std::find(mappings.begin(), mappings.end(), provider) == mappings.end()) mappings.push_back(provider);
      // Copied back to the account as well; otherwise the next login from it would lose the
      // mapping.
      s->account.providers = mappings;
      token = *s->current;
    }
    if (answer) answer(token, error);
  });
}

void StandInSdk::RemoveMapping(const std::string& provider, ErrorAnswer answer) {
  std::weak_ptr<State> weak = _state;
  Later([weak, provider, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s) return;
    SdkError error;
    if (auto failure = s->Failure("remove_mapping")) {
      error = *failure;
    } else if (!s->current) {
      error = SdkError{kNotLoggedIn, "not logged in", {}, {}};
    } else {
      auto& mappings = s->current->member.mappings;
      // Removing a provider that is not mapped succeeds without a change.
      mappings.erase(std::remove(mappings.begin(), mappings.end(), provider), mappings.end());
      // When the last mapping goes, the account's list becomes empty, and the next login from that
      // account starts from "guest" again, as TokenOf does for an empty list.
      s->account.providers = mappings;
    }
    if (answer) answer(error);
  });
}

// An account operation without a result of its own: the configured failure,
// or success after `effect`.
void StandInSdk::Simple(const std::shared_ptr<State>& state, const std::string& operation,
                        std::function<void(State&)> effect, ErrorAnswer answer) {
  // The state comes in as a parameter and is held weakly like in the other operations. The effect
  // runs before the answer, so the callback already sees the changed account, and a configured
  // failure skips it. An empty effect gives plain success.
  std::weak_ptr<State> weak = state;
  Later([weak, operation, effect = std::move(effect), answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s) return;
    SdkError error;
    if (auto failure = s->Failure(operation)) {
      error = *failure;
    } else if (effect) {
      effect(*s);
    }
    if (answer) answer(error);
  });
}

void StandInSdk::Logout(ErrorAnswer answer) {
  // Only the login ends. The account stays, so a later login from it gives the same user id.
  Simple(_state, "logout", [](State& s) { s.current.reset(); }, std::move(answer));
}

// The account is gone: the next guest login makes a new one.
void StandInSdk::Withdraw(ErrorAnswer answer) {
  Simple(_state, "withdraw",
         [](State& s) {
           s.current.reset();
           // Resetting the account also clears a configured user id and its providers, so the next
           // login from it gets a generated guest id, ending in "-1" after the first withdrawal.
           // Accounts listed per provider stay as configured.
           s.account = SdkSettings::Account();
           ++s.accountGeneration;
         },
         std::move(answer));
}

void StandInSdk::RequestWithdrawal(ErrorAnswer answer) {
  Simple(_state, "request_withdrawal",
         [](State& s) {
           // The flag is written twice: on the account for later logins, and on the current login
           // for readers of CurrentToken. Tokens that a caller copied earlier do not change.
           s.account.pending_withdrawal = true;
           if (s.current) s.current->member.pendingWithdrawal = true;
         },
         std::move(answer));
}

void StandInSdk::CancelWithdrawal(ErrorAnswer answer) {
  Simple(_state, "cancel_withdrawal",
         [](State& s) {
           // Succeeds even when no withdrawal was pending, and clears the same two flags that
           // RequestWithdrawal sets.
           s.account.pending_withdrawal = false;
           if (s.current) s.current->member.pendingWithdrawal = false;
         },
         std::move(answer));
}

void StandInSdk::WithdrawImmediately(ErrorAnswer answer) {
  // Has the same effect as Withdraw and does not need a pending request; only the name under which
  // a failure is configured differs.
  Simple(_state, "withdraw_immediately",
         [](State& s) {
           s.current.reset();
           s.account = SdkSettings::Account();
           ++s.accountGeneration;
         },
         std::move(answer));
}

void StandInSdk::RequestItemListPurchasable(
    std::function<void(const std::vector<PurchasableItem>&, const SdkError&)> answer) {
  std::weak_ptr<State> weak = _state;
  Later([weak, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s || !answer) return;
    std::vector<PurchasableItem> items;
    SdkError error;
    if (auto failure = s->Failure("products")) {
      error = *failure;
    } else {
      // Numbering restarts at 1 on each load, so a product keeps its number as long as the
      // settings list is the same.
      int64_t seq = 0;
      for (const auto& p : s->settings->products) {
        PurchasableItem item;
        item.productId = p.product_id;
        item.itemSeq = ++seq;
        item.price = static_cast<float>(p.price);
        item.currency = p.currency;
        item.itemName = p.name;
        item.marketItemId = p.product_id;
        item.localizedTitle = p.name;
        item.localizedPrice = p.price_text;
        // A product without its own price text gets one made from the price and currency: 4.99 and
        // "USD" give "4.99 USD". The buffer cuts it at 47 characters.
        if (item.localizedPrice.empty()) {
          char text[48];
          std::snprintf(text, sizeof(text), "%.2f %s", p.price, p.currency.c_str());
          item.localizedPrice = text;
        }
        items.push_back(std::move(item));
      }
    }
    answer(items, error);
  });
}

void StandInSdk::RequestPurchase(const std::string& productId, const std::string& payload,
                                 std::function<void(const PurchasableReceipt&, const SdkError&)> answer) {
  // Noted before the outcome is known, so refused purchases are in the record too.
  _state->recorded.purchases.push_back(productId);
  std::weak_ptr<State> weak = _state;
  Later([weak, productId, payload, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s || !answer) return;
    PurchasableReceipt receipt;
    SdkError error;
    const auto& products = s->settings->products;
    auto product = std::find_if(products.begin(), products.end(),
                                [&](const SdkSettings::Product& p) { return p.product_id == productId; });
    // A configured failure comes before the product check, so it is also the answer for a product
    // that is not sold.
    if (auto failure = s->Failure("purchase")) {
      error = *failure;
    } else if (product == products.end()) {
      error = SdkError{kStoreError, "the store does not sell " + productId, 0, {}};
    } else {
      // One number ties the receipt together: 1001 gives "payment-1001" and "purchase-1001".
      // Refused purchases do not use one up.
      const int64_t seq = ++s->itemSeq;
      receipt.productId = productId;
      receipt.itemSeq = seq;
      receipt.price = product->price;
      receipt.currency = product->currency;
      receipt.paymentSeq = "payment-" + std::to_string(seq);
      receipt.purchaseToken = "purchase-" + std::to_string(seq);
      receipt.marketItemId = productId;
      receipt.productType = "CONSUMABLE";
      // A purchase does not require a login; without one the receipt's user id is empty.
      receipt.userId = s->current ? s->current->member.userId : std::string();
      receipt.paymentId = receipt.paymentSeq;
      receipt.originalPaymentId = receipt.paymentSeq;
      receipt.payload = payload;
    }
    answer(receipt, error);
  });
}

void StandInSdk::RequestItemListOfNotConsumed(
    std::function<void(const std::vector<PurchasableReceipt>&, const SdkError&)> answer) {
  std::weak_ptr<State> weak = _state;
  Later([weak, answer = std::move(answer)] {
    auto s = weak.lock();
    if (!s || !answer) return;
    std::vector<PurchasableReceipt> receipts;
    SdkError error;
    if (auto failure = s->Failure("not_consumed")) {
      error = *failure;
    } else {
      // The list comes straight from the settings, so each call returns the same purchases, and a
      // new purchase does not appear here. Receipts carry only the product, the sequence number
      // and the payload.
      for (const auto& u : s->settings->unconsumed) {
        PurchasableReceipt receipt;
        receipt.productId = u.product_id;
        receipt.itemSeq = u.item_seq;
        receipt.payload = u.payload;
        receipts.push_back(std::move(receipt));
      }
    }
    answer(receipts, error);
  });
}

void StandInSdk::RegisterPush(const PushConfiguration& configuration, ErrorAnswer answer) {
  _state->recorded.pushes.push_back(configuration);
  // There is nothing to change for a push registration, so the empty effect leaves only the
  // configured failure or success.
  Simple(_state, "push", nullptr, std::move(answer));
}

void StandInSdk::ShowImageNotices(std::function<void()> onClosed) {
  ++_state->recorded.noticesShown;
  // Nobody looks at a headless screen: the notices close at once.
  Later([onClosed = std::move(onClosed)] {
    if (onClosed) onClosed();
  });
}

void StandInSdk::OpenContact(const std::string& userName, ErrorAnswer answer) {
  _state->recorded.contacts.push_back(userName);
  // A failure can be configured under the name "contact".
  Simple(_state, "contact", nullptr, std::move(answer));
}

void StandInSdk::ShowWebView(const std::string& url, const WebViewConfiguration& configuration,
                             std::function<void()> onClosed, std::function<void(const std::string& link)> onScheme) {
  _state->recorded.webViews.emplace_back(url, configuration);
  // The callbacks are stored with the view, where OpenLinkInWebView and CloseWebView find them
  // later.
  _state->webView = State::WebView{configuration, std::move(onClosed), std::move(onScheme)};
}

namespace {
// Schemes compare without case; what follows the entry must start a new part
// of the address, so "customScheme://openBrowserX" is not the entry.
bool IsLinkOf(const std::string& link, const std::string& entry) {
  // Must come first: the loop reads the link up to the entry's length.
  if (link.size() < entry.size()) return false;
  for (size_t i = 0; i < entry.size(); ++i) {
    // The casts are needed because tolower is undefined for negative char values, which bytes
    // outside ASCII can be.
    if (std::tolower(static_cast<unsigned char>(link[i])) != std::tolower(static_cast<unsigned char>(entry[i]))) {
      return false;
    }
  }
  return link.size() == entry.size() || link[entry.size()] == '?' || link[entry.size()] == '/' ||
         link[entry.size()] == '#';
}

bool IsHttpLink(const std::string& link) {
  for (const char* scheme : {"http://", "https://"}) {
    if (link.size() > std::strlen(scheme) && IsLinkOf(link.substr(0, std::strlen(scheme)), scheme)) return true;
  }
  return false;
}
}  // namespace

StandInSdk::LinkResult StandInSdk::OpenLinkInWebView(const std::string& link) {
  if (!_state->webView) return LinkResult::NoView;
  const auto& view = *_state->webView;
  // Custom schemes are tried before http and https, so an entry that is itself a web address goes
  // to the callback instead of counting as loaded. The first matching entry ends the search.
  for (const auto& entry : view.configuration.customSchemes) {
    if (!IsLinkOf(link, entry)) continue;
    if (view.onScheme) view.onScheme(link);
    return LinkResult::Scheme;
  }
  if (IsHttpLink(link)) return LinkResult::Loaded;
  // The link is not logged: it may carry a query.
  Debug::LogError("the web view refused a link that is neither http, https nor one of its custom schemes");
  return LinkResult::Refused;
}

void StandInSdk::CloseWebView() {
  if (!_state->webView) return;
  // The callback is moved out and the view cleared before the call, so the callback may show
  // another view, and closing again from inside it does nothing.
  auto onClosed = std::move(_state->webView->onClosed);
  _state->webView.reset();
  if (onClosed) onClosed();
}

void StandInSdk::Log(const std::string& level, const std::string& message,
                     const std::map<std::string, std::string>& fields) {
  _state->recorded.logs.push_back({level, message, fields});
}

}  // namespace Zov::Platform::Sdk

ZOV_RECORD_DEFINE(Zov::Platform::Sdk::PurchasableReceipt)
