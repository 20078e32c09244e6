#pragma once
// What the core's helpers use of the layers above them: the client data
// store's options and account, the data tables' texts, the player's commander.
// The core sits below those layers, so each service is a hook that its owner
// installs at start-up. An empty hook answers a neutral value (below), so the
// core works alone in tools and tests. Reset with the other static state
// (Engine::StaticReset): the owners install their hooks again after a reset.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/game/game_enums.h"

namespace Zov {

struct CoreServices {
  // ---- The player's options (Zov.Data.Manager.Common.Option) ----
  // A push-alarm switch of the current options. Default: off.
  std::function<bool(Data::PushAlarmType flag)> pushAlarmIsOn;
  // Sets it; true when it changed. Default: nothing changes, false.
  std::function<bool(Data::PushAlarmType flag, bool isOn)> pushAlarmSet;
  // A system switch of the current options. Default: off.
  std::function<bool(Data::SystemOptionType flag)> systemIsOn;
  std::function<bool(Data::SystemOptionType flag, bool isOn)> systemSet;
  // The stored vertical-sync count (1, 2 or 4). Default: 1.
  std::function<int()> vsync;
  // Stores the count for a graphic level (2 -> 1, 1 -> 2, else 4). Default: nothing.
  std::function<void(int level)> setVsync;
  // The stored resolution setting (0 low, 1 high). Default: 0.
  std::function<int()> resolution;
  // Stores 1 for any non-zero value, else 0. Default: nothing.
  std::function<void(int value)> setResolution;
  // Change callbacks of the option target (Zov.Data.Manager.AddOnChangeTargetDataCallback
  // and RemoveOnChangeTargetDataCallback of Zov.Data.Target.Option): the store
  // calls `callback` on the main thread after each batch of records that
  // changed the options. One callback per owner; adding again replaces it.
  // Default: nothing is ever called.
  std::function<void(const void* owner, std::function<void()> callback)> addOnChangeOptionCallback;
  std::function<void(const void* owner)> removeOnChangeOptionCallback;

  // ---- The account (Zov.Data.Manager.Common.Account) ----
  // server_id of the player's account. Default: 0.
  std::function<int64_t()> accountServerId;

  // ---- Texts (the data tables) ----
  // The player's language code, a column name of the string table
  // (Zov.Data.SystemData.SystemLanguage). Default: "ENG".
  std::function<std::string()> systemLanguage;
  // The `string` table's row `key`: false when there is none; else `text` is
  // the row's raw value in `language` as it stands (no fallback, no tags), or
  // none when the row has no such column. Default: no rows.
  std::function<bool(int32_t key, const std::string& language, std::optional<std::string>& text)> stringRowText;
  // The `string_tool` and `event_string` tables' text of `key` in the
  // player's language, with the string table's rules. Default: "" for 0,
  // else "NeedData".
  std::function<std::string(int32_t key)> stringToolText;
  std::function<std::string(int32_t key)> eventStringText;
  // HEX_COLOR of the `color_hex` row `key`; none without a row. Default: none.
  std::function<std::optional<std::string>(int32_t key)> colorHex;
  // The _NAME text id of the `council_job` row `key`; none without a row. Default: none.
  std::function<std::optional<int32_t>(int32_t key)> councilJobNameId;
  // The text of a text id in the player's language (Zov.Extension.ToLocalize).
  // Default: "" for 0, else "NeedData".
  std::function<std::string(int32_t id)> localize;

  // ---- The commander (Zov.Data.Manager.Commander) ----
  std::function<std::string()> commanderNickname;  // Default: "".
  std::function<int32_t()> commanderLevel;         // Default: 0.
};

// The installed services (hooks left empty use their defaults).
CoreServices& GetCoreServices();

// Calls through the installed hook or the default.
namespace CoreService {
bool PushAlarmIsOn(Data::PushAlarmType flag);
bool PushAlarmSet(Data::PushAlarmType flag, bool isOn);
bool SystemIsOn(Data::SystemOptionType flag);
bool SystemSet(Data::SystemOptionType flag, bool isOn);
int Vsync();
void SetVsync(int level);
int Resolution();
void SetResolution(int value);
void AddOnChangeOptionCallback(const void* owner, std::function<void()> callback);
void RemoveOnChangeOptionCallback(const void* owner);
int64_t AccountServerId();
std::string SystemLanguage();
bool StringRowText(int32_t key, const std::string& language, std::optional<std::string>& text);
std::string StringToolText(int32_t key);
std::string EventStringText(int32_t key);
std::optional<std::string> ColorHex(int32_t key);
std::optional<int32_t> CouncilJobNameId(int32_t key);
std::string Localize(int32_t id);
std::string CommanderNickname();
int32_t CommanderLevel();
}  // namespace CoreService

}  // namespace Zov
