/*
 * Implements the copying, moving and freeing behind a table row's text column. A non-empty text
 * taken from outside a load becomes a NUL-terminated heap block owned by one column. Moves hand
 * that block over, while a borrowed source is copied, so the result never depends on the row's
 * arena. The mode decides who frees: Owned alone reaches the delete.
 */
#include "data/tables/column_text.h"

#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "data/tables/x_json_table.h"

namespace Zov::Table {

namespace {
uint32_t TextSize(std::string_view text) {
  if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("a table text above 4 GB");
  return static_cast<uint32_t>(text.size());
}
}  // namespace

ColumnText::ColumnText(ColumnText&& other) noexcept {
  if (other.mode_ == Mode::Owned) {
    // The source is left on the literal "" in mode Empty, so its destructor frees nothing and its
    // c_str() still works.
    data_ = std::exchange(other.data_, "");
    size_ = std::exchange(other.size_, 0);
    mode_ = std::exchange(other.mode_, Mode::Empty);
  } else {
    AssignOwned(other.View());
  }
}

ColumnText& ColumnText::operator=(const ColumnText& other) {
  if (this != &other) *this = other.View();
  return *this;
}

ColumnText& ColumnText::operator=(ColumnText&& other) noexcept {
  if (this == &other) return *this;
  if (other.mode_ == Mode::Owned) {
    Free();
    data_ = std::exchange(other.data_, "");
    size_ = std::exchange(other.size_, 0);
    mode_ = std::exchange(other.mode_, Mode::Empty);
    return *this;
  }
  return *this = other.View();
}

ColumnText& ColumnText::operator=(std::string_view text) {
  // The text may be this column's own (a part of it): copied before the old one goes.
  ColumnText made(text);
  // The copy is already made, so a failed allocation leaves the old text in place.
  Free();
  data_ = std::exchange(made.data_, "");
  size_ = std::exchange(made.size_, 0);
  mode_ = std::exchange(made.mode_, Mode::Empty);
  return *this;
}

// Expects a column that owns nothing, since the old pointer is overwritten without being freed.
void ColumnText::AssignOwned(std::string_view text) {
  if (text.empty()) return;  // the empty text needs no memory
  const uint32_t size = TextSize(text);
  char* copy = new char[size + 1];
  std::memcpy(copy, text.data(), size);
  copy[size] = '\0';
  data_ = copy;
  size_ = size;
  mode_ = Mode::Owned;
}

uint32_t ColumnText::LoadedSize(std::string_view text) { return TextSize(text); }

void ColumnText::FreeOwned() noexcept { delete[] data_; }

std::string ColumnText::Join(std::string_view a, std::string_view b) {
  std::string out;
  out.reserve(a.size() + b.size());
  out.append(a).append(b);
  return out;
}

std::ostream& operator<<(std::ostream& out, const ColumnText& text) { return out << text.View(); }

}  // namespace Zov::Table
