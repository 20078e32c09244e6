// The facade's item-use and store flows: the popup that fits an item, the
// call that uses it, production boosts, the paid work bench, help pages.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/util/debug/debug.h"
#include "core/util/game/define.h"
#include "core/util/text/string_format.h"
#include "core/x/x_util.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/base/task_data.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/skin.h"
#include "data/store/categories/task.h"
#include "data/store/categories/vip.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/inventory/inventory_calls.h"
#include "net/protocol/station/mine_calls.h"
#include "net/web_manager.h"
#include "platform/engine/seam.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/widgets/item_popups/ui_popup_use_item.h"
#include "ui/framework/ui_send.h"

namespace Zov {

namespace {

using Item = Table::item_baseTableItem;
using Kind = Item::KindType;
using Code = Item::CodeType;
using Use = Item::InventoryUseType;
using Extension::ToLocalize;
namespace Protocol = Net::Web::Protocol;

// The constants down to kGoldLabel are text keys that go through ToLocalize before they are shown.
// kBoostSound is instead passed to PlaySoundUI, and kBoostItemBase is an item id used for
// arithmetic.
constexpr int kCannotUseNow = 100928;
constexpr int kNeedsLevelMore = 106005;
constexpr int kNeedsLevelLess = 106972;
constexpr int kFleetOut = 103042;
constexpr int kSkinActive = 104788;
constexpr int kSkinActivated = 103404;
constexpr int kShipsReceived = 106006;
constexpr int kBoostWithGold = 101755;
constexpr int kBoosted = 104651;
constexpr int kBoostRenewed = 104652;
constexpr int kRentWorkbench = 103154;
constexpr int kRentWorkbenchHours = 101959;
constexpr int kGoldLabel = 101668;
constexpr int kBoostSound = 303057;
// Boost item ids are this base plus the resource type, so 180703 stands for type 3. The two
// conversion methods further down both depend on that layout.
constexpr int32_t kBoostItemBase = 180700;

// These names are resolved from text at run time, so renaming the popup class or a node without
// changing the string here still compiles but no longer finds its target.
constexpr const char* kItemSlider = "Zov.Scene.Ui.Content.Commander.UiPopupItemSliderCount";
constexpr const char* kRandomTeleportNode = "Zov.Shortcut.Node.UseRandomTeleport";
constexpr const char* kHelpListNode = "Zov.Shortcut.Node.OpenHelpList";

// INVEN_BTN as the inventory reads it: the listed values, 99, else None.
Use UseInInventoryType(const Item& row) {
  switch (row.INVEN_BTN) {
    case 1: case 2: case 3: case 4: case 5: case 99:
      return static_cast<Use>(row.INVEN_BTN);
    default:
      // An unlisted value becomes None, which falls to the default case in OpenItemUsePopUp, so
      // such an item opens no popup at all.
      return Use::None;
  }
}

// Opens a popup of a class by its name; the popups of the inventory and the
// commander come with their own screens, and until then the name is logged.
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenPopupByName(const char* name, bool isHideBackground = false,
                                                           bool isCloseOnBgClick = true) {
  // An unknown name gives an empty frame reference, so callers test the result before they set the
  // popup up.
  auto type = UI_::FrameClassByName(name);
  if (!type) return {};
  return UI_::OpenPopUp(*type, isHideBackground, isCloseOnBgClick);
}

// Sends the call for the caller's opening; its completion (success or not)
// reaches onRecieve once.
template <class TCall>
void SendUse(const UI_::Opening& caller, std::shared_ptr<TCall> call, UI_::OnRecieve onRecieve) {
  // The callback is moved into the completion handler and may be empty, hence the test before it
  // is run. It receives the finished call itself and has to ask that call whether it succeeded.
  Zov::Scene::Ui::SendFor(caller, std::move(call), [onRecieve = std::move(onRecieve)](TCall& done) {
    if (onRecieve) onRecieve(&done);
  });
}

// The same for a use whose answer the facade toasts itself (the ships a box
// gave, a skin activated): the toast is the player's answer and shows
// whatever is open, so the call goes for no opening and the caller's
// callback alone is bound to the caller's.
template <class TCall>
void SendUseAndToast(const UI_::Opening& caller, std::shared_ptr<TCall> call, UI_::OnRecieve onRecieve,
                     std::function<void(TCall&)> toast) {
  // Only the caller's callback is wrapped in WhileOpen; the toast is captured as it is. Wrapping
  // the toast as well would tie the player's answer to a screen that may have been closed in the
  // meantime.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), std::move(call),
                          [onRecieve = Zov::Scene::Ui::WhileOpen(caller, std::move(onRecieve)),
                           toast = std::move(toast)](TCall& done) {
                            // The toast runs first and for failed calls too, so each toast
                            // function has to check for success itself.
                            toast(done);
                            if (onRecieve) onRecieve(&done);
                          });
}

// The commander's count popup, set up for the item by its code's configuration.
Engine::Ref<Vantel::Framework::UI::UiFrame> OpenItemSliderCount(int32_t itemId, int32_t defaultCount) {
  auto popup = OpenPopupByName(kItemSlider, false, true);
  // The popup has no item until this call, so opening and setting up belong together. An empty
  // reference is returned untouched when the class was not found.
  if (popup) Scene::Ui::SetUpItemUseSliderCount(popup, itemId, defaultCount);
  return popup;
}

namespace Popup = Scene::Ui::Content::Popup;

Engine::Ref<Vantel::Framework::UI::UiFrame> OpenUseItemSingle(const Data::Target::Item& item) {
  auto popup = UI_::OpenPopUp<Popup::UiPopupUseItemSingle>();
  // The popup gets its own copy of the item, so the caller's reference need not outlive this call,
  // and later changes to the caller's item do not show in the popup.
  if (popup) popup->SetContents(std::make_shared<Data::Target::Item>(item));
  return popup;
}

Engine::Ref<Vantel::Framework::UI::UiFrame> OpenUseItem(const Data::Target::Item& item, int32_t count) {
  auto popup = UI_::OpenPopUp<Popup::UiPopupUseItem>();
  if (popup) popup->SetContents(std::make_shared<Data::Target::Item>(item), count);
  return popup;
}

// A null call is how these flows tell the caller that nothing was sent. Callbacks must therefore
// test the pointer before they read a result from it.
void CallNull(const UI_::OnRecieve& onRecieve) {
  if (onRecieve) onRecieve(nullptr);
}

// A missing inventory and an item the player does not hold both count as 0, so callers need no
// separate null check.
int32_t OwnedCount(int32_t itemId) {
  auto inventory = Data::Manager::Common::Inventory();
  auto item = inventory ? inventory->GetItem(itemId) : nullptr;
  return item ? item->Count : 0;
}

// The owned work-bench items, by display order.
std::vector<std::shared_ptr<Data::Target::Item>> OwnedWorkbenchItems() {
  std::vector<std::pair<int32_t, std::shared_ptr<Data::Target::Item>>> found;
  if (auto inventory = Data::Manager::Common::Inventory()) {
    for (const auto& [id, item] : inventory->Items) {
      // Entries can stay in the inventory with a count of zero, and they must not be offered as
      // usable benches.
      if (!item || item->Count <= 0) continue;
      const Item* row = Table::Manager::item_base.GetItem(item->Id);
      if (row && row->CODE == Define::WORKBENCH_ITEM_CODE) found.emplace_back(row->SORT, item);
    }
  }
  // The stable sort keeps items with an equal SORT in the order the inventory listed them, so
  // front() gives the same pick for the same inventory contents.
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::shared_ptr<Data::Target::Item>> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

// Asks for confirmation and sends the rent call only on Yes. The price and module id are captured
// by value because the answer arrives after this function has returned.
void RentWorkbenchWithGold(const std::string& message, int64_t price, const std::string& targetModuleId) {
  UI_::OpenMessageboxUseGold(
      message, price,
      [price, targetModuleId](Scene::Ui::Result result) {
        if (result != Scene::Ui::Result::Yes) return;
        // The balance is read when the player answers, not when the box opens, so gold spent in
        // between is taken into account. Too little gold, or no cash data, leads to the store
        // popup and no call is sent.
        auto cash = Data::Manager::Common::Cash();
        if (!cash || !cash->IsEnough(price)) {
          UI_::OpenInduceGoldStorePopup(nullptr);
          return;
        }
        // An empty module id means a rent that is not tied to any module, and it selects the
        // constructor that takes the price alone.
        if (targetModuleId.empty()) {
          Net::Web::Manager::Send(std::make_shared<Protocol::InventoryWorkbenchUse>(price));
        } else {
          // The call takes 32-bit gold: a price from the tables beyond it is
          // held there, never wrapped into a small or negative amount.
          Net::Web::Manager::Send(
              std::make_shared<Protocol::InventoryWorkbenchUse>(targetModuleId, Number::ClampTo<int32_t>(price)));
        }
      },
      ToLocalize(kGoldLabel), "", false, true, false);
}

}  // namespace

// ---- the popup that fits ----

Engine::Ref<Vantel::Framework::UI::UiFrame> UI_::OpenItemUsePopUp(const Data::Target::Item& item) {
  // Two choices are made in turn: the inventory button type sets the starting count or ends the
  // search, then the item's code picks the popup. An empty reference means that no popup was
  // opened, which callers have to expect.
  const Item* row = Table::Manager::item_base.GetItem(item.Id);
  if (!row) return {};
  int32_t defaultCount = 0;
  switch (UseInInventoryType(*row)) {
    case Use::UseDefaultMax:
      defaultCount = item.Count;
      // Starting at the maximum of an empty stack would open a count popup with nothing to use, so
      // it opens none.
      if (defaultCount == 0) return {};
      break;
    case Use::UseDefaultOne:
      defaultCount = 1;
      break;
    // This type returns at once, so the checks by item code below, such as the VIP and experience
    // limits, do not apply to it.
    case Use::Use:
      return OpenUseItemSingle(item);
    default:
      return {};
  }
  switch (static_cast<Code>(row->CODE)) {
    case Code::CommanderActionPoint:
    case Code::VIPActivator:
      return OpenItemSliderCount(item.Id, defaultCount);
    case Code::VIPExperience: {
      const Table::item_useTableItem* use = Table::Manager::item_use.GetItem(row->KEY);
      // A missing item_use row counts as a value of 0. If the VIP data then allows fewer than one
      // use, the player gets a toast in place of the popup.
      if (Data::Manager::VIP::GetCountByMaxGrade(use ? use->VALUE : 0) < 1) {
        ShowToastMessage(ToLocalize(kCannotUseNow));
        return {};
      }
      return OpenItemSliderCount(item.Id, defaultCount);
    }
    case Code::CommanderExperience:
      if (!Data::Manager::Commander::IsAbleAddExperience()) {
        ShowToastMessage(ToLocalize(kCannotUseNow));
        return {};
      }
      return OpenItemSliderCount(item.Id, defaultCount);
    default:
      // With exactly one item there is no count to choose, so the single popup is used. A stack of
      // 5 opens the count popup at 5 or at 1, depending on the button type found above.
      return item.Count == 1 ? OpenUseItemSingle(item) : OpenUseItem(item, defaultCount);
  }
}

// Returns the item's row when it may be used now. On a null return the callback has been answered
// with null, or will be once the level box is answered, so the caller must not answer it again.
Table::item_baseTableItem* UI_::UsableItemProcess(const Opening& caller, int32_t itemId, OnRecieve onRecieve) {
  onRecieve = Zov::Scene::Ui::WhileOpen(caller, std::move(onRecieve));
  Item* row = Table::Manager::item_base.GetItem(itemId);
  if (!row) {
    CallNull(onRecieve);
    return nullptr;
  }
  // Without a command centre the level is taken as 0, and the item's own level rule still decides.
  auto center = Data::Manager::Module::GetUnique(Data::EModuleType::commandcenter);
  if (row->IsAvailableLevel(center ? center->Level() : 0)) return row;
  // THAN_ gives the direction of the level limit, and the message has to match it: MORE picks one
  // text, and any other value picks the opposite one.
  const int text = row->THAN_ == "MORE" ? kNeedsLevelMore : kNeedsLevelLess;
  // The null answer waits until the player dismisses the box, so a caller that closes or refreshes
  // on that answer does so after the message has been read.
  OpenMessageBoxOk("", Text::Format(ToLocalize(text), row->LEVEL),
                   [onRecieve = std::move(onRecieve)](Scene::Ui::Result) { CallNull(onRecieve); }, false, true);
  return nullptr;
}

// ---- the call that uses an item ----

void UI_::ProcessOnUseItem(const Opening& caller, int32_t itemId, int32_t itemCount, OnRecieve onRecieve) {
  // The -1 means no item selected and the 0 no resource type. With these defaults a select box or
  // a production boost ends in a null answer instead of a call.
  ProcessOnUseItem(caller, itemId, itemCount, -1, 0, "", std::move(onRecieve));
}

void UI_::ProcessOnUseItem(int32_t itemId, int32_t itemCount) {
  ProcessOnUseItem(Opening::None(), itemId, itemCount, -1, 0, "", nullptr);
}

void UI_::ProcessOnUseItem(const Opening& caller, int32_t itemId, int32_t itemCount, int32_t selectedItemId,
                           OnRecieve onRecieve) {
  ProcessOnUseItem(caller, itemId, itemCount, selectedItemId, 0, "", std::move(onRecieve));
}

// Picks the server call from the item's KIND and CODE. Most branches need both to match, while
// ship boxes, build increases and skins go by kind alone. Each branch returns, so one use sends at
// most one call.
void UI_::ProcessOnUseItem(const Opening& caller, int32_t itemId, int32_t itemCount, int32_t selectedItemId,
                           int32_t resourceType, const std::string& moduleId, OnRecieve onRecieve) {
  // Bound once: the boxes and the null answers below run it as late as a call's answer.
  onRecieve = Zov::Scene::Ui::WhileOpen(caller, std::move(onRecieve));
  const Item* row = UsableItemProcess(caller, itemId, onRecieve);
  // UsableItemProcess has taken over the answer in this case; calling onRecieve here as well would
  // deliver it twice.
  if (!row) return;
  const auto kind = static_cast<Kind>(row->KIND);
  const auto code = static_cast<Code>(row->CODE);
  if (kind == Kind::General && (code == Code::VIPExperience || code == Code::VIPActivator)) {
    return SendUse(caller, std::make_shared<Protocol::VIPUseItem>(itemId, itemCount), std::move(onRecieve));
  }
  if (kind == Kind::General && code == Code::Workbench) {
    return SendUse(caller, std::make_shared<Protocol::InventoryWorkbenchUse>(itemId, itemCount), std::move(onRecieve));
  }
  if (kind == Kind::Buff && code == Code::ProductBoost) {
    // The boost call needs a resource type, and 0 stands for none, so the use ends here with a
    // null answer.
    if (resourceType == 0) return CallNull(onRecieve);
    // The false marks a boost paid with the item; the gold path in ProcessUseProductBoostItem
    // sends the same call with true.
    return SendUse(caller, std::make_shared<Protocol::MineProductBoostBuff>(static_cast<Data::EResourceType>(resourceType),
                                                                    moduleId, false, itemId, itemCount),
                   std::move(onRecieve));
  }
  if (kind == Kind::Box && (code == Code::Box || code == Code::BoxWithRewardRandom || code == Code::BoxWithReward)) {
    return SendUse(caller, std::make_shared<Protocol::InventoryBoxItemUse>(itemId, itemCount), std::move(onRecieve));
  }
  if (kind == Kind::Box && code == Code::BoxWithSelect) {
    // A select box needs the player's choice. Any id below 1, including the -1 default, means that
    // none was made.
    if (selectedItemId < 1) return CallNull(onRecieve);
    return SendUse(caller, std::make_shared<Protocol::InventoryBoxItemUse>(itemId, itemCount, selectedItemId),
                   std::move(onRecieve));
  }
  if (kind == Kind::Teleport && code == Code::RandomTeleport) {
    auto fleets = Data::Manager::Common::FleetInfoList();
    // A random teleport is refused while any fleet is listed as out. The null answer follows when
    // the player closes the box.
    if (fleets && !fleets->fleet_list.empty()) {
      OpenMessageBoxOk(ToLocalize(kFleetOut), [onRecieve = std::move(onRecieve)](Scene::Ui::Result) { CallNull(onRecieve); });
      return;
    }
    // No call is sent from here: the caller is answered with null first, and then the shortcut
    // node takes over with the item id as its text value.
    CallNull(onRecieve);
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kRandomTeleportNode),
                  std::to_string(itemId));
    return;
  }
  if (kind == Kind::ShipBox) {
    // What the player had, to tell how many ships the box gave.
    std::vector<Data::Source::Packet::Ship> before;
    // The list is copied before the call goes out, because the answer is compared with what the
    // player had at this moment. A pointer to the live list would follow later changes and spoil
    // the difference.
    if (auto ships = Data::Manager::Common::Ships()) before = ships->ship_list;
    return SendUseAndToast<Protocol::InventoryShipProduceItemUse>(
        caller, std::make_shared<Protocol::InventoryShipProduceItemUse>(itemId, itemCount), std::move(onRecieve),
        [before = std::move(before)](Protocol::InventoryShipProduceItemUse& done) {
          // A failed call or one without data shows no toast here, but the caller's callback still
          // runs after this function returns.
          if (!done.IsSuccess() || !done.Receive) return;
          for (const auto& ship : done.Receive->ships) {
            // The server's counts summed in 64 bits: together they can pass 32.
            auto total = [](const Data::Source::Packet::Ship& s) {
              // Widening the first operand is enough, since the sum runs from left to right and
              // the later additions are then done in 64 bits.
              return int64_t{s.anchor} + s.sailing + s.destroyed;
            };
            // A ship type that was not in the earlier list keeps 0 here, so its whole total counts
            // as new.
            int64_t had = 0;
            for (const auto& old : before) {
              if (old.ship_id == ship.ship_id) had = total(old);
            }
            // For example, 3 anchored and 2 sailing before, then 6 and 2 after, gives 8 - 5 = 3
            // ships received. Destroyed ships are part of both totals, so a ship that only changes
            // state adds nothing.
            const int64_t added = total(ship) - had;
            if (added <= 0) continue;
            // Without a table row the name is left empty, and the toast still reports the number.
            const Table::unit_shipTableItem* shipRow = ship.table_item();
            const std::string name = shipRow ? ToLocalize(shipRow->NAME_) : std::string();
            ShowToastMessage(Text::Format(ToLocalize(kShipsReceived), name, XUtil::GetStrNumberWithComma(added)));
          }
        });
  }
  if (kind == Kind::ShipBuildIncrease) {
    return SendUse(caller, std::make_shared<Protocol::InventoryShipProduceMaxIncrease>(itemId, itemCount), std::move(onRecieve));
  }
  if (kind == Kind::Skin) {
    // A skin whose group is already found is not sent again: the player gets a toast and the
    // caller a null answer.
    if (Data::Manager::Skin::GetGroupByItemKey(itemId)) {
      ShowToastMessage(ToLocalize(kSkinActive));
      return CallNull(onRecieve);
    }
    return SendUseAndToast<Protocol::SkinActivate>(caller, std::make_shared<Protocol::SkinActivate>(itemId),
                                                   std::move(onRecieve), [](Protocol::SkinActivate& done) {
                                                     if (done.IsSuccess()) ShowToastMessage(ToLocalize(kSkinActivated));
                                                   });
  }
  // Every kind and code pair not handled above ends here as a plain inventory use, so a new item
  // that needs its own call must get its branch before this line.
  SendUse(caller, std::make_shared<Protocol::InventoryNormalUse>(itemId, itemCount), std::move(onRecieve));
}

// ---- production boosts ----

int32_t UI_::GetResourceTypeFromProductBoostItemCode(int32_t itemCode) {
  // Ids from 180700 to 180799 map to 0 to 99, and all others to 0. Since 0 also means no resource,
  // 180700 itself and a foreign id such as 180800 are both turned away by
  // ProcessUseProductBoostItem.
  return itemCode >= kBoostItemBase && itemCode <= kBoostItemBase + 99 ? itemCode - kBoostItemBase : 0;
}

// The inverse of the method above, but without a range check: type 3 gives 180703, while a type
// above 99 gives an id that no longer converts back.
int32_t UI_::GetProductBoostItemCodeFromResourceType(int32_t resourceType) { return kBoostItemBase + resourceType; }

void UI_::ProcessUseProductBoostItem(const Opening& caller, int32_t itemId, const std::string& moduleId,
                                     bool isUseGold, OnRecieve onRecieve) {
  // This overload works the resource type out from the item id, and the next one does the reverse.
  // Both end in the long overload, which holds the checks.
  ProcessUseProductBoostItem(caller, itemId, GetResourceTypeFromProductBoostItemCode(itemId), moduleId, isUseGold,
                             std::move(onRecieve));
}

void UI_::ProcessUseProductBoostItem(const Opening& caller, Data::EResourceType resourceType,
                                     const std::string& moduleId, bool isUseGold, OnRecieve onRecieve) {
  const auto type = static_cast<int32_t>(resourceType);
  ProcessUseProductBoostItem(caller, GetProductBoostItemCodeFromResourceType(type), type, moduleId, isUseGold,
                             std::move(onRecieve));
}

void UI_::ProcessUseProductBoostItem(const Opening& caller, int32_t itemId, OnRecieve onRecieve) {
  // An empty module id asks for a boost of the mines of this resource as a group, paid with items
  // and not with gold.
  ProcessUseProductBoostItem(caller, itemId, std::string(), false, std::move(onRecieve));
}

void UI_::ProcessUseProductBoostItem(const Opening& caller, Data::EResourceType resourceType, OnRecieve onRecieve) {
  ProcessUseProductBoostItem(caller, resourceType, std::string(), false, std::move(onRecieve));
}

void UI_::ProcessUseProductBoostItem(const Opening& caller, int32_t itemId, int32_t resourceType,
                                     const std::string& moduleId, bool isUseCredit, OnRecieve onRecieve) {
  onRecieve = Zov::Scene::Ui::WhileOpen(caller, std::move(onRecieve));
  if (itemId <= 0 || resourceType == 0) return CallNull(onRecieve);
  using Data::ETaskType;
  std::vector<std::shared_ptr<Data::Target::MineData>> idle;
  for (const auto& module : Data::Manager::Module::GetAll()) {
    auto mine = std::dynamic_pointer_cast<Data::Target::MineData>(module);
    if (!mine || static_cast<int32_t>(mine->ResourceType) != resourceType) continue;
    // Mines being upgraded or destroyed are left out, so they neither raise the number of items
    // used nor keep the boost going on their own.
    if (mine->IsWorking({ETaskType::upgrade, ETaskType::destroy})) continue;
    idle.push_back(mine);
  }
  if (idle.empty()) return CallNull(onRecieve);
  int32_t count = 0;
  bool renew = false;
  std::shared_ptr<Data::Target::MineData> target;
  if (!moduleId.empty()) {
    for (const auto& module : Data::Manager::Module::GetAll()) {
      if (module && module->ModuleId() == moduleId) target = std::dynamic_pointer_cast<Data::Target::MineData>(module);
    }
  }
  if (moduleId.empty()) {
    // Only mines without a boost need an item at first. With 5 idle mines of which 2 are boosted,
    // count is 3; when all 5 are boosted, count becomes 5 and the use is a renewal.
    for (const auto& mine : idle) count += mine->HasBuff() ? 0 : 1;
    if (count <= 0) {
      count = static_cast<int32_t>(idle.size());
      renew = true;
    }
  } else if (target && target->HasBuff()) {
    count = static_cast<int32_t>(idle.size());
    renew = true;
  } else {
    count = 1;
  }
  // The sound and the toast say the boost took, whatever is open (the calls
  // below go for no opening; the caller's callback is bound to its own); a
  // failed call says nothing of its own here (the web pipeline tells the
  // player) and still reaches the caller.
  auto done = [renew, onRecieve](Net::Web::IProtocol* call) {
    // The call can be null here, because the null answers of ProcessOnUseItem pass through this
    // function too. They skip the sound and toast but still reach the caller.
    if (call && call->IsSuccess()) {
      Scene::Ui::PlaySoundUI(kBoostSound);
      ShowToastMessage(ToLocalize(renew ? kBoostRenewed : kBoosted));
    }
    if (onRecieve) onRecieve(call);
  };
  if (!isUseCredit) {
    // The count is held to what the player owns: 3 mines and 2 items send 2. A named mine takes a
    // single item at most.
    const int32_t n = std::min(OwnedCount(itemId), moduleId.empty() ? count : 1);
    if (n < 1) return;
    // The caller's opening is left out on purpose of the send, since done already carries the
    // callback bound to it; passing the opening would also silence the sound and toast once that
    // screen closed.
    ProcessOnUseItem(Opening::None(), itemId, n, -1, resourceType, moduleId, done);
    return;
  }
  // Gold boosts one mine: the one named, which must be a mine.
  if (!target) return;
  const Table::IModuleMine* price = target->MineTableItem();
  UI_::OpenMessageboxUseGold(
      ToLocalize(kBoostWithGold), price ? price->CREDITS_() : 0,
      [resourceType, moduleId, itemId, done](Scene::Ui::Result result) {
        // Any answer other than Yes ends the flow without a call, and the caller's callback is not
        // run.
        if (result != Scene::Ui::Result::Yes) return;
        Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), std::make_shared<Protocol::MineProductBoostBuff>(
                                    static_cast<Data::EResourceType>(resourceType), moduleId, true, itemId, 1),
                                [done](Protocol::MineProductBoostBuff& call) { done(&call); });
      },
      "", "", false, true, false);
}

// ---- the paid work bench ----

void UI_::ProcessOpenWorkbench() {
  // An owned bench item takes precedence over gold. The list is sorted, so the front is the item
  // with the lowest SORT.
  auto items = OwnedWorkbenchItems();
  if (!items.empty()) {
    OpenItemUsePopUp(*items.front());
    return;
  }
  RentWorkbenchWithGold(ToLocalize(kRentWorkbench), Table::Manager::game_config.GetInt("WORKBENCH_CREDITS"), "");
}

void UI_::ProcessOpenWorkbench(int32_t upgradeTime, const std::string& targetModuleId) {
  int64_t paid = 0;
  if (auto benches = Data::Manager::Task::Workbenchs(); benches && benches->MU2) {
    // Only paid time still to run counts as cover. A bench that has already run out could give a
    // negative number, which would otherwise add to the time needed.
    paid = std::max<int64_t>(0, benches->MU2->PaidRemainSeconds());
  }
  // With an upgrade of 7200 seconds and 3000 paid seconds left, 4200 remain to be covered. If the
  // paid time outlasts the upgrade, nothing is opened.
  const int64_t left = upgradeTime - paid;
  if (left < 0) return;
  auto items = OwnedWorkbenchItems();
  if (!items.empty()) {
    const Table::item_useTableItem* use = Table::Manager::item_use.GetItem(items.front()->Id);
    // VALUE is the divisor below, so a missing row or a value of zero or less has to stop here.
    if (!use || use->VALUE <= 0) return;
    // Enough items to cover the time left: left / VALUE rounded up.
    const int64_t count = (left + use->VALUE - 1) / use->VALUE;
    // With 4200 seconds left and a VALUE of 3600, (4200 + 3599) / 3600 gives 2 items. The cap
    // keeps a very large count within the popup's 32-bit parameter.
    OpenUseItem(*items.front(), static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX)));
    return;
  }
  const int64_t period = Table::Manager::game_config.GetInt("WORKBENCH_CREDITS_TIME");
  // Rent is sold in whole periods, rounded up, with at least one. For 10000 seconds and a period
  // of 3600 that makes 3. A period of zero or less in the configuration counts as one, which also
  // avoids dividing by zero.
  const int64_t periods = period > 0 ? std::max<int64_t>(1, (left + period - 1) / period) : 1;
  const int64_t price = Table::Manager::game_config.GetInt("WORKBENCH_CREDITS") * periods;
  // Dividing as a double keeps the part hour for the rounding up; an integer division would drop
  // it first. A period of 5400 seconds is shown as 2 hours.
  const int64_t hours = Zov::Number::CeilToInt64(static_cast<double>(period) / 3600.0);
  RentWorkbenchWithGold(Text::Format(ToLocalize(kRentWorkbenchHours), hours * periods), price, targetModuleId);
}

// ---- help pages ----

void UI_::OpenHelpList(int32_t helpListTableKey) {
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kHelpListNode),
                std::to_string(helpListTableKey));
}

// The help-list node's value is the key, then "|" and the base address when
// one is given.
void UI_::OpenHelpList(int32_t helpListTableKey, const std::string& baseURL) {
  if (baseURL.empty()) {
    // An empty address is logged and the node is not run; a page without an address is opened
    // through the overload that takes the key alone.
    Debug::LogError("UI.OpenHelpList: the base address given is empty");
    return;
  }
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kHelpListNode),
                std::to_string(helpListTableKey) + "|" + baseURL);
}

}  // namespace Zov
