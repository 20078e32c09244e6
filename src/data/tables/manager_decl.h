#pragma once
// The declaration of Zov::Table::Manager alone, with its tables as incomplete
// types. A source that reads tables includes this and the family headers of
// the tables it reads (data/tables/item_tables.h for `Manager::item_base`...);
// data/tables/manager.h, which makes every table complete, costs a second of
// parse in every includer and is only for code that walks every table.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_list.h"
#include "data/tables/x_json_table.h"
#include "platform/engine/routine.h"

namespace Zov::Table {

#define ZOV_TABLE_FORWARD(name, TableClass, field) class TableClass;
ZOV_TABLE_LIST(ZOV_TABLE_FORWARD)
#undef ZOV_TABLE_FORWARD

class Manager {
 public:
  using OnError = std::function<void(const std::string&)>;
  using OnProgress = std::function<void(float)>;

#define ZOV_TABLE_MANAGER_FIELD(name, TableClass, field) static TableClass field;
  ZOV_TABLE_LIST(ZOV_TABLE_MANAGER_FIELD)
#undef ZOV_TABLE_MANAGER_FIELD

  // The steps of InitTable that live in the layers above the tables; each is
  // installed by its owner. Empty hooks: steps 1 and 2 end at once, and texts
  // come from TableSource::GetTable.
  struct InitTableHooks {
    // Sends the archive-information web call (GatewayMetaCDN) through the web
    // request manager (lock level Delayed, no callbacks); the returned test is
    // true once the call has completed, successfully or not, or can no longer
    // complete (never queued, or its request could not be built: that one is
    // told to `onError`).
    std::function<std::function<bool()>(const OnError& onError)> sendMetaCdn;
    // The archive download and unpacking (Meta.InitializeServerMeta) with the
    // routine's callbacks.
    std::function<Engine::Routine(const OnError&, const OnProgress&)> initializeServerMeta;
    // The text of one table (Meta.GetTable).
    std::function<std::string(const std::string& name)> getTable;
  };
  static InitTableHooks& Hooks();

  // The table loading of the session start, a routine resumed by the loop:
  // 1. the archive-information call is sent and awaited (whatever its outcome);
  // 2. the archive download runs and is awaited (a download that failed on
  //    its last attempt has been told to `onError`: the tables are then read
  //    from the files unpacked earlier or from the bundle);
  // 3. one frame passes;
  // 4. in one step, every table in load order is filled from its text with
  //    `is_add` false, so a table whose text is empty keeps the rows it had.
  // `onError` is handed to steps 1 and 2, `onProgress` to the archive download.
  static Engine::Routine InitTable(OnError onError, OnProgress onProgress);

  // Step 4 alone: every table in load order from its text.
  static void LoadAllTables();

  struct Entry {
    const char* name;
    ITable* table;
  };
  // Every table in load order (a static array: no allocation, no start-up code).
  static std::span<const Entry> Tables();
  // The table of this name, or null.
  static ITable* Find(std::string_view name);

  // Every table back to a fresh, empty object through its own ResetTable, the
  // hooks cleared (tests; also registered with Engine::StaticReset).
  static void Reset();

  // Moves at every load of the tables (each session start), of one table alone
  // (another language's strings) and at every reset: a text built from the
  // tables holds only while this stays the same.
  static uint64_t LoadCount();
};

}  // namespace Zov::Table
