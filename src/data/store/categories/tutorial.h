#pragma once
// The Tutorial category of the client data store: the tutorial list, one
// state per tutorial id. Every state the list sets is reported to the trigger
// hub as a tutorial fact (id, state name); the hub and the web call catalogue
// live above the store and install their operations in `Calls()`.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/store/manager.h"

namespace Zov::Data::Source::Packet {
struct DataTutorial;
}  // namespace Zov::Data::Source::Packet

namespace Zov::Data::Target::DataTutorial {

class TargetTutorial : public std::enable_shared_from_this<TargetTutorial> {
 public:
  enum class State { None = 0, Running = 1, End = 2, Communicating = 3 };
  static std::string StateName(State state);

  // Sets the entry locally (End stays End, any other state is held as
  // Communicating until the server answers), sends the tutorial-set request
  // and, when it succeeds, takes the server's state and runs `onSuccess`.
  // Nothing runs when the request fails.
  void SetState(int32_t id, State state, std::function<void()> onSuccess);
  // The login's fill: an entry per `tutorial_sub` KEY (None), then the
  // server's states, where a tutorial left Running starts over (None) when its
  // row has RESTART 1 and ends otherwise, and one left Communicating ends.
  // Every entry's state is reported, in id order. An id that is not a number
  // is logged and skipped.
  void SetTutorials(const std::vector<Source::Packet::DataTutorial>& tutorials);
  // Takes a state the server holds for the tutorial and reports it.
  void UpdateState(int32_t id, State state);
  // The same for a server entry; an id that is not a number is logged and skipped.
  void UpdateState(const Source::Packet::DataTutorial& tutorial);
  // None for a tutorial the list does not hold.
  State GetState(int32_t id) const;
  // True while some entry is Running or Communicating.
  bool IsRunning() const;
  const std::map<int32_t, State>& States() const { return _states; }

 private:
  void Set(int32_t id, State state);
  std::map<int32_t, State> _states;
};

using TargetTutorialPtr = std::shared_ptr<TargetTutorial>;

}  // namespace Zov::Data::Target::DataTutorial

namespace Zov::Data {

class Manager::Tutorial : public Manager::IDataCategory {
 public:
  using State = Target::DataTutorial::TargetTutorial::State;
  // What the list calls above the store. Unset: no fact is reported and no
  // request is sent (so no success callback runs).
  struct TutorialCalls {
    // Reports one tutorial fact (the id in decimal, the state name).
    std::function<void(const std::string& id, const std::string& stateName)> ReportTutorial;
    // The tutorial-set web call ("/api/user/tutorial/set") with the Delayed
    // input lock; `done` gets whether it succeeded and the answered state.
    std::function<void(int32_t id, int32_t state, std::function<void(bool ok, int32_t answeredState)> done)> TutorialSet;
  };

  Tutorial() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static const Target::DataTutorial::TargetTutorialPtr& Data();
  static bool IsRunning() { return Data()->IsRunning(); }
  static TutorialCalls& Calls();
};

}  // namespace Zov::Data
