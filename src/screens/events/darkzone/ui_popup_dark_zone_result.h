#pragma once
// The replay of a dark-zone battle from its report mail: both commanders side
// by side (the player's on the left), their fleets shrinking turn by turn in a
// small battle scene that its own camera films into a texture, far below
// everything else, with the captains' trigger skills flashing; then the
// outcome with rank and prestige before and after, and the rewards. The
// replay is taken from the effect pool and goes back when the popup closes.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "ui/framework/popup_content.h"

namespace Zov::Effect::EffectFrame {
template <class TEffectFramePlayData>
class EffectHandler;
namespace Frames {
struct EffectAnimationPlayData;
class EffectAnimation;
}  // namespace Frames
namespace FrameData {
class FxUiUiPopupDarkZoneResultBattle;
}
}  // namespace Zov::Effect::EffectFrame
namespace Zov::Data::Source::Packet {
struct MailWarInfo;
struct MailWarTriggerSkill;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiFrameDarkZoneResultInformation;

class UiPopupDarkZoneResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiPopupDarkZoneResult";
  // Where the replay plays: out of sight of every other camera.
  static constexpr float kBattleEffectDepth = -30000.0f;
  static constexpr const char* kBattleStartState = "fx_ui_UiPopupDarkZoneResult_battle_start";
  static constexpr const char* kBattleResultState = "fx_ui_UiPopupDarkZoneResult_battle_result";
  static constexpr const char* kSceneStartState = "ui_event_darkzone_battle_scene_start";
  static constexpr const char* kSceneResultState = "ui_event_darkzone_battle_scene_result";

  enum class Location : int32_t { Left = 0, Right = 1 };
  enum class State : int32_t { PlayingBattle = 0, BattleResult = 1, CompleteAnimation = 2 };

  using BattleHandler = Zov::Effect::EffectFrame::EffectHandler<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData>;
  using BattleData = Zov::Effect::EffectFrame::FrameData::FxUiUiPopupDarkZoneResultBattle;

  UiPopupDarkZoneResult() = default;
  UiPopupDarkZoneResult(const UiPopupDarkZoneResult& other);
  ~UiPopupDarkZoneResult() override;

  Engine::Ref<Zov::Effect::EffectFrame::Frames::EffectAnimation> effectanimationRoot;
  Engine::Ref<UiFrameDarkZoneResultInformation> uiframeInformation;
  float _durationTurn = 2.0f;
  float _delayBattleStart = 2.0f;
  float _delayBattleResult = 2.0f;
  float _durationCountingPrestige = 2.0f;

  // The report mail's message id; takes and starts the battle replay.
  UiPopupDarkZoneResult& SetData(const std::string& messageId);
  // The same from a message of the screens below these.
  void SetDataByMessage(std::string messageId);
  const std::string& MessageId() const { return _messageId; }
  // The replay's frame data while the popup holds it; none before SetData
  // and after the close.
  const Engine::Ref<BattleData>& EffectFrameData() const { return _effectFrameData; }
  State EffectState() const { return _effectState; }

  // Ends the replay at once; after the result animation it closes the popup.
  void Skip();
  // The close button's: closes in every state, while the back key waits for the result.
  void CloseNow();
  void EndBattle();
  void UseTriggerSkill(const Zov::Data::Source::Packet::MailWarTriggerSkill& trigger, Location user, Location target);
  Rx::Observable<Rx::Unit> ObservableUseTriggerSkill(const Zov::Data::Source::Packet::MailWarTriggerSkill& trigger,
                                                     Location user, Location target);
  // Made on first read; a new one disposes the old (cancelling what it holds).
  const std::shared_ptr<Rx::CompositeDisposable>& CancelablesLeft();
  const std::shared_ptr<Rx::CompositeDisposable>& CancelablesRight();
  void CancelablesLeft(std::shared_ptr<Rx::CompositeDisposable> value);
  void CancelablesRight(std::shared_ptr<Rx::CompositeDisposable> value);

  int AudioKeyOpen() override { return 0; }
  int AudioKeyClose() override { return 0; }
  bool Back() override;
  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Routine PlayingTurns();
  void PlayScene(const char* state, std::function<void()> onEnd);
  void ReleaseBattleEffect();
  static void Replace(std::shared_ptr<Rx::CompositeDisposable>& slot, std::shared_ptr<Rx::CompositeDisposable> value);

  std::string _messageId;
  std::shared_ptr<Zov::Data::Source::Packet::MailWarInfo> _battleInformation;
  std::shared_ptr<BattleHandler> _effectHandler;
  Engine::Ref<BattleData> _effectFrameData;
  State _effectState = State::PlayingBattle;
  std::shared_ptr<Rx::CompositeDisposable> _cancelablesLeft, _cancelablesRight;
  Engine::RoutineHandle _playingTurns;
  // Counts plays of the scene animation, so the end of a stopped one is ignored.
  uint64_t _scenePlay = 0;
  bool _closeRequested = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
