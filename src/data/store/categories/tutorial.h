#pragma once
// The Tutorial category of the client data store: the state of every
// tutorial and the camera pose the opening cinematic hands to the home base.
// Every state a tutorial entry takes is reported to the trigger hub as a
// tutorial fact (id, state name); the hub and the web call catalogue live
// above the store and install their operations in `Calls()`.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/guidance_records.h"
#include "data/state/signal_records.h"
#include "data/state/target_data.h"
#include "data/store/manager.h"

namespace Zov::Data::Target::DataTutorial {

class TargetTutorial
    : public TargetOf<Source::Packet::SourceInitializeTurorials, Source::Packet::SourceSetTurorials,
                      Source::Packet::SourceSetTurorial>,
      public std::enable_shared_from_this<TargetTutorial> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.DataTutorial.TargetTutorial";
  // The forced opening tutorial: while it is None the player goes into the
  // opening cinematic instead of the home base.
  static constexpr const char* FORCE_TUTORIAL = "ForceTutorial";

  enum class State { None = 0, Running = 1, End = 2, Communicating = 3 };
  static std::string StateName(State state);

  class Information {
   public:
    explicit Information(std::string id) : Id(std::move(id)) {}
    std::string Id;
    State state() const { return _state; }
    // Stores the state and reports its fact (also for an unchanged value).
    Information& SetState(State state);
    // The record's state, or None without a record.
    Information& Set(const Source::Packet::DataTutorial* tutorial);

   private:
    State _state = State::None;
  };

  // The login fill: a tutorial left Running starts over (None) when its
  // tutorial_sub row has RESTART 1; otherwise any Running or Communicating
  // tutorial ends. Then one entry per tutorial_sub key in table order, and the
  // server's other ids after them in record order.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceInitializeTurorials>& source) override;
  // Each record entry sets the state of its id's entry, appending one when none.
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSetTurorials>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::Packet::SourceSetTurorial>& source) override;

  // Sets the entry locally (End stays End, any other state is held as
  // Communicating until the server answers; an id without an entry changes
  // nothing here) and sends the tutorial-set request. When it succeeds the
  // server's state is taken and `onSuccess` runs; `onFail` runs when the
  // request fails or cannot be sent, and an entry still waiting for it goes
  // back to the state it had.
  void SetState(const std::string& id, State state, std::function<void()> onSuccess,
                std::function<void()> onFail = nullptr);
  void SetState(int32_t id, State state, std::function<void()> onSuccess);

  // The login fill from a list (the same as the snapshot record).
  void SetTutorials(const std::vector<Source::Packet::DataTutorial>& tutorials);
  // Takes a state the server holds for the tutorial (appending its entry when none).
  void UpdateState(int32_t id, State state);
  // None for a tutorial the list does not hold.
  State GetState(const std::string& id) const;
  State GetState(int32_t id) const { return GetState(std::to_string(id)); }
  bool ContainsState(State state) const;
  bool Contains(const std::string& id) const;
  // True while some entry is Running or Communicating.
  bool IsRunning() const { return ContainsState(State::Running) || ContainsState(State::Communicating); }

  const std::vector<Information>& Informations() const { return _informations; }
  // Sets the state of the id's entry, appending one when none.
  void Apply(const std::string& id, State state);
  // The entries with numeric ids, by id.
  std::map<int32_t, State> States() const;

 private:
  std::vector<Information> _informations;
};

using TargetTutorialPtr = std::shared_ptr<TargetTutorial>;

}  // namespace Zov::Data::Target::DataTutorial

namespace Zov::Data::Target {

// The last camera pose of the opening cinematic, until a game mode has applied it.
class OnInitCamera : public TargetOf<Source::InitCamera> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.OnInitCamera";
  std::shared_ptr<Source::InitCamera> Info;
  bool IsUnused = false;
  bool UpdateBy(const std::shared_ptr<Source::InitCamera>& source) override;
};

}  // namespace Zov::Data::Target

namespace Zov::Data {

class Manager::Tutorial : public Manager::IDataCategory {
 public:
  using State = Target::DataTutorial::TargetTutorial::State;
  // What the list calls above the store. Unset: no fact is reported and no
  // request is sent (so no success callback runs).
  struct TutorialCalls {
    // Reports one tutorial fact (the id, the state name).
    std::function<void(const std::string& id, const std::string& stateName)> ReportTutorial;
    // The tutorial-set web call ("/api/user/tutorial/set") with the Delayed
    // input lock; `done` gets whether it succeeded and the answered state.
    std::function<void(int32_t id, int32_t state, std::function<void(bool ok, int32_t answeredState)> done)> TutorialSet;
    // The same call for any tutorial id (such as "ForceTutorial"); used when
    // installed, else numeric ids go through TutorialSet.
    std::function<void(const std::string& id, int32_t state, std::function<void(bool ok, int32_t answeredState)> done)>
        TutorialSetById;
  };

  Tutorial() { Init(); }
  void Init() override;
  void Reset() override { Init(); }

  static Target::DataTutorial::TargetTutorialPtr Data();
  static bool ContainsState(State state);
  static bool IsRunning();
  static State GetState(const std::string& id);
  static void SetState(const std::string& tutorialId, State state, std::function<void()> onSuccess,
                       std::function<void()> onFail = nullptr);
  static std::shared_ptr<Target::OnInitCamera> InitCamera();
  static TutorialCalls& Calls();
};

}  // namespace Zov::Data
