// The private-message rooms as the mailbox opens them: newest conversation
// first, an entry opening its conversation, read-all only with unread rooms,
// and leaving the selected rooms (a locked room is never selectable).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/store/categories/messenger.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/sprite_cache.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "screens/mail/mail_fixture.h"
#include "core/ui/template_file.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "screens/mail/messenger/ui_messenger_room_list.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace MessengerRoomListTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Result;
namespace MR = Zov::Scene::Ui::Content::Mail::MessengerRoomList;
using V = std::vector<std::string>;

// These paths are used both as keys for the canned answers and as the names under which sent
// requests are recorded. The tests fetch the rooms into the store, let the page build its entries,
// and then tap buttons and compare what was sent, shown or opened. An entry is looked up by its
// room id, and a request's effect can be checked once Settle has run.
constexpr const char* kRooms = "/api/user/account/private_message/get_recent";
constexpr const char* kLeave = "/api/user/account/private_message/leave";
constexpr const char* kReadAllRooms = "/api/user/account/private_message/read_all";

class MessengerRoomListTest : public MailTest::MailFixture {
 protected:
  // The development server's two rooms: Vega's with two unread messages,
  // Kestrel's read and locked.
  Ref<MR::UiMessengerRoomList> OpenRooms(bool sample = true) {
    // The sample file holds the answer's fields without a status, so its first brace is replaced:
    // {"a":1} becomes {"status":0,"a":1}. With sample false, the answer is a success that lists no
    // rooms.
    const std::string rooms = Asset("assets/devserver/web/api/user/account/private_message/get_recent.json");
    answers[kRooms] = sample ? "{\"status\":0," + rooms.substr(rooms.find('{') + 1) : R"({"status":0,"recent_message":{}})";
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    auto page = Zov::UI_::OpenContent<MR::UiMessengerRoomList>();
    if (page) page->SetData("private_message");
    // Opening the page sends its own request for the rooms; the entries can be counted after that
    // answer is in and some frames have run.
    Settle();
    StepFrames(3);
    return page;
  }
  // Gives an empty Ref when no entry holds the room.
  static Ref<MR::UiFrameMessengerRoomItem> Entry(const Ref<MR::UiMessengerRoomList>& page, const std::string& id) {
    for (const auto& item : page->Items()) {
      if (item->RoomId() == id) return item;
    }
    return {};
  }
  // Takes the parents into account too: a part of a hidden entry does not count as shown.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A missing entry, profile or icon reads as no portrait, so a false result alone does not tell
  // which of them is absent.
  static bool PortraitShown(const Ref<MR::UiFrameMessengerRoomItem>& item) {
    const auto icon = item && item->commanderProfile ? item->commanderProfile->IconProfile() : nullptr;
    return icon && icon->sceneObject()->activeSelf();
  }
};

TEST_F(MessengerRoomListTest, RoomsShowNewestFirstAndAnEntryOpensItsConversation) {
  auto page = OpenRooms();
  ASSERT_TRUE(page);
  EXPECT_NE(std::find(calls.begin(), calls.end(), kRooms), calls.end()) << "opening asks for the rooms";
  ASSERT_EQ(page->Items().size(), 2u);
  EXPECT_EQ(page->Items()[0]->RoomId(), "acc-vega") << "the newest conversation first";
  EXPECT_FALSE(Shown(page->labelEmpty));
  auto vega = Entry(page, "acc-vega");
  auto kestrel = Entry(page, "acc-kestrel");
  EXPECT_TRUE(Shown(vega->spriteRedDot));
  EXPECT_FALSE(Shown(kestrel->spriteRedDot));
  EXPECT_TRUE(Shown(kestrel->spriteLock));
  // The stored message goes on with "minutes, bring the cruisers."; "Rally at the gate in ten
  // minut" is exactly 30 characters, so the cut falls inside a word and the dots come after it.
  EXPECT_EQ(vega->labelDescription->text(), Widgets::EscapeMarkup("Rally at the gate in ten minut..."))
      << "the last message cut after 30 characters";
  EXPECT_EQ(page->labelCenterButton->text(), "Read all");

  shortcutRuns.clear();
  Tap(vega->buttonOpen);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0], (std::pair<std::string, std::string>{"Zov.Shortcut.Node.OpenUiMessenger", "acc-vega"}));

  // Clears the requests made by opening, so that the comparison below proves read-all is the one
  // request this tap sends.
  TakeCalls();
  Tap(page->buttonCenter);
  Settle();
  EXPECT_EQ(TakeCalls(), V{kReadAllRooms}) << "a room is unread: read all is sent";
}

TEST_F(MessengerRoomListTest, LeavingSendsTheSelectedPartnersAndALockedRoomCannotBeSelected) {
  auto page = OpenRooms();
  ASSERT_TRUE(page);
  // Outside select mode the left button enters it; inside, the same button asks to delete the
  // selected rooms.
  Tap(page->buttonLeft);
  ASSERT_TRUE(page->IsSelectMode());
  EXPECT_EQ(page->labelRightButton->text(), "Cancel");
  auto vega = Entry(page, "acc-vega");
  auto kestrel = Entry(page, "acc-kestrel");
  EXPECT_FALSE(Shown(kestrel->toggleSelect));
  EXPECT_TRUE(Shown(kestrel->widgetDisableSelect));

  shortcutRuns.clear();
  Tap(kestrel->buttonOpen);
  EXPECT_TRUE(shortcutRuns.empty()) << "in select mode a touch never opens the conversation";

  Tap(page->buttonLeft);
  // The whole toast list is compared, so this also shows that touching the locked entry a moment
  // ago raised no toast.
  EXPECT_EQ(ui->toasts, V{"Select the mails to delete first."});
  EXPECT_EQ(ui->OpenBoxCount(), 0u);

  // Select all marks every room that can go: the locked one stays out.
  Tap(page->buttonCenter);
  EXPECT_TRUE(vega->Select());
  EXPECT_FALSE(kestrel->Select());
  EXPECT_EQ(page->labelCenterButton->text(), "Clear");
  TakeCalls();
  Tap(page->buttonLeft);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "Some of these mails are unread. Delete them anyway?") << "Vega's room is unread";
  ui->CloseLast(Result::Ok);
  // Checked before Settle: select mode ends with the Ok, without waiting for the server's answer.
  EXPECT_FALSE(page->IsSelectMode()) << "left at once";
  Settle();
  // The closing bracket is part of the match, so a second id after Vega's, such as Kestrel's,
  // would fail it.
  EXPECT_NE(BodyOf(kLeave).find(R"("target_account_ids":["acc-vega"])"), std::string::npos) << BodyOf(kLeave);
}

TEST_F(MessengerRoomListTest, WithoutRoomsTheListSaysSoAndSelectModeStaysOff) {
  auto page = OpenRooms(false);
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->labelEmpty));
  EXPECT_TRUE(page->Items().empty());
  TakeCalls();
  Tap(page->buttonLeft);
  EXPECT_FALSE(page->IsSelectMode());
  // With no rooms, the tap that would enter select mode raises one toast instead.
  EXPECT_EQ(ui->toasts.size(), 1u) << "the empty-list toast";
  Tap(page->buttonCenter);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing unread, nothing sent";
}

// A room the server lists without its partner (the guild room, or one first
// heard of by a message) takes an entry that showed a partner before: it
// shows no portrait of that partner.
TEST_F(MessengerRoomListTest, ARoomWithoutItsPartnerShowsNoPortraitOfTheEntrysLastRoom) {
  // The portraits come from the shared icon pool, whose templates this
  // fixture does not load by itself.
  std::map<std::string, std::shared_ptr<Engine::Template>> kept;
  // Stands in for the icon pool's loader: a ui_frame asset is read from its template file once and
  // kept by name for later requests, and other kinds of asset come back empty.
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [&kept](BundleDefine::bundleKind kind, const std::string& name) {
    if (kind != BundleDefine::bundleKind::ui_frame) return Engine::Ref<Engine::SceneObject>();
    auto& t = kept[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Engine::Ref<Engine::SceneObject>();
  };
  auto page = OpenRooms();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Items().size(), 2u);
  // Both entries must show a portrait first; otherwise its absence later would say nothing about
  // an entry being filled again.
  for (const auto& item : page->Items()) ASSERT_TRUE(PortraitShown(item)) << item->RoomId();
  const std::string rooms = Asset("assets/devserver/web/api/user/account/private_message/get_recent.json");
  // Puts a GUILD room in front of the sample's rooms: the text from "acc-vega" onwards is reused
  // and also supplies the closing braces. Vega wrote the room's last message, so a portrait taken
  // from the sender instead of the room's partner would show up here too.
  answers[kRooms] = R"({"status":0,"recent_message":{"GUILD":{"last_message":{"object_id":"pm-g-1",)"
                    R"("account_id":"acc-vega","sender_name":"Vega","time_stamp":1767099000,"message":"Muster.",)"
                    R"("chat_type":0},"unread_message_count":1,"lock":false},)" +
                    rooms.substr(rooms.find("\"acc-vega\""));
  // The page stays open and takes the new rooms from the store, which is how entries already in
  // use get filled with other rooms.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MessengerGetRooms>());
  Settle();
  StepFrames(2);
  ASSERT_EQ(page->Items().size(), 3u);
  auto guild = Entry(page, "GUILD");
  ASSERT_TRUE(guild);
  EXPECT_FALSE(PortraitShown(guild)) << "no partner, no portrait";
  // Vega's own entry must still have its portrait, so hiding portraits everywhere would not pass.
  EXPECT_TRUE(PortraitShown(Entry(page, "acc-vega")));
}

}  // namespace
}  // namespace MessengerRoomListTest
