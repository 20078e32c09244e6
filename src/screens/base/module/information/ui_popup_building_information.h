/*
 * Declares a popup that shows one module and offers actions on it. A module comes in through
 * SetModuleId or SetContent, later changes come in through OnUpdateModuleData, and the two Refresh
 * methods redraw the values and the buttons separately. The private click handlers cover
 * cancelling a task, demolishing and moving. They share the state at the end of the class: the
 * parsed information, the module's data, the callback and the bound id. The widget references are
 * public, while that state can be read from outside just through the two accessors.
 */
#pragma once
// The building information popup of a module's information command: the
// module's name, level and description over its values level by level, and
// at most one action below them: cancel the module's running upgrade,
// demolition or research; or, for an idle mine, demolish or move it.
// Open it as a popup and call SetModuleId (or hand it the module as content).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/framework/popup_content.h"

namespace Widgets {
// Forward declarations suffice because the header merely names these types inside references. Code
// that calls into a widget has to include the widget's own header.
class Button;
class Label;
}  // namespace Widgets
namespace Zov::Data::Target {
class ModuleData;
}

namespace Zov::Scene::Ui::Content::Module::Information {

class StructureBuildingInformation;
class UiFrameScrollViewLevel;
class UiFrameScrollViewTitle;
class UiFrameScrollViewValue;
class UiFrameScrollViewItmeLevel;
class UiFrameScrollViewItmeTitle;

class UiPopupBuildingInformation : public Zov::Scene::Ui::PopupContent {
 public:
  // The namespace and class name spelled out as text. Renaming the class in C++ leaves this string
  // as it was, so the two have to be changed together.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Information.UiPopupBuildingInformation";
  // The integer constants are text numbers, so the wording itself is not found in this header; a
  // different sentence means a different number.
  static constexpr int32_t kTextTitle = 101674;
  static constexpr int32_t kTextDetailTitle = 103027;
  static constexpr int32_t kTextLevel = 103194;
  static constexpr int32_t kTextEmpty = 100292;
  static constexpr int32_t kTextDemolish = 104647;
  static constexpr int32_t kTextMove = 101854;
  static constexpr int32_t kTextCancelUpgrade = 100305;
  static constexpr int32_t kTextCancelDemolition = 104648;
  static constexpr int32_t kTextCancelResearch = 100590;
  static constexpr int32_t kTextCancelConfirm = 101252;
  static constexpr int32_t kTextQueuesBusy = 101958;
  static constexpr int32_t kTextDemolishTitle = 101671;
  static constexpr int32_t kTextDemolishConfirm = 104649;
  static constexpr int32_t kTextYes = 101656;
  static constexpr int32_t kTextNo = 101654;
  // A finished sentence rather than a number like the ids above, so a change of wording is made
  // right here.
  static constexpr const char* kTextCannotMove = "This mine cannot be moved while it is busy.";
  // Refers to the other screen by its class name as text, which spares this header an include or a
  // declaration of that class.
  static constexpr const char* kMineMove = "Zov.Scene.Ui.Content.Lobby.UiLobbyMineMove";

  // The parsers of the module types, one per type (the mines one per resource).
  class ParseInformationCommandcenter;
  // As nested classes the parsers are members of the popup, so their definitions may use its
  // private names. Nothing here needs their size, so they can be defined in a source file.
  class ParseInformationExchange;
  class ParseInformationShipresearch;
  class ParseInformationMaintenance;
  class ParseInformationStorage;
  class ParseInformationCrafting;
  class ParseInformationRadar;
  class ParseInformationTurret;
  class ParseInformationEmbassy;
  class ParseInformationLaboratory;
  class ParseInformationShipmanagement;
  class ParseInformationControlcenter;
  class ParseInformationShelter;
  class ParseInformationShipfactory_1;
  class ParseInformationShipfactory_2;
  class ParseInformationShipfactory_3;
  class ParseInformationShipfactory_4;
  class ParseInformationBlackmarket;
  class ParseInformationMine_1;
  class ParseInformationMine_2;
  class ParseInformationMine_3;
  class ParseInformationMine_4;

  UiPopupBuildingInformation();
  // Has to be written by hand: the unique_ptr member deletes the implicit copy constructor.
  // Members missing from its initializer list start out default-initialized, so a new field needs
  // a decision there.
  UiPopupBuildingInformation(const UiPopupBuildingInformation& other);
  // Must be defined where StructureBuildingInformation is a complete type, because destroying the
  // unique_ptr deletes the object it owns.
  ~UiPopupBuildingInformation() override;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelBuildingName, labelBuildingLevel, labelDescription,
      labelDetailInformationTitle, labelLevel;
  Engine::Ref<UiFrameScrollViewLevel> scrollviewLevel;
  Engine::Ref<UiFrameScrollViewTitle> scrollviewTitle;
  Engine::Ref<UiFrameScrollViewValue> scrollviewValue;
  Engine::Ref<UiFrameScrollViewItmeTitle> scrollviewitemTitle;
  Engine::Ref<UiFrameScrollViewItmeLevel> scrollviewitemLevel;
  Engine::Ref<Widgets::Label> labelEmptyButton;
  Engine::Ref<Widgets::Button> buttonCenter;
  Engine::Ref<Widgets::Label> labelCenterButton;
  Engine::Ref<Widgets::Button> buttonLeft;
  Engine::Ref<Widgets::Label> labelLeftButton, labelLeftTime;
  Engine::Ref<Widgets::Button> buttonRight;
  Engine::Ref<Widgets::Label> labelRightButton;
  Engine::Ref<Widgets::Button> buttonSocialShare;

  // Hands back a popup reference, so a caller can carry on with the popup in the same expression.
  Engine::Ref<UiPopupBuildingInformation> SetModuleId(const std::string& module_id);
  // The content's module, for openers that know only the popup's class.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void RefreshCurrentBuildingInformation();
  void RefreshButton();
  void OnUpdateModuleData(const std::shared_ptr<Data::Target::ModuleData>& moduleData);

  // A borrowed pointer: the popup stays the owner, and the pointer dangles once the popup drops or
  // replaces the structure. It is null while there is none.
  const StructureBuildingInformation* BuildingInformation() const { return _buildingInformation.get(); }
  // Returns a reference to the member itself, so what it shows changes with the popup's module.
  // Copy the shared_ptr to keep one module's data alive.
  const std::shared_ptr<Data::Target::ModuleData>& ModuleData() const { return _moduleData; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;

 private:
  void ReleaseModule();
  // The task is named by the caller's arguments, so a button's handler can stay tied to the task
  // it was set up for.
  void OnClickCancel(const std::string& taskId, int32_t taskType);
  void OnClickDemolish();
  void OnClickMove();

  std::unique_ptr<StructureBuildingInformation> _buildingInformation;
  std::shared_ptr<Data::Target::ModuleData> _moduleData;
  // A std::function cannot be compared with another one, but the shared pointer to it can, so
  // holders of a copy can recognise this very callback.
  std::shared_ptr<const std::function<void(const std::shared_ptr<Data::Target::ModuleData>&)>> _moduleCallback;
  // A copy of its own, so the id can still be read when _moduleData is null.
  std::string _boundModuleId;
};

}  // namespace Zov::Scene::Ui::Content::Module::Information
