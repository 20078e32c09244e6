/*
 * Picks the reaction to an error code from the MSG_TYPE of its table row and carries it out.
 * ProcessErrorMessage::Do shows toasts and plain boxes and hands other types to DefaultError,
 * which covers quitting and restarting. A retry needs the failed call itself, so Do answers false
 * for it and ResponseProcess::ShowErrorMessage takes over, ending with a generic box. A shared
 * list of open codes keeps the same error from stacking boxes.
 */
#include "net/error_reactions.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/util/text/string_format.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/net_seams.h"
#include "core/ui/ui_seam.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Net {
namespace {

using Zov::Scene::Ui::Result;

struct ErrorState {
  std::vector<int32_t> openErrorCodes;  // _openErrorCodes
  // Set when a restart box opens, so that another restart code opens no second one; Clear sets it
  // back.
  bool isRestartProcessing = false;     // _isRestartProcessing
};

ErrorState& State() {
  static Engine::ResettableStatic<ErrorState> state("Zov.Net.ProcessErrorMessage");
  return *state;
}

using Row = Zov::Table::error_codeTableItem;

// The error-code table's row of a code, or null.
const Row* FindRow(int32_t code) { return Zov::Table::Manager::error_code.GetItem(code); }
int32_t RetrySetting() { return Zov::Table::Manager::game_config.GetInt("PROTOCOL_ERROR_RETRY_COUNT"); }
std::string Localize(int32_t id) { return Zov::Extension::ToLocalize(id); }

// Stops all traffic before a teardown box: socket, web queue, input lock.
void TearDown() {
  ZOV_CALL_SEAM(Seams().SocketDisconnect);
  Web::Manager::Clear();
  Web::Manager::IsEnable(false);
  // The box that follows has to take a press, so the input lock must be off before it opens.
  Zov::Scene::Ui::Helper::DisableLockForce();
}

}  // namespace

std::string ProcessErrorMessage::MessageText(const Row& row, int32_t code) {
  std::string text = Localize(row.DESC_);
  if (row.INSERT_CODE_NUM != 0) text += "\n" + std::to_string(code);
  return text;
}

bool ProcessErrorMessage::IsOpenedError(int32_t code) {
  const auto& codes = State().openErrorCodes;
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void ProcessErrorMessage::AddToOpenedError(int32_t code) {
  // A code is held at most once.
  if (!IsOpenedError(code)) State().openErrorCodes.push_back(code);
}

void ProcessErrorMessage::RemoveFromOpenedError(int32_t code) {
  auto& codes = State().openErrorCodes;
  codes.erase(std::remove(codes.begin(), codes.end(), code), codes.end());
}

void ProcessErrorMessage::Clear() { State() = ErrorState{}; }

bool ProcessErrorMessage::Do(int32_t code) {
  // The code is looked up as it stands, sign included; only DefaultError without a row falls back
  // to the absolute value.
  const Row* row = FindRow(code);
  if (!row) return false;
  switch (row->MSG_TYPE) {
    case static_cast<int32_t>(ErrorMessageType::Toast):
      UI::ShowToastMessage(MessageText(*row, code));
      return true;
    case static_cast<int32_t>(ErrorMessageType::MessageBox):
    case static_cast<int32_t>(ErrorMessageType::MessageBoxShortcutOnOk): {
      // A box for this code is still open; true tells the caller that the error is dealt with, so
      // no other box appears.
      if (IsOpenedError(code)) return true;
      AddToOpenedError(code);
      const int32_t type = row->MSG_TYPE;
      const int32_t shortcut = row->SHORTCUT_KEY;
      // The box answers after this function has returned, so the callback holds copies of the code
      // and the row's values.
      UI::OpenMessageBoxOk(MessageText(*row, code), [code, type, shortcut](Result result) {
        // Taken off the list on any result, or the error could not be shown again.
        RemoveFromOpenedError(code);
        if (shortcut == 0) return;
        // Type 15 runs the shortcut only on OK; type 11 runs it however the box was closed.
        if (type == static_cast<int32_t>(ErrorMessageType::MessageBoxShortcutOnOk) && result != Result::Ok) return;
        ZOV_CALL_SEAM(Seams().RunShortcut, shortcut);
      });
      return true;
    }
    case static_cast<int32_t>(ErrorMessageType::Silent):
    case static_cast<int32_t>(ErrorMessageType::SilentOther):
      return true;
    default:
      // Quit and Restart find their reaction there. Retry and unknown types come back as false,
      // which sends ShowErrorMessage on to its own handling.
      return DefaultError(code, row, [row, code] { return MessageText(*row, code); });
  }
}

bool ProcessErrorMessage::DefaultError(int32_t code) { return DefaultError(code, nullptr, nullptr); }

bool ProcessErrorMessage::DefaultError(int32_t code, const Row* row, const std::function<std::string()>& messageText) {
  if (!row) {
    // Widened to 64 bits because the absolute value of INT32_MIN does not fit in 32. Code -10001
    // looks up row 10001; INT32_MIN gives 2147483648 and is refused.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(code));
    if (magnitude > INT32_MAX) return false;
    row = FindRow(static_cast<int32_t>(magnitude));
    if (!row) return false;
  }
  // The text and the open list use the code as passed in, not its absolute value.
  const std::string text = messageText ? messageText() : MessageText(*row, code);
  switch (row->MSG_TYPE) {
    case static_cast<int32_t>(ErrorMessageType::Quit):
      if (IsOpenedError(code)) return true;
      AddToOpenedError(code);
      TearDown();
      UI::OpenMessageBoxOk(text, [](Result) {
        // Input is locked again so that nothing can be pressed while the application quits.
        Zov::Scene::Ui::Helper::EnableLock();
        Engine::Application::Quit();
      });
      return true;
    case static_cast<int32_t>(ErrorMessageType::Restart):
      if (IsOpenedError(code)) return true;
      AddToOpenedError(code);
      // The code is already on the list by now: if code A opened the restart box, a later restart
      // code B is recorded and counts as handled, but shows nothing.
      if (State().isRestartProcessing) return true;
      State().isRestartProcessing = true;
      TearDown();
      UI::OpenMessageBoxOk(text, [](Result) {
        // Undoes the switch-off in TearDown; without it the web manager would still be disabled
        // when the intro is entered.
        Web::Manager::IsEnable(true);
        Zov::Scene::Ui::Helper::EnableLock();
        ZOV_CALL_SEAM(Seams().GoToIntro);
      });
      return true;
    default:
      return false;
  }
}

}  // namespace Zov::Net

namespace Zov::Net::Web {

void ResponseProcess::ShowErrorMessage(IProtocol& call) {
  const ResponseBase* response = call.ReceiveBase();
  // Status -205 becomes 205, and INT32_MIN is capped at INT32_MAX instead of overflowing. The
  // call's state plays no part here, unlike in ShowErrorMessageOf.
  const int64_t magnitude = response ? std::llabs(static_cast<int64_t>(response->status)) : 0;
  ShowErrorMessage(call, magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude));
}

int32_t ResponseProcess::ReactionCode(IProtocol& call) {
  switch (call.State()) {
    case ProtocolState::ErrorHttp:
    case ProtocolState::ErrorNetwork:
    case ProtocolState::Timeout:
      return kNetworkErrorCode;
    default: {
      const ResponseBase* response = call.ReceiveBase();
      const int64_t magnitude = response ? std::llabs(static_cast<int64_t>(response->status)) : 0;
      return magnitude > INT32_MAX ? INT32_MAX : static_cast<int32_t>(magnitude);
    }
  }
}

void ResponseProcess::ShowErrorMessageOf(IProtocol& call) { ShowErrorMessage(call, ReactionCode(call)); }

void ResponseProcess::ShowErrorMessage(IProtocol& call, int32_t code) {
  if (ProcessErrorMessage::Do(code)) return;
  // Looked up again because a false from Do does not tell a missing row from a type it leaves
  // alone.
  const Row* row = FindRow(code);
  if (row && row->MSG_TYPE == static_cast<int32_t>(ErrorMessageType::Retry)) {
    int32_t limit = RetrySetting();
    if (limit == 0) limit = _defaultProtocolRetryCount;
    const std::string text = ProcessErrorMessage::MessageText(*row, code);
    // With a limit of 3, a call whose RetryCount is 0, 1 or 2 gets a retry box ending in (1), (2)
    // or (3); at 3 the box leads back to patching and authentication.
    if (call.RetryCount() >= limit) {
      UI::OpenMessageBoxOk("", text, [](Result) {
        ZOV_CALL_SEAM(Seams().GoToPatchAndAuth);
      });
    } else {
      // The box keeps the call alive until it is retried.
      std::shared_ptr<IProtocol> keep = call.shared_from_this();
      UI::OpenMessageBoxOk("", Zov::Text::Format("{0}\n({1})", text, call.RetryCount() + 1),
                           [keep](Result) { keep->Retry(); }, false, false, Localize(kRetryOkTextId));
    }
    return;
  }
  // Reached when the code has no row or its type has no reaction. If the response code is Success,
  // nothing is shown.
  if (call.ResponseCode() != ResponseCode::Success) {
    UI::OpenMessageBoxOk(Zov::Text::Format("{0}: Error Response - Status: {1}\nMessage:{2}", call.Name(),
                                           static_cast<int32_t>(call.ResponseCode()), call.ResponseMessage()));
  }
}

}  // namespace Zov::Net::Web
