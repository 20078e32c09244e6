// The conversation node as a room list entry and the new-message popup run
// it: a room the store holds opens at once; a room it does not know has the
// recent rooms asked for first and opens once they came, or not at all when
// they did not; the conversation already on top is left as it is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "navigation/shortcut/nodes/mail_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "screens/chat/chat_frame_types.h"
#include "screens/chat/messenger_chat_frames.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/messenger/ui_messenger.h"
#include "screens/mail/messenger/ui_messenger_room_list.h"

namespace MessengerNodeTest {
namespace {

using Engine::Ref;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
using Page = Zov::Scene::Ui::Content::Mail::Messenger::UiMessenger;
using V = std::vector<std::string>;

constexpr const char* kRooms = "/api/user/account/private_message/get_recent";
constexpr const char* kMessages = "/api/user/account/private_message/get_list";

// Each test drives the shared page fixture: it sets the server's replies in answers by path, runs
// something, then reads the requests made with TakeCalls. Because TakeCalls also empties the
// record, a test has to call it before the step it wants to judge.
class MessengerNodeTest : public MailTest::MailFixture {
 protected:
  std::vector<std::string> MoreFrameNames() const override { return {"UiMessenger"}; }
  void SetUp() override {
    MailFixture::SetUp();
    Zov::Scene::Ui::Content::Chatting::LinkChatFrameTypes();
    Zov::Scene::Ui::Content::Chatting::InstallMessengerChatFrames();
    // What the client installs at its start: a screen's node runs for real.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [](const std::string& node, const std::string& value) {
      // A name that finds no node is passed over silently, so a mistyped node would show up as a
      // page that does not open.
      if (auto found = Shortcut::GetByFullName(node)) found->SetValues({value}).Execute();
    };
    const std::string rooms = Asset("assets/devserver/web/api/user/account/private_message/get_recent.json");
    // Puts a success status in front of the sample's own fields: everything up to and including
    // the first brace is cut and replaced, so {"a":1} would become {"status":0,"a":1}.
    answers[kRooms] = "{\"status\":0," + rooms.substr(rooms.find('{') + 1);
    answers[kMessages] = R"({"status":0,"message_list":[]})";
  }
  // Fills the store with the sample's rooms and drops the request that did it, so a later
  // TakeCalls shows only what the node itself asked for.
  void LoadRooms() {
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MessengerGetRooms>());
    Settle();
    TakeCalls();
  }
  // Gathers every reported end in a list instead of one flag, so comparing with a single "ok"
  // fails for a run that never ends as well as for one that ends twice. The callback is added
  // before Execute, which catches an end reported during that call.
  V Run(const std::string& roomId) {
    V ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiMessenger");
    EXPECT_TRUE(node);
    if (!node) return ends;
    node->SetValues({roomId})
        .AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    return ends;
  }
};

TEST_F(MessengerNodeTest, AKnownRoomOpensAtOnceFromItsEntryAndAgainOnTopIsLeftAsItIs) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  namespace MR = Zov::Scene::Ui::Content::Mail::MessengerRoomList;
  auto rooms = Zov::UI_::OpenContent<MR::UiMessengerRoomList>();
  ASSERT_TRUE(rooms);
  rooms->SetData("private_message");
  Settle();
  StepFrames(3);
  // Stays null when the list has no entry for the room, and the assertion below then stops the
  // test before the tap uses it.
  Ref<MR::UiFrameMessengerRoomItem> vega;
  for (const auto& item : rooms->Items()) {
    if (item->RoomId() == "acc-vega") vega = item;
  }
  ASSERT_TRUE(vega);
  TakeCalls();
  Tap(vega->buttonOpen);
  Settle();
  auto page = Zov::UI_::GetTopContent<Page>();
  ASSERT_TRUE(page) << "the entry's node opened the conversation";
  EXPECT_EQ(page->RoomId(), "acc-vega");
  EXPECT_EQ(TakeCalls(), V{kMessages}) << "a cached room asks for its messages, not for the rooms";

  // Asks for a different room than the open one on purpose: the run succeeds, yet the page still
  // shows acc-vega, so it does not switch rooms.
  EXPECT_EQ(Run("acc-kestrel"), V{"ok"});
  EXPECT_TRUE(TakeCalls().empty()) << "the conversation on top: the run ends at once";
  EXPECT_EQ(Zov::UI_::GetTopContent<Page>()->RoomId(), "acc-vega");
}

TEST_F(MessengerNodeTest, AnUnknownRoomHasTheRecentRoomsAskedForFirstAndOpensOnlyWhenTheyCame) {
  LoadRooms();
  // Replaces the reply only after LoadRooms has succeeded, so the store already has rooms and just
  // acc-new is missing from it.
  answers[kRooms] = R"({"status":1012})";
  EXPECT_EQ(Run("acc-new"), V{"ok"}) << "a failed request still ends the run";
  EXPECT_EQ(TakeCalls(), V{kRooms});
  EXPECT_FALSE(Zov::UI_::GetTopContent<Page>()) << "no rooms, no page";

  // This time the request succeeds but brings no rooms, which separates a failed answer from one
  // that merely lacks the room.
  answers[kRooms] = R"({"status":0,"recent_message":{}})";
  EXPECT_EQ(Run("acc-new"), V{"ok"});
  EXPECT_EQ(TakeCalls(), V{kRooms}) << "the room is still unknown: no message request";
  auto page = Zov::UI_::GetTopContent<Page>();
  ASSERT_TRUE(page) << "the page opens on the id whether or not the room came";
  EXPECT_EQ(page->RoomId(), "acc-new");
  // With no room record there is no name to show, so the label stays empty.
  EXPECT_EQ(page->labelName->text(), "");
}

}  // namespace
}  // namespace MessengerNodeTest
