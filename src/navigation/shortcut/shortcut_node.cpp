#include "navigation/shortcut/shortcut_node.h"

#include "core/x/x_util.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include "core/util/debug/debug.h"
#include "navigation/shortcut/shortcut.h"
#include "navigation/shortcut/step_origin.h"
#include "platform/engine/number_format.h"

namespace Zov::Shortcut {

namespace {

const std::string kEmpty;

void RemoveOneRunning(const std::string& name) {
  auto& running = Shortcut::RunningShortcuts();
  auto it = std::find(running.begin(), running.end(), name);
  if (it != running.end()) running.erase(it);
}

void LogNotConverted(const char* node, int index, const std::string& text, const char* typeName) {
  Debug::LogErrorFormat("{0} : value {1} \"{2}\" does not convert to {3}", node, index, text, typeName);
}

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A long as the invariant culture reads one: blanks around, an optional sign,
// ASCII digits.
std::optional<int64_t> TryParseInvariantLong(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // The digits with the sign in front, so the most negative long reads too.
  const std::string digits = (negative ? "-" : "") + std::string(text);
  int64_t value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::string NumberText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

// A node let go while it is under way gives its entry in the running list up:
// nothing could end it any more.
BaseShortcutNode::~BaseShortcutNode() {
  if (_isRunningMarked && _markedName) RemoveOneRunning(_markedName);
}

const std::shared_ptr<BaseShortcutNode>& BaseShortcutNode::Parent() {
  if (!_parentMade) {
    _parentMade = true;
    _parent = MakeParent();
  }
  return _parent;
}

const std::vector<std::shared_ptr<BaseShortcutNode>>& BaseShortcutNode::Nodes() {
  if (_nodes.empty()) {
    std::vector<std::shared_ptr<BaseShortcutNode>> chain;
    for (auto node = Parent(); node; node = node->Parent()) chain.push_back(node);
    std::reverse(chain.begin(), chain.end());
    _nodes = std::move(chain);
  }
  return _nodes;
}

const std::string& BaseShortcutNode::ValueText(int index) const {
  if (index < 0 || index >= kValueCount) return kEmpty;
  return _values[static_cast<size_t>(index)];
}

BaseShortcutNode& BaseShortcutNode::Execute() {
  isTargetNode = true;
  _origin = StepOrigin::ForNewRun();
  std::string baseKey;
  for (const std::string& value : _values) {
    if (value.rfind(kBaseKeyPrefix, 0) == 0) {
      baseKey = value.substr(std::char_traits<char>::length(kBaseKeyPrefix));
      break;
    }
  }
  std::weak_ptr<BaseShortcutNode> self = weak_from_this();
  for (const auto& node : Nodes()) {
    node->_targetType = FullName();
    node->_targetBaseKey = baseKey;
    node->_target = self;
    if (baseKey.empty()) continue;
    for (std::string& slot : node->_values) {
      if (slot.empty()) slot = baseKey;
    }
  }
  // Values flow upward one level at a time, this node first.
  BaseShortcutNode* node = this;
  while (node) {
    BaseShortcutNode* parent = node->Parent().get();
    node->SetParentShortcutNodeValue(parent);
    node = parent;
  }
  _processEndAt = _onEndProcess.size();
  _onEndProcess.emplace_back([this](ResultEndProcess) {
    if (auto& hook = Shortcut::OnProcessEnd()) hook(*this);
  });
  _onInspectPass.emplace_back([this] {
    MarkRunning();
    if (auto& hook = Shortcut::OnProcessStart()) hook(*this);
    RunSteps();
  });
  Inspect();
  return *this;
}

// Top-down: each node's inspection is added to its parent's pass callbacks,
// then the top node is inspected. Inspections run inside Execute, while the
// target holds the whole chain, so plain pointers are safe here.
void BaseShortcutNode::Inspect() {
  BaseShortcutNode* node = this;
  while (BaseShortcutNode* parent = node->Parent().get()) {
    parent->_onInspectPass.emplace_back([node] { node->InspectSelf(); });
    node = parent;
  }
  node->InspectSelf();
}

void BaseShortcutNode::InspectSelf() {
  bool passed = false;
  if (_onInspectProcess) {
    auto inspection = std::move(_onInspectProcess);
    _onInspectProcess = nullptr;
    passed = inspection();
  } else {
    passed = InspectProcess();
  }
  if (!passed) return;
  auto pass = std::move(_onInspectPass);
  _onInspectPass.clear();
  for (auto& callback : pass) {
    if (callback) callback();
  }
}

// From the target upward: the first node whose screen is in place refreshes,
// else the first top node or start-from-this node runs; every node below it
// runs its step when its parent has ended, whatever the parent's result.
// Every step of the run runs in the run's origin (step_origin.h).
void BaseShortcutNode::RunSteps() {
  StepOrigin scope(_origin);
  BaseShortcutNode* node = this;
  while (true) {
    if (node->CheckRefresh()) {
      node->Refresh();
      return;
    }
    BaseShortcutNode* parent = node->Parent().get();
    if (!parent || node->_isStartProcessNodeFromThis) {
      node->Process();
      return;
    }
    // The parent may end later, after its owner let the chain go.
    std::weak_ptr<BaseShortcutNode> child = node->weak_from_this();
    parent->_onEndProcess.emplace_back([child, origin = _origin](ResultEndProcess) {
      StepOrigin within(origin);
      if (auto held = child.lock()) held->Process();
    });
    node = parent;
  }
}

void BaseShortcutNode::MarkRunning() {
  _markedName = FullName();
  Shortcut::RunningShortcuts().emplace_back(_markedName);
  _isRunningMarked = true;
}

void BaseShortcutNode::ReleaseMark() {
  if (!_isRunningMarked) return;
  _isRunningMarked = false;
  RemoveOneRunning(FullName());
}

void BaseShortcutNode::EndProcess(ResultEndProcess result) {
  // An end callback may let the last owner of this node go.
  std::shared_ptr<BaseShortcutNode> keep = weak_from_this().lock();
  if (isTargetNode) ReleaseMark();
  ++_endCount;
  auto callbacks = std::move(_onEndProcess);
  _onEndProcess.clear();
  const size_t hookAt = _processEndAt;
  _processEndAt = static_cast<size_t>(-1);
  const uint64_t run = _runId;
  for (size_t i = 0; i < callbacks.size(); ++i) {
    // Cleared by a callback (a group's last step stops its group): the rest
    // belongs to the dropped run, but this node did end its step.
    if (_runId != run && i != hookAt) continue;
    if (callbacks[i]) callbacks[i](result);
  }
}

// Shared by every copy of one EndLater handle.
struct BaseShortcutNode::PendingEnd {
  PendingEnd(std::weak_ptr<BaseShortcutNode> node, uint64_t run, uint64_t ends)
      : node(std::move(node)), run(run), ends(ends) {}
  PendingEnd(const PendingEnd&) = delete;
  PendingEnd& operator=(const PendingEnd&) = delete;
  ~PendingEnd() {
    if (called) return;
    if (auto held = Waiting()) held->AbandonRun();
  }

  // The node while its step is the one this handle ends.
  std::shared_ptr<BaseShortcutNode> Waiting() const {
    auto held = node.lock();
    return held && held->_runId == run && held->_endCount == ends ? held : nullptr;
  }
  void End(ResultEndProcess result) {
    called = true;
    if (auto held = Waiting()) held->EndProcess(result);
  }

  std::weak_ptr<BaseShortcutNode> node;
  uint64_t run;
  uint64_t ends;
  bool called = false;
};

std::function<void(ResultEndProcess)> BaseShortcutNode::EndLater() {
  auto pending = std::make_shared<PendingEnd>(weak_from_this(), _runId, _endCount);
  return [pending](ResultEndProcess result) { pending->End(result); };
}

void BaseShortcutNode::AbandonRun() {
  // The step under way is over: its other end handles end nothing. The
  // callbacks go only once the lists are empty, as one of them may hold such
  // a handle.
  ++_endCount;
  auto dropped = std::move(_onEndProcess);
  _onEndProcess.clear();
  _processEndAt = static_cast<size_t>(-1);
  decltype(_onEndProcess) targetDropped;
  if (isTargetNode) {
    ReleaseMark();
  } else if (auto target = _target.lock()) {
    target->ReleaseMark();
    targetDropped = std::move(target->_onEndProcess);
    target->_onEndProcess.clear();
    target->_processEndAt = static_cast<size_t>(-1);
  }
}

BaseShortcutNode& BaseShortcutNode::AddOnEndProcess(std::function<void(ResultEndProcess)> callback) {
  _onEndProcess.push_back(std::move(callback));
  return *this;
}

BaseShortcutNode& BaseShortcutNode::SetOnInspectProcess(std::function<bool()> inspection) {
  _onInspectProcess = std::move(inspection);
  return *this;
}

BaseShortcutNode& BaseShortcutNode::SetValues(const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == "none") continue;
    if (i >= static_cast<size_t>(kValueCount)) {
      Debug::LogErrorFormat("{0} : {1} values given, the node keeps {2}; the rest is ignored", FullName(),
                            values.size(), kValueCount);
      break;
    }
    _values[i] = values[i];
  }
  return *this;
}

BaseShortcutNode& BaseShortcutNode::SetStartProcessFromThis(bool value) {
  _isStartProcessNodeFromThis = value;
  return *this;
}

void BaseShortcutNode::Clear() {
  ReleaseMark();
  isTargetNode = false;
  _isStartProcessNodeFromThis = false;
  auto clearOne = [](BaseShortcutNode& node) {
    ++node._runId;
    node._onEndProcess.clear();
    node._processEndAt = static_cast<size_t>(-1);
    node._onInspectProcess = nullptr;
    node._onInspectPass.clear();
    for (std::string& slot : node._values) slot.clear();
  };
  for (const auto& node : Nodes()) clearOne(*node);
  clearOne(*this);
}

void BaseShortcutNode::Process() { EndProcess(ResultEndProcess::Success); }
void BaseShortcutNode::Refresh() { EndProcess(ResultEndProcess::Success); }

void BaseShortcutNode::SetValue(int index, std::string value) {
  if (index < 0 || index >= kValueCount) {
    Debug::LogErrorFormat("{0} : there is no value slot {1}", FullName(), index);
    return;
  }
  _values[static_cast<size_t>(index)] = std::move(value);
}
void BaseShortcutNode::SetValue(int index, int32_t value) { SetValue(index, std::to_string(value)); }
void BaseShortcutNode::SetValue(int index, int64_t value) { SetValue(index, std::to_string(value)); }
void BaseShortcutNode::SetValue(int index, float value) { SetValue(index, NumberText(value)); }
void BaseShortcutNode::SetValue(int index, bool value) { SetValue(index, std::string(value ? "True" : "False")); }

template <>
bool BaseShortcutNode::GetValue<bool>(int index) const {
  std::string text = ValueText(index);
  if (text.empty()) return false;
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  Debug::LogErrorFormat("{0} : value {1} \"{2}\" does not convert to bool", FullName(), index, ValueText(index));
  return false;
}
template <>
int32_t BaseShortcutNode::GetValue<int32_t>(int index) const {
  const std::string& text = ValueText(index);
  if (text.empty()) return 0;
  if (const auto value = XUtil::TryParseInvariantInt(text)) return *value;
  LogNotConverted(FullName(), index, text, "int");
  return 0;
}
template <>
int64_t BaseShortcutNode::GetValue<int64_t>(int index) const {
  const std::string& text = ValueText(index);
  if (text.empty()) return 0;
  if (const auto value = TryParseInvariantLong(text)) return *value;
  LogNotConverted(FullName(), index, text, "long");
  return 0;
}
template <>
float BaseShortcutNode::GetValue<float>(int index) const {
  const std::string& text = ValueText(index);
  if (text.empty()) return 0.0f;
  if (const auto value = Engine::NumberFormat::TryParseSingle(text, Engine::CultureInfo::InvariantCulture())) {
    return *value;
  }
  LogNotConverted(FullName(), index, text, "float");
  return 0.0f;
}
template <>
double BaseShortcutNode::GetValue<double>(int index) const {
  const std::string& text = ValueText(index);
  if (text.empty()) return 0.0;
  if (const auto value = Engine::NumberFormat::TryParseDouble(text, Engine::CultureInfo::InvariantCulture())) {
    return *value;
  }
  LogNotConverted(FullName(), index, text, "double");
  return 0.0;
}
template <>
std::string BaseShortcutNode::GetValue<std::string>(int index) const {
  return ValueText(index);
}

}  // namespace Zov::Shortcut
