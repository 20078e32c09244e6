#pragma once
// The reactions to failed web calls and socket failures, chosen by the row of
// the error-code table for the failure's code: a toast, a message box that may
// lead to a screen, silence, a retry box, a return to the intro, or quitting.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/web_iprotocol.h"

namespace Zov::Table {
struct error_codeTableItem;
}

namespace Zov::Net {

// The MSG_TYPE values of the error-code table.
enum class ErrorMessageType : int32_t {
  Toast = 1,
  MessageBox = 11,
  Retry = 12,
  Restart = 13,
  Quit = 14,
  MessageBoxShortcutOnOk = 15,
  Silent = 20,
  SilentOther = 99,
};

class ProcessErrorMessage {
 public:
  // The full reaction for a code; false when the table has no row for the code
  // itself or the row's type has no reaction here.
  static bool Do(int32_t code);
  // The teardown reactions alone (types 13 and 14), the row looked up by the
  // code's absolute value.
  static bool DefaultError(int32_t code);
  static bool DefaultError(int32_t code, const Zov::Table::error_codeTableItem* row, const std::function<std::string()>& messageText);

  static bool IsOpenedError(int32_t code);
  static void AddToOpenedError(int32_t code);
  static void RemoveFromOpenedError(int32_t code);
  // Empties the open codes and ends the restart in progress (leaving a game mode).
  static void Clear();

  // The message text of a row: the localised _DESC, and the code on a new line
  // when INSERT_CODE_NUM is not 0.
  static std::string MessageText(const Zov::Table::error_codeTableItem& row, int32_t code);
};

}  // namespace Zov::Net

namespace Zov::Net::Web {

class ResponseProcess {
 public:
  // The retry limit when the setting is missing or 0.
  static constexpr int32_t _defaultProtocolRetryCount = 3;
  // The OK label of the retry box.
  static constexpr int32_t kRetryOkTextId = 101352;

  // Reacts to the call's response status (absolute value), or to code 0 when
  // the call has no response record.
  static void ShowErrorMessage(IProtocol& call);
  static void ShowErrorMessage(IProtocol& call, int32_t code);

  // The code a failed call is reacted to with: 10001 for HTTP and network
  // failures and time-outs, else the response's status (absolute value, 0
  // without a response record).
  static int32_t ReactionCode(IProtocol& call);
  // The reaction to a failed call, by the code above.
  static void ShowErrorMessageOf(IProtocol& call);

  // The code of the reaction to HTTP and network failures.
  static constexpr int32_t kNetworkErrorCode = 10001;
};

}  // namespace Zov::Net::Web
