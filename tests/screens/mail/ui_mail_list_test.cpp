// The mail list page opened as its node opens it (the category's first page
// loaded, then the page set to the category), driven by taps: select mode,
// delete with select-all on and off and locked mails, read all with and
// without purchased goods, the rows of a long list pooled and filled again,
// and answers that arrive after the page closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/util/text/date_text.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/mail/lists/ui_frame_mail_list.h"
#include "screens/mail/list/ui_mail_list.h"
#include "screens/mail/mail_fixture.h"

namespace MailListTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Result;
namespace ML = Zov::Scene::Ui::Content::Mail::MailList;

class MailListTest : public MailTest::MailFixture {
 protected:
  Ref<ML::UiMailList> OpenList(const std::string& category) {
    LoadCategory(category);
    auto page = Zov::UI_::OpenContent<ML::UiMailList>();
    if (page) page->SetData(category);
    StepFrames(3);
    TakeCalls();
    return page;
  }
  static Ref<ML::UiFrameMailListItem> Row(const Ref<ML::UiMailList>& page, const std::string& mailId) {
    return page->uiframeList->RowOf(mailId);
  }
  static bool Gray(const Ref<DevKit_::Button_::ElementButton>& b) { return b->grayScaler && b->grayScaler->isGray(); }
  void Check(const Ref<ML::UiMailList>& page, const std::string& mailId) {
    auto row = Row(page, mailId);
    ASSERT_TRUE(row) << mailId;
    Tap(row->toggleSelect);
  }
  // The request fields of the last delete.
  std::string DeleteBody() const { return BodyOf(kRemove); }
};

TEST_F(MailListTest, RowsShowTheMailsNewestFirstWithTheirMarks) {
  auto page = OpenList("system");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->uiframeList->MailCount(), 5u);
  auto reward = Row(page, "mail-system-5");
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->labelTitle->text(), "Weekly supply crate");
  EXPECT_EQ(reward->labelDescription->text(), "A reward has arrived.");
  EXPECT_TRUE(reward->spriteRedDot->sceneObject()->activeSelf()) << "unread";
  EXPECT_TRUE(reward->spriteGift->sceneObject()->activeSelf()) << "its attachment is still to take";
  EXPECT_FALSE(reward->spriteLock->sceneObject()->activeSelf());
  auto locked = Row(page, "mail-system-3");
  ASSERT_TRUE(locked);
  EXPECT_TRUE(locked->spriteLock->sceneObject()->activeSelf());
  EXPECT_FALSE(locked->spriteRedDot->sceneObject()->activeSelf());
  // Outside select mode: two buttons, read all not grey (unread mail).
  EXPECT_EQ(page->labelLeftButton->text(), "Delete");
  EXPECT_EQ(page->labelCenterButton->text(), "Read all");
  EXPECT_FALSE(page->widgetRight->sceneObject()->activeSelf());
  EXPECT_EQ(page->widgetLeft->width(), page->widgetButton->width() / 2);
  EXPECT_FALSE(Gray(page->buttonCenter));
  // A tap on a row opens its mail.
  Tap(reward->buttonOpen);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0], (std::pair<std::string, std::string>{"Zov.Shortcut.Node.OpenUiPopupMail", "mail-system-5"}));
}

TEST_F(MailListTest, PlayerTextInATitleIsShownAsText) {
  answers[kBadges] = R"({"status":0,"badge_list":{"5":{"unread":1,"total":1}}})";
  LoadCategory("guild");
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[
      {"message_id":"m1","message_type":"guild_notice","send_time":1767999999,"is_read":false,"title":"[ff0000]Red[-] [url=x]go[/url]","is_recv":true}]})";
  auto c = Zov::Data::Manager::Mail::GetCategoryByCategoryId("guild");
  c->GetFristPage(nullptr);
  Settle();
  auto page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("guild");
  StepFrames(3);
  auto row = Row(page, "m1");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->labelTitle->text(), Widgets::EscapeMarkup("[ff0000]Red[-] [url=x]go[/url]"));
  EXPECT_NE(row->labelTitle->text(), "[ff0000]Red[-] [url=x]go[/url]");
}

// In select mode: a check box on every deletable mail, a grey mark on the
// locked one and on the reward whose attachment is still to take.
TEST_F(MailListTest, DeleteWithSelectAllOffSendsTheCheckedMails) {
  auto page = OpenList("system");
  Tap(page->buttonLeft);
  EXPECT_TRUE(page->isSelectMode());
  EXPECT_TRUE(page->widgetRight->sceneObject()->activeSelf());
  EXPECT_EQ(page->widgetLeft->width(), page->widgetButton->width() / 3);
  EXPECT_EQ(page->labelCenterButton->text(), "Select all");
  EXPECT_EQ(page->labelRightButton->text(), "Cancel");
  auto locked = Row(page, "mail-system-3");
  EXPECT_FALSE(locked->toggleSelect->sceneObject()->activeSelf());
  EXPECT_TRUE(locked->widgetDisableSelect->sceneObject()->activeSelf());
  EXPECT_FALSE(Row(page, "mail-system-5")->toggleSelect->sceneObject()->activeSelf());
  EXPECT_FALSE(Row(page, "mail-system-4")->buttonOpen->sceneObject()->activeSelf());

  // Nothing checked: a toast and no request.
  Tap(page->buttonLeft);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"Select the mails to delete first."});
  EXPECT_EQ(ui->OpenBoxCount(), 0u);

  Check(page, "mail-system-4");
  Check(page, "mail-system-2");
  Tap(page->buttonLeft);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().message, "Some of these mails are unread. Delete them anyway?") << "mail-system-4 is unread";
  EXPECT_EQ(ui->boxes.back().title, "Notice");
  ui->CloseLast(Result::Ok);
  EXPECT_FALSE(page->isSelectMode()) << "left at once";
  Settle();
  const std::string body = DeleteBody();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kRemove, kList}));
  EXPECT_NE(body.find(R"("category_name":"1")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("all_delete":false)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("message_ids":["mail-system-4","mail-system-2"])"), std::string::npos) << body;
}

// Select-all means every mail of the category on the server (eight, five of
// them loaded): the ids sent are the exceptions, and a mail that may not go
// (locked, attachment still to take) is always one of them.
TEST_F(MailListTest, DeleteWithSelectAllOnSendsTheExceptionsAndKeepsLockedMails) {
  answers[kBadges] = R"({"status":0,"badge_list":{"1":{"unread":2,"total":8}}})";
  auto page = OpenList("system");
  Tap(page->buttonLeft);
  Tap(page->buttonCenter);
  EXPECT_TRUE(page->isSelectAll());
  EXPECT_EQ(page->labelCenterButton->text(), "Clear");
  EXPECT_TRUE(Row(page, "mail-system-4")->toggleSelect->IsToggle());
  Check(page, "mail-system-4");  // one taken out again
  EXPECT_FALSE(Row(page, "mail-system-4")->toggleSelect->IsToggle());
  EXPECT_TRUE(page->isSelectAll()) << "not re-checked while mails of the category are not loaded";
  // The centre button selects every loaded mail again, the locked one too.
  Tap(page->buttonCenter);
  EXPECT_TRUE(page->isSelectAll());
  EXPECT_TRUE(Row(page, "mail-system-4")->toggleSelect->IsToggle());
  Tap(page->buttonLeft);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  ui->CloseLast(Result::Ok);
  Settle();
  const std::string body = DeleteBody();
  EXPECT_NE(body.find(R"("all_delete":true)"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("message_ids":["mail-system-5","mail-system-3"])"), std::string::npos)
      << "the reward to take and the locked mail stay: " << body;
}

// With every mail of the category loaded, a check box change checks again:
// one mail taken out turns select-all off, every deletable one checked by
// hand turns it on.
TEST_F(MailListTest, SelectAllFollowsTheCheckBoxesOnceEveryMailIsLoaded) {
  auto page = OpenList("system");
  Tap(page->buttonLeft);
  Tap(page->buttonCenter);
  ASSERT_TRUE(page->isSelectAll());
  Check(page, "mail-system-4");
  EXPECT_FALSE(page->isSelectAll());
  EXPECT_EQ(page->labelCenterButton->text(), "Select all");
  Check(page, "mail-system-4");
  EXPECT_TRUE(page->isSelectAll());
  EXPECT_EQ(page->labelCenterButton->text(), "Clear");
  // The cancel button leaves select mode and every check.
  Tap(page->buttonRight);
  EXPECT_FALSE(page->isSelectMode());
  EXPECT_FALSE(page->isSelectAll());
  EXPECT_TRUE(Row(page, "mail-system-4")->buttonOpen->sceneObject()->activeSelf());
}

// Entering select mode clears mails that were never checked, which raises no
// selection change; the first check by hand is still the player's and checks
// select-all again.
TEST_F(MailListTest, TheFirstCheckAfterEnteringSelectModeTurnsSelectAllOn) {
  LoadMails("guild", "5",
            R"({"message_id":"g1","message_type":"guild_notice","send_time":10,"is_read":true,"title":"one","is_recv":true})",
            1);
  auto page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("guild");
  StepFrames(3);
  ASSERT_EQ(page->uiframeList->MailCount(), 1u);
  Tap(page->buttonLeft);
  ASSERT_TRUE(page->isSelectMode());
  ASSERT_FALSE(page->isSelectAll());
  Check(page, "g1");
  EXPECT_TRUE(page->isSelectAll());
  EXPECT_EQ(page->labelCenterButton->text(), "Clear");
  // So the centre button clears rather than selects.
  Tap(page->buttonCenter);
  EXPECT_FALSE(page->isSelectAll());
  EXPECT_FALSE(Zov::Data::Manager::Mail::GetMailById("g1")->Select());
}

TEST_F(MailListTest, SelectAllOfOnlyLockedMailsSelectsNothing) {
  answers[kBadges] = R"({"status":0,"badge_list":{"5":{"unread":0,"total":1}}})";
  LoadCategory("guild");
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":1},"messages":[
      {"message_id":"m1","message_type":"guild_notice","send_time":10,"is_read":true,"title":"kept","is_recv":true,"is_lock":true}]})";
  auto c = Zov::Data::Manager::Mail::GetCategoryByCategoryId("guild");
  c->GetFristPage(nullptr);
  Settle();
  auto page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("guild");
  StepFrames(3);
  EXPECT_TRUE(Gray(page->buttonCenter)) << "nothing to read or take";
  Tap(page->buttonLeft);
  Tap(page->buttonCenter);
  EXPECT_FALSE(page->isSelectAll());
  Tap(page->buttonLeft);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{"Select the mails to delete first."});
}

TEST_F(MailListTest, ReadAllSendsAtOnceOrAsksFirstForPurchasedGoods) {
  auto page = OpenList("system");
  Tap(page->buttonCenter);
  Settle();
  EXPECT_NE(BodyOf(kReadAll).find(R"("category_name":"system")"), std::string::npos) << BodyOf(kReadAll);
  ASSERT_EQ(TakeCalls(), (std::vector<std::string>{kReadAll, kList}));
  page->Close();
  StepFrames(2);

  page = OpenList("event");
  Tap(page->buttonCenter);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_TRUE(ui->boxes.back().yesNo);
  EXPECT_EQ(ui->boxes.back().message, "Some mails hold purchased goods. Receive everything now?");
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  Tap(page->buttonCenter);
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kReadAll, kList}));
}

// The answer of a read-all arrives after the page closed: nothing opens it
// again and nothing throws.
TEST_F(MailListTest, AnAnswerAfterThePageClosedChangesNothingOnIt) {
  auto page = OpenList("system");
  Tap(page->buttonCenter);
  page->Close();
  Settle();
  EXPECT_FALSE(page->IsOpened());
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{kReadAll, kList}));
}

TEST_F(MailListTest, ACategoryLeftWithoutMailClosesItsList) {
  auto page = OpenList("system");
  answers[kRemove] = R"({"status":0,"badge":{"unread":0,"total":0}})";
  answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[]})";
  Tap(page->buttonLeft);
  Tap(page->buttonCenter);
  Tap(page->buttonLeft);
  ui->CloseLast(Result::Ok);
  Settle();
  EXPECT_FALSE(page->IsOpened());
}

// A thousand mails: as many live rows as a short list needs, each filled
// again for the mail it shows as the list scrolls; a drag past the end asks
// for the next page only while mails are missing.
TEST_F(MailListTest, ALongListIsVirtualisedAndPagedByDrag) {
  auto answerWith = [this](int count, int total) {
    std::string mails;
    for (int i = 0; i < count; ++i) {
      mails += (i ? "," : "") + std::string(R"({"message_id":"m)") + std::to_string(i) +
               R"(","message_type":"system_notice","send_time":)" + std::to_string(100000 - i) +
               R"(,"is_read":)" + (i % 2 ? "true" : "false") + R"(,"title":"Mail )" + std::to_string(i) +
               R"(","is_recv":true,"is_lock":)" + (i % 3 == 0 ? "true" : "false") + "}";
    }
    answers[kBadges] = R"({"status":0,"badge_list":{"1":{"unread":1,"total":)" + std::to_string(total) + "}}}";
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    answers[kList] = R"({"status":0,"unrecv":{"normal":0,"package":0,"lock":0},"messages":[)" + mails + "]}";
    Zov::Data::Manager::Mail::GetCategoryByCategoryId("system")->GetFristPage(nullptr);
    Settle();
  };
  answerWith(20, 20);
  auto page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("system");
  StepFrames(3);
  const size_t liveShort = page->scrollviewList->ActivateItems().size();
  page->Close();
  StepFrames(2);

  answerWith(1000, 1200);
  page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("system");
  StepFrames(3);
  ASSERT_EQ(page->uiframeList->MailCount(), 1000u);
  EXPECT_LE(page->scrollviewList->ActivateItems().size(), liveShort + 2);
  EXPECT_LT(page->scrollviewList->ActivateItems().size(), 20u);

  // Far down the list every row shows its own mail, marks included.
  page->scrollviewList->Focus(700, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(3);
  for (const auto& active : page->scrollviewList->ActivateItems()) {
    auto row = active.Instance.As<ML::UiFrameMailListItem>();
    if (!row || !row->sceneObject()->activeInHierarchy()) continue;
    const int i = std::stoi(row->MailId().substr(1));
    EXPECT_EQ(row->MailId(), "m" + std::to_string(active.Index));
    EXPECT_EQ(row->labelTitle->text(), "Mail " + std::to_string(i));
    EXPECT_EQ(row->spriteLock->sceneObject()->activeSelf(), i % 3 == 0) << i;
    EXPECT_EQ(row->spriteRedDot->sceneObject()->activeSelf(), i % 2 == 0) << i;
  }

  // A drag up past the end loads page 1 (1000 of 1200 are cached).
  page->scrollviewList->To(DevKit_::ScrollView_::ElementScrollView::Location::Back);
  StepFrames(3);
  TakeCalls();
  auto drag = [this, &page] {
    const auto cam = Zov::UI_::Root()->UiCamera;
    const Engine::Vector3 p = cam->WorldToScreenPoint(page->uiframeList->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + 40.0f * i));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + 400.0f));
    StepFrames(3);
  };
  drag();
  Settle();
  const auto sent = TakeCalls();
  ASSERT_EQ(sent, std::vector<std::string>{kList});
  EXPECT_NE(bodies.back().find(R"("page":"1")"), std::string::npos) << bodies.back();
}

// Rows handed from mail to mail as the list moves keep no text of the mail
// they showed before: mails of three types in turn, each row checked against
// its own mail at several places down the list and back.
TEST_F(MailListTest, RowsFilledAgainShowTheirOwnMailsTexts) {
  struct Kind {
    const char* type;
    const char* description;
  };
  const Kind kinds[] = {{"system_notice", "A notice from the station command."},
                        {"system_reward", "A reward has arrived."},
                        {"guild_notice", "News from your guild."},
                        {"war_attack", ""}};
  constexpr int kCount = 300;
  std::string mails;
  for (int i = 0; i < kCount; ++i) {
    mails += (i ? "," : "") + std::string(R"({"message_id":"m)") + std::to_string(i) + R"(","message_type":")" +
             kinds[i % 4].type + R"(","send_time":)" + std::to_string(1767000000 - i * 4000) +
             R"(,"is_read":true,"title":"Mail )" + std::to_string(i) + R"(","is_recv":true})";
  }
  LoadMails("system", "1", mails, kCount);
  auto page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("system");
  StepFrames(3);
  ASSERT_EQ(page->uiframeList->MailCount(), static_cast<size_t>(kCount));
  int checked = 0;
  for (const int at : {0, 1, 150, 151, 299, 2, 77}) {
    page->scrollviewList->Focus(at, DevKit_::ScrollView_::ElementScrollView::Location::Front);
    StepFrames(2);
    for (const auto& active : page->scrollviewList->ActivateItems()) {
      auto row = active.Instance.As<ML::UiFrameMailListItem>();
      if (!row || !row->sceneObject()->activeInHierarchy()) continue;
      const int i = std::stoi(row->MailId().substr(1));
      const auto mail = Zov::Data::Manager::Mail::GetMailById(row->MailId());
      ASSERT_TRUE(mail);
      EXPECT_EQ(row->labelTitle->text(), "Mail " + std::to_string(i)) << "at " << at;
      EXPECT_EQ(row->labelDescription->text(), kinds[i % 4].description) << "mail " << i << " at " << at;
      EXPECT_EQ(row->labelDate->text(), Zov::Scene::Ui::Extension::ToLocalTimeText(mail->SendTime)) << i;
      ++checked;
    }
  }
  EXPECT_GT(checked, 20);

  // The tables loaded again (a language change starts the session again)
  // with another text for the notices: the rows shown since show the new one.
  Zov::Table::Manager::Hooks().getTable = [](const std::string& name) {
    return name == "string" ? std::string(R"([{"KEY":100773,"ENG":"The command's new notice."}])") : std::string();
  };
  Zov::Table::Manager::LoadAllTables();
  page->scrollviewList->Focus(0, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  page->uiframeList->Refresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  StepFrames(2);
  int notices = 0;
  for (const auto& active : page->scrollviewList->ActivateItems()) {
    auto row = active.Instance.As<ML::UiFrameMailListItem>();
    if (!row || !row->sceneObject()->activeInHierarchy()) continue;
    if (std::stoi(row->MailId().substr(1)) % 4 != 0) continue;
    EXPECT_EQ(row->labelDescription->text(), "The command's new notice.") << row->MailId();
    ++notices;
  }
  EXPECT_GT(notices, 0);
}

// The store drops a category's mails before it loads them again (after a
// delete or a read-all); rows filled in that gap name no mail, and must not
// go on showing, or opening, the mail they were last given.
TEST_F(MailListTest, ARowWhoseMailLeftTheStoreShowsAndOpensNothing) {
  constexpr int kCount = 60;
  std::string mails;
  for (int i = 0; i < kCount; ++i) {
    mails += (i ? "," : "") + std::string(R"({"message_id":"m)") + std::to_string(i) +
             R"(","message_type":"system_reward","send_time":)" + std::to_string(1767000000 - i * 4000) +
             R"(,"is_read":false,"title":"Mail )" + std::to_string(i) + R"(","is_recv":false,"is_lock":true})";
  }
  LoadMails("system", "1", mails, kCount);
  auto page = Zov::UI_::OpenContent<ML::UiMailList>();
  page->SetData("system");
  StepFrames(3);
  ASSERT_EQ(page->uiframeList->MailCount(), static_cast<size_t>(kCount));
  // Every mail from the 20th on leaves the store; the list still lists them.
  Zov::Data::Manager::Mail::Information()->RemoveMailAll([](const Zov::Data::Target::DataMail::TargetMail::Mail& m) {
    return std::stoi(m.Id.substr(1)) >= 20;
  });
  page->scrollviewList->Focus(40, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  shortcutRuns.clear();
  int gone = 0;
  for (const auto& active : page->scrollviewList->ActivateItems()) {
    auto row = active.Instance.As<ML::UiFrameMailListItem>();
    if (!row || !row->sceneObject()->activeInHierarchy() || active.Index < 20) continue;
    ++gone;
    EXPECT_EQ(row->MailId(), "") << "index " << active.Index;
    EXPECT_EQ(row->labelTitle->text(), "") << "index " << active.Index;
    EXPECT_EQ(row->labelDate->text(), "") << "index " << active.Index;
    EXPECT_FALSE(row->spriteRedDot->sceneObject()->activeSelf()) << "index " << active.Index;
    EXPECT_FALSE(row->spriteGift->sceneObject()->activeSelf()) << "index " << active.Index;
    EXPECT_FALSE(row->spriteLock->sceneObject()->activeSelf()) << "index " << active.Index;
    Tap(row->buttonOpen);
  }
  EXPECT_GT(gone, 2);
  EXPECT_TRUE(shortcutRuns.empty()) << shortcutRuns.size() << " rows opened a mail they no longer show";
}

TEST_F(MailListTest, ADragWithEveryMailCachedSendsNothing) {
  auto page = OpenList("system");
  const auto cam = Zov::UI_::Root()->UiCamera;
  const Engine::Vector3 p = cam->WorldToScreenPoint(page->uiframeList->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  for (int i = 1; i <= 10; ++i) {
    Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + 40.0f * i));
    StepFrame();
  }
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + 400.0f));
  StepFrames(3);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

}  // namespace
}  // namespace MailListTest
