// Paging by drag, the same on both mail lists (the ordinary rows and the
// battle cards): a short list of a category with mails still on the server
// loads its next page when pulled up past its end, and never when pulled
// down from its start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "ui/framework/ui_facade.h"
#include "ui/mail/list/ui_mail_list.h"
#include "ui/mail/list/ui_mail_war_list.h"
#include "ui/mail/lists/ui_frame_mail_list.h"
#include "ui/mail/mail_fixture.h"
#include "ui/mail/reports/ui_frame_mail_war_list.h"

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
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(list->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    for (int i = 1; i <= 10; ++i) {
      Engine::Input::MoveTouch(0, Engine::Vector2(p.x, p.y + dy * static_cast<float>(i) / 10.0f));
      StepFrame();
    }
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y + dy));
    StepFrames(3);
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

}  // namespace
}  // namespace MailListPagingTest
