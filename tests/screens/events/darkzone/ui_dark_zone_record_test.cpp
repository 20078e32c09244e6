// The dark-zone battle records opened from an edition's page as the player
// opens them: the report button asks for the state and the mail badges, then
// the record category's first page, then shows the records with the
// player's own side first, the attack or defence mark, the sectors of a deep
// record and the lost power; a later change of the cached mails starts the
// list again at its front out of select mode; an empty category shows its
// notice.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/event_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/guild_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/protocol/state/state_calls.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/events/darkzone/ui_dark_zone.h"
#include "screens/events/darkzone/ui_dark_zone_record.h"
#include "screens/events/darkzone/ui_frame_record_list_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace DarkZoneRecordTest {
namespace {

namespace DZ = Zov::Scene::Ui::Content::Event::DarkZone;
namespace T = Zov::Table;
using Engine::Ref;

// The paths serve twice: as keys of the fake transport's answers and as the entries that TakeCalls
// returns, so a changed path has to change here only.
constexpr const char* kInfo = "/api/user/period_event/dark_zone/info";
constexpr const char* kBadges = "/api/user/account/message/get_badges";
constexpr const char* kList = "/api/user/account/message/get_messages";
constexpr const char* kCategory = "dark_zone_battle";

// Reads a whole file below ZOV_SOURCE_DIR, or below the working directory when the variable is not
// set. A file that cannot be opened gives an empty string and no error, so a wrong directory is
// noticed only by the checks that use the text.
std::string RecordAsset(const std::string& relative) {
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A development-server answer as the fake transport gives it (status first).
std::string RecordSample(const std::string& relative) {
  const std::string fields = RecordAsset("assets/devserver/web/api/user/" + relative);
  const size_t open = fields.find('{');
  // The part after the first brace is put behind a new opening, so {"a":1} becomes
  // {"status":0,"a":1}. The sample needs at least one field of its own, because the added comma
  // must have something after it. Text without a brace is returned unchanged.
  return open == std::string::npos ? fields : "{\"status\":0," + fields.substr(open + 1);
}

// Each test starts with an empty store, loaded mail tables and the sample answers. A test that
// needs another answer changes it before it calls OpenRecords, since the calls are answered while
// the page opens.
class DarkZoneRecordTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiDarkZone", "UiDarkZoneRecord"});
    // The mail tables come before the first answer, because the mail cache takes only mails of
    // kinds its tables know.
    ASSERT_TRUE(T::Manager::mail_base.LoadTable(RecordAsset("assets/tables/mail_base.txt"), false));
    ASSERT_TRUE(T::Manager::mail_normal.LoadTable(RecordAsset("assets/tables/mail_normal.txt"), false));
    // The store is shared by the whole process, so mails cached by an earlier test would otherwise
    // count in MailCount here.
    Zov::Data::Manager::Reset();
    Zov::Net::Web::Protocol::InstallStateCalls();
    // Records the node and value instead of running the shortcut. The lambda holds this fixture's
    // address, so TearDown has to remove it before the fixture is gone.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcutRuns.emplace_back(node, value);
    };
    answers[kInfo] = RecordSample("period_event/dark_zone/info.json");
    answers[kBadges] = RecordSample("account/message/get_badges.json");
    answers[kList] = RecordSample("account/message/get_messages/dark_zone_battle.json");
  }
  void TearDown() override {
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = nullptr;
    // The tables are static and outlive the fixture; emptied here, they do not reach the next
    // test.
    T::Manager::mail_base.dicData.Clear();
    T::Manager::mail_normal.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The edition's page, then its report button, answered whole.
  Ref<DZ::UiDarkZoneRecord> OpenRecords() {
    auto page = Zov::UI_::OpenContent<DZ::UiDarkZone>();
    if (!page) return {};
    page->SetDarkZoneType(DZ::EventDarkZoneType::Normal);
    Settle();
    // Drops the calls made by the page's own opening, so that a test sees only those that follow
    // the report button.
    TakeCalls();
    Tap(page->buttonReport);
    // The button leads to three calls in order (state, badges, list), so several rounds are
    // settled before the top content is read.
    for (int i = 0; i < 4; ++i) Settle();
    return Zov::UI_::GetTopContent<DZ::UiDarkZoneRecord>();
  }
  // True only when the object and its parents are active. An empty reference counts as not shown,
  // so a false result does not prove that the widget exists.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // A finger along the list by `dy` screen units (up when positive).
  void DragList(const Ref<Engine::Transform>& list, float dy) {
    DragFrom(list, dy);
    Settle();
  }
  // One entry for each shortcut run, the node first and then its value.
  std::vector<std::pair<std::string, std::string>> shortcutRuns;
};

TEST_F(DarkZoneRecordTest, TheReportButtonListsThisRoundsRecordsWithThePlayersSideFirst) {
  auto records = OpenRecords();
  ASSERT_TRUE(records);
  const auto calls = TakeCalls();
  // The whole vector is compared, so an extra call or another order fails as well.
  ASSERT_EQ(calls, (std::vector<std::string>{kInfo, kBadges, kList}));
  // The list call is the last one sent, so its body is at the back.
  EXPECT_NE(bodies.back().find(R"("category_name":"dark_zone_battle")"), std::string::npos) << bodies.back();
  ASSERT_EQ(records->uiframeList->MailCount(), 2u);
  EXPECT_FALSE(Shown(records->widgetNoReport.As<Engine::Component>()));

  auto defence = records->uiframeList->RowOf("mail-darkzone-2");
  ASSERT_TRUE(defence);
  EXPECT_TRUE(Shown(defence->widgetDefence.As<Engine::Component>()));
  EXPECT_FALSE(Shown(defence->widgetAttack.As<Engine::Component>()));
  EXPECT_TRUE(Shown(defence->widgetRedDot.As<Engine::Component>())) << "unread";
  // Index 0 is the player's side and index 1 the opponent's, whichever of them attacked.
  ASSERT_EQ(defence->uiframeUserInformation.size(), 2u);
  auto mine = defence->uiframeUserInformation[0];
  auto theirs = defence->uiframeUserInformation[1];
  EXPECT_EQ(mine->labelNickName->text(), "Commander") << "a defence puts the defender, the player, first";
  // The text is the label's markup, in which the opening bracket of [NOVA] is written as [[] so
  // that it does not start a tag.
  EXPECT_EQ(mine->labelGuildShortName->text(), "[[]NOVA]");
  EXPECT_EQ(mine->labelLostPower->text(), "-12,000");
  EXPECT_EQ(theirs->labelNickName->text(), "Vega Rook");
  EXPECT_EQ(theirs->labelLostPower->text(), "-8,400");

  auto attack = records->uiframeList->RowOf("mail-darkzone-1");
  ASSERT_TRUE(attack);
  EXPECT_TRUE(Shown(attack->widgetAttack.As<Engine::Component>()));
  // Here the player is the attacker and still stands first; together with the defence above, this
  // shows that the order follows the player and not the role.
  EXPECT_EQ(attack->uiframeUserInformation[0]->labelNickName->text(), "Commander");
  EXPECT_EQ(attack->uiframeUserInformation[1]->labelNickName->text(), "Iris Kade");
  EXPECT_FALSE(Shown(attack->uiframeUserInformation[1]->labelGuildShortName.As<Engine::Component>()))
      << "no guild tag: no brackets";
  EXPECT_TRUE(Shown(attack->widgetGift.As<Engine::Component>())) << "its attachment is not taken";

  // The row opens the mail through the shortcut that SetUp replaced, so what can be checked is the
  // node's name and the message id handed to it.
  Tap(defence->button);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0], (std::pair<std::string, std::string>{"Zov.Shortcut.Node.OpenUiPopupMail", "mail-darkzone-2"}));
}

// A record's texts come from its parameters: the sector behind a deep
// record's names, none on a normal one, and a lost power that is no number
// read as 0; player names stay text.
TEST_F(DarkZoneRecordTest, ADeepRecordNamesEachSidesSector) {
  // Both records carry the attacker's server id 7, but only the one with darkzone_type 2 may show
  // it. The lost powers are an empty string in the first and "x" in the second, two different ways
  // of being no number.
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[
      {"message_id":"deep-1","message_type":"war_attack","send_time":10,"is_read":true,"title":"t","is_recv":true,
       "message_params":{"darkzone_type":"2","is_defender":"false","attacker_name":"Commander",
         "attacker_server_id":"7","defender_name":"[ff0000]Red","defender_server_id":"12","owner_lost_power":""}},
      {"message_id":"normal-1","message_type":"war_attack","send_time":9,"is_read":true,"title":"t","is_recv":true,
       "message_params":{"darkzone_type":"1","is_defender":"false","attacker_name":"Commander",
         "attacker_server_id":"7","defender_name":"Bo","opponent_lost_power":"x"}}]})";
  auto records = OpenRecords();
  ASSERT_TRUE(records);
  auto deep = records->uiframeList->RowOf("deep-1");
  ASSERT_TRUE(deep) << records->uiframeList->MailCount();
  EXPECT_EQ(deep->uiframeUserInformation[0]->labelNickName->text(), "Commander #7");
  // The typed brackets must be escaped in the label, so the raw name followed by its sector may
  // not be found in one piece.
  EXPECT_EQ(deep->uiframeUserInformation[1]->labelNickName->text().find("[ff0000]Red #12"), std::string::npos)
      << "a typed name is text, not a colour";
  EXPECT_EQ(deep->uiframeUserInformation[0]->labelLostPower->text(), "-0");
  auto normal = records->uiframeList->RowOf("normal-1");
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->uiframeUserInformation[0]->labelNickName->text(), "Commander");
  // In this attack the opponent is the defender, so opponent_lost_power is read for index 1, as
  // owner_lost_power was for index 0 above.
  EXPECT_EQ(normal->uiframeUserInformation[1]->labelLostPower->text(), "-0");
}

TEST_F(DarkZoneRecordTest, ALaterMailChangeStartsAgainAtTheFrontOutOfSelectMode) {
  auto records = OpenRecords();
  ASSERT_TRUE(records);
  // The test keeps the cached mail itself, so its selection can be read again after the list has
  // started over.
  auto mail = Zov::Data::Manager::Mail::GetMailById("mail-darkzone-1");
  ASSERT_TRUE(mail);
  // Three separate states are set here: the screen's select mode, its select-all mark and the
  // mail's own selection. The new page has to clear each of them.
  records->isSelectMode(true);
  records->isSelectAll(true);
  mail->Select(true);
  StepFrames(2);
  auto row = records->uiframeList->RowOf("mail-darkzone-1");
  ASSERT_TRUE(row);
  EXPECT_FALSE(Shown(row->button.As<Engine::Component>())) << "select mode redraws the rows in place";

  // A new record arrives while the page stays open.
  std::string page = answers[kList];
  // The text ends with a comma because it is put directly before the first mail of the sample's
  // list.
  const std::string newer = R"({"message_id":"mail-darkzone-3","message_type":"war_attack","send_time":1767090000,
      "is_read":false,"title":"t","is_recv":true,"message_params":{"is_defender":"false","attacker_name":"Commander"}},)";
  // The first bracket of the answer has to be the one that opens the messages; a list placed
  // before it would receive the new record instead.
  page.insert(page.find('[') + 1, newer);
  answers[kList] = page;
  auto category = Zov::Data::Manager::Mail::GetCategoryByCategoryId(kCategory);
  ASSERT_TRUE(category);
  // The page is asked for through the cached category and not through the screen, so the screen
  // can learn of the new mail only from the change in the cache.
  category->GetFristPage(nullptr);
  for (int i = 0; i < 3; ++i) Settle();
  EXPECT_FALSE(records->isSelectMode());
  EXPECT_FALSE(records->isSelectAll());
  EXPECT_FALSE(mail->Select()) << "every listed mail's selection is cleared";
  // The two sample records and the new one.
  EXPECT_EQ(records->uiframeList->MailCount(), 3u);
  EXPECT_TRUE(records->uiframeList->RowOf("mail-darkzone-3")) << "the list starts again at its front";
}

TEST_F(DarkZoneRecordTest, AnEmptyCategoryShowsItsNotice) {
  std::string badges = answers[kBadges];
  // The category's count is held under the key "7". The search for the total starts from there, so
  // totals of earlier keys stay as they are.
  const size_t seven = badges.find("\"7\"");
  ASSERT_NE(seven, std::string::npos);
  // The replaced length is that of "total": 2, so the sample must write this total with one space
  // and one digit. The count has to agree with the empty list answered below.
  badges.replace(badges.find("\"total\"", seven), std::string("\"total\": 2").size(), "\"total\": 0");
  answers[kBadges] = badges;
  answers[kList] = R"({"status":0,"messages":[]})";
  auto records = OpenRecords();
  ASSERT_TRUE(records);
  EXPECT_EQ(records->uiframeList->MailCount(), 0u);
  EXPECT_TRUE(Shown(records->widgetNoReport.As<Engine::Component>()));
  EXPECT_EQ(records->labelNoReport->text(), Zov::Extension::ToLocalize(106201));
}

// With fewer records cached than the category holds, the list asks for the
// next page when pulled up past its end, never when pulled down from its
// start; a category whose records are all cached asks nothing.
TEST_F(DarkZoneRecordTest, PulledPastItsEndTheListAsksForTheNextPageWhileRecordsAreMissing) {
  for (const bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "2 of 40 cached" : "all cached");
    // The sample is read anew in each pass, so the total written by the first pass does not remain
    // in the second.
    std::string badges = RecordSample("account/message/get_badges.json");
    const size_t seven = badges.find("\"7\"");
    ASSERT_NE(seven, std::string::npos);
    badges.replace(badges.find("\"total\"", seven), std::string("\"total\": 2").size(),
                   missing ? "\"total\": 40" : "\"total\": 2");
    answers[kBadges] = badges;
    auto records = OpenRecords();
    ASSERT_TRUE(records);
    // Two records are cached in both passes; only the category's total, 40 or 2, differs, so it
    // alone decides whether a page is asked for.
    ASSERT_EQ(records->uiframeList->MailCount(), 2u);
    TakeCalls();
    // The downward pull comes first, while the list still stands at its start.
    DragList(records->uiframeList->transform(), -300.0f);
    EXPECT_TRUE(TakeCalls().empty()) << "pulled down from its start";
    DragList(records->uiframeList->transform(), 300.0f);
    const auto calls = TakeCalls();
    if (missing) {
      ASSERT_EQ(calls, std::vector<std::string>{kList});
      EXPECT_NE(bodies.back().find(R"("category_name":"dark_zone_battle")"), std::string::npos) << bodies.back();
    } else {
      EXPECT_TRUE(calls.empty());
    }
    // The second pass opens the screen again, so the first screen is closed and its cached mails
    // are dropped; otherwise they would be counted with the new ones.
    records->Close();
    Zov::Data::Manager::Reset();
    Settle();
  }
}

}  // namespace
}  // namespace DarkZoneRecordTest
