#pragma once
// The small frames that float over a field object besides its HUD: the
// status icon (occupation or gathering), the rally icon, the council status
// board and the guild-flag card. Each follows a world transform through a
// follower it adds to itself on first use; its opener keeps it, re-targets it
// and closes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/time/itimer.h"
#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
class Button;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiFollowTargetInGame;
}
namespace Zov::Data::Source::Packet {
struct guildflag_MapEntity;
}

namespace Zov::Scene::Ui::Content::Field::Hud {

// What every attachment shares: a root held over a followed transform.
class UiFieldAttachment : public Vantel::Framework::UI::UiFrame {
 public:
  UiFieldAttachment() = default;
  UiFieldAttachment(const UiFieldAttachment& other) : UiFrame(other), root(other.root) {}
  Engine::Ref<Engine::Transform> root;
  Engine::Ref<UiFollowTargetInGame> FollowTargetInGame();
  UiFieldAttachment* SetTarget(const Engine::Ref<Engine::Transform>& target, Engine::Vector3 offset);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiFollowTargetInGame> _followTargetInGame;
};

class UiFieldObjectIcon : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectIcon";
  UiFieldObjectIcon() = default;
  UiFieldObjectIcon(const UiFieldObjectIcon& other) : UiFieldAttachment(other), spriteIcon(other.spriteIcon) {}
  Engine::Ref<Widgets::Sprite> spriteIcon;
  UiFieldObjectIcon* SetIcon(const std::string& spriteName);
  UiFieldObjectIcon* SetColor(Engine::Color color);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFieldObjectIconAssemble : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectIconAssemble";
  UiFieldObjectIconAssemble() = default;
  UiFieldObjectIconAssemble(const UiFieldObjectIconAssemble& other)
      : UiFieldAttachment(other), spriteIcon(other.spriteIcon) {}
  Engine::Ref<Widgets::Sprite> spriteIcon;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFieldObjectCouncilNotice : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectCouncilNotice";
  UiFieldObjectCouncilNotice() = default;
  UiFieldObjectCouncilNotice(const UiFieldObjectCouncilNotice& other)
      : UiFieldAttachment(other), labelNotice(other.labelNotice) {}
  Engine::Ref<Widgets::Label> labelNotice;
  UiFieldObjectCouncilNotice* SetNotice(const std::string& text);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiFieldObjectCouncilStatus : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldObjectCouncilStatus";
  UiFieldObjectCouncilStatus() = default;
  UiFieldObjectCouncilStatus(const UiFieldObjectCouncilStatus& other);
  ~UiFieldObjectCouncilStatus() override;

  Engine::Ref<Widgets::Label> labelState;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<Widgets::Widget> widgetOwner;
  Engine::Ref<Widgets::Label> labelOwner;

  // Status bits of the record, the term in epoch seconds.
  UiFieldObjectCouncilStatus* Set(int32_t status, int64_t startTime, int64_t endTime, bool isBattleState,
                                  bool isCouncil);
  UiFieldObjectCouncilStatus* SetOwner(const std::string& guildShortName, const std::string& guildName);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnWakeUp() override;
  void OnSleep() override;
  void OnDestroy() override;

 private:
  void RemainStep();
  void StopTimer();
  int64_t _startTime = 0;
  int64_t _endTime = 0;
  Vantel::Utility::ITimerPtr _timer;
  std::optional<Rx::Disposable> _subscription;
};

class UiFieldGuildFlag : public UiFieldAttachment {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Hud.UiFieldGuildFlag";
  UiFieldGuildFlag() = default;
  UiFieldGuildFlag(const UiFieldGuildFlag& other);

  Engine::Ref<Widgets::Sprite> spriteGuildMark;
  Engine::Ref<Widgets::Widget> widgetDesc;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Button> buttonTranslate;
  Engine::Ref<Widgets::Button> buttonOriginal;

  UiFieldGuildFlag* Set(const std::shared_ptr<Zov::Data::Source::Packet::guildflag_MapEntity>& flag);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Counts the fills: a translation shows only on the fill that asked for
  // it, never on the next flag the pooled card shows.
  uint64_t _fills = 0;
};

}  // namespace Zov::Scene::Ui::Content::Field::Hud

namespace Zov::Scene::Ui::Content::Field::Hud {
// What the attachments ask of the layers above them. Installed by start-up.
struct HudSeamsT {
  // Translates a player's text; the callback gets the translation.
  std::function<void(const std::string& text, std::function<void(const std::string&)> done)> Translate;
  // Plays a sound key as a 3D sound that follows the transform, quieter for
  // every copy of the same sound already playing.
  std::function<void(int32_t soundKey, const Engine::Ref<Engine::Transform>& follow)> PlaySound3DAttenuate;
};
HudSeamsT& HudSeams();
}  // namespace Zov::Scene::Ui::Content::Field::Hud
