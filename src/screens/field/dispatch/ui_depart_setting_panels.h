#pragma once
// Small frames of the fleet dispatch screens: the slot of a chosen captain or
// sub-captain (locked below the level that opens it, empty, or the captain's
// portrait, grade, kind, level and stars), the departure panel (ship count,
// loading capacity, action-point cost, each with its own shortcut) and the
// target panel (battle power, the target's name and a notice); and the ship
// row of the fleet-preset editors, the dispatch page's and the harbour's (a
// ship icon, its name and a count slider).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "screens/field/dispatch/ui_depart_setting.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/widgets/icons/ui_icon.h"

class XUIButton;
class XUILabel;
namespace Widgets {
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Scene::Ui {
class UiIconShip;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

class UiFrameDepartSelectedCaptainItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiFrameDepartSelectedCaptainItem";
  static constexpr int32_t kTextEmptyName = 102476;
  using ClickEvent = std::function<void(const std::string&)>;

  UiFrameDepartSelectedCaptainItem() = default;
  UiFrameDepartSelectedCaptainItem(const UiFrameDepartSelectedCaptainItem&) = default;

  // The slot itself, as its owner's template names it; itself when unset.
  Engine::Ref<UiFrameDepartSelectedCaptainItem> uiframeCaptain;
  Engine::Ref<Widgets::Widget> widgetEmptySlot;
  Engine::Ref<XUILabel> labelEmptyTitle;
  Engine::Ref<XUILabel> labelEmptyDesc;
  Engine::Ref<XUILabel> labelHeroName;
  Engine::Ref<Widgets::Widget> captainSlot;
  Engine::Ref<Widgets::Sprite> SpriteIcon;
  Engine::Ref<Widgets::Widget> widgetDetail;
  Engine::Ref<Widgets::Sprite> spriteSkill;
  Engine::Ref<XUILabel> labelLevel;
  Engine::Ref<Widgets::Sprite> spriteRate;
  Engine::Ref<Widgets::Widget> widgetStarRoot;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCaptainInfo;
  Engine::Ref<Widgets::Widget> widgetLock;
  Engine::Ref<XUILabel> labelLockDesc;
  std::vector<Engine::Ref<Widgets::Widget>> spriteStar;

  // Shows the slot for a captain's `hero_base` key (empty: no captain);
  // a slot not yet opened shows only its lock.
  void Set(const std::string& heroKey, bool isOpened);
  void SetEmptySlot(const std::string& title, const std::string& description);
  void SetComment(const std::string& text);
  void AddOnSelectHero(ClickEvent onSelectHero);
  void OnClick();
  void SetProfileUI(const Table::hero_baseTableItem* row, int32_t level);
  const std::string& HeroKey() const { return _heroKey; }

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _heroKey;
  ClickEvent _onSelectHero;
};

class UiDepartSettingDepartInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiDepartSettingDepartInfo";
  static constexpr int32_t kTextShips = 102265;
  static constexpr int32_t kTextLoading = 103328;
  static constexpr int32_t kTextActionPoints = 102192;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextLoadingInfo = 102502;
  static constexpr const char* kStationBuffNode = "Zov.Shortcut.Node.OpenUiStationBuff";
  static constexpr int32_t kBuffDepartCount = 10;
  static constexpr int32_t kBuffListDepart = 1;

  UiDepartSettingDepartInfo() = default;
  UiDepartSettingDepartInfo(const UiDepartSettingDepartInfo&) = default;

  Engine::Ref<XUILabel> label_static_ship_count;
  Engine::Ref<XUILabel> label_count;
  Engine::Ref<XUILabel> label_static_loadge_count;
  Engine::Ref<XUILabel> label_loadage;
  Engine::Ref<Widgets::Sprite> img_loadage;
  Engine::Ref<XUILabel> label_static_action_point;
  Engine::Ref<XUILabel> label_actionpoint;

  Engine::Ref<UiDepartSettingDepartInfo> Initialize();
  void Set(int32_t currentShips, int32_t maxShips, int32_t actionPoints, UiDepartSetting::EActionType actionType,
           int64_t loadage, const UiDepartSetting::TargetInfo* target);
  static std::string GetLoadageIconName(Data::EResourceType type);
  static void OnClickCountPlus();
  static void OnClickLoadgeInfo();
  static void OnClickActionPointPlus();

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiDepartSettingTargetInfo : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiDepartSettingTargetInfo";
  static constexpr int32_t kTextTarget = 102098;
  static constexpr int32_t kTextBuff = 102136;
  static constexpr int32_t kTextRallyJoin = 101279;

  UiDepartSettingTargetInfo() = default;
  UiDepartSettingTargetInfo(const UiDepartSettingTargetInfo&) = default;

  Engine::Ref<XUILabel> label_battle_point;
  Engine::Ref<XUIButton> BtnBuff;
  Engine::Ref<XUILabel> labelTarget;
  Engine::Ref<XUILabel> label_target_name;
  Engine::Ref<Widgets::Widget> widgetNotice;
  Engine::Ref<XUILabel> label_notice;

  Engine::Ref<UiDepartSettingTargetInfo> Initialize();
  void ClearAll();
  Engine::Ref<UiDepartSettingTargetInfo> Set(UiDepartSetting::EntityType targetType,
                                             UiDepartSetting::EActionType actionType, const std::string& targetName,
                                             const std::string& expectText, int64_t battlePower);
  static void OnClickBuff();

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiHarborPresetCreaterItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiHarborPresetCreaterItem";
  using OnChangeSlider =
      std::function<void(int32_t shipKey, int32_t count, const Engine::Ref<DevKit_::Slider_::ElementSlider>&)>;
  using OnFocused = std::function<void(const Engine::Ref<Engine::SceneObject>&)>;

  UiHarborPresetCreaterItem() = default;
  // Settings only: a copy holds no icon or callbacks of its own.
  UiHarborPresetCreaterItem(const UiHarborPresetCreaterItem& other);
  ~UiHarborPresetCreaterItem() override;

  Engine::Ref<UiHarborPresetCreaterItem> scrollviewitem;
  Engine::Ref<Widgets::Widget> widgetShip;
  Engine::Ref<XUILabel> labelShipName;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;
  int32_t MaxCount = 0;

  // The row for a ship type: its icon and name, the slider over 0..max at
  // `current` (set without a notice), and where changes and focus go.
  void Set(int32_t shipKey, int32_t current, int32_t max, OnChangeSlider onChangeSlider, OnFocused onFocused);
  // Shows a count the owner decided; only a forced one is reported as a change.
  void SetSlider(int32_t value, bool force);
  Engine::Ref<DevKit_::Slider_::ElementSlider> Slider() const { return slider; }
  int32_t ShipKey() const { return _ship_key; }
  int32_t CurrentCount() const;
  Engine::Ref<UiIconShip> IconShip() const { return _iconShip; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnSliderChanged();
  void OnInputFocus(bool focused);

  int32_t _ship_key = 0;
  IconHandle<UiIconShip> _pooledIconShip;
  Engine::Ref<UiIconShip> _iconShip;
  OnChangeSlider _onChangeSlider;
  OnFocused _onFocused;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
