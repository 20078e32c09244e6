#include "ui/content/field/ui_game.h"

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiGame>().Inherits<UiModePage>();
  Engine::TemplateTypes::Register<Main::UiMain>().Inherits<UiPageForZov>();
  return true;
}();
}  // namespace

UiGame::UiGame(const UiGame& other) : UiModePage(other) {}
UiGame::~UiGame() = default;

void UiGame::InitializePage() {
  (void)kTypes;
  UiModePage::InitializePage();
  OnWakeUpEvent.AddListener([this] {
    if (auto root = Zov::UI_::Root()) root->ModePage(Engine::Ref<UiModePage>(this));
    Main(OpenUiFrame<Main::UiMain>(false));
  });
}

namespace Main {

struct UiMain::Bindings {
  Zov::Data::Callback<Zov::Data::Target::OnShowMainUi> show;
};

UiMain::UiMain(const UiMain& other) : UiPageForZov(other) {}
UiMain::~UiMain() { Unbind(); }

void UiMain::OnDestroy() {
  Unbind();
  _owned->Dispose();
  UiPageForZov::OnDestroy();
}

void UiMain::InitializePage() {
  UiPageForZov::InitializePage();
  OnOpenEvent.AddListener([this] { Bind(); });
  OnCloseEvent.AddListener([this] { Unbind(); });
}

void UiMain::Bind() {
  Unbind();
  Engine::Ref<UiMain> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->show = Zov::Data::MakeCallback<Zov::Data::Target::OnShowMainUi>(
      [self](const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target) {
        if (self) self->OnShowMainUi(target);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowMainUi>(_bindings->show);
}

void UiMain::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowMainUi>(_bindings->show);
  _bindings.reset();
}

void UiMain::OnShowMainUi(const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target) {
  if (!target || !target->Source) return;
  auto source = target->Source;
  Engine::Ref<UiMain> self(this);
  if (source->Delay > 0) {
    _owned->Add(Rx::Timer(source->Delay).Subscribe([self, source](const int64_t&) {
      if (self) self->Show(source->OnFinished);
    }));
  } else {
    Show(source->OnFinished);
  }
}

void UiMain::Show(const std::function<void()>& onFinished) {
  OpenUiFrame<UiGameViewInput>(false);
  if (onFinished) onFinished();
}

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Field
