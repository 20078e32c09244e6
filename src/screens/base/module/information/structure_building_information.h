#pragma once
// A module's values level by level, as the building information popup and its
// three table frames read them: one cell per (column title, level), the
// column titles and levels in the order they first appear, and the layout
// numbers (row height, column width, alignment) the frames size cells by.
//
// BaseParseBuildingInformationByModule<TItem> fills the table from the rows of
// one level table; the typed shell only hands rows to the non-template core,
// which keeps the cells, the filter pass and the current-level hook. A
// parser's virtual hooks cannot run from a C++ constructor, so a parser is
// made and filled in one step by `Build` (the popup's factory does it).
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/label.h"

namespace Zov::Data {
enum class EModuleType : int32_t;
enum class EResourceType : int32_t;
}  // namespace Zov::Data
namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Ui::Content::Module::Information {

struct StructureBuildingAbility {
  int32_t level = 0;
  std::string title;
  std::string value;
};

class StructureBuildingInformation {
 public:
  virtual ~StructureBuildingInformation() = default;

  int32_t currentLevel = 0;
  std::string description;
  int64_t destroyTime = 0;

  const std::shared_ptr<Data::Target::ModuleData>& moduleData() const { return _moduleData; }
  void moduleData(const std::shared_ptr<Data::Target::ModuleData>& value) { _moduleData = value; }

  const std::vector<StructureBuildingAbility>& abilitys() const { return _abilitys; }
  const std::vector<std::string>& column() const { return _column; }
  const std::vector<int32_t>& row() const { return _row; }
  // The value of the first cell of that column title and level; none when no
  // row gave one.
  std::optional<std::string> operator()(std::string_view column, int32_t row) const;

  virtual int32_t GetSizeLineVertical(int32_t index) const;
  virtual Widgets::Label::Alignment GetAlignment(const std::string& column) const;
  virtual int32_t GetSizeColumnHorizontal(int32_t index) const;
  virtual int32_t GetValueScrollViewWidth() const;
  virtual std::string buildingName() const = 0;

 protected:
  std::vector<StructureBuildingAbility> _abilitys;
  std::vector<std::string> _column;
  std::vector<int32_t> _row;
  std::shared_ptr<Data::Target::ModuleData> _moduleData;
};

// The untyped half of the parser base: level keys, cell makers, and the build
// over rows given as (key, row) pairs.
class BaseParseBuildingInformationCore : public StructureBuildingInformation {
 public:
  // The level of a row key: every "<AssetName>_" removed, the rest read as a
  // 32-bit integer; 0 when it does not read.
  int32_t GetLevelByKey(std::string_view key) const;
  StructureBuildingAbility CreateBuildingAbility(std::string_view key, const std::string& title,
                                                 const std::string& value) const;
  StructureBuildingAbility CreateBuildingAbility(std::string_view key, int32_t title, const std::string& value) const;
  StructureBuildingAbility CreateBuildingAbility(std::string_view key, int32_t title, int32_t value) const;
  StructureBuildingAbility CreateBuildingAbility(std::string_view key, int32_t title, float value) const;

  virtual std::vector<StructureBuildingAbility> Filter(std::vector<StructureBuildingAbility> abilitys);

 protected:
  struct RowRef {
    std::string_view key;
    const void* row;
  };
  // Binds the module, then walks the rows in table order.
  void BuildCore(const std::string& moduleId, const std::vector<RowRef>& rows);
  virtual std::vector<StructureBuildingAbility> SetBuildingAbilitysUntyped(const void* row) = 0;
  virtual void SetDataUntyped(const void* row) = 0;
};

template <class TItem>
class BaseParseBuildingInformationByModule : public BaseParseBuildingInformationCore {
 public:
  // Fills the table from the level table's rows, in table order. Only a
  // table of this parser's rows is taken: the rows travel untyped to the
  // core and are read back as TItem.
  template <class TTable>
    requires std::same_as<typename TTable::ItemType, TItem>
  void Build(const std::string& moduleId, const TTable& table) {
    std::vector<RowRef> rows;
    rows.reserve(table.dicData.Count());
    for (const auto& entry : table.dicData) rows.push_back({entry.key, entry.value});
    BuildCore(moduleId, rows);
  }

  virtual std::vector<StructureBuildingAbility> SetBuildingAbilitys(const TItem& item) = 0;
  // The row of the current level, or none.
  virtual void SetData(const TItem* /*data*/) {}

 protected:
  std::vector<StructureBuildingAbility> SetBuildingAbilitysUntyped(const void* row) final {
    return SetBuildingAbilitys(*static_cast<const TItem*>(row));
  }
  void SetDataUntyped(const void* row) final { SetData(static_cast<const TItem*>(row)); }
};

// The module and resource type a parser serves; the resource is none except
// on the mine parsers.
struct BuildingTypeAttribute {
  Data::EModuleType _moduleType;
  Data::EResourceType _resourceType;
};

// The table of the module with that id, by the parser its type (and, for a
// mine, its resource) names; none for a type without a parser or an unknown id.
std::unique_ptr<StructureBuildingInformation> CreateBuildingInformation(const std::string& moduleId);
// The attributes of every parser, in the order they are matched.
const std::vector<BuildingTypeAttribute>& BuildingInformationParsers();

}  // namespace Zov::Scene::Ui::Content::Module::Information
