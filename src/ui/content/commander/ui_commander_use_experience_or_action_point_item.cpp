/*
 * Shows a commander's experience or action-point bar above the store products of the matching
 * kind, and turns row clicks into use or purchase requests. Opening wakes the page and creates one
 * item list; SetUseItemType then picks the kind and fills that list, which moves between two host
 * widgets. Inventory events rebuild the rows, while commander events refresh just the bars. A row
 * click checks ownership and gold before the item-count popup opens. The use-all button takes a
 * snapshot of the owned items, asks for confirmation and sends them in one request. Popups are
 * reached through callbacks installed from outside.
 */
#include "ui/content/commander/ui_commander_use_experience_or_action_point_item.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "ui/content/commander/ui_frame_item_list.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/payment.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using CommanderItemPage = UiCommanderUseExperienceOrActionPointItem;
using Zov::Extension::ToLocalize;
using CodeType = Zov::Table::item_baseTableItem::CodeType;

// Registers the page's template fields during static initialization; the returned value only gives
// the constant something to hold. A new template field needs a line here as well as in the copy
// constructor and VisitReferences.
const bool kCommanderItemPageTypes = [] {
  Engine::TemplateTypes::Register<CommanderItemPage>(CommanderItemPage::FullName)
      .Inherits<UiPageForZov>()
      .Field("widgetExperience", &CommanderItemPage::widgetExperience)
      .Field("labelExperienceTitle", &CommanderItemPage::labelExperienceTitle)
      .Field("progressbarExperience", &CommanderItemPage::progressbarExperience)
      .Field("labelExperienceValue", &CommanderItemPage::labelExperienceValue)
      .Field("widgetActionPoint", &CommanderItemPage::widgetActionPoint)
      .Field("labelActionPointTitle", &CommanderItemPage::labelActionPointTitle)
      .Field("progressbarActionPoint", &CommanderItemPage::progressbarActionPoint)
      .Field("labelActionPointValue", &CommanderItemPage::labelActionPointValue)
      .Field("widgetExperienceItemList", &CommanderItemPage::widgetExperienceItemList)
      .Field("widgetActionpointItemList", &CommanderItemPage::widgetActionpointItemList)
      .Field("widgetBottom", &CommanderItemPage::widgetBottom)
      .Field("buttonUseAll", &CommanderItemPage::buttonUseAll)
      .Field("labelUseAllButton", &CommanderItemPage::labelUseAllButton);
  return true;
}();

// Written by hand, so a callback added to CommanderItemPageSeams must be listed here too.
void ListCommanderItemPageSeams(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = CommanderItemPageSeamsOf();
  ZOV_SEAM_MEMBER(visitor, seams, OpenItemCount);
  ZOV_SEAM_MEMBER(visitor, seams, OpenMessage);
  ZOV_SEAM_MEMBER(visitor, seams, DescriptionPrediction);
}
const Engine::SeamGroup kCommanderItemPageSeamsGroup(
    "Zov::Scene::Ui::Content::Commander::CommanderItemPageSeamsOf()", &ListCommanderItemPageSeams,
    sizeof(CommanderItemPageSeams), sizeof(std::function<void()>));

// Without an inventory nothing counts as owned, which sends a click down the buying path.
bool CommanderItemPageOwns(int32_t itemId) {
  auto inventory = Data::Manager::Common::Inventory();
  return inventory && inventory->HasItem(itemId);
}

// A part the template left unbound is skipped, so a layout may omit it.
template <class W>
void ShowPagePart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

}  // namespace

CommanderItemPageSeams& CommanderItemPageSeamsOf() {
  // Built on the first call, so the seams can be reached from static initialization regardless of
  // the order of source files.
  static Engine::ResettableStatic<CommanderItemPageSeams> seams(
      "Zov.Scene.Ui.Content.Commander.CommanderItemPageSeams");
  return *seams;
}

// The item list and the kind are deliberately absent from this copy: both start at their defaults,
// so a copied page opens its own list on waking and stands in action-point mode until
// SetUseItemType is called.
CommanderItemPage::UiCommanderUseExperienceOrActionPointItem(const UiCommanderUseExperienceOrActionPointItem& other)
    : UiPageForZov(other), widgetExperience(other.widgetExperience), labelExperienceTitle(other.labelExperienceTitle),
      progressbarExperience(other.progressbarExperience), labelExperienceValue(other.labelExperienceValue),
      widgetActionPoint(other.widgetActionPoint), labelActionPointTitle(other.labelActionPointTitle),
      progressbarActionPoint(other.progressbarActionPoint), labelActionPointValue(other.labelActionPointValue),
      widgetExperienceItemList(other.widgetExperienceItemList),
      widgetActionpointItemList(other.widgetActionpointItemList), widgetBottom(other.widgetBottom),
      buttonUseAll(other.buttonUseAll), labelUseAllButton(other.labelUseAllButton) {}

CommanderItemPage::~UiCommanderUseExperienceOrActionPointItem() = default;

Engine::Ref<UiFrameItemList> CommanderItemPage::ItemList() const { return _uiframeItemList; }

void CommanderItemPage::InitializePage() {
  (void)kCommanderItemPageTypes;
  UiPageForZov::InitializePage();
  Extension::SetLocalized(labelActionPointTitle, kTextActionPoint);
  Extension::SetLocalized(labelUseAllButton, kTextUseAll);
  // The callbacks below test this reference before using it, so one that runs when the page is
  // gone does nothing.
  Engine::Ref<CommanderItemPage> self(this);
  Extension::SetClickEvent(buttonUseAll, [self] {
    if (self) self->OnClickUseAll();
  });
  // A use or a purchase changes the inventory: the rows follow what is owned.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        if (self) self->UpdataItemList();
      },
      EventBind::WakeUpAndSleep);
  // The two commander events refresh their own header values and leave the rows alone, as the rows
  // depend on the inventory and the tables.
  EventHandlerExtensions::BindEvent<Data::Target::CommanderInformation>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderInformation>&) {
        if (self) self->UpdateCommanderInformation();
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::CommanderActionPoint>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderActionPoint>&) {
        if (self) self->UpdateCommanderActionPoint();
      },
      EventBind::WakeUpAndSleep);
}

void CommanderItemPage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // The list must exist before UpdataItemList can fill it. Waking does not fill it, because the
  // kind is not known yet: the rows come with SetUseItemType.
  _uiframeItemList = OpenUiFrame<UiFrameItemList>(false);
  // Both bars are filled whatever the kind, so switching kinds later only has to show the other
  // one.
  UpdateCommanderInformation();
  UpdateCommanderActionPoint();
}

Engine::Ref<CommanderItemPage> CommanderItemPage::SetUseItemType(Type type) {
  // Stored first, because UpdataItemList reads the kind to choose the header, the host and the
  // products.
  _useType = type;
  UpdataItemList();
  return Engine::Ref<CommanderItemPage>(this);
}

void CommanderItemPage::UpdateCommanderInformation() {
  using Commander = Data::Manager::Commander;
  const int64_t experience = Commander::Experience();
  const int64_t maximum = Commander::MaxExperience();
  // The range goes in before the value, so the value is not set against the previous maximum.
  if (progressbarExperience) progressbarExperience->SetMinMax(0, maximum).SetValue(experience);
  if (labelExperienceValue) {
    labelExperienceValue->text(Extension::ToNumberWithComma(experience) + " / " +
                               Extension::ToNumberWithComma(maximum));
  }
  if (labelExperienceTitle) labelExperienceTitle->text(Extension::ToLevel(Commander::Level()));
}

void CommanderItemPage::UpdateCommanderActionPoint() {
  using Commander = Data::Manager::Commander;
  const int64_t current = Commander::CurrentActionPoint();
  const int32_t maximum = Commander::MaxActionPoint();
  if (progressbarActionPoint) {
    // Action points may exceed their maximum: with 150 of 120 the bar is given 120 and stands
    // full, while the label still reads "150 / 120". The minimum is taken in 64 bits, so the
    // narrowing cast receives a number no larger than the maximum.
    progressbarActionPoint->SetMinMax(0, maximum).SetValue(static_cast<int32_t>(std::min<int64_t>(current, maximum)));
  }
  if (labelActionPointValue) {
    labelActionPointValue->text(Extension::ToNumberWithComma(current) + " / " + Extension::ToNumberWithComma(maximum));
  }
}

void CommanderItemPage::UpdataItemList() {
  const bool experience = _useType == Type::Experience;
  if (experience) {
    const auto inventory = Data::Manager::Common::Inventory();
    // Checked before any widget is touched, since a closing page needs no rebuild. Action-point
    // mode has no such check: its list is useful with nothing owned, as the products can be
    // bought.
    if (!inventory || !inventory->HasItemByCode(CodeType::CommanderExperience) ||
        !Data::Manager::Commander::IsAbleAddExperience()) {
      Close();
      return;
    }
  }
  ShowPagePart(widgetExperience, experience);
  ShowPagePart(widgetActionPoint, !experience);
  ShowPagePart(widgetBottom, experience);
  auto list = _uiframeItemList;
  // When the kind is set before the page wakes, the header parts are already switched but there is
  // no list to fill; the rows then wait for the next call.
  if (!list) return;
  // One list serves both kinds, so it is moved under the matching host on each rebuild; without a
  // host it goes under the page's content root.
  const auto& host = experience ? widgetExperienceItemList : widgetActionpointItemList;
  list->SetParent(host ? Engine::Ref<Engine::Component>(host.Get()) : Engine::Ref<Engine::Component>(ContentRoot().Get()));
  std::vector<int32_t> items;
  for (const auto& entry : Table::Manager::store_consume.dicData) {
    // The enum's numbers are the table's KIND values: Type::Experience is 6, so a product with
    // KIND 6 adds its ITEM. Two products of one item add it twice, and both rows then show the
    // first product's data, because the callbacks look products up by item id.
    if (entry.value->KIND == static_cast<int32_t>(_useType)) items.push_back(entry.value->ITEM);
  }
  Engine::Ref<CommanderItemPage> self(this);
  // The callbacks receive only an item id and look the product up on each call. An id without a
  // product gives an empty text, a price of 0 and no sale.
  auto entity = std::make_shared<UiFrameItemList::Entity>();
  entity->_onName = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? ToLocalize(row->NAME_) : std::string();
  };
  entity->_onDescription = [](int32_t id) {
    const auto* row = GetConsumeItem(id);
    return row ? ToLocalize(row->DESC_) : std::string();
  };
  // Rows are priced in gold whatever the product, in step with the gold check in OnClickBuyOrUse.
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
  entity->_onClick = [self](int32_t id) {
    if (self) self->OnClickBuyOrUse(id);
  };
  list->SetItemList(std::move(items), std::move(entity));
  // Equal SORT values compare as "after", leaving their order to the sort.
  list->SetOnSort([](const Engine::Ref<UiFrameItem>& a, const Engine::Ref<UiFrameItem>& b) {
    // A missing row or product counts as SORT 0. For example 10 against 20 gives -1 and comes
    // first, and 20 against 10 gives 1.
    const auto* left = a ? GetConsumeItem(a->ItemId()) : nullptr;
    const auto* right = b ? GetConsumeItem(b->ItemId()) : nullptr;
    return (left ? left->SORT : 0) < (right ? right->SORT : 0) ? -1 : 1;
  });
  // Comes last, so that it works on the new items and the new order together.
  list->Refresh();
}

void CommanderItemPage::OnClickBuyOrUse(int32_t item_id) {
  // Ownership decides the whole path: an owned item goes straight to the popup, while one not
  // owned must pass the gold check first.
  const bool owned = CommanderItemPageOwns(item_id);
  const auto* product = GetConsumeItem(item_id);
  int32_t start = 1;
  if (owned) {
    const auto* row = Table::Manager::item_base.GetItem(item_id);
    if (row && row->UseInInventoryType() == Table::item_baseTableItem::InventoryUseType::UseDefaultMax) {
      // Items marked UseDefaultMax open the popup at the full owned count, so 7 owned start at 7;
      // others start at 1.
      start = Data::Manager::Common::GetItemCountInInventory(item_id);
    }
  } else {
    const auto cash = Data::Manager::Common::Cash();
    const int64_t price = product ? product->CASH : 0;
    // Only the price of one unit is checked, matching the start count of 1: at a price of 500, 499
    // gold stops here and 500 goes on. An item without a product has price 0. An unavailable cash
    // record is treated as too little gold.
    if (!cash || cash->gold < price) {
      // With this setting at 1 the player is only told that gold is short; otherwise the message
      // also offers the way to the credit store.
      if (Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1) {
        Zov::UI::OpenMessageBoxOk(ToLocalize(kTextGoldShort));
      } else {
        Zov::UI::OpenMessageBoxYesNo(
            ToLocalize(kTextNotice), ToLocalize(kTextGoldShort),
            [](Result result) {
              if (result != Result::Yes) return;
              ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kCreditStoreNode), false,
                            nullptr);
            },
            ToLocalize(kTextGoToStore), ToLocalize(kTextCancel), false, true, 0, 0);
      }
      // Leaves in both cases, so the item-count popup does not open over the message.
      return;
    }
  }
  // Ownership is passed as `isUse`: true opens the popup for using, false for buying and using.
  ZOV_CALL_SEAM(CommanderItemPageSeamsOf().OpenItemCount, _useType == Type::Experience, owned, item_id, start);
}

void CommanderItemPage::OnClickUseAll() {
  const bool experience = _useType == Type::Experience;
  std::map<std::string, int32_t> items;
  if (const auto inventory = Data::Manager::Common::Inventory()) {
    for (const auto& item :
         inventory->GetItems(experience ? CodeType::CommanderExperience : CodeType::CommanderActionPoint)) {
      // Keyed by the id as decimal text, the form SendItemUse puts in its request. Empty inventory
      // entries are skipped, and a repeated id keeps the last count.
      if (item) items[std::to_string(item->Id)] = item->Count;
    }
  }
  // The prediction concerns experience only, so in the other mode the second text stays empty.
  const std::string second = experience ? GetDescriptionPrediction(GetGainValue(items)) : std::string();
  Engine::Ref<CommanderItemPage> self(this);
  ZOV_CALL_SEAM(CommanderItemPageSeamsOf().OpenMessage, ToLocalize(kTextNotice), ToLocalize(kTextUseAllAsk), second,
                ToLocalize(kTextCancel), ToLocalize(kTextUse), [self, items] {
                  if (self) self->SendItemUse(items);
                });
}

void CommanderItemPage::SendItemUse(const std::map<std::string, int32_t>& items) {
  // The request exists for experience items only; in action-point mode a confirmation sends
  // nothing.
  if (_useType != Type::Experience) return;
  // Read before sending, so the answer can show the difference: 1,000 before and 1,600 after give
  // a toast of 600. Experience gained from elsewhere in between would be included.
  const int64_t before = Data::Manager::Commander::ExperienceStack();
  Zov::X::Dict<int32_t> info;
  for (const auto& [id, count] : items) info[id] = count;
  auto call = std::make_shared<Net::Web::Protocol::CommanderExpUseItem>(info);
  // Sent for no opening: the answer's inventory closes this page when the last
  // experience items are spent, before the success runs, and the toast of the
  // gain is the player's answer, not the page's.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, nullptr,
                          [before](Net::Web::Protocol::CommanderExpUseItem&) {
    Zov::UI::ShowToastMessage(Zov::Text::Format(
        ToLocalize(kTextGained), ToLocalize(kTextExperience),
        Extension::ToNumberWithComma(Data::Manager::Commander::ExperienceStack() - before)));
  });
}

// Adds count times value per item: 2 of an item worth 100 and 3 of one worth 500 give 200 + 1500 =
// 1700.
int64_t CommanderItemPage::GetGainValue(const std::map<std::string, int32_t>& items) {
  int64_t sum = 0;
  for (const auto& [id, count] : items) {
    char* end = nullptr;
    const long long parsed = std::strtoll(id.c_str(), &end, 10);
    // The whole key must be a number: an empty key or one such as "12a" is skipped and adds
    // nothing to the sum.
    if (end == id.c_str() || *end != '\0') continue;
    sum = Zov::Number::Add(sum, Zov::Number::Multiply(count, GetValueByItem(static_cast<int32_t>(parsed))));
  }
  return sum;
}

int64_t CommanderItemPage::GetValueByItem(int32_t item_id) {
  const auto* row = Table::Manager::item_use.GetItem(item_id);
  // An item without a use row is worth 0, so it leaves the predicted gain unchanged.
  return row ? int64_t{row->VALUE} : 0;
}

std::string CommanderItemPage::GetDescriptionPrediction(int64_t experience) {
  return ZOV_CALL_SEAM(CommanderItemPageSeamsOf().DescriptionPrediction, experience);
}

// Searches by item alone and ignores KIND, so an item sold under several kinds gives whichever row
// comes first. The pointer leads to the table's own row, and callers must test it for null.
const Table::store_consumeTableItem* CommanderItemPage::GetConsumeItem(int32_t item_id) {
  for (const auto& entry : Table::Manager::store_consume.dicData) {
    if (entry.value->ITEM == item_id) return entry.value;
  }
  return nullptr;
}

void CommanderItemPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(widgetExperience), v(labelExperienceTitle), v(progressbarExperience), v(labelExperienceValue),
      v(widgetActionPoint), v(labelActionPointTitle), v(progressbarActionPoint), v(labelActionPointValue),
      v(widgetExperienceItemList), v(widgetActionpointItemList), v(widgetBottom), v(buttonUseAll),
      v(labelUseAllButton);
  // The list is created at run time and is no template field, so it is visited here though it is
  // missing from the registration above.
  v(_uiframeItemList);
}

}  // namespace Zov::Scene::Ui::Content::Commander
