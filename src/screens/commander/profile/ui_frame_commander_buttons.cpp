/*
 * Wires six small button frames, each in its own Awake. Appearance and skills open a page, skins
 * and presets open a popup, and briefing and ranking run a shortcut node. Briefing, ranking and
 * skill also show a state: a store event or the opening of the frame calls their refresh method,
 * which ignores the event's payload and reads the current state from the store again. So it does
 * not matter which event arrives or in what order.
 */
#include "screens/commander/profile/ui_frame_commander_buttons.h"

#include <memory>
#include <string>

#include "data/state/base/module_data.h"
#include "data/state/commander/commander_targets.h"
#include "data/state/progress/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/widget.h"
#include "screens/commander/equipment/ui_popup_commander_equipment_preset.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::Commander::Frame {

namespace {

namespace T = Data::Target;
using AppearanceButton = UiFrameCommanderAppearanceSettingButton;
using BriefingButton = UiFrameCommanderBriefingButton;
using PresetButton = UiFrameCommanderPresetButton;
using RankingButton = UiFrameCommanderRankingButton;
using SkillButton = UiFrameCommanderSkillButton;
using SkinButton = UiFrameCommanderSkinButton;

// The page is named by its class string and looked up at the tap, so this file does not have to
// include its header.
constexpr const char* kAppearancePageClass = "Zov.Scene.Ui.Content.Commander.UiCommanderChangeAppearance";
constexpr int32_t kTextAppearance = 103439;

// One initialiser registers all six classes, and Inherits ties each to UiFrame. A new button class
// needs its own entry here, with field strings equal to those in the template.
const bool kCommanderButtonTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<AppearanceButton>(AppearanceButton::FullName)
      .Inherits<Base>()
      .Field("buttonAppearanceSetting", &AppearanceButton::buttonAppearanceSetting);
  Engine::TemplateTypes::Register<BriefingButton>(BriefingButton::FullName)
      .Inherits<Base>()
      .Field("buttonBriefing", &BriefingButton::buttonBriefing)
      .Field("widgetBriefingLock", &BriefingButton::widgetBriefingLock);
  Engine::TemplateTypes::Register<PresetButton>(PresetButton::FullName)
      .Inherits<Base>()
      .Field("buttonEquipSetting", &PresetButton::buttonEquipSetting);
  Engine::TemplateTypes::Register<RankingButton>(RankingButton::FullName)
      .Inherits<Base>()
      .Field("buttonRanking", &RankingButton::buttonRanking)
      .Field("widgetRankingLock", &RankingButton::widgetRankingLock);
  Engine::TemplateTypes::Register<SkillButton>(SkillButton::FullName)
      .Inherits<Base>()
      .Field("buttonSkill", &SkillButton::buttonSkill)
      .Field("reddotSkill", &SkillButton::reddotSkill);
  Engine::TemplateTypes::Register<SkinButton>(SkinButton::FullName)
      .Inherits<Base>()
      .Field("buttonSkin", &SkinButton::buttonSkin);
  return true;
}();

// Lets a template leave the button out: with an empty reference the handler is dropped and the
// rest of Awake goes on. The handler is taken by value and moved, so a lambda can be passed
// directly.
void ButtonFrameClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> onClick) {
  if (button) button->onClick.Set(std::move(onClick));
}

// Switches the scene object that carries the widget, not the widget itself. A missing lock mark is
// passed over.
void ButtonFrameShow(const Engine::Ref<Widgets::Widget>& widget, bool shown) {
  if (widget) widget->sceneObject()->SetActive(shown);
}

// A page of another part of the commander screens, by its class name.
void ButtonFrameOpenContent(const char* name, int32_t title) {
  // If no class is known by that name, nothing opens and the tap has no effect. The title is
  // localised at the tap, so it follows the language in use at that moment.
  if (auto type = UI_::FrameClassByName(name)) {
    UI_::OpenContent(*type, UI_::ContentDataOf(Zov::Extension::ToLocalize(title)));
  }
}

}  // namespace

// ---- appearance ----

void AppearanceButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonAppearanceSetting);
}

void AppearanceButton::Awake() {
  UiFrame::Awake();
  (void)kCommanderButtonTypes;
  ButtonFrameClick(buttonAppearanceSetting, [] { ButtonFrameOpenContent(kAppearancePageClass, kTextAppearance); });
}

// ---- daily briefing ----

void BriefingButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonBriefing), v(widgetBriefingLock);
}

void BriefingButton::Awake() {
  UiFrame::Awake();
  // The mark starts hidden and gets its real state from the first refresh, so a button that has
  // not been opened yet shows no lock.
  ButtonFrameShow(widgetBriefingLock, false);
  // The briefing opens even on a day the player asked not to see it.
  ButtonFrameClick(buttonBriefing, [] {
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kBriefingNode), true, nullptr);
  });
  Engine::Ref<BriefingButton> self(this);
  // The event is that of the command centre module, not of the briefing: a change there leads to a
  // new look at whether the briefing is unlocked.
  EventHandlerExtensions::BindModuleEvent(Engine::Ref<UiFrame>(this), Data::EModuleType::commandcenter,
                                          [self](const std::shared_ptr<T::ModuleData>&) {
                                            if (self) self->RefreshBriefingButton();
                                          },
                                          EventBind::OpenAndClose);
  // Refreshing on opening as well means that the mark does not depend on a module change happening
  // while the frame is shown.
  OnOpenEvent.AddListener([self] {
    if (self) self->RefreshBriefingButton();
  });
}

void BriefingButton::RefreshBriefingButton() {
  const auto briefing = Data::Manager::Common::DailyBriefing();
  // A briefing that is not in the store counts as locked. The mark is hidden in one case: the
  // briefing exists and IsUnlock() is true.
  ButtonFrameShow(widgetBriefingLock, !(briefing && briefing->IsUnlock()));
}

// ---- equipment presets ----

void PresetButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonEquipSetting);
}

void PresetButton::Awake() {
  UiFrame::Awake();
  ButtonFrameClick(buttonEquipSetting, [] {
    // The popup may fail to open, so SetContent is called only on one that exists. It has to
    // follow the opening, as it works on the opened popup.
    if (auto popup = UI_::OpenPopUp<UiPopupCommanderEquipmentPreset>()) popup->SetContent();
  });
}

// ---- ranking ----

void RankingButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonRanking), v(widgetRankingLock);
}

void RankingButton::Awake() {
  UiFrame::Awake();
  ButtonFrameShow(widgetRankingLock, false);
  Engine::Ref<RankingButton> self(this);
  // The handler goes through a member because the tap has two outcomes, which OnClickRanking
  // chooses from the state at that moment.
  ButtonFrameClick(buttonRanking, [self] {
    if (self) self->OnClickRanking();
  });
  EventHandlerExtensions::BindModuleEvent(Engine::Ref<UiFrame>(this), Data::EModuleType::rank,
                                          [self](const std::shared_ptr<T::ModuleData>& module) {
                                            if (self) self->OnChangeRankingModule(module);
                                          },
                                          EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    // Passing null is fine here, because OnChangeRankingModule does not use its argument.
    if (self) self->OnChangeRankingModule(nullptr);
  });
}

void RankingButton::OnChangeRankingModule(const std::shared_ptr<T::ModuleData>&) {
  // Reads the module from the store instead of the parameter, so the call from the event and the
  // call on opening give the same result.
  const auto rank = Data::Manager::Module::GetUnique(Data::EModuleType::rank);
  // This tests IsInteractable() and not IsLock(). A module that is locked but interactable
  // therefore shows no lock mark, and this is the very case in which a tap leads to the module
  // instead of the ranking.
  ButtonFrameShow(widgetRankingLock, !rank || !rank->IsInteractable());
}

void RankingButton::OnClickRanking() {
  const auto rank = Data::Manager::Module::GetUnique(Data::EModuleType::rank);
  // A locked module the command centre has grown enough for: lead the player to it.
  if (rank && rank->IsLock() && rank->IsInteractable()) {
    // The module id tells the shortcut which module to select. The return matters: without it the
    // ranking would be opened on top of that.
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kSelectModuleNode), rank->ModuleId());
    return;
  }
  // Reached by the remaining cases, including no rank module at all and one that is locked and not
  // interactable. The tap is passed on to the node even while the lock mark shows.
  ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kRankingNode), false, nullptr);
}

// ---- skills ----

void SkillButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonSkill), v(reddotSkill);
}

void SkillButton::Awake() {
  UiFrame::Awake();
  ButtonFrameClick(buttonSkill, [] { ButtonFrameOpenContent(kSkillPageClass, kTextSkill); });
  Engine::Ref<SkillButton> self(this);
  const Engine::Ref<UiFrame> frame(this);
  // Two store entries are watched, the commander's information and the skill list, as the points
  // shown by the dot are read from the active preset. If both change together the refresh runs
  // twice with the same result.
  EventHandlerExtensions::BindEvent<T::CommanderInformation>(
      frame, [self](const auto&) { if (self) self->RefreshReddot(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::CommanderSkillList>(
      frame, [self](const auto&) { if (self) self->RefreshReddot(); }, EventBind::OpenAndClose);
  OnOpenEvent.AddListener([self] {
    if (self) self->RefreshReddot();
  });
}

void SkillButton::RefreshReddot() {
  if (!reddotSkill) return;
  const auto preset = Data::Manager::Commander::ActivatedSkillPreset();
  // With 3 points left the dot is set; with 0 points, or without an active preset, the other
  // branch clears it.
  if (preset && preset->RemainSkillPoint > 0) {
    reddotSkill->Set(std::string("dot"));
  } else {
    // No badge: no badge icon, as the button is made.
    reddotSkill->Set(std::string("0"));
    // Setting "0" alone is not treated as enough: the icon is released too, so a dot from an
    // earlier refresh does not stay behind.
    reddotSkill->ReleaseIcon();
  }
}

// ---- skins ----

void SkinButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonSkin);
}

void SkinButton::Awake() {
  UiFrame::Awake();
  ButtonFrameClick(buttonSkin, [] {
    // Opens as a popup and so takes no title, unlike the appearance and skill pages. An unknown
    // class name leaves the tap without effect.
    if (auto type = UI_::FrameClassByName(kSettingPopupClass)) UI_::OpenPopUp(*type);
  });
}

}  // namespace Zov::Scene::Ui::Content::Commander::Frame
