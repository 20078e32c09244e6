#pragma once
// The one place a loaded row's text column takes its value.
#include <string_view>

namespace Zov::Table {

class RowArena;

// Stores `text` into the text column at `field` of a row made in `arena`
// (the table's row memory, which the row's texts may share).
void StoreColumnText(void* field, std::string_view text, RowArena& arena);

}  // namespace Zov::Table
