/*
 * Checks a typed captain name, shows the verdict and sends the rename. SetContent picks the
 * captain and shows either the free or the paid button; each edit runs CheckNameRule, which
 * switches the hint labels and the disable widget. A tap runs ChangeName, which trims the name,
 * tests it again, looks at the gold for a paid rename, then closes the popup and sends. Both
 * checks share the length limits that OnOpen reads, so the popup has to be opened before a name
 * can be judged.
 */
#include "screens/commander/captain_hall/ui_popup_captain_change_name.h"

#include <algorithm>
#include <memory>

#include "core/data/module_type.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/base_validate.h"
#include "ui/kit/element_input.h"
#include "ui/kit/emoji.h"
#include "ui/widgets/payment.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using CaptainRename = UiPopupCaptainChangeName;
using Zov::Extension::ToLocalize;
// Read for the price label and again when a paid rename is tapped, so both go by the same table
// entry.
constexpr const char* kRenamePriceKey = "HERO_CHANGE_NAME_CREDITS";

const bool kCaptainRenameTypes = [] {
  Engine::TemplateTypes::Register<CaptainRename>(CaptainRename::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &CaptainRename::labelTitle)
      .Field("inputName", &CaptainRename::inputName)
      .Field("labelRule", &CaptainRename::labelRule)
      .Field("labelCorrect", &CaptainRename::labelCorrect)
      .Field("labelIncorrect", &CaptainRename::labelIncorrect)
      .Field("widgetDisable", &CaptainRename::widgetDisable)
      .Field("buttonClose", &CaptainRename::buttonClose)
      .Field("buttonCancel", &CaptainRename::buttonCancel)
      .Field("labelCancel", &CaptainRename::labelCancel)
      .Field("buttonFree", &CaptainRename::buttonFree)
      .Field("labelFree", &CaptainRename::labelFree)
      .Field("buttonChange", &CaptainRename::buttonChange)
      .Field("labelChange", &CaptainRename::labelChange)
      .Field("spriteGold", &CaptainRename::spriteGold)
      .Field("labelPrice", &CaptainRename::labelPrice);
  return true;
}();

template <class W>
void ShowRenamePart(const Engine::Ref<W>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// Leading and inner blanks stay: " Ann  " becomes " Ann", and a text of blanks alone becomes
// empty.
std::string TrimTrailingBlanks(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' || text[end - 1] == '\r')) {
    --end;
  }
  return text.substr(0, end);
}

// Typing and sending both measure with this, so the limits mean the same in both; size() would
// count bytes, which differ from characters in most scripts.
int32_t NameLength(const std::string& text) { return DevKit_::Util_::Emoji::Utf16Length(text); }

// Works on its own copy, so the caller's name keeps its spaces. Removing them means a word spelled
// "b a d" is looked up as "bad".
bool ProhibitedName(std::string name) {
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return Table::Manager::prohibit_word.HasProhibitWordCommanderNickName(name);
}

}  // namespace

// The captain's table row is not an engine reference and is not visited.
void CaptainRename::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(inputName), v(labelRule), v(labelCorrect), v(labelIncorrect), v(widgetDisable), v(buttonClose),
      v(buttonCancel), v(labelCancel), v(buttonFree), v(labelFree), v(buttonChange), v(labelChange), v(spriteGold),
      v(labelPrice);
}

void CaptainRename::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelRule, kTextRule);
  ShowRenamePart(labelRule, true);
  Extension::SetLocalized(labelCorrect, kTextCorrect);
  ShowRenamePart(labelCorrect, false);
  ShowRenamePart(labelIncorrect, false);
  Extension::SetLocalized(labelCancel, kTextCancel);
  Extension::SetLocalized(labelFree, kTextFree);
  // The paid button carries the same text as the title.
  Extension::SetLocalized(labelChange, kTextTitle);
  if (spriteGold) Extension::SetIconResource(spriteGold, Data::EResourceType::gold);
  Engine::Ref<CaptainRename> self(this);
  if (inputName) {
    inputName->DefaultText(ToLocalize(kTextPlaceholder));
    inputName->validationType(DevKit_::Input_::ValidationType::NickName);
    // Change and submit run the same check, so the verdict is also refreshed when the input is
    // confirmed.
    inputName->OnChange.AddListener([self] {
      if (self) self->CheckNameRule();
    });
    inputName->OnSubmit.AddListener([self] {
      if (self) self->CheckNameRule();
    });
  }
  // Shown from the start because no name has been typed yet; CheckNameRule hides it once a name is
  // accepted.
  ShowRenamePart(widgetDisable, true);
  const auto close = [self] {
    if (self) self->Close();
  };
  Extension::SetClickEvent(buttonClose, close);
  Extension::SetClickEvent(buttonCancel, close);
  // The button tapped decides the flag, and with it whether ChangeName looks at the gold.
  Extension::SetClickEvent(buttonFree, [self] {
    if (self) self->ChangeName(true);
  });
  Extension::SetClickEvent(buttonChange, [self] {
    if (self) self->ChangeName(false);
  });
}

void CaptainRename::OnOpen() {
  PopupContent::OnOpen();
  // The limits are read at each opening, not kept from the first: the tables
  // are loaded again at each session start.
  _minLengthNickname = Table::Manager::game_config.GetInt("CHARACTER_NAME_NUM_MIN");
  _maxLengthNickname = Table::Manager::game_config.GetInt("CHARACTER_NAME_NUM_MAX");
  // Leaves room for five characters past the limit, so a name that is too long can be typed and
  // refused with its own text instead of being cut off. With a limit of 10 the field takes 15. The
  // limit must be read before this line.
  if (inputName) inputName->MaxCharacterCount(_maxLengthNickname + 5);
  // Clears what was typed at an earlier opening.
  if (inputName) inputName->SetValue("", true);
  const int64_t price = Table::Manager::game_config.GetInt(kRenamePriceKey);
  ExtensionUILabel::SetPriceText<PaymentGold>(labelPrice, price);
  ExtensionUILabel::SetPriceTextColor<PaymentGold>(labelPrice, price);
}

// The two conditions exclude each other, so exactly one button is offered: a count of 0 shows the
// free one, 1 or more the paid one.
void CaptainRename::SetContent(const std::string& heroId, int32_t heroNameChangeCount) {
  _heroBaseItem = Table::Manager::hero_base.GetItem(heroId);
  ShowRenamePart(buttonFree, heroNameChangeCount < 1);
  ShowRenamePart(buttonChange, heroNameChangeCount > 0);
}

void CaptainRename::CheckNameRule() {
  const std::string value = inputName ? inputName->Value() : std::string();
  int32_t n = value.empty() ? 0 : NameLength(value);
  if (n == _minLengthNickname) n = NameLength(TrimTrailingBlanks(value));
  // An empty name is neither right nor wrong: the rule text comes back, both verdicts are hidden
  // and the disable widget stays.
  if (n == 0) {
    ShowRenamePart(labelRule, true);
    ShowRenamePart(labelCorrect, false);
    ShowRenamePart(labelIncorrect, false);
    ShowRenamePart(widgetDisable, true);
    return;
  }
  ShowRenamePart(labelRule, false);
  // Holds the text key of the refusal, with 0 for an accepted name. The prohibited word is tested
  // first, so its text wins over a wrong length. Both limits are inclusive: with 2 and 8, lengths
  // 2 and 8 pass, 1 is too short and 9 too long.
  int32_t refusal = 0;
  if (ProhibitedName(value)) {
    refusal = kTextProhibited;
  } else if (n < _minLengthNickname) {
    refusal = kTextTooShort;
  } else if (n > _maxLengthNickname) {
    refusal = kTextTooLong;
  }
  ShowRenamePart(labelCorrect, refusal == 0);
  ShowRenamePart(labelIncorrect, refusal != 0);
  // The label is given a text only for a refusal; 0 is no text key.
  if (refusal != 0) Extension::SetLocalized(labelIncorrect, refusal);
  ShowRenamePart(widgetDisable, refusal != 0);
}

void CaptainRename::ChangeName(bool isFree) {
  // A key that named no row names no captain: there is nobody to rename.
  if (!_heroBaseItem) return;
  // Trimmed before any test, so the name that is checked is exactly the name that is sent: "Ann "
  // goes out as "Ann".
  const std::string name = inputName ? TrimTrailingBlanks(inputName->Value()) : std::string();
  const int32_t length = NameLength(name);
  if (name.empty() || length < _minLengthNickname || length > _maxLengthNickname) return;
  if (ProhibitedName(name)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextProhibited));
    return;
  }
  Engine::Ref<CaptainRename> self(this);
  if (!isFree) {
    const auto cash = Data::Manager::Common::Cash();
    // A missing gold entry is treated like too little gold. The price is looked up afresh here,
    // not kept from OnOpen.
    if (!cash || !cash->IsEnough(Table::Manager::game_config.GetInt(kRenamePriceKey))) {
      // Yes closes this popup as well; with another answer it stays open. Nothing has been sent in
      // either case.
      Zov::UI_::OpenInduceGoldStorePopup([self](Result result) {
        if (result == Result::Yes && self) self->Close();
      });
      return;
    }
  }
  // The rename's toast shows after this popup has closed, whatever is open.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  // Comes after the opening beneath was determined, which needs this popup as its starting point.
  Close();
  using Call = Net::Web::Protocol::HeroChangeName;
  // The request carries the captain's key and the trimmed name; isFree is not part of it, and no
  // gold is deducted here.
  auto call = std::make_shared<Call>(_heroBaseItem->KEY, name);
  Zov::Scene::Ui::SendThen(beneath, call, [](Call& done, const Vantel::Framework::UI::Opening&) {
    // The handler captures nothing of the popup, which has closed by now. A failed rename shows no
    // toast from here.
    if (done.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextChanged));
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
