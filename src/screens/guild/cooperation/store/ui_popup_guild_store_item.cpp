// The guild store's buy and stocking box.
#include "screens/guild/cooperation/store/ui_popup_guild_store_item.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using StoreBox = UiPopupGuildStoreItem;

// Compared with an error row's MSG_TYPE in GuildStoreRefusedFor; a row with another value makes
// that check fail, so this box then shows nothing of its own for the refusal.
constexpr int32_t kBoxLeftToScreen = 20;

// Below `low` gives `low`, else above `high` gives `high`: a range whose top
// fell under 1 keeps its top.
int64_t BoxClamp(int64_t value, int64_t low, int64_t high) {
  // The low bound is tested first, which decides the result when the range is inverted: against
  // 1..0 a value of 5 gives 0, but a value of 0 gives 1. std::clamp does not allow low above high,
  // so it cannot simply replace this.
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

// The constant exists for its initialiser, which registers the class during static initialisation.
// The strings are the names templates bind by, so renaming a member must leave its string alone. A
// new reference field belongs here, in the copy constructor and in VisitReferences.
const bool kGuildStoreBoxTypes = [] {
  Engine::TemplateTypes::Register<StoreBox>(StoreBox::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &StoreBox::buttonClose)
      .Field("labelTitle", &StoreBox::labelTitle)
      .Field("widgetItem", &StoreBox::widgetItem)
      .Field("labelName", &StoreBox::labelName)
      .Field("labelDetail", &StoreBox::labelDetail)
      .Field("slider", &StoreBox::slider)
      .Field("widgetStaffNum", &StoreBox::widgetStaffNum)
      .Field("labelNeedStaff", &StoreBox::labelNeedStaff)
      .Field("labelNeedStaffValue", &StoreBox::labelNeedStaffValue)
      .Field("widgetCostNum", &StoreBox::widgetCostNum)
      .Field("labelResourcePoint", &StoreBox::labelResourcePoint)
      .Field("spriteResource", &StoreBox::spriteResource)
      .Field("widgetBuyLimit", &StoreBox::widgetBuyLimit)
      .Field("labelBuyLimit", &StoreBox::labelBuyLimit)
      .Field("buttonCancel", &StoreBox::buttonCancel)
      .Field("labelCancel", &StoreBox::labelCancel)
      .Field("buttonUse", &StoreBox::buttonUse)
      .Field("labelUse", &StoreBox::labelUse);
  return true;
}();

// A template may lack a widget, so an empty reference is skipped.
template <class W_>
void BoxShow(const Engine::Ref<W_>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

}  // namespace

// Both tests must hold: the answer carries this very code, and the table marks it for the screen.
// Rows are keyed by the positive number, so -45308 is looked up as 45308. A code with no row
// counts as not refused here.
bool GuildStoreRefusedFor(int32_t code, int64_t responseCode) {
  if (responseCode != code) return false;
  const auto* row = Zov::Table::Manager::error_code.GetItem(-code);
  return row && row->MSG_TYPE == kBoxLeftToScreen;
}

// Copies the bound references only. The entry, price, maximum, slider handle and pooled icon keep
// their defaults, so a copy fetches its own icon in InitializePage and has nothing to sell until
// one of the Set methods runs.
StoreBox::UiPopupGuildStoreItem(const UiPopupGuildStoreItem& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelName(other.labelName), labelDetail(other.labelDetail),
      labelNeedStaff(other.labelNeedStaff), labelNeedStaffValue(other.labelNeedStaffValue),
      labelResourcePoint(other.labelResourcePoint), labelBuyLimit(other.labelBuyLimit),
      labelCancel(other.labelCancel), labelUse(other.labelUse), widgetItem(other.widgetItem),
      widgetStaffNum(other.widgetStaffNum), widgetCostNum(other.widgetCostNum), widgetBuyLimit(other.widgetBuyLimit),
      spriteResource(other.spriteResource), buttonClose(other.buttonClose), buttonCancel(other.buttonCancel),
      buttonUse(other.buttonUse), slider(other.slider) {}

// Gives an empty reference until InitializePage has taken an icon from the pool, so callers test
// the result.
Engine::Ref<Zov::Scene::Ui::UiIconItem> StoreBox::IconItem() const {
  return _pooledIconItem ? _pooledIconItem->Target() : Engine::Ref<Zov::Scene::Ui::UiIconItem>();
}

void StoreBox::InitializePage() {
  PopupContent::InitializePage();
  if (slider && slider->Input()) {
    slider->Input()->AddFocusButton(sceneObject()->GetComponentsInChildren<DevKit_::Button_::ElementButton>(true));
  }
  // The icon is taken once and kept, so a second initialisation does not stack another one in
  // widgetItem. The depth adjustment comes after the parenting, so that the icon is already in the
  // hierarchy it works on.
  if (!_pooledIconItem) {
    _pooledIconItem = Zov::Scene::Ui::UiIconItem::Get();
    if (auto icon = IconItem(); icon && widgetItem) {
      Zov::Scene::Ui::Utility::Extensions::SetParentFit(icon, widgetItem->transform());
    }
    Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  }
  Engine::Ref<StoreBox> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonCancel, [self] { if (self) self->OnReceiveEvent(Result::No); });
  X::SetClickEvent(buttonUse, [self] { if (self) self->OnUse(); });
  X::SetLocalized(labelTitle, 101671);
  X::SetLocalized(labelCancel, 101654);
  X::SetLocalized(labelNeedStaff, 103363);
  // ShowTotal reads _price when the slider moves, not when the handler is bound, so this one
  // binding serves both buying and stocking.
  if (slider) {
    _sliderHandle = slider->AddOnChange([self](int64_t value) { if (self) self->ShowTotal(value); });
  }
}

// The icon comes from the entry itself, the texts from the store table. With no table row the
// texts are blanked, so a reused box does not keep the previous item's name.
void StoreBox::ShowItem(const P::GuildStoreItemInfoData& item) {
  const auto* row = Zov::Table::Manager::store_guild.GetItem(item.key);
  if (auto icon = IconItem()) icon->SetHideDetail(item.item);
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(labelDetail, row ? ToLocalize(row->DESC_) : std::string());
}

// Works out the highest count as the least of what the honor buys, what is left of the buy limit
// and what is in stock, then sets the slider and the total. The returned stream carries the Yes or
// No that the buttons raise later.
Rx::Observable<Result> StoreBox::SetBuyContent(const P::GuildStoreItemInfoData& item, int32_t count) {
  _entry = item;
  _isOrder = false;
  const auto* row = Zov::Table::Manager::store_guild.GetItem(item.key);
  _price = row ? row->GP2 : 0;
  X::SetLocalized(labelUse, 101813);
  BoxShow(widgetStaffNum, false);
  // A BUY_LIMIT of zero or below means unlimited: the limit line is hidden and the limit plays no
  // part in the maximum.
  const bool limited = row && row->BUY_LIMIT > 0;
  BoxShow(widgetBuyLimit, limited);
  if (limited) {
    X::SetText(labelBuyLimit, Zov::Text::Format(ToLocalize(105273), int64_t{row->BUY_LIMIT} - item.buy_count, row->BUY_LIMIT));
  }
  ShowItem(item);
  if (spriteResource) spriteResource->spriteName = "icon_guild_honorpoint";
  auto resources = Zov::Data::Manager::Common::Resources();
  // Kept in 64 bits: a 32-bit cut of a large balance would turn negative.
  const int64_t honor = resources ? resources->honor_point : 0;
  // Whole units only: 1000 honor at a price of 150 gives 6. A price of 0, also used when the table
  // row is missing, would divide by zero, so the stock is taken instead.
  int64_t affordable = _price > 0 ? honor / _price : int64_t{item.quantity};
  int64_t start = count;
  // With a limit of 10, 3 already bought, 6 affordable and 5 in stock, the first clamp keeps 6 (7
  // are left) and the second gives 5. A limited item opens at that maximum and ignores the
  // caller's count; an unlimited one opens at the count.
  if (limited) {
    affordable = BoxClamp(affordable, 1, int64_t{row->BUY_LIMIT} - item.buy_count);
    _max = BoxClamp(affordable, 1, item.quantity);
    start = _max;
  } else {
    _max = BoxClamp(affordable, 1, item.quantity);
  }
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMaxValue(0, _max, start, true);
  }
  // Read back from the slider, so the total shown is for the same value OnUse will send.
  ShowTotal(slider ? slider->value() : start);
  return ResultStream();
}

// The stocking counterpart of SetBuyContent, priced by GP3 instead of GP2. The staff figure shown
// comes from the entry's request_count; the staff parameter is not used.
Rx::Observable<Result> StoreBox::SetOrderContent(const P::GuildStoreItemInfoData& item, int32_t /*needStaff*/,
                                                 int32_t count) {
  _entry = item;
  _isOrder = true;
  const auto* row = Zov::Table::Manager::store_guild.GetItem(item.key);
  _price = row ? row->GP3 : 0;
  X::SetLocalized(labelUse, 103362);
  BoxShow(widgetStaffNum, true);
  BoxShow(widgetBuyLimit, false);
  ShowItem(item);
  X::SetText(labelNeedStaffValue, std::to_string(item.request_count));
  if (spriteResource) spriteResource->spriteName = "icon_guild_honorpoint_01";
  auto guild = Zov::Data::Manager::Guild::GuildData();
  const int64_t points = guild ? guild->point : 0;
  _max = _price > 0 ? points / _price : 1;
  // The order limit caps the stock as a whole, so what is already there is taken off. With 9000
  // points at 200 each, a limit of 50 and 20 in stock, 45 is cut to 30.
  if (row && row->ORDER_LIMIT != 0) _max = BoxClamp(_max, 1, int64_t{row->ORDER_LIMIT} - item.quantity);
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMaxValue(0, _max, count, true);
  }
  ShowTotal(slider ? slider->value() : count);
  return ResultStream();
}

void StoreBox::ShowTotal(int64_t count) { X::SetComma(labelResourcePoint, count * _price); }

void StoreBox::OnUse() {
  // Read once at the click, so moving the slider while the call is under way changes neither the
  // request nor the toast. Without a slider one unit is sent.
  const int32_t quantity = static_cast<int32_t>(slider ? slider->value() : 1);
  Engine::Ref<StoreBox> self(this);
  // The toasts are the player's answer and are told whatever is open; the
  // box's own result, and what a refusal opens over the screens, belong to
  // this opening.
  if (_isOrder) {
    // The key is captured by value because _entry may hold another item by the time the answer
    // arrives.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
        std::make_shared<W::GuildActionStoreFill>(_entry.key, quantity),
        [self, key = _entry.key](W::GuildActionStoreFill& call, const Vantel::Framework::UI::Opening& opening) {
          if (call.IsSuccess()) {
            Zov::UI::ShowToastMessage(ToLocalize(103364));
            if (opening.IsCurrent()) self->OnReceiveEvent(Result::Yes);
            return;
          }
          // A refused stocking leaves the box open unless the planet branch closes every popup.
          // Codes other than the two tested here show nothing from this handler.
          const int64_t code = static_cast<int64_t>(call.ResponseCode());
          const auto* row = Zov::Table::Manager::store_guild.GetItem(key);
          if (GuildStoreRefusedFor(kGuildStoreOrderLimitCode, code)) {
            Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(105738), row ? row->ORDER_LIMIT : 0));
          } else if (GuildStoreRefusedFor(kGuildStoreNoPlanetCode, code) && opening.IsCurrent()) {
            const auto* planet = row ? Zov::Table::Manager::planet_etc.GetItem(row->PLANET_KEY) : nullptr;
            // The popups are closed before the message box opens; the other way round the message
            // would be closed with them.
            Zov::UI::CloseAllPopUp();
            Zov::UI::OpenMessageBoxOk(Zov::Text::Format(ToLocalize(105975), planet ? ToLocalize(planet->NAME_) : ""));
          }
        });
    return;
  }
  // Copied for the toast, since a later opening can overwrite _entry before the answer comes.
  const int32_t item = _entry.item;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<W::GuildActionStoreBuy>(_entry.key, quantity),
      [self, item, quantity](W::GuildActionStoreBuy& call, const Vantel::Framework::UI::Opening& opening) {
        // Unlike a refused stocking, a failed purchase closes the box, and does so without raising
        // Yes or No.
        if (!call.IsSuccess()) {
          if (opening.IsCurrent()) self->Close();
          return;
        }
        UI_::ShowToastMessageItem(item, quantity, "");
        if (opening.IsCurrent()) self->OnReceiveEvent(Result::Yes);
      });
}

void StoreBox::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The lists hold addresses so that the visitor gets the fields themselves and not copies. A
  // braced list needs a single element type, hence one loop for each kind of reference.
  for (auto* ref : {&labelTitle, &labelName, &labelDetail, &labelNeedStaff, &labelNeedStaffValue, &labelResourcePoint,
                    &labelBuyLimit, &labelCancel, &labelUse}) {
    v(*ref);
  }
  for (auto* ref : {&widgetItem, &widgetStaffNum, &widgetCostNum, &widgetBuyLimit}) v(*ref);
  v(spriteResource);
  for (auto* ref : {&buttonClose, &buttonCancel, &buttonUse}) v(*ref);
  v(slider);
}

}  // namespace Zov::Scene::Ui::Content::Popup
