#pragma once
// The nodes that open a home-base module's page: the upgrade page, the
// laboratory (also with a research selected) and a ship factory's production
// page; and the manufacture, station buff, radar and inventory pages. Each is a child of SelectModule, so a run brings the home base on
// screen and the camera to the module first; a laboratory or factory busy
// with its own work is selected instead of opened.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/data/module_type.h"
#include "data/state/commander/buff_kind.h"
#include "data/state/commander/store_targets.h"
#include "platform/engine/object.h"
#include "navigation/shortcut/nodes/select_module.h"
#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Scene::Ui::Content::Inventory {
class UiInventoryMain;
}

namespace Zov::Shortcut::Node {

class OpenModuleUpgradeUi : public BaseShortcutNode_<SelectModule> {
  ZOV_SHORTCUT_NODE("30001", "Zov.Shortcut.Node.OpenModuleUpgradeUi")
  OpenModuleUpgradeUi& SetModuleID(const std::string& moduleId);
  OpenModuleUpgradeUi& SetModuleTypeNameOrResourceTypeName(Data::EModuleType type);
  OpenModuleUpgradeUi& SetModuleTypeNameOrResourceTypeName(Data::EResourceType type);
  // The module slot 0 names: the best mine of a resource, named or given by
  // its number (else the one mine module), the one module of a type, or a
  // module id.
  static std::shared_ptr<Data::Target::ModuleData> SelectedModule(const std::string& selector);

 protected:
  void SetParentShortcutNodeValue(SelectModule* parent) override;
  bool InspectProcess() override;
  void Process() override;

 private:
  std::shared_ptr<Data::Target::ModuleData> _module;
};

class OpenUiLaboratory : public BaseShortcutNode_<SelectModule> {
  ZOV_SHORTCUT_NODE("30059", "Zov.Shortcut.Node.OpenUiLaboratory")

 protected:
  void SetParentShortcutNodeValue(SelectModule* parent) override;
  bool InspectProcess() override;
  void Process() override;
};

class OpenUiLaboratorySelectSkill : public BaseShortcutNode_<OpenUiLaboratory> {
  ZOV_SHORTCUT_NODE("30004", "Zov.Shortcut.Node.OpenUiLaboratorySelectSkill")
  OpenUiLaboratorySelectSkill& SetSkillGroupKey(int32_t groupKey);

 protected:
  void Process() override;
};

class OpenUiShipFactoryProduction : public BaseShortcutNode_<SelectModule> {
  ZOV_SHORTCUT_NODE("30045", "Zov.Shortcut.Node.OpenUiShipFactoryProduction")
  OpenUiShipFactoryProduction& SetShipFactoryModuleType(Data::EModuleType type);
  // The tier counted from 1; unset opens the highest buildable tier.
  OpenUiShipFactoryProduction& SetShipTier(int32_t tier);

 protected:
  void SetParentShortcutNodeValue(SelectModule* parent) override;
  bool InspectProcess() override;
  void Process() override;

 private:
  std::shared_ptr<Data::Target::ModuleData> Factory() const;
};

// The manufacture's production page, with a material to focus (slot 0).
// Finished parts are collected first; the page then opens from the answer.
class OpenUiManufacture : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30064", "Zov.Shortcut.Node.OpenUiManufacture")

 protected:
  bool InspectProcess() override;
  void Process() override;

 private:
  void OpenPage();
};

// The station buff page: the station's buffs and the buff store asked afresh,
// then the page for the list type, focused on a buff kind; the run ends when
// the focus ends (at once when no shown category has the kind). A failed
// request ends the run without the page.
class OpenUiStationBuff : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30058", "Zov.Shortcut.Node.OpenUiStationBuff")
  static constexpr int32_t kTitle = 100978;
  // Slot 0: the buff kind, a decimal number (unset: 0).
  OpenUiStationBuff& SetBuffKind(Data::Target::BuffKind kind);
  OpenUiStationBuff& SetBuffKind(int32_t kind);
  // Slot 1: the list, by its member name ("Normal", "Depart").
  OpenUiStationBuff& SetBuffListType(Data::Target::StoreBuff::List list);
  // Slot 2: 1 unfolds the kind's category.
  OpenUiStationBuff& SetUnFoldBuff(bool unfold);
  // Slot 1 read: a member name or its number; anything else is the normal list.
  Data::Target::StoreBuff::List BuffListType() const;

 protected:
  void Process() override;

 private:
  void OpenPage(std::function<void(ResultEndProcess)> end);
};

// What the two inventory nodes share: the inventory opened (with it already
// on top, its item sub-page brought back when the store shows instead), then
// brought to the item of slot 0, the run ending once the page has reached it
// (at once without an item, below 1, or a page).
class InventoryItemNode : public BaseShortcutNode_<BaseShortcutNode> {
 public:
  static constexpr int32_t kTitle = 102133;

 protected:
  void Process() override;
  bool CheckRefresh() override;
  void Refresh() override;
  // Brings the page to the item, then calls `reached`.
  virtual void Reach(const Engine::Ref<Scene::Ui::Content::Inventory::UiInventoryMain>& page, int32_t itemId,
                     std::function<void(bool)> reached) = 0;

 private:
  void Go(const Engine::Ref<Scene::Ui::Content::Inventory::UiInventoryMain>& page);
};

// The inventory, focused on an item (slot 0, unset: no focus): the run ends
// when the inventory has scrolled to it (at once when it cannot).
class OpenUiInventory : public InventoryItemNode {
  ZOV_SHORTCUT_NODE("30057", "Zov.Shortcut.Node.OpenUiInventory")
  OpenUiInventory& SetFocusItemId(int32_t itemId);

 protected:
  void Reach(const Engine::Ref<Scene::Ui::Content::Inventory::UiInventoryMain>& page, int32_t itemId,
             std::function<void(bool)> reached) override;
};

// The radar page, titled with the radar's level ("Lv.5" and text 100017;
// only the space and the text without a radar).
class OpenUiModuleRadar : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30012", "Zov.Shortcut.Node.OpenUiModuleRadar")
  static constexpr int32_t kTitle = 100017;

 protected:
  void Process() override;
};

// The inventory with an item chosen on its inventory tab (slot 0; below 1:
// the page only). The item-limit popup runs it for the item it names; the
// run ends when the page has selected and scrolled to the item, found or not.
class SelectItemInInventory : public InventoryItemNode {
  ZOV_SHORTCUT_NODE("30069", "Zov.Shortcut.Node.SelectItemInInventory")
  SelectItemInInventory& SetFocusItemId(int32_t itemId);

 protected:
  void Reach(const Engine::Ref<Scene::Ui::Content::Inventory::UiInventoryMain>& page, int32_t itemId,
             std::function<void(bool)> reached) override;
};

}  // namespace Zov::Shortcut::Node
