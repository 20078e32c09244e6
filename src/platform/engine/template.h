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
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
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

  TemplateValue() = default;
  TemplateValue(bool v) : v_(v) {}
  TemplateValue(int v) : v_(int64_t{v}) {}
  TemplateValue(int64_t v) : v_(v) {}
  TemplateValue(float v) : v_(double{v}) {}
  TemplateValue(double v) : v_(v) {}
  TemplateValue(const char* v) : v_(std::string(v)) {}
  TemplateValue(std::string v) : v_(std::move(v)) {}
  TemplateValue(Vector2 v) : v_(v) {}
  TemplateValue(Vector3 v) : v_(v) {}
  TemplateValue(Vector4 v) : v_(v) {}
  TemplateValue(Color v) : v_(v) {}
  TemplateValue(Rect v) : v_(v) {}
  TemplateValue(TemplateRef v) : v_(std::move(v)) {}
  TemplateValue(std::vector<TemplateRef> v) : v_(std::move(v)) {}
  TemplateValue(std::vector<std::string> v) : v_(std::move(v)) {}
  template <class E>
    requires std::is_enum_v<E>
  TemplateValue(E v) : v_(static_cast<int64_t>(v)) {}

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
  using Binder = std::function<void(Component&, const TemplateValue&, const TemplateResolver&)>;
  struct Entry {
    std::string name;
    const ComponentType* type = nullptr;
    std::optional<std::type_index> base;  // whose fields this type inherits
    std::unordered_map<std::string, Binder> fields;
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
      entry_->fields[name] = [member](Component& c, const TemplateValue& v, const TemplateResolver& r) {
        static_cast<T&>(c).*member = TemplateValueAs<M>(v, r);
      };
      return *this;
    }
    // A setter of T taking the value (by value or const reference).
    template <class V, class C>
      requires std::is_base_of_v<C, T>
    FieldBinder& Property(const std::string& name, void (C::*setter)(V)) {
      using Plain = std::remove_cvref_t<V>;
      entry_->fields[name] = [setter](Component& c, const TemplateValue& v, const TemplateResolver& r) {
        (static_cast<T&>(c).*setter)(TemplateValueAs<Plain>(v, r));
      };
      return *this;
    }
    // Any binding: fn(T&, value, resolver).
    FieldBinder& Custom(const std::string& name, std::function<void(T&, const TemplateValue&, const TemplateResolver&)> fn) {
      entry_->fields[name] = [fn](Component& c, const TemplateValue& v, const TemplateResolver& r) {
        fn(static_cast<T&>(c), v, r);
      };
      return *this;
    }

   private:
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
};

// A template and its prototype.
class Template {
 public:
  // Bounds on what one template may hold (data may come from outside).
  static constexpr int kMaxDepth = 64;
  static constexpr int kMaxNodes = 20000;

  explicit Template(TemplateNode root) : root_(std::move(root)) {}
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
  explicit TemplateBuilder(std::string name) { node_.name = std::move(name); }
  TemplateBuilder& Layer(int layer) {
    node_.layer = layer;
    return *this;
  }
  TemplateBuilder& Active(bool active) {
    node_.active = active;
    return *this;
  }
  TemplateBuilder& Add(std::string type, std::vector<TemplateField> fields = {}, bool enabled = true) {
    node_.components.push_back(TemplateComponent{std::move(type), enabled, std::move(fields)});
    return *this;
  }
  // A registered type (its registered name).
  template <class T>
  TemplateBuilder& Add(std::vector<TemplateField> fields = {}, bool enabled = true) {
    std::string type = TemplateTypes::NameOf(std::type_index(typeid(T)));
    if (type.empty()) type = TypeFullName(typeid(T));
    return Add(std::move(type), std::move(fields), enabled);
  }
  TemplateBuilder& Child(const TemplateBuilder& child) {
    node_.children.push_back(child.node_);
    return *this;
  }
  TemplateBuilder& Child(TemplateNode child) {
    node_.children.push_back(std::move(child));
    return *this;
  }
  const TemplateNode& Build() const { return node_; }
  std::shared_ptr<Template> Make() const { return std::make_shared<Template>(node_); }

 private:
  TemplateNode node_;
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
}  // namespace detail

template <class M>
M TemplateValueAs(const TemplateValue& value, const TemplateResolver& resolver) {
  const auto& v = value.value();
  if constexpr (std::is_same_v<M, bool>) {
    if (auto* b = std::get_if<bool>(&v)) return *b;
    detail::ThrowKind(value, "bool");
  } else if constexpr (std::is_enum_v<M>) {
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<M>(*i);
    detail::ThrowKind(value, "enum (int)");
  } else if constexpr (std::is_integral_v<M>) {
    if (auto* i = std::get_if<int64_t>(&v)) {
      bool fits;
      if constexpr (std::is_signed_v<M>) {
        fits = *i >= static_cast<int64_t>(std::numeric_limits<M>::min()) &&
               *i <= static_cast<int64_t>(std::numeric_limits<M>::max());
      } else {
        fits = *i >= 0 && static_cast<uint64_t>(*i) <= static_cast<uint64_t>(std::numeric_limits<M>::max());
      }
      if (!fits) throw TemplateError("value " + std::to_string(*i) + " is out of range");
      return static_cast<M>(*i);
    }
    detail::ThrowKind(value, "int");
  } else if constexpr (std::is_floating_point_v<M>) {
    if (auto* d = std::get_if<double>(&v)) return static_cast<M>(*d);
    if (auto* i = std::get_if<int64_t>(&v)) return static_cast<M>(*i);
    detail::ThrowKind(value, "number");
  } else if constexpr (detail::IsRef<M>::value) {
    using U = typename detail::IsRef<M>::Target;
    if (std::holds_alternative<std::monostate>(v)) return M();
    if (auto* r = std::get_if<TemplateRef>(&v)) {
      Ref<Object> found = resolver.Resolve(*r);
      if (!found) throw TemplateError("reference '" + r->path + "' (" + r->component + ") names nothing");
      Ref<U> typed = found.template As<U>();
      if (!typed) throw TemplateError("reference '" + r->path + "' is not a " + TypeName(typeid(U)));
      return typed;
    }
    detail::ThrowKind(value, "ref");
  } else if constexpr (detail::IsRefVector<M>::value) {
    using U = typename detail::IsRefVector<M>::Target;
    if (auto* rs = std::get_if<std::vector<TemplateRef>>(&v)) {
      M out;
      for (const auto& r : *rs) out.push_back(TemplateValueAs<Ref<U>>(TemplateValue(r), resolver));
      return out;
    }
    detail::ThrowKind(value, "ref list");
  } else {
    if (auto* x = std::get_if<M>(&v)) return *x;
    detail::ThrowKind(value, TypeName(typeid(M)).c_str());
  }
}

}  // namespace Engine
