/*
 * Registers the smaller module kinds and gives each its answer to a tap and its ring buttons.
 * Kinds on ModuleFix add to the shared menu through SetHudContents and SetExtraHudContents, which
 * ModuleFix::SetCommandMenu chooses between. Kinds on ModuleFixFake override OnSelectInternal,
 * reached once the unlock check in ModuleFixFake::SelectInternal lets the tap through, or replace
 * SetCommandMenu. The manufacture module and the harbour also follow outside data; each keeps its
 * subscriptions in a private Watch, and Initalize must be matched by Clear or the destructor to
 * drop them.
 */
#include "lobby/module/module_kinds.h"
#include "lobby/module/module_stand_in_look.h"
#include "platform/engine/shape_renderer.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "core/time/task_timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/extension.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/store/manager.h"
#include "lobby/module/controller/harbor_controller.h"
#include "data/state/base/task_data.h"
#include "data/state/social/guild_targets.h"
#include "data/state/progress/fund_center_targets.h"
#include "data/store/categories/fund_center.h"
#include "data/store/categories/guild.h"
#include "data/store/categories/module.h"
#include "data/store/categories/vip.h"
#include "data/tables/event_tables.h"
#include "data/tables/item_tables.h"
#include "data/store/local/toast_message.h"
#include "data/records/task_records.h"
#include "core/pool/storage.h"
#include "core/util/game/bundle_define.h"
#include "core/x/x_util_scene.h"
#include "core/time/timer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/rx/disposable.h"
#include "platform/rx/observable.h"
#include "ui/content/toast_message/toast_message_views.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/store/categories/task.h"
#include "data/tables/to_localize.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/module/module_state_effect.h"
#include "lobby/module/ui_lobby_module_command.h"
#include "net/protocol/guild/guild_action_calls.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "lobby/lobby_module_manager.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"
#include "core/ui/ui_frame.h"

namespace Zov::Scene::Lobby::Module {

namespace T = Zov::Data::Target;
using Zov::Data::ETaskType;
using ButtonType = Zov::Scene::Ui::Content::Lobby::UiLobbyModuleCommandButton::Type;

// The function-local static makes repeated calls harmless: the registrations run on the first call
// and later ones do nothing.
void RegisterSmallModuleKinds() {
  static const bool registered = [] {
    using Engine::TemplateTypes;
    TemplateTypes::Register<ModuleBlackMarket>(ModuleBlackMarket::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleCrafting>(ModuleCrafting::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleDragonTower>(ModuleDragonTower::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleEmbassy>(ModuleEmbassy::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleExchange>(ModuleExchange::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleRadar>(ModuleRadar::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleShelter>(ModuleShelter::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleShipManagement>(ModuleShipManagement::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleShipResearch>(ModuleShipResearch::FullName).Inherits<ModuleFix>();
    TemplateTypes::Register<ModuleStorage>(ModuleStorage::FullName).Inherits<ModuleFix>();
    // The sample modules' stand-in look rides on their template.
    TemplateTypes::Register<ModuleStandInLook>(ModuleStandInLook::FullName);
    Engine::ShapeRenderer::Link();
    // The string is the name under which the member is registered, independent of the C++ name, so
    // renaming the member must leave the string as it is.
    TemplateTypes::Register<ModuleHarbor>(ModuleHarbor::FullName)
        .Inherits<ModuleFixFake>()
        .Field("controller", &ModuleHarbor::controller);
    TemplateTypes::Register<ModuleFundcenter>(ModuleFundcenter::FullName).Inherits<ModuleFixFake>();
    // PivotProgress has to be filled for the item being made to appear; RefreshProgressPrefab
    // shows nothing without it.
    TemplateTypes::Register<ModuleManufacture>(ModuleManufacture::FullName)
        .Inherits<ModuleFixFake>()
        .Field("PivotProgress", &ModuleManufacture::PivotProgress);
    TemplateTypes::Register<ModuleMarket>(ModuleMarket::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleMotherTower>(ModuleMotherTower::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleNuclear>(ModuleNuclear::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleQuiz>(ModuleQuiz::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleAdventureGate>(ModuleAdventureGate::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleBroadcastCenter>(ModuleBroadcastCenter::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleEventcenter>(ModuleEventcenter::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleRank>(ModuleRank::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleRewardcenter>(ModuleRewardcenter::FullName).Inherits<ModuleFixFake>();
    TemplateTypes::Register<ModuleSectorAchieve>(ModuleSectorAchieve::FullName).Inherits<ModuleFixFake>();
    return true;
  }();
  (void)registered;
}

namespace {
// Another member's guild help request is open.
bool ModuleKindsOtherHelpOpen() {
  auto supports = Zov::Data::Manager::Guild::GuildSupport();
  return supports && supports->HasSupport();
}

// Pages are named by text, so no page class has to be included here; the price is that the
// compiler does not catch a misspelt name. The second argument is an empty callback.
void ModuleKindsRunPageNode(const char* nodeFullName) {
  ZOV_CALL_SEAM(Zov::Scene::Lobby::LobbySeamsOf().RunShortcutNode, std::string(nodeFullName), std::function<void()>());
}

// Shared by the regular and the extra list, so the embassy offers the same buttons while an
// upgrade blocks it. Congress appears with or without a guild.
void ModuleKindsEmbassyButtons(UiLobbyModuleCommand& ring) {
  if (Zov::Data::Manager::Guild::IsGuildJoined()) {
    ring.SetNextButton(ButtonType::GuildResearchDonation);
    ring.SetNextButton(ButtonType::Congress);
    ring.SetNextButton(ButtonType::Support);
    ring.SetNextButton(ButtonType::DefenceSupport);
  } else {
    ring.SetNextButton(ButtonType::GuildJoin);
    ring.SetNextButton(ButtonType::Congress);
  }
}
}  // namespace

// There is no extra list for this kind in this file, so Trade appears only when
// ModuleFix::SetCommandMenu picks the regular one: the module is built and no construction blocks
// it.
void ModuleBlackMarket::SetHudContents(UiLobbyModuleCommand& ring) { ring.SetNextButton(ButtonType::Trade); }

// A craft whose time is up is collected before anything else, and that tap opens no ring. The type
// test matters because the module's main task may be something else, such as its upgrade.
void ModuleCrafting::SelectInternal(bool isOpenCommand) {
  auto task = Zov::Data::Manager::Task::GetMain(moduleType);
  if (task && task->TaskType() == ETaskType::crafting && Zov::Extension::IsPassed(task->time_end)) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CraftingComplete>(task->TaskId(), 0),
                            Net::Web::Manager::LockType::Delayed);
    return;
  }
  ModuleFix::SelectInternal(isOpenCommand);
}

void ModuleCrafting::SetHudContents(UiLobbyModuleCommand& ring) {
  // The speed-up buttons go in front of the regular three while the crafting timer runs, and are
  // left out otherwise.
  if (Zov::TaskTimer::Instance()->IsWorking(Zov::TaskTimer::Key::Crafting)) {
    ring.SetNextButton(ButtonType::CraftAcc);
    ring.SetNextButton(ButtonType::CraftAccWithGold);
  }
  ring.SetNextButton(ButtonType::Craft);
  ring.SetNextButton(ButtonType::CraftCaptain);
  ring.SetNextButton(ButtonType::EquipmentInventory);
}

// While construction blocks the module nothing can be crafted from the ring, but the equipment
// stays within reach.
void ModuleCrafting::SetExtraHudContents(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::EquipmentInventory);
}

// The base is not called, so a tap neither asks for help nor opens a page or a ring.
void ModuleDragonTower::SelectInternal(bool) { Zov::UI::OpenMessageBoxOk("This feature is in preparation."); }

// Open help requests of other members outrank the embassy's own upgrade and ring: while there are
// some, each tap on a built embassy sends support, and ModuleFix handles the tap once none is
// left. An unbuilt embassy goes straight to ModuleFix.
void ModuleEmbassy::SelectInternal(bool isOpenCommand) {
  const auto& data = moduleData();
  if (data && data->IsConstructed() && ModuleKindsOtherHelpOpen()) {
    using Call = Net::Web::Protocol::GuildActionSupport;
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), std::make_shared<Call>(true, 0),
                             [](Call& call, const Vantel::Framework::UI::Opening&) {
                               // The toast is held back unless the call succeeded, so a refused
                               // request shows nothing from here.
                               if (call.IsSuccess()) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(101481));
                             });
    return;
  }
  ModuleFix::SelectInternal(isOpenCommand);
}

void ModuleEmbassy::SetHudContents(UiLobbyModuleCommand& ring) { ModuleKindsEmbassyButtons(ring); }
void ModuleEmbassy::SetExtraHudContents(UiLobbyModuleCommand& ring) { ModuleKindsEmbassyButtons(ring); }

void ModuleExchange::SetHudContents(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::Exchange);
  // Supply depends on guild membership at the moment the ring is filled; joining later shows it
  // the next time the ring is built.
  if (Zov::Data::Manager::Guild::IsGuildJoined()) ring.SetNextButton(ButtonType::Supply);
}

void ModuleRadar::SetHudContents(UiLobbyModuleCommand& ring) { ring.SetNextButton(ButtonType::BattleInfo); }

// Present in both lists, so the shelter can be opened during its own upgrade as well.
void ModuleShelter::SetHudContents(UiLobbyModuleCommand& ring) { ring.SetNextButton(ButtonType::Shelter); }
void ModuleShelter::SetExtraHudContents(UiLobbyModuleCommand& ring) { ring.SetNextButton(ButtonType::Shelter); }

void ModuleShipManagement::SetHudContents(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::PlanetResourceTrade);
}

// Replaces the whole menu without calling the base, so these two buttons are all this method puts
// on the ring.
void ModuleMotherTower::SetCommandMenu(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::RecruitCaptain);
  ring.SetNextButton(ButtonType::CaptainList);
}

void ModuleNuclear::SetCommandMenu(UiLobbyModuleCommand& ring) {
  const auto& data = moduleData();
  // Until the record is interactable this adds no button at all.
  if (data && data->IsInteractable()) ring.SetNextButton(ButtonType::NuclearFusion);
}

namespace {
// A page of the module that this build may not hold: the facade names a
// missing class in one error line and opens nothing.
Engine::Ref<Vantel::Framework::UI::UiFrame> ModuleKindsOpenPage(const char* fullName,
                                                                const std::shared_ptr<Zov::UI_::ContentData>& data) {
  auto type = Zov::UI_::FrameClassByName(fullName);
  if (!type) return {};
  return Zov::UI_::OpenContent(*type, data);
}
}  // namespace

// The argument is ignored: the page opens on every selection that passes the unlock check, also
// one that did not ask for the ring. The page receives the module's record.
void ModuleNuclear::OnSelectInternal(bool) {
  ModuleKindsOpenPage("Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearCatalyticMain", Zov::UI_::ContentDataOf(moduleData()));
}

void ModuleAdventureGate::OnSelectInternal(bool) {
  // Only a configured value of 1 opens the gate; every other number shows the message and stops.
  if (Zov::Table::Manager::game_config.GetInt("CBT_ADVENTUREGATE_OPEN") != 1) {
    Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(102780));
    return;
  }
  ModuleKindsOpenPage("Zov.Scene.Ui.Content.Event.AdventureGate.UiAdventureGate",
                      Zov::UI_::ContentDataOf(moduleData()));
}

void ModuleRewardcenter::OnSelectInternal(bool) {
  auto page = ModuleKindsOpenPage("Zov.Scene.Ui.Content.Module.RewardCenter.UiModuleRewardCenter",
                                  Zov::UI_::ContentDataOf(Zov::Extension::ToLocalize(102282)));
  // The contents are requested by method name, after the page has opened with its localized text.
  // A page without such a method is tolerated, and a page that failed to open is skipped.
  if (page) Engine::Messages::Send(page->sceneObject(), "SetContents", {}, Engine::SendMessageOptions::DontRequireReceiver);
}

// Takes no module id, so it is an overload beside the base's Initalize and not an override of it;
// Refresh is what calls it here.
void ModuleQuiz::Initalize() {
  _percent = Zov::Table::Manager::game_config.GetFloat("TUTORIAL_MSG_DICE1");
  _quizMax = Zov::Table::Manager::game_config.GetInt("TUTORIAL_MAX_GIFT1");
}

// Without quiz data a refresh just reads the configured limits. Refresh_Quiz, which compares
// against _quizMax, is left to a refresh that has data.
void ModuleQuiz::Refresh() {
  if (!_QuizData) {
    Initalize();
    return;
  }
  Refresh_Quiz();
}

// A passed reset time wins: the count becomes -1 and the effect is not restarted in that call.
// Otherwise, with a limit of 3, a count of 2 restarts the effect and a count of 3 leaves it alone.
void ModuleQuiz::Refresh_Quiz() {
  if (!_QuizData) return;
  if (Zov::Extension::IsPassed(_QuizData->reset_time)) {
    _QuizData->reward_count = -1;
  } else if (_QuizData->reward_count < _quizMax && module_state_effect) {
    module_state_effect->ReStart();
  }
}

// Drives the effect directly and leaves the module's own state unchanged. Nothing happens while no
// effect is attached.
void ModuleQuiz::UpdateStateEffect(ModuleState state, float duration) {
  if (module_state_effect) {
    module_state_effect->UpdateState(state, true, 0.0f, duration, false);
  }
}

// A tap only brings the camera to the module; no page or ring is opened from here.
void ModuleQuiz::OnSelectInternal(bool) {
  if (auto camera = Display::Camera::SECameraLobby::Instance()) camera->MoveTo(Engine::Ref<LobbyModule>(this), nullptr);
}

// These four ignore the argument, so the page opens whether or not the selection asked for a ring.
void ModuleBroadcastCenter::OnSelectInternal(bool) { ModuleKindsRunPageNode("Zov.Shortcut.Node.OpenUiBroadcastCenter"); }
void ModuleEventcenter::OnSelectInternal(bool) { ModuleKindsRunPageNode("Zov.Shortcut.Node.OpenUiEventCenter"); }
void ModuleRank::OnSelectInternal(bool) { ModuleKindsRunPageNode("Zov.Shortcut.Node.OpenUiRanking"); }
void ModuleSectorAchieve::OnSelectInternal(bool) { ModuleKindsRunPageNode("Zov.Shortcut.Node.OpenUiSectorAchievement"); }

// ---- fund centre and market ----

void ModuleFundcenter::SetCommandMenu(UiLobbyModuleCommand& ring) {
  using Row = Zov::Table::event_baseTableItem;
  // Fills at most five fund places, three and then two. Take menu events 1 to 6 sorted in that
  // order, a reward waiting on 4, and SHOW_TYPE 8 on 6: the first group is 4, 1, 2 and the second
  // is 6, 3. Event 5 gets no button.
  auto menu = Zov::Data::Manager::FundCenter::Menu();
  auto rewardable = Zov::Data::Manager::FundCenter::Rewardable();
  // Copied into a local list, with a missing record or list read as no rewards, so the lambda
  // below can search it without further checks.
  const std::vector<int32_t> rewards =
      rewardable && rewardable->EventIds ? *rewardable->EventIds : std::vector<int32_t>{};
  auto isRewardable = [&rewards](int32_t id) { return std::find(rewards.begin(), rewards.end(), id) != rewards.end(); };
  auto addFund = [&ring](int32_t id, bool reward) {
    // The button carries the event id and whether a reward is waiting.
    ring.SetNextButton(ButtonType::FundCenter, {static_cast<int64_t>(id), reward});
  };
  if (menu && menu->EventIds && !menu->EventIds->empty()) {
    std::vector<const Row*> funds;
    for (int32_t id : *menu->EventIds) {
      // Menu ids without a table row are dropped here, which is why the later loops can use the
      // row pointers unchecked.
      if (const auto* row = Zov::Table::Manager::event_base.GetItem(id)) funds.push_back(row);
    }
    // The stable sort keeps the menu's own order between events of equal SORT_FUND.
    std::stable_sort(funds.begin(), funds.end(), [](const Row* a, const Row* b) { return a->SORT_FUND < b->SORT_FUND; });
    // First group, 3 places: the rewards waiting come first.
    int32_t places = 3;
    // A waiting reward whose event has no row has nothing to show: a button
    // for it would keep the caption and action of its slot's last use.
    std::vector<int32_t> ordered;
    for (int32_t id : rewards) {
      if (Zov::Table::Manager::event_base.GetItem(id)) ordered.push_back(id);
    }
    if (!ordered.empty()) {
      // The lookup is dereferenced unchecked, which relies on the loop above having admitted only
      // ids that have a row.
      auto sortOf = [](int32_t id) { return Zov::Table::Manager::event_base.GetItem(id)->SORT_FUND; };
      std::stable_sort(ordered.begin(), ordered.end(), [&](int32_t a, int32_t b) { return sortOf(a) < sortOf(b); });
      const size_t n = std::min<size_t>(3, ordered.size());
      for (size_t i = 0; i < n; ++i) {
        addFund(ordered[i], true);
        const int32_t id = ordered[i];
        // Taken out of the menu list so that the same event does not get a second button. A
        // rewarded event that is not in the menu still gets its button, and this then removes
        // nothing.
        std::erase_if(funds, [id](const Row* row) { return row->KEY == id; });
      }
      // Two waiting rewards leave 3 - 2 = 1 place for ordinary events, three leave none. A fourth
      // reward stays in the menu list, if it was there, and is still marked through isRewardable.
      places -= static_cast<int32_t>(n);
    }
    const size_t first = std::min<size_t>(static_cast<size_t>(places), funds.size());
    for (size_t i = 0; i < first; ++i) addFund(funds[i]->KEY, isRewardable(funds[i]->KEY));
    // Dropping the events already placed leaves the second group with those that have no button
    // yet.
    funds.erase(funds.begin(), funds.begin() + static_cast<std::ptrdiff_t>(first));
    // Second group, 2 places: the events shown apart first.
    if (!funds.empty()) {
      int32_t second = 2;
      for (auto it = funds.begin(); it != funds.end() && second > 0;) {
        if ((*it)->SHOW_TYPE != 8) {
          ++it;
          continue;
        }
        addFund((*it)->KEY, isRewardable((*it)->KEY));
        // erase returns the element after the removed one, so the iterator must not be advanced
        // again on this path.
        it = funds.erase(it);
        --second;
      }
      // If places remain, the loop ran to the end and no event of SHOW_TYPE 8 is left; the others
      // fill up in sorted order.
      const size_t rest = std::min<size_t>(static_cast<size_t>(second), funds.size());
      for (size_t i = 0; i < rest; ++i) addFund(funds[i]->KEY, isRewardable(funds[i]->KEY));
    }
  }
  // Stands apart from the fund places, so it can appear even when the menu is empty.
  if (Zov::Data::Manager::VIP::IsVipChatEnable()) ring.SetNextButton(ButtonType::FundVipChat);
}

// A version type of 1 closes the fund centre behind a message; otherwise the inherited rule
// applies, which opens the ring for a built facility when asked to.
void ModuleFundcenter::OnSelectInternal(bool isOpenCommand) {
  if (Zov::Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1) {
    Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(102780));
    return;
  }
  ModuleFixFake::OnSelectInternal(isOpenCommand);
}

struct ModuleManufacture::Watch {
  // The end of the manufacture timer, and that timer.
  Rx::Disposable _OnEndObservable;
  Vantel::Utility::ITimerPtr _manufactureTimer;
  Zov::Data::Callback<T::ModuleData> commandCenter;
  // Doubles as the subscription mark: empty means the command centre is not being followed.
  std::string commandCenterId;
  // The item being made, shown on the progress pivot.
  Engine::Ref<Engine::SceneObject> _progressItem;
};

ModuleManufacture::ModuleManufacture() : _watch(std::make_unique<Watch>()) {}
// The pivot is copied but the Watch is made new, so a copy starts without subscriptions and cannot
// cancel those of the module it came from.
ModuleManufacture::ModuleManufacture(const ModuleManufacture& other)
    : ModuleFixFake(other), PivotProgress(other.PivotProgress), _watch(std::make_unique<Watch>()) {}
// Covers a module destroyed without a Clear. Removal takes the same id and callback that were used
// to subscribe.
ModuleManufacture::~ModuleManufacture() {
  _watch->_OnEndObservable.Dispose();
  if (!_watch->commandCenterId.empty()) {
    Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->commandCenterId, _watch->commandCenter);
  }
}

const Engine::Ref<Engine::SceneObject>& ModuleManufacture::ProgressItem() const { return _watch->_progressItem; }

void ModuleManufacture::Initalize(const std::string& moduleId) {
  ModuleFixFake::Initalize(moduleId);
  // The callback is built once and reused over later Clear and Initalize rounds.
  if (!_watch->commandCenter) {
    Engine::Ref<ModuleManufacture> self(this);
    _watch->commandCenter = Zov::Data::MakeCallback<T::ModuleData>([self](const std::shared_ptr<T::ModuleData>& changed) {
      if (self) self->OnUpdateCommandCenterModuledata(changed);
    });
  }
  // Already following the command centre, so a repeated Initalize adds no second subscription. If
  // no command centre exists yet the id stays empty, and the next Initalize tries again.
  if (!_watch->commandCenterId.empty()) return;
  if (auto center = Zov::Data::Manager::Module::GetUnique(Zov::Data::EModuleType::commandcenter)) {
    _watch->commandCenterId = center->ModuleId();
    Zov::Data::Manager::Module::AddOnChangeCallback(_watch->commandCenterId, _watch->commandCenter);
  }
}

// The facility's lock depends on the command centre's level, as
// ModuleFixFake::NextStateByUnlockCondition shows, so a change there has to refresh this module
// too.
void ModuleManufacture::OnUpdateCommandCenterModuledata(const std::shared_ptr<T::ModuleData>& changed) {
  if (changed && changed->ModuleType() == Zov::Data::EModuleType::commandcenter) RefreshModule();
}

void ModuleManufacture::Clear() {
  ModuleFixFake::Clear();
  _watch->_OnEndObservable.Dispose();
  _watch->_OnEndObservable = Rx::Disposable();
  // Clearing the id after removal keeps the destructor from removing the callback twice and lets
  // Initalize subscribe again.
  if (!_watch->commandCenterId.empty()) {
    Zov::Data::Manager::Module::RemoveOnChangeCallback(_watch->commandCenterId, _watch->commandCenter);
    _watch->commandCenterId.clear();
  }
}

// The base refresh settles the state first; the completion timer and the item on the pivot are
// then rebuilt from the current task.
void ModuleManufacture::RefreshModule() {
  ModuleFixFake::RefreshModule();
  RefreshTask();
  RefreshProgressPrefab();
}

void ModuleManufacture::RefreshTask() {
  auto task = Zov::Data::Manager::Task::GetMain(moduleType);
  // The module's main task can be of another type; only a manufacture has a timer to follow.
  if (!std::dynamic_pointer_cast<T::manufactureTask>(task)) return;
  _watch->_manufactureTimer = Zov::TaskTimer::Instance()->Get(Zov::TaskTimer::Key::Manufacture);
  const auto& timer = _watch->_manufactureTimer;
  if (!timer) return;
  // The id is copied into the subscription, so the delayed completion uses neither the module nor
  // the task object.
  const std::string taskId = task->TaskId();
  // The client completes the manufacture a second after its time is up.
  _watch->_OnEndObservable.Dispose();
  _watch->_OnEndObservable = timer->ObservableOnEnd().Delay(1.0).Subscribe([taskId](const Vantel::Utility::ITimerPtr&) {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::ManufactureComplete>(taskId, 0, false),
                            Net::Web::Manager::LockType::Delayed);
  });
}

// The old item goes before anything is checked, so a module without a running manufacture ends up
// with an empty pivot and not with the last product.
void ModuleManufacture::RefreshProgressPrefab() {
  if (_watch->_progressItem) Engine::Destroy(_watch->_progressItem);
  _watch->_progressItem = {};
  auto task = std::dynamic_pointer_cast<T::manufactureTask>(Zov::Data::Manager::Task::GetMain(moduleType));
  if (!task || !PivotProgress) return;
  const auto* row = Zov::Table::Manager::item_base.GetItem(task->item_key);
  if (!row) return;
  auto source = Core_::Manager_::Storage_::Pool::LoadBundleAsset(
      static_cast<int>(::BundleDefine::bundleKind::effects_prefabs), "item_" + std::to_string(row->CODE));
  if (source) _watch->_progressItem = XUtil::Instantiate(source, PivotProgress);
}

void ModuleManufacture::OnUpdateTaskCreateNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task) {
  ModuleFixFake::OnUpdateTaskCreateNotify(task);
  // A notice about another module's task leaves this timer and item untouched.
  if (task && task->owner_module_id == ModuleId()) {
    RefreshTask();
    RefreshProgressPrefab();
  }
}

void ModuleManufacture::OnUpdateTaskDestroyNotify(const std::shared_ptr<Zov::Data::Source::Packet::TaskBase>& task,
                                                  int32_t reason) {
  ModuleFixFake::OnUpdateTaskDestroyNotify(task, reason);
  // Run again when a task ends, so the pivot shows whatever the main task is now, or nothing if no
  // manufacture is left.
  if (task && task->owner_module_id == ModuleId()) {
    RefreshTask();
    RefreshProgressPrefab();
  }
}

// Finished goods are collected before the page can open, so the tap that receives them does not
// open it. This step ignores isOpenCommand; the page does not.
void ModuleManufacture::OnSelectInternal(bool isOpenCommand) {
  auto data = std::dynamic_pointer_cast<T::ManufactureData>(moduleData());
  if (data && !data->complete_items.empty()) {
    // What was made is told whatever is open.
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
                             std::make_shared<Net::Web::Protocol::ManufactureReceive>(),
                             [](Net::Web::Protocol::ManufactureReceive& call, const Vantel::Framework::UI::Opening&) {
                              if (!call.IsSuccess()) return;
                              using Toast = Zov::Scene::Ui::Content::ToastMessage::ToastMessageGetManufactureProduction;
                              auto toast = std::make_shared<Toast::Data>();
                              // A successful answer without a body still queues the toast, with an
                              // empty item list.
                              if (call.Receive) {
                                for (const auto& [item, count] : call.Receive->materials) toast->_completeItems[item] = count;
                              }
                              Zov::Data::Local::ToastMessage::ToastMessage::AddMessage<Toast::Data>(
                                  toast, Zov::Data::Local::ToastMessage::ToastCategory::FullSceneEffect);
                            });
    return;
  }
  if (isOpenCommand) ModuleKindsRunPageNode("Zov.Shortcut.Node.OpenUiManufacture");
}

// Reports the references this class adds to the base's own, including the item hidden inside the
// Watch; a new reference member has to be listed here as well.
void ModuleManufacture::VisitReferences(Engine::ReferenceVisitor& v) {
  ModuleFixFake::VisitReferences(v);
  v(PivotProgress);
  v(_watch->_progressItem);
}

void ModuleMarket::SetCommandMenu(UiLobbyModuleCommand& ring) {
  ring.SetNextButton(ButtonType::ShopItemStore);
  ring.SetNextButton(ButtonType::ShopTimeCapsule);
  ring.SetNextButton(ButtonType::ShopVip);
}

// ---- harbour ----

struct ModuleHarbor::Watch {
  Zov::Data::Callback<T::ShipData> ships;
  // Separate from the callback, which survives Clear and is reused; this alone says whether it is
  // currently attached.
  bool subscribed = false;
  // Made in OnAwake and kept through Clear, so the slots go on following the state until the
  // module is destroyed.
  Rx::Disposable stateFollow;
};

ModuleHarbor::ModuleHarbor() : _watch(std::make_unique<Watch>()) {}
// The controller reference is copied while the Watch starts empty, so the copy has to be
// initialised to hear ship changes.
ModuleHarbor::ModuleHarbor(const ModuleHarbor& other)
    : ModuleFixFake(other), controller(other.controller), _watch(std::make_unique<Watch>()) {}
// The state subscription captures a bare this pointer and must end before the module does.
ModuleHarbor::~ModuleHarbor() {
  _watch->stateFollow.Dispose();
  if (_watch->subscribed) Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::ShipData>(_watch->ships);
}

// Slots show for an opened harbour, whatever it is busy with. Locked states such as NotOpen and
// AbleOpen fall to the default, and so will a newly added state until it is listed.
bool ModuleHarbor::IsShowSlotsState(ModuleState state) {
  switch (state) {
    case ModuleState::Normal:
    case ModuleState::NormalZoomIn:
    case ModuleState::NormalZoomOut:
    case ModuleState::Fire:
    case ModuleState::Upgradeing:
    case ModuleState::UpgradeCompleted:
    case ModuleState::Destroying:
    case ModuleState::Work:
    case ModuleState::Working:
    case ModuleState::WorkCompleted:
    case ModuleState::WorkCancel:
    case ModuleState::Select: return true;
    default: return false;
  }
}

void ModuleHarbor::Initalize(const std::string& moduleId) {
  ModuleFixFake::Initalize(moduleId);
  if (_watch->subscribed) return;
  if (!_watch->ships) {
    Engine::Ref<ModuleHarbor> self(this);
    // The changed ship is not examined: whichever record changed, the controller refreshes as a
    // whole.
    _watch->ships = Zov::Data::MakeCallback<T::ShipData>([self](const std::shared_ptr<T::ShipData>&) {
      if (self && self->controller) self->controller->Refresh();
    });
  }
  Zov::Data::Manager::AddOnChangeTargetDataCallback<T::ShipData>(_watch->ships);
  _watch->subscribed = true;
}

// Unsubscribes before the base clears, so ship changes no longer reach the controller. The flag
// lets a later Initalize attach the same callback again.
void ModuleHarbor::Clear() {
  if (_watch->subscribed) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<T::ShipData>(_watch->ships);
    _watch->subscribed = false;
  }
  ModuleFixFake::Clear();
}

void ModuleHarbor::UpdateState() {
  ModuleFixFake::UpdateState();
  // Applied after each update whether or not the state changed, so the slots match even when
  // SetState had nothing new to announce.
  if (controller) controller->IsShowSlots(IsShowSlotsState(MainState()));
}

void ModuleHarbor::OnAwake() {
  ModuleFixFake::OnAwake();
  // Dropping an earlier subscription first keeps a repeated awake from setting the slots twice per
  // change.
  _watch->stateFollow.Dispose();
  _watch->stateFollow = SubscribeModuleState([this](ModuleState state) {
    if (controller) controller->IsShowSlots(IsShowSlotsState(state));
  });
}

void ModuleHarbor::RefreshModule() {
  ModuleFixFake::RefreshModule();
  // Comes after the base refresh, so the controller redraws against the state just applied.
  if (controller) controller->Refresh();
}

void ModuleHarbor::OnSelectInternal(bool) { ModuleKindsRunPageNode("Zov.Shortcut.Node.OpenUiHarbor"); }

void ModuleHarbor::VisitReferences(Engine::ReferenceVisitor& v) {
  ModuleFixFake::VisitReferences(v);
  v(controller);
}

// Uses the same test as OnSelectInternal, so the completed icon shows exactly while a tap would
// collect goods. Without goods, icon 1 is closed and the icon passed in is returned unchanged.
Engine::Ref<LobbyModule::BaseStateIcon> ModuleManufacture::OnOpenSubState(const Engine::Ref<BaseStateIcon>& opened) {
  auto data = std::dynamic_pointer_cast<T::ManufactureData>(moduleData());
  if (data && !data->complete_items.empty()) {
    return OpenModuleState(1, StateIcon::ModuleType::manufacture_completed);
  }
  CloseStateIcon(1);
  return opened;
}

}  // namespace Zov::Scene::Lobby::Module
