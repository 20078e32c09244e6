/*
 * Connects the field's main HUD frame to taps on the map, camera movement and incoming notices.
 * InitializePage binds the handlers; most of them work from open to close, while the look-at
 * subscription lasts from wake-up to sleep. A tap arrives as a show request and leads to a
 * selected object or to a ground command, both kept in Held until a hide request clears them. Held
 * also tells whether a tap should open a command or just close the present one. Input locks raised
 * on a sector change are counted, so that timers or OnDestroy can lower them again.
 */
#include "screens/field/mainframe/ui_field_main_frame.h"

#include <string>
#include <vector>

#include "core/util/text/string_format.h"
#include "data/records/fleet_records.h"
#include "data/records/record_context.h"
#include "data/state/base/common_targets.h"
#include "data/store/account_state.h"
#include "data/state/base/field_targets.h"
#include "data/state/base/fleet_targets.h"
#include "data/state/progress/mission_targets.h"
#include "data/state/signal_records.h"
#include "data/store/categories/common.h"
#include "data/store/categories/field.h"
#include "data/store/categories/mission.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/local/ordered_toast.h"
#include "data/store/manager.h"
#include "data/tables/enemy_tables.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/map_tables.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "field/objects/field_object.h"
#include "field/objects/field_object_manager.h"
#include "field/structures/structures.h"
#include "field/world/cull_entities.h"
#include "field/world/sector_manager.h"
#include "field/world/zone_layer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/content/field/ui_game.h"
#include "field/command/ui_field_command.h"
#include "field/command/ui_field_object_command.h"
#include "field/hud/ui_field_object_hud.h"
#include "core/ui/ui_seam.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_lock.h"
#include "ui/framework/ui_roots.h"
#include "ui/hud/mainframe/ui_main_frame_hud.h"

namespace Zov::Scene::Ui::Content::Field::Main {

namespace {
namespace T = Zov::Data::Target;
namespace Src = Zov::Data::Source;
using Zov::Extension::ToLocalize;
using Zov::Scene::Field::Object::IFieldObjectSelectable;
using Zov::Scene::Field::Sector::FieldPositionExtension;

// The two widgets set up in the template are registered here; the references in Held come into
// being at run time and are left out.
const bool kTypes = [] {
  using F = UiFieldMainFrame;
  Engine::TemplateTypes::Register<F>(F::FullName)
      .Inherits<UiMainFrame>()
      .Field("spriteDim", &F::spriteDim)
      .Field("widgetUiConditions", &F::widgetUiConditions);
  return true;
}();

// The side frames of the HUD's upper half, opened when their classes are
// built into the client (a client without them shows the rest of the HUD).
constexpr const char* kChildFrames[] = {
    "Zov.Scene.Ui.Content.UiProfile",
    "Zov.Scene.Ui.Content.Field.Main.UiFieldMainLeftFrame",
    "Zov.Scene.Ui.Content.Field.Main.UiFieldMainRightFrame",
};

// Records go through the data manager instead of straight to the handlers, so other listeners
// learn of selection marks and hides too.
void Post(Zov::Data::SourceDatas records) { Zov::Data::Manager::UpdateSourceData(std::move(records)); }

template <class C>
void SetShown(const Engine::Ref<C>& part, bool shown) {
  // Parts are optional: an unset one is skipped, so callers need no check of their own.
  if (part) part->sceneObject()->SetActive(shown);
}

// Gives 0 while no account is loaded.
int64_t FieldMainFrameHomeServerId() {
  auto account = Zov::Data::Manager::Common::Account();
  return account ? account->server_id : 0;
}

// The id of the account an object stands for; empty for objects of none.
std::string AccountIdOf(const Engine::Ref<IFieldObjectSelectable>& object) {
  // A cross-cast from one interface to another: it yields null when the object's class does not
  // implement the account interface.
  auto* owned = dynamic_cast<Zov::Scene::Field::Object::IFieldObjectHasAccountId*>(object.Get());
  return owned ? owned->AccountId() : std::string();
}
}  // namespace

FieldMainFrameSeamsT& FieldMainFrameSeams() {
  static FieldMainFrameSeamsT seams;
  return seams;
}

namespace {
void ListFieldMainFrameSeams(Engine::SeamGroup::Visitor& visitor) {
  ZOV_SEAM_MEMBER(visitor, FieldMainFrameSeams(), SetCameraActive);
}
const Engine::SeamGroup kFieldMainFrameSeamsGroup("Zov::Scene::Ui::Content::Field::Main::FieldMainFrameSeams()",
                                                  &ListFieldMainFrameSeams, sizeof(FieldMainFrameSeamsT),
                                                  sizeof(std::function<void(bool)>));
}  // namespace

// What the frame currently points at. Keeping it in a struct defined here spares the header these
// types, and lets a copied frame start with none of it.
struct UiFieldMainFrame::Held {
  Engine::Ref<Engine::Transform> _pickingPosition;
  Engine::Ref<IFieldObjectSelectable> _selectedObject;
  Engine::Ref<Hud::UiFieldObjectCommand> _fieldObjectCommand;
  Engine::Ref<Hud::UiFieldCommand> _fieldCommand;
};

UiFieldMainFrame::UiFieldMainFrame() : _held(std::make_unique<Held>()) {}
// A copy takes over the widget references but gets an empty Held, so two frames never share a
// selection, an open command or a picking transform; InitializePage creates the copy's own.
UiFieldMainFrame::UiFieldMainFrame(const UiFieldMainFrame& other)
    : UiMainFrame(other), spriteDim(other.spriteDim), widgetUiConditions(other.widgetUiConditions),
      _held(std::make_unique<Held>()) {}
// Ends the subscriptions for a frame that goes away without OnDestroy. Repeating this after
// OnDestroy finds the look-at subscription already dropped.
UiFieldMainFrame::~UiFieldMainFrame() {
  DropLookAt();
  _lockTimers->Dispose();
}

void UiFieldMainFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiMainFrame::VisitReferences(v);
  v(spriteDim), v(widgetUiConditions);
  v(_held->_pickingPosition), v(_held->_selectedObject), v(_held->_fieldObjectCommand), v(_held->_fieldCommand);
}

void UiFieldMainFrame::OnDestroy() {
  DropLookAt();
  // The timers go with the frame; the locks they would have lowered are
  // lowered now, so input is never left locked.
  _lockTimers->Dispose();
  for (; _pendingLocks > 0; --_pendingLocks) Zov::Scene::Ui::Helper::DeactivateLock();
  // The picking object was created by this frame, so the frame has to destroy it as well.
  if (_held->_pickingPosition) Engine::Destroy(_held->_pickingPosition->sceneObject());
  UiMainFrame::OnDestroy();
}

Engine::Ref<IFieldObjectSelectable> UiFieldMainFrame::SelectedObject() const { return _held->_selectedObject; }
Engine::Ref<Hud::UiFieldObjectCommand> UiFieldMainFrame::FieldObjectCommand() const {
  return _held->_fieldObjectCommand;
}
Engine::Ref<Hud::UiFieldCommand> UiFieldMainFrame::FieldCommand() const { return _held->_fieldCommand; }
Engine::Ref<Engine::Transform> UiFieldMainFrame::PickingPosition() const { return _held->_pickingPosition; }

// Any one of the three is enough: an object can stay selected although no command frame was found
// for it. A reference to a destroyed object counts as empty here.
bool UiFieldMainFrame::IsFieldCommandOpened() const {
  return _held->_selectedObject || _held->_fieldObjectCommand || _held->_fieldCommand;
}

void UiFieldMainFrame::InitializePage() {
  (void)kTypes;
  UiMainFrame::InitializePage();
  SetShown(widgetUiConditions, false);
  // Created once, as the anchor that a ground command is attached to.
  if (!_held->_pickingPosition) {
    auto picking = Engine::SceneObject::Create("picking");
    _held->_pickingPosition = picking->transform();
  }
  // All five bindings hold while the frame is open; events arriving while it is closed do not
  // reach these handlers.
  Engine::Ref<UiFrame> self(this);
  EventHandlerExtensions::BindEvent<T::OnShowFieldCommand>(
      self, [this](const std::shared_ptr<T::OnShowFieldCommand>& t) { OnShowFieldCommand(t); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnHideFieldCommand>(
      self, [this](const std::shared_ptr<T::OnHideFieldCommand>& t) { OnHideFieldCommand(t); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::LastKill>(
      self, [this](const std::shared_ptr<T::LastKill>& t) { OnRecvMonsterFirstKill(t); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnCouncilTurretAttack>(
      self, [this](const std::shared_ptr<T::OnCouncilTurretAttack>& t) { OnRecvCouncilTurretAttack(t); },
      EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<T::OnViewSectorChanged>(
      self, [this](const std::shared_ptr<T::OnViewSectorChanged>& t) { OnViewSectorChanged(t); },
      EventBind::OpenAndClose);

  OnOpenEvent.AddListener([this] {
    // The main page reads the frame through its field (the facade's GameMain).
    if (auto main = GetComponentInParent<UiMain>(true)) main->FieldMainFrame = Engine::Ref<UiFieldMainFrame>(this);
    if (_held->_pickingPosition) _held->_pickingPosition->sceneObject()->SetActive(true);
    // The last kill is looked at again on opening, so one that came in while the frame was closed
    // is still announced. Its IsNotNoticed flag stops a second announcement.
    OnRecvMonsterFirstKill(Zov::Data::Manager::Field::LastKillInfo());
    const auto& camera = FieldMainFrameSeams().SetCameraActive;
    if (Engine::SeamInstalled("Zov::Scene::Ui::Content::Field::Main::FieldMainFrameSeams().SetCameraActive", camera)) {
      camera(true);
    }
    // A frame without a slide shows at once, so its children open at once too.
    if (!_contentTweener) OpenChildFrames();
  });
  // A frame with a slide opens its children through this delayed hook instead, so exactly one of
  // the two paths applies to a given frame.
  _OnOpenDelayed = [this] { OpenChildFrames(); };
  OnWakeUpEvent.AddListener([this] {
    // Any earlier subscription is dropped first, or two wake-ups in a row would leave two of them
    // running.
    DropLookAt();
    Engine::Ref<UiFieldMainFrame> frame(this);
    _disposableOnViewAreaChanged =
        Zov::Scene::Field::Sector::Manager::ObservableOnCurrentLookAtFieldPosition().Subscribe(
            [frame](const Zov::FieldPosition& position) {
              // The frame is tested on arrival, since it may have been destroyed while the
              // subscription was still alive.
              if (frame) frame->OnCurrentLookAtFieldPosition(position);
            });
  });
  OnSleepEvent.AddListener([this] { DropLookAt(); });
  // Undoes what opening did: the picking anchor and the conditions widget are hidden until the
  // next opening shows them again.
  OnCloseEvent.AddListener([this] {
    DropLookAt();
    if (_held->_pickingPosition) _held->_pickingPosition->sceneObject()->SetActive(false);
    SetShown(widgetUiConditions, false);
  });
}

// Can be called any number of times, which wake-up, sleep, close and destruction rely on; the
// reset leaves nothing to dispose twice.
void UiFieldMainFrame::DropLookAt() {
  if (_disposableOnViewAreaChanged) _disposableOnViewAreaChanged->Dispose();
  _disposableOnViewAreaChanged.reset();
}

void UiFieldMainFrame::OpenChildFrames() {
  for (const char* name : kChildFrames) {
    if (auto type = Zov::UI_::FindFrameClass(name)) OpenUiFrame(*type, false);
  }
  // The menus and the conditions widget follow the side frames, so they too wait until the slide
  // is over.
  MainFrame::OpenMainFrameMenus(*this);
  SetShown(widgetUiConditions, true);
}

// ---- taps on the map ----

void UiFieldMainFrame::OnShowFieldCommand(const std::shared_ptr<T::OnShowFieldCommand>& target) {
  // A request carries either a selected object or a ground position. The object is handled first
  // and ends the method; a request with neither does nothing.
  auto record = target ? target->Data() : nullptr;
  if (!record) return;
  if (auto object = record->Selected) {
    // The player's own objects are selectable anywhere; others only in open areas.
    const std::string accountId = AccountIdOf(object);
    // The empty id is ruled out first, so an object without an owner is never taken for the
    // player's own.
    const bool isMine = !accountId.empty() && Zov::Data::Source::Packet::RecordContext::IsMe(accountId);
    // The own-object test comes first because OnDisableViewCommand can show a toast, which must
    // not appear for the player's own objects.
    if (!isMine && OnDisableViewCommand(object->FieldPosition())) return;
    _held->_selectedObject = object;
    object->Selected(true);
    auto root = Zov::UI_::FieldObjectCommandRoot();
    // The command is looked up, not opened, which is why this follows Selected(true). If none is
    // open the field stays empty, yet the object remains selected.
    _held->_fieldObjectCommand = root ? root->GetOpened<Hud::UiFieldObjectCommand>() : nullptr;
    auto mark = std::make_shared<Src::ShowFieldSelectMark>();
    mark->Selected = object;
    Post({mark});
    return;
  }
  if (!record->FieldPosition) return;
  const Zov::FieldPosition position = *record->FieldPosition;
  // Read before the hide is posted, because handling the hide clears the very fields this looks
  // at.
  const bool wasOpened = IsFieldCommandOpened();
  Post({std::make_shared<Src::HideFieldCommand>()});
  // A tap on the ground while a command shows only closes it.
  if (wasOpened) return;
  if (OnDisableViewCommand(position) || !FieldPositionExtension::IsValid(position)) return;
  if (_held->_pickingPosition) {
    const Engine::Vector3 world = position.WorldPosition;
    // Moves the anchor from the cell's origin to its centre while keeping its height. With a grid
    // size of 2, half is 1, so x 10 and z 20 become 11 and 21.
    const float half = static_cast<float>(Zov::FieldPosition::GridSize()) * 0.5f;
    const Engine::Vector3 at = _held->_pickingPosition->position();
    _held->_pickingPosition->position(Engine::Vector3(world.x + half, at.y, world.z + half));
  }
  auto contents = Zov::UI_::OpenRoot3dContentRoot();
  auto command = contents ? contents->OpenUiFrame<Hud::UiFieldCommand>(false) : nullptr;
  if (command) command->SetContent(_held->_pickingPosition, position, FieldPositionExtension::IsInMySector(position));
  // Stored even when empty, so a failed opening does not count as an open command, and the next
  // tap can try again.
  _held->_fieldCommand = command;
  // The mark on the ground is shown only together with a command, since hiding that command is
  // what removes it.
  if (command) {
    auto mark = std::make_shared<Src::ShowFieldSelectMark>();
    mark->FieldPosition = position;
    Post({mark});
  }
}

// Returns true when commands are refused at the position. An area counts as open only if its id is
// not negative and the sector's history confirms it, so a missing history also refuses. A refusal
// may show a toast, which makes this more than a plain query.
bool UiFieldMainFrame::OnDisableViewCommand(const Zov::FieldPosition& position) {
  const int32_t areaId = FieldPositionExtension::GetAreaId(position);
  if (areaId >= 0) {
    auto history = Zov::Data::Manager::Mission::GetSectorAchievementAreaHistory(position.SectorId);
    if (history && history->IsOpenArea(areaId)) return false;
  }
  auto station = Zov::Data::Manager::Common::Station();
  if (station && station->Position().SectorId == position.SectorId) {
    // Only in the player's own sector is the refusal explained.
    if (const auto* row = Zov::Table::Manager::map_area.GetItem(areaId)) {
      Zov::UI::ShowToastMessage(ToLocalize(row->ERROR_MSG_));
    }
  }
  return true;
}

// Closes whatever is showing. The object and its command are handled apart from the ground
// command, so one hide can clear both, and a hide with nothing open posts nothing.
void UiFieldMainFrame::OnHideFieldCommand(const std::shared_ptr<T::OnHideFieldCommand>&) {
  if (auto object = _held->_selectedObject) {
    // Cleared first: letting go of the object may post another hide.
    _held->_selectedObject = nullptr;
    object->Selected(false);
    // The exchange empties the field before the frame is closed, so a hide arriving during the
    // close finds nothing left to close again.
    if (auto command = std::exchange(_held->_fieldObjectCommand, nullptr)) CloseFieldFrame(command);
    Post({std::make_shared<Src::HideFieldSelectMark>()});
  } else if (_held->_selectedObject.IsSet()) {
    // Destroyed while selected: nothing to tell, only the fields to clear.
    _held->_selectedObject = nullptr;
    if (auto command = std::exchange(_held->_fieldObjectCommand, nullptr)) CloseFieldFrame(command);
    Post({std::make_shared<Src::HideFieldSelectMark>()});
  }
  if (auto command = std::exchange(_held->_fieldCommand, nullptr)) {
    CloseFieldFrame(command);
    Post({std::make_shared<Src::HideFieldSelectMark>()});
  }
}

// ---- the viewed sector and the area under the camera ----

void UiFieldMainFrame::OnViewSectorChanged(const std::shared_ptr<T::OnViewSectorChanged>& target) {
  // A negative sector id means home. With home 12, an id of -1 turns the dimming off without a
  // toast, 12 does so with a toast, and 15 shows the toast, dims the view and locks input for a
  // while.
  if (!target) return;
  const int64_t home = FieldMainFrameHomeServerId();
  int64_t sector = target->SectorId;
  if (sector < 0) {
    sector = home;
  } else {
    Zov::UI::ShowToastMessage(Zov::Text::Format(ToLocalize(kTextViewSector), sector));
  }
  if (sector == home) {
    SetShown(spriteDim, false);
    return;
  }
  SetShown(spriteDim, true);
  Zov::Scene::Ui::Helper::ActivateLock(LockType::WithoutUi);
  // Counts locks that still await their timer. Two changes in quick succession make it 2, the
  // first timer brings it to 1, and OnDestroy would then lower the remaining one.
  ++_pendingLocks;
  // The lock lasts for the time configured for the centre toast's animation.
  const float seconds = Zov::Table::Manager::game_config.GetFloat("TOAST_CENTER_ANI_TIME");
  Engine::Ref<UiFieldMainFrame> self(this);
  // The timer belongs to _lockTimers, so disposing that container cancels it and leaves its lock
  // to the loop in OnDestroy.
  _lockTimers->Add(Rx::Timer(seconds).Subscribe([self](const int64_t&) {
    if (self && self->_pendingLocks > 0) --self->_pendingLocks;
    Zov::Scene::Ui::Helper::DeactivateLock();
  }));
}

// Announces the area under the camera when it changes. It runs for each reported camera position,
// so the early returns keep the toasts from repeating.
void UiFieldMainFrame::OnCurrentLookAtFieldPosition(const Zov::FieldPosition& position) {
  if (position.SectorId < 0) return;
  std::shared_ptr<Zov::Scene::Field::Zone::PlanetArea::Carrier> carrier;
  // The entities at a position are of mixed kinds; the first one that is a planet area carrier
  // decides the area.
  for (const auto& held : Zov::Scene::Field::CullEntities::Get(position)) {
    carrier = std::dynamic_pointer_cast<Zov::Scene::Field::Zone::PlanetArea::Carrier>(held);
    if (carrier) break;
  }
  if (!carrier || carrier->AreaId == _currentViewAreaId) return;
  // Remembered before the planet key is checked, so an area without a key is silent but still
  // counts as visited. Moving from area 3 to a keyless 5 and back to 3 announces 3 a second time.
  _currentViewAreaId = carrier->AreaId;
  if (carrier->PlanetKey.empty()) return;
  if (auto infos = Zov::Data::Manager::Field::GetZoneAreaInfos(position.SectorId)) {
    for (const auto& info : *infos) {
      if (info.area_id != _currentViewAreaId) continue;
      // A guild's tag takes the place of the open or closed message. An area listed without a tag
      // ends the loop and falls through to that message.
      if (!info.guild_short_name.empty()) {
        // A guild's tag is the players' own text.
        Zov::UI::ShowToastMessage(
            Zov::Text::Format(ToLocalize(kTextAreaOfGuild), Widgets::EscapeMarkup(info.guild_short_name)));
        return;
      }
      break;
    }
  }
  const bool open = Zov::Scene::Field::Sector::Manager::IsOpenArea(position);
  Zov::UI::ShowToastMessage(ToLocalize(open ? kTextAreaOpen : kTextAreaClosed));
}

// ---- notices ----

void UiFieldMainFrame::OnRecvMonsterFirstKill(const std::shared_ptr<T::LastKill>& target) {
  // Reached both from the event and from opening the frame, so the flag decides whether this kill
  // still needs announcing.
  if (!target || !target->IsNotNoticed) return;
  namespace OT = Zov::Data::Local::OrderedToast;
  auto data = std::make_shared<OT::Process::FirstKillData>();
  data->_enemyKey = target->EnemyGroupKey;
  // A missing row or a kill without reward still announces the kill.
  const auto* row = Zov::Table::Manager::enemy_group.GetItem(target->EnemyGroupKey);
  if (row && row->FIRST_KILL != 0) {
    for (const auto& item : Zov::Table::Manager::item_group_reward.GetRewardItems(row->FIRST_KILL)) {
      // Rewards are passed on as text in the form id:count, so three of item 501 become "501:3".
      data->_rewardItems.push_back(std::to_string(item.Id) + ":" + std::to_string(item.Count));
    }
  }
  OT::OrderedToast::AddProcess(OT::OrderedToast::CreateProcess<OT::Process::PlayFirstKill>()->SetData(data), true);
  // Cleared on the shared record itself, so the next opening sees the kill as announced.
  target->IsNotNoticed = false;
}

// Turret and council are looked up independently: if just one of them is loaded, it still plays
// its part of the attack.
void UiFieldMainFrame::OnRecvCouncilTurretAttack(const std::shared_ptr<T::OnCouncilTurretAttack>& target) {
  if (!target) return;
  namespace Obj = Zov::Scene::Field::Object;
  // Notices about objects not loaded here are dropped.
  if (auto turret = Obj::Manager::Find(target->CouncilTurretId).As<Obj::CouncilTurret>()) turret->OnRecvFire();
  if (auto council = Obj::Manager::Find(target->CenterCouncilId).As<Obj::CenterCouncil>()) {
    council->OnRecvDamaged(target->damage);
  }
}

}  // namespace Zov::Scene::Ui::Content::Field::Main
