// The simple captain choice popup: the captains at home strongest first,
// the captain that may not be chosen shown disabled, a tap that reports the
// chosen key (or none after a deselection) and closes, a departure that
// takes a captain off the open list, and a pooled popup that forgets its
// last caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captains/ui_popup_captain_select.h"
#include "ui/kit/x/xui_table_view.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"

namespace CommanderCaptainsTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Select = Zov::Scene::Ui::Content::Popup::UiPopupCaptainSelect;
using Row = Zov::Scene::Ui::Content::Popup::UiPopupCaptainSelectItem;

// Runs the captain choice popup against small hero tables and a fake roster, and checks its rows,
// its reported keys and its closing. SetUp loads the tables before SetHeroes sends the captains to
// the data store, since each captain refers to table rows by key. OpenSelect opens the popup,
// gives it the two keys and a listener that appends to `reported`, and steps frames so that the
// rows exist before a test reads them. Rows, Keys and RowOf read the live table view again on each
// call, so they also follow a list that changes while open.
class UiPopupCaptainSelectTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupCaptainSelect"});
    // The captain cards come from the icon pool, which loads its templates
    // through the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      // Other bundle kinds get an empty reference. The loaded template is kept in `icons`, so a
      // name asked for again reuses it, while a failed load leaves a null entry that is tried
      // again on the next request.
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    // ada (grade 5) first, then bo and cy of grade 3 (bo with more stars),
    // then dee and eve of grade 2 and 3 stars (eve of the higher level);
    // fay is out with a fleet.
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(
        R"([{"KEY":"bo","USE":1,"GRADE":3,"_NAME":100200},{"KEY":"ada","USE":1,"GRADE":5,"_NAME":100201},
            {"KEY":"cy","USE":1,"GRADE":3,"_NAME":100203},{"KEY":"dee","USE":1,"GRADE":2},
            {"KEY":"eve","USE":1,"GRADE":2},{"KEY":"fay","USE":1,"GRADE":4}])",
        false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(
        R"([{"KEY":"bo_4","LIST_KEY":"bo","STAR":4},{"KEY":"ada_1","LIST_KEY":"ada","STAR":1},
            {"KEY":"cy_2","LIST_KEY":"cy","STAR":2},{"KEY":"dee_3","LIST_KEY":"dee","STAR":3},
            {"KEY":"eve_3","LIST_KEY":"eve","STAR":3},{"KEY":"fay_1","LIST_KEY":"fay","STAR":1}])",
        false));
    SetHeroes({});
  }
  // The loader captures this fixture, so it must be unset before the fixture is destroyed. That
  // comes after the base TearDown, which can therefore still use it.
  void TearDown() override {
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // The player's captains; the ones named in `away` are out with a fleet.
  void SetHeroes(const std::vector<std::string>& away) {
    std::vector<P::hero> heroes;
    // The levels are chosen so that no single value explains the order: cy has level 9 and bo only
    // 5, yet bo comes first with 4 stars against 2.
    for (const auto& [base, list, level] : std::vector<std::tuple<const char*, const char*, int>>{
             {"bo_4", "bo", 5}, {"ada_1", "ada", 2}, {"cy_2", "cy", 9},
             {"dee_3", "dee", 3}, {"eve_3", "eve", 8}, {"fay_1", "fay", 1}}) {
      P::hero h;
      h.hero_id = base;
      h.hero_name = list;
      h.level = level;
      if (std::string(base) == "dee_3") h.custom_name = "[ff0000]Dee[-]";
      // fay_1 is out whatever `away` holds. Wrapping `base` in a std::string compares the
      // characters, where two const char* would compare addresses.
      const bool out = std::string(base) == "fay_1" || std::find(away.begin(), away.end(), base) != away.end();
      h.flags = out ? static_cast<int32_t>(P::hero::HeroFlags::depart) : 0;
      heroes.push_back(h);
    }
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Heroes>(heroes)});
    StepFrames(2);
  }
  Ref<Select> OpenSelect(const std::string& chosen, const std::string& other) {
    auto popup = OpenPopup<Select>();
    // A popup that failed to open is returned as an empty reference, which the calling test
    // catches with ASSERT_TRUE.
    if (popup) popup->Initialize(chosen, other, [this](const std::string& key) { reported.push_back(key); });
    StepFrames(3);
    return popup;
  }
  static std::vector<Ref<Row>> Rows(const Ref<Select>& popup) {
    std::vector<Ref<Row>> rows;
    for (const auto& item : popup->tableView->ItemList()) {
      if (auto row = item.As<Row>()) rows.push_back(row);
    }
    return rows;
  }
  static std::vector<std::string> Keys(const Ref<Select>& popup) {
    std::vector<std::string> keys;
    for (const auto& row : Rows(popup)) keys.push_back(row->hero_key);
    return keys;
  }
  // Gives an empty reference when no row has the key, so a test must know that the row is listed
  // before it reads a member through the result.
  static Ref<Row> RowOf(const Ref<Select>& popup, const std::string& key) {
    for (const auto& row : Rows(popup)) {
      if (row->hero_key == key) return row;
    }
    return {};
  }
  // Looks at the whole parent chain, so a widget under a hidden parent counts as hidden, and so
  // does a missing widget.
  static bool Shown(const Ref<Widgets::Widget>& w) { return w && w->sceneObject()->activeInHierarchy(); }
  // One entry for each call of the listener. A deselection adds an empty string, which differs
  // from no entry at all.
  std::vector<std::string> reported;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(UiPopupCaptainSelectTest, ListsTheCaptainsAtHomeStrongestFirstAndReportsTheTappedOne) {
  auto popup = OpenSelect("cy_2", "bo_4");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Empty");
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"ada_1", "bo_4", "cy_2", "eve_3", "dee_3"}));
  EXPECT_EQ(RowOf(popup, "ada_1")->CaptainName->text(), "Hermes");
  ASSERT_TRUE(RowOf(popup, "ada_1")->captainSlot->IconCaptain()) << "each row shows the captain's card";
  EXPECT_EQ(RowOf(popup, "ada_1")->captainSlot->HeroId(), "ada_1");
  // The label's text is parsed as markup first. The brackets survive in the plain text only if the
  // popup escaped them; otherwise they would be taken as a colour tag and vanish.
  EXPECT_EQ(Widgets::ParseMarkup(RowOf(popup, "dee_3")->CaptainName->text(), true).plain, "[ff0000]Dee[-]")
      << "a name the player typed shows as typed, not as colour";
  EXPECT_TRUE(Shown(RowOf(popup, "cy_2")->overlay_select)) << "the captain chosen now";
  EXPECT_FALSE(Shown(RowOf(popup, "ada_1")->overlay_select));

  // The captain that may not be chosen is listed, disabled, and deaf to taps.
  auto other = RowOf(popup, "bo_4");
  EXPECT_TRUE(Shown(other->overlay_disable));
  EXPECT_FALSE(Shown(other->overlay_select));
  Tap(other);
  EXPECT_TRUE(reported.empty());
  EXPECT_TRUE(popup->IsOpened());

  Tap(RowOf(popup, "ada_1"));
  EXPECT_EQ(reported, (std::vector<std::string>{"ada_1"}));
  // The key is reported at the tap itself, but the popup needs some frames to finish closing.
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCaptainSelectTest, TappingTheChosenCaptainAgainReportsNoneAndCloses) {
  auto popup = OpenSelect("cy_2", "");
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(RowOf(popup, "bo_4")->overlay_disable)) << "with no excluded captain every row is enabled";
  Tap(RowOf(popup, "cy_2"));
  EXPECT_EQ(reported, (std::vector<std::string>{""}));
  StepFrames(25);
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupCaptainSelectTest, ACaptainThatDepartsWhileThePopupIsOpenLeavesTheList) {
  auto popup = OpenSelect("", "");
  ASSERT_TRUE(popup);
  // Makes sure that eve is listed beforehand, so that her absence below can only come from the
  // departure.
  ASSERT_TRUE(RowOf(popup, "eve_3"));
  // Only the store is updated. The popup is neither refreshed nor opened again, so it has to
  // follow the change by itself.
  SetHeroes({"eve_3"});
  EXPECT_EQ(Keys(popup), (std::vector<std::string>{"ada_1", "bo_4", "cy_2", "dee_3"}));
}

TEST_F(UiPopupCaptainSelectTest, APooledPopupForgetsTheLastCallersKeysAndListener) {
  auto popup = OpenSelect("cy_2", "bo_4");
  ASSERT_TRUE(popup);
  popup->Close();
  StepFrames(25);
  EXPECT_EQ(popup->selected_key, "");
  EXPECT_EQ(popup->unselectable_key, "");

  auto again = OpenPopup<Select>();
  // The same object must come back from the pool, or the checks below would say nothing about
  // state left from the last use.
  ASSERT_EQ(again.Get(), popup.Get());
  // A separate list for the second listener shows which of the two callers was told.
  std::vector<std::string> second;
  again->Initialize("", "", [&second](const std::string& key) { second.push_back(key); });
  StepFrames(3);
  EXPECT_FALSE(Shown(RowOf(again, "cy_2")->overlay_select)) << "no row is chosen from the last use";
  EXPECT_FALSE(Shown(RowOf(again, "bo_4")->overlay_disable));
  Tap(RowOf(again, "bo_4"));
  EXPECT_EQ(second, (std::vector<std::string>{"bo_4"}));
  EXPECT_TRUE(reported.empty()) << "the last caller hears nothing";
}

}  // namespace
}  // namespace CommanderCaptainsTest
