#pragma once
// Short-lived frames over a field object: the speech bubble, which closes
// when its time is up, and the rising texts (damage numbers and other text
// effects), which close when their tweens have run. Each follows a world
// transform through its follower.
#include <cstdint>
#include <optional>
#include <string>

#include "core/time/itimer.h"
#include "field/hud/ui_field_object_attachments.h"

namespace Widgets {
class Label;
class TweenPosition;
class TweenAlpha;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Field::Hud {

class UiFieldNpcBubble;

class UiFieldObjectSpeechBubble : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectSpeechBubble";
  UiFieldObjectSpeechBubble() = default;
  UiFieldObjectSpeechBubble(const UiFieldObjectSpeechBubble& other)
      : UiFieldAttachment(other), uiframeNpcBubble(other.uiframeNpcBubble) {}
  ~UiFieldObjectSpeechBubble() override;

  Engine::Ref<UiFieldNpcBubble> uiframeNpcBubble;

  // Follows the transform itself, with no offset.
  UiFieldObjectSpeechBubble* SetTarget(const Engine::Ref<Engine::Transform>& target);
  // Shows the line for `duration` seconds of the game clock, then closes; a
  // negative duration lasts as long as the bubble's animation.
  UiFieldObjectSpeechBubble* SetContens(const std::string& dialog, float duration);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;
  void OnDestroy() override;

 private:
  void StopEndTimer();
  Vantel::Utility::ITimerPtr _endTimer;
  std::optional<Rx::Disposable> _endSubscription;
};

class UiFieldObjectTextEffect : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectTextEffect";
  UiFieldObjectTextEffect() = default;
  UiFieldObjectTextEffect(const UiFieldObjectTextEffect& other);
  ~UiFieldObjectTextEffect() override;

  Engine::Ref<Widgets::Label> labelText;
  Engine::Ref<Widgets::TweenPosition> tweenPosition;
  Engine::Ref<Widgets::TweenAlpha> tweenAlpha;
  // The horizontal drift drawn for the short forms (whole units, both ends
  // included) and the default travel target; settable in the template.
  int32_t RandomXMin = -65;
  int32_t RandomXMax = 65;
  Engine::Vector3 TweenTo{0.0f, 335.0f, 0.0f};

  UiFieldObjectTextEffect* Follow(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset);
  // Shows the text rising to `travelTarget` and closes once both tweens have
  // run. A font size of 0 or less keeps the label's own.
  UiFieldObjectTextEffect* Set(const std::string& text, int32_t fontSize, Engine::Color color,
                               Engine::Vector3 travelTarget);
  // The label's font size and colour, rising to a random drift at TweenTo's height.
  UiFieldObjectTextEffect* Set(const std::string& text);
  UiFieldObjectTextEffect* Set(const std::string& text, Engine::Vector3 travelTarget);
  // Rising to a random drift at height 0.
  UiFieldObjectTextEffect* Set(const std::string& text, int32_t fontSize, Engine::Color color);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;
  void OnDestroy() override;
  int32_t RandomX() const;

 private:
  void EndCloseTimer();
  std::optional<Rx::Disposable> _closeSubscription;
};

// A damage number: "-" and the damage, rising from the followed object.
class UiFieldObjectDamageText : public UiFieldObjectTextEffect {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectDamageText";
  UiFieldObjectDamageText() = default;
  UiFieldObjectDamageText(const UiFieldObjectDamageText& other) : UiFieldObjectTextEffect(other) {}

  UiFieldObjectDamageText* SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset);
  UiFieldObjectDamageText* Set(int64_t damage);
  // Also plays the hit sound on the followed object.
  UiFieldObjectDamageText* Set(int64_t damage, Engine::Vector3 travelTarget);
  static constexpr int32_t kHitSound = 304027;

 private:
  Engine::Ref<Engine::Transform> _followed;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud
