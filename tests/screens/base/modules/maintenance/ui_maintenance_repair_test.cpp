// The maintenance bay's repair page opened from its template on the ships of
// the client state: the opening selection within the held resources and the
// capacity, sliders held to the capacity, select all cut down row by row, a
// repair ordered by tap that closes the page, rows of ships no longer
// destroyed dropped with the other selections kept, an empty bay, and the
// one select report per opening.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "core/time/timer.h"
#include "core/util/game/option_extension.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/ship_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/guild_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "ui/kit/element_input.h"
#include "ui/framework/ui_extension_text.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/module_page_seams.h"
#include "screens/base/modules/maintenance/ui_maintenance_repair.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/widgets/message_box.h"

namespace MaintenanceRepairTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace M = Zov::Scene::Ui::Content::Module;
using M::Maintenance::UiMaintenanceRepair;
using M::Maintenance::UiMaintenanceRepairItem;
using Engine::Ref;
using Zov::Extension::ToLocalize;
using Zov::Scene::Ui::Result;

constexpr const char* kRepairPath = "/api/user/station/ship/repair/request";
constexpr const char* kDisusePath = "/api/user/station/ship/disuse";

class MaintenanceRepairTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Open({"UiMaintenanceRepair", "MessageBox", "UiPopupSlider", "UiFrameNumberKeyPad"});
    ASSERT_TRUE(T::Manager::module_base.LoadTable(R"([{"KEY":"maintenance","UPGRADE":1}])", false));
    ASSERT_TRUE(T::Manager::module_maintenance.LoadTable(R"([{"KEY":"maintenance_02","MAX_SHIP":10}])", false));
    // Grade 3 first, then grade 1 by kind.
    ASSERT_TRUE(T::Manager::unit_ship.LoadTable(
        R"([{"KEY":101,"GRADE":1,"KIND":1,"REPAIR1":10,"REPAIR_TIME":5},
            {"KEY":102,"GRADE":1,"KIND":2,"REPAIR1":10,"REPAIR_TIME":5},
            {"KEY":301,"GRADE":3,"KIND":1,"REPAIR1":100,"REPAIR_TIME":20}])",
        false));
    auto record = std::make_shared<P::maintenance_module>();
    record->module_id = "mt";
    record->module_type = "maintenance";
    record->level = 2;
    Zov::Data::Manager::Module::Resister(record);
    Post({record});
    Mineral(1000);
    M::ModulePageSeams().ReportTriggerSelect = [this](const std::string& what) { selects.push_back(what); };
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    M::ModulePageSeams().ReportTriggerSelect = nullptr;
    T::Manager::module_base.dicData.Clear();
    T::Manager::module_maintenance.dicData.Clear();
    T::Manager::unit_ship.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }
  static void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }
  static void Mineral(int64_t amount) {
    auto r = std::make_shared<P::Resource>();
    r->mineral.resource_type = "mineral";
    r->mineral.normal = amount;
    r->gold = 100000;
    Post({r});
  }
  static void Destroyed(const std::vector<std::pair<int32_t, int32_t>>& ships) {
    std::vector<P::Ship> list;
    for (const auto& [id, count] : ships) {
      P::Ship s;
      s.ship_id = id;
      s.anchor = 5;
      s.destroyed = count;
      list.push_back(s);
    }
    Post({std::make_shared<P::Ships>(std::move(list))});
  }
  Ref<UiMaintenanceRepair> OpenPage() {
    auto page = Zov::UI_::OpenContent<UiMaintenanceRepair>(Zov::Data::Manager::Module::Get("mt"));
    StepFrames(3);
    return page;
  }
  static std::vector<Ref<UiMaintenanceRepairItem>> Rows(const Ref<UiMaintenanceRepair>& page) {
    std::vector<Ref<UiMaintenanceRepairItem>> rows;
    for (int i = 0; i < page->scrollview->ItemCount(); ++i) {
      auto object = page->scrollview->GetSceneObjectByIndex(i);
      if (object) rows.push_back(object->GetComponent<UiMaintenanceRepairItem>());
    }
    return rows;
  }
  static bool Gray(const Ref<DevKit_::Button_::ElementButton>& b) { return b->grayScaler && b->grayScaler->isGray(); }
  // The page opened on five destroyed ships of one type: its one row.
  Ref<UiMaintenanceRepairItem> OneRowOfFive() {
    Destroyed({{101, 5}});
    auto page = OpenPage();
    auto rows = page ? Rows(page) : std::vector<Ref<UiMaintenanceRepairItem>>();
    return rows.size() == 1 ? rows[0] : Ref<UiMaintenanceRepairItem>();
  }

  std::vector<std::string> selects;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
};

TEST_F(MaintenanceRepairTest, OpeningSelectsWhatTheResourcesPayBestGradesFirstAndRepairsByTap) {
  Destroyed({{101, 30}, {301, 4}, {102, 2}});
  auto page = OpenPage();
  ASSERT_TRUE(page && page->IsOpened());
  EXPECT_EQ(page->_destroyShipList, (std::vector<int32_t>{301, 101, 102}));
  auto rows = Rows(page);
  ASSERT_EQ(rows.size(), 3u);
  // 1000 mineral: four grade-3 ships (400), then six of 101 (60) fill the capacity of 10.
  EXPECT_EQ(page->_dicSelectShips[301], 4);
  EXPECT_EQ(page->_dicSelectShips[101], 6);
  EXPECT_EQ(page->_totalSelectCount, 10);
  EXPECT_EQ(page->labelRepairCount->text(), "[FFDB41]36[-] / 10") << "more destroyed than the capacity";
  EXPECT_EQ(page->labelSelectShipCount->text(), "10");
  EXPECT_EQ(selects, std::vector<std::string>{"CanRepairShip"}) << "reported once a payable selection is found";
  EXPECT_FALSE(Gray(page->buttonRepair));

  // A slider cannot push the total past the capacity.
  rows[2]->slider->value(2);
  StepFrames(1);
  EXPECT_EQ(page->_dicSelectShips[102], 0) << "the others already fill the capacity";
  EXPECT_EQ(rows[2]->slider->value(), 0);
  rows[1]->slider->value(3);
  rows[2]->slider->value(2);
  StepFrames(1);
  EXPECT_EQ(page->_dicSelectShips[102], 2);
  EXPECT_EQ(page->_totalSelectCount, 9);
  EXPECT_EQ(selects.size(), 1u) << "only the first refresh after opening reports";

  TakeCalls();
  answers[kRepairPath] = R"({"status":0})";
  Tap(page->buttonRepair);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_NE(bodies.back().find(R"("module_id":"mt")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("is_use_gold":0)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("301":4)"), std::string::npos) << bodies.back();
  EXPECT_FALSE(page->IsOpened()) << "closed on success";
}

TEST_F(MaintenanceRepairTest, SelectAllIsCutDownToTheCapacityAsRowsFill) {
  Destroyed({{301, 8}, {101, 30}});
  Mineral(0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_totalSelectCount, 0) << "nothing payable";
  EXPECT_TRUE(selects.empty());
  Tap(page->buttonSelect);
  // The first row filled meets 30 other ships against a capacity of 10 and
  // is cut to 0; the next then takes the whole capacity.
  EXPECT_EQ(page->_dicSelectShips[301], 0);
  EXPECT_EQ(page->_dicSelectShips[101], 10);
  EXPECT_EQ(page->_totalSelectCount, 10);
  for (const auto& [id, count] : page->_dicSelectShips) EXPECT_GE(count, 0) << id;
  EXPECT_TRUE(Gray(page->buttonRepair)) << "resources are short";
  EXPECT_FALSE(Gray(page->buttonRepairGold));
}

// Destroyed counts are the server's: their totals are summed in 64 bits, and
// a select-all of huge counts is still cut down to the capacity.
TEST_F(MaintenanceRepairTest, HugeDestroyedCountsAreSummedWithoutWrapping) {
  Destroyed({{301, 2'000'000'000}, {101, 2'000'000'000}});
  Mineral(0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelRepairCount->text(), "[FFDB41]4,000,000,000[-] / 10");
  Tap(page->buttonSelect);
  EXPECT_EQ(page->labelSelectShipCount->text(), "10");
  for (const auto& [id, count] : page->_dicSelectShips) EXPECT_GE(count, 0) << id;
}

TEST_F(MaintenanceRepairTest, AShipNoLongerDestroyedLeavesTheListAndTheOthersKeepTheirCounts) {
  Destroyed({{301, 2}, {101, 3}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_dicSelectShips[101], 3);
  Destroyed({{101, 3}, {301, 0}});
  StepFrames(3);
  EXPECT_EQ(page->_destroyShipList, std::vector<int32_t>{101});
  EXPECT_EQ(page->_dicSelectShips.count(301), 0u);
  EXPECT_EQ(page->_dicSelectShips[101], 3);
  EXPECT_EQ(Rows(page).size(), 1u);
}

TEST_F(MaintenanceRepairTest, AnEmptyBayShowsItsNoticeAndGreysEveryAction) {
  Destroyed({{101, 0}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->widgetEmtpy->sceneObject()->activeSelf());
  EXPECT_EQ(page->scrollview->ItemCount(), 0);
  EXPECT_TRUE(Gray(page->buttonSelect));
  EXPECT_TRUE(Gray(page->buttonRepairGold));
  EXPECT_TRUE(Gray(page->buttonRepair));
  EXPECT_EQ(page->labelRepairTime->text(), "");
  EXPECT_TRUE(selects.empty());
}

// A council ability that shortens repairs, coming into force while the page
// is open, redraws the repair time of the same selection.
TEST_F(MaintenanceRepairTest, ACouncilAbilityArrivingWhileOpenRedrawsTheRepairTime) {
  constexpr int64_t kNow = 2'000'000'000;
  constexpr int32_t kSector = 12;
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
  auto account = std::make_shared<P::Account>();
  account->account_id = "me";
  account->server_id = kSector;
  Post({account});
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(R"([{"KEY":100,"ABILITY":"repair_time","TYPE":"all","TARGET":"none"}])",
                                                 false));
  ASSERT_TRUE(T::Manager::skill_ability_council.LoadTable(R"([{"KEY":2,"ABILITY_KEY":100,"VALUE":50}])", false));
  ASSERT_TRUE(T::Manager::council_hall.LoadTable(R"([{"KEY":201,"ABILITY_KEY":2}])", false));
  Destroyed({{101, 4}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  const int32_t before = page->_totalSeconds;
  ASSERT_GT(before, 0);
  const std::string shown = page->labelRepairTime->text();

  P::CouncilAbilityData running;
  running.start_time = static_cast<int32_t>(kNow - 5);
  running.end_time = static_cast<int32_t>(kNow + 600);
  Post({std::make_shared<P::CouncilAbilityInfo>(std::map<std::string, P::CouncilAbilityData>{{"201", running}},
                                                kSector)});
  StepFrames(1);
  EXPECT_LT(page->_totalSeconds, before);
  EXPECT_NE(page->labelRepairTime->text(), shown);
  EXPECT_EQ(page->labelRepairTime->text(),
            Zov::Scene::Ui::Extension::ToDHMS(Engine::TimeSpan::FromSecondsWhole(page->_totalSeconds)));
  T::Manager::ability_base.dicData.Clear();
  T::Manager::skill_ability_council.dicData.Clear();
  T::Manager::council_hall.dicData.Clear();
}

// With more destroyed kinds than the list shows, a row's count field brings
// the row to the middle of the list once the keypad stands.
TEST_F(MaintenanceRepairTest, ARowWhoseCountTheKeypadEditsIsBroughtToTheMiddle) {
  std::string kinds = "[";
  std::vector<std::pair<int32_t, int32_t>> destroyed;
  for (int32_t key = 500; key < 512; ++key) {
    kinds += std::string(key == 500 ? "" : ",") + R"({"KEY":)" + std::to_string(key) +
             R"(,"GRADE":1,"KIND":1,"REPAIR1":1,"REPAIR_TIME":1})";
    destroyed.emplace_back(key, 1);
  }
  ASSERT_TRUE(T::Manager::unit_ship.LoadTable(kinds + "]", false));
  Destroyed(destroyed);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  auto rows = Rows(page);
  ASSERT_GE(rows.size(), 4u);
  auto panel = page->scrollview->GetComponent<Widgets::Panel>();
  ASSERT_TRUE(panel);
  auto row = rows[3];
  auto offMiddle = [&] {
    const Engine::Vector3 local = panel->transform()->InverseTransformPoint(row->transform()->position());
    return std::abs(local.y - panel->finalClipRegion().y);
  };
  const float before = offMiddle();
  auto input = row->slider->Input();
  ASSERT_TRUE(input);
  Tap(input);
  StepFrames(40);
  EXPECT_LT(offMiddle(), before / 2) << before << " -> " << offMiddle();
}

// Clearing the selection leaves nothing to time or pay: an empty time and a
// price of 0; the repair buttons grey.
TEST_F(MaintenanceRepairTest, AClearedSelectionShowsNoTimeAndNoPrice) {
  Destroyed({{101, 3}});
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_totalSelectCount, 3);
  ASSERT_NE(page->labelRepairTime->text(), "");
  EXPECT_EQ(page->labelSelect->text(), ToLocalize(102522)) << "all selected: the button clears";
  Tap(page->buttonSelect);
  EXPECT_EQ(page->_totalSelectCount, 0);
  EXPECT_EQ(page->labelRepairTime->text(), "");
  EXPECT_EQ(page->_repairInstantCost, 0);
  EXPECT_EQ(page->labelRepairGoldValue->text(), "0");
  EXPECT_EQ(page->labelSelect->text(), ToLocalize(101620));
  EXPECT_TRUE(Gray(page->buttonRepair));
  EXPECT_TRUE(Gray(page->buttonRepairGold));
}

// A repair the server refuses leaves the page open on its selection.
TEST_F(MaintenanceRepairTest, ARefusedRepairLeavesThePageOpen) {
  Destroyed({{101, 3}});
  answers[kRepairPath] = R"({"status":1})";
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  Tap(page->buttonRepair);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_TRUE(page->IsOpened());
  EXPECT_EQ(page->_totalSelectCount, 3);
}

// A row's scrap asks how many (1 to the destroyed count), then asks again;
// only Yes sends the count chosen, for the destroyed ships of that type.
TEST_F(MaintenanceRepairTest, ScrappingAsksHowManyThenWhetherAndSendsTheCountOnYes) {
  auto row = OneRowOfFive();
  ASSERT_TRUE(row);
  using Slider = Zov::Scene::Ui::Content::Popup::UiPopupSlider;
  TakeCalls();
  for (const Result answer : {Result::No, Result::Yes}) {
    SCOPED_TRACE(static_cast<int>(answer));
    Tap(row->buttonDestroy);
    StepFrames(25);
    auto popup = Zov::UI_::GetTopPopup<Slider>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->labelTitle->text(), ToLocalize(101773));
    EXPECT_EQ(popup->slider->max(), 5);
    EXPECT_EQ(popup->slider->value(), 1);
    ASSERT_TRUE(popup->slider->ButtonPlus());
    Tap(popup->slider->ButtonPlus());
    Tap(popup->slider->ButtonPlus());
    const size_t boxes = ui->boxes.size();
    Tap(popup->buttonRight);
    StepFrames(25);
    ASSERT_EQ(ui->boxes.size(), boxes + 1);
    EXPECT_EQ(ui->boxes.back().message, ToLocalize(102471));
    EXPECT_TRUE(TakeCalls().empty()) << "nothing before the question's answer";
    ui->CloseLast(answer);
    Settle();
  }
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kDisusePath});
  EXPECT_NE(bodies.back().find(R"("state":1)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("ship_id":"101")"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("disuse_count":3)"), std::string::npos) << bodies.back();
}

// The repair paid in gold asks first while the player keeps the gold
// question on (else it goes at once), and leaves the page open: it redraws
// from the ships and resources its answer brings.
TEST_F(MaintenanceRepairTest, TheGoldRepairAsksWhenTheQuestionIsOnAndLeavesThePageOpen) {
  const bool before = Zov::OptionExtension::IsOn(Zov::Data::SystemOptionType::ui_showusecreditpopup);
  // A day past any tick of the daily check.
  Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(int64_t{2'000'000'000}));
  for (const bool ask : {false, true}) {
    SCOPED_TRACE(ask);
    Destroyed({{101, 3}});  // the answer before has taken the repaired ships
    Zov::OptionExtension::Set(Zov::Data::SystemOptionType::ui_showusecreditpopup, ask);
    auto page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_FALSE(Gray(page->buttonRepairGold));
    TakeCalls();
    Tap(page->buttonRepairGold);
    StepFrames(25);
    if (ask) {
      EXPECT_TRUE(TakeCalls().empty()) << "nothing before the box";
      auto box = Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
      ASSERT_TRUE(box);
      Tap(box->buttonGold);
    }
    Settle();
    ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
    EXPECT_NE(bodies.back().find(R"("is_use_gold":1)"), std::string::npos) << bodies.back();
    EXPECT_NE(bodies.back().find(R"("101":3)"), std::string::npos) << bodies.back();
    EXPECT_TRUE(page->IsOpened());
    page->Close();
    StepFrames(3);
  }
  Zov::OptionExtension::Set(Zov::Data::SystemOptionType::ui_showusecreditpopup, before);
}

// While a count is typed, a press on one of the page's buttons keeps the
// count's field in its edit (the keypad up) instead of ending it first, and
// the repair goes with the count typed.
TEST_F(MaintenanceRepairTest, APressOnThePagesButtonsKeepsTheCountBeingTyped) {
  auto row = OneRowOfFive();
  ASSERT_TRUE(row);
  auto page = Zov::UI_::GetTopContent<UiMaintenanceRepair>();
  ASSERT_TRUE(page);
  auto input = row->slider->Input();
  ASSERT_TRUE(input);
  Tap(input);
  StepFrames(40);
  ASSERT_TRUE(input->IsFocus());
  Type(input, "2");
  StepFrames(1);
  ASSERT_EQ(page->_dicSelectShips[101], 2);
  TakeCalls();
  answers[kRepairPath] = R"({"status":0})";
  const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(page->buttonRepair->transform()->position());
  Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
  StepFrame(0.05);
  EXPECT_TRUE(input->IsFocus()) << "the press leaves the count in its edit";
  Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
  StepFrames(3);
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kRepairPath});
  EXPECT_NE(bodies.back().find(R"("101":2)"), std::string::npos) << bodies.back();
}

}  // namespace
}  // namespace MaintenanceRepairTest
