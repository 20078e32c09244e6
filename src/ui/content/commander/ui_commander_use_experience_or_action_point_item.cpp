#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/framework/event_handler.h"
#include "ui/widgets/payment.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using CommanderItemPage = UiCommanderUseExperienceOrActionPointItem;

const bool kCommanderItemPageTypes = [] {
  Engine::TemplateTypes::Register<CommanderItemPage>(CommanderItemPage::FullName).Inherits<UiPageForZov>();
  return true;
}();

bool CommanderItemPageOwns(int32_t itemId) {
  auto inventory = Data::Manager::Common::Inventory();
  return inventory && inventory->HasItem(itemId);
}

}  // namespace

CommanderItemPage::UiCommanderUseExperienceOrActionPointItem(const UiCommanderUseExperienceOrActionPointItem& other)
    : UiPageForZov(other) {}

CommanderItemPage::~UiCommanderUseExperienceOrActionPointItem() = default;

Engine::Ref<UiFrameItemList> CommanderItemPage::ItemList() const { return _uiframeItemList; }

void CommanderItemPage::InitializePage() {
  (void)kCommanderItemPageTypes;
  UiPageForZov::InitializePage();
  Engine::Ref<CommanderItemPage> self(this);
  // A use or a purchase changes the inventory: the rows follow what is owned.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        if (self) self->UpdataItemList();
      },
      EventBind::WakeUpAndSleep);
}

void CommanderItemPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  _uiframeItemList = OpenUiFrame<UiFrameItemList>(false);
}

Engine::Ref<CommanderItemPage> CommanderItemPage::SetUseItemType(Type type) {
  _useType = type;
  UpdataItemList();
  return Engine::Ref<CommanderItemPage>(this);
}

void CommanderItemPage::UpdataItemList() {
  auto list = _uiframeItemList;
  if (!list) return;
  list->SetParent(Engine::Ref<Engine::Component>(ContentRoot().Get()));
  std::vector<int32_t> items;
  for (const auto& entry : Table::Manager::store_consume.dicData) {
    if (entry.value->KIND == static_cast<int32_t>(_useType)) items.push_back(entry.value->ITEM);
  }
  auto entity = std::make_shared<UiFrameItemList::Entity>();
  entity->_onName = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? Zov::Extension::ToLocalize(row->NAME_) : std::string();
  };
  entity->_onDescription = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? Zov::Extension::ToLocalize(row->DESC_) : std::string();
  };
  entity->_onPriceItem = [](int32_t) { return std::optional<std::type_index>(typeid(PaymentGold)); };
  entity->_onPrice = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? row->CASH : 0;
  };
  entity->_onIsBuyAndUse = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row && row->IS_SELL == 1;
  };
  entity->_onIsOwned = [](int32_t id) { return CommanderItemPageOwns(id); };
  // Using or buying goes through the commander screens' item-count popup,
  // which this client does not have yet: the rows' buttons do nothing.
  list->SetItemList(std::move(items), std::move(entity));
  // Equal SORT values compare as "after", leaving their order to the sort.
  list->SetOnSort([](int32_t a, int32_t b) {
    const auto* left = GetConsumeItem(a);
    const auto* right = GetConsumeItem(b);
    return (left ? left->SORT : 0) < (right ? right->SORT : 0) ? -1 : 1;
  });
  list->Refresh();
}

const Table::store_consumeTableItem* CommanderItemPage::GetConsumeItem(int32_t itemId) {
  for (const auto& entry : Table::Manager::store_consume.dicData) {
    if (entry.value->ITEM == itemId) return entry.value;
  }
  return nullptr;
}

void CommanderItemPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(_uiframeItemList);
}

}  // namespace Zov::Scene::Ui::Content::Commander
