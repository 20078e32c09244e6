// The skin page as a player drives it: the category menu and its type tabs,
// the worn group chosen on opening, the button each ownership state offers,
// the countdown of a timed skin, wearing a skin, and the item popup with its
// use and get buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/commander_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/skins/ui_popup_skin_control.h"
#include "screens/commander/skins/ui_skin.h"
#include "ui/content/skin/ui_frame_skin_view.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/common/common_fixture.h"

namespace SkinPageTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace S = Zov::Scene::Ui::Content::Skin;
using Engine::Ref;
using Zov::Extension::ToLocalize;

constexpr int64_t kNow = 2'000'000;

class SkinPageTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    // Category 101 has two types (station 1, name tag 2), category 104 one.
    // Station groups: 11 worn, 12 owned, 13 timed, 14 expired, 15 never owned.
    ASSERT_TRUE(T::Manager::skin_category.LoadTable(
        R"([{"KEY":101,"_NAME":591001},{"KEY":104,"_NAME":591004}])", false));
    ASSERT_TRUE(T::Manager::skin_kind.LoadTable(
        R"([{"KEY":2,"CATEGORY":101,"_NAME":591012,"RESOURCE_NAME":"skin_nametag"},
            {"KEY":1,"CATEGORY":101,"_NAME":591011,"RESOURCE_NAME":"skin_base"},
            {"KEY":4,"CATEGORY":104,"_NAME":591014,"RESOURCE_NAME":"skin_chat"}])",
        false));
    ASSERT_TRUE(T::Manager::skin_group.LoadTable(
        R"([{"KEY":15,"_NAME":591025,"KIND":1,"CATEGORY":101,"PREFAB":"p15"},
            {"KEY":11,"_NAME":591021,"KIND":1,"CATEGORY":101,"PREFAB":"p11"},
            {"KEY":12,"_NAME":591022,"KIND":1,"CATEGORY":101,"PREFAB":"p12","ABILITY":1},
            {"KEY":13,"_NAME":591023,"KIND":1,"CATEGORY":101,"PREFAB":"p13"},
            {"KEY":14,"_NAME":591024,"KIND":1,"CATEGORY":101,"PREFAB":"p14"},
            {"KEY":21,"_NAME":591026,"KIND":2,"CATEGORY":101,"PREFAB":"p21"},
            {"KEY":41,"_NAME":591027,"KIND":4,"CATEGORY":104,"PREFAB":"p41"}])",
        false));
    ASSERT_TRUE(T::Manager::skin_base.LoadTable(
        R"([{"KEY":111,"GROUP":11,"KIND":1,"TIME":0},
            {"KEY":121,"GROUP":12,"KIND":1,"TIME":0},
            {"KEY":131,"GROUP":13,"KIND":1,"TIME":3600},
            {"KEY":141,"GROUP":14,"KIND":1,"TIME":3600,"CHECK_ITEM":38000142},
            {"KEY":152,"GROUP":15,"KIND":1,"TIME":0,"CHECK_ITEM":38000152},
            {"KEY":151,"GROUP":15,"KIND":1,"TIME":0,"CHECK_ITEM":38000151},
            {"KEY":211,"GROUP":21,"KIND":2,"TIME":0},
            {"KEY":411,"GROUP":41,"KIND":4,"TIME":0}])",
        false));
    // 38000151 grants a skin; 38000152 is listed by a skin but is no skin item.
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":38000142,"KIND":38,"_NAME":591031},{"KEY":38000151,"KIND":38,"_NAME":591032},
            {"KEY":38000152,"KIND":11,"_NAME":591033}])",
        false));
    answers["/api/user/skin/list"] = SkinList(11, {111, 121, 131, 141, 211});
    Open({"UiSkin", "UiPopupSkinControl"});
  }
  void TearDown() override {
    T::Manager::skin_category.dicData.Clear();
    T::Manager::skin_kind.dicData.Clear();
    T::Manager::skin_group.dicData.Clear();
    T::Manager::skin_base.dicData.Clear();
    T::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  // The skin list answer: the skins owned (131 runs 10 minutes more, 141 ran
  // out a minute ago), `worn` the one applied.
  static std::string SkinList(int32_t wornGroup, const std::vector<int32_t>& skins) {
    std::string list;
    for (int32_t key : skins) {
      const int64_t expiry = key == 131 ? kNow + 600 : key == 141 ? kNow - 60 : 0;
      if (!list.empty()) list += ",";
      list += R"({"skin_key":")" + std::to_string(key) + R"(","expire_time":)" + std::to_string(expiry) +
              R"(,"apply":)" + (key / 10 == wornGroup ? "true" : "false") + "}";
    }
    return R"({"status":0,"activate_skin_list":[)" + list + "]}";
  }
  // Opened as the station's decoration button and the ring open it: the
  // page first, then its category by name.
  Ref<S::UiSkin> OpenOn(int32_t category) {
    auto type = Zov::UI_::FrameClassByName(S::UiSkin::FullName);
    if (!type) return {};
    auto page = Zov::UI_::OpenContent(*type, Zov::UI_::ContentDataOf()).As<S::UiSkin>();
    if (!page) return {};
    Engine::Messages::Send(page->sceneObject(), "Set", int32_t{category});
    Settle();
    StepFrames(25);
    return page;
  }
  static std::vector<int32_t> ListedGroups(const Ref<S::UiSkin>& page) {
    std::vector<int32_t> keys;
    for (const auto& entry : page->ListEntries()) keys.push_back(entry->Group ? entry->Group->Key : 0);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
  static Ref<S::UiFrameSkinGroup> EntryOf(const Ref<S::UiSkin>& page, int32_t group) {
    for (const auto& entry : page->ListEntries()) {
      if (entry->Group && entry->Group->Key == group) return entry;
    }
    return {};
  }
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  // Which of apply, use and get the page offers: "" when none.
  static std::string Offered(const Ref<S::UiSkin>& page) {
    std::string out;
    if (Shown(page->buttonApply)) out += "apply";
    if (Shown(page->buttonUsing)) out += "use";
    if (Shown(page->buttonGain)) out += "get";
    return out;
  }
  void Hold(int32_t item, int32_t amount) {
    P::Item held;
    held.item_id = std::to_string(item);
    held.amount = amount;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
    StepFrames(2);
  }
};

TEST_F(SkinPageTest, OpeningOnACategoryShowsItsTypesFromTheSmallestAndSelectsTheWornGroup) {
  auto page = OpenOn(101);
  ASSERT_TRUE(page);
  EXPECT_NE(std::find(calls.begin(), calls.end(), "/api/user/skin/list"), calls.end());
  ASSERT_EQ(page->TypeTabs().size(), 2u);
  EXPECT_EQ(page->labelCurrentType->text(), ToLocalize(591011)) << "the type of the smallest key comes first";
  EXPECT_EQ(ListedGroups(page), (std::vector<int32_t>{11, 12, 13, 14, 15}));
  ASSERT_TRUE(page->SelectGroup());
  EXPECT_EQ(page->SelectGroup()->Key, 11);
  EXPECT_EQ(page->labelSkinName->text(), ToLocalize(591021));
  EXPECT_TRUE(Shown(page->widgetApply));
  EXPECT_EQ(Offered(page), "") << "a worn group offers no button";
  auto shell = page->sceneObject()->GetComponentInParent<Zov::Scene::Ui::UiContentPage>();
  ASSERT_TRUE(shell && shell->Contents);
  EXPECT_EQ(shell->Contents->Title, ToLocalize(103340));

  // The other type's tab lists that type alone.
  for (const auto& tab : page->TypeTabs()) {
    if (tab->Type() && tab->Type()->KEY == 2) Tap(tab);
  }
  EXPECT_EQ(page->labelCurrentType->text(), ToLocalize(591012));
  EXPECT_EQ(ListedGroups(page), (std::vector<int32_t>{21}));

  // A category of a single type shows no tabs and lists that type directly.
  for (const auto& entry : page->MenuEntries()) {
    if (entry->Category() && entry->Category()->KEY == 104) Tap(entry);
  }
  EXPECT_TRUE(page->TypeTabs().empty());
  EXPECT_EQ(page->labelCurrentType->text(), ToLocalize(591014));
  EXPECT_EQ(ListedGroups(page), (std::vector<int32_t>{41}));
}

// The menu starts on the first category when it is built, so a category key
// the table does not hold still shows the first one's type tabs and type,
// even while the skin list (which brings the groups) is refused.
TEST_F(SkinPageTest, AnUnknownCategoryShowsTheFirstCategory) {
  answers["/api/user/skin/list"] = R"({"status":1})";
  auto page = OpenOn(999);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->TypeTabs().size(), 2u);
  EXPECT_EQ(page->labelCurrentType->text(), ToLocalize(591011));
}

TEST_F(SkinPageTest, EachOwnershipStateOffersItsButtonAndTheTimeLeftOnlyForARunningTimedSkin) {
  auto page = OpenOn(101);
  ASSERT_TRUE(page);
  Hold(38000151, 1);
  struct Case {
    int32_t group;
    const char* offered;
    bool timeShown;
    bool abilityShown;
  };
  for (const Case& c : std::vector<Case>{{11, "", false, false},
                                         {12, "apply", false, true},
                                         {13, "apply", true, false},
                                         {14, "get", false, false},  // ran out, its item not held
                                         {15, "use", false, false}}) {
    auto entry = EntryOf(page, c.group);
    ASSERT_TRUE(entry) << c.group;
    Tap(entry);
    ASSERT_TRUE(page->SelectGroup()) << c.group;
    EXPECT_EQ(page->SelectGroup()->Key, c.group);
    EXPECT_EQ(Offered(page), c.offered) << c.group;
    EXPECT_EQ(Shown(page->widgetTime), c.timeShown) << c.group;
    EXPECT_EQ(Shown(page->widgetAbilityAll), c.abilityShown) << c.group;
    EXPECT_EQ(Shown(entry->labelDurationTime), c.timeShown) << c.group;
  }

  // The timed skin's time left counts down on the game clock.
  Tap(EntryOf(page, 13));
  const std::string before = page->labelDurationTime->text();
  EXPECT_FALSE(before.empty());
  for (int i = 0; i < 12; ++i) StepFrame(0.1);
  EXPECT_NE(page->labelDurationTime->text(), before);
}

TEST_F(SkinPageTest, WearingAnOwnedSkinSendsItsKeyAndTheRefreshKeepsTheSelection) {
  auto page = OpenOn(101);
  ASSERT_TRUE(page);
  Tap(EntryOf(page, 12));
  ASSERT_EQ(Offered(page), "apply");
  TakeCalls();
  answers["/api/user/skin/apply"] = SkinList(12, {111, 121, 131, 141, 211});
  Tap(page->buttonApply);
  Settle();
  StepFrames(3);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/skin/apply"});
  EXPECT_NE(bodies.back().find(R"("skin_key":"121")"), std::string::npos) << bodies.back();
  ASSERT_TRUE(page->SelectGroup());
  EXPECT_EQ(page->SelectGroup()->Key, 12) << "a refresh of the same type keeps the selected group";
  EXPECT_TRUE(Shown(page->widgetApply));
  EXPECT_EQ(Offered(page), "");
  EXPECT_FALSE(Shown(EntryOf(page, 11)->widgetApply));

  // A refused apply changes nothing shown.
  Tap(EntryOf(page, 11));
  answers["/api/user/skin/apply"] = R"({"status":1})";
  Tap(page->buttonApply);
  Settle();
  StepFrames(3);
  EXPECT_EQ(page->SelectGroup()->Key, 11);
  EXPECT_EQ(Offered(page), "apply");
  EXPECT_TRUE(Shown(EntryOf(page, 12)->widgetApply));
}

// A type that has no skin designs yet lists nothing and selects nothing, so
// the details of the group shown before go with it: no name, no worn mark,
// no time left, no preview and no apply, use or get button that would do
// nothing on a tap.
TEST_F(SkinPageTest, ATypeWithoutGroupsShowsNoneOfTheLastGroup) {
  ASSERT_TRUE(T::Manager::skin_kind.LoadTable(
      R"([{"KEY":2,"CATEGORY":101,"_NAME":591012,"RESOURCE_NAME":"skin_nametag"},
          {"KEY":1,"CATEGORY":101,"_NAME":591011,"RESOURCE_NAME":"skin_base"},
          {"KEY":3,"CATEGORY":101,"_NAME":591013,"RESOURCE_NAME":"skin_fleet_ally"},
          {"KEY":4,"CATEGORY":104,"_NAME":591014,"RESOURCE_NAME":"skin_chat"}])",
      false));
  auto page = OpenOn(101);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->TypeTabs().size(), 3u);
  // The timed group shows the most: its name, its time left and the apply button.
  Tap(EntryOf(page, 13));
  ASSERT_EQ(Offered(page), "apply");
  ASSERT_TRUE(Shown(page->widgetTime));

  for (const auto& tab : page->TypeTabs()) {
    if (tab->Type() && tab->Type()->KEY == 3) Tap(tab);
  }
  EXPECT_EQ(page->labelCurrentType->text(), ToLocalize(591013));
  EXPECT_TRUE(ListedGroups(page).empty());
  EXPECT_FALSE(page->SelectGroup());
  EXPECT_EQ(page->labelSkinName->text(), "");
  EXPECT_EQ(Offered(page), "");
  EXPECT_FALSE(Shown(page->widgetApply));
  EXPECT_FALSE(Shown(page->widgetTime));
  EXPECT_FALSE(Shown(page->widgetAbilityAll));
  EXPECT_FALSE(page->uiframeSkinTypeView->PreviewGroup()) << "no preview of the last group";

  // Back on a type with designs, its worn group is shown again.
  for (const auto& tab : page->TypeTabs()) {
    if (tab->Type() && tab->Type()->KEY == 1) Tap(tab);
  }
  ASSERT_TRUE(page->SelectGroup());
  EXPECT_EQ(page->SelectGroup()->Key, 11);
  EXPECT_EQ(page->labelSkinName->text(), ToLocalize(591021));
}

TEST_F(SkinPageTest, TheItemPopupListsTheSkinsByItemAndUsesOnlyASkinItem) {
  auto page = OpenOn(101);
  ASSERT_TRUE(page);
  Hold(38000151, 2);
  Hold(38000152, 1);
  Tap(EntryOf(page, 15));
  ASSERT_EQ(Offered(page), "use");
  Tap(page->buttonUsing);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<S::UiPopupSkinControl>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101671));
  auto entries = popup->Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->Order(), 38000151);
  EXPECT_EQ(entries[1]->Order(), 38000152);
  EXPECT_TRUE(entries[0]->buttonUsing->transform()->position().y > entries[1]->buttonUsing->transform()->position().y)
      << "the table lays the smaller item key out first";
  EXPECT_EQ(entries[0]->labelName->text(), ToLocalize(591032));

  // An item that is not a skin item is never sent.
  TakeCalls();
  Tap(entries[1]->buttonUsing);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->toasts.size(), 1u);
  EXPECT_TRUE(popup->IsOpened());

  answers["/api/user/skin/activate"] =
      R"({"status":0,"item_info":{"item_id":"38000151","amount":1},"activate_skin_list":[{"skin_key":"151","expire_time":0,"apply":false}]})";
  Tap(entries[0]->buttonUsing);
  Settle();
  StepFrames(25);
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/skin/activate"});
  EXPECT_NE(bodies.back().find(R"("item_id":"38000151")"), std::string::npos) << bodies.back();
  EXPECT_FALSE(popup->IsOpened()) << "a successful use closes the popup";
}

TEST_F(SkinPageTest, ThePopupOffersGetForASkinWhoseItemIsNotHeld) {
  auto page = OpenOn(101);
  ASSERT_TRUE(page);
  Tap(EntryOf(page, 14));
  ASSERT_EQ(Offered(page), "get");
  Tap(page->buttonGain);
  StepFrames(25);
  auto popup = Zov::UI_::GetTopPopup<S::UiPopupSkinControl>();
  ASSERT_TRUE(popup);
  ASSERT_EQ(popup->Entries().size(), 1u);
  EXPECT_FALSE(Shown(popup->Entries()[0]->buttonUsing));
  EXPECT_TRUE(Shown(popup->Entries()[0]->buttonGain));
}

}  // namespace
}  // namespace SkinPageTest
