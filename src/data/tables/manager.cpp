#include "data/tables/manager.h"

#include <string>
#include <utility>

#include "data/tables/helper.h"
#include "data/tables/row_ref.h"
#include "data/tables/table_load_counter.h"
#include "data/tables/table_source.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/routine.h"
#include "platform/engine/seam.h"

namespace Zov::Table {

// The tables themselves are defined, created empty by static initialisation,
// in their families' source files (ZOV_TABLE_DEFINE), each with its ResetTable.

namespace {

const Engine::ResetRegistration kReset("Zov.Table.Manager", &Manager::Reset);

}  // namespace

Manager::InitTableHooks& Manager::Hooks() {
  static InitTableHooks hooks;
  return hooks;
}

namespace {
// Addresses of static objects only, so the array is filled at compile time.
const Manager::Entry kTables[] = {
#define ZOV_TABLE_MANAGER_ENTRY(name, TableClass, field) Manager::Entry{#name, &Manager::field},
    ZOV_TABLE_LIST(ZOV_TABLE_MANAGER_ENTRY)
#undef ZOV_TABLE_MANAGER_ENTRY
};
}  // namespace

std::span<const Manager::Entry> Manager::Tables() { return kTables; }

#define ZOV_ROW_REF_TABLE_DEFINE(name, TableClass, field) \
  const ITable& TableOfRow(const TableClass##Item*) { return Manager::field; }
ZOV_TABLE_LIST(ZOV_ROW_REF_TABLE_DEFINE)
#undef ZOV_ROW_REF_TABLE_DEFINE

ITable* Manager::Find(std::string_view name) {
  for (const Entry& entry : Tables()) {
    if (name == entry.name) return entry.table;
  }
  return nullptr;
}

uint64_t Manager::LoadCount() { return TableLoadCounter(); }

void Manager::Reset() {
  for (const Entry& entry : Tables()) entry.table->ResetTable();
  Hooks() = InitTableHooks();
  ++TableLoadCounter();
}

void Manager::LoadAllTables() {
  const auto& getTable = Hooks().getTable;
  TableLoadScope scope;
  ++TableLoadCounter();
  for (const Entry& entry : Tables()) {
    const std::string text = getTable ? getTable(entry.name) : TableSource::GetTable(entry.name);
    entry.table->LoadTable(text, false);
  }
}

// clang 14 cannot emit the function-type check of -fsanitize=function (part of
// the fuzz build's undefined-behaviour checks) for the parts of a coroutine.
#if defined(__clang__)
#define ZOV_COROUTINE_NO_FUNCTION_CHECK __attribute__((no_sanitize("function")))
#else
#define ZOV_COROUTINE_NO_FUNCTION_CHECK
#endif

ZOV_COROUTINE_NO_FUNCTION_CHECK
Engine::Routine Manager::InitTable(OnError onError, OnProgress onProgress) {
  // 1. The archive information; the routine goes on whatever the outcome.
  if (const auto& send = Hooks().sendMetaCdn) {
    std::function<bool()> completed = send(onError);
    if (completed) co_await Engine::WaitUntil(std::move(completed));
  }
  // 2. The archive download and unpacking, when the stored version differs.
  // A download that failed on its last attempt ends that routine with the
  // error, which has been told to onError on every attempt: the session goes
  // on with the tables unpacked earlier or those of the bundle.
  if (const auto& meta = Hooks().initializeServerMeta) {
    try {
      co_await meta(onError, onProgress);
    } catch (...) {
      // Already reported; nothing is left to undo.
    }
  }
  // 3. One frame.
  co_await Engine::WaitForNextFrame{};
  // 4. Every table, without yielding between tables.
  LoadAllTables();
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

void ListInitTableHooks(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Manager::Hooks();
  ZOV_SEAM_MEMBER(visitor, seams, sendMetaCdn);
  ZOV_SEAM_MEMBER(visitor, seams, initializeServerMeta);
  ZOV_SEAM_MEMBER(visitor, seams, getTable);
}
const Engine::SeamGroup kInitTableHooksGroup("Zov::Table::Manager::Hooks()", &ListInitTableHooks, sizeof(Manager::InitTableHooks), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Table
