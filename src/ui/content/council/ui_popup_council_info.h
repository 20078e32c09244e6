#pragma once
// The information popup of a council seat or one of its turrets: who holds
// it and with which guild, where it lies, the phase it is in and the time
// left of that phase, counted down on the game clock while the popup is open.
#include <cstdint>
#include <string>

#include "core/field/field_position.h"
#include "core/time/timer.h"
#include "data/records/map_entity_records.h"
#include "platform/engine/date_time.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Field::Popup {

class UiPopupCouncilInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupCouncilInfo";
  static constexpr int32_t kTextCouncil = 101596;
  static constexpr int32_t kTextTurret = 100680;
  static constexpr int32_t kTextBuildWait = 106198;
  static constexpr int32_t kTextBuild = 102252;
  static constexpr int32_t kTextBattle = 103051;
  static constexpr int32_t kTextProtect = 103050;

  UiPopupCouncilInfo() = default;
  UiPopupCouncilInfo(const UiPopupCouncilInfo&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelState;
  Engine::Ref<Widgets::Sprite> spriteGuildMark;
  Engine::Ref<Widgets::Label> labelGuildName;
  Engine::Ref<Widgets::Sprite> spriteProfile;
  Engine::Ref<Widgets::Label> labelUserName;
  Engine::Ref<Widgets::Label> labelLocation;
  Engine::Ref<Widgets::Label> labelTime;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;

  // `state` is the record's flags; `endTime` the end of the phase (the
  // minimum date for none).
  void SetContent(int32_t state, const Engine::DateTime& endTime, const std::string& guildMark,
                  const std::string& guildName, const std::string& profileImage, const std::string& userName,
                  Data::Source::Packet::MapEntity::Type objectType, const Zov::FieldPosition& position);
  int32_t State() const { return _state; }
  Data::Source::Packet::MapEntity::Type ObjectType() const { return _objectType; }

  void InitializePage() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimer();
  int32_t _state = 0;
  Data::Source::Packet::MapEntity::Type _objectType{};
  Vantel::Utility::ITimerPtr _timer;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
