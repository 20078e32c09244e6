#include "ui/content/council/ui_popup_council_info.h"

#include "core/x/x_date_time.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Field::Popup {

namespace {
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kCouncilInfoTypes = [] {
  using V = UiPopupCouncilInfo;
  Engine::TemplateTypes::Register<V>(V::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(V, labelTitle) ZOV_FIELD(V, labelState) ZOV_FIELD(V, spriteGuildMark) ZOV_FIELD(V, labelGuildName)
      ZOV_FIELD(V, spriteProfile) ZOV_FIELD(V, labelUserName) ZOV_FIELD(V, labelLocation) ZOV_FIELD(V, labelTime)
      ZOV_FIELD(V, buttonClose);
  return true;
}();
#undef ZOV_FIELD
}  // namespace

void UiPopupCouncilInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelState), v(spriteGuildMark), v(labelGuildName), v(spriteProfile), v(labelUserName);
  v(labelLocation), v(labelTime), v(buttonClose);
}

void UiPopupCouncilInfo::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupCouncilInfo> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
}

void UiPopupCouncilInfo::StopTimer() {
  if (_timer) _timer->Stop();
  _timer.reset();
}

void UiPopupCouncilInfo::OnSleep() {
  StopTimer();
  PopupContent::OnSleep();
}

void UiPopupCouncilInfo::SetContent(int32_t state, const Engine::DateTime& endTime, const std::string& guildMark,
                                    const std::string& guildName, const std::string& profileImage,
                                    const std::string& userName, Data::Source::Packet::MapEntity::Type objectType,
                                    const Zov::FieldPosition& position) {
  using Type = Data::Source::Packet::MapEntity::Type;
  _state = state;
  _objectType = objectType;
  const bool turret = objectType == Type::council_turret;
  Ext::SetText(labelTitle, ToLocalize(turret ? kTextTurret : kTextCouncil));
  // The phase by the record's bits: the build of the seat, the battle with
  // its occupant, the protection of its holder.
  int32_t phase = 0;
  const char* color = "[C3CFF1]";
  if (state == 0) {
    phase = endTime.Ticks() > Engine::DateTime::MinValue().Ticks() ? kTextBuild : kTextBuildWait;
  } else if ((state & 0x400) != 0) {
    phase = kTextBattle;
    color = "[FF4646]";
  } else if ((state & 0x800) != 0) {
    phase = kTextProtect;
    color = "[00FFC0]";
  }
  Ext::SetText(labelState, phase ? std::string(color) + ToLocalize(phase) + "[-]" : std::string());
  Ext::SetIconGuildMarkString(spriteGuildMark, guildMark);
  // Guild and player names are what players typed: shown as text.
  Ext::SetText(labelGuildName, guildName.empty() ? std::string("-") : Widgets::EscapeMarkup(guildName));
  if (spriteProfile) spriteProfile->spriteName = profileImage;
  Ext::SetText(labelUserName, userName.empty() ? ToLocalize(turret ? kTextTurret : kTextCouncil)
                                               : Widgets::EscapeMarkup(userName));
  Ext::SetPosition(labelLocation, position.LocationInSector);
  StopTimer();
  if (endTime.Ticks() <= Engine::DateTime::MinValue().Ticks()) {
    Ext::SetText(labelTime, "-- : -- : --");
    return;
  }
  _timer = Ext::SetRemainTimeWithTimer(labelTime, static_cast<double>(XDateTime::DateTimeToEpoch(endTime)));
}

}  // namespace Zov::Scene::Ui::Content::Field::Popup
