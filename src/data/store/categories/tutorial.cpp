#include "data/store/categories/tutorial.h"

#include <charconv>

#include "core/util/debug.h"
#include "data/records/guidance_records.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Data::Target::DataTutorial {

std::string TargetTutorial::StateName(State state) {
  switch (state) {
    case State::None: return "None";
    case State::Running: return "Running";
    case State::End: return "End";
    case State::Communicating: return "Communicating";
  }
  return std::to_string(static_cast<int>(state));
}

void TargetTutorial::Set(int32_t id, State state) {
  _states[id] = state;
  const auto& report = Manager::Tutorial::Calls().ReportTutorial;
  if (report) report(std::to_string(id), StateName(state));
}

void TargetTutorial::SetState(int32_t id, State state, std::function<void()> onSuccess) {
  Set(id, state == State::End ? State::End : State::Communicating);
  const auto& send = Manager::Tutorial::Calls().TutorialSet;
  if (!send) return;
  // The list may be replaced by a store reset before the answer comes: the
  // answer goes to the list that sent the request, if it still exists.
  std::weak_ptr<TargetTutorial> self = weak_from_this();
  send(id, static_cast<int32_t>(state), [self, id, onSuccess = std::move(onSuccess)](bool ok, int32_t answered) {
    if (!ok) return;
    auto list = self.lock();
    if (!list) return;
    // The call's own answer record may have set the state already: report it once.
    if (list->States().count(id) == 0 || list->GetState(id) != static_cast<State>(answered)) {
      list->UpdateState(id, static_cast<State>(answered));
    }
    if (onSuccess) onSuccess();
  });
}

void TargetTutorial::SetTutorials(const std::vector<Source::Packet::DataTutorial>& tutorials) {
  std::map<int32_t, State> states;
  for (const auto& entry : Zov::Table::Manager::tutorial_sub.dicData) states[entry.value->KEY] = State::None;
  for (const auto& tutorial : tutorials) {
    int32_t id = 0;
    const char* first = tutorial.Id.data();
    const char* last = first + tutorial.Id.size();
    const auto parsed = std::from_chars(first, last, id);
    if (tutorial.Id.empty() || parsed.ec != std::errc() || parsed.ptr != last) {
      Debug::LogErrorFormat("the tutorial id is not a number : {0}", tutorial.Id);
      continue;
    }
    State state = static_cast<State>(tutorial.State);
    if (state == State::Running) {
      const auto* row = Zov::Table::Manager::tutorial_sub.GetItem(id);
      state = row && row->RESTART == 1 ? State::None : State::End;
    } else if (state == State::Communicating) {
      state = State::End;
    }
    states[id] = state;
  }
  _states.clear();
  for (const auto& entry : states) Set(entry.first, entry.second);
}

void TargetTutorial::UpdateState(int32_t id, State state) { Set(id, state); }

void TargetTutorial::UpdateState(const Source::Packet::DataTutorial& tutorial) {
  int32_t id = 0;
  const char* first = tutorial.Id.data();
  const char* last = first + tutorial.Id.size();
  const auto parsed = std::from_chars(first, last, id);
  if (tutorial.Id.empty() || parsed.ec != std::errc() || parsed.ptr != last) {
    Debug::LogErrorFormat("the tutorial id is not a number : {0}", tutorial.Id);
    return;
  }
  UpdateState(id, static_cast<State>(tutorial.State));
}

TargetTutorial::State TargetTutorial::GetState(int32_t id) const {
  auto it = _states.find(id);
  return it == _states.end() ? State::None : it->second;
}

bool TargetTutorial::IsRunning() const {
  for (const auto& entry : _states) {
    if (entry.second == State::Running || entry.second == State::Communicating) return true;
  }
  return false;
}

}  // namespace Zov::Data::Target::DataTutorial

namespace Zov::Data {

namespace {
Target::DataTutorial::TargetTutorialPtr& DataSlot() {
  static Target::DataTutorial::TargetTutorialPtr data;
  return data;
}
}  // namespace

// The list follows the login snapshot's tutorials (SourceInitializeTurorials),
// the tutorial list answer (SourceSetTurorials) and each tutorial-set answer
// (SourceSetTurorial).
void Manager::Tutorial::Init() {
  auto list = std::make_shared<Target::DataTutorial::TargetTutorial>();
  DataSlot() = list;
  std::weak_ptr<Target::DataTutorial::TargetTutorial> weak = list;
  auto event = std::make_shared<UpdateEvent>(
      [weak](const SourceDataPtr& record) {
        auto target = weak.lock();
        if (!target) return false;
        if (auto init = std::dynamic_pointer_cast<Source::Packet::SourceInitializeTurorials>(record)) {
          target->SetTutorials(init->Data);
          return true;
        }
        if (auto set = std::dynamic_pointer_cast<Source::Packet::SourceSetTurorials>(record)) {
          for (const auto& tutorial : set->Data) target->UpdateState(tutorial);
          return true;
        }
        if (auto one = std::dynamic_pointer_cast<Source::Packet::SourceSetTurorial>(record)) {
          if (!one->Data) return false;
          target->UpdateState(*one->Data);
          return true;
        }
        return false;
      },
      [] {});
  Manager::ResisterUpdateEvent({Source::Packet::SourceInitializeTurorials::FullName, Source::Packet::SourceSetTurorials::FullName,
                                Source::Packet::SourceSetTurorial::FullName},
                               event);
}

const Target::DataTutorial::TargetTutorialPtr& Manager::Tutorial::Data() {
  (void)Calls();  // registers the reset
  auto& data = DataSlot();
  if (!data) data = std::make_shared<Target::DataTutorial::TargetTutorial>();
  return data;
}

Manager::Tutorial::TutorialCalls& Manager::Tutorial::Calls() {
  static TutorialCalls calls;
  static const bool registered = [] {
    Engine::StaticReset::Register("Zov.Data.Manager.Tutorial.Calls", [] {
      calls = TutorialCalls{};
      DataSlot().reset();
    });
    return true;
  }();
  (void)registered;
  return calls;
}

}  // namespace Zov::Data
