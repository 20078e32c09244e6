/*
 * Lets the player turn common pieces into the pieces one captain needs, with a count set by
 * buttons or typed in. SetData resolves the two item keys and calls Refresh, which works out the
 * largest possible exchange from the inventory and passes a start count to SetExchangeCount.
 * Buttons and input go through that method too, so the clamping, the input text and the grey
 * states are kept in one place. The answer to the exchange is not handled here; the display
 * follows the inventory event bound in InitializePage.
 */
#include "screens/commander/captain_hall/ui_popup_captain_exchange_piece.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <memory>

#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/x/xui_color_list.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using PieceExchange = UiPopupCaptainExchangePiece;
using Zov::Extension::ToLocalize;

// Evaluated during static initialization. The field names must match the members they are paired
// with, as templates bind by these names.
const bool kPieceExchangeTypes = [] {
  Engine::TemplateTypes::Register<PieceExchange>(PieceExchange::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &PieceExchange::labelTitle)
      .Field("spritePieceIcon", &PieceExchange::spritePieceIcon)
      .Field("labelPieceName", &PieceExchange::labelPieceName)
      .Field("labelDescription", &PieceExchange::labelDescription)
      .Field("labelPieceCount", &PieceExchange::labelPieceCount)
      .Field("progressPiece", &PieceExchange::progressPiece)
      .Field("spriteCommonIcon", &PieceExchange::spriteCommonIcon)
      .Field("labelCommonName", &PieceExchange::labelCommonName)
      .Field("labelCommonCount", &PieceExchange::labelCommonCount)
      .Field("buttonMinus", &PieceExchange::buttonMinus)
      .Field("buttonPlus", &PieceExchange::buttonPlus)
      .Field("buttonMax", &PieceExchange::buttonMax)
      .Field("labelMax", &PieceExchange::labelMax)
      .Field("buttonExchange", &PieceExchange::buttonExchange)
      .Field("labelExchange", &PieceExchange::labelExchange)
      .Field("inputCount", &PieceExchange::inputCount)
      .Field("buttonClose", &PieceExchange::buttonClose);
  return true;
}();

// Accepts a text only if the whole of it is one int32 number. "12" gives 12, while "", "12a" and
// "99999999999" give nothing, the last because it overflows. "-3" does parse, and the clamp in
// SetExchangeCount deals with it.
std::optional<int32_t> ParseCount(const std::string& text) {
  int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Both Refs lead to the same object; only the type it is seen as changes.
Engine::Ref<Widgets::Button> AsButton(const Engine::Ref<DevKit_::Button_::ElementButton>& button) {
  return Engine::Ref<Widgets::Button>(button.Get());
}

}  // namespace

void PieceExchange::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelDescription), v(labelPieceCount), v(progressPiece), v(spriteCommonIcon), v(labelCommonName),
      v(labelCommonCount), v(buttonMinus), v(buttonPlus), v(buttonMax), v(labelMax), v(buttonExchange),
      v(labelExchange), v(inputCount), v(buttonClose);
  // The piece's icon and name may appear in several places of the template, hence lists.
  for (auto& s : spritePieceIcon) v(s);
  for (auto& l : labelPieceName) v(l);
}

void PieceExchange::InitializePage() {
  PopupContent::InitializePage();
  std::string color = XUIColorList::SharedColorString(0);
  // "[RRGGBB]": the markup colour without its brackets.
  if (color.size() > 2 && color.front() == '[' && color.back() == ']') color = color.substr(1, color.size() - 2);
  _notEnoughColorHTMLString = color;
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelExchange, kTextExchange);
  Engine::Ref<PieceExchange> self(this);
  Extension::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  Extension::SetClickEvent(AsButton(buttonMinus), [self] {
    // At a count of 1 with pieces to exchange, this asks for 0 and the clamp brings it back to 1.
    if (self && self->_currentExchangeCount > 0) self->SetExchangeCount(self->_currentExchangeCount - 1);
  });
  Extension::SetClickEvent(AsButton(buttonPlus), [self] {
    if (self && self->_currentExchangeCount < self->_maxExchangeCount) {
      self->SetExchangeCount(self->_currentExchangeCount + 1);
    }
  });
  Extension::SetClickEvent(AsButton(buttonMax), [self] {
    if (self && self->_currentExchangeCount != self->_maxExchangeCount) self->SetExchangeCount(self->_maxExchangeCount);
  });
  Extension::SetClickEvent(AsButton(buttonExchange), [self] {
    if (self) self->OnClickExchange();
  });
  // The two listeners differ in how they treat text that is no number: a submit has to end in a
  // valid count, while typing may pass through states such as an empty field.
  if (inputCount) {
    inputCount->validationType(DevKit_::Input_::ValidationType::Integer);
    inputCount->AddFocusButton({buttonMinus, buttonPlus, buttonMax, buttonExchange});
    inputCount->OnSubmit.AddListener([self] {
      if (!self || !self->inputCount) return;
      const auto& text = self->inputCount->Value();
      // Empty or unreadable text becomes 0, which the clamp raises to 1 if an exchange is
      // possible.
      self->SetExchangeCount(text.empty() ? 0 : ParseCount(text).value_or(0));
    });
    inputCount->OnChange.AddListener([self] {
      if (!self || !self->inputCount) return;
      const auto parsed = ParseCount(self->inputCount->Value());
      // Unreadable text is left alone so the player can go on typing. The comparison skips a value
      // already set. With a maximum of 12, typing 99 calls SetExchangeCount, which stores 12 and
      // writes "12" back into the field.
      if (parsed && *parsed != self->_currentExchangeCount) self->SetExchangeCount(*parsed);
    });
  }
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::Inventory>&) {
        // Puts the count back to its start value as well, so a count chosen earlier does not
        // survive a change of the inventory.
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

PieceExchange& PieceExchange::SetData(const std::string& heroListKey, int32_t maxItemCount) {
  _heroListKey = heroListKey;
  _maxItemCount = maxItemCount;
  // Without a row both keys become 0, and OnClickExchange sends nothing for a common key of 0.
  const auto* row = Table::Manager::hero_list.GetItem(heroListKey);
  _pieceItemKey = row ? row->NEED_ITEM : 0;
  _commonPieceItemKey = row ? row->COMMON_ITEM : 0;
  const auto* piece = Table::Manager::item_base.GetItem(_pieceItemKey);
  for (const auto& sprite : spritePieceIcon) {
    if (sprite) Extension::SetIconItem(sprite, _pieceItemKey);
  }
  for (const auto& label : labelPieceName) {
    if (label) label->text(piece ? piece->NAME() : std::string());
  }
  const auto* common = Table::Manager::item_base.GetItem(_commonPieceItemKey);
  if (spriteCommonIcon) Extension::SetIconItem(spriteCommonIcon, _commonPieceItemKey);
  if (labelCommonName) labelCommonName->text(common ? common->NAME() : std::string());
  // The range is set before Refresh puts the owned count into the bar.
  if (progressPiece) progressPiece->SetMinMax(0, maxItemCount);
  // Comes last, since it counts items by the keys and the limit stored above.
  Refresh();
  return *this;
}

void PieceExchange::Refresh() {
  const int32_t owned = Data::Manager::Common::GetItemCountInInventory(_pieceItemKey);
  const int32_t common = Data::Manager::Common::GetItemCountInInventory(_commonPieceItemKey);
  // Bounded by the common pieces in stock and by what is still missing. With 30 of 50 owned and 12
  // common ones, min(12, 20) gives 12. With 60 of 50 owned the difference is -10, and the outer
  // max turns it into 0.
  _maxExchangeCount = std::max(0, std::min(common, _maxItemCount - owned));
  if (labelCommonCount) labelCommonCount->text(Extension::ToNumberWithComma(common));
  if (labelPieceCount) {
    // Only the owned number is coloured while pieces are missing; [-] ends the colour before the
    // needed amount.
    labelPieceCount->text(owned < _maxItemCount
                              ? Zov::Text::Format("[{0}]{1}[-] / {2}", _notEnoughColorHTMLString, owned, _maxItemCount)
                              : Zov::Text::Format("{0} / {1}", owned, _maxItemCount));
  }
  if (progressPiece) progressPiece->SetValue(owned);
  if (labelDescription) {
    labelDescription->text(owned < _maxItemCount ? Zov::Text::Format(ToLocalize(kTextMissing), _maxItemCount - owned)
                                                 : ToLocalize(kTextEnough));
  }
  // Starts at 1 if an exchange is possible and at 0 if not.
  SetExchangeCount(std::min(1, _maxExchangeCount));
}

void PieceExchange::SetExchangeCount(int32_t count) {
  // Keeps the bounds in order for std::clamp, which needs the lower one not to exceed the upper: 1
  // is used only if the maximum is at least 1, and otherwise both are 0.
  const int32_t lowest = _maxExchangeCount > 0 ? 1 : 0;
  _currentExchangeCount = std::clamp(count, lowest, _maxExchangeCount);
  // Written only if the text differs, so a field that already shows the count is not touched. A
  // submitted "007" does differ from "7" and is tidied up.
  if (inputCount && inputCount->Value() != std::to_string(_currentExchangeCount)) {
    inputCount->SetValue(std::to_string(_currentExchangeCount), false);
  }
  // Grey at the lowest count, so with a maximum of 0 the minus, plus, max and exchange buttons are
  // all grey.
  if (buttonMinus) buttonMinus->SetGrayScaler(_currentExchangeCount == lowest);
  if (buttonPlus) buttonPlus->SetGrayScaler(_currentExchangeCount == _maxExchangeCount);
  if (buttonMax) buttonMax->SetGrayScaler(_currentExchangeCount == _maxExchangeCount);
  if (buttonExchange) buttonExchange->SetGrayScaler(_currentExchangeCount == 0);
  // Shows how many more could be added: a maximum of 12 and a count of 1 read "+11".
  if (labelMax) labelMax->text(Zov::Text::Format("+{0}", _maxExchangeCount - _currentExchangeCount));
}

void PieceExchange::OnClickExchange() {
  // The grey look alone does not stop a tap from getting here, so the count is tested again before
  // the send.
  if (_commonPieceItemKey == 0 || _currentExchangeCount < 1 || _currentExchangeCount > _maxExchangeCount) return;
  // The count sent is the clamped one, not the raw text of the input field.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::HeroExchangePieces>(
      std::to_string(_commonPieceItemKey), _currentExchangeCount, _heroListKey));
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
