// The command ring's buttons that open pages of the screen libraries above
// the ring, tapped as a player taps them: the battery page on its module from
// the battery slot's level of the command centre (a toast below it), the
// guild help page and the guild entry page filled as they open, the member
// page on the members the server just told, and the box that asks for a
// guild first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/guild_records.h"
#include "data/records/module_records.h"
#include "data/state/base/module_data.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/local/toast_message.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "data/tables/commander_tables.h"
#include "screens/base/lobby/lobby_ring_fixture.h"
#include "screens/commander/skins/ui_skin.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/help/ui_guild_support.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/nuclear/battery/ui_nuclear_battery_equip.h"
#include "ui/widgets/message_box.h"

namespace LobbyRingTest {
namespace {

namespace LobbyRingPagesP = Zov::Data::Source::Packet;
using LobbyRingPagesBT = LobbyRingButtonType;
using LobbyRingPagesV = std::vector<std::string>;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Content::Guild::UiGuildCreateAndList;
using Zov::Scene::Ui::Content::Guild::UiGuildSupport;
using Zov::Scene::Ui::Content::Guild::UiGuildSupportItem;
using Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMember;
using Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMemberContainer;
using Zov::Scene::Ui::Content::Module::Nuclear::UiNuclearBatteryEquip;

constexpr const char* kLobbyRingPagesMembers = "/api/guild/members";

class LobbyRingPagesTest : public LobbyRingFixture {
 protected:
  std::vector<std::string> RingPageFrames() const override {
    return {"UiNuclearBatteryEquip", "UiGuildSupport", "UiGuildCreateAndList", "UiGuildSearch", "UiGuildMember",
            "UiSkin"};
  }
  void TearDown() override {
    DrainToasts();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::skill_buffsp2_list.dicData.Clear();
    Zov::Table::Manager::skin_category.dicData.Clear();
    Zov::Table::Manager::skin_kind.dicData.Clear();
    LobbyRingFixture::TearDown();
  }
  // The title the content shell shows over a page.
  template <class T>
  static std::string TitleOf(const Engine::Ref<T>& page) {
    auto shell = page->sceneObject()->template GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
    return shell && shell->labelTitle ? shell->labelTitle->text() : std::string("(no shell)");
  }
  template <class T>
  static bool IsOpen(const Engine::Ref<T>& frame) {
    return frame && frame->IsOpened();
  }
  // The toasts shown since the last call, whichever way they were raised:
  // through the UI seam or straight into the centre lane of the toast queue.
  std::vector<std::string> DrainToasts() {
    std::vector<std::string> shown = ui ? std::exchange(ui->toasts, {}) : std::vector<std::string>{};
    using Lane = Zov::Data::Local::ToastMessage::ToastMessage;
    using Data = Zov::Scene::Ui::Content::ToastMessage::ToastMessageCenterScroll::Data;
    while (Lane::Exist<Data>()) {
      auto toast = Lane::GetData<Data>();
      if (!toast) break;
      shown.push_back(toast->text);
      Lane::RemoveData<Data>();
    }
    return shown;
  }
  // The player in guild 77 as a member of rank 1.
  static void JoinGuild() {
    auto guild = std::make_shared<LobbyRingPagesP::Guild>();
    guild->guild_id = 77;
    guild->name = "Dev";
    guild->short_name = "DEV";
    guild->rank_names = {"Recruit", "Member", "Officer", "Vice", "MASTER"};
    Zov::Data::Manager::UpdateSourceData({std::make_shared<LobbyRingPagesP::MyGuild>(77, 1), guild});
  }
  static LobbyRingPagesV Names(const Engine::Ref<UiGuildMemberContainer>& group) {
    LobbyRingPagesV names;
    if (!group) return {"(no group)"};
    for (const auto& cell : group->Items()) names.push_back(cell->MemberData().name);
    return names;
  }
};

// Below the battery slot's level the button only says where the slot opens;
// from that level on it opens the battery page on the ring's module.
TEST_F(LobbyRingPagesTest, TheBatteryButtonOpensTheBatteryPageOnItsModuleFromTheSlotLevel) {
  ASSERT_TRUE(
      Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"OPEN_CONTENTS_BATTERY_SLOT","VALUE":"5"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skill_buffsp2_list.LoadTable(
      R"([{"KEY":501,"PREVIOUS":0,"_NAME":990301,"ICON":9001,"GRADE":1,"PRICE":1500}])", false));
  ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(R"([{"KEY":990301,"ENG":"Spark"}])", true));
  // The nuclear module with battery 501 equipped.
  auto nuclear = std::make_shared<LobbyRingPagesP::nuclear_module>();
  nuclear->module_id = "module-nuclear-1";
  nuclear->module_type = "nuclear";
  nuclear->level = 1;
  nuclear->battery_item_key = "501";
  Zov::Data::Manager::Module::Resister(nuclear);
  Zov::Data::Manager::UpdateSourceData({nuclear});
  StepFrame();
  auto data = Zov::Data::Manager::Module::Get("module-nuclear-1");
  ASSERT_TRUE(data);
  module->SetModuleData(data);
  shown = {LobbyRingPagesBT::Info, LobbyRingPagesBT::NuclearBattery};

  struct Case {
    const char* name;
    int32_t centreLevel;
    bool opens;
  };
  // The toast first: no page is open over the ring when it is tapped again.
  const Case cases[] = {{"one level short", 4, false}, {"at the slot's level", 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AddModule<LobbyRingPagesP::commandcenter_module>("module-cc-1", "commandcenter", c.centreLevel);
    StepFrame();
    DrainToasts();
    ring = OpenRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(Caption(ring, LobbyRingPagesBT::NuclearBattery), ToLocalize(103007));
    Tap(LobbyRingPagesBT::NuclearBattery);
    Settle();
    EXPECT_FALSE(ring->IsOpened());
    auto page = Zov::UI_::GetTopContent<UiNuclearBatteryEquip>();
    if (!c.opens) {
      EXPECT_FALSE(IsOpen(page)) << "nothing opens below the level";
      EXPECT_EQ(DrainToasts(), LobbyRingPagesV{Zov::Text::Format(ToLocalize(102872), 5)});
      continue;
    }
    EXPECT_EQ(DrainToasts(), LobbyRingPagesV{});
    ASSERT_TRUE(IsOpen(page));
    EXPECT_EQ(TitleOf(page), ToLocalize(103007));
    ASSERT_TRUE(page->NuclearData());
    EXPECT_EQ(page->NuclearData()->ModuleId(), "module-nuclear-1") << "the page was given the ring's module";
    ASSERT_TRUE(page->labelItemName);
    EXPECT_EQ(page->labelItemName->text(), "Spark") << "the module's equipped battery";
  }
}

// The help and member buttons need a guild: without one a box says so, and
// nothing is asked or opened.
TEST_F(LobbyRingPagesTest, WithoutAGuildTheHelpAndSupplyButtonsAskForOneFirst) {
  using MessageBox = Zov::Scene::Ui::Content::Popup::MessageBox;
  for (const auto type : {LobbyRingPagesBT::Support, LobbyRingPagesBT::Supply}) {
    SCOPED_TRACE(static_cast<int>(type));
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    shown = {LobbyRingPagesBT::Info, type};
    ring = OpenRing();
    ASSERT_TRUE(ring);
    TakeCalls();
    Tap(type);
    Settle();
    EXPECT_FALSE(ring->IsOpened());
    auto box = Zov::UI_::GetTopPopup<MessageBox>();
    ASSERT_TRUE(IsOpen(box));
    ASSERT_TRUE(box->labelMessage);
    EXPECT_EQ(box->labelMessage->text(), ToLocalize(104655));
    EXPECT_EQ(TakeCalls(), LobbyRingPagesV{});
    EXPECT_FALSE(IsOpen(Zov::UI_::GetTopContent<UiGuildSupport>()));
    EXPECT_FALSE(IsOpen(Zov::UI_::GetTopContent<UiGuildMember>()));
  }
}

// In a guild the help button opens the guild's help page, which lists the
// requests held as it opens.
TEST_F(LobbyRingPagesTest, TheHelpButtonOpensTheGuildHelpPageOnTheHeldRequests) {
  JoinGuild();
  LobbyRingPagesP::AccountSummary ann;
  ann.account_id = "ann";
  ann.name = "Ann";
  LobbyRingPagesP::GuildSupportData request;
  request.id = 5;
  request.account_id = "ann";
  request.task_type = "repair_ship";
  request.support_count = 1;
  request.max_support_count = 10;
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<LobbyRingPagesP::GuildMemberList>(std::vector<LobbyRingPagesP::AccountSummary>{ann}),
       std::make_shared<LobbyRingPagesP::GuildSupport>(std::vector<LobbyRingPagesP::GuildSupportData>{request})});
  shown = {LobbyRingPagesBT::Info, LobbyRingPagesBT::Support};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  EXPECT_EQ(Caption(ring, LobbyRingPagesBT::Support), ToLocalize(101696));
  Tap(LobbyRingPagesBT::Support);
  Settle();
  EXPECT_FALSE(ring->IsOpened());
  auto page = Zov::UI_::GetTopContent<UiGuildSupport>();
  ASSERT_TRUE(IsOpen(page));
  EXPECT_EQ(TitleOf(page), ToLocalize(101291));
  ASSERT_TRUE(page->scrollView);
  ASSERT_EQ(page->scrollView->ItemCount(), 1) << "the page filled itself with the held request";
  auto row = page->scrollView->GetSceneObjectByIndex(0);
  ASSERT_TRUE(row);
  auto item = row->GetComponent<UiGuildSupportItem>();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Data().id, 5);
}

// The join button opens the guild entry page, which asks for the first page
// of guilds and the player's join requests as it opens.
TEST_F(LobbyRingPagesTest, TheJoinButtonOpensTheGuildEntryPageOnTheFirstGuilds) {
  answers["/api/guild/list"] =
      R"({"status":0,"guild_list":[{"guild_id":1,"name":"Guild 1","short_name":"G1","member_count":3,"max_member":30},)"
      R"({"guild_id":2,"name":"Guild 2","short_name":"G2","member_count":5,"max_member":30}]})";
  shown = {LobbyRingPagesBT::Info, LobbyRingPagesBT::GuildJoin};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  EXPECT_EQ(Caption(ring, LobbyRingPagesBT::GuildJoin), ToLocalize(100350));
  TakeCalls();
  Tap(LobbyRingPagesBT::GuildJoin);
  Settle();
  EXPECT_FALSE(ring->IsOpened());
  auto page = Zov::UI_::GetTopContent<UiGuildCreateAndList>();
  ASSERT_TRUE(IsOpen(page));
  EXPECT_EQ(TitleOf(page), ToLocalize(101691));
  const LobbyRingPagesV sent = TakeCalls();
  EXPECT_NE(std::find(sent.begin(), sent.end(), "/api/guild/list"), sent.end());
  EXPECT_NE(std::find(sent.begin(), sent.end(), "/api/guild/request/guild_list"), sent.end());
  auto search = page->Search();
  ASSERT_TRUE(IsOpen(search));
  EXPECT_EQ(search->GuildList().size(), 2u) << "the guilds the server told";
}

// The supply button asks for the guild's members first; the member page then
// opens on the player's guild with the members of the answer. A failed answer
// opens no page: a failure is not shown as a guild of no members.
TEST_F(LobbyRingPagesTest, TheSupplyButtonOpensTheMemberPageOnTheMembersTheServerTold) {
  JoinGuild();
  shown = {LobbyRingPagesBT::Info, LobbyRingPagesBT::Supply};
  struct Case {
    const char* name;
    std::string answer;
    LobbyRingPagesV rank2;
    LobbyRingPagesV rank5;
  };
  // The failure last: its error reaction may leave a box over the ring.
  const Case cases[] = {
      {"answered",
       R"({"status":0,"user_list":[{"account_id":"m2","name":"Pal","guild_rank":2},)"
       R"({"account_id":"m1","name":"Mate","guild_rank":2},{"account_id":"m3","name":"Boss","guild_rank":5}]})",
       {"Mate", "Pal"},
       {"Boss"}},
      {"failed", R"({"status":1})", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    answers[kLobbyRingPagesMembers] = c.answer;
    ring = OpenRing();
    ASSERT_TRUE(ring);
    EXPECT_EQ(Caption(ring, LobbyRingPagesBT::Supply), ToLocalize(103317));
    TakeCalls();
    Tap(LobbyRingPagesBT::Supply);
    Settle();
    StepFrames(3);
    EXPECT_FALSE(ring->IsOpened());
    // The member call went first, for the player's guild (the open page may
    // ask again on its own).
    const LobbyRingPagesV sent = TakeCalls();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), kLobbyRingPagesMembers);
    ASSERT_GE(bodies.size(), sent.size());
    const std::string& body = bodies[bodies.size() - sent.size()];
    EXPECT_NE(body.find(R"("target_guild_id":77)"), std::string::npos) << body;

    auto page = Zov::UI_::GetTopContent<UiGuildMember>();
    if (std::string(c.name) == "failed") {
      EXPECT_FALSE(IsOpen(page));
      continue;
    }
    ASSERT_TRUE(IsOpen(page));
    EXPECT_EQ(TitleOf(page), ToLocalize(101296));
    ASSERT_TRUE(page->ShownGuild());
    EXPECT_EQ(page->ShownGuild(), Zov::Data::Manager::Guild::GuildData()) << "the held guild";
    EXPECT_EQ(page->ShownGuild()->guild_id, 77);
    EXPECT_TRUE(page->IsMyGuild());
    EXPECT_EQ(Names(page->rank2), c.rank2);
    EXPECT_EQ(Names(page->rank5), c.rank5);
    page->Close();
    StepFrames(25);
  }
}

// The decoration button opens the skin page on the station decorations'
// category (101), not on the page's first one.
TEST_F(LobbyRingPagesTest, TheDecorationButtonOpensTheSkinPageOnTheStationsCategory) {
  ASSERT_TRUE(Zov::Table::Manager::skin_category.LoadTable(
      R"([{"KEY":100,"_NAME":591000},{"KEY":101,"_NAME":591001}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skin_kind.LoadTable(
      R"([{"KEY":1,"CATEGORY":100,"_NAME":591010,"RESOURCE_NAME":"skin_chat"},)"
      R"({"KEY":2,"CATEGORY":101,"_NAME":591011,"RESOURCE_NAME":"skin_base"}])",
      false));
  answers["/api/user/skin/list"] = R"({"status":0,"activate_skin_list":[]})";
  shown = {LobbyRingPagesBT::Info, LobbyRingPagesBT::Deco};
  ring = OpenRing();
  ASSERT_TRUE(ring);
  EXPECT_EQ(Caption(ring, LobbyRingPagesBT::Deco), ToLocalize(103340));
  Tap(LobbyRingPagesBT::Deco);
  Settle();
  StepFrames(25);
  EXPECT_FALSE(ring->IsOpened());
  auto page = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Skin::UiSkin>();
  ASSERT_TRUE(IsOpen(page));
  ASSERT_TRUE(page->labelCurrentType);
  EXPECT_EQ(page->labelCurrentType->text(), ToLocalize(591011)) << "the station decorations' type, not the first category's";
}

}  // namespace
}  // namespace LobbyRingTest
