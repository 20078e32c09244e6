// The expiring items popup on the game clock: which items get a row within
// the warning window, the rows' countdowns, their rebuild once a countdown
// is over, and the jump to the inventory.
#include <gtest/gtest.h>

#include <map>

#include "../widgets_fixture.h"
#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/date_time.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_facade_seam.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/widgets/item_info/ui_popup_item_limit.h"

namespace UiWidgetsTest {
namespace {

namespace TTable = Zov::Table;
using Engine::TimeSpan;
using Zov::Data::Target::Item;
using Zov::Scene::Ui::Content::Popup::UiPopupItemLimit;
using Zov::Scene::Ui::Content::Popup::UiPopupItemLimitScrollItem;

class UiPopupItemLimitTest : public WidgetsFixture {
 protected:
  void SetUp() override {
    WidgetsFixture::SetUp();
    Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
    Vantel::Utility::Timer::Init();
    ASSERT_TRUE(TTable::Manager::game_config.LoadTable(R"([{"KEY":"LOBBY_ITEM_END_TIME_MSG","VALUE":"86400"}])", false));
    ASSERT_TRUE(TTable::Manager::item_base.LoadTable(R"([
      {"KEY": 200301, "_NAME": 100001, "_DESC": 100001}, {"KEY": 200302, "_NAME": 100003, "_DESC": 100003}])", false));
    Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      Trace(node + " " + value + (PopupPage() ? " (popup open)" : ""));
    };
    // Row icons come from the pool, which loads the icon templates through
    // the sprite cache as start-up wires it.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = kept[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
    InstallFrames({"ui_frame/UiPopupItemLimit"});
  }
  void TearDown() override {
    Zov::Data::Manager::Common::SetInventory(nullptr);
    TTable::Manager::game_config.LoadTable("[]", false);
    TTable::Manager::item_base.LoadTable("[]", false);
    WidgetsFixture::TearDown();
    Engine::WallClock::UseSystem();
  }
  // An item that expires `seconds` from now on the game clock; 0: never.
  static std::shared_ptr<Item> Expiring(int32_t id, double seconds, int32_t count = 1) {
    auto item = std::make_shared<Item>();
    item->Id = id;
    item->Count = count;
    if (seconds != 0) {
      item->ExpireTime = Vantel::Utility::Timer::Now() + TimeSpan::FromTicks(static_cast<int64_t>(seconds * 1e7));
    }
    return item;
  }
  Ref<UiPopupItemLimit> Open(const std::vector<std::shared_ptr<Item>>& items) {
    auto popup = OpenPopup<UiPopupItemLimit>();
    if (popup) popup->SetContent(items);
    StepFrames(2, 0);
    return popup;
  }
  // The live rows in index order.
  static std::vector<Ref<UiPopupItemLimitScrollItem>> Rows(const Ref<UiPopupItemLimit>& popup) {
    std::map<int, Ref<UiPopupItemLimitScrollItem>> rows;
    for (const auto& a : popup->scrollviewLimitItemList->ActivateItems()) {
      auto row = a.Instance.As<UiPopupItemLimitScrollItem>();
      if (row && row->sceneObject()->activeInHierarchy()) rows[a.Index] = row;
    }
    std::vector<Ref<UiPopupItemLimitScrollItem>> out;
    for (auto& [index, row] : rows) out.push_back(row);
    return out;
  }
  static V Shown(const Ref<UiPopupItemLimit>& popup) {
    V out;
    for (const auto& row : Rows(popup)) {
      auto icon = row->Icon();
      out.push_back(std::to_string(icon ? icon->ItemKey() : 0) + " | " + row->labelItemName->text() + " | " +
                    row->labelTimer->text());
    }
    return out;
  }
  // Frames of a tenth of a second (below the loop's longest frame, so the
  // scaled time the countdown runs on keeps up with the game clock).
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) StepFrame(0.1);
  }

  std::map<std::string, std::shared_ptr<Engine::Template>> kept;
};

TEST_F(UiPopupItemLimitTest, ListsOnlyTheItemsThatExpireWithinTheWindowInListOrder) {
  auto popup = Open({Expiring(200301, 25 * 3600.0), Expiring(200302, 23 * 3600.0), Expiring(200301, 0),
                     Expiring(777, 90.0, 5), Expiring(200301, 86400.0)});
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->labelTitle->text(), "Notice");
  EXPECT_EQ(popup->labelName->text(), "These items expire soon.");
  EXPECT_EQ(popup->labelGetItem->text(), "OK");
  // 25 hours, no time limit, and exactly the window's end get no row; an item
  // without an item_base row is listed under the fallback name.
  EXPECT_EQ(Shown(popup), (V{"200302 | Radar | 23:00:00", "777 | Not in item_base : 777 | 00:01:30"}));
  auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->labelTime->text(), "Time left");
  EXPECT_EQ(rows[0]->labelMove->text(), "Go");
  ASSERT_TRUE(rows[1]->Icon() && rows[1]->Icon()->labelCount);
  EXPECT_NE(rows[1]->Icon()->labelCount->text().find('5'), std::string::npos);  // the count on the icon
}

TEST_F(UiPopupItemLimitTest, ACountdownTicksEachSecondAndRebuildsTheRowsASecondAfterZero) {
  // The second item is past the window at the open; the rebuild after the
  // first countdown finds it within.
  auto popup = Open({Expiring(200301, 3.0), Expiring(200302, 86400.0 + 3.5)});
  ASSERT_TRUE(popup);
  EXPECT_EQ(Shown(popup), (V{"200301 | Command Center | 00:00:03"}));
  Run(1);
  EXPECT_EQ(Shown(popup), (V{"200301 | Command Center | 00:00:02"}));
  Run(2);
  EXPECT_EQ(Shown(popup), (V{"200301 | Command Center | 00:00:00"}));
  Run(0.5);  // not rebuilt yet: the countdown lasts a second longer
  EXPECT_EQ(Shown(popup).size(), 1u);
  Run(0.5);
  // The expired item stays listed with no time left; the rebuild does not run again.
  EXPECT_EQ(Shown(popup), (V{"200301 | Command Center | 00:00:00", "200302 | Radar | 23:59:59"}));
  Run(3);
  EXPECT_EQ(Shown(popup), (V{"200301 | Command Center | 00:00:00", "200302 | Radar | 23:59:56"}));
}

TEST_F(UiPopupItemLimitTest, ACountdownOfPartSecondsLastsItsTimeAndOneSecondNotWholeTicks) {
  // 2.5 seconds left: rebuilt at 3.5 seconds, which lists the second item.
  auto popup = Open({Expiring(200301, 2.5), Expiring(200302, 86400.0 + 3.2)});
  ASSERT_TRUE(popup);
  EXPECT_EQ(Shown(popup).size(), 1u);
  Run(3.2);
  EXPECT_EQ(Shown(popup).size(), 1u) << "not before its time and one second";
  Run(0.5);
  EXPECT_EQ(Shown(popup).size(), 2u) << "rebuilt at 3.5 seconds, not at the fourth tick";
}

TEST_F(UiPopupItemLimitTest, ARowsButtonClosesThePopupThenOpensTheInventoryOnItsItem) {
  auto popup = Open({Expiring(200301, 60.0), Expiring(200302, 120.0)});
  auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 2u);
  Take();
  Tap(rows[1]->buttonMove);
  V calls;
  for (const auto& line : Take()) {
    if (line.rfind("Zov.", 0) == 0) calls.push_back(line);
  }
  EXPECT_EQ(calls, (V{"Zov.Shortcut.Node.SelectItemInInventory 200302"}));
  EXPECT_FALSE(popup->IsOpened());
}

TEST_F(UiPopupItemLimitTest, ClosingEndsEveryCountdownAndEmptiesTheList) {
  auto popup = Open({Expiring(200301, 2.0), Expiring(200302, 5.0)});
  auto rows = Rows(popup);
  ASSERT_EQ(rows.size(), 2u);
  Tap(popup->buttonClose);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_TRUE(popup->Shown().empty());
  const std::string before = rows[1]->labelTimer->text();
  Run(6);  // past both ends: no tick and no rebuild reaches the closed popup
  EXPECT_EQ(rows[1]->labelTimer->text(), before);
  EXPECT_TRUE(popup->Shown().empty());
  for (const auto& row : rows) EXPECT_FALSE(row->Icon());  // icons back in the pool
}

// The popup queue opens it by name with the ids of the expiring items in
// expiry order: the rows show those items as the inventory holds them, and
// the queue hears the close.
TEST_F(UiPopupItemLimitTest, TheQueueOpensItWithTheHeldItemsItNamesInTheirOrder) {
  auto inventory = std::make_shared<Zov::Data::Target::Inventory>();
  for (const auto& item : {Expiring(200301, 7200.0, 3), Expiring(200302, 60.0, 5)}) inventory->Items[item->Id] = item;
  Zov::Data::Manager::Common::SetInventory(inventory);
  Zov::UiFacadeSeam seam;
  int closed = 0;
  // 999 is no longer held (used up since the queue was filled); "x" is no id.
  ASSERT_TRUE(seam.OpenPopup(UiPopupItemLimit::FullName, "200302,999,x,200301",
                             [&closed](Zov::Scene::Ui::Result) { ++closed; }));
  auto popup = Zov::UI_::GetPopUp<UiPopupItemLimit>();
  ASSERT_TRUE(popup);
  StepFrames(2, 0);
  EXPECT_EQ(Shown(popup), (V{"200302 | Radar | 00:01:00", "200301 | Command Center | 02:00:00"}));
  Tap(popup->buttonGetItem);
  EXPECT_FALSE(popup->IsOpened());
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace UiWidgetsTest
