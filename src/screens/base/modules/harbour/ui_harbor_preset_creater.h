#pragma once
// The fleet preset creator: edits one numbered fleet template (name, main and
// sub captain, ships per kind) locally and sends the whole preset when the
// player saves or renames it; the answer replaces the client's preset list.
// Its companions: the counts being edited with the cap on their total, one
// captain slot, and the rename popup.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/row_ref.h"
#include "ui/framework/keypad_row_focus.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Data::Source::Packet {
struct FleetPreset;
struct Ship;
}  // namespace Zov::Data::Source::Packet
namespace Zov::Table {
struct hero_baseTableItem;
}
namespace Zov::Scene::Ui::Content::Field::Depart {
class UiHarborPresetCreaterItem;
}

namespace Zov::Scene::Ui::Content::Module::Harbor {

using FleetPreset = Zov::Data::Source::Packet::FleetPreset;

// The counts being edited (ship id to count, 0 kept) and the cap on their total.
class ShipDepartSetting {
 public:
  using ResultCallback = std::function<void(int32_t accepted)>;
  ShipDepartSetting();

  const std::map<int32_t, int32_t>& ShipDepartData() const { return _shipDepartData; }
  const std::vector<Zov::Data::Source::Packet::Ship>& ShipList() const { return _shipList; }
  int32_t ShipMaxCount() const { return _shipMaxCount; }

  // The cap; the offered ships (a preset count above 0, by GRADE then KEY
  // descending); the counts become a copy of `presetCounts` when given.
  void SetShipSetting(int32_t maximum, const std::map<int32_t, int32_t>* presetCounts);
  void SetShipMaxCount(int32_t maximum) { _shipMaxCount = maximum; }
  int32_t GetShipCount(int32_t shipId) const;
  void Clear() { _shipDepartData.clear(); }
  // The requested count, cut so that the total stays within the cap.
  void onShipValueChanged(int32_t shipId, int32_t requested, const ResultCallback& result);
  // The sum of all counts, held to the int's range.
  int32_t ShipTotalCount() const;

  // The page changes a count only through this.
  std::function<void(int32_t, int32_t, const ResultCallback&)> OnShipValueChanged;

 private:
  int64_t TotalCount64() const;

  std::map<int32_t, int32_t> _shipDepartData;
  std::vector<Zov::Data::Source::Packet::Ship> _shipList;
  int32_t _shipMaxCount = 0;
};

// One captain slot: the captain's portrait, grade, kind, stars, level and name.
class UiHarborSelectedCaptainItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiHarborSelectedCaptainItem";
  enum class HeroSlotType : int32_t { Main = 0, Sub = 1 };
  UiHarborSelectedCaptainItem() = default;
  UiHarborSelectedCaptainItem(const UiHarborSelectedCaptainItem&) = default;

  Engine::Ref<Widgets::Label> labelDesc1, labelDesc2, labelLevel, labelName;
  Engine::Ref<Widgets::Widget> widgetEmpty, widgetCaptain;
  Engine::Ref<Widgets::Sprite> spriteIcon, spriteGrade, spriteKind;
  std::vector<Engine::Ref<Widgets::Sprite>> stars;
  Engine::Ref<Widgets::Button> buttonInfo;
  std::string _heroKey;

  void Set(HeroSlotType type, const std::string& heroKey, std::function<void(const std::string&)> callback);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void(const std::string&)> _callback;
};

// The rename popup.
class UiPopupHarborFleetNameSet : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiPopupHarborFleetNameSet";
  UiPopupHarborFleetNameSet() = default;
  UiPopupHarborFleetNameSet(const UiPopupHarborFleetNameSet& other);

  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelChange;
  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonChange;
  Engine::Ref<Widgets::Button> buttonClose;

  void SetContent(const std::string& currentName, int32_t presetNumber, std::function<void(const std::string&)> callback);
  using PopupContent::SetContent;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnInputChanged();
  void OnClickChange();
  std::string _currentName;
  int32_t _presetNumber = 0;
  std::function<void(const std::string&)> _callback;
};

// The ship list is virtualised: only the rows in view exist, each filled from
// the setting's ship list when it scrolls in. A row whose count the number
// keypad edits is brought to the middle of the list once the keypad stands.
class UiHarborPresetCreater : public Zov::Scene::Ui::UiPageForZov,
                              public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Harbor.UiHarborPresetCreater";
  static constexpr const char* kBuffItemUse = "Zov.Scene.Ui.Content.UiBuffItemUse";
  UiHarborPresetCreater();
  UiHarborPresetCreater(const UiHarborPresetCreater& other);
  ~UiHarborPresetCreater() override;

  Engine::Ref<Widgets::Label> labelNumber, labelName, labelBattlePower, labelBattlePowerCaption, labelShipCount,
      labelShipCountCaption, labelLoadage, labelLoadageCaption, labelEmptyShip, labelSubLock;
  Engine::Ref<Widgets::Button> buttonRename, buttonSave, buttonSaveDisabled, buttonCancel, buttonReset,
      buttonLoadageInfo, buttonShipOption, buttonPackage;
  Engine::Ref<Widgets::Widget> widgetSubLock;
  Engine::Ref<UiHarborSelectedCaptainItem> mainCaptain, subCaptain;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<Field::Depart::UiHarborPresetCreaterItem> itemTemplate;

  void SetContent(const FleetPreset& preset);
  void SetContent(int32_t index);
  using UiPageForZov::SetContent;
  void TogglegroupFleet_OnToggleChangeToTrue(int32_t index);
  std::string captainKey() const;
  std::string subCaptainKey() const;
  ShipDepartSetting& Setting() { return _shipDepartSetting; }
  const std::optional<int32_t>& PresetNumber() const { return _presetNumberShown; }
  const std::string& FleetName() const { return _fleetName; }
  // The list rows that exist now (those in view), top to bottom.
  std::vector<Engine::Ref<Field::Depart::UiHarborPresetCreaterItem>> Rows() const;
  // Chosen by the captain selector: the list keys of the main and sub captain.
  void ChangeCaptain(const std::string& mainListKey, const std::string& subListKey);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFocusItem(const Engine::Ref<Engine::SceneObject>& row);
  void UpdateFleet(const FleetPreset* preset);
  void RebuildList();
  void RefreshList();
  void RefreshCaptainInfo();
  void RefreshShipInfo();
  void OnChangeShipSlider(int32_t shipId, int32_t value);
  void SetSaveOnOff(bool on);
  void OnCheckSave(bool force);
  void Save(const std::string& name, bool rename);
  void OnClickChangeCaptain();
  // The sub slot: the picker once the command centre opens the slot, else its toast.
  void OnClickChangeSubCaptain();
  void OpenCaptainPicker(bool sub);
  int32_t SubSlotOpenLevel() const;
  // Shows `name` (plain text) on the name label and keeps it as `_shownName`.
  void ShowName(std::string name);
  bool IsSubSlotOpen() const;

  int32_t _presetNumber = 0;
  std::optional<int32_t> _presetNumberShown;
  std::string _fleetName;
  // The name label's text as the player reads it (plain, before escaping):
  // what the rename popup compares the typed name with.
  std::string _shownName;
  std::unique_ptr<FleetPreset> _fleet;
  Zov::Table::RowRef<Zov::Table::hero_baseTableItem> _hero_base_item;
  Zov::Table::RowRef<Zov::Table::hero_baseTableItem> _sub_hero_base_item;
  ShipDepartSetting _shipDepartSetting;
  // The list comes back within its ends a frame after the keypad went, once
  // the page's layout has taken back the keypad's room.
  Zov::Scene::Ui::KeypadRowFocus _keypadFocus{Zov::Scene::Ui::KeypadRowFocus::RestrictOnClose::NextFrame};
};

}  // namespace Zov::Scene::Ui::Content::Module::Harbor
