/*
 * Builds a chat page on a fixed clock with an emptied data store, one player account and a small
 * chat configuration, and gives tests helpers to drive the page and read it back. Messages reach
 * the store by two routes: Say writes a notice straight in, while Connect wires the socket layer
 * so that records decoded from server frames are passed on to the same store. A guild or a
 * connection is optional and is added by the test after SetUp, usually before OpenChat. Rows is
 * the base of the reading side, and Texts and LastBubble filter what it returns.
 */
#pragma once
// The chat page as the client opens it: the common frames, the chat store
// with the player's account, the chat settings, and the socket connected to
// a loopback server, so what the page sends and what the server says travel
// as real frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/time/timer.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/socket/notice_messages.h"
#include "data/state/state_seams.h"
#include "data/state/social/chat_state.h"
#include "data/store/categories/common.h"
#include "data/store/local/chat_param.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "net/net_seams.h"
#include "net/socket/socket_manager.h"
#include "net/socket/socket_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "support/loopback_socket_server.h"
#include "screens/chat/chatting_frames.h"
#include "screens/chat/ui_chatting.h"
#include "screens/chat/ui_frame_chatting_list.h"
#include "screens/chat/ui_frame_speech_bubble.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace ChatTest {

using Engine::Ref;
namespace Ch = Zov::Scene::Ui::Content::Chatting;
namespace P = Zov::Data::Source::Packet;

constexpr int64_t kChatNow = 1'700'000'000;
constexpr uint16_t kChatRequest = 1050;
constexpr uint16_t kChatNotice = 2006;
// The account SetUp stores; Notice gives this id to the sender "me", so such a line belongs to the
// player.
constexpr const char* kMe = "acc-me";

class ChatFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  // Frames a test builds itself (stand-ins of pages of other areas).
  virtual std::vector<std::shared_ptr<Engine::Template>> ExtraBuiltFrames() const { return {}; }
  void SetUp() override {
    CommonFixture::SetUp();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kChatNow));
    // SetUp runs on the finished object, so a derived fixture's ExtraBuiltFrames is the one called
    // here.
    Open({"UiChatting", "UiPopupChattingBubbleTouch", "UiPopupSelectMegaphone", "UiChattingGuildMemberSelect",
          "MessageBox", "UiMainFrameChat"},
         ExtraBuiltFrames());
    // Emptied before the account goes in below, so the account is the record a test starts from.
    Zov::Data::Manager::Reset();
    auto& state = Zov::Data::StateSeamsOf();
    // Both reports accept whatever arguments they are called with and do nothing.
    state.ReportTriggerLevel = [](auto&&...) {};
    state.ReportTriggerActivated = [](auto&&...) {};
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(
        R"([{"KEY":"CHAT_MAX_COUNT","VALUE":"99"},{"KEY":"CHAT_MIN_LEVEL","VALUE":"0"},
            {"KEY":"CHAT_WARNING_MIN_TIME","VALUE":"3"},{"KEY":"CHAT_CANCEL_TIME","VALUE":"120"},
            {"KEY":"CHAT_WARNING_TOTAL_COOLTIME","VALUE":"30"}])",
        false));
    auto account = std::make_shared<P::Account>();
    account->account_id = kMe;
    account->server_id = 3;
    Zov::Data::Manager::UpdateSourceData({account});
  }
  void TearDown() override {
    // The connection is dropped first, while the store and the server member still exist; the base
    // class, set up first, is torn down last.
    Zov::Net::Socket::Manager::Disconnect();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Passing false still sends both records, but with guild id 0; the rank stays 5 either way.
  void JoinGuild(bool in) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = in ? 7 : 0;
    guild->short_name = "SG";
    guild->master_name = "Boss";
    // As a bit mask, -1 has every bit set, so these entries withhold no permission.
    guild->permissions = {-1, -1, -1, -1};
    guild->rank_names = {"Rookie", "Member", "Elite", "Officer", "Leader"};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(in ? 7 : 0, 5), guild});
  }
  // The socket logged in to the loopback server; notices become store records.
  void Connect() {
    auto& store = Zov::Net::Socket::Store();
    store.TcpUrl = [] { return std::string("127.0.0.1"); };
    // The port is asked for when the socket layer needs it, not copied here.
    store.TcpPort = [this] { return static_cast<int32_t>(server.Port()); };
    // The line's parameter as the client makes it (start-up installs the same).
    store.MakeChatParam = [](const std::string& message) {
      return Zov::Data::Local::ChattingMessage::Source::ChatParam::MakeChatParam(message);
    };
    Zov::Net::Seams().AccountUserId = [] { return std::string("user-1"); };
    // The net layer hands over its own record type, so each one is cast to the type the store
    // takes, in the order received.
    Zov::Net::Seams().UpdateSourceData = [](const Zov::Net::NetSeams::Records& records) {
      Zov::Data::SourceDatas sources;
      for (const auto& r : records) sources.push_back(std::dynamic_pointer_cast<Zov::Data::ISourceData>(r));
      Zov::Data::Manager::UpdateSourceData(sources);
    };
    Zov::Net::Socket::Manager::IsAuthorized(true);
    bool connected = false;
    Zov::Net::Socket::Manager::ObservableConnect().Subscribe([&](const bool& ok) { connected = ok; });
    // The result arrives only while frames run, so the wait has to pump them.
    ASSERT_TRUE(Pump([&] { return connected; }));
    // Forgets the frames of the login, so that Sent reports only what the test causes afterwards.
    server.ClearReceived();
  }
  // Returns false on a time-out instead of failing the test, so the caller has to assert the
  // result. A condition that already holds returns true without stepping a frame.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    // The limit is real time, independent of the game clock that SetUp fixes.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Game time outruns real time here: 100 turns step 2 seconds of frames but sleep only about
      // 30 ms.
      StepFrame(0.02);
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    return true;
  }
  // JSON bodies of the frames with this id, in the order the server lists them; empty if none has
  // arrived yet.
  std::vector<std::string> Sent(uint16_t id) const {
    std::vector<std::string> out;
    for (const auto& frame : server.Received()) {
      if (frame.id == id) out.push_back(frame.json);
    }
    return out;
  }
  // A chat notice as the server sends it, into the store directly.
  static std::shared_ptr<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY> Notice(const std::string& id, int32_t type,
                                                                                const std::string& text,
                                                                                const std::string& sender,
                                                                                int64_t time = kChatNow) {
    auto n = std::make_shared<Zov::Net::Socket::Protocol::CHAT_MESSAGE_NOTIFY>();
    n->object_id = id;
    n->chat_type = type;
    n->message = text;
    // "me" becomes kMe, while a sender "Ann" becomes "acc-Ann"; the displayed name stays as given.
    n->account_id = sender == "me" ? std::string(kMe) : "acc-" + sender;
    n->sender_name = sender;
    n->timestamp = time;
    n->language = "ENG";
    return n;
  }
  static void Say(const std::string& id, int32_t type, const std::string& text, const std::string& sender,
                  int64_t time = kChatNow) {
    Zov::Data::Manager::UpdateSourceData({Notice(id, type, text, sender, time)});
  }
  Ref<Ch::UiChatting> OpenChat(const std::string& group = "") {
    auto page = Zov::UI_::OpenContent<Ch::UiChatting>(std::string("Chat"));
    // Chosen before the frames are stepped, so they already run with that group; an empty group
    // keeps the page's own choice.
    if (page && !group.empty()) page->SetVieMessageGroup(group);
    StepFrames(3);
    return page;
  }
  // The live rows of the list that show, in row order, as the player reads them.
  static std::vector<Ref<DevKit_::ScrollView_::IScrollViewItem>> Rows(const Ref<Ch::UiChatting>& page) {
    std::vector<Ref<DevKit_::ScrollView_::IScrollViewItem>> rows;
    auto sv = page->chattingList->ScrollView();
    auto items = sv->ActivateItems();
    // Sorted by index because the order of the active items is not relied on.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
    for (const auto& item : items) {
      // Hidden rows drop out, so a position in the result is not the item's index: with 0 and 2
      // shown and 1 hidden, item 2 comes back at position 1.
      if (item.Instance && item.Instance->sceneObject()->activeInHierarchy()) rows.push_back(item.Instance);
    }
    return rows;
  }
  static std::string Plain(const Ref<Widgets::Label>& label) {
    // A missing label reads "(none)", which keeps it distinct from a label with empty text.
    return label ? Widgets::ParseMarkup(label->text(), true).plain : std::string("(none)");
  }
  // The text of each live row: a bubble's text, a cancelled item's notice.
  static std::vector<std::string> Texts(const Ref<Ch::UiChatting>& page) {
    std::vector<std::string> out;
    for (const auto& row : Rows(page)) {
      // Rows of other kinds add nothing, so the result can be shorter than that of Rows.
      if (auto b = row.As<Ch::UiFrameSpeechBubble>()) out.push_back(Plain(b->labelContents));
      else if (auto c = row.As<Ch::UiFrameCancelMessage>()) out.push_back("cancelled: " + Plain(c->labelMessage));
      else if (auto t = row.As<Ch::UiFrameSpeechBubbleTranslate>()) out.push_back("translated: " + Plain(t->labelTranslate));
    }
    return out;
  }
  static Ref<Ch::UiFrameSpeechBubble> LastBubble(const Ref<Ch::UiChatting>& page) {
    auto rows = Rows(page);
    // Searches from the end and passes over rows that are not bubbles; an empty Ref means there is
    // none.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
      if (auto b = it->As<Ch::UiFrameSpeechBubble>()) return b;
    }
    return {};
  }
  // Does not wait for the server; a test that checks Sent should Pump until the frame is there.
  void TypeAndSend(const Ref<Ch::UiChatting>& page, const std::string& text) {
    Type(page->inputZone->inputChat, text);
    Tap(page->inputZone->buttonSend);
  }
  template <class C>
  static bool Shown(const Ref<C>& c) {
    // Counts hidden parents too: an active widget under an inactive one is not shown.
    return c && c->sceneObject()->activeInHierarchy();
  }

  ZovTest::LoopbackSocketServer server;
};

}  // namespace ChatTest
