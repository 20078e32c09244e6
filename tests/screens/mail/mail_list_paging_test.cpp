// What both mail lists (the ordinary rows and the battle cards) share: a
// mail stored later is read again into the top row, and a new category
// leaves select mode; and paging by drag: a short list of a category with mails still on the server
// loads its next page when pulled up past its end, and never when pulled
// down from its start.
#include <gtest/gtest.h>

#include <functional>
#include "platform/widgets/scroll_view.h"
#include <memory>
#include <string>
#include <vector>

#include "data/records/mail_records.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/manager.h"
#include "platform/engine/input.h"
#include "ui/framework/ui_facade.h"
#include "screens/mail/lists/mail_list_paging.h"
#include "support/scroll_cards.h"
#include "platform/widgets/panel.h"
#include "screens/mail/list/ui_mail_list.h"
#include "screens/mail/list/ui_mail_war_list.h"
#include "screens/mail/lists/ui_frame_mail_list.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/reports/ui_frame_mail_war_list.h"
#include "screens/mail/contents/ui_mail_content_report.h"
#include "screens/mail/reports/ui_frame_report_list.h"

namespace MailListPagingTest {
namespace {

using Engine::Ref;
namespace ML = Zov::Scene::Ui::Content::Mail::MailList;
namespace MW = Zov::Scene::Ui::Content::Mail::MailWarList;

class MailListPagingTest : public MailTest::MailFixture {
 protected:
  // Fifty mails on the server in each category, one page of them cached.
  template <class TPage>
  Ref<TPage> OpenList(const std::string& category) {
    answers[kBadges] = R"({"status":0,"badge_list":{"1":{"unread":1,"total":50},"2":{"unread":1,"total":50}}})";
    LoadCategory(category);
    auto page = Zov::UI_::OpenContent<TPage>();
    if (page) page->SetData(category);
    StepFrames(3);
    TakeCalls();
    return page;
  }
  // A finger along the list by `dy` screen units (up when positive).
  void Drag(const Ref<Engine::Transform>& list, float dy) {
    DragFrom(list, dy);
    Settle();
  }
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    const size_t offset = bodies.size() - calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == kList) pages.push_back(bodies[offset + i]);
    }
    TakeCalls();
    return pages;
  }
};

TEST_F(MailListPagingTest, BothListsLoadTheNextPageOnlyWhenPulledPastTheirEnd) {
  struct Case {
    const char* category;
    bool war;
  };
  for (const Case c : {Case{"system", false}, Case{"battle", true}}) {
    SCOPED_TRACE(c.category);
    Ref<Engine::Transform> list;
    Ref<ML::UiMailList> page;
    if (c.war) {
      auto war = OpenList<MW::UiMailWarList>(c.category);
      ASSERT_TRUE(war);
      list = war->uiframeWarList->transform();
      page = war;
    } else {
      page = OpenList<ML::UiMailList>(c.category);
      ASSERT_TRUE(page);
      list = page->uiframeList->transform();
    }
    Drag(list, -300.0f);
    EXPECT_TRUE(PagesAsked().empty()) << "pulled down from its start";
    Drag(list, 300.0f);
    const auto pages = PagesAsked();
    ASSERT_EQ(pages.size(), 1u) << "pulled up past its end";
    EXPECT_NE(pages[0].find(R"("page":"1")"), std::string::npos) << pages[0];
    page->Close();
    StepFrames(3);
  }
}


// A list whose content reaches where the test puts it, in a clip region of
// -200..200 by -100..100.
class PlacedContent : public Widgets::ScrollView {
 public:
  PlacedContent() = default;
  PlacedContent(const PlacedContent&) = default;
  Widgets::Bounds placed{{-200, -100, 0}, {200, 100, 0}};
  Widgets::Bounds bounds() const override { return placed; }
};

// The next page is asked for only when the list was pulled up past its end
// by more than 5 units: exactly 5 asks nothing, and nor does a list pulled
// down from its start.
TEST_F(MailListPagingTest, OnlyAnOvershootBeyondFiveUnitsAsksForTheNextPage) {
  answers[kBadges] = R"({"status":0,"badge_list":{"1":{"unread":1,"total":50}}})";
  LoadCategory("system");
  TakeCalls();
  auto cards = ZovTest::ScrollCards::Make();
  cards.scroll->enabled(false);
  auto list = cards.panel->sceneObject()->AddComponent<PlacedContent>();
  list->movement = Widgets::ScrollView::Movement::Vertical;
  struct Case {
    float bottom, top;  // the content's extent
    bool asks;
  };
  const Case cases[] = {{-95, 500, false}, {-94, 500, true}, {-100, 500, false}, {-400, -150, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bottom) + ".." + std::to_string(c.top));
    list->placed = Widgets::Bounds{{-200, c.bottom, 0}, {200, c.top, 0}};
    EXPECT_EQ(ML::MailListPageOnDragEnd(*list.Get(), "system", nullptr), c.asks);
    Settle();
    EXPECT_EQ(PagesAsked().size(), c.asks ? 1u : 0u);
  }
}

// The category holds one completion for its page loads. One already waited
// on when the player pulls a list past its end (a shortcut that opens the
// list once its page is in, an earlier drag) still runs, once, with the
// list's own refresh after it.
TEST_F(MailListPagingTest, ACompletionAlreadyWaitedOnStillRunsWhenADragAsksForTheNextPage) {
  auto page = OpenList<ML::UiMailList>("system");
  ASSERT_TRUE(page);
  auto category = Zov::Data::Manager::Mail::GetCategoryByCategoryId("system");
  ASSERT_TRUE(category);
  int waited = 0;
  category->OnGetPageProcessEnd = Zov::Data::Target::DataMail::TargetCategory::Information::Callback(
      [&waited](const auto&) { ++waited; });
  Drag(page->uiframeList->transform(), 300.0f);
  ASSERT_EQ(PagesAsked().size(), 1u);
  EXPECT_EQ(waited, 1) << "the completion waited on before the drag";
  Drag(page->uiframeList->transform(), 300.0f);
  EXPECT_EQ(waited, 1) << "and only once";
}

// The report cards ask for their next page with nothing of their own to
// run after it: the report page reads the list again when the category's
// mails change, once per loaded page, and a completion the category waited
// on is left in place.
TEST_F(MailListPagingTest, TheReportListPagesWithoutACompletionOfItsOwn) {
  namespace MR = Zov::Scene::Ui::Content::Mail::Mail;
  answers[kBadges] = R"({"status":0,"badge_list":{"3":{"unread":0,"total":50}}})";
  answers["/api/user/account/message/get_reports"] = Sample("get_reports/report.json");
  LoadCategory("report");
  auto page = Zov::UI_::OpenContent<MR::Reprot::UiMailContentReport>();
  ASSERT_TRUE(page);
  page->SetData("report");
  StepFrames(3);
  TakeCalls();
  auto category = Zov::Data::Manager::Mail::GetCategoryByCategoryId("report");
  ASSERT_TRUE(category && page->uiframeList);
  int waited = 0;
  category->OnGetPageProcessEnd = Zov::Data::Target::DataMail::TargetCategory::Information::Callback(
      [&waited](const auto&) { ++waited; });
  const int refreshes = page->uiframeList->RefreshCount();
  Drag(page->uiframeList->uiScrollView->transform(), 900.0f);
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/message/get_reports"});
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(page->uiframeList->RefreshCount(), refreshes + 1) << "one refresh for the one page loaded";
}

TEST_F(MailListPagingTest, BothListsReadTheirCategoryAgainOnEveryChangeNewestFirst) {
  namespace P = Zov::Data::Source::Packet;
  for (const bool war : {false, true}) {
    const std::string category = war ? "battle" : "system";
    SCOPED_TRACE(category);
    Ref<ML::UiMailList> page;
    std::function<size_t()> count;
    std::function<bool(const std::string&)> shown;
    if (war) {
      auto list = OpenList<MW::UiMailWarList>(category);
      ASSERT_TRUE(list);
      page = list;
      count = [list] { return list->uiframeWarList->MailCount(); };
      shown = [list](const std::string& id) { return static_cast<bool>(list->uiframeWarList->RowOf(id)); };
    } else {
      page = OpenList<ML::UiMailList>(category);
      ASSERT_TRUE(page);
      count = [page] { return page->uiframeList->MailCount(); };
      shown = [page](const std::string& id) { return static_cast<bool>(page->uiframeList->RowOf(id)); };
    }
    const size_t before = count();
    ASSERT_GT(before, 0u);
    auto mail = std::make_shared<P::PacketMailHeader>();
    mail->message_id = "mail-newest-" + category;
    mail->message_type = war ? "war_attack" : "system_notice";
    mail->title = "Newest";
    mail->send_time = 1799999999;
    mail->is_recv = true;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>(category, std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
    StepFrames(3);
    EXPECT_EQ(count(), before + 1);
    EXPECT_TRUE(shown(mail->message_id)) << "the newest mail is in the top row, in view";

    Zov::Data::Manager::Mail::Information()->IsSelectMode(true);
    page->SetData(category);
    EXPECT_FALSE(Zov::Data::Manager::Mail::Information()->IsSelectMode()) << "a category given anew starts outside select mode";
    page->Close();
    StepFrames(3);
  }
}

}  // namespace
}  // namespace MailListPagingTest
