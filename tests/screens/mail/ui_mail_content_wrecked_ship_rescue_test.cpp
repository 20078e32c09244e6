// The wrecked-ship rescue pages in the mail popup: the finished rescue with
// its reward's captain card and the rescue report, the stopped one with its
// text; the report's rows laid out for the page's width on the first and for
// the card's earlier width on the second, also when the page is opened again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/fleet_records.h"
#include "data/records/mail_records.h"
#include "data/records/mail_report_records.h"
#include "data/store/manager.h"
#include "data/tables/battle_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_button.h"
#include "screens/mail/contents/ui_mail_content_wrecked_ship_rescue.h"
#include "screens/mail/frames/ui_frame_captain.h"
#include "screens/mail/frames/ui_frame_main_text.h"
#include "screens/mail/frames/ui_mail_small_frames.h"
#include "screens/mail/mail_fixture.h"
#include "screens/mail/popup/ui_popup_mail.h"
#include "screens/mail/reports/ui_mail_report_item_gather.h"

namespace MailWreckedShipRescueTest {
namespace {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;
using Zov::Extension::ToLocalize;

// Each test puts one rescue mail into the data store, opens the mail popup on that mail's id and
// reads the texts and widths of the blocks on the resulting page. The fixture loads the item and
// reward tables first, because a reward key or an item key is only shown when it names a row
// there. The mail has to be stored before the popup opens, since the popup is given nothing but
// the id. The popup is held in the fixture so that a test can close it and open it again.
class MailWreckedShipRescueTest : public MailTest::MailFixture {
 protected:
  // The base fixture comes first, as the table loads and the request below rely on it. A failed
  // ASSERT here ends the setup, and gtest then skips the test body but still runs TearDown.
  void SetUp() override {
    MailFixture::SetUp();
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(Asset("assets/tables/item_base.txt"), false));
    ASSERT_TRUE(Zov::Table::Manager::wrecked_ship_reward.LoadTable(Asset("assets/tables/wrecked_ship_reward.txt"), false));
    Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::MailGetCategorys>());
    Settle();
    // Drops the calls recorded for the category request, so a test starts with an empty record.
    TakeCalls();
  }
  // The tables are static and outlive the fixture, so rows left in them would still be there for
  // the next test.
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::wrecked_ship_reward.dicData.Clear();
    MailFixture::TearDown();
  }
  // With harvest false the mail still carries an extra_data object, but its harvest_info stays
  // null.
  void StoreRescue(const std::string& type, Zov::X::Dict<std::string> params, bool harvest, const std::string& text = "") {
    auto mail = std::make_shared<P::PacketMailBody>();
    mail->message_id = "mail-rescue";
    mail->message_type = type;
    mail->send_time = 1767090000;
    mail->is_read = true;
    mail->is_recv = true;
    mail->context = text;
    mail->message_params = std::move(params);
    mail->extra_data = std::make_shared<P::ExtraData>();
    if (harvest) {
      auto info = std::make_shared<P::HarvestInfo>();
      info->target_type = "wrecked_ship";
      info->location = {640, 512};
      info->mine_value = 1800;
      // Three entries make two rows: "junk" is not an item key and drops out. The count of 1500 is
      // large enough to show the thousands separator.
      info->reward_items = {{"11010001", 2}, {"junk", 1}, {"12010001", 1500}};
      mail->extra_data->harvest_info = info;
    }
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::SourceMailSetAndAdd>("event", std::vector<std::shared_ptr<P::PacketBaseMail>>{mail})});
  }
  // Returns an empty Ref when the popup did not open, so callers assert on the page before using
  // it. The frames stepped after SetData let the page be built and laid out before its widths are
  // read.
  template <class TPage>
  Ref<TPage> Open() {
    popup = OpenPopup<M::UiPopupMail>(false, true);
    if (popup) popup->SetData("mail-rescue", true);
    StepFrames(4);
    return popup ? popup->GetOpened<TPage>() : Ref<TPage>();
  }
  // A block counts as shown only if its parents are active too. A null Ref also gives false, so a
  // negative check means something only for a Ref already known to be set.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  Ref<M::UiPopupMail> popup;
};

TEST_F(MailWreckedShipRescueTest, AFinishedRescueShowsItsRewardsCaptainAndTheReport) {
  StoreRescue("wrecked_ship_rescue", {{"wrecked_ship_reward_key", "1"}}, true);
  auto page = Open<M::WreckedShipRescue::UiMailContentWreckedShipRescue>();
  ASSERT_TRUE(page) << "the popup opens the page of the mail's content type";
  auto card = page->captain();
  ASSERT_TRUE(Shown(card));
  const auto* reward = Zov::Table::Manager::wrecked_ship_reward.GetItem(1);
  ASSERT_TRUE(reward);
  EXPECT_EQ(card->labelTitle->text(), ToLocalize(reward->DESC1_));
  auto report = page->reportItemGather();
  ASSERT_TRUE(Shown(report));
  EXPECT_EQ(report->labelTitle->text(), ToLocalize(106628));
  EXPECT_EQ(report->labelIconLabel->text(), ToLocalize(106629) + " : 1,800");
  EXPECT_EQ(report->labelPosition->text(), "640:512");
  const auto rows = report->TableItems();
  // Fatal on purpose, because the next lines index into rows.
  ASSERT_EQ(rows.size(), 2u) << "a key that names no item is left out";
  EXPECT_EQ(rows[1]->labelCount->text(), "1,500");
  // Integer division: 645 / 2 is 322, less 14 gives 308.
  EXPECT_EQ(rows[0]->GetComponent<Widgets::Widget>()->width(), 645 / 2 - 14) << "rows laid out for the page's width";
  EXPECT_EQ(report->GetComponent<Widgets::Widget>()->width(), 645);
}

TEST_F(MailWreckedShipRescueTest, WithoutARewardKeyOrAHarvestThePartsStayHidden) {
  // The key is well formed but has no row in the reward table, which is a different case from
  // sending no key.
  StoreRescue("wrecked_ship_rescue", {{"wrecked_ship_reward_key", "99"}}, false);
  auto page = Open<M::WreckedShipRescue::UiMailContentWreckedShipRescue>();
  ASSERT_TRUE(page);
  // The page's accessors make and show a block, so the blocks are looked at
  // where they stand.
  EXPECT_TRUE(page->sceneObject()->GetComponentsInChildren<M::UiFrameCaptain>(false).empty())
      << "a key that names no reward shows no card";
  EXPECT_TRUE(page->sceneObject()->GetComponentsInChildren<M::Report::UiMailReportItemGather>(false).empty())
      << "no harvest, no report";
}

TEST_F(MailWreckedShipRescueTest, AStoppedRescueShowsItsTextAndKeepsTheRowsEarlierWidth) {
  StoreRescue("wrecked_ship_rescue_stop", {}, true, "The rescue fleet was called back.");
  auto page = Open<M::StopWreckedShipRescue::UiMailContentStopWreckedShipRescue>();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->mainTextFrame()));
  auto report = page->reportItemGather();
  ASSERT_TRUE(Shown(report));
  const auto rows = report->TableItems();
  ASSERT_EQ(rows.size(), 2u);
  // 710 / 2 - 14 is 341, against 308 for a card of 645, so the two layout orders can be told
  // apart.
  EXPECT_EQ(rows[0]->GetComponent<Widgets::Widget>()->width(), 710 / 2 - 14) << "the rows came first";
  EXPECT_EQ(report->GetComponent<Widgets::Widget>()->width(), 645) << "the card after them";
}

// The card is a piece the page keeps; the mail popup closed by its close
// button and opened again hands out the same page, whose card must lay its
// rows out as a fresh page's does, not for the width the last mail gave it.
TEST_F(MailWreckedShipRescueTest, AStoppedRescueOpenedAgainLaysItsRowsOutAsAFreshPageDoes) {
  StoreRescue("wrecked_ship_rescue_stop", {}, true, "The rescue fleet was called back.");
  auto page = Open<M::StopWreckedShipRescue::UiMailContentStopWreckedShipRescue>();
  ASSERT_TRUE(page);
  // Kept so that the card found after reopening can be compared with this one by pointer.
  const auto report = page->reportItemGather();
  ASSERT_TRUE(Shown(report));
  ASSERT_TRUE(popup->buttonClose);
  Tap(popup->buttonClose);
  StepFrames(4);
  // Without this check a page that never closed would pass the identity checks below, and the
  // reopening would go untested.
  ASSERT_FALSE(Shown(page)) << "the close button closes the mail";

  // The mail is still in the store, so only the popup is opened again.
  auto again = Open<M::StopWreckedShipRescue::UiMailContentStopWreckedShipRescue>();
  ASSERT_EQ(again.Get(), page.Get()) << "the pooled page, handed out again";
  ASSERT_EQ(again->reportItemGather().Get(), report.Get()) << "with the card it keeps";
  const auto rows = report->TableItems();
  ASSERT_EQ(rows.size(), 2u);
  // The kept card ended its first showing at 645, so rows laid out from that leftover width would
  // measure 308 here instead of 341.
  for (const auto& row : rows) EXPECT_EQ(row->GetComponent<Widgets::Widget>()->width(), 710 / 2 - 14);
  EXPECT_EQ(report->GetComponent<Widgets::Widget>()->width(), 645);
}

}  // namespace
}  // namespace MailWreckedShipRescueTest
