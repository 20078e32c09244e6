#pragma once
// The result of a dark-zone battle, opened by the game modes once the
// battle's report mail has been read. It keeps the report's message id and
// takes the battle replay from the effect pool: a small scene of two fleets,
// placed far below everything else, that its own camera films into a
// texture. The replay goes back to its pool when the popup closes. The
// report's drawing grows in this class with the event pages.
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "ui/framework/popup_content.h"

namespace Zov::Effect::EffectFrame {
template <class TEffectFramePlayData>
class EffectHandler;
namespace Frames {
struct EffectAnimationPlayData;
}
namespace FrameData {
class FxUiUiPopupDarkZoneResultBattle;
}
}  // namespace Zov::Effect::EffectFrame

namespace Zov::Scene::Ui::Content::Event::DarkZone {

class UiPopupDarkZoneResult : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiPopupDarkZoneResult";
  // Where the replay plays: out of sight of every other camera.
  static constexpr float kBattleEffectDepth = -30000.0f;
  static constexpr const char* kBattleStartState = "fx_ui_UiPopupDarkZoneResult_battle_start";

  using BattleHandler = Zov::Effect::EffectFrame::EffectHandler<Zov::Effect::EffectFrame::Frames::EffectAnimationPlayData>;
  using BattleData = Zov::Effect::EffectFrame::FrameData::FxUiUiPopupDarkZoneResultBattle;

  UiPopupDarkZoneResult() = default;
  UiPopupDarkZoneResult(const UiPopupDarkZoneResult& other) : PopupContent(other) {}
  ~UiPopupDarkZoneResult() override;

  // The report mail's message id; takes and starts the battle replay.
  void SetData(const std::string& messageId);
  const std::string& MessageId() const { return _messageId; }
  // The replay's frame data while the popup holds it; none before SetData
  // and after the close.
  const Engine::Ref<BattleData>& EffectFrameData() const { return _effectFrameData; }

  void OnClose() override;

 private:
  void ReleaseBattleEffect();

  std::string _messageId;
  std::shared_ptr<BattleHandler> _effectHandler;
  Engine::Ref<BattleData> _effectFrameData;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
