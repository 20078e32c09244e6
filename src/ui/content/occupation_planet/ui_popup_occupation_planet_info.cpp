#include "ui/content/occupation_planet/ui_popup_occupation_planet_info.h"

#include "ui/content/occupation_planet/ui_occupation_planet_trade_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_list.h"
#include "ui/content/occupation_planet/ui_popup_occupation_planet_status.h"

#include <cstdlib>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/component_extension.h"
#include "core/util/text/string_format.h"
#include "data/records/map_entity_records.h"
#include "data/records/record_context.h"
#include "data/state/progress/occupation_planet_war.h"
#include "data/store/categories/ability.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/planet/occupation_planet_calls.h"
#include "net/web_manager.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::OccupationPlanet {

namespace {
using Vantel::Framework::Extension::SetShown;
using Vantel::Utility::Timer;
using Zov::Extension::ToLocalize;
namespace Ext = Zov::Scene::Ui::Extension;
namespace P = Zov::Data::Source::Packet;
namespace W = Zov::Net::Web::Protocol;

#define ZOV_FIELD(Class, name) .Field(#name, &Class::name)
const bool kPlanetInfoTypes = [] {
  using I = UiPopupOccupationPlanetInfo;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<PopupContent>()
      ZOV_FIELD(I, labelTitle) ZOV_FIELD(I, spriteGrade) ZOV_FIELD(I, widgetTrade) ZOV_FIELD(I, labelTrade)
      ZOV_FIELD(I, buttonClose) ZOV_FIELD(I, labelStatus) ZOV_FIELD(I, widgetTime) ZOV_FIELD(I, labelTime)
      ZOV_FIELD(I, widgetOwner) ZOV_FIELD(I, spriteOwnerGuildMark) ZOV_FIELD(I, labelOwnerGuildName)
      ZOV_FIELD(I, labelStaticOwner) ZOV_FIELD(I, buttonStatus) ZOV_FIELD(I, labelStatusButton)
      ZOV_FIELD(I, buttonInfo) ZOV_FIELD(I, labelInfo);
  return true;
}();
#undef ZOV_FIELD
}  // namespace

UiPopupOccupationPlanetInfo::UiPopupOccupationPlanetInfo(const UiPopupOccupationPlanetInfo& other)
    : PopupContent(other), labelTitle(other.labelTitle), spriteGrade(other.spriteGrade),
      widgetTrade(other.widgetTrade), labelTrade(other.labelTrade), buttonClose(other.buttonClose),
      labelStatus(other.labelStatus), widgetTime(other.widgetTime), labelTime(other.labelTime),
      widgetOwner(other.widgetOwner), spriteOwnerGuildMark(other.spriteOwnerGuildMark),
      labelOwnerGuildName(other.labelOwnerGuildName), labelStaticOwner(other.labelStaticOwner),
      buttonStatus(other.buttonStatus), labelStatusButton(other.labelStatusButton), buttonInfo(other.buttonInfo),
      labelInfo(other.labelInfo) {}

UiPopupOccupationPlanetInfo::~UiPopupOccupationPlanetInfo() {
  StopTimer();
  if (_infoChanged) Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetInfo>(_infoChanged);
}

void UiPopupOccupationPlanetInfo::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(spriteGrade), v(widgetTrade), v(labelTrade), v(buttonClose), v(labelStatus), v(widgetTime);
  v(labelTime), v(widgetOwner), v(spriteOwnerGuildMark), v(labelOwnerGuildName), v(labelStaticOwner);
  v(buttonStatus), v(labelStatusButton), v(buttonInfo), v(labelInfo);
}

void UiPopupOccupationPlanetInfo::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  Ext::SetText(labelTrade, ToLocalize(106652));
  Ext::SetText(labelStaticOwner, ToLocalize(105308));
  Ext::SetText(labelInfo, ToLocalize(103925));
  Ext::SetText(labelStatusButton, ToLocalize(102084));
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
  // Set, not added: a popup opened again sends one request per tap.
  Ext::SetClickEvent(buttonInfo, [self] {
    Zov::Net::Web::Manager::Send(
        std::make_shared<W::GetOccupationPlanetAchievement>(),
        [self](W::GetOccupationPlanetAchievement& call) {
          if (self) self->OnReceiveOccupationPlanetAchievemnet(call);
        },
        nullptr, nullptr, LockType::Delayed);
  });
}

void UiPopupOccupationPlanetInfo::OnReceiveStatus(W::GetOccupationPlanetScore& call) {
  if (!call.IsSuccess() || !call.Receive) return;
  auto popup = UI_::OpenPopUp<UiPopupOccupationPlanetStatus>(false, true);
  if (!popup) return;
  auto scores = call.Receive->planet_score;
  popup->SetContents(scores, _occupantGuildId);
}

void UiPopupOccupationPlanetInfo::OnReceiveOccupationPlanetAchievemnet(W::GetOccupationPlanetAchievement& call) {
  if (!call.IsSuccess() || !call.Receive) return;
  auto popup = UI_::OpenPopUp<UiPopupOccupationPlanetList>(false, true);
  if (!popup) return;
  UiPopupOccupationPlanetList::AchievementList achievements;
  for (const auto& [key, achievement] : call.Receive->server_achievement_list) achievements.push_back(achievement);
  popup->SetContens(achievements);
}

void UiPopupOccupationPlanetInfo::OnOpen() {
  PopupContent::OnOpen();
  if (_infoChanged) return;
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  _infoChanged = Data::MakeCallback<Data::Target::OccupationPlanetInfo>(
      [self](const std::shared_ptr<Data::Target::OccupationPlanetInfo>& info) {
        if (self) self->RefreshPlanetInfo(info);
      });
  Data::Manager::AddOnChangeTargetDataCallback<Data::Target::OccupationPlanetInfo>(_infoChanged);
}

void UiPopupOccupationPlanetInfo::OnClose() {
  if (_infoChanged) {
    Data::Manager::RemoveOnChangeTargetDataCallback<Data::Target::OccupationPlanetInfo>(_infoChanged);
    _infoChanged.reset();
  }
  PopupContent::OnClose();
}

void UiPopupOccupationPlanetInfo::StopTimer() {
  _stateTimerUpdate.Dispose();
  _stateTimerUpdate = {};
  if (_stateTimer) _stateTimer->Stop();
  _stateTimer.reset();
}

void UiPopupOccupationPlanetInfo::OnSleep() {
  StopTimer();
  PopupContent::OnSleep();
}

UiPopupOccupationPlanetInfo::EState UiPopupOccupationPlanetInfo::StateOf(const P::occupation_planet_MapEntity& planet) {
  if (planet.flags <= 0) return EState::normal;
  return (planet.flags & 4096) != 0 ? EState::occupation_war : EState::peace;
}

Engine::Ref<UiPopupOccupationPlanetInfo> UiPopupOccupationPlanetInfo::SetContents(
    const P::occupation_planet_MapEntity& planet, const std::string& tableKey, EState state) {
  (void)state;
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  _entityId = planet.id;
  _tableKey = tableKey;
  // A reused popup knows no occupant until this planet's answer.
  _occupantGuildId = 0;
  const bool mySector = planet.server_id == P::RecordContext::MyServerId();
  SetShown(buttonStatus, mySector);
  SetShown(buttonInfo, mySector);
  if (mySector) {
    const std::string entityId = planet.id;
    Ext::SetClickEvent(buttonStatus, [self, entityId] {
      Zov::Net::Web::Manager::Send(
          std::make_shared<W::GetOccupationPlanetScore>(entityId),
          [self](W::GetOccupationPlanetScore& call) { if (self) self->OnReceiveStatus(call); }, nullptr, nullptr,
          LockType::Delayed);
    });
  }
  Zov::Net::Web::Manager::Send(std::make_shared<W::GetOccupationPlanetInfo>(planet.id, planet.server_id));
  const auto* row = Zov::Table::Manager::planet_etc.GetItem(tableKey);
  const int32_t grade = row ? row->GRADE : 0;
  if (grade == 5 && Zov::Data::Ability::PLANET_GRADE5() <= 0.0f) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextGrade5Locked));
  }
  if (spriteGrade) spriteGrade->spriteName = Zov::Scene::Ui::Content::OccupationPlanet::PlanetGradeSprite(grade);
  if (row) {
    Ext::SetText(labelTitle, row->NAME());
    SetShown(widgetTrade, row->IS_TRADE > 0);
  }
  SetShown(widgetOwner, false);
  SetShown(widgetTime, false);
  return self;
}

void UiPopupOccupationPlanetInfo::RefreshPlanetInfo(const std::shared_ptr<Data::Target::OccupationPlanetInfo>& info) {
  if (!info || !info->MapEntity) return;
  const auto& planet = *info->MapEntity;
  _occupantGuildId = planet.occupant ? planet.occupant->guild_id : 0;
  const auto* owner = planet.owner.get();
  SetShown(widgetOwner, owner != nullptr);
  if (owner) {
    Ext::SetIconGuildMark(spriteOwnerGuildMark, std::atoi(owner->guild_emblem.c_str()));
    // Guild names and tags are players' texts.
    Ext::SetText(labelOwnerGuildName, "[" + Widgets::EscapeMarkup(owner->guild_short_name) + "] " +
                                          Widgets::EscapeMarkup(owner->guild_name));
  }
  if (const auto* row = Zov::Table::Manager::planet_etc.GetItem(planet.planet_key)) {
    Ext::SetText(labelTitle, row->NAME());
    SetShown(widgetTrade, row->IS_TRADE > 0);
  }
  SetStateInfo(StateOf(planet), info->EventStateEndTime, planet.IsBattleState());
}

void UiPopupOccupationPlanetInfo::SetStateInfo(EState state, int64_t endTime, bool battle) {
  Engine::Ref<UiPopupOccupationPlanetInfo> self(this);
  int32_t text = 103050;
  if (state == EState::occupation_war) text = battle ? 103051 : 103641;
  if (state == EState::normal) text = endTime >= 1 ? 105304 : 100917;
  Ext::SetText(labelStatus, ToLocalize(text));
  if (endTime <= 0) {
    SetShown(widgetTime, false);
    return;
  }
  SetShown(widgetTime, true);
  _stateTimerUpdate.Dispose();
  const int64_t now = static_cast<int64_t>(Timer::SynchronizedSecond());
  if (_stateTimer) {
    Timer::SetFromSeconds(_stateTimer, now, endTime);
  } else {
    _stateTimer = Timer::CreateFromSeconds(now, endTime, int64_t{0});
    if (_stateTimer) _stateTimer->Start();
  }
  if (!_stateTimer) return;
  Ext::SetDHMSFromSeconds(labelTime, _stateTimer->RemainSeconds());
  _stateTimerUpdate = _stateTimer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
    if (self && t) Ext::SetDHMSFromSeconds(self->labelTime, t->RemainSeconds());
  });
}

}  // namespace Zov::Scene::Ui::Content::OccupationPlanet
