// The megaphone as the player uses it from the world channel: the choice
// shows what a kind costs when none is held, a purchase answered after the
// choice has closed still turns megaphone mode on, the next line goes out
// through the megaphone call after the confirmation, and a held megaphone is
// used without a purchase.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "core/ui/template_file.h"
#include "data/records/commander_records.h"
#include "data/tables/item_tables.h"
#include "data/tables/to_localize.h"
#include "platform/widgets/sprite.h"
#include "screens/chat/ui_popup_select_megaphone.h"
#include "ui/hud/hud_seams.h"
#include "ui/hud/toast/toast_message_frame_megaphone.h"

namespace ChatTest {
namespace {

using V = std::vector<std::string>;
using Mega = Ch::UiPopupSelectMegaphone;

// Adds two megaphone kinds, their prices and a banner loader to the chat fixture, and takes them
// away again after each test.
class MegaphoneTest : public ChatFixture {
 protected:
  void SetUp() override {
    ChatFixture::SetUp();
    // The megaphone banners come from their own templates, as the bundle gives them.
    Zov::Scene::Ui::Content::HudSeamsOf().LoadMegaphoneTemplate = [this](const std::string& name) {
      auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_megaphone/" + name);
      // A name with no template file gives an empty object. The second kind, "mega_b", takes this
      // path and has to manage without a banner.
      if (!t) return Engine::Ref<Engine::SceneObject>();
      // The fixture holds on to each template, so it stays alive while the test uses its
      // prototype.
      megaphoneTemplates.push_back(t);
      return t->Prototype();
    };
    // ITEM links a kind to its row in item_base: kind 1 leads to item 5001, kind 2 to item 5002.
    // The tests identify kinds by these item numbers, not by KEY.
    ASSERT_TRUE(Zov::Table::Manager::item_megaphone.LoadTable(
        R"([{"KEY":1,"PREFAB_NAME":"megaphone_001","_NAME":103381,"ITEM":5001},
            {"KEY":2,"PREFAB_NAME":"mega_b","_NAME":103381,"ITEM":5002}])",
        false));
    // CASH is the gold price the choice displays, 1500 for the first kind and 12000 for the
    // second.
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":5001,"CASH":1500,"_NAME":103381},{"KEY":5002,"CASH":12000,"_NAME":103381}])", false));
  }
  void TearDown() override {
    // The loader captures this fixture and the seam outlives it, so it must be cleared before the
    // fixture is destroyed.
    Zov::Scene::Ui::Content::HudSeamsOf().LoadMegaphoneTemplate = nullptr;
    // The tables are shared by the whole program; rows left here would leak into later tests.
    Zov::Table::Manager::item_megaphone.dicData.Clear();
    Zov::Table::Manager::item_base.dicData.Clear();
    ChatFixture::TearDown();
  }
  // Works only from a page whose loudspeaker button opens the choice. Callers assert on the
  // result, which can be empty.
  Ref<Mega> OpenChoice(const Ref<Ch::UiChatting>& page) {
    Tap(page->inputZone->buttonLoudSpeaker);
    StepFrames(25);
    return Zov::UI_::GetPopUp<Mega>();
  }
  std::vector<std::shared_ptr<Engine::Template>> megaphoneTemplates;
};

TEST_F(MegaphoneTest, EachKindWearsItsOwnBannerWithItsNameAndCountAndAKindWithoutOneKeepsThePlainLine) {
  P::Item held;
  held.item_id = "5001";
  held.amount = 2;
  // The held items are put in place before the page and the choice open, so the first text already
  // counts them.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  auto page = OpenChat();
  auto choice = OpenChoice(page);
  ASSERT_TRUE(choice);
  ASSERT_EQ(choice->Items().size(), 2u);
  const auto first = choice->Items()[0];
  ASSERT_TRUE(first->MegaphoneItem) << "the first kind's template holds a banner";
  // The banner object bears the kind's PREFAB_NAME.
  EXPECT_EQ(first->MegaphoneItem->sceneObject()->name(), "megaphone_001");
  EXPECT_TRUE(Shown(first->MegaphoneItem));
  const std::string text = first->MegaphoneItem->LabelMessage->text();
  EXPECT_NE(text.find(Zov::Extension::ToLocalize(103381)), std::string::npos) << text;
  EXPECT_NE(text.find('2'), std::string::npos) << "the count held: " << text;
  EXPECT_FALSE(Shown(first->labelBanner)) << "the banner carries the line";
  // The icon name is "icon_" followed by the same PREFAB_NAME.
  EXPECT_EQ(first->IconName, "icon_megaphone_001");
  EXPECT_EQ(choice->SpriteItem->spriteName, "icon_megaphone_001") << "the chosen kind's icon";
  const auto second = choice->Items()[1];
  EXPECT_FALSE(second->MegaphoneItem) << "no template: no banner";
  EXPECT_TRUE(Shown(second->labelBanner));
  // Without a banner the icon name stays empty too, and the plain label carries the line.
  EXPECT_TRUE(second->IconName.empty());
  // A second opening refreshes the count on the same banner.
  choice->Close();
  StepFrames(3);
  // The count changes from 2 to 7 while the choice is closed, so a text kept from the first
  // opening would fail the last check.
  held.amount = 7;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  page->Close();
  StepFrames(3);
  page = OpenChat();
  choice = OpenChoice(page);
  ASSERT_TRUE(choice);
  ASSERT_TRUE(choice->Items()[0]->MegaphoneItem);
  EXPECT_NE(choice->Items()[0]->MegaphoneItem->LabelMessage->text().find('7'), std::string::npos)
      << choice->Items()[0]->MegaphoneItem->LabelMessage->text();
}

TEST_F(MegaphoneTest, APurchaseAnsweredAfterTheChoiceClosedTurnsTheMegaphoneOnForTheNextLine) {
  auto page = OpenChat();
  auto choice = OpenChoice(page);
  ASSERT_TRUE(choice && choice->IsOpened());
  ASSERT_EQ(choice->Items().size(), 2u);
  EXPECT_EQ(choice->SelectedItemKey(), 5001) << "the first kind is chosen";
  // The label groups thousands, so 1500 reads "1,500". The purchase box further down gets the bare
  // digits "12000".
  EXPECT_EQ(choice->LabelCount->text(), "1,500") << "none held: the gold price";
  EXPECT_TRUE(Shown(choice->SpriteGold));
  // Choosing the other kind must change both the selected key and the price.
  Tap(choice->Items()[1]);
  EXPECT_EQ(choice->SelectedItemKey(), 5002);
  EXPECT_EQ(choice->LabelCount->text(), "12,000");
  TakeCalls();
  Tap(choice->ButtonUse);
  StepFrames(25);
  EXPECT_FALSE(choice->IsOpened()) << "closed at once, before any answer";
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_EQ(ui->boxes.back().ok, "12000") << "the price on the gold button";
  EXPECT_EQ(ui->boxes.back().use, Zov::Extension::ToLocalize(101813)) << "the gold button reads Buy";
  EXPECT_EQ(ui->boxes.back().cancel, "") << "the cancel button keeps its own label";
  // The canned answer has to be in place before the callback runs, because the callback sends the
  // purchase.
  answers["/api/user/chat/buy_speaker"] = R"({"status":0,"item":{"item_id":"5002","amount":1}})";
  // The choice is already closed here, so the outcome has to reach the page without help from an
  // open popup.
  ui->boxes.back().callback(Zov::Scene::Ui::Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), V{"/api/user/chat/buy_speaker"});
  EXPECT_NE(bodies.back().find(R"("item_id":5002)"), std::string::npos) << bodies.back();
  // The page keeps the chosen item key itself; any later line is sent according to this value.
  EXPECT_EQ(page->SelectedMegaphoneItemKey(), 5002);
  EXPECT_TRUE(Shown(page->inputZone->iconSpeakerOn));

  // The next line goes through the megaphone once confirmed, with no waiting copy.
  ui->boxes.clear();
  // Sending in megaphone mode raises a box first, and the line waits for its answer.
  TypeAndSend(page, "hear me");
  ASSERT_FALSE(ui->boxes.empty());
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before the confirmation";
  // This box is answered with Ok, whereas the purchase box took Yes.
  ui->boxes.back().callback(Zov::Scene::Ui::Result::Ok);
  Settle();
  // The list holds the megaphone call alone, so the line was not sent through the ordinary chat
  // call as well.
  ASSERT_EQ(TakeCalls(), V{"/api/user/chat/speaker"});
  EXPECT_NE(bodies.back().find(R"("item_id":5002)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("message":"hear me")"), std::string::npos) << bodies.back();
  // Key 0 means megaphone mode is off, so one use covers one line.
  EXPECT_EQ(page->SelectedMegaphoneItemKey(), 0) << "off after a successful use";
  EXPECT_TRUE(Zov::Data::Manager::Common::ChatMessages()->GetMessageGroups(std::string("all"))->empty());
}

TEST_F(MegaphoneTest, AHeldMegaphoneIsUsedWithoutAPurchaseAndOnlyTheWorldChannelOffersIt) {
  P::Item held;
  held.item_id = "5001";
  held.amount = 2;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  auto page = OpenChat();
  auto choice = OpenChoice(page);
  ASSERT_TRUE(choice);
  // The label shows the one megaphone a use costs, not the 2 that are held, and no price.
  EXPECT_EQ(choice->LabelCount->text(), "1");
  EXPECT_TRUE(Shown(choice->SpriteItem));
  TakeCalls();
  Tap(choice->ButtonUse);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  // With a megaphone in hand, neither a purchase request nor a purchase box may appear.
  EXPECT_TRUE(ui->boxes.empty());
  EXPECT_EQ(page->SelectedMegaphoneItemKey(), 5001);
  // Another channel: the loudspeaker only switches megaphone mode off.
  JoinGuild(true);
  page->Close();
  StepFrames(3);
  page = OpenChat("guild");
  // Makes sure the page really is on the guild channel; otherwise the checks below would prove
  // nothing about it.
  ASSERT_EQ(page->SelectedGroupId(), "guild");
  Tap(page->inputZone->buttonLoudSpeaker);
  StepFrames(25);
  auto none = Zov::UI_::GetPopUp<Mega>();
  // The lookup may give nothing or a popup that has closed; both count as not offered.
  EXPECT_FALSE(none && none->IsOpened());
  // The key was 5001 before the channel changed, so 0 shows that the mode was really switched off.
  EXPECT_EQ(page->SelectedMegaphoneItemKey(), 0);
}

}  // namespace
}  // namespace ChatTest
