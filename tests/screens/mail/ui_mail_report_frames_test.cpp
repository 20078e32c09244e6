// The blocks a report is built from: the resource rows with their bars, an
// item with its count, the portrait block and the harvest summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "screens/mail/frames/ui_frame_captain.h"
#include "screens/mail/frames/ui_frame_resource.h"
#include "screens/mail/mail_fixture.h"
#include "ui/widgets/common/icon_templates.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/icons/ui_item.h"

namespace MailReportFramesTest {
namespace {

using Engine::Ref;
namespace M = Zov::Scene::Ui::Content::Mail::Mail;

// These tests open one frame by its type and call its setters directly, with no mail page around
// it, so a failed check points at the frame itself.
class MailReportFramesTest : public MailTest::MailFixture {
 protected:
  // The item count test looks at the icon behind uiItem, so UiIconItem is named here in addition
  // to the frames the tests open by type.
  std::vector<std::string> MoreFrameNames() const override { return {"UiIconItem"}; }
  void SetUp() override {
    MailFixture::SetUp();
    icons.Install();
  }
  template <class T>
  Ref<T> Frame() {
    // Two frames pass before the caller gets the frame, so checks read it after its first updates.
    // A null result is passed on, which is why callers assert it before use.
    auto frame = Zov::UI_::Controllable()->OpenUiFrame<T>(false);
    StepFrames(2);
    return frame;
  }
  // A null component counts as hidden, and so does one whose own object is active under a hidden
  // parent, because activeInHierarchy takes the parents into account.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  static std::vector<std::string> Titles(const Ref<M::UiFrameResource>& frame) {
    std::vector<std::string> out;
    for (const auto& row : frame->Rows()) out.push_back(row->labelTitle->text());
    return out;
  }
  CommonWidgetsTest::IconTemplates icons;
};

TEST_F(MailReportFramesTest, AResourceBarIsTheAmountsShareOfItsTotalAndEmptyWithoutATotal) {
  // A total of zero or below must give an empty bar instead of a division: 7 of 0 and 7 of -3 both
  // expect 0. The pair 3,000,000,000 of 6,000,000,000 lies beyond 32 bits and must still come out
  // as one half.
  struct Case {
    int64_t amount, total;
    float fill;
  } const cases[] = {
      {50, 200, 0.25f}, {7, 0, 0.0f}, {7, -3, 0.0f}, {3'000'000'000, 6'000'000'000, 0.5f}, {0, 10, 0.0f},
  };
  auto frame = Frame<M::UiFrameResource>();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->labelTitle->text(), "Resources");
  for (const auto& c : cases) {
    // Gas alone is set, so the mineral bar staying at 0 shows that each of these two bars reads
    // its own pair of amounts.
    M::ResourceAmounts a;
    a.gas = c.amount, a.gasTotal = c.total;
    frame->SetResource("", a);
    EXPECT_FLOAT_EQ(frame->uiframeResource->barGas->fillAmount(), c.fill) << c.amount << " of " << c.total;
    EXPECT_FLOAT_EQ(frame->uiframeResource->barMineral->fillAmount(), 0.0f);
  }
  // The plain-number overload takes mineral, metal, gas and silver in that order, as the label
  // checks below show. It is given no title, so the row falls back to "Collect".
  frame->SetResource(1'500, 2'500'000, 0, 3'000'000'000);
  StepFrames(2);
  const auto row = frame->uiframeResource;
  ASSERT_EQ(Titles(frame), std::vector<std::string>{"Collect"}) << "an empty title reads the common row title";
  // In the short form of resource amounts, all 64 bits of them.
  namespace X = Zov::Scene::Ui::Extension;
  EXPECT_EQ(row->labelMineral->text(), X::ToResourceText(int64_t{1'500}));
  EXPECT_EQ(row->labelMetal->text(), X::ToResourceText(int64_t{2'500'000}));
  EXPECT_EQ(row->labelGas->text(), "0");
  EXPECT_EQ(row->labelSilver->text(), X::ToResourceText(int64_t{3'000'000'000}));
  // 3,000,000,000 less 2^32 (4,294,967,296) is -1,294,967,296, the value a signed 32-bit cut would
  // leave.
  EXPECT_NE(row->labelSilver->text(), X::ToResourceText(int64_t{-1'294'967'296})) << "cut to 32 bits";
}

TEST_F(MailReportFramesTest, RowsAreAddedFromThePoolAndTheFramesOwnRowGoesLast) {
  auto frame = Frame<M::UiFrameResource>();
  ASSERT_TRUE(frame);
  int laidOut = 0;
  frame->SetOnTableReposition([&laidOut] { ++laidOut; });
  M::ResourceAmounts a;
  // The calls chain on the frame. The middle title is left empty on purpose, to show that the
  // fallback title works for added rows too.
  frame->AddFirst("Plunder", a).Add("", a).AddLast("Mining", a);
  StepFrames(2);
  EXPECT_EQ(Titles(frame), (std::vector<std::string>{"Plunder", "Collect", "Mining"}));
  EXPECT_GE(laidOut, 1) << "the table's layout reaches the callback";

  // A new first row starts over: the rows of the last fill go back to the pool.
  frame->SetResource("Only", a);
  // The row "Only" survives because it is the frame's own, filled by SetResource. "Plunder",
  // "Collect" and "Mining" must all be gone, which leaves two rows.
  frame->AddFirst("First", a);
  StepFrames(2);
  auto titles = Titles(frame);
  // Sorting leaves the order of the two rows open; this step is about which rows remain.
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"First", "Only"}));
  frame->SetResource("Alone", a);
  StepFrames(2);
  EXPECT_EQ(Titles(frame), std::vector<std::string>{"Alone"});
}

TEST_F(MailReportFramesTest, AnItemCountNamesItsItemAndAResourceKeyOnlyCounts) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(MailTest::MailFixture::Asset("assets/tables/item_base.txt"), false));
  auto frame = Frame<M::UiFrameResourceCount>();
  ASSERT_TRUE(frame);
  const auto* row = Zov::Table::Manager::item_base.GetItem(11010001);
  ASSERT_TRUE(row);
  // The count is above the 32-bit range and is written in full with separators, unlike the short
  // form in the resource rows.
  frame->Set("11010001", 9'876'543'210);
  EXPECT_EQ(frame->labelName->text(), Zov::Extension::ToLocalize(row->NAME_));
  EXPECT_EQ(frame->labelCount->text(), "9,876,543,210");
  ASSERT_TRUE(frame->uiItem && frame->uiItem->IconItem());
  const auto badge = frame->uiItem->IconItem()->widgetCountRoot;
  EXPECT_FALSE(badge && badge->sceneObject()->activeInHierarchy()) << "the count shows once, in the frame's label";
  // A marker text tells a label that was left alone from one that was rewritten, even with an
  // empty string.
  frame->labelName->text("before");
  frame->Set("mineral", 0);
  EXPECT_EQ(frame->labelName->text(), "before") << "a resource key is no item";
  EXPECT_EQ(frame->labelCount->text(), "0");
  // The item table is shared by all tests in the process, so it is emptied here to keep these rows
  // from reaching a later test.
  Zov::Table::Manager::item_base.dicData.Clear();
}

TEST_F(MailReportFramesTest, ThePortraitBlockShowsOnlyWhatItWasGiven) {
  auto frame = Frame<M::UiFrameCaptain>();
  ASSERT_TRUE(frame);
  frame->Reset();
  EXPECT_FALSE(Shown(frame->spritePortrait));
  EXPECT_FALSE(Shown(frame->labelTitle));
  EXPECT_FALSE(Shown(frame->labelDescription));
  // An empty portrait name keeps the sprite hidden without breaking the chain, while the title is
  // given as a text id and turns on its own label alone.
  frame->SetPortrait("").SetTitle(100905);
  EXPECT_FALSE(Shown(frame->spritePortrait)) << "no name, no portrait";
  EXPECT_TRUE(Shown(frame->labelTitle));
  EXPECT_EQ(frame->labelTitle->text(), "Resources");
  EXPECT_FALSE(Shown(frame->labelDescription));
  frame->SetPortrait("captain_01").SetDescription("Held the line.");
  EXPECT_TRUE(Shown(frame->spritePortrait));
  EXPECT_EQ(frame->labelDescription->text(), "Held the line.");
}

TEST_F(MailReportFramesTest, TheHarvestSummaryWritesItsPlaceAndSharesOneIcon) {
  auto frame = Frame<M::UiFrameHarvest>();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->spriteIcons.size(), 3u);
  // The harvested amount is written as plain digits, neither grouped nor shortened, and
  // 5,000,000,000 needs more than 32 bits.
  frame->SetPosition(12, 1199).SetGetResource(int64_t{5'000'000'000}).SetIcon("icon_gas");
  EXPECT_EQ(frame->labelPosition->text(), "X 12 : Y 1199");
  EXPECT_EQ(frame->labelGetResource->text(), "5000000000");
  for (const auto& icon : frame->spriteIcons) EXPECT_EQ(icon->spriteName, "icon_gas");
  frame->SetPosition(std::vector<int32_t>{3, 4});
  EXPECT_EQ(frame->labelPosition->text(), "X 3 : Y 4");
  // This copy of the reference keeps the sprite at hand while SetIcon rewrites the list. Given a
  // sprite instead of a name, the three slots end up holding that same object, hence the
  // comparison of pointers.
  const auto first = frame->spriteIcons[0];
  frame->SetIcon(first);
  for (const auto& icon : frame->spriteIcons) EXPECT_EQ(icon.Get(), first.Get());
}

}  // namespace
}  // namespace MailReportFramesTest
