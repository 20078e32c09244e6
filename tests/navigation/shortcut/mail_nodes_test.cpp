// The mailbox's nodes as the HUD's mail button and a tile run them: the
// mailbox first, then the category's first page asked for and its list
// opened above it; an empty category's toast; a list already on top left as
// it is; a page request that fails leaving the run under way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "navigation/shortcut/nodes/mail_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/mail/lists/ui_frame_mail_list.h"
#include "screens/mail/list/ui_mail_list.h"
#include "screens/mail/list/ui_mail_war_list.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/messenger/ui_messenger_room_list.h"
#include "screens/mail/main/ui_mail_main.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "screens/mail/lists/ui_mail_menu_frames.h"
#include "screens/mail/contents/ui_mail_content_normal.h"
#include "screens/mail/contents/ui_mail_content_report.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/reports/ui_frame_mail_war_list.h"

namespace MailNodesTest {
namespace {

using Engine::Ref;
using Zov::Shortcut::ResultEndProcess;
using Zov::Shortcut::Shortcut;
namespace ML = Zov::Scene::Ui::Content::Mail::MailList;
namespace MM = Zov::Scene::Ui::Content::Mail::MailMain;
namespace MW = Zov::Scene::Ui::Content::Mail::MailWarList;

// Wires the screens' node seam to the real shortcut nodes, so a button tapped in a test runs the
// node it names. RunList is the direct way in, for tests about the list node itself.
class MailNodesTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // What the client installs at its start: a screen's node runs for real.
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [](const std::string& node, const std::string& value) {
      // A name that matches no node is dropped without an error. The single value is wrapped,
      // since a node takes a list of values.
      if (auto found = Shortcut::GetByFullName(node)) found->SetValues({value}).Execute();
    };
  }
  // Runs the list node for one category, lets everything settle, and returns how the run ended:
  // one "ok" for Success, one "fail" for any other result. An empty vector means the run had not
  // ended by then, which is how a test tells a hanging run from a failed one.
  std::vector<std::string> RunList(const std::string& category) {
    std::vector<std::string> ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiMailList");
    // ASSERT_TRUE works only in a function returning void, so a missing node is reported here and
    // the next line leaves early.
    EXPECT_TRUE(node);
    if (!node) return ends;
    // The callback is attached before Execute because a run can end within that call, for example
    // when its list is already on top.
    node->SetValues({category})
        .AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    return ends;
  }
  // The report category asks for its first page here, while the system list and the messenger
  // tests answer theirs at kList.
  static constexpr const char* kReports = "/api/user/account/message/get_reports";
};

TEST_F(MailNodesTest, TheListNodeOpensTheMailboxThenTheCategorysListAboveIt) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  AnswerMails("system");
  // Empties the record of calls, so that the next TakeCalls holds just what the run itself sends.
  TakeCalls();
  EXPECT_EQ(RunList("system"), std::vector<std::string>{"ok"});
  const auto sent = TakeCalls();
  ASSERT_FALSE(sent.empty());
  // Counts the page requests instead of comparing the whole list, so other calls of the run are
  // allowed but a second page request is not.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(kList)), 1);
  // Taking calls leaves the bodies in place, so the run's bodies are the last sent.size() entries.
  // With 7 bodies, 3 calls sent and kList second among them, the index is 7 - 3 + 1 = 5. This
  // needs one body recorded for each call, in the same order.
  const std::string body = bodies[bodies.size() - sent.size() + static_cast<size_t>(
                                                                     std::find(sent.begin(), sent.end(), kList) - sent.begin())];
  EXPECT_NE(body.find(R"("category_name":"system")"), std::string::npos) << body;
  // Pages count from zero, and the number travels as a string.
  EXPECT_NE(body.find(R"("page":"0")"), std::string::npos) << body;
  auto list = Zov::UI_::GetTopContent<ML::UiMailList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->CategoryId(), "system");
  EXPECT_EQ(list->uiframeList->MailCount(), 5u);
  // The mailbox stands below it: back from the list shows it.
  list->Close();
  StepFrames(2);
  EXPECT_TRUE(Zov::UI_::GetTopContent<MM::UiMailMain>());

  // The same list on top: the run ends at once and asks for nothing.
  EXPECT_EQ(RunList("guild"), std::vector<std::string>{"ok"}) << "guild's own list";
  // The run above put the guild list on top. Its calls are dropped here, so the empty record after
  // the second run proves that the second run asked for nothing.
  TakeCalls();
  EXPECT_EQ(RunList("guild"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(TakeCalls().empty());
}

// Opens the lists by tapping tiles instead of calling RunList, which covers the way from a tile's
// button to the opened list. The guild tile sits in the mailbox's rows and the system tile in its
// top group, so both places are searched.
TEST_F(MailNodesTest, ATileOfTheMailboxOpensItsList) {
  auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiMailMain");
  ASSERT_TRUE(node);
  node->Execute();
  Settle();
  auto mailbox = Zov::UI_::GetTopContent<MM::UiMailMain>();
  ASSERT_TRUE(mailbox);
  Ref<MM::UiFrameMenuItem> guild;
  for (auto& row : mailbox->Rows()) {
    for (auto& item : row->Items()) {
      if (item->ID() == "guild") guild = item;
    }
  }
  ASSERT_TRUE(guild);
  // The answer must be in place before the tap, since the tap sets off the page request.
  AnswerMails("guild");
  Tap(guild->button);
  Settle();
  auto list = Zov::UI_::GetTopContent<ML::UiMailList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->CategoryId(), "guild");
  EXPECT_EQ(list->uiframeList->MailCount(), 9u) << "the sample guild page: two notices, an invitation, an expulsion, "
                                                   "a command, a defence support, a beacon, a scout report and a hunt";

  // Back on the mailbox, a tile of the top group.
  list->Close();
  Settle();
  // Compares the page itself, not just its type: going back must show the mailbox that stood
  // below, not a new one.
  ASSERT_EQ(Zov::UI_::GetTopContent<MM::UiMailMain>(), mailbox);
  Ref<MM::UiFrameMenuItem> system;
  for (auto& item : mailbox->TopGroup()->Items()) {
    if (item->ID() == "system") system = item;
  }
  ASSERT_TRUE(system);
  AnswerMails("system");
  Tap(system->button);
  Settle();
  list = Zov::UI_::GetTopContent<ML::UiMailList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->CategoryId(), "system");
  EXPECT_EQ(list->uiframeList->MailCount(), 5u);
}

// Battle mails have a page type of their own, so the lookup is for UiMailWarList. As with the
// guild list, a second run with that page on top must end with Success and send nothing.
TEST_F(MailNodesTest, TheBattleCategoryOpensTheBattleList) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  AnswerMails("battle");
  EXPECT_EQ(RunList("battle"), std::vector<std::string>{"ok"});
  auto list = Zov::UI_::GetTopContent<MW::UiMailWarList>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->CategoryId(), "battle");
  EXPECT_EQ(list->uiframeWarList->MailCount(), 2u);
  TakeCalls();
  EXPECT_EQ(RunList("battle"), std::vector<std::string>{"ok"});
  EXPECT_TRUE(TakeCalls().empty()) << "its own list on top";
}

TEST_F(MailNodesTest, AnEmptyCategoryShowsItsToastAndOpensNoList) {
  // Set before the categories are requested, so that a badge request made while settling already
  // gets the zero totals.
  answers["/api/user/account/message/get_badges"] = R"({"status":0,"badge_list":{"3":{"unread":0,"total":0}}})";
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  answers[kReports] = R"({"status":0,"messages":[]})";
  EXPECT_EQ(RunList("report"), std::vector<std::string>{"ok"});
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"There is no mail here."});
  EXPECT_FALSE(Zov::UI_::GetTopContent<ML::UiMailList>());
}

// Unlike the guild and battle lists, a report page already on top does not cut the run short: the
// second run asks for the first page again and still ends with Success.
TEST_F(MailNodesTest, TheReportCategoryOpensItsPageWithTheCategory) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  answers[kReports] = Sample("get_reports/report.json");
  EXPECT_EQ(RunList("report"), std::vector<std::string>{"ok"});
  auto page = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Mail::Mail::Reprot::UiMailContentReport>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CategoryId(), "report");
  TakeCalls();
  EXPECT_EQ(RunList("report"), std::vector<std::string>{"ok"});
  const auto again = TakeCalls();
  EXPECT_NE(std::find(again.begin(), again.end(), kReports), again.end())
      << "its own page on top still asks for the first page again";
  // Looked up afresh, so the check holds whether the second run kept the page or replaced it.
  page = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Mail::Mail::Reprot::UiMailContentReport>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->CategoryId(), "report");
}

TEST_F(MailNodesTest, TheMessengerCategoryOpensTheRoomList) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  // The answer holds no messages, yet the room list must open. The same emptiness in the report
  // category gives a toast and no page.
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[]})";
  EXPECT_EQ(RunList("private_message"), std::vector<std::string>{"ok"}) << "rooms need no mail of their own";
  auto rooms = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Mail::MessengerRoomList::UiMessengerRoomList>();
  ASSERT_TRUE(rooms);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/user/account/private_message/get_recent"), calls.end());
}

// A list whose page cannot open (no mode up to hold it, as while the client
// starts) still ends the run with Success: a group goes on past it.
TEST_F(MailNodesTest, AListThatCannotOpenStillEndsWithSuccess) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  // Takes the mode page away after closing its frames, then steps a few frames for the change to
  // take effect. The assert below guards the premise: with a mode still up, this would only repeat
  // the ordinary opening.
  Zov::UI_::Controllable()->CloseAllUiFrame();
  Zov::UI_::Root()->ModePage({});
  StepFrames(3);
  ASSERT_FALSE(Zov::UI_::Mode());
  EXPECT_EQ(RunList("private_message"), std::vector<std::string>{"ok"}) << "the rooms";
  EXPECT_FALSE(Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Mail::MessengerRoomList::UiMessengerRoomList>());
}

// A refused page request calls no end callback, so RunList returns an empty vector and the node's
// name stays among the running shortcuts. The list must not open either.
TEST_F(MailNodesTest, AFailedPageRequestLeavesTheRunUnderWay) {
  answers[kList] = R"({"status":3001,"message":"busy"})";
  EXPECT_TRUE(RunList("system").empty());
  EXPECT_EQ(Shortcut::RunningShortcuts(), std::vector<std::string>{"Zov.Shortcut.Node.OpenUiMailList"});
  EXPECT_FALSE(Zov::UI_::GetTopContent<ML::UiMailList>());
}

// The first page may come after the HUD the run started over has gone: no
// list opens over the new HUD, the run ends, and the page is stored all the
// same; over the same HUD the list opens.
TEST_F(MailNodesTest, APageAnsweredAfterTheHudWentOpensNoList) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  AnswerMails("system");
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "the HUD opened again" : "the same HUD");
    // Closes the list that the first round opened. Left on top, it would end the second run at
    // once without a page request, and there would be nothing to hold back.
    if (auto contents = Zov::UI_::ContentRoot()) contents->CloseAllUiFrame();
    StepFrames(3);
    // Keeps the page request open, so that the HUD can be changed between the request and its
    // answer.
    unanswered.insert(kList);
    std::vector<std::string> ends;
    auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiMailList");
    ASSERT_TRUE(node);
    node->SetValues({"system"})
        .AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
        .Execute();
    Settle();
    // Starts at the number of requests, meaning none found. The loop keeps the last open request
    // for the page, and the assert after it fails if there was no such request.
    size_t held = http->Requests().size();
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open && http->Requests()[i].request.url.find(kList) != std::string::npos) held = i;
    }
    ASSERT_LT(held, http->Requests().size());
    if (reopened) ReopenMode();
    // From here a new page request would be answered as usual; the held one is answered by hand on
    // the next line.
    unanswered.erase(kList);
    http->Respond(held, ZovTest::FakeHttpClient::Ok(answers[kList]));
    Settle();
    // The two rounds are opposites: over the same HUD the list is there and the run ends "ok",
    // over the reopened one it is missing and the run ends "fail". In both, no shortcut may stay
    // running.
    EXPECT_EQ(static_cast<bool>(Zov::UI_::GetTopContent<ML::UiMailList>()), !reopened);
    EXPECT_EQ(ends, std::vector<std::string>{reopened ? "fail" : "ok"});
    EXPECT_FALSE(Shortcut::IsRunningShortcut());
  }
}

// A row of the list opens its mail in the popup through the popup node,
// which reads it; the node with the skip-read flag "True" (a report shared
// in chat) reads nothing; without a mail id it opens nothing.
TEST_F(MailNodesTest, TheMailPopupNodeOpensTheMailAndReadsItUnlessTold) {
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  AnswerMails("system");
  RunList("system");
  auto list = Zov::UI_::GetTopContent<ML::UiMailList>();
  ASSERT_TRUE(list);
  auto row = list->uiframeList->RowOf("mail-system-3");
  ASSERT_TRUE(row);
  TakeCalls();
  Tap(row->buttonOpen);
  Settle();
  using Popup = Zov::Scene::Ui::Content::Mail::Mail::UiPopupMail;
  auto popup = Zov::UI_::GetTopPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->MailId(), "mail-system-3");
  // Compares the whole record, so the tap must cause the read and no other call.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/message/read_message"});
  popup->Close();
  StepFrames(3);

  auto node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiPopupMail");
  ASSERT_TRUE(node);
  node->SetValues({"mail-system-4", "True"}).Execute();
  Settle();
  popup = Zov::UI_::GetTopPopup<Popup>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->MailId(), "mail-system-4");
  EXPECT_TRUE(TakeCalls().empty()) << "a shared report is read from the store";
  // The popup has to be gone before the last part, which checks that no mail popup is on top.
  popup->Close();
  StepFrames(3);

  std::vector<std::string> ends;
  node = Shortcut::GetByFullName("Zov.Shortcut.Node.OpenUiPopupMail");
  // Given no values, the node has no mail id. The run still ends with Success, so the missing
  // popup is the only sign that nothing was opened.
  node->AddOnEndProcess([&ends](ResultEndProcess r) { ends.push_back(r == ResultEndProcess::Success ? "ok" : "fail"); })
      .Execute();
  Settle();
  EXPECT_EQ(ends, std::vector<std::string>{"ok"});
  EXPECT_FALSE(Zov::UI_::GetTopPopup<Popup>());
}

// The attachments taken from the mail popup: the run ends when the request
// completes; on success every popup closes, the category's page is read
// again and then the mail is marked read; a refused request closes, reloads
// and reads nothing.
TEST_F(MailNodesTest, TakingAttachmentsClosesThePopupsReloadsTheCategoryAndReadsTheMail) {
  using Popup = Zov::Scene::Ui::Content::Mail::Mail::UiPopupMail;
  using Page = Zov::Scene::Ui::Content::Mail::Mail::Normal::UiMailContentNormal;
  using Bar = Zov::Scene::Ui::Content::Mail::Mail::UiFrameButton;
  constexpr const char* kReceive = "/api/user/account/message/receive_attachments";
  // SetUp installs the seam that passes one value; this one hands a node a whole list of values.
  Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues = [](const std::string& node,
                                                                 const std::vector<std::string>& values) {
    if (auto found = Shortcut::GetByFullName(node)) found->SetValues(values).Execute();
  };
  // Serves both rounds. The mail it returns still has its attachment to take, with "is_recv" false
  // and 300 silver.
  answers[kRead] = R"({"status":0,"badge":{"unread":0,"total":5},"read_message":{"message_id":"mail-system-5",)"
                   R"("message_type":"system_reward","send_time":1767090000,"is_read":true,"title":"Crate",)"
                   R"("is_recv":false,"attachments":{"silver":300}}})";
  for (const bool accepted : {true, false}) {
    SCOPED_TRACE(accepted ? "accepted" : "refused");
    LoadCategory("system");
    // The accepted round leaves this count at 1, and the refused round expects 0, so it starts
    // afresh each time.
    ui->allPopupsClosed = 0;
    answers[kReceive] = accepted ? Sample("receive_attachments.json") : R"({"status":1012})";
    Zov::UI_::CloseAllPopUp();
    auto popup = OpenPopup<Popup>(false, true);
    ASSERT_TRUE(popup);
    popup->SetData("mail-system-5", false);
    Settle();
    // The button lies two levels down: the popup holds the page and the page holds the button bar.
    // Each is checked before the next is reached through it.
    auto page = popup->GetOpened<Page>();
    ASSERT_TRUE(page);
    auto bar = page->GetOpened<Bar>();
    ASSERT_TRUE(bar);
    // Drops the calls made while the mail was opening, so the record starts with the tap.
    TakeCalls();
    Tap(bar->buttonOneButton);
    Settle();
    const auto sent = TakeCalls();
    EXPECT_TRUE(Shortcut::RunningShortcuts().empty());
    if (accepted) {
      EXPECT_EQ(ui->allPopupsClosed, 1) << "every popup closed";
      // The order matters as well as the calls: receive, then the category's page, then the read.
      // Because the read comes last, bodies.back() below is its body.
      ASSERT_EQ(sent, (std::vector<std::string>{kReceive, kList, kRead}));
      const std::string read = bodies.back();
      EXPECT_NE(read.find(R"("category_name":"system")"), std::string::npos) << read;
      EXPECT_NE(read.find(R"("message_id":"mail-system-5")"), std::string::npos) << read;
      EXPECT_NE(read.find(R"("is_read":true)"), std::string::npos) << read;
    } else {
      // After a refusal the receive call stands alone, with no page request and no read.
      EXPECT_EQ(sent, (std::vector<std::string>{kReceive}));
      EXPECT_EQ(ui->allPopupsClosed, 0) << "the mail stays open";
    }
  }
}

}  // namespace
}  // namespace MailNodesTest
