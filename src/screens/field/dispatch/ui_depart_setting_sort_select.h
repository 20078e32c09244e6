#pragma once
// The two pickers of the dispatch page's formation mode: one of the four
// automatic modes or a saved fleet preset. The panel sits inside a page and
// offers five presets; the popup offers seven and asks before it reports a
// preset whose captains are away or whose ships are not all in the hangar.
// Each reports the mode to the callback its opening gave, then closes; an
// opening adds one listener and the closing takes it off again.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/engine_event.h"
#include "platform/widgets/template_state.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/framework/popup_content.h"

class XUIButton;
class XUILabel;
namespace Widgets {
class Sprite;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct FleetPreset;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

// Texts of the mode buttons and the popup's title.
inline constexpr int32_t kTextSortOptimize = 102483;
inline constexpr int32_t kTextSortLoadge = 100333;
inline constexpr int32_t kTextSortGrade = 102484;
inline constexpr int32_t kTextSortSpeed = 100337;
inline constexpr int32_t kTextSortTitle = 100935;
// The background grows by one row of two preset buttons.
inline constexpr int32_t kSortSelectBaseHeight = 250;
inline constexpr int32_t kSortSelectRowHeight = 90;
int32_t SortSelectBackgroundHeight(int32_t presetCount);

class UiDepartSettingSortSelect : public Vantel::Framework::UI::UiFrame, public Widgets::MadeStateListener {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiDepartSettingSortSelect";
  using SelectEvent = Engine::EngineEvent<SortType>;
  using Callback = std::function<void(SortType)>;

  UiDepartSettingSortSelect() = default;
  UiDepartSettingSortSelect(const UiDepartSettingSortSelect&) = default;

  Engine::Ref<Widgets::Sprite> background;
  Engine::Ref<XUIButton> btn_optimize;
  Engine::Ref<XUIButton> btn_loadge;
  Engine::Ref<XUIButton> btn_grade;
  Engine::Ref<XUIButton> btn_speed;
  Engine::Ref<XUIButton> btn_preset1;
  Engine::Ref<XUIButton> btn_preset2;
  Engine::Ref<XUIButton> btn_preset3;
  Engine::Ref<XUIButton> btn_preset4;
  Engine::Ref<XUIButton> btn_preset5;
  SelectEvent onSelectSortType;
  std::vector<Engine::Ref<XUIButton>> preset_buttons;

  // Shows the panel with the saved presets and listens with `callback`.
  void Open(Callback callback);
  // Takes the listener off and hides the panel.
  bool Close() override;
  void OnClickButtonOptimize() { Report(SortType::Optimize); }
  void OnClickButtonLoadge() { Report(SortType::Loadge); }
  void OnClickButtonGrade() { Report(SortType::Grade); }
  void OnClickButtonSpeed() { Report(SortType::Speed); }
  // Preset button 1 to 5.
  void OnClickButtonPreset(int32_t index);
  void OnClick() { Close(); }

  void Start() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
  // Set back with the frame it sits in: its captions and taps are set up
  // again by the next opening.
  void OnMadeStateRestored() override { _setUp = false; }

 private:
  void SetUp();
  void Report(SortType mode);
  bool _setUp = false;
  std::optional<SelectEvent::Handle> _callback;
};

class UiPopupDepartSettingSortSelect : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiPopupDepartSettingSortSelect";
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextNoPreset = 102487;
  static constexpr int32_t kTextPresetNotReady = 100356;
  static constexpr int32_t kTextPresetChosen = 102488;
  static constexpr int kPresetButtons = 7;
  using SelectEvent = Engine::EngineEvent<SortType>;
  using Callback = std::function<void(SortType)>;

  UiPopupDepartSettingSortSelect() = default;
  UiPopupDepartSettingSortSelect(const UiPopupDepartSettingSortSelect&) = default;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<XUILabel> labelTitle;
  Engine::Ref<XUIButton> buttonOptimize;
  Engine::Ref<XUIButton> buttonLoadge;
  Engine::Ref<XUIButton> buttonGrade;
  Engine::Ref<XUIButton> buttonSpeed;
  Engine::Ref<XUIButton> buttonPreset1;
  Engine::Ref<XUIButton> buttonPreset2;
  Engine::Ref<XUIButton> buttonPreset3;
  Engine::Ref<XUIButton> buttonPreset4;
  Engine::Ref<XUIButton> buttonPreset5;
  Engine::Ref<XUIButton> buttonPreset6;
  Engine::Ref<XUIButton> buttonPreset7;
  SelectEvent onSelectSortType;
  std::vector<Engine::Ref<XUIButton>> preset_buttons;

  void InitializePage() override;
  using PopupContent::SetContent;
  // Shows the presets the player may use and listens with `callback`.
  void SetContent(Callback callback);
  // Whether the preset's captains are all at home and its ships all anchored.
  static bool CheckPresetEnable(const Data::Source::Packet::FleetPreset& preset);
  // Preset number 0 to 6.
  void OnClickButtonPreset(int32_t index);
  // Reports the mode (a preset with its toast) and closes.
  void OnSelectSortType(SortType mode);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::optional<SelectEvent::Handle> _callback;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
