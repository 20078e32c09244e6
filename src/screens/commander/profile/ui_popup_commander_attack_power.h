#pragma once
// The commander's attack power: a popup of two tabs, the breakdown of the
// total into its five parts and the battle record. Each part's information
// button opens the guide of the ways to raise it.
#include <cstdint>
#include <functional>
#include <map>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}

namespace Zov::Scene::Ui::Content::Commander {

// One row of the breakdown: a title, a value and an optional information button.
class UiFrameCommanderAttackPowerItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderAttackPowerItem";
  UiFrameCommanderAttackPowerItem();
  UiFrameCommanderAttackPowerItem(const UiFrameCommanderAttackPowerItem& other);
  ~UiFrameCommanderAttackPowerItem() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInformation;

  UiFrameCommanderAttackPowerItem& SetTitle(const std::string& title);
  UiFrameCommanderAttackPowerItem& SetValue(const std::string& value);
  // The button shows only with an action.
  UiFrameCommanderAttackPowerItem& SetOnClickInformation(std::function<void()> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void()> _onClickInformation;
};

// The total and its five parts, read again at every wake-up.
class UiFrameCommanderAttackPower : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameCommanderAttackPower";
  enum class ItemList : int32_t {
    TotalAttackPower = 0,
    CommanderAttackPower = 1,
    ShipAttackPower = 2,
    ModuleAttackPower = 3,
    LaboratorySkillAttackPower = 4,
    CaptainAttackPower = 5,
  };
  static constexpr int32_t ITEM_TITLES[] = {101434, 103229, 103230, 103231, 103232, 103234};

  UiFrameCommanderAttackPower();
  UiFrameCommanderAttackPower(const UiFrameCommanderAttackPower& other);
  ~UiFrameCommanderAttackPower() override;

  Engine::Ref<Widgets::Table> tableItems;
  Engine::Ref<UiFrameCommanderAttackPowerItem> uiframeCommanderattackpoweritem;

  // The row of one part (made with the others on first use).
  Engine::Ref<UiFrameCommanderAttackPowerItem> Item(ItemList item);
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void BuildItems();
  std::map<ItemList, Engine::Ref<UiFrameCommanderAttackPowerItem>> _cachedItems;
};

class UiPopupCommanderAttackPower : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAttackPower";
  static constexpr int32_t kTextAttackPower = 101925;
  static constexpr int32_t kTextBattleRecord = 103238;
  static constexpr int32_t kTextConfirm = 101656;

  UiPopupCommanderAttackPower();
  UiPopupCommanderAttackPower(const UiPopupCommanderAttackPower& other);
  ~UiPopupCommanderAttackPower() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupMenu;
  Engine::Ref<Widgets::Label> labelAttackPowerOn;
  Engine::Ref<Widgets::Label> labelAttackPowerOff;
  Engine::Ref<Widgets::Label> labelBattleRecordOn;
  Engine::Ref<Widgets::Label> labelBattleRecordOff;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm;

  // The tab frame shown now (none while closed).
  Engine::Ref<Vantel::Framework::UI::UiFrame> CurrentFrame() const { return _currentFrame; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnChangeMenu(int index);
  Engine::Ref<Vantel::Framework::UI::UiFrame> _currentFrame;
};

}  // namespace Zov::Scene::Ui::Content::Commander
