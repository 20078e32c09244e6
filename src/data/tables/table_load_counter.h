#pragma once
// The count behind Manager::LoadCount: it moves on every load of any table
// that changed its rows and on every reset of the manager.
#include <cstdint>

namespace Zov::Table {

uint64_t& TableLoadCounter();

}  // namespace Zov::Table
