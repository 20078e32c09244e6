#pragma once
// The shortcut node base. A node class names the class of the step before it
// (its parent); executing a node runs the chain from its top ancestor down to
// it: every node is inspected first, top first, then the steps run parent
// first, each child when its parent has ended, unless a node on the way finds
// its screen already in place and only refreshes it.
//
// Nodes are held by shared ownership (make them with std::make_shared or the
// runner): a step that ends later keeps its node alive through the end, and
// every asynchronous step checks the node's run counter, which `Clear` bumps,
// so a late answer never ends the next run of a reused node.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ui/result_end_process.h"
#include "core/ui/ui_opening.h"

namespace Zov::Shortcut {

// What a caller holds of a node. Every operation but the two texts and
// `Clear` returns the handle, so calls chain.
class IShortcutNodeHandle {
 public:
  virtual ~IShortcutNodeHandle() = default;
  virtual std::string TargetType() const = 0;
  virtual std::string TargetBaseKey() const = 0;
  virtual IShortcutNodeHandle& Execute() = 0;
  virtual IShortcutNodeHandle& AddOnEndProcess(std::function<void(ResultEndProcess)> callback) = 0;
  virtual IShortcutNodeHandle& SetOnInspectProcess(std::function<bool()> inspection) = 0;
  virtual IShortcutNodeHandle& SetValues(const std::vector<std::string>& values) = 0;
  virtual IShortcutNodeHandle& SetStartProcessFromThis(bool value) = 0;
  virtual void Clear() = 0;
};

class BaseShortcutNode : public IShortcutNodeHandle, public std::enable_shared_from_this<BaseShortcutNode> {
 public:
  static constexpr int kValueCount = 20;
  static constexpr const char* kBaseKeyPrefix = "BaseKey : ";

  ~BaseShortcutNode() override;

  // The node class's full name ("Zov.Shortcut.Node.GoToLobby") and type id.
  virtual const char* FullName() const = 0;
  virtual const char* TypeID() const = 0;

  std::string TargetType() const override { return _targetType; }
  std::string TargetBaseKey() const override { return _targetBaseKey; }
  BaseShortcutNode& Execute() override;
  BaseShortcutNode& AddOnEndProcess(std::function<void(ResultEndProcess)> callback) override;
  BaseShortcutNode& SetOnInspectProcess(std::function<bool()> inspection) override;
  // An entry equal to "none" is skipped; any other one (empty included) is
  // stored in the slot of its position. Entries past the last slot are
  // ignored with a log line.
  BaseShortcutNode& SetValues(const std::vector<std::string>& values) override;
  BaseShortcutNode& SetStartProcessFromThis(bool value) override;
  // Resets the target mark (a target under way gives up its entry in the
  // running list) and the start-from-this flag; for every node of the chain
  // drops the callbacks and empties the slots, and starts a new run.
  void Clear() override;

  bool IsTargetNode() const { return isTargetNode; }
  // Whether this node was executed, passed its inspections and has not
  // ended yet (a refused node is not under way).
  bool IsUnderWay() const { return _isRunningMarked; }
  // The chain from the top ancestor down to this node (made on first use).
  const std::vector<std::shared_ptr<BaseShortcutNode>>& Nodes();
  // The parent node (made on first use), none at a top node.
  const std::shared_ptr<BaseShortcutNode>& Parent();
  // The text of a slot (empty for an empty slot or an index out of range).
  const std::string& ValueText(int index) const;

 protected:
  BaseShortcutNode() = default;

  // The step. Default: ends with Success at once.
  virtual void Process();
  // The lighter step when CheckRefresh says the screen is in place.
  virtual void Refresh();
  virtual bool CheckRefresh() { return false; }
  virtual bool InspectProcess() { return true; }
  // Lets a node write values into its parent before the run (the parent is
  // of the class the node names, or none at a top node).
  virtual void SetParentShortcutNodeValue(BaseShortcutNode* parent) { (void)parent; }
  // A new object of the parent class; none at a top node.
  virtual std::shared_ptr<BaseShortcutNode> MakeParent() const = 0;

  // Ends this node's step: a marked target leaves the running list, then the
  // end callbacks run in order (a callback that clears the node drops the rest).
  void EndProcess(ResultEndProcess result);
  // The end of a step that finishes later: ends this node's step when it is
  // still in the run it was made in and the step has not ended yet, else does
  // nothing. When its last copy goes uncalled while the step still waits (a
  // callback replaced or forgotten by what was to call it), the step can
  // never end, and its run is given up as AbandonRun does.
  std::function<void(ResultEndProcess)> EndLater();
  // A step that can never end gives its run up: the target leaves the running
  // list and no end callback of this run is called.
  void AbandonRun();
  // Whether `run` (a value of RunId()) is still this node's run.
  uint64_t RunId() const { return _runId; }
  bool IsRun(uint64_t run) const { return _runId == run; }

  void SetValue(int index, std::string value);
  void SetValue(int index, int32_t value);
  void SetValue(int index, int64_t value);
  void SetValue(int index, float value);
  void SetValue(int index, bool value);
  void SetValue(int index, const char* value) { SetValue(index, std::string(value ? value : "")); }
  // Reads a slot as T (bool, int32_t, int64_t, float, double, std::string):
  // an empty slot gives T's default, a text that does not convert gives it
  // with one log line.
  template <class T>
  T GetValue(int index) const;

 private:
  void Inspect();
  void InspectSelf();
  void RunSteps();
  void MarkRunning();
  void ReleaseMark();

  struct PendingEnd;

  bool isTargetNode = false;
  bool _isRunningMarked = false;
  // The name the running list holds for this node while it is marked, kept so
  // that a node let go under way can give its entry up in its destructor.
  const char* _markedName = nullptr;
  bool _isStartProcessNodeFromThis = false;
  uint64_t _runId = 1;
  // Steps this node has ended, so a late end of a step that has ended since is
  // told apart from the end of the step under way.
  uint64_t _endCount = 0;
  std::vector<std::function<void(ResultEndProcess)>> _onEndProcess;
  // Where in _onEndProcess Execute put the OnProcessEnd hook (npos: none), so
  // the hook is raised even when an earlier end callback clears the node.
  size_t _processEndAt = static_cast<size_t>(-1);
  std::function<bool()> _onInspectProcess;
  std::vector<std::function<void()>> _onInspectPass;
  // What the run this node started acts over (step_origin.h), taken as it starts.
  Vantel::Framework::UI::Opening _origin;
  std::string _targetType;
  std::string _targetBaseKey;
  // The target of the last run, seen from an ancestor.
  std::weak_ptr<BaseShortcutNode> _target;
  std::array<std::string, kValueCount> _values;
  std::vector<std::shared_ptr<BaseShortcutNode>> _nodes;
  std::shared_ptr<BaseShortcutNode> _parent;
  bool _parentMade = false;
};

template <>
bool BaseShortcutNode::GetValue<bool>(int index) const;
template <>
int32_t BaseShortcutNode::GetValue<int32_t>(int index) const;
template <>
int64_t BaseShortcutNode::GetValue<int64_t>(int index) const;
template <>
float BaseShortcutNode::GetValue<float>(int index) const;
template <>
double BaseShortcutNode::GetValue<double>(int index) const;
template <>
std::string BaseShortcutNode::GetValue<std::string>(int index) const;

// The form every node class derives from: TParent is the class of the step
// before it; a top node derives from BaseShortcutNode_<BaseShortcutNode>.
template <class TParent>
class BaseShortcutNode_ : public BaseShortcutNode {
 protected:
  // The typed form: the parent node (none when it is not of TParent).
  virtual void SetParentShortcutNodeValue(TParent* parent) { (void)parent; }

 private:
  void SetParentShortcutNodeValue(BaseShortcutNode* parent) final {
    SetParentShortcutNodeValue(dynamic_cast<TParent*>(parent));
  }
  std::shared_ptr<BaseShortcutNode> MakeParent() const final { return std::make_shared<TParent>(); }
};

// A top node: no parent.
template <>
class BaseShortcutNode_<BaseShortcutNode> : public BaseShortcutNode {
 private:
  std::shared_ptr<BaseShortcutNode> MakeParent() const final { return nullptr; }
};

// Declares a node class's names: `ZOV_SHORTCUT_NODE("10003", "Zov.Shortcut.Node.Refresh")`.
#define ZOV_SHORTCUT_NODE(typeId, fullName)                  \
 public:                                                     \
  static constexpr const char* kTypeID = typeId;             \
  static constexpr const char* kFullName = fullName;         \
  const char* FullName() const override { return kFullName; } \
  const char* TypeID() const override { return kTypeID; }

}  // namespace Zov::Shortcut
