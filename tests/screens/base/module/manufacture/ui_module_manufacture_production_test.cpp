// The manufacture's production page opened from its template on the
// station's manufacture module, driven by the finger: a part dragged from the
// grade grid onto the production slot or a reserve slot sends the add or the
// change (or the no-free-slot toast), the reserve slots show locked, free,
// empty and filled states, their unlock asks the right box, and the finish
// with gold goes through its popup.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "core/time/timer.h"
#include "data/records/fleet_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/local/toast_message.h"
#include "platform/engine/input.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/locker/ui_locker_inventory.h"
#include "screens/base/module/manufacture/popup/ui_popup_manufacture.h"
#include "screens/base/module/manufacture/ui_manufacture_drag_drop_item.h"
#include "screens/base/module/manufacture/ui_module_manufacture_production.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/framework/ui_facade.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "ui/widgets/common/common_fixture.h"
#include "ui/widgets/icons/ui_icon.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/item_popups/item_popups_fixture.h"
#include "ui/widgets/message_box.h"

namespace ManufactureProductionTest {
namespace {

namespace P = Zov::Data::Source::Packet;
namespace T = Zov::Table;
namespace M = Zov::Scene::Ui::Content::Module::Manufacture;
using Engine::Ref;
using M::UiModuleManufactureProduction;
using Zov::Extension::ToLocalize;

constexpr const char* kAddPath = "/api/user/station/manufacture/add";
constexpr const char* kChangePath = "/api/user/station/manufacture/change";
constexpr const char* kOpenSlotPath = "/api/user/station/manufacture/openslot";
constexpr const char* kReceivePath = "/api/user/station/manufacture/receive";
constexpr int64_t kNow = 1'000'000;

class ManufactureProductionTest : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // Parts and slots show pooled item icons made from their templates.
    UiWidgetsTest::UseGameFrameAssets();
    Open({"UiModuleManufactureProduction", "MessageBox", "UiPopupManufactureUseGold", "UiPopupManufactureResearchCheck",
          "UiLockerInventory", "UiLockerMaterials"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(T::Manager::item_base.LoadTable(
        R"([{"KEY":170101,"KIND":17,"GRADE":1,"CODE":1701},{"KEY":170201,"KIND":17,"GRADE":1,"CODE":1702},
            {"KEY":170301,"KIND":17,"GRADE":1,"CODE":1703},{"KEY":170102,"KIND":17,"GRADE":2,"CODE":1701}])",
        false));
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"MAKE_PARTS_SLOT_DEFAULT","VALUE":"5"},{"KEY":"MAKE_PARTS_SLOT_OPEN_CREDITS","VALUE":"100"},
            {"KEY":"MAKE_PARTS_1GRADE_TIME","VALUE":"600"},{"KEY":"MAKE_PARTS_2GRADE_RATE","VALUE":"150"},
            {"KEY":"GOLD_COST_PER_MINUTE","VALUE":"0.1"}])",
        false));
    Manufacture({}, 0);
  }
  void TearDown() override {
    Zov::Data::Manager::Task::UnresisterAll();
    T::Manager::item_base.dicData.Clear();
    T::Manager::game_config.dicData.Clear();
    T::Manager::ability_base.dicData.Clear();
    Zov::Scene::Ui::UiIcon::ClearIconPool();
    CommonFixture::TearDown();
  }
  static void Manufacture(const std::vector<int32_t>& queued, int32_t openSlots) {
    auto record = std::make_shared<P::manufacture_module>();
    record->module_id = "mf";
    record->module_type = "manufacture";
    record->level = 1;
    record->reserve_items = queued;
    record->reserve_slot_count = openSlots;
    Zov::Data::Manager::Module::Resister(record);
    Zov::Data::Manager::UpdateSourceData({record});
  }
  // A production started a minute ago that ends `left` seconds from now,
  // `shortened` seconds earlier than it first would have.
  static void Producing(int32_t part, int64_t left = 540, int64_t shortened = 0) {
    auto task = std::make_shared<P::manufactureTaskNet>();
    task->task_id = "make-1";
    task->task_type = "manufacture";
    task->owner_module_id = "mf";
    task->item_key = part;
    task->time_start = kNow - 60;
    task->time_end = kNow + left;
    task->origin_end_time = kNow + left + shortened;
    Zov::Data::Manager::Task::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
  }
  Ref<UiModuleManufactureProduction> OpenPage(int32_t focus = 0) {
    auto module = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::manufacture);
    auto page = Zov::UI_::OpenContent<UiModuleManufactureProduction>(module);
    if (page) page->SetContent(module, focus);
    StepFrames(3);
    return page;
  }
  Engine::Vector2 Screen(const Engine::Ref<Engine::Transform>& t) {
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(t->position());
    return {p.x, p.y};
  }
  // A finger drags the grid's part at `index` onto `target` and lifts there.
  void DragPart(const Ref<UiModuleManufactureProduction>& page, size_t index, const Ref<Engine::Transform>& target) {
    const auto start = Screen(page->PartItems().at(index)->transform());
    Engine::Input::BeginTouch(0, start);
    StepFrame(0.02);
    Engine::Input::MoveTouch(0, start + Engine::Vector2{40, 0});
    StepFrame(0.02);
    Engine::Input::MoveTouch(0, Screen(target));
    StepFrame(0.02);
    StepFrame(0.02);
    Engine::Input::EndTouch(0, Screen(target));
    StepFrames(2);
  }
  static std::string SlotState(const Ref<M::UiReserveManufactureItem>& slot) {
    if (slot->HasReserve()) return std::to_string(slot->ItemData()->KEY);
    if (slot->IsLock()) return slot->labelFree->sceneObject()->activeSelf() ? "free" : "locked";
    return "empty";
  }
  Ref<Zov::Scene::Ui::Content::Popup::MessageBox> TopBox() {
    return Zov::UI_::GetTopPopup<Zov::Scene::Ui::Content::Popup::MessageBox>();
  }
};

TEST_F(ManufactureProductionTest, TheGridTheReserveSlotsAndTheFocus) {
  Manufacture({170201}, 2);
  auto page = OpenPage(1703);
  ASSERT_TRUE(page && page->IsOpened());
  // The grade-1 parts in table order, the focused one marked once.
  ASSERT_EQ(page->PartItems().size(), 3u);
  EXPECT_EQ(page->PartItems()[0]->TableItem()->KEY, 170101);
  EXPECT_FALSE(page->PartItems()[0]->spriteFocus->sceneObject()->activeSelf());
  EXPECT_TRUE(page->PartItems()[2]->spriteFocus->sceneObject()->activeSelf());
  // Five by the setting, less one: the queued part, an open empty slot, two locked.
  std::vector<std::string> states;
  for (const auto& slot : page->ReserveSlots()) states.push_back(SlotState(slot));
  EXPECT_EQ(states, (std::vector<std::string>{"170201", "empty", "locked", "locked"}));
  // The grid's parts and the queued part are shown on pooled item icons.
  auto icon = page->PartItems()[0]->itemManufactureIcon();
  ASSERT_TRUE(icon && icon->TableItem());
  EXPECT_EQ(icon->TableItem()->KEY, 170101);
  auto queued = page->ReserveSlots()[0]->Item();
  ASSERT_TRUE(queued && queued->TableItem());
  EXPECT_EQ(queued->TableItem()->KEY, 170201);

  // No slot open yet: the first shows the free label, and its tap offers the free box.
  page->Close();
  StepFrames(2);
  Manufacture({}, 0);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(SlotState(page->ReserveSlots()[0]), "free");
  TakeCalls();
  Tap(page->ReserveSlots()[0]->Button);
  ASSERT_EQ(ui->BoxMessages(), std::vector<std::string>{ToLocalize(UiModuleManufactureProduction::kTextUnlock)});
  ui->CloseLast(Zov::Scene::Ui::Result::Yes);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kOpenSlotPath});
}

TEST_F(ManufactureProductionTest, AnOpenSlotBeyondTheFreeOneCostsGoldBySteps) {
  Manufacture({}, 3);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(SlotState(page->ReserveSlots()[3]), "locked");
  Tap(page->ReserveSlots()[3]->Button);
  auto box = TopBox();
  ASSERT_TRUE(box) << "the use-gold box";
  EXPECT_NE(box->labelGoldCount ? box->labelGoldCount->text().find("300") : std::string::npos, std::string::npos)
      << "three open slots: three steps of the price";
}

// The price step is a table's number and the open count the server's: their
// product is held to the int's range, never a wrapped or negative price.
TEST_F(ManufactureProductionTest, TheUnlockPriceIsHeldToTheIntsRange) {
  ASSERT_TRUE(T::Manager::game_config.LoadTable(
      R"([{"KEY":"MAKE_PARTS_SLOT_DEFAULT","VALUE":"5"},{"KEY":"MAKE_PARTS_SLOT_OPEN_CREDITS","VALUE":"2147483647"}])",
      false));
  Manufacture({}, 3);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(SlotState(page->ReserveSlots()[3]), "locked");
  Tap(page->ReserveSlots()[3]->Button);
  auto box = TopBox();
  ASSERT_TRUE(box && box->labelGoldCount) << "the use-gold box";
  EXPECT_NE(box->labelGoldCount->text().find("2,147,483,647"), std::string::npos) << box->labelGoldCount->text();
}

// Reserve slots: the setting, plus the slot bonus truncated toward zero (a
// float summed from the server's abilities), less one; no slot below one.
TEST_F(ManufactureProductionTest, TheReserveSlotsAreTheSettingAndTheTruncatedBonusLessOne) {
  ASSERT_TRUE(T::Manager::ability_base.LoadTable(
      R"([{"KEY":9141,"ABILITY":"extra_slot","TYPE":"all","TARGET":"none"}])", false));
  struct Case {
    int32_t setting;
    float bonus;
    size_t slots;
  };
  const Case cases[] = {
      {4, 1.9f, 4},
      {4, -1.9f, 2},
      {1, 0.0f, 0},
      {5, std::numeric_limits<float>::quiet_NaN(), 4},  // no number: no bonus
      {5, -1e20f, 0},
      {std::numeric_limits<int32_t>::min(), 0.0f, 0},  // the sum does not wrap to a huge count
  };
  int round = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(T::Manager::game_config.LoadTable(
        R"([{"KEY":"MAKE_PARTS_SLOT_DEFAULT","VALUE":")" + std::to_string(c.setting) +
            R"("},{"KEY":"MAKE_PARTS_SLOT_OPEN_CREDITS","VALUE":"100"}])",
        false));
    P::StationBuff buff;
    buff.id = "slots " + std::to_string(++round);  // a buff of its own: the last one is dropped
    buff.ability_key = 9141;
    buff.ability_value = c.bonus;
    buff.end_time = 2'000'000'000;
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::StationBuffs>(std::vector<P::StationBuff>{buff})});
    auto page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->ReserveSlots().size(), c.slots) << c.setting << " + " << c.bonus;
    page->Close();
    StepFrames(2);
  }
}

// A finish price from the remaining time held to the int's range: a
// production ending beyond it costs the most, not a wrapped price.
TEST_F(ManufactureProductionTest, FinishingAProductionBeyondTheIntsRangeOfSecondsAsksTheMostGold) {
  auto task = std::make_shared<P::manufactureTaskNet>();
  task->task_id = "make-far";
  task->task_type = "manufacture";
  task->owner_module_id = "mf";
  task->item_key = 170101;
  task->time_start = kNow - 60;
  task->time_end = kNow + 3'000'000'000;
  task->origin_end_time = task->time_end;
  Zov::Data::Manager::Task::Register(task);
  Zov::Data::Manager::UpdateSourceData({task});
  Manufacture({}, 0);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->buttonProgressImmediatly->sceneObject()->activeSelf());
  Tap(page->buttonProgressImmediatly);
  auto popup = Zov::UI_::GetTopPopup<M::Popup::UiPopupManufactureUseGold>();
  ASSERT_TRUE(popup) << "the finish-with-gold popup";
  const int32_t most = Zov::Data::Formula::Common::CalculateTimeToCredit(std::numeric_limits<int32_t>::max());
  ASSERT_GT(most, 0);
  ASSERT_TRUE(popup->labelGoldValue);
  const std::string shown = popup->labelGoldValue->text(), count = Zov::Scene::Ui::Extension::ToCount(most, 1);
  EXPECT_NE(shown.find(count), std::string::npos) << shown;
  EXPECT_EQ(shown.find("-" + count), std::string::npos) << "a wrapped, negative price: " << shown;
}

TEST_F(ManufactureProductionTest, DroppedPartsSendTheAddOrTheChangeOrAreRefused) {
  // Idle: a part dropped on the production slot starts it.
  auto page = OpenPage();
  ASSERT_TRUE(page);
  TakeCalls();
  DragPart(page, 0, page->uiframeProgressDropSlot->transform());
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kAddPath});
  EXPECT_NE(bodies.back().find(R"("item_key":"170101")"), std::string::npos) << bodies.back();

  // Producing with the one open slot full and locked slots left: the toast, nothing sent.
  page->Close();
  StepFrames(2);
  Producing(170301);
  Manufacture({170201}, 1);
  page = OpenPage();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->labelProgressName->text(), T::Manager::item_base.GetItem(170301)->NAME());
  EXPECT_TRUE(page->buttonProgressImmediatly->sceneObject()->activeSelf());
  TakeCalls();
  ui->toasts.clear();
  DragPart(page, 1, page->uiframeMainProgressDropSlot->transform());
  Settle();
  EXPECT_TRUE(TakeCalls().empty());
  EXPECT_EQ(ui->toasts, std::vector<std::string>{ToLocalize(UiModuleManufactureProduction::kTextNoFreeSlot)});

  // Onto the filled reserve slot: the change of that slot.
  DragPart(page, 2, page->ReserveSlots()[0]->transform());
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kChangePath});
  EXPECT_NE(bodies.back().find(R"("slot_num":0)"), std::string::npos) << bodies.back();
  EXPECT_NE(bodies.back().find(R"("item_key":"170301")"), std::string::npos) << bodies.back();
}

// The bar of a production that was sped up starts part-filled: it runs over
// the first planned time, and the time taken off counts as passed. The end
// of the countdown is received a second later, when the server has the part
// ready, with the production toast.
TEST_F(ManufactureProductionTest, TheCountdownShowsASpeedUpAndItsEndIsReceivedASecondLater) {
  Producing(170301, 2, 298);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->progressbar);
  ASSERT_TRUE(page->progressbar->sceneObject()->activeSelf());
  // 60 s passed and 298 s taken off of 360 s planned.
  EXPECT_NEAR(page->progressbar->fraction(), (60.0 + 298.0) / 360.0, 0.01);
  namespace Toast = Zov::Data::Local::ToastMessage;
  Toast::ToastMessage::RemoveData<Zov::Scene::Ui::Content::ToastMessage::ToastMessageGetManufactureProduction::Data>();
  TakeCalls();
  StepFrame(1.0);
  StepFrame(1.0);
  StepFrame(0.5);
  Settle();
  EXPECT_TRUE(TakeCalls().empty()) << "nothing is received at the end itself";
  StepFrame(0.6);
  Settle();
  EXPECT_EQ(TakeCalls(), std::vector<std::string>{kReceivePath});
  EXPECT_TRUE(
      Toast::ToastMessage::GetData<Zov::Scene::Ui::Content::ToastMessage::ToastMessageGetManufactureProduction::Data>())
      << "the production toast";
}

// While a part is dragged, a production running, the first open empty slot
// previews it when the part hovers an empty or locked slot; over a filled
// slot there is no preview, and leaving clears it.
TEST_F(ManufactureProductionTest, AHoveringPartIsPreviewedInTheFirstOpenEmptySlot) {
  Producing(170301);
  Manufacture({170201}, 2);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->ReserveSlots().size() == 4u);
  auto preview = [&page](size_t slot) {
    auto icon = page->ReserveSlots()[slot]->Item();
    auto grey = icon ? icon->sceneObject()->GetComponent<XUIGrayScaler>() : Engine::Ref<XUIGrayScaler>();
    return icon && icon->TableItem() && grey && grey->isGray() ? icon->TableItem()->KEY : 0;
  };
  struct Case {
    const char* name;
    size_t over;
    int32_t index;
  };
  const Case cases[] = {{"over the filled slot", 0, -1}, {"over the empty slot", 1, 1}, {"over a locked slot", 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = Screen(page->PartItems().at(0)->transform());
    const auto over = Screen(page->ReserveSlots()[c.over]->transform());
    Engine::Input::BeginTouch(0, start);
    StepFrame(0.02);
    Engine::Input::MoveTouch(0, start + Engine::Vector2{40, 0});
    StepFrame(0.02);
    Engine::Input::MoveTouch(0, over);
    StepFrame(0.02);
    StepFrame(0.02);
    EXPECT_EQ(page->ReserveIndex(), c.index);
    EXPECT_EQ(preview(1), c.index == 1 ? 170101 : 0);
    // Off every slot again, then lifted there: the preview goes, nothing is sent.
    Engine::Input::MoveTouch(0, start);
    StepFrame(0.02);
    StepFrame(0.02);
    EXPECT_EQ(page->ReserveIndex(), -1);
    EXPECT_EQ(preview(1), 0);
    Engine::Input::EndTouch(0, start);
    StepFrames(2);
  }
}

// A reserve slot's put effect plays when a part is put in it, not as the
// slot is first made: a fresh page shows no flash over its slots.
TEST_F(ManufactureProductionTest, AReserveSlotsPutEffectPlaysOnlyWhenAPartIsPutThere) {
  Producing(170301);
  Manufacture({170201}, 2);
  auto page = OpenPage();
  ASSERT_TRUE(page && page->ReserveSlots().size() >= 2u);
  auto putAlpha = [](const Ref<M::UiReserveManufactureItem>& slot) {
    for (const auto& child : slot->sceneObject()->GetComponentsInChildren<Engine::Transform>(true)) {
      if (child->sceneObject()->name() == "put") return child->sceneObject()->GetComponent<Widgets::Sprite>()->color.a;
    }
    return -1.f;
  };
  StepFrame(0.1);
  for (const auto& slot : page->ReserveSlots()) EXPECT_EQ(putAlpha(slot), 0.f) << "a flash over a slot nothing was put in";
  TakeCalls();
  DragPart(page, 0, page->ReserveSlots()[0]->transform());
  Settle();
  ASSERT_EQ(TakeCalls(), std::vector<std::string>{kChangePath});
  StepFrame(0.05);
  EXPECT_GT(putAlpha(page->ReserveSlots()[0]), 0.f) << "the slot the part was put in flashes";
  EXPECT_EQ(putAlpha(page->ReserveSlots()[1]), 0.f);
}

TEST_F(ManufactureProductionTest, TheTooltipTimeAndTheGradeSwitchWithoutTheResearch) {
  EXPECT_EQ(UiModuleManufactureProduction::TooltipSeconds(UiModuleManufactureProduction::EManufactureMode::Level1), 600);
  // A rate of 150 counts its whole hundreds only.
  EXPECT_EQ(UiModuleManufactureProduction::TooltipSeconds(UiModuleManufactureProduction::EManufactureMode::Level2), 600);
  auto page = OpenPage();
  ASSERT_TRUE(page);
  // Without the research the switch asks to go to it and keeps grade 1.
  page->OnClickTierup();
  StepFrames(25);
  EXPECT_TRUE(Zov::UI_::GetPopUp<M::Popup::UiPopupManufactureResearchCheck>());
  EXPECT_EQ(page->ManufactureMode(), UiModuleManufactureProduction::EManufactureMode::Level1);
}

// The tables are loaded again at each session start, and their old rows are
// freed: a part dragged after that shows its tooltip from the row the table
// holds now, not from the freed one it was drawn with.
TEST_F(ManufactureProductionTest, APartDraggedAfterTheTablesWereLoadedAgainShowsItsTooltip) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  ASSERT_FALSE(page->PartItems().empty());
  ASSERT_TRUE(T::Manager::item_base.LoadTable(
      R"([{"KEY":170101,"KIND":17,"GRADE":1,"CODE":1701},{"KEY":170201,"KIND":17,"GRADE":1,"CODE":1702},
          {"KEY":170301,"KIND":17,"GRADE":1,"CODE":1703},{"KEY":170102,"KIND":17,"GRADE":2,"CODE":1701}])",
      false));
  const auto start = Screen(page->PartItems().at(0)->transform());
  Engine::Input::BeginTouch(0, start);
  StepFrame(0.02);
  Engine::Input::MoveTouch(0, start + Engine::Vector2{40, 0});
  StepFrame(0.02);
  EXPECT_TRUE(page->widgetTooltip->sceneObject()->activeSelf()) << "the tooltip follows the drag";
  Engine::Input::EndTouch(0, start + Engine::Vector2{40, 0});
  StepFrames(2);
}

TEST_F(ManufactureProductionTest, TheLockerButtonOpensTheLockerOnItsMaterialTab) {
  auto page = OpenPage();
  ASSERT_TRUE(page);
  Tap(page->buttonLocker);
  auto locker = Zov::UI_::GetTopContent<Zov::Scene::Ui::Content::Locker::UiLockerInventory>();
  ASSERT_TRUE(locker) << "the locker";
  EXPECT_EQ(locker->CurrentType(), Zov::Scene::Ui::Content::Locker::LockerInventoryType::Material);
  ASSERT_TRUE(locker->Materials());
  EXPECT_TRUE(locker->Materials()->IsOpened());
}

}  // namespace
}  // namespace ManufactureProductionTest
