#include "ui/content/lobby/ui_lobby.h"

#include "data/state/base/fleet_targets.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/signal_records.h"
#include "data/store/account_state.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/scene_object.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_game_view_input.h"
#include "ui/framework/ui_roots.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiLobby>().Inherits<UiModePage>();
  Engine::TemplateTypes::Register<Main::UiMain>().Inherits<UiPageForZov>();
  Engine::TemplateTypes::Register<Main::UiLobbyMainFrame>().Inherits<UiMainFrame>();
  Engine::TemplateTypes::Register<Main::UiLobbyRootFrame>()
      .Inherits<UiRootFrame>()
      .Field("widgetUiConditions", &Main::UiLobbyRootFrame::widgetUiConditions);
  return true;
}();
}  // namespace

UiLobby::UiLobby(const UiLobby& other) : UiModePage(other) {}
UiLobby::~UiLobby() = default;

void UiLobby::InitializePage() {
  (void)kTypes;
  UiModePage::InitializePage();
  OnWakeUpEvent.AddListener([this] {
    if (auto root = Zov::UI_::Root()) root->ModePage(Engine::Ref<UiModePage>(this));
    Main(OpenUiFrame<Main::UiMain>(false));
  });
}

namespace Main {

LobbyMainFrameSeamsT& LobbyMainFrameSeams() {
  static LobbyMainFrameSeamsT seams;
  return seams;
}

namespace {
void ListLobbyMainFrameSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, LobbyMainFrameSeams(), ActivateModeCamera);
}
const Engine::SeamGroup kLobbyMainFrameSeamsGroup("Zov::Scene::Ui::Content::Lobby::Main::LobbyMainFrameSeams()",
                                                  &ListLobbyMainFrameSeams, sizeof(LobbyMainFrameSeamsT),
                                                  sizeof(std::function<void()>));
}  // namespace

UiLobbyMainFrame::UiLobbyMainFrame(const UiLobbyMainFrame& other) : UiMainFrame(other) {}
UiLobbyMainFrame::~UiLobbyMainFrame() = default;
UiLobbyRootFrame::UiLobbyRootFrame(const UiLobbyRootFrame& other)
    : UiRootFrame(other), widgetUiConditions(other.widgetUiConditions) {}
UiLobbyRootFrame::~UiLobbyRootFrame() = default;

void UiLobbyMainFrame::InitializePage() {
  UiMainFrame::InitializePage();
  Engine::Ref<UiFrame> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::LastKill>(
      self, [this](const std::shared_ptr<Zov::Data::Target::LastKill>& t) { OnRecvMonsterFirstKill(t); },
      EventBind::OpenAndClose);
  OnOpenEvent.AddListener([this] {
    OnRecvMonsterFirstKill(Zov::Data::Manager::Field::LastKillInfo());
    ZOV_CALL_SEAM(LobbyMainFrameSeams().ActivateModeCamera);
    // A frame without a slide shows at once, so its menus open at once too.
    if (!_contentTweener) OpenMenusAndNotices();
  });
  // With a slide, the menus wait for its first shown frame (the slide plays
  // the menus in with it) and then open again on every later open.
  _OnOpenDelayed = [this] { OpenMenusAndNotices(); };
}

void UiLobbyMainFrame::OpenMenusAndNotices() {
  // The player's profile, when the client has it.
  if (auto profile = Zov::UI_::FindFrameClass(kProfileClass)) OpenUiFrame(*profile, false);
  // The home base's top-left menu (with the build queues) belongs to its
  // own screens; without them linked the plain top-left buttons stand in.
  if (auto topLeft = Zov::UI_::FindFrameClass(kTopLeftMenuClass)) {
    MainFrame::OpenMainFrameMenus(*this, *topLeft);
  } else {
    MainFrame::OpenMainFrameMenus(*this);
  }
  // The first connection after a sector move tells the player once.
  if (auto account = Zov::Data::Manager::Common::Account(); account && account->sector_move_first_connect) {
    namespace OT = Zov::Data::Local::OrderedToast;
    OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::NotifyMoveSector>(), true);
    account->sector_move_first_connect = false;
  }
}

void UiLobbyMainFrame::OnRecvMonsterFirstKill(const std::shared_ptr<Zov::Data::Target::LastKill>& target) {
  if (!target || !target->IsNotNoticed) return;
  namespace OT = Zov::Data::Local::OrderedToast;
  auto data = std::make_shared<OT::Process::FirstKillData>();
  data->_enemyKey = target->EnemyGroupKey;
  // A missing row or a kill without reward still announces the kill.
  const auto* row = Zov::Table::Manager::enemy_group.GetItem(target->EnemyGroupKey);
  if (row && row->FIRST_KILL != 0) {
    for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(row->FIRST_KILL)) {
      data->_rewardItems.push_back(std::to_string(item.Id) + ":" + std::to_string(item.Count));
    }
  }
  OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayFirstKill>()->SetData(data), true);
  target->IsNotNoticed = false;
}

void UiLobbyRootFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiRootFrame::VisitReferences(v);
  v(widgetUiConditions);
}

void UiLobbyRootFrame::ShowConditions(bool shown) {
  if (widgetUiConditions) widgetUiConditions->sceneObject()->SetActive(shown);
}

void UiLobbyRootFrame::OpenMenusAndConditions() {
  MainFrame::OpenRootFrameMenus(*this);
  ShowConditions(true);
}

void UiLobbyRootFrame::InitializePage() {
  UiRootFrame::InitializePage();
  ShowConditions(false);
  // With a slide, the bottom-left menu and the conditional entries come once
  // the slide has started, and again at every later wake-up; a frame
  // without a slide shows at once, so they come with its opening.
  OnOpenEvent.AddListener([this] {
    if (!_contentTweener) OpenMenusAndConditions();
  });
  _OnWakeUpDelayed = [this] { OpenMenusAndConditions(); };
  OnCloseEvent.AddListener([this] { ShowConditions(false); });
}

struct UiMain::Bindings {
  Zov::Data::Callback<Zov::Data::Target::OnShowMainUi> show;
  Zov::Data::Callback<Zov::Data::Target::OnHideMainUi> hide;
};

UiMain::UiMain(const UiMain& other) : UiPageForZov(other) {}
UiMain::~UiMain() { Unbind(); }

void UiMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(LobbyMainFrame);
  v(LobbyRootFrame);
}

void UiMain::OnDestroy() {
  Unbind();
  _owned->Dispose();
  UiPageForZov::OnDestroy();
}

void UiMain::InitializePage() {
  UiPageForZov::InitializePage();
  // Bound while the page is open.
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
  _bindings->hide = Zov::Data::MakeCallback<Zov::Data::Target::OnHideMainUi>(
      [self](const std::shared_ptr<Zov::Data::Target::OnHideMainUi>& target) {
        if (self) self->OnHideMainUi(target);
      });
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnShowMainUi>(_bindings->show);
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnHideMainUi>(_bindings->hide);
}

void UiMain::Unbind() {
  if (!_bindings) return;
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnShowMainUi>(_bindings->show);
  Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnHideMainUi>(_bindings->hide);
  _bindings.reset();
}

void UiMain::OpendDefaultFrames() {
  OpenUiFrame<UiGameViewInput>(false);
  LobbyRootFrame = OpenUiFrame<UiLobbyRootFrame>(false);
  LobbyMainFrame = OpenUiFrame<UiLobbyMainFrame>(false);
}

namespace {
// Keeps a subscription in the page's group only while it still waits: one
// that has delivered leaves the group, so that repeated show and hide
// signals do not pile up finished subscriptions for the page's whole life.
template <class T>
void LobbyMainOwnUntilDone(const std::shared_ptr<Rx::CompositeDisposable>& group, Rx::Observable<T> source,
                           std::function<void(const T&)> onNext) {
  auto handle = std::make_shared<Rx::Disposable>();
  auto delivered = std::make_shared<bool>(false);
  std::weak_ptr<Rx::CompositeDisposable> weakGroup = group;
  *handle = source.Subscribe([handle, delivered, weakGroup, onNext](const T& value) {
    *delivered = true;
    if (onNext) onNext(value);
    if (auto owner = weakGroup.lock(); owner && *handle) owner->Remove(*handle);
  });
  // A source that delivered while subscribing has nothing left to wait for.
  if (!*delivered) group->Add(*handle);
}
}  // namespace

void UiMain::OnShowMainUi(const std::shared_ptr<Zov::Data::Target::OnShowMainUi>& target) {
  if (!target || !target->Source) return;
  auto source = target->Source;
  Engine::Ref<UiMain> self(this);
  auto show = [self, source] {
    if (self) self->Show(source->OnFinished);
  };
  if (source->Delay > 0) {
    LobbyMainOwnUntilDone<int64_t>(_owned, Rx::Timer(source->Delay), [show](const int64_t&) { show(); });
  } else {
    show();
  }
}

void UiMain::Show(std::function<void()> onFinished) {
  OpendDefaultFrames();
  // Both slides end (a frame without a tween ends at once), then the callback
  // runs, once.
  auto left = std::make_shared<int>(2);
  auto done = [left, onFinished](const bool&) {
    if (*left <= 0) return;
    if (--*left == 0 && onFinished) onFinished();
  };
  if (LobbyMainFrame) {
    LobbyMainOwnUntilDone<bool>(_owned, LobbyMainFrame->PlayForward(), done);
  } else {
    done(false);
  }
  if (LobbyRootFrame) {
    LobbyMainOwnUntilDone<bool>(_owned, LobbyRootFrame->PlayForward(), done);
  } else {
    done(false);
  }
  if (!_wakeUpRegistered) {
    _wakeUpRegistered = true;
    OnWakeUpEvent.AddListener([this] { OpendDefaultFrames(); });
  }
}

void UiMain::OnHideMainUi(const std::shared_ptr<Zov::Data::Target::OnHideMainUi>& target) {
  if (!target || !target->Source) return;
  Engine::Ref<UiMain> self(this);
  if (target->Source->Delay > 0) {
    LobbyMainOwnUntilDone<int64_t>(_owned, Rx::Timer(target->Source->Delay), [self](const int64_t&) {
      if (self) self->Hide();
    });
  } else {
    Hide();
  }
}

void UiMain::Hide() {
  if (LobbyMainFrame) LobbyMainFrame->PlayReverse();
  if (LobbyRootFrame) LobbyRootFrame->PlayReverse();
}

}  // namespace Main
}  // namespace Zov::Scene::Ui::Content::Lobby
