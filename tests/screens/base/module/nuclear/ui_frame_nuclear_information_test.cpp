// The nuclear module's convergence card and catalyst tooltip: the card's
// pooled ability lines, its buttons by the convergence's state and the key
// they hand to the owner, and the tooltip's catalyst slots, greyed for a
// catalyst the module lacks, following the icon it was given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/ui_helper.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"
#include "ui/widgets/common/common_fixture.h"

namespace NuclearInformationTest {
namespace {

using Engine::Ref;
namespace N = Zov::Scene::Ui::Content::Module::Nuclear;
namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using V = std::vector<std::string>;

// Each test stocks the client state through Module, opens one frame with OpenFrame, and then
// drives that same frame through several Set calls. The tables and the data store are reached as
// statics rather than held by the fixture, so what SetUp loads must be emptied again in TearDown.
class NuclearInformationFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiFrameNuclearInformation", "UiNuclearToolTip"});
    ASSERT_TRUE(T::Manager::str_table.LoadTable(R"([{"KEY":990001,"ENG":"Armour"},{"KEY":990002,"ENG":"%"},)"
                                                R"({"KEY":990003,"ENG":"Burst"}])", true));
    // Convergence 41: four lines (one missing from the ability table), two
    // catalysts; 42: two lines; 43: five lines.
    ASSERT_TRUE(T::Manager::skill_buffsp_list.LoadTable(
        R"([{"KEY":41,"NAME":990003,"ICON":7,"PARTS1":5001,"PARTS2":5002,"ABILITY1":1,"ABILITY2":2,"ABILITY3":99,"ABILITY4":3},)"
        R"({"KEY":42,"NAME":990003,"ICON":7,"ABILITY1":1,"ABILITY2":2},)"
        R"({"KEY":43,"NAME":990003,"ICON":7,"ABILITY1":1,"ABILITY2":2,"ABILITY3":3,"ABILITY4":4,"ABILITY5":5}])",
        false));
    // A line's name comes from _DESC1 and its unit from _DESC2, both keys of the string table
    // above; a _DESC2 of 0 adds no unit. Row 1 therefore reads "Armour=12.5%" and row 2
    // "Armour=5". Key 99, which convergence 41 lists third, has no row here.
    ASSERT_TRUE(T::Manager::skill_buffsp.LoadTable(
        R"([{"KEY":1,"VALUE":12.5,"_DESC1":990001,"_DESC2":990002},{"KEY":2,"VALUE":5,"_DESC1":990001,"_DESC2":0},)"
        R"({"KEY":3,"VALUE":-0.75,"_DESC1":990001,"_DESC2":0},{"KEY":4,"VALUE":1,"_DESC1":990001},{"KEY":5,"VALUE":2,"_DESC1":990001}])",
        false));
  }
  void TearDown() override {
    T::Manager::skill_buffsp_list.dicData.Clear();
    T::Manager::skill_buffsp.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // Stores one nuclear module with all three convergences unlocked. `active` is the key of the
  // active convergence as text, and an empty string leaves none active; `catalysts` maps a
  // catalyst's key, also as text, to the number held.
  void Module(const std::string& active, Zov::X::Dict<int32_t> catalysts) {
    auto module = std::make_shared<P::nuclear_module>();
    module->module_id = "n";
    module->module_type = "nuclear";
    module->level = 1;
    module->convergence = active;
    module->unlocked_convergence = {"41", "42", "43"};
    module->catalysts = std::move(catalysts);
    Zov::Data::Manager::Module::Arrange({module});
    Zov::Data::Manager::UpdateSourceData({module});
    StepFrames(2);
  }
  template <class F>
  Ref<F> OpenFrame() {
    auto frame = mode->OpenUiFrame<F>(false);
    StepFrames(2);
    return frame;
  }
  // Joins each visible line as "name=value" in the card's order, so one comparison checks the
  // count, the order and both texts.
  static V Lines(const Ref<N::UiFrameNuclearInformation>& card) {
    V lines;
    for (const auto& l : card->VisibleItems()) lines.push_back(l->labelAbilityName->text() + "=" + l->labelAbilityValue->text());
    return lines;
  }
  // Asks for activity in the hierarchy, so a widget under a hidden parent counts as not shown, and
  // so does a null one.
  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }
};

// The steps share one card and depend on their order: each pool count follows from the lines the
// previous Set left behind.
TEST_F(NuclearInformationFixture, TheCardsLinesArePooledAndItsButtonsHandTheKeyToTheOwner) {
  Module("42", {});
  auto card = OpenFrame<N::UiFrameNuclearInformation>();
  ASSERT_TRUE(card);
  std::vector<int32_t> changed, unfavoured;
  // The handlers are registered once, and the later Set calls must keep them: the taps further
  // down still add to these two vectors.
  card->Set(41, true)->SetOnClickFavoriteOffButton([&](int32_t k) { unfavoured.push_back(k); })
      ->SetOnClickChangeButton([&](int32_t k) { changed.push_back(k); });
  EXPECT_EQ(Lines(card), (V{"Armour=12.5%", "Armour=5", "Armour=-0.75"})) << "the missing line skipped";
  // Convergence 41 is unlocked but 42 is the active one, so the card offers the change and not the
  // removal.
  EXPECT_TRUE(Shown(card->buttonChange));
  EXPECT_FALSE(Shown(card->buttonUnequip));
  Tap(card->buttonChange);
  Tap(card->buttonFavoritesOff);
  EXPECT_EQ(changed, (std::vector<int32_t>{41}));
  EXPECT_EQ(unfavoured, (std::vector<int32_t>{41}));

  card->Set(42, false);
  EXPECT_EQ(card->VisibleItems().size(), 2u);
  // Convergence 41 made three lines and 42 shows two of them, which leaves 3 - 2 = 1 parked.
  EXPECT_EQ(card->PoolCount(), 1u);
  EXPECT_TRUE(Shown(card->buttonUnequip)) << "the active convergence";
  EXPECT_FALSE(Shown(card->buttonChange));
  EXPECT_FALSE(Shown(card->spriteUnequipButton)) << "no VIP: the inactive look";
  EXPECT_TRUE(Shown(card->spriteUnequipInactiveButton));
  // Removing the active convergence goes through the same handler as a change, so 42 joins 41 in
  // `changed`.
  Tap(card->buttonUnequip);
  EXPECT_EQ(changed, (std::vector<int32_t>{41, 42})) << "the look does not stop the owner's action";

  card->Set(43, true);
  EXPECT_EQ(card->VisibleItems().size(), 5u);
  EXPECT_EQ(card->PoolCount(), 0u) << "the three parked lines reused, two made";

  // The name has to be filled before the next Set, or finding it blank afterwards would prove
  // nothing.
  ASSERT_EQ(card->labelNuclearName->text(), "Burst");
  // No row has key 77, so the card drops to key -1 and must clear its lines, name and icon.
  card->Set(77, true);
  EXPECT_EQ(card->ConvergenceKey(), -1);
  EXPECT_TRUE(card->VisibleItems().empty());
  EXPECT_EQ(card->labelNuclearName->text(), "") << "nothing of the convergence shown before";
  EXPECT_EQ(card->spriteIconNuclear->spriteName, "");
  Tap(card->buttonFavoritesOff);
  // The single entry is the 41 from the first tap.
  EXPECT_EQ(unfavoured.size(), 1u) << "no convergence, no action";
}

// The card and its ability line are frame handlers, as the other frames of
// the nuclear screens: the UI helper names their variables "uiframe...".
TEST_F(NuclearInformationFixture, TheCardAndItsAbilityLineAreNamedAsFrames) {
  Module("", {});
  auto card = OpenFrame<N::UiFrameNuclearInformation>();
  ASSERT_TRUE(card && card->uiframeAbilityItem);
  using DevKit_::UI_::UIHelper;
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*card.Get()), "uiframe");
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*card->uiframeAbilityItem.Get()), "uiframe");
}

TEST_F(NuclearInformationFixture, TheTooltipGreysMissingCatalystsAndFollowsItsIcon) {
  Zov::X::Dict<int32_t> held;
  // Only the first of convergence 41's two catalysts is held; 5002 has no entry at all.
  held["5001"] = 3;
  Module("", held);
  auto tip = OpenFrame<N::Tooltip::UiNuclearToolTip>();
  ASSERT_TRUE(tip);
  ASSERT_EQ(tip->widgetSlot.size(), 4u);
  tip->Set(41);
  EXPECT_TRUE(tip->spriteCatalystsIcon[0]->enabled());
  EXPECT_TRUE(tip->spriteCatalystsIcon[1]->enabled());
  EXPECT_FALSE(tip->spriteCatalystsIcon[2]->enabled()) << "two catalysts, four slots";
  EXPECT_FALSE(tip->GrayScalers()[0]->isGray()) << "held";
  EXPECT_TRUE(tip->GrayScalers()[1]->isGray()) << "none held";
  // Slots three and four have no catalyst in the row, so the third is switched off and not greyed:
  // grey is kept for a catalyst the convergence names and the module lacks.
  EXPECT_FALSE(tip->GrayScalers()[2]->isGray());

  auto icon = Engine::SceneObject::Create("icon");
  icon->transform()->position(Engine::Vector3{120, -40, 0});
  tip->SetTarget(icon->transform());
  // No frame has run since SetTarget, so the tooltip must take the icon's place within that call;
  // the later move is picked up by a frame.
  EXPECT_FLOAT_EQ(tip->widgetRoot->transform()->position().x, 120);
  icon->transform()->position(Engine::Vector3{30, 200, 0});
  StepFrames(1);
  EXPECT_FLOAT_EQ(tip->widgetRoot->transform()->position().y, 200) << "it follows the icon";
  tip->sceneObject()->SetActive(false);
  tip->sceneObject()->SetActive(true);
  // The icon goes to 0 so that a tooltip still following it would leave 200.
  icon->transform()->position(Engine::Vector3{0, 0, 0});
  StepFrames(1);
  EXPECT_FLOAT_EQ(tip->widgetRoot->transform()->position().y, 200) << "hidden once, it forgot the icon";
}

}  // namespace
}  // namespace NuclearInformationTest
