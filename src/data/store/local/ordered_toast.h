#pragma once
// The ordered popup queue. Popups and presentations that open on their own
// are wrapped in process objects and handed to `OrderedToast`; the queue
// (`TargetOrderedToast`, a local target) runs one process at a time, in the
// order of the "popup_sort" table, and starts a process only when it says the
// screen is ready for it. `OrderedToastDriver` is the part of the
// ordered-toast page that drives it: after the game mode has loaded, one step
// at the end of a frame after any change.
//
// Every started process ends exactly once: a process that throws while it
// starts is ended by the queue, and a frame's own EndProcess ends it only
// while it is the current one, so a late or second end never cuts short the
// process after it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/state/target_data.h"
#include "data/store/local_manager.h"

namespace Zov::Data::Local::OrderedToast {

enum class ProcessExcuteState : int32_t { Wait = 0, Running = 1 };
enum class OrderedToastProcessConditionType : int32_t { ExcuteShortCutSelectModule = 0 };
enum class ProcessSortingType : int32_t { FrontOrder = 0, SameOrder = 1, BackOrder = 2 };

// The marker of a process's data.
class IOrderedToastProcessData {
 public:
  virtual ~IOrderedToastProcessData() = default;
};

// The base of every process. A process class names itself and its popup id
// (the "popup_sort" KEY) when it constructs the frame; no id stands for a
// class without the popup id attribute.
class OrderedToastProcessFrame : public std::enable_shared_from_this<OrderedToastProcessFrame> {
 public:
  static constexpr int32_t kLastOrder = 2147483647;

  virtual ~OrderedToastProcessFrame() = default;

  // -1 when this one runs first, 1 when the other does; 0 for one class or
  // equal sort values.
  virtual int CompareTo(const OrderedToastProcessFrame& other) const;
  virtual bool IsExcutable() = 0;
  virtual void Excute() = 0;
  // Drop this waiting process now; `currentType` is the class of the current
  // process, or null when none. Default: false.
  virtual bool IsRemovable(const std::string* currentType);

  // Running, then Excute. An error thrown by Excute is logged and ends the process.
  void ExcuteProcess();
  // Ends this process when it is the current one; nothing otherwise (also
  // on a second call).
  void EndProcess();

  ProcessExcuteState CurrentExcuteState() const { return _state; }
  int32_t Order() const { return _order; }
  // The class's name relative to Zov.Data.Local.OrderedToast.Process
  // ("AlarmToast.ShowAlarmToastWar"), as CreateProcess knows it.
  const std::string& TypeName() const { return _typeName; }
  bool HasEnded() const { return _ended; }

 protected:
  // The sort value: kLastOrder without an id (an error line names the
  // class), for id 0 and for an id without a "popup_sort" row; else its SORT.
  OrderedToastProcessFrame(std::string typeName, const int32_t* popupId);

 private:
  std::string _typeName;
  int32_t _order = kLastOrder;
  ProcessExcuteState _state = ProcessExcuteState::Wait;
  bool _ended = false;
};
using ProcessPtr = std::shared_ptr<OrderedToastProcessFrame>;

template <class TProcessData>
class BaseOrderedToastProcess : public OrderedToastProcessFrame {
 public:
  // Stores the data; returns the process, so that create, set data and add
  // read as one expression.
  ProcessPtr SetData(std::shared_ptr<TProcessData> data) {
    _data = std::move(data);
    return shared_from_this();
  }
  const std::shared_ptr<TProcessData>& Data() const { return _data; }

 protected:
  using OrderedToastProcessFrame::OrderedToastProcessFrame;
  std::shared_ptr<TProcessData> _data;
};

namespace Source {

struct SourceOrderedToast : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.OrderedToast.Source.SourceOrderedToast";
  SourceOrderedToast(ProcessPtr process, bool allowOverlapProcess)
      : _process(std::move(process)), _allowOverlapProcess(allowOverlapProcess) {}
  ProcessPtr _process;
  bool _allowOverlapProcess = false;
};
struct SourceOrderedToastEnd : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.OrderedToast.Source.SourceOrderedToastEnd";
};
struct SourceOrderedToastNext : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.OrderedToast.Source.SourceOrderedToastNext";
};
struct SourceOrderedToastCondition : ISourceData {
  static constexpr const char* FullName = "Zov.Data.Local.OrderedToast.Source.SourceOrderedToastCondition";
  SourceOrderedToastCondition(OrderedToastProcessConditionType type, bool activated)
      : ConditionType(type), Activated(activated) {}
  OrderedToastProcessConditionType ConditionType;
  bool Activated;
};

}  // namespace Source

namespace Target {

class TargetOrderedToast
    : public TargetOf<Source::SourceOrderedToast, Source::SourceOrderedToastEnd, Source::SourceOrderedToastNext,
                      Source::SourceOrderedToastCondition> {
 public:
  static constexpr const char* FullName = "Zov.Data.Local.OrderedToast.Target.TargetOrderedToast";

  bool UpdateBy(const std::shared_ptr<Source::SourceOrderedToast>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::SourceOrderedToastEnd>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::SourceOrderedToastNext>& source) override;
  bool UpdateBy(const std::shared_ptr<Source::SourceOrderedToastCondition>& source) override;

  // The waiting processes, in run order.
  const std::vector<ProcessPtr>& Processes() const { return _cachedProcesses; }
  const std::vector<ProcessPtr>& GetProcesses() const { return _cachedProcesses; }
  bool IsExistProcessCondition() const { return !_processConditionTypes.empty(); }
  const ProcessPtr& CurrentProcess() const { return _currentProcess; }
  // Without a current process or a raised condition, the first waiting
  // process that may start becomes current; then every waiting process that
  // asks to be dropped is dropped. Answers the current process.
  ProcessPtr MoveNextProcess();

 private:
  std::vector<ProcessPtr> _cachedProcesses;
  ProcessPtr _currentProcess;
  std::vector<OrderedToastProcessConditionType> _processConditionTypes;
};

}  // namespace Target

class OrderedToast {
 public:
  using Factory = std::function<ProcessPtr()>;

  static void AddProcess(const ProcessPtr& process, bool allowOverlapProcess);
  static void EndProcess();
  static void NextProcess();
  static void UpdateProcessCondition(OrderedToastProcessConditionType conditionType, bool activated);

  // A new process of the class with that name relative to
  // Zov.Data.Local.OrderedToast.Process; null with an error line for an
  // empty name or a name without a class.
  static ProcessPtr CreateProcess(const std::string& className);
  template <class TProcess>
  static std::shared_ptr<TProcess> CreateProcess() {
    static_assert(std::is_base_of_v<OrderedToastProcessFrame, TProcess>, "a process derives from the frame");
    return std::make_shared<TProcess>();
  }
  // Enters a process class under its relative name (kept for the program).
  static void RegisterProcess(const std::string& className, Factory factory);
  template <class TProcess>
  static void RegisterProcess() {
    RegisterProcess(TProcess::ClassName, [] { return std::make_shared<TProcess>(); });
  }

  static std::shared_ptr<Target::TargetOrderedToast> GetTarget();
};

// The ordered-toast page's driver.
class OrderedToastDriver {
 public:
  OrderedToastDriver() = default;
  OrderedToastDriver(const OrderedToastDriver&) = delete;
  OrderedToastDriver& operator=(const OrderedToastDriver&) = delete;
  ~OrderedToastDriver() { Close(); }

  // Waits for the game mode's load end, then follows the queue; every
  // later load end tries the queue again, until the close.
  void Open();
  // Stops following and cancels a pending step.
  void Close();
  bool IsFollowing() const { return _following; }

 private:
  // The mode has loaded: follow the queue (once) and try it.
  void OnLoadEndMode();
  // One step at the end of the frame; changes within a frame merge into it.
  void UpdateOrderedToast();

  struct Pending {
    bool scheduled = false;
    bool cancelled = false;
  };
  bool _open = false;
  bool _following = false;
  std::shared_ptr<const void> _loadEnd;  // the store callback on the load-end signal
  LocalCallback _onChange;
  std::shared_ptr<Pending> _pending;
};

}  // namespace Zov::Data::Local::OrderedToast
