// The reward list popups: the item rewards of an opened item, highest id
// first, and a mail's compensation with its close action and its store or
// update button; the mail popup as the ordered popup queue opens it.
#include <gtest/gtest.h>

#include "data/state/base/inventory_targets.h"
#include "data/tables/game_config_table.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "net/net_seams.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/hud/tooltip/ui_frame_tooltip.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_reward.h"
#include "item_popups_fixture.h"

namespace UiWidgetsTest {
namespace {

using Zov::Data::Target::Item;
using Zov::Scene::Ui::Content::Popup::UiPopupItemReward;
using Zov::Scene::Ui::Content::Popup::UiPopupZeroingReward;
using XItems = Zov::X::OrderedMap<std::string, int32_t>;

// The tests open either popup and compare what it shows with the content handed to it. Effects
// outside the popup, such as a shortcut or the close action, are written to the fixture's trace
// and compared as lines, which also checks their order.
class UiPopupRewardTest : public ItemPopupsFixture {
 protected:
  void SetUp() override {
    ItemPopupsFixture::SetUp();
    InstallFrames({"ui_frame/UiIconItem", "ui_frame/UiPopupItemReward", "ui_frame/UiPopupZeroingReward"});
    // The shortcut is replaced by a trace line, so a test sees which key was run and whether it
    // came before or after the close action.
    Zov::Net::Seams().RunShortcut = [](int key) { Trace("shortcut " + std::to_string(key)); };
  }
  // The tables are shared by the whole program, so rows left here would change what a later test
  // sees, such as which button the mail popup shows.
  void TearDown() override {
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Table::Manager::shortcut_base.dicData.Clear();
    ItemPopupsFixture::TearDown();
  }
  // Reads the keys in the order the popup shows them, so comparing the result checks both content
  // and sorting.
  static std::vector<int> Keys(const Ref<UiPopupItemReward>& popup) {
    std::vector<int> keys;
    for (const auto& icon : popup->Icons()) keys.push_back(icon->ItemKey());
    return keys;
  }
  // The mail popup holds slots, so the key is read through the icon inside each slot.
  static std::vector<int> Keys(const Ref<UiPopupZeroingReward>& popup) {
    std::vector<int> keys;
    for (const auto& slot : popup->Slots()) keys.push_back(slot->IconItem()->ItemKey());
    return keys;
  }
  // Take hands out the trace collected so far and empties it. Only shortcut and close lines are
  // kept, in their order, so sounds and other traced effects do not disturb the comparison.
  V Calls() {
    V out;
    for (const auto& line : Take()) {
      if (line.rfind("shortcut", 0) == 0 || line.rfind("closed", 0) == 0) out.push_back(line);
    }
    return out;
  }
};

TEST_F(UiPopupRewardTest, RewardsShowHighestIdFirstAndGoBackToThePoolOnClose) {
  auto popup = OpenPopup<UiPopupItemReward>();
  ASSERT_TRUE(popup);
  // The sound is the second line traced on opening. at() throws when there are fewer lines, so a
  // missing sound fails the test instead of reading past the end.
  EXPECT_EQ(Take().at(1), "sound 303064") << "its own opening sound";
  // The input is unsorted and has id 9 twice, with counts 20 and 4. The sort must be stable: 9
  // with 20 stays ahead of 9 with 4, then come 7 and 5.
  popup->SetContent({Item{5, 1}, Item{9, 20}, Item{7, 300}, Item{9, 4}});
  EXPECT_EQ(Keys(popup), (std::vector<int>{9, 9, 7, 5}));
  EXPECT_EQ(popup->Icons()[0]->labelCount->text(), "20") << "equal ids keep their order";
  EXPECT_EQ(popup->Icons()[1]->labelCount->text(), "4");
  // The icons come from a pool, so each one must have been switched on, sized and attached to the
  // grid again.
  for (const auto& icon : popup->Icons()) {
    EXPECT_TRUE(icon->sceneObject()->activeInHierarchy());
    EXPECT_EQ(icon->widget()->width(), 140);
    EXPECT_EQ(icon->transform()->parent(), popup->gridItemroot->transform());
  }
  EXPECT_EQ(popup->labelTitle->text(), "Rewards Received");
  StepFrames(2);
  EXPECT_NE(popup->Icons()[0]->transform()->localPosition().x, popup->Icons()[1]->transform()->localPosition().x)
      << "laid out on the next frame";
  // A new content replaces the old one.
  popup->SetContent({Item{3, 1}});
  EXPECT_EQ(Keys(popup), (std::vector<int>{3}));
  Tap(popup->buttonOk);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(popup->Icons().empty());
}

// A press on a reward shows its own item's tooltip, also on an icon the pool
// hands out again for another reward.
TEST_F(UiPopupRewardTest, EachRewardIconCarriesItsItemsTooltip) {
  ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
      R"([{"KEY":5,"_NAME":101668,"_DESC":101654},{"KEY":9,"_NAME":101656,"_DESC":101671}])", false));
  auto popup = OpenPopup<UiPopupItemReward>();
  ASSERT_TRUE(popup);
  // Gives "none" for an icon whose tooltip is missing or switched off, so that case shows up as a
  // readable difference instead of a null access.
  const auto titles = [&popup] {
    V out;
    for (const auto& icon : popup->Icons()) {
      auto tooltip = icon->GetComponent<Zov::Scene::Ui::Content::Tooltip::UiFrameTooltip>();
      out.push_back(tooltip && tooltip->enabled() ? tooltip->title() + " / " + tooltip->mainText() : "none");
    }
    return out;
  };
  popup->SetContent({Item{5, 1}, Item{9, 2}});
  // Id 9 comes first because of the sorting, so its texts "OK / Notice" stand ahead of those of id
  // 5.
  EXPECT_EQ(titles(), (V{"OK / Notice", "Use / Cancel"}));
  // Id 5 now stands in the first place, where id 9 was before. A tooltip left over from the
  // earlier use would still read "OK / Notice".
  popup->SetContent({Item{5, 3}});
  EXPECT_EQ(titles(), (V{"Use / Cancel"}));
  Zov::Table::Manager::item_base.dicData.Clear();
}

TEST_F(UiPopupRewardTest, TheMailPopupShowsTheStoreOrTheUpdateByTheBuildKind) {
  struct Case {
    const char* config;
    bool store;
  };
  // Only the value 1 brings up the update button. The value 2 and a table without the row both
  // give the store button.
  const Case cases[] = {
      {R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"1","TYPE":"int"}])", false},
      {R"([{"KEY":"CBT_VERSION_TYPE","VALUE":"2","TYPE":"int"}])", true},
      {"[]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.config);
    // The rows of the case before are removed first, so the last case really runs without a row.
    Zov::Table::Manager::game_config.dicData.Clear();
    ASSERT_TRUE(Zov::Table::Manager::game_config.LoadTable(c.config, false));
    auto popup = OpenPopup<UiPopupZeroingReward>();
    ASSERT_TRUE(popup);
    popup->SetContent("Sorry for the wait", XItems{}, nullptr);
    EXPECT_EQ(popup->buttonPackage->sceneObject()->activeSelf(), c.store);
    EXPECT_EQ(popup->buttonUpdate->sceneObject()->activeSelf(), !c.store);
    ASSERT_TRUE(popup->Close());
  }
}

TEST_F(UiPopupRewardTest, EveryWayOfClosingTheMailPopupRunsItsActionOnce) {
  // The package button runs its shortcut only if this row exists, as the end of the test shows, so
  // the row is needed for the third case.
  ASSERT_TRUE(Zov::Table::Manager::shortcut_base.LoadTable(R"([{"KEY":3004603,"DEFINE_KEY":1}])", false));
  struct Case {
    const char* name;
    std::function<Ref<DevKit_::Button_::ElementButton>(UiPopupZeroingReward&)> button;
    V calls;
  };
  const Case cases[] = {
      {"close", [](UiPopupZeroingReward& p) { return p.buttonClose; }, {"closed"}},
      {"confirm", [](UiPopupZeroingReward& p) { return p.buttonConfirm; }, {"closed"}},
      {"package", [](UiPopupZeroingReward& p) { return p.buttonPackage; }, {"closed", "shortcut 3004603"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto popup = OpenPopup<UiPopupZeroingReward>();
    ASSERT_TRUE(popup);
    // The keys go in as 7, gold, 5. The popup must keep that order and skip gold, giving 7 and 5,
    // where a sorted map would give 5 first.
    XItems items;
    items["7"] = 2;
    items["gold"] = 500;
    items["5"] = 1;
    popup->SetContent("Text", items, [] { Trace("closed"); });
    EXPECT_EQ(Keys(popup), (std::vector<int>{7, 5})) << "in the map's order, keys that are no number left out";
    EXPECT_EQ(popup->labelDesc->text(), "Text");
    // Lines traced while opening are dropped here, so Calls returns only what the tap caused.
    Take();
    Tap(c.button(*popup.Get()));
    EXPECT_FALSE(popup->IsOpened());
    // A close action that ran twice would leave a second "closed" line and fail. For the package
    // button the order matters too: the popup closes before the shortcut runs.
    EXPECT_EQ(Calls(), c.calls);
  }
  // Without the store's shortcut row the package button only closes.
  Zov::Table::Manager::shortcut_base.dicData.Clear();
  auto popup = OpenPopup<UiPopupZeroingReward>();
  // There is no close action here, so any line left in Calls could only come from a shortcut.
  popup->SetContent("Text", XItems{}, nullptr);
  Take();
  Tap(popup->buttonPackage);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(UiPopupRewardTest, TheQueueHandsTheMailOverAsText) {
  struct Case {
    const char* content;
    const char* desc;
    std::vector<std::pair<std::string, int32_t>> items;
  };
  // The text is cut at its last bar, so "A | B|" keeps the bar inside the description. Each entry
  // is cut at its last x, so "gold_xx1" is one of "gold_x", and "5x" is dropped because no count
  // follows. Without a bar the whole text is the description.
  const Case cases[] = {
      {"Sorry|7x2,9x30", "Sorry", {{"7", 2}, {"9", 30}}},
      {"A | B|", "A | B", {}},
      {"Text|gold_xx1,5x", "Text", {{"gold_x", 1}}},
      {"No list", "No list", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    std::string desc;
    XItems items;
    UiPopupZeroingReward::ParseQueueContent(c.content, desc, items);
    EXPECT_EQ(desc, c.desc);
    std::vector<std::pair<std::string, int32_t>> got;
    for (const auto& [key, count] : items) got.emplace_back(key, count);
    EXPECT_EQ(got, c.items);
  }
  // As the queue's step opens it: filled from the text, its close ends the step once.
  int ended = 0;
  Zov::UiFacadeSeam seam;
  ASSERT_TRUE(seam.OpenPopup(UiPopupZeroingReward::FullName, "Sorry|7x2,9x30", [&](Zov::Scene::Ui::Result) { ++ended; }));
  // The seam only reports whether the opening worked, so the popup itself is looked up on its
  // page.
  auto popup = PopupPage()->GetOpened<UiPopupZeroingReward>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelDesc->text(), "Sorry");
  EXPECT_EQ(Keys(popup), (std::vector<int>{7, 9}));
  Tap(popup->buttonConfirm);
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace UiWidgetsTest
