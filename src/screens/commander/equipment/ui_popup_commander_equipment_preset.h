#pragma once
// The commander's equipment presets: named, stored sets of equipment put on
// in one step. The list shows preset 1 (always usable) and the charged preset
// 3 (opened once for gold); each row applies, edits or renames its preset.
#include <cstdint>
#include <string>

#include "core/ui/ui_frame.h"
#include "data/records/commander_records.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Zov::Data::Target {
class CommanderEquipment;
}

namespace Zov::Scene::Ui::Content::Commander {

using CommanderEquipPreset = Data::Source::Packet::CommanderEquipPreset;

class UiPopupCommanderEquipmentPresetItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPresetItem";
  UiPopupCommanderEquipmentPresetItem();
  UiPopupCommanderEquipmentPresetItem(const UiPopupCommanderEquipmentPresetItem& other);
  ~UiPopupCommanderEquipmentPresetItem() override;

  Engine::Ref<Widgets::Label> labelPresetName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChange;
  Engine::Ref<Widgets::Label> labelChange;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApply;
  Engine::Ref<Widgets::Label> labelApply;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeName;
  Engine::Ref<Widgets::Label> labelCondition;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMove;
  Engine::Ref<Widgets::Label> labelMove;

  void SetDefaultPresetName(const std::string& name);
  // A usable row for a stored preset and its number.
  void Set(const CommanderEquipPreset& presetData, int32_t presetCount);
  // A locked row: unlocked by the research of a skill_lab key, or for gold (key 0).
  void Set(int32_t labKey, int32_t presetCount);
  bool IsUsable() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::string _defaultPresetName;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> _toggle;
};

class UiPopupCommanderEquipmentPreset : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPreset";
  static constexpr int32_t kTextTitle = 103293;
  static constexpr int32_t kTextConfirm = 101656;
  static constexpr int32_t kTextDefaultName = 103217;

  UiPopupCommanderEquipmentPreset();
  UiPopupCommanderEquipmentPreset(const UiPopupCommanderEquipmentPreset& other);
  ~UiPopupCommanderEquipmentPreset() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Grid> gridPresetList;
  Engine::Ref<UiPopupCommanderEquipmentPresetItem> uiframePreset1;
  Engine::Ref<UiPopupCommanderEquipmentPresetItem> uiframePreset2;
  Engine::Ref<UiPopupCommanderEquipmentPresetItem> uiframePreset3;
  Engine::Ref<UiPopupCommanderEquipmentPresetItem> uiframePreset4;
  Engine::Ref<UiPopupCommanderEquipmentPresetItem> uiframePreset5;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  void SetContent();
  void Refresh();
  void OnChangePreset(const std::shared_ptr<Data::Target::CommanderEquipment>& equipment);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCommanderEquipmentPresetChangeName : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPresetChangeName";
  static constexpr int32_t MAX_NAME_LENGTH = 10;

  UiPopupCommanderEquipmentPresetChangeName() = default;
  UiPopupCommanderEquipmentPresetChangeName(const UiPopupCommanderEquipmentPresetChangeName&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancel;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChangeName;
  Engine::Ref<Widgets::Label> labelChangeName;

  void SetContent(const CommanderEquipPreset& presetData, int32_t presetCount);
  void UpdateNicknameInput();
  // A letter or digit is kept, a single space after text is kept, anything else refused ('\0').
  static char32_t ValidateNicknameInput(const std::string& text, int32_t charIndex, char32_t addedChar);

  void InitializePage() override;
  // The description and the button follow the name field as it opens (the
  // field is set back as the popup is handed out, without a change heard).
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupCommanderBuyEquipPreset : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderBuyEquipPreset";

  UiPopupCommanderBuyEquipPreset() = default;
  UiPopupCommanderBuyEquipPreset(const UiPopupCommanderBuyEquipPreset&) = default;

  Engine::Ref<Widgets::Label> labelPopupName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCancel;
  Engine::Ref<Widgets::Label> labelCancelButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Label> labelConfirmButton;

  void SetContent(int32_t presetCount, std::function<void()> onFailed);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickConfirm();
  int32_t _consumeCredit = 0;
  int32_t _presetCount = 0;
  std::function<void()> _onFailed;
};

}  // namespace Zov::Scene::Ui::Content::Commander
