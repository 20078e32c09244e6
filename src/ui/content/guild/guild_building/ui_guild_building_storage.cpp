#include "ui/content/guild/guild_building/ui_guild_building_storage.h"

#include <cmath>

#include "core/util/scene/component_extension.h"
#include "core/x/x_util.h"
#include "data/records/guild_war_records.h"
#include "core/data/module_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Guild::GuildBuilding {

namespace {
using Vantel::Framework::Extension::SetShown;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kGuildBuildingStorageTypes = [] {
  using S = UiGuildBuildingStorage;
  Engine::TemplateTypes::Register<S>(S::FullName)
      .Inherits<UiPageForZov>()
      ZOV_FIELD(S, LabelTitleTop) ZOV_FIELD(S, ResourceTopList) ZOV_FIELD(S, DailyMaximumInfo)
      ZOV_FIELD(S, LabelStaticDaily) ZOV_FIELD(S, LabelDaily) ZOV_FIELD(S, TotalMaximunInfo)
      ZOV_FIELD(S, LabelStaticSaveTotal) ZOV_FIELD(S, LabelSaveTotal) ZOV_FIELD(S, ReturnNoticeInfo)
      ZOV_FIELD(S, LabelStaticReturnNotice) ZOV_FIELD(S, LabelTitleBottom) ZOV_FIELD(S, ResourceBottomList);
  return true;
}();
#undef ZOV_FIELD

// The store's resource type of each list position (mineral, metal, gas, silver).
constexpr Zov::Data::EResourceType kStorageResources[4] = {
    Zov::Data::EResourceType::mineral, Zov::Data::EResourceType::metal, Zov::Data::EResourceType::gas,
    Zov::Data::EResourceType::silver};

int StoragePositionOf(const std::string& name) {
  if (name == "mineral") return 0;
  if (name == "metal") return 1;
  if (name == "gas") return 2;
  if (name == "silver") return 3;
  return -1;
}

int32_t StorageCommandCentreLevel() {
  auto centre = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  return centre ? centre->Level() : 0;
}

template <class T>
Engine::Ref<T> StorageAt(const std::vector<Engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i] : Engine::Ref<T>();
}
}  // namespace

void UiGuildBuildingStorage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LabelTitleTop), v(DailyMaximumInfo), v(LabelStaticDaily), v(LabelDaily), v(TotalMaximunInfo);
  v(LabelStaticSaveTotal), v(LabelSaveTotal), v(ReturnNoticeInfo), v(LabelStaticReturnNotice), v(LabelTitleBottom);
  for (auto& l : ResourceTopList) v(l);
  for (auto& l : ResourceBottomList) v(l);
}

void UiGuildBuildingStorage::InitializePage() {
  UiPageForZov::InitializePage();
  Ext::SetText(LabelStaticDaily, ToLocalize(102941));
  Ext::SetText(LabelStaticSaveTotal, ToLocalize(102942));
  Ext::SetText(LabelStaticReturnNotice, ToLocalize(103024));
}

void UiGuildBuildingStorage::ResetInfos() {
  for (auto& l : ResourceTopList) SetShown(l, false);
  for (auto& l : ResourceBottomList) SetShown(l, false);
  saved_resource_list.fill(0);
  SetShown(DailyMaximumInfo, false);
  SetShown(TotalMaximunInfo, false);
  SetShown(ReturnNoticeInfo, false);
}

void UiGuildBuildingStorage::SetContent(ActionType actionType, const std::string& storageId, Engine::Vector2Int cell,
                                        const Data::Source::Packet::GuildStorageMyStockInfo& stock) {
  ResetInfos();
  action_type = actionType;
  _storageId = storageId;
  _storagePosition = cell;
  const int32_t level = StorageCommandCentreLevel();
  daily_max = Zov::Table::Manager::game_config.GetInt("GUILD_BANK_SAVE_DAILY") +
              int64_t{level} * Zov::Table::Manager::game_config.GetInt("GUILD_BANK_SAVE_DAILY_INCREASE");
  daily_current = stock.last_date_stock;
  for (const auto& [name, amount] : stock.stock_data) {
    const int at = StoragePositionOf(name);
    if (at >= 0 && std::isfinite(amount)) saved_resource_list[static_cast<size_t>(at)] = static_cast<int64_t>(amount);
  }
  total_max = stock.storage_max_stock;
  auto resources = Zov::Data::Manager::Common::Resources();
  int64_t stored = 0;
  for (size_t i = 0; i < 4; ++i) {
    stored += saved_resource_list[i];
    if (!Zov::Data::Target::Resources::IsOpenResource(kStorageResources[i], level)) continue;
    const int64_t owned = resources ? resources->GetNormal(kStorageResources[i]) : 0;
    auto top = StorageAt(ResourceTopList, i);
    auto bottom = StorageAt(ResourceBottomList, i);
    SetShown(top, true);
    SetShown(bottom, true);
    if (actionType == ActionType::Save) {
      Ext::SetText(top, ::XUtil::GetStrNumberWithKMB(owned));
      Ext::SetText(bottom, std::to_string(saved_resource_list[i]));
    } else {
      Ext::SetText(top, std::to_string(saved_resource_list[i]));
      Ext::SetText(bottom, std::to_string(owned));
    }
  }
  if (actionType == ActionType::Save) {
    Ext::SetText(LabelTitleTop, ToLocalize(102940));
    SetShown(DailyMaximumInfo, true);
    SetShown(TotalMaximunInfo, true);
    Ext::SetText(LabelDaily, ::XUtil::GetStrNumberWithKMB(daily_current) + " / " + ::XUtil::GetStrNumberWithKMB(daily_max));
    Ext::SetText(LabelSaveTotal, ::XUtil::GetStrNumberWithKMB(stored) + " / " + ::XUtil::GetStrNumberWithKMB(total_max));
    Ext::SetText(LabelTitleBottom, ToLocalize(102943));
  } else {
    Ext::SetText(LabelTitleTop, ToLocalize(103023));
    SetShown(ReturnNoticeInfo, true);
    Ext::SetText(LabelTitleBottom, ToLocalize(102945));
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBuilding
