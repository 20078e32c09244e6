// The galaxy map from its asset template against the fake web: the grid's
// lines from the sector table's extent, one tile per listed sector with a
// table row at its place on the diamond grid, the own and viewed sector
// marks, war and consul, the zoom's scale, and a tap on a tile moving the
// field camera to that sector. Lines and tiles come back from their pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/records/account_records.h"
#include "data/store/categories/field.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/field/galaxy/ui_change_sector.h"
#include "screens/field/galaxy/ui_galaxy_map.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace GalaxyMapTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace G = Zov::Scene::Ui::Content::Field::GalaxyMap;
namespace TTable = Zov::Table;
using Engine::Ref;
using Zov::Extension::ToLocalize;

class GalaxyMapTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGalaxyMap", "UiChangeSector"});
    // x from 0 to 3, y from 0 to 2; sector 9 has no row.
    ASSERT_TRUE(TTable::Manager::server_list.LoadTable(
        R"([{"KEY":1,"POS_X":0,"POS_Y":0,"IMG":" sector_a "},{"KEY":2,"POS_X":2,"POS_Y":1,"IMG":"sector_b"},
            {"KEY":3,"POS_X":3,"POS_Y":2,"IMG":"sector_c"}])",
        false));
    auto account = std::make_shared<P::Account>();
    account->server_id = 1;
    Zov::Data::Manager::UpdateSourceData({account});
    answers["/api/portal_server/galaxy_info_list"] = R"({"status":0,"server_list":[
        {"server_id":1,"server_name":"Vega","server_flag":"KR","council_status":1,"council_consul":"Nova"},
        {"server_id":9,"server_name":"Lost","council_status":0},
        {"server_id":2,"server_name":"Alpha","council_status":2,"council_consul":"Orion"},
        {"server_id":3,"server_name":"Rigel","council_status":1,"council_consul":""}]})";
    G::GalaxyMapSeams().moveCameraToSector = [this](int32_t id) { moved.push_back(id); };
  }
  void TearDown() override {
    TTable::Manager::server_list.dicData.Clear();
    CommonFixture::TearDown();
  }
  Ref<G::UiGalaxyMap> OpenMap(int32_t viewed) {
    auto page = Zov::UI_::OpenContent<G::UiGalaxyMap>(std::string("Galaxy"));
    StepFrames(3);
    if (page) page->SetContent(viewed);
    Settle();
    StepFrames(30);
    return page;
  }
  static Ref<G::UiSector> Tile(const Ref<G::UiGalaxyMap>& page, int32_t id) {
    for (const auto& tile : page->ActivatedSectors()) {
      if (tile->ServerId() == id) return tile;
    }
    return {};
  }
  std::vector<int32_t> moved;
};

TEST_F(GalaxyMapTest, TilesStandOnTheDiamondGridWithTheirMarks) {
  auto page = OpenMap(2);
  ASSERT_TRUE(page && page->IsOpened());
  // 3 rows of 3 lines and 4 columns of 2 lines.
  EXPECT_EQ(page->ActivatedGrids().size(), 17u);
  EXPECT_NEAR(page->GridDirX().x, -0.866f, 1e-3);
  EXPECT_NEAR(page->GridDirY().y, 0.5f, 1e-3);
  const auto at = page->LocationToLocalPosition({2, 1});
  EXPECT_NEAR(at.x, 336.02f, 0.05);
  EXPECT_NEAR(at.y, 582.0f, 0.05);

  ASSERT_EQ(page->ActivatedSectors().size(), 3u) << "a sector without a table row has no tile";
  auto home = Tile(page, 1), viewed = Tile(page, 2), other = Tile(page, 3);
  ASSERT_TRUE(home && viewed && other);
  EXPECT_NEAR(viewed->transform()->localPosition().x, 336.02f, 0.05);
  EXPECT_TRUE(home->spriteState01->sceneObject()->activeSelf());
  EXPECT_FALSE(home->spriteState02->sceneObject()->activeSelf());
  EXPECT_TRUE(viewed->spriteState02->sceneObject()->activeSelf());
  EXPECT_FALSE(viewed->spriteState01->sceneObject()->activeSelf());
  EXPECT_EQ(home->labelServer->text(), "Vega #1");
  EXPECT_EQ(home->spriteMain->spriteName, "sector_a") << "the image name without its spaces";
  EXPECT_EQ(home->labelChairmanName->text(), "Nova");
  // War hides the consul; no consul reads as none.
  EXPECT_TRUE(viewed->widgetWar->sceneObject()->activeSelf());
  EXPECT_FALSE(viewed->widgetConsul->sceneObject()->activeSelf());
  EXPECT_EQ(viewed->labelWar->text(), ToLocalize(G::UiSector::kTextWar));
  EXPECT_EQ(other->labelChairmanName->text(), ToLocalize(G::UiSector::kTextNoConsul));

  // Zoom: the slider's value to the scroll root's scale.
  page->sliderZoom->SetValue(0, true);
  EXPECT_NEAR(page->transformScrollRoot->localScale().x, 0.5f, 1e-5);
  page->sliderZoom->SetValue(100, true);
  EXPECT_NEAR(page->transformScrollRoot->localScale().x, 1.0f, 1e-5);

  // A new list, in another order, reuses the three tiles, each set whole for
  // the sector it now shows.
  auto tiles = [&page] {
    std::set<const G::UiSector*> out;
    for (const auto& tile : page->ActivatedSectors()) out.insert(tile.Get());
    return out;
  };
  const auto before = tiles();
  std::vector<P::ServerInfo> reversed(Zov::Data::Manager::Field::ServerInfos()->begin(),
                                      Zov::Data::Manager::Field::ServerInfos()->end());
  std::reverse(reversed.begin(), reversed.end());
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::ServerInfos>(reversed)});
  StepFrames(2);
  EXPECT_EQ(tiles(), before);
  auto war = Tile(page, 2), calm = Tile(page, 3);
  ASSERT_TRUE(war && calm);
  EXPECT_EQ(war->labelServer->text(), "Alpha #2");
  EXPECT_TRUE(war->widgetWar->sceneObject()->activeSelf());
  EXPECT_TRUE(war->spriteState02->sceneObject()->activeSelf());
  EXPECT_FALSE(calm->widgetWar->sceneObject()->activeSelf());
  EXPECT_FALSE(calm->spriteState02->sceneObject()->activeSelf());
  EXPECT_NEAR(war->transform()->localPosition().x, 336.02f, 0.05);
}

TEST_F(GalaxyMapTest, ATapOnATileMovesTheCameraToItsSector) {
  auto page = OpenMap(2);
  // Zoomed out, the viewed sector the map centred on lies in view.
  Tap(page->sliderZoom->ButtonMinus());
  page->sliderZoom->SetValue(0, true);
  StepFrames(30);
  auto tile = Tile(page, 2);
  ASSERT_TRUE(tile);
  ui->mainPageOpened = 0;
  Tap(tile->buttonSector);
  EXPECT_EQ(moved, std::vector<int32_t>{2});
  EXPECT_EQ(ui->mainPageOpened, 1);
}

// The zoom the map shares with the space map: a click steps by 20, a hold
// steps by 1 for three seconds and by 5 after; two fingers hide the drag
// area while they pinch and it comes back when the page sleeps mid-pinch.
TEST_F(GalaxyMapTest, TheZoomButtonsStepAndRepeatAndAPinchHidesTheDragArea) {
  auto page = OpenMap(1);
  ASSERT_TRUE(page && page->sliderZoom);
  page->sliderZoom->SetValue(50, true);
  Tap(page->sliderZoom->ButtonMinus());
  EXPECT_EQ(page->sliderZoom->value(), 30);

  const auto plus = page->sliderZoom->ButtonPlus();
  const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(plus->transform()->position());
  page->sliderZoom->SetValue(0, true);
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(25, 0.1);
  const int64_t slow = page->sliderZoom->value();
  EXPECT_GE(slow, 15);
  EXPECT_LE(slow, 22);
  StepFrames(20, 0.1);  // past three seconds the steps are 5
  const int64_t before = page->sliderZoom->value();
  StepFrames(2, 0.1);
  EXPECT_EQ(page->sliderZoom->value() - before, 10);
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(3, 0.1);

  ASSERT_TRUE(page->widgetDrag);
  page->touchZoomRate = 0.5f;
  page->sliderZoom->SetValue(20, true);
  const Engine::Vector2 c(360, 640);
  Engine::Input::BeginTouch(0, c + Engine::Vector2(-40, 0));
  Engine::Input::BeginTouch(1, c + Engine::Vector2(40, 0));
  StepFrames(2);
  EXPECT_FALSE(page->widgetDrag->sceneObject()->activeSelf()) << "a pinch is not a drag";
  // The fingers 40 px further apart, at half a step a pixel: 20 steps.
  Engine::Input::MoveTouch(0, c + Engine::Vector2(-60, 0));
  Engine::Input::MoveTouch(1, c + Engine::Vector2(60, 0));
  StepFrames(1);
  EXPECT_EQ(page->sliderZoom->value(), 40);
  EXPECT_NEAR(page->transformScrollRoot->localScale().x, 0.7f, 1e-5);
  // Closer again by 10 px: the whole part of -5.
  Engine::Input::MoveTouch(0, c + Engine::Vector2(-55, 0));
  Engine::Input::MoveTouch(1, c + Engine::Vector2(55, 0));
  StepFrames(1);
  EXPECT_EQ(page->sliderZoom->value(), 35);
  // A screen opened over the map puts it to sleep mid-pinch.
  auto over = Zov::UI_::OpenContent<Zov::Scene::Ui::Content::ChangeSector::UiChangeSector>(std::string("Over"));
  StepFrames(3);
  ASSERT_TRUE(over && over->IsOpened());
  EXPECT_TRUE(page->widgetDrag->sceneObject()->activeSelf()) << "a pinch cut short leaves the drag area usable";
  Engine::Input::MoveTouch(0, c + Engine::Vector2(-90, 0));
  StepFrames(1);
  EXPECT_EQ(page->sliderZoom->value(), 35) << "asleep, the map follows no fingers";
  Engine::Input::EndTouch(1, c + Engine::Vector2(55, 0));
  Engine::Input::EndTouch(0, c + Engine::Vector2(-90, 0));
  StepFrames(2);
}

}  // namespace
}  // namespace GalaxyMapTest
