/*
 * Answers questions about skins by walking two lists: the groups in the player's collection and
 * the entries players show. Groups and Views fetch the current list for the other look-ups and
 * hand back an empty one when there is no target, so the loops need no null check. No index is
 * kept, so each look-up costs a scan and sees the lists as they stand at that moment.
 */
#include "data/store/categories/skin.h"

#include <climits>

#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"

namespace Zov::Data {

namespace TSkin = Target::Skin;
using detail::ValueOf;

std::shared_ptr<IManagedData<TSkin::TargetSkinView>> Manager::Skin::_views;
std::shared_ptr<IManagedData<TSkin::TargetSkinMine>> Manager::Skin::_mine;

void Manager::Skin::Init() {
  _views = ManagedData<TSkin::TargetSkinView>::Create();
  _mine = ManagedData<TSkin::TargetSkinMine>::Create();
}

const std::vector<std::shared_ptr<Manager::Skin::Group>>& Manager::Skin::Groups() {
  // Static because a reference is returned: a local empty list would be gone by then.
  static const std::vector<std::shared_ptr<Group>> none;
  const auto mine = ValueOf(_mine);
  return mine ? mine->Groups() : none;
}

const std::vector<std::shared_ptr<Manager::Skin::View>>& Manager::Skin::Views() {
  static const std::vector<std::shared_ptr<View>> none;
  const auto views = ValueOf(_views);
  return views ? views->Informations() : none;
}

std::shared_ptr<Manager::Skin::Group> Manager::Skin::GetGroup(int32_t group_key) {
  for (const auto& group : Groups()) {
    if (group->Key == group_key) return group;
  }
  return nullptr;
}

std::shared_ptr<Manager::Skin::Group> Manager::Skin::GetGroupBySkin(int32_t skin_key) {
  for (const auto& group : Groups()) {
    for (const auto& skin : group->Skins) {
      if (skin->Key == skin_key) return group;
    }
  }
  return nullptr;
}

std::shared_ptr<Manager::Skin::Group> Manager::Skin::GetGroupByItemKey(int32_t item_key) {
  for (const auto& group : Groups()) {
    for (const auto& skin : group->Skins) {
      // Compares the item that stands for the skin, not the skin's own key as GetGroupBySkin does.
      if (skin->ItemBaseKey == item_key) return group;
    }
  }
  return nullptr;
}

int32_t Manager::Skin::GetDefaultGroupKeyByType(int32_t type_key) {
  int32_t smallest = INT32_MAX;
  bool any = false;
  for (const auto& group : Groups()) {
    if (group->Type != type_key) continue;
    if (group->Key < smallest) smallest = group->Key;
    any = true;
  }
  // The flag keeps INT32_MAX from leaking out when nothing matched. Groups 30, 12 and 21 of one
  // type give 12.
  return any ? smallest : 0;
}

std::shared_ptr<Manager::Skin::Group> Manager::Skin::GetGroupDefaultByType(int32_t type_key) {
  for (const auto& group : Groups()) {
    // The group found here only proves that the type has one; the result is the group with the
    // smallest key, which may come later in the list.
    if (group->Type == type_key) return GetGroup(GetDefaultGroupKeyByType(type_key));
  }
  return nullptr;
}

std::shared_ptr<Manager::Skin::Group::Skin> Manager::Skin::GetSkin(int32_t skin_key) {
  for (const auto& group : Groups()) {
    for (const auto& skin : group->Skins) {
      if (skin->Key == skin_key) return skin;
    }
  }
  return nullptr;
}

std::vector<std::shared_ptr<Manager::Skin::Group>> Manager::Skin::GetGroupsByType(int32_t type) {
  std::vector<std::shared_ptr<Group>> groups;
  for (const auto& group : Groups()) {
    // The list is the caller's own, but the groups in it are shared with the collection.
    if (group->Type == type) groups.push_back(group);
  }
  return groups;
}

std::vector<const Table::skin_kindTableItem*> Manager::Skin::GetTypesByCategory(int32_t category_key) {
  std::vector<const Table::skin_kindTableItem*> types;
  for (const auto entry : Table::Manager::skin_kind.dicData) {
    // Rows without a value are skipped; the pointers still belong to the table.
    if (entry.value && entry.value->CATEGORY == category_key) types.push_back(entry.value);
  }
  return types;
}

std::shared_ptr<Manager::Skin::View> Manager::Skin::GetViewSkinOnApply(const std::string& owner_account_id,
                                                                       int32_t skin_type) {
  for (const auto& view : Views()) {
    // An entry that fits owner and type but is not on view does not end the search; a later one
    // can still match.
    if (view->OwnerAccountId == owner_account_id && view->Type == skin_type && view->IsView()) return view;
  }
  return nullptr;
}

}  // namespace Zov::Data
