#pragma once
// The sound rows that ship inside the application: copies of the
// `sound_base` and `sound_group` rows that the intro and patch scenes need
// before the login loads the data tables. Read from the built-in resource
// "Sound/Data/PreloadedSoundAsset", a JSON object with the row lists
// "_soundBaseItems" and "_soundGroupItems" (rows as in the table files).
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace Zov::Table {
struct sound_baseTableItem;
struct sound_groupTableItem;
}  // namespace Zov::Table

namespace Zov::Sound::Component {

class PreloadedSoundAsset {
 public:
  static constexpr const char* FullName = "Zov.Sound.Component.PreloadedSoundAsset";
  static constexpr const char* kResource = "Sound/Data/PreloadedSoundAsset";

  PreloadedSoundAsset();
  ~PreloadedSoundAsset();

  // Reads the asset from its JSON text; none (with an error line) when the
  // text is no object of two row lists.
  static std::shared_ptr<PreloadedSoundAsset> FromJson(std::string_view text);

  const std::map<int32_t, const Table::sound_baseTableItem*>& BaseTable();
  const std::map<int32_t, const Table::sound_groupTableItem*>& GroupTable();
  const Table::sound_baseTableItem* GetBaseItem(int32_t key);
  const Table::sound_groupTableItem* GetGroupItem(int32_t key);
  // The group rows in list order.
  std::vector<const Table::sound_groupTableItem*> GroupItems() const;

  PreloadedSoundAsset& SetSoundBaseTableItems(std::vector<Table::sound_baseTableItem> rows);
  PreloadedSoundAsset& SetSoundGroupTableItems(std::vector<Table::sound_groupTableItem> rows);

 private:
  struct Lists;
  std::unique_ptr<Lists> _lists;
  std::map<int32_t, const Table::sound_baseTableItem*> _cachedBaseTable;
  std::map<int32_t, const Table::sound_groupTableItem*> _cachedGroupTable;
  bool _baseBuilt = false;
  bool _groupBuilt = false;
};

}  // namespace Zov::Sound::Component
