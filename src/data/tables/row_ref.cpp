/*
 * Keeps a table, a key and a look-up function instead of a row pointer, and runs the look-up on
 * every read.
 */
#include "data/tables/row_ref.h"

#include <string>
#include <utility>

namespace Zov::Table {

void RowRefCore::Bind(const ITable* table, int32_t key, FindInt find) {
  table_ = table;
  find_int_ = find;
  // Exactly one finder is set while bound; Resolve picks the key type by it.
  find_text_ = nullptr;
  int_key_ = key;
  text_key_.clear();
}

void RowRefCore::Bind(const ITable* table, std::string key, FindText find) {
  table_ = table;
  find_int_ = nullptr;
  find_text_ = find;
  int_key_ = 0;
  text_key_ = std::move(key);
}

void RowRefCore::Unbind() {
  table_ = nullptr;
  find_int_ = nullptr;
  find_text_ = nullptr;
  int_key_ = 0;
  text_key_.clear();
}

const void* RowRefCore::Resolve() const {
  // Must come first: unbound, both finders are null.
  if (table_ == nullptr) return nullptr;
  return find_int_ != nullptr ? find_int_(*table_, int_key_) : find_text_(*table_, text_key_);
}

}  // namespace Zov::Table
