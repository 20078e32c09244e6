// The VIP pages' item-count popup, set up by its chained setters as a caller
// does after opening it: the buttons handing on the slider's count and
// closing, an empty button text keeping the label, the held count on the
// icon, the price beside the chosen button, and a popup opened again that
// reports neither its last caller's count nor its callbacks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/commander_records.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "screens/store/vip/ui_vip_item_slider_count.h"
#include "core/ui/template_file.h"
#include "platform/engine/template.h"
#include "ui/framework/sprite_cache.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/common/icon_templates.h"
#include "ui/widgets/icons/ui_icon_item.h"

namespace VipItemSliderCountTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::Content::VIP::UiPopupItemSliderCount;
using Position = UiPopupItemSliderCount::ButtonPosition;

// Exercises the count popup by chaining its setters and then pressing its buttons or reading its
// widgets. Callbacks write what they hear into one list, so both the order and the absence of
// calls can be checked. The same pooled popup is opened several times, and each opening has to
// start without the count and callbacks of the one before. Item names come from a two-row table
// and the held count from a record in the data store, both cleared after each test.
class VipItemSliderCountTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiPopupVIPItemSliderCount", "UiIconItem"});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":11010001,"_NAME":101939},{"KEY":11010002,"_NAME":100333}])", false));
    icons.Install();
  }
  // The table and the data store are static: left alone, the 42 held items of one test would still
  // be there in the next.
  void TearDown() override {
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  CommonWidgetsTest::IconTemplates icons;
};

TEST_F(VipItemSliderCountTest, TheButtonsHandOnTheSlidersCountAndTheNextOpeningStartsClean) {
  auto popup = OpenPopup<UiPopupItemSliderCount>();
  ASSERT_TRUE(popup);
  // Declared outside the callbacks, which capture it by reference and go on writing to it across
  // the openings below.
  std::vector<std::string> heard;
  // The order of the chain counts: the range 1 to 50 is set before the value 7, and the slide
  // callback before SetValue, so that the forced value is heard.
  popup->SetTitle("VIP time")
      .SetItem(11010002, "")
      .SetMinMax(1, 50)
      .SetLeftButtonText("Use")
      .SetOnLeftButton([&](int64_t n) { heard.push_back("left " + std::to_string(n)); }, "")
      .SetOnRightButton([&](int64_t n) { heard.push_back("right " + std::to_string(n)); }, "Buy")
      .SetOnSlideChange([&](int64_t n) { heard.push_back("slide " + std::to_string(n)); })
      .SetValue(7);
  EXPECT_EQ(popup->labelName->text(), "Capacity") << "no name given: the item's own";
  EXPECT_EQ(popup->labelLeftButton->text(), "Use") << "an empty text keeps the label";
  EXPECT_EQ(popup->labelRightButton->text(), "Buy");
  ASSERT_TRUE(popup->IconItem());
  // Calling back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "slide 7") << "a forced value is reported";
  Tap(popup->buttonRight);
  StepFrames(25);
  EXPECT_EQ(heard.back(), "right 7");
  EXPECT_FALSE(popup->IsOpened());

  // The pooled popup again, its left button pressed before the slider moves.
  heard.clear();
  popup = OpenPopup<UiPopupItemSliderCount>();
  ASSERT_TRUE(popup);
  // Neither a range nor a value is set this time, so the count must be back at 0 and not the 7
  // sent before.
  popup->SetOnLeftButton([&](int64_t n) { heard.push_back("left " + std::to_string(n)); }, "");
  Tap(popup->buttonLeft);
  StepFrames(25);
  // The whole list is compared, so a leftover slide callback from the first opening would show up
  // as an extra entry.
  EXPECT_EQ(heard, std::vector<std::string>{"left 0"}) << "not the last opening's count";
  // A third opening without callbacks: the buttons only close.
  popup = OpenPopup<UiPopupItemSliderCount>();
  heard.clear();
  // The right button last had a callback in the first opening; pressing it now shows that this one
  // was dropped too.
  Tap(popup->buttonRight);
  StepFrames(25);
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(VipItemSliderCountTest, AnOwnedItemShowsItsCountAndThePriceSitsBesideTheChosenButton) {
  Zov::Data::Source::Packet::Item held;
  held.item_id = "11010001";
  held.amount = 42;
  // Stored before the popup opens, so the held count is there when SetItem fills the icon. The
  // record names the item by a string, the popup by a number.
  Zov::Data::Manager::UpdateSourceData(
      {std::make_shared<Zov::Data::Source::Packet::Items>(std::vector<Zov::Data::Source::Packet::Item>{held})});
  auto popup = OpenPopup<UiPopupItemSliderCount>();
  ASSERT_TRUE(popup);
  popup->SetItem(11010001, "Named by the caller");
  EXPECT_EQ(popup->IconItem()->labelCount->text(), "42");
  EXPECT_EQ(popup->labelName->text(), "Named by the caller");

  // Taken before the first SetPrice, since that call may move the price widget under another
  // parent.
  const auto startParent = popup->widgetPrice->transform()->parent();
  popup->SetPrice(true, Zov::Data::EResourceType::gold, 1'500'000, Position::Center);
  EXPECT_EQ(popup->widgetPrice->transform()->parent(), startParent) << "centre: where it was";
  EXPECT_TRUE(popup->widgetPrice->sceneObject()->activeSelf());
  EXPECT_EQ(popup->spritePriceIcon->spriteName, "icon_resource_gold");
  EXPECT_EQ(popup->labelPrice->text(), "1.5M");
  popup->SetPrice(true, Zov::Data::EResourceType::metal, 900, Position::Right);
  EXPECT_EQ(popup->widgetPrice->transform()->parent(), popup->tableRightButton->transform());
  EXPECT_EQ(popup->spritePriceIcon->spriteName, "icon_resource_metal");
  // Hiding the price does not skip its placement: the widget still moves under the left button's
  // table.
  popup->SetPrice(false, Zov::Data::EResourceType::metal, 900, Position::Left);
  EXPECT_EQ(popup->widgetPrice->transform()->parent(), popup->tableLeftButton->transform());
  EXPECT_FALSE(popup->widgetPrice->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace VipItemSliderCountTest
