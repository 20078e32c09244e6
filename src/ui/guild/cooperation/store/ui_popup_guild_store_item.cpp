// The guild store's buy and stocking box.
#include "ui/guild/cooperation/store/ui_popup_guild_store_item.h"

#include <algorithm>
#include <memory>
#include <string>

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
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_slider.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using StoreBox = UiPopupGuildStoreItem;

// The MSG_TYPE an error row must have for this box to show its own message.
constexpr int32_t kBoxLeftToScreen = 20;

// Below `low` gives `low`, else above `high` gives `high`: a range whose top
// fell under 1 keeps its top.
int64_t BoxClamp(int64_t value, int64_t low, int64_t high) {
  // The low bound is tested first: with low 1 and high 0, a value of 0 gives 1 but 5 gives 0.
  // std::clamp may not be called with such a crossed range.
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

const bool kGuildStoreBoxTypes = [] {
  Engine::TemplateTypes::Register<StoreBox>(StoreBox::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &StoreBox::labelTitle)
      .Field("labelName", &StoreBox::labelName)
      .Field("labelInfo", &StoreBox::labelInfo)
      .Field("labelUse", &StoreBox::labelUse)
      .Field("labelTotal", &StoreBox::labelTotal)
      .Field("spriteCurrency", &StoreBox::spriteCurrency)
      .Field("buttonClose", &StoreBox::buttonClose)
      .Field("buttonUse", &StoreBox::buttonUse)
      .Field("slider", &StoreBox::slider);
  return true;
}();

}  // namespace

// True only if the answer carries exactly this code and the error table, whose rows are looked up
// by the negated code, marks it with the type above. A missing row counts as no.
bool GuildStoreRefusedFor(int32_t code, int64_t responseCode) {
  if (responseCode != code) return false;
  const auto* row = Zov::Table::Manager::error_code.GetItem(-code);
  return row && row->MSG_TYPE == kBoxLeftToScreen;
}

// Copies just the widget references. Entry, price, maximum and slider handle are not taken over: a
// copy gets its listeners from InitializePage and its content from one of the two content setters.
StoreBox::UiPopupGuildStoreItem(const UiPopupGuildStoreItem& other)
    : PopupContent(other), labelTitle(other.labelTitle), labelName(other.labelName), labelInfo(other.labelInfo),
      labelUse(other.labelUse), labelTotal(other.labelTotal), spriteCurrency(other.spriteCurrency),
      buttonClose(other.buttonClose), buttonUse(other.buttonUse), slider(other.slider) {}

void StoreBox::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelTitle, 101671);
  Engine::Ref<StoreBox> self(this);
  // The listeners hold a reference and test it before use, so a call that comes after the box is
  // gone does nothing.
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  X::SetClickEvent(buttonUse, [self] { if (self) self->OnUse(); });
  if (slider) {
    // The total follows the slider through this listener.
    _sliderHandle = slider->AddOnChange([self](int64_t value) { if (self) self->ShowTotal(value); });
  }
}

// Sets the box up for buying with the player's honor points. It also sets the mode and price that
// ShowTotal and OnUse read later, so it has to run before either gives a meaningful result.
void StoreBox::SetBuyContent(const P::GuildStoreItemInfoData& entry, int32_t count) {
  _entry = entry;
  _isOrder = false;
  const auto* row = Zov::Table::Manager::store_guild.GetItem(entry.key);
  // An entry without a table row gets price 0, which the division below has to avoid; the stock
  // then takes the place of the affordable count.
  _price = row ? row->GP2 : 0;
  X::SetLocalized(labelUse, 101813);
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  auto resources = Zov::Data::Manager::Common::Resources();
  const int64_t honor = resources ? resources->honor_point : 0;
  // Honor points are 64-bit: the count is divided in 64 bits, never cut.
  int64_t affordable = _price > 0 ? honor / _price : int64_t{entry.quantity};
  int64_t start = count;
  if (row && row->HasLimit()) {
    // With a limit of 10, 4 already bought, 1000 points and a price of 100, the points allow 10
    // and the limit 6. A stock of 3 then brings the maximum down to 3.
    affordable = BoxClamp(affordable, 1, int64_t{row->BUY_LIMIT} - entry.buy_count);
    _max = BoxClamp(affordable, 1, entry.quantity);
    // An item with a limit starts at its maximum and ignores the count passed in; one without a
    // limit starts at that count.
    start = _max;
    X::SetText(labelInfo, Zov::Text::Format(ToLocalize(105273), row->BUY_LIMIT - entry.buy_count, row->BUY_LIMIT));
  } else {
    // The lower bound of 1 holds even when the points do not cover a single piece.
    _max = BoxClamp(affordable, 1, entry.quantity);
    X::SetText(labelInfo, "");
  }
  if (spriteCurrency) spriteCurrency->spriteName = "icon_guild_honorpoint";
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMaxValue(0, _max, start, true);
  }
  // The total uses the slider's own value, the same one OnUse sends, so the price shown belongs to
  // the quantity requested.
  ShowTotal(slider ? slider->value() : start);
}

// The stocking counterpart of SetBuyContent: the price comes from GP3 and is paid from the guild's
// points, not the player's.
void StoreBox::SetOrderContent(const P::GuildStoreItemInfoData& entry, int32_t /*needStaff*/, int32_t count) {
  _entry = entry;
  _isOrder = true;
  const auto* row = Zov::Table::Manager::store_guild.GetItem(entry.key);
  _price = row ? row->GP3 : 0;
  X::SetLocalized(labelUse, 103362);
  X::SetText(labelName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(labelInfo, std::to_string(entry.request_count));
  auto guild = Zov::Data::Manager::Guild::GuildData();
  const int64_t points = guild ? guild->point : 0;
  // A price of 0 cannot be divided by, so the maximum is 1 before the limit is applied.
  _max = _price > 0 ? points / _price : 1;
  // The limit covers stock and order together: with a limit of 20 and 15 in stock, points for 9
  // pieces still allow only 5. A limit of 0 means no limit and skips the clamp along with its
  // lower bound of 1.
  if (row && row->ORDER_LIMIT != 0) _max = BoxClamp(_max, 1, int64_t{row->ORDER_LIMIT} - entry.quantity);
  if (spriteCurrency) spriteCurrency->spriteName = "icon_guild_honorpoint_01";
  if (slider) {
    slider->SetMinimumValueOne(true);
    slider->SetMinMaxValue(0, _max, count, true);
  }
  ShowTotal(slider ? slider->value() : count);
}

// The count is 64-bit, so the product is too; 3 pieces at 100 show 300.
void StoreBox::ShowTotal(int64_t count) { X::SetComma(labelTotal, count * _price); }

void StoreBox::OnUse() {
  // A box without a slider asks for one piece.
  const int32_t quantity = static_cast<int32_t>(slider ? slider->value() : 1);
  Engine::Ref<StoreBox> self(this);
  if (_isOrder) {
    // The key is copied into the callback, so the answer is matched to the item that was ordered
    // even if the box has been given another entry by then.
    Net::Web::Manager::Send(
        std::make_shared<W::GuildActionStoreFill>(_entry.key, quantity),
        [self, key = _entry.key](W::GuildActionStoreFill& call) {
          if (call.IsSuccess()) {
            // The toast does not need the box and appears even if it has gone; only the result
            // event depends on it.
            Zov::UI::ShowToastMessage(ToLocalize(103364));
            if (self) self->OnReceiveEvent(Result::Yes);
            return;
          }
          const auto* row = Zov::Table::Manager::store_guild.GetItem(key);
          const int64_t code = static_cast<int64_t>(call.ResponseCode());
          // Two refusals get a message of their own here. After other failures this callback does
          // nothing and leaves the box open.
          if (GuildStoreRefusedFor(kGuildStoreOrderLimitCode, code)) {
            Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(105738), row ? row->ORDER_LIMIT : 0));
          } else if (GuildStoreRefusedFor(kGuildStoreNoPlanetCode, code)) {
            const auto* planet = row ? Zov::Table::Manager::planet_etc.GetItem(row->PLANET_KEY) : nullptr;
            // The popups are closed first, so that the message box opened next is not among them.
            Zov::UI::CloseAllPopUp();
            Zov::UI::OpenMessageBoxOk(Zov::Text::Format(ToLocalize(105975), planet ? ToLocalize(planet->NAME_) : ""));
          }
        },
        nullptr, nullptr, LockType::Delayed);
    return;
  }
  // Item and quantity are copied for the toast, since entry and slider may have changed when the
  // answer arrives.
  const int32_t item = _entry.item;
  Net::Web::Manager::Send(
      std::make_shared<W::GuildActionStoreBuy>(_entry.key, quantity),
      [self, item, quantity](W::GuildActionStoreBuy& call) {
        // Unlike stocking, a purchase answered after the box is gone shows no toast either.
        if (!self) return;
        if (!call.IsSuccess()) {
          // A failed purchase closes the box without reporting Yes.
          self->Close();
          return;
        }
        UI_::ShowToastMessageItem(item, quantity, "");
        self->OnReceiveEvent(Result::Yes);
      },
      nullptr, nullptr, LockType::Delayed);
}

void StoreBox::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The loop goes over pointers so that the visitor gets the members themselves; a list of
  // references by value would hand it copies.
  for (auto* ref : {&labelTitle, &labelName, &labelInfo, &labelUse, &labelTotal}) v(*ref);
  v(spriteCurrency);
  v(buttonClose);
  v(buttonUse);
  v(slider);
}

}  // namespace Zov::Scene::Ui::Content::Popup
