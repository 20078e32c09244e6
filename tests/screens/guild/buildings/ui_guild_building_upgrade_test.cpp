// The guild building contribution page and its record: each slider runs to
// the smaller of one contribution's cap and what the member holds of its
// resource, follows the member's resources while the page is awake, and the
// record lists its fixed rows and closes from either button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/task_records.h"
#include "data/store/manager.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_facade.h"
#include "screens/guild/buildings/ui_guild_building_upgrade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/common/common_fixture.h"

namespace GuildBuildingUpgradeTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace U = Zov::Scene::Ui::Content::Guild::GuildUpgrade;
using Engine::Ref;
using V = std::vector<std::string>;

// Both tests share the two screens opened in SetUp and the one static data Manager. Resources
// published through Hold reach a page through that store and not through its arguments, so the
// same call sets the starting amounts and changes them under an open page.
class GuildBuildingUpgradeTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiGuildBuildingUpgrade", "UiPopupGuildBuildingContributeRecord"});
  }
  void TearDown() override {
    // The store is static and outlives the fixture, so it is emptied here to keep one test's
    // resources out of the next.
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Hold(int64_t mineral, int64_t gas, int64_t metal, int64_t silver) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = mineral;
    r->gas.resource_type = "gas";
    r->gas.normal = gas;
    r->metal.resource_type = "metal";
    r->metal.normal = metal;
    r->silver.resource_type = "silver";
    r->silver.normal = silver;
    Zov::Data::Manager::UpdateSourceData({r});
  }
  // Reads the maxima in slider order, the same order as Hold's arguments. A null slider becomes
  // -1, which no expected list contains, so a missing one fails the comparison instead of crashing
  // the test.
  static std::vector<int64_t> Maxima(const Ref<U::UiGuildBuildingUpgrade>& page) {
    std::vector<int64_t> out;
    for (const auto& s : page->slider) out.push_back(s ? s->max() : -1);
    return out;
  }
};

TEST_F(GuildBuildingUpgradeTest, EachSliderRunsToTheCapOrWhatTheMemberHolds) {
  // The amounts sit around the cap of 9,999: mineral is above it and is cut to 9,999, gas at 120
  // is below it, metal is empty and silver equals it.
  Hold(50'000, 120, 0, 9'999);
  auto page = Zov::UI_::OpenContent<U::UiGuildBuildingUpgrade>(std::string("Contribute"));
  StepFrames(3);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->slider.size(), 4u);
  EXPECT_EQ(Maxima(page), (std::vector<int64_t>{9'999, 120, 0, 9'999})) << "mineral, gas, metal, silver";
  for (const auto& s : page->slider) EXPECT_EQ(s->value(), 0) << "every slider starts at 0";
  ASSERT_EQ(page->labelOwnedResourceAmount.size(), 4u);
  EXPECT_EQ(page->labelOwnedResourceAmount[1]->text(), "120");

  // The member's resources change while the page is awake.
  Hold(10, 20'000, 300, 0);
  // The page is not reopened. Frames must run before the maxima are read, and the cap still holds:
  // gas rises from 120 to 20,000 but its slider stops at 9,999.
  StepFrames(2);
  EXPECT_EQ(Maxima(page), (std::vector<int64_t>{10, 9'999, 300, 0}));
}

TEST_F(GuildBuildingUpgradeTest, TheRecordListsItsRowsAndClosesFromEitherButton) {
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    auto popup = Zov::UI_::OpenContent<U::UiPopupGuildBuildingContributeRecord>(std::string("Record"));
    StepFrames(3);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->scrollviewRecord->ItemCount(), U::UiPopupGuildBuildingContributeRecord::kRecordRows);
    // Drops the calls made while opening, so the check below covers the tap and the closing alone.
    TakeCalls();
    Tap(confirm ? popup->buttonConfirm : popup->buttonClose);
    StepFrames(3);
    EXPECT_FALSE(popup->IsOpened());
    EXPECT_EQ(TakeCalls(), V{}) << "the record asks the server for nothing yet";
  }
}

}  // namespace
}  // namespace GuildBuildingUpgradeTest
