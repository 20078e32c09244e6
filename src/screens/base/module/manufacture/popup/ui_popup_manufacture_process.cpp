// The parts process popup and its compose and break-down tabs.
#include "screens/base/module/manufacture/popup/ui_popup_manufacture_process.h"

#include <memory>
#include <string>

#include "core/number/number.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/widgets/item_popups/ui_popup_slider.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup {

namespace {

using ProcessPopup = UiPopupManufactureProcess;
using ProcessCompose = UiManufactureProcessCompose;
using ProcessFragment = UiManufactureProcessFragment;
using ProcessRow = Zov::Table::item_baseTableItem;
using Zov::Extension::ToLocalize;
namespace ProcessX = Zov::Scene::Ui::Extension;

constexpr const char* kProcessManufactureNode = "Zov.Shortcut.Node.OpenUiManufacture";
// ProcessBgName appends the grade to this prefix.
constexpr const char* kProcessBgPrefix = "Bg_icontier_";
// This is also the name ProcessBgName gives for grade 1, so an empty place and a grade 1 part
// share one background and differ only in whether the part's sprite is shown.
constexpr const char* kProcessBgEmpty = "Bg_icontier_01";

// Runs at static initialization to register the two tab frames and the popup. The strings are
// separate from the C++ member names and do not follow a rename.
const bool kManufactureProcessTypes = [] {
  Engine::TemplateTypes::Register<ProcessCompose>(ProcessCompose::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeProcessCompose", &ProcessCompose::uiframeProcessCompose)
      .Field("itemResult", &ProcessCompose::itemResult)
      .Field("buttonProcess", &ProcessCompose::buttonProcess)
      .Field("spriteBgIcon", &ProcessCompose::spriteBgIcon)
      .Field("spriteProcess", &ProcessCompose::spriteProcess)
      .Field("itemInventory", &ProcessCompose::itemInventory)
      .Field("labelCount", &ProcessCompose::labelCount)
      .Field("buttonConfirm", &ProcessCompose::buttonConfirm)
      .Field("labelButton", &ProcessCompose::labelButton)
      .Field("labelName", &ProcessCompose::labelName);
  Engine::TemplateTypes::Register<ProcessFragment>(ProcessFragment::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeProcessFragment", &ProcessFragment::uiframeProcessFragment)
      .Field("spriteBgIcon", &ProcessFragment::spriteBgIcon)
      .Field("spriteProcess", &ProcessFragment::spriteProcess)
      .Field("itemInventory", &ProcessFragment::itemInventory)
      .Field("labelCount", &ProcessFragment::labelCount)
      .Field("buttonConfirm", &ProcessFragment::buttonConfirm)
      .Field("labelButton", &ProcessFragment::labelButton)
      .Field("labelName", &ProcessFragment::labelName)
      .Field("labelDesc", &ProcessFragment::labelDesc)
      .Field("itemResult", &ProcessFragment::itemResult);
  Engine::TemplateTypes::Register<ProcessPopup>(ProcessPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelCombineDesc", &ProcessPopup::labelCombineDesc)
      .Field("labelTitle", &ProcessPopup::labelTitle)
      .Field("buttonClose", &ProcessPopup::buttonClose)
      .Field("uiframeProcessCompose", &ProcessPopup::uiframeProcessCompose)
      .Field("uiframeProcessFragment", &ProcessPopup::uiframeProcessFragment)
      .Field("togglegroup", &ProcessPopup::togglegroup)
      .Field("labelTab1On", &ProcessPopup::labelTab1On)
      .Field("labelTab1Off", &ProcessPopup::labelTab1Off)
      .Field("labelTab2On", &ProcessPopup::labelTab2On)
      .Field("labelTab2Off", &ProcessPopup::labelTab2Off);
  return true;
}();

template <class T>
void ProcessShow(const Engine::Ref<T>& part, bool shown) {
  // A reference that is not set is skipped, so callers need not check each widget themselves.
  if (part) part->sceneObject()->SetActive(shown);
}

int32_t ProcessHeldCount(const ProcessRow* row) {
  auto inventory = Data::Manager::Common::Inventory();
  // A null row or an inventory that is not loaded counts as holding none, which lets callers pass
  // a missing grade straight in.
  return row && inventory ? inventory->GetItemCount(row->KEY) : 0;
}

void ProcessSetSpriteName(const Engine::Ref<Widgets::Sprite>& sprite, const std::string& name) {
  if (sprite) sprite->spriteName = name;
}

// The grade is padded to two digits: 3 gives "Bg_icontier_03" and 10 gives "Bg_icontier_10".
std::string ProcessBgName(int32_t grade) { return Zov::Text::FormatValues("{0}{1:00}", kProcessBgPrefix, grade); }

// The grade ladder of the row's part from grade 1 up, each place with the
// player's count; `onClick` (when given) selects the tapped grade.
void ProcessFillLadder(const ProcessRow* row, const std::vector<Engine::Ref<Content::UiItem>>& places,
                       const std::vector<Engine::Ref<Widgets::Label>>& counts,
                       const std::function<void(const ProcessRow*)>& onClick) {
  // The ladder starts at the base grade whatever grade was passed in: for a grade 4 part, place 0
  // shows grade 1 and place 3 shows grade 4.
  const ProcessRow* grade = row ? row->MaterialBaseGradeItem() : nullptr;
  for (size_t i = 0; i < places.size(); ++i) {
    const auto& place = places[i];
    if (place && grade) {
      place->Set(grade->KEY);
      // The tap delivers a key, and the row is looked up again at that moment. The lookup may find
      // nothing, so the callbacks given here check the row for null.
      if (onClick) {
        place->OnClickAction([onClick](int32_t key) { onClick(Zov::Table::Manager::item_base.GetItem(key)); });
      }
    } else if (place) {
      // A grade the table lacks: the place shows no part and selects none,
      // rather than the part it showed last.
      place->ReleaseIcon();
      ProcessX::ClearClickEvent(place->sceneObject()->GetComponent<Widgets::Button>());
    }
    // There may be fewer labels than places. A grade the table lacks shows "0".
    if (i < counts.size()) ProcessX::SetText(counts[i], std::to_string(ProcessHeldCount(grade)));
    // Once the chain of grades ends, the pointer stays null and the remaining places all take the
    // emptying branch.
    grade = grade ? grade->GetNextGradeMaterialItem() : nullptr;
  }
}

// Key 0 stands for no part and gives null without asking the table.
const ProcessRow* ProcessRowOf(int32_t key) { return key ? Zov::Table::Manager::item_base.GetItem(key) : nullptr; }

// The grade a frame shows as its result: its icon and its name in its
// grade's colour; none shows no part and no name.
void ProcessShowResult(const Engine::Ref<Content::UiItem>& item, const Engine::Ref<Widgets::Label>& label,
                       const ProcessRow* row) {
  if (!row) {
    if (item) item->ReleaseIcon();
    ProcessX::SetText(label, "");
    return;
  }
  if (item) item->SetGrade(row->KEY, row->GRADE);
  ProcessX::SetText(label, row->NAME());
  ProcessX::SetColorEquipGrade(label, row->GRADE);
}

// A frame with no grade to select (its part's row, or the grade it falls
// back to, missing; the frame forgets its selection): no result, every
// place empty and without an action, so that nothing of the last selection
// shows or acts.
template <class Frame>
void ProcessSelectNone(Frame& frame, const std::vector<Engine::Ref<DevKit_::Button_::ElementButton>>& places) {
  // Both tab frames carry these members under the same names, which is all the template asks of
  // them.
  ProcessShowResult(frame.itemResult, frame.labelName, nullptr);
  if (frame.buttonConfirm) frame.buttonConfirm->SetGrayScaler(true);
  for (size_t i = 0; i < frame.spriteBgIcon.size(); ++i) {
    if (i < frame.spriteProcess.size()) ProcessShow(frame.spriteProcess[i], false);
    ProcessSetSpriteName(frame.spriteBgIcon[i], kProcessBgEmpty);
    // Only the compose tab passes buttons here. Without this, an empty place would keep the
    // shortcut to production set by an earlier selection.
    if (i < places.size()) ProcessX::ClearClickEvent(places[i]);
  }
}

}  // namespace

// ---- compose ----

const ProcessRow* ProcessCompose::GetCurrentItem() const { return ProcessRowOf(_currentItem); }
// The frames and the popup remember a key, not a row pointer, and resolve it at each use; a key of
// 0 or one the table lacks gives null, which callers have to handle.
const ProcessRow* ProcessFragment::GetCurrentItem() const { return ProcessRowOf(_currentItem); }
const ProcessRow* ProcessPopup::BaseData() const { return ProcessRowOf(_argBaseData); }

// The number of equal parts one compose needs, read from the game config on each call. Confirm
// refuses a value of 0 or less before dividing by it.
int32_t ProcessCompose::ComposeNum() { return Zov::Table::Manager::game_config.GetInt("MAKE_PARTS_COMPOSE_NEED_NUM"); }

void ProcessCompose::Awake() {
  UiFrame::Awake();
  auto self = Engine::Ref<ProcessCompose>(this);
  // Bound once here; what gets composed is whichever grade is selected when the button is tapped.
  ProcessX::SetClickEvent(buttonConfirm, [self] {
    if (self) self->Confirm();
  });
  ProcessX::SetLocalized(labelButton, kTextButton);
}

void ProcessCompose::SetContent(const ProcessRow* row) {
  auto self = Engine::Ref<ProcessCompose>(this);
  ProcessFillLadder(row, itemInventory, labelCount, [self](const ProcessRow* tapped) {
    if (self && tapped) self->SetUpgradeProcess(tapped);
  });
  // The highest grade has nothing above it to become, so the grade below is selected instead: if 6
  // is the highest, opening on 6 selects 5. Passing the highest on would only raise the toast in
  // SetUpgradeProcess and leave the previous selection standing.
  if (row && row->IsMaxGrade()) row = row->GetPrevMaterialGradelItem();
  SetUpgradeProcess(row);
}

// Selects the grade to compose from. Null clears the frame, the highest grade is refused, and any
// other row becomes the current item with its result, button and places redrawn from the count
// held now.
void ProcessCompose::SetUpgradeProcess(const ProcessRow* row) {
  if (!row) {
    _currentItem = 0;
    ProcessSelectNone(*this, buttonProcess);
    return;
  }
  if (row->IsMaxGrade()) {
    // Returning before _currentItem changes keeps the earlier selection, so what the frame shows
    // and what Confirm acts on still agree.
    Zov::UI::ShowToastMessage(ToLocalize(kTextMaxGrade));
    return;
  }
  _currentItem = row->KEY;
  // The result is the grade above, while the places below show the parts being put in.
  ProcessShowResult(itemResult, labelName, row->GetNextGradeMaterialItem());
  const int32_t count = ProcessHeldCount(row);
  // This is only the look of the button; Confirm counts again when it is tapped.
  if (buttonConfirm) buttonConfirm->SetGrayScaler(count < ComposeNum());
  for (size_t i = 0; i < spriteBgIcon.size(); ++i) {
    const auto sprite = i < spriteProcess.size() ? spriteProcess[i] : Engine::Ref<Widgets::Sprite>();
    const auto button = i < buttonProcess.size() ? buttonProcess[i] : Engine::Ref<DevKit_::Button_::ElementButton>();
    // Each held part fills one place: with 3 held and 5 places, places 0 to 2 show the part and 3
    // and 4 stay empty. Holding more than there are places just fills them all.
    if (static_cast<int32_t>(i) < count) {
      ProcessShow(sprite, true);
      ProcessX::SetIconItem(sprite, row->KEY);
      ProcessSetSpriteName(spriteBgIcon[i], ProcessBgName(row->GRADE));
      // The place may have been empty for the last selection and would otherwise still lead to the
      // production page when tapped.
      if (button) ProcessX::ClearClickEvent(button);
    } else {
      ProcessShow(sprite, false);
      ProcessSetSpriteName(spriteBgIcon[i], kProcessBgEmpty);
      // An empty place leads to the production page, where parts are made.
      ProcessX::SetClickEvent(button, [] {
        // The popups, this one included, are closed before the shortcut runs. The handler captures
        // nothing of the frame, so it does not depend on the frame outliving that call.
        Zov::UI_::CloseAllPopUp();
        // The shortcut runner is a function installed from elsewhere and may be empty, so it is
        // tested before the call.
        const auto& run = Data::Local::LocalSeamsOf().RunShortcutNode;
        if (!run) {
          Debug::LogError("LocalSeams.RunShortcutNode is not installed");
          return;
        }
        run(kProcessManufactureNode, false, nullptr);
      });
    }
  }
}

// Checks the selection against the inventory as it is now, then lets the player choose in a slider
// how many times to compose; the request is sent only from the slider's right button.
void ProcessCompose::Confirm() {
  const ProcessRow* current = GetCurrentItem();
  const int32_t need = ComposeNum();
  auto inventory = Data::Manager::Common::Inventory();
  const int32_t count = current && inventory && inventory->HasItem(current->KEY) ? ProcessHeldCount(current) : 0;
  // Past this check need is above 0 and count is at least need, so the division below is valid and
  // the slider's maximum is at least 1.
  if (!current || need <= 0 || count < need) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(kTextTooFew), nullptr);
    return;
  }
  auto slider = Zov::UI_::OpenPopUp<Content::Popup::UiPopupSlider>();
  if (!slider) return;
  const ProcessRow* next = current->GetNextGradeMaterialItem();
  // The slider counts composes, not parts: 17 held with 5 needed gives 17 / 5 = 3, the remainder
  // being dropped, so the range is 1 to 3 and starts at 3.
  const int32_t most = count / need;
  slider->SetAutoClose(true)->SetLabelTitle(ToLocalize(kTextSliderTitle));
  if (next) slider->SetLabelItem(*next);
  slider->SetLabelContents(ToLocalize(kTextSliderContents))
      ->SetButtonLeftLabel(ToLocalize(101654))
      ->SetButtonRightText(ToLocalize(101656))
      ->SetSliderContentsMinMaxValue(1, most)
      ->SetSliderContentsValue(most)
      ->AddOnButtonLeftClick([](int32_t) { Zov::UI_::ClosePopUp<Content::Popup::UiPopupSlider>(); })
      ->AddOnButtonRightClick([key = current->KEY, name = current->NAME(), owner = Engine::Ref<Engine::Component>(this)](int32_t value) {
        // What was made is told whatever is open; a refused compose made
        // nothing: only the slider goes.
        using Call = Net::Web::Protocol::ManufactureCompose;
        // The key and name were copied when the slider was opened, so choosing another grade in
        // the frame afterwards does not alter this request. The value sent is the number of
        // composes.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
            std::make_shared<Call>(std::to_string(key), value),
            [name, value](Call& call, const Vantel::Framework::UI::Opening&) {
              if (call.IsSuccess()) Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextDone), name, value));
            },
            [](Call&) { Zov::UI_::ClosePopUp<Content::Popup::UiPopupSlider>(); });
      });
}

void ProcessCompose::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeProcessCompose);
  v(itemResult);
  // The lists are visited entry by entry, because the visitor takes single references.
  for (auto& r : buttonProcess) v(r);
  for (auto& r : spriteBgIcon) v(r);
  for (auto& r : spriteProcess) v(r);
  for (auto& r : itemInventory) v(r);
  for (auto& r : labelCount) v(r);
  v(buttonConfirm);
  v(labelButton);
  v(labelName);
}

// ---- break down ----

void ProcessFragment::Awake() {
  UiFrame::Awake();
  auto self = Engine::Ref<ProcessFragment>(this);
  ProcessX::SetClickEvent(buttonConfirm, [self] {
    if (self) self->Confirm();
  });
  ProcessX::SetLocalized(labelButton, kTextButton);
  ProcessX::SetLocalized(labelDesc, kTextDesc);
}

void ProcessFragment::SetContent(const ProcessRow* row) {
  auto self = Engine::Ref<ProcessFragment>(this);
  ProcessFillLadder(row, itemInventory, labelCount, [self](const ProcessRow* tapped) {
    if (self && tapped) self->SetUpgradeProcess(tapped);
  });
  // The mirror of the compose tab: the lowest grade cannot be broken down, so opening on grade 1
  // selects grade 2. If there is no next grade the row becomes null and the frame is cleared.
  if (row && row->IsMinGrade()) row = row->GetNextGradeMaterialItem();
  SetUpgradeProcess(row);
}

void ProcessFragment::SetUpgradeProcess(const ProcessRow* row) {
  if (!row) {
    _currentItem = 0;
    // The list is empty because this tab's places have no buttons whose actions would need
    // clearing.
    ProcessSelectNone(*this, {});
    return;
  }
  if (row->IsMinGrade()) {
    // As in the compose tab, a refused grade leaves the current selection and its display
    // untouched.
    Zov::UI::ShowToastMessage(ToLocalize(kTextMinGrade));
    return;
  }
  _currentItem = row->KEY;
  const int32_t count = ProcessHeldCount(row);
  // A single part is enough to break down, so no config number is involved here.
  if (buttonConfirm) buttonConfirm->SetGrayScaler(count < 1);
  // Here the result item is the selected part itself, and the places show what it turns into: with
  // grade 4 selected, they show grade 3.
  ProcessShowResult(itemResult, labelName, row);
  const ProcessRow* lower = row->GetPrevMaterialGradelItem();
  for (size_t i = 0; i < spriteBgIcon.size(); ++i) {
    const auto sprite = i < spriteProcess.size() ? spriteProcess[i] : Engine::Ref<Widgets::Sprite>();
    // The places are not a count as they are in the compose tab. Holding 1 or 20 fills them all
    // with the lower grade; holding none, or having no lower grade, empties them all.
    if (count != 0 && lower) {
      ProcessShow(sprite, true);
      ProcessX::SetIconItem(sprite, lower->KEY);
      ProcessSetSpriteName(spriteBgIcon[i], ProcessBgName(lower->GRADE));
    } else {
      ProcessShow(sprite, false);
      ProcessSetSpriteName(spriteBgIcon[i], kProcessBgEmpty);
    }
  }
}

// Follows the same path as the compose tab's Confirm, but the slider counts single parts.
void ProcessFragment::Confirm() {
  const ProcessRow* current = GetCurrentItem();
  auto inventory = Data::Manager::Common::Inventory();
  const int32_t count = current && inventory && inventory->HasItem(current->KEY) ? ProcessHeldCount(current) : 0;
  // Past this point count is at least 1, so the slider's range of 1 to count is valid.
  if (!current || count <= 0) {
    Zov::UI::OpenMessageBoxOk(ToLocalize(101671), ToLocalize(UiManufactureProcessCompose::kTextTooFew), nullptr);
    return;
  }
  auto slider = Zov::UI_::OpenPopUp<Content::Popup::UiPopupSlider>();
  if (!slider) return;
  // The slider starts at 1, not at the maximum as when composing, so breaking down the whole stock
  // has to be chosen on purpose.
  slider->SetAutoClose(true)
      ->SetLabelTitle(ToLocalize(kTextSliderTitle))
      ->SetLabelItem(*current)
      ->SetLabelContents(ToLocalize(kTextSliderContents))
      ->SetButtonLeftLabel(ToLocalize(101654))
      ->SetButtonRightText(ToLocalize(101656))
      ->SetSliderContentsMinMaxValue(1, count)
      ->SetSliderContentsValue(1)
      ->AddOnButtonLeftClick([](int32_t) { Zov::UI_::ClosePopUp<Content::Popup::UiPopupSlider>(); })
      ->AddOnButtonRightClick([key = current->KEY, lowerKey = current->KEY - 1, owner = Engine::Ref<Engine::Component>(this)](int32_t value) {
        // Used only for the name in the toast. It relies on neighbouring grades of a part having
        // consecutive keys, so that key 1004 yields 1003; if no such row exists the name is left
        // empty. The request itself carries the key of the part being broken down.
        const ProcessRow* lower = ProcessRowOf(lowerKey);
        const std::string name = lower ? lower->NAME() : std::string();
        // What came of it is told whatever is open; a refused break-down
        // gave nothing: only the slider goes.
        using Call = Net::Web::Protocol::ManufactureDissolve;
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
            std::make_shared<Call>(std::to_string(key), value),
            [name, value](Call& call, const Vantel::Framework::UI::Opening&) {
              // The count is the player's holding: its yield is counted in 64 bits.
              if (call.IsSuccess())
                Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextDone), name,
                                                            Zov::Number::Multiply(value, kPartsPerBreakDown)));
            },
            [](Call&) { Zov::UI_::ClosePopUp<Content::Popup::UiPopupSlider>(); });
      });
}

void ProcessFragment::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeProcessFragment);
  for (auto& r : spriteBgIcon) v(r);
  for (auto& r : spriteProcess) v(r);
  for (auto& r : itemInventory) v(r);
  for (auto& r : labelCount) v(r);
  v(buttonConfirm);
  v(labelButton);
  v(labelName);
  v(labelDesc);
  v(itemResult);
}

// ---- popup ----

void ProcessPopup::InitializePage() {
  PopupContent::InitializePage();
  auto self = Engine::Ref<ProcessPopup>(this);
  ProcessX::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  // The tabs are switched only through this callback, whether the player taps one or SetContent
  // runs the change by code.
  if (togglegroup) {
    togglegroup->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnTabChange(index);
    });
  }
  ProcessX::SetLocalized(labelTitle, kTextTitle);
  // BindEvent is given the popup as its UiFrame base, while the handlers capture the popup's own
  // type to reach its methods.
  auto frame = Engine::Ref<Vantel::Framework::UI::UiFrame>(this);
  EventHandlerExtensions::BindEvent<Data::Target::ManufactureData>(
      frame,
      [self](const auto&) {
        if (self) self->OnUpdateManufactureData();
      },
      EventBind::OpenAndClose);
  // After a compose or a break-down the confirm callbacks only show a toast and close the slider;
  // the new counts reach both tabs through this binding.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      frame,
      [self](const auto&) {
        if (self) self->OnUpdateHeroInventory();
      },
      EventBind::OpenAndClose);
  ProcessX::SetLocalized(labelTab1On, kTextTabCompose);
  ProcessX::SetLocalized(labelTab1Off, kTextTabCompose);
  ProcessX::SetLocalized(labelTab2On, kTextTabFragment);
  ProcessX::SetLocalized(labelTab2Off, kTextTabFragment);
}

void ProcessPopup::SetContent(const ProcessRow* row) {
  // The key has to be stored before a tab is opened, because opening a tab reads it back through
  // BaseData.
  _argBaseData = row ? row->KEY : 0;
  // A grade 6 part opens on the break-down tab (1); other grades, and a null row, choose the
  // compose tab (0).
  const int tab = row && row->GRADE == 6 ? 1 : 0;
  if (togglegroup) {
    togglegroup->Select(tab, true);
    // Selecting by code raises no change; the tab is opened either way.
    togglegroup->ExecuteOnToggleChange(tab, true);
  } else {
    // Without a toggle group nothing would raise the change, so the tab is opened directly.
    OnTabChange(tab);
  }
}

void ProcessPopup::OnTabChange(int index) {
  // Index 0 is the compose tab; every other index opens the break-down tab.
  if (index == 0) {
    OpenProcessCompose();
  } else {
    OpenProcessFragment();
  }
}

void ProcessPopup::OpenProcessCompose() {
  const ProcessRow* base = BaseData();
  if (!base) return;
  ProcessX::SetLocalized(labelCombineDesc, kTextDescCompose);
  ProcessShow(uiframeProcessCompose, true);
  ProcessShow(uiframeProcessFragment, false);
  // Only the tab being opened is filled here. The other one is filled when it is opened in turn or
  // when an inventory event arrives.
  if (uiframeProcessCompose) uiframeProcessCompose->SetContent(base);
}

void ProcessPopup::OpenProcessFragment() {
  const ProcessRow* base = BaseData();
  if (!base) return;
  ProcessX::SetLocalized(labelCombineDesc, kTextDescFragment);
  ProcessShow(uiframeProcessCompose, false);
  ProcessShow(uiframeProcessFragment, true);
  if (uiframeProcessFragment) uiframeProcessFragment->SetContent(base);
}

// A change in the manufacture data is handled exactly like one in the inventory, by refilling both
// tabs.
void ProcessPopup::OnUpdateManufactureData() { OnUpdateHeroInventory(); }

// Every change brings both tabs back to the popup's own part.
void ProcessPopup::OnUpdateHeroInventory() {
  // The base may be null here and is passed on as it is: SetContent then empties the ladder and
  // clears the selection. With a base of grade 3, a player who had tapped grade 5 is back on grade
  // 3 after the change. The hidden tab is refilled too, so its counts are current when it is
  // shown.
  const ProcessRow* base = BaseData();
  if (uiframeProcessCompose) uiframeProcessCompose->SetContent(base);
  if (uiframeProcessFragment) uiframeProcessFragment->SetContent(base);
}

void ProcessPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelCombineDesc);
  v(labelTitle);
  v(buttonClose);
  v(uiframeProcessCompose);
  v(uiframeProcessFragment);
  v(togglegroup);
  // The four tab labels are visited through their addresses, so the visitor gets the members
  // themselves and not copies.
  for (auto* r : {&labelTab1On, &labelTab1Off, &labelTab2On, &labelTab2Off}) v(*r);
}

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup
