/*
 * Points the player at screen objects through the UiFocus overlay, which these nodes open,
 * configure and then leave to end the run from its close callback. The callbacks may outlive the
 * run that made them, so they hold weak node pointers with a run id, or just the end function from
 * EndLater. A run that can no longer get an end is given up with AbandonRun. FocusModule opens no
 * overlay itself: it chains two shortcut_base rows, the camera move and then a FocusObject row.
 */
#include "navigation/shortcut/focus_nodes.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/util/scene/find_scene_object.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/guild.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "navigation/shortcut/action_nodes.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/trigger/trigger.h"
#include "navigation/trigger/trigger_type.h"
#include "screens/progress/focus/focus_data.h"
#include "screens/progress/focus/ui_focus.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

namespace {
// Tests one bit, so options combine by addition: 9 is CloseOnBgClick (1) plus SearchOnce (8), and
// 9 & 2 is 0, so BlackBackground is off. Asking for None is false for any options.
bool Has(int32_t options, FocusObject::FocusOption option) { return (options & static_cast<int32_t>(option)) != 0; }
}  // namespace

// ---- FocusObject ----

FocusObject& FocusObject::SetGroupKey(int32_t group) {
  SetValue(0, group);
  return *this;
}

FocusObject& FocusObject::SetFocusOptions(int32_t options) {
  SetValue(1, options);
  return *this;
}

FocusObject& FocusObject::SetWatingTime(float seconds) {
  SetValue(2, seconds);
  return *this;
}

void FocusObject::Process() {
  using Data::Local::Trigger::TriggerType::TriggerFocus;
  using Scene::Ui::Content::Focus::UiFocus;
  // Drops the id an earlier run of this same node object may have left behind.
  _focusId.clear();
  const int32_t group = GetValue<int32_t>(0);
  const int32_t options = GetValue<int32_t>(1);
  const bool searchOnce = Has(options, FocusOption::SearchOnce);
  auto focus = UI_::OpenGuideContent<UiFocus>();
  if (!focus) {
    // No guide page to show it on: nothing can ever close it.
    AbandonRun();
    return;
  }
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  const uint64_t run = RunId();
  // Yields the node only while it is alive and still on this run. Without the run check, a late
  // callback would write its focus id into a run started since by another caller.
  auto self = [weak, run]() -> std::shared_ptr<FocusObject> {
    auto node = std::static_pointer_cast<FocusObject>(weak.lock());
    return node && node->IsRun(run) ? node : nullptr;
  };
  auto end = EndLater();
  // The fact this showing started, shared by its two callbacks: a Start is
  // always followed by its End, also when the run was cleared meanwhile (a
  // group stopped, the cached node taken by another caller).
  auto started = std::make_shared<std::string>();
  // Both callbacks are set before FindTarget, so a search that finishes inside that call still
  // reaches them. A search that did not find everything reports no Start, which leaves `started`
  // empty.
  focus->SetOnCompleteFindObject([self, group, started](bool allFound) {
    auto node = self();
    if (!node || !allFound) return;
    node->_focusId = *started = std::to_string(group);
    Trigger::Trigger::Update(std::make_shared<TriggerFocus>(*started, TriggerFocus::FocusState::Start));
  });
  focus->SetOnClose([self, end, started](ResultEndProcess result) {
    if (auto node = self()) node->_focusId.clear();
    // Tests the shared string and not the node, so End is sent even if the node is gone or on
    // another run. The exchange empties it, so a second close would send no second End.
    if (!started->empty()) {
      const std::string id = std::exchange(*started, std::string());
      Trigger::Trigger::Update(std::make_shared<TriggerFocus>(id, TriggerFocus::FocusState::End));
    }
    // Comes after the End fact, so whatever reacts to the end of the run finds the focus already
    // reported as closed.
    end(result);
  });
  focus->SetWaitingTime(GetValue<float>(2))
      .SetCloseOnBgClick(Has(options, FocusOption::CloseOnBgClick))
      .SetShowBackground(Has(options, FocusOption::BlackBackground))
      .SetInactiveTouchTarget(Has(options, FocusOption::InactiveTouchFocusObject))
      .SetInactivateBg(Has(options, FocusOption::InactiveBackground));
  // SearchOnce changes two arguments together: options 8 pass -1 and true, options 0 pass 5 and
  // false.
  focus->FindTarget(group, searchOnce ? -1.0f : 5.0f, searchOnce);
}

// ---- FocusLobbyRingCommandButton ----

FocusLobbyRingCommandButton& FocusLobbyRingCommandButton::SetModuleID(const std::string& moduleId) {
  SetValue(0, moduleId);
  return *this;
}

// Writes the same slot as SetModuleID, so a node carries one selector, either an id or a type
// name, and FocusRingModule sorts out which at run time.
FocusLobbyRingCommandButton& FocusLobbyRingCommandButton::SetModuleTypeNameOrResourceTypeName(
    const std::string& name) {
  SetValue(0, name);
  return *this;
}

FocusLobbyRingCommandButton& FocusLobbyRingCommandButton::SetCommandType(const std::string& commandType) {
  SetValue(1, commandType);
  return *this;
}

FocusLobbyRingCommandButton& FocusLobbyRingCommandButton::SetBaseShortCut(int32_t shortcut) {
  SetValue(2, shortcut);
  return *this;
}

FocusLobbyRingCommandButton& FocusLobbyRingCommandButton::SetShortCutType(int32_t shortcutType) {
  SetValue(3, shortcutType);
  return *this;
}

// The empty result matters to Process, which then keeps the button asked for instead of searching
// for one without a name.
std::string FocusLobbyRingCommandButton::TaskAccelerationCommand(Data::EModuleType type) {
  using T = Data::EModuleType;
  switch (type) {
    case T::maintenance: return "RepairShipAcc";
    case T::crafting: return "CraftAcc";
    case T::laboratory: return "ResearchAcc";
    case T::shipfactory_1:
    case T::shipfactory_2:
    case T::shipfactory_3:
    case T::shipfactory_4: return "ProduceShipAcc";
    default: return {};
  }
}

namespace {

// The module of slot 0; a mine slot names only an empty mine here.
std::shared_ptr<Data::Target::ModuleData> FocusRingModule(const std::string& selector) {
  // The helper can also hand back something other than a mine, so the type is checked. A null
  // result makes CommandId return slot 1 unchanged and Process skip its busy-module swap.
  if (selector == "mine_slot") {
    auto mine = detail::EmptyMineOrFreePlatform();
    return mine && mine->ModuleType() == Data::EModuleType::mine ? mine : nullptr;
  }
  return detail::ResolveBuilded(selector);
}

}  // namespace

// Works from the module's present state, so two calls can differ. "Research" on a laboratory with
// a running task and no upgrade gives "ResearchAcc"; during an upgrade it stays "Research" and the
// choice falls to Process.
std::string FocusLobbyRingCommandButton::CommandId() const {
  const std::string asked = GetValue<std::string>(1);
  auto module = FocusRingModule(GetValue<std::string>(0));
  if (!module) return asked;
  if (asked == "Research" && module->ModuleType() == Data::EModuleType::laboratory && !module->IsUpgrading() &&
      module->IsTasking()) {
    return TaskAccelerationCommand(module->ModuleType());
  }
  // These three embassy commands need a guild, so a player without one is pointed at the join
  // button instead.
  if ((asked == "Support" || asked == "DefenceSupport" || asked == "GuildResearchDonation") &&
      module->ModuleType() == Data::EModuleType::embassy && !Data::Manager::Guild::IsGuildJoined()) {
    return "GuildJoin";
  }
  return asked;
}

// Refuses a node without a button name, and refuses while another focus overlay is open.
bool FocusLobbyRingCommandButton::InspectProcess() { return !CommandId().empty() && !UI_::IsOpenedFocus(); }

void FocusLobbyRingCommandButton::Process() {
  using Scene::Ui::Content::Focus::FocusData;
  using Scene::Ui::Content::Focus::UiFocus;
  const std::string command = CommandId();
  std::string id = command;
  auto module = FocusRingModule(GetValue<std::string>(0));
  // Swaps only when the ring does not show the wanted button; one that is present is highlighted
  // even if the module is busy.
  if (module && !Scene::FindSceneObject::FindSceneObject::Get(id, "MenuRingCommand")) {
    // The ring shows another button for a busy module.
    const std::string acceleration = TaskAccelerationCommand(module->ModuleType());
    // An upgrading module gets "BuildAcc" unless it may run tasks meanwhile and the button is not
    // "ModuleUpgrade". For example, "Craft" on an upgrading module without multitasking becomes
    // "BuildAcc"; with multitasking and a crafting task running it becomes "CraftAcc".
    if (!module->IsUpgrading() || (module->IsAllowMultiTask() && id != "ModuleUpgrade")) {
      if (module->IsTasking() && !acceleration.empty()) id = acceleration;
    } else {
      id = "BuildAcc";
    }
  }
  auto focus = UI_::OpenGuideContent<UiFocus>();
  if (!focus) {
    AbandonRun();
    return;
  }
  auto end = EndLater();
  focus->SetOnClose([end](ResultEndProcess result) { end(result); })
      .SetWaitingTime(0)
      .SetCloseOnBgClick(true)
      .SetShowBackground(true)
      .SetInactiveTouchTarget(false)
      .SetInactivateBg(true);
  const bool own = id == command;
  focus->FindTarget(-1.0f, true,
                    {FocusData(id, "MenuRingCommand", 0, own ? GetValue<int32_t>(2) : 0,
                               own ? GetValue<int32_t>(3) : 0, false, {"TouchPointArrow"})});
}

// ---- FocusModule ----

namespace {

// Scans the table in its own order and returns the first match, or null. The key must be numeric
// text, since std::stoi throws on something like "OpenUiChatting".
const Table::shortcut_baseTableItem* FirstShortcutRow(const char* defineKey, const std::string& parameter1) {
  const int32_t define = std::stoi(defineKey);
  for (const auto& entry : Table::Manager::shortcut_base.dicData) {
    if (entry.value->DEFINE_KEY == define && entry.value->PARAMETER1 == parameter1) return entry.value;
  }
  return nullptr;
}

const Table::object_focusTableItem* FirstModuleFocusRow(const std::string& moduleType) {
  for (const auto& entry : Table::Manager::object_focus.dicData) {
    if (entry.value->OBJECT_TYPE == "ModuleObject" && entry.value->OBJECT_ID == moduleType) return entry.value;
  }
  return nullptr;
}

// Executes the row's node with `onEnd`; false when the node cannot be had or
// refused, so `onEnd` will never run.
bool ExecuteRow(int32_t baseKey, std::function<void(ResultEndProcess)> onEnd) {
  auto node = Shortcut::GetByBaseKey(baseKey);
  if (!node) return false;
  // The node may end inside Execute and no longer be under way when it returns, so the flag tells
  // that case from a refusal. It is shared because the callback can also run long after this
  // function has returned.
  auto ended = std::make_shared<bool>(false);
  node->AddOnEndProcess([ended, onEnd = std::move(onEnd)](ResultEndProcess result) {
    *ended = true;
    onEnd(result);
  });
  node->Execute();
  return *ended || node->IsUnderWay();
}

}  // namespace

FocusModule& FocusModule::SetModuleType(Data::EModuleType type) {
  // Stored as the type's name, because Process compares this text with PARAMETER1 and OBJECT_ID in
  // the tables.
  SetValue(0, std::string(Data::ModuleTypeName(type)));
  return *this;
}

void FocusModule::Process() {
  const std::string type = GetValue<std::string>(0);
  // The move row is found by the type name, the focus row in two steps: the type gives an
  // object_focus row, and its GROUP, say 12, is looked up as the text "12" in PARAMETER1 of a
  // FocusObject row.
  const auto* move = FirstShortcutRow(MoveModule::kTypeID, type);
  const auto* focusRow = FirstModuleFocusRow(type);
  const auto* focus = focusRow ? FirstShortcutRow(FocusObject::kTypeID, std::to_string(focusRow->GROUP)) : nullptr;
  // Both rows are required before either runs, so the camera does not move when there is nothing
  // to highlight after it. A missing row counts as Success.
  if (!move || !focus) {
    EndProcess(ResultEndProcess::Success);
    return;
  }
  // The two rows' results are not looked at; a row that is refused can never
  // end, so this run is given up then.
  auto end = EndLater();
  std::weak_ptr<BaseShortcutNode> weak = weak_from_this();
  const uint64_t run = RunId();
  const int32_t focusKey = focus->KEY;
  // Acts only if this run is still the current one, since the move may end after the node has been
  // taken for another run.
  auto giveUp = [weak, run] {
    auto held = weak.lock();
    auto* node = static_cast<FocusModule*>(held.get());
    if (node && node->IsRun(run)) node->AbandonRun();
  };
  // The highlight starts from the move's end callback, so the camera comes first. If the move ends
  // within Execute, the focus row has already been started when this call returns true.
  const bool started = ExecuteRow(move->KEY, [end, giveUp, focusKey](ResultEndProcess) {
    if (!ExecuteRow(focusKey, [end](ResultEndProcess) { end(ResultEndProcess::Success); })) giveUp();
  });
  if (!started) giveUp();
}

}  // namespace Zov::Shortcut::Node
