#pragma once
// A popup that asks the player for one free text: a title, a caption over an
// input field, the field and one centre button. The caller sets it up with
// chained builders and receives the typed text in a callback; the popup does
// no checks of its own (the field limits the length, the caller checks and
// sends the text).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMain {

class UiPopupTextInput : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMain.UiPopupTextInput";
  using OnClick = std::function<void(const std::string&)>;

  UiPopupTextInput() = default;
  UiPopupTextInput(const UiPopupTextInput& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelContentTitle;
  Engine::Ref<DevKit_::Input_::ElementInput> inputContent;
  Engine::Ref<Widgets::Label> labelContent;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCenter;
  Engine::Ref<Widgets::Label> labelCenter;

  UiPopupTextInput& SetAutoClose(bool is_auto_close);
  UiPopupTextInput& SetTitle(const std::string& text);
  UiPopupTextInput& SetContentTitle(const std::string& text);
  // Shown in the content label only: the input's value stays as it is, so
  // the callback never receives this text unless the player types it.
  UiPopupTextInput& SetContentFirstText(const std::string& text);
  UiPopupTextInput& SetContentLimit(int32_t limit);
  UiPopupTextInput& SetCenterButtonText(const std::string& text);
  // Replaces the callback.
  UiPopupTextInput& SetOnClickCenterButton(OnClick callback);
  // Adds a callback after those already set.
  void AddOnClickCenterButton(OnClick callback);
  using PopupContent::Close;
  void Close(bool is_close);

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickCenter();

  bool _isAutoClose = false;
  OnClick _onClickCenterButton;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMain
