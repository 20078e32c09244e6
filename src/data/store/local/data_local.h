/*
 * Static shortcuts over Manager::GetTargetData, which picks the target by its type; nothing is
 * cached here, so each call looks its target up again.
 */
#pragma once
// Typed access to the device-local store's targets.
#include <memory>

#include "data/store/local/chat_state.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/local/toast_message.h"

namespace Zov::Data::Local {

class DataLocal {
 public:
  static std::shared_ptr<ToastMessage::Target::TargetToastMessage> ToastMessage() {
    return Manager::GetTargetData<ToastMessage::Target::TargetToastMessage>();
  }
  static std::shared_ptr<OrderedToast::Target::TargetOrderedToast> OrderedToastMessage() {
    return Manager::GetTargetData<OrderedToast::Target::TargetOrderedToast>();
  }
  static std::shared_ptr<ChattingMessage::Target::TargetHashTag> HashTags() {
    return Manager::GetTargetData<ChattingMessage::Target::TargetHashTag>();
  }
  // GetStandByMessage on this target takes the text out, so ask once per group and keep what it
  // returns.
  static std::shared_ptr<ChattingMessage::Target::TargetStandByChatMessage> StandByChatMessage() {
    return Manager::GetTargetData<ChattingMessage::Target::TargetStandByChatMessage>();
  }
};

}  // namespace Zov::Data::Local
