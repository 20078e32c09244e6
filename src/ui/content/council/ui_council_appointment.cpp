#include "ui/content/council/ui_council_appointment.h"

#include <memory>

#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "data/records/record_context.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "data/tables/guild_tables.h"
#include "ui/content/council/council_screens.h"
#include "ui/content/council/ui_popup_council_appointment.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {
constexpr int32_t kAppointmentTextSector = 101595;
constexpr int32_t kAppointmentTextReward = 101431;
constexpr int32_t kAppointmentTextConsul = 103049;
const bool kAppointmentTypes = [] {
  using C = UiCouncilAppointment;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelServerName", &C::labelServerName)
      .Field("labelConsulName", &C::labelConsulName)
      .Field("buttonServer", &C::buttonServer)
      .Field("labelServer", &C::labelServer)
      .Field("buttonReward", &C::buttonReward)
      .Field("labelReward", &C::labelReward)
      .Field("buttonConsul", &C::buttonConsul)
      .Field("labelConsul", &C::labelConsul);
  return true;
}();
}  // namespace

void UiCouncilAppointment::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelServerName);
  v(labelConsulName);
  v(buttonServer);
  v(labelServer);
  v(buttonReward);
  v(labelReward);
  v(buttonConsul);
  v(labelConsul);
}

void UiCouncilAppointment::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiCouncilAppointment> self(this);
  Zov::Scene::Ui::Extension::SetLocalized(labelServer, kAppointmentTextSector);
  Zov::Scene::Ui::Extension::SetLocalized(labelReward, kAppointmentTextReward);
  Zov::Scene::Ui::Extension::SetLocalized(labelConsul, kAppointmentTextConsul);
  if (buttonConsul) {
    Zov::Scene::Ui::Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonConsul.Get()), [self] {
      if (!self) return;
      auto councils = Data::Manager::Council::CouncilInfo();
      auto info = councils ? councils->Get(self->_serverId) : nullptr;
      auto popup = Zov::UI_::OpenPopUp<UiPopupCouncilAppointment>();
      if (popup) {
        popup->Set(info ? info->consul : nullptr,
                   Zov::Table::council_jobTableItem::GetJobTableItem(Zov::Table::council_jobTableItem::CouncilJob::consul));
      }
    });
  }
  if (buttonReward) {
    Zov::Scene::Ui::Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonReward.Get()), [] {
      OpenCouncilContent(ICouncilScreen::RewardFullName, Zov::Extension::ToLocalize(kAppointmentTextReward));
    });
  }
  if (buttonServer) {
    Zov::Scene::Ui::Extension::SetClickEvent(Engine::Ref<Widgets::Button>(buttonServer.Get()), [self] {
      if (!self) return;
      auto councils = Data::Manager::Council::CouncilInfo();
      auto info = councils ? councils->Get(self->_serverId) : nullptr;
      // A sector its consul never named is titled by the word for a sector.
      const std::string name = info && !info->server_name.empty() ? Widgets::EscapeMarkup(info->server_name)
                                                                 : Zov::Extension::ToLocalize(kAppointmentTextSector);
      OpenCouncilContent(ICouncilScreen::SectorFullName,
                         Zov::Text::Format("{0}#{1}", name, info ? info->server_id : self->_serverId));
    });
  }
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CouncilInfo>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

void UiCouncilAppointment::SetContent(int64_t serverId) {
  _serverId = serverId;
  Refresh();
  // The offices may have changed since the caller's answer: asked again.
  Zov::Net::Web::Manager::Send(std::make_shared<Zov::Net::Web::Protocol::CouncilInformation>(serverId));
}

void UiCouncilAppointment::Refresh() {
  auto councils = Data::Manager::Council::CouncilInfo();
  auto info = councils ? councils->Get(_serverId) : nullptr;
  // Sector and consul names are what players typed: shown as text.
  if (labelServerName) {
    labelServerName->text(info ? Zov::Text::Format("{0} #{1}", Widgets::EscapeMarkup(info->server_name), info->server_id)
                               : std::string("-"));
  }
  if (labelConsulName) {
    labelConsulName->text(info && info->consul && !info->consul->name.empty() ? Widgets::EscapeMarkup(info->consul->name)
                                                                               : std::string("-"));
  }
  const bool consulIsMe =
      info && info->consul && Zov::Data::Source::Packet::RecordContext::IsMe(info->consul->account_id);
  const bool elderIsMe =
      info && info->elder && Zov::Data::Source::Packet::RecordContext::IsMe(info->elder->account_id);
  if (buttonServer) buttonServer->sceneObject()->SetActive(consulIsMe);
  if (buttonReward) buttonReward->sceneObject()->SetActive(consulIsMe || elderIsMe);
}

}  // namespace Zov::Scene::Ui::Content::Council
