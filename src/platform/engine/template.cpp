/*
 * Turns template data into scene objects and keeps the registry of component types that this
 * needs. A template's first use runs a Realiser over its node tree: it creates the objects and
 * components, then sets their fields, then runs the types' realised hooks. The result is kept as
 * the prototype, from which Instantiate makes clones. Field values are converted by the ValueAs
 * functions, which throw TemplateError on a mismatch; the Realiser catches it for each field and
 * logs it, so one bad value does not stop the rest.
 */
#include "platform/engine/template.h"

#include <cstring>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include <map>

#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/transform.h"

namespace Engine {

namespace {

// Entries are found by name, and a type leads to its name first. Map nodes do not move, so
// pointers and references to an Entry stay valid while more types register; std::less<> allows
// lookup by string_view without making a string.
struct TypeTable {
  std::map<std::string, TemplateTypes::Entry, std::less<>> by_name;
  std::unordered_map<std::type_index, std::string> names;
};

// Registrations happen during static initialisation and last for the process.
TypeTable& Types() {
  // A function-local static is built on first call, so registrations from static initialisers in
  // other sources find it ready, whatever their order.
  static TypeTable table;
  return table;
}

void Report(const std::string& templateName, const std::string& text) {
  LogSink::Write(LogLevel::Error, "Template '" + templateName + "': " + text);
}

// These two names are handled apart from the registry, both when nodes are built and when
// references are resolved.
constexpr const char* kTransform = "Engine.Transform";
constexpr const char* kRectTransform = "Engine.RectTransform";

// The placement fields every node's transform takes.
bool BindTransformField(Transform& t, const TemplateField& field, const TemplateResolver& r) {
  if (field.name == "localPosition") {
    t.localPosition(TemplateValueAs<Vector3>(field.value, r));
  } else if (field.name == "localEulerAngles") {
    t.localEulerAngles(TemplateValueAs<Vector3>(field.value, r));
  } else if (field.name == "localScale") {
    t.localScale(TemplateValueAs<Vector3>(field.value, r));
  } else if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
    if (field.name == "anchorMin") {
      rt->anchorMin = TemplateValueAs<Vector2>(field.value, r);
    } else if (field.name == "anchorMax") {
      rt->anchorMax = TemplateValueAs<Vector2>(field.value, r);
    } else if (field.name == "pivot") {
      rt->pivot = TemplateValueAs<Vector2>(field.value, r);
    } else if (field.name == "sizeDelta") {
      rt->sizeDelta = TemplateValueAs<Vector2>(field.value, r);
    } else {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

// Holds the state of realising one template: the pending components, the node count and the root
// that reference paths start from.
class Realiser final : public TemplateResolver {
 public:
  explicit Realiser(const std::string& name) : name_(name) {}

  Ref<SceneObject> Build(const TemplateNode& root, const Ref<Transform>& under) {
    Ref<SceneObject> made = BuildNode(root, under, 0);
    // Set before the binding pass, since Resolve finds nothing without a root. Binding waits until
    // the whole tree exists because a field may refer to a node that comes later in it; the hooks
    // wait until the fields of all components have been handled.
    root_ = made;
    for (const Pending& p : pending_) Bind(p);
    for (const Pending& p : pending_) Finish(p);
    return made;
  }

  Ref<Object> Resolve(const TemplateRef& ref) const override {
    if (!root_) return {};
    Ref<Transform> node = ref.path.empty() ? root_->transform() : root_->transform()->Find(ref.path);
    if (!node) return {};
    Ref<SceneObject> object = node->sceneObject();
    if (ref.component.empty()) return Ref<Object>(object);
    // Either name gives whichever transform the node has. If a field needs a RectTransform and the
    // node has a plain one, the conversion to the field's type reports it.
    if (ref.component == kTransform || ref.component == kRectTransform) return Ref<Object>(node);
    const TemplateTypes::Entry* entry = TemplateTypes::Find(ref.component);
    if (entry == nullptr || entry->type == nullptr) return {};
    return Ref<Object>(object->GetComponent(*entry->type));
  }

 private:
  struct Pending {
    Ref<Component> component;
    // Points into the template's node tree, which must therefore stay in place and unchanged until
    // Build returns.
    const TemplateComponent* spec;
    const TemplateTypes::Entry* entry;  // none for the transform
  };

  Ref<SceneObject> BuildNode(const TemplateNode& node, const Ref<Transform>& under, int depth) {
    // The root has depth 0, so with a limit of 64 the levels 0 to 63 are built. A node at depth 64
    // is dropped together with its children, and the count below does not include it.
    if (depth >= Template::kMaxDepth) {
      Report(name_, "deeper than " + std::to_string(Template::kMaxDepth) + " levels; '" + node.name + "' is left out");
      return {};
    }
    if (++nodes_ > Template::kMaxNodes) {
      // The counter keeps rising past the limit, so the equality holds just once, at node 20001,
      // and the log gets one line instead of one per dropped node.
      if (nodes_ == Template::kMaxNodes + 1) Report(name_, "more than " + std::to_string(Template::kMaxNodes) + " nodes; the rest is left out");
      return {};
    }
    Ref<SceneObject> o = SceneObject::Create(node.name);
    // Attached before components are added, so that they are created beneath the inactive holder
    // and do not wake.
    o->transform()->SetParent(under, false);
    o->layer(node.layer);
    o->SetActive(node.active);
    for (const TemplateComponent& spec : node.components) {
      if (spec.type == kTransform || spec.type == kRectTransform) {
        if (spec.type == kRectTransform && !o->GetComponent<RectTransform>()) o->AddComponent<RectTransform>();
        // The transform is read after a RectTransform may have been added. The null entry marks it
        // as a transform for Bind and Finish, and the spec's enabled flag is not used.
        pending_.push_back(Pending{Ref<Component>(o->transform()), &spec, nullptr});
        continue;
      }
      const TemplateTypes::Entry* entry = TemplateTypes::Find(spec.type);
      if (entry == nullptr || entry->type == nullptr) {
        Report(name_, "unknown component type '" + spec.type + "' on '" + node.name + "'");
        // Only this component is skipped; the node, its other components and its children are
        // still built.
        continue;
      }
      Ref<Component> c = o->AddComponent(*entry->type);
      if (!c) {
        Report(name_, "the component type '" + spec.type + "' cannot be created");
        continue;
      }
      c->enabled(spec.enabled);
      pending_.push_back(Pending{c, &spec, entry});
    }
    // The result can be ignored because a child that was made is already attached to its parent.
    for (const TemplateNode& child : node.children) BuildNode(child, o->transform(), depth + 1);
    return o;
  }

  void Bind(const Pending& p) {
    if (!p.component) return;
    for (const TemplateField& field : p.spec->fields) {
      // The try block is inside the loop, so a field that throws costs only itself and the fields
      // after it are still set.
      try {
        if (p.entry == nullptr) {
          auto* t = dynamic_cast<Transform*>(p.component.Get());
          if (t == nullptr || !BindTransformField(*t, field, *this)) {
            Report(name_, "unknown field '" + field.name + "' of " + p.spec->type);
          }
          continue;
        }
        const TemplateTypes::Binder* binder = TemplateTypes::FindField(*p.entry, field.name);
        if (binder == nullptr) {
          Report(name_, "unknown field '" + field.name + "' of " + p.spec->type);
          continue;
        }
        (*binder)(*p.component.Get(), field.value, *this);
      } catch (const std::exception& e) {
        Report(name_, "field '" + field.name + "' of " + p.spec->type + ": " + e.what());
      }
    }
  }

  // Hooks run in the order the components were created, parents before children, so a hook may see
  // a component whose own hook has not run yet.
  void Finish(const Pending& p) {
    if (!p.component || p.entry == nullptr || !p.entry->realised) return;
    try {
      p.entry->realised(*p.component.Get(), *p.spec);
    } catch (const std::exception& e) {
      Report(name_, p.spec->type + " once realised: " + e.what());
    }
  }

  std::string name_;
  Ref<SceneObject> root_;
  std::vector<Pending> pending_;
  int nodes_ = 0;
};

}  // namespace

TemplateValue::TemplateValue() = default;
TemplateValue::TemplateValue(bool v) : v_(v) {}
// Widened so that integers of either size are one kind, and the readers below need to check for
// int64_t alone. Floats become doubles for the same reason.
TemplateValue::TemplateValue(int v) : v_(int64_t{v}) {}
TemplateValue::TemplateValue(int64_t v) : v_(v) {}
TemplateValue::TemplateValue(float v) : v_(double{v}) {}
TemplateValue::TemplateValue(double v) : v_(v) {}
// Without this overload a string literal would pick the bool constructor, since pointer to bool is
// a built-in conversion and wins over one to std::string.
TemplateValue::TemplateValue(const char* v) : v_(std::string(v)) {}
TemplateValue::TemplateValue(std::string v) : v_(std::move(v)) {}
TemplateValue::TemplateValue(Vector2 v) : v_(v) {}
TemplateValue::TemplateValue(Vector3 v) : v_(v) {}
TemplateValue::TemplateValue(Vector4 v) : v_(v) {}
TemplateValue::TemplateValue(Color v) : v_(v) {}
TemplateValue::TemplateValue(Rect v) : v_(v) {}
TemplateValue::TemplateValue(TemplateRef v) : v_(std::move(v)) {}
TemplateValue::TemplateValue(std::vector<TemplateRef> v) : v_(std::move(v)) {}
TemplateValue::TemplateValue(std::vector<std::string> v) : v_(std::move(v)) {}
TemplateValue::TemplateValue(const TemplateValue& other) = default;
TemplateValue::TemplateValue(TemplateValue&& other) noexcept = default;
TemplateValue& TemplateValue::operator=(const TemplateValue& other) = default;
TemplateValue& TemplateValue::operator=(TemplateValue&& other) noexcept = default;
TemplateValue::~TemplateValue() = default;

std::string TemplateValue::KindName() const {
  // The order must match the alternatives of TemplateValue::Variant, as the index selects the
  // name: an int64_t is alternative 2 and reads as "int". A kind added there needs its name here
  // at the same place.
  static const char* const kNames[] = {"none",  "bool",    "int",   "number", "string", "Vector2", "Vector3",
                                       "Vector4", "Color", "Rect",  "ref",    "ref list", "string list"};
  return kNames[v_.index()];
}

namespace detail {
void ThrowKind(const TemplateValue& value, const char* wanted) {
  throw TemplateError(std::string("expects ") + wanted + ", got " + value.KindName());
}

bool ValueAsBool(const TemplateValue& value) {
  // Strict: an integer 0 or 1 is not taken as a bool.
  if (auto* b = std::get_if<bool>(&value.value())) return *b;
  ThrowKind(value, "bool");
}

int64_t ValueAsEnum(const TemplateValue& value) {
  if (auto* i = std::get_if<int64_t>(&value.value())) return *i;
  ThrowKind(value, "enum (int)");
}

// The bounds are those of the field's own type. For an 8-bit unsigned field they are 0 and 255:
// 255 fits, 256 exceeds max and -1 fails the min test. A floating-point value is refused even when
// it is whole.
int64_t ValueAsInteger(const TemplateValue& value, int64_t min, uint64_t max) {
  if (auto* i = std::get_if<int64_t>(&value.value())) {
    // Compared as unsigned above zero, so a 64-bit unsigned field keeps its whole range.
    bool fits = *i >= min && (*i < 0 || static_cast<uint64_t>(*i) <= max);
    if (!fits) throw TemplateError("value " + std::to_string(*i) + " is out of range");
    return *i;
  }
  ThrowKind(value, "int");
}

double ValueAsNumber(const TemplateValue& value) {
  const auto& v = value.value();
  if (auto* d = std::get_if<double>(&v)) return *d;
  // Integers are accepted too, so data can give 300 for a float field.
  if (auto* i = std::get_if<int64_t>(&v)) return static_cast<double>(*i);
  ThrowKind(value, "number");
}

Ref<Object> ValueAsObject(const TemplateValue& value, const TemplateResolver& resolver) {
  const auto& v = value.value();
  // No value means a deliberately unset reference and is no error, whereas a reference that
  // resolves to nothing throws.
  if (std::holds_alternative<std::monostate>(v)) return {};
  if (auto* r = std::get_if<TemplateRef>(&v)) {
    Ref<Object> found = resolver.Resolve(*r);
    if (!found) throw TemplateError("reference '" + r->path + "' (" + r->component + ") names nothing");
    return found;
  }
  ThrowKind(value, "ref");
}

void ThrowNotA(const TemplateValue& value, const std::type_info& wanted) {
  const auto* r = std::get_if<TemplateRef>(&value.value());
  throw TemplateError("reference '" + (r != nullptr ? r->path : std::string()) + "' is not a " + TypeName(wanted));
}

const std::vector<TemplateRef>& ValueAsRefList(const TemplateValue& value) {
  if (auto* rs = std::get_if<std::vector<TemplateRef>>(&value.value())) return *rs;
  ThrowKind(value, "ref list");
}
}  // namespace detail

TemplateTypes::Entry& TemplateTypes::Add(const std::string& name, std::type_index type,
                                         const ComponentType* componentType) {
  TypeTable& t = Types();
  auto it = t.by_name.find(name);
  // A known name keeps its entry with the fields and component type it already has, so a second
  // registration adds to it.
  if (it == t.by_name.end()) {
    it = t.by_name.emplace(name, Entry{}).first;
    it->second.name = name;
    it->second.type = componentType;
  }
  // Does not overwrite: a type registered under two names is reported by NameOf under the first.
  t.names.emplace(type, name);
  return it->second;
}

const TemplateTypes::Entry* TemplateTypes::Find(std::string_view name) {
  TypeTable& t = Types();
  auto it = t.by_name.find(name);
  return it == t.by_name.end() ? nullptr : &it->second;
}

const TemplateTypes::Entry* TemplateTypes::Find(std::type_index type) {
  TypeTable& t = Types();
  auto it = t.names.find(type);
  return it == t.names.end() ? nullptr : Find(it->second);
}

std::string TemplateTypes::NameOf(std::type_index type) {
  TypeTable& t = Types();
  auto it = t.names.find(type);
  return it == t.names.end() ? std::string() : it->second;
}

TemplateTypes::Binder::Binder(Apply apply, const void* target, std::size_t size) : apply_(apply) {
  // Stores the raw bytes of a member pointer, which the apply function copies back into the same
  // pointer type. The size is capped to stay inside target_; Field and Property check at compile
  // time that their pointers fit.
  std::memcpy(target_, target, size < kTargetSize ? size : kTargetSize);
}

TemplateTypes::Binder::Binder(Callback callback) : callback_(std::move(callback)) {}
TemplateTypes::Binder::Binder(const Binder& other) = default;
TemplateTypes::Binder::Binder(Binder&& other) noexcept = default;
TemplateTypes::Binder& TemplateTypes::Binder::operator=(const Binder& other) = default;
TemplateTypes::Binder& TemplateTypes::Binder::operator=(Binder&& other) noexcept = default;
TemplateTypes::Binder::~Binder() = default;

void TemplateTypes::Binder::operator()(Component& c, const TemplateValue& v, const TemplateResolver& r) const {
  // A default-made Binder has neither function and does nothing.
  if (apply_ != nullptr) {
    apply_(target_, c, v, r);
  } else if (callback_) {
    callback_(c, v, r);
  }
}

void TemplateTypes::SetField(Entry& entry, const std::string& name, Binder binder) {
  entry.fields[name] = std::move(binder);
}

const TemplateTypes::Binder* TemplateTypes::FindField(const Entry& entry, const std::string& field) {
  const Entry* e = &entry;
  // The type's own field wins over one of the same name in a base. Bases are looked up here rather
  // than at registration, so a base may register after the types that inherit from it. The guard
  // ends the walk after 64 types, even if the bases form a loop.
  for (int guard = 0; e != nullptr && guard < 64; ++guard) {
    auto it = e->fields.find(field);
    if (it != e->fields.end()) return &it->second;
    e = e->base ? Find(*e->base) : nullptr;
  }
  return nullptr;
}

Template::Template(TemplateNode root) : root_(std::move(root)) {}

Template::~Template() {
  // Clones made earlier are objects of their own and are not destroyed here.
  if (prototype_) Destroy(prototype_);
}

TemplateBuilder::TemplateBuilder(std::string name) { node_.name = std::move(name); }

TemplateBuilder& TemplateBuilder::Layer(int layer) {
  node_.layer = layer;
  return *this;
}

TemplateBuilder& TemplateBuilder::Active(bool active) {
  node_.active = active;
  return *this;
}

TemplateBuilder& TemplateBuilder::Add(std::string type, std::vector<TemplateField> fields, bool enabled) {
  node_.components.push_back(TemplateComponent{std::move(type), enabled, std::move(fields)});
  return *this;
}

TemplateBuilder& TemplateBuilder::Child(const TemplateBuilder& child) {
  // Copies the child's tree as it is now; later changes to that builder do not reach this one.
  node_.children.push_back(child.node_);
  return *this;
}

TemplateBuilder& TemplateBuilder::Child(TemplateNode child) {
  node_.children.push_back(std::move(child));
  return *this;
}

// Copies the node tree, so the builder can be changed and used again without affecting templates
// already made.
std::shared_ptr<Template> TemplateBuilder::Make() const { return std::make_shared<Template>(node_); }

Ref<SceneObject> Template::Holder() {
  static Ref<SceneObject> holder;
  // Tests the object and not just a first call, so a holder that was destroyed is made anew. It is
  // made inactive before it is returned, and so before a prototype is put under it.
  if (!holder) {
    holder = SceneObject::Create("[Templates]");
    holder->SetActive(false);
    DontDestroyOnLoad(holder);
  }
  return holder;
}

Ref<SceneObject> Template::Prototype() {
  if (prototype_) return prototype_;
  Realiser realiser(root_.name);
  prototype_ = realiser.Build(root_, Holder()->transform());
  return prototype_;
}

Ref<SceneObject> Template::Instantiate(const Ref<Transform>& parent) {
  Ref<SceneObject> p = Prototype();
  if (!p) return {};
  // IsSet tells whether a parent was given, not whether it still lives; without one the clone is
  // made with no parent.
  return parent.IsSet() ? Engine::Instantiate(p, parent, false) : Engine::Instantiate(p);
}

namespace {
std::map<std::string, std::shared_ptr<Template>>& Resources() {
  static ResettableStatic<std::map<std::string, std::shared_ptr<Template>>> table("Engine.TemplateResources");
  return *table;
}
}  // namespace

void TemplateResources::Register(const std::string& path, std::shared_ptr<Template> t) {
  // An empty pointer is ignored, which lets Load use an entry without a check. Registering a path
  // again replaces its template.
  if (t) Resources()[path] = std::move(t);
}

Ref<SceneObject> TemplateResources::Load(const std::string& path) {
  auto& table = Resources();
  auto it = table.find(path);
  // Gives the shared prototype itself and not a clone, so changes made to it show up in later
  // instances.
  return it == table.end() ? Ref<SceneObject>() : it->second->Prototype();
}

}  // namespace Engine
