/*
 * Assembles a message box from optional parts and delivers its answer. Init hides the optional
 * parts and drops the toggle callbacks, the setters show what the caller wants, and
 * ObservableComplete or Complete comes last, because it lays out whatever is visible by then. The
 * buttons answer through OnReceiveEvent; Complete subscribes to the result stream and passes the
 * answer first to the checkbox's result callback, then to the caller's. The setters return the box
 * itself so that calls can be chained. `_disposableOnClose` holds the one wait that Complete keeps
 * at a time.
 */
#include "ui/widgets/message_box.h"

#include "platform/widgets/template_state.h"

#include <algorithm>

#include "core/ui/ui_frame_extension.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_utility.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/kit/element_toggle.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {

// Evaluated for its side effect during static initialization. The two button-row fields hold
// several elements under one name; the others are single references.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<MessageBox>(MessageBox::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &MessageBox::buttonClose)
      .Field("labelTitle", &MessageBox::labelTitle)
      .Field("tableContents", &MessageBox::tableContents)
      .Field("labelMessage", &MessageBox::labelMessage)
      .Field("widgetContent", &MessageBox::widgetContent)
      .Field("widgetNotShowToday", &MessageBox::widgetNotShowToday)
      .Field("toggleNotShowToday", &MessageBox::toggleNotShowToday)
      .Field("labelNotShowToday", &MessageBox::labelNotShowToday)
      .Field("widgetButtons", &MessageBox::widgetButtons)
      .Field("tableButtons", &MessageBox::tableButtons)
      .Field("widgetGridButtons", &MessageBox::widgetGridButtons)
      .Field("gridButtons", &MessageBox::gridButtons)
      .Field("buttonCancel", &MessageBox::buttonCancel)
      .Field("labelCancel", &MessageBox::labelCancel)
      .Field("buttonOk", &MessageBox::buttonOk)
      .Field("labelOk", &MessageBox::labelOk)
      .Field("buttonGold", &MessageBox::buttonGold)
      .Field("spriteIconGold", &MessageBox::spriteIconGold)
      .Field("gridGold", &MessageBox::gridGold)
      .Field("labelUseGold", &MessageBox::labelUseGold)
      .Field("labelGoldCount", &MessageBox::labelGoldCount)
      .Field("buttonUseItem", &MessageBox::buttonUseItem)
      .Field("labelUseItem", &MessageBox::labelUseItem)
      .Field("labelItemCount", &MessageBox::labelItemCount)
      .Field("spriteIconItem", &MessageBox::spriteIconItem)
      .Field("buttonShortcutPackage", &MessageBox::buttonShortcutPackage)
      .Field("labelShortcutPackage", &MessageBox::labelShortcutPackage);
  return true;
}();

using Vantel::Framework::Extension::SetShown;

using Zov::Scene::Ui::Extension::SetText;

// Lets callers pass an empty string for the standard wording: SetOk with "" shows the text of
// kTextOk. SetUseItem does not go through here, so an empty text stays empty there.
std::string OrDefault(const std::string& text, int32_t id) { return text.empty() ? Zov::Extension::ToLocalize(id) : text; }

}  // namespace

// Copies the element references but not `_onToggle`, `_onResultToggle` or `_disposableOnClose`, so
// a clone does not answer to the template's callers.
MessageBox::MessageBox(const MessageBox& other)
    : PopupContent(other),
      buttonClose(other.buttonClose),
      labelTitle(other.labelTitle),
      tableContents(other.tableContents),
      labelMessage(other.labelMessage),
      widgetContent(other.widgetContent),
      widgetNotShowToday(other.widgetNotShowToday),
      toggleNotShowToday(other.toggleNotShowToday),
      labelNotShowToday(other.labelNotShowToday),
      widgetButtons(other.widgetButtons),
      tableButtons(other.tableButtons),
      widgetGridButtons(other.widgetGridButtons),
      gridButtons(other.gridButtons),
      buttonCancel(other.buttonCancel),
      labelCancel(other.labelCancel),
      buttonOk(other.buttonOk),
      labelOk(other.labelOk),
      buttonGold(other.buttonGold),
      spriteIconGold(other.spriteIconGold),
      gridGold(other.gridGold),
      labelUseGold(other.labelUseGold),
      labelGoldCount(other.labelGoldCount),
      buttonUseItem(other.buttonUseItem),
      labelUseItem(other.labelUseItem),
      labelItemCount(other.labelItemCount),
      spriteIconItem(other.spriteIconItem),
      buttonShortcutPackage(other.buttonShortcutPackage),
      labelShortcutPackage(other.labelShortcutPackage) {}

void MessageBox::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(tableContents);
  v(labelMessage);
  v(widgetContent);
  v(widgetNotShowToday);
  v(toggleNotShowToday);
  v(labelNotShowToday);
  v(widgetButtons);
  v(tableButtons);
  // These two hold several references, so their elements are visited one by one.
  for (auto& w : widgetGridButtons) v(w);
  for (auto& g : gridButtons) v(g);
  v(buttonCancel);
  v(labelCancel);
  v(buttonOk);
  v(labelOk);
  v(buttonGold);
  v(spriteIconGold);
  v(gridGold);
  v(labelUseGold);
  v(labelGoldCount);
  v(buttonUseItem);
  v(labelUseItem);
  v(labelItemCount);
  v(spriteIconItem);
  v(buttonShortcutPackage);
  v(labelShortcutPackage);
}

void MessageBox::InitializePage() {
  PopupContent::InitializePage();
  if (toggleNotShowToday) {
    // Added once, and looks up `_onToggle` at the moment of the change. SetCheckBox can therefore
    // swap the callback for each question without adding listeners.
    toggleNotShowToday->OnToggleChange.AddListener([this](bool on) {
      if (_onToggle) _onToggle(on);
    });
  }
  // The fixed buttons answer through the popup; the OK button is wired by
  // its setter. The package button has no action of the box's own. Each
  // button's sound event plays its click sound (a setter's key, or 0: the
  // button's own).
  auto wire = [](const Engine::Ref<Widgets::Button>& button, std::function<void()> action) {
    // A template may lack a button; its wiring is then skipped.
    if (!button) return;
    button->onClick.Set(std::move(action));
  };
  wire(buttonClose, [this] { Close(); });
  wire(buttonCancel, [this] { OnReceiveEvent(Result::No); });
  // Gold and item both answer Yes, so a caller that shows the two together can't tell from the
  // Result which was pressed.
  wire(buttonGold, [this] { OnReceiveEvent(Result::Yes); });
  wire(buttonUseItem, [this] { OnReceiveEvent(Result::Yes); });
}

// Row 0 goes with the answer buttons, row 1 with the package shortcut. A row beyond those the
// template supplies is ignored.
void MessageBox::SetRow(size_t row, bool shown) {
  if (row < widgetGridButtons.size()) SetShown(widgetGridButtons[row], shown);
}

// Has to come before the setters: they show their parts and never hide another's, so without it a
// reused box would still show the buttons of its last question. Title, message and button texts
// are not reset here.
Engine::Ref<MessageBox> MessageBox::Init() {
  _onToggle = nullptr;
  _onResultToggle = nullptr;
  SetShown(widgetContent, false);
  SetShown(widgetNotShowToday, false);
  SetRow(0, false);
  SetRow(1, false);
  for (const auto& b : std::initializer_list<Engine::Ref<Widgets::Button>>{buttonOk, buttonCancel, buttonGold, buttonUseItem,
                                                                          buttonShortcutPackage}) {
    SetShown(b, false);
    // The setters skip a sound key of 0, so a key from the previous question would live on without
    // this reset.
    Zov::Scene::Ui::Extension::SetCustomUISound(b, 0);
  }
  return Engine::Ref<MessageBox>(this);
}

// SetOk and SetYes share one button. If both are called, the later one decides its text and its
// Result.
Engine::Ref<MessageBox> MessageBox::SetOk(const std::string& ok, int okAudioKey) {
  return SetOkResult(ok, okAudioKey, Result::Ok);
}

Engine::Ref<MessageBox> MessageBox::SetYes(const std::string& yes, int yesAudioKey) {
  return SetOkResult(yes, yesAudioKey, Result::Yes);
}

Engine::Ref<MessageBox> MessageBox::SetOkResult(const std::string& ok, int okAudioKey, Result result) {
  SetText(labelOk, OrDefault(ok, kTextOk));
  // A key of 0 leaves the sound as Init set it.
  if (okAudioKey != 0) Zov::Scene::Ui::Extension::SetCustomUISound(buttonOk, okAudioKey);
  if (buttonOk) {
    SetShown(buttonOk, true);
    // The result is bound on each call, which is why this button is wired here and not in
    // InitializePage: a box that answered Ok last time may have to answer Yes now.
    buttonOk->onClick.Set([this, result] { OnReceiveEvent(result); });
  }
  // Init hid the row as well as the button, so showing the button alone would not be enough.
  SetRow(0, true);
  return Engine::Ref<MessageBox>(this);
}

// Sets looks and sound only; the press was wired to Result::No in InitializePage.
Engine::Ref<MessageBox> MessageBox::SetCancel(const std::string& cancel, int cancelAudioKey) {
  SetText(labelCancel, OrDefault(cancel, kTextCancel));
  if (cancelAudioKey != 0) Zov::Scene::Ui::Extension::SetCustomUISound(buttonCancel, cancelAudioKey);
  SetShown(buttonCancel, true);
  SetRow(0, true);
  return Engine::Ref<MessageBox>(this);
}

Engine::Ref<MessageBox> MessageBox::SetUseGold(int64_t currency, const std::string& use, bool isUseGoldLabel) {
  SetText(labelUseGold, OrDefault(use, kTextUseGold));
  auto cash = Data::Manager::Common::Cash();
  // Without cash data the player counts as owning 0, so a positive price shows as short. With 1200
  // owned and a `currency` of 1500 the label also takes the not-enough colour. The shortage
  // changes just the label: the button is shown either way, and a Yes says nothing about the
  // balance.
  const int64_t owned = cash ? cash->gold : 0;
  // The need with thousands separators, in the shared colour list's not-enough colour when short.
  constexpr int32_t kCountComma = 1;
  if (labelGoldCount) Zov::Scene::Ui::Extension::SetNeed(labelGoldCount, owned, currency, kCountComma);
  IsShowUseLabelInGoldButton(isUseGoldLabel);
  SetShown(buttonGold, true);
  SetRow(0, true);
  return Engine::Ref<MessageBox>(this);
}

Engine::Ref<MessageBox> MessageBox::SetUseItem(const std::string& itemId, const std::string& text, int32_t useCount) {
  // The id is used directly as the sprite's name, so it must name a sprite the icon can draw.
  if (spriteIconItem) spriteIconItem->spriteName = itemId;
  SetText(labelUseItem, text);
  SetText(labelItemCount, std::to_string(useCount));
  SetShown(buttonUseItem, true);
  SetRow(0, true);
  return Engine::Ref<MessageBox>(this);
}

Engine::Ref<MessageBox> MessageBox::SetOpenPackage() {
  // The shortcut sits in its own row, so it can appear along with the answer buttons or without
  // them.
  SetShown(buttonShortcutPackage, true);
  SetRow(1, true);
  return Engine::Ref<MessageBox>(this);
}

Engine::Ref<MessageBox> MessageBox::SetCheckBox(bool isDefaultToggle, const std::string& msg,
                                                std::function<void(bool)> onToggle,
                                                std::function<void(bool, Result)> onResultToggle) {
  SetShown(widgetNotShowToday, true);
  // The starting state is set before the new `_onToggle` is stored, so that callback hears later
  // changes and not this one.
  if (toggleNotShowToday) toggleNotShowToday->SetToggle(isDefaultToggle, false);
  SetText(labelNotShowToday, msg);
  _onToggle = std::move(onToggle);
  // Differs from `_onToggle`, which runs at each change: this one runs once, with the final state
  // and the Result. The subscription made in Complete is what calls it, so a caller that uses
  // ObservableComplete directly has to read the toggle itself.
  _onResultToggle = std::move(onResultToggle);
  return Engine::Ref<MessageBox>(this);
}

Engine::Ref<MessageBox> MessageBox::AddContent(const Engine::Ref<Engine::SceneObject>& contentRoot) {
  // Without content the area keeps the hidden state Init gave it.
  if (!contentRoot) return Engine::Ref<MessageBox>(this);
  SetShown(widgetContent, true);
  if (widgetContent) {
    Engine::Ref<Engine::Transform> t = contentRoot->transform();
    // The false drops the content's old world placement, and the three resets below put it at the
    // area's origin, unrotated and at scale 1. Otherwise it would keep whatever local offset it
    // was built with.
    t->SetParent(widgetContent->transform(), false);
    t->localPosition(Engine::Vector3(0, 0, 0));
    t->localRotation(Engine::Quaternion::identity());
    t->localScale(Engine::Vector3(1, 1, 1));
  }
  return Engine::Ref<MessageBox>(this);
}

bool MessageBox::IsShowUseLabelInGoldButton() const {
  // Looks at the label's own flag, not its parents', so it can be true while the gold button
  // itself is hidden.
  return labelUseGold && labelUseGold->sceneObject()->activeSelf();
}

void MessageBox::IsShowUseLabelInGoldButton(bool value) {
  SetShown(labelUseGold, value);
  // The grid has to be laid out again because the label's place appears or disappears beside the
  // price.
  if (gridGold) gridGold->Reposition();
}

void MessageBox::SetOkUseGraysacle(bool grayscale) {
  // Covers the buttons that give the positive answer; cancel, close and the package shortcut keep
  // their look.
  for (const auto& b : {buttonOk, buttonGold, buttonUseItem}) {
    if (b) b->SetGrayScaler(grayscale);
  }
}

// Call it after the setters. Texts and layout are applied at the call itself, not when someone
// subscribes, so a part shown later would miss the layout.
Rx::Observable<Result> MessageBox::ObservableComplete(const std::string& title, const std::string& message) {
  // Kept across openings: a box opened again keeps its last title until
  // this sets the new one.
  Widgets::TemplateState::Keep(labelTitle, Widgets::TemplateState::KeepText);
  SetText(labelTitle, title);
  SetText(labelMessage, message);
  // Laid out from the inside out: the button grids, then the table of buttons, then the contents
  // table, so that each outer step works with inner parts already placed.
  for (const auto& g : gridButtons) {
    if (g) g->Reposition();
  }
  if (tableButtons) tableButtons->Reposition();
  if (tableContents) tableContents->Reposition();
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  return ResultStream();
}

// Replaces the wait of an earlier Complete on this box; `callback` may be empty when the answer
// does not matter.
void MessageBox::Complete(const std::string& title, const std::string& message, ResultCallback callback) {
  // An earlier caller still waiting gets no answer.
  _disposableOnClose.Dispose();
  _disposableOnClose = Rx::Disposable();
  Engine::Ref<MessageBox> self(this);
  _disposableOnClose = ObservableComplete(title, message).Subscribe([self, callback](const Result& r) {
    if (!self) return;
    // The question is answered, so later toggle changes must not reach its caller.
    self->_onToggle = nullptr;
    // Emptied before the call, not after: the callback may set up a new checkbox on this same box,
    // and a later reset would wipe the new callback. Without a toggle element it gets false.
    if (auto onResultToggle = std::exchange(self->_onResultToggle, nullptr)) {
      onResultToggle(self->toggleNotShowToday && self->toggleNotShowToday->IsToggle(), r);
    }
    // This answer's wait is over before the callback runs: the callback may
    // ask the same box the next question, whose wait must stay.
    self->_disposableOnClose = Rx::Disposable();
    if (callback) callback(r);
  });
}

}  // namespace Zov::Scene::Ui::Content::Popup
