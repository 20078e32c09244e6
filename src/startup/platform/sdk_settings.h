#pragma once
// What the platform services SDK of this machine answers. There is no vendor
// SDK here: the stand-in SDK (sdk_stand_in.h) answers as a well-behaved one
// would, from these settings. `zov-client --sdk FILE` reads them from a JSON
// file (format: docs/architecture/platform-sdk.md, sample:
// assets/sdk/stand_in_sdk.json); without a file every answer is the
// defaults' (in service, a guest account of this device, no products).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/record.h"

namespace Zov::Platform::Sdk {

struct SdkSettings : Zov::X::XObject {
  ZOV_RECORD_DECLARE(SdkSettings, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings")

  // An SDK error value: code 0 is success. A ban (code 7) carries its type
  // ("PERMANENT", "TEMPORARY"), its end (epoch milliseconds) and its
  // URL-escaped reason; `nested_code` and `nested_message` are the store
  // library's own error under the SDK's.
  struct Error : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Error, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Error")
    ZOV_FIELDS(
      (int32_t, code)
      (std::string, message)
      (int32_t, nested_code)
      (std::string, nested_message)
      (std::string, ban_type)
      (int64_t, ban_end_ms)
      (std::string, ban_reason))
  };

  // The launch information of the SDK's start-up.
  struct Launch : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Launch, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Launch")
    ZOV_FIELDS(
      (int32_t, code, 200)
      (std::string, message, "in service")
      (std::string, access_server)
      (std::string, terms_url)
      (std::string, privacy_url))
  };

  // The account a login gives. An empty user id is this device's guest
  // account id; an empty token is one the stand-in makes per login; no
  // providers is a guest-only account (["guest"]).
  struct Account : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Account, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Account")
    ZOV_FIELDS(
      (std::string, user_id)
      (std::string, access_token)
      (std::vector<std::string>, providers)
      (bool, pending_withdrawal))
  };

  // A product the store sells.
  struct Product : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Product, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Product")
    ZOV_FIELDS(
      (std::string, product_id)
      (double, price)
      (std::string, currency, "USD")
      (std::string, price_text)
      (std::string, name))
  };

  // A purchase the store still holds unconsumed.
  struct Unconsumed : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Unconsumed, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Unconsumed")
    ZOV_FIELDS(
      (std::string, product_id)
      (int64_t, item_seq)
      (std::string, payload))
  };

  // The rewarded-ad service.
  struct Ads : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Ads, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Ads")
    ZOV_FIELDS(
      (bool, load_fails)
      (bool, show_fails)
      (bool, closed_early))
  };

  // The device features: the storage permission, the social login of a
  // share, the machine translation (text to its translation; a text not
  // listed comes back as it went).
  struct Device : Zov::X::XObject {
    ZOV_RECORD_DECLARE(Device, Zov::X::XObject, "Zov.Platform.Sdk.SdkSettings.Device")
    ZOV_FIELDS(
      (bool, storage_permission, true)
      (bool, share_login_fails)
      (bool, translation_fails)
      (Zov::X::Dict<std::string>, translations))
  };

  ZOV_FIELDS(
    (Launch, launch)
    (bool, initialize_fails)
    (Account, account)
    // Accounts of other providers: a login with a provider listed here gives
    // that account; any other provider login gives `account`.
    (Zov::X::Dict<Account>, provider_accounts)
    // Failures by operation: "login", "login_last", "add_mapping",
    // "remove_mapping", "logout", "withdraw", "request_withdrawal",
    // "cancel_withdrawal", "withdraw_immediately", "products", "purchase",
    // "not_consumed", "push".
    (Zov::X::Dict<Error>, errors)
    (std::vector<Product>, products)
    (std::vector<Unconsumed>, unconsumed)
    (Ads, ads)
    (Device, device))
};

// The settings of this process: the defaults until `SetSdkSettings` or a
// file was read.
std::shared_ptr<const SdkSettings> CurrentSdkSettings();
void SetSdkSettings(std::shared_ptr<const SdkSettings> settings);
// Null, with the reason in `error`, for text that is not one JSON object.
std::shared_ptr<SdkSettings> ParseSdkSettings(std::string_view json, std::string* error = nullptr);
// Reads the file and makes it the process's settings; false (settings
// unchanged) with the reason in `error` when it is missing, above 1 MiB or
// not a settings object.
bool LoadSdkSettingsFile(const std::string& path, std::string* error = nullptr);

}  // namespace Zov::Platform::Sdk
