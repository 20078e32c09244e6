/*
 * Borrows the battle replay effect from the pool when the popup gets its report, and returns it on
 * close or before a new report's replay is taken. The handler and the frame data are set and
 * dropped together.
 */
#include "ui/events/darkzone/ui_popup_dark_zone_result.h"

#include "display/effect/effect_frame.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "platform/engine/template.h"

namespace Zov::Scene::Ui::Content::Event::DarkZone {

namespace {
const bool kDarkZoneResultTypes = [] {
  Engine::TemplateTypes::Register<UiPopupDarkZoneResult>(UiPopupDarkZoneResult::FullName).Inherits<PopupContent>();
  return true;
}();
}  // namespace

UiPopupDarkZoneResult::~UiPopupDarkZoneResult() { (void)kDarkZoneResultTypes; }

void UiPopupDarkZoneResult::SetData(const std::string& messageId) {
  _messageId = messageId;
  // A second report replaces the replay of the first.
  ReleaseBattleEffect();
  using Zov::Effect::EffectFrame::EffectPool;
  using PlayData = Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData;
  // Kept until the popup closes, never returned at the end of a state.
  _effectHandler = EffectPool::Get<PlayData>(BattleData::kEffectName, false);
  if (!_effectHandler || !_effectHandler->IsValid()) {
    // An invalid handler is dropped so that later code sees either a usable replay or none; the
    // message id stays set.
    _effectHandler.reset();
    return;
  }
  _effectHandler->SetParent(Engine::Ref<Engine::Transform>(), Engine::Vector3(0.0f, kBattleEffectDepth, 0.0f),
                            Engine::Quaternion::identity());
  auto playData = std::make_shared<PlayData>();
  // The start state has to be in the play data before Play is called below.
  playData->_startStateName = kBattleStartState;
  _effectHandler->SetPlayData(playData);
  _effectHandler->Play();
  _effectFrameData = _effectHandler->GetEffectFrameData<BattleData>();
}

void UiPopupDarkZoneResult::OnClose() {
  ReleaseBattleEffect();
  PopupContent::OnClose();
}

// Does nothing harmful when no replay is held, so SetData can call it the first time too. The
// frame data goes as well, since a returned effect may be handed to another taker.
void UiPopupDarkZoneResult::ReleaseBattleEffect() {
  if (_effectHandler) _effectHandler->RestoreToPool();
  _effectHandler.reset();
  _effectFrameData = {};
}

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
