// The object HUD and its attachments filled as the structures fill them:
// the name line, the gauge, the counters on the game clock, the council
// status board and the one HUD per entity id.
#include <gtest/gtest.h>

#include "core/pool/storage.h"
#include "core/time/timer.h"
#include "core/util/game/bundle_define.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "data/tables/manager.h"
#include "data/tables/to_localize.h"
#include "field/structures/structures_fixture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/progress_bar.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "field/hud/ui_field_object_attachments.h"
#include "field/hud/ui_fleet_hud.h"

namespace StructuresTest {
namespace {

using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;

class ObjectHudTest : public StructuresFixture {
 protected:
  void SetUp() override {
    StructuresFixture::SetUp();
    Timer::Sync(Timer::SecondsToTick(int64_t{1'000'000}));
    hud = hudRoot->OpenHud("e-1");
    ASSERT_TRUE(hud);
    hud->Init();
  }
  static bool Shown(const Ref<Engine::Component>& part) { return part && part->sceneObject()->activeSelf(); }
  Ref<Hud::UiFieldObjectHud> hud;
};

TEST_F(ObjectHudTest, NameLine) {
  hud->SetName(0, "");
  EXPECT_FALSE(Shown(hud->widgetTitle));
  hud->SetName(0, "Nick");
  EXPECT_TRUE(Shown(hud->widgetTitle));
  EXPECT_FALSE(Shown(hud->widgetLevel));
  EXPECT_EQ(hud->labelName->text(), "Nick");
  hud->SetName(12, "Nick", true);
  EXPECT_TRUE(Shown(hud->widgetLevel));
  EXPECT_EQ(hud->labelLevel->text(), "12");
  EXPECT_TRUE(Shown(hud->widgetElite));
  hud->SetName(12, "");
  EXPECT_FALSE(Shown(hud->widgetName));
  // Init hides every optional row again and the root until the follower shows it.
  hud->SetStatus("s")->SetDesc("d")->SetGrade(3)->SetTradeMark(true)->SetFlag("KR")->Complete();
  EXPECT_EQ(hud->spriteGrade->spriteName, "icon_planet_grade_03");
  hud->Init();
  for (const Ref<Engine::Component>& part : {hud->widgetTitle.As<Engine::Component>(), hud->widgetStatus.As<Engine::Component>(),
                                             hud->widgetDesc.As<Engine::Component>(), hud->widgetGrade.As<Engine::Component>(),
                                             hud->widgetTrade.As<Engine::Component>(), hud->widgetFlag.As<Engine::Component>(),
                                             hud->root.As<Engine::Component>()}) {
    EXPECT_FALSE(Shown(part)) << part->sceneObject()->name();
  }
  EXPECT_TRUE(Shown(hud->spriteShare));
}

// The battle card: shown in the look of the relation asked for, fresh when
// it was hidden, hidden by Count and by Init.
TEST_F(ObjectHudTest, BattleCard) {
  EXPECT_FALSE(Shown(hud->widgetBattle));
  auto card = hud->SetIFF(Hud::IFF::Enemy);
  ASSERT_TRUE(card);
  EXPECT_TRUE(Shown(hud->widgetBattle));
  EXPECT_EQ(card->CurrentIff(), Hud::IFF::Enemy);
  card->SetType(true);
  hud->SetIFF(Hud::IFF::Me);
  EXPECT_EQ(card->CurrentIff(), Hud::IFF::Me);
  EXPECT_TRUE(Shown(card->widgetOnTouch)) << "a shown card keeps its state";
  EXPECT_EQ(hud->SetIFF(Hud::IFF::Count), card);
  EXPECT_FALSE(Shown(hud->widgetBattle));
  hud->SetIFF(Hud::IFF::Ally);
  EXPECT_FALSE(Shown(card->widgetOnTouch)) << "a hidden card starts afresh";
  hud->Init();
  EXPECT_FALSE(Shown(hud->widgetBattle));
}

TEST_F(ObjectHudTest, HitPointGauge) {
  hud->SetHp(100, 0);
  EXPECT_FALSE(Shown(hud->widgetGauge));
  hud->SetHp(0, 50);
  EXPECT_FALSE(Shown(hud->widgetGauge));
  hud->SetHp(200, 50);
  EXPECT_TRUE(Shown(hud->widgetGauge));
  EXPECT_FLOAT_EQ(hud->progressGauge->value(), 0.25f);
  EXPECT_EQ(hud->labelGauge->text(), "25.00%");
}

TEST_F(ObjectHudTest, MiningCounterRunsOnTheTimer) {
  const int64_t now = 1'000'000;
  auto timer = Timer::CreateFromSeconds(now, now + 1000, int64_t{0});
  ASSERT_TRUE(timer);
  timer->Start();
  hud->SetResourcePlanetTimer(timer, "metal", 1000, 2.5);
  EXPECT_EQ(hud->spriteTimerState->spriteName, "icon_resource_metal");
  StepFrames(500, 0.02);  // ten seconds
  EXPECT_EQ(hud->labelTimer->text(), "975");
  // Another counter ends this one.
  hud->SetResourcePlanetTimer(nullptr, "credit", 5000, 1.0);
  EXPECT_EQ(hud->spriteTimerState->spriteName, "icon_resource_gold");
  EXPECT_EQ(hud->labelTimer->text(), "5,000");
  EXPECT_FALSE(hud->IsRunningCounter());
  // The rate is the server's: one past any planet's, even below zero, holds
  // the count at the end of its range instead of wrapping it.
  hud->SetResourcePlanetTimer(timer, "metal", 1000, -1e300);
  EXPECT_EQ(hud->labelTimer->text(), "9,223,372,036,854,775,807");
}

// A guild building's durability: a text or a number under its sprite; the
// number on a timer is coloured by the building's state and drives the
// gauge, written again on every update; without a timer it shows once, plain.
TEST_F(ObjectHudTest, AGuildBuildingsDurabilityIsItsTextOrItsColouredNumber) {
  const int64_t now = 1'000'000;
  auto timer = Timer::CreateFromSeconds(now, now + 1000, int64_t{0});
  ASSERT_TRUE(timer);
  timer->Start();
  int64_t durability = 1500;
  auto number = [&durability] { return durability; };
  struct Case {
    int32_t state;
    const char* colour;
  };
  for (const Case c : {Case{2, "[ff0000]"}, Case{1, "[00ff00]"}}) {
    SCOPED_TRACE(c.state);
    durability = 1500;
    hud->SetGuildBuildingTimer(timer, number, 3000, c.state);
    EXPECT_EQ(hud->spriteTimerState->spriteName, "img_icon_guild_building_durability");
    EXPECT_EQ(hud->labelTimer->text(), std::string(c.colour) + "1,500");
    EXPECT_FLOAT_EQ(hud->progressGauge->value(), 0.5f);
    durability = 750;
    StepFrames(60, 0.02);  // over a second: the timer's update
    EXPECT_EQ(hud->labelTimer->text(), std::string(c.colour) + "750");
    EXPECT_FLOAT_EQ(hud->progressGauge->value(), 0.25f);
  }
  hud->SetHp(10, 5);
  hud->SetGuildBuildingTimer(nullptr, number, 3000, 2);
  EXPECT_EQ(hud->labelTimer->text(), "750");
  EXPECT_FLOAT_EQ(hud->progressGauge->value(), 0.5f) << "the gauge left alone";
  EXPECT_FALSE(hud->IsRunningCounter());

  std::string text = "Building";
  hud->SetGuildBuildingTimer(timer, std::function<std::string()>([&text] { return text; }));
  EXPECT_EQ(hud->labelTimer->text(), "Building");
  text = "Built";
  StepFrames(60, 0.02);
  EXPECT_EQ(hud->labelTimer->text(), "Built");
}

TEST_F(ObjectHudTest, GaugesWithoutTimer) {
  hud->SetHp(10, 5);
  hud->SetTradeRemainTimeGauge(nullptr, 100);
  EXPECT_TRUE(Shown(hud->widgetGauge)) << "the trade gauge without a timer leaves the gauge";
  hud->SetOccupyRemainGauge(nullptr, 0);
  EXPECT_FALSE(Shown(hud->widgetGauge)) << "the occupation gauge without a timer hides it";
}

TEST_F(ObjectHudTest, OneHudPerEntity) {
  EXPECT_EQ(hudRoot->OpenHud("e-1"), hud);
  EXPECT_NE(hudRoot->OpenHud("e-2"), hud);
  hudRoot->CloseHudItem("e-1");
  StepFrames(2);
  EXPECT_FALSE(hud->IsOpened());
  auto again = hudRoot->OpenHud("e-1");
  EXPECT_TRUE(again && again->IsOpened());
  // A HUD destroyed another way is replaced by a live one.
  Engine::DestroyImmediate(again->sceneObject());
  auto fresh = hudRoot->OpenHud("e-1");
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(fresh->IsOpened());
  EXPECT_EQ(hudRoot->OpenHud("e-1"), fresh);
}

// Name tags: looked up through the skin tables, one pooled instance per HUD
// kept across skins of its group, given back when the HUD closes.
TEST_F(ObjectHudTest, NameTagSkinPlacesOneInstancePerGroup) {
  ASSERT_TRUE(Zov::Table::Manager::skin_base.LoadTable(
      R"([{"KEY": 11, "KIND": 2, "GROUP": 5}, {"KEY": 12, "KIND": 2, "GROUP": 5},
          {"KEY": 13, "KIND": 2, "GROUP": 6}, {"KEY": 14, "KIND": 4, "GROUP": 5}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skin_kind.LoadTable(R"([{"KEY": 2, "RESOURCE_NAME": "skin_nametag"}])", false));
  ASSERT_TRUE(Zov::Table::Manager::skin_group.LoadTable(
      R"([{"KEY": 5, "PREFAB": "nametag_gold"}, {"KEY": 6, "PREFAB": "nametag_missing"}])", false));
  std::vector<std::pair<int, std::string>> loads;
  Engine::Ref<Engine::SceneObject> asset = Engine::SceneObject::Create("nametag_gold");
  asset->AddComponent<Widgets::Widget>();
  asset->SetActive(false);
  Core_::Manager_::Storage_::Pool::SetBundleLoader([&](int kind, const std::string& name) {
    loads.emplace_back(kind, name);
    return name == "nametag_gold" ? asset : Engine::Ref<Engine::SceneObject>();
  });
  const int nametagKind = static_cast<int>(BundleDefine::bundleKind::ui_skin_skin_nametag);

  hud->SetNameTagSkin(11);
  auto placed = hud->NameTagSkinInstance();
  ASSERT_TRUE(placed);
  EXPECT_TRUE(Shown(hud->widgetNameTagSkin));
  EXPECT_EQ(placed->parent(), hud->widgetNameTagSkin->transform());
  EXPECT_TRUE(placed->sceneObject()->activeSelf());
  EXPECT_EQ(placed->GetComponent<Widgets::Widget>()->depth(), hud->widgetNameTagSkin->depth() + 1);
  EXPECT_EQ(loads, (std::vector<std::pair<int, std::string>>{{nametagKind, "nametag_gold"}}));

  hud->SetNameTagSkin(12);  // same group
  EXPECT_EQ(hud->NameTagSkinInstance(), placed);
  hud->SetNameTagSkin(14);  // not a name tag
  hud->SetNameTagSkin(99);  // no row
  EXPECT_EQ(hud->NameTagSkinInstance(), placed) << "a key that is no name tag places nothing";
  EXPECT_EQ(loads.size(), 1u);

  {
    ZovTest::LogCapture log;
    hud->SetNameTagSkin(13);
    EXPECT_FALSE(hud->NameTagSkinInstance());
    EXPECT_FALSE(placed->sceneObject()->activeSelf()) << "the old group's tag went back to its pool";
    EXPECT_TRUE(log.Contains("bundle ui_skin_skin_nametag, resource nametag_missing"));
  }
  hud->SetNameTagSkin(11);
  EXPECT_EQ(hud->NameTagSkinInstance(), placed) << "the pooled tag is reused";
  hudRoot->CloseHudItem("e-1");
  StepFrames(2);
  EXPECT_FALSE(placed->sceneObject()->activeSelf());
  EXPECT_EQ(hud->NameTagSkinGroup(), 0);
  Core_::Manager_::Storage_::Pool::SetBundleLoader(nullptr);
  Zov::Table::Manager::skin_base.dicData.Clear();
  Zov::Table::Manager::skin_kind.dicData.Clear();
  Zov::Table::Manager::skin_group.dicData.Clear();
}

// The rows stack again when the name line does, and when the follower shows
// the root (the tables lay out as they are enabled), so a HUD filled while
// hidden is laid out once it shows.
TEST_F(ObjectHudTest, RowsRestackWhenTheNameLineDoesAndWhenTheRootShows) {
  ASSERT_TRUE(hud->tableInfo && hud->tableRoot && hud->root);
  int rootStacks = 0;
  hud->tableRoot->onReposition.AddListener([&rootStacks] { ++rootStacks; });
  StepFrames(2);
  const int settled = rootStacks;
  hud->tableInfo->Reposition();
  EXPECT_EQ(rootStacks, settled + 1) << "the name line's new size moves the rows";
  StepFrames(2);
  EXPECT_FALSE(hud->root->sceneObject()->activeSelf());
  const int hidden = rootStacks;
  hud->root->sceneObject()->SetActive(true);
  StepFrames(3);
  EXPECT_GT(rootStacks, hidden) << "showing the root lays the rows out";
  const int shown = rootStacks;
  StepFrames(3);
  EXPECT_EQ(rootStacks, shown) << "only the moment it shows";
}

TEST_F(ObjectHudTest, CouncilStatusBoard) {
  auto board = hudRoot->OpenNewUiFrame<Hud::UiFieldObjectCouncilStatus>(false);
  ASSERT_TRUE(board);
  struct Case {
    int32_t bits;
    bool battle, council;
    int64_t start;
    std::string state;
  };
  const std::vector<Case> cases{
      {0, false, true, 0, "[C3CFF1]" + ToLocalize(106198) + "[-]"},
      {0, false, true, 999'000, "[C3CFF1]" + ToLocalize(102252) + "[-]"},
      {0, false, false, 0, "[C3CFF1]" + ToLocalize(105304) + "[-]"},
      {0x1400, false, true, 0, "[FF4646]" + ToLocalize(103051) + "[-]"},
      {0x1000, true, false, 0, "[FF4646]" + ToLocalize(103051) + "[-]"},
      {0x1000, false, false, 0, "[00FFC0]" + ToLocalize(103641) + "[-]"},
      {0x2000, false, false, 0, "[00FFC0]" + ToLocalize(103050) + "[-]"},
      {0x800, false, true, 0, "[00FFC0]" + ToLocalize(103050) + "[-]"},
  };
  for (const auto& c : cases) {
    board->Set(c.bits, c.start, 1'003'600, c.battle, c.council);
    EXPECT_EQ(board->labelState->text(), c.state) << c.bits;
  }
  board->Set(0, 0, 0, false, true);
  EXPECT_EQ(board->labelTime->text(), "-- : -- : --");
  // Bits the board does not know leave the state line as it was.
  board->Set(0x100, 0, 0, false, true);
  EXPECT_EQ(board->labelState->text(), "[C3CFF1]" + ToLocalize(106198) + "[-]");
  // A started board counts down to its end on the game clock, every second.
  Timer::Sync(Timer::SecondsToTick(int64_t{1'000'000}));
  board->Set(0, 999'990, 1'003'600, false, true);
  EXPECT_EQ(board->labelTime->text(), "01:00:00");
  StepFrames(150, 0.02);  // three seconds
  EXPECT_EQ(board->labelTime->text(), "00:59:57");
  board->SetOwner("AL", "");
  EXPECT_EQ(board->labelOwner->text(), ToLocalize(105385));
  board->SetOwner("AL", "Allies");
  EXPECT_EQ(board->labelOwner->text(), ToLocalize(105386) + " : [[]AL] Allies");
}

}  // namespace
}  // namespace StructuresTest
