// The recommended guild's popup as the ordered popups open it: the guild from
// the client state, its language line, looking at the guild, joining at once
// (the joined popup only for a join made), and following a new
// recommendation while awake.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "data/store/settings/system_data.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_join_info.h"
#include "screens/guild/membership/recommend/ui_popup_guild_recommend.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/message_box.h"

namespace GuildRecommendTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
namespace DQ = Zov::Scene::Ui::Content::Guild::GuildDailyQuest;
using Engine::Ref;
using V = std::vector<std::string>;

// Every case follows one path: seed a recommendation with Recommend, open the popup, tap a button,
// then read the labels and the requests the base fixture recorded. Canned answers are keyed by
// path and must be in place before the tap that sends the request.
class GuildRecommendTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupGuildRecommend", "UiPopupGuildJoined", "UiGuildJoinInfo", "UiGuildInfoDetail", "MessageBox"});
    // "fr" is the one row loaded, so "xx" stands for a locale the table does not know.
    ASSERT_TRUE(Zov::Table::Manager::guild_language.LoadTable(R"([{"KEY":"fr","_NAME":100502}])", false));
    // The system language is shared beyond this fixture, so the old value is kept for TearDown
    // before "ENG" makes that locale the player's own.
    savedLanguage = Zov::Data::SystemData::SystemLanguage();
    Zov::Data::SystemData::SetSystemLanguage("ENG");
  }
  // The table, the client state and the language are all static; left as they are, they would
  // carry over into the next test.
  void TearDown() override {
    Zov::Data::SystemData::SetSystemLanguage(savedLanguage);
    Zov::Table::Manager::guild_language.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Only the id and the locale vary. The master's name carries "[b]" so that a label that forgot
  // to escape player text would show a different string.
  void Recommend(int32_t id, const std::string& locale) {
    auto info = std::make_shared<P::GuildRecommendInformation>();
    info->guild_id = id;
    info->name = "Star";
    info->short_name = "STR";
    info->master_name = "[b]Boss";
    info->locale = locale;
    Zov::Data::Manager::UpdateSourceData({info});
  }
  static std::string Text(const Ref<Widgets::Label>& l) { return l ? l->text() : "<none>"; }
  std::string savedLanguage;
};

TEST_F(GuildRecommendTest, TheRecommendedGuildAndItsLanguageLine) {
  Recommend(12, "ENG");
  auto popup = OpenPopup<DQ::UiPopupGuildRecommend>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->guildKey, 12);
  EXPECT_EQ(Text(popup->labelFullName), Widgets::EscapeMarkup("[STR]Star"));
  EXPECT_EQ(Text(popup->labelNickname), Widgets::EscapeMarkup("[b]Boss"));
  EXPECT_EQ(Text(popup->labelLanguage), "[00FF00]Your language[-]") << "the player's own language, in green";
  EXPECT_EQ(Text(popup->labelLanguageTitle), "Language :");
  // The popup may show any of five lines, so the test checks membership and prints the text it got
  // on failure.
  const std::string message = Text(popup->labelMessage);
  const V lines{"Conquer the galaxy with us!", "Newcomers are welcome.", "We research together every day.",
                "Join our guild battles.", "We help each other out."};
  EXPECT_NE(std::find(lines.begin(), lines.end(), message), lines.end()) << message;
  // A new recommendation while awake replaces the shown guild.
  Recommend(13, "xx");
  StepFrames(2);
  EXPECT_EQ(popup->guildKey, 13);
  EXPECT_EQ(Text(popup->labelLanguage), "[FFFFFF][-]") << "no row: an empty white value";
  // "fr" has a row but is not the player's "ENG", so the name appears in white, not green.
  Recommend(14, "fr");
  StepFrames(2);
  EXPECT_EQ(Text(popup->labelLanguage), "[FFFFFF]Language[-]");
}

TEST_F(GuildRecommendTest, LookingAtTheGuildOpensItsJoinPage) {
  Recommend(12, "fr");
  auto popup = OpenPopup<DQ::UiPopupGuildRecommend>();
  ASSERT_TRUE(popup);
  answers["/api/guild/info"] = R"({"status":0,"guild":{"guild_id":12,"name":"Star","short_name":"STR","join_type":0}})";
  // Requests made while opening are drained here, so the list read after the tap holds only what
  // the tap caused.
  TakeCalls();
  Tap(popup->buttonLeft);
  Settle();
  EXPECT_FALSE(popup->IsOpened());
  const V sent = TakeCalls();
  ASSERT_EQ(sent, V{"/api/guild/info"});
  EXPECT_NE(bodies.back().find(R"("target_guild_id":12)"), std::string::npos);
  auto page = Zov::UI_::GetTopContent<G::UiGuildJoinInfo>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->buttonJoin->sceneObject()->activeInHierarchy()) << "its buttons follow the join type";
}

TEST_F(GuildRecommendTest, JoiningAtOnceShowsTheJoinedPopupOnlyForAJoinMade) {
  // The request succeeds in both rounds (status 0); only join_status differs, and only 2 brings up
  // the joined popup.
  for (const auto& [status, joinedShown] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
    SCOPED_TRACE(status);
    Recommend(12, "fr");
    auto popup = OpenPopup<DQ::UiPopupGuildRecommend>();
    ASSERT_TRUE(popup);
    answers["/api/guild/join"] = R"({"status":0,"join_status":)" + std::to_string(status) +
                                 R"(,"guild":{"guild_id":12,"name":"Star","short_name":"STR"}})";
    TakeCalls();
    Tap(popup->buttonRight);
    // This is read before Settle lets the answer through, so the popup must close on the tap
    // itself.
    EXPECT_FALSE(popup->IsOpened()) << "closed before the answer";
    Settle();
    StepFrames(25);
    const V sent = TakeCalls();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0], "/api/guild/join");
    auto joined = Zov::UI_::GetPopUp<DQ::UiPopupGuildJoined>();
    EXPECT_EQ(static_cast<bool>(joined), joinedShown);
    if (joined) {
      EXPECT_EQ(Text(joined->labelFullName), Widgets::EscapeMarkup("[STR]Star"));
      EXPECT_EQ(Text(joined->labelInfo), "You are in! Say hello to your new guild mates.");
      CloseABoxOver<Zov::Scene::Ui::Content::Popup::MessageBox>();
      EXPECT_EQ(Text(joined->labelFullName), Widgets::EscapeMarkup("[STR]Star")) << "a box over it keeps the join";
      EXPECT_EQ(Text(joined->labelInfo), "You are in! Say hello to your new guild mates.");
      Tap(joined->buttonCenter);
      EXPECT_FALSE(joined->IsOpened());
    }
    // The second round must not start with the guild or recommendation left by the first.
    Zov::Data::Manager::Reset();
  }
}

// A popup that remembered the id from its first opening would send 12 here; the body must carry
// 21.
TEST_F(GuildRecommendTest, APopupOpenedAgainJoinsTheGuildRecommendedWhileItWasClosed) {
  Recommend(12, "fr");
  auto first = OpenPopup<DQ::UiPopupGuildRecommend>();
  ASSERT_TRUE(first);
  Tap(first->buttonClose);
  Settle();
  // The next recommendation arrives while no popup is awake to follow it.
  Recommend(21, "fr");
  auto again = OpenPopup<DQ::UiPopupGuildRecommend>();
  ASSERT_TRUE(again);
  answers["/api/guild/join"] = R"({"status":0,"join_status":1})";
  TakeCalls();
  // The count before the tap is the index of the first body the tap sends, even when more requests
  // follow it.
  const size_t before = bodies.size();
  Tap(again->buttonRight);
  Settle();
  ASSERT_EQ(TakeCalls().front(), "/api/guild/join");
  ASSERT_GT(bodies.size(), before);
  EXPECT_NE(bodies[before].find(R"("target_guild_id":21)"), std::string::npos)
      << bodies[before] << ": the guild shown now, not the one shown before";
}

}  // namespace
}  // namespace GuildRecommendTest
