#include "data/state/commander/skin_targets.h"

#include "data/records/record_context.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data::Target::Skin {

bool TargetSkinMine::UpdateBy(const std::shared_ptr<Source::Packet::SourceSkinMine>& source) {
  ActivateSkins = source->ActivateSkins;
  _groups.clear();
  for (const auto entry : Table::Manager::skin_group.dicData) {
    if (!entry.value) continue;
    auto group = std::make_shared<Group>();
    group->Key = entry.value->KEY;
    group->Type = entry.value->KIND;
    group->Category = entry.value->CATEGORY;
    for (const auto skinEntry : Table::Manager::skin_base.dicData) {
      if (!skinEntry.value || skinEntry.value->GROUP != group->Key) continue;
      auto skin = std::make_shared<Group::Skin>();
      skin->Key = skinEntry.value->KEY;
      skin->ItemBaseKey = skinEntry.value->CHECK_ITEM;
      group->Skins.push_back(std::move(skin));
    }
    _groups.push_back(std::move(group));
  }
  return true;
}

bool TargetSkinView::Information::IsView() const {
  return ExpireTime == 0 || static_cast<double>(ExpireTime) > Source::Packet::RecordContext::SynchronizedSecond();
}

bool TargetSkinView::UpdateBy(const std::shared_ptr<Source::Packet::SourceViewSkins>& source) {
  _informations.clear();
  for (const Source::Packet::DataSkinInformation& skin : source->Skins) {
    auto info = std::make_shared<Information>();
    info->Key = skin.Key;
    info->OwnerAccountId = skin.OwnerAccountId;
    info->ExpireTime = skin.ExpireTime;
    if (const auto* row = Table::Manager::skin_base.GetItem(skin.Key)) info->Type = row->KIND;
    _informations.push_back(std::move(info));
  }
  return true;
}

}  // namespace Zov::Data::Target::Skin
