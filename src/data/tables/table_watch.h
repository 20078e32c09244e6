#pragma once
// What the registry-wide screen tests watch of the tables: each row a key
// look-up finds, and each load that changed a table. They take away a row
// that a screen showed, also from every later load of its table (a screen's
// own reload of its rows cannot bring it back), and see that the screen keeps
// nothing of it. Both are null in the client: a look-up pays one test of a
// pointer.
#include <cstdint>
#include <string_view>

class jsonDynamicParser;

namespace Zov::Table {

class ITable;

struct TableWatch {
  // The row found and its key (a number key, or a text key with the number 0).
  void (*found)(const jsonDynamicParser& row, int64_t numberKey, std::string_view textKey) = nullptr;
  void (*loaded)(ITable& table) = nullptr;
};
extern TableWatch tableWatch;

}  // namespace Zov::Table
