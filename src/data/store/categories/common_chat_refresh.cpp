// The Common category's chat messages, which socket notices feed. Apart from
// the other stored parts because the socket notices' header is the heaviest
// the category reads.
#include "data/store/categories/common.h"

#include "data/state/social/chat_state.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "data/records/socket/notice_messages.h"

namespace Zov::Data {

namespace T = Target;
using detail::SetValueOf;
using detail::ValueOf;

std::shared_ptr<IManagedData<T::DataChat::MessageNotify>> Manager::Common::_chatMessages;

void Manager::Common::InitChat() {
  _chatMessages = ManagedData<T::DataChat::MessageNotify>::Create(std::make_shared<T::DataChat::MessageNotify>());
}

std::shared_ptr<T::DataChat::MessageNotify> Manager::Common::ChatMessages() { return ValueOf(_chatMessages); }
void Manager::Common::SetChatMessages(const std::shared_ptr<T::DataChat::MessageNotify>& value) {
  SetValueOf(_chatMessages, value);
}

}  // namespace Zov::Data
