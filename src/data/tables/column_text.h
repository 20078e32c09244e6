#pragma once
// The type of a table row's text column: a read-only text that is either
// borrowed from the table's row arena (a table load copies every text of its
// rows into that block once, NUL-terminated, and the column points there) or
// its own heap copy (anything assigned outside a load: tests, tools, code that
// edits a row).
//
// Ownership rule: a borrowed text lives exactly as long as its row (the arena
// is rewound or released only after the rows in it are destroyed). A copy of a
// column, and a column moved from a borrowed one, is always owned, so a copy
// taken from a row stays valid after the table is reloaded or reset. A view or
// a C text taken from a column (`data()`, `c_str()`, `std::string_view`) is
// valid as long as the column is unchanged, as with a std::string.
//
// Readers use it as they would a const std::string: size, find, compare,
// comparisons and `+` with any text, and the implicit conversions to
// std::string_view and std::string (`std::string icon = row->ICON;`).
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Zov::Table {

class RowArena;

class ColumnText {
 public:
  using value_type = char;
  using size_type = size_t;
  using const_iterator = const char*;
  using iterator = const char*;
  static constexpr size_t npos = std::string_view::npos;
  using ZovRecordText = void;  // a record field of its own text kind (core/x/record.h)

  ColumnText() = default;
  explicit ColumnText(std::string_view text) { AssignOwned(text); }
  // Implicit, so `row ? row->ICON : ""` reads as it did with std::string columns.
  ColumnText(const char* text) { AssignOwned(text ? text : ""); }
  ColumnText(const ColumnText& other) { AssignOwned(other.View()); }
  // A borrowed text is copied (the moved-to column may outlive the row); an
  // owned one changes hands.
  ColumnText(ColumnText&& other) noexcept;
  ColumnText& operator=(const ColumnText& other);
  ColumnText& operator=(ColumnText&& other) noexcept;
  ColumnText& operator=(std::string_view text);
  ColumnText& operator=(const std::string& text) { return *this = std::string_view(text); }
  ColumnText& operator=(const char* text) { return *this = std::string_view(text ? text : ""); }
  // In line, as a table drops its rows by their own class: a borrowed or
  // empty text costs one compare, and a row of such texts leaves nothing to free.
  ~ColumnText() {
    if (mode_ == Mode::Owned) FreeOwned();
  }

  // The one way a load stores a text: copied into `arena` (NUL-terminated)
  // and borrowed from there. Only a table load calls it, for a row made in
  // that same arena. Defined in line in data/tables/x_json_table.h, with the arena.
  inline void StoreLoaded(std::string_view text, RowArena& arena);
  // Borrows `text` where it is: bytes in the arena of the row this column
  // belongs to, followed by a NUL (a row's kept members packed there).
  inline void BorrowLoaded(std::string_view text);
  // Whether the text lives in the table's block rather than on the heap (for tests).
  bool IsBorrowed() const { return mode_ == Mode::Borrowed; }

  size_t size() const { return size_; }
  size_t length() const { return size_; }
  bool empty() const { return size_ == 0; }
  const char* data() const { return data_; }
  const char* c_str() const { return data_; }
  char operator[](size_t i) const { return data_[i]; }
  const char* begin() const { return data_; }
  const char* end() const { return data_ + size_; }
  char front() const { return data_[0]; }
  char back() const { return data_[size_ - 1]; }

  std::string_view View() const { return std::string_view(data_, size_); }
  operator std::string_view() const { return View(); }
  operator std::string() const { return std::string(data_, size_); }
  std::string str() const { return std::string(data_, size_); }

  size_t find(std::string_view text, size_t from = 0) const { return View().find(text, from); }
  size_t find(char c, size_t from = 0) const { return View().find(c, from); }
  size_t rfind(std::string_view text, size_t from = npos) const { return View().rfind(text, from); }
  size_t rfind(char c, size_t from = npos) const { return View().rfind(c, from); }
  size_t find_first_of(std::string_view chars, size_t from = 0) const { return View().find_first_of(chars, from); }
  size_t find_last_of(std::string_view chars, size_t from = npos) const { return View().find_last_of(chars, from); }
  int compare(std::string_view text) const { return View().compare(text); }
  int compare(size_t pos, size_t count, std::string_view text) const { return View().compare(pos, count, text); }
  bool starts_with(std::string_view text) const { return View().starts_with(text); }
  bool starts_with(char c) const { return View().starts_with(c); }
  bool ends_with(std::string_view text) const { return View().ends_with(text); }
  bool ends_with(char c) const { return View().ends_with(c); }
  bool contains(std::string_view text) const { return View().find(text) != npos; }
  std::string substr(size_t pos = 0, size_t count = npos) const { return std::string(View().substr(pos, count)); }

  friend bool operator==(const ColumnText& a, const ColumnText& b) { return a.View() == b.View(); }
  friend bool operator==(const ColumnText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ColumnText& a, const std::string& b) { return a.View() == std::string_view(b); }
  friend bool operator==(const ColumnText& a, const char* b) { return a.View() == std::string_view(b); }
  friend std::strong_ordering operator<=>(const ColumnText& a, const ColumnText& b) { return a.View() <=> b.View(); }
  friend std::strong_ordering operator<=>(const ColumnText& a, std::string_view b) { return a.View() <=> b; }
  friend std::strong_ordering operator<=>(const ColumnText& a, const std::string& b) {
    return a.View() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const ColumnText& a, const char* b) {
    return a.View() <=> std::string_view(b);
  }

  friend std::string operator+(const ColumnText& a, const ColumnText& b) { return Join(a.View(), b.View()); }
  friend std::string operator+(const ColumnText& a, std::string_view b) { return Join(a.View(), b); }
  friend std::string operator+(std::string_view a, const ColumnText& b) { return Join(a, b.View()); }
  friend std::string operator+(const ColumnText& a, const std::string& b) { return Join(a.View(), b); }
  friend std::string operator+(const std::string& a, const ColumnText& b) { return Join(a, b.View()); }
  friend std::string operator+(std::string&& a, const ColumnText& b) { return std::move(a.append(b.View())); }
  friend std::string operator+(const ColumnText& a, const char* b) { return Join(a.View(), b); }
  friend std::string operator+(const char* a, const ColumnText& b) { return Join(a, b.View()); }
  friend std::string operator+(const ColumnText& a, char b) { return Join(a.View(), std::string_view(&b, 1)); }
  friend std::string operator+(char a, const ColumnText& b) { return Join(std::string_view(&a, 1), b.View()); }

  friend std::ostream& operator<<(std::ostream& out, const ColumnText& text);
  // The formatter's text of an argument (Zov::Text::Format finds it by the argument's type).
  friend std::string ToText(const ColumnText& text) { return text.str(); }

 private:
  enum class Mode : uint8_t { Empty, Owned, Borrowed };
  static std::string Join(std::string_view a, std::string_view b);
  void AssignOwned(std::string_view text);
  void Free() noexcept {
    if (mode_ == Mode::Owned) FreeOwned();
    data_ = "";
    size_ = 0;
    mode_ = Mode::Empty;
  }
  void FreeOwned() noexcept;
  static uint32_t LoadedSize(std::string_view text);

  const char* data_ = "";
  uint32_t size_ = 0;
  Mode mode_ = Mode::Empty;
};

}  // namespace Zov::Table

template <>
struct std::hash<Zov::Table::ColumnText> {
  size_t operator()(const Zov::Table::ColumnText& text) const noexcept {
    return std::hash<std::string_view>{}(text.View());
  }
};

namespace Zov::Table {

// Stores `text` into the text column at `field` of a row made in `arena`
// (the table's row memory, which the row's texts share): the one place a
// loaded row's text column takes its value.
void StoreColumnText(void* field, std::string_view text, RowArena& arena);

}  // namespace Zov::Table
