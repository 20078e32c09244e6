/*
 * Shows one commander skill and keeps its look in step with its state until the popup closes.
 * SetContent picks the skill and writes the fixed texts, then RefreshSkillState derives icon,
 * lock, grey button and countdown from the current data. That refresh also runs on skill list
 * events and when a followed timer ends, and it starts by dropping the old subscriptions, so at
 * most one countdown is followed at a time. A click on the use button closes the popup first and
 * then decides whether a request is sent.
 */
#include "screens/commander/skills/ui_popup_commander_use_skill.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/time/feature_timers.h"
#include "core/time/timer.h"
#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using UseSkill = UiPopupCommanderUseSkill;
using IconState = UiCommanderSkillIcon::IconState;
using Zov::Extension::ToLocalize;

// The lambda registers the template fields while this constant is initialised; the constructor
// names the constant so that it counts as used.
const bool kUseSkillTypes = [] {
  Engine::TemplateTypes::Register<UseSkill>(UseSkill::FullName)
      .Inherits<PopupContent>()
      .Field("labelPopupName", &UseSkill::labelPopupName)
      .Field("buttonClose", &UseSkill::buttonClose)
      .Field("commanderskillIcon", &UseSkill::commanderskillIcon)
      .Field("labelTimeRemainingTitle", &UseSkill::labelTimeRemainingTitle)
      .Field("labelTimeRemaining", &UseSkill::labelTimeRemaining)
      .Field("labelCooltimeTitle", &UseSkill::labelCooltimeTitle)
      .Field("labelCooltime", &UseSkill::labelCooltime)
      .Field("spriteLock", &UseSkill::spriteLock)
      .Field("labelSkillDescription", &UseSkill::labelSkillDescription)
      .Field("buttonUse", &UseSkill::buttonUse)
      .Field("labelUseButton", &UseSkill::labelUseButton);
  return true;
}();

template <class C>
void UseSkillShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

UseSkill::UiPopupCommanderUseSkill() { (void)kUseSkillTypes; }
// Copies the template widgets but not the skill, the timer subscriptions or the grey scaler. A
// copy finds its scaler in InitializePage and gets its skill from SetContent, so two popups do not
// share a countdown. A new widget field must be added to this list, or copies will lack it.
UseSkill::UiPopupCommanderUseSkill(const UiPopupCommanderUseSkill& other)
    : PopupContent(other), labelPopupName(other.labelPopupName), buttonClose(other.buttonClose),
      commanderskillIcon(other.commanderskillIcon), labelTimeRemainingTitle(other.labelTimeRemainingTitle),
      labelTimeRemaining(other.labelTimeRemaining), labelCooltimeTitle(other.labelCooltimeTitle),
      labelCooltime(other.labelCooltime), spriteLock(other.spriteLock),
      labelSkillDescription(other.labelSkillDescription), buttonUse(other.buttonUse),
      labelUseButton(other.labelUseButton) {}
UseSkill::~UiPopupCommanderUseSkill() = default;

void UseSkill::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // The scaler is not a template field, yet it is a held reference and so is visited with the
  // widgets.
  v(labelPopupName), v(buttonClose), v(commanderskillIcon), v(labelTimeRemainingTitle), v(labelTimeRemaining),
      v(labelCooltimeTitle), v(labelCooltime), v(spriteLock), v(labelSkillDescription), v(buttonUse),
      v(labelUseButton), v(_grayScalerButton);
}

void UseSkill::InitializePage() {
  PopupContent::InitializePage();
  if (buttonUse) {
    _grayScalerButton = buttonUse->GetComponent<XUIGrayScaler>();
    // Without one in the template, the button gets a scaler that records its
    // widgets, so its grey shows, and keeps its collider: the grey button
    // still takes a tap, which closes the popup of a skill that runs or
    // cools down.
    if (!_grayScalerButton) {
      DevKit_::Button_::KeepTouchesWhenGrey(buttonUse);
      // Looked up again because the first lookup found none and the call above has just added one.
      _grayScalerButton = buttonUse->GetComponent<XUIGrayScaler>();
    }
  }
  Extension::SetLocalized(labelTimeRemainingTitle, kTextTimeRemaining);
  Extension::SetLocalized(labelCooltimeTitle, kTextCooltime);
  Extension::SetLocalized(labelUseButton, kTextUse);
  Engine::Ref<UseSkill> self(this);
  if (buttonUse) {
    buttonUse->onClick.Set([self] {
      if (self) self->OnClickUse();
    });
  }
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // The handler ignores the list it is given and redraws from _skill, so the popup stays on the
  // skill object chosen in SetContent.
  EventHandlerExtensions::BindEvent<Data::Target::CommanderSkillList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderSkillList>&) {
        if (self) self->RefreshSkillState();
      },
      EventBind::OpenAndClose);
  // Without this, a tick or a timer end could still reach the popup after it has closed.
  OnCloseEvent.AddListener([self] {
    if (self) self->DisposeTimers();
  });
}

// The handles are replaced by empty ones as well as disposed, because IsCountingDown tests
// _cancelableTimer itself. The first refresh calls this with nothing subscribed, so disposing an
// empty handle has to stay harmless.
void UseSkill::DisposeTimers() {
  _cancelableTimer.Dispose();
  _cancelableTimer = {};
  _cancelableEndTimer.Dispose();
  _cancelableEndTimer = {};
}

void UseSkill::SetContent(const std::string& presetKey, int32_t groupId) {
  _presetKey = presetKey;
  const auto preset = Data::Manager::Commander::GetSkillPreset(presetKey);
  // An unknown preset or group leaves _skill null. The popup then shows an empty name and
  // description, with the lock and the grey button.
  _skill = preset ? preset->GetSkillByGroupId(groupId) : nullptr;
  const auto* item = _skill ? _skill->SkillItem() : nullptr;
  // The active row supplies the two time lines, so a skill with ACTIVE other than 1, or one
  // without such a row, shows its description alone.
  const auto* active = item && item->ACTIVE == 1 ? Table::Manager::skill_commander_active.GetItem(item->KEY) : nullptr;
  Extension::SetText(labelPopupName, item ? ToLocalize(item->NAME_) : std::string());
  std::string description;
  if (item) {
    // The closing tag ends the colour before the time lines are appended, so these keep the
    // label's own colour.
    description = "[9BCCFFFF]" + item->Description() + "[-]";
    if (active) description += "\n" + active->DescriptionActiveTime() + "\n" + active->DescriptionCoolTime();
  }
  Extension::SetText(labelSkillDescription, description);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  // Has to come after _skill is set, as the refresh reads the skill from there.
  RefreshSkillState();
}

void UseSkill::RefreshSkillState() {
  DisposeTimers();
  const auto* item = _skill ? _skill->SkillItem() : nullptr;
  const int32_t key = item ? item->KEY : 0;
  const bool learned = _skill && _skill->SkillState() == Data::Target::CommanderSkillState::Learn;
  IconState look = IconState::Disable;
  bool running = false, cooling = false;
  // The order of the tests is the priority: a learned skill reported as both running and cooling
  // down shows as running. A skill not learned stays at Disable whatever the two checks would say.
  if (learned && Data::Manager::Commander::IsActivatedActiveSkill(key)) {
    look = IconState::Activated;
    running = true;
  } else if (learned && Data::Manager::Commander::IsCoolTimeActiveSkill(key)) {
    look = IconState::Cooltime;
    cooling = true;
  } else if (learned) {
    look = IconState::Enable;
  }
  // Without a skill row the icon shows itself as made.
  if (commanderskillIcon) commanderskillIcon->SetIcon(item, false, look);
  UseSkillShow(labelTimeRemainingTitle, running);
  UseSkillShow(labelCooltimeTitle, cooling);
  if (spriteLock) spriteLock->enabled(!learned);
  // The button has its normal look in one case, learned and neither running nor cooling down. A
  // skill that is cooling down is grey but has no lock, since the lock depends on learning alone.
  if (_grayScalerButton) _grayScalerButton->SetGrayScale(!learned || running || cooling);

  Vantel::Utility::ITimerPtr timer;
  Engine::Ref<Widgets::Label> label;
  if (running) {
    // Run time and cool-down live in separate timer sets under the same skill key, so the state
    // found above decides which one to ask and which label to fill.
    timer = CommanderActiveSkillTimer::Instance()->Get(key);
    label = labelTimeRemaining;
  } else if (cooling) {
    timer = CommanderActiveSkillCoolTimer::Instance()->Get(key);
    label = labelCooltime;
  }
  // A countdown not followed now shows nothing of the skill or state before.
  if (!running || !timer) Extension::SetText(labelTimeRemaining, std::string());
  if (!cooling || !timer) Extension::SetText(labelCooltime, std::string());
  // The state can be known while no timer exists; the title then stays visible beside an empty
  // countdown.
  if (!timer) return;
  Engine::Ref<UseSkill> self(this);
  // Written once here so that the label is filled before the first tick arrives. A remainder
  // slightly below zero, such as -0.3, is shown as 0.
  Extension::SetDHMSFromSeconds(label, std::max(0.0, timer->RemainSeconds()));
  _cancelableTimer = timer->ObservableOnEverySecond().Subscribe([label](const Vantel::Utility::ITimerPtr& t) {
    if (t) Extension::SetDHMSFromSeconds(label, std::max(0.0, t->RemainSeconds()));
  });
  // The refresh reads the state anew and follows the next timer, so a run that passes into a
  // cool-down carries on in the other label without reopening the popup.
  _cancelableEndTimer = timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
    if (self) self->RefreshSkillState();
  });
}

void UseSkill::OnClickUse() {
  if (!_skill) return;
  // The use's toast shows after this popup has closed.
  const auto beneath = Zov::Scene::Ui::OpeningBeneath(*this);
  // Closing drops the timers but leaves _skill set, so the state can still be read below.
  Close();
  const auto* item = _skill->SkillItem();
  const int32_t key = item ? item->KEY : 0;
  // Checked at the click and not taken from the button's look. For a skill not learned or still
  // cooling down, the tap just closes the popup.
  if (_skill->SkillState() != Data::Target::CommanderSkillState::Learn ||
      Data::Manager::Commander::IsCoolTimeActiveSkill(key)) {
    return;
  }
  using Call = Net::Web::Protocol::CommanderSkillActive;
  // The key travels as decimal text, so 1201 is sent as "1201". The toast appears on success
  // alone.
  Zov::Scene::Ui::SendThen(beneath, std::make_shared<Call>(std::to_string(key)),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) UI::ShowToastMessage(ToLocalize(kTextUsed));
                           });
}

}  // namespace Zov::Scene::Ui::Content::Commander
