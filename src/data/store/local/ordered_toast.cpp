/*
 * Runs self-opening popups one at a time, in sort order, each starting only when it reports itself
 * ready. Added processes, ends, nudges and conditions travel as source records through the local
 * Manager to the queue target, which alone changes the waiting list and the current process. The
 * driver answers a queue change or a load end by scheduling one step at the end of the frame; that
 * step asks the target for the current process and starts it if it has not started yet. Ending a
 * process clears the current slot, and that change leads to the next step.
 */
#include "data/store/local/ordered_toast.h"

#include <algorithm>
#include <exception>
#include <map>
#include <utility>

#include "core/util/debug/debug.h"
#include "data/store/local/ordered_processes.h"
#include "data/store/manager.h"
#include "data/store/signal_targets.h"
#include "data/tables/manager_decl.h"
#include "data/tables/system_tables.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Local::OrderedToast {

namespace {

// The process classes by relative name, kept for the program.
std::map<std::string, OrderedToast::Factory>& Factories() {
  static std::map<std::string, OrderedToast::Factory> factories;
  return factories;
}

constexpr const char* kProcessNamespace = "Zov.Data.Local.OrderedToast.Process.";

}  // namespace

// ---- OrderedToastProcessFrame ----

OrderedToastProcessFrame::OrderedToastProcessFrame(std::string typeName, const int32_t* popupId)
    : _typeName(std::move(typeName)) {
  if (popupId == nullptr) {
    Debug::LogError("OrderedToastTypeAttribute is missing: " + std::string(kProcessNamespace) + _typeName);
    return;
  }
  if (*popupId == 0) return;
  // The order is read once, here, so popup_sort has to be loaded before a process is constructed.
  if (const auto* row = Table::Manager::popup_sort.GetItem(*popupId)) _order = row->SORT;
}

int OrderedToastProcessFrame::CompareTo(const OrderedToastProcessFrame& other) const {
  if (_typeName == other._typeName) return 0;
  // Compared rather than subtracted, because a difference involving kLastOrder could overflow.
  if (_order < other._order) return -1;
  if (_order > other._order) return 1;
  return 0;
}

bool OrderedToastProcessFrame::IsRemovable(const std::string*) { return false; }

void OrderedToastProcessFrame::ExcuteProcess() {
  // Set before Excute, since the driver starts only processes in Wait; a step that runs while this
  // one is open leaves it alone.
  _state = ProcessExcuteState::Running;
  try {
    Excute();
  } catch (const std::exception& e) {
    Debug::LogError("OrderedToast: " + _typeName + " failed to start: " + e.what());
    EndProcess();
  } catch (...) {
    Debug::LogError("OrderedToast: " + _typeName + " failed to start");
    EndProcess();
  }
}

void OrderedToastProcessFrame::EndProcess() {
  if (_ended) return;
  // Raised before the end record is posted, so a repeated call made while that record is handled
  // returns at once.
  _ended = true;
  auto target = OrderedToast::GetTarget();
  if (!target || target->CurrentProcess().get() != this) return;
  OrderedToast::EndProcess();
}

// ---- TargetOrderedToast ----

bool Target::TargetOrderedToast::UpdateBy(const std::shared_ptr<Source::SourceOrderedToast>& source) {
  if (!source->_process) return false;
  // Only waiting processes count as overlap. While one of a class runs, another of it can still
  // wait, but a third is refused.
  if (!source->_allowOverlapProcess) {
    const std::string& type = source->_process->TypeName();
    for (const auto& waiting : _cachedProcesses) {
      if (waiting->TypeName() == type) return false;
    }
  }
  _cachedProcesses.push_back(source->_process);
  // Stability keeps arrival order among equals: with sort values 10 and 20 waiting, a new 10 lands
  // between them.
  std::stable_sort(_cachedProcesses.begin(), _cachedProcesses.end(),
                   [](const ProcessPtr& a, const ProcessPtr& b) { return a->CompareTo(*b) < 0; });
  return true;
}

bool Target::TargetOrderedToast::UpdateBy(const std::shared_ptr<Source::SourceOrderedToastEnd>&) {
  // Clears whichever process is current; the check that the caller is that process is made in the
  // frame's EndProcess.
  _currentProcess = nullptr;
  return true;
}

// Nothing is altered, but the answer reports a change, which is how NextProcess asks for another
// step.
bool Target::TargetOrderedToast::UpdateBy(const std::shared_ptr<Source::SourceOrderedToastNext>&) { return true; }

bool Target::TargetOrderedToast::UpdateBy(const std::shared_ptr<Source::SourceOrderedToastCondition>& source) {
  if (source->Activated) {
    // Duplicates are kept, so a condition raised twice must be lowered twice before the queue
    // moves again. Lowering one that is not raised does nothing.
    _processConditionTypes.push_back(source->ConditionType);
  } else {
    const auto found = std::find(_processConditionTypes.begin(), _processConditionTypes.end(), source->ConditionType);
    if (found != _processConditionTypes.end()) _processConditionTypes.erase(found);
  }
  return true;
}

ProcessPtr Target::TargetOrderedToast::MoveNextProcess() {
  if (!_currentProcess && _processConditionTypes.empty()) {
    for (auto it = _cachedProcesses.begin(); it != _cachedProcesses.end(); ++it) {
      // A process that is not ready is passed over, not waited for: if order 10 is not ready and
      // order 20 is, 20 runs and 10 keeps its place.
      if ((*it)->IsExcutable()) {
        _currentProcess = *it;
        _cachedProcesses.erase(it);
        break;
      }
    }
  }
  // Taken after the pick, so the waiting processes are told of the one just chosen. They are asked
  // even when nothing could start.
  const std::string* currentType = _currentProcess ? &_currentProcess->TypeName() : nullptr;
  // A copy: a process asked here may post records of its own.
  const std::vector<ProcessPtr> waiting = _cachedProcesses;
  for (const auto& process : waiting) {
    if (!process->IsRemovable(currentType)) continue;
    // Searched for again in the live list, because earlier removals shift positions.
    const auto found = std::find(_cachedProcesses.begin(), _cachedProcesses.end(), process);
    if (found != _cachedProcesses.end()) _cachedProcesses.erase(found);
  }
  return _currentProcess;
}

// ---- OrderedToast ----

void OrderedToast::AddProcess(const ProcessPtr& process, bool allowOverlapProcess) {
  Manager::UpdateSourceData<Source::SourceOrderedToast>(
      {std::make_shared<Source::SourceOrderedToast>(process, allowOverlapProcess)});
}

void OrderedToast::EndProcess() {
  Manager::UpdateSourceData<Source::SourceOrderedToastEnd>({std::make_shared<Source::SourceOrderedToastEnd>()});
}

void OrderedToast::NextProcess() {
  Manager::UpdateSourceData<Source::SourceOrderedToastNext>({std::make_shared<Source::SourceOrderedToastNext>()});
}

void OrderedToast::UpdateProcessCondition(OrderedToastProcessConditionType conditionType, bool activated) {
  Manager::UpdateSourceData<Source::SourceOrderedToastCondition>(
      {std::make_shared<Source::SourceOrderedToastCondition>(conditionType, activated)});
}

ProcessPtr OrderedToast::CreateProcess(const std::string& className) {
  // Runs once, before the first lookup. The registration must not call CreateProcess itself, as
  // re-entering a static's initialisation is undefined.
  static const bool builtIn = [] {
    Process::detail::RegisterBuiltInProcesses();
    return true;
  }();
  (void)builtIn;
  if (className.empty()) {
    Debug::LogError("OrderedToast.CreateProcess: no class name");
    return nullptr;
  }
  const auto& factories = Factories();
  const auto found = factories.find(className);
  if (found == factories.end()) {
    Debug::LogError("OrderedToast.CreateProcess: no class " + std::string(kProcessNamespace) + className);
    return nullptr;
  }
  return found->second();
}

void OrderedToast::RegisterProcess(const std::string& className, Factory factory) {
  // A second registration under the same name replaces the first factory.
  Factories()[className] = std::move(factory);
}

std::shared_ptr<Target::TargetOrderedToast> OrderedToast::GetTarget() {
  return Manager::GetTargetData<Target::TargetOrderedToast>();
}

// ---- OrderedToastDriver ----

void OrderedToastDriver::Open() {
  if (_open) return;
  _open = true;
  // The callback holds a bare this, so Close, which the destructor also calls, has to unregister
  // it before the driver goes away.
  auto callback = Zov::Data::MakeCallback<Zov::Data::Target::OnLoadEnd>(
      [this](const std::shared_ptr<Zov::Data::Target::OnLoadEnd>&) { OnLoadEndMode(); });
  _loadEnd = callback;
  Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnLoadEnd>(callback);
}

// Every load end tries the queue again (a process may only become ready in
// the next game mode, with no queue change to start it); the queue itself is
// followed once, from the first load end to the close.
void OrderedToastDriver::OnLoadEndMode() {
  if (!_open) return;
  if (!_following) {
    _following = true;
    _onChange = Zov::Data::MakeCallback<ITargetData<>>([this](const ITargetDataPtr&) { UpdateOrderedToast(); });
    Manager::AddOnChangeTargetDataCallback<Target::TargetOrderedToast>(_onChange);
  }
  UpdateOrderedToast();
}

void OrderedToastDriver::UpdateOrderedToast() {
  if (_pending && _pending->scheduled) return;
  _pending = std::make_shared<Pending>();
  _pending->scheduled = true;
  std::weak_ptr<Pending> weak = _pending;
  // The closure holds only a weak reference and never the driver, so it may outlive both.
  Engine::FrameLoop::Main().Post(Engine::Phase::EndOfFrame, [weak] {
    auto pending = weak.lock();
    if (!pending || pending->cancelled) return;
    // Cleared before the step, so a change caused by the step itself, such as a process ending as
    // it starts, schedules a further one.
    pending->scheduled = false;
    auto target = OrderedToast::GetTarget();
    if (!target) return;
    ProcessPtr next = target->MoveNextProcess();
    // The target also returns a process that is already running; without the state test each queue
    // change would start it again.
    if (next && next->CurrentExcuteState() == ProcessExcuteState::Wait) next->ExcuteProcess();
  });
}

void OrderedToastDriver::Close() {
  if (!_open) return;
  _open = false;
  _following = false;
  if (_loadEnd) {
    // The member is stored without its type, and removal needs the typed callback back.
    auto callback = std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::OnLoadEnd>>(_loadEnd);
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnLoadEnd>(callback);
    _loadEnd.reset();
  }
  if (_onChange) {
    Manager::RemoveOnChangeTargetDataCallback<Target::TargetOrderedToast>(_onChange);
    _onChange.reset();
  }
  // A step already posted finds its Pending cancelled or gone and returns. The queue and its
  // current process stay as they are.
  if (_pending) _pending->cancelled = true;
  _pending.reset();
}

}  // namespace Zov::Data::Local::OrderedToast
