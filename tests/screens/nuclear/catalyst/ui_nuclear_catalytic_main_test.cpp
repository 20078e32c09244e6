// The catalyst page as the player uses it: the crafting tab's categories
// (favourites, then each open grade, all folded), a category unfolded by a tap
// listing its convergences with the controls of each state, a convergence
// activated by a tap and the server's answer (one active at a time), the
// favourites' rows reused for another convergence, and the market tab.
#include "screens/nuclear/catalyst/nuclear_catalyst_fixture.h"

#include <algorithm>

#include "data/records/guidance_records.h"
#include "data/state/base/module_data.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "screens/base/module/nuclear/ui_catalytic_effect_info_item.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "screens/nuclear/catalyst/ui_catalytic_slot.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_main.h"
#include "screens/nuclear/catalyst/ui_nuclear_catalytic_market.h"
#include "screens/nuclear/convergence/ui_nuclear_catalytic_detail_info.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace NuclearCatalystTest {
namespace {

namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
namespace CT = N::Catalytic;

// Readers that turn rows into plain strings, so a test states everything a row shows in one
// comparison and a failure prints it whole. The static helpers hold no state; what they read comes
// from the page they are given.
class CatalyticMainFixture : public NuclearCatalystFixture {
 protected:
  // The page is opened on the nuclear module the manager holds at this moment, so the tests call
  // Module() first. Settle() runs before the return, and callers can read the page at once.
  Ref<N::UiNuclearCatalyticMain> OpenPage() {
    auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::nuclear);
    auto page = Zov::UI_::OpenContent<N::UiNuclearCatalyticMain>(module);
    Settle();
    return page;
  }
  // A null page gives an empty ref, so a failed opening shows up at the caller's ASSERT_TRUE and
  // not as a dereference here.
  static Ref<N::UiNuclearCatalyticInfo> Crafting(const Ref<N::UiNuclearCatalyticMain>& page) {
    return page ? page->CurrentOpenFrame().As<N::UiNuclearCatalyticInfo>() : Ref<N::UiNuclearCatalyticInfo>();
  }
  // Names come in the order the rows are listed. A category without rows, such as a folded one,
  // gives an empty vector.
  static V Names(const Ref<CT::UiCatalyticSlot>& category) {
    V names;
    for (const auto& row : category->VisibleItems()) names.push_back(row->labelConvegenceName->text());
    return names;
  }
  // Which of the state's controls a row shows, in the order of the state table.
  static std::string Controls(const Ref<CT::UiCatalyticSlotItem>& row) {
    std::string shown;
    // The space is added only when something is already in the string: with the lock hidden,
    // detail and lacking shown, the result is "detail lacking". The expectations compare whole
    // strings, so changing the order of the mark() calls breaks them.
    const auto mark = [&](bool on, const char* name) { if (on) shown += std::string(shown.empty() ? "" : " ") + name; };
    mark(Shown(row->widgetLock), "unlock");
    mark(Shown(row->buttonDetail), "detail");
    mark(Shown(row->widgetOperationOn), "on");
    mark(Shown(row->buttonDeactive), "release");
    mark(Shown(row->buttonActive), "activate");
    mark(Shown(row->widgetLockConvergence), "locked");
    mark(Shown(row->widgetLackResource), "lacking");
    return shown;
  }
};

// Each step starts from the state the step before it left: Lance activated, then Bulwark in its
// place, then a refused release of Bulwark. The steps cannot be reordered on their own.
TEST_F(CatalyticMainFixture, AConvergenceIsActivatedByTapsAndOnlyOneIsActiveAtATime) {
  Module();
  OpenGrades(2);
  auto page = OpenPage();
  auto crafting = Crafting(page);
  ASSERT_TRUE(crafting);
  const auto& categories = crafting->CategoryList();
  ASSERT_EQ(categories.size(), 3u) << "the favourites, then grades 1 and 2";
  EXPECT_EQ(categories[0]->labelListName[0]->text(), ToLocalize(101860));
  EXPECT_EQ(categories[1]->labelListName[1]->text(), ToLocalize(102784));
  EXPECT_EQ(categories[2]->labelListGrade[0]->text(), "2");
  for (const auto& category : categories) {
    EXPECT_FALSE(category->IsUnfold()) << "a new list starts folded";
    EXPECT_TRUE(category->VisibleItems().empty());
  }
  EXPECT_TRUE(Shown(crafting->widgetLock)) << "none active yet";
  EXPECT_EQ(crafting->labelLock->text(), ToLocalize(102783));

  // The tap on the header unfolds grade 1; until then the category had no rows to read.
  Tap(categories[1]);
  ASSERT_EQ(Names(categories[1]), (V{"Bulwark", "Lance", "Aegis"}));
  // Kept as a copy, because the row objects are compared with those listed after the activation.
  const auto rows = categories[1]->VisibleItems();
  // The module starts with one of Bulwark's two catalysts, with what Lance needs, and with Aegis
  // still locked, so these three rows cover the three states a convergence can have while none is
  // active.
  EXPECT_EQ(Controls(rows[0]), "detail lacking");
  EXPECT_EQ(Controls(rows[1]), "detail activate");
  EXPECT_EQ(Controls(rows[2]), "unlock locked");
  // A gold coin is worth 10,000 and a silver one 100: 12,345 is 1 gold, 23 silver and 45 bronze.
  EXPECT_EQ(rows[2]->labelGoldPrice->text() + "/" + rows[2]->labelSilverPrice->text() + "/" + rows[2]->labelBronzePrice->text(),
            "1/23/45") << "12,345 moon stones as coins";
  EXPECT_EQ(rows[0]->spriteIconConvegence->color.r, 0.5f) << "greyed while it cannot be activated";
  EXPECT_EQ(rows[1]->spriteIconConvegence->color.r, 1.0f);
  ASSERT_EQ(rows[0]->VisibleEffectItems().size(), 2u);
  EXPECT_EQ(rows[0]->VisibleEffectItems()[0]->labelValue->text(), "12.5%");
  EXPECT_EQ(rows[0]->VisibleEffectItems()[1]->labelValue->text(), "5");
  // Empties the record of calls made so far, so the check after the next tap sees the activation
  // alone.
  TakeCalls();

  // Activated: the server's answer names the convergence now active. The
  // rows are listed again from the pool (its top first), none made.
  answers[kSet] = Answer(ModuleJson("42", R"("5001":1,"5002":1)"));
  // Row 1 is Lance, key 42. The answer had to be set before this tap, since Settle() lets the call
  // run to its end.
  Tap(rows[1]->buttonActive);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSet});
  EXPECT_TRUE(Sent(R"("convergence_key":"42","module_id":"n")")) << bodies.back();
  // Read again, because a row object taken back from the pool may now show another convergence:
  // rows[1] need not be Lance any more.
  auto now = categories[1]->VisibleItems();
  ASSERT_EQ(Names(categories[1]), (V{"Bulwark", "Lance", "Aegis"}));
  // The IDs are sorted because reuse may hand the same objects out in another order. Comparing
  // them sorted asks only whether the set of rows is unchanged.
  auto ids = [](std::vector<Ref<CT::UiCatalyticSlotItem>> list) {
    std::vector<int64_t> out;
    for (const auto& row : list) out.push_back(row->GetInstanceID());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(ids(now), ids(rows)) << "the same rows, filled again";
  EXPECT_EQ(Controls(now[1]), "detail on release");
  // Bulwark changed without being tapped: the answer also lists 5002, the catalyst it lacked, so
  // "lacking" gives way to "activate".
  EXPECT_EQ(Controls(now[0]), "detail activate") << "both catalysts held now";
  EXPECT_EQ(Controls(now[2]), "unlock locked");
  EXPECT_TRUE(Shown(crafting->widgetUnlock));
  EXPECT_FALSE(Shown(crafting->widgetLock));
  EXPECT_EQ(crafting->labelActivatedConvegenceName->text(), "Lance");

  // Another one activated: the first one is no longer active.
  answers[kSet] = Answer(ModuleJson("41", R"("5001":1,"5002":1)"));
  // Tapped through the rows read after the first activation, where index 0 is known to be Bulwark,
  // key 41.
  Tap(now[0]->buttonActive);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kSet});
  EXPECT_TRUE(Sent(R"("convergence_key":"41","module_id":"n")"));
  now = categories[1]->VisibleItems();
  // Counted over the whole category, so a row left switched on by the earlier activation would
  // make this 2.
  int active = 0;
  for (const auto& row : now) active += Shown(row->widgetOperationOn) ? 1 : 0;
  EXPECT_EQ(active, 1);
  EXPECT_EQ(Controls(now[0]), "detail on release");
  // Lance drops back to the controls it had before its own activation.
  EXPECT_EQ(Controls(now[1]), "detail activate");
  EXPECT_EQ(crafting->labelActivatedConvegenceName->text(), "Bulwark");

  // A refused release changes nothing.
  answers[kRelease] = R"({"status":1})";
  // The answer set above carries a status and no module data, so there is nothing from which the
  // row could be redrawn as released.
  Tap(now[0]->buttonDeactive);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kRelease});
  EXPECT_TRUE(Sent(R"("convergence_key":"41","module_id":"n")"));
  EXPECT_EQ(Controls(categories[1]->VisibleItems()[0]), "detail on release");
}

// One row object has to go from an active convergence with one effect line to a lacking one with
// two. Anything the refill forgets to reset would show up in its controls or its lines.
TEST_F(CatalyticMainFixture, AFavouritesRowIsReusedForAnotherConvergenceWithItsOwnControls) {
  // Lance, key 42, is active from the start, and no grade is opened.
  Module("42");
  Favorite(42);
  Favorite(52);  // its achievement is not cleared: stored, not listed
  auto page = OpenPage();
  auto crafting = Crafting(page);
  ASSERT_TRUE(crafting);
  ASSERT_EQ(crafting->CategoryList().size(), 1u) << "no grade open: the favourites alone";
  auto favorites = crafting->CategoryList()[0];
  Tap(favorites);
  ASSERT_EQ(Names(favorites), V{"Lance"});
  // The ref is held across the change of favourites, so it can be compared with the row listed
  // afterwards.
  auto row = favorites->VisibleItems()[0];
  EXPECT_EQ(Controls(row), "detail on release");
  ASSERT_EQ(row->VisibleEffectItems().size(), 1u);

  // 42 goes and 41 comes, so the list has one row before and after, and the row freed by Lance can
  // serve Bulwark.
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::RemoveNuclearFavorite>(42)});
  Favorite(41);
  StepFrames(2);
  ASSERT_EQ(Names(favorites), V{"Bulwark"});
  // This compares the objects themselves, not what they show.
  EXPECT_EQ(favorites->VisibleItems()[0], row) << "the parked row reused";
  EXPECT_EQ(Controls(row), "detail lacking") << "nothing of the active convergence left";
  ASSERT_EQ(row->VisibleEffectItems().size(), 2u) << "one line reused, one made";
  EXPECT_EQ(row->VisibleEffectItems()[1]->labelValue->text(), "5");

  // The detail button opens the detail page stepping through the favourites.
  Tap(row->buttonDetail);
  Settle();
  auto detail = Zov::UI_::GetTopContent<N::UiNuclearCatalyticDetailInfo>();
  ASSERT_TRUE(detail);
  // Key 41 shows that the detail button of the reused row follows the convergence it was refilled
  // with, not the 42 it had first.
  EXPECT_EQ(detail->ConvergenceKey(), 41);
  EXPECT_TRUE(detail->IsFavorites());
}

// Two kinds of change are set against each other: an unlock alters the module and leaves the
// categories in place, while a newly opened grade alters the set of categories and builds the list
// anew.
TEST_F(CatalyticMainFixture, ARowsUnlockTakesItsPriceAndAnOpenedGradeRebuildsTheListFolded) {
  Module();
  // One less than the 12,345 that Aegis costs.
  MoonStones(12'344);
  OpenGrades(1);
  auto page = OpenPage();
  auto crafting = Crafting(page);
  ASSERT_TRUE(crafting);
  ASSERT_EQ(crafting->CategoryList().size(), 2u);
  // This ref stays good across the unlock, but not for the list built when grade 2 opens; from
  // there on CategoryList() is read again.
  auto grade1 = crafting->CategoryList()[1];
  Tap(grade1);
  ASSERT_EQ(Names(grade1), (V{"Bulwark", "Lance", "Aegis"}));
  TakeCalls();

  // One moon stone short: the question is asked, then where to get them.
  Tap(grade1->VisibleItems()[2]->buttonUnlock);
  Settle();
  // The question comes before the moon stones are checked: it was asked although the price could
  // not be paid.
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].price, 12'345);
  EXPECT_EQ(questions[0].message, ToLocalize(102792));
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_TRUE(Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::UiPopupShortcutAcquire>());
  // The popup is closed and given frames to go away before the row under it is tapped again.
  Zov::UI_::CloseAllPopUp();
  StepFrames(25);
  // Exactly the price, so the pair of 12,344 and 12,345 pins the limit: an equal amount is enough.
  MoonStones(12'345);
  answers[kUnlock] = Answer(ModuleJson("", R"("5001":1)", R"("43")"), 0);
  // The row is looked up again rather than kept from the first tap. The answer names 43 as
  // unlocked and leaves no moon stones.
  Tap(grade1->VisibleItems()[2]->buttonUnlock);
  Settle();
  ASSERT_EQ(TakeCalls(), V{kUnlock});
  EXPECT_TRUE(Sent(R"("convergence_key":"43","module_id":"n")")) << bodies.back();
  EXPECT_TRUE(grade1->IsUnfold()) << "a change of the module keeps the folds";
  EXPECT_EQ(Controls(grade1->VisibleItems()[2]), "detail lacking") << "unlocked, its catalyst missing";

  // An achievement opens grade 2: the list is built again, all folded.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceSectorAchievementMissionState>(std::vector<P::SectorAchievementMissionRewardStateData>{},
                                                               std::vector<std::string>{"777"})});
  StepFrames(2);
  // The favourites, grade 1 and the new grade 2.
  ASSERT_EQ(crafting->CategoryList().size(), 3u);
  // Grade 1 was unfolded just before the rebuild, so this also shows that its fold is not carried
  // over.
  for (const auto& category : crafting->CategoryList()) EXPECT_FALSE(category->IsUnfold());
  EXPECT_EQ(crafting->CategoryList()[2]->labelListName[0]->text(), ToLocalize(102785));
}

// The categories of a rebuilt list are the group's only toggles: a header's
// tap unfolds and lists its own category, not one of the list it replaced.
TEST_F(CatalyticMainFixture, AfterAnOpenedGradeRebuildsTheListEachHeaderListsItsOwnCategory) {
  // Grade 1 is open and one favourite is stored, so that after the rebuild no category is without
  // rows.
  Module();
  OpenGrades(1);
  Favorite(42);
  auto page = OpenPage();
  auto crafting = Crafting(page);
  ASSERT_TRUE(crafting);
  ASSERT_EQ(crafting->CategoryList().size(), 2u);
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::SourceSectorAchievementMissionState>(std::vector<P::SectorAchievementMissionRewardStateData>{},
                                                               std::vector<std::string>{"777"})});
  StepFrames(2);
  // A copy taken after the rebuild, so the headers tapped below are those of the new list.
  const auto list = crafting->CategoryList();
  ASSERT_EQ(list.size(), 3u);
  // A position in the list and the number of rows its category must show once tapped.
  struct Case {
    size_t index;
    size_t rows;
  };
  // The three counts differ on purpose: if the header of grade 2 listed grade 1 instead, 3 rows
  // would appear where 2 are expected.
  for (const Case c : {Case{2, 2}, Case{1, 3}, Case{0, 1}}) {
    Tap(list[c.index]);
    Settle();
    EXPECT_TRUE(list[c.index]->IsUnfold()) << "category " << c.index;
    EXPECT_EQ(list[c.index]->VisibleItems().size(), c.rows) << "category " << c.index;
  }
}

TEST_F(CatalyticMainFixture, EveryOpeningStartsOnTheCraftingTabAndTheMarketTabOpensTheMarket) {
  Module();
  auto page = OpenPage();
  auto crafting = Crafting(page);
  ASSERT_TRUE(crafting);
  // Index 0 is the crafting tab, index 1 the market.
  ASSERT_EQ(page->togglegroupMenu->TogglesData().size(), 2u);
  Tap(page->togglegroupMenu->TogglesData()[1]->Toggle);
  auto market = page->CurrentOpenFrame().As<N::UiNuclearCatalyticMarket>();
  ASSERT_TRUE(market);
  EXPECT_FALSE(Shown(crafting)) << "one tab frame at a time";
  // Closed while the market tab is showing, so the next opening has a tab choice to forget.
  page->Close();
  Settle();
  page = OpenPage();
  EXPECT_TRUE(Crafting(page)) << "back on the crafting tab";
  // The content page that hosts it reports its own "Page" facts beside the page's.
  V own;
  // rfind() with position 0 can match only at the start of the string, which makes it a test for
  // the prefix. Facts reported under other names are left out, and the order of the rest is kept.
  for (const auto& fact : facts)
    if (fact.rfind("UiNuclearCatalyticMain:", 0) == 0) own.push_back(fact);
  EXPECT_EQ(own, (V{"UiNuclearCatalyticMain:Open", "UiNuclearCatalyticMain:Close", "UiNuclearCatalyticMain:Open"}))
      << "once per opening and once per closing";
}

}  // namespace
}  // namespace NuclearCatalystTest
