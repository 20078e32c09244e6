#pragma once
// The Skin category: the player's own skin collection and the skins players
// currently show, with look-ups over both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/state/commander/skin_targets.h"
#include "data/store/manager.h"

namespace Zov::Table {
struct skin_kindTableItem;
}  // namespace Zov::Table

namespace Zov::Data {

class Manager::Skin : public Manager::IDataCategory {
 public:
  using Group = Target::Skin::TargetSkinMine::Group;
  using View = Target::Skin::TargetSkinView::Information;

  Skin() { Init(); }
  // Makes the view container, then the own-collection container.
  void Init() override;
  void Reset() override { Init(); }

  static const std::vector<std::shared_ptr<Group>>& Groups();
  static const std::vector<std::shared_ptr<View>>& Views();
  // The first match, or null.
  static std::shared_ptr<Group> GetGroup(int32_t group_key);
  static std::shared_ptr<Group> GetGroupBySkin(int32_t skin_key);
  static std::shared_ptr<Group> GetGroupByItemKey(int32_t item_key);
  // The smallest group key of the type; 0 when the type has no group.
  static int32_t GetDefaultGroupKeyByType(int32_t type_key);
  static std::shared_ptr<Group> GetGroupDefaultByType(int32_t type_key);
  static std::shared_ptr<Group::Skin> GetSkin(int32_t skin_key);
  static std::vector<std::shared_ptr<Group>> GetGroupsByType(int32_t type);
  static std::vector<const Table::skin_kindTableItem*> GetTypesByCategory(int32_t category_key);
  // The first shown entry of that owner and type, or null.
  static std::shared_ptr<View> GetViewSkinOnApply(const std::string& owner_account_id, int32_t skin_type);

 private:
  static std::shared_ptr<IManagedData<Target::Skin::TargetSkinView>> _views;
  static std::shared_ptr<IManagedData<Target::Skin::TargetSkinMine>> _mine;
};

}  // namespace Zov::Data
