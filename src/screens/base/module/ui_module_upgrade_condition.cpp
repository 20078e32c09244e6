// The condition frame and its rows. Rows come from one pool that every
// condition frame shares, made from the row template, and are reset before
// every use, so a row never keeps a click or a colour from its previous need.
#include "screens/base/module/ui_module_upgrade_condition.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/data_helper.h"
#include "data/store/local/local_seams.h"
#include "data/tables/helper.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "core/util/text/string_format.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "core/ui/template_file.h"
#include "core/util/debug/debug.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/template.h"
#include <optional>
#include "ui/widgets/slots/ui_required_resources.h"

namespace Zov::Scene::Ui::Content::Module {

namespace {

using Item = UiModuleUpgradeConditionItem;
using Frame = UiModuleUpgradeCondition;
using Data::EModuleType;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// Text keys. kTextNoModule is a format string that takes the module's name; the two wreck keys are
// the question of the yes/no box and the caption passed for its yes button.
constexpr int32_t kTextNoModule = 103186;
constexpr int32_t kTextWreck = 107064;
constexpr int32_t kTextWreckYes = 101854;
constexpr const char* kNodeFocusModule = "Zov.Shortcut.Node.FocusModule";
constexpr const char* kNodeSelectModule = "Zov.Shortcut.Node.SelectModule";
constexpr const char* kNodeOpenUpgrade = "Zov.Shortcut.Node.OpenModuleUpgradeUi";

// The flag exists only to run this initializer once, during static initialization. The strings are
// the names under which a template refers to the fields, so renaming a C++ member does not require
// changing its string, but changing a string breaks the templates that use it.
const bool kConditionTypes = [] {
  Engine::TemplateTypes::Register<Item>(Item::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetBuild", &Item::widgetBuild)
      .Field("spriteBuild", &Item::spriteBuild)
      .Field("widgetItem", &Item::widgetItem)
      .Field("spriteItem", &Item::spriteItem)
      .Field("gridLabels", &Item::gridLabels)
      .Field("labelText", &Item::labelText)
      .Field("labelTimer", &Item::labelTimer)
      .Field("spriteOk", &Item::spriteOk)
      .Field("buttonGo", &Item::buttonGo)
      .Field("buttonObtain", &Item::buttonObtain);
  Engine::TemplateTypes::Register<Frame>(Frame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("ConditionRoot", &Frame::ConditionRoot);
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Frame>();
  return true;
}();

template <class W>
void ShowConditionWidget(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}
// Reads the widget's own active flag rather than its visibility on screen, so the answer does not
// change while a parent is hidden. A missing widget counts as not shown.
template <class W>
bool ConditionWidgetShown(const Engine::Ref<W>& w) {
  return w && w->sceneObject()->activeSelf();
}

// With no resource data loaded the amount is 0, so every positive need then shows as not met.
int64_t Held(EResourceType type) {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

void RunNode(const char* node, const std::string& value) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, node, value);
}

// low may be null and is read only during this call: the list is copied into the content. Nothing
// happens when the store's frame class is not found or the store does not open.
void OpenResourceStore(EResourceType type, const Item::ResourceNeeds* low) {
  auto screen = UI_::FrameClassByName(UiRequiredResources::kResourceStore);
  if (!screen) return;
  auto store = UI_::OpenContent(*screen, UI_::ContentDataOf(ToLocalize(UiRequiredResources::kTextStoreTitle)));
  if (!store) return;
  auto content = std::make_shared<UiRequiredResources::StoreContent>();
  content->type = type;
  if (low) content->lowResources = *low;
  store->SetContent(content);
}

// The go action of a required module that is below its level.
void GoToModule(EModuleType type, EResourceType resource, const std::shared_ptr<Data::Target::ModuleData>& module) {
  // The cases run from the least usable module to the most usable: none at all, a wreck, one bound
  // to a workbench slot, then one that can be opened or selected. Each case returns, so exactly
  // one action follows a click. The null test must come first because the later ones read the
  // module.
  if (!module) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextNoModule), Data::EnumExtension::ToText(type, resource)));
    return;
  }
  // A wreck cannot be sent to the upgrade page from here; Yes only focuses it, by type name and
  // not by module id. The name is captured by value because the answer arrives after this function
  // has returned.
  if (module->IsWreck()) {
    const std::string typeName(Data::ModuleTypeName(type));
    Zov::UI::OpenMessageBoxYesNo(
        "", ToLocalize(kTextWreck),
        [typeName](Result r) {
          if (r == Result::Yes) RunNode(kNodeFocusModule, typeName);
        },
        ToLocalize(kTextWreckYes));
    return;
  }
  const std::string id = module->ModuleId();
  // A slot bound to this module means a task already holds it, so the upgrade page is not opened.
  // Without workbench data the check is skipped and the module's own task state decides below.
  if (auto benches = Data::Manager::Task::Workbenchs()) {
    for (const auto& slot : {benches->MU1, benches->MU2}) {
      if (!slot || slot->BindModuleId() != id) continue;
      // The speed-up popup comes with the home-base HUD; without it the
      // module is selected instead, as when the popup refuses the task.
      if (OpenShortenTime(slot)) return;
      RunNode(kNodeSelectModule, id);
      return;
    }
  }
  // A module that allows several tasks opens its upgrade page even while one is running. Any other
  // module opens it only when idle and is merely selected when busy.
  if (module->IsAllowMultiTask() || !module->IsTasking()) {
    RunNode(kNodeOpenUpgrade, id);
  } else {
    RunNode(kNodeSelectModule, id);
  }
}

}  // namespace

// ---- row ----

bool Item::IsOk() const { return ConditionWidgetShown(spriteOk); }

// The SetItem overloads show at most one of the two buttons, and only on a row whose need is not
// met. A met row therefore yields an empty reference.
Engine::Ref<Widgets::Button> Item::ActivatedButton() const {
  if (ConditionWidgetShown(buttonGo)) return buttonGo;
  if (ConditionWidgetShown(buttonObtain)) return buttonObtain;
  return {};
}

// Brings a pooled row back to a neutral state; each SetItem calls it first and then shows only
// what its kind of need uses. The sorting order is reset too, otherwise a row that once stood for
// a module would keep that place in the list. The timer label's colour is not reset here, so an
// overload that shows the label must set it.
void Item::Init() {
  ShowConditionWidget(widgetBuild, false);
  ShowConditionWidget(widgetItem, false);
  ShowConditionWidget(spriteOk, false);
  ShowConditionWidget(buttonGo, false);
  ShowConditionWidget(buttonObtain, false);
  ShowConditionWidget(labelTimer, false);
  X::SetColorEnough(labelText);
  X::ClearClickEvent(buttonGo);
  X::ClearClickEvent(buttonObtain);
  SortingOrder = kSortDefault;
}

void Item::Relayout() {
  if (gridLabels) gridLabels->Reposition();
}

// Fills the row for an inventory item. With 3 held and 5 needed it reads "3 / 5" in the not-enough
// colour and offers the obtain button; with 5 or more held it reads just "5" and shows the ok
// sprite. An item key without a table row leaves the name empty but still counts the item.
Item& Item::SetItem(int32_t item_key, int32_t item_count) {
  Init();
  ShowConditionWidget(widgetItem, true);
  X::SetIconItem(spriteItem, item_key);
  const auto* row = Table::Manager::item_base.GetItem(item_key);
  X::SetText(labelText, row ? row->NAME() : std::string());
  ShowConditionWidget(labelTimer, true);
  const int64_t have = Data::Manager::Common::GetItemCountInInventory(item_key);
  if (have < item_count) {
    X::SetText(labelTimer, X::ToNumberWithComma(have) + " / " + X::ToNumberWithComma(item_count));
    X::SetColorNotEnough(labelText);
    X::SetColorNotEnough(labelTimer);
    ShowConditionWidget(buttonObtain, true);
    X::SetClickEvent(buttonObtain, [] { ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutByPush, kItemShortcutBaseKey); });
  } else {
    X::SetText(labelTimer, X::ToNumberWithComma(item_count));
    X::SetColorEnough(labelText);
    X::SetColorEnough(labelTimer);
    // The ok sprite is more than decoration: IsOk reads its active flag, so showing it is what
    // marks the need as met for the frame's checks.
    ShowConditionWidget(spriteOk, true);
  }
  Relayout();
  return *this;
}

// Fills the row for a required module. needModuleData is the player's best candidate and may be
// null. With level 5 needed, a level 3 module gets the go button and a level 5 one gets the ok
// sprite.
Item& Item::SetItem(EModuleType needModuleType, int32_t needLevel, EResourceType resourceType,
                    const std::shared_ptr<Data::Target::ModuleData>& needModuleData) {
  Init();
  ShowConditionWidget(widgetBuild, true);
  SortingOrder = 2;
  if (resourceType != EResourceType::none) {
    X::SetIconModule(spriteBuild, needModuleType, resourceType);
  } else {
    X::SetIconModule(spriteBuild, needModuleType);
  }
  const auto* base = resourceType != EResourceType::none
                         ? Table::Manager::module_base.GetItem(needModuleType, resourceType)
                         : Table::Manager::module_base.GetItem(needModuleType);
  // No module counts as level -1 and not 0, so even a need of level 0 is unmet until the module
  // exists.
  const int32_t current = needModuleData ? needModuleData->Level() : -1;
  X::SetText(labelText, X::ToLevel(needLevel) + " " + (base ? base->NAME() : std::string()));
  if (current < needLevel) {
    X::SetColorNotEnough(labelText);
    ShowConditionWidget(buttonGo, true);
    // The click keeps the module chosen now, but GoToModule reads its wreck and task state only
    // when the button is pressed, so the action fits the state at that moment.
    X::SetClickEvent(buttonGo, [needModuleType, resourceType, needModuleData] {
      GoToModule(needModuleType, resourceType, needModuleData);
    });
  } else {
    X::SetColorEnough(labelText);
    ShowConditionWidget(spriteOk, true);
  }
  Relayout();
  return *this;
}

// Fills the row for a resource. lowResources lists all resources the upgrade is short of, so it
// must be complete before the call; it may be null.
Item& Item::SetItem(EResourceType resType, int64_t needResourceAmount, const ResourceNeeds* lowResources) {
  Init();
  ShowConditionWidget(widgetItem, true);
  X::SetIconResource(spriteItem, resType);
  int64_t have = 0;
  // Only these four types are looked up and named, and they are the ones the frame's SetContent
  // asks for. Any other type would count as 0 held.
  switch (resType) {
    case EResourceType::mineral: have = Held(resType); X::SetLocalized(labelText, 100194); break;
    case EResourceType::metal: have = Held(resType); X::SetLocalized(labelText, 100195); break;
    case EResourceType::gas: have = Held(resType); X::SetLocalized(labelText, 100196); break;
    case EResourceType::silver: have = Held(resType); X::SetLocalized(labelText, 100197); break;
    default: break;
  }
  ShowConditionWidget(labelTimer, true);
  if (have < needResourceAmount) {
    // Only a short resource gets this order; a met one stays at the default. Short resources thus
    // sort after the module rows, which use 2.
    SortingOrder = 3;
    X::SetText(labelTimer, X::ToNumberWithComma(have) + "/" + X::ToNumberWithComma(needResourceAmount));
    X::SetColorNotEnough(labelText);
    X::SetColorNotEnough(labelTimer);
    ShowConditionWidget(buttonObtain, true);
    // The list is copied into the click because the pointer leads to the frame's own member, which
    // the next SetContent clears while the click may come much later.
    std::optional<ResourceNeeds> low;
    if (lowResources) low = *lowResources;
    X::SetClickEvent(buttonObtain, [resType, low] { OpenResourceStore(resType, low ? &*low : nullptr); });
  } else {
    X::SetText(labelTimer, X::ToNumberWithComma(needResourceAmount));
    X::SetColorEnough(labelText);
    X::SetColorEnough(labelTimer);
    ShowConditionWidget(spriteOk, true);
  }
  Relayout();
  return *this;
}

void Item::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetBuild);
  v(spriteBuild);
  v(widgetItem);
  v(spriteItem);
  v(gridLabels);
  v(labelText);
  v(labelTimer);
  v(spriteOk);
  v(buttonGo);
  v(buttonObtain);
}

// ---- frame ----

std::string Frame::GroupName(Condition condition) {
  switch (condition) {
    case Condition::WorkBench1:
    case Condition::WorkBench2: return "WorkBench";
    case Condition::NeedModule: return "Module";
    case Condition::Item: return "Item";
    case Condition::Count: return "";
    default: return "Resource";
  }
}

namespace {
// One pool of rows for every condition frame, made from the row template on
// first need; a scene unload drops it (its rows lived in that scene) and the
// next need makes it again.
struct ConditionRowPool {
  std::shared_ptr<Utility::UiFrameItemPool<Item>> pool;
  std::shared_ptr<Engine::Template> source;
  // Also serves as the sign of life for the pool: once the prototype is destroyed this tests false
  // and the pool is rebuilt.
  Engine::Ref<Item> sample;
  // Set exactly while the unload listener is registered, so that it is never added twice.
  std::optional<Engine::EngineEvent<Engine::Scene>::Handle> unloadHook;
};
ConditionRowPool& ConditionRows() {
  // A function-local static is built on first use, so it does not depend on the order in which
  // other files' statics are initialized.
  static ConditionRowPool rows;
  return rows;
}
// Returns the shared pool, building it when there is none or its prototype is gone. Null means the
// template could not be loaded or lacks the row type; nothing is remembered about the failure, so
// the next call tries again.
std::shared_ptr<Utility::UiFrameItemPool<Item>> SharedConditionRows() {
  auto& p = ConditionRows();
  // An engine reset destroys the prototype without a scene unload.
  if (p.pool && p.sample) return p.pool;
  p.pool.reset();
  p.source = Vantel::Framework::TemplateFile::LoadTemplate(Frame::kRowTemplate);
  if (!p.source) return nullptr;  // the reader logged why
  p.sample = p.source->Prototype<Item>();
  if (!p.sample) {
    Debug::LogError(std::string("The row template has no ") + Item::FullName + ".");
    return nullptr;
  }
  p.pool = std::make_shared<Utility::UiFrameItemPool<Item>>(p.sample);
  // After an engine reset the pool is new but the earlier listener is still registered. Adding
  // another would overwrite the only handle to the first.
  if (p.unloadHook) return p.pool;
  // The unloaded scene is not compared with anything, so any unload drops the pool. Source and
  // sample keep their old values, which is harmless to the test above because it requires the pool
  // as well. The listener removes itself and is registered again with the next pool.
  p.unloadHook = Engine::SceneManager::sceneUnloaded().AddListener([](Engine::Scene) {
    auto& rows = ConditionRows();
    rows.pool.reset();
    if (rows.unloadHook) Engine::SceneManager::sceneUnloaded().RemoveListener(*rows.unloadHook);
    rows.unloadHook.reset();
  });
  return p.pool;
}
}  // namespace

// Only the base and the root are copied. The rows stay with the original; if both frames listed
// them, both would push the same rows back into the pool.
Frame::UiModuleUpgradeCondition(const UiModuleUpgradeCondition& other)
    : UiFrame(other), ConditionRoot(other.ConditionRoot) {}

Frame::~UiModuleUpgradeCondition() = default;

// Takes a row from the pool, puts it under the root and records it for Release. It is recorded
// here, before any condition is filed, so a row goes back to the pool even if the caller never
// files it. An empty result means no row could be had, and callers skip that condition.
Engine::Ref<Item> Frame::TakeRow() {
  auto pool = SharedConditionRows();
  if (!pool) return {};
  auto row = pool->Pop(ConditionRoot ? ConditionRoot.As<Engine::Component>() : Engine::Ref<Engine::Component>());
  if (!row) return {};
  // A pooled row may come back with the offset and scale of its last place, so both are reset
  // under the new parent before the row is shown.
  row->transform()->localPosition(Engine::Vector3(0, 0, 0));
  row->transform()->localScale(Engine::Vector3(1, 1, 1));
  _conditionItems.push_back(row);
  row->sceneObject()->SetActive(true);
  return row;
}

// Files a row under its condition for the checks. One condition can hold several rows, as with two
// needed modules or two items, and then all of them must be met.
void Frame::File(Condition condition, const Engine::Ref<Item>& row) { _conditionStatus[condition].push_back(row); }

void Frame::Release() {
  // After a scene unload the rows went with their scene and the pool with them.
  if (auto pool = ConditionRows().pool) {
    for (const auto& row : _conditionItems) {
      // Rows that were destroyed in the meantime test false and are left out, so a pool built
      // since then does not receive dead rows.
      if (row) pool->Push(row);
    }
  }
  _conditionItems.clear();
  // Must be cleared together with the rows: a returned row can soon serve another frame, and a
  // leftover entry here would report that frame's state.
  _conditionStatus.clear();
}

// Hands the rows back whenever the frame is disabled, so hidden frames do not hold on to them.
// Afterwards nothing is filed, and the row-based checks answer "met" until SetContent is called
// again.
void Frame::OnDisable() {
  Release();
  UiFrame::OnDisable();
}

void Frame::SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData) {
  SetContent(moduleData, EResourceType::none);
}

// Rebuilds all rows for one upgrade. The old rows go back first so they can be reused at once.
// Null data or a missing table row leaves the frame empty. The resource type matters only for the
// mine lookup below.
void Frame::SetContent(const std::shared_ptr<Data::Target::ModuleData>& moduleData, EResourceType resourceType) {
  Release();
  _nextModuleTableItem = nullptr;
  _needResources.clear();
  _lowResources.clear();
  if (!moduleData) return;
  // The needs are read from the row of the module's current level: a level 4 module shows what row
  // 4 asks for. When the module finds no row itself and a resource is given, the mine table is
  // asked with that resource instead.
  const Table::IModuleCommonTableItem* row = moduleData->GetModuleTableItem(moduleData->Level());
  if (!row && resourceType != EResourceType::none) {
    row = Data::Target::MineData::GetMineTableItem(moduleData->ModuleType(), resourceType, moduleData->Level());
  }
  _nextModuleTableItem = row;
  if (!row) return;
  // Up to two module needs; an empty key or "none" means there is no such need.
  for (const Zov::Table::ColumnText* key : {&row->NEED_MODULE1_(), &row->NEED_MODULE2_()}) {
    if (!key->empty() && *key != "none") AddNeedModuleCondition(*key);
  }
  // Needs are collected in a pass of their own so that _lowResources is complete before the first
  // row copies it. If mineral and gas are both short, each row's store click then carries both.
  // The list holds the full need and not the shortfall: with 400 held of 1000 needed, 1000 is
  // stored.
  for (EResourceType type : {EResourceType::mineral, EResourceType::metal, EResourceType::gas, EResourceType::silver}) {
    const int64_t need = Table::IModuleCommonTableItemExtension::GetNeedResourceForUpgrade(*row, type);
    if (need <= 0) continue;
    _needResources.emplace_back(type, need);
    if (Held(type) < need) _lowResources.emplace_back(type, need);
  }
  for (const auto& [type, need] : _needResources) {
    Condition group = Condition::ResourceMineral;
    switch (type) {
      case EResourceType::metal: group = Condition::ResourceMetal; break;
      case EResourceType::gas: group = Condition::ResourceGas; break;
      case EResourceType::silver: group = Condition::ResourceSilver; break;
      default: break;
    }
    auto taken = TakeRow();
    if (!taken) continue;
    taken->SetItem(type, need, &_lowResources);
    File(group, taken);
  }
  // An item with a count of zero or less is no need and gets no row.
  for (const auto& [key, num] : {std::pair{row->ITEM_(), row->NUM_()}, std::pair{row->ITEM2_(), row->NUM2_()}}) {
    if (num <= 0) continue;
    auto taken = TakeRow();
    if (!taken) continue;
    taken->SetItem(key, num);
    File(Condition::Item, taken);
  }
  Sort();
}

// Turns a table key into a type, level and optional resource, and adds a row for the player's best
// matching module. A key that cannot be parsed adds no row and so blocks nothing.
void Frame::AddNeedModuleCondition(const std::string& key) {
  EModuleType type = EModuleType::none;
  int32_t level = 0;
  EResourceType resource = EResourceType::none;
  if (!Data::Helper::ParseModuleKey(key, type, level, resource)) return;
  std::shared_ptr<Data::Target::ModuleData> best;
  // Keeps the highest level; on a tie the first one found stays. From levels 3, 5 and 5 the first
  // level 5 module is chosen.
  auto consider = [&best](const std::shared_ptr<Data::Target::ModuleData>& m) {
    if (m && (!best || m->Level() > best->Level())) best = m;
  };
  // A key with a resource is looked up by that resource alone, a key without one by module type.
  if (resource != EResourceType::none) {
    for (const auto& m : Data::Manager::Module::GetAll(resource)) consider(m);
  } else {
    for (const auto& m : Data::Manager::Module::GetAll(type)) consider(m);
  }
  auto taken = TakeRow();
  if (!taken) return;
  taken->SetItem(type, level, resource, best);
  if (!taken) return;
  File(Condition::NeedModule, taken);
}

// Orders the rows by SortingOrder. The sort is stable, so rows with equal order stay as they were
// added: orders 3, 2, 3 become 2, 3, 3 with the two 3s unchanged among themselves.
void Frame::Sort() {
  std::stable_sort(_conditionItems.begin(), _conditionItems.end(),
                   [](const Engine::Ref<Item>& a, const Engine::Ref<Item>& b) { return a->SortingOrder < b->SortingOrder; });
  // Moving each row to the end in turn makes the sibling order equal the list order. This must
  // precede the table's Reposition, and FindSceneObject later relies on the same sibling order.
  for (const auto& row : _conditionItems) row->transform()->SetAsLastSibling();
  if (ConditionRoot) {
    if (auto table = ConditionRoot->sceneObject()->GetComponent<Widgets::Table>()) table->Reposition();
    if (auto scroll = ConditionRoot->sceneObject()->GetComponent<Widgets::ScrollView>()) scroll->ResetPosition();
  }
}

// Workbench conditions are read live from the task data, while the others reflect the rows as
// SetContent last filled them. A resource spent since then is not noticed until the content is set
// again.
bool Frame::IsConditionOk(Condition condition) const {
  if (condition == Condition::WorkBench1 || condition == Condition::WorkBench2) {
    auto benches = Data::Manager::Task::Workbenchs();
    if (!benches) return false;
    if (condition == Condition::WorkBench1) return benches->MU1 && !benches->MU1->IsWorking();
    // The second bench must also be available, a test the first one does not need. A missing bench
    // counts as not free.
    return benches->MU2 && benches->MU2->IsAvailable() && !benches->MU2->IsWorking();
  }
  auto found = _conditionStatus.find(condition);
  // A condition without rows was not asked for and therefore counts as met.
  if (found == _conditionStatus.end()) return true;
  return std::all_of(found->second.begin(), found->second.end(),
                     [](const Engine::Ref<Item>& row) { return row && row->IsOk(); });
}

bool Frame::IsWorkBenchOk() const { return IsConditionOk(Condition::WorkBench1) || IsConditionOk(Condition::WorkBench2); }

bool Frame::IsResourceConditionOk() const {
  // Walks the enum by value, so the resource conditions must stay contiguous between these two.
  // Groups that were never filed pass.
  for (int c = static_cast<int>(Condition::ResourceMineral); c <= static_cast<int>(Condition::ResourceGold); ++c) {
    if (!IsConditionOk(static_cast<Condition>(c))) return false;
  }
  return true;
}

bool Frame::IsItemConditionOk() const { return IsConditionOk(Condition::Item); }

// Needed modules are not part of this answer; a caller that cares must ask IsConditionOk for
// NeedModule separately.
bool Frame::IsConditionsOk() const { return IsWorkBenchOk() && IsResourceConditionOk() && IsItemConditionOk(); }

// Returns 0 when the item needs are met, when there is no row, or when the row is not from the
// control center table. The cast of a null row gives null, so no separate test is needed.
int32_t Frame::NeedItemKey() const {
  if (IsItemConditionOk()) return 0;
  const Table::IModuleCommonTableItem* next = _nextModuleTableItem;
  if (dynamic_cast<const Table::module_controlcenterTableItem*>(next)) return next->ITEM_();
  return 0;
}

// Lists the resources that are still short, in the order of the table. SetContent files no
// titanium, moon stone or gold rows, so those groups count as met and do not appear.
std::vector<EResourceType> Frame::GetNeedResourceTypes() const {
  static const std::pair<Condition, EResourceType> kGroups[] = {
      {Condition::ResourceMineral, EResourceType::mineral}, {Condition::ResourceMetal, EResourceType::metal},
      {Condition::ResourceGas, EResourceType::gas},         {Condition::ResourceSilver, EResourceType::silver},
      {Condition::ResourceTitanium, EResourceType::titanium}, {Condition::ResourceMoonStone, EResourceType::moon_stone},
      {Condition::ResourceGold, EResourceType::gold}};
  std::vector<EResourceType> out;
  for (const auto& [group, type] : kGroups) {
    if (!IsConditionOk(group)) out.push_back(type);
  }
  return out;
}

// Finds the button of the topmost unmet row whose group name equals id. "WorkBench" finds nothing
// because no rows are filed for it, and neither does a group whose rows are all met.
Engine::Ref<Engine::SceneObject> Frame::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  if (id.empty()) return {};
  Engine::Ref<Item> first;
  for (const auto& [group, rows] : _conditionStatus) {
    if (GroupName(group) != id) continue;
    for (const auto& row : rows) {
      if (!row || row->IsOk()) continue;
      // Several groups can share the name, so their candidates are compared by sibling index.
      // Within one group the rows are filed in display order, so the first unmet one is already
      // its topmost and the loop can stop.
      if (!first || row->transform()->GetSiblingIndex() < first->transform()->GetSiblingIndex()) first = row;
      break;
    }
  }
  if (!first) return {};
  auto button = first->ActivatedButton();
  return button ? button->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Same search, but also scrolls the row's button into view. Without a scroll view the object is
// still returned.
Engine::Ref<Engine::SceneObject> Frame::FindAndScrollConditionSceneObject(const std::string& id) {
  auto found = FindSceneObject("", id);
  if (found && ConditionRoot) {
    if (auto scroll = ConditionRoot->sceneObject()->GetComponent<Widgets::ScrollView>()) {
      Zov::Scene::Ui::ExtensionUIScrollView::SmoothFocusRestrictPanel(scroll, found->transform(), false, Zov::Scene::Ui::ExtensionUIScrollView::Location::Front);
    }
  }
  return found;
}

void Frame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(ConditionRoot);
  // The rows are referenced from both containers, so both are visited.
  for (auto& row : _conditionItems) v(row);
  for (auto& [group, rows] : _conditionStatus) {
    for (auto& row : rows) v(row);
  }
}

}  // namespace Zov::Scene::Ui::Content::Module
