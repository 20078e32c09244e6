/*
 * Keeps one state per tutorial and reports each state an entry takes, and holds the camera pose
 * handed over by the opening cinematic. Incoming records end in SetTutorials, which rebuilds the
 * whole list, or in Apply, which touches one entry; both go through Information::SetState, where
 * the report is made. A change asked for by the client goes through TargetTutorial::SetState,
 * which marks the entry, sends the request through Calls() and settles the entry when the answer
 * comes. Manager::Tutorial::Init must have created the containers before the static accessors have
 * anything to read.
 */
#include "data/store/categories/tutorial.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/util/debug/debug.h"
#include "data/store/categories/category_access.h"
#include "data/store/managed_data.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov::Data::Target::DataTutorial {

namespace {

// The whole string must be one decimal int32: "12" gives 12, while "", "12a", "+5" and a number
// too large give nullopt. Leading zeros are accepted, so "007" and "7" give the same number though
// they are different ids.
std::optional<int32_t> NumberOf(const std::string& id) {
  int32_t value = 0;
  const char* first = id.data();
  const char* last = first + id.size();
  const auto parsed = std::from_chars(first, last, value);
  if (id.empty() || parsed.ec != std::errc() || parsed.ptr != last) return std::nullopt;
  return value;
}

}  // namespace

std::string TargetTutorial::StateName(State state) {
  switch (state) {
    case State::None: return "None";
    case State::Running: return "Running";
    case State::End: return "End";
    case State::Communicating: return "Communicating";
  }
  // States are cast from record integers without a range check, so a value outside the enum can
  // get here; 7 is named "7".
  return std::to_string(static_cast<int>(state));
}

TargetTutorial::Information& TargetTutorial::Information::SetState(State state) {
  // Stored before the report, so a handler that reads the entry back sees the new state.
  _state = state;
  const auto& report = Manager::Tutorial::Calls().ReportTutorial;
  if (report) report(Id, StateName(state));
  return *this;
}

TargetTutorial::Information& TargetTutorial::Information::Set(const Source::Packet::DataTutorial* tutorial) {
  return SetState(tutorial ? static_cast<State>(tutorial->State) : State::None);
}

void TargetTutorial::SetTutorials(const std::vector<Source::Packet::DataTutorial>& tutorials) {
  // The record is const, so the states are corrected in a copy; the entries are then filled from
  // that copy.
  std::vector<Source::Packet::DataTutorial> normalised = tutorials;
  for (auto& tutorial : normalised) {
    // The forced tutorial's id is the one id that is no number by design.
    const auto id = NumberOf(tutorial.Id);
    // Only logged: the entry is still kept under its text id.
    if (!id && tutorial.Id != FORCE_TUTORIAL) Debug::LogErrorFormat("the tutorial id is not a number : {0}", tutorial.Id);
    State state = static_cast<State>(tutorial.State);
    // This test must come before the general one below, which would already have turned Running
    // into End. The row lookup needs a number, so a Running "ForceTutorial" can't restart and
    // becomes End.
    if (id && state == State::Running) {
      const auto* row = Zov::Table::Manager::tutorial_sub.GetItem(*id);
      if (row && row->RESTART == 1) state = State::None;
    }
    if (state == State::Running || state == State::Communicating) state = State::End;
    tutorial.State = static_cast<int32_t>(state);
  }
  // The first record wins when an id occurs twice. The pointer stays valid because the copy is not
  // resized after this point.
  auto firstWith = [&normalised](const std::string& id) -> const Source::Packet::DataTutorial* {
    const auto it = std::find_if(normalised.begin(), normalised.end(),
                                 [&id](const Source::Packet::DataTutorial& t) { return t.Id == id; });
    return it == normalised.end() ? nullptr : &*it;
  };

  _informations.clear();
  std::vector<std::string> tableIds;
  for (const auto& entry : Zov::Table::Manager::tutorial_sub.dicData) {
    std::string id = std::to_string(entry.value->KEY);
    tableIds.push_back(id);
    _informations.emplace_back(id);
    // The entry is added first and set second, so it is already in the list when its fact is
    // reported. A table tutorial without a record is reported too, as None.
    _informations.back().Set(firstWith(id));
  }
  for (const auto& tutorial : normalised) {
    // Ids are compared as text: a record "007" does not match table key 7 and gets an entry of its
    // own.
    if (std::find(tableIds.begin(), tableIds.end(), tutorial.Id) != tableIds.end()) continue;
    _informations.emplace_back(tutorial.Id);
    _informations.back().Set(&tutorial);
  }
}

// Takes the state as given, without the login corrections: Running stays Running here, where
// SetTutorials would turn it into None or End.
void TargetTutorial::Apply(const std::string& id, State state) {
  const auto it = std::find_if(_informations.begin(), _informations.end(),
                               [&id](const Information& e) { return e.Id == id; });
  if (it != _informations.end()) {
    it->SetState(state);
  } else {
    _informations.emplace_back(id);
    _informations.back().SetState(state);
  }
}

bool TargetTutorial::UpdateBy(const std::shared_ptr<Source::Packet::SourceInitializeTurorials>& source) {
  // A null record counts as an empty one: every table tutorial is rebuilt as None.
  SetTutorials(source ? source->Data : std::vector<Source::Packet::DataTutorial>{});
  return true;
}

bool TargetTutorial::UpdateBy(const std::shared_ptr<Source::Packet::SourceSetTurorials>& source) {
  // Unlike the login fill, a null record leaves the list as it is.
  if (source) {
    for (const auto& tutorial : source->Data) Apply(tutorial.Id, static_cast<State>(tutorial.State));
  }
  return true;
}

bool TargetTutorial::UpdateBy(const std::shared_ptr<Source::Packet::SourceSetTurorial>& source) {
  if (source && source->Data) Apply(source->Data->Id, static_cast<State>(source->Data->State));
  return true;
}

void TargetTutorial::SetState(const std::string& id, State state, std::function<void()> onSuccess,
                              std::function<void()> onFail) {
  const auto it = std::find_if(_informations.begin(), _informations.end(),
                               [&id](const Information& e) { return e.Id == id; });
  // A request that fails puts a waiting entry back as it was: left as
  // Communicating it would count as a running tutorial for the rest of the
  // session and hold back every ordered popup and input guide.
  std::optional<State> before;
  if (it != _informations.end()) {
    before = it->state();
    // End is stored at once and is not taken back on failure, because putBack only touches an
    // entry that is still Communicating. For a request of Running on a None entry, the entry goes
    // None, Communicating, then Running on success or None on failure.
    it->SetState(state == State::End ? State::End : State::Communicating);
  }
  // Captures copies, since it may run long after this call has returned. The Communicating test
  // keeps a state that a record has set in the meantime.
  const auto putBack = [id, before](TargetTutorial& list) {
    if (before && list.Contains(id) && list.GetState(id) == State::Communicating) list.Apply(id, *before);
  };
  const auto& calls = Manager::Tutorial::Calls();
  const auto number = NumberOf(id);
  if (!calls.TutorialSetById && !calls.TutorialSet) {
    putBack(*this);
    if (onFail) onFail();
    return;
  }
  // Only the numeric call is installed, so an id such as "ForceTutorial" can't be sent.
  if (!calls.TutorialSetById && !number) {
    Debug::LogErrorFormat("the tutorial id is not a number : {0}", id);
    putBack(*this);
    if (onFail) onFail();
    return;
  }
  // The list may be replaced by a store reset before the answer comes: the
  // answer goes to the list that sent the request, if it still exists. The
  // call's own answer record normally sets the state first; the state is
  // taken here only when that has not happened, so no fact is doubled.
  std::weak_ptr<TargetTutorial> self = weak_from_this();
  // The callbacks are moved in only here, after the early exits above that still use onFail.
  auto done = [self, id, putBack, onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool ok,
                                                                                                int32_t answered) {
    if (!ok) {
      if (auto list = self.lock()) putBack(*list);
      if (onFail) onFail();
      return;
    }
    auto list = self.lock();
    // With the list gone, a success runs no callback, whereas a failure above still runs onFail.
    if (!list) return;
    const State answeredState = static_cast<State>(answered);
    // GetState also answers None for an id without an entry, so Contains is needed to add the
    // entry when the answer itself is None.
    if (list->GetState(id) != answeredState || !list->Contains(id)) list->Apply(id, answeredState);
    if (onSuccess) onSuccess();
  };
  if (calls.TutorialSetById) {
    calls.TutorialSetById(id, static_cast<int32_t>(state), std::move(done));
  } else {
    // The number is present here: an id without one has already returned above.
    calls.TutorialSet(*number, static_cast<int32_t>(state), std::move(done));
  }
}

void TargetTutorial::SetState(int32_t id, State state, std::function<void()> onSuccess) {
  // Passes no failure callback, so on failure the caller hears nothing and a waiting entry is just
  // put back.
  SetState(std::to_string(id), state, std::move(onSuccess));
}

// Changes the local list only; no request is sent.
void TargetTutorial::UpdateState(int32_t id, State state) { Apply(std::to_string(id), state); }

TargetTutorial::State TargetTutorial::GetState(const std::string& id) const {
  const auto it = std::find_if(_informations.begin(), _informations.end(),
                               [&id](const Information& e) { return e.Id == id; });
  return it == _informations.end() ? State::None : it->state();
}

bool TargetTutorial::Contains(const std::string& id) const {
  return std::any_of(_informations.begin(), _informations.end(), [&id](const Information& e) { return e.Id == id; });
}

bool TargetTutorial::ContainsState(State state) const {
  return std::any_of(_informations.begin(), _informations.end(),
                     [state](const Information& e) { return e.state() == state; });
}

std::map<int32_t, TargetTutorial::State> TargetTutorial::States() const {
  std::map<int32_t, State> states;
  for (const auto& entry : _informations) {
    // emplace keeps the first entry when two ids give the same number, such as "7" and "007". Ids
    // that are no number are left out.
    if (const auto id = NumberOf(entry.Id)) states.emplace(*id, entry.state());
  }
  return states;
}

}  // namespace Zov::Data::Target::DataTutorial

namespace Zov::Data::Target {

bool OnInitCamera::UpdateBy(const std::shared_ptr<Source::InitCamera>& source) {
  Info = source;
  // Set for every record, even a null one, so a reader has to check Info as well as this flag.
  IsUnused = true;
  return true;
}

}  // namespace Zov::Data::Target

namespace Zov::Data {

namespace TTutorial = Target::DataTutorial;

namespace {
std::shared_ptr<IManagedData<TTutorial::TargetTutorial>> _tutorial;
std::shared_ptr<IManagedData<Target::OnInitCamera>> _initCamera;
}  // namespace

// Also serves as Reset: both targets are replaced by new ones, so a pointer obtained earlier from
// Data() still refers to the old list.
void Manager::Tutorial::Init() {
  _tutorial = ManagedData<TTutorial::TargetTutorial>::Create(std::make_shared<TTutorial::TargetTutorial>());
  _initCamera = ManagedData<Target::OnInitCamera>::Create(std::make_shared<Target::OnInitCamera>());
}

TTutorial::TargetTutorialPtr Manager::Tutorial::Data() {
  (void)Calls();  // registers the reset
  return detail::ValueOf(_tutorial);
}

bool Manager::Tutorial::ContainsState(State state) {
  const auto data = Data();
  return data && data->ContainsState(state);
}

bool Manager::Tutorial::IsRunning() { return ContainsState(State::Running) || ContainsState(State::Communicating); }

Manager::Tutorial::State Manager::Tutorial::GetState(const std::string& id) {
  const auto data = Data();
  return data ? data->GetState(id) : State::None;
}

void Manager::Tutorial::SetState(const std::string& tutorialId, State state, std::function<void()> onSuccess,
                                 std::function<void()> onFail) {
  if (const auto data = Data()) {
    data->SetState(tutorialId, state, std::move(onSuccess), std::move(onFail));
  } else if (onFail) {
    // Without a list no request goes out, and the caller is told through onFail alone.
    onFail();
  }
}

std::shared_ptr<Target::OnInitCamera> Manager::Tutorial::InitCamera() { return detail::ValueOf(_initCamera); }

// Built on first use, so it is ready even for code that runs during static initialisation. Callers
// get a reference to the one shared set and install operations by assigning its members.
Manager::Tutorial::TutorialCalls& Manager::Tutorial::Calls() {
  static Engine::ResettableStatic<TutorialCalls> calls("Zov.Data.Manager.Tutorial.Calls");
  return *calls;
}

// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

void ListTutorialCalls(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = Manager::Tutorial::Calls();
  ZOV_SEAM_MEMBER(visitor, seams, ReportTutorial);
  ZOV_SEAM_MEMBER(visitor, seams, TutorialSet);
  visitor.Member("TutorialSetById", true);  // has a default of its own
}
// A new member of TutorialCalls needs its own line in ListTutorialCalls, or the visitor does not
// see it.
const Engine::SeamGroup kTutorialCallsGroup("Zov::Data::Manager::Tutorial::Calls()", &ListTutorialCalls, sizeof(Manager::Tutorial::TutorialCalls), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov::Data
