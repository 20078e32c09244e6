// The VIP page as the player reads it: the header by grade (VIP or super VIP
// art, the grade number, the experience), the row of grade cards and its
// buttons, a card's box states by the player's grade, and each benefit marked
// against the lower grades.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/util/scene/find_scene_object.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/game_config_table.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/progress/focus/focus_data.h"
#include "screens/progress/focus/ui_focus.h"
#include "screens/progress/focus/ui_focus_object.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "screens/store/vip/ui_vip.h"
#include "screens/store/vip/ui_vip_card.h"
#include "ui/widgets/common/common_fixture.h"

namespace VipPageTest {
namespace {

namespace VipNs = Zov::Scene::Ui::Content::VIP;
namespace S = Zov::Scene::Ui::Content::StoreBM;
namespace P = Zov::Data::Source::Packet;
using Engine::Ref;
using V = std::vector<std::string>;
using Buff = VipNs::UiFrameVIPBuff;

// Seconds. End times in these tests are written as offsets from it, so kNow + 3600 is VIP time
// still running and kNow - 10 is VIP time just run out. Both fit the 32-bit end-time field, whose
// limit is 2,147,483,647.
constexpr int64_t kNow = 1'800'000'000;

// A missing widget counts as not shown, and so does one whose own object is active under an
// inactive parent.
template <class C>
bool Shown(const Ref<C>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

TEST(VipFigures, CardCountAndExperienceText) {
  struct Case {
    int32_t grade, maxGrade, cards;
  };
  // Below grade 10 the row has 10 cards, from grade 10 on it has 20, and the top grade caps both.
  // So 9 of 20 gives 10, 10 of 20 gives 20, 10 of 15 gives 15 and 1 of 3 gives 3.
  for (const Case& c : {Case{9, 20, 10}, Case{10, 20, 20}, Case{10, 15, 15}, Case{1, 3, 3}, Case{15, 30, 20}}) {
    SCOPED_TRACE(testing::Message() << "grade " << c.grade << " of " << c.maxGrade);
    EXPECT_EQ(VipNs::VipCardCount(c.grade, c.maxGrade), c.cards);
  }
  EXPECT_EQ(VipNs::VipExperienceText(1'234, 5'000), "1,234 / 5,000");
  // Zero of zero has no figures to show, so dashes stand in for both numbers.
  EXPECT_EQ(VipNs::VipExperienceText(0, 0), "- / -");
  EXPECT_EQ(VipNs::VipExperienceText(2'000'000'000, 2'100'000'000), "2,000,000,000 / 2,100,000,000");
}

// Loads small tables of its own and opens the page on them. The tests then change the player
// through Player() and step frames, so that an open page takes in the new data before it is read.
class VipPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiVIP", "MessageBox", "UiPopupRewardGroupInfo", "UiRewardGroupInfo", "UiGuideContentsPage", "UiFocus",
          "UiFocusObject", "UiFrameNotFindMessage", "UiFrameEdge", "UiFrameTouchPoint", "UiFrameTouchPointArrow",
          "UiFrameBubble"});
    // The clock takes ticks, ten million to the second, so kNow becomes 18,000,000,000,000,000.
    // That product needs the 64-bit type of kNow.
    Vantel::Utility::Timer::Sync(kNow * 10'000'000);
    std::string grades = "[";
    // Twelve grades, each with the benefit group of its own number. Grade 1 needs 0 experience and
    // any other grade 1,000 times its number, which is where the header's 11,000 at grade 11 comes
    // from.
    for (int g = 1; g <= 12; ++g) {
      grades += std::string(g > 1 ? "," : "") + R"({"KEY":)" + std::to_string(g) + R"(,"NAME":"VIP )" +
                std::to_string(g) + R"(","EXP":)" + std::to_string(g == 1 ? 0 : 1000 * g) + R"(,"GROUP":)" +
                std::to_string(g) + "}";
    }
    ASSERT_TRUE(Zov::Table::Manager::skill_vip_list.LoadTable(grades + "]", false));
    // Ability 1 from group 1 (raised at 2, kept at 3), ability 2 new at group 3.
    ASSERT_TRUE(Zov::Table::Manager::skill_vip.LoadTable(
        R"([{"KEY":1,"GROUP":1,"ABILITY_KEY":1,"VALUE":1.0,"_DESC1":101939,"SORT":1},)"
        R"({"KEY":2,"GROUP":2,"ABILITY_KEY":1,"VALUE":2.0,"_DESC1":101939,"SORT":1},)"
        R"({"KEY":3,"GROUP":3,"ABILITY_KEY":1,"VALUE":2.0,"_DESC1":101939,"SORT":1},)"
        R"({"KEY":4,"GROUP":3,"ABILITY_KEY":2,"VALUE":5.0,"_DESC1":100333,"SORT":2}])",
        false));
    // The keys here are not grades: row 7 serves the grade 11 card and row 8 the grade 12 card.
    // The other grades have no row, which the box test relies on for grade 3.
    ASSERT_TRUE(Zov::Table::Manager::store_vip_box.LoadTable(
        R"([{"KEY":7,"NAME":"VIP 11","FREEBOX_REWARD":1,"PAIDBOX_REWARD":1,"INAPP_CODE_KEY":31},)"
        R"({"KEY":8,"NAME":"VIP 12","FREEBOX_REWARD":1,"PAIDBOX_REWARD":1,"INAPP_CODE_KEY":32}])",
        false));
    // Stands in for the store's price look-up and echoes the key it is asked for, so a label of
    // "$31" proves that the card passed INAPP_CODE_KEY 31 of its own row.
    S::StorePurchaseSeamsOf().GetPurchasePriceStringByCulture = [](int32_t key) { return "$" + std::to_string(key); };
  }
  void TearDown() override {
    // The seams, tables and source data are static and outlive the fixture object, so they are put
    // back here or the next test would start with this one's rows and prices.
    S::StorePurchaseSeamsOf() = S::StorePurchaseSeams{};
    Zov::Table::Manager::skill_vip_list.dicData.Clear();
    Zov::Table::Manager::skill_vip.dicData.Clear();
    Zov::Table::Manager::store_vip_box.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Replaces the commander data as an update from the server would. It can be called again while
  // the page is open; step frames afterwards before reading widgets.
  static void Player(int32_t grade, int32_t experience, int64_t vipEnd) {
    auto commander = std::make_shared<P::Commander>();
    commander->SetVIPGrade(grade).SetVIPExperience(experience).SetVIPVIPEndTime(static_cast<int32_t>(vipEnd));
    Zov::Data::Manager::UpdateSourceData({commander});
  }
  Ref<VipNs::UiVIP> OpenVip() {
    auto page = Zov::UI_::OpenContent<VipNs::UiVIP>();
    StepFrames(3);
    return page;
  }
  // Gives an empty reference when the row has no card of that grade, so callers assert it first.
  // Look the card up again after a grade change, since the row may then hold other cards.
  static Ref<VipNs::UiFrameScrollViewItemHorizontal> CardOf(const Ref<VipNs::UiVIP>& page, int32_t grade) {
    for (const auto& card : page->uiframeScrollviewHorizontal->Cards()) {
      if (card->Grade() == grade) return card;
    }
    return {};
  }
};

TEST_F(VipPageTest, TheHeaderShowsTheGradeItsArtAndTheExperience) {
  Player(11, 4'500, kNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  EXPECT_TRUE(Shown(page->spriteSvipName[0])) << "above grade 10: super VIP";
  EXPECT_FALSE(Shown(page->spriteVipName[0]));
  // Super VIP counts on from 10, padded to two digits: grade 11 shows as 01.
  EXPECT_EQ(page->labelVipGrade[0]->text(), "01");
  EXPECT_EQ(page->labelVipExperience->text(), "4,500 / 11,000");
  EXPECT_TRUE(Shown(page->widgetVipActive));
  EXPECT_FALSE(Shown(page->widgetVipInactive));
  EXPECT_EQ(page->uiframeScrollviewHorizontal->Cards().size(), 12u) << "twenty from grade 10, capped at the top grade";

  // Grade 10 is the edge case: the art and the number are still those of plain VIP, although the
  // card count already follows the higher limit. The page stays open and has to redraw itself.
  Player(10, 0, kNow - 10);
  StepFrames(3);
  EXPECT_TRUE(Shown(page->spriteVipName[0]));
  EXPECT_EQ(page->labelVipGrade[0]->text(), "10");
  EXPECT_TRUE(Shown(page->widgetVipInactive)) << "the VIP time has run out";

  // One grade lower the row shrinks to 10 cards, although the table has 12 grades.
  Player(9, 0, kNow - 10);
  StepFrames(3);
  EXPECT_EQ(page->uiframeScrollviewHorizontal->Cards().size(), 10u);
}

TEST_F(VipPageTest, TheArrowsStepFromGradeToGradeAndStopAtTheEnds) {
  Player(2, 0, kNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto row = page->uiframeScrollviewHorizontal;
  EXPECT_EQ(row->ViewGrade(), 2) << "the player's grade is centred";
  Tap(page->buttonRight);
  EXPECT_EQ(row->ViewGrade(), 3);
  Tap(page->buttonLeft);
  Tap(page->buttonLeft);
  // Two steps back from 3, through 2.
  EXPECT_EQ(row->ViewGrade(), 1);
  Tap(page->buttonLeft);
  EXPECT_EQ(row->ViewGrade(), 1) << "below the lowest grade the lowest card stays";
}

TEST_F(VipPageTest, ACardsBoxesFollowThePlayersGrade) {
  Player(11, 0, kNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto own = CardOf(page, 11);
  ASSERT_TRUE(own);
  EXPECT_EQ(own->labelPurchaseSpecialPackageButton->text(), "$31") << "its own grade: the store's price";
  EXPECT_TRUE(Shown(own->spriteReceiveFreeBoxButtonOn)) << "no free-box wait runs";
  auto above = CardOf(page, 12);
  ASSERT_TRUE(above);
  EXPECT_EQ(above->labelPurchaseSpecialPackageButton->text(), "Reach VIP 12 to buy");
  EXPECT_EQ(above->labelReceiveFreeBoxButton->text(), "Reach VIP 12 to receive");
  auto below = CardOf(page, 3);
  ASSERT_TRUE(below);
  EXPECT_EQ(below->labelReceiveFreeBoxButton->text(), "Not available");
  EXPECT_EQ(below->labelPurchaseSpecialPackageButton->text(), "") << "a grade without a box row";

  // A card above the player's grade buys nothing.
  TakeCalls();
  // The handler is called directly and not through a tap, so the refusal has to come from the
  // handler itself, whatever state the button is in.
  above->OnClickPurchaseSpecialPackage();
  Settle();
  EXPECT_EQ(TakeCalls(), V{});

  // The bought box shows as bought once the privilege state lists it.
  auto info = std::make_shared<P::VIPPrivilegeInfo>();
  // The list holds box row keys, so 7 is the VIP 11 box, not a grade and not the price key 31.
  info->special_box_purchase_list = {7};
  Zov::Data::Manager::UpdateSourceData({info});
  StepFrames(3);
  // The label read "$31" above; the card already held must change without the page being opened
  // again.
  EXPECT_EQ(own->labelPurchaseSpecialPackageButton->text(), "Purchased");
}

TEST_F(VipPageTest, ACardsBoxButtonsShowTheBoxContents) {
  using RewardGroupPopup = Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupInfo;
  // Replaces the fixture's box rows before the page opens, giving the two boxes different reward
  // groups, 41 and 42.
  ASSERT_TRUE(Zov::Table::Manager::store_vip_box.LoadTable(
      R"([{"KEY":7,"NAME":"VIP 11","FREEBOX_REWARD":41,"PAIDBOX_REWARD":42,"INAPP_CODE_KEY":31}])", false));
  Player(11, 0, kNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto own = CardOf(page, 11);
  ASSERT_TRUE(own);
  // Both pairs deduce to the same type, because the texts decay to plain character pointers; the
  // list could not be looped over otherwise.
  for (const auto& [button, what] : {std::pair{own->buttonFreeBox, "free box"}, std::pair{own->buttonSpecialPackage, "special package"}}) {
    Tap(button);
    StepFrames(25);
    auto popup = Zov::UI_::GetPopUp<RewardGroupPopup>();
    ASSERT_TRUE(popup) << what;
    EXPECT_EQ(popup->labelTitle->text(), "Rewards") << what;
    popup->Close();
    // The closed popup gets time to go away, so that the next round does not find the one from
    // this round.
    StepFrames(25);
  }
  // In the closed beta the special package's contents stay hidden.
  ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1","TYPE":"int"}])", false));
  Tap(own->buttonSpecialPackage);
  StepFrames(25);
  auto popup = Zov::UI_::GetPopUp<RewardGroupPopup>();
  // Either no popup at all or one left over in a closed state will do.
  EXPECT_FALSE(popup && popup->IsOpened());
  // The fixture's TearDown does not name this table, so the flag is dropped here.
  Zov::Table::Manager::game_config.dicData.Clear();
}

// Guides and the tutorial's focus point at a card's receive button through
// the scene look-up: "<grade>_FreeBox" names that grade's card, "0_FreeBox"
// the card of the player's own grade, which a focus step then marks.
TEST_F(VipPageTest, AGuideFindsAGradesFreeBoxButtonThroughTheSceneLookUp) {
  Player(3, 0, kNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto own = CardOf(page, 3);
  auto fifth = CardOf(page, 5);
  ASSERT_TRUE(own && fifth);
  using Look = Zov::Scene::FindSceneObject::FindSceneObject;
  EXPECT_EQ(Look::Get("0_FreeBox", "VIPGrade"), own->buttonReceiveFreeBox->sceneObject()) << "the player's own grade";
  EXPECT_EQ(Look::Get("3_FreeBox", "VIPGrade"), own->buttonReceiveFreeBox->sceneObject());
  EXPECT_EQ(Look::Get("5_FreeBox", "VIPGrade"), fifth->buttonReceiveFreeBox->sceneObject());
  // A name without the grade, the underscore and the button part finds nothing, even when its
  // number is a grade that has a card.
  EXPECT_FALSE(Look::Get("x", "VIPGrade"));
  EXPECT_FALSE(Look::Get("5", "VIPGrade"));
  EXPECT_FALSE(Look::Get("13_FreeBox", "VIPGrade")) << "no card of that grade";

  // The tutorial's focus step on the player's free box finds it and marks it.
  namespace Focus = Zov::Scene::Ui::Content::Focus;
  auto focus = Zov::UI_::OpenGuideContent<Focus::UiFocus>();
  ASSERT_TRUE(focus);
  std::vector<bool> finds;
  // The callback writes into a local vector, which is declared before it is set. Comparing the
  // whole vector below also checks that it was called exactly once.
  focus->SetOnCompleteFindObject([&finds](bool all) { finds.push_back(all); });
  focus->FindTarget(-1.0f, true, {Focus::FocusData("0_FreeBox", "VIPGrade", 0, 0, 0, false, {"TouchPointArrow"})});
  StepFrames(2);
  EXPECT_EQ(finds, std::vector<bool>{true});
  ASSERT_EQ(focus->openedUiFocusObjects().size(), 1u);
  // A target with no width would mean that the step found the button but had nothing to mark.
  EXPECT_GT(focus->openedUiFocusObjects()[0]->TargetRect().width, 0);
  focus->Close();
  StepFrames(3);

  // The player's grade rises: "0_FreeBox" follows it to the new card.
  Player(5, 0, kNow + 3600);
  StepFrames(3);
  auto now = CardOf(page, 5);
  ASSERT_TRUE(now);
  EXPECT_EQ(Look::Get("0_FreeBox", "VIPGrade"), now->buttonReceiveFreeBox->sceneObject());
}

TEST_F(VipPageTest, EachBenefitIsMarkedAgainstTheClosestLowerGroup) {
  const auto* raised = Zov::Table::Manager::skill_vip.GetItem(2);
  const auto* kept = Zov::Table::Manager::skill_vip.GetItem(3);
  const auto* fresh = Zov::Table::Manager::skill_vip.GetItem(4);
  const auto* first = Zov::Table::Manager::skill_vip.GetItem(1);
  ASSERT_TRUE(raised && kept && fresh && first);
  EXPECT_EQ(VipNs::VipBuffState(*first), Buff::State::New);
  EXPECT_EQ(VipNs::VipBuffState(*raised), Buff::State::Upgrade);
  // The nearest lower group decides: group 2 also has 2.0, so nothing changed. Measured against
  // group 1's 1.0, the same row would count as an upgrade.
  EXPECT_EQ(VipNs::VipBuffState(*kept), Buff::State::Normal) << "equal to group 2's value";
  // Ability 2 has no row in groups 1 and 2, so there is nothing to compare it with.
  EXPECT_EQ(VipNs::VipBuffState(*fresh), Buff::State::New);

  Player(3, 0, kNow + 3600);
  auto page = OpenVip();
  ASSERT_TRUE(page);
  auto card = CardOf(page, 3);
  ASSERT_TRUE(card);
  const auto& lines = card->uiframeScrollviewVertical->Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The state outranks the table's SORT: ability 2 has SORT 2 and still stands above ability 1
  // with SORT 1.
  EXPECT_EQ(lines[0]->BuffState(), Buff::State::New) << "new benefits come first";
  EXPECT_TRUE(Shown(lines[0]->spriteIconNew));
  EXPECT_EQ(lines[1]->BuffState(), Buff::State::Normal);
  EXPECT_TRUE(Shown(lines[1]->spriteIconPreset));
}

}  // namespace
}  // namespace VipPageTest
