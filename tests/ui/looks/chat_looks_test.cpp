// The chat screens in the look test: the chat page with long names, a long
// line, the player's own line and a cancelled one; the touch menu of the
// another player's message; the megaphone choice with one kind; the guild
// member picker with a long rank name.
#include "looks.h"

#include <memory>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/social/chat_state.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "screens/chat/ui_chatting.h"
#include "screens/chat/ui_chatting_guild_member_select.h"
#include "screens/chat/ui_popup_chatting_bubble_touch.h"
#include "screens/chat/ui_popup_select_megaphone.h"

namespace UiWidgetsTest {
namespace {

namespace ChatLooksCh = Zov::Scene::Ui::Content::Chatting;
namespace ChatLooksP = Zov::Data::Source::Packet;

// Only what differs between the looks is a parameter: the id, the channel type, the text, the
// account and the sender. The guild name, vip and language are the same for each notice. Callers
// give different ids so that the lines stay separate messages.
std::shared_ptr<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY> ChatLooksNotice(const char* id, int32_t type,
                                                                                  const std::string& text,
                                                                                  const std::string& account,
                                                                                  const std::string& sender) {
  auto n = std::make_shared<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>();
  n->object_id = id;
  n->chat_type = type;
  n->message = text;
  n->account_id = account;
  n->sender_name = sender;
  n->guild_short_name = "LONG";
  n->vip = 0;
  n->language = "ENG";
  // Counted back ten seconds from the synchronized clock and not fixed, so the line has the same
  // small age whenever the test runs.
  n->timestamp = static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()) - 10;
  return n;
}

// Posts the signed-in account before the messages. Its id, look-me, is the account id of look-2,
// which makes that line the player's own; look-1 and look-3 come from look-other.
void ChatLooksPost() {
  auto account = std::make_shared<ChatLooksP::Account>();
  account->account_id = "look-me";
  Zov::Data::Manager::UpdateSourceData({account});
  auto cancelled = ChatLooksNotice("look-3", 0, "gone", "look-other", "Ann");
  // The notice builder has no parameter for this mark, so it is set on the finished notice before
  // posting.
  cancelled->deleted = 1;
  Zov::Data::Manager::UpdateSourceData({ChatLooksNotice("look-1", 0, kLongText, "look-other", kLongText),
                                        ChatLooksNotice("look-2", 0, "[ff0000]as typed[-] 120:340", "look-me", "Me"),
                                        cancelled});
}

void AddChatLooks(Looks& looks) {
  looks[typeid(ChatLooksCh::UiChatting)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The account's facts go to the triggers, which the look does not run.
         auto& local = Zov::Data::Local::LocalSeamsOf();
         // Filled only when empty, so a handler that is already set stays in place. The stub is
         // not taken out after the look.
         if (!local.ReportActivated) local.ReportActivated = [](const std::string&, bool) {};
         ChatLooksPost();
         f.As<ChatLooksCh::UiChatting>()->SetVieMessageGroup(std::string("all"));
       }},
  };
  looks[typeid(ChatLooksCh::UiPopupChattingBubbleTouch)] = {
      {"", [](const Ref<UiFrame>& f) {
         // The message is built straight from a notice and handed to the menu; it is not posted to
         // the store.
         auto message = std::make_shared<Zov::Data::Target::DataChat::Message>(
             *ChatLooksNotice("look-theirs", 0, "theirs", "look-other", "Ann"));
         f.As<ChatLooksCh::UiPopupChattingBubbleTouch>()->SetContent(message, {});
       }},
  };
  looks[typeid(ChatLooksCh::UiPopupSelectMegaphone)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<ChatLooksCh::UiPopupSelectMegaphone>()->SetContents(nullptr); }},
  };
  looks[typeid(ChatLooksCh::UiChattingGuildMemberSelect)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto guild = std::make_shared<ChatLooksP::Guild>();
         // The same 7 goes into the MyGuild record below, which ties the player to this guild.
         guild->guild_id = 7;
         // Five names, so the ranks 5 and 1 given to the members below both lie within the list.
         guild->rank_names = {"Rookie", "Member", kLongText, "Officer", "Leader"};
         std::vector<ChatLooksP::AccountSummary> members(2);
         members[0].name = kLongText;
         members[0].account_id = "m1";
         members[0].guild_rank = 5;
         members[1].name = "Bo";
         members[1].account_id = "m2";
         members[1].guild_rank = 1;
         Zov::Data::Manager::UpdateSourceData({std::make_shared<ChatLooksP::MyGuild>(7, 5), guild,
                                               std::make_shared<ChatLooksP::GuildMemberList>(members)});
         f.As<ChatLooksCh::UiChattingGuildMemberSelect>()->SetContent(nullptr);
       }},
  };
}

// Constructed during static initialization; it hands over the function that fills the map, which
// nothing else here calls.
const LookArea kChatLookArea(&AddChatLooks);

}  // namespace
}  // namespace UiWidgetsTest
