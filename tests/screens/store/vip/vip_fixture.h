#pragma once
// The VIP screens as the client opens them: twelve grades (the bar of grade
// g is 1000 x g, grade 1 has none), a VIP point item (7001, 100 experience
// each, 50 credits), a VIP time item (7002, 90 credits), VIP store goods of
// the store_vip_limit rows a test loads, the player's grade, experience, VIP
// end and credits as records, and taps through the fixture's UI camera.
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/skin_records.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "screens/store/purchase/store_purchase.h"
#include "screens/store/vip/ui_vip_product_list.h"
#include "ui/widgets/common/common_fixture.h"

namespace VipScreensTest {

namespace P = Zov::Data::Source::Packet;
using Engine::Ref;

inline constexpr int64_t kVipNow = 1'800'000'000;
inline constexpr int32_t kPointItem = 7001;
inline constexpr int32_t kTimeItem = 7002;

template <class C>
bool Shown(const Ref<C>& c) {
  return c && c->sceneObject()->activeInHierarchy();
}

class VipFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void OpenVipScreens(std::vector<std::string> more = {}) {
    std::vector<std::string> frames = {"UiVIP", "UiVIPStore", "UiVIPItemBuyAndUse", "UiFrameVIPProductList",
                                       "UiTopResource", "UiPopupItemSliderCount", "UiIconItem", "MessageBox",
                                       "UiPopupRewardGroupInfo", "UiRewardGroupInfo"};
    frames.insert(frames.end(), more.begin(), more.end());
    Open(frames);
    Vantel::Utility::Timer::Sync(kVipNow * 10'000'000);
    std::string grades = "[";
    for (int g = 1; g <= 12; ++g) {
      grades += std::string(g > 1 ? "," : "") + R"({"KEY":)" + std::to_string(g) + R"(,"NAME":"VIP )" +
                std::to_string(g) + R"(","EXP":)" + std::to_string(g == 1 ? 0 : 1000 * g) + R"(,"GROUP":)" +
                std::to_string(g) + "}";
    }
    ASSERT_TRUE(Zov::Table::Manager::skill_vip_list.LoadTable(grades + "]", false));
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable(
        R"([{"KEY":7001,"KIND":13,"CODE":1303,"GRADE":3,"_NAME":500013,"_DESC":500014,"INVEN_BTN":1},)"
        R"({"KEY":7002,"KIND":13,"CODE":1304,"GRADE":2,"_NAME":500015,"_DESC":500016,"INVEN_BTN":3},)"
        R"({"KEY":8001,"KIND":11,"CODE":1101,"GRADE":4,"_NAME":500017,"_DESC":500018},)"
        R"({"KEY":8002,"KIND":11,"CODE":1101,"GRADE":1,"_NAME":500019,"_DESC":500020}])",
        false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable(
        R"([{"KEY":7001,"KIND":5,"VALUE":100},{"KEY":7002,"KIND":6,"VALUE":86400}])", false));
    ASSERT_TRUE(Zov::Table::Manager::store_consume.LoadTable(
        R"([{"KEY":11,"_NAME":500013,"_DESC":500014,"KIND":1,"IS_SELL":1,"ITEM":7001,"SORT":1,"VALUE":1,"CASH":50,"IS_VIP":0},)"
        R"({"KEY":12,"_NAME":500015,"_DESC":500016,"KIND":2,"IS_SELL":1,"ITEM":7002,"SORT":2,"VALUE":1,"CASH":90,"IS_VIP":0}])",
        false));
    Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf().OpenUiCreditStore = [this] { ++creditStoreOpened; };
  }
  void TearDown() override {
    Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeamsOf() = Zov::Scene::Ui::Content::StoreBM::StorePurchaseSeams{};
    Zov::Table::Manager::skill_vip_list.dicData.Clear();
    Zov::Table::Manager::item_base.dicData.Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Table::Manager::store_consume.dicData.Clear();
    Zov::Table::Manager::store_vip_limit.dicData.Clear();
    Zov::Table::Manager::game_config.dicData.Clear();
    Zov::Data::Manager::Reset();
    CommonFixture::TearDown();
  }

  static void Player(int32_t grade, int32_t experience, int64_t vipEnd) {
    auto commander = std::make_shared<P::Commander>();
    commander->SetVIPGrade(grade).SetVIPExperience(experience).SetVIPVIPEndTime(static_cast<int32_t>(vipEnd));
    Zov::Data::Manager::UpdateSourceData({commander});
  }
  static void Credits(int64_t gold) { Zov::Data::Manager::UpdateSourceData({std::make_shared<P::Cash>(gold)}); }
  // The inventory as its record lists it (also the point and time products' owned counts).
  static void Inventory(const std::vector<std::pair<int32_t, int32_t>>& held) {
    auto inventory = std::make_shared<P::Inventory>();
    for (const auto& [id, amount] : held) {
      P::Item item;
      item.item_id = std::to_string(id);
      item.amount = amount;
      inventory->items[std::to_string(id)] = item;
    }
    Zov::Data::Manager::UpdateSourceData({inventory});
  }
  // The rows of a list in table order (rows first, then folds).
  static std::vector<int32_t> ItemIds(const std::vector<Ref<Zov::Scene::Ui::Content::VIP::UiFrameScrollViewItemProduct>>& rows);
  static std::string Text(int32_t id) { return Zov::Extension::ToLocalize(id); }
  // The calls sent since the last take, each with its body (the fixture's
  // TakeCalls keeps the bodies: these tests take both together).
  std::vector<std::pair<std::string, std::string>> TakeSent() {
    std::vector<std::pair<std::string, std::string>> sent;
    for (size_t i = 0; i < calls.size() && i < bodies.size(); ++i) sent.emplace_back(calls[i], bodies[i]);
    calls.clear();
    bodies.clear();
    return sent;
  }
  static std::vector<std::string> Paths(const std::vector<std::pair<std::string, std::string>>& sent) {
    std::vector<std::string> paths;
    for (const auto& [path, body] : sent) paths.push_back(path);
    return paths;
  }
  static bool Has(const std::string& body, const std::string& field) { return body.find(field) != std::string::npos; }

  int creditStoreOpened = 0;
};

inline std::vector<int32_t> VipFixture::ItemIds(
    const std::vector<Ref<Zov::Scene::Ui::Content::VIP::UiFrameScrollViewItemProduct>>& rows) {
  std::vector<int32_t> ids;
  for (const auto& row : rows) ids.push_back(row && row->Product() ? row->Product()->itemId : 0);
  return ids;
}

}  // namespace VipScreensTest
