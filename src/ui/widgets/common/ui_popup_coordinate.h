#pragma once
// Two popups in which the player types map coordinates: a general one whose
// caller gives the texts and what the confirmation does with x and y, and the
// galaxy map's go-to popup (a sector id and a cell), whose move button flies
// the field camera to the cell when the sector is known and the cell lies in
// it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/vector2int.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
}  // namespace Widgets
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Button_ {
class ElementButton;
}
class XUILabel;
class XUIButton;

namespace Zov::Scene::Ui::Content::Popup {

// A 32-bit integer written in decimal (blanks around it and a sign allowed),
// none for any other text or a number out of range.
std::optional<int32_t> ParseCoordinate(std::string_view text);

class UiPopupCoordinate : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCoordinate";

  UiPopupCoordinate() = default;
  UiPopupCoordinate(const UiPopupCoordinate&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<DevKit_::Input_::ElementInput> inputX;
  Engine::Ref<DevKit_::Input_::ElementInput> inputY;
  Engine::Ref<Widgets::Button> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  // The caller checks the range of what `onConfirm` is given.
  void SetContent(const std::string& title, const std::string& desc, const std::string& confirm,
                  std::function<void(int32_t x, int32_t y)> onConfirm);

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnConfirm(const std::function<void(int32_t, int32_t)>& onConfirm);
};

class UiPopupCoordinationInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCoordinationInfo";
  static constexpr int32_t kTextTitle = 103044;
  static constexpr int32_t kTextServerName = 101280;
  static constexpr int32_t kTextServer = 101595;
  static constexpr int32_t kTextCoordInfo = 100019;
  static constexpr int32_t kTextMove = 101854;
  static constexpr int32_t kTextInvalid = 100950;
  static constexpr float kMoveDuration = 1.0f;

  UiPopupCoordinationInfo() = default;
  UiPopupCoordinationInfo(const UiPopupCoordinationInfo&) = default;

  Engine::Ref<XUILabel> LabelTitle;
  Engine::Ref<XUILabel> LabelStaticServerName;
  Engine::Ref<XUILabel> LabelStaticNotice;
  Engine::Ref<XUILabel> LabelNotice;
  Engine::Ref<XUILabel> LabelStaticServer;
  Engine::Ref<XUILabel> LabelStaticCoordInfo;
  Engine::Ref<DevKit_::Input_::ElementInput> InputServer;
  Engine::Ref<DevKit_::Input_::ElementInput> InputCoordX;
  Engine::Ref<DevKit_::Input_::ElementInput> InputCoordY;
  Engine::Ref<XUIButton> BtnClose;
  Engine::Ref<DevKit_::Button_::ElementButton> BtnMove;
  Engine::Ref<Widgets::Label> labelMove;

  void SetContents(int32_t serverID, Engine::Vector2Int pos);
  void OnClickMove();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Popup
