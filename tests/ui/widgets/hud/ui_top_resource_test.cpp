// The top resource bar: which counters show for the command centre's level,
// the change pops that the servers' records cause (summed over a frame and
// played at the end of the next), the mineral rule for ship costs, and what
// sleeping and closing do to the collected changes. Both variants of the bar
// run the same cases.
#include "ui/widgets/hud/ui_top_resource.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/records/skin_records.h"
#include "data/records/task_records.h"
#include "data/records/web_envelope.h"
#include "data/records/module_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "hud_fixture.h"
#include "platform/widgets/widget.h"
#include "display/effect/effect_frame.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_root.h"
#include "ui/widgets/icons/ui_icon_resource.h"

namespace HudTest {
namespace {

using Zov::Data::EResourceType;
using Zov::Scene::Ui::Content::UiIconResource;
using Zov::Scene::Ui::Content::UiTopResource;
using Zov::Scene::Ui::Content::UiTopResourceBar;
using Zov::Scene::Ui::Content::UiTopResourceMain;
namespace P = Zov::Data::Source::Packet;
namespace Fx = Zov::Effect::EffectFrame;
using Pops = std::vector<std::pair<EResourceType, int64_t>>;

class TopResourceTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    InstallFrames({"ui_frame/UiTopResource", "ui_frame/UiTopResourceMain"});
    // The first records after a reset change nothing: the bar's baseline.
    Post(Stock(1000, 1000, 1000, 1000));
  }
  void TearDown() override {
    Zov::Table::Manager::module_mine_4.dicData.Clear();
    HudFixture::TearDown();
  }
  Ref<UiTopResourceBar> OpenBar(bool main) {
    Ref<UiTopResourceBar> bar;
    if (main) {
      bar = this->main->ControllerbleLayer->OpenUiFrame<UiTopResourceMain>(false);
    } else {
      bar = this->main->ControllerbleLayer->OpenUiFrame<UiTopResource>(false);
    }
    StepFrames(2);
    return bar;
  }
  // A resource record; it carries the gold too.
  static std::shared_ptr<P::Resource> Stock(int64_t mineral, int64_t metal, int64_t gas, int64_t silver,
                                            int64_t gold = 500) {
    auto r = std::make_shared<P::Resource>();
    r->gold = gold;
    r->mineral.normal = mineral;
    r->metal.normal = metal;
    r->gas.normal = gas;
    r->silver.normal = silver;
    return r;
  }
  // One response's records: a resource record and the extra data.
  static void Post(std::shared_ptr<P::Resource> resource, int64_t shipCost = -1) {
    std::vector<std::shared_ptr<Zov::Data::ISourceData>> records;
    if (resource) records.push_back(resource);
    if (shipCost >= 0) {
      auto extra = std::make_shared<Zov::Net::Web::Extra>();
      extra->ship_cost = shipCost;
      records.push_back(extra);
    }
    Zov::Data::Manager::UpdateSourceData(records);
  }
  // The pops the counters play once the frame after the records is over,
  // counters in the bar's order (a counter's two pops start in the same
  // frame, so they are listed by amount); then the effects are ended.
  Pops PlayedPops(const Ref<UiTopResourceBar>& bar) {
    StepFrames(2);
    Pops pops;
    for (const auto& [type, icon] : bar->ResourceIcons()) {
      const auto& pivot = icon->widgetPivotEffect;
      std::vector<int64_t> amounts;
      std::vector<Ref<Fx::Frames::EffectAnimation>> played;
      for (int i = 0; i < pivot->transform()->childCount(); ++i) {
        auto child = pivot->transform()->GetChild(i)->sceneObject();
        auto fx = child->GetComponent<Fx::Frames::EffectAnimation>();
        auto data = child->GetComponent<Fx::FrameData::FxUiUiTopResourceResourcesE01>();
        if (fx && data && data->labelValue && child->activeSelf() && fx->IsPlaying()) {
          std::string text = data->labelValue->text();
          std::erase(text, ',');
          amounts.push_back(std::stoll(text));
          played.push_back(fx);
        }
      }
      // As their animations ending would: the effects go back to the pool.
      for (const auto& fx : played) fx->Kill();
      std::sort(amounts.rbegin(), amounts.rend());
      for (int64_t amount : amounts) pops.emplace_back(type, amount);
    }
    StepFrames(2);
    return pops;
  }
};

// A page's bar used to stand at the page's centre, over its slider and first
// rows: it must keep to one row along the screen's top, above a full-height
// (1,000-unit) page.
TEST_F(TopResourceTest, APagesBarIsOneRowAlongTheTopOfTheScreenAboveThePage) {
  {
    auto bar = OpenBar(false).As<UiTopResource>();
    ASSERT_TRUE(bar);
    auto root = bar->GetComponentInParent<Widgets::UiRoot>(true);
    ASSERT_TRUE(root);
    const float screenTop = root->activeSize().y * 0.5f;
    std::vector<Ref<UiIconResource>> counters = bar->icon_resource_list;
    counters.push_back(bar->icon_resource_gold);
    ASSERT_EQ(counters.size(), 5u);
    float rowY = 0;
    for (size_t i = 0; i < counters.size(); ++i) {
      auto rect = counters[i]->GetComponent<Widgets::Widget>();
      ASSERT_TRUE(rect);
      const auto sides = rect->GetSides(root->transform());  // left, top, right, bottom
      if (i == 0) rowY = (sides[1].y + sides[3].y) * 0.5f;
      EXPECT_NEAR((sides[1].y + sides[3].y) * 0.5f, rowY, 0.5f) << "counter " << i << " off the row";
      EXPECT_GE(sides[3].y, 500.0f) << "counter " << i << " reaches into the page";
      EXPECT_LE(sides[1].y, screenTop) << "counter " << i << " above the screen";
    }
    bar->Close();
    StepFrames(2);
  }
}

TEST_F(TopResourceTest, ChangesOfOneFramePlayTogetherAtTheEndOfTheNext) {
  for (bool main : {false, true}) {
    SCOPED_TRACE(main ? "main" : "page");
    auto bar = OpenBar(main);
    Post(Stock(1000, 1050, 1000, 1000));
    Post(Stock(1000, 1100, 1000, 1000));
    EXPECT_TRUE(bar->IsPlayPending());
    EXPECT_EQ(PlayedPops(bar), (Pops{{EResourceType::metal, 100}})) << "one pop of both responses";
    Post(Stock(1000, 1100, 900, 1000, 800));
    EXPECT_EQ(PlayedPops(bar), (Pops{{EResourceType::gold, 300}, {EResourceType::gas, -100}}))
        << "each counter its own change, gold from the cash record";
    Post(Stock(1000, 1000, 1000, 1000));  // back to the baseline for the other bar
    PlayedPops(bar);
    bar->Close();
    StepFrames(2);
  }
}

TEST_F(TopResourceTest, ShipCostsPopApartFromAMineralGain) {
  auto bar = OpenBar(false);
  const struct {
    const char* what;
    int64_t mineralChange;  // nullopt-like: INT64_MIN for no resource record
    int64_t shipCost;
    Pops pops;
  } cases[] = {
      {"the cost alone took mineral", -100, 100, {{EResourceType::mineral, -100}}},
      {"mines brought 500, ships cost 100", 400, 100, {{EResourceType::mineral, 500}, {EResourceType::mineral, -100}}},
      {"a purchase of 300 and ships of 100", -400, 100, {{EResourceType::mineral, -400}}},
      {"a gain without ships", 300, 0, {{EResourceType::mineral, 300}}},
      {"a cost without a resource record", INT64_MIN, 100, {{EResourceType::mineral, 100}, {EResourceType::mineral, -100}}},
  };
  int64_t mineral = 1000;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<P::Resource> record;
    if (c.mineralChange != INT64_MIN) {
      mineral += c.mineralChange;
      record = Stock(mineral, 1000, 1000, 1000);
    }
    Post(record, c.shipCost);
    EXPECT_EQ(PlayedPops(bar), c.pops);
  }
}

TEST_F(TopResourceTest, ALockedCounterIsHiddenAndItsChangesAreDropped) {
  // Silver opens at command centre level 5; this player has no command centre yet.
  ASSERT_TRUE(Zov::Table::Manager::module_mine_4.LoadTable(
      R"([{"KEY":"mine_4_00","NEED_MODULE1":"commandcenter_05","NEED_MODULE2":"none"}])", false));
  for (bool main : {false, true}) {
    SCOPED_TRACE(main ? "main" : "page");
    auto bar = OpenBar(main);
    std::string shown;
    for (const auto& [type, icon] : bar->ResourceIcons()) {
      shown += icon->sceneObject()->activeSelf() ? "1" : "0";
    }
    EXPECT_EQ(shown, "11110") << "gold, mineral, metal, gas shown; silver hidden";
    Post(Stock(1000, 1000, 1000, 1200));
    EXPECT_EQ(PlayedPops(bar), Pops{});
    EXPECT_TRUE(bar->Gathered()->GatherValues.empty()) << "the sum is cleared all the same";
    Post(Stock(1000, 1000, 1000, 1000));  // back to the baseline for the other bar
    StepFrames(3);
    bar->Close();
    StepFrames(2);
  }
}

// The bar does not follow module changes: a command-centre upgrade that
// opens metal shows its counter at the next resource change, and the main
// screen's table then makes room for it, moving the counters after it.
TEST_F(TopResourceTest, AnUnlockShowsItsCounterAtTheNextResourceChangeAndTheMainTableMakesRoom) {
  ASSERT_TRUE(Zov::Table::Manager::module_mine_2.LoadTable(
      R"([{"KEY":"mine_2_00","NEED_MODULE1":"commandcenter_05","NEED_MODULE2":"none"}])", false));
  auto bar = OpenBar(true);
  const auto& icons = bar->ResourceIcons();
  ASSERT_EQ(icons[2].first, EResourceType::metal);
  auto metal = icons[2].second;
  auto gas = icons[3].second;
  EXPECT_FALSE(metal->sceneObject()->activeSelf());
  const Engine::Vector3 gasWithoutMetal = gas->transform()->localPosition();

  auto center = std::make_shared<Zov::Data::Source::Packet::commandcenter_module>();
  center->module_id = "cc";
  center->module_type = "commandcenter";
  center->level = 5;
  Zov::Data::Manager::Module::Resister(center);
  Zov::Data::Manager::UpdateSourceData({center});
  StepFrames(2);
  EXPECT_FALSE(metal->sceneObject()->activeSelf()) << "a module change alone shows nothing";

  Post(Stock(1000, 1100, 1000, 1000));
  EXPECT_TRUE(metal->sceneObject()->activeSelf());
  EXPECT_EQ(PlayedPops(bar), (Pops{{EResourceType::metal, 100}})) << "a shown counter pops";
  EXPECT_FALSE(gas->transform()->localPosition() == gasWithoutMetal) << "gas moved over for metal";
  Post(Stock(1000, 1000, 1000, 1000));
  PlayedPops(bar);
  Zov::Table::Manager::module_mine_2.dicData.Clear();
}

TEST_F(TopResourceTest, AsleepTheBarDropsWhatComesDueAndAClosedBarStartsAfresh) {
  auto bar = OpenBar(false);
  SleepHud();
  Post(Stock(1200, 1000, 1000, 1000));
  EXPECT_EQ(PlayedPops(bar), Pops{});
  EXPECT_TRUE(bar->Gathered()->GatherValues.empty());
  WakeHud();

  Post(Stock(1300, 1000, 1000, 1000), 40);
  EXPECT_TRUE(bar->IsPlayPending());
  bar->Close();
  EXPECT_FALSE(bar->IsPlayPending()) << "closing cancels the play";
  EXPECT_TRUE(bar->Gathered()->GatherValues.empty());
  EXPECT_EQ(bar->Gathered()->ShipCoast, 0);
  Post(Stock(1400, 1000, 1000, 1000));
  StepFrames(3);
  EXPECT_TRUE(bar->Gathered()->GatherValues.empty()) << "a closed bar collects nothing";

  auto again = OpenBar(false);
  ASSERT_EQ(again.Get(), bar.Get()) << "the pooled bar";
  Post(Stock(1450, 1000, 1000, 1000));
  EXPECT_EQ(PlayedPops(again), (Pops{{EResourceType::mineral, 50}}));
}

// A mineral loss near the bottom of the range that the frame's ship costs
// take further down pops at the range's end, never wrapped to a gain.
TEST_F(TopResourceTest, AMineralLossPlusItsShipCostsStaysAtTheEndOfTheRange) {
  auto bar = OpenBar(false);
  bar->Gathered()->AddGatherValue(EResourceType::mineral, INT64_MIN + 10);
  bar->Gathered()->AddShipCoast(100);
  bar->PlayChangeResources();
  EXPECT_EQ(PlayedPops(bar), (Pops{{EResourceType::mineral, INT64_MIN}}));
}

}  // namespace
}  // namespace HudTest

// The collected gains and ship costs come from the server: two gains near the
// top of the 64-bit range stay at its end instead of wrapping to a loss, and
// a cost of the lowest value does not wrap to a gain.
TEST(TopResourceGatherInformationTest, SumsOfServerAmountsStayAtTheEndsOfTheRange) {
  Zov::Scene::Ui::Content::TopResourceGatherInformation info;
  info.AddGatherValue(Zov::Data::EResourceType::mineral, INT64_MAX - 5);
  info.AddGatherValue(Zov::Data::EResourceType::mineral, 10);
  info.AddGatherValue(Zov::Data::EResourceType::gold, 7);
  ASSERT_EQ(info.GatherValues.size(), 2u);
  EXPECT_EQ(info.GatherValues[0].second, INT64_MAX);
  EXPECT_EQ(info.GatherValues[1].second, 7);
  info.AddShipCoast(INT64_MAX);
  info.AddShipCoast(INT64_MAX);
  EXPECT_EQ(info.ShipCoast, INT64_MIN);
  info.Clear();
  info.AddShipCoast(INT64_MIN);
  EXPECT_EQ(info.ShipCoast, INT64_MAX);
}
