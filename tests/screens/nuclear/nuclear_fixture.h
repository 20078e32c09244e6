/*
 * Sets up a station with one nuclear module, so that tests can open the screens and read their
 * widgets. SetUp fills the static tables and redirects the icon loading, then the helpers push
 * records into the data manager, and the open pages redraw from them. The tables, the manager and
 * the sprite cache seam outlive a single test, so TearDown has to undo what was put there. Module
 * has to come before Update, because it alone registers the module. The same module can be given
 * as a record or as the JSON of a web answer, and both forms carry the id "n".
 */
#pragma once
// The nuclear module's screens as the player reaches them: the module with
// its owned and equipped batteries, the battery and ability tables, the
// victory tokens, and the frames' own templates; web calls answered by the
// fake transport by path.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/template_file.h"
#include "data/records/module_records.h"
#include "data/records/task_records.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/string_tables.h"
#include "platform/engine/scene_object.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/common/common_fixture.h"

namespace NuclearScreensTest {

using Engine::Ref;
namespace P = Zov::Data::Source::Packet;
namespace TB = Zov::Table;
using V = std::vector<std::string>;

// A path is used twice: as the key under which a test stores the fake answer, and as the text
// TakeCalls reports once the call was made.
constexpr const char* kSetBattery = "/api/user/station/nuclear/set_battery";
constexpr const char* kReleaseBattery = "/api/user/station/nuclear/release_battery";
constexpr const char* kBuyBattery = "/api/user/station/nuclear/buy_battery";
constexpr const char* kResetBattery = "/api/user/station/nuclear/reset_battery";
constexpr const char* kGetInventory = "/api/user/account/item/inventory/get_inventory";
constexpr const char* kUseAll = "/api/user/account/item/inventory/resource/use_all";

// The base fixture is set up first and torn down last, so everything done here happens while it is
// in force.
class NuclearFixture : public CommonWidgetsTest::CommonFixture {
 protected:
  void SetUp() override {
    CommonFixture::SetUp();
    // Batteries: 501 and 502 of grade 1 (502 needs 501), 504 of grade 1
    // needing 502, 503 of grade 2, 601 of grade 3 without abilities.
    ASSERT_TRUE(TB::Manager::skill_buffsp2_list.LoadTable(
        R"([{"KEY":501,"PREVIOUS":0,"_NAME":990101,"ICON":9001,"GRADE":1,"PRICE":1500,"ABILITY1":1,"ABILITY3":2},)"
        R"({"KEY":502,"PREVIOUS":501,"_NAME":990102,"ICON":9002,"GRADE":1,"PRICE":2500,"ABILITY1":1},)"
        R"({"KEY":504,"PREVIOUS":502,"_NAME":990102,"ICON":9004,"GRADE":1,"PRICE":100},)"
        R"({"KEY":503,"PREVIOUS":0,"_NAME":990103,"ICON":9003,"GRADE":2,"PRICE":100,"ABILITY2":2},)"
        R"({"KEY":601,"PREVIOUS":0,"_NAME":990103,"ICON":9006,"GRADE":3,"PRICE":100}])",
        false));
    // The two abilities differ on purpose: 1 has a whole value and a second text, "%", while 2 has
    // a negative fraction and 0 for no second text.
    ASSERT_TRUE(TB::Manager::skill_buffsp.LoadTable(
        R"([{"KEY":1,"VALUE":10,"_DESC1":990001,"_DESC2":990002},{"KEY":2,"VALUE":-2.5,"_DESC1":990003,"_DESC2":0}])",
        false));
    // Two victory-token items and one moon-stone item.
    ASSERT_TRUE(TB::Manager::item_base.LoadTable(R"([{"KEY":1108001,"KIND":11,"CODE":1108,"GRADE":1,"_NAME":990201},)"
                                                 R"({"KEY":1108002,"KIND":11,"CODE":1108,"GRADE":2,"_NAME":990202},)"
                                                 R"({"KEY":1107001,"KIND":11,"CODE":1107,"GRADE":1,"_NAME":990203}])",
                                                 false));
    // What one item gives when used. With these values three of 1108001 and two of 1108002 yield 3
    // x 100 + 2 x 500 = 1,300.
    ASSERT_TRUE(TB::Manager::item_use.LoadTable(R"([{"KEY":1108001,"VALUE":100},{"KEY":1108002,"VALUE":500}])", false));
    // Lists the popups that taps lead to as well as the pages, so a test can walk from one screen
    // to the next without preparing each of them.
    Open({"UiNuclearBatteryEquip", "UiNuclearBatteryMarket", "UipopupNuclearBatteryInfo", "UiPopupBatteryBuy",
          "UiPopupBatteryReset", "UiNuclearResourceStore", "UiPopupNuclearResourceStore", "UiTopResource",
          "UiPopupShortcutAcquire", "MessageBox", "UiPopupNuclearBuy", "UiPopupBatteryMove", "UiPopupUseItem"});
    // Passes true where the tables above pass false: these rows join the texts already loaded,
    // which the tests read too.
    ASSERT_TRUE(TB::Manager::str_table.LoadTable(
        R"([{"KEY":990101,"ENG":"Spark"},{"KEY":990102,"ENG":"Surge"},{"KEY":990103,"ENG":"Core"},)"
        R"({"KEY":990001,"ENG":"Armour"},{"KEY":990002,"ENG":"%"},{"KEY":990003,"ENG":"Speed"},)"
        R"({"KEY":990201,"ENG":"Token crate"},{"KEY":990202,"ENG":"Token chest"},{"KEY":990203,"ENG":"Stone"}])",
        true));
    // Item icons come from the icon pool, which loads its templates through
    // the sprite cache as start-up wires it.
    keptLoadAsset = Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset;
    // Answers for ui_frame alone and gives an empty Ref for other kinds. A name is loaded once and
    // its template stays in icons, which keeps the prototype's owner alive. A failed load leaves a
    // null entry, so the next request for that name tries again.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& t = icons[name];
      if (!t) t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return t ? t->Prototype() : Ref<Engine::SceneObject>();
    };
  }
  void TearDown() override {
    // Popups close first and two frames pass, so their closing still finds the data and the icon
    // loading in place.
    Zov::UI_::CloseAllPopUp();
    StepFrames(2);
    Zov::Data::Manager::Reset();
    // The replacement captures this fixture, so it must not stay behind when the fixture is
    // destroyed.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = keptLoadAsset;
    // The tables are static; rows left here would be found by the next test that does not load its
    // own.
    TB::Manager::skill_buffsp2_list.dicData.Clear();
    TB::Manager::skill_buffsp.dicData.Clear();
    TB::Manager::item_base.dicData.Clear();
    TB::Manager::item_use.dicData.Clear();
    CommonFixture::TearDown();
  }
  // The nuclear module as the server sends it.
  static std::string ModuleJson(const std::string& equipped, const std::vector<std::string>& owned) {
    // The comma goes in front of every key but the first: owned {"501","502"} becomes
    // "501":1,"502":1, and an empty list leaves an empty object.
    std::string paid;
    for (const auto& key : owned) paid += (paid.empty() ? "" : ",") + ("\"" + key + "\":1");
    return R"({"module_id":"n","module_type":"nuclear","level":1,"battery_item_key":")" + equipped +
           R"(","paid_battery_buffs":{)" + paid + "}}";
  }
  // Fills the same fields as ModuleJson. Keep the two in step, or a module set directly and one
  // brought by an answer will differ.
  static std::shared_ptr<P::nuclear_module> Record(const std::string& equipped, const std::vector<std::string>& owned) {
    auto module = std::make_shared<P::nuclear_module>();
    module->module_id = "n";
    module->module_type = "nuclear";
    module->level = 1;
    module->battery_item_key = equipped;
    for (const auto& key : owned) module->paid_battery_buffs[key] = 1;
    return module;
  }
  // The station's nuclear module, registered and filled.
  void Module(const std::string& equipped, const std::vector<std::string>& owned) {
    auto module = Record(equipped, owned);
    // Registering comes before filling, and both calls get the same record. The frames after them
    // let open pages take up the change.
    Zov::Data::Manager::Module::Arrange({module});
    Zov::Data::Manager::UpdateSourceData({module});
    StepFrames(2);
  }
  // A later record of the same module, as an answer brings it.
  void Update(const std::string& equipped, const std::vector<std::string>& owned) {
    // Sends a whole new record and no difference: owned has to name the batteries held before as
    // well as a new one.
    Zov::Data::Manager::UpdateSourceData({Record(equipped, owned)});
    StepFrames(2);
  }
  // Sets both amounts at once, so leaving out moon puts the moon stones at 0. No frames pass here,
  // unlike in Module; a page that is already open needs the caller to step them.
  static void Tokens(int64_t victory, int64_t moon = 0) {
    auto resource = std::make_shared<P::Resource>();
    resource->victory_token = victory;
    resource->moon_stone = moon;
    Zov::Data::Manager::UpdateSourceData({resource});
  }
  // Looks at the whole chain of parents, so a widget under a hidden parent counts as hidden. A
  // null Ref does too, which means a false result does not tell hidden from absent.
  template <class C>
  static bool Shown(const Ref<C>& c) {
    return c && c->sceneObject()->activeInHierarchy();
  }
  // Whether the body of the last call holds every field as given.
  bool LastBodyHas(const V& fields) const {
    // No call at all counts as a miss, even for an empty list of fields. The fields are compared
    // as raw text, so they have to be written with the quotes and spacing of the body.
    if (bodies.empty()) return false;
    for (const auto& field : fields)
      if (bodies.back().find(field) == std::string::npos) return false;
    return true;
  }

  // Owns the loaded icon templates for the length of one test, by name.
  std::map<std::string, std::shared_ptr<Engine::Template>> icons;
  // The loader found in the seam before SetUp replaced it; TearDown puts it back.
  decltype(Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset) keptLoadAsset;
};

}  // namespace NuclearScreensTest
