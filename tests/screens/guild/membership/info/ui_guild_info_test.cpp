// A guild's information page as a member opens it from the other-guilds
// page: the request for the clicked guild, the join conditions and the
// introduction as the answer gives them, the actions by server and by who
// looks, and the translation of the introduction through the start-up's
// translator.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/commander_records.h"
#include "data/records/guild_records.h"
#include "data/state/social/guild_targets.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "field/hud/ui_field_object_attachments.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/entry/ui_guild_create_and_list.h"
#include "screens/guild/membership/entry/ui_guild_search.h"
#include "screens/guild/membership/info/ui_guild_info.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildInfoTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Guild;
using Engine::Ref;
using V = std::vector<std::string>;

class GuildInfoTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildList", "UiGuildSearch", "UiGuildInfo", "UiGuildInfoDetail", "UiGuildMember"});
    // The player: sector 3, in guild 7.
    auto account = std::make_shared<P::Account>();
    account->account_id = "me";
    account->server_id = 3;
    account->guild_id = 7;
    account->guild_rank = 1;
    Zov::Data::Manager::UpdateSourceData({account});
    // The list answer must be in place before the page opens, because its one guild is the row
    // OpenByClick taps.
    answers["/api/guild/list"] =
        R"({"status":0,"guild_list":[{"guild_id":12,"name":"Other","short_name":"OTH","master_name":"Olga"}]})";
    auto& translate = Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate;
    savedTranslate = translate;
    // Records the text and keeps the callback without calling it, so a translation stays in flight
    // until a test runs pending. A further request would replace the kept callback.
    translate = [this](const std::string& text, std::function<void(const std::string&)> done) {
      translations.push_back(text);
      pending = std::move(done);
    };
  }
  // The replaced translator captures this fixture, so the saved one goes back before the fixture
  // is destroyed.
  void TearDown() override {
    Zov::Scene::Ui::Content::Field::Hud::HudSeams().Translate = savedTranslate;
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The guild's identity is fixed, and only the join conditions and the introduction vary. The
  // force values are 64 bits wide, since the tests use numbers above the 32-bit range.
  static std::string GuildJson(int joinType, int joinLevel, int64_t joinForce, const std::string& ad) {
    P::Guild g;
    g.guild_id = 12;
    g.name = "Other";
    g.short_name = "OTH";
    g.master_name = "Olga";
    g.join_type = joinType;
    g.join_level = joinLevel;
    g.join_force = joinForce;
    g.ad = ad;
    g.force_value = 4'000'000'000;
    return Zov::X::XJsonParser::ToJson(g);
  }
  // The other-guilds page, then a tap on its first guild.
  Ref<G::UiGuildInfo> OpenByClick(const std::string& guildJson) {
    auto list = Zov::UI_::OpenContent<G::UiGuildList>(std::string("Guilds"));
    EXPECT_TRUE(list);
    // Lets the list answer arrive; without it there is no row to tap yet.
    Settle();
    auto object = list->Search()->scrollview->GetSceneObjectByIndex(0);
    EXPECT_TRUE(object);
    if (!object) return {};
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + guildJson + "}";
    // Forgets the calls that opened the list, so the caller's TakeCalls returns only what the tap
    // on the guild sent.
    TakeCalls();
    Tap(object->GetComponent<DevKit_::Button_::ElementButton>());
    Settle();
    // Returns an empty reference when the information page did not open, so callers assert on it
    // first.
    return Zov::UI_::GetTopContent<G::UiGuildInfo>();
  }
  static std::string Text(const Ref<Widgets::Label>& l) { return l ? l->text() : "<none>"; }
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  std::function<void(const std::string&, std::function<void(const std::string&)>)> savedTranslate;
  std::vector<std::string> translations;
  std::function<void(const std::string&)> pending;
};

// Uses join type 2 with no level, no force and no introduction, which brings out the placeholder
// texts of the page.
TEST_F(GuildInfoTest, AClickOnAGuildAsksForItAndShowsItsJoinConditions) {
  auto page = OpenByClick(GuildJson(2, 0, 0, ""));
  const V sent = TakeCalls();
  ASSERT_EQ(sent, V{"/api/guild/info"});
  EXPECT_NE(bodies.back().find(R"("server_id":3)"), std::string::npos) << "the own sector: " << bodies.back();
  EXPECT_NE(bodies.back().find(R"("target_guild_id":12)"), std::string::npos) << bodies.back();
  ASSERT_TRUE(page) << "the information page opens";
  auto d = page->Detail();
  ASSERT_TRUE(d);
  EXPECT_EQ(Text(d->labelName), Widgets::EscapeMarkup("[OTH]Other"));
  EXPECT_EQ(Text(d->labelPower), "4,000,000,000");
  EXPECT_EQ(Text(d->labelJoinTypeTitle), "Joining");
  EXPECT_EQ(Text(d->labelJoinType), "Joining") << "a join type of 2";
  // A condition of 0 means there is none, and it shows as a dash rather than as a zero.
  EXPECT_EQ(Text(d->labelJoinLevel), "-");
  EXPECT_EQ(Text(d->labelJoinPower), "-");
  EXPECT_EQ(Text(d->labelIntro), "Welcome to Other!") << "no introduction: text 103296 with the name";
  EXPECT_TRUE(Shown(d->buttonMessage));
  EXPECT_TRUE(Shown(d->buttonContactMaster));
}

// The counterpart with free joining and real conditions: level 15 and a force of 3,000,000,000.
TEST_F(GuildInfoTest, TheJoinTypeAndConditionsTableOfTheDetail) {
  auto page = OpenByClick(GuildJson(0, 15, 3'000'000'000, "[ff0000]Red"));
  ASSERT_TRUE(page);
  auto d = page->Detail();
  EXPECT_EQ(Text(d->labelJoinType), "Free to join");
  EXPECT_EQ(Text(d->labelJoinLevel), "15");
  EXPECT_EQ(Text(d->labelJoinPower), "3000000000") << "plain, no separators";
  EXPECT_EQ(Text(d->labelIntro), Widgets::EscapeMarkup("[ff0000]Red")) << "an introduction is text";
  // Another server's guild: no message or contact, the members stay.
  auto guild = std::make_shared<Zov::Data::Target::Guild>(*d->GuildData());
  // The same guild is shown again under server 99 while the player is on server 3, so the server
  // is the only thing that can hide the buttons.
  d->SetContent(99, guild);
  EXPECT_FALSE(Shown(d->buttonMessage));
  EXPECT_FALSE(Shown(d->buttonContactMaster));
  EXPECT_TRUE(Shown(d->buttonMember));
}

TEST_F(GuildInfoTest, TheMasterLookingAtTheGuildSeesTheContactButtonGrey) {
  auto commander = std::make_shared<P::Commander>();
  // The page recognises the master by name: this nickname equals the guild's master_name. It has
  // to be in the store before the page opens.
  commander->nickname = "Olga";
  Zov::Data::Manager::UpdateSourceData({commander});
  auto page = OpenByClick(GuildJson(1, 0, 0, ""));
  ASSERT_TRUE(page);
  auto contact = page->Detail()->buttonContactMaster;
  ASSERT_TRUE(contact && contact->grayScaler);
  EXPECT_TRUE(contact->grayScaler->isGray());
}

TEST_F(GuildInfoTest, TranslatingOnceAtATimeRevertingAndTranslatingAgain) {
  auto page = OpenByClick(GuildJson(1, 0, 0, "Hola"));
  ASSERT_TRUE(page);
  auto d = page->Detail();
  Tap(d->buttonTranslate);
  // The first translation has not finished, so this second tap must not send another request.
  Tap(d->buttonTranslate);
  EXPECT_EQ(translations, V{"Hola"}) << "one request while the first is in flight";
  ASSERT_TRUE(pending);
  // Plays the translator's answer by hand, which ends the request and swaps the translate button
  // for the revert button.
  pending("Hello");
  StepFrames(2);
  EXPECT_EQ(Text(d->labelIntro), "Hello");
  EXPECT_FALSE(Shown(d->buttonTranslate));
  ASSERT_TRUE(Shown(d->buttonRevert));
  Tap(d->buttonRevert);
  EXPECT_EQ(Text(d->labelIntro), "Hola");
  Tap(d->buttonTranslate);
  // After a revert the original text is sent again, so the earlier result is not reused.
  EXPECT_EQ(translations, V({"Hola", "Hola"}));
}

TEST_F(GuildInfoTest, TheMemberButtonOpensTheGuildsMemberListWithItsMembers) {
  auto page = OpenByClick(GuildJson(2, 0, 0, ""));
  ASSERT_TRUE(page);
  // The two members have different ranks, 5 and 2, so the rank 2 group below has to contain Ivan
  // alone.
  answers["/api/guild/members"] =
      R"({"status":0,"user_list":[{"account_id":"o1","name":"Olga","guild_rank":5},{"account_id":"o2","name":"Ivan","guild_rank":2}]})";
  TakeCalls();
  Tap(page->Detail()->buttonMember);
  Settle();
  StepFrames(25);
  EXPECT_EQ(TakeCalls(), V{"/api/guild/members"});
  EXPECT_NE(bodies.back().find(R"("target_guild_id":12)"), std::string::npos) << bodies.back();
  auto members = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Guild::GuildMember::UiGuildMember>();
  ASSERT_TRUE(members) << "the member list opens";
  // The list belongs to guild 12, while the player is in guild 7.
  EXPECT_FALSE(members->IsMyGuild());
  ASSERT_TRUE(members->rank2);
  ASSERT_EQ(members->rank2->Items().size(), 1u) << "the answer's members fill the list";
  EXPECT_EQ(members->rank2->Items()[0]->MemberData().name, "Ivan");
}

// Opens the list itself rather than through OpenByClick, because that helper sets a successful
// answer just before its tap.
TEST_F(GuildInfoTest, AFailedAnswerOpensNothing) {
  auto list = Zov::UI_::OpenContent<G::UiGuildList>(std::string("Guilds"));
  ASSERT_TRUE(list);
  Settle();
  answers["/api/guild/info"] = R"({"status":-1})";
  auto object = list->Search()->scrollview->GetSceneObjectByIndex(0);
  ASSERT_TRUE(object);
  Tap(object->GetComponent<DevKit_::Button_::ElementButton>());
  Settle();
  EXPECT_FALSE(Zov::UI_::GetTopContent<G::UiGuildInfo>());
}

}  // namespace
}  // namespace GuildInfoTest
