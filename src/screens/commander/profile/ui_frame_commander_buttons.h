/*
 * Declares six UiFrame classes of one shape: public Ref fields for the widgets, an Awake that
 * wires them, a VisitReferences that reports them and an inline copy constructor. They hold no
 * state besides those references; what the lock marks and the dot show is read from the store at
 * each refresh. The refresh methods are public, so a screen can also call them itself.
 */
#pragma once
// The self-contained buttons a commander screen's template places where it
// needs them: appearance, daily briefing, equipment presets, ranking, skills
// and skins. Each wires its own tap when it is made; the briefing and ranking
// buttons keep a lock mark and the skill button a red dot current while they
// are open.
#include <cstdint>
#include <memory>

#include "core/ui/ui_frame.h"

namespace Widgets {
// The copy constructors below are inline and see only these forward declarations, so copying a Ref
// must go on working with an incomplete type.
class Widget;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class ModuleData;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::Commander::Frame {

class UiFrameCommanderAppearanceSettingButton : public Vantel::Framework::UI::UiFrame {
 public:
  // The name contains the Frame namespace, unlike the page and popup names further down. The
  // template registration uses this exact string.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderAppearanceSettingButton";
  // Has to be requested explicitly, since declaring the copy constructor suppresses the implicit
  // default one.
  UiFrameCommanderAppearanceSettingButton() = default;
  // A field added to the class must be added to this list too. Left out, it would compile but be
  // empty in a copy. The same goes for the other five classes.
  UiFrameCommanderAppearanceSettingButton(const UiFrameCommanderAppearanceSettingButton& other)
      : UiFrame(other), buttonAppearanceSetting(other.buttonAppearanceSetting) {}
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAppearanceSetting;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFrameCommanderBriefingButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderBriefingButton";
  // Name of the shortcut node that the tap runs. It is resolved by string, so a typing error shows
  // up only at run time.
  static constexpr const char* kBriefingNode = "Zov.Shortcut.Node.OpenUiDailyBriefing";
  UiFrameCommanderBriefingButton() = default;
  UiFrameCommanderBriefingButton(const UiFrameCommanderBriefingButton& other)
      : UiFrame(other), buttonBriefing(other.buttonBriefing), widgetBriefingLock(other.widgetBriefingLock) {}
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBriefing;
  // Optional in the template: showing or hiding it is skipped when the reference is empty.
  Engine::Ref<Widgets::Widget> widgetBriefingLock;
  // The lock mark shows while the daily briefing is locked.
  void RefreshBriefingButton();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// The plainest kind of button here: a tap and no state, so it binds no store event and needs no
// refresh.
class UiFrameCommanderPresetButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderPresetButton";
  static constexpr const char* kPresetPopupClass = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPreset";
  UiFrameCommanderPresetButton() = default;
  UiFrameCommanderPresetButton(const UiFrameCommanderPresetButton& other)
      : UiFrame(other), buttonEquipSetting(other.buttonEquipSetting) {}
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEquipSetting;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFrameCommanderRankingButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderRankingButton";
  // The two nodes are the two outcomes of a tap: this one leads to the rank module when it is
  // locked but interactable, the next one opens the ranking otherwise.
  static constexpr const char* kSelectModuleNode = "Zov.Shortcut.Node.SelectModule";
  static constexpr const char* kRankingNode = "Zov.Shortcut.Node.OpenUiRanking";
  UiFrameCommanderRankingButton() = default;
  UiFrameCommanderRankingButton(const UiFrameCommanderRankingButton& other)
      : UiFrame(other), buttonRanking(other.buttonRanking), widgetRankingLock(other.widgetRankingLock) {}
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRanking;
  Engine::Ref<Widgets::Widget> widgetRankingLock;
  // The lock mark shows without a rank module, else while it cannot be used.
  void OnChangeRankingModule(const std::shared_ptr<Data::Target::ModuleData>& module);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Private, as it is reached through the tap handler that Awake sets. The lambda is written
  // inside a member function and may therefore call it.
  void OnClickRanking();
};

class UiFrameCommanderSkillButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderSkillButton";
  // A name and not a type, so this header stays independent of the skill page. kTextSkill is the
  // id of that page's title.
  static constexpr const char* kSkillPageClass = "Zov.Scene.Ui.Content.Commander.UiCommanderSkill";
  static constexpr int32_t kTextSkill = 104502;
  UiFrameCommanderSkillButton() = default;
  UiFrameCommanderSkillButton(const UiFrameCommanderSkillButton& other)
      : UiFrame(other), buttonSkill(other.buttonSkill), reddotSkill(other.reddotSkill) {}
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkill;
  // Without this reference RefreshReddot returns at once and does not read the skill preset.
  Engine::Ref<UiReddot> reddotSkill;
  // A dot while the active skill set has points left.
  void RefreshReddot();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFrameCommanderSkinButton : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.Frame.UiFrameCommanderSkinButton";
  // The class named here is opened as a popup, not as a content page, so no title id goes with it.
  static constexpr const char* kSettingPopupClass = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderAppearanceSetting";
  UiFrameCommanderSkinButton() = default;
  UiFrameCommanderSkinButton(const UiFrameCommanderSkinButton& other) : UiFrame(other), buttonSkin(other.buttonSkin) {}
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkin;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::Commander::Frame
