#include "data/tables/manager.h"

#include <string>
#include <utility>

#include "data/tables/helper.h"
#include "data/tables/table_source.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Table {

// The tables, created empty by static initialisation in load order.
#define ZOV_TABLE_MANAGER_DEFINE(name, field) name##Table Manager::field;
ZOV_TABLE_LIST(ZOV_TABLE_MANAGER_DEFINE)
#undef ZOV_TABLE_MANAGER_DEFINE

namespace {

const bool kResetRegistered = [] {
  Engine::StaticReset::Register("Zov.Table.Manager", [] { Manager::Reset(); });
  return true;
}();

}  // namespace

Manager::InitTableHooks& Manager::Hooks() {
  static InitTableHooks hooks;
  (void)kResetRegistered;
  return hooks;
}

const std::vector<Manager::Entry>& Manager::Tables() {
  static const std::vector<Entry> tables = {
#define ZOV_TABLE_MANAGER_ENTRY(name, field) Entry{#name, &Manager::field},
      ZOV_TABLE_LIST(ZOV_TABLE_MANAGER_ENTRY)
#undef ZOV_TABLE_MANAGER_ENTRY
  };
  return tables;
}

ITable* Manager::Find(std::string_view name) {
  for (const Entry& entry : Tables()) {
    if (name == entry.name) return entry.table;
  }
  return nullptr;
}

void Manager::Reset() {
#define ZOV_TABLE_MANAGER_RESET(name, field) field = name##Table();
  ZOV_TABLE_LIST(ZOV_TABLE_MANAGER_RESET)
#undef ZOV_TABLE_MANAGER_RESET
  Hooks() = InitTableHooks();
}

void Manager::LoadAllTables() {
  const auto& getTable = Hooks().getTable;
  for (const Entry& entry : Tables()) {
    const std::string text = getTable ? getTable(entry.name) : TableSource::GetTable(entry.name);
    entry.table->LoadTable(text, false);
  }
}

std::shared_ptr<InitTableRoutine> Manager::InitTable(OnError onError, OnProgress onProgress) {
  return std::make_shared<InitTableRoutine>(std::move(onError), std::move(onProgress));
}

std::shared_ptr<InitTableRoutine> Manager::StartInitTable(OnError onError, OnProgress onProgress,
                                                          std::function<void()> onEnd) {
  auto routine = InitTable(std::move(onError), std::move(onProgress));
  if (!routine->MoveNext()) {
    if (onEnd) onEnd();
    return routine;
  }
  auto handle = std::make_shared<Engine::FrameLoop::Handle>(0);
  *handle = Engine::FrameLoop::Main().Subscribe(Engine::Phase::Update, [routine, handle, onEnd = std::move(onEnd)] {
    if (routine->MoveNext()) return;
    Engine::FrameLoop::Main().Unsubscribe(*handle);
    if (onEnd) onEnd();
  });
  return routine;
}

InitTableRoutine::InitTableRoutine(OnError onError, OnProgress onProgress)
    : on_error_(std::move(onError)), on_progress_(std::move(onProgress)) {}

bool InitTableRoutine::MoveNext() {
  switch (step_) {
    case Step::Start: {
      // 1. The archive information; the routine goes on whatever the outcome.
      const auto& send = Manager::Hooks().sendMetaCdn;
      waiting_ = send ? send() : std::function<bool()>();
      step_ = Step::WaitMetaCdn;
      return true;
    }
    case Step::WaitMetaCdn: {
      if (waiting_ && !waiting_()) return true;
      // 2. The archive download and unpacking.
      const auto& meta = Manager::Hooks().initializeServerMeta;
      waiting_ = meta ? meta(on_error_, on_progress_) : std::function<bool()>();
      step_ = Step::WaitServerMeta;
      return true;
    }
    case Step::WaitServerMeta:
      if (waiting_ && !waiting_()) return true;
      waiting_ = nullptr;
      // 3. One frame.
      step_ = Step::WaitFrame;
      return true;
    case Step::WaitFrame:
    case Step::Load:
      // 4. Every table in one step.
      step_ = Step::Load;
      Manager::LoadAllTables();
      step_ = Step::Done;
      return false;
    case Step::Done:
      return false;
  }
  return false;
}

}  // namespace Zov::Table
