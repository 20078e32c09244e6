/*
 * Holds sound rows read from a JSON asset and looks them up by key. FromJson fills two row lists,
 * and the base and group maps are built from them on first use. The maps point into the lists, so
 * replacing a list also discards its map.
 */
#include "sound/preloaded_sound_asset.h"

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "data/tables/system_tables.h"

namespace Zov::Sound::Component {

struct PreloadedSoundAsset::Lists {
  std::vector<Table::sound_baseTableItem> _soundBaseItems;
  std::vector<Table::sound_groupTableItem> _soundGroupItems;
};

PreloadedSoundAsset::PreloadedSoundAsset() : _lists(std::make_unique<Lists>()) {}
// Defined here because destroying the unique_ptr needs the complete Lists type.
PreloadedSoundAsset::~PreloadedSoundAsset() = default;

namespace {
// Reads one row list through a table of its own, so the rows are read by
// the same column rules as the table files.
template <class TableT, class Row>
bool ReadPreloadedRows(const X::JsonValue& root, std::string_view member, std::vector<Row>& out) {
  auto list = root.Find(member);
  if (!list) return true;  // an absent list is an empty one
  // A member that is present but not an array fails the whole asset, unlike an absent one.
  if (!list->IsArray()) return false;
  TableT table;
  // An empty array skips the table loader and counts as success.
  if (list->Size() > 0 && !table.LoadTable(list->ToJsonText(), false)) return false;
  // Rows are copied out because the table ends with this function.
  for (auto entry : table.dicData) out.push_back(*entry.value);
  return true;
}
}  // namespace

std::shared_ptr<PreloadedSoundAsset> PreloadedSoundAsset::FromJson(std::string_view text) {
  X::JsonDocument document;
  if (!document.Parse(text) || !document.Root().IsObject()) {
    Debug::LogError("PreloadedSoundAsset: the asset is not a JSON object");
    return nullptr;
  }
  auto asset = std::make_shared<PreloadedSoundAsset>();
  const auto root = document.Root();
  // If either list fails, the partly filled asset is dropped and the caller gets null.
  if (!ReadPreloadedRows<Table::sound_baseTable>(root, "_soundBaseItems", asset->_lists->_soundBaseItems) ||
      !ReadPreloadedRows<Table::sound_groupTable>(root, "_soundGroupItems", asset->_lists->_soundGroupItems)) {
    Debug::LogError("PreloadedSoundAsset: a row list does not read");
    return nullptr;
  }
  return asset;
}

const std::map<int32_t, const Table::sound_baseTableItem*>& PreloadedSoundAsset::BaseTable() {
  if (!_baseBuilt) {
    // A flag, not a test for an empty map, so an empty list is not walked again on each lookup.
    _baseBuilt = true;
    // emplace keeps the first row of a repeated KEY: of two rows with KEY 7, the later one is
    // ignored.
    for (const auto& row : _lists->_soundBaseItems) _cachedBaseTable.emplace(row.KEY, &row);
  }
  return _cachedBaseTable;
}

const std::map<int32_t, const Table::sound_groupTableItem*>& PreloadedSoundAsset::GroupTable() {
  if (!_groupBuilt) {
    _groupBuilt = true;
    for (const auto& row : _lists->_soundGroupItems) _cachedGroupTable.emplace(row.KEY, &row);
  }
  return _cachedGroupTable;
}

const Table::sound_baseTableItem* PreloadedSoundAsset::GetBaseItem(int32_t key) {
  const auto& table = BaseTable();
  auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

const Table::sound_groupTableItem* PreloadedSoundAsset::GetGroupItem(int32_t key) {
  const auto& table = GroupTable();
  auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

std::vector<const Table::sound_groupTableItem*> PreloadedSoundAsset::GroupItems() const {
  std::vector<const Table::sound_groupTableItem*> out;
  // Follows list order and includes rows with a repeated KEY, which GroupTable leaves out.
  for (const auto& row : _lists->_soundGroupItems) out.push_back(&row);
  return out;
}

PreloadedSoundAsset& PreloadedSoundAsset::SetSoundBaseTableItems(std::vector<Table::sound_baseTableItem> rows) {
  // Row pointers handed out earlier end here, so callers must look their rows up again.
  _lists->_soundBaseItems = std::move(rows);
  _cachedBaseTable.clear();
  _baseBuilt = false;
  return *this;
}

PreloadedSoundAsset& PreloadedSoundAsset::SetSoundGroupTableItems(std::vector<Table::sound_groupTableItem> rows) {
  _lists->_soundGroupItems = std::move(rows);
  _cachedGroupTable.clear();
  // Makes the next GroupTable call rebuild the map from the new rows.
  _groupBuilt = false;
  return *this;
}

}  // namespace Zov::Sound::Component
