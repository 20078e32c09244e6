#include "ui/content/council/ui_module_council_main.h"

#include "core/util/text/string_format.h"
#include "data/records/council_records.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "ui/framework/event_handler.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {
const bool kTypes = [] {
  using C = UiModuleCouncilMain;
  Engine::TemplateTypes::Register<C>(C::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelServerNameValue", &C::labelServerNameValue);
  return true;
}();
}  // namespace

void UiModuleCouncilMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelServerNameValue);
}

void UiModuleCouncilMain::InitializePage() {
  UiPageForZov::InitializePage();
  Engine::Ref<UiModuleCouncilMain> self(this);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CouncilInfo>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
}

void UiModuleCouncilMain::SetContent(int64_t sectorId) {
  _serverId = sectorId;
  Refresh();
}

void UiModuleCouncilMain::Refresh() {
  auto councils = Data::Manager::Council::CouncilInfo();
  auto info = councils ? councils->Get(_serverId) : nullptr;
  if (!labelServerNameValue) return;
  // A sector's name is the server's own text, shown as text.
  labelServerNameValue->text(info ? Zov::Text::Format("{0} #{1}", Widgets::EscapeMarkup(info->server_name), info->server_id)
                                  : std::string("-"));
}

}  // namespace Zov::Scene::Ui::Content::Council
