// The shelter as the player uses it: the store page's quick select filling
// the capacity in list order and clearing on the next press, a store sent
// with the chosen time and the shell turning to the release page, the
// release of every kept ship, a change of resources dropping the picks, a
// store page opened again sending the time it shows, and a shelter without
// capacity greying both buttons.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "core/ui/template_file.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/modules/shelter/ui_shelter.h"
#include "screens/field/dispatch/ui_ship_list_setting.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/icons/ui_icon_ship.h"
#include "ui/widgets/common/common_fixture.h"

namespace ShelterTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace S = Zov::Scene::Ui::Content::Module::Shelter;
using Engine::Ref;
using Zov::Scene::Ui::Result;

constexpr const char* kMovePath = "/api/user/station/shelter/move_ship";

class ShelterTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiShelter", "UiShelterHouse", "UiShelterRelease", "UiTopResource", "UiIconShip"});
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"INF":2},{"KEY":102,"GRADE":2,"KIND":1,"INF":3}])", false));
    Capacity(30);
    auto record = std::make_shared<P::shelter_module>();
    record->module_id = "sh1";
    record->module_type = "shelter";
    record->level = 1;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
    Ships(20, 20);
    // The icon bundle: the icon templates of the assets.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    if (HasFailure()) {
      for (const auto& line : log_->Texts()) std::cerr << line << "\n";
    }
    T::Manager::unit_ship.dicData.Clear();
    T::Manager::module_shelter.dicData.Clear();
    CommonFixture::TearDown();
  }
  static void Capacity(int32_t max) {
    ASSERT_TRUE(T::Manager::module_shelter.LoadTable(
        R"([{"KEY":"shelter_01","MAX_SHIP":)" + std::to_string(max) + "}]", false));
  }
  static void Ships(int32_t a, int32_t b) {
    P::Ship s1;
    s1.ship_id = 101;
    s1.anchor = a;
    P::Ship s2;
    s2.ship_id = 102;
    s2.anchor = b;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Ships>(std::vector<P::Ship>{s1, s2})});
  }
  Ref<S::UiShelter> OpenShelter() {
    auto shell = Zov::UI_::OpenContent<S::UiShelter>(Zov::Data::Manager::Module::Get("sh1"));
    StepFrames(3);
    return shell;
  }
  static Ref<S::UiShelterHouse> House(const Ref<S::UiShelter>& shell) {
    return shell->GetTop().As<S::UiShelterHouse>();
  }
  static int32_t Selected(const Ref<S::UiShelterHouse>& house) { return house->_uiShipList->TotalCount(); }

  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(ShelterTest, QuickSelectFillsTheCapacityInListOrderAndTheNextPressClears) {
  auto shell = OpenShelter();
  ASSERT_TRUE(shell);
  auto house = Zov::UI_::GetTopContent<S::UiShelter>() ? House(shell) : Ref<S::UiShelterHouse>();
  ASSERT_TRUE(house) << "nothing is kept: the store page";
  EXPECT_EQ(house->_labelShipCount->text(), "0 / 30");
  Tap(house->_buttonQuickSelect);
  EXPECT_EQ(Selected(house), 30);
  const auto& listed = house->_uiShipList->ship_list;
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(house->_uiShipList->DicFormation().at(listed[0].first), 20);
  EXPECT_EQ(house->_uiShipList->DicFormation().at(listed[1].first), 10);
  Tap(house->_buttonQuickSelect);
  EXPECT_EQ(Selected(house), 0);

  // A change of resources while picking throws the picks away.
  Tap(house->_buttonQuickSelect);
  ASSERT_EQ(Selected(house), 30);
  auto r = std::make_shared<P::Resource>();
  r->gold = 5;
  Zov::Data::Manager::UpdateSourceData({r});
  EXPECT_EQ(Selected(house), 0);
}

TEST_F(ShelterTest, AStoreSendsThePicksAndTheChosenTimeThenTheShellShowsTheRelease) {
  auto shell = OpenShelter();
  auto house = House(shell);
  ASSERT_TRUE(house);
  Tap(house->_buttonQuickSelect);
  Tap(house->ToggleGroupHour[2]);
  answers[kMovePath] = R"({"status":0,"shelter_ships":{"101":20,"102":10},"start_time":100,"end_time":200})";
  TakeCalls();
  Tap(house->_buttonStore);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  EXPECT_EQ(ui->BoxMessages().back(), Zov::Extension::ToLocalize(102573));
  EXPECT_TRUE(TakeCalls().empty()) << "nothing before Yes";
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kMovePath});
  EXPECT_NE(bodies.back().find(R"("is_inbound":true)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("set_time_type":2)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("module_id":"sh1")"), std::string::npos) << bodies.back();
  auto release = shell->GetTop().As<S::UiShelterRelease>();
  ASSERT_TRUE(release) << "ships are kept now";
  ASSERT_EQ(release->_shipCountList.size(), 2u);
  EXPECT_EQ(release->_shipCountList[0].id, 102) << "the higher grade first";
  EXPECT_EQ(release->_labelCount->text(), "30 / 30");

  answers[kMovePath] = R"({"status":0,"shelter_ships":{}})";
  Tap(release->_buttonRelease);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kMovePath});
  EXPECT_NE(bodies.back().find(R"("is_inbound":false)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("set_time_type":0)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("102":10)"), std::string::npos) << bodies.back();
  EXPECT_TRUE(House(shell)) << "the shelter is empty again";
}

// The time sent is the tab shown: the store page opened again after a time
// was chosen shows the first tab (one hour), as a fresh page does, and a
// store from it sends that time, not the one chosen in the last opening.
TEST_F(ShelterTest, AStorePageOpenedAgainSendsTheTimeItShows) {
  auto shell = OpenShelter();
  auto house = House(shell);
  ASSERT_TRUE(house);
  Tap(house->ToggleGroupHour[3]);
  ASSERT_TRUE(house->ToggleGroupHour[3]->value());
  const int64_t id = house->GetInstanceID();
  shell->Close();
  StepFrames(3);

  shell = OpenShelter();
  house = House(shell);
  ASSERT_TRUE(house);
  ASSERT_EQ(house->GetInstanceID(), id) << "the same page handed out again";
  EXPECT_TRUE(house->ToggleGroupHour[0]->value()) << "the first tab shows, as on a fresh page";
  EXPECT_FALSE(house->ToggleGroupHour[3]->value());
  Tap(house->_buttonQuickSelect);
  answers[kMovePath] = R"({"status":0,"shelter_ships":{"101":20,"102":10},"start_time":100,"end_time":200})";
  TakeCalls();
  Tap(house->_buttonStore);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kMovePath});
  EXPECT_NE(bodies.back().find(R"("set_time_type":0)"), std::string::npos) << bodies.back();
}

// A refused store leaves the store page with its picks; a Yes given after
// the station lost its shelter module sends nothing.
TEST_F(ShelterTest, ARefusedStoreStaysOnTheStorePageAndWithoutAShelterNothingIsSent) {
  auto shell = OpenShelter();
  auto house = House(shell);
  ASSERT_TRUE(house);
  Tap(house->_buttonQuickSelect);
  answers[kMovePath] = R"({"status":5})";
  TakeCalls();
  Tap(house->_buttonStore);
  ui->CloseLast(Result::Yes);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kMovePath});
  EXPECT_EQ(House(shell), house) << "still the store page";
  EXPECT_EQ(Selected(house), 30);

  Tap(house->_buttonStore);
  ASSERT_EQ(ui->OpenBoxCount(), 1u);
  Zov::Data::Manager::Module::Unresister("sh1");
  ui->CloseLast(Result::Yes);
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
}

// A kept kind with no ship row (a kind the tables no longer list) goes
// after every listed kind, which keep their grade order among themselves.
TEST_F(ShelterTest, TheReleaseListPutsKindsWithoutARowLast) {
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
      R"([{"KEY":101,"GRADE":1,"KIND":1},{"KEY":102,"GRADE":2,"KIND":1},{"KEY":201,"GRADE":2,"KIND":2}])", false));
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ShelterShips>(
      Zov::X::Dict<int32_t>{{"50", 3}, {"101", 5}, {"102", 4}, {"201", 2}}, 100, 200)});
  auto shell = OpenShelter();
  ASSERT_TRUE(shell);
  auto release = shell->GetTop().As<S::UiShelterRelease>();
  ASSERT_TRUE(release);
  std::vector<int32_t> order;
  for (const auto& entry : release->_shipCountList) order.push_back(entry.id);
  EXPECT_EQ(order, (std::vector<int32_t>{102, 201, 101, 50}));
}

// A release row's ship icon comes from the icon pool with the pool's own
// depths: the row numbers its widgets again, so the icon draws above the
// row's background.
TEST_F(ShelterTest, AReleaseRowDrawsItsShipIconAboveItsBackground) {
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<P::ShelterShips>(Zov::X::Dict<int32_t>{{"101", 5}, {"102", 4}}, 100, 200)});
  auto shell = OpenShelter();
  ASSERT_TRUE(shell);
  auto release = shell->GetTop().As<S::UiShelterRelease>();
  ASSERT_TRUE(release);
  const auto& rows = release->_listView->ItemList();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& listed : rows) {
    auto row = listed.As<S::UiShelterReleaseItem>();
    ASSERT_TRUE(row && row->_iconShip);
    auto background = row->transform()->Find("bg");
    ASSERT_TRUE(background);
    const int bgDepth = background->GetComponent<Widgets::Widget>()->depth();
    const auto drawn = row->_iconShip->GetComponentsInChildren<Widgets::Widget>();
    ASSERT_FALSE(drawn.empty());
    for (const auto& widget : drawn) {
      SCOPED_TRACE(widget->sceneObject()->name());
      EXPECT_GT(widget->depth(), bgDepth);
    }
  }
}

TEST_F(ShelterTest, WithoutCapacityNothingCanBePickedOrStored) {
  Capacity(0);
  auto shell = OpenShelter();
  auto house = House(shell);
  ASSERT_TRUE(house);
  EXPECT_EQ(house->_labelShipCount->text(), "0 / 0");
  TakeCalls();
  Tap(house->_buttonQuickSelect);
  Tap(house->_buttonStore);
  EXPECT_EQ(Selected(house), 0);
  EXPECT_EQ(ui->OpenBoxCount(), 0u) << "a grey button takes no tap";
}

}  // namespace
}  // namespace ShelterTest
