#pragma once
// What the next level of a module needs, and whether each need is met: the
// condition frame lists one row per need (required modules, the four basic
// resources, items), files the rows under groups and answers the upgrade
// page's questions; a row shows its icon, text, amount and a met mark, or a
// go or obtain button when the need is not met. Other pages use the resource
// form of the row on rows of their own.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "data/tables/module_row_ref.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Data {
enum class EModuleType : int32_t;
enum class EResourceType : int32_t;
}  // namespace Zov::Data
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Table {
class IModuleCommonTableItem;
}
namespace Zov::Scene::Ui::Utility {
template <class T>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module {

class UiModuleUpgradeConditionItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.UiModuleUpgradeConditionItem";
  using ResourceNeeds = std::vector<std::pair<Data::EResourceType, int64_t>>;
  static constexpr int32_t kSortDefault = 2147483647;
  static constexpr int32_t kItemShortcutBaseKey = 3003304;

  UiModuleUpgradeConditionItem() = default;
  UiModuleUpgradeConditionItem(const UiModuleUpgradeConditionItem&) = default;

  Engine::Ref<Widgets::Widget> widgetBuild;
  Engine::Ref<Widgets::Sprite> spriteBuild;
  Engine::Ref<Widgets::Widget> widgetItem;
  Engine::Ref<Widgets::Sprite> spriteItem;
  Engine::Ref<Widgets::Grid> gridLabels;
  Engine::Ref<Widgets::Label> labelText;
  Engine::Ref<Widgets::Label> labelTimer;
  Engine::Ref<Widgets::Sprite> spriteOk;
  Engine::Ref<Widgets::Button> buttonGo;
  Engine::Ref<Widgets::Button> buttonObtain;
  int32_t SortingOrder = kSortDefault;

  // The met mark is shown.
  bool IsOk() const;
  // The go button when shown, else the obtain button when shown, else none.
  Engine::Ref<Widgets::Button> ActivatedButton() const;

  void Init();
  UiModuleUpgradeConditionItem& SetItem(int32_t item_key, int32_t item_count);
  UiModuleUpgradeConditionItem& SetItem(Data::EModuleType needModuleType, int32_t needLevel,
                                        Data::EResourceType resourceType,
                                        const std::shared_ptr<Data::Target::ModuleData>& needModuleData);
  UiModuleUpgradeConditionItem& SetItem(Data::EResourceType resType, int64_t needResourceAmount,
                                        const ResourceNeeds* lowResources);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Relayout();
};

class UiModuleUpgradeCondition
    : public Vantel::Framework::UI::UiFrame,
      public FindSceneObject::IFindSceneObject<FindSceneObject::FindTypes::ButtonModuleUpgradeCondition> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.UiModuleUpgradeCondition";
  using ResourceNeeds = UiModuleUpgradeConditionItem::ResourceNeeds;
  enum class Condition : int32_t {
    WorkBench1 = 0,
    WorkBench2 = 1,
    ResourceMineral = 2,
    ResourceMetal = 3,
    ResourceGas = 4,
    ResourceSilver = 5,
    ResourceTitanium = 6,
    ResourceMoonStone = 7,
    ResourceGold = 8,
    NeedModule = 9,
    Item = 10,
    Count = 11,
  };
  // The group name guides ask for ("WorkBench", "Resource", "Module", "Item"; Count: empty).
  static std::string GroupName(Condition condition);

  UiModuleUpgradeCondition() = default;
  UiModuleUpgradeCondition(const UiModuleUpgradeCondition& other);
  ~UiModuleUpgradeCondition() override;

  // The row template every condition frame's rows are copied from.
  static constexpr const char* kRowTemplate = "ui_frame/UiModuleUpgradeConditionItem";

  // Parent of the rows; carries the list's table.
  Engine::Ref<Engine::Transform> ConditionRoot;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData);
  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData, Data::EResourceType resourceType);
  void Release();

  bool IsConditionOk(Condition condition) const;
  bool IsWorkBenchOk() const;
  bool IsResourceConditionOk() const;
  bool IsItemConditionOk() const;
  bool IsConditionsOk() const;
  int32_t NeedItemKey() const;
  const ResourceNeeds& LowResources() const { return _lowResources; }
  std::vector<Data::EResourceType> GetNeedResourceTypes() const;
  // The button of the first unmet row of the group named `id`, or none.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  Engine::Ref<Engine::SceneObject> FindAndScrollConditionSceneObject(const std::string& id);
  // The rows in display order.
  const std::vector<Engine::Ref<UiModuleUpgradeConditionItem>>& Rows() const { return _conditionItems; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDisable() override;

 private:
  Engine::Ref<UiModuleUpgradeConditionItem> TakeRow();
  void File(Condition condition, const Engine::Ref<UiModuleUpgradeConditionItem>& row);
  void AddNeedModuleCondition(const std::string& key);
  void Sort();

  std::vector<Engine::Ref<UiModuleUpgradeConditionItem>> _conditionItems;
  std::map<Condition, std::vector<Engine::Ref<UiModuleUpgradeConditionItem>>> _conditionStatus;
  Table::ModuleRowRef<Table::IModuleCommonTableItem> _nextModuleTableItem;
  ResourceNeeds _needResources;
  ResourceNeeds _lowResources;
};

}  // namespace Zov::Scene::Ui::Content::Module
