/*
 * Gives derived tests a running inventory whose server, clock, sprites and touches they control.
 * SetUp puts the seams, string table and fake transport in place first, then installs the
 * templates and opens a mode page; Open, Run and Tap drive the screen from there. Each request is
 * logged in calls and bodies, then held back if its path is in unanswered, answered from answers,
 * or given a bare success. Both containers are read per request, so a test may change them at any
 * time. Item tables are left to the derived fixture, to be loaded after this SetUp.
 */
#pragma once
// The inventory as the client opens it: the facade over the fixture's roots,
// the content root and shell and the inventory's own templates from the
// asset files, the icons through the sprite cache's template seam, the web
// calls answered by a fake transport by path, fixture item tables, and taps
// injected at a widget's place on the screen. Both clocks (the loop's and
// the game's) move together.
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/time/timer.h"
#include "core/ui/template_file.h"
#include "platform/net/http.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/item_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/core_text_services.h"
#include "data/tables/table_services.h"
#include "net/net_seams.h"
#include "net/web_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/input.h"
#include "platform/engine/date_time.h"
#include "support/fake_http_client.h"
#include "support/web_call_data.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade_fixture.h"
#include "ui/framework/ui_mode_page.h"
#include "ui/widgets/inventory/ui_inventory.h"
#include "ui/widgets/inventory/ui_inventory_scroller.h"

namespace InventoryTest {

using Engine::Ref;
namespace Inv = Zov::Scene::Ui::Content::Inventory;

class TestMode : public Zov::Scene::Ui::UiModePage {};
// Being an inline variable, this registers the type once per program even when several test files
// include the header.
inline const bool kTypes = [] {
  Engine::TemplateTypes::Register<TestMode>("InventoryTest.TestMode").Inherits<Vantel::Framework::UI::UiPage>();
  return true;
}();

class InventoryFixture : public UiFacadeTest::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Asset and table paths are built from this directory; without the variable the tests must run
    // from the source root.
    const char* source = std::getenv("ZOV_SOURCE_DIR");
    root_ = source ? source : ".";
    Engine::Application::SetResourcesPath(root_ + "/assets/resources");
    // The clock is fixed before the timer is initialised, so results do not depend on the day of
    // the run. Run moves it on from here.
    Engine::WallClock::SetFake(Engine::DateTime(2030, 1, 1, 12, 0, 0));
    Vantel::Utility::Timer::Init();
    Zov::Table::TableServices().systemLanguage = [] { return std::string("ENG"); };
    Zov::Table::InstallCoreTextServices();
    std::ifstream strings(root_ + "/assets/tables/string.txt");
    std::stringstream text;
    text << strings.rdbuf();
    ASSERT_TRUE(Zov::Table::Manager::str_table.LoadTable(text.str(), false));
    // Serves ui_frame assets only; other kinds get a null object. A loaded template stays in
    // icons_, which keeps its prototype alive between requests, while a failed load leaves the
    // entry empty and is tried again next time.
    Zov::Scene::Ui::SpriteCacheSeamsOf().LoadAsset = [this](BundleDefine::bundleKind kind, const std::string& name) {
      if (kind != BundleDefine::bundleKind::ui_frame) return Ref<Engine::SceneObject>();
      auto& kept = icons_[name];
      if (!kept) kept = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      return kept ? kept->Prototype() : Ref<Engine::SceneObject>();
    };
    auto& local = Zov::Data::Local::LocalSeamsOf();
    // Shortcuts are written down instead of run: a node with a value is logged as "node(value)",
    // one without as "node()", and a numbered one as "shortcut 7". The completion callback is not
    // called.
    local.RunShortcutNodeSetTo = [this](const std::string& node, const std::string& value) {
      shortcuts.push_back(node + "(" + value + ")");
    };
    local.RunShortcutNode = [this](const std::string& node, bool, std::function<void()>) {
      shortcuts.push_back(node + "()");
    };
    Zov::Net::Seams().RunShortcut = [this](int key) { shortcuts.push_back("shortcut " + std::to_string(key)); };

    http = ZovTest::FakeHttpClient::Install();
    http->SetResponder([this](const Engine::Net::HttpRequest& r) -> std::optional<Engine::Net::HttpResponse> {
      const std::string path = r.url.substr(r.url.find("/api"));
      const std::string data = ZovTest::WebCallData(r.body);
      // Calls that carry a tab index get it appended, as in "path tab 2", so requests differing
      // only by tab can be told apart.
      calls.push_back(path + (data.find("tab_index") != std::string::npos ? " " + TabIndexOf(data) : ""));
      bodies.push_back(data);
      // The call is already logged at this point, so a held request still shows up in calls.
      // Returning nullopt leaves it open for a later Respond.
      if (unanswered.count(path)) return std::nullopt;
      if (auto answer = answers.find(path); answer != answers.end()) return ZovTest::FakeHttpClient::Ok(answer->second);
      // Paths without a prepared answer succeed with no data, so a test only spells out the
      // answers it depends on.
      return ZovTest::FakeHttpClient::Ok(R"({"status":0})");
    });
    Zov::Net::Web::Manager::SetGameUrl("http://game");
    Zov::Net::Web::Manager::SetAccessToken("tok");
    Zov::Net::Web::Manager::IsEnable(true);

    std::vector<std::shared_ptr<Engine::Template>> frames;
    for (const char* name : {"UiContentsRoot", "UiContentPage", "UiInventoryMain", "UiInventory", "UiInventoryStore",
                             "MessageBox", "UiPopupUseItemSingle", "UiPopupUseItem", "UiPopupSlider", "UiPopupBuyItem",
                             "UiPopupUseAllSafetyResources", "UiUseTitaniumResource", "UiPopupUseTitaniumMove",
                             "UiPopupIconCount", "UiPopupShortcutAcquire", "UiPopupItemReward", "UiPopupSelectItem",
                             "UiPopupExchangeItem"}) {
      // The message names the template, so a missing asset is reported here and not as a null page
      // later on.
      auto t = Vantel::Framework::TemplateFile::LoadTemplate(std::string("ui_frame/") + name);
      ASSERT_TRUE(t) << name;
      frames.push_back(t);
    }
    for (const auto& name : extraFrames) {
      auto t = Vantel::Framework::TemplateFile::LoadTemplate("ui_frame/" + name);
      ASSERT_TRUE(t) << name;
      frames.push_back(t);
    }
    frames.push_back(UiFacadeTest::Frame<TestMode>("TestMode"));
    // Everything the pages may reach for (seams, strings, transport) is in place before the first
    // frame opens.
    Install(Basic(frames));
    mode = Zov::UI_::Controllable()->OpenUiFrame<TestMode>(false);
    ASSERT_TRUE(mode);
    Zov::UI_::Root()->ModePage(mode);
  }
  void TearDown() override {
    // Tables, resource path and wall clock are shared by the whole process, so they are put back
    // for whichever test runs next.
    for (auto* table : {&Zov::Table::Manager::item_base.dicData}) table->Clear();
    Zov::Table::Manager::item_use.dicData.Clear();
    Zov::Table::Manager::item_group.dicData.Clear();
    Zov::Table::Manager::item_group_reward.dicData.Clear();
    Zov::Table::Manager::item_swap.dicData.Clear();
    Zov::Table::Manager::str_table.dicData.Clear();
    Engine::Application::SetResourcesPath("");
    Engine::WallClock::UseSystem();
    Fixture::TearDown();
  }

  // Takes the digits and spaces after the colon that follows the name: `"tab_index":2,` gives "tab
  // 2". The caller has already checked that the name is present.
  static std::string TabIndexOf(const std::string& body) {
    const size_t at = body.find("tab_index");
    const size_t colon = body.find(':', at);
    size_t end = colon + 1;
    while (end < body.size() && (isdigit(static_cast<unsigned char>(body[end])) || body[end] == ' ')) ++end;
    return "tab " + body.substr(colon + 1, end - colon - 1);
  }

  // The server's inventory: item id, amount and expiry (epoch seconds, 0 for none), and the new ones.
  struct Held {
    int id;
    int amount;
    int64_t expire = 0;
    bool isNew = false;
  };
  // Only prepares the answer; nothing changes on screen until the client next asks for the
  // inventory. An item 5 with amount 2 becomes `"5":{"item_id":"5","amount":2,"expire_time":0}`.
  // Ids serve as object keys, so each should appear once.
  void SetInventory(const std::vector<Held>& items) {
    std::string dict, fresh;
    for (const auto& h : items) {
      const std::string id = std::to_string(h.id);
      dict += (dict.empty() ? "" : ",") + ("\"" + id + "\":{\"item_id\":\"" + id + "\",\"amount\":" +
                                            std::to_string(h.amount) + ",\"expire_time\":" + std::to_string(h.expire) + "}");
      if (h.isNew) fresh += (fresh.empty() ? "\"" : ",\"") + id + "\"";
    }
    answers["/api/user/account/item/inventory/get_inventory"] =
        R"({"status":0,"inventory":{"items":{)" + dict + R"(},"is_new_list":[)" + fresh + "]}}";
  }
  static int64_t NowSeconds() { return static_cast<int64_t>(Vantel::Utility::Timer::SynchronizedSecond()); }

  // Resource items of one code, each giving the most an int holds per item:
  // three of them, each held the most an int holds, pass 64 bits together.
  static void LoadItemsAtTheirEnd(int32_t code, const std::vector<int32_t>& keys) {
    std::string base, use;
    int sort = 0;
    for (int32_t key : keys) {
      const std::string k = std::to_string(key);
      base += (base.empty() ? "" : ",") + ("{\"KEY\":" + k + ",\"KIND\":11,\"CODE\":" + std::to_string(code) +
                                            ",\"INVEN_BTN\":3,\"SORT\":" + std::to_string(++sort) +
                                            ",\"_THAN\":\"MORE\",\"LEVEL\":0}");
      use += (use.empty() ? "" : ",") + ("{\"KEY\":" + k + ",\"VALUE\":2147483647}");
    }
    ASSERT_TRUE(Zov::Table::Manager::item_base.LoadTable("[" + base + "]", false));
    ASSERT_TRUE(Zov::Table::Manager::item_use.LoadTable("[" + use + "]", false));
  }

  // Opens the inventory as the shortcut does and runs until its grid is filled.
  Ref<Inv::UiInventory> Open() {
    auto shell = Zov::UI_::OpenContent<Inv::UiInventoryMain>(std::string("Inventory"));
    if (!shell) {
      ADD_FAILURE() << "no shell: " << ::testing::PrintToString(log_->Texts());
      return {};
    }
    this->shell = shell;
    Run(0.3);
    auto page = shell->GetOpened<Inv::UiInventory>();
    if (!page) ADD_FAILURE() << "no item sub page: " << ::testing::PrintToString(log_->Texts());
    return page;
  }
  // Both clocks move, in frames of 0.05 seconds.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 0.3 seconds gives 6 frames even if the division
    // lands just below 6. Times under 0.025 seconds run no frame.
    const int frames = static_cast<int>(seconds / 0.05 + 0.5);
    for (int i = 0; i < frames; ++i) {
      // A twentieth of a second in ticks equals the 0.05 passed to StepFrame; the two have to
      // change together.
      Engine::WallClock::AdvanceFake(Engine::TimeSpan::FromTicks(Engine::TimeSpan::TicksPerSecond / 20));
      StepFrame(0.05);
    }
  }
  // Sends a real touch through the UI camera, so whatever lies at that point on the screen
  // receives it, including something covering the target. A failed assertion leaves only this
  // helper, and the test itself carries on.
  template <class T>
  void Tap(const Ref<T>& target) {
    ASSERT_TRUE(target);
    ASSERT_TRUE(target->sceneObject()->activeInHierarchy()) << target->sceneObject()->name() << " is hidden";
    const Engine::Vector3 p = Zov::UI_::Root()->UiCamera->WorldToScreenPoint(target->transform()->position());
    Engine::Input::BeginTouch(0, Engine::Vector2(p.x, p.y));
    // One frame passes while the finger is down, so press and release are seen in separate frames.
    // The two frames after the release let the click take effect.
    Run(0.05);
    Engine::Input::EndTouch(0, Engine::Vector2(p.x, p.y));
    Run(0.1);
  }
  // Hands over the log and empties it, so a test sees only the calls made since. The request data
  // in bodies is not touched and has to be cleared separately.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  // Templates of the assets a derived fixture adds (set before SetUp runs).
  std::vector<std::string> extraFrames;
  std::string root_;
  std::map<std::string, std::shared_ptr<Engine::Template>> icons_;
  std::shared_ptr<ZovTest::FakeHttpClient> http;
  // Keyed by the path from "/api" on, without the host.
  std::map<std::string, std::string> answers;
  // Paths whose answers are held back until the test gives them (http->Respond).
  std::set<std::string> unanswered;
  // The index of the last request to `path` still waiting for its answer; none past the end.
  size_t HeldRequest(const std::string& path) const {
    // Starting from the size makes "not found" an index past the end, which callers must check
    // before using it with Respond. The path matches as a substring, so a part of it is enough.
    size_t at = http->Requests().size();
    for (size_t i = 0; i < http->Requests().size(); ++i) {
      if (http->Requests()[i].open && http->Requests()[i].request.url.find(path) != std::string::npos) at = i;
    }
    return at;
  }
  std::vector<std::string> calls;
  std::vector<std::string> bodies;  // the request data of each call
  std::vector<std::string> shortcuts;
  Ref<TestMode> mode;
  Ref<Inv::UiInventoryMain> shell;
};

}  // namespace InventoryTest
