// The ship count list read from its template: one row per kind with its
// icon and a slider to the available count, the whole selection reported
// by the wiring of the row template when a row moves (a tap on its plus
// button or a value set), the kinds chosen, a kind without a unit_ship row;
// and the ship slot with its one pooled icon.
#include "ui/widgets/slots/ui_select_ship.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/ui_camera.h"
#include "platform/widgets/widget.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/kit/x/xui_slider.h"
#include "ui/widgets/icons/ui_icon_ship.h"

namespace SlotsTest {
namespace {

using Engine::Ref;
using Zov::UI_;
using Zov::Scene::Ui::UiIconShip;
using Zov::Scene::Ui::Content::UiSelectShip;
using Zov::Scene::Ui::Content::UiShip;
using Zov::Scene::Ui::Content::UiShipSlider;
using Select = UiShipSlider::Select;

// The entries are shared pointers: the test, the list and the row hold the same object, so a moved
// row can be read back from the test's own copy of the selection.
std::shared_ptr<Select> Make(int32_t id, int32_t max, int32_t quantity) {
  return std::make_shared<Select>(id, max, quantity);
}

// Keeps the selection's order, so comparing the result checks the order as well as the kinds.
std::vector<int32_t> Ids(const UiSelectShip::Selection& selection) {
  std::vector<int32_t> out;
  for (const auto& s : selection) out.push_back(s->id);
  return out;
}

// Tests hand a selection to Set(), move rows by value or by tap, and check what the listener added
// in OpenList() recorded.
class SelectShipTest : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    using namespace UiFacadeTest;
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    Engine::Application::SetResourcesPath(std::string(source ? source : ".") + "/assets/resources");
    auto list = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/UiSelectShip");
    ASSERT_TRUE(list);
    Install(Basic({list}));
    // Three kinds with a table row. Only 101 and 102 also get a ship record below, so 7 is a kind
    // with a row but no record, and 555, used later, has neither.
    ASSERT_TRUE(Zov::Table::Manager::unit_ship.LoadTable(
        R"([{"KEY":101, "KIND":1, "GRADE":1}, {"KEY":102, "KIND":2, "GRADE":3}, {"KEY":7, "KIND":1, "GRADE":2}])", false));
    Zov::Data::Manager::Reset();
    auto ships = std::make_shared<Zov::Data::Target::ShipData>();
    Zov::Data::Target::ShipData::Ship a;
    a.ship_id = 101;
    a.anchor = 50;
    Zov::Data::Target::ShipData::Ship b;
    b.ship_id = 102;
    b.anchor = 20;
    ships->ship_list = {a, b};
    // Handed over after the store's reset, which would otherwise clear the ships again.
    Zov::Data::Manager::Common::SetShips(ships);
    // Ship icons come from the pool, which loads their template as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      // Just the ui_frame bundle is served; a request for any other kind gets null.
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      // The map entry keeps the loaded template alive as long as the fixture, since what is handed
      // out is the template's own prototype. Each name is loaded once; a failed load leaves a null
      // entry and is tried again at the next request.
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  // The ship table and the store are static, so both are emptied for the next test.
  void TearDown() override {
    Zov::Table::Manager::unit_ship.dicData.Clear();
    Zov::Data::Manager::Reset();
    Engine::Application::SetResourcesPath("");
    Fixture::TearDown();
  }
  Ref<UiSelectShip> OpenList() {
    auto list = UI_::Controllable()->OpenUiFrame<UiSelectShip>(false);
    if (list) {
      // Records each report twice: the address shows which object was passed, and the ids are
      // copied at once because the live list may have changed by the time the test looks.
      list->onChanged().AddListener([this](const UiSelectShip::Selection& selection) {
        reports.push_back(&selection);
        reported.push_back(Ids(selection));
      });
    }
    return list;
  }
  // Presses the button through the input system, with the touch point taken from the camera of the
  // button's layer. Down and up fall in different frames so that both are seen.
  void Tap(const Ref<Widgets::Button>& button) {
    StepFrames(2);
    ASSERT_TRUE(button && button->sceneObject()->activeInHierarchy());
    auto camera = Widgets::UiCamera::FindCameraForLayer(button->sceneObject()->layer());
    ASSERT_TRUE(camera);
    const Engine::Vector3 p = camera->WorldToScreenPoint(button->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    StepFrame();
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    StepFrames(2);
  }

  // Compared by address only, never read through.
  std::vector<const UiSelectShip::Selection*> reports;
  std::vector<std::vector<int32_t>> reported;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(SelectShipTest, OnlyTheKindsWithACountAreChosenAndAMovedRowReportsTheWholeSelection) {
  auto list = OpenList();
  ASSERT_TRUE(list);
  // Kept by the test so that changes made by the rows can be seen through the shared entries.
  const UiSelectShip::Selection selections{Make(101, 50, 0), Make(102, 20, 5)};
  list->Set(selections);
  ASSERT_EQ(list->shipSliders().size(), 2u);
  // Kind 101 has quantity 0 and is left out of the result, though it keeps its row.
  EXPECT_EQ(Ids(list->GetProcessedResult()), (std::vector<int32_t>{102}));
  EXPECT_TRUE(reported.empty()) << "setting the rows reports nothing";

  auto first = list->shipSliders()[0];
  auto second = list->shipSliders()[1];
  // The row holds the very entry passed in, not a copy, which is what makes the check on
  // selections[0] below work.
  EXPECT_EQ(first->current(), selections[0]);
  EXPECT_EQ(first->slider()->max_value, 50);
  EXPECT_EQ(first->slider()->valueLong(), 0);
  EXPECT_EQ(second->slider()->max_value, 20);
  EXPECT_EQ(second->slider()->valueLong(), 5);
  EXPECT_EQ(first->_iconShip->ShipId(), 101);
  EXPECT_EQ(second->_iconShip->ShipId(), 102);

  first->SetValue(10);
  EXPECT_EQ(selections[0]->quantity, 10);
  ASSERT_EQ(reported.size(), 1u);
  // Only the row of 101 moved, but the report carries both kinds: listeners get the whole
  // selection and need not merge changes.
  EXPECT_EQ(reported[0], (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(reports[0], &list->current()) << "the live list, not a copy";
  // With its count now at 10, kind 101 joins the chosen kinds.
  EXPECT_EQ(Ids(list->GetProcessedResult()), (std::vector<int32_t>{101, 102}));

  // The player's tap on the plus button goes the same way, once the owner
  // has laid the list out.
  list->_listView->Refresh();
  Tap(first->slider()->btn_plus);
  // One tap is one step, 10 to 11, and brings exactly one more report.
  EXPECT_EQ(selections[0]->quantity, 11);
  EXPECT_EQ(reported.size(), 2u);
}

TEST_F(SelectShipTest, ASetValueIsClampedToTheRowsRangeAndAnUnchangedValueReportsNothing) {
  auto list = OpenList();
  list->Set({Make(101, 50, 0), Make(102, 20, 5)});
  auto second = list->shipSliders()[1];
  struct Case {
    int value;
    int64_t quantity;
    size_t reports;
  };
  // The cases run in sequence on one row with range 0 to 20, starting at 5, and the last number is
  // the running total of reports. 99 is clamped to 20 and reported; 20 is then no change. -3 is
  // clamped to 0 and reported; 0 is no change; 7 is the third report. Reordering the cases changes
  // the expected totals.
  const Case cases[] = {{99, 20, 1}, {20, 20, 1}, {-3, 0, 2}, {0, 0, 2}, {7, 7, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    second->SetValue(c.value);
    EXPECT_EQ(second->current()->quantity, c.quantity);
    EXPECT_EQ(reported.size(), c.reports);
  }
  // A count set above the range is shown clamped, its own number kept until the row moves.
  auto over = Make(101, 4, 9);
  list->Set({over});
  EXPECT_EQ(list->shipSliders()[0]->slider()->valueLong(), 4);
}

TEST_F(SelectShipTest, AKindWithoutAShipRowOrAShipRecordStillGetsARow) {
  // The table lookup is by the entry's id alone; an id without a row gives null rather than
  // failing.
  EXPECT_TRUE(Make(101, 1, 0)->tableItem());
  EXPECT_FALSE(Make(555, 1, 0)->tableItem());
  auto list = OpenList();
  list->Set({Make(555, 3, 1), Make(7, 2, 0)});
  // Neither kind is skipped: a missing table row or ship record affects the lookup, not the number
  // of rows.
  ASSERT_EQ(list->shipSliders().size(), 2u);
  EXPECT_EQ(list->shipSliders()[0]->_iconShip->ShipId(), 555);
  EXPECT_EQ(list->shipSliders()[1]->_iconShip->ShipId(), 7) << "no record of ship 7: the kind's own key";
  EXPECT_EQ(Ids(list->GetProcessedResult()), (std::vector<int32_t>{555}));
}

TEST_F(SelectShipTest, ASecondSetAddsRowsAndKeepsOnlyTheNewSelection) {
  auto list = OpenList();
  list->Set({Make(101, 50, 1), Make(102, 20, 5)});
  // A copy, because the next Set() puts the new rows in the list's own collection.
  const auto kept = list->shipSliders();
  list->Set({Make(7, 3, 3)});
  // Set() does not empty the list view: the two earlier rows stay in it and the new one makes
  // three, while shipSliders() and current() cover the new selection only.
  EXPECT_EQ(list->_listView->GetItemCount(), 3);
  ASSERT_EQ(list->shipSliders().size(), 1u);
  EXPECT_EQ(Ids(list->current()), (std::vector<int32_t>{7}));
  // An earlier row still reports, now with the new selection.
  kept[0]->SetValue(2);
  ASSERT_EQ(reported.size(), 1u);
  // The row moved belongs to kind 101, yet the report names 7: a row passes on whatever the list
  // currently holds, not its own entry.
  EXPECT_EQ(reported[0], (std::vector<int32_t>{7}));
}

TEST_F(SelectShipTest, RowsTheListViewHandsOutAgainReportNothingWhileTheyAreSet) {
  auto list = OpenList();
  list->Set({Make(101, 50, 1), Make(102, 20, 5)});
  const auto earlier = list->shipSliders();
  // The owner empties the list view before setting it again: its rows come back.
  list->_listView->RemoveAll();
  // The kinds swap places and their ranges change, so a pooled row that kept anything from its
  // former use would show it. The 9 is above its maximum of 4, the case where clamping the slider
  // could pass for a move and be reported.
  const UiSelectShip::Selection again{Make(102, 4, 9), Make(101, 50, 3)};
  list->Set(again);
  ASSERT_EQ(list->shipSliders().size(), 2u);
  // Either earlier row will do, since the order in which the pool hands them out is not part of
  // the rule.
  EXPECT_TRUE(list->shipSliders()[0] == earlier[0] || list->shipSliders()[0] == earlier[1]) << "a pooled row";
  EXPECT_TRUE(reported.empty()) << "setting the rows reports nothing, fresh or pooled";
  EXPECT_EQ(again[0]->quantity, 9) << "shown clamped, its own number kept until the row moves";
  EXPECT_EQ(list->shipSliders()[0]->slider()->valueLong(), 4);
  EXPECT_EQ(list->shipSliders()[1]->slider()->valueLong(), 3);
  list->shipSliders()[1]->SetValue(8);
  // The pooled row writes to the new entry, no longer to the one it held before.
  EXPECT_EQ(again[1]->quantity, 8);
  ASSERT_EQ(reported.size(), 1u);
  // The order follows the new selection, 102 first.
  EXPECT_EQ(reported[0], (std::vector<int32_t>{102, 101}));
}

// The slot is put together by hand here, without a template: an object, a root for the icon under
// it, and the UiShip component.
TEST_F(SelectShipTest, TheShipSlotKeepsOneIconAndIgnoresAKeyThatIsNoNumber) {
  auto object = Engine::SceneObject::Create("slot");
  object->AddComponent<Widgets::Widget>();
  auto root = Engine::SceneObject::Create("IconRoot");
  root->AddComponent<Widgets::Widget>();
  root->transform()->SetParent(object->transform());
  auto slot = object->AddComponent<UiShip>();
  // Set before the first SetShip(), which creates the icon and parents it to this transform.
  slot->IconRoot = root->transform();

  slot->SetShip(std::string("7"));
  auto icon = slot->IconShip();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->ShipId(), 7);
  EXPECT_EQ(icon->transform()->parent(), root->transform());

  // The whole text has to be a number that fits 32 bits: letters before or after the digit are
  // refused, and so is 3000000000, above the limit of 2147483647. A refused key leaves both the
  // icon and the slot's visibility as they were.
  for (const char* text : {"", "x7", "7x", "3000000000"}) {
    SCOPED_TRACE(text);
    slot->SetShip(std::string(text));
    EXPECT_EQ(icon->ShipId(), 7);
    EXPECT_TRUE(object->activeSelf());
  }
  // Emptying hides the whole slot object but keeps the icon, so the next SetShip() only has to
  // show the slot and give the same icon a new key.
  slot->SetEmpty();
  EXPECT_FALSE(object->activeSelf());
  slot->SetShip(101);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(slot->IconShip(), icon) << "the same icon object";
  EXPECT_EQ(icon->ShipId(), 101);
}

}  // namespace
}  // namespace SlotsTest
