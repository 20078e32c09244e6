#pragma once
// The base types of every data table and row.
//
// - `jsonDynamicParser`: the row filler. A row's columns are its record fields
//   (see data/tables/table_columns.h); `dynamaicParser` copies a row object's
//   members into them by column name, converting by the column's type.
// - `XJsonTableItem<T>`: the base of every row class; `GetKey` gives the key.
// - `XJsonTable<T_KEY,T_ITEM>`: the base of every table class: the rows in file
//   order in `dicData`, looked up by key.
//
// A table text is read whole before any row changes: a text that is not a
// JSON array of objects leaves the table as it was and logs one error line.
//
// There are 258 table classes, so everything that does not depend on the row
// class lives in the two key-type bases (XJsonTableBase<int32_t> and
// XJsonTableBase<std::string>, compiled once in x_json_table.cpp); a table
// class adds only typed views and a row factory.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/x/json_value.h"
#include "core/x/record.h"
#include "data/tables/column_text.h"
#include "platform/engine/application.h"

namespace Zov::Table {
class KeptMembers;
class RowArena;
}  // namespace Zov::Table

class jsonDynamicParser : public Zov::X::XObject {
  ZOV_RECORD_DECLARE(jsonDynamicParser, Zov::X::XObject, "jsonDynamicParser")

  // Fills the columns from a row object by column name, in declaration order:
  // a missing or null member leaves the column as it is; a value that cannot be
  // converted logs one error line and leaves the column as it is. `log` changes
  // nothing. Rows that keep members beyond their columns override this and call
  // the base.
  virtual void dynamaicParser(const Zov::X::JsonValue& row, bool log);

  // Rows that keep their row object's members beyond their columns say so
  // here, and then get every member from the table loader, which reads the
  // text once and never calls dynamaicParser: packed as (name, text) in
  // member order, a repeated name each time it appears, each text as
  // Zov::Table::detail::ValueText gives it (`members.Packed()` folds the
  // repeats). The packing lasts for the call. `arena` is the room the row is
  // made in during a load (what the row keeps is stored there, as its text
  // columns are), null otherwise. A row class overriding dynamaicParser
  // overrides these two as well.
  virtual bool KeepsMembers() const { return false; }
  virtual void KeepMembers(Zov::Table::KeptMembers& /*members*/, Zov::Table::RowArena* /*arena*/) {}

  // Every column as (name, value) in declaration order: texts as they are,
  // numbers in their invariant text form (the inverse of filling).
  std::vector<std::pair<std::string, std::string>> ExportTable() const;
  // The row as the JSON object text of its columns.
  std::string ExportJson() const;

 protected:
  // The column filling of dynamaicParser from members already read
  // (JsonValue::ReadMembers), for overrides that read the members themselves.
  void FillColumns(const std::vector<Zov::X::JsonReadMember>& members);
};

template <typename T>
class XJsonTableItem : public jsonDynamicParser {
  ZOV_RECORD(XJsonTableItem, jsonDynamicParser, "XJsonTableItem")
  virtual T GetKey() const = 0;
};

namespace Zov::Table {

// The one-pass loader's working state (one_pass_loader.cpp), kept by a load scope.
struct OnePassReader;
struct OnePassReaderDelete {
  void operator()(OnePassReader* reader) const;
};
OnePassReader* NewOnePassReader();
enum class OnePassResult { Loaded, Refused };

// Memory for rows, handed out in growing blocks and given back all at once:
// a table's rows are made together and cleared together, so one allocation
// serves thousands of rows instead of one each. Nothing is destroyed here;
// the rows' owners run their destructors before Release.
class RowArena {
 public:
  RowArena() = default;
  RowArena(RowArena&& other) noexcept;
  RowArena& operator=(RowArena&& other) noexcept;
  RowArena(const RowArena&) = delete;
  RowArena& operator=(const RowArena&) = delete;
  ~RowArena();

  // Room for `size` bytes aligned to `align` (at most alignof(std::max_align_t)),
  // valid until Release. In line: a load asks for room once per row and once
  // per text.
  void* Allocate(size_t size, size_t align) {
    if (align > alignof(std::max_align_t)) align = alignof(std::max_align_t);  // rows need no more than the heap's
    const uintptr_t at = (reinterpret_cast<uintptr_t>(next_) + align - 1) & ~(uintptr_t(align) - 1);
    if (next_ != nullptr && at + size <= reinterpret_cast<uintptr_t>(end_)) {
      next_ = reinterpret_cast<char*>(at + size);
      return reinterpret_cast<void*>(at);
    }
    return AllocateInNewBlock(size);
  }
  // A copy of `text` followed by a NUL, valid until Release or Rewind.
  const char* CopyText(std::string_view text) {
    char* copy = static_cast<char*>(Allocate(text.size() + 1, 1));
    if (!text.empty()) std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
  }
  // Claims `bytes` more right after `at` when `at` is where the free room
  // starts and the block has them: a run of bytes grown piece by piece
  // (KeptMembers) stays in one piece while nothing else is allocated. False,
  // nothing claimed, otherwise.
  bool Extend(const char* at, size_t bytes) {
    if (at != next_ || next_ == nullptr || bytes > static_cast<size_t>(end_ - next_)) return false;
    next_ += bytes;
    return true;
  }
  // Notes that `copy` (NUL-terminated, ending where the free room starts)
  // holds the bytes of `source`: a text column loaded from that same
  // `source` next, before anything else is allocated here, borrows the copy
  // instead of making its own (a language row's columns share the texts of
  // its kept members).
  void NoteCopy(const char* source, size_t size, const char* copy) {
    copy_source_ = source;
    copy_size_ = size;
    copy_ = copy;
  }
  // The noted copy of `text`, or null when the last note is of another text
  // or something was allocated since.
  const char* CopyOf(std::string_view text) const {
    if (text.data() != copy_source_ || text.size() != copy_size_ || copy_ + copy_size_ + 1 != next_) return nullptr;
    return copy_;
  }
  // Gives every block back.
  void Release();
  // Makes all the room free again and keeps the memory, as one block: for a
  // reload, which makes about as many rows as it destroyed. The rows living
  // in the room must have been destroyed.
  void Rewind();
  // The bytes held in blocks (for tests and accounting).
  size_t Reserved() const { return reserved_; }

 private:
  struct Block;
  void* AllocateInNewBlock(size_t size);
  Block* head_ = nullptr;  // the newest block; each links the one before
  char* next_ = nullptr;   // the free room of the newest block
  char* end_ = nullptr;
  size_t reserved_ = 0;
  const char* copy_source_ = nullptr;  // see NoteCopy
  size_t copy_size_ = 0;
  const char* copy_ = nullptr;
};

// While one lives on a thread, the row filler stores the text columns it
// fills borrowed from `arena` (ColumnText::StoreLoaded) instead of owned. A
// table load holds one exactly around the filling of rows made in that arena;
// no other code makes one, so no row outside a load borrows.
class LoadArenaScope {
 public:
  explicit LoadArenaScope(RowArena& arena);
  ~LoadArenaScope();
  LoadArenaScope(const LoadArenaScope&) = delete;
  LoadArenaScope& operator=(const LoadArenaScope&) = delete;
  // The arena of the innermost scope on this thread, or null.
  static RowArena* Current();

 private:
  RowArena* previous_;
};

// Runs a row's destructor; frees its memory too unless the row lives in a
// table's arena.
struct RowDelete {
  bool in_arena = false;
  template <typename R>
  void operator()(R* row) const {
    if (in_arena) {
      row->~R();
    } else {
      delete row;
    }
  }
};

// The rows of a table by key, in insertion order. A row stored under a key that
// is already present replaces the old row at the old row's position. Rows are
// either the store's own (made in its arena by a text load) or handed over
// from the heap (LoadTable(rows)); either way the store owns them, and a row
// pointer it gives out is valid until the row is replaced or the store is
// cleared, reset or destroyed.
template <typename K>
class TableStore {
 public:
  using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;
  using Row = XJsonTableItem<K>;
  using RowPtr = std::unique_ptr<Row, RowDelete>;
  struct Entry {
    K key;
    RowPtr value;
  };

  TableStore() = default;
  TableStore(TableStore&& other) noexcept;
  TableStore& operator=(TableStore&& other) noexcept;
  TableStore(const TableStore&) = delete;
  TableStore& operator=(const TableStore&) = delete;
  ~TableStore();

  size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool ContainsKey(LookupKey key) const { return FindRow(key) != nullptr; }
  Row* FindRow(LookupKey key) const;
  Row* RowAt(size_t position) const { return position < entries_.size() ? entries_[position].value.get() : nullptr; }
  const std::vector<Entry>& Entries() const { return entries_; }

  void Set(K key, RowPtr value);
  void Set(K key, std::unique_ptr<Row> value) { Set(std::move(key), RowPtr(value.release(), RowDelete{false})); }
  // Destroys every row and gives the arena's memory back.
  void Clear();
  // Destroys every row and keeps the memory they lived in (the arena's room,
  // the index's capacity) for the rows made next: a reload's first step.
  void ClearForReload();
  void Reserve(size_t count);
  // Where rows of this store are made (see XJsonTableBase::LoadTable).
  RowArena& Arena() { return arena_; }
  // Where the rows of a reload are made while the table still holds its
  // rows: a load that fails half-way leaves the table as it was.
  RowArena& SpareArena() { return spare_; }
  // Puts the rows made in the spare room in place of every row, in list
  // order (a repeated key keeps its first place and its last row); the old
  // rows' room becomes the spare room, so a reload keeps the memory of both.
  // Empties `made`.
  void TakeSpareRows(std::vector<std::pair<K, RowPtr>>& made);

 protected:
  // Destroys the rows of [first, last) that live in the arena (their row
  // pointers given up) and leaves the others to their deleters. Set by a
  // store that knows its rows' class, so a reload drops its rows without a
  // virtual call each (see TableDictionary).
  using ArenaRowsDrop = void (*)(Entry* first, Entry* last);
  ArenaRowsDrop drop_arena_rows_ = nullptr;

 private:
  // Open addressing over positions in entries_: one flat array, no node per
  // row. Each slot keeps a part of its key's hash (the key itself for number
  // keys), so a probe touches a row's entry only for a key that likely matches.
  struct IndexSlot {
    uint32_t tag;       // number keys: the key; text keys: the hash's high half
    uint32_t position;  // entries_ position + 1; 0 is an empty slot
  };
  static uint32_t Tag(LookupKey key, size_t hash);
  bool Matches(const IndexSlot& slot, uint32_t tag, LookupKey key) const;
  size_t Slot(LookupKey key, size_t hash, size_t mask) const;
  // Puts a row in place in an index with room for it.
  void Place(K&& key, RowPtr&& value, size_t hash);
  void Rehash(size_t slots);
  static size_t Hash(LookupKey key);
  void DropRows();

  RowArena arena_;  // outlives entries_: the destructor and Clear empty entries_ first
  RowArena spare_;  // the next reload's rows, made before the old ones go
  std::vector<Entry> entries_;
  std::vector<IndexSlot> slots_;
};

extern template class TableStore<int32_t>;
extern template class TableStore<std::string>;

// A table's rows seen as its own row class.
template <typename K, typename V>
class TableDictionary : public TableStore<K> {
  using Base = TableStore<K>;

 public:
  using typename Base::LookupKey;
  struct Entry {
    const K& key;
    V* value;
  };

  TableDictionary() { this->drop_arena_rows_ = &DropArenaRows; }
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Entry;
    explicit const_iterator(typename std::vector<typename Base::Entry>::const_iterator it) : it_(it) {}
    Entry operator*() const { return Entry{it_->key, static_cast<V*>(it_->value.get())}; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++it_;
      return old;
    }
    bool operator==(const const_iterator& other) const { return it_ == other.it_; }

   private:
    typename std::vector<typename Base::Entry>::const_iterator it_;
  };

  const_iterator begin() const { return const_iterator(Base::Entries().begin()); }
  const_iterator end() const { return const_iterator(Base::Entries().end()); }
  // The row with this key, or null.
  V* Find(LookupKey key) const { return static_cast<V*>(Base::FindRow(key)); }
  // The row at a position of the insertion order, or null.
  V* At(size_t position) const { return static_cast<V*>(Base::RowAt(position)); }

 private:
  // A row in the arena was made by the table as a V (XJsonTable::NewRow), so
  // its destructor is called as V's, not through the row's virtual table: in
  // line, and for a row whose texts all borrow from the arena nothing is freed.
  static void DropArenaRows(typename Base::Entry* first, typename Base::Entry* last) {
    for (; first != last; ++first) {
      if (!first->value || !first->value.get_deleter().in_arena) continue;
      assert(typeid(*first->value) == typeid(V));
      V* row = static_cast<V*>(first->value.release());
      row->V::~V();
    }
  }
};

// A table text to load, and how many bytes after its end may be read: a text
// with room for the parser's look-ahead (X::JsonDocument::kPadding, as
// TableSource::GetTable reads them) is parsed where it is, any other is copied
// first. A std::string offers its spare capacity; a view or a C text none.
struct TableText {
  TableText(std::string_view view) : text(view) {}
  TableText(const char* view) : text(view) {}
  TableText(const std::string& owned) : text(owned), room(owned.capacity() - owned.size()) {}
  std::string_view text;
  size_t room = 0;
};

// While one lives on a thread, the table loads of that thread share one
// one-pass reader and one tree parser (for the texts the reader leaves to
// it), whose buffers grow to the largest text, and the lists a load keeps
// its row objects and made rows in; all but the one-pass reader and the
// lists (emptied, their room kept), which the thread keeps for its next
// scope, are freed with the scope. For loading many tables in a row (the
// table manager's load of every table).
class TableLoadScope {
 public:
  // What a load works in besides the parser.
  struct Lists {
    std::vector<X::JsonValue> objects;
    std::vector<std::pair<int32_t, TableStore<int32_t>::RowPtr>> made_by_number;
    std::vector<std::pair<std::string, TableStore<std::string>::RowPtr>> made_by_text;
    // The rows made list of a table keyed by K.
    template <typename K>
    auto& Made() {
      if constexpr (std::is_same_v<K, int32_t>) {
        return made_by_number;
      } else {
        return made_by_text;
      }
    }
  };

  TableLoadScope();
  ~TableLoadScope();
  TableLoadScope(const TableLoadScope&) = delete;
  TableLoadScope& operator=(const TableLoadScope&) = delete;
  // The shared document of the innermost scope on this thread, or null.
  static X::JsonDocument* Current();
  // The shared lists of the innermost scope on this thread, or null.
  static Lists* CurrentLists();
  // The one-pass reader of the innermost scope on this thread, or null.
  static OnePassReader* CurrentReader();

 private:
  std::unique_ptr<X::JsonDocument> document_;
  std::unique_ptr<Lists> lists_;
  std::unique_ptr<OnePassReader, OnePassReaderDelete> reader_;
  TableLoadScope* previous_;
};

// What the table manager and the tools need of any table.
class ITable {
 public:
  ITable() = default;
  ITable(const ITable&) = default;
  ITable(ITable&&) = default;
  ITable& operator=(const ITable&) = default;
  ITable& operator=(ITable&&) = default;
  virtual ~ITable() = default;
  // Fills the table from a table file's text (see XJsonTableBase::LoadTable).
  virtual bool LoadTable(TableText json_text, bool is_add) = 0;
  virtual size_t RowCount() const = 0;
  // The row class ("Zov.Table.unit_shipTableItem").
  virtual const X::RecordInfo& RowInfo() const = 0;
  // The table as a JSON array of its rows, in row order.
  virtual std::string ExportJson() const = 0;
  // Brings the table back to a fresh, empty object (its caches included).
  virtual void ResetTable() = 0;
};

// Everything of a table that does not depend on its row class.
template <typename K>
class XJsonTableBase : public ITable {
  static_assert(std::is_same_v<K, int32_t> || std::is_same_v<K, std::string>, "table keys are int or text");

 public:
  // Fills the table from a table file's text. False, with the rows untouched,
  // when the text is empty or is not a JSON array of objects (the latter logs
  // one error line). Otherwise, unless `is_add`, the rows are cleared first;
  // each row object becomes a row stored under its key, a repeated key
  // replacing the earlier row in place; true. A text-keyed row without its key
  // is skipped (one error line counts them).
  bool LoadTable(TableText json_text, bool is_add) override;
  // The same from a text asset; false when there is no asset.
  bool LoadTable(const Engine::TextAsset* asset, bool is_add) {
    return asset != nullptr && LoadTable(TableText(asset->text), is_add);
  }
  size_t RowCount() const override { return Rows().Count(); }
  std::string ExportJson() const override;

 protected:
  virtual TableStore<K>& Rows() = 0;
  virtual const TableStore<K>& Rows() const = 0;
  // A new, empty row of the table's row class, made in `arena`.
  virtual typename TableStore<K>::RowPtr NewRow(RowArena& arena) const = 0;
  // The key column's name.
  virtual const char* KeyColumn() const = 0;

  // LoadTable by the one-pass reader (one_pass_loader.cpp); Refused hands
  // the text, untouched and with nothing logged, to the tree load.
  OnePassResult LoadOnePass(TableText json_text, bool is_add, OnePassReader& reader, TableLoadScope::Lists& lists);
  // LoadTable by parsing the whole text into a tree first.
  bool LoadTree(TableText json_text, bool is_add, X::JsonDocument& document, TableLoadScope::Lists& lists);
  // The line that counts the text-keyed rows skipped for lack of a key.
  void LogSkippedRows(size_t skipped) const;

  // The list form of LoadTable, shared by the typed tables.
  bool LoadRows(std::vector<std::unique_ptr<XJsonTableItem<K>>> rows, bool is_add);
};

extern template class XJsonTableBase<int32_t>;
extern template class XJsonTableBase<std::string>;

namespace detail {
// Whether the row object has a member of this name that is not null.
bool HasValue(const X::JsonValue& row, std::string_view name);
// The value as text: strings as they are, numbers in their invariant form
// (12, 1.5), booleans True or False, null as the empty text, arrays and
// objects as JSON.
std::string ValueText(const X::JsonValue& value);
std::string ExportRowJson(const jsonDynamicParser& row);
}  // namespace detail
inline void ColumnText::StoreLoaded(std::string_view text, RowArena& arena) {
  Free();
  if (text.empty()) return;
  size_ = text.size() <= UINT32_MAX ? static_cast<uint32_t>(text.size()) : LoadedSize(text);
  const char* copy = arena.CopyOf(text);
  data_ = copy != nullptr ? copy : arena.CopyText(text);
  mode_ = Mode::Borrowed;
}
inline void ColumnText::BorrowLoaded(std::string_view text) {
  Free();
  if (text.empty()) return;
  size_ = text.size() <= UINT32_MAX ? static_cast<uint32_t>(text.size()) : LoadedSize(text);
  data_ = text.data();
  mode_ = Mode::Borrowed;
}

}  // namespace Zov::Table

template <typename T_KEY, typename T_ITEM>
class XJsonTable : public Zov::Table::XJsonTableBase<T_KEY> {
 public:
  using KeyType = T_KEY;
  using ItemType = T_ITEM;
  using Dictionary = Zov::Table::TableDictionary<T_KEY, T_ITEM>;
  using LookupKey = typename Dictionary::LookupKey;
  using Zov::Table::XJsonTableBase<T_KEY>::LoadTable;

  // The rows by key, in file order.
  Dictionary dicData;

  // Fills the table from rows made elsewhere, in list order; unless `is_add`
  // the rows are cleared first. A key that repeats within the list or (with
  // is_add) an existing row refuses the whole list: false and an error line,
  // the table untouched.
  bool LoadTable(std::vector<std::unique_ptr<T_ITEM>> rows, bool is_add) {
    std::vector<std::unique_ptr<XJsonTableItem<T_KEY>>> base;
    base.reserve(rows.size());
    for (auto& row : rows) base.push_back(std::move(row));
    return this->LoadRows(std::move(base), is_add);
  }

  // The row with this key, or null.
  T_ITEM* GetItem(LookupKey key) const { return dicData.Find(key); }
  T_ITEM* operator[](LookupKey key) const { return dicData.Find(key); }
  bool IsExist(LookupKey key) const { return dicData.ContainsKey(key); }

  const Zov::X::RecordInfo& RowInfo() const override { return T_ITEM::StaticRecordInfo(); }

 protected:
  Zov::Table::TableStore<T_KEY>& Rows() override { return dicData; }
  const Zov::Table::TableStore<T_KEY>& Rows() const override { return dicData; }
  typename Zov::Table::TableStore<T_KEY>::RowPtr NewRow(Zov::Table::RowArena& arena) const override {
    return typename Zov::Table::TableStore<T_KEY>::RowPtr(new (arena.Allocate(sizeof(T_ITEM), alignof(T_ITEM))) T_ITEM(),
                                                          Zov::Table::RowDelete{true});
  }
  const char* KeyColumn() const override { return T_ITEM::KeyColumn; }
};
