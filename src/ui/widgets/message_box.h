#pragma once
// The general-purpose modal box: a title, a message, optionally embedded
// content and a "don't show again" check box, and the buttons each use
// chooses (OK or Yes, Cancel, a use-gold button with its cost, a use-item
// button, and on a second row a shortcut to the package store). It answers
// exactly one Result per opening.
//
// Every opening follows one order: open the popup, Init, any setters (each
// returns the box), then Complete with the title, the message and the
// caller's callback. Answers: OK → Ok (SetOk) / Yes (SetYes) / the given
// result (SetOkResult); Cancel → No; gold and use-item → Yes; the close
// button, the back key and the background → Closed; the package button gives
// none of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_seam.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets

namespace DevKit_::Toggle_ {
class ElementToggle;
}

namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Popup {

class MessageBox : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.MessageBox";
  // Default texts of the string table.
  static constexpr int32_t kTextOk = 101656;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextUseGold = 101668;

  MessageBox() = default;
  // A clone keeps its elements (the template's) and no callbacks.
  MessageBox(const MessageBox& other);

  // The elements, bound from the template under these names.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Table> tableContents;
  Engine::Ref<Widgets::Label> labelMessage;
  Engine::Ref<Widgets::Widget> widgetContent;
  Engine::Ref<Widgets::Widget> widgetNotShowToday;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleNotShowToday;
  Engine::Ref<Widgets::Label> labelNotShowToday;
  Engine::Ref<Widgets::Widget> widgetButtons;
  Engine::Ref<Widgets::Table> tableButtons;
  std::vector<Engine::Ref<Widgets::Widget>> widgetGridButtons;  // row 0: OK, Cancel, gold, use-item; row 1: package
  std::vector<Engine::Ref<Widgets::Grid>> gridButtons;
  Engine::Ref<Widgets::Button> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonOk;
  Engine::Ref<Widgets::Label> labelOk;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGold;
  Engine::Ref<Widgets::Sprite> spriteIconGold;
  Engine::Ref<Widgets::Grid> gridGold;
  Engine::Ref<Widgets::Label> labelUseGold;
  Engine::Ref<Widgets::Label> labelGoldCount;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUseItem;
  Engine::Ref<Widgets::Label> labelUseItem;
  Engine::Ref<Widgets::Label> labelItemCount;
  Engine::Ref<Widgets::Sprite> spriteIconItem;
  Engine::Ref<Widgets::Button> buttonShortcutPackage;
  Engine::Ref<Widgets::Label> labelShortcutPackage;

  // Resets the box for a new use: no callbacks; content, check box, both
  // button rows and every button hidden, their click sounds back to 0.
  // Title, message and button labels stay until set again.
  Engine::Ref<MessageBox> Init();
  Engine::Ref<MessageBox> SetOk(const std::string& ok = "", int okAudioKey = 0);
  Engine::Ref<MessageBox> SetYes(const std::string& yes = "", int yesAudioKey = 0);
  Engine::Ref<MessageBox> SetOkResult(const std::string& ok, int okAudioKey, Result result);
  Engine::Ref<MessageBox> SetCancel(const std::string& cancel = "", int cancelAudioKey = 0);
  // The cost in thousands and, when the player's gold is short, in the
  // not-enough colour.
  Engine::Ref<MessageBox> SetUseGold(int64_t currency = 0, const std::string& use = "", bool isUseGoldLabel = true);
  Engine::Ref<MessageBox> SetUseItem(const std::string& itemId, const std::string& text, int32_t useCount);
  Engine::Ref<MessageBox> SetOpenPackage();
  Engine::Ref<MessageBox> SetCheckBox(bool isDefaultToggle, const std::string& msg, std::function<void(bool)> onToggle,
                                      std::function<void(bool, Result)> onResultToggle);
  // Embeds the node in the content holder (the caller keeps it); none: nothing.
  Engine::Ref<MessageBox> AddContent(const Engine::Ref<Engine::SceneObject>& contentRoot);

  bool IsShowUseLabelInGoldButton() const;
  void IsShowUseLabelInGoldButton(bool value);
  void SetOkUseGraysacle(bool grayscale);

  // Sets title and message, lays the box out and returns its answer.
  Rx::Observable<Result> ObservableComplete(const std::string& title, const std::string& message);
  // The same, with the caller's callback; an earlier pending Complete's
  // caller gets no answer.
  void Complete(const std::string& title, const std::string& message, ResultCallback callback = nullptr);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetRow(size_t row, bool shown);

  std::function<void(bool)> _onToggle;
  std::function<void(bool, Result)> _onResultToggle;
};

}  // namespace Zov::Scene::Ui::Content::Popup
