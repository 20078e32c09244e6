#pragma once
// The catalyst and convergence screens as the player meets them: the frame
// templates of the assets, a small set of convergences (three of grade 1:
// one held ready, one short of a catalyst, one locked behind a price; two of
// grade 2, one behind an achievement not cleared), three catalysts on sale
// and one that is not, the nuclear module as the server last sent it, the
// player's moon stones, and the nuclear store's purchase question answered
// as the test says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "data/records/commander_records.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/state/progress/mission_targets.h"
#include "data/store/categories/mission.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/nuclear/catalyst/nuclear_store_seams.h"
#include "ui/widgets/common/common_fixture.h"

namespace NuclearCatalystTest {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace TB = Zov::Table;
using V = std::vector<std::string>;
using Zov::Extension::ToLocalize;

constexpr const char* kSet = "/api/user/station/nuclear/set_convergence";
constexpr const char* kRelease = "/api/user/station/nuclear/release_convergence";
constexpr const char* kUnlock = "/api/user/station/nuclear/unlock_convergence";
constexpr const char* kBuy = "/api/user/station/nuclear/buy_catalyst";
constexpr const char* kSell = "/api/user/station/nuclear/sell_catalyst";
constexpr const char* kBuyAll = "/api/user/station/nuclear/buy_all_catalyst";
constexpr int32_t kMoonStoneItem = 1107001;
constexpr int64_t kNow = 4'000'000;

// A question of the nuclear store, as the catalyst screens asked it.
struct NuclearQuestion {
  std::string title, message;
  int64_t price = 0;
};

class NuclearCatalystFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    Engine::PlayerPrefs::DeleteKey("nuclear_favorites");
    Open({"UiNuclearCatalyticMain", "UiNuclearCatalyticInfo", "UiNuclearCatalyticMarket", "UiNuclearCatalyticDetailInfo",
          "UiNuclearFavorites", "UiPopupCatalyticBuySell", "UiPopupCatalyticMove", "UiPopupShortcutAcquire",
          "UiNuclearToolTip"});
    Vantel::Utility::Timer::Sync(Vantel::Utility::Timer::SecondsToTick(kNow));
    ASSERT_TRUE(TB::Manager::str_table.LoadTable(
        R"([{"KEY":990101,"ENG":"Bulwark"},{"KEY":990102,"ENG":"Lance"},{"KEY":990103,"ENG":"Aegis"},)"
        R"({"KEY":990104,"ENG":"Storm"},{"KEY":990105,"ENG":"Veil"},{"KEY":990201,"ENG":"Armour"},)"
        R"({"KEY":990202,"ENG":"%"},{"KEY":990301,"ENG":"Red shard"},{"KEY":990302,"ENG":"Blue shard"},)"
        R"({"KEY":990303,"ENG":"Gold shard"},{"KEY":990304,"ENG":"Grey shard"},{"KEY":990305,"ENG":"Moon stone"}])",
        true));
    ASSERT_TRUE(TB::Manager::skill_buffsp_list.LoadTable(
        R"([{"KEY":41,"NAME":990101,"ICON":7,"GRADE":1,"LOCK":0,"PRICE":0,"PARTS1":5001,"PARTS2":5002,"ABILITY1":1,"ABILITY2":2},)"
        R"({"KEY":42,"NAME":990102,"ICON":8,"GRADE":1,"LOCK":0,"PRICE":0,"PARTS1":5001,"ABILITY1":1},)"
        R"({"KEY":43,"NAME":990103,"ICON":9,"GRADE":1,"LOCK":1,"PRICE":12345,"PARTS1":5003,"ABILITY1":2},)"
        R"({"KEY":51,"NAME":990104,"ICON":7,"GRADE":2,"LOCK":0,"PRICE":0,"PARTS1":5002,"ABILITY1":1},)"
        R"({"KEY":52,"NAME":990105,"ICON":7,"GRADE":2,"LOCK":0,"PRICE":0,"PARTS1":5001,"ABILITY1":2,"ARCHIVE":777}])",
        false));
    ASSERT_TRUE(TB::Manager::skill_buffsp.LoadTable(
        R"([{"KEY":1,"VALUE":12.5,"_DESC1":990201,"_DESC2":990202},{"KEY":2,"VALUE":5,"_DESC1":990201,"_DESC2":0}])", false));
    ASSERT_TRUE(TB::Manager::item_base.LoadTable(
        R"([{"KEY":5001,"KIND":28,"CODE":0,"GRADE":1,"_NAME":990301},{"KEY":5002,"KIND":28,"CODE":0,"GRADE":1,"_NAME":990302},)"
        R"({"KEY":5003,"KIND":28,"CODE":0,"GRADE":1,"_NAME":990303},{"KEY":5004,"KIND":28,"CODE":0,"GRADE":1,"_NAME":990304},)"
        R"({"KEY":1107001,"KIND":11,"CODE":1107,"GRADE":1,"_NAME":990305}])",
        false));
    // On sale in the order 5002, 5003, 5001; 5004 is not on sale.
    ASSERT_TRUE(TB::Manager::store_parts.LoadTable(
        R"([{"KEY":1,"SORT":3,"ITEM":5001,"SELL_TYPE":0,"VALUE":12345},{"KEY":2,"SORT":1,"ITEM":5002,"SELL_TYPE":0,"VALUE":50},)"
        R"({"KEY":3,"SORT":2,"ITEM":5003,"SELL_TYPE":0,"VALUE":10000}])",
        false));
    auto& seams = Zov::Scene::Ui::Content::Module::Nuclear::NuclearStoreSeamsOf();
    seams.OpenNuclearBuy = [this](const std::string& title, const std::string& message, int64_t price,
                                  Zov::Scene::Ui::ResultCallback onResult) {
      questions.push_back({title, message, price});
      if (onResult) onResult(answer);
    };
    seams.OpenResourceStore = [this](Zov::Data::EResourceType resource) { stores.push_back(resource); };
    auto& framework = Zov::Scene::Ui::FrameworkSeamsOf();
    savedTrigger = framework.ReportTriggerUI;
    framework.ReportTriggerUI = [this](const std::string& target, bool open) {
      facts.push_back(target + (open ? ":Open" : ":Close"));
    };
  }
  void TearDown() override {
    TB::Manager::skill_buffsp_list.dicData.Clear();
    TB::Manager::skill_buffsp.dicData.Clear();
    TB::Manager::item_base.dicData.Clear();
    TB::Manager::store_parts.dicData.Clear();
    TB::Manager::skill_vip.dicData.Clear();
    TB::Manager::skill_vip_list.dicData.Clear();
    Engine::PlayerPrefs::DeleteKey("nuclear_favorites");
    Zov::Data::Manager::Reset();
    Zov::Scene::Ui::FrameworkSeamsOf().ReportTriggerUI = savedTrigger;
    CommonFixture::TearDown();
  }

  // The module's record as the server sends it, in JSON.
  static std::string ModuleJson(const std::string& active, const std::string& catalysts,
                                const std::string& unlocked = "") {
    return R"({"module_id":"n","module_type":"nuclear","level":1,"convergence":")" + active +
           R"(","unlocked_convergence":[)" + unlocked + R"(],"catalysts":{)" + catalysts + "}}";
  }
  // The answer of a nuclear call: the module and, when given, the moon stones.
  static std::string Answer(const std::string& module, int64_t moonStones = -1) {
    std::string text = R"({"status":0,"module":)" + module;
    if (moonStones >= 0) text += R"(,"resources":{"moon_stone":)" + std::to_string(moonStones) + "}";
    return text + "}";
  }
  // The module's record posted as the server sends it (5001 held once by default).
  void Module(const std::string& active = "", Zov::X::Dict<int32_t> catalysts = {{"5001", 1}},
              std::vector<std::string> unlocked = {}) {
    auto module = std::make_shared<P::nuclear_module>();
    module->module_id = "n";
    module->module_type = "nuclear";
    module->level = 1;
    module->convergence = active;
    module->unlocked_convergence = std::move(unlocked);
    module->catalysts = std::move(catalysts);
    // Registered once: a module registered again is a new target, which the
    // screens' change callbacks no longer follow.
    if (!_arranged) Zov::Data::Manager::Module::Arrange({module});
    _arranged = true;
    Zov::Data::Manager::UpdateSourceData({module});
    StepFrames(2);
  }
  // Closes `page` while the last call's answer is held, then gives it.
  template <class TPage>
  void AnswerAfterClosing(const Ref<TPage>& page, const std::string& body) {
    page->Close();
    StepFrames(30);
    ASSERT_FALSE(page->sceneObject()->activeInHierarchy());
    http->Respond(http->Requests().size() - 1, ZovTest::FakeHttpClient::Ok(body));
    Settle();
  }
  void MoonStones(int64_t amount) {
    auto resources = std::make_shared<P::Resource>();
    resources->moon_stone = amount;
    Zov::Data::Manager::UpdateSourceData({resources});
    StepFrames(2);
  }
  // The player's VIP grade, active for `seconds` more (a day by default) or run out.
  void Vip(int32_t grade, bool active, int64_t seconds = 86'400) {
    auto commander = std::make_shared<P::Commander>();
    commander->level = 5;
    commander->nickname = "Rook";
    commander->vip_grade = grade;
    commander->vip_end_time = active ? kNow + seconds : kNow - 10;
    Zov::Data::Manager::UpdateSourceData({commander});
    StepFrames(2);
  }
  void OpenGrades(int32_t grade) {
    if (auto history = Zov::Data::Manager::Mission::SectorAchievementHistory()) history->MaxOpenGradeConvergence = grade;
  }
  void Favorite(int32_t key) {
    Zov::Data::Manager::UpdateSourceData({std::make_shared<P::AddNuclearFavorite>(key)});
    StepFrames(2);
  }
  // The last call's body holds these fields, in this order.
  bool Sent(const std::string& fields) const { return !bodies.empty() && bodies.back().find(fields) != std::string::npos; }

  template <class C>
  static bool Shown(const Ref<C>& c) { return c && c->sceneObject()->activeInHierarchy(); }

  Zov::Scene::Ui::Result answer = Zov::Scene::Ui::Result::Yes;
  std::vector<NuclearQuestion> questions;
  std::vector<Zov::Data::EResourceType> stores;
  std::vector<std::string> facts;

 private:
  std::function<void(const std::string&, bool)> savedTrigger;
  bool _arranged = false;
};

}  // namespace NuclearCatalystTest
