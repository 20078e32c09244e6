// The position row of the member list and the master's appointment page, as
// a member and the master reach them: applying for a position, the
// candidates the appointment page lists, appointing with its exact request,
// the name search and the countdown of a position's time limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/x/x_json_parser.h"
#include "data/records/account_records.h"
#include "data/records/guild_records.h"
#include "data/records/record_context.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/guild.h"
#include "data/store/manager.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/membership/home/ui_guild_main.h"
#include "screens/guild/membership/members/ui_guild_member.h"
#include "screens/guild/membership/members/ui_guild_member_appointment.h"
#include "screens/guild/membership/members/ui_guild_member_cells.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildPositionTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace GMb = Zov::Scene::Ui::Content::Guild::GuildMember;
namespace GM = Zov::Scene::Ui::Content::Guild::GuildMain;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;
using V = std::vector<std::string>;

// A fixed moment for the game clock. The time limits in the tests are written as this value plus
// some seconds, so they do not depend on the day the tests run.
constexpr int64_t kPositionNow = 1'800'000'000;

// A member with the details a test does not care about filled in. Position 0 means he holds none,
// and the equal default strength of 100 lets a test lift one member above the rest. The update
// time is two seconds before the clock and still fits in 32 bits.
P::AccountSummary Person(const std::string& id, const std::string& name, int rank, int position = 0, int force = 100) {
  P::AccountSummary m;
  m.account_id = id;
  m.name = name;
  m.guild_rank = rank;
  m.guild_position = position;
  m.force_value = force;
  m.level = 10;
  m.update_time = static_cast<int32_t>(kPositionNow) - 2;
  return m;
}

// The guild is 7, the one Join puts the player in. The position is the one applied for, counted
// from 1.
P::GuildPositionApplicantInfo Application(const std::string& id, int position) {
  P::GuildPositionApplicantInfo a;
  a.account_id = id;
  a.guild_id = 7;
  a.position = position;
  return a;
}

// Prepares the member page and the appointment page with a fixed clock and the player me. Join
// decides what both the store and the server say, and has to be called before a page is opened.
class GuildPositionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildMain", "UiGuildMember", "UiPopupGuildMember", "UiGuildMemberAppointment"});
    // The applicant state counts its time limits on the game clock.
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kPositionNow));
    // The account id and the clock are replaced in a copy of the current providers. The records
    // then read the same synchronised timer as the pages, so a limit ends at one moment for both.
    auto providers = P::RecordContext::Current();
    providers.MyAccountId = [] { return std::string("me"); };
    providers.SynchronizedSecond = [] { return Vantel::Utility::Timer::SynchronizedSecond(); };
    saved = P::RecordContext::Install(providers);
  }
  // Puts back the providers that SetUp replaced before the data is reset, so that the next test
  // does not start with this player and clock.
  void TearDown() override {
    P::RecordContext::Install(saved);
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Guild 7 with the player at `rank` among these members, the applications
  // and the time limits the server answers.
  void Join(int rank, std::vector<P::AccountSummary> others, const std::vector<P::GuildPositionApplicantInfo>& applied,
            const std::string& limits = "{}") {
    auto guild = std::make_shared<P::Guild>();
    guild->guild_id = 7;
    guild->name = "Dev";
    guild->rank_names = {"Recruit", "Member", "Officer", "Vice", "MASTER"};
    // All bits are set in the four slots, so no test here fails for want of a right; what differs
    // between the tests is the rank.
    guild->permissions = {-1, -1, -1, -1};
    // The list was passed by value, so the player can be put in front of it without touching the
    // caller's. The same list then goes into the answer and the store.
    others.insert(others.begin(), Person("me", "Me", rank));
    answers["/api/guild/members"] = R"({"status":0,"user_list":)" + Zov::X::XJsonParser::ToJson(others) + "}";
    answers["/api/guild/info"] = R"({"status":0,"guild":)" + Zov::X::XJsonParser::ToJson(*guild) + "}";
    // The limits are inserted as raw JSON, an object with keys such as p3_time_limit, and the
    // default {} sets none. The text must be valid JSON, as nothing here checks it.
    answers["/api/guild/position/applicant_list"] = R"({"status":0,"applicant_list":)" +
                                                    Zov::X::XJsonParser::ToJson(applied) +
                                                    R"(,"appoint_time_limit":)" + limits + "}";
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::MyGuild>(7, rank), guild, std::make_shared<P::GuildMemberList>(others)});
  }
  // Opens the member page through the home page's button and returns an empty reference if the
  // home page is missing.
  Ref<GMb::UiGuildMember> OpenList() {
    auto home = Zov::UI_::OpenContent<GM::UiGuildMain>(std::string("Guild"));
    EXPECT_TRUE(home);
    if (!home) return {};
    StepFrames(25);
    Tap(home->buttonMember);
    Settle();
    StepFrames(25);
    auto page = Zov::UI_::GetTopContent<GMb::UiGuildMember>();
    EXPECT_TRUE(page) << "the member page is on top";
    return page;
  }
  // The master touches an empty position and gets its appointment page.
  Ref<GMb::UiGuildMemberAppointment> OpenAppointment(const Ref<GMb::UiGuildMember>& page, int position) {
    TakeCalls();
    // Positions count from 1 and the items from 0, so position 4 is item 3. A position of 0 would
    // turn into a huge index.
    Tap(page->positionItems[static_cast<size_t>(position - 1)]->button);
    Settle();
    Settle();
    StepFrames(25);
    const auto sent = TakeCalls();
    EXPECT_GE(sent.size(), 2u);
    // The EXPECT above does not stop the function, so the size is tested again before two elements
    // are taken. Only the first two calls and their order are fixed, applicants before members;
    // others may follow.
    if (sent.size() >= 2) {
      EXPECT_EQ(V(sent.begin(), sent.begin() + 2), (V{"/api/guild/position/applicant_list", "/api/guild/members"}));
    }
    auto appointment = Zov::UI_::GetTopContent<GMb::UiGuildMemberAppointment>();
    EXPECT_TRUE(appointment);
    return appointment;
  }
  // Keeps the order of the cells, so a comparison with expected names checks the sorting as well.
  static V Names(const std::vector<Ref<GMb::UiGuildMemberBase>>& cells) {
    V names;
    for (const auto& cell : cells) names.push_back(cell->MemberData().name);
    return names;
  }
  // Finds the body of the last request to a path among the calls not yet taken. TakeCalls empties
  // calls but not bodies, so the last calls.size() bodies belong to them: with 7 bodies and 2
  // calls the offset is 5, and calls[1] goes with bodies[6]. It has to be used before TakeCalls,
  // after which it answers <not sent>.
  std::string LastBody(const std::string& path) const {
    const size_t offset = bodies.size() - calls.size();
    // Counts down from the newest call. The test comes before the decrement, so an empty log ends
    // the loop at once although size_t has no negative values.
    for (size_t i = calls.size(); i-- > 0;) {
      if (calls[i] == path) return bodies[offset + i];
    }
    return "<not sent>";
  }

  P::RecordContext::Providers saved;
};

// Position 2 is empty and another member has applied for it. That gives the marker a reason to
// show for a master, so its absence here is due to the player's rank.
TEST_F(GuildPositionTest, AMemberAppliesForAnEmptyPositionAfterYes) {
  Join(2, {Person("boss", "Boss", 5)}, {Application("x", 2)});
  auto page = OpenList();
  ASSERT_TRUE(page);
  auto spokesman = page->positionItems[1];
  EXPECT_EQ(spokesman->labelName->text(), ToLocalize(100089));
  EXPECT_FALSE(spokesman->spriteNew->sceneObject()->activeSelf()) << "only the master sees the applicants' marker";
  TakeCalls();
  Tap(spokesman->button);
  ASSERT_FALSE(ui->boxes.empty());
  // The confirmation contains the text 100091 among other words, so it is searched for rather than
  // compared whole.
  EXPECT_NE(ui->boxes.back().message.find(ToLocalize(100091)), std::string::npos) << ui->boxes.back().message;
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "No sends nothing";
  Tap(spokesman->button);
  ui->CloseLast(Result::Yes);
  Settle();
  // The body is read before the calls are taken in the next check, because LastBody looks only at
  // calls still in the log.
  EXPECT_NE(LastBody("/api/guild/position/apply").find(R"("position":2)"), std::string::npos)
      << LastBody("/api/guild/position/apply");
  EXPECT_EQ(TakeCalls(), V{"/api/guild/position/apply"});
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(104524));
}

// The members are chosen so that each reason for leaving someone out has its example: the master,
// two holders of a position and two applicants for other positions.
TEST_F(GuildPositionTest, TheAppointmentPageListsApplicantsAndTheMembersFreeToBeAppointed) {
  // Eve holds position 1 and Sid position 2. Alice and Sid apply for position 3 and Dora for 2,
  // which Sid holds, so no marker shows there. Only Bob, with strength 900, and Carl, with 100,
  // are left free.
  Join(5,
       {Person("exp", "Expert Eve", 1, 1), Person("spk", "Speaker Sid", 2, 2), Person("a", "Alice", 1),
        Person("b", "BOB", 2, 0, 900), Person("c", "Carl", 3), Person("d", "Dora", 1)},
       // Dora applied for the spokesman position: on neither list of the others.
       // The spokesman applied for assistant: among its applicants.
       {Application("a", 3), Application("spk", 3), Application("d", 2)});
  auto page = OpenList();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->positionItems[2]->spriteNew->sceneObject()->activeSelf()) << "two applied for assistant";
  EXPECT_FALSE(page->positionItems[3]->spriteNew->sceneObject()->activeSelf());
  EXPECT_FALSE(page->positionItems[1]->spriteNew->sceneObject()->activeSelf()) << "an occupied position";
  EXPECT_EQ(page->positionItems[0]->labelName->text(), "Expert Eve") << "the holder";
  EXPECT_EQ(page->positionItems[3]->labelName->text(), ToLocalize(100861));

  // Nobody applied for position 4, so the upper group is empty and the lower one has the two free
  // members by falling strength.
  auto appointment = OpenAppointment(page, 4);
  ASSERT_TRUE(appointment);
  EXPECT_EQ(Names(appointment->applicantGroup->Items()), V{});
  EXPECT_EQ(Names(appointment->memberGroup->Items()), (V{"BOB", "Carl"}))
      << "no master, holder or applicant; the strongest first";
  appointment->Close();
  StepFrames(25);

  // For position 3 a holder of another position may be among the applicants: Sid holds 2 and is
  // listed all the same.
  appointment = OpenAppointment(page, 3);
  ASSERT_TRUE(appointment);
  EXPECT_EQ(Names(appointment->applicantGroup->Items()), (V{"Alice", "Speaker Sid"}));
  EXPECT_TRUE(appointment->applicantGroup->spriteIcons[0]->sceneObject()->activeSelf());

  // The search ignores case and an empty search returns to the groups.
  Type(appointment->inputSearch, "bo");
  Tap(appointment->buttonSearch);
  // The results have a scroll view of their own, so the one with the groups is hidden during a
  // search and shown again after it.
  EXPECT_FALSE(appointment->scrollView->sceneObject()->activeSelf());
  EXPECT_EQ(Names(appointment->SearchItems()), V{"BOB"});
  Type(appointment->inputSearch, "");
  Tap(appointment->buttonSearch);
  EXPECT_TRUE(appointment->scrollView->sceneObject()->activeSelf());
  EXPECT_FALSE(appointment->searchScrollView->sceneObject()->activeSelf());
}

// The appointment itself succeeds and only the reading of the list after it fails. The page must
// still close and report success.
TEST_F(GuildPositionTest, AppointingSendsTheMemberAndPositionThenClosesEvenWhenTheListFails) {
  Join(5, {Person("a", "Alice", 1)}, {Application("a", 4)});
  auto page = OpenList();
  ASSERT_TRUE(page);
  auto appointment = OpenAppointment(page, 4);
  ASSERT_TRUE(appointment);
  const auto applicants = appointment->applicantGroup->Items();
  ASSERT_EQ(applicants.size(), 1u);
  // The group may be folded or open when the page appears. It is tapped only when folded, since a
  // tap on an open group would fold it and the applicant's cell could not be touched.
  if (!appointment->applicantGroup->toggle->IsToggle()) Tap(appointment->applicantGroup->toggle);
  Tap(applicants[0]->button);
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_NE(ui->boxes.back().message.find("Alice"), std::string::npos) << ui->boxes.back().message;
  // Changed only now, because opening the page needed a good applicant list. From here on the list
  // call answers with an error status.
  answers["/api/guild/position/applicant_list"] = R"({"status":1})";
  TakeCalls();
  ui->CloseLast(Result::Yes);
  Settle();
  Settle();
  // Read before TakeCalls below empties the log, or the body could no longer be found.
  const std::string body = LastBody("/api/guild/position/appointment");
  for (const char* field : {R"("target_account_id":"a")", R"("guild_position":4)", R"("is_appointment":true)"}) {
    EXPECT_NE(body.find(field), std::string::npos) << field << " in " << body;
  }
  const auto sent = TakeCalls();
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(V(sent.begin(), sent.begin() + 2), (V{"/api/guild/position/appointment", "/api/guild/position/applicant_list"}));
  StepFrames(25);
  EXPECT_FALSE(appointment->IsOpened()) << "the page goes though the list call failed";
  ASSERT_FALSE(ui->toasts.empty());
  EXPECT_EQ(ui->toasts.back(), ToLocalize(100096));
}

// The limit is short enough to run out within the test, so the same position is seen both while it
// counts and after its end.
TEST_F(GuildPositionTest, APositionInItsTimeLimitCountsDownIgnoresTouchesAndAsksAgainAfterTheEnd) {
  // The limit ends 3 seconds after the fixed clock and belongs to position 3, which is item 2 in
  // the row.
  Join(5, {Person("a", "Alice", 1)}, {}, R"({"p3_time_limit":)" + std::to_string(kPositionNow + 3) + "}");
  auto page = OpenList();
  ASSERT_TRUE(page);
  auto assistant = page->positionItems[2];
  ASSERT_TRUE(assistant->IsCounting());
  EXPECT_TRUE(assistant->widgetTime->activeSelf());
  EXPECT_FALSE(assistant->widgetHolder->activeSelf());
  TakeCalls();
  Tap(assistant->button);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "a counting position takes no touch";
  EXPECT_FALSE(Zov::UI_::GetTopContent<GMb::UiGuildMemberAppointment>());
  // Other positions still open their appointment.
  EXPECT_FALSE(page->positionItems[3]->IsCounting());

  // 250 frames of 0.02 seconds make 5 seconds, past the 3 of the limit. The log was emptied by the
  // check after the touch, so a list call counted here was made since then.
  for (int i = 0; i < 250; ++i) StepFrame(0.02);
  EXPECT_GE(std::count(calls.begin(), calls.end(), "/api/guild/position/applicant_list"), 1)
      << "the list is read again once the limit is over";
}

// The page is reused: a position that counted down for the master shows,
// on the page opened next for another guild, its holder and no frozen time.
TEST_F(GuildPositionTest, AReusedPageShowsThePositionsHolderNotTheLastCountdown) {
  // With 600 seconds left the countdown is far from over when the page is opened again, so it
  // cannot have ended by itself.
  Join(5, {Person("a", "Alice", 1)}, {}, R"({"p1_time_limit":)" + std::to_string(kPositionNow + 600) + "}");
  auto page = OpenList();
  ASSERT_TRUE(page);
  auto expert = page->positionItems[0];
  ASSERT_TRUE(expert->IsCounting());
  ASSERT_TRUE(expert->widgetTime->activeSelf());
  ASSERT_FALSE(expert->widgetHolder->activeSelf());
  // The back button is looked up by its path in the scene, as it belongs to the surrounding
  // content page and not to the member page.
  auto back = Engine::SceneObject::Find("UiContentPage(Clone)/buttonBack");
  ASSERT_TRUE(back);
  Tap(back->transform());
  StepFrames(25);
  ASSERT_FALSE(page->IsOpened());

  // Guild 99 is not the player's guild 7, so the limits stored for his own guild must not show on
  // its page.
  auto guild = std::make_shared<Zov::Data::Target::Guild>();
  guild->guild_id = 99;
  guild->rank_names = {"a", "b", "c", "d", "e"};
  auto other = Zov::UI_::OpenContent<GMb::UiGuildMember>(std::string("Members"));
  ASSERT_TRUE(other);
  // Only the same object could still carry the old countdown, so the checks below depend on this
  // one.
  ASSERT_EQ(other.Get(), page.Get()) << "the page object is reused";
  // Holder has position 1, the very one that was counting, so its item must now show his name in
  // place of the time.
  other->SetContent(3, guild, {Person("om", "Other Master", 5), Person("h", "Holder", 2, 1)});
  StepFrames(25);
  expert = other->positionItems[0];
  EXPECT_FALSE(expert->IsCounting());
  EXPECT_FALSE(expert->widgetTime->activeSelf()) << "no countdown on another guild's page";
  EXPECT_TRUE(expert->widgetHolder->activeSelf());
  EXPECT_EQ(expert->labelName->text(), "Holder");
}

// The player is master of guild 7, where touching an empty position opens the appointment page.
// Being master there gives him nothing to do on the page of guild 99.
TEST_F(GuildPositionTest, OnAnotherGuildsPageAnEmptyPositionDoesNothing) {
  Join(5, {}, {});
  auto guild = std::make_shared<Zov::Data::Target::Guild>();
  guild->guild_id = 99;
  guild->rank_names = {"a", "b", "c", "d", "e"};
  auto page = Zov::UI_::OpenContent<GMb::UiGuildMember>(std::string("Members"));
  ASSERT_TRUE(page);
  page->SetContent(3, guild, {Person("om", "Other Master", 5)});
  StepFrames(25);
  // An empty position has its own text on another guild's page, different from 100089, which a
  // member reads in his own guild, and 100861, which the master reads.
  EXPECT_EQ(page->positionItems[0]->labelName->text(), ToLocalize(101351));
  TakeCalls();
  Tap(page->positionItems[0]->button);
  Settle();
  // Neither a question nor a request may come of the touch, so the boxes and the calls are both
  // checked.
  EXPECT_TRUE(ui->boxes.empty());
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace GuildPositionTest
