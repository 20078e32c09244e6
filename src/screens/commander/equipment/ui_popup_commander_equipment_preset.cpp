/*
 * Drives the preset list, its rows, the rename popup and the popup that buys the charged preset. A
 * refresh reads the stored presets from the commander manager and gives each shown row either a
 * preset or a lock state, and the row then binds its buttons to copies of those values. Applying,
 * renaming and buying only send web calls; the stored presets are never edited here, and the list
 * redraws when the commander equipment event arrives. Page setup has to come before the first
 * refresh, because it gives the rows the default names that the refresh displays.
 */
#include "screens/commander/equipment/ui_popup_commander_equipment_preset.h"

#include <memory>
#include <optional>
#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset_change_equip.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/base_validate.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/emoji.h"
#include "ui/widgets/payment.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using PresetItem = UiPopupCommanderEquipmentPresetItem;
using PresetList = UiPopupCommanderEquipmentPreset;
using PresetName = UiPopupCommanderEquipmentPresetChangeName;
using BuyPreset = UiPopupCommanderBuyEquipPreset;
using Zov::Extension::ToLocalize;
namespace W = Net::Web::Protocol;

constexpr const char* kLaboratorySkillNode = "Zov.Shortcut.Node.OpenUiLaboratorySelectSkill";

// The field's key is the member's own identifier turned into text, so renaming a member also
// renames the key it is registered under.
#define ZOV_PRESET_FIELD(Type, name) .Field(#name, &Type::name)
// The lambda runs once while this file's statics are initialized and registers all four types; the
// bool exists only to give it something to initialize. A new widget member needs an entry here, in
// VisitReferences, and in the copy constructor where that is written by hand.
const bool kPresetTypes = [] {
  Engine::TemplateTypes::Register<PresetItem>(PresetItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_PRESET_FIELD(PresetItem, labelPresetName) ZOV_PRESET_FIELD(PresetItem, buttonChange)
      ZOV_PRESET_FIELD(PresetItem, labelChange) ZOV_PRESET_FIELD(PresetItem, buttonApply)
      ZOV_PRESET_FIELD(PresetItem, labelApply) ZOV_PRESET_FIELD(PresetItem, buttonChangeName)
      ZOV_PRESET_FIELD(PresetItem, labelCondition) ZOV_PRESET_FIELD(PresetItem, buttonMove)
      ZOV_PRESET_FIELD(PresetItem, labelMove);
  Engine::TemplateTypes::Register<PresetList>(PresetList::FullName)
      .Inherits<PopupContent>()
      ZOV_PRESET_FIELD(PresetList, labelTitle) ZOV_PRESET_FIELD(PresetList, buttonClose)
      ZOV_PRESET_FIELD(PresetList, gridPresetList) ZOV_PRESET_FIELD(PresetList, uiframePreset1)
      ZOV_PRESET_FIELD(PresetList, uiframePreset2) ZOV_PRESET_FIELD(PresetList, uiframePreset3)
      ZOV_PRESET_FIELD(PresetList, uiframePreset4) ZOV_PRESET_FIELD(PresetList, uiframePreset5)
      ZOV_PRESET_FIELD(PresetList, buttonConfirm) ZOV_PRESET_FIELD(PresetList, labelConfirm);
  Engine::TemplateTypes::Register<PresetName>(PresetName::FullName)
      .Inherits<PopupContent>()
      ZOV_PRESET_FIELD(PresetName, labelTitle) ZOV_PRESET_FIELD(PresetName, buttonClose)
      ZOV_PRESET_FIELD(PresetName, input) ZOV_PRESET_FIELD(PresetName, labelDesc)
      ZOV_PRESET_FIELD(PresetName, buttonCancel) ZOV_PRESET_FIELD(PresetName, labelCancel)
      ZOV_PRESET_FIELD(PresetName, buttonChangeName) ZOV_PRESET_FIELD(PresetName, labelChangeName);
  Engine::TemplateTypes::Register<BuyPreset>(BuyPreset::FullName)
      .Inherits<PopupContent>()
      ZOV_PRESET_FIELD(BuyPreset, labelPopupName) ZOV_PRESET_FIELD(BuyPreset, buttonClose)
      ZOV_PRESET_FIELD(BuyPreset, labelDescription) ZOV_PRESET_FIELD(BuyPreset, buttonCancel)
      ZOV_PRESET_FIELD(BuyPreset, labelCancelButton) ZOV_PRESET_FIELD(BuyPreset, buttonConfirm)
      ZOV_PRESET_FIELD(BuyPreset, labelValue) ZOV_PRESET_FIELD(BuyPreset, labelConfirmButton);
  return true;
}();
#undef ZOV_PRESET_FIELD

// Rows pass through here again on every refresh with the same buttons, so the handler is set
// rather than added as a further listener. A button absent from the layout is skipped.
void PresetClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> onClick) {
  if (button) button->onClick.Set(std::move(onClick));
}

// Switches the whole scene object that carries the component, not just the component; a null
// reference is ignored.
template <class C>
void PresetShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

void PresetToast(int32_t text) { UI::ShowToastMessage(ToLocalize(text)); }

// A code the preset does not hold is sent as no field at all.
std::optional<std::string> PresetPiece(const CommanderEquipPreset& preset, const char* code) {
  auto found = preset.equip_info.find(code);
  if (found == preset.equip_info.end()) return std::nullopt;
  // An entry whose text is empty still counts as held and is returned as a value; only a missing
  // key gives nullopt.
  return found->second;
}

// Works on its own copy and strips only the end: "Ann  " becomes "Ann", " Ann" stays as it is, and
// a text of blanks becomes empty.
std::string PresetTrimEnd(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r')) {
    text.pop_back();
  }
  return text;
}

}  // namespace

// ---- a row ----

PresetItem::UiPopupCommanderEquipmentPresetItem() { (void)kPresetTypes; }
// Copies the registered widgets only. The default name starts empty and the toggle null in the
// copy, so the list must name the row again, while Awake or Set looks the toggle up anew.
PresetItem::UiPopupCommanderEquipmentPresetItem(const UiPopupCommanderEquipmentPresetItem& other)
    : UiFrame(other), IUiFrameHandler(other), labelPresetName(other.labelPresetName), buttonChange(other.buttonChange),
      labelChange(other.labelChange), buttonApply(other.buttonApply), labelApply(other.labelApply),
      buttonChangeName(other.buttonChangeName), labelCondition(other.labelCondition), buttonMove(other.buttonMove),
      labelMove(other.labelMove) {}
PresetItem::~UiPopupCommanderEquipmentPresetItem() = default;

// Includes _toggle, which is not a registered template field but is found on the object at run
// time.
void PresetItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelPresetName), v(buttonChange), v(labelChange), v(buttonApply), v(labelApply), v(buttonChangeName),
      v(labelCondition), v(buttonMove), v(labelMove), v(_toggle);
}

void PresetItem::Awake() {
  UiFrame::Awake();
  _toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  Extension::SetLocalized(labelChange, 103222);
  Extension::SetLocalized(labelApply, 103223);
}

// Only stores the name. The label changes at the next Set, so this has to be called before it.
void PresetItem::SetDefaultPresetName(const std::string& name) { _defaultPresetName = name; }

// The toggle itself holds the usable state, with no separate flag; a row whose toggle has not been
// found counts as not usable.
bool PresetItem::IsUsable() const { return _toggle && _toggle->IsToggle(); }

// Turns the toggle on and binds the three buttons of a usable row. presetData is only sure to last
// for this call, so the handlers that need it capture a copy and show the preset as it was at the
// latest refresh.
void PresetItem::Set(const CommanderEquipPreset& presetData, int32_t presetCount) {
  // Covers a row that is filled before Awake has found its toggle.
  if (!_toggle) _toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  if (_toggle) _toggle->SetToggle(true, true);
  // A player's own name is escaped so that markup typed into it is shown as text; the default name
  // comes from the localized table and is used unchanged.
  Extension::SetText(labelPresetName,
                     presetData.preset_name.empty() ? _defaultPresetName : Widgets::EscapeMarkup(presetData.preset_name));
  // Sends just the preset number, not the pieces. A success shows a toast and changes nothing in
  // the row.
  PresetClick(buttonApply, [presetCount, owner = Engine::Ref<Engine::Component>(this)] {
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<W::CommanderEquipPresetApply>(presetCount),
        [](W::CommanderEquipPresetApply& done, const Vantel::Framework::UI::Opening&) {
          if (done.IsSuccess()) PresetToast(103224);
        });
  });
  PresetClick(buttonChange, [presetData, presetCount] {
    if (auto popup = UI_::OpenPopUp<UiPopupCommanderEquipmentPresetChangeEquip>()) {
      popup->SetContent(presetData, presetCount);
    }
  });
  PresetClick(buttonChangeName, [presetData, presetCount] {
    if (auto popup = UI_::OpenPopUp<PresetName>()) popup->SetContent(presetData, presetCount);
  });
}

// Turns the toggle off and uses the single move button for whichever way of unlocking applies: a
// non-zero key leads to the research, key 0 to the purchase popup.
void PresetItem::Set(int32_t labKey, int32_t presetCount) {
  if (!_toggle) _toggle = GetComponent<DevKit_::Toggle_::ElementToggle>();
  if (_toggle) _toggle->SetToggle(false, true);
  if (labKey != 0) {
    const auto* lab = Table::Manager::skill_lab.GetItem(labKey);
    // A key without a table row still gives a readable row: the name is formatted as empty text
    // and the group below falls back to 0.
    Extension::SetText(labelCondition, Zov::Text::Format(ToLocalize(103456), lab ? ToLocalize(lab->NAME_) : std::string()));
    Extension::SetLocalized(labelMove, 101854);
    const int32_t group = lab ? lab->GROUP : 0;
    // Captures the group number rather than the table pointer, so the click does not depend on the
    // row looked up here.
    PresetClick(buttonMove, [group] {
      // The list is closed before the shortcut runs, so it does not stay open over the page the
      // shortcut leads to.
      UI_::ClosePopUp<PresetList>();
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kLaboratorySkillNode),
                    std::to_string(group));
    });
    return;
  }
  Extension::SetLocalized(labelCondition, 103455);
  Extension::SetLocalized(labelMove, 101813);
  // The action handed over closes this list. It runs only when the player lacks the gold and
  // agrees to go to the store; a purchase that is sent leaves the list open.
  PresetClick(buttonMove, [presetCount] {
    if (auto popup = UI_::OpenPopUp<BuyPreset>()) {
      popup->SetContent(presetCount, [] { UI_::ClosePopUp<PresetList>(); });
    }
  });
}

// ---- the list ----

PresetList::UiPopupCommanderEquipmentPreset() = default;
PresetList::UiPopupCommanderEquipmentPreset(const UiPopupCommanderEquipmentPreset& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      gridPresetList(other.gridPresetList), uiframePreset1(other.uiframePreset1), uiframePreset2(other.uiframePreset2),
      uiframePreset3(other.uiframePreset3), uiframePreset4(other.uiframePreset4), uiframePreset5(other.uiframePreset5),
      buttonConfirm(other.buttonConfirm), labelConfirm(other.labelConfirm) {}
PresetList::~UiPopupCommanderEquipmentPreset() = default;

void PresetList::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(gridPresetList), v(uiframePreset1), v(uiframePreset2), v(uiframePreset3),
      v(uiframePreset4), v(uiframePreset5), v(buttonConfirm), v(labelConfirm);
}

// One-time setup: close handlers, fixed texts, default row names and the event binding. Nothing
// here reads the presets; that is left to Refresh.
void PresetList::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<PresetList> self(this);
  // Both buttons share this handler. It holds a reference that is tested at the click instead of
  // using a bare this.
  auto close = [self] {
    if (self) self->Close();
  };
  PresetClick(buttonClose, close);
  PresetClick(buttonConfirm, close);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Extension::SetLocalized(labelTitle, kTextTitle);
  // The second row shows the default name of 2 while it edits preset 3.
  const std::pair<Engine::Ref<PresetItem>, int32_t> names[] = {
      {uiframePreset1, 1}, {uiframePreset2, 3}, {uiframePreset3, 2}, {uiframePreset4, 4}, {uiframePreset5, 5}};
  // Hidden rows are named too, so each row present in the layout has a default name whatever
  // Refresh chooses to show.
  for (const auto& [row, number] : names) {
    if (row) row->SetDefaultPresetName(Zov::Text::Format(ToLocalize(kTextDefaultName), number));
  }
  // Ties the list to commander equipment changes, which is how a saved name or a newly opened
  // preset gets onto the rows without the sending popup calling the list.
  EventHandlerExtensions::BindEvent<Data::Target::CommanderEquipment>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderEquipment>& equipment) {
        if (self) self->OnChangePreset(equipment);
      },
      EventBind::OpenAndClose);
}

void PresetList::SetContent() { Refresh(); }

// The event's payload is ignored: the presets are read again from the manager, so the event serves
// purely as a signal.
void PresetList::OnChangePreset(const std::shared_ptr<Data::Target::CommanderEquipment>&) { Refresh(); }

// Rebuilds every row from the manager's map, whose keys are the preset numbers as text ("1", "3").
// It keeps no state between runs and can be called at any time after page setup.
void PresetList::Refresh() {
  const auto& presets = Data::Manager::Commander::PresetEquipmentList();
  // The first row is never locked: without a stored entry it is shown as a usable, empty preset
  // under its default name.
  if (uiframePreset1) {
    auto first = presets.find("1");
    uiframePreset1->Set(first != presets.end() ? first->second : CommanderEquipPreset::CommanderEquipPresetEmpty(), 1);
  }
  // Rows 2, 4 and 5 exist in the layout but are hidden on every refresh, which leaves rows 1 and
  // 3.
  PresetShow(uiframePreset2, false);
  if (uiframePreset3) {
    // The presence of key "3" is the whole unlock test. With it the row is set from the stored
    // preset; without it the row gets lab key 0 and so offers the purchase.
    auto charged = presets.find("3");
    if (charged != presets.end()) {
      uiframePreset3->Set(charged->second, 3);
    } else {
      uiframePreset3->Set(0, 3);
    }
  }
  PresetShow(uiframePreset4, false);
  PresetShow(uiframePreset5, false);
  // Comes last because the grid has to lay out the rows after their visibility is settled.
  if (gridPresetList) gridPresetList->Reposition();
}

// ---- renaming ----

void PresetName::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(input), v(labelDesc), v(buttonCancel), v(labelCancel), v(buttonChangeName),
      v(labelChangeName);
}

// Sets the fixed texts and makes the name field report its changes, so the hint and the button
// follow each edit. The save handler is bound later, in SetContent, as it needs the preset.
void PresetName::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<PresetName> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  PresetClick(buttonClose, close);
  PresetClick(buttonCancel, close);
  Extension::SetLocalized(labelCancel, 101654);
  Extension::SetLocalized(labelChangeName, 100192);
  Extension::SetLocalized(labelDesc, 103136);
  Extension::SetLocalized(labelTitle, 101671);
  UpdateNicknameInput();
  if (input) {
    input->DefaultText(ToLocalize(100700));
    input->OnChange.AddListener([self] {
      if (self) self->UpdateNicknameInput();
    });
    input->validationType(DevKit_::Input_::ValidationType::NickName);
    // Lets the field take 10 + 5 = 15 characters, more than a valid name has, so an overlong name
    // can be typed and shown as too long instead of being cut silently.
    input->MaxCharacterCount(MAX_NAME_LENGTH + 5);
  }
}

void PresetName::OnOpen() {
  PopupContent::OnOpen();
  UpdateNicknameInput();
}

// Puts the hint and the button into one of three states by the UTF-16 length of the raw text: 0 is
// neutral with a grey button, 1 to 10 is green with the grey removed, 11 and more is red with a
// grey button. A character outside the basic plane, such as many emoji, counts as two.
void PresetName::UpdateNicknameInput() {
  const std::string value = input ? input->Value() : std::string();
  const int32_t length = value.empty() ? 0 : DevKit_::Util_::Emoji::Utf16Length(value);
  const Engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
  if (length == 0) {
    if (labelDesc) labelDesc->color = Engine::Color(0.3764706f, 0.52156866f, 0.6392157f, 1.0f);
    Extension::SetLocalized(labelDesc, 103136);
    if (buttonChangeName) buttonChangeName->SetGrayScaler(std::optional<Engine::Color>(grey));
  } else if (length <= MAX_NAME_LENGTH) {
    if (labelDesc) labelDesc->color = Engine::Color(0, 1, 0, 1);
    Extension::SetLocalized(labelDesc, 103134);
    if (buttonChangeName) buttonChangeName->SetGrayScaler(std::optional<Engine::Color>());
  } else {
    if (labelDesc) labelDesc->color = Engine::Color(1, 0, 0, 1);
    Extension::SetLocalized(labelDesc, 103137);
    if (buttonChangeName) buttonChangeName->SetGrayScaler(std::optional<Engine::Color>(grey));
  }
}

// Fills the field with the stored name and binds the save to a copy of the preset, so it must run
// each time the popup is opened for a preset.
void PresetName::SetContent(const CommanderEquipPreset& presetData, int32_t presetCount) {
  if (input) input->SetValue(presetData.preset_name, true);
  Engine::Ref<PresetName> self(this);
  PresetClick(buttonChangeName, [self, presetData, presetCount] {
    if (!self) return;
    // Trailing blanks are dropped only at this point, whereas the length hint counts them: ten
    // letters and a space read as 11 there.
    const std::string name = PresetTrimEnd(self->input ? self->input->Value() : std::string());
    // A rename goes through the general save call, so the pieces, convergence and battery are sent
    // back as they were along with the new name. A piece missing from the preset is passed as
    // nullopt.
    auto call = std::make_shared<W::CommanderEquipPresetSave>(
        presetCount, name, PresetPiece(presetData, "2301"), PresetPiece(presetData, "2302"),
        PresetPiece(presetData, "2303"), PresetPiece(presetData, "2304"), PresetPiece(presetData, "2305"),
        PresetPiece(presetData, "2306"), presetData.convergence, presetData.battery);
    // The toast and the closing are separate callbacks, and both act on success only; after a
    // failure the popup stays open with the typed name.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
        call,
        [](W::CommanderEquipPresetSave& done, const Vantel::Framework::UI::Opening&) {
          if (done.IsSuccess()) PresetToast(103133);
        },
        [self](W::CommanderEquipPresetSave& done) {
          if (done.IsSuccess()) self->Close();
        });
  });
}

// Judges one added character against the text so far. After "Ann" a space is kept; after "Ann " or
// at the very start it is refused. ASCII punctuation is refused, while every code point from 0x80
// up passes, so Hangul and accented letters are accepted.
char32_t PresetName::ValidateNicknameInput(const std::string& text, int32_t, char32_t addedChar) {
  const bool letterOrDigit = (addedChar >= U'0' && addedChar <= U'9') || (addedChar >= U'a' && addedChar <= U'z') ||
                             (addedChar >= U'A' && addedChar <= U'Z') || addedChar >= 0x80;
  if (letterOrDigit) return addedChar;
  if (addedChar == U' ' && !text.empty() && text.back() != ' ') return addedChar;
  return U'\0';
}

// ---- buying the charged slot ----

void BuyPreset::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelPopupName), v(buttonClose), v(labelDescription), v(buttonCancel), v(labelCancelButton), v(buttonConfirm),
      v(labelValue), v(labelConfirmButton);
}

void BuyPreset::InitializePage() {
  PopupContent::InitializePage();
  // Read once at page setup and kept, so the price shown, the balance check and the price sent are
  // the same number.
  _consumeCredit = Table::Manager::game_config.GetInt("COMMANDER_EQUIP_FREESET_3_CREDITS");
  Extension::SetLocalized(labelPopupName, 101671);
  Extension::SetLocalized(labelDescription, 103457);
  Extension::SetLocalized(labelCancelButton, 101654);
  Extension::SetLocalized(labelConfirmButton, 101656);
  Engine::Ref<BuyPreset> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  PresetClick(buttonClose, close);
  PresetClick(buttonCancel, close);
  PresetClick(buttonConfirm, [self] {
    if (self) self->OnClickConfirm();
  });
}

// Writes the price and its colour at each opening rather than at setup, as the popup may be opened
// again after the balance has changed.
void BuyPreset::OnOpen() {
  PopupContent::OnOpen();
  ExtensionUILabel::SetPriceText<PaymentGold>(labelValue, _consumeCredit);
  ExtensionUILabel::SetPriceTextColor<PaymentGold>(labelValue, _consumeCredit);
}

// Drops the stored action so that nothing it captured is kept, and so that a later opening cannot
// run the action of an earlier one.
void BuyPreset::OnClose() {
  PopupContent::OnClose();
  _onFailed = nullptr;
}

// Has to follow the opening of the popup, since closing clears the action given here.
void BuyPreset::SetContent(int32_t presetCount, std::function<void()> onFailed) {
  _presetCount = presetCount;
  _onFailed = std::move(onFailed);
}

// Takes one of two ways. Without enough gold it offers the store and keeps this popup open; with
// enough it closes first and then sends the purchase.
void BuyPreset::OnClickConfirm() {
  Engine::Ref<BuyPreset> self(this);
  const auto cash = Data::Manager::Common::Cash();
  // A missing cash record is treated like too little gold, so no purchase is sent without a known
  // balance.
  if (!cash || !cash->IsEnough(_consumeCredit)) {
    // The store's Yes closes every popup (this one too, which drops the
    // failure action) before it answers: the action is taken now.
    UI_::OpenInduceGoldStorePopup([self, onFailed = _onFailed](Result result) {
      // Any answer but Yes leaves this popup and the list behind it as they were.
      if (result != Result::Yes) return;
      if (onFailed) onFailed();
      // The reference is tested again because the popup may already be gone by the time the answer
      // comes.
      if (self) self->Close();
    });
    return;
  }
  // Taken into a local before Close, so that the request does not read the popup's fields once it
  // has been closed.
  const int32_t price = _consumeCredit;
  Close();
  // No result handler is attached: a purchase shows up when the equipment event makes the list
  // refresh and find key "3".
  Net::Web::Manager::Send(std::make_shared<W::CommanderEquipPresetOpenChargedSlot>(std::string(), price),
                          LockType::Delayed);
}

}  // namespace Zov::Scene::Ui::Content::Commander
