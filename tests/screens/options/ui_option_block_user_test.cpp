// The block list as the player uses it: asked for each time the page wakes,
// one row per blocked player in the server's order, an unblock by its button,
// and the rows returned to the page's pool while it sleeps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/table.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/options/ui_option_block_user.h"
#include "screens/options/ui_option_debug.h"
#include "ui/widgets/common/common_fixture.h"

namespace OptionBlockUserTest {
namespace {

using Engine::Ref;
namespace O = Zov::Scene::Ui::Content::Option;
namespace P = Zov::Data::Source::Packet;
using Zov::Extension::ToLocalize;
using V = std::vector<std::string>;
// The two addresses answer in different shapes: this one gives full entries under user_list, the
// other only the ids that remain blocked, under block_list.
constexpr const char* kDetail = "/api/commander/block_user/detail";
constexpr const char* kBlock = "/api/commander/block_user";

// Two sources feed the page here: the canned detail answer supplies names and guild tags, and the
// store holds the blocked ids. A test changes either one and lets frames run before it reads the
// rows.
class OptionBlockUserFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiOptionBlockUser", "UiOptionDebug"});
    // The three entries cover a player with a guild, one without, and one whose name contains
    // colour markup. Their order is the order the rows must keep.
    answers[kDetail] = R"({"status":0,"user_list":[)"
                       R"({"account_id":"b-1","guild_short_name":"NOVA","name":"Vega","profile_image":""},)"
                       R"({"account_id":"b-2","guild_short_name":"","name":"Rook","profile_image":""},)"
                       R"({"account_id":"b-3","guild_short_name":"","name":"[ff0000]Red","profile_image":""}]})";
    // The stored ids match the detail answer, so every entry starts out as a blocked player.
    Blocked({"b-1", "b-2", "b-3"});
  }
  void TearDown() override {
    // The store is reached through static calls and outlives the fixture, so it is reset here or
    // the block list would carry over into the next test.
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Blocked(std::vector<std::string> ids) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::CommanderUpdateBlockList>(std::move(ids))});
  }
  Ref<O::UiOptionBlockUser> OpenPage() {
    auto page = Zov::UI_::OpenContent<O::UiOptionBlockUser>(ToLocalize(O::UiOptionBlockUser::kTextTitle));
    // Opening sends the detail request. Settling lets its answer arrive, so callers get a page
    // whose rows are already filled.
    Settle();
    return page;
  }
  static V Names(const Ref<O::UiOptionBlockUser>& page) {
    V names;
    for (const auto& row : page->VisibleItems()) names.push_back(row->labelName->text());
    return names;
  }
  // Reads activeInHierarchy, so an object under a hidden parent counts as hidden. A null reference
  // counts as hidden too.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

TEST_F(OptionBlockUserFixture, EachBlockedPlayerHasARowInTheServersOrderWithItsGuildTag) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(TakeCalls(), V{kDetail}) << "asked for on waking";
  // The tag is the guild's short name in brackets before the name: NOVA and Vega give [NOVA]Vega.
  // An empty short name gives no brackets, hence plain Rook.
  EXPECT_EQ(Names(page), (V{Widgets::EscapeMarkup("[NOVA]Vega"), "Rook", Widgets::EscapeMarkup("[ff0000]Red")}))
      << "a name is shown as typed: no colour";
  EXPECT_FALSE(Shown(page->labelEmpty));
  EXPECT_EQ(page->VisibleItems()[0]->labelUnblockButton->text(), ToLocalize(103248));
  // Only the stored ids are emptied. The canned detail answer still names three players, so the
  // rows must follow the store.
  Blocked({});
  StepFrames(2);
  EXPECT_TRUE(page->VisibleItems().empty());
  EXPECT_TRUE(Shown(page->labelEmpty));
  EXPECT_EQ(page->labelEmpty->text(), ToLocalize(100807));
}

TEST_F(OptionBlockUserFixture, AnUnblockSendsTheAccountAndTheAnswerRemovesItsRowOnly) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Drops the detail request made on opening, so the later comparison sees only what the tap
  // sends.
  TakeCalls();
  // The answer lists who stays blocked. Missing from it is b-2, so Rook's row is the one to go.
  answers[kBlock] = R"({"status":0,"block_list":["b-1","b-3"]})";
  Tap(page->VisibleItems().at(1)->buttonUnblock);
  Settle();
  // An exact match: one unblock request and no second detail request, so the remaining rows come
  // from the answer alone.
  ASSERT_EQ(TakeCalls(), V{kBlock});
  EXPECT_NE(bodies.back().find(R"("is_add":false,"target_account_id":"b-2")"), std::string::npos) << bodies.back();
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100804));
  EXPECT_EQ(Names(page), (V{Widgets::EscapeMarkup("[NOVA]Vega"), Widgets::EscapeMarkup("[ff0000]Red")}));
  // Refused: the rows stay as they are.
  answers[kBlock] = R"({"status":1})";
  // The count is taken after the first success, whose toast stays in the list. A refusal must
  // leave it unchanged.
  const size_t toasts = ui->toasts.size();
  Tap(page->VisibleItems().at(0)->buttonUnblock);
  Settle();
  EXPECT_EQ(Names(page), (V{Widgets::EscapeMarkup("[NOVA]Vega"), Widgets::EscapeMarkup("[ff0000]Red")}));
  EXPECT_EQ(ui->toasts.size(), toasts);
}

TEST_F(OptionBlockUserFixture, ASleepingPageReturnsItsRowsAndWakingReusesThem) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  // The ids are noted while the rows are visible, because a sleeping page has no visible items
  // left to ask.
  std::vector<int64_t> ids;
  for (const auto& row : page->VisibleItems()) ids.push_back(row->GetInstanceID());
  // Another content page opened on top puts this one to sleep without closing it.
  auto over = Zov::UI_::OpenContent<O::UiOptionDebug>(std::string("Debug"));
  Settle();
  EXPECT_TRUE(page->VisibleItems().empty());
  EXPECT_EQ(page->PoolCount(), 3u);
  over->Close();
  Settle();
  EXPECT_EQ(TakeCalls(), V{kDetail}) << "asked again on waking";
  ASSERT_EQ(page->VisibleItems().size(), 3u);
  std::vector<int64_t> again;
  for (const auto& row : page->VisibleItems()) again.push_back(row->GetInstanceID());
  // Both lists are sorted because only the set of row objects matters: the pool may hand them back
  // in a different order.
  std::sort(ids.begin(), ids.end());
  std::sort(again.begin(), again.end());
  EXPECT_EQ(again, ids) << "no new rows";
  // A reused row may have shown another player before, so the text is checked as well as the
  // identity.
  EXPECT_EQ(Names(page)[0], Widgets::EscapeMarkup("[NOVA]Vega")) << "each row refilled";
}

}  // namespace
}  // namespace OptionBlockUserTest
