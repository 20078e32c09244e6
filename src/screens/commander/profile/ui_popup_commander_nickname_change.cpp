/*
 * Judges a typed nickname, shows what the change costs and sends it. OnOpen has to read the length
 * limits before CheckNickname compares against them. OnClickChange does not rely on the verdict
 * shown: it checks the trimmed name again, chooses between item and gold, and holds _isSend while
 * the call is under way. A successful answer only shows a toast, while closing is left to the
 * nickname event bound in InitializePage.
 */
#include "screens/commander/profile/ui_popup_commander_nickname_change.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/ui/ui_seam.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/kit/base_validate.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/emoji.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using NicknamePopup = UiPopupCommanderNicknameChange;
using Zov::Extension::ToLocalize;

const bool kNicknameTypes = [] {
  Engine::TemplateTypes::Register<NicknamePopup>(NicknamePopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &NicknamePopup::labelTitle)
      .Field("buttonClose", &NicknamePopup::buttonClose)
      .Field("inputNickname", &NicknamePopup::inputNickname)
      .Field("labelDescription", &NicknamePopup::labelDescription)
      .Field("buttonNicknameChange", &NicknamePopup::buttonNicknameChange)
      .Field("labelNicknameChangeButton", &NicknamePopup::labelNicknameChangeButton)
      .Field("spritePriceResource", &NicknamePopup::spritePriceResource)
      .Field("labelPrice", &NicknamePopup::labelPrice)
      .Field("widgetButtonDisable", &NicknamePopup::widgetButtonDisable);
  return true;
}();

// Used both for a rejected name and for a price the player cannot pay.
const Engine::Color kRed{1, 0, 0, 1};
const Engine::Color kGreen{0, 1, 0, 1};
const Engine::Color kInactiveText{198 / 255.0f, 210 / 255.0f, 238 / 255.0f, 1};
const Engine::Color kAffordable{254 / 255.0f, 255 / 255.0f, 186 / 255.0f, 1};
constexpr const char* kRenameItemSprite = "icon_commander_recruit_01";

// Removes spaces, tabs and line ends from the end only: "Bob \n" becomes "Bob", while " Bob" keeps
// its leading space. Text made of nothing but blanks becomes empty.
std::string TrimEnd(const std::string& text) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\n' || text[end - 1] == '\r')) {
    --end;
  }
  return text.substr(0, end);
}

// Takes out every space, also between letters, but leaves tabs. It works on its own copy, so the
// caller's name keeps its spaces.
std::string WithoutBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// Counts UTF-16 units, not bytes or visible characters: an emoji outside the basic plane counts as
// two. The limits are compared in this unit.
int32_t Length(const std::string& text) { return DevKit_::Util_::Emoji::Utf16Length(text); }

bool Prohibited(const std::string& name) {
  // The spaces go first, so a listed word is also found when it is typed with gaps, as in "w o r
  // d".
  return Table::Manager::prohibit_word.HasProhibitWordCommanderNickName(WithoutBlanks(name));
}

bool OwnsRenameItem() {
  const auto inventory = Data::Manager::Common::Inventory();
  return inventory && inventory->HasItem(NicknamePopup::NAME_CHANGE_ITEM_KEY);
}

int64_t Price() { return Table::Manager::game_config.GetInt("NICKNAME_CHANGE_CREDITS"); }

}  // namespace

void NicknamePopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(inputNickname), v(labelDescription), v(buttonNicknameChange);
  v(labelNicknameChangeButton), v(spritePriceResource), v(labelPrice), v(widgetButtonDisable);
}

void NicknamePopup::InitializePage() {
  PopupContent::InitializePage();
  if (labelTitle) labelTitle->text(ToLocalize(kTextTitle));
  Engine::Ref<NicknamePopup> self(this);
  if (inputNickname) {
    inputNickname->DefaultText(ToLocalize(kTextPlaceholder));
    inputNickname->DeactiveTextColor(kInactiveText);
    // Typing and submitting lead to the same check, which only updates the verdict and the
    // button's cover. Sending happens from the button alone.
    inputNickname->OnChange.AddListener([self] {
      if (self) self->CheckNickname();
    });
    inputNickname->OnSubmit.AddListener([self] {
      if (self) self->CheckNickname();
    });
    inputNickname->validationType(DevKit_::Input_::ValidationType::NickName);
  }
  if (labelNicknameChangeButton) labelNicknameChangeButton->text(ToLocalize(kTextTitle));
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  if (buttonNicknameChange) {
    buttonNicknameChange->onClick.Set([self] {
      if (self) self->OnClickChange();
    });
  }
  EventHandlerExtensions::BindEvent<Data::Target::TargetCommanderNicknameChange>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::TargetCommanderNicknameChange>&) {
        if (self) self->Close();
      },
      EventBind::OpenAndClose);
}

void NicknamePopup::OnOpen() {
  PopupContent::OnOpen();
  // A new opening can send at once, whatever state the last one was left in.
  _isSend = false;
  // The limits are read at each opening, not kept from the first: the tables
  // are loaded again at each session start.
  _minLengthNickname = Table::Manager::game_config.GetInt("CHARACTER_NAME_NUM_MIN");
  // With a maximum of 12 the field takes 17 characters, and a limit close to the top of int32 is
  // held there instead of wrapping.
  _maxLengthNickname = Table::Manager::game_config.GetInt("CHARACTER_NAME_NUM_MAX");
  // A few characters past the limit can be typed, so the too-long verdict
  // shows; summed in 64 bits, as the limit is the table's.
  if (inputNickname) inputNickname->MaxCharacterCount(Zov::Number::ClampTo<int32_t>(int64_t{_maxLengthNickname} + 5));
  // Clears what an earlier opening left, so the check below starts with the empty verdict and a
  // covered button.
  if (inputNickname) inputNickname->SetValue("", true);
  CheckNickname();
  ShowCost();
  ReportTriggerUI(kTriggerTarget, true);
}

void NicknamePopup::OnClose() {
  // Undoes the report made at the end of OnOpen, in reverse order: there the base opens first,
  // here it closes last.
  ReportTriggerUI(kTriggerTarget, false);
  PopupContent::OnClose();
}

void NicknamePopup::ShowCost() {
  // Owning the item settles everything here: its icon and a cost of 1 are shown and the gold price
  // no longer matters. OnClickChange makes the same choice by the same test.
  const bool owned = OwnsRenameItem();
  const int64_t price = Price();
  if (spritePriceResource) {
    if (owned) {
      SpriteCache::SetSpriteFromCache(*spritePriceResource.Get(), kRenameItemSprite);
    } else {
      Extension::SetIconResource(spritePriceResource, Data::EResourceType::gold);
    }
  }
  if (labelPrice) {
    labelPrice->text(owned ? std::string("1") : std::to_string(price));
    const auto cash = Data::Manager::Common::Cash();
    // The whole "or" is the condition of the ?:, as || binds tighter. When cash is missing, the
    // price is red unless the item is owned.
    labelPrice->color = owned || (cash && cash->IsEnough(price)) ? kAffordable : kRed;
  }
}

void NicknamePopup::CheckNickname() {
  const std::string value = inputNickname ? inputNickname->Value() : std::string();
  int32_t length = value.empty() ? 0 : Length(value);
  // With a minimum of 2, "a " measures 2 as typed but 1 without its trailing space, and so gets
  // the too-short verdict.
  if (length == _minLengthNickname) length = Length(TrimEnd(value));
  // Sets text, colour and cover in one place, so the line and the button cannot disagree. A
  // covered button goes with each verdict except the available one.
  const auto verdict = [this](int32_t text, Engine::Color colour, bool covered) {
    if (labelDescription) {
      labelDescription->text(ToLocalize(text));
      labelDescription->color = colour;
    }
    if (widgetButtonDisable) widgetButtonDisable->sceneObject()->SetActive(covered);
  };
  // The order decides which message wins: a prohibited word is reported as such even when its
  // length is wrong too. With limits of 2 and 12, length 1 is too short, 2 to 12 is available, and
  // 13 falls through to too long.
  if (length < 1) return verdict(kTextEmpty, EMPTY_INPUT_COLOR, true);
  if (Prohibited(value)) return verdict(kTextProhibited, kRed, true);
  if (length < _minLengthNickname) return verdict(kTextTooShort, kRed, true);
  if (length <= _maxLengthNickname) return verdict(kTextAvailable, kGreen, false);
  verdict(kTextTooLong, kRed, true);
}

void NicknamePopup::OnClickChange() {
  // Taps are ignored while a call is under way, so one change is not sent twice.
  if (_isSend) return;
  // The checks below run on the trimmed name because that is the text that gets sent.
  const std::string name = inputNickname ? TrimEnd(inputNickname->Value()) : std::string();
  const int64_t price = Price();
  const int32_t length = Length(name);
  // The verdict line already says why.
  if (name.empty() || length < _minLengthNickname || length > _maxLengthNickname) return;
  if (Prohibited(name)) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextProhibited));
    return;
  }
  // Item and cash are looked up again at the tap, so a change since the popup opened is taken into
  // account. The item goes first, and gold is tested only without it.
  const bool useItem = OwnsRenameItem();
  const auto cash = Data::Manager::Common::Cash();
  if (!useItem && !(cash && cash->IsEnough(price))) {
    Engine::Ref<NicknamePopup> self(this);
    // The popup closes only when the player answers yes; otherwise it stays open with the typed
    // name. The reference is tested because the answer comes later.
    UI_::OpenInduceGoldStorePopup([self](Result result) {
      if (result == Result::Yes && self) self->Close();
    });
    return;
  }
  // Set before the call is made, so no second tap can slip in between. Within this opening only
  // the last callback below clears it.
  _isSend = true;
  Engine::Ref<NicknamePopup> self(this);
  // The new name is told whatever is open: the player may close the popup
  // before the answer comes.
  using Call = Net::Web::Protocol::CommanderNicknameChange;
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), std::make_shared<Call>(name, useItem),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextChanged));
                           },
                           [self](Call&) { self->_isSend = false; });
}

}  // namespace Zov::Scene::Ui::Content::Commander
