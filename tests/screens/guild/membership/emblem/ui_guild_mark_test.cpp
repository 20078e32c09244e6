// The guild emblem page: the guild's emblem selected and marked in use, another
// emblem's price against the player's gold, the gold-store prompt when short,
// and the change bought through its confirmation with the answer selecting
// the new emblem in place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/guild_records.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/emblem/ui_guild_mark.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/x/xui_color_list.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace GuildMarkTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using V = std::vector<std::string>;

class GuildMarkTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMark", "UiPopupGuildMarkUse", "MessageBox"});
    ASSERT_TRUE(Zov::Table::Manager::store_emblem.LoadTable(
        R"([{"KEY":1,"IMAGE":"store_emblem_1","CASH":0},{"KEY":2,"IMAGE":"store_emblem_1","CASH":800},)"
        R"({"KEY":3,"IMAGE":"store_emblem_1","CASH":1500}])",
        false));
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::MyGuild>(7, 5), std::make_shared<P::Cash>(1000)});
    PostGuild("2");
  }
  // The player's guild, its emblem as the server writes it.
  static void PostGuild(const std::string& emblem) {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->emblem = emblem;
    guild->permissions = {0, 0, 0, 0};
    Zov::Data::Manager::UpdateSourceData({guild});
  }
  void TearDown() override {
    Zov::Table::Manager::store_emblem.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  Ref<G::UiGuildMark> OpenPage() {
    auto page = Zov::UI_::OpenContent<G::UiGuildMark>(std::string("Emblem"));
    if (page) page->Refresh();
    StepFrames(3);
    return page;
  }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildMarkTest, TheGuildsEmblemOpensSelectedAndInUse) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Cells().size(), 3u) << "a cell per emblem row";
  EXPECT_EQ(page->EmblemNumber(), 2);
  EXPECT_EQ(page->togglegroup->SelectIndex(), 1);
  EXPECT_TRUE(Shown(page->labelInUse));
  EXPECT_FALSE(Shown(page->buttonBuy));
}

TEST_F(GuildMarkTest, AnEmblemAboveTheGoldHeldAsksForTheStore) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->Cells()[2]->GetComponent<Widgets::Button>());
  ASSERT_TRUE(Shown(page->buttonBuy));
  EXPECT_FALSE(Shown(page->labelInUse));
  EXPECT_NE(page->labelPrice->text().find("1,500"), std::string::npos) << page->labelPrice->text();
  TakeCalls();
  Tap(page->buttonBuy);
  StepFrames(25);
  EXPECT_FALSE(Zov::UI_::GetPopUp<G::UiPopupGuildMarkUse>()) << "too little gold: no confirmation";
  EXPECT_TRUE(TakeCalls().empty());
  // The way to the gold store instead.
  auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  ASSERT_TRUE(box && box->IsOpened());
  EXPECT_EQ(box->labelMessage->text(), Zov::Extension::ToLocalize(101493)) << "go to the gold store?";
  EXPECT_TRUE(Shown(box->buttonCancel)) << "a question: the store or not";
}

TEST_F(GuildMarkTest, AChangeIsBoughtThroughTheConfirmationAndShowsAsInUse) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->Cells()[0]->GetComponent<Widgets::Button>());
  Tap(page->buttonBuy);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<G::UiPopupGuildMarkUse>();
  ASSERT_TRUE(popup && popup->IsOpened());
  EXPECT_EQ(popup->labelPrice->text(), "0");
  answers["/api/guild/edit/emblem"] = R"({"status":0,"emblem":"1","gold":1000})";
  TakeCalls();
  Tap(popup->buttonChange);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/edit/emblem"});
  EXPECT_NE(bodies.back().find(R"("emblem":"1")"), std::string::npos) << "the row's key as text: " << bodies.back();
  EXPECT_FALSE(popup->IsOpened());
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(page->EmblemNumber(), 1) << "the changed guild refreshes the page";
  EXPECT_EQ(page->togglegroup->SelectIndex(), 0);
  EXPECT_TRUE(Shown(page->labelInUse));
}

TEST_F(GuildMarkTest, AFailedChangeKeepsTheConfirmationOpen) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->Cells()[0]->GetComponent<Widgets::Button>());
  Tap(page->buttonBuy);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<G::UiPopupGuildMarkUse>();
  ASSERT_TRUE(popup);
  answers["/api/guild/edit/emblem"] = R"({"status":-1})";
  Tap(popup->buttonChange);
  Settle();
  EXPECT_TRUE(popup->IsOpened());
  EXPECT_EQ(page->EmblemNumber(), 2);
}

// An emblem text that names no row (not a number, or a number the table
// lacks) selects no cell, on a first opening as on one that follows a
// selection: the buy button then has nothing to buy.
TEST_F(GuildMarkTest, AnEmblemThatNamesNoRowSelectsNoCellAndBuysNothing) {
  auto first = OpenPage();
  ASSERT_TRUE(first);
  Tap(first->Cells()[2]->GetComponent<Widgets::Button>());  // left selected when the page closes
  first->Close();
  StepFrames(25);
  for (const char* emblem : {"abc", "", "9"}) {
    SCOPED_TRACE(std::string("emblem \"") + emblem + "\"");
    PostGuild(emblem);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->togglegroup->SelectIndexs().empty()) << "no cell selected";
    TakeCalls();
    if (Shown(page->buttonBuy)) Tap(page->buttonBuy);
    StepFrames(25);
    EXPECT_FALSE(Zov::UI_::GetPopUp<G::UiPopupGuildMarkUse>()) << "nothing to confirm";
    EXPECT_TRUE(ui->boxes.empty()) << "nor a way to the gold store";
    EXPECT_TRUE(TakeCalls().empty());
    // The first cell takes a tap like any other and offers its emblem.
    Tap(page->Cells()[0]->GetComponent<Widgets::Button>());
    EXPECT_EQ(page->togglegroup->SelectIndexs(), std::vector<int>{0});
    EXPECT_TRUE(Shown(page->buttonBuy));
    EXPECT_FALSE(Shown(page->labelInUse));
    page->Close();
    StepFrames(25);
  }
}

// The price of an emblem above the gold held shows in the warning colour;
// one within it shows plain.
TEST_F(GuildMarkTest, APriceAboveTheGoldHeldShowsInTheWarningColour) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->Cells()[2]->GetComponent<Widgets::Button>());
  EXPECT_EQ(page->labelPrice->text(), XUIColorList::SharedColorString(0) + "1,500[-]");
  Tap(page->Cells()[0]->GetComponent<Widgets::Button>());
  EXPECT_EQ(page->labelPrice->text(), "0");
}

}  // namespace
}  // namespace GuildMarkTest
