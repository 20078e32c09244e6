// The bookmark popups opened from their asset templates and driven by taps:
// a bookmark added on a cell reaches the server's whole-list save, the list
// shows it newest first under its filter, and a delete confirmed in the
// Yes/No box saves the list without it. A full list refuses the add; guild
// flags are set and removed by their web calls (a late Yes removes the flag
// it was asked for), and only with the guild's permission. With the socket
// up, a row's tap jumps to its cell and a share reaches the chat.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/state/base/field_entities.h"
#include "data/state/local_records.h"
#include "data/state/signal_records.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/state/state_calls.h"
#include "net/socket/socket_seams.h"
#include "support/loopback_socket_session.h"
#include "ui/widgets/ui_popup_share.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/kit/x/xui_list_view.h"
#include "platform/widgets/widget.h"
#include "screens/field/bookmark/ui_popup_add_bookmark.h"
#include "screens/field/bookmark/ui_popup_bookmark.h"
#include "ui/framework/desc_elements.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_toggle_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace FieldBookmarkTest {
namespace {

namespace B = Zov::Scene::Ui::Content::Field::Bookmark;
namespace P = Zov::Data::Source::Packet;
namespace TTable = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

constexpr const char* kSave = "/api/commander/favorite_coordinate/set";
constexpr const char* kRead = "/api/commander/favorite_coordinate/get";

class BookmarkTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupAddBookmark", "UiPopupAddBookmarkAlliance", "UiPopupBookmark", "UiPopupShare"});
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(
        R"([{"KEY":"FAVORITE_LOCATION_MAX_COUNT","VALUE":"3"},{"KEY":"BOOKMARK_NAME_LIMIT","VALUE":"12"}])", false));
    ASSERT_TRUE(TTable::Manager::alliance_bookmark.LoadTable(
        R"([{"KEY":1,"ICON":"flag_attack","_NAME":100001},{"KEY":2,"ICON":"flag_defense","_NAME":100002},
            {"KEY":3,"ICON":"flag_support","_NAME":100003}])",
        false));
    // The bookmarks travel as one JSON text: the server keeps what it was
    // last given and answers it back.
    Zov::Net::Web::Protocol::InstallStateCalls();
    answers[kRead] = R"({"status":0,"favorite_coordinate_string":""})";
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      const std::string path = r.url.substr(r.url.find("/api"));
      const std::string data = ZovTest::WebCallData(r.body);
      calls.push_back(path);
      bodies.push_back(data);
      if (path == kSave) {
        const auto at = data.find("\"favorite_coordinate_string\":");
        stored = data.substr(at + 29, data.rfind('}') - at - 29);
        return ZovTest::FakeHttpClient::Ok(R"({"status":0,"favorite_coordinate_string":)" + stored + "}");
      }
      if (auto answer = answers.find(path); answer != answers.end()) return ZovTest::FakeHttpClient::Ok(answer->second);
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
  }
  void TearDown() override {
    TTable::Manager::game_config.dicData.Clear();
    TTable::Manager::alliance_bookmark.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  template <class Popup>
  Ref<Popup> Top() {
    return Zov::UI_::GetPopUp<Popup>();
  }
  // The simple popup on a cell, as a player without guild flag rights gets it.
  Ref<B::UiPopupAddBookmark> OpenAdd(int32_t x, int32_t y, const std::string& name) {
    B::OpenAddBookmark(x, y, name);
    StepFrames(25);
    return Top<B::UiPopupAddBookmark>();
  }
  // The two-tab popup on a cell, as a player with guild flag rights gets it.
  Ref<B::UiPopupAddBookmarkAlliance> OpenTwoTab(int32_t x, int32_t y, const std::string& name) {
    B::OpenAddBookmark(x, y, name);
    StepFrames(25);
    return Top<B::UiPopupAddBookmarkAlliance>();
  }
  void Add(int32_t x, int32_t y, const std::string& name, const Ref<XUIToggleButton> B::UiPopupAddBookmark::*kind) {
    auto popup = OpenAdd(x, y, "");
    ASSERT_TRUE(popup && popup->IsOpened());
    Type(popup->InputName, name);
    Tap(popup.Get()->*kind);
    Tap(popup->BtnOk);
    Settle();
  }
  std::vector<std::string> RowNames(const Ref<B::UiPopupBookmark>& list) {
    std::vector<std::string> names;
    for (const auto& item : list->ListView->ItemList()) {
      auto row = item.As<B::UiPopupBookmarkItem>();
      if (row && row->sceneObject()->activeSelf()) names.push_back(row->LabelName->text());
    }
    return names;
  }
  Ref<B::UiPopupBookmark> OpenList() {
    auto list = OpenPopup<B::UiPopupBookmark>(true, true);
    Settle();
    return list;
  }
  void Guild(int32_t rank) {
    auto mine = std::make_shared<P::MyGuild>();
    mine->guild_id = 7;
    mine->guild_rank = rank;
    Post({mine});
  }
  // A member of guild 7 of that rank, with the guild's permission masks in
  // (rank 5 then holds every permission, rank 1 none of the flag rights).
  void GuildWithMasks(int32_t rank) {
    Guild(rank);
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->permissions = {0, 0, 0, 0};
    Post({guild});
  }
  // The guild's one flag, of kind 1, on a cell.
  static void StandingFlag(int32_t x, int32_t y, const std::string& desc = "") {
    Zov::Data::Source::GuildFlag flag;
    flag.guild_id = 7;
    flag.x_pos = x;
    flag.y_pos = y;
    flag.flag_key = 1;
    flag.flag_desc = desc;
    Post({std::make_shared<Zov::Data::Source::GuildFlagList>(std::vector<Zov::Data::Source::GuildFlag>{flag})});
  }

  std::string stored;
};

TEST_F(BookmarkTest, ABookmarkIsAddedListedNewestFirstAndRemovedWithTheWholeListSavedEachTime) {
  Add(12, 345, "Ore belt", &B::UiPopupAddBookmark::ItemHostile);
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(B::UiPopupAddBookmark::kTextSaved));
  EXPECT_EQ(stored, R"("[{\"type\":3,\"name\":\"Ore belt\",\"posX\":12,\"posY\":345}]")");
  // An empty name is saved as the unnamed text.
  Add(20, 30, "", &B::UiPopupAddBookmark::ItemFriendly);
  ASSERT_EQ(Zov::Data::Manager::Field::Bookmarks()->List().size(), 2u);
  EXPECT_EQ(Zov::Data::Manager::Field::Bookmarks()->List()[1].name, ToLocalize(B::UiPopupAddBookmark::kTextUnnamed));

  auto list = OpenList();
  ASSERT_TRUE(list && list->IsOpened());
  EXPECT_EQ(RowNames(list), (std::vector<std::string>{ToLocalize(B::UiPopupAddBookmark::kTextUnnamed), "Ore belt"}));
  EXPECT_EQ(list->TextNum->text(), "2 / 3");
  // The hostile filter keeps the hostile one only.
  Tap(list->ItemHostile);
  EXPECT_EQ(RowNames(list), std::vector<std::string>{"Ore belt"});

  // Delete asks first; No keeps it, Yes removes it and saves the rest.
  auto row = list->ListView->GetItem(0).As<B::UiPopupBookmarkItem>();
  ui->boxes.clear();
  Tap(row->BtnDelete);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_EQ(RowNames(list), std::vector<std::string>{"Ore belt"});
  Tap(row->BtnDelete);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_TRUE(RowNames(list).empty());
  EXPECT_TRUE(list->LabelEmpty->sceneObject()->activeSelf());
  EXPECT_EQ(list->TextNum->text(), "1 / 3");
  EXPECT_EQ(stored, R"("[{\"type\":2,\"name\":\")" + ToLocalize(B::UiPopupAddBookmark::kTextUnnamed) +
                        R"(\",\"posX\":20,\"posY\":30}]")");
}

TEST_F(BookmarkTest, AFullListRefusesEvenACellAlreadyBookmarked) {
  Add(1, 1, "a", &B::UiPopupAddBookmark::ItemImportant);
  Add(2, 2, "b", &B::UiPopupAddBookmark::ItemImportant);
  Add(3, 3, "c", &B::UiPopupAddBookmark::ItemImportant);
  const std::string before = stored;
  TakeCalls();
  Add(3, 3, "renamed", &B::UiPopupAddBookmark::ItemHostile);
  EXPECT_EQ(ui->toasts.back(), ToLocalize(B::UiPopupAddBookmark::kTextListFull));
  EXPECT_EQ(stored, before);
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_FALSE(Top<B::UiPopupAddBookmark>()) << "the popup closes before the refusal";
}

TEST_F(BookmarkTest, RowsAlternateTheirColoursOverBookmarksAndFlagsAndShowPlayerTextAsText) {
  Add(1, 1, "[ff0000]x[-]", &B::UiPopupAddBookmark::ItemImportant);
  Add(2, 2, "b", &B::UiPopupAddBookmark::ItemFriendly);
  Zov::Data::Source::GuildFlag flag;
  flag.guild_id = 7;
  flag.x_pos = 40;
  flag.y_pos = 41;
  flag.flag_key = 3;
  flag.flag_desc = "Rally";
  Post({std::make_shared<Zov::Data::Source::GuildFlagList>(std::vector<Zov::Data::Source::GuildFlag>{flag})});
  auto list = OpenList();
  ASSERT_EQ(list->ListView->GetItemCount(), 3);
  const char* colours[] = {"533C1EFF", "132232FF", "533C1EFF"};
  for (int i = 0; i < 3; ++i) {
    auto row = list->ListView->GetItem(i).As<B::UiPopupBookmarkItem>();
    EXPECT_EQ(row->BackGround->color, *XUIColorList::FromHex(colours[i])) << i;
  }
  auto flagRow = list->ListView->GetItem(2).As<B::UiPopupBookmarkItem>();
  ASSERT_TRUE(flagRow->guildFlag());
  EXPECT_EQ(flagRow->Icon->spriteName, "flag_support");
  EXPECT_EQ(flagRow->LabelCoordination->text(), "X 40 : Y 41");
  // The markup a player typed is shown, not obeyed.
  auto first = list->ListView->GetItem(1).As<B::UiPopupBookmarkItem>();
  EXPECT_EQ(first->LabelName->text(), Widgets::EscapeMarkup("[ff0000]x[-]"));
  // Under the guild filter only the flag, and its own empty notice when there is none.
  Tap(list->ItemAlliance);
  EXPECT_EQ(RowNames(list), std::vector<std::string>{"Rally"});
  Post({std::make_shared<Zov::Data::Source::GuildFlagList>(std::vector<Zov::Data::Source::GuildFlag>{})});
  StepFrames(2);
  EXPECT_TRUE(RowNames(list).empty());
  EXPECT_EQ(list->LabelEmpty->text(), ToLocalize(B::UiPopupBookmark::kTextEmptyFlags));
}

TEST_F(BookmarkTest, GuildFlagsAreSetAndRemovedByTheirCallsFromTheTwoTabPopup) {
  GuildWithMasks(5);
  StandingFlag(12, 345);

  auto popup = OpenTwoTab(12, 345, "Front");
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_TRUE(popup->IsTabAllianceFlag());
  EXPECT_TRUE(popup->BtnDelete->isEnabled()) << "a flag stands on the cell";
  Tap(popup->ItemSupport);
  EXPECT_EQ(popup->bookmark_type, 3);
  TakeCalls();
  Tap(popup->BtnOk);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/guild_flag/set"});
  EXPECT_NE(bodies.back().find(R"("x_pos":12,"y_pos":345,"flag_key":3,"flag_desc":"Front")"), std::string::npos)
      << bodies.back();

  // The bookmark tab stores a personal bookmark and disables delete.
  popup = OpenTwoTab(12, 345, "Front");
  ASSERT_TRUE(popup);
  Tap(popup->TabSelect->ToggleGroup->Toggles().at(1)->button);
  EXPECT_FALSE(popup->IsTabAllianceFlag());
  EXPECT_TRUE(popup->WidgetBookmark->sceneObject()->activeSelf());
  EXPECT_FALSE(popup->BtnDelete->isEnabled());
  EXPECT_FALSE(popup->WidgetAllianceFlag->sceneObject()->activeSelf());
  Tap(popup->ItemFriendly);
  Tap(popup->BtnOk);
  Settle();
  ASSERT_EQ(Zov::Data::Manager::Field::Bookmarks()->List().size(), 1u);
  EXPECT_EQ(Zov::Data::Manager::Field::Bookmarks()->List()[0].type, 2);

  // Removing the flag asks first and sends the cell.
  popup = OpenTwoTab(12, 345, "Front");
  TakeCalls();
  ui->boxes.clear();
  Tap(popup->BtnDelete);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/guild_flag/remove"});
  EXPECT_NE(bodies.back().find(R"("x_pos":12,"y_pos":345)"), std::string::npos) << bodies.back();
}

TEST_F(BookmarkTest, CopyPutsTheCellOnTheClipboardAndGuildlessShareLinesCarryTheKindTag) {
  struct Case {
    Ref<XUIToggleButton> B::UiPopupAddBookmark::*kind;
    const char* tag;
  };
  EXPECT_EQ(B::ShareLine(12, 345, 3), "{@string/300570} 12:345 ([ff0000]{@string/103166}[-])");
  EXPECT_EQ(B::ShareLine(1, 2, 2), "{@string/300570} 1:2 ([00ff00]{@string/103165}[-])");
  for (int kind : {1, 4, 8, 0}) EXPECT_EQ(B::BookmarkTypeTag(kind), "[ffffff]{@string/103164}[-]") << kind;
  auto popup = OpenAdd(12, 345, "x");
  Tap(popup->BtnCopy);
  EXPECT_EQ(Engine::Clipboard::text(), "X : 12, Y : 345");
  EXPECT_EQ(ui->toasts.back(), ToLocalize(B::UiPopupAddBookmark::kTextCopied));
  EXPECT_EQ(popup->LabelCoordinates->text(), "X 12 : Y 345");
}

// A flag row's delete needs the guild's flag permission: without it an OK
// box says so and nothing is sent.
TEST_F(BookmarkTest, DeletingAFlagWithoutThePermissionIsRefusedByABox) {
  GuildWithMasks(1);
  StandingFlag(40, 41, "Rally");
  auto list = OpenList();
  ASSERT_TRUE(list && list->IsOpened());
  Tap(list->ItemAlliance);
  auto row = list->ListView->GetItem(0).As<B::UiPopupBookmarkItem>();
  ASSERT_TRUE(row && row->guildFlag());
  TakeCalls();
  ui->boxes.clear();
  Tap(row->BtnDelete);
  Settle();
  ASSERT_EQ(ui->boxes.size(), 1u);
  EXPECT_FALSE(ui->boxes[0].yesNo);
  EXPECT_EQ(ui->boxes[0].message, ToLocalize(B::UiPopupBookmark::kTextNoPermission));
  EXPECT_TRUE(TakeCalls().empty());
}

// The flag's delete confirmed after its popup went and was opened again on
// another cell: the flag the player confirmed is removed, and the popup now
// showing the other cell stays.
TEST_F(BookmarkTest, AFlagDeleteConfirmedLateRemovesTheFlagItWasAskedFor) {
  GuildWithMasks(5);
  StandingFlag(12, 345);
  auto popup = OpenTwoTab(12, 345, "Front");
  ASSERT_TRUE(popup && popup->IsOpened());
  ui->boxes.clear();
  Tap(popup->BtnDelete);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  Tap(popup->BtnClose);
  StepFrames(25);
  auto other = OpenTwoTab(1, 2, "Elsewhere");
  ASSERT_TRUE(other && other->IsOpened());
  TakeCalls();
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/commander/guild_flag/remove"});
  EXPECT_NE(bodies.back().find(R"("x_pos":12,"y_pos":345)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(other->IsOpened());
}

// With the socket up: a row's tap jumps to its cell and closes the list; a
// share goes to the chat, to everyone without a guild, else where the
// player picks.
class BookmarkSocketTest : public BookmarkTest {
 protected:
  void SetUp() override {
    BookmarkTest::SetUp();
    auto& store = Zov::Net::Socket::Store();
    store.ProfileURL = [] { return std::string(); };
    store.MakeChatParam = [](const std::string&) { return std::string("{}"); };
    ASSERT_TRUE(socket.Connect());
  }
  void TearDown() override {
    socket.Disconnect();
    BookmarkTest::TearDown();
  }
  std::vector<std::string> Received(int32_t type, size_t expected) { return socket.Received(type, expected); }
  static constexpr int32_t kShortCut = 1090;
  static constexpr int32_t kChat = 1050;
  ZovTest::LoopbackSocketSession socket{[this](double dt) { StepFrame(dt); }};
};

TEST_F(BookmarkSocketTest, ARowsTapJumpsToItsCellAndClosesTheList) {
  Add(40, 41, "Ore belt", &B::UiPopupAddBookmark::ItemHostile);
  auto list = OpenList();
  ASSERT_TRUE(list && list->IsOpened());
  auto row = list->ListView->GetItem(0).As<B::UiPopupBookmarkItem>();
  ASSERT_TRUE(row && row->bookmark());
  Tap(row);
  EXPECT_EQ(Received(kShortCut, 1), std::vector<std::string>{R"({"type":1090,"location":[40,41],"entity_id":""})"});
  EXPECT_FALSE(list->IsOpened());
}

TEST_F(BookmarkSocketTest, AShareGoesToEveryoneWithoutAGuildElseWhereThePlayerPicks) {
  const std::string line = B::ShareLine(12, 345, 1);
  const std::string sent = R"({"type":1050,"chat_type":%d,"message":")" + line +
                           R"(","profile_image":"","param":"{}"})";
  auto chatOf = [&](int type) {
    std::string text = sent;
    text.replace(text.find("%d"), 2, std::to_string(type));
    return text;
  };
  auto popup = OpenAdd(12, 345, "x");
  ASSERT_TRUE(popup);
  ui->toasts.clear();
  Tap(popup->BtnShare);
  EXPECT_EQ(Received(kChat, 1), std::vector<std::string>{chatOf(0)});
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(B::UiPopupAddBookmark::kTextShared)});

  Guild(1);
  for (const bool toGuild : {false, true}) {
    SCOPED_TRACE(toGuild ? "guild" : "everyone");
    socket.server.ClearReceived();
    popup = OpenAdd(12, 345, "x");
    ASSERT_TRUE(popup);
    Tap(popup->BtnShare);
    StepFrames(25);
    auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShare>();
    ASSERT_TRUE(box && box->IsOpened());
    EXPECT_EQ(box->labelDescription->text(), ToLocalize(B::UiPopupAddBookmark::kTextShareBox));
    Tap(toGuild ? box->buttonShareGuild : box->buttonShareAll);
    EXPECT_EQ(Received(kChat, 1), std::vector<std::string>{chatOf(toGuild ? 1000 : 0)});
    popup->Close();
    StepFrames(25);
  }
}

// A list row's share always asks where, sends the row's line to the chat
// picked and says nothing more.
TEST_F(BookmarkSocketTest, ARowsShareAsksWhereAndSendsItsLine) {
  Add(40, 41, "Ore belt", &B::UiPopupAddBookmark::ItemHostile);
  Guild(1);
  auto list = OpenList();
  ASSERT_TRUE(list && list->IsOpened());
  auto row = list->ListView->GetItem(0).As<B::UiPopupBookmarkItem>();
  ASSERT_TRUE(row);
  ui->toasts.clear();
  Tap(row->BtnShare);
  StepFrames(25);
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShare>();
  ASSERT_TRUE(box && box->IsOpened());
  Tap(box->buttonShareGuild);
  EXPECT_EQ(Received(kChat, 1), std::vector<std::string>{R"({"type":1050,"chat_type":1000,"message":")" +
                                                         B::ShareLine(40, 41, 3) +
                                                         R"(","profile_image":"","param":"{}"})"});
  EXPECT_EQ(ui->toasts, std::vector<std::string>{});
}

// A guild member without the right to set flags gets the simple popup.
TEST_F(BookmarkTest, AGuildMemberWithoutTheFlagRightGetsTheSimplePopup) {
  GuildWithMasks(1);
  B::OpenAddBookmark(12, 345, "Front");
  StepFrames(25);
  EXPECT_FALSE(Top<B::UiPopupAddBookmarkAlliance>());
  auto popup = Top<B::UiPopupAddBookmark>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->LabelCoordinates->text(), "X 12 : Y 345");
}

}  // namespace
}  // namespace FieldBookmarkTest
