// The chat preview strip a screen places through its template, with a line
// of markup characters and a long line of the sector channel.
#include <memory>
#include <string>

#include "data/records/socket/notice_messages.h"
#include "data/state/social/chat_state.h"
#include "data/store/manager.h"
#include "looks.h"
#include "screens/chat/ui_frame_chatting_preview_controller.h"

namespace UiWidgetsTest {
namespace {

void PreviewLooksSay(const std::string& text) {
  auto n = std::make_shared<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>();
  static int said = 0;
  n->object_id = "preview-look-" + std::to_string(++said);
  n->chat_type = static_cast<int32_t>(Zov::Data::Target::DataChat::MessageType::All);
  n->message = text;
  n->account_id = "look";
  n->sender_name = "[ff0000]Commander[-]";
  n->guild_short_name = "ZV";
  Zov::Data::Manager::UpdateSourceData({n});
}

void AddChatPreviewLooks(Looks& looks) {
  looks[typeid(Zov::Scene::Ui::Content::Chatting::UiFrameChattingPreviewController)] = {
      {"", [](const Ref<UiFrame>&) { PreviewLooksSay("[ff0000]x[-] gather at the gate"); }},
      {"long", [](const Ref<UiFrame>&) { PreviewLooksSay(kLongText); }},
  };
}

const LookArea kChatPreviewLooks(&AddChatPreviewLooks);

}  // namespace
}  // namespace UiWidgetsTest
