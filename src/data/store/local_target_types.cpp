/*
 * Passes the client's built-in local target types to the local Manager purely as template
 * arguments, so a new type needs its own call here and an include that declares it.
 */
#include "data/store/local_target_types.h"

#include "data/store/local_manager.h"
#include "data/store/local/chat_state.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/target_trigger.h"
#include "data/store/local/toast_message.h"

namespace Zov::Data::Local::detail {

// Keeps no record of having run, so a second call hands the same types to RegisterTargetType
// again.
void RegisterBuiltInLocalTargetTypes() {
  Manager::RegisterTargetType<Trigger::Target::TargetTrigger>();
  Manager::RegisterTargetType<ToastMessage::Target::TargetToastMessage>();
  Manager::RegisterTargetType<OrderedToast::Target::TargetOrderedToast>();
  // The four ChattingMessage targets are distinct types, and each call names just one of them.
  Manager::RegisterTargetType<ChattingMessage::Target::TargetHashTag>();
  Manager::RegisterTargetType<ChattingMessage::Target::TargetProhibiChatting>();
  Manager::RegisterTargetType<ChattingMessage::Target::TargetReuseMessage>();
  Manager::RegisterTargetType<ChattingMessage::Target::TargetStandByChatMessage>();
}

}  // namespace Zov::Data::Local::detail
