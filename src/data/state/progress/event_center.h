#pragma once
// The event lobby as the client holds it: one entry per announced event,
// joining the server's record with the event's event_base row, its state
// against the game clock, and one countdown per event (until its start, or
// until its end) after which a fresh lobby is asked for.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/event_records.h"
#include "data/state/target_data.h"
#include "platform/engine/date_time.h"
#include "platform/rx/disposable.h"

namespace Zov::Table {
struct event_baseTableItem;
}  // namespace Zov::Table

namespace Zov::Data::Target {

class EveneCenter : public TargetOf<Source::Packet::EveneLobby> {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.EveneCenter";

  // Single bits, so that a query can ask for several states at once.
  enum class State : int32_t { Ing = 1, End = 16, Soon = 256 };

  class Information {
   public:
    Information() = default;
    Information(const Information&) = delete;
    Information& operator=(const Information&) = delete;
    ~Information();

    int32_t EventCode = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int32_t EventType = 0;
    int32_t FlagForView = 0;
    int32_t ShortcutBaseKey = 0;
    int64_t RunningTime = 0;
    std::array<int64_t, 2> Time{};
    int32_t SortOrderEvent = 0;
    int32_t ViewRewardGroup = 0;
    int32_t CommandCenterLevelQualification = 0;
    int32_t ViewTimeType = 0;
    int32_t ViewSoonPage = 0;
    std::string CalendarIcon;
    int32_t ViewSoonType = 0;

    // The explicit form of the record and row bindings: each copies its
    // fields, then runs the countdown step.
    void Bind(const Zov::Table::event_baseTableItem& row);
    void Bind(const Source::Packet::BaseEventStructure& record);

    EveneCenter::State State() const;
    bool IsIng() const { return State() == EveneCenter::State::Ing; }
    bool IsSoon() const { return State() == EveneCenter::State::Soon; }
    // Seconds to the end while running, to the start while coming, else 0.
    double LeftTime() const;
    bool IsEventCenterListView() const;
    bool CanParticipate() const { return _canParticipate == 1; }
    bool IsOpenContentByOnlyIng() const { return _isOpenContentByOnlyIng != 0; }
    bool IsOpenContent() const;
    Engine::DateTime StartDateTime() const;
    Engine::DateTime EndDateTime() const;
    // The name and description in the player's language, built once a load
    // of the tables and kept: list rows show them again as they scroll.
    const std::string& Name() const;
    const std::string& Description() const;
    // An event alarm of the Common category names this event's code.
    bool IsReddot() const;
    std::string ProgressValue() const;
    std::string ProgressMission() const;

    const Zov::X::Dict<std::string>& parameter() const { return _parameter; }
    const std::vector<std::string>& missionString() const { return _missionString; }

   private:
    // Restarts the countdown of the current state and the lobby request one
    // second after it ends.
    void OnAfterUpdateValue();

    int32_t _canParticipate = 0;
    Zov::X::Dict<std::string> _parameter;
    std::vector<std::string> _missionString;
    int32_t _nameKey = 0;
    int32_t _descriptionKey = 0;
    // A text of the tables with the key and the tables' load it was built from.
    struct BuiltText {
      bool built = false;
      int32_t key = 0;
      uint64_t tableLoads = 0;
      std::string text;
    };
    static const std::string& Localized(BuiltText& built, int32_t key);
    mutable BuiltText _name, _description;
    int32_t _isOpenContentByOnlyIng = 0;
    Rx::Disposable _endTimeDisposable;
  };
  using InformationPtr = std::shared_ptr<Information>;

  // Cancels both countdowns of every held event (no lobby request follows);
  // the Event category runs it when a store reset replaces this centre.
  void CancelCountdowns();

  bool UpdateBy(const std::shared_ptr<Source::Packet::EveneLobby>& source) override;

  const std::vector<InformationPtr>& Events() const { return _events; }
  // "EVENT_CENTER_BANNER_CHANGE_TIME" of game_config (0 when missing).
  int32_t BannerChangeTime() const;
  InformationPtr GetEvent(int32_t eventCode) const;
  // `view` is a set of the Event category's View bits; an entry matches when
  // it holds all of them (and, with a state, shares a bit with it).
  std::vector<InformationPtr> GetEventsByViewAndState(int32_t view, State state) const;
  std::vector<InformationPtr> GetEventsByViewAndState(int32_t view, int32_t states) const;
  std::vector<InformationPtr> GetEventsByView(int32_t view) const;
  std::vector<InformationPtr> GetEventsByState(int32_t states) const;
  // End for a code without an entry.
  State GetState(int32_t eventCode) const;
  bool IsView(int32_t eventCode, int32_t view) const;

 private:
  std::vector<InformationPtr> _events;
};

constexpr int32_t operator|(EveneCenter::State a, EveneCenter::State b) {
  return static_cast<int32_t>(a) | static_cast<int32_t>(b);
}

}  // namespace Zov::Data::Target
