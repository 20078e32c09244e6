// The locker's captain equipment popup: a piece worn by a captain (its
// card, the worn button group, the take-off request), a piece naming a
// captain the list does not hold (shown as stored, still refused for
// decomposing), and the set header with its bonus lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/captain_tables.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/commander/locker/ui_popup_locker_equip_captain.h"
#include "ui/framework/sprite_cache.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_captain.h"

namespace CommanderLockerCaptainTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
using Engine::Ref;
using Popup = Zov::Scene::Ui::Content::Locker::Popup::UiPopupLockerEquipCaptain;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

// Opens the locker popup on one of three stocked pieces and checks what it shows and sends. SetUp
// loads small item, set, ability and captain tables and then the inventory with one held captain,
// so the piece's id alone decides the case: worn by a held captain, worn by an unknown one, or
// spare. OpenOn opens the popup and gives it the piece; the tests then tap its buttons and read
// requests, toasts and boxes from the common fixture. The tables, the store and the asset hook are
// shared by the whole program, so TearDown clears them.
class LockerEquipCaptainTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Zov::Data::Manager::Reset();
    Open({"UiPopupLockerEquipCaptain"});
    // Serves icon frames from the template files. Other asset kinds get null.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // A reference into the map, so the loaded template is stored under its name and reused by
      // later requests. A failed load leaves the slot null and is tried again next time.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":160105,"KIND":16,"CODE":1601,"LEVEL":5,"_NAME":500013},{"KEY":160205,"KIND":16,"CODE":1602,"LEVEL":5,"_NAME":500015}])",
        false));
    ASSERT_TRUE(T::Manager::skill_equip.LoadTable(R"([{"KEY":1,"ITEM_KEY":160105,"_DESC1":100331}])", false));
    // Set 7 has a row below and set 99 has none, which gives the second piece an empty set header.
    // ASEMBLE 3 is the count the decompose question shows for 160105.
    ASSERT_TRUE(T::Manager::item_captain_equip_info.LoadTable(
        R"([{"KEY":160105,"SET_KEY":7,"ASEMBLE":3},{"KEY":160205,"SET_KEY":99,"ASEMBLE":2}])", false));
    // Option 2's ability has no row: its line stays hidden.
    ASSERT_TRUE(T::Manager::item_captain_equip_set.LoadTable(
        R"([{"KEY":7,"LEVEL":5,"_NAME":102984,"_DESC":105045,"ICON":"set_7","OPTION_1_NUM":2,"OPTION_1_ABILITY":9001,"OPTION_1_VALUE":5,
            "OPTION_2_NUM":4,"OPTION_2_ABILITY":9999,"OPTION_2_VALUE":7,"OPTION_3_NUM":6,"OPTION_3_ABILITY":9002,"OPTION_3_VALUE":12}])",
        false));
    // A _DESC2 of 0 means no unit after the value; 101661 is the unit text added to the value of
    // 9002.
    ASSERT_TRUE(T::Manager::ability_base.LoadTable(
        R"([{"KEY":9001,"_DESC1":100331,"_DESC2":0},{"KEY":9002,"_DESC1":100337,"_DESC2":101661}])", false));
    ASSERT_TRUE(T::Manager::hero_list.LoadTable(R"([{"KEY":"rin","USE":1,"GRADE":3}])", false));
    ASSERT_TRUE(T::Manager::hero_base.LoadTable(R"([{"KEY":"rin_1","LIST_KEY":"rin","STAR":1}])", false));
    P::HeroInventory inventory;
    // One piece for each case: worn by the captain in the list, naming a captain the list does not
    // hold, and worn by no one.
    for (const auto& [id, key, wearer] : std::vector<std::tuple<std::string, int32_t, std::string>>{
             {"c-worn", 160105, "rin"}, {"c-ghost", 160205, "nobody"}, {"c-spare", 160105, ""}}) {
      P::EquipItem piece;
      piece.id = id;
      piece.item_key = key;
      piece.grade = 2;
      piece.equip_hero_id = wearer;
      inventory.equips[id] = piece;
    }
    P::hero rin;
    // The captain has two keys: "rin_1" is the row in hero_base, which the card shows, and "rin"
    // is the row in hero_list, which a piece names as its wearer.
    rin.hero_id = "rin_1";
    rin.hero_name = "rin";
    rin.level = 9;
    // The captain's side of the same link: the slot under code 1601 holds the piece whose
    // equip_hero_id is "rin".
    rin.equips["1601"] = "c-worn";
    // Inventory and captains arrive in one update, before any popup is opened.
    Zov::Data::Manager::UpdateSourceData(
        {std::make_shared<P::HeroInventory>(inventory), std::make_shared<P::Heroes>(std::vector<P::hero>{rin})});
  }
  void TearDown() override {
    for (auto* rows : {&T::Manager::item_captain_equip_info.dicData}) rows->Clear();
    T::Manager::item_base.dicData.Clear();
    T::Manager::skill_equip.dicData.Clear();
    T::Manager::item_captain_equip_set.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    T::Manager::hero_list.dicData.Clear();
    T::Manager::hero_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
    // The hook captures this fixture and its icons map, so it must not outlive the test.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
  }
  // The popup is null when it did not open; callers assert it.
  Ref<Popup> OpenOn(const std::string& id) {
    auto popup = OpenPopup<Popup>();
    if (popup) popup->SetEquip(id);
    StepFrames(2);
    return popup;
  }
  // Looks at the parents too, so a widget inside a hidden button group counts as hidden.
  static bool Shown(const Ref<Engine::Component>& c) { return c && c->sceneObject()->activeInHierarchy(); }
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

// The same popup is checked twice: first as worn, then after the take-off answer, when it stays
// open and switches to the button group of a stored piece.
TEST_F(LockerEquipCaptainTest, AWornPieceShowsItsCaptainItsSetAndTakesOffThroughTheCaptain) {
  auto popup = OpenOn("c-worn");
  ASSERT_TRUE(popup);
  EXPECT_TRUE(Shown(popup->labelEquipState));
  EXPECT_TRUE(Shown(popup->widgetThreeButton));
  EXPECT_FALSE(Shown(popup->widgetTwoButton));
  EXPECT_EQ(popup->captainEquip->HeroId(), "rin_1") << "the wearer's card";
  EXPECT_EQ(popup->labelEquipLevel->text(), "Lv.5");
  EXPECT_EQ(popup->labelEquipName->text(), ToLocalize(500013));
  // The piece has one skill row, so only the first line is used.
  EXPECT_TRUE(Shown(popup->widgetSkill[0]));
  EXPECT_FALSE(Shown(popup->widgetSkill[1]));
  // The set header and its bonuses: the option without an ability row is hidden.
  EXPECT_EQ(popup->labelSetNeedLevel->text(), "Lv.5");
  EXPECT_EQ(popup->labelSetName->text(), ToLocalize(102984));
  ASSERT_EQ(popup->widgetParts.size(), 3u);
  // The lines keep their option's place: option 2 hides its own line and option 3 stays at index 2
  // instead of moving up.
  EXPECT_EQ((std::vector<bool>{Shown(popup->widgetParts[0]), Shown(popup->widgetParts[1]), Shown(popup->widgetParts[2])}),
            (std::vector<bool>{true, false, true}));
  // The title takes the number of pieces the option needs, OPTION_1_NUM, which is 2.
  EXPECT_EQ(popup->labelPartsTitle[0]->text(), Zov::Text::Format(ToLocalize(Popup::kTextPieces), 2));
  EXPECT_EQ(popup->labelPartsEffectValue[0]->text(), "5") << "no unit: the value alone";
  EXPECT_EQ(popup->labelPartsEffectValue[2]->text(), "12" + ToLocalize(101661));

  TakeCalls();
  // The answer returns both sides of the link undone: the captain without equipment and the piece
  // without a wearer.
  answers["/api/user/account/hero/release"] =
      R"({"status":0,"hero":{"hero_id":"rin_1","hero_name":"rin","level":9,"equips":{}},
          "equip":{"id":"c-worn","item_key":160105,"grade":2,"equip_hero_id":""}})";
  Tap(popup->buttonRelease);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{"/api/user/account/hero/release"});
  // The request's hero_id carries "rin", the name the piece stores, not the card's "rin_1".
  EXPECT_NE(bodies.back().find(R"("hero_id":"rin")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_id":"c-worn")"), std::string::npos);
  EXPECT_EQ(ui->toasts, std::vector<std::string>{Zov::Text::Format(ToLocalize(Popup::kTextReleased), ToLocalize(500013))});
  EXPECT_FALSE(Shown(popup->labelEquipState)) << "the captain list changed: shown as stored";
  EXPECT_TRUE(Shown(popup->widgetTwoButton));
}

// The wearer "nobody" matches no held captain. The popup therefore looks like that of a stored
// piece, while the piece's own equip_hero_id is still set.
TEST_F(LockerEquipCaptainTest, APieceOfACaptainNotHeldLooksStoredButIsNotDecomposedOrTakenOff) {
  auto popup = OpenOn("c-ghost");
  ASSERT_TRUE(popup);
  EXPECT_FALSE(Shown(popup->labelEquipState));
  EXPECT_TRUE(Shown(popup->widgetTwoButton));
  EXPECT_EQ(popup->captainEquip->HeroId(), "") << "an empty card";
  EXPECT_EQ(popup->labelSetName->text(), "") << "set 99 has no row";
  for (const auto& part : popup->widgetParts) EXPECT_FALSE(Shown(part));
  TakeCalls();
  Tap(popup->buttonDecompose.at(0));
  // The filled wearer is enough to refuse: a toast appears in place of the question, and no
  // request is sent.
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(102637)});
  EXPECT_TRUE(ui->BoxMessages().empty());
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

// The spare piece shares key 160105 with the worn one but has no wearer, so the tap leads to the
// question.
TEST_F(LockerEquipCaptainTest, DecomposingAStoredPieceAsksWithItsRecipesCount) {
  auto popup = OpenOn("c-spare");
  ASSERT_TRUE(popup);
  Tap(popup->buttonDecompose.at(0));
  // The question is filled with 3, the ASEMBLE value of 160105, and the text for the piece's grade
  // 2.
  ASSERT_EQ(ui->BoxMessages(),
            std::vector<std::string>{Zov::Text::Format(ToLocalize(102632), 3, T::item_baseTableItem::GradeToString(2))});
  // Answering No must leave the popup open on the piece.
  ui->CloseLast(Result::No);
  Settle();
  EXPECT_TRUE(popup->IsOpened());
}

}  // namespace
}  // namespace CommanderLockerCaptainTest
