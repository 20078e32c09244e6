/*
 * Opens the field screen in layers and slides its HUD in and out on request. UiGame opens UiMain
 * at each wake-up; UiMain listens to the data store from its open event to its close event. A show
 * request goes through OnShowMainUi, a timer if it has a delay, and Show, which opens the frames
 * before it plays their tweens. UiFieldRootFrame opens its own children once it is up. Timers and
 * slide subscriptions of UiMain gather in _owned, which OnDestroy disposes.
 */
#include "ui/content/field/ui_game.h"

#include "data/state/signal_records.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "platform/engine/template.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_roots.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"

namespace Zov::Scene::Ui::Content::Field {

namespace {
// Runs during static initialization; the returned true only gives the constant a value to hold.
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiGame>().Inherits<UiModePage>();
  Engine::TemplateTypes::Register<Main::UiMain>().Inherits<UiPageForZov>();
  Engine::TemplateTypes::Register<Main::UiFieldRootFrame>()
      .Inherits<UiPageTween>()
      .Field("widgetUiConditions", &Main::UiFieldRootFrame::widgetUiConditions);
  return true;
}();
}  // namespace

UiGame::UiGame(const UiGame& other) : UiModePage(other) {}
UiGame::~UiGame() = default;

void UiGame::InitializePage() {
  (void)kTypes;
  UiModePage::InitializePage();
  OnWakeUpEvent.AddListener([this] {
    // Without a root only this registration is skipped; the main page below still opens.
    if (auto root = Zov::UI_::Root()) root->ModePage(Engine::Ref<UiModePage>(this));
    // The map's HUD covers the whole mode page.
    Main(OpenUiFrame<Main::UiMain>(true));
  });
}

namespace Main {

// Only the base part is copied: widgetUiConditions is empty in the copy until it is set again.
UiFieldRootFrame::UiFieldRootFrame(const UiFieldRootFrame& other) : UiRootFrame(other) {}
UiFieldRootFrame::~UiFieldRootFrame() = default;

void UiFieldRootFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiRootFrame::VisitReferences(v);
  v(widgetUiConditions);
}

void UiFieldRootFrame::InitializePage() {
  UiRootFrame::InitializePage();
  // Hidden from the start, because OpenChildFrames shows it as its last step.
  if (widgetUiConditions) widgetUiConditions->sceneObject()->SetActive(false);
  _OnWakeUpDelayed = [this] { OpenChildFrames(); };
  // A frame without a slide shows at once, so its children open at once too.
  OnOpenEvent.AddListener([this] {
    // With a tweener the opening is left to _OnWakeUpDelayed, so the children do not open here
    // while the frame still slides.
    if (!_contentTweener) OpenChildFrames();
  });
  OnCloseEvent.AddListener([this] {
    if (widgetUiConditions) widgetUiConditions->sceneObject()->SetActive(false);
  });
}

void UiFieldRootFrame::OpenChildFrames() {
  // The bottom frame and the home-base shortcut open once their classes are
  // built into the client.
  if (auto bottom = Zov::UI_::FindFrameClass("Zov.Scene.Ui.Content.Field.Main.UiFieldMainBottomFrame")) {
    OpenUiFrame(*bottom, false);
  }
  MainFrame::OpenRootFrameMenus(*this);
  if (auto shortcut = Zov::UI_::FindFrameClass("Zov.Scene.Ui.Content.Field.Main.UiToLobbyShortcut")) {
    OpenUiFrame(*shortcut, false);
  }
  if (widgetUiConditions) widgetUiConditions->sceneObject()->SetActive(true);
}

// Keeps the two registered callbacks, because Unbind must hand the same ones back to the manager
// to remove them.
struct UiMain::Bindings {
  Zov::Data::Callback<Zov::Data::Target::OnShowMainUi> show;
  Zov::Data::Callback<Zov::Data::Target::OnHideMainUi> hide;
};

// A copy starts unbound, with its own _owned and no wake-up listener, so it shares no subscription
// with the page it was copied from.
UiMain::UiMain(const UiMain& other) : UiPageForZov(other) {}
// Defined here, where Bindings is a complete type, as the unique_ptr needs that to delete it.
// Unbind covers a page that goes away without its close event.
UiMain::~UiMain() { Unbind(); }

void UiMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  // FieldMainFrame is the same object as _mainFrameTween, set by the frame.
  v(FieldRootFrame);
  v(_mainFrameTween);
}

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
  // Drops an earlier registration first, so opening twice without a close still leaves one pair of
  // callbacks.
  Unbind();
  // The callbacks test this reference before they use the page, since they are held by the manager
  // as well.
  Engine::Ref<UiMain> self(this);
  _bindings = std::make_unique<Bindings>();
  _bindings->show = Zov::Data::MakeCallback<Zov::Data::Target::OnShowMainUi>(
      [self](const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target) {
        if (self) self->OnShowMainUi(target);
      });
  _bindings->hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideMainUi>(
      [self](const std::shared_ptr<Zov::Data::Target::OnHideMainUi>& target) {
        if (self) self->OnHideMainUi(target);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowMainUi>(_bindings->show);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideMainUi>(_bindings->hide);
}

void UiMain::Unbind() {
  // Close, OnDestroy and the destructor all come through here, so a second call must find nothing
  // to do.
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowMainUi>(_bindings->show);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideMainUi>(_bindings->hide);
  _bindings.reset();
}

void UiMain::OpendDefaultFrames() {
  OpenUiFrame<UiGameViewInput>(false);
  FieldRootFrame = OpenUiFrame<UiFieldRootFrame>(false);
  // When the class name is not found, _mainFrameTween keeps its earlier value, which is empty on
  // the first show; Show then counts that half as ended.
  if (auto type = Zov::UI_::FrameClassByName(kFieldMainFrameClass)) {
    _mainFrameTween = OpenUiFrame(*type, false).As<UiPageTween>();
  }
}

void UiMain::OnShowMainUi(const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target) {
  if (!target || !target->Source) return;
  auto source = target->Source;
  Engine::Ref<UiMain> self(this);
  // A delay of 0 or less shows within this call; 0.5 starts a timer that shows after half a
  // second. The timer sits in _owned, so destroying the page cancels it.
  if (source->Delay > 0) {
    _owned->Add(Rx::Timer(source->Delay).Subscribe([self, source](const int64_t&) {
      if (self) self->Show(source->OnFinished);
    }));
  } else {
    Show(source->OnFinished);
  }
}

// Example: with no main frame, done(false) takes the count from 2 to 1 at once; when the root
// frame's slide ends it reaches 0 and onFinished runs. With neither frame, onFinished runs before
// Show returns.
void UiMain::Show(std::function<void()> onFinished) {
  OpendDefaultFrames();
  // Both slides end (a frame without a tween ends at once), then the callback
  // runs, once.
  auto left = std::make_shared<int>(2);
  // The counter is shared because each subscription holds its own copy of this lambda. The value
  // passed in is ignored; only the fact that a half has ended counts.
  auto done = [left, onFinished](const bool&) {
    if (*left <= 0) return;
    if (--*left == 0 && onFinished) onFinished();
  };
  if (_mainFrameTween) {
    _owned->Add(_mainFrameTween->PlayForward().Subscribe(done));
  } else {
    // A missing frame must still be counted, or the count would stay above 0 and onFinished would
    // not run.
    done(false);
  }
  if (FieldRootFrame) {
    _owned->Add(FieldRootFrame->PlayForward().Subscribe(done));
  } else {
    done(false);
  }
  // The flag keeps it to one listener however many shows come: after three shows a wake-up still
  // opens the default frames once. Before the first show a wake-up opens none of them here.
  if (!_wakeUpRegistered) {
    _wakeUpRegistered = true;
    OnWakeUpEvent.AddListener([this] { OpendDefaultFrames(); });
  }
}

void UiMain::OnHideMainUi(const std::shared_ptr<Zov::Data::Target::OnHideMainUi>& target) {
  if (!target || !target->Source) return;
  Engine::Ref<UiMain> self(this);
  if (target->Source->Delay > 0) {
    _owned->Add(Rx::Timer(target->Source->Delay).Subscribe([self](const int64_t&) {
      if (self) self->Hide();
    }));
  } else {
    Hide();
  }
}

void UiMain::Hide() {
  // Either frame can be empty when a hide comes before the first show; that half is then skipped.
  if (_mainFrameTween) _mainFrameTween->PlayReverse();
  if (FieldRootFrame) FieldRootFrame->PlayReverse();
}

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Field
