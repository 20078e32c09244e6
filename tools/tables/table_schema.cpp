// Prints every table of the catalogue as one JSON line: its archive name, key
// type, key column and columns (wire name and type, in declaration order).
// tools/tables/generate_samples.py reads this to write the sample table set,
// so the samples follow the declarations instead of a second list of columns.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "core/x/record.h"
#include "data/tables/column_text.h"
#include "data/tables/manager_decl.h"

namespace {

using Zov::X::TypeKind;

const char* ColumnType(const Zov::X::TypeOps& type) {
  switch (type.kind) {
    case TypeKind::Int32:
      return "int";
    case TypeKind::Float:
    case TypeKind::Double:
      return "float";
    case TypeKind::String:
    case TypeKind::Text:
      return "text";
    default:
      return "other";
  }
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The key column: the column whose value GetKey answers, found by giving each
// column of the key's type a value of its own.
std::string KeyColumn(const Zov::X::RecordInfo& info, bool int_key) {
  std::shared_ptr<Zov::X::XObject> object = info.Create();
  if (!object) return std::string();
  const auto& fields = info.Fields();
  if (int_key) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (int32_t* value = fields[i].As<int32_t>(*object)) *value = static_cast<int32_t>(1000 + i);
    }
    const auto* row = dynamic_cast<XJsonTableItem<int32_t>*>(object.get());
    if (row == nullptr) return std::string();
    const int32_t key = row->GetKey();
    for (size_t i = 0; i < fields.size(); ++i) {
      if (fields[i].As<int32_t>(*object) != nullptr && key == static_cast<int32_t>(1000 + i)) {
        return std::string(fields[i].Name());
      }
    }
    return std::string();
  }
  for (const auto& field : fields) {
    if (Zov::Table::ColumnText* value = field.As<Zov::Table::ColumnText>(*object)) *value = field.Name();
  }
  const auto* row = dynamic_cast<XJsonTableItem<std::string>*>(object.get());
  return row == nullptr ? std::string() : row->GetKey();
}

}  // namespace

int main() {
  for (const auto& entry : Zov::Table::Manager::Tables()) {
    const Zov::X::RecordInfo& info = entry.table->RowInfo();
    const bool int_key = info.IsA(XJsonTableItem<int32_t>::StaticRecordInfo());
    std::string line = "{\"name\":" + Quoted(entry.name) + ",\"row\":" + Quoted(info.FullName()) +
                       ",\"key_type\":\"" + (int_key ? "int" : "text") + "\",\"key\":" +
                       Quoted(KeyColumn(info, int_key)) + ",\"columns\":[";
    bool first = true;
    for (const auto& field : info.Fields()) {
      if (!first) line += ',';
      first = false;
      line += "[" + Quoted(field.Name()) + ",\"" + ColumnType(field.Type()) + "\"]";
    }
    line += "]}\n";
    std::fputs(line.c_str(), stdout);
  }
  return 0;
}
