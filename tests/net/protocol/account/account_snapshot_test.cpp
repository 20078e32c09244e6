// The account snapshot: the order of its one post, the module arrangement
// before it, the task refresh, and the answers it cannot apply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/state/base/task_data.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/gateway_targets.h"
#include "net/protocol/account/auth_select.h"
#include "net/protocol/account/refresh_task.h"
#include "net/protocol/catalogue_test_support.h"
#include "platform/engine/application.h"

namespace {

namespace PProtocol = Zov::Net::Web::Protocol;
namespace Packet = Zov::Data::Source::Packet;
using WebMgr = Zov::Net::Web::Manager;
using Zov::Net::Web::ProtocolState;
using ZovTest::JsonValueText;
using ZovTest::RecordNames;
using Names = std::vector<std::vector<std::string>>;
using TaskCategory = Zov::Data::Manager::Task;

class AccountSnapshotTest : public ZovTest::CatalogueFixture {
 protected:
  void Run(PProtocol::AuthSelect& call, const std::string& json) {
    // The call keeps the raw text besides the parsed answer, so both have to come from the same
    // string.
    call.ResponseJson = json;
    Answer(call, json);
  }
  // Builds the least a task needs: an id to register under and the type text that belongs to the
  // build_ship record class.
  static std::shared_ptr<Packet::TaskBase> Task(const std::string& id) {
    auto task = std::make_shared<Packet::build_shipTaskNet>();
    task->task_id = id;
    task->task_type = "build_ship";
    return task;
  }
};

// The answer holds one module, one task, and one applied and one unapplied skin, so each filter
// and registration has something to act on. It has no item_exchange_info at all, yet the post
// below still contains that record.
const char* kSnapshot = R"({"status":0,"server_time":1700000000,"access_token":"session-2",
  "account":{"account_id":"acc-9","gold":77,"resources":{},"commander":{},"action_point":{},
             "captain_gacha_free_count":2,"captain_gacha_cool_start_time":10,"captain_gacha_cool_end_time":20},
  "help_url":"http://help","tech_researches":[4,5],
  "station":{"modules":{"m1":{"module_id":"m1","module_type":"laboratory","level":1}},
             "tasks":[{"task_id":"t1","task_type":"build_ship"}],"workbenches":{},"station_buff_list":[]},
  "activate_skin_list":[{"skin_key":"5","apply":true},{"skin_key":"6","apply":false}],
  "ui_open_list":[3]})";

TEST_F(AccountSnapshotTest, PostsEveryRecordInOneUpdateInOrderAfterArrangingTheModules) {
  bool moduleRegisteredAtPost = false;
  bool taskRegisteredAtPost = false;
  // This sink looks at the registries at the very moment of the post, which cannot be told apart
  // afterwards. It still stores the records, because Posted and the name checks read them from
  // posts_.
  PProtocol::SetSourceDataSink([&](const PProtocol::SourceDatas& r) {
    moduleRegisteredAtPost = Zov::Data::Manager::Module::Get("m1") != nullptr;
    taskRegisteredAtPost = TaskCategory::Get("t1") != nullptr;
    posts_.push_back(r);
  });
  PProtocol::AuthSelect call;
  Run(call, kSnapshot);

  EXPECT_EQ(call.State(), ProtocolState::Responsed);
  EXPECT_EQ(WebMgr::AccessToken(), "session-2");
  EXPECT_TRUE(moduleRegisteredAtPost) << "Module.Arrange runs before the post";
  EXPECT_TRUE(taskRegisteredAtPost);
  // One post matters as much as the order: receivers get the whole account at once and never see
  // half of it.
  ASSERT_EQ(posts_.size(), 1u);
  const std::vector<std::string> names = RecordNames(posts_[0]);
  // Entry 16 is the module's record. Its name is copied from the result so that the comparison
  // covers the other entries, and a separate check looks for "module" in it. With 16 names or
  // fewer a question mark stands in and the lists differ.
  const std::vector<std::string> expected{
      "HelpUrl", "Account", "Resource", "Inventory", "Commander", "ActionPoint", "Cash", "Ships", "Station",
      "StationBuffs", "Heroes", "OwnedTechnologies", "MissionDatas", "AchievementDatas",
      "SourceInitializeTurorials", "Gacha", names.size() > 16 ? names[16] : "?", "OnTaskCreateNotify",
      "build_shipTaskNet", "workbenchnet", "ItemExchangeInfo", "SourceSkinMine", "SourceViewSkins",
      "SourceUnlockedUISet"};
  EXPECT_EQ(names, expected);
  EXPECT_NE(names[16].find("module"), std::string::npos) << names[16];

  // The second index is the place in the list above: 0 is HelpUrl, 6 Cash, 11 OwnedTechnologies,
  // 15 Gacha, 21 SourceSkinMine and 22 SourceViewSkins. Moving a record in the post means changing
  // these numbers too.
  EXPECT_EQ(Posted<Zov::Data::Source::HelpUrl>(0, 0)->help_url, "http://help");
  // The gold is sent inside the account but is posted in a record of its own.
  EXPECT_EQ(Posted<Packet::Cash>(0, 6)->gold, 77);
  auto gacha = Posted<Packet::Gacha>(0, 15);
  EXPECT_EQ(gacha->captain_gacha_free_count, 2);
  EXPECT_EQ(gacha->captain_gacha_cool_start_time, 10);
  EXPECT_EQ(gacha->captain_gacha_cool_end_time, 20);
  EXPECT_EQ(Posted<Packet::OwnedTechnologies>(0, 11)->list, (std::vector<int32_t>{4, 5}));
  // Changes the answer after the post. If the record shared the list with the answer, its size
  // would become 3.
  call.Receive->tech_researches.push_back(6);
  EXPECT_EQ(Posted<Packet::OwnedTechnologies>(0, 11)->list.size(), 2u) << "a copy";
  // Owned skins include the unapplied one, while the view below keeps only what is worn.
  EXPECT_EQ(Posted<Packet::SourceSkinMine>(0, 21)->ActivateSkins.size(), 2u);
  auto view = Posted<Packet::SourceViewSkins>(0, 22);
  ASSERT_EQ(view->Skins.size(), 1u) << "only the applied skin";
  // The answer sends the key as the text "5"; the record holds it as a number.
  EXPECT_EQ(view->Skins[0].Key, 5);
  EXPECT_EQ(view->Skins[0].OwnerAccountId, "acc-9") << "the account's id, nothing appended";
}

TEST_F(AccountSnapshotTest, StationModulesArePostedInTheAnswersOrder) {
  // Sorted by id these would come a1, m10, m9.
  PProtocol::AuthSelect call;
  Run(call, R"({"status":0,"account":{},"station":{"modules":{
      "m9":{"module_id":"m9","module_type":"laboratory"},
      "m10":{"module_id":"m10","module_type":"laboratory"},
      "a1":{"module_id":"a1","module_type":"laboratory"}}}})");
  ASSERT_EQ(posts_.size(), 1u);
  std::vector<std::string> posted;
  // The cast picks the module records out of the full snapshot and keeps their relative order.
  for (const auto& record : posts_[0]) {
    if (auto module = std::dynamic_pointer_cast<Packet::ModuleBase>(record)) posted.push_back(module->module_id);
  }
  EXPECT_EQ(posted, (std::vector<std::string>{"m9", "m10", "a1"}));
  for (const char* id : {"m9", "m10", "a1"}) EXPECT_NE(Zov::Data::Manager::Module::Get(id), nullptr) << id;
}

TEST_F(AccountSnapshotTest, OptionalPartsAppearOnlyWhenSent) {
  struct Case {
    const char* extra;
    const char* present;
    const char* absent;
  };
  // Each row adds one part to a minimal answer. The last one differs from leaving the part out: an
  // explicit null suppresses ItemExchangeInfo, while the snapshot above omits the key and still
  // gets the record.
  const Case cases[] = {
      {R"("last_first_kill_info":{"enemy_group_key":"g1","reward_items":{"7":1}},)", "FirstKillInfoForAuthSelect",
       ""},
      {R"("personal_info":{},)", "AccountExtraInfo", "FirstKillInfoForAuthSelect"},
      {R"("item_exchange_info":null,)", "", "ItemExchangeInfo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    posts_.clear();
    // Each extra text ends in a comma, so it fits between the account and the station.
    std::string json = std::string(R"({"status":0,"account":{},)") + c.extra + R"("station":{}})";
    PProtocol::AuthSelect call;
    Run(call, json);
    ASSERT_EQ(posts_.size(), 1u);
    auto names = RecordNames(posts_[0]);
    auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    // Looks at the first character to see whether the row names a record to check; the same goes
    // for the absent side.
    if (*c.present) {
      EXPECT_TRUE(has(c.present));
    }
    if (*c.absent) {
      EXPECT_FALSE(has(c.absent));
    }
  }
}

// All four answers carry status 0, so the server reports success and the failure arises only while
// they are applied. The first one lacks its station, the second has null in place of the task
// list.
TEST_F(AccountSnapshotTest, AnAnswerThatCannotBeAppliedIsAFailureAndPostsNothing) {
  for (const char* json : {R"({"status":0,"access_token":"s3","account":{}})",
                           R"({"status":0,"account":{},"station":{"tasks":null}})",
                           // Without its account (null or left out) the snapshot would post
                           // an empty account: no gold, no resources, no commander.
                           R"({"status":0,"account":null,"station":{}})",
                           R"({"status":0,"station":{}})"}) {
    SCOPED_TRACE(json);
    ZovTest::LogCapture logs;
    posts_.clear();
    PProtocol::AuthSelect call;
    bool failed = false;
    bool succeeded = false;
    // The steps are done by hand here so that both callbacks can be installed before the answer
    // arrives.
    call.PrepareSend(nullptr, [&](PProtocol::AuthSelect&) { succeeded = true; }, [&](PProtocol::AuthSelect&) { failed = true; });
    call.ResponseJson = json;
    call.Receive = Zov::Net::Web::BuildResponse<PProtocol::AuthSelect::Response>(json);
    // The call starts out as successfully answered, so only Process can turn it into a failure.
    call.SetState(ProtocolState::Responsed, "");
    call.Process();
    EXPECT_TRUE(posts_.empty());
    // The state has to change as well as the callback: code that asks the call afterwards must not
    // take it for a success.
    EXPECT_FALSE(call.IsSuccess());
    EXPECT_TRUE(failed);
    EXPECT_FALSE(succeeded);
  }
}

// A server time beyond the range of dates cannot set the clock: the snapshot
// is still applied, the clock keeps its offset.
TEST_F(AccountSnapshotTest, AServerTimeBeyondTheDatesLeavesTheClockAndAppliesTheSnapshot) {
  // The number is the largest signed 64-bit value: it parses as an integer but lies far beyond any
  // date the clock could take.
  ZovTest::LogCapture log;
  PProtocol::AuthSelect call;
  Run(call, R"({"status":0,"server_time":9223372036854775807,"access_token":"s9","account":{},"station":{}})");
  EXPECT_EQ(call.State(), ProtocolState::Responsed);
  EXPECT_EQ(WebMgr::AccessToken(), "s9");
  EXPECT_EQ(posts_.size(), 1u);
  EXPECT_TRUE(log.Has("AuthSelect: server_time 9223372036854775807 is outside the range of dates; the clock is not set"));
}

// A module map sent as null is no map: the modules held keep their targets,
// while an empty map drops them.
TEST_F(AccountSnapshotTest, AModuleMapSentAsNullKeepsTheModulesHeld) {
  // Registers m1 first, so that the two later answers have a module to keep or to drop.
  PProtocol::AuthSelect first;
  Run(first, kSnapshot);
  ASSERT_NE(Zov::Data::Manager::Module::Get("m1"), nullptr);
  posts_.clear();
  PProtocol::AuthSelect nulled;
  Run(nulled, R"({"status":0,"account":{"gold":5},"station":{"modules":null}})");
  EXPECT_EQ(nulled.State(), ProtocolState::Responsed);
  EXPECT_NE(Zov::Data::Manager::Module::Get("m1"), nullptr);
  ASSERT_EQ(posts_.size(), 1u);
  // The module stays registered but is not posted again, because the answer brought no record for
  // it.
  for (const auto& record : posts_[0]) EXPECT_EQ(std::dynamic_pointer_cast<Packet::ModuleBase>(record), nullptr);
  PProtocol::AuthSelect emptied;
  Run(emptied, R"({"status":0,"account":{},"station":{"modules":{}}})");
  // An empty map is a real statement that no modules exist, so m1 loses its registration.
  EXPECT_EQ(Zov::Data::Manager::Module::Get("m1"), nullptr);
}

TEST_F(AccountSnapshotTest, TaskRefreshRegistersNewTasksAndEndsVanishedOnes) {
  for (const char* id : {"kept", "gone"}) {
    auto task = Task(id);
    // Registering makes the id known, and the update gives the target its record. The destroy
    // notice checked further down needs that record.
    TaskCategory::Register(task);
    Zov::Data::Manager::UpdateSourceData({task});
  }
  PProtocol::SourceDatas out;
  // The three ids cover the three cases: "kept" is on both sides, "new" is only in the list and
  // "gone" is only registered.
  PProtocol::RefreshTask::AddSourceDatas(out, {Task("kept"), Task("new")});
  // The notices come before the records, and "kept" gets a record but no notice, hence two records
  // and one notice of each kind.
  EXPECT_EQ(RecordNames(out),
            (std::vector<std::string>{"OnTaskCreateNotify", "OnTaskDestroyNotify", "build_shipTaskNet",
                                      "build_shipTaskNet"}));
  auto created = std::dynamic_pointer_cast<Packet::OnTaskCreateNotify>(out[0]);
  EXPECT_EQ(created->taskData->task_id, "new");
  auto destroyed = std::dynamic_pointer_cast<Packet::OnTaskDestroyNotify>(out[1]);
  ASSERT_TRUE(destroyed->taskData);
  EXPECT_EQ(destroyed->taskData->task_id, "gone") << "the record the target held";
  EXPECT_EQ(TaskCategory::ResisteredTaskIds(), (std::vector<std::string>{"kept", "new"}));

  PProtocol::SourceDatas none;
  // With an empty list the held tasks are not treated as vanished; otherwise both would get a
  // destroy notice.
  PProtocol::RefreshTask::AddSourceDatas(none, {});
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(TaskCategory::ResisteredTaskIds().size(), 2u) << "an empty list changes no registration";
}

TEST_F(AccountSnapshotTest, TheClientVersionIsTheBuildVersionTheBuildPlacedAmongTheResources) {
  namespace fs = std::filesystem;
  // mkdtemp overwrites the six X characters in place, so it needs a writable string and not a
  // literal.
  std::string tmpl = (fs::path(::testing::TempDir()) / "version-XXXXXX").string();
  const std::string dir = mkdtemp(tmpl.data());
  const char* source = std::getenv("ZOV_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  const std::string before = Engine::Application::resourcesPath();
  struct Case {
    const char* name;
    std::string resources;
    const char* file;  // BuildVersion.json written there; null: none
    std::string sent;
  };
  // The version comes from BuildVersion.json when the resources folder has one; in the other two
  // rows the engine's own version is sent.
  const Case cases[] = {
      {"the build's version", dir, R"({"build_version":"7.3.1","build_version_code":45})", "7.3.1"},
      {"no version file", dir, nullptr, Engine::Application::version()},
      {"the client's own resources", std::string(source) + "/assets/resources", nullptr,
       Engine::Application::version()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the row before may have written; removing a file that does not exist is no error
    // here.
    fs::remove(fs::path(dir) / "BuildVersion.json");
    if (c.file) std::ofstream(fs::path(dir) / "BuildVersion.json") << c.file;
    Engine::Application::SetResourcesPath(c.resources);
    PProtocol::AuthSelect call;
    // The value is compared as raw JSON text, so the expected string carries its quotes.
    EXPECT_EQ(JsonValueText(RequestJson(call), "client_version"), "\"" + c.sent + "\"");
  }
  // The path goes back before the folder disappears, and later tests find the resources they
  // started with.
  Engine::Application::SetResourcesPath(before);
  fs::remove_all(dir);
}

}  // namespace
