#pragma once
// Records: the one declaration of a data type's fields, with their wire names,
// from which the JSON mapper reads it, the JSON writer writes it and the table
// loader fills it. No per-type parsing code exists anywhere else.
//
// Declaring a record:
//
//   struct ModuleBase : Zov::X::XObject {
//     ZOV_RECORD(ModuleBase, Zov::X::XObject, "Zov.Data.Source.Packet.ModuleBase")
//     int64_t id = 0;
//     int32_t level = -1;                        // defaults are member initialisers
//     std::vector<ProductionEntry> production;   // lists are plain members
//     std::shared_ptr<TaskBase> task;            // nullable, possibly a derived class
//     static void DescribeFields(Zov::X::Fields<ModuleBase>& f) {
//       f("id", &ModuleBase::id)("level", &ModuleBase::level)
//        ("production", &ModuleBase::production)("task", &ModuleBase::task);
//     }
//   };
//
// - Derive (single inheritance) from XObject or from another record; the base's
//   fields come first, then the class's own in the order DescribeFields lists them.
// - A record without fields of its own may leave DescribeFields out.
// - ZOV_RECORD opens a `public:` section.
// - Field types: bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
//   int64_t, uint64_t, float, double, std::string, enums (as their integer),
//   records by value, std::shared_ptr<Record>, std::vector<T> of any of these
//   (std::vector<bool> excepted), Dict<V> / IntDict<V> / LongDict<V> (ordered
//   dictionaries; a std::map<std::string or integer, V> works too, sorted) and
//   std::optional<scalar or string>, a text type of its own (a table row's
//   text column: see IsRecordText) and a list type of its own (see
//   IsRecordList). Anything else fails to compile.
// - Polymorphic records (the activator picks the class from the JSON) must be
//   held through std::shared_ptr; a record held by value is always its own class.
// - RegisterRecord<T>() makes a record known to FindRecord before anything has
//   touched it; the activator's families must be registered that way at start-up.
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/x/ordered_map.h"

namespace Zov::X {

class RecordInfo;
class XObject;

// What a C++ type is to the mapper and the writer.
enum class TypeKind : uint8_t {
  Bool,
  Int8,
  UInt8,
  Int16,
  UInt16,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,
  Enum,       // `inner` is its underlying integer type
  Record,     // a record held by value; `record` is its class
  RecordPtr,  // std::shared_ptr of a record; `record` is the declared class
  List,       // std::vector; `inner` is the element type
  Map,        // Dict/IntDict/LongDict or std::map; `key` is the key type (String or an integer), `inner` the value
  Optional,   // std::optional; `inner` is the value type
  Text,       // a text that is not a std::string (IsRecordText); read and written through text_view/text_assign
};

// Type-erased operations on one C++ type. One constant table per type, made by
// TypeOpsOf<T>(); code that walks records (mapper, writer, table loader) works
// on these tables alone. A `void*` here always points at a value of that type.
// Entries that do not apply to the kind are null.
struct TypeOps {
  TypeKind kind;
  const char* name;  // a readable type name for error lines: "Int32", "List", ...
  const TypeOps* inner = nullptr;
  const TypeOps* key = nullptr;
  const RecordInfo& (*record)() = nullptr;

  // Record: the value as its XObject.
  XObject* (*as_object)(void* value) = nullptr;
  // RecordPtr: the pointee (null allowed); store an object, answering false and
  // leaving the pointer as it was when `object` is not of the declared class.
  XObject* (*ptr_get)(const void* value) = nullptr;
  bool (*ptr_set)(void* value, std::shared_ptr<XObject> object) = nullptr;
  // RecordPtr: store an object the caller has itself made of the declared
  // class or one under it (null allowed) and answer the pointee, without
  // ptr_set's second look at the class chain. Anything else is undefined.
  XObject* (*ptr_adopt)(void* value, std::shared_ptr<XObject>&& object) = nullptr;

  // Record, RecordPtr, List, Map, Optional: back to the empty state (a record by
  // value to a default-constructed one, a pointer to null, an optional to none).
  void (*reset)(void* value) = nullptr;

  // List.
  size_t (*size)(const void* list) = nullptr;
  const void* (*at)(const void* list, size_t index) = nullptr;
  void* (*emplace_back)(void* list) = nullptr;  // appends a default value, returns it
  void (*pop_back)(void* list) = nullptr;
  // Room for `count` elements in all, so a list read from a JSON array of known
  // length grows once instead of doubling its way there.
  void (*reserve)(void* list, size_t count) = nullptr;

  // Map (size and reset above apply too). try_emplace and contains: string-keyed
  // maps only; try_emplace adds a default value under `key` unless present,
  // `*inserted` telling which, and answers the value under `key`.
  void* (*try_emplace)(void* map, std::string_view key, bool* inserted) = nullptr;
  bool (*contains)(const void* map, std::string_view key) = nullptr;
  void (*for_each)(const void* map, void (*visit)(const void* key, const void* value, void* ctx),
                   void* ctx) = nullptr;

  // Optional.
  bool (*has_value)(const void* opt) = nullptr;
  void* (*emplace)(void* opt) = nullptr;  // engages a default value, returns it
  const void* (*value)(const void* opt) = nullptr;

  // Text: the text as it is, and a store of a copy the value owns.
  std::string_view (*text_view)(const void* text) = nullptr;
  void (*text_assign)(void* text, std::string_view value) = nullptr;
};

template <typename T>
constexpr const TypeOps& TypeOpsOf();

template <typename T>
class Fields;

// Field options, the third argument of Fields<T>::operator().
enum FieldOption : uint32_t {
  kNoFieldOption = 0,
  // A list or dictionary that the record does not create up front: JSON never
  // fills it, and the writer writes null while it is empty.
  kNullCollection = 1u << 0,
};

// One declared field: its wire name, its type and how to reach it in an object.
class FieldInfo {
 public:
  std::string_view Name() const { return name_; }
  const TypeOps& Type() const { return *type_; }
  uint32_t Options() const { return options_; }

  // The field inside `object`, whose class must be the declaring record or derive from it.
  void* Get(XObject& object) const { return access_(&object, member_); }
  const void* Get(const XObject& object) const { return access_(const_cast<XObject*>(&object), member_); }

  // The field as an M, or null when the field is not of type M.
  template <typename M>
  M* As(XObject& object) const {
    return type_ == &TypeOpsOf<M>() ? static_cast<M*>(Get(object)) : nullptr;
  }
  template <typename M>
  const M* As(const XObject& object) const {
    return type_ == &TypeOpsOf<M>() ? static_cast<const M*>(Get(object)) : nullptr;
  }

 private:
  template <typename T>
  friend class Fields;
  using Access = void* (*)(XObject* object, const void* member);

  std::string_view name_;
  const TypeOps* type_ = nullptr;
  uint32_t options_ = 0;
  Access access_ = nullptr;
  alignas(std::max_align_t) unsigned char member_[16] = {};  // the member pointer's bytes
};

// A record class: full name, base, fields (base fields first), factory.
// Built once per class, lazily and thread-safely, by StaticRecordInfo().
class RecordInfo {
 public:
  using Factory = std::shared_ptr<XObject> (*)();

  RecordInfo(std::string_view full_name, const RecordInfo* base, Factory factory,
             std::vector<FieldInfo> own_fields);
  RecordInfo(const RecordInfo&) = delete;
  RecordInfo& operator=(const RecordInfo&) = delete;

  std::string_view FullName() const { return full_name_; }
  // The part after the last '.': the class name without its namespace.
  std::string_view ShortName() const { return short_name_; }
  const RecordInfo* Base() const { return base_; }
  const std::vector<FieldInfo>& Fields() const { return fields_; }

  // A new default-constructed instance; null for an abstract class.
  std::shared_ptr<XObject> Create() const { return factory_ ? factory_() : nullptr; }
  bool IsAbstract() const { return factory_ == nullptr; }

  // Whether this class is `other` or derives from it.
  bool IsA(const RecordInfo& other) const {
    for (const RecordInfo* info = this; info; info = info->base_) {
      if (info == &other) return true;
    }
    return false;
  }

  // The field with this wire name (exact, case-sensitive), or null.
  const FieldInfo* FindField(std::string_view name) const;
  // Its position in Fields(), or -1.
  int FieldIndex(std::string_view name) const;

 private:
  std::string_view full_name_;
  std::string_view short_name_;
  const RecordInfo* base_;
  Factory factory_;
  std::vector<FieldInfo> fields_;
  std::unordered_map<std::string_view, int> index_;
};

inline const FieldInfo* FindField(const RecordInfo& info, std::string_view name) { return info.FindField(name); }

// The base of every record.
class XObject {
 public:
  using ZovRecordSelf = XObject;
  static constexpr const char* FullName = "Zov.X.XObject";

  XObject() = default;
  XObject(const XObject&) = default;
  XObject(XObject&&) = default;
  XObject& operator=(const XObject&) = default;
  XObject& operator=(XObject&&) = default;
  virtual ~XObject() = default;

  static const RecordInfo& StaticRecordInfo();
  // The dynamic class's info.
  virtual const RecordInfo& GetRecordInfo() const { return StaticRecordInfo(); }
};

// The registry of record classes, filled as each RecordInfo is first built and
// by RegisterRecord<T>(). Thread-safe. When two classes share a full name the
// first one registered is kept.
const RecordInfo* FindRecord(std::string_view full_name);
// The one record whose short name is `short_name`; null when none or several have it.
const RecordInfo* FindRecordByShortName(std::string_view short_name);
std::vector<const RecordInfo*> FindRecordsByShortName(std::string_view short_name);

namespace detail {
void Register(const RecordInfo& info);

template <typename T>
concept IsRecord = std::is_base_of_v<XObject, T> && std::is_same_v<typename T::ZovRecordSelf, T>;

template <typename T>
constexpr bool IsRecordOrPointer = IsRecord<T>;
template <typename R>
constexpr bool IsRecordOrPointer<std::shared_ptr<R>> = IsRecord<R>;

// Blocks of one size class kept per thread for the records made next: a
// stream of records of a few classes (a packet's map entities, an answer's
// modules) takes its blocks from those the records before it gave back, not
// from the allocator. A block given back on another thread joins that
// thread's blocks. Sizes above kKeptBlockBytes, and alignments above the
// allocator's own, go to the allocator directly.
inline constexpr size_t kKeptBlockBytes = 1024;
void* TakeRecordBlock(size_t bytes);
void GiveRecordBlock(void* block, size_t bytes) noexcept;

template <typename U>
struct RecordBlockAllocator {
  using value_type = U;
  RecordBlockAllocator() = default;
  template <typename V>
  RecordBlockAllocator(const RecordBlockAllocator<V>&) noexcept {}

  static constexpr bool kKept = sizeof(U) <= kKeptBlockBytes && alignof(U) <= alignof(std::max_align_t);

  U* allocate(size_t n) {
    if constexpr (kKept) {
      if (n == 1) return static_cast<U*>(TakeRecordBlock(sizeof(U)));
    }
    return std::allocator<U>().allocate(n);
  }
  void deallocate(U* p, size_t n) noexcept {
    if constexpr (kKept) {
      if (n == 1) return GiveRecordBlock(p, sizeof(U));
    }
    std::allocator<U>().deallocate(p, n);
  }
  template <typename V>
  bool operator==(const RecordBlockAllocator<V>&) const noexcept {
    return true;
  }
};

template <typename T>
std::shared_ptr<XObject> MakeDefault() {
  return std::allocate_shared<T>(RecordBlockAllocator<T>());
}

template <typename T>
const RecordInfo& BuildRecordInfo();
}  // namespace detail

// Makes T known to FindRecord now. Returns its info.
template <typename T>
const RecordInfo& RegisterRecord() {
  static_assert(detail::IsRecord<T>, "RegisterRecord: T is not a record (ZOV_RECORD missing?)");
  return T::StaticRecordInfo();
}

// A wire name that differs from the member's spelling (an extra of ZOV_FIELDS).
struct Wire {
  const char* name;
};

// Field types with a comma, spelt without one for ZOV_FIELDS. Dictionaries keep
// their entries in the order they were added (the document's order when read
// from JSON), not sorted: see core/x/ordered_map.h.
template <typename V>
using Dict = OrderedMap<std::string, V>;
template <typename V>
using IntDict = OrderedMap<int32_t, V>;
template <typename V>
using LongDict = OrderedMap<int64_t, V>;

namespace detail {
// The extras of a ZOV_FIELDS entry: the one that is neither a wire name nor an
// option is the initial value.
template <typename A>
constexpr bool IsFieldTag = std::is_same_v<std::decay_t<A>, Wire> || std::is_same_v<std::decay_t<A>, FieldOption>;

template <typename T>
T FieldInit() {
  return T{};
}
template <typename T, typename A, typename... Rest>
T FieldInit(A&& first, Rest&&... rest) {
  if constexpr (IsFieldTag<A>) {
    return FieldInit<T>(std::forward<Rest>(rest)...);
  } else {
    return T(std::forward<A>(first));
  }
}

constexpr std::string_view FieldWire(std::string_view member) { return member; }
template <typename A, typename... Rest>
constexpr std::string_view FieldWire(std::string_view member, const A& first, const Rest&... rest) {
  if constexpr (std::is_same_v<A, Wire>) {
    return first.name;
  } else {
    return FieldWire(member, rest...);
  }
}

template <typename... A>
constexpr uint32_t FieldOptions(const A&... extras) {
  uint32_t options = kNoFieldOption;
  ([&] {
    if constexpr (std::is_same_v<A, FieldOption>) options |= extras;
  }(), ...);
  return options;
}
}  // namespace detail

// The field list builder handed to T::DescribeFields.
template <typename T>
class Fields {
 public:
  template <typename M, typename U>
  Fields& operator()(std::string_view wire_name, M U::*member, uint32_t options = kNoFieldOption) {
    static_assert(std::is_base_of_v<U, T>, "a field must be a member of the record or of a base");
    static_assert(std::is_base_of_v<XObject, U>, "a field's class must be a record");
    using MemberPtr = M U::*;
    static_assert(sizeof(MemberPtr) <= sizeof(FieldInfo::member_), "member pointer too large");
    FieldInfo field;
    field.name_ = wire_name;
    field.type_ = &TypeOpsOf<M>();
    field.options_ = options;
    std::memcpy(field.member_, &member, sizeof(MemberPtr));
    field.access_ = [](XObject* object, const void* bytes) -> void* {
      MemberPtr mp;
      std::memcpy(&mp, bytes, sizeof(MemberPtr));
      return &(static_cast<U*>(object)->*mp);
    };
    fields_.push_back(field);
    return *this;
  }

  std::vector<FieldInfo> Take() { return std::move(fields_); }

 private:
  std::vector<FieldInfo> fields_;
};

// Declares the surrounding class a record. See the top of this file.
#define ZOV_RECORD(Self, Base, Name)                                                      \
 public:                                                                                  \
  using ZovRecordSelf = Self;                                                             \
  using ZovRecordBase = Base;                                                             \
  static constexpr const char* FullName = Name;                                           \
  static const ::Zov::X::RecordInfo& StaticRecordInfo() {                                 \
    return ::Zov::X::detail::BuildRecordInfo<Self>();                                     \
  }                                                                                       \
  const ::Zov::X::RecordInfo& GetRecordInfo() const override { return StaticRecordInfo(); }

// ZOV_RECORD for classes in headers that many files include (the 258 table
// rows): the record info is only declared here and built by ZOV_RECORD_DEFINE
// in one source file, so the field list is compiled there and nowhere else.
// (An in-class definition makes every including file compile the field list.)
// Such a class may declare DescribeFields as a member template,
//   template <typename F> static void DescribeFields(F& f) { ... }
// which, too, is only compiled where the record info is defined.
#define ZOV_RECORD_DECLARE(Self, Base, Name)              \
 public:                                                  \
  using ZovRecordSelf = Self;                             \
  using ZovRecordBase = Base;                             \
  static constexpr const char* FullName = Name;           \
  static const ::Zov::X::RecordInfo& StaticRecordInfo();  \
  const ::Zov::X::RecordInfo& GetRecordInfo() const override;

// The fields of a record declared with ZOV_RECORD_DECLARE, each written once:
// a sequence of (type, member) or (type, member, extras...) entries, in wire
// order, that makes each a public member and lists it as a field. Extras, in
// any order: an initial value (else the member is value-initialised), field
// options (kNullCollection) and a wire name that C++ cannot spell
// (`Zov::X::Wire{"friend"}`).
//
//   struct TargetInfo : Zov::X::XObject {
//     ZOV_RECORD_DECLARE(TargetInfo, Zov::X::XObject, "Zov.Data.Source.Packet.FleetInfo.TargetInfo")
//     ZOV_FIELDS(
//       (int32_t, level, -1)
//       (std::string, name)
//       (Zov::X::Dict<int32_t>, ships)              // a type with a comma needs an alias
//       (std::vector<Item>, items, Zov::X::kNullCollection)
//       (std::string, friend_, Zov::X::Wire{"friend"}))
//     // members that are not fields, and operations, follow
//   };
//
// The field list is a member template, compiled only where ZOV_RECORD_DEFINE
// builds the record info. Nested records used by a field are declared before
// ZOV_FIELDS; a class has at most one ZOV_FIELDS.
#define ZOV_FIELDS(entries) \
  ZOV_FIELDS_PP_CAT(ZOV_FIELDS_MEMBERS_A entries, _END) \
  template <typename ZovFieldList> \
  static void DescribeFields(ZovFieldList& f) { ZOV_FIELDS_PP_CAT(ZOV_FIELDS_LIST_A entries, _END) }

#define ZOV_FIELDS_PP_CAT(a, b) ZOV_FIELDS_PP_CAT_I(a, b)
#define ZOV_FIELDS_PP_CAT_I(a, b) a##b
#define ZOV_FIELDS_MEMBER(type, member, ...) \
  type member{__VA_OPT__(::Zov::X::detail::FieldInit<type>(__VA_ARGS__))};
#define ZOV_FIELDS_ENTRY(type, member, ...) \
  f(::Zov::X::detail::FieldWire(#member __VA_OPT__(, ) __VA_ARGS__), &ZovRecordSelf::member, \
    ::Zov::X::detail::FieldOptions(__VA_ARGS__));
// Walks a sequence (a)(b)(c) without a length limit: A and B call each other,
// and the name left after the last element is pasted into an empty macro.
#define ZOV_FIELDS_MEMBERS_A(...) ZOV_FIELDS_MEMBER(__VA_ARGS__) ZOV_FIELDS_MEMBERS_B
#define ZOV_FIELDS_MEMBERS_B(...) ZOV_FIELDS_MEMBER(__VA_ARGS__) ZOV_FIELDS_MEMBERS_A
#define ZOV_FIELDS_MEMBERS_A_END
#define ZOV_FIELDS_MEMBERS_B_END
#define ZOV_FIELDS_LIST_A(...) ZOV_FIELDS_ENTRY(__VA_ARGS__) ZOV_FIELDS_LIST_B
#define ZOV_FIELDS_LIST_B(...) ZOV_FIELDS_ENTRY(__VA_ARGS__) ZOV_FIELDS_LIST_A
#define ZOV_FIELDS_LIST_A_END
#define ZOV_FIELDS_LIST_B_END

// Defines what ZOV_RECORD_DECLARE declared; `Self` is the class's qualified name.
#define ZOV_RECORD_DEFINE(Self)                                                                               \
  const ::Zov::X::RecordInfo& Self::StaticRecordInfo() { return ::Zov::X::detail::BuildRecordInfo<Self>(); } \
  const ::Zov::X::RecordInfo& Self::GetRecordInfo() const { return StaticRecordInfo(); }

namespace detail {

template <typename T>
const RecordInfo& BuildRecordInfo() {
  static_assert(std::is_base_of_v<typename T::ZovRecordBase, T>, "ZOV_RECORD: Base is not a base of Self");
  static_assert(IsRecord<typename T::ZovRecordBase>, "ZOV_RECORD: Base is not a record");
  static const RecordInfo* info = [] {
    std::vector<FieldInfo> own;
    if constexpr (requires(Fields<T>& f) { T::DescribeFields(f); }) {
      Fields<T> builder;
      T::DescribeFields(builder);
      own = builder.Take();
    }
    RecordInfo::Factory factory = nullptr;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) factory = &MakeDefault<T>;
    // Never destroyed: other statics may still read record infos while the program ends.
    auto* made = new RecordInfo(T::FullName, &T::ZovRecordBase::StaticRecordInfo(), factory, std::move(own));
    Register(*made);
    return made;
  }();
  return *info;
}

template <typename T>
struct IsVector : std::false_type {};
template <typename E, typename A>
struct IsVector<std::vector<E, A>> : std::true_type {
  using Element = E;
};
template <typename T>
struct IsMap : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {
  using Key = K;
  using Value = V;
};
template <typename K, typename V>
struct IsMap<OrderedMap<K, V>> : std::true_type {
  using Key = K;
  using Value = V;
};
template <typename T>
struct IsOptional : std::false_type {};
template <typename V>
struct IsOptional<std::optional<V>> : std::true_type {
  using Value = V;
};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename V>
struct IsSharedPtr<std::shared_ptr<V>> : std::true_type {
  using Value = V;
};

template <typename T>
constexpr TypeKind ScalarKind() {
  if constexpr (std::is_same_v<T, bool>) return TypeKind::Bool;
  else if constexpr (std::is_same_v<T, int8_t>) return TypeKind::Int8;
  else if constexpr (std::is_same_v<T, uint8_t>) return TypeKind::UInt8;
  else if constexpr (std::is_same_v<T, int16_t>) return TypeKind::Int16;
  else if constexpr (std::is_same_v<T, uint16_t>) return TypeKind::UInt16;
  else if constexpr (std::is_same_v<T, int32_t>) return TypeKind::Int32;
  else if constexpr (std::is_same_v<T, uint32_t>) return TypeKind::UInt32;
  else if constexpr (std::is_same_v<T, int64_t>) return TypeKind::Int64;
  else if constexpr (std::is_same_v<T, uint64_t>) return TypeKind::UInt64;
  else if constexpr (std::is_same_v<T, float>) return TypeKind::Float;
  else if constexpr (std::is_same_v<T, double>) return TypeKind::Double;
  else if constexpr (std::is_same_v<T, std::string>) return TypeKind::String;
  else return TypeKind::Enum;  // callers check IsScalar first
}

template <typename T>
constexpr bool IsScalar = std::is_same_v<T, bool> || std::is_same_v<T, int8_t> || std::is_same_v<T, uint8_t> ||
                          std::is_same_v<T, int16_t> || std::is_same_v<T, uint16_t> ||
                          std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> ||
                          std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> ||
                          std::is_same_v<T, float> || std::is_same_v<T, double> ||
                          std::is_same_v<T, std::string>;

constexpr const char* ScalarName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Bool: return "Boolean";
    case TypeKind::Int8: return "SByte";
    case TypeKind::UInt8: return "Byte";
    case TypeKind::Int16: return "Int16";
    case TypeKind::UInt16: return "UInt16";
    case TypeKind::Int32: return "Int32";
    case TypeKind::UInt32: return "UInt32";
    case TypeKind::Int64: return "Int64";
    case TypeKind::UInt64: return "UInt64";
    case TypeKind::Float: return "Single";
    case TypeKind::Double: return "Double";
    case TypeKind::String: return "String";
    default: return "Object";
  }
}

template <typename T>
struct AlwaysFalse : std::false_type {};

// A text type other than std::string (a table row's text column): it names
// itself one with `using ZovRecordText = void;`, reads as View() and takes an
// assignment from a std::string_view.
template <typename T>
concept IsRecordText = requires(const T& t, T& m, std::string_view v) {
  typename T::ZovRecordText;
  { t.View() } -> std::same_as<std::string_view>;
  m = v;
};

// A list type other than std::vector (a short list kept inline): it names
// itself one with `using ZovRecordList = void;` and offers std::vector's
// value_type, size, operator[], emplace_back, pop_back, reserve and clear.
template <typename T>
concept IsRecordList = requires { typename T::ZovRecordList; typename T::value_type; };

template <typename T>
constexpr TypeOps MakeTypeOps();
template <typename T>
inline constexpr TypeOps kTypeOps = MakeTypeOps<T>();

template <typename T>
constexpr TypeOps MakeTypeOps() {
  if constexpr (IsScalar<T>) {
    return TypeOps{.kind = ScalarKind<T>(), .name = ScalarName(ScalarKind<T>())};
  } else if constexpr (IsRecordText<T>) {
    return TypeOps{
        .kind = TypeKind::Text,
        .name = "String",
        .text_view = [](const void* v) -> std::string_view { return static_cast<const T*>(v)->View(); },
        .text_assign = [](void* v, std::string_view value) { *static_cast<T*>(v) = value; },
    };
  } else if constexpr (std::is_enum_v<T>) {
    using U = std::underlying_type_t<T>;
    static_assert(IsScalar<U> && !std::is_same_v<U, bool>, "enum with an unsupported underlying type");
    return TypeOps{.kind = TypeKind::Enum, .name = "Enum", .inner = &kTypeOps<U>};
  } else if constexpr (IsSharedPtr<T>::value) {
    using R = typename IsSharedPtr<T>::Value;
    static_assert(IsRecord<R>, "std::shared_ptr fields must point to records (ZOV_RECORD missing?)");
    return TypeOps{
        .kind = TypeKind::RecordPtr,
        .name = R::FullName,
        .record = &R::StaticRecordInfo,
        .ptr_get = [](const void* v) -> XObject* { return static_cast<const T*>(v)->get(); },
        .ptr_set = [](void* v, std::shared_ptr<XObject> object) -> bool {
          if (!object) {
            static_cast<T*>(v)->reset();
            return true;
          }
          // The record's own class chain answers what a dynamic cast would
          // (every record class names its base, and XObject is a plain base
          // of each), without the cast's walk of the type graph.
          if (!object->GetRecordInfo().IsA(R::StaticRecordInfo())) return false;
          *static_cast<T*>(v) = std::static_pointer_cast<R>(std::move(object));
          return true;
        },
        .ptr_adopt = [](void* v, std::shared_ptr<XObject>&& object) -> XObject* {
          assert(!object || object->GetRecordInfo().IsA(R::StaticRecordInfo()));
          T& field = *static_cast<T*>(v);
          field = std::static_pointer_cast<R>(std::move(object));
          return field.get();
        },
        .reset = [](void* v) { static_cast<T*>(v)->reset(); },
    };
  } else if constexpr (IsVector<T>::value || IsRecordList<T>) {
    using E = typename T::value_type;
    static_assert(!std::is_same_v<E, bool>, "std::vector<bool> is not supported as a field type");
    return TypeOps{
        .kind = TypeKind::List,
        .name = "List",
        .inner = &kTypeOps<E>,
        .reset = [](void* v) { static_cast<T*>(v)->clear(); },
        .size = [](const void* v) -> size_t { return static_cast<const T*>(v)->size(); },
        .at = [](const void* v, size_t i) -> const void* { return &(*static_cast<const T*>(v))[i]; },
        .emplace_back = [](void* v) -> void* { return &static_cast<T*>(v)->emplace_back(); },
        .pop_back = [](void* v) { static_cast<T*>(v)->pop_back(); },
        .reserve = [](void* v, size_t count) { static_cast<T*>(v)->reserve(count); },
    };
  } else if constexpr (IsMap<T>::value) {
    using K = typename IsMap<T>::Key;
    using V = typename IsMap<T>::Value;
    static_assert(std::is_same_v<K, std::string> || (std::is_integral_v<K> && !std::is_same_v<K, bool> &&
                                                     IsScalar<K>),
                  "map keys must be std::string or an integer");
    TypeOps ops{
        .kind = TypeKind::Map,
        .name = "Dictionary",
        .inner = &kTypeOps<V>,
        .key = &kTypeOps<K>,
        .reset = [](void* v) { static_cast<T*>(v)->clear(); },
        .size = [](const void* v) -> size_t { return static_cast<const T*>(v)->size(); },
        .for_each =
            [](const void* v, void (*visit)(const void*, const void*, void*), void* ctx) {
              for (const auto& [k, val] : *static_cast<const T*>(v)) visit(&k, &val, ctx);
            },
    };
    if constexpr (std::is_same_v<K, std::string>) {
      ops.try_emplace = [](void* v, std::string_view key, bool* inserted) -> void* {
        auto [it, added] = static_cast<T*>(v)->try_emplace(std::string(key));
        *inserted = added;
        return &it->second;
      };
      ops.contains = [](const void* v, std::string_view key) -> bool {
        const T& map = *static_cast<const T*>(v);
        if constexpr (requires { map.find(key); }) {
          return map.find(key) != map.end();
        } else {
          return map.find(std::string(key)) != map.end();
        }
      };
    }
    return ops;
  } else if constexpr (IsOptional<T>::value) {
    using V = typename IsOptional<T>::Value;
    static_assert(IsScalar<V> || std::is_enum_v<V>, "std::optional fields hold scalars or strings only");
    return TypeOps{
        .kind = TypeKind::Optional,
        .name = "Nullable",
        .inner = &kTypeOps<V>,
        .reset = [](void* v) { static_cast<T*>(v)->reset(); },
        .has_value = [](const void* v) -> bool { return static_cast<const T*>(v)->has_value(); },
        .emplace = [](void* v) -> void* { return &static_cast<T*>(v)->emplace(); },
        .value = [](const void* v) -> const void* { return &**static_cast<const T*>(v); },
    };
  } else if constexpr (std::is_base_of_v<XObject, T>) {
    static_assert(IsRecord<T>, "a record field's class lacks ZOV_RECORD");
    return TypeOps{
        .kind = TypeKind::Record,
        .name = T::FullName,
        .record = &T::StaticRecordInfo,
        .as_object = [](void* v) -> XObject* { return static_cast<T*>(v); },
        .reset = [](void* v) { *static_cast<T*>(v) = T(); },
    };
  } else {
    static_assert(AlwaysFalse<T>::value, "unsupported field type");
    return TypeOps{.kind = TypeKind::Bool, .name = ""};
  }
}

}  // namespace detail

// The operations table of T; a compile error for an unsupported T.
template <typename T>
constexpr const TypeOps& TypeOpsOf() {
  return detail::kTypeOps<T>;
}

}  // namespace Zov::X
