#include "data/tables/x_json_table.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "data/tables/table_load_counter.h"
#include "data/tables/table_watch.h"

namespace Zov::Table {

TableWatch tableWatch;

namespace {

// "Zov.Table.unit_shipTableItem" names the table "Zov.Table.unit_shipTable".
std::string TableName(const X::RecordInfo& row_info) {
  std::string name(row_info.FullName());
  constexpr std::string_view kItem = "Item";
  if (name.size() > kItem.size() && name.compare(name.size() - kItem.size(), kItem.size(), kItem) == 0) {
    name.resize(name.size() - kItem.size());
  }
  return name;
}

void LogRefused(const X::RecordInfo& row_info, std::string_view reason) {
  Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1}; the table keeps its rows.", TableName(row_info), reason);
}

std::string KeyText(int32_t key) { return std::to_string(key); }
const std::string& KeyText(const std::string& key) { return key; }

thread_local TableLoadScope* current_scope = nullptr;
// The lists a finished scope leaves to its thread's next one, empty but with
// their room: a load of every table again (a new scope) grows no list row by
// row. Held, like the one-pass reader, until the thread ends.
thread_local std::unique_ptr<TableLoadScope::Lists> kept_load_lists;

std::unique_ptr<TableLoadScope::Lists> TakeLoadLists() {
  if (kept_load_lists) return std::move(kept_load_lists);
  return std::make_unique<TableLoadScope::Lists>();
}

}  // namespace

TableLoadScope::TableLoadScope()
    : document_(std::make_unique<X::JsonDocument>()),
      lists_(TakeLoadLists()),
      reader_(NewOnePassReader()),
      previous_(current_scope) {
  current_scope = this;
}
TableLoadScope::~TableLoadScope() {
  current_scope = previous_;
  if (kept_load_lists) return;  // an inner scope's lists go with it
  lists_->objects.clear();  // views into this scope's document
  lists_->made_by_number.clear();
  lists_->made_by_text.clear();
  kept_load_lists = std::move(lists_);
}
X::JsonDocument* TableLoadScope::Current() { return current_scope ? current_scope->document_.get() : nullptr; }
TableLoadScope::Lists* TableLoadScope::CurrentLists() { return current_scope ? current_scope->lists_.get() : nullptr; }
OnePassReader* TableLoadScope::CurrentReader() { return current_scope ? current_scope->reader_.get() : nullptr; }

struct RowArena::Block {
  Block* previous;
  size_t size;  // bytes after the header
};

namespace {
constexpr size_t kArenaAlign = alignof(std::max_align_t);
constexpr size_t kFirstBlock = 4u << 10;
constexpr size_t kLargestBlock = 1u << 20;
}  // namespace

RowArena::RowArena(RowArena&& other) noexcept
    : head_(std::exchange(other.head_, nullptr)),
      next_(std::exchange(other.next_, nullptr)),
      end_(std::exchange(other.end_, nullptr)),
      reserved_(std::exchange(other.reserved_, 0)) {}

RowArena& RowArena::operator=(RowArena&& other) noexcept {
  if (this != &other) {
    Release();
    head_ = std::exchange(other.head_, nullptr);
    next_ = std::exchange(other.next_, nullptr);
    end_ = std::exchange(other.end_, nullptr);
    reserved_ = std::exchange(other.reserved_, 0);
  }
  return *this;
}

RowArena::~RowArena() { Release(); }

void* RowArena::AllocateInNewBlock(size_t size) {
  constexpr size_t kBlockHeader = (sizeof(Block) + kArenaAlign - 1) / kArenaAlign * kArenaAlign;
  // A new block, twice the last one up to the largest size, or as large as the row.
  size_t room = head_ == nullptr ? kFirstBlock : std::min(head_->size * 2, kLargestBlock);
  if (room < size) room = size;
  char* memory = static_cast<char*>(::operator new(kBlockHeader + room, std::align_val_t(kArenaAlign)));
  Block* block = ::new (memory) Block{head_, room};
  head_ = block;
  reserved_ += room;
  next_ = memory + kBlockHeader + size;
  end_ = memory + kBlockHeader + room;
  return memory + kBlockHeader;
}

namespace {
thread_local RowArena* loading_arena = nullptr;
}  // namespace

LoadArenaScope::LoadArenaScope(RowArena& arena) : previous_(std::exchange(loading_arena, &arena)) {}
LoadArenaScope::~LoadArenaScope() { loading_arena = previous_; }
RowArena* LoadArenaScope::Current() { return loading_arena; }

void RowArena::Release() {
  while (head_ != nullptr) {
    Block* previous = head_->previous;
    ::operator delete(static_cast<void*>(head_), std::align_val_t(kArenaAlign));
    head_ = previous;
  }
  next_ = end_ = nullptr;
  reserved_ = 0;
  copy_source_ = copy_ = nullptr;
}

void RowArena::Rewind() {
  if (head_ == nullptr) return;
  constexpr size_t kBlockHeader = (sizeof(Block) + kArenaAlign - 1) / kArenaAlign * kArenaAlign;
  if (head_->previous != nullptr) {
    // Several blocks become one of their whole size, so the next load of as
    // many rows asks the heap for nothing.
    const size_t room = reserved_;
    Release();
    char* memory = static_cast<char*>(::operator new(kBlockHeader + room, std::align_val_t(kArenaAlign)));
    head_ = ::new (memory) Block{nullptr, room};
    reserved_ = room;
  }
  next_ = reinterpret_cast<char*>(head_) + kBlockHeader;
  end_ = next_ + head_->size;
  copy_source_ = copy_ = nullptr;
}

template <typename K>
TableStore<K>::TableStore(TableStore&& other) noexcept
    : drop_arena_rows_(other.drop_arena_rows_),
      arena_(std::move(other.arena_)),
      spare_(std::move(other.spare_)),
      entries_(std::move(other.entries_)),
      slots_(std::move(other.slots_)) {
  other.entries_.clear();
  other.slots_.clear();
}

template <typename K>
TableStore<K>& TableStore<K>::operator=(TableStore&& other) noexcept {
  if (this != &other) {
    Clear();  // the rows go before the memory they live in
    entries_ = std::move(other.entries_);
    slots_ = std::move(other.slots_);
    arena_ = std::move(other.arena_);
    spare_ = std::move(other.spare_);
    other.entries_.clear();
    other.slots_.clear();
  }
  return *this;
}

template <typename K>
TableStore<K>::~TableStore() {
  DropRows();
}

// Every row goes: the arena's by their own class where the store knows it,
// the rest (and all of them otherwise) by their deleters.
template <typename K>
void TableStore<K>::DropRows() {
  if (drop_arena_rows_ != nullptr) drop_arena_rows_(entries_.data(), entries_.data() + entries_.size());
  entries_.clear();
}

template <typename K>
size_t TableStore<K>::Hash(LookupKey key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return std::hash<std::string_view>{}(key);
  } else {
    // Keys are often consecutive; spread them over the slots.
    uint64_t h = static_cast<uint32_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
}

template <typename K>
uint32_t TableStore<K>::Tag(LookupKey key, size_t hash) {
  if constexpr (std::is_same_v<K, std::string>) {
    return static_cast<uint32_t>(static_cast<uint64_t>(hash) >> 32);
  } else {
    return static_cast<uint32_t>(key);
  }
}

template <typename K>
bool TableStore<K>::Matches(const IndexSlot& slot, uint32_t tag, LookupKey key) const {
  if (slot.tag != tag) return false;
  if constexpr (std::is_same_v<K, std::string>) {
    return entries_[slot.position - 1].key == key;
  } else {
    return true;  // the tag is the key
  }
}

// The slot that holds `key`, or the empty slot where it would go.
template <typename K>
size_t TableStore<K>::Slot(LookupKey key, size_t hash, size_t mask) const {
  const uint32_t tag = Tag(key, hash);
  size_t i = hash & mask;
  while (slots_[i].position != 0 && !Matches(slots_[i], tag, key)) i = (i + 1) & mask;
  return i;
}

template <typename K>
void TableStore<K>::Rehash(size_t count) {
  slots_.assign(count, IndexSlot{0, 0});
  const size_t mask = count - 1;
  for (size_t position = 0; position < entries_.size(); ++position) {
    const size_t hash = Hash(entries_[position].key);
    size_t i = hash & mask;
    while (slots_[i].position != 0) i = (i + 1) & mask;
    slots_[i] = IndexSlot{Tag(entries_[position].key, hash), static_cast<uint32_t>(position + 1)};
  }
}

template <typename K>
typename TableStore<K>::Row* TableStore<K>::FindRow(LookupKey key) const {
  if (slots_.empty()) return nullptr;
  const size_t slot = Slot(key, Hash(key), slots_.size() - 1);
  Row* row = slots_[slot].position == 0 ? nullptr : entries_[slots_[slot].position - 1].value.get();
  if (tableWatch.found && row) {
    if constexpr (std::is_same_v<K, std::string>) {
      tableWatch.found(*row, 0, key);
    } else {
      tableWatch.found(*row, key, {});
    }
  }
  return row;
}

template <typename K>
void TableStore<K>::Place(K&& key, RowPtr&& value, size_t hash) {
  const size_t slot = Slot(key, hash, slots_.size() - 1);
  if (slots_[slot].position != 0) {
    entries_[slots_[slot].position - 1].value = std::move(value);
    return;
  }
  const uint32_t tag = Tag(key, hash);
  entries_.push_back(Entry{std::move(key), std::move(value)});
  slots_[slot] = IndexSlot{tag, static_cast<uint32_t>(entries_.size())};
}

template <typename K>
void TableStore<K>::Set(K key, RowPtr value) {
  // At most half the slots are used.
  if ((entries_.size() + 1) * 2 > slots_.size()) {
    size_t count = slots_.empty() ? 16 : slots_.size();
    while ((entries_.size() + 1) * 2 > count) count *= 2;
    Rehash(count);
  }
  const size_t hash = Hash(key);
  Place(std::move(key), std::move(value), hash);
}

template <typename K>
void TableStore<K>::Clear() {
  DropRows();
  slots_.clear();
  arena_.Release();
  spare_.Release();
}

template <typename K>
void TableStore<K>::ClearForReload() {
  DropRows();
  slots_.clear();
  arena_.Rewind();
}

template <typename K>
void TableStore<K>::TakeSpareRows(std::vector<std::pair<K, RowPtr>>& made) {
  DropRows();  // the old rows go before their room is handed out again
  arena_.Rewind();
  std::swap(arena_, spare_);
  slots_.clear();
  // The index is built once for the whole list, its size known: no growth
  // check per row, and each row's slot asked for a few rows ahead, so the
  // slots' cache misses of a big table overlap.
  Reserve(made.size());
  const size_t mask = slots_.size() - 1;
  constexpr size_t kAhead = 8;
  size_t hashes[kAhead];
  const size_t count = made.size();
  for (size_t i = 0; i < count && i < kAhead; ++i) hashes[i] = Hash(made[i].first);
  for (size_t i = 0; i < count; ++i) {
    const size_t hash = hashes[i % kAhead];
    if (i + kAhead < count) {
      const size_t ahead = Hash(made[i + kAhead].first);
      hashes[i % kAhead] = ahead;
#if defined(__GNUC__)
      __builtin_prefetch(&slots_[ahead & mask]);
#endif
    }
    Place(std::move(made[i].first), std::move(made[i].second), hash);
  }
  made.clear();
}

template <typename K>
void TableStore<K>::Reserve(size_t count) {
  entries_.reserve(count);
  size_t slots = 16;
  while (count * 2 > slots) slots *= 2;
  if (slots > slots_.size()) Rehash(slots);
}

template <typename K>
bool XJsonTableBase<K>::LoadTable(TableText json_text, bool is_add) {
  if (json_text.text.empty()) return false;
  std::optional<TableLoadScope> own;  // without a scope, this load's own parsers and lists
  if (TableLoadScope::Current() == nullptr) own.emplace();
  TableLoadScope::Lists& lists = *TableLoadScope::CurrentLists();
  // The text read once, the rows filled as it is read; what that reader
  // leaves to a second look (see one_pass_loader.cpp) is loaded from a tree.
  const bool loaded = LoadOnePass(json_text, is_add, *TableLoadScope::CurrentReader(), lists) == OnePassResult::Loaded ||
                      LoadTree(json_text, is_add, *TableLoadScope::Current(), lists);
  if (loaded) ++TableLoadCounter();
  if (loaded && tableWatch.loaded) tableWatch.loaded(*this);
  return loaded;
}

template <typename K>
void XJsonTableBase<K>::LogSkippedRows(size_t skipped) const {
  Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: {1} rows without {2} were skipped.", TableName(RowInfo()), skipped,
                        KeyColumn());
}

template <typename K>
bool XJsonTableBase<K>::LoadTree(TableText json_text, bool is_add, X::JsonDocument& document_ref,
                                 TableLoadScope::Lists& lists) {
  // Parse and check the whole text before any row changes.
  X::JsonDocument* document = &document_ref;
  if (!document->Parse(json_text.text, json_text.room)) {
    LogRefused(RowInfo(), "the text is not JSON (" + document->Error() + ")");
    return false;
  }
  const X::JsonValue root = document->Root();
  if (!root.IsArray()) {
    LogRefused(RowInfo(), "the text is not a JSON array of rows");
    return false;
  }
  std::vector<X::JsonValue>& objects = lists.objects;
  root.Elements(objects);
  for (size_t i = 0; i < objects.size(); ++i) {
    if (!objects[i].IsObject()) {
      LogRefused(RowInfo(), "element " + std::to_string(i) + " is not a row object");
      return false;
    }
  }
  TableStore<K>& rows = Rows();
  if (!is_add) {
    rows.ClearForReload();
    rows.Reserve(objects.size());
  }
  size_t skipped = 0;
  // Every row is made and filled first, and the rows are put in the key index
  // after, in the same order (a repeated key keeps its first position and its
  // last row). The index of a big table is cold by the time a row's texts have
  // been read, so each row's slot is a cache miss; one after another, with
  // their keys at hand, those misses overlap instead of each waiting between
  // two rows' parsing.
  auto& made = lists.Made<K>();
  made.clear();
  made.reserve(objects.size());
  auto index = [&rows, &made] {
    for (auto& [key, row] : made) rows.Set(std::move(key), std::move(row));
    made.clear();
  };
  // The rows' texts go into the rows' arena with them (see ColumnText).
  const LoadArenaScope texts_in_arena(rows.Arena());
  try {
    for (const X::JsonValue& object : objects) {
      if constexpr (std::is_same_v<K, std::string>) {
        // A text key cannot be missing from the dictionary; such a row is skipped.
        if (!detail::HasValue(object, KeyColumn())) {
          ++skipped;
          continue;
        }
      }
      typename TableStore<K>::RowPtr row = NewRow(rows.Arena());
      row->dynamaicParser(object, false);
      K key = row->GetKey();
      made.emplace_back(std::move(key), std::move(row));
    }
  } catch (...) {
    index();  // the rows made before the failure stay, as they did when each was indexed at once
    throw;
  }
  index();
  if (skipped > 0) LogSkippedRows(skipped);
  return true;
}

template <typename K>
bool XJsonTableBase<K>::LoadRows(std::vector<std::unique_ptr<XJsonTableItem<K>>> list, bool is_add) {
  TableStore<K>& rows = Rows();
  std::unordered_set<K> seen;
  for (const auto& row : list) {
    if (!row) continue;
    K key = row->GetKey();
    if ((is_add && rows.ContainsKey(key)) || !seen.insert(key).second) {
      Debug::LogErrorFormat("XJsonTable.LoadTable() {0}: the rows repeat the key {1}; the table keeps its rows.",
                            TableName(RowInfo()), KeyText(key));
      return false;
    }
  }
  if (!is_add) rows.Clear();
  for (auto& row : list) {
    if (!row) continue;
    K key = row->GetKey();
    rows.Set(std::move(key), std::move(row));
  }
  ++TableLoadCounter();
  if (tableWatch.loaded) tableWatch.loaded(*this);
  return true;
}

template <typename K>
std::string XJsonTableBase<K>::ExportJson() const {
  std::string out = "[";
  bool first = true;
  for (const auto& entry : Rows().Entries()) {
    if (!first) out.push_back(',');
    first = false;
    out += detail::ExportRowJson(*entry.value);
  }
  out.push_back(']');
  return out;
}

uint64_t& TableLoadCounter() {
  static uint64_t count = 0;
  return count;
}

template class TableStore<int32_t>;
template class TableStore<std::string>;
template class XJsonTableBase<int32_t>;
template class XJsonTableBase<std::string>;

}  // namespace Zov::Table

// The record infos of x_json_table.h.
ZOV_RECORD_DEFINE(jsonDynamicParser)
