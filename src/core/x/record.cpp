#include "core/x/record.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZOV_RECORD_BLOCK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZOV_RECORD_BLOCK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZOV_RECORD_BLOCK_POISON(p, n) ((void)(p), (void)(n))
#define ZOV_RECORD_BLOCK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

#include "core/x/field_table.h"
#include "core/x/name_compare.h"
#include "core/x/record_registry.h"

namespace Zov::X {

namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::string_view, const RecordInfo*> by_full_name;
  std::unordered_multimap<std::string_view, const RecordInfo*> by_short_name;
};

Registry& TheRegistry() {
  // Never destroyed, like the infos it points at.
  static Registry* registry = new Registry();
  return *registry;
}

std::string_view ShortNameOf(std::string_view full_name) {
  size_t dot = full_name.rfind('.');
  return dot == std::string_view::npos ? full_name : full_name.substr(dot + 1);
}

// The field tables made so far, one per record class; like the infos they
// describe, never destroyed.
struct FieldTables {
  std::mutex mutex;
  std::unordered_map<const RecordInfo*, const FieldEntry*> by_info;
};

FieldTables& TheFieldTables() {
  static FieldTables* tables = new FieldTables();
  return *tables;
}

const FieldEntry* MakeFieldTable(const RecordInfo& info, const XObject& object) {
  // A second object of the class confirms each distance; without one (no
  // factory) every field keeps its access function.
  const std::shared_ptr<XObject> other = info.Create();
  auto distance = [](const FieldInfo& field, const XObject& in) {
    return static_cast<const char*>(field.Get(in)) - reinterpret_cast<const char*>(&in);
  };
  const auto& fields = info.Fields();
  auto* table = new FieldEntry[fields.size()];
  for (size_t i = 0; i < fields.size(); ++i) {
    const FieldInfo& field = fields[i];
    FieldEntry& entry = table[i];
    entry.name = field.Name();
    entry.type = &field.Type();
    entry.field = &field;
    entry.kind = field.Type().kind;
    entry.inner = field.Type().inner ? field.Type().inner->kind : entry.kind;
    entry.options = field.Options();
    const std::ptrdiff_t offset = distance(field, object);
    entry.by_offset = other && distance(field, *other) == offset && offset >= INT32_MIN && offset <= INT32_MAX;
    entry.offset = entry.by_offset ? static_cast<int32_t>(offset) : 0;
  }
  return table;
}

// The blocks records give back, per size class (steps of kBlockStep bytes),
// each list threaded through its blocks. A kept block is poisoned for the
// address sanitizer, so a record used after its end is still reported.
constexpr size_t kBlockStep = 16;
constexpr size_t kBlockClasses = detail::kKeptBlockBytes / kBlockStep;
// Enough for the records of a large packet or answer to be made again from
// those of the one before; beyond it a block goes back to the allocator, so a
// burst does not stay held by the thread.
constexpr uint32_t kKeptPerClass = 64;

struct KeptRecordBlocks {
  void* head[kBlockClasses] = {};
  uint32_t count[kBlockClasses] = {};
  ~KeptRecordBlocks();
};

// Trivially destructible, so still readable while the thread's other objects
// end: a record freed after the list's end goes to the allocator.
thread_local bool t_keptRecordBlocksGone = false;
thread_local KeptRecordBlocks t_keptRecordBlocks;

constexpr size_t BlockClassOf(size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kBlockStep; }
constexpr size_t BlockBytesOf(size_t size_class) { return (size_class + 1) * kBlockStep; }

KeptRecordBlocks::~KeptRecordBlocks() {
  t_keptRecordBlocksGone = true;
  for (size_t c = 0; c < kBlockClasses; ++c) {
    for (void* block = head[c]; block;) {
      ZOV_RECORD_BLOCK_UNPOISON(block, BlockBytesOf(c));
      void* next = *static_cast<void**>(block);
      ::operator delete(block);
      block = next;
    }
    head[c] = nullptr;
    count[c] = 0;
  }
}

}  // namespace

namespace detail {

void* TakeRecordBlock(size_t bytes) {
  const size_t c = BlockClassOf(bytes);
  if (!t_keptRecordBlocksGone) {
    KeptRecordBlocks& kept = t_keptRecordBlocks;
    if (void* block = kept.head[c]) {
      ZOV_RECORD_BLOCK_UNPOISON(block, BlockBytesOf(c));
      kept.head[c] = *static_cast<void**>(block);
      --kept.count[c];
      return block;
    }
  }
  return ::operator new(BlockBytesOf(c));
}

void GiveRecordBlock(void* block, size_t bytes) noexcept {
  const size_t c = BlockClassOf(bytes);
  if (!t_keptRecordBlocksGone) {
    KeptRecordBlocks& kept = t_keptRecordBlocks;
    if (kept.count[c] < kKeptPerClass) {
      *static_cast<void**>(block) = kept.head[c];
      kept.head[c] = block;
      ++kept.count[c];
      ZOV_RECORD_BLOCK_POISON(block, BlockBytesOf(c));
      return;
    }
  }
  ::operator delete(block);
}

}  // namespace detail

const FieldEntry* FieldTableOf(const RecordInfo& info, const XObject& object) {
  // Each thread keeps the tables it used last, so the look-up per record is a
  // compare, not a lock: the mapper asks once for every object it fills.
  struct Cached {
    const RecordInfo* info;
    const FieldEntry* table;
  };
  constexpr unsigned kCachedBits = 6;
  thread_local Cached cache[1u << kCachedBits] = {};
  const uint64_t hash = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&info)) * 0x9E3779B97F4A7C15ull;
  Cached& slot = cache[hash >> (64 - kCachedBits)];
  if (slot.info == &info) return slot.table;
  FieldTables& tables = TheFieldTables();
  {
    std::lock_guard<std::mutex> lock(tables.mutex);
    auto it = tables.by_info.find(&info);
    if (it != tables.by_info.end()) {
      slot = {&info, it->second};
      return it->second;
    }
  }
  // Made outside the lock (it runs the class's constructor); when two threads
  // make one at once, the first stored is kept.
  const FieldEntry* made = MakeFieldTable(info, object);
  std::lock_guard<std::mutex> lock(tables.mutex);
  auto [it, added] = tables.by_info.try_emplace(&info, made);
  if (!added) delete[] made;
  slot = {&info, it->second};
  return it->second;
}

RecordInfo::RecordInfo(std::string_view full_name, const RecordInfo* base, Factory factory,
                       std::vector<FieldInfo> own_fields)
    : full_name_(full_name), short_name_(ShortNameOf(full_name)), base_(base), factory_(factory) {
  if (base_) fields_ = base_->fields_;
  for (auto& field : own_fields) {
    // A class that declares a wire name its base already has takes over that
    // field in place: the member of the derived class is the one read and written.
    auto same = std::find_if(fields_.begin(), fields_.end(),
                             [&](const FieldInfo& f) { return f.Name() == field.Name(); });
    if (same != fields_.end()) {
      *same = field;
    } else {
      fields_.push_back(field);
    }
  }
  index_.reserve(fields_.size());
  for (size_t i = 0; i < fields_.size(); ++i) index_.emplace(fields_[i].Name(), static_cast<int>(i));
}

const FieldInfo* RecordInfo::FindField(std::string_view name) const {
  int index = FieldIndex(name);
  return index < 0 ? nullptr : &fields_[static_cast<size_t>(index)];
}

int RecordInfo::FieldIndex(std::string_view name) const {
  // Most records have a handful of fields: comparing lengths first finds the
  // name in fewer steps than hashing it and dividing by the bucket count.
  // Names are unique in fields_, so the first match is the only one.
  constexpr size_t kScanned = 16;
  if (fields_.size() <= kScanned) {
    for (size_t i = 0; i < fields_.size(); ++i) {
      if (SameName(fields_[i].Name(), name)) return static_cast<int>(i);
    }
    return -1;
  }
  auto it = index_.find(name);
  return it == index_.end() ? -1 : it->second;
}

const RecordInfo& XObject::StaticRecordInfo() {
  static const RecordInfo* info = [] {
    auto* made = new RecordInfo(FullName, nullptr, &detail::MakeDefault<XObject>, {});
    detail::Register(*made);
    return made;
  }();
  return *info;
}

const RecordInfo* FindRecord(std::string_view full_name) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  auto it = registry.by_full_name.find(full_name);
  return it == registry.by_full_name.end() ? nullptr : it->second;
}

std::vector<const RecordInfo*> FindRecordsByShortName(std::string_view short_name) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  std::vector<const RecordInfo*> found;
  auto [first, last] = registry.by_short_name.equal_range(short_name);
  for (auto it = first; it != last; ++it) found.push_back(it->second);
  return found;
}

std::vector<const RecordInfo*> RegisteredRecords() {
  Registry& registry = TheRegistry();
  std::vector<const RecordInfo*> all;
  {
    std::lock_guard<std::mutex> lock(registry.mutex);
    all.reserve(registry.by_full_name.size());
    for (const auto& [name, info] : registry.by_full_name) all.push_back(info);
  }
  std::sort(all.begin(), all.end(),
            [](const RecordInfo* a, const RecordInfo* b) { return a->FullName() < b->FullName(); });
  return all;
}

const RecordInfo* FindRecordByShortName(std::string_view short_name) {
  auto found = FindRecordsByShortName(short_name);
  return found.size() == 1 ? found.front() : nullptr;
}

namespace detail {

void Register(const RecordInfo& info) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  if (registry.by_full_name.emplace(info.FullName(), &info).second) {
    registry.by_short_name.emplace(info.ShortName(), &info);
  }
}

}  // namespace detail

}  // namespace Zov::X
