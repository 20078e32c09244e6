/*
 * Checks the Manager's table list, the InitTable routine that fills it, and the file lookup of
 * TableSource. The fixture gives each test a temporary folder with a persistent part for archive
 * files and a bundle part, and drives InitTable frame by frame on the test loop. InitTable first
 * waits for the archive steps set in Hooks, then asks for the text of each table in list order,
 * the archive coming before the bundle. Hooks, bundle folder and expected log lines have to be
 * prepared before the routine starts. The table objects are static and keep their address through
 * loading and reset.
 */
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/ship_tables.h"
#include "data/tables/string_tables.h"
#include "data/tables/system_tables.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/x/json_value.h"
#include "data/tables/table_source.h"
#include "platform/engine/application.h"
#include "platform/engine/routine.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

namespace fs = std::filesystem;
using TableMgr = Zov::Table::Manager;
using Zov::Table::TableSource;

// Names compared character by character with the underscore after every
// letter and digit.
bool LoadsBefore(const std::string& a, const std::string& b) {
  // In plain ASCII the underscore comes before the lowercase letters. Ranking it 1000, above any
  // unsigned char, puts "commander_exp" before "command_base", since 'e' now sorts before '_'.
  auto rank = [](char c) { return c == '_' ? 1000 : static_cast<unsigned char>(c); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return rank(x) < rank(y); });
}

// Owns a temporary folder for the length of one test. The bundle part has no effect until a test
// passes it to SetBundleFolder, so a test can also run without a bundle.
class ManagerTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    // The process id keeps test programs running side by side apart, the counter the tests within
    // one process.
    static std::atomic<int> counter{0};
    root_ = fs::temp_directory_path() /
            ("zov_tables_manager_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(root_ / "persistent");
    fs::create_directories(root_ / "bundle");
    Engine::Application::SetPersistentDataPath((root_ / "persistent").string());
  }
  void TearDown() override {
    Engine::Application::SetPersistentDataPath("");
    LoopFixture::TearDown();
    // With an error_code, remove_all reports a failed deletion instead of throwing out of
    // TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // Creates the parent folders on demand, which the archive folder needs because SetUp does not
  // make it. The stream is a temporary and closes at the end of the statement, so the text is in
  // the file on return.
  void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  fs::path Archive(const std::string& name) { return root_ / "persistent" / "ZOV_TABLE" / (name + ".txt"); }
  fs::path Bundle(const std::string& name) { return root_ / "bundle" / (name + ".txt"); }

  // Runs InitTable on the loop until it ends; the number of frames it took.
  int RunInitTable(int max_frames = 100) {
    const Engine::RoutineHandle handle = Engine::Routines::Start(TableMgr::InitTable(nullptr, nullptr));
    int frames = 0;
    // The frame limit keeps a routine that never ends from hanging the test; the check after the
    // loop then reports it.
    while (Engine::Routines::IsRunning(handle) && frames < max_frames) {
      StepFrame();
      ++frames;
    }
    EXPECT_FALSE(Engine::Routines::IsRunning(handle));
    return frames;
  }

  fs::path root_;
};

TEST_F(ManagerTest, HoldsEveryTableInLoadOrder) {
  const auto& tables = TableMgr::Tables();
  ASSERT_EQ(tables.size(), 258u);
  std::vector<std::string> names;
  for (const auto& entry : tables) names.push_back(entry.name);
  // The order is strict, so a name listed twice would fail here as well.
  for (size_t i = 1; i < names.size(); ++i) {
    EXPECT_TRUE(LoadsBefore(names[i - 1], names[i])) << names[i - 1] << " / " << names[i];
  }
  auto position = [&](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_LT(position("commander_exp"), position("command_base"));
  EXPECT_LT(position("object_focus"), position("obj_kolonie"));
  EXPECT_LT(position("shipresearch_list"), position("ship_ability"));
  EXPECT_EQ(std::find(names.begin(), names.end(), "string_alert"), names.end()) << "held by Helper";

  for (const auto& entry : tables) {
    EXPECT_EQ(entry.table->RowInfo().FullName(), "Zov.Table." + std::string(entry.name) + "TableItem");
    EXPECT_EQ(entry.table->RowCount(), 0u) << entry.name;
    EXPECT_EQ(TableMgr::Find(entry.name), entry.table);
  }
  // The table's name is "string" while the member is str_table; Find goes by the listed name. An
  // unknown name gives null.
  EXPECT_EQ(TableMgr::Find("string"), &TableMgr::str_table);
  EXPECT_EQ(TableMgr::Find("SEIntroScenario"), nullptr);
}

TEST_F(ManagerTest, InitTableReadsTheArchiveBeforeTheBundleInLoadOrder) {
  TableSource::SetBundleFolder((root_ / "bundle").string());
  // Both places hold an error_code table with different keys, so the row that arrives shows which
  // file was read.
  Write(Archive("error_code"), "\xEF\xBB\xBF[{\"KEY\":10001,\"MSG_TYPE\":12}]");
  Write(Bundle("error_code"), "[{\"KEY\":1}]");
  Write(Bundle("popup_sort"), "[{\"KEY\":3,\"SORT\":5}]");
  // A bundle table may also be a .json file.
  Write(root_ / "bundle" / "country.json", "[{\"KEY\":82,\"CODE\":\"KR\"}]");

  std::vector<std::string> asked;
  std::vector<std::string> without_room;  // texts read without the parser's look-ahead room after them
  // Wraps the real lookup, so the files are still read while the order of the requests and the
  // room behind each text are recorded. Empty texts are not measured.
  TableMgr::Hooks().getTable = [&](const std::string& name) {
    asked.push_back(name);
    std::string text = TableSource::GetTable(name);
    if (!text.empty() && Zov::Table::TableText(text).room < Zov::X::JsonDocument::kPadding) without_room.push_back(name);
    return text;
  };
  ZovTest::LogCapture log;
  RunInitTable();
  EXPECT_TRUE(without_room.empty()) << "the files are read with room, so loading them copies nothing";

  ASSERT_EQ(TableMgr::error_code.RowCount(), 1u) << "the archive file wins, its byte order mark dropped";
  EXPECT_EQ(TableMgr::error_code.GetItem(10001)->MSG_TYPE, 12);
  EXPECT_EQ(TableMgr::popup_sort.GetItem(3)->SORT, 5);
  EXPECT_EQ(TableMgr::country.GetItem(82)->CODE, "KR");
  ASSERT_EQ(asked.size(), 258u);
  for (size_t i = 0; i < asked.size(); ++i) EXPECT_EQ(asked[i], TableMgr::Tables()[i].name);
  // One line for each table that neither the archive nor the bundle holds.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), asked.size() - 3);
  // The Korean line says that loading the named table's data failed and asks to check the table
  // bundle.
  EXPECT_FALSE(log.Has("error_code 테이블 데이터 로드에 실패했습니다. 테이블 번들을 확인해 주세요."));
  EXPECT_TRUE(log.Has("unit_ship 테이블 데이터 로드에 실패했습니다. 테이블 번들을 확인해 주세요."));
}

TEST_F(ManagerTest, ABundleLackingEveryTableLogsEachTableOnceByName) {
  TableSource::SetBundleFolder((root_ / "bundle").string());
  ZovTest::LogCapture log;
  RunInitTable();
  // The total equals the number of tables and each name is found below, so no table is logged
  // twice.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), TableMgr::Tables().size());
  for (const auto& entry : TableMgr::Tables()) {
    EXPECT_TRUE(log.Has(std::string(entry.name) + " 테이블 데이터 로드에 실패했습니다. 테이블 번들을 확인해 주세요."))
        << entry.name;
  }
}

TEST_F(ManagerTest, ABundleTableThatCannotBeReadIsLoggedByName) {
  TableSource::SetBundleFolder((root_ / "bundle").string());
  Write(Bundle("unit_ship"), "");
  // One byte over the limit is enough for the file to be refused, which gives an empty text just
  // as a missing file does.
  std::filesystem::resize_file(Bundle("unit_ship"), TableSource::kMaxTableBytes + 1);  // sparse: no real bytes
  ZovTest::LogCapture log;
  EXPECT_EQ(TableSource::GetTable("unit_ship"), "");
  EXPECT_TRUE(log.Has("unit_ship 테이블 데이터 로드에 실패했습니다. 테이블 번들을 확인해 주세요."));
  EXPECT_EQ(TableSource::GetTable("hero_base"), "") << "not in the bundle";
  EXPECT_TRUE(log.Has("hero_base 테이블 데이터 로드에 실패했습니다. 테이블 번들을 확인해 주세요."));
  // Two lines come from unit_ship, the refusal and the general message, and one from hero_base.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u) << "the size refusal and one line for each table";
}

TEST_F(ManagerTest, TablesWithoutTextKeepTheirRows) {
  // The intro filled these from the bundle before the session start.
  ASSERT_TRUE(TableMgr::str_table.LoadTable(R"([{"KEY":1,"KOR":"가","ENG":"A"}])", false));
  ASSERT_TRUE(TableMgr::help_list.LoadTable(R"([{"KEY":1,"URL":"guide"}])", false));
  ASSERT_TRUE(TableMgr::popup_sort.LoadTable(R"([{"KEY":1}])", false));
  // An archive file that exists ends the lookup even when it is empty: the bundle is not asked, so
  // no error is logged for popup_sort.
  Write(Archive("popup_sort"), "");  // a file that exists but is empty
  TableSource::SetBundleFolder((root_ / "bundle").string());
  const Zov::Table::stringTable* before = &TableMgr::str_table;

  ZovTest::LogCapture log;
  RunInitTable();
  // An empty text leaves the table as it was. Clearing it would wipe strings already in use
  // whenever a file is absent.
  EXPECT_EQ(TableMgr::str_table.RowCount(), 1u);
  EXPECT_EQ(TableMgr::help_list.RowCount(), 1u);
  EXPECT_EQ(TableMgr::popup_sort.RowCount(), 1u);
  EXPECT_EQ(&TableMgr::str_table, before) << "loading never replaces a table object";
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), TableMgr::Tables().size() - 1)
      << "a line for every table the bundle lacks; none for the empty archive file";
  for (const auto& entry : TableMgr::Tables()) {
    if (entry.table != &TableMgr::str_table && entry.table != &TableMgr::help_list &&
        entry.table != &TableMgr::popup_sort) {
      EXPECT_EQ(entry.table->RowCount(), 0u) << entry.name;
    }
  }
}

TEST_F(ManagerTest, WithoutABundleTheTablesStayEmptyAndNothingIsLogged) {
  // SetBundleFolder is not called here. Without a bundle folder a missing table is no error,
  // unlike in the tests above.
  ZovTest::LogCapture log;
  RunInitTable();
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(TableMgr::unit_ship.RowCount(), 0u);
}

TEST_F(ManagerTest, InitTableWaitsForTheArchiveStepsThenLoadsInOneFrame) {
  std::vector<std::string> steps;
  int frames_until_answer = 3;
  // The hook returns a function that InitTable polls until it gives true. With the counter at 3,
  // it answers false twice and true on the third call.
  TableMgr::Hooks().sendMetaCdn = [&](const TableMgr::OnError&) {
    steps.push_back("send");
    return std::function<bool()>([&] { return --frames_until_answer <= 0; });
  };
  std::string received_error;
  // The return type must be written out, because co_await makes the lambda a coroutine and its
  // type cannot be deduced.
  TableMgr::Hooks().initializeServerMeta = [&](const TableMgr::OnError& onError,
                                             const TableMgr::OnProgress& onProgress) -> Engine::Routine {
    steps.push_back("meta");
    onError("zip error");
    onProgress(1.0f);
    co_await Engine::WaitForNextFrame{};
    steps.push_back("meta end");
  };
  TableMgr::Hooks().getTable = [&](const std::string& name) {
    // One table name is enough to mark where loading begins; noting every request would fill the
    // list with 258 entries.
    if (name == "ability") steps.push_back("load");
    return std::string(name == "game_config" ? R"([{"KEY":"A","VALUE":"1"}])" : "");
  };
  float progress = 0;
  const Engine::RoutineHandle handle = Engine::Routines::Start(TableMgr::InitTable(
      [&](const std::string& error) { received_error = error; }, [&](float value) { progress = value; }));
  EXPECT_EQ(steps, std::vector<std::string>{"send"}) << "the routine starts at once";
  int frames = 0;
  while (Engine::Routines::IsRunning(handle) && frames < 20) {
    StepFrame();
    ++frames;
  }
  // "meta end" before "load" shows that InitTable waits for the whole archive routine and not just
  // for its start.
  EXPECT_EQ(steps, (std::vector<std::string>{"send", "meta", "meta end", "load"}));
  EXPECT_EQ(received_error, "zip error");
  EXPECT_EQ(progress, 1.0f);
  EXPECT_EQ(TableMgr::game_config.GetInt("A"), 1);
  // A lower bound only: the polling and the wait inside the archive routine both take frames.
  EXPECT_GE(frames, 5);
}

TEST_F(ManagerTest, AnArchiveDownloadThatFailedForGoodStillLoadsTheTablesAtHand) {
  // The archive-information call's failure and the download's last failure
  // both reach the error callback; the tables then come from what is at hand.
  TableMgr::Hooks().sendMetaCdn = [](const TableMgr::OnError& onError) {
    onError("meta call");
    return std::function<bool()>([] { return true; });
  };
  TableMgr::Hooks().initializeServerMeta = [](const TableMgr::OnError& onError, const TableMgr::OnProgress&) -> Engine::Routine {
    onError("download");
    co_await Engine::WaitForNextFrame{};
    // Thrown after a wait, so the exception comes out of a resumed routine and not out of the call
    // that created it.
    throw std::runtime_error("download failed on its last attempt");
  };
  TableMgr::Hooks().getTable = [](const std::string& name) {
    return std::string(name == "game_config" ? R"([{"KEY":"A","VALUE":"1"}])" : "");
  };
  std::vector<std::string> errors;
  bool ended = false;
  // The coroutine uses the lambda's captures, so run has to outlive it; as a local of the test it
  // does. The error callback lives in the coroutine's frame and stays valid while InitTable is
  // awaited.
  auto run = [&]() -> Engine::Routine {
    const TableMgr::OnError onError = [&](const std::string& error) { errors.push_back(error); };
    co_await TableMgr::InitTable(onError, nullptr);
    // Reached only when InitTable ends normally; an exception passed on by the await would skip
    // it.
    ended = true;
  };
  ZovTest::LogCapture log;
  const Engine::RoutineHandle handle = Engine::Routines::Start(run());
  for (int frames = 0; Engine::Routines::IsRunning(handle) && frames < 20; ++frames) StepFrame();
  EXPECT_TRUE(ended) << "the waiting routine goes on";
  // The exception itself adds no third entry; only the two direct calls of onError are reported.
  EXPECT_EQ(errors, (std::vector<std::string>{"meta call", "download"}));
  EXPECT_EQ(TableMgr::game_config.GetInt("A"), 1);
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "nothing escaped to the loop";
}

TEST_F(ManagerTest, ResetBringsEveryTableBackEmptyInPlace) {
  ASSERT_TRUE(TableMgr::unit_ship.LoadTable(R"([{"KEY":1}])", false));
  TableMgr::Hooks().getTable = [](const std::string&) { return std::string(); };
  // The list from Tables and the results of Find are plain pointers to these objects, so a reset
  // has to empty the table where it stands.
  Zov::Table::unit_shipTable* address = &TableMgr::unit_ship;
  Engine::StaticReset::ResetAll();
  EXPECT_EQ(TableMgr::unit_ship.RowCount(), 0u);
  EXPECT_EQ(&TableMgr::unit_ship, address);
  // An empty std::function converts to false: the reset drops the hooks along with the rows.
  EXPECT_FALSE(TableMgr::Hooks().getTable);
}

TEST_F(ManagerTest, TableNamesNeverLeaveTheirFolders) {
  TableSource::SetBundleFolder((root_ / "bundle").string());
  Write(root_ / "persistent" / "secret.txt", "[{\"KEY\":1}]");
  ZovTest::LogCapture log;
  EXPECT_EQ(TableSource::GetTable("../secret"), "");
  EXPECT_EQ(TableSource::GetTable(""), "");
  // Seen from the bundle folder, this name leads to the secret.txt written above, which exists.
  // The empty optional therefore comes from refusing the name and not from a missing file.
  EXPECT_FALSE(TableSource::LoadAssetTable("../persistent/secret").has_value());
  // Refused names are silent even though a bundle folder is set, while an ordinary name missing
  // from the bundle logs an error.
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
