/*
 * Fills and drives a popup that compares a captain's four values at two levels while an animation
 * plays. InitializePage sets the fixed captions and hooks the open, close and skip callbacks;
 * SetData looks up the table rows, writes the numbers and starts the animation. Both sides meet in
 * `_effectState`: opening the page sets it to Play, the animation's change to its loop state sets
 * it to EnableSkip, and Skip and Back leave the page open while it is Play. A failed lookup
 * bypasses the animation and closes the page.
 */
#include "ui/content/fx/ui_popup_captain_level_up.h"

#include <memory>

#include "core/util/debug/debug.h"
#include "data/state/state_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/animator.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Fx::CaptainLevelUp {

namespace {
using CaptainLvUpAnimation = Zov::Effect::EffectFrame::Frames::EffectAnimation;
// Runs as a static initializer, so the type and its fields are registered without any call from
// the page. The bool exists only to give the lambda something to initialize.
const bool kCaptainLvUpTypes = [] {
  Engine::TemplateTypes::Register<UiPopupCaptainLevelUp>(UiPopupCaptainLevelUp::FullName)
      .Inherits<PopupContent>()
      .Field("effectanimationRoot", &UiPopupCaptainLevelUp::effectanimationRoot)
      .Field("buttonSkip", &UiPopupCaptainLevelUp::buttonSkip)
      .Field("labelLevel", &UiPopupCaptainLevelUp::labelLevel)
      .Field("labelCmd", &UiPopupCaptainLevelUp::labelCmd)
      .Field("labelCmdBefore", &UiPopupCaptainLevelUp::labelCmdBefore)
      .Field("labelCmdAfter", &UiPopupCaptainLevelUp::labelCmdAfter)
      .Field("labelSpd", &UiPopupCaptainLevelUp::labelSpd)
      .Field("labelSpdBefore", &UiPopupCaptainLevelUp::labelSpdBefore)
      .Field("labelSpdAfter", &UiPopupCaptainLevelUp::labelSpdAfter)
      .Field("labelAtk", &UiPopupCaptainLevelUp::labelAtk)
      .Field("labelAtkBefore", &UiPopupCaptainLevelUp::labelAtkBefore)
      .Field("labelAtkAfter", &UiPopupCaptainLevelUp::labelAtkAfter)
      .Field("labelDef", &UiPopupCaptainLevelUp::labelDef)
      .Field("labelDefBefore", &UiPopupCaptainLevelUp::labelDefBefore)
      .Field("labelDefAfter", &UiPopupCaptainLevelUp::labelDefAfter)
      .Field("labelTouchText", &UiPopupCaptainLevelUp::labelTouchText);
  return true;
}();
}  // namespace

// `_effectState` is left out of the list, so a copy starts at Play whatever state its source had
// reached.
UiPopupCaptainLevelUp::UiPopupCaptainLevelUp(const UiPopupCaptainLevelUp& other)
    : PopupContent(other),
      effectanimationRoot(other.effectanimationRoot),
      buttonSkip(other.buttonSkip),
      labelLevel(other.labelLevel),
      labelCmd(other.labelCmd),
      labelCmdBefore(other.labelCmdBefore),
      labelCmdAfter(other.labelCmdAfter),
      labelSpd(other.labelSpd),
      labelSpdBefore(other.labelSpdBefore),
      labelSpdAfter(other.labelSpdAfter),
      labelAtk(other.labelAtk),
      labelAtkBefore(other.labelAtkBefore),
      labelAtkAfter(other.labelAtkAfter),
      labelDef(other.labelDef),
      labelDefBefore(other.labelDefBefore),
      labelDefAfter(other.labelDefAfter),
      labelTouchText(other.labelTouchText) {
  (void)kCaptainLvUpTypes;
}

UiPopupCaptainLevelUp::~UiPopupCaptainLevelUp() = default;

// A new reference field has to be added here, in the registration and in the copy constructor; the
// three lists are kept in step by hand.
void UiPopupCaptainLevelUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(effectanimationRoot);
  v(buttonSkip);
  // The list holds pointers so that the visitor receives the members themselves and not copies of
  // them.
  for (auto* label : {&labelLevel, &labelCmd, &labelCmdBefore, &labelCmdAfter, &labelSpd, &labelSpdBefore,
                      &labelSpdAfter, &labelAtk, &labelAtkBefore, &labelAtkAfter, &labelDef, &labelDefBefore,
                      &labelDefAfter, &labelTouchText}) {
    v(*label);
  }
}

void UiPopupCaptainLevelUp::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetText(labelCmd, Zov::Extension::ToLocalize(kTextCmd));
  Extension::SetText(labelSpd, Zov::Extension::ToLocalize(kTextSpd));
  Extension::SetText(labelAtk, Zov::Extension::ToLocalize(kTextAtk));
  Extension::SetText(labelDef, Zov::Extension::ToLocalize(kTextDef));
  Extension::SetText(labelTouchText, Zov::Extension::ToLocalize(kTextTouch));
  // The callbacks below capture this reference and test it before they touch the page.
  Engine::Ref<UiPopupCaptainLevelUp> self(this);
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    Data::ReportTriggerActivated(kTriggerTarget, true);
    // A page opened again may still hold EnableSkip from its last showing, so each opening goes
    // back to refusing taps.
    self->_effectState = State::Play;
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    if (self->effectanimationRoot) self->effectanimationRoot->Kill();
    Data::ReportTriggerActivated(kTriggerTarget, false);
  });
  Extension::AddClickEvent(buttonSkip, [self] {
    if (self) self->Skip();
  });
}

Engine::Ref<UiPopupCaptainLevelUp> UiPopupCaptainLevelUp::SetData(const std::string& heroId, int32_t beforeLevel,
                                                                  int32_t currentLevel) {
  Engine::Ref<UiPopupCaptainLevelUp> self(this);
  // An empty id never reaches the table, and without a hero row the two status lookups are
  // skipped, since both need its LIST_KEY.
  const auto* hero = heroId.empty() ? nullptr : Table::Manager::hero_base.GetItem(heroId);
  const auto* before = hero ? Table::Manager::hero_status.GetItemByListKeyAndLevel(hero->LIST_KEY, beforeLevel) : nullptr;
  const auto* current =
      hero ? Table::Manager::hero_status.GetItemByListKeyAndLevel(hero->LIST_KEY, currentLevel) : nullptr;
  if (!hero || !before || !current) {
    Debug::LogError("UiPopupCaptainLevelUp: no hero_base or hero_status row for captain '" + heroId + "' at levels " +
                    std::to_string(beforeLevel) + " and " + std::to_string(currentLevel));
    // Leaves Play before closing, so that Skip and Back no longer refuse on a page that has no
    // animation to wait for.
    _effectState = State::CompleteAnimation;
    Close();
    return self;
  }
  // Ends a run left from an earlier call before the labels change under it.
  if (effectanimationRoot) effectanimationRoot->Kill();
  Extension::SetText(labelLevel, Extension::ToLevel(currentLevel));
  // The same star rank goes into both columns, so the before and after values differ by level
  // alone.
  const int32_t star = hero->STAR;
  const auto show = [](const Engine::Ref<Widgets::Label>& label, int32_t value) {
    Extension::SetText(label, Extension::ToNumberWithComma(value));
  };
  show(labelCmdBefore, before->GetIntCMD(star));
  show(labelSpdBefore, before->GetIntSPD(star));
  show(labelAtkBefore, before->GetIntATK(star));
  show(labelDefBefore, before->GetIntDEF(star));
  show(labelCmdAfter, current->GetIntCMD(star));
  show(labelSpdAfter, current->GetIntSPD(star));
  show(labelAtkAfter, current->GetIntATK(star));
  show(labelDefAfter, current->GetIntDEF(star));
  if (effectanimationRoot) {
    auto data = std::make_shared<CaptainLvUpAnimation::PlayData>();
    data->_startStateName = kStateOpen;
    const int32_t loopHash = Engine::Animator::StringToHash(kStateLoop);
    // The loop's hash is worked out once and captured by value. The opening state has another
    // name, so entering it leaves `_effectState` alone; only the change to the loop lets a tap
    // through.
    data->_onChangeAnimationState = [self, loopHash](int32_t stateHash) {
      if (self && stateHash == loopHash) self->_effectState = State::EnableSkip;
    };
    // The play data goes in before Play, as it carries the start state and the callback this run
    // depends on.
    effectanimationRoot->SetPlayData(data);
    effectanimationRoot->Play();
  } else {
    // Without its animation there is no opening part to wait for.
    _effectState = State::EnableSkip;
  }
  return self;
}

// Only Play blocks the tap; EnableSkip and CompleteAnimation both close the page.
void UiPopupCaptainLevelUp::Skip() {
  if (_effectState == State::Play) return;
  Close();
}

// While the opening plays this returns true without calling the base, so the key does not reach
// the base's own handling.
bool UiPopupCaptainLevelUp::Back() {
  if (_effectState == State::Play) return true;
  return PopupContent::Back();
}

}  // namespace Zov::Scene::Ui::Content::Fx::CaptainLevelUp
