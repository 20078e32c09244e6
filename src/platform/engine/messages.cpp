#include "platform/engine/messages.h"

#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace Engine {

namespace {
struct Entry {
  std::type_index type;
  bool (*is)(const Component& c);
  Messages::Handler handler;
};
// Registrations are made by classes at static initialisation and never
// removed, so no reset is needed.
std::unordered_map<std::string, std::vector<Entry>>& Table() {
  static auto* table = new std::unordered_map<std::string, std::vector<Entry>>();
  return *table;
}

// Each class's operations in registration order, for the catalogues that list them.
std::unordered_map<std::type_index, std::vector<Messages::Method>>& ClassMethods() {
  static auto* methods = new std::unordered_map<std::type_index, std::vector<Messages::Method>>();
  return *methods;
}

// The handler for this component: the one registered for its own class,
// else the first registered for a base of it.
const Entry* Find(const std::vector<Entry>& entries, Component& c) {
  const std::type_index own(typeid(c));
  for (const auto& e : entries) {
    if (e.type == own) return &e;
  }
  return nullptr;
}

// The components a delivery walks: taken before the first handler runs, since
// a handler may add or destroy components. A finger on a list sends a
// message every frame, so each nesting depth keeps its list's storage (a
// handler that sends a message delivers one level deeper).
class DeliveryList {
 public:
  explicit DeliveryList(const SceneObject& o) : list_(Lists()[Depth()++]) {
    if (Lists().size() <= Depth()) Lists().emplace_back();
    list_.clear();
    o.FindComponentInChildren<Component>(true, [&o, this](Component& c) {
      if (c.sceneObject().Get() != &o) return true;  // the first of a child: this object's are all in
      list_.push_back(Ref<Component>(&c));
      return false;
    });
  }
  ~DeliveryList() {
    list_.clear();
    --Depth();
  }
  DeliveryList(const DeliveryList&) = delete;
  DeliveryList& operator=(const DeliveryList&) = delete;
  const std::vector<Ref<Component>>& components() const { return list_; }

 private:
  // A deque keeps each level's list where it is while deeper levels are added.
  static std::deque<std::vector<Ref<Component>>>& Lists() {
    thread_local std::deque<std::vector<Ref<Component>>> lists(1);
    return lists;
  }
  static size_t& Depth() {
    thread_local size_t depth = 0;
    return depth;
  }
  std::vector<Ref<Component>>& list_;
};

bool Deliver(SceneObject& o, const std::string& name, const std::any& arg, bool activeOnly = true) {
  auto it = Table().find(name);
  if (it == Table().end() || (activeOnly && !o.activeInHierarchy())) return false;
  bool answered = false;
  const DeliveryList delivery(o);
  for (auto& ref : delivery.components()) {
    Component* c = ref.Get();
    if (c == nullptr) continue;
    if (const Entry* own = Find(it->second, *c)) {
      answered = own->handler(*c, arg) || answered;
      continue;
    }
    for (const auto& e : it->second) {
      if (e.handler(*c, arg)) {
        answered = true;
        break;
      }
    }
  }
  return answered;
}

void Walk(SceneObject& o, const std::string& name, const std::any& arg, bool& answered) {
  if (!o.activeInHierarchy()) return;
  answered = Deliver(o, name, arg) || answered;
  Ref<Transform> t = o.transform();
  if (!t) return;
  std::vector<Ref<SceneObject>> children;
  for (int i = 0; i < t->childCount(); ++i) {
    if (auto child = t->GetChild(i)) children.push_back(child->sceneObject());
  }
  for (auto& child : children) {
    if (child) Walk(*child.Get(), name, arg, answered);
  }
}

bool Finish(bool answered, const std::string& name, SendMessageOptions options) {
  if (!answered && options == SendMessageOptions::RequireReceiver) {
    LogSink::Write(LogLevel::Error, "SendMessage " + name + " has no receiver!");
  }
  return answered;
}
}  // namespace

void Messages::Add(const std::string& name, std::type_index type, IsFn is, ParamKind param, Handler handler) {
  auto& entries = Table()[name];
  for (auto& e : entries) {
    if (e.type == type) {
      e.handler = std::move(handler);
      return;
    }
  }
  entries.push_back(Entry{type, is, std::move(handler)});
  ClassMethods()[type].push_back(Method{name, param});
}

std::vector<Messages::Method> Messages::MethodsOf(std::type_index type) {
  auto it = ClassMethods().find(type);
  return it == ClassMethods().end() ? std::vector<Method>() : it->second;
}

void Messages::WrongArgument(const std::string& name, const Component& c) {
  LogSink::Write(LogLevel::Error, "Failed to call function " + name + " of class " + c.name() +
                                      ": the argument has the wrong type");
}

bool Messages::Send(const Ref<SceneObject>& target, const std::string& name, const std::any& arg,
                    SendMessageOptions options) {
  bool answered = target && Deliver(*target.Get(), name, arg);
  return Finish(answered, name, options);
}

bool Messages::Call(const Ref<SceneObject>& target, const std::string& name, const std::any& arg,
                    SendMessageOptions options) {
  bool answered = target && Deliver(*target.Get(), name, arg, false);
  return Finish(answered, name, options);
}

bool Messages::SendUpwards(const Ref<SceneObject>& target, const std::string& name, const std::any& arg,
                           SendMessageOptions options) {
  bool answered = false;
  for (Ref<Transform> t = target ? target->transform() : Ref<Transform>(); t; t = t->parent()) {
    if (auto o = t->sceneObject()) answered = Deliver(*o.Get(), name, arg) || answered;
  }
  return Finish(answered, name, options);
}

bool Messages::Broadcast(const Ref<SceneObject>& target, const std::string& name, const std::any& arg,
                         SendMessageOptions options) {
  bool answered = false;
  if (target) Walk(*target.Get(), name, arg, answered);
  return Finish(answered, name, options);
}

bool Messages::Answers(const Component& c, const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return false;
  // A probe with an empty argument would call the operation; test the class only.
  for (const auto& e : it->second) {
    if (e.is(c)) return true;
  }
  return false;
}

}  // namespace Engine
