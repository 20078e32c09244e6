// Parts dragged by the finger from the grade grid onto the manufacture's drop
// targets, through the UI camera: a drop on a target hands it the part (with
// the reserve slot frame of a reserve target), a release over no target hands
// nobody anything and gives the grid item its icon back, and a copy that
// enters a second target before leaving the first belongs to the second.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/input.h"
#include "platform/widgets/box_collider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/widget_tools.h"
#include "platform/widgets/ui_camera.h"
#include "screens/base/module/manufacture/ui_manufacture_drag_drop_item.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace ManufactureDragTest {
namespace {

namespace MManufacture = Zov::Scene::Ui::Content::Module::Manufacture;
using Engine::Ref;

class ManufactureDragTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({});
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(R"([{"KEY":170101,"KIND":17,"GRADE":1}])", false));
    part = Zov::Table::Manager::item_base.GetItem(170101);
    root = Zov::UI_::OpenContentRoot()->sceneObject();
    StepFrames(2);
  }
  void TearDown() override {
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = nullptr;
    Zov::Scene::Ui::UiIcon::ClearIconPool();
    Zov::Data::Manager::Reset();
    Zov::Table::Manager::item_base.dicData.Clear();
    CommonFixture::TearDown();
  }
  // A 200 by 200 box at (x, y) of the mode page, with a collider.
  Ref<Widgets::Widget> Box(const std::string& name, float x, float y) {
    auto w = Widgets::WidgetTools::AddWidget<Widgets::Widget>(root, 10);
    w->sceneObject()->name(name);
    w->transform()->localPosition({x, y, 0});
    w->SetDimensions(200, 200);
    w->sceneObject()->AddComponent<Widgets::BoxCollider>();
    w->ResizeCollider();
    return w;
  }
  Ref<MManufacture::UiManufactureDragDropItem> GridItem(float x, float y) {
    auto box = Box("part", x, y);
    auto icon = Widgets::WidgetTools::AddWidget<Widgets::Widget>(box->sceneObject(), 11);
    icon->sceneObject()->name("icon");
    auto item = box->sceneObject()->AddComponent<MManufacture::UiManufactureDragDropItem>();
    item->widgetManufactureIcon = icon;
    item->SetItem(part);
    return item;
  }
  Ref<MManufacture::UiManufactureDropSlot> Target(const std::string& name, float x, float y, bool reserve) {
    auto box = Box(name, x, y);
    if (reserve) box->sceneObject()->AddComponent<MManufacture::UiReserveManufactureItem>();
    auto slot = box->sceneObject()->AddComponent<MManufacture::UiManufactureDropSlot>();
    slot->OnEnterManufactureItem = [this, name](const Ref<MManufacture::UiReserveManufactureItem>&,
                                                const Zov::Table::item_baseTableItem*) { trace.push_back("enter " + name); };
    slot->OnExitManufactureItem = [this, name](const Ref<MManufacture::UiReserveManufactureItem>&,
                                               const Zov::Table::item_baseTableItem*) { trace.push_back("exit " + name); };
    slot->OnDropManufactureItem = [this, name](const Ref<MManufacture::UiReserveManufactureItem>& r,
                                               const Zov::Table::item_baseTableItem* p) {
      trace.push_back("drop " + name + (r ? " reserve" : "") + (p == part ? " part" : " ?"));
    };
    return slot;
  }
  // The screen point of (x, y) on the page, found through a marker placed there.
  Engine::Vector2 Screen(float x, float y) {
    if (!marker) marker = Widgets::WidgetTools::AddChild(root, "marker");
    marker->transform()->localPosition({x, y, 0});
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(marker->transform()->position());
    return {p.x, p.y};
  }
  Ref<Engine::SceneObject> marker;
  // A finger down on (fromX, fromY), a drag through `through`, lifted at the last point.
  void Drag(float fromX, float fromY, const std::vector<std::pair<float, float>>& through) {
    const auto start = Screen(fromX, fromY);
    Engine::Input::BeginTouch(0, start);
    StepFrame(0.02);
    Engine::Input::MoveTouch(0, start + Engine::Vector2{40, 0});
    StepFrame(0.02);
    for (const auto& [x, y] : through) {
      Engine::Input::MoveTouch(0, Screen(x, y));
      StepFrame(0.02);
    }
    Engine::Input::EndTouch(0, Screen(through.back().first, through.back().second));
    StepFrames(2);
  }

  const Zov::Table::item_baseTableItem* part = nullptr;
  Ref<Engine::SceneObject> root;
  std::vector<std::string> trace;
};

TEST_F(ManufactureDragTest, APartDroppedOnATargetIsHandedToIt) {
  auto item = GridItem(-250, 0);
  Target("production", 250, 0, false);
  Target("reserve", 250, -300, true);
  std::vector<bool> drags;
  item->OnItemDrag = [&drags](bool on) { drags.push_back(on); };
  Drag(-250, 0, {{0, 0}, {250, 0}});
  EXPECT_EQ(trace, (std::vector<std::string>{"enter production", "drop production part"}));
  EXPECT_EQ(drags, (std::vector<bool>{true, false}));
  EXPECT_TRUE(item->widgetManufactureIcon->sceneObject()->activeSelf()) << "the grid item shows its part again";

  trace.clear();
  Drag(-250, 0, {{250, -300}});
  EXPECT_EQ(trace, (std::vector<std::string>{"enter reserve", "drop reserve reserve part"}));
}

TEST_F(ManufactureDragTest, APartDroppedOutsideEveryTargetGoesNowhere) {
  auto item = GridItem(-250, 0);
  Target("production", 250, 0, false);
  // Over the target and away again before the finger lifts.
  Drag(-250, 0, {{250, 0}, {0, 300}});
  EXPECT_EQ(trace, (std::vector<std::string>{"enter production", "exit production"}));
  EXPECT_TRUE(item->widgetManufactureIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(item->spriteFocus);
}

TEST_F(ManufactureDragTest, TheLastTargetEnteredKeepsTheCopy) {
  GridItem(-300, 0);
  // Two targets side by side that overlap between x 150 and 250.
  Target("A", 100, 0, false);
  Target("B", 300, 0, false);
  Drag(-300, 0, {{200, 0}, {330, 0}});
  EXPECT_EQ(trace, (std::vector<std::string>{"enter A", "enter B", "drop B part"}))
      << "leaving A after entering B keeps B, and tells nobody";
}

// Under the finger the part shows its picture and grade, not the count the
// grid shows, and it hits the slots with a 30 by 30 box whatever its size.
TEST_F(ManufactureDragTest, TheDraggedCopyShowsThePartWithoutItsCountOnASmallBox) {
  Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [](BundleDefine::bundleKind, const std::string& name) {
    static std::map<std::string, std::shared_ptr<Engine::Template>> kept;
    auto& t = kept[name];
    if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
    return t ? t->Prototype() : Ref<Engine::SceneObject>();
  };
  Zov::Data::Manager::Common::SetInventory(std::make_shared<Zov::Data::Target::Inventory>());
  namespace P = Zov::Data::Source::Packet;
  P::Item held;
  held.item_id = "170101";
  held.amount = 5;
  Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Items>(std::vector<P::Item>{held})});
  auto item = GridItem(-250, 0);
  ASSERT_TRUE(item->itemManufactureIcon());
  ASSERT_TRUE(item->itemManufactureIcon()->widgetCountRoot->sceneObject()->activeSelf()) << "the grid shows 5";
  EXPECT_EQ(item->itemManufactureIcon()->labelCount->text(), "x5") << "through the count format";

  const auto start = Screen(-250, 0);
  Engine::Input::BeginTouch(0, start);
  StepFrame(0.02);
  Engine::Input::MoveTouch(0, start + Engine::Vector2{40, 0});
  StepFrame(0.02);
  Engine::Input::MoveTouch(0, Screen(0, 0));
  StepFrame(0.02);
  Ref<MManufacture::UiManufactureDragDropItem> copy;
  for (const auto& found : Engine::FindObjectsOfType<MManufacture::UiManufactureDragDropItem>()) {
    if (found != item) copy = found;
  }
  ASSERT_TRUE(copy) << "the copy under the finger";
  auto icon = copy->itemManufactureIcon();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->TableItem(), part);
  EXPECT_FALSE(icon->widgetCountRoot->sceneObject()->activeSelf()) << "no count under the finger";
  auto box = copy->sceneObject()->GetComponent<Widgets::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->size.x, 30.f);
  EXPECT_EQ(box->size.y, 30.f);
  Engine::Input::EndTouch(0, Screen(0, 0));
  StepFrames(2);
}

}  // namespace
}  // namespace ManufactureDragTest
