// The guild help page: the player's own requests first with their progress,
// the others' with a help button; a help answered takes the request off the
// list, and help-all is grey while only the player's own requests are listed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/cooperation/help/ui_guild_support.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildSupportTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using V = std::vector<std::string>;

// The task type is the same for each request, so rows differ only by id, owner and progress. count
// and max become the progress label: 4 and 10 read "4/10".
P::GuildSupportData Request(int id, const std::string& account, int count, int max) {
  P::GuildSupportData r;
  r.id = id;
  r.account_id = account;
  r.task_type = "repair_ship";
  r.support_count = count;
  r.max_support_count = max;
  return r;
}

// The page is driven through the data store: Post puts a request list there, the page shows it,
// and Rows reads the cells back. The inherited answers, TakeCalls and bodies cover the server
// side: the reply for a path, the paths called and the bodies sent.
class GuildSupportTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildSupport", "UiIconProfile"});
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    P::AccountSummary ann;
    ann.account_id = "ann";
    // The leading colour tag shows whether a row escapes player text; taken as markup, it would
    // not be readable in the name.
    ann.name = "[ff0000]Ann";
    // Request fills in only an account id, so the name expected in ann's row comes from this
    // member list.
    Zov::Data::Manager::UpdateSourceData(
        {account, std::make_shared<P::MyGuild>(7, 1),
         std::make_shared<P::GuildMemberList>(std::vector<P::AccountSummary>{ann})});
  }
  void TearDown() override {
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Post(std::vector<P::GuildSupportData> list) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::GuildSupport>(std::move(list))});
  }
  // Reads the cells as they are now, so it is called again after the list changes. An index
  // without a scene object is skipped.
  static std::vector<Ref<G::UiGuildSupportItem>> Rows(const Ref<G::UiGuildSupport>& page) {
    std::vector<Ref<G::UiGuildSupportItem>> rows;
    for (int i = 0; i < page->scrollView->ItemCount(); ++i) {
      if (auto o = page->scrollView->GetSceneObjectByIndex(i)) rows.push_back(o->GetComponent<G::UiGuildSupportItem>());
    }
    return rows;
  }
  // A null reference counts as not shown, and so does an object under a hidden parent.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(GuildSupportTest, OwnRequestsComeFirstAndAHelpAnsweredLeavesTheList) {
  // The own request is posted in the middle: 1, 2, 3 must come out as 2, 1, 3.
  Post({Request(1, "ann", 2, 10), Request(2, "me", 4, 10), Request(3, "ann", 0, 5)});
  auto page = Zov::UI_::OpenContent<G::UiGuildSupport>(std::string("Help"));
  StepFrames(3);
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Data().id, 2) << "the player's own first";
  EXPECT_TRUE(Shown(rows[0]->labelMine));
  EXPECT_FALSE(Shown(rows[0]->buttonSupport));
  EXPECT_EQ(rows[0]->labelCount->text(), "4/10");
  EXPECT_EQ(rows[1]->Data().id, 1);
  EXPECT_EQ(rows[1]->labelName->text(), Widgets::EscapeMarkup("[ff0000]Ann")) << "player text stays text";
  EXPECT_EQ(rows[1]->labelDescription->text(), "Repair ships");

  // The answer carries no request list, so the helped row does not go because of a new list from
  // the server.
  answers["/api/guild/action/support"] = R"({"status":0,"is_all":false,"support_count":1})";
  // Drops the calls recorded so far, leaving only those of the tap to compare.
  TakeCalls();
  Tap(rows[1]->buttonSupport);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/guild/action/support"});
  EXPECT_NE(bodies.back().find(R"("support_id":1)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_all":false)"), std::string::npos) << bodies.back();
  StepFrames(3);
  rows = Rows(page);
  ASSERT_EQ(rows.size(), 2u) << "the helped request is gone";
  EXPECT_EQ(rows[1]->Data().id, 3);
}

TEST_F(GuildSupportTest, HelpAllIsGreyWithOnlyOwnRequestsAndTheEmptyListSaysSo) {
  Post({Request(2, "me", 4, 10)});
  auto page = Zov::UI_::OpenContent<G::UiGuildSupport>(std::string("Help"));
  StepFrames(3);
  ASSERT_TRUE(page);
  EXPECT_FALSE(Shown(page->labelEmpty));
  TakeCalls();
  Tap(page->buttonSupportAll);
  Settle();
  EXPECT_EQ(TakeCalls(), V{}) << "no one else to help: the grey button takes no touch";

  // The list empties while the page is open, so the label must follow the store without a
  // reopening.
  Post({});
  StepFrames(3);
  EXPECT_TRUE(Shown(page->labelEmpty));
  EXPECT_EQ(page->labelEmpty->text(), "No help requests.");
}

// The list stays below the page's header: its clip begins under the back
// button, whose touch then closes the page with the rows shown.
TEST_F(GuildSupportTest, TheRowsLeaveTheHeadersBackButtonFree) {
  Post({Request(2, "me", 4, 10), Request(1, "ann", 2, 10), Request(3, "ann", 0, 5)});
  auto page = Zov::UI_::OpenContent<G::UiGuildSupport>(std::string("Help"));
  StepFrames(25);
  ASSERT_TRUE(page);
  ASSERT_EQ(Rows(page).size(), 3u);
  // The back button sits under the UiContentPage object, not under the guild page, hence the
  // lookup by path.
  auto back = Engine::SceneObject::Find("UiContentPage(Clone)/buttonBack");
  ASSERT_TRUE(back);
  auto backSprite = back->GetComponent<Widgets::Sprite>();
  auto view = page->scrollView->GetComponent<Widgets::ScrollView>();
  ASSERT_TRUE(backSprite && view && view->panel());
  // Corner 1 is a top corner of the clip and corner 0 a bottom corner of the button; y grows
  // upwards, so less means lower on the screen.
  EXPECT_LT(view->panel()->worldCorners()[1].y, backSprite->worldCorners()[0].y)
      << "the list's clip begins below the header's back button";
  Tap(back->transform());
  StepFrames(25);
  EXPECT_FALSE(page->IsOpened()) << "the back button took the touch";
}

}  // namespace
}  // namespace GuildSupportTest
