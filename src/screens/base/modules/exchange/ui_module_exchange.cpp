// The resource exchange page and its two row kinds.
#include "screens/base/modules/exchange/ui_module_exchange.h"

#include "core/data/module_type.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/records/module_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "net/protocol/station/station_calls.h"
#include "net/web_manager.h"
#include "platform/engine/transform.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/widgets/inventory/ui_use_titanium_resource.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Exchange {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Data::EResourceType;
using ModuleExchangePage = UiModuleExchange;
using ModuleExchangeRow = UiExchangeItem;
using ModuleExchangeLocked = UiExchangeItemLock;

// Item id of the exchange ticket, used for the inventory count, the use popup and the name in the
// message.
constexpr int32_t kTicket = 300101;

// Filled in as a constant's initialiser, so no call is needed. A widget reference added to the
// page or a row also belongs in that class's copy constructor and VisitReferences, which repeat
// these lists.
const bool kExchangeTypes = [] {
  Engine::TemplateTypes::Register<ModuleExchangePage>(ModuleExchangePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelUpperDesc", &ModuleExchangePage::labelUpperDesc)
      .Field("labelLowerDesc", &ModuleExchangePage::labelLowerDesc)
      .Field("buttonTitanium", &ModuleExchangePage::buttonTitanium)
      .Field("labelTitiniumValue", &ModuleExchangePage::labelTitiniumValue)
      .Field("buttonTicket", &ModuleExchangePage::buttonTicket)
      .Field("labelTicket", &ModuleExchangePage::labelTicket)
      .Field("labelTicektValue", &ModuleExchangePage::labelTicektValue)
      .Field("labelFreeCount", &ModuleExchangePage::labelFreeCount)
      .Field("labelFreeCountValue", &ModuleExchangePage::labelFreeCountValue)
      .Field("widgetPivotIconEffect", &ModuleExchangePage::widgetPivotIconEffect)
      .Field("widgetPivotValueEffect", &ModuleExchangePage::widgetPivotValueEffect)
      .Field("Grid", &ModuleExchangePage::Grid)
      .Field("Item", &ModuleExchangePage::Item)
      .Field("ItemLocked", &ModuleExchangePage::ItemLocked);
  Engine::TemplateTypes::Register<ModuleExchangeRow>(ModuleExchangeRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uigrayscale", &ModuleExchangeRow::uigrayscale)
      .Field("labelResourceName", &ModuleExchangeRow::labelResourceName)
      .Field("spriteExchangeResouece", &ModuleExchangeRow::spriteExchangeResouece)
      .Field("labelExchangeResourceValue", &ModuleExchangeRow::labelExchangeResourceValue)
      .Field("labelFree", &ModuleExchangeRow::labelFree)
      .Field("widgetCreditInfo", &ModuleExchangeRow::widgetCreditInfo)
      .Field("spriteResource", &ModuleExchangeRow::spriteResource)
      .Field("labelResourceValue", &ModuleExchangeRow::labelResourceValue)
      .Field("labelTouch", &ModuleExchangeRow::labelTouch);
  Engine::TemplateTypes::Register<ModuleExchangeLocked>(ModuleExchangeLocked::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelResourceName", &ModuleExchangeLocked::labelResourceName)
      .Field("labelCondtion", &ModuleExchangeLocked::labelCondtion);
  return true;
}();

template <class W_>
void SetShown(const Engine::Ref<W_>& w, bool on) {
  // A widget missing from the template is skipped, which spares the callers their own checks.
  if (w) w->sceneObject()->SetActive(on);
}

// The name text of an exchangeable resource; 0 for any other type.
int32_t ResourceNameText(EResourceType type) {
  switch (type) {
    case EResourceType::mineral: return 100194;
    case EResourceType::metal: return 100195;
    case EResourceType::gas: return 100196;
    case EResourceType::silver: return 100197;
    case EResourceType::titanium: return 102811;
    default: return 0;
  }
}

// An inventory that is not there counts as no tickets, so the gold question then comes in the form
// that offers none.
int32_t TicketCount() {
  auto inventory = Zov::Data::Manager::Common::Inventory();
  return inventory ? inventory->GetItemCount(kTicket) : 0;
}

}  // namespace

// ---- exchange row ----

ModuleExchangeRow::UiExchangeItem(const UiExchangeItem& other)
    : UiFrame(other), uigrayscale(other.uigrayscale), labelResourceName(other.labelResourceName),
      spriteExchangeResouece(other.spriteExchangeResouece),
      labelExchangeResourceValue(other.labelExchangeResourceValue), labelFree(other.labelFree),
      widgetCreditInfo(other.widgetCreditInfo), spriteResource(other.spriteResource),
      labelResourceValue(other.labelResourceValue), labelTouch(other.labelTouch) {}

// Fixed texts and the button are set once here. The button is no template field; it is looked up
// on the row's own object.
void ModuleExchangeRow::Awake() {
  UiFrame::Awake();
  X::SetText(labelTouch, ToLocalize(102806));
  X::SetText(labelFree, ToLocalize(102187));
  // The call names UiFrame because the row interface, IItemExchange, offers a sceneObject as well.
  button = UiFrame::sceneObject()->GetComponent<Widgets::Button>();
}

// Runs on every RefreshButton, so it has to bring the row fully up to date either way: a row that
// lost its click at the limit gets it back on a later call with isLimit false.
void ModuleExchangeRow::Set(EResourceType resType, int32_t startValue, bool isLimit, UiModuleExchange::OnSelectResource onSelect) {
  // Covers a fill that comes while the button has not been found yet.
  if (!button) button = UiFrame::sceneObject()->GetComponent<Widgets::Button>();
  SetIcon(resType);
  X::SetText(labelExchangeResourceValue, Zov::Text::FormatValues("{0:N0}", startValue));
  if (!button) return;
  if (isLimit) {
    // At the daily limit the tap is taken away here, while the grey look is set separately through
    // SetGrayScaler.
    X::ClearClickEvent(button);
  } else {
    X::SetClickEvent(button, [onSelect, resType] {
      if (onSelect) onSelect(resType);
    });
  }
}

void ModuleExchangeRow::SetIcon(EResourceType resType) {
  X::SetIconModuleSprite(spriteExchangeResouece, "icon_resource_" + std::string(Zov::Data::ResourceTypeName(resType)));
  // A type without a name text gives 0, and the label then keeps what it shows.
  if (const int32_t text = ResourceNameText(resType)) X::SetText(labelResourceName, ToLocalize(text));
}

// The counterpart of SetFreeInfo: each shows its own part and hides the other's, so a row can
// switch between price and free in both directions.
void ModuleExchangeRow::SetGoldInfo(int64_t gold) {
  SetShown(widgetCreditInfo, true);
  SetShown(labelFree, false);
  X::SetIconModuleSprite(spriteResource, "icon_resource_gold");
  X::SetText(labelResourceValue, std::to_string(gold));
}

void ModuleExchangeRow::SetFreeInfo() {
  SetShown(widgetCreditInfo, false);
  SetShown(labelFree, true);
}

void ModuleExchangeRow::SetGrayScaler(bool grayscale) {
  if (uigrayscale) uigrayscale->SetGrayScale(grayscale);
}

void ModuleExchangeRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uigrayscale);
  for (auto* r : {&labelResourceName, &labelExchangeResourceValue, &labelFree, &labelResourceValue, &labelTouch}) v(*r);
  v(spriteExchangeResouece);
  v(spriteResource);
  v(widgetCreditInfo);
  v(button);
}

// ---- locked row ----

void ModuleExchangeLocked::SetCondition(int32_t level) { X::SetText(labelCondtion, Zov::Text::Format(ToLocalize(103113), level)); }

// Takes the same arguments as the open row, so RefreshButton can treat both alike, but uses the
// type alone. No click is set, so a locked row starts no exchange.
void ModuleExchangeLocked::Set(EResourceType resType, int32_t, bool, UiModuleExchange::OnSelectResource) {
  if (const int32_t text = ResourceNameText(resType)) X::SetText(labelResourceName, ToLocalize(text));
}

void ModuleExchangeLocked::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelResourceName);
  v(labelCondtion);
}

// ---- page ----

struct ModuleExchangePage::Watches {
  // The callbacks are kept without their type and cast back when they are removed. Each cast has
  // to name the type the callback was created with.
  std::shared_ptr<const void> resources;
  std::shared_ptr<const void> module;
  // The id under which the module callback was added. Removal needs this one, since _exchangeData
  // may point to another module by then.
  std::string moduleId;
};

ModuleExchangePage::UiModuleExchange() : EXCHANGE_TICEKT_KEY(kTicket) {}

// Takes over the widget references. The watches, module data and built rows belong to one opening
// and are not copied; OnOpen and SetContent create them for the copy.
ModuleExchangePage::UiModuleExchange(const UiModuleExchange& other)
    : UiPageForZov(other), labelUpperDesc(other.labelUpperDesc), labelLowerDesc(other.labelLowerDesc),
      buttonTitanium(other.buttonTitanium), labelTitiniumValue(other.labelTitiniumValue),
      buttonTicket(other.buttonTicket), labelTicket(other.labelTicket), labelTicektValue(other.labelTicektValue),
      labelFreeCount(other.labelFreeCount), labelFreeCountValue(other.labelFreeCountValue),
      widgetPivotIconEffect(other.widgetPivotIconEffect), widgetPivotValueEffect(other.widgetPivotValueEffect),
      Grid(other.Grid), Item(other.Item), ItemLocked(other.ItemLocked), EXCHANGE_TICEKT_KEY(kTicket) {}

ModuleExchangePage::~UiModuleExchange() = default;

int32_t ModuleExchangePage::EXCHANGE_LIMIT_DICE() const { return Zov::Table::Manager::game_config.GetInt("EXCHANGE_LIMIT_DICE"); }

void ModuleExchangePage::InitializePage() {
  UiPageForZov::InitializePage();
  X::SetText(labelUpperDesc, ToLocalize(102805));
  X::SetText(labelLowerDesc, ToLocalize(102804));
  X::SetText(labelTicket, ToLocalize(102810));
  // Lifts the value effect's widget by 200 from whatever depth the template gave it, so 10 becomes
  // 210.
  if (widgetPivotValueEffect) widgetPivotValueEffect->depth(widgetPivotValueEffect->depth() + 200);
  if (buttonTitanium) {
    X::SetClickEvent(buttonTitanium, [] {
      // The page fills itself only in SetContent: opened alone it shows
      // nothing, or what its pooled frame showed last.
      using Titanium = Zov::Scene::Ui::Content::Inventory::UiUseTitaniumResource;
      if (auto page = Zov::UI_::OpenContent<Titanium>(ToLocalize(100797))) page->SetContent();
    });
  }
  if (buttonTicket) {
    X::SetClickEvent(buttonTicket, [] {
      // The inventory is read at the tap, not when the handler is set, so tickets gained or used
      // in between count.
      auto inventory = Zov::Data::Manager::Common::Inventory();
      auto item = inventory ? inventory->GetItem(kTicket) : nullptr;
      if (item && item->Count > 0) {
        Zov::UI_::OpenItemUsePopUp(*item);
        return;
      }
      const auto* row = Zov::Table::Manager::item_base.GetItem(kTicket);
      // Without a table row the message is still shown, with an empty name in its text.
      Zov::UI::OpenMessageBoxOk(Zov::Text::Format(ToLocalize(102915), row ? ToLocalize(row->NAME_) : std::string()));
    });
  }
}

void ModuleExchangePage::OnOpen() {
  UiPageForZov::OnOpen();
  // SetContent also creates this holder when it is missing, so either of the two can run first.
  if (!_watches) _watches = std::make_shared<Watches>();
  auto self = Engine::Ref<ModuleExchangePage>(this);
  auto callback = Zov::Data::MakeCallback<Zov::Data::Target::Resources>(
      [self](const std::shared_ptr<Zov::Data::Target::Resources>& r) {
        if (self) self->OnUpdateResource(r);
      });
  // The page keeps the callback because OnClose has to pass the very same object to have it
  // removed.
  _watches->resources = callback;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Resources>(callback);
  // A caller that opens the page for the module and sets nothing more (the
  // command ring) still gets its rows.
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    if (shell->Contents && shell->Contents->ModuleData) SetContent(shell->Contents->ModuleData);
  }
}

void ModuleExchangePage::OnClose() {
  // The request's answer, which clears the flag, dies with this opening: the
  // next opening must not find an exchange in flight for good.
  isSending = false;
  if (_watches) {
    // Either watch can be missing: the module one exists only after SetContent was given exchange
    // data.
    if (_watches->resources) {
      Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Resources>(
          std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::Resources>>(_watches->resources));
    }
    if (_watches->module) {
      Zov::Data::Manager::Module::RemoveOnChangeCallback(
          _watches->moduleId,
          std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::ModuleData>>(_watches->module));
    }
    // Dropping the holder makes the next opening start with fresh registrations and no leftover
    // module id.
    _watches.reset();
  }
  UiPageForZov::OnClose();
}

void ModuleExchangePage::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  _uiTopResource = OpenUiFrame<UiTopResource>(true);
  if (_uiTopResource && _uiTopResource->transform()->parent()) {
    // The opened bar sits under a parent of its own, so the depths are adjusted from that parent
    // rather than from the bar.
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(_uiTopResource->transform()->parent());
  }
}

// Switches the page to one module: moves the change callback over, throws the old rows away and
// builds five new ones, open or locked by command center level. The texts and clicks of the rows
// are filled at the end by RefreshButton.
void ModuleExchangePage::SetContent(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData) {
  // Data of another module kind, or null, gives null here. The rows are still built, but
  // RefreshButton then leaves them unfilled.
  _exchangeData = std::dynamic_pointer_cast<Zov::Data::Target::ExchangeData>(moduleData);
  if (_exchangeData) {
    if (!_watches) _watches = std::make_shared<Watches>();
    // Has to happen before moduleId is overwritten below. Otherwise the earlier callback could no
    // longer be removed, and filling the page twice would leave two of them running.
    if (_watches->module) {
      Zov::Data::Manager::Module::RemoveOnChangeCallback(
          _watches->moduleId,
          std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::ModuleData>>(_watches->module));
    }
    auto self = Engine::Ref<ModuleExchangePage>(this);
    auto callback = Zov::Data::MakeCallback<Zov::Data::Target::ModuleData>(
        [self](const std::shared_ptr<Zov::Data::Target::ModuleData>& m) {
          if (self) self->OnUpdateExchangeModule(m);
        });
    _watches->module = callback;
    _watches->moduleId = _exchangeData->ModuleId();
    Zov::Data::Manager::Module::AddOnChangeCallback(_watches->moduleId, callback);
  }
  auto commandCenter = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter);
  const int32_t level = commandCenter ? commandCenter->Level() : 0;
  const auto* row = _exchangeData ? Zov::Table::Manager::module_exchange.GetItem(_exchangeData->ModuleKey()) : nullptr;
  if (Grid) {
    auto grid = Grid->transform();
    // Counts down because taking a child out of its parent moves the later ones forward. Counting
    // up over five children would skip every second one.
    for (int i = grid->childCount() - 1; i >= 0; --i) {
      auto child = grid->GetChild(i);
      if (!child) continue;
      child->sceneObject()->SetActive(false);
      // Taken out of the grid as well as destroyed, so Reposition below lays out the new rows
      // without counting an old one.
      child->SetParent({}, false);
      Engine::Destroy(child->sceneObject());
    }
  }
  // Lets go of the destroyed rows. A slot whose copy can't be made then stays empty, and
  // ExchangeRow returns null for it.
  _exchangeList = {};
  // The templates are switched on while they are copied and hidden again after the loop, so they
  // don't appear among the rows.
  SetShown(Item, true);
  SetShown(ItemLocked, true);
  // The command center level each of the five resources asks for. Without a table row all are 0,
  // and every row comes out open.
  const int32_t needs[5] = {row ? row->NEED_R1 : 0, row ? row->NEED_R2 : 0, row ? row->NEED_R3 : 0,
                            row ? row->NEED_R4 : 0, row ? row->NEED_R5 : 0};
  auto parent = Grid ? Grid->transform() : transform();
  for (int i = 0; i < 5; ++i) {
    // Reaching the level is enough: with a need of 5, level 4 gives a locked row that names 5, and
    // level 5 gives the open one.
    if (level < needs[i]) {
      auto copy = ItemLocked ? Engine::Instantiate(ItemLocked, parent).As<ModuleExchangeLocked>() : Engine::Ref<ModuleExchangeLocked>();
      if (!copy) continue;
      copy->SetCondition(needs[i]);
      // Slot i belongs to resource type i + 1. RefreshButton, GetExchangeItem and the needs array
      // all count on this shift.
      _exchangeList[static_cast<size_t>(i)] = copy.As<Vantel::Framework::UI::UiFrame>();
    } else {
      auto copy = Item ? Engine::Instantiate(Item, parent).As<ModuleExchangeRow>() : Engine::Ref<ModuleExchangeRow>();
      if (!copy) continue;
      _exchangeList[static_cast<size_t>(i)] = copy.As<Vantel::Framework::UI::UiFrame>();
    }
  }
  SetShown(Item, false);
  SetShown(ItemLocked, false);
  // Waits until all copies are in the grid, so that they are placed in one go.
  if (Grid) Grid->Reposition();
  RefreshButton();
  RefreshLable();
}

void ModuleExchangePage::Refresh() {
  RefreshButton();
  RefreshLable();
}

// Refills every row from the module data: grey state, amount, click, then price or free mark.
// Setting the click again each time is what lets a row follow the limit as it is reached or
// lifted.
void ModuleExchangePage::RefreshButton() {
  if (!_exchangeData) return;
  // Reaching the configured count already closes the exchange: with a limit of 20, the twentieth
  // exchange is the last.
  const bool limit = _exchangeData->exchange_count >= EXCHANGE_LIMIT_DICE();
  auto self = Engine::Ref<ModuleExchangePage>(this);
  // The enum values 1 to 5 are the exchangeable resources, and their rows sit in slots 0 to 4.
  for (int type = 1; type <= 5; ++type) {
    auto* row = ExchangeRow(static_cast<size_t>(type - 1));
    if (!row) continue;
    const auto resource = static_cast<EResourceType>(type);
    row->SetGrayScaler(limit);
    row->Set(resource, GetResourceValue(resource), limit, [self](EResourceType t) {
      if (self) self->OnClickExchangeButton(t);
    });
    // One answer for the whole module, so all rows show a price or all show free, never a mix.
    if (_exchangeData->IsGoldUse()) {
      row->SetGoldInfo(GetResourceGold(resource));
    } else {
      row->SetFreeInfo();
    }
  }
}

void ModuleExchangePage::RefreshLable() {
  // Written ahead of the check because the ticket count comes from the inventory and needs no
  // module data.
  X::SetText(labelTicektValue, std::to_string(TicketCount()));
  if (!_exchangeData) return;
  const int32_t limit = EXCHANGE_LIMIT_DICE();
  // At the limit a message takes the place of the count, and the number beside it is hidden.
  if (_exchangeData->exchange_count >= limit) {
    X::SetText(labelFreeCount, ToLocalize(102808));
    SetShown(labelFreeCountValue, false);
    return;
  }
  auto resources = Zov::Data::Manager::Common::Resources();
  X::SetText(labelTitiniumValue, X::ToCount(resources ? resources->GetTotal(EResourceType::titanium) : 0, 2));
  // Undoes the hiding above for a page that stays open while the exchange count drops below the
  // limit again.
  SetShown(labelFreeCountValue, true);
  // While free exchanges remain, the label counts those from both sources together, so 2 and 1
  // show as 3. Once they are used up it counts what is left until the limit.
  if (_exchangeData->free_count > 0 || _exchangeData->item_free_count > 0) {
    X::SetText(labelFreeCount, ToLocalize(102803));
    // Widened before adding, so the sum of two 32-bit counts can't overflow.
    X::SetText(labelFreeCountValue,
               std::to_string(int64_t{_exchangeData->free_count} + _exchangeData->item_free_count));
  } else {
    X::SetText(labelFreeCount, ToLocalize(102807));
    // Stays at 1 or more, because a count at or over the limit has returned earlier: a limit of 20
    // with 13 done shows 7.
    X::SetText(labelFreeCountValue, std::to_string(int64_t{limit} - _exchangeData->exchange_count));
  }
}

// A free exchange goes out at once. One that costs gold asks first, with a different question
// depending on whether the player holds tickets.
void ModuleExchangePage::OnClickExchangeButton(EResourceType type) {
  if (!_exchangeData) return;
  const std::string moduleId = _exchangeData->ModuleId();
  // Once the player has said yes, _buyUseGold lets later gold exchanges through without asking
  // again.
  if (!_exchangeData->IsGoldUse() || _buyUseGold) {
    ExchangeSend(moduleId, type);
    return;
  }
  const int64_t price = GetResourceGold(type);
  auto self = Engine::Ref<ModuleExchangePage>(this);
  // With tickets in hand the second button matters: No stands for using a ticket instead of gold,
  // not for giving up. In the question without tickets further down, any answer but Yes simply
  // ends it.
  if (TicketCount() > 0) {
    Zov::UI_::OpenMessageboxUseGold(
        ToLocalize(102809), price,
        [self, moduleId, type](Result result) {
          // The box may be answered after the page is gone. The module id and type were copied at
          // the tap, so an update in between does not change what is exchanged.
          if (!self) return;
          if (result == Result::Yes) {
            self->_buyUseGold = true;
            self->ExchangeSend(moduleId, type);
          } else if (result == Result::No) {
            auto inventory = Zov::Data::Manager::Common::Inventory();
            auto item = inventory ? inventory->GetItem(kTicket) : nullptr;
            // Checked again because the last ticket may have been spent while the question was
            // open.
            if (item && item->Count > 0) {
              Zov::UI_::OpenItemUsePopUp(*item);
            } else {
              Zov::UI::OpenMessageBoxOk("You have no exchange ticket.");
            }
          }
        },
        ToLocalize(101813), ToLocalize(101668), false, true, false);
    return;
  }
  Zov::UI_::OpenMessageboxUseGold(
      ToLocalize(103016), price,
      [self, moduleId, type](Result result) {
        if (!self || result != Result::Yes) return;
        self->_buyUseGold = true;
        self->ExchangeSend(moduleId, type);
      },
      ToLocalize(101813), std::string(), false, true, false);
}

// Both the free and the confirmed gold exchange end here. The call names the resource by its enum
// number.
void ModuleExchangePage::ExchangeSend(const std::string& moduleId, EResourceType type) {
  // Drops a second tap while an answer is outstanding. The flag does this work, as the call itself
  // is sent with LockType::None.
  if (isSending) return;
  isSending = true;
  auto self = Engine::Ref<ModuleExchangePage>(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::ExchangeResource>(moduleId, static_cast<int32_t>(type)),
      [self](W::ExchangeResource& call) {
        self->OnRecvExchangeResource(call);
      },
      nullptr, nullptr, LockType::None);
}

// Plays the effects for a finished exchange. It does not touch amounts or counts; those reach the
// page through the resource and module callbacks.
void ModuleExchangePage::OnRecvExchangeResource(W::ExchangeResource& protocol) {
  // Cleared ahead of the checks, so an answer that fails them still lets the next exchange go out.
  isSending = false;
  if (!protocol.IsSuccess() || !protocol.Receive) return;
  const auto& answer = *protocol.Receive;
  EResourceType type{};
  // An empty, unknown or none resource name ends here without any effect being shown.
  if (answer.resource_type.empty() || !Zov::Data::TryParseResourceType(answer.resource_type, type) ||
      type == EResourceType::none) {
    return;
  }
  using Zov::Effect::EffectFrame::EffectPool;
  using Play = Zov::Effect::EffectFrame::Frames::EffectAnimation::PlayData;
  namespace FD = Zov::Effect::EffectFrame::FrameData;
  auto icon = EffectPool::Get<Play>(kEffectIcon, true);
  // A pool without a usable effect, or a template without the pivot, costs just this effect; the
  // value effect below is handled on its own.
  if (icon && icon->IsValid() && widgetPivotIconEffect) {
    icon->SetParent(widgetPivotIconEffect->transform());
    icon->Play();
    if (auto frame = icon->GetEffectFrameData<FD::FxUiExchangeIconResource01>()) frame->SetIcon(static_cast<int32_t>(type));
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(widgetPivotIconEffect->transform());
  }
  auto value = EffectPool::Get<Play>(kEffectValue, true);
  if (value && value->IsValid() && widgetPivotValueEffect) {
    auto data = std::make_shared<Play>();
    // The start state follows the multiplier: 1 plays the plain value, 2 or more the multiplied
    // one. It is handed over before Play, which starts the animation.
    data->_startStateName = answer.multiple > 1 ? kStateMultiple : kStateValue;
    value->SetPlayData(data);
    value->SetParent(widgetPivotValueEffect->transform());
    value->Play();
    if (auto frame = value->GetEffectFrameData<FD::FxUiExchangeResourceValue01>()) {
      // Gets the multiplier as well as the value, matching the state picked above.
      frame->SetValue(answer.exchange_value, answer.multiple);
    }
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(widgetPivotValueEffect->transform());
  }
}

// The amount an exchange of this type brings. Types outside 1 to 5 are logged and give 0; missing
// module data gives 0 silently, as does a resource the module has no entry for.
int32_t ModuleExchangePage::GetResourceValue(EResourceType type) const {
  const int t = static_cast<int>(type);
  if (t < 1 || t > 5 || !_exchangeData) {
    if (t < 1 || t > 5) Debug::LogError("Exchange: the resource " + std::to_string(t) + " is not added to the exchange module");
    return 0;
  }
  // The module's values are keyed by resource name, not by number. A plain find adds no entry for
  // a name that is absent.
  auto it = _exchangeData->resource_values.find(std::string(Zov::Data::ResourceTypeName(type)));
  return it == _exchangeData->resource_values.end() ? 0 : it->second.value;
}

// Same range and fallbacks as GetResourceValue, but 64 bits wide. It feeds both the price on the
// row and the price in the gold question.
int64_t ModuleExchangePage::GetResourceGold(EResourceType type) const {
  const int t = static_cast<int>(type);
  if (t < 1 || t > 5 || !_exchangeData) {
    if (t < 1 || t > 5) Debug::LogError("Exchange: the resource " + std::to_string(t) + " is not added to the exchange module");
    return 0;
  }
  auto it = _exchangeData->resource_values.find(std::string(Zov::Data::ResourceTypeName(type)));
  return it == _exchangeData->resource_values.end() ? 0 : it->second.gold;
}

Engine::Ref<Engine::SceneObject> ModuleExchangePage::GetExchangeItem(EResourceType type) const {
  int index = static_cast<int>(type) - 1;
  // A type outside the five falls back to the first row instead of failing: 7 gives index 6 and
  // ends up at 0.
  if (index < 0 || index > 4) index = 0;
  auto* row = ExchangeRow(static_cast<size_t>(index));
  return row ? row->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Gives the open and locked rows through the interface both share. The pointer is borrowed from
// _exchangeList and is good until SetContent rebuilds the rows.
ModuleExchangePage::IItemExchange* ModuleExchangePage::ExchangeRow(size_t index) const {
  if (index >= _exchangeList.size() || !_exchangeList[index]) return nullptr;
  return dynamic_cast<IItemExchange*>(_exchangeList[index].Get());
}

void ModuleExchangePage::OnUpdateResource(const std::shared_ptr<Zov::Data::Target::Resources>& /*resources*/) {
  // The resource callback is added in OnOpen, so it can arrive before any module was set.
  if (!_exchangeData) return;
  RefreshButton();
  RefreshLable();
}

// Replaces the module data and refills the rows that are there. Which rows are locked is decided
// in SetContent and does not change here.
void ModuleExchangePage::OnUpdateExchangeModule(const std::shared_ptr<Zov::Data::Target::ModuleData>& moduleData) {
  auto exchange = std::dynamic_pointer_cast<Zov::Data::Target::ExchangeData>(moduleData);
  // Other module data leaves the page on what it has, rather than emptying it.
  if (!exchange) return;
  _exchangeData = exchange;
  RefreshButton();
  RefreshLable();
}

void ModuleExchangePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  for (auto* r : {&labelUpperDesc, &labelLowerDesc, &labelTitiniumValue, &labelTicket, &labelTicektValue,
                  &labelFreeCount, &labelFreeCountValue}) {
    v(*r);
  }
  v(buttonTitanium);
  v(buttonTicket);
  v(widgetPivotIconEffect);
  v(widgetPivotValueEffect);
  v(Grid);
  v(Item);
  v(ItemLocked);
  // Opened in OnWakeUp rather than bound from the template, so it is missing from the registration
  // list but is visited with the rest.
  v(_uiTopResource);
}

}  // namespace Zov::Scene::Ui::Content::Module::Exchange
