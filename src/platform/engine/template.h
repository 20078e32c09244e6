#pragma once
// Object templates as data: a tree of nodes (name, layer, active flag,
// components with their field values, children), where a field may refer to
// another node or component of the same template by its path below the
// template's root. A template is realised once into a prototype: real scene
// objects under the hidden, inactive holder "[Templates]" that survives scene
// loads (so no prototype component ever wakes). Instances are clones of the
// prototype, made by the engine's cloning (Instantiate), which turns the
// clone's references into the template to the clone's own objects.
//
// Component types and their fields are known through TemplateTypes: a
// registry from a type's name to its factory and its field binders. Data
// that names an unknown type or field, or gives a field a value of the wrong
// kind, is reported on the log and skipped; realising never throws.
//
// In code (tests, built-in templates) TemplateBuilder makes the same trees:
//   auto row = TemplateBuilder("Row").Layer(5)
//       .Add<Widgets::Widget>({{"width", 300}, {"height", 100}})
//       .Child(TemplateBuilder("Label").Add<Widgets::Label>({{"text", "-"}}))
//       .Make();
//   Ref<SceneObject> copy = row->Instantiate(parent);
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"

namespace Engine {

// A reference to a node, or to a component on it, of the same template.
struct TemplateRef {
  std::string path;       // "" the root; "a/b" by child names below the root
  std::string component;  // a registered type name; "" the scene object itself
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

// One field value.
class TemplateValue {
 public:
  using Variant = std::variant<std::monostate, bool, int64_t, double, std::string, Vector2, Vector3, Vector4, Color,
                               Rect, TemplateRef, std::vector<TemplateRef>, std::vector<std::string>>;

  // Every constructor and the copies are out of line: a variant of thirteen
  // kinds instantiates a converting constructor and a table of visitors per
  // operation, which every source that includes this header would otherwise
  // compile again.
  TemplateValue();
  TemplateValue(bool v);
  TemplateValue(int v);
  TemplateValue(int64_t v);
  TemplateValue(float v);
  TemplateValue(double v);
  TemplateValue(const char* v);
  TemplateValue(std::string v);
  TemplateValue(Vector2 v);
  TemplateValue(Vector3 v);
  TemplateValue(Vector4 v);
  TemplateValue(Color v);
  TemplateValue(Rect v);
  TemplateValue(TemplateRef v);
  TemplateValue(std::vector<TemplateRef> v);
  TemplateValue(std::vector<std::string> v);
  template <class E>
    requires std::is_enum_v<E>
  TemplateValue(E v) : TemplateValue(static_cast<int64_t>(v)) {}
  TemplateValue(const TemplateValue& other);
  TemplateValue(TemplateValue&& other) noexcept;
  TemplateValue& operator=(const TemplateValue& other);
  TemplateValue& operator=(TemplateValue&& other) noexcept;
  ~TemplateValue();

  const Variant& value() const { return v_; }
  // The kind's name, for error lines ("int", "string", "ref", ...).
  std::string KindName() const;

 private:
  Variant v_;
};

struct TemplateField {
  std::string name;
  TemplateValue value;
};

struct TemplateComponent {
  std::string type;  // the registered type name
  bool enabled = true;
  std::vector<TemplateField> fields;
};

struct TemplateNode {
  std::string name = "New Object";
  int layer = 0;
  bool active = true;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

// A field value that does not fit its field.
class TemplateError : public std::runtime_error {
 public:
  explicit TemplateError(const std::string& what) : std::runtime_error(what) {}
};

// Resolves references while a template is realised.
class TemplateResolver {
 public:
  virtual ~TemplateResolver() = default;
  // The object or component named by `ref`; none when there is none.
  virtual Ref<Object> Resolve(const TemplateRef& ref) const = 0;
};

// Reads a field value as a C++ value; TemplateError when it does not fit.
template <class M>
M TemplateValueAs(const TemplateValue& value, const TemplateResolver& resolver);

// The registry of component types for templates.
class TemplateTypes {
 public:
  // How one field of a type is set from a value. A field is a plain
  // function and the member (or setter) it applies, kept as bytes, rather
  // than a callable object of its own: a screen registers dozens of fields,
  // and a callable per field made the compiler build a handler type and its
  // manager for each one. The function is shared by every field of one
  // class, member type and owner.
  class Binder {
   public:
    using Apply = void (*)(const void* target, Component&, const TemplateValue&, const TemplateResolver&);
    using Callback = std::function<void(Component&, const TemplateValue&, const TemplateResolver&)>;
    Binder() = default;
    // `target` (`size` bytes, a pointer to a member) is what `apply` is given.
    Binder(Apply apply, const void* target, std::size_t size);
    explicit Binder(Callback callback);
    Binder(const Binder& other);
    Binder(Binder&& other) noexcept;
    Binder& operator=(const Binder& other);
    Binder& operator=(Binder&& other) noexcept;
    ~Binder();
    void operator()(Component& c, const TemplateValue& v, const TemplateResolver& r) const;

    // Large enough for a pointer to a member function.
    static constexpr std::size_t kTargetSize = 2 * sizeof(void*);

   private:
    Apply apply_ = nullptr;
    alignas(void*) unsigned char target_[kTargetSize] = {};
    Callback callback_;
  };
  struct Entry {
    std::string name;
    const ComponentType* type = nullptr;
    std::optional<std::type_index> base;  // whose fields this type inherits
    std::unordered_map<std::string, Binder> fields;
    // Runs once the whole template is realised and every field of it is set
    // (the component and the data it was made from); none for most types.
    std::function<void(Component&, const TemplateComponent&)> realised;
  };

  template <class T>
  class FieldBinder {
   public:
    explicit FieldBinder(Entry& entry) : entry_(&entry) {}
    // Fields of a registered base class apply to this type too.
    template <class B>
    FieldBinder& Inherits() {
      static_assert(std::is_base_of_v<B, T>);
      entry_->base = std::type_index(typeid(B));
      return *this;
    }
    // A data member of T (or of a base of T).
    template <class M, class C>
      requires std::is_base_of_v<C, T>
    FieldBinder& Field(const std::string& name, M C::*member) {
      static_assert(sizeof member <= Binder::kTargetSize);
      SetField(*entry_, name, Binder(&SetMember<Owner<C>, M, C>, &member, sizeof member));
      return *this;
    }
    // A setter of T taking the value (by value or const reference).
    template <class V, class C>
      requires std::is_base_of_v<C, T>
    FieldBinder& Property(const std::string& name, void (C::*setter)(V)) {
      static_assert(sizeof setter <= Binder::kTargetSize);
      SetField(*entry_, name, Binder(&CallSetter<Owner<C>, V, C>, &setter, sizeof setter));
      return *this;
    }
    // Any binding: fn(T&, value, resolver).
    FieldBinder& Custom(const std::string& name, std::function<void(T&, const TemplateValue&, const TemplateResolver&)> fn) {
      SetField(*entry_, name, Binder([fn](Component& c, const TemplateValue& v, const TemplateResolver& r) {
                 fn(static_cast<T&>(c), v, r);
               }));
      return *this;
    }

    // What the component does once its whole template is realised, when
    // every reference of the template resolves: fn(T&, the data it was made
    // from). It runs on the prototype, so every clone starts from its result.
    FieldBinder& Realised(std::function<void(T&, const TemplateComponent&)> fn) {
      entry_->realised = [fn](Component& c, const TemplateComponent& spec) { fn(static_cast<T&>(c), spec); };
      return *this;
    }

   private:
    // The class a component is cast to before the member applies: the
    // member's own class when that is a component (so the fields of a base
    // share one function across its subclasses), else T.
    template <class C>
    using Owner = std::conditional_t<std::is_base_of_v<Component, C>, C, T>;
    Entry* entry_;
  };

  // Registers T under `name` (its dotted full name by default); registering
  // again returns the same entry. Abstract classes register for their fields
  // and their name only.
  template <class T>
  static FieldBinder<T> Register(const std::string& name = TypeFullName(typeid(T))) {
    static_assert(std::is_base_of_v<Component, T>, "templates hold components");
    return FieldBinder<T>(Add(name, std::type_index(typeid(T)), &ComponentType::Of<T>()));
  }

  static const Entry* Find(std::string_view name);
  static const Entry* Find(std::type_index type);
  // The registered name of a type; empty when it is not registered.
  static std::string NameOf(std::type_index type);
  // The binder of a field of the entry or of its bases; none when unknown.
  static const Binder* FindField(const Entry& entry, const std::string& field);

 private:
  static Entry& Add(const std::string& name, std::type_index type, const ComponentType* componentType);
  // Sets (or replaces) the binder of a field.
  static void SetField(Entry& entry, const std::string& name, Binder binder);
  template <class O, class M, class C>
  static void SetMember(const void* target, Component& c, const TemplateValue& v, const TemplateResolver& r) {
    M C::*member;
    std::memcpy(&member, target, sizeof member);
    static_cast<O&>(c).*member = TemplateValueAs<M>(v, r);
  }
  template <class O, class V, class C>
  static void CallSetter(const void* target, Component& c, const TemplateValue& v, const TemplateResolver& r) {
    void (C::*setter)(V);
    std::memcpy(&setter, target, sizeof setter);
    (static_cast<O&>(c).*setter)(TemplateValueAs<std::remove_cvref_t<V>>(v, r));
  }
};

// A template and its prototype.
class Template {
 public:
  // Bounds on what one template may hold (data may come from outside).
  static constexpr int kMaxDepth = 64;
  static constexpr int kMaxNodes = 20000;

  explicit Template(TemplateNode root);
  Template(const Template&) = delete;
  Template& operator=(const Template&) = delete;
  ~Template();

  const TemplateNode& root() const { return root_; }
  const std::string& name() const { return root_.name; }

  // The realised template, made on first use and again after it was
  // destroyed (by an engine reset). Its root is active unless the template's
  // root says otherwise; it lies under an inactive holder.
  Ref<SceneObject> Prototype();
  // The prototype root's T, or none.
  template <class T>
  Ref<T> Prototype() {
    Ref<SceneObject> p = Prototype();
    return p ? p->GetComponent<T>() : Ref<T>();
  }
  // A new clone of the prototype: under `parent` at the template's local
  // placement, or at the root of the active scene.
  Ref<SceneObject> Instantiate(const Ref<Transform>& parent = {});

  // The holder of every prototype (made when needed).
  static Ref<SceneObject> Holder();

 private:
  TemplateNode root_;
  Ref<SceneObject> prototype_;
};

class TemplateBuilder {
 public:
  explicit TemplateBuilder(std::string name);
  TemplateBuilder& Layer(int layer);
  TemplateBuilder& Active(bool active);
  TemplateBuilder& Add(std::string type, std::vector<TemplateField> fields = {}, bool enabled = true);
  // A registered type (its registered name).
  template <class T>
  TemplateBuilder& Add(std::vector<TemplateField> fields = {}, bool enabled = true) {
    std::string type = TemplateTypes::NameOf(std::type_index(typeid(T)));
    if (type.empty()) type = TypeFullName(typeid(T));
    return Add(std::move(type), std::move(fields), enabled);
  }
  TemplateBuilder& Child(const TemplateBuilder& child);
  TemplateBuilder& Child(TemplateNode child);
  const TemplateNode& Build() const { return node_; }
  std::shared_ptr<Template> Make() const;

 private:
  TemplateNode node_;
};

// Scene-object resources by path: templates registered under a resource path
// and loaded as their prototypes (the built-in resources of scene objects).
class TemplateResources {
 public:
  static void Register(const std::string& path, std::shared_ptr<Template> t);
  // The prototype of the template registered under `path`; none when there is none.
  static Ref<SceneObject> Load(const std::string& path);
};

// A reference to the component of type T on the node at `path`.
template <class T>
TemplateRef RefTo(std::string path = {}) {
  std::string type = TemplateTypes::NameOf(std::type_index(typeid(T)));
  if (type.empty()) type = TypeFullName(typeid(T));
  return TemplateRef{std::move(path), std::move(type)};
}
// A reference to the scene object at `path`.
inline TemplateRef RefToObject(std::string path = {}) { return TemplateRef{std::move(path), {}}; }

// ---- value conversion ----

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
template <class T>
struct IsRefVector : std::false_type {};
template <class T>
struct IsRefVector<std::vector<Ref<T>>> : std::true_type {
  using Target = T;
};
[[noreturn]] void ThrowKind(const TemplateValue& value, const char* wanted);
// The kinds that need no type of the caller's, read in one place.
bool ValueAsBool(const TemplateValue& value);
int64_t ValueAsEnum(const TemplateValue& value);
// An integer within [min, max]; TemplateError when it is not one or out of range.
int64_t ValueAsInteger(const TemplateValue& value, int64_t min, uint64_t max);
double ValueAsNumber(const TemplateValue& value);
// The object a reference names (unset for no value); TemplateError when it
// names nothing or the value is not a reference.
Ref<Object> ValueAsObject(const TemplateValue& value, const TemplateResolver& resolver);
[[noreturn]] void ThrowNotA(const TemplateValue& value, const std::type_info& wanted);
const std::vector<TemplateRef>& ValueAsRefList(const TemplateValue& value);
}  // namespace detail

template <class M>
M TemplateValueAs(const TemplateValue& value, const TemplateResolver& resolver) {
  if constexpr (std::is_same_v<M, bool>) {
    return detail::ValueAsBool(value);
  } else if constexpr (std::is_enum_v<M>) {
    return static_cast<M>(detail::ValueAsEnum(value));
  } else if constexpr (std::is_integral_v<M>) {
    return static_cast<M>(detail::ValueAsInteger(value, static_cast<int64_t>(std::numeric_limits<M>::min()),
                                                 static_cast<uint64_t>(std::numeric_limits<M>::max())));
  } else if constexpr (std::is_floating_point_v<M>) {
    return static_cast<M>(detail::ValueAsNumber(value));
  } else if constexpr (detail::IsRef<M>::value) {
    using U = typename detail::IsRef<M>::Target;
    Ref<Object> found = detail::ValueAsObject(value, resolver);
    if (!found.IsSet()) return M();
    Ref<U> typed = found.template As<U>();
    if (!typed) detail::ThrowNotA(value, typeid(U));
    return typed;
  } else if constexpr (detail::IsRefVector<M>::value) {
    using U = typename detail::IsRefVector<M>::Target;
    M out;
    for (const auto& r : detail::ValueAsRefList(value)) out.push_back(TemplateValueAs<Ref<U>>(TemplateValue(r), resolver));
    return out;
  } else {
    if (auto* x = std::get_if<M>(&value.value())) return *x;
    detail::ThrowKind(value, TypeName(typeid(M)).c_str());
  }
}

}  // namespace Engine
