// The report category's page: its cards (a hunt, a defence) from the sample
// reports, a refresh on every mail change that keeps the scroll position, the
// delete-all button behind its question, and the page closing once the
// category holds no mail.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_scroll_view.h"
#include "screens/mail/contents/ui_mail_content_report.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/reports/ui_frame_report_list.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"
#include "screens/mail/reports/ui_mail_report_items.h"

namespace MailReportPageTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
using Zov::Scene::Ui::Result;

// Loads sample reports into the store, opens the report category's page on them and checks the
// list, its cards and the delete-all button. Every test but the last starts with OpenReports, and
// some then add reports through the store, which the open page follows by itself after a few
// frames. The list is read in two ways: CardMailIds gives the mail ids in list order, while
// ShownCards, CardOf and the active scroll items give the widgets. The enemy table is static, so
// it is loaded for each test and cleared after it.
class MailReportPageTest : public MailTest::MailFixture {
 protected:
  void SetUp() override {
    MailFixture::SetUp();
    // A failure here is fatal and skips the test body; TearDown still runs.
    ASSERT_TRUE(Zov::Table::Manager::enemy_group.LoadTable(Asset("assets/tables/enemy_group.txt"), false));
  }
  void TearDown() override {
    Zov::Table::Manager::enemy_group.dicData.Clear();
    MailFixture::TearDown();
  }
  static constexpr const char* kReports = "/api/user/account/message/get_reports";
  // The sample answer has to be in place before the category is loaded, and the category before
  // the page opens, since a page on an empty category closes at once. The calls made on the way
  // are dropped, so a test's next TakeCalls returns what the test itself caused.
  Ref<M::Reprot::UiMailContentReport> OpenReports() {
    answers[kReports] = Sample("get_reports/report.json");
    LoadCategory("report");
    auto page = Zov::UI_::OpenContent<M::Reprot::UiMailContentReport>();
    if (page) page->SetData("report");
    StepFrames(3);
    TakeCalls();
    return page;
  }
  // The casts give null for a card of another class, so the first one that succeeds names the
  // kind. A card of an unexpected class becomes "other" and makes the comparison fail instead of
  // being passed over.
  static std::vector<std::string> CardKinds(const Ref<M::Reprot::UiMailContentReport>& page) {
    std::vector<std::string> kinds;
    for (const auto& card : page->uiframeList->ShownCards()) {
      if (card.As<M::Report::UiMailReportItemKill>()) kinds.push_back("kill");
      else if (card.As<M::Report::UiMailReportItemDefence>()) kinds.push_back("defence");
      else if (card.As<M::Report::UiMailReportItemGather>()) kinds.push_back("gather");
      else kinds.push_back("other");
    }
    return kinds;
  }
  // A minimal hunt report: a monster group and no attacker, place or figures. The send time sets
  // its place in the list, newest first.
  void StoreReport(const std::string& id, int64_t sendTime) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = "report_kill";
    mail->send_time = sendTime;
    mail->is_read = true;
    mail->is_recv = true;
    mail->extra_data = std::make_shared<P::ExtraData>();
    mail->extra_data->kill_info = std::make_shared<P::KillInfo>();
    mail->extra_data->kill_info->enemy_group = "pirate_01";
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("report", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
};

TEST_F(MailReportPageTest, TheCategoryShowsOneCardPerReportInListOrder) {
  auto page = OpenReports();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->labelRemoveAllButton->text(), "Delete all");
  ASSERT_TRUE(page->BannerFrame());
  EXPECT_TRUE(page->BannerFrame()->sceneObject()->activeSelf());
  // The whole list is compared, so a missing, doubled or misplaced report fails.
  EXPECT_EQ(page->uiframeList->CardMailIds(),
            (std::vector<std::string>{"mail-report-kill-1", "mail-report-harvest-1", "mail-report-defence-1"}));
  EXPECT_EQ(CardKinds(page), (std::vector<std::string>{"kill", "gather", "defence"}));
  // The first entry is the hunt, as the comparison of kinds has just shown.
  const auto kill = page->uiframeList->ShownCards()[0].As<M::Report::UiMailReportItemKill>();
  ASSERT_TRUE(kill);
  EXPECT_EQ(kill->labelTitle->text(), "Victory");
  shortcutRuns.clear();
  Tap(kill->buttonPosition);
  ASSERT_EQ(shortcutRuns.size(), 1u);
  EXPECT_EQ(shortcutRuns[0].second.rfind("512,300,,", 0), 0u) << "a card's place moves the map";
}

// The store drops a category's reports before it loads them again; a card
// filled in that gap shows nothing rather than the report it showed last.
TEST_F(MailReportPageTest, ACardWhoseReportLeftTheStoreShowsNothingOfAnother) {
  constexpr int kCount = 40;
  auto page = OpenReports();
  ASSERT_TRUE(page && page->IsOpened());
  for (int i = 0; i < kCount; ++i) {
    // Each report is 4000 seconds older than the one before, so k0 to k39 stand in the list in
    // that order.
    StoreReport("k" + std::to_string(i), 1767000000 - i * 4000);
    auto mail = Zov::Data::Manager::Mail::GetMailById("k" + std::to_string(i));
    ASSERT_TRUE(mail && mail->ExtraData() && mail->ExtraData()->kill_info);
    // Changes the stored record in place, giving each report its own level: 107 for k7, for
    // example. A card left with another report's content can then be told apart.
    mail->ExtraData()->kill_info->level = 100 + i;
  }
  // The levels were changed behind the list's back, so the cards are filled again before the test
  // goes on.
  page->uiframeList->Refresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(3);
  auto list = page->uiframeList;
  // At least, not exactly: the sample reports are in the list besides these.
  ASSERT_GE(list->CardMailIds().size(), static_cast<size_t>(kCount));
  // Takes k10 to k39 out of the store while the list still holds their ids, which is the gap the
  // test is about. The test for 'k' must come first: stoi throws on the rest of a sample id such
  // as "mail-report-kill-1".
  Zov::Data::Manager::Mail::Information()->RemoveMailAll([](const Zov::Data::Target::DataMail::TargetMail::Mail& m) {
    return m.Id[0] == 'k' && std::stoi(m.Id.substr(1)) >= 10;
  });
  // Scrolling to index 30 makes the list fill rows for reports that are no longer in the store.
  list->scrollView->Focus(30, DevKit_::ScrollView_::ElementScrollView::Location::Front);
  StepFrames(2);
  const auto ids = list->CardMailIds();
  // Tells by list index whether a report was removed, with the same rule as the removal above.
  const auto gone = [&ids](int index) {
    const std::string& id = ids[static_cast<size_t>(index)];
    return id[0] == 'k' && std::stoi(id.substr(1)) >= 10;
  };
  int checked = 0;
  for (const auto& active : list->scrollView->ActivateItems()) {
    auto row = active.Instance.As<M::Report::UiFrameReportListRow>();
    // Rows whose report is still stored take this branch; if active, they must show the id that
    // belongs to their index. The null check comes first because an item need not be a report row.
    if (!row || !gone(active.Index)) {
      if (row && row->sceneObject()->activeSelf()) {
        EXPECT_EQ(row->MailId(), ids[static_cast<size_t>(active.Index)]);
      }
      continue;
    }
    ++checked;
    // The row must be hidden and must also have dropped its mail id, since a hidden row with an
    // old id would still count as that report.
    EXPECT_FALSE(row->sceneObject()->activeSelf())
        << "index " << active.Index << " shows " << row->MailId() << " ("
        << row->Card().As<M::Report::UiMailReportItemKill>()->labelName->text() << ")";
    EXPECT_EQ(row->MailId(), "") << "index " << active.Index;
  }
  // Guards against an empty pass: if no removed report had come into view, the loop would have
  // checked nothing.
  EXPECT_GT(checked, 1);
}

// A gathering: its title, with the reward suffix only when items were found,
// or the mail's own texts when it has parameters; the found items two to a
// line (an unknown item left out); the information button's notice.
TEST_F(MailReportPageTest, AGatheringCardShowsTheMinedAmountAndTheItemsFound) {
  // Loaded for this test alone, since the fixture's set-up covers just the enemy table; the last
  // line of the test clears it.
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(Asset("assets/tables/item_base.txt"), false));
  // Stores a gathering report that differs between calls in its id, its rewards and its
  // parameters. Either dictionary may be empty, and the checks below rely on what that changes in
  // the card.
  const auto store = [this](const std::string& id, Zov::X::Dict<int32_t> rewards, Zov::X::Dict<std::string> params) {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = id;
    mail->message_type = "report_harvest";
    mail->send_time = 1767095000;
    mail->is_read = true;
    mail->is_recv = true;
    mail->message_params = std::move(params);
    mail->extra_data = std::make_shared<P::ExtraData>();
    auto harvest = std::make_shared<P::HarvestInfo>();
    harvest->target_type = "metal";
    harvest->level = 5;
    harvest->location = {88, 140};
    // Shown on the card as "+125,000", with a plus sign and thousands separators.
    harvest->mine_value = 125000;
    harvest->reward_items = std::move(rewards);
    mail->extra_data->harvest_info = harvest;
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("report", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  };
  auto page = OpenReports();
  ASSERT_TRUE(page);
  const auto gatherCard = [&page](const std::string& id) {
    return page->uiframeList->CardOf(id).As<M::Report::UiMailReportItemGather>();
  };
  auto plain = gatherCard("mail-report-harvest-1");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->labelTitle->text(), Zov::Extension::ToLocalize(300093)) << "nothing found: the title alone";
  EXPECT_EQ(plain->labelIconLabel->text(), "+125,000");
  EXPECT_EQ(plain->labelPosition->text(), "88:140");
  EXPECT_FALSE(plain->widgetItemRoot->sceneObject()->activeSelf()) << "no reward block";
  // The size without a reward block, kept to show that the block adds height.
  const int bare = plain->Size();

  // Of the three rewards "999" has no row in the item table, so two lines remain, and the one with
  // 1200 moves up to second place.
  store("mail-report-harvest-2", {{"11010001", 3}, {"999", 1}, {"12010001", 1200}}, {});
  StepFrames(3);
  auto found = gatherCard("mail-report-harvest-2");
  ASSERT_TRUE(found) << "the newest report is first, in view";
  // Title and suffix each get a colour tag of their own, closed by "[-]"; without rewards the
  // title carries no tag.
  EXPECT_EQ(found->labelTitle->text(), "[00FF90FF]" + Zov::Extension::ToLocalize(300093) + "[-] [FFD06CFF]" +
                                           Zov::Extension::ToLocalize(300544) + "[-]");
  EXPECT_EQ(found->labelInformationTitle->text(), Zov::Extension::ToLocalize(300545));
  const auto rows = found->TableItems();
  ASSERT_EQ(rows.size(), 2u) << "an item with no catalogue row is left out";
  EXPECT_EQ(rows[1]->labelCount->text(), "1,200");
  EXPECT_FALSE(rows[0]->spriteIcon->enabled()) << "an item shows in its slot, not the sprite";
  // Half the width less a gap of 14: 710 / 2 - 14 = 341, which lets two items stand side by side.
  EXPECT_EQ(rows[0]->GetComponent<Widgets::Widget>()->width(), 710 / 2 - 14);
  EXPECT_GT(found->Size(), bare) << "the card grows by its reward block";
  Tap(found->buttonInformation);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().title, "Notice");
  // Closes the notice so that it does not stay open over the next step.
  ui->CloseLast(Result::Ok);

  // A single parameter is enough to switch the card from the fixed title to the mail's own texts.
  store("mail-report-harvest-3", {}, {{"target_name", "Vega"}});
  StepFrames(3);
  auto named = gatherCard("mail-report-harvest-3");
  ASSERT_TRUE(named);
  // The expected texts come from the stored mail itself, so the check is that the card passes them
  // on unchanged.
  const auto mail = Zov::Data::Manager::Mail::GetMailById("mail-report-harvest-3");
  ASSERT_TRUE(mail);
  EXPECT_EQ(named->labelTitle->text(), mail->ListItemTitle()) << "a mail with parameters names itself";
  EXPECT_EQ(named->labelName->text(), mail->ListItemDescription());
  Zov::Table::Manager::item_base.dicData.Clear();
}

TEST_F(MailReportPageTest, ARewardRowShowsOnlyWhatItIsGiven) {
  auto page = OpenReports();
  ASSERT_TRUE(page);
  auto card = page->uiframeList->CardOf("mail-report-harvest-1").As<M::Report::UiMailReportItemGather>();
  ASSERT_TRUE(card);
  // The card's sample row is used directly, so its setters can be tried without a report that has
  // rewards.
  auto row = card->sampleTableItem;
  ASSERT_TRUE(row);
  // The halving drops the odd pixel: 711 / 2 is 355, and less 14 gives 341, the same as for 710.
  row->SetParentWidth(711);
  EXPECT_EQ(row->GetComponent<Widgets::Widget>()->width(), 341);
  row->Set("", "Name", "3");
  EXPECT_FALSE(row->spriteIcon->sceneObject()->activeSelf()) << "no sprite name, no sprite";
  EXPECT_FALSE(row->labelDesc->sceneObject()->activeSelf());
  EXPECT_FALSE(row->widgetEventBonus->sceneObject()->activeSelf());
  // An item icon overrules the sprite, even though a sprite name was set just before it.
  row->SetIcon("icon_mineral").SetItemIcon("11010001");
  EXPECT_FALSE(row->spriteIcon->enabled()) << "the item slot alone shows";
  row->SetEventBonus(true);
  EXPECT_TRUE(row->widgetEventBonus->sceneObject()->activeSelf());
  EXPECT_EQ(row->labelEventBonus->text(), "Event");
}

TEST_F(MailReportPageTest, AMailChangeRefreshesTheListWithoutJumpingBackToTheTop) {
  auto page = OpenReports();
  ASSERT_TRUE(page);
  // Together with the three sample reports this makes nine, each one second older than the one
  // before.
  for (int i = 0; i < 6; ++i) StoreReport("mail-report-old-" + std::to_string(i), 1767000000 - i);
  StepFrames(3);
  ASSERT_EQ(page->uiframeList->CardMailIds().size(), 9u);
  auto scroll = page->uiframeList->uiScrollView;
  scroll->MoveRelative(Engine::Vector3{0, 300, 0});
  StepFrames(2);
  // Read after two frames, so that it is the position the view came to rest at and not the one it
  // was asked for.
  const float scrolled = scroll->transform()->localPosition().y;
  // Older than the six stored before, so it sorts below them.
  StoreReport("mail-report-old-9", 1766000000);
  StepFrames(3);
  EXPECT_EQ(page->uiframeList->CardMailIds().size(), 10u);
  EXPECT_FLOAT_EQ(scroll->transform()->localPosition().y, scrolled) << "the list keeps its place";
}

TEST_F(MailReportPageTest, DeleteAllAsksFirstThenRemovesTheCategoryAndClosesOnceTheServerAgrees) {
  auto page = OpenReports();
  ASSERT_TRUE(page);
  Tap(page->buttonRemoveAll);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->boxes.back().title, "Notice");
  EXPECT_EQ(ui->boxes.back().message, "Delete the selected mails?");
  ui->CloseLast(Result::Closed);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "closed without Ok: nothing is removed";

  // Any status other than 0 stands for a refusal here; the number itself plays no part in the
  // test.
  answers[kRemove] = R"({"status":1012})";
  Tap(page->buttonRemoveAll);
  ui->CloseLast(Result::Ok);
  Settle();
  // The removal is the sole call: a refused one does not load the category again.
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kRemove});
  EXPECT_TRUE(page->IsOpened()) << "a refused removal leaves the page";

  answers[kRemove] = R"({"status":0,"badge":{"unread":0,"total":0}})";
  // The category must also come back empty when it is loaded again, otherwise the page would have
  // mail to show.
  answers[kReports] = R"({"status":0,"messages":[]})";
  Tap(page->buttonRemoveAll);
  ui->CloseLast(Result::Ok);
  Settle();
  const std::string body = BodyOf(kRemove);
  // The report category goes over the wire as "3", the same key the badge list uses for it.
  EXPECT_NE(body.find(R"("category_name":"3")"), std::string::npos) << body;
  EXPECT_NE(body.find(R"("all_delete":true)"), std::string::npos) << body;
  // The ids stay empty because the all_delete flag covers the whole category.
  EXPECT_NE(body.find(R"("message_ids":[])"), std::string::npos) << body;
  StepFrames(3);
  EXPECT_FALSE(page->IsOpened());
}

TEST_F(MailReportPageTest, ADeleteAllAnsweredAfterThePageWasLeftAndOpenedAgainLeavesTheNewOpeningShown) {
  auto page = OpenReports();
  ASSERT_TRUE(page);
  // The removal's answer is held until the player has left and come back.
  size_t removal = SIZE_MAX;
  // Replaces the fixture's way of answering, so it has to record paths and bodies itself for the
  // call checks to keep working.
  http->SetResponder([this, &removal](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
    const size_t host = r.url.find("://");
    // Skips the three characters of "://" and takes everything from the next slash on, which
    // leaves the path that the answers are keyed by.
    const std::string path = r.url.substr(r.url.find('/', host + 3));
    calls.push_back(path);
    bodies.push_back(ZovTest::WebCallData(r.body));
    if (path == kRemove) {
      // The request being answered is already the last one in the record. Its index is kept
      // because the second opening may send more requests before the answer is given.
      removal = http->Requests().size() - 1;
      // No value means no answer yet; the request stays pending until Respond is called with its
      // index.
      return std::nullopt;
    }
    if (auto answer = answers.find(path); answer != answers.end()) return ZovTest::FakeHttpClient::Ok(answer->second);
    return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
  });
  Tap(page->buttonRemoveAll);
  ui->CloseLast(Result::Ok);
  StepFrames(3);
  // The removal must have gone out before the page is closed, otherwise there would be no late
  // answer to test.
  ASSERT_NE(removal, SIZE_MAX);
  page->Close();
  StepFrames(2);
  auto again = Zov::UI_::OpenContent<M::Reprot::UiMailContentReport>();
  ASSERT_TRUE(again);
  again->SetData("report");
  StepFrames(3);
  ASSERT_TRUE(again->IsOpened());

  // New reports came in meanwhile, so the category still holds mail after the removal.
  http->Respond(removal, ZovTest::FakeHttpClient::Ok(Sample("delete_messages.json")));
  Settle();
  StepFrames(3);
  EXPECT_TRUE(again->IsOpened()) << "only the opening that asked closes on the answer";
  // The list must still have its cards too, not just an open page around an empty one.
  EXPECT_FALSE(again->uiframeList->CardMailIds().empty());
}

TEST_F(MailReportPageTest, AnEmptyCategoryClosesThePageAtOnce) {
  // A total of 0 under the report category's key says that it holds no mail.
  answers[kBadges] = R"({"status":0,"badge_list":{"3":{"unread":0,"total":0}}})";
  // The page judges by what is in the store, so the categories are fetched with the new answer
  // before it opens. No reports are loaded in this test.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
  Settle();
  auto page = Zov::UI_::OpenContent<M::Reprot::UiMailContentReport>();
  ASSERT_TRUE(page);
  page->SetData("report");
  StepFrames(3);
  EXPECT_FALSE(page->IsOpened());
}

}  // namespace
}  // namespace MailReportPageTest
