// The level table of the building information popup and the parser of each
// module type. Columns and levels keep the order in which cells are made, so
// the table reads in the level table's row order, not sorted.
#include "screens/base/module/information/structure_building_information.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/skill_tables.h"
#include "data/tables/table_convert.h"
#include "data/tables/to_localize.h"
#include "platform/engine/date_time.h"
#include "screens/base/module/information/ui_popup_building_information.h"
#include "ui/framework/ui_extension_text.h"

namespace Zov::Scene::Ui::Content::Module::Information {

namespace {

using Data::EModuleType;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace T = Zov::Table;
namespace X = Zov::Scene::Ui::Extension;
using Cells = std::vector<StructureBuildingAbility>;

constexpr int32_t kTitleInfluence = 101925;

std::string Number(int32_t v) { return X::ToNumberWithComma(v); }
std::string Percent(int32_t v) { return std::to_string(v) + "%"; }
std::string Percent(float v) { return T::Convert::FloatToText(v) + "%"; }
std::string Decimal(int32_t v) { return std::to_string(v); }

}  // namespace

// ---- the table ----

std::optional<std::string> StructureBuildingInformation::operator()(std::string_view column, int32_t row) const {
  for (const auto& cell : _abilitys) {
    if (cell.title == column && cell.level == row) return cell.value;
  }
  return std::nullopt;
}

int32_t StructureBuildingInformation::GetSizeLineVertical(int32_t /*index*/) const { return 36; }

Widgets::Label::Alignment StructureBuildingInformation::GetAlignment(const std::string& /*column*/) const {
  return Widgets::Label::Alignment::Center;
}

int32_t StructureBuildingInformation::GetSizeColumnHorizontal(int32_t /*index*/) const {
  const auto count = static_cast<int32_t>(_column.size());
  if (count > 4) return 132;
  return count > 0 ? GetValueScrollViewWidth() / count : GetValueScrollViewWidth();
}

int32_t StructureBuildingInformation::GetValueScrollViewWidth() const { return 552; }

// ---- the parser core ----

int32_t BaseParseBuildingInformationCore::GetLevelByKey(std::string_view key) const {
  std::string rest(key);
  if (_moduleData) {
    const std::string prefix = _moduleData->AssetName() + "_";
    for (size_t at = rest.find(prefix); !prefix.empty() && at != std::string::npos; at = rest.find(prefix)) {
      rest.erase(at, prefix.size());
    }
  }
  // A leading plus sign and surrounding blanks read as the number does.
  size_t begin = rest.find_first_not_of(" \t");
  size_t end = rest.find_last_not_of(" \t");
  if (begin == std::string::npos) return 0;
  std::string_view digits(rest.data() + begin, end - begin + 1);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int32_t level = 0;
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
  if (ec != std::errc() || ptr != digits.data() + digits.size()) return 0;
  return level;
}

StructureBuildingAbility BaseParseBuildingInformationCore::CreateBuildingAbility(std::string_view key,
                                                                                 const std::string& title,
                                                                                 const std::string& value) const {
  return StructureBuildingAbility{GetLevelByKey(key), title, value};
}

StructureBuildingAbility BaseParseBuildingInformationCore::CreateBuildingAbility(std::string_view key, int32_t title,
                                                                                 const std::string& value) const {
  return CreateBuildingAbility(key, ToLocalize(title), value);
}

StructureBuildingAbility BaseParseBuildingInformationCore::CreateBuildingAbility(std::string_view key, int32_t title,
                                                                                 int32_t value) const {
  return CreateBuildingAbility(key, ToLocalize(title), std::to_string(value));
}

StructureBuildingAbility BaseParseBuildingInformationCore::CreateBuildingAbility(std::string_view key, int32_t title,
                                                                                 float value) const {
  return CreateBuildingAbility(key, ToLocalize(title), T::Convert::FloatToText(value));
}

Cells BaseParseBuildingInformationCore::Filter(Cells abilitys) { return abilitys; }

void BaseParseBuildingInformationCore::BuildCore(const std::string& moduleId, const std::vector<RowRef>& rows) {
  _moduleData = Data::Manager::Module::Get(moduleId);
  if (_moduleData) {
    currentLevel = _moduleData->Level();
    if (const auto* base = _moduleData->BaseTableItem()) description = ToLocalize(base->DESC_SUB_);
  }
  _abilitys.clear();
  const void* current = nullptr;
  for (const auto& row : rows) {
    const int32_t level = GetLevelByKey(row.key);
    if (level == 0) continue;
    for (auto& cell : SetBuildingAbilitysUntyped(row.row)) _abilitys.push_back(std::move(cell));
    if (!current && level == currentLevel) current = row.row;
  }
  _abilitys = Filter(std::move(_abilitys));
  _column.clear();
  _row.clear();
  for (const auto& cell : _abilitys) {
    if (std::find(_column.begin(), _column.end(), cell.title) == _column.end()) _column.push_back(cell.title);
    if (std::find(_row.begin(), _row.end(), cell.level) == _row.end()) _row.push_back(cell.level);
  }
  SetDataUntyped(current);
}

// ---- the parsers ----

using Popup = UiPopupBuildingInformation;

#define ZOV_PARSER(Name, Row, NameText)                                                    \
  class Popup::Name : public BaseParseBuildingInformationByModule<T::Row> {                \
   public:                                                                                 \
    std::string buildingName() const override { return ToLocalize(NameText); }            \
    Cells SetBuildingAbilitys(const T::Row& d) override;

ZOV_PARSER(ParseInformationCommandcenter, module_commandcenterTableItem, 100001)
};
Cells Popup::ParseInformationCommandcenter::SetBuildingAbilitys(const T::module_commandcenterTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 100025, Decimal(GetLevelByKey(d.KEY))),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationExchange, module_exchangeTableItem, 102980)
};
Cells Popup::ParseInformationExchange::SetBuildingAbilitys(const T::module_exchangeTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 102801, Number(d.FREE)),     CreateBuildingAbility(d.KEY, 100194, Number(d.R1)),
          CreateBuildingAbility(d.KEY, 100195, Number(d.R2)),       CreateBuildingAbility(d.KEY, 100196, Number(d.R3)),
          CreateBuildingAbility(d.KEY, 100197, Number(d.R4)),       CreateBuildingAbility(d.KEY, 103318, Number(d.MAX_SUPPLY)),
          CreateBuildingAbility(d.KEY, 103319, Percent(d.FEE)),     CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationShipresearch, module_shipresearchTableItem, 100012)
};
Cells Popup::ParseInformationShipresearch::SetBuildingAbilitys(const T::module_shipresearchTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 102467, d.SPEED), CreateBuildingAbility(d.KEY, 102468, Number(d.MAX_NUM)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

// Modules whose one value is a ship count.
#define ZOV_MAX_SHIP_PARSER(Name, Row, NameText, Title)                                        \
  ZOV_PARSER(Name, Row, NameText)                                                              \
  };                                                                                           \
  Cells Popup::Name::SetBuildingAbilitys(const T::Row& d) {                                    \
    return {CreateBuildingAbility(d.KEY, Title, Number(d.MAX_SHIP)),                           \
            CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};                     \
  }
ZOV_MAX_SHIP_PARSER(ParseInformationMaintenance, module_maintenanceTableItem, 100005, 100033)
ZOV_MAX_SHIP_PARSER(ParseInformationShipmanagement, module_shipmanagementTableItem, 100008, 102466)
ZOV_MAX_SHIP_PARSER(ParseInformationControlcenter, module_controlcenterTableItem, 100021, 101634)
ZOV_MAX_SHIP_PARSER(ParseInformationShelter, module_shelterTableItem, 102591, 102567)
#undef ZOV_MAX_SHIP_PARSER

ZOV_PARSER(ParseInformationStorage, module_storageTableItem, 100015)
};
Cells Popup::ParseInformationStorage::SetBuildingAbilitys(const T::module_storageTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 100410, Number(d.SAFE1)), CreateBuildingAbility(d.KEY, 100411, Number(d.SAFE2)),
          CreateBuildingAbility(d.KEY, 100412, Number(d.SAFE3)), CreateBuildingAbility(d.KEY, 100413, Number(d.SAFE4)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationCrafting, module_craftingTableItem, 100006)
};
Cells Popup::ParseInformationCrafting::SetBuildingAbilitys(const T::module_craftingTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 102117, Percent(d.MAKE_TIME)), CreateBuildingAbility(d.KEY, 102124, Percent(d.VALUE)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

// The radar's first column is its long description, laid out wide and left.
ZOV_PARSER(ParseInformationRadar, module_radarTableItem, 100017)
  int32_t GetSizeLineVertical(int32_t /*index*/) const override { return 70; }
  int32_t GetSizeColumnHorizontal(int32_t index) const override { return index == 0 ? 440 : 132; }
  Widgets::Label::Alignment GetAlignment(const std::string& column) const override {
    return column == ToLocalize(101724) ? Widgets::Label::Alignment::Left : Widgets::Label::Alignment::Center;
  }
};
Cells Popup::ParseInformationRadar::SetBuildingAbilitys(const T::module_radarTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 101724, ToLocalize(d.DESC_)),
          CreateBuildingAbility(d.KEY, 106557, Number(d.SEARCH_RANGE)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationTurret, module_turretTableItem, 100011)
};
namespace {
// A turret skill's value and its description; empty for a key no skill row has.
std::string TurretText(int32_t key) {
  const auto* skill = T::Manager::skill_turret.GetItem(key);
  if (!skill) return std::string();
  return Zov::Text::Format("{0}{1}", T::Convert::FloatToText(skill->VALUE), ToLocalize(skill->DESC2_));
}
}  // namespace
Cells Popup::ParseInformationTurret::SetBuildingAbilitys(const T::module_turretTableItem& d) {
  // Single precision in this order, as the buff's own timer computes it.
  const float seconds = (static_cast<float>(d.EFFECT_TIME) + 100.f) * 0.01f *
                        static_cast<float>(T::Manager::game_config.GetInt("TURRET_BUFF_ACTIVE_TIME"));
  // Held to the range: a huge setting is the longest span, not a wrapped one.
  const auto span =
      Engine::TimeSpan(Zov::Number::TruncToInt64(static_cast<double>(seconds) * Engine::TimeSpan::TicksPerSecond));
  return {CreateBuildingAbility(d.KEY, 102589, X::ToDHMS(span)), CreateBuildingAbility(d.KEY, 100599, TurretText(d.TURRET1)),
          CreateBuildingAbility(d.KEY, 100600, TurretText(d.TURRET2)),
          CreateBuildingAbility(d.KEY, 100601, TurretText(d.TURRET3)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationEmbassy, module_embassyTableItem, 101358)
};
Cells Popup::ParseInformationEmbassy::SetBuildingAbilitys(const T::module_embassyTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 100597, Number(d.SUPPORT_NUM)), CreateBuildingAbility(d.KEY, 100595, Number(d.HELP_TIME)),
          CreateBuildingAbility(d.KEY, 101707, Number(d.MAX_SHIP)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationLaboratory, module_laboratoryTableItem, 100024)
};
Cells Popup::ParseInformationLaboratory::SetBuildingAbilitys(const T::module_laboratoryTableItem& d) {
  return {CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

ZOV_PARSER(ParseInformationBlackmarket, module_blackmarketTableItem, 103005)
};
Cells Popup::ParseInformationBlackmarket::SetBuildingAbilitys(const T::module_blackmarketTableItem& d) {
  return {CreateBuildingAbility(d.KEY, 102987, Number(d.FREE)), CreateBuildingAbility(d.KEY, 102988, Number(d.SLOT)),
          CreateBuildingAbility(d.KEY, 102989, Percent(d.RATE0 + d.RATE1)),
          CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};
}

// The four factories: the ship a level unlocks, shown only at the lowest
// level that unlocks it; any text repeating a lower level's shows empty.
namespace {
Cells FactoryFilter(Cells abilitys) {
  std::map<std::string, int32_t> lowest;
  for (const auto& cell : abilitys) {
    auto [it, fresh] = lowest.emplace(cell.value, cell.level);
    if (!fresh && cell.level < it->second) it->second = cell.level;
  }
  for (auto& cell : abilitys) {
    if (cell.level != lowest[cell.value]) cell.value.clear();
  }
  return abilitys;
}
std::string FactoryShip(T::unit_shipTable::KIND kind, int32_t grade) {
  const auto* ship = T::Manager::unit_ship.GetShipTableData(kind, grade);
  return Zov::Text::Format(ToLocalize(100911), ship ? ship->NAME() : std::string());
}
}  // namespace
#define ZOV_FACTORY_PARSER(Name, Row, NameText, Kind)                                          \
  ZOV_PARSER(Name, Row, NameText)                                                              \
    Cells Filter(Cells abilitys) override { return FactoryFilter(std::move(abilitys)); }       \
  };                                                                                           \
  Cells Popup::Name::SetBuildingAbilitys(const T::Row& d) {                                    \
    return {CreateBuildingAbility(d.KEY, 100598, FactoryShip(T::unit_shipTable::KIND::Kind, d.GRADE)), \
            CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};                     \
  }
ZOV_FACTORY_PARSER(ParseInformationShipfactory_1, module_shipfactory_1TableItem, 100007, KIND1)
ZOV_FACTORY_PARSER(ParseInformationShipfactory_2, module_shipfactory_2TableItem, 102977, KIND2)
ZOV_FACTORY_PARSER(ParseInformationShipfactory_3, module_shipfactory_3TableItem, 102978, KIND3)
ZOV_FACTORY_PARSER(ParseInformationShipfactory_4, module_shipfactory_4TableItem, 102979, KIND4)
#undef ZOV_FACTORY_PARSER

// The four mines: hourly output and storage; the demolition time comes from
// the current level's row.
#define ZOV_MINE_PARSER(Name, Row, NameText)                                                   \
  ZOV_PARSER(Name, Row, NameText)                                                              \
    void SetData(const T::Row* data) override {                                                \
      BaseParseBuildingInformationByModule::SetData(data);                                     \
      if (data) destroyTime = MineDestroyTime(data->TIME);                                     \
    }                                                                                          \
  };                                                                                           \
  Cells Popup::Name::SetBuildingAbilitys(const T::Row& d) {                                    \
    return {CreateBuildingAbility(d.KEY, 104646, Number(MinePerHour(d.PRODUCTION))),           \
            CreateBuildingAbility(d.KEY, 100031, Number(d.MAX)),                               \
            CreateBuildingAbility(d.KEY, kTitleInfluence, Number(d.INF))};                     \
  }
namespace {
int32_t MinePerHour(float perSecond) { return Zov::Number::CeilToInt32(perSecond * 3600.f); }
int64_t MineDestroyTime(int32_t time) {
  const float seconds = T::Manager::game_config.GetFloat("DEMOLISH_TIME_RATE") * static_cast<float>(time) / 100.f;
  return Zov::Number::TruncToInt64(seconds);
}
}  // namespace
ZOV_MINE_PARSER(ParseInformationMine_1, module_mine_1TableItem, 100002)
ZOV_MINE_PARSER(ParseInformationMine_2, module_mine_2TableItem, 101278)
ZOV_MINE_PARSER(ParseInformationMine_3, module_mine_3TableItem, 101283)
ZOV_MINE_PARSER(ParseInformationMine_4, module_mine_4TableItem, 101284)
#undef ZOV_MINE_PARSER
#undef ZOV_PARSER

// ---- choosing a parser ----

namespace {

struct ParserEntry {
  BuildingTypeAttribute attribute;
  std::function<std::unique_ptr<StructureBuildingInformation>(const std::string&)> make;
};

template <class TParser, class TTable>
ParserEntry Entry(EModuleType module, EResourceType resource, const TTable& table) {
  return {{module, resource}, [&table](const std::string& id) {
            auto parser = std::make_unique<TParser>();
            parser->Build(id, table);
            return std::unique_ptr<StructureBuildingInformation>(std::move(parser));
          }};
}

const std::vector<ParserEntry>& Parsers() {
  using M = EModuleType;
  using R = EResourceType;
  using TM = T::Manager;
  static const std::vector<ParserEntry> parsers{
      Entry<Popup::ParseInformationCommandcenter>(M::commandcenter, R::none, TM::module_commandcenter),
      Entry<Popup::ParseInformationExchange>(M::exchange, R::none, TM::module_exchange),
      Entry<Popup::ParseInformationShipresearch>(M::shipresearch, R::none, TM::module_shipresearch),
      Entry<Popup::ParseInformationMaintenance>(M::maintenance, R::none, TM::module_maintenance),
      Entry<Popup::ParseInformationStorage>(M::storage, R::none, TM::module_storage),
      Entry<Popup::ParseInformationCrafting>(M::crafting, R::none, TM::module_crafting),
      Entry<Popup::ParseInformationRadar>(M::radar, R::none, TM::module_radar),
      Entry<Popup::ParseInformationTurret>(M::turret, R::none, TM::module_turret),
      Entry<Popup::ParseInformationEmbassy>(M::embassy, R::none, TM::module_embassy),
      Entry<Popup::ParseInformationLaboratory>(M::laboratory, R::none, TM::module_laboratory),
      Entry<Popup::ParseInformationShipmanagement>(M::shipmanagement, R::none, TM::module_shipmanagement),
      Entry<Popup::ParseInformationControlcenter>(M::controlcenter, R::none, TM::module_controlcenter),
      Entry<Popup::ParseInformationShelter>(M::shelter, R::none, TM::module_shelter),
      Entry<Popup::ParseInformationShipfactory_1>(M::shipfactory_1, R::none, TM::module_shipfactory_1),
      Entry<Popup::ParseInformationShipfactory_2>(M::shipfactory_2, R::none, TM::module_shipfactory_2),
      Entry<Popup::ParseInformationShipfactory_3>(M::shipfactory_3, R::none, TM::module_shipfactory_3),
      Entry<Popup::ParseInformationShipfactory_4>(M::shipfactory_4, R::none, TM::module_shipfactory_4),
      Entry<Popup::ParseInformationBlackmarket>(M::blackmarket, R::none, TM::module_blackmarket),
      Entry<Popup::ParseInformationMine_1>(M::mine, R::mineral, TM::module_mine_1),
      Entry<Popup::ParseInformationMine_2>(M::mine, R::metal, TM::module_mine_2),
      Entry<Popup::ParseInformationMine_3>(M::mine, R::gas, TM::module_mine_3),
      Entry<Popup::ParseInformationMine_4>(M::mine, R::silver, TM::module_mine_4),
  };
  return parsers;
}

}  // namespace

const std::vector<BuildingTypeAttribute>& BuildingInformationParsers() {
  static const std::vector<BuildingTypeAttribute> attributes = [] {
    std::vector<BuildingTypeAttribute> out;
    for (const auto& entry : Parsers()) out.push_back(entry.attribute);
    return out;
  }();
  return attributes;
}

std::unique_ptr<StructureBuildingInformation> CreateBuildingInformation(const std::string& moduleId) {
  auto module = Data::Manager::Module::Get(moduleId);
  if (!module) return nullptr;
  const auto mine = std::dynamic_pointer_cast<Data::Target::MineData>(module);
  for (const auto& entry : Parsers()) {
    if (entry.attribute._moduleType != module->ModuleType()) continue;
    if (entry.attribute._resourceType != EResourceType::none &&
        (!mine || mine->ResourceType != entry.attribute._resourceType)) {
      continue;
    }
    return entry.make(moduleId);
  }
  return nullptr;
}

}  // namespace Zov::Scene::Ui::Content::Module::Information
