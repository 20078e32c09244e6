#pragma once
// Client-state objects filled from two kinds of source, a server record and
// the matching table row, without hand-written copy code: a class derives
// from BaseDataBinding<Self> and lists, once, each bound field with the
// source type and the source member (or members) that feed it:
//
//   class Skin : public BaseDataBinding<Skin> {
//    public:
//     int32_t Key = 0;
//     std::vector<int32_t> Time;
//     static void DescribeBindings(DataBindings<Skin>& b) {
//       b(&Skin::Key, DataBindingAttribute::Of<Zov::Table::skin_baseTableItem>({"KEY"}));
//       b(&Skin::Time, DataBindingAttribute::Of<Zov::Table::event_baseTableItem>({"TIME_SUB1", "TIME_SUB2"}));
//     }
//   };
//
// A field fed by one source member is better bound to that member's pointer,
// so that a misspelt member or a type that differs fails the build:
//
//       b(&Skin::Key, &Zov::Table::skin_baseTableItem::KEY);
//
// `UpdateValue` with one or more sources copies, for each source, every field
// bound to that source's class (or a base of it), then calls
// OnAfterUpdateValue with the source. Sources are records (server records
// and table rows); members named by text are their declared fields by name.
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/x/record.h"

namespace Zov::Data {

class IDataBinding {
 public:
  virtual ~IDataBinding() = default;
};

// The source class and the names of its fields that feed one bound field.
struct DataBindingAttribute {
  std::vector<std::string> MemberNames;
  const X::RecordInfo* SourceTypes = nullptr;

  DataBindingAttribute(const X::RecordInfo& sourceType, std::vector<std::string> memberNames)
      : MemberNames(std::move(memberNames)), SourceTypes(&sourceType) {}
  template <class TSource>
  static DataBindingAttribute Of(std::vector<std::string> memberNames) {
    return DataBindingAttribute(TSource::StaticRecordInfo(), std::move(memberNames));
  }
};

// Two source fields are of one type when their declared types are the same
// (a missing field counts as having no type).
struct FieldTypeEqualityComparer {
  bool Equals(const X::FieldInfo* a, const X::FieldInfo* b) const {
    return (a ? &a->Type() : nullptr) == (b ? &b->Type() : nullptr);
  }
  size_t GetHashCode(const X::FieldInfo* field) const {
    return std::hash<const void*>()(field ? static_cast<const void*>(&field->Type()) : nullptr);
  }
};

template <class... TSELF>
class BaseDataBinding;

template <class TSELF>
class DataBindings;

namespace detail {

// One bound field of a binding class.
struct BoundField {
  DataBindingAttribute attribute;
  // Applies the looked-up members of `source` to the field of `self`.
  void (*apply)(void* self, const void* member, const X::XObject& source, const std::vector<const X::FieldInfo*>& members,
                const std::vector<std::string>& names);
  // The member pointer's bytes, read back by `apply`.
  alignas(std::max_align_t) unsigned char member[16] = {};
  // Set for a field bound to a source member pointer: copies that member of
  // `source` (of the attribute's source type) into the field of `self`.
  void (*copy)(void* self, const void* member, const void* sourceMember, const X::XObject& source) = nullptr;
  alignas(std::max_align_t) unsigned char sourceMember[16] = {};
};

void ReportMissingMember(const X::XObject& source, const std::string& name);
void ReportTypeMismatch(const X::XObject& source, const std::string& name);

// The record object a member holds (a record by value or a shared pointer to one), or null.
const X::XObject* MemberObject(const X::XObject& source, const X::FieldInfo& field);

}  // namespace detail

// The non-generic base: the update and the hook after each source.
template <>
class BaseDataBinding<> : public IDataBinding {
 public:
  // Applies each source in order (null entries skipped).
  void UpdateValue(const std::vector<const X::XObject*>& sources);

 protected:
  // Called after each source has been applied.
  virtual void OnAfterUpdateValue(const X::XObject* /*source*/) {}
  // The class's bound fields in declaration order, gathered once.
  virtual const std::vector<detail::BoundField>& fields() const = 0;
  FieldTypeEqualityComparer fieldTypeEqualityComparer() const { return {}; }
};

template <class TSELF>
class BaseDataBinding<TSELF> : public BaseDataBinding<> {
 public:
  TSELF& UpdateValue(const std::vector<const X::XObject*>& sources) {
    BaseDataBinding<>::UpdateValue(sources);
    return static_cast<TSELF&>(*this);
  }

 protected:
  const std::vector<detail::BoundField>& fields() const override {
    static const std::vector<detail::BoundField> bound = [] {
      DataBindings<TSELF> b;
      TSELF::DescribeBindings(b);
      return b.Take();
    }();
    return bound;
  }
};

template <class T>
inline constexpr bool IsDataBinding = std::is_base_of_v<BaseDataBinding<>, T>;

template <class TSELF>
class DataBindings {
 public:
  template <class M>
  DataBindings& operator()(M TSELF::*member, DataBindingAttribute attribute) {
    detail::BoundField field{std::move(attribute), &Apply<M>};
    static_assert(sizeof(member) <= sizeof(field.member), "member pointer too large");
    std::memcpy(field.member, &member, sizeof(member));
    fields_.push_back(std::move(field));
    return *this;
  }
  // A field fed by one member of one source class, named by its pointer (a
  // text field may be fed by a table's text column).
  template <class M, class TSource, class S>
    requires std::is_base_of_v<X::XObject, TSource> &&
             (std::is_same_v<M, S> || (std::is_same_v<M, std::string> && X::detail::IsRecordText<S>))
  DataBindings& operator()(M TSELF::*member, S TSource::*sourceMember) {
    static_assert(!IsDataBinding<M> && !IsSharedBinding<M>::value && !IsBindingVector<M>::value,
                  "binding objects are bound by member name");
    detail::BoundField field{DataBindingAttribute(TSource::StaticRecordInfo(), {}), nullptr};
    static_assert(sizeof(member) <= sizeof(field.member) && sizeof(sourceMember) <= sizeof(field.sourceMember),
                  "member pointer too large");
    std::memcpy(field.member, &member, sizeof(member));
    std::memcpy(field.sourceMember, &sourceMember, sizeof(sourceMember));
    field.copy = &Copy<M, TSource, S>;
    fields_.push_back(std::move(field));
    return *this;
  }
  std::vector<detail::BoundField> Take() { return std::move(fields_); }

 private:
  // A null value (empty shared pointer or optional) leaves the field as it was.
  template <class M, class TSource, class S>
  static void Copy(void* selfPtr, const void* memberBytes, const void* sourceBytes, const X::XObject& source) {
    M TSELF::*member;
    std::memcpy(&member, memberBytes, sizeof(member));
    S TSource::*sourceMember;
    std::memcpy(&sourceMember, sourceBytes, sizeof(sourceMember));
    const S& value = static_cast<const TSource&>(source).*sourceMember;
    if constexpr (!std::is_same_v<M, S>) {
      static_cast<TSELF*>(selfPtr)->*member = M(value.View());
    } else {
      if constexpr (IsShared<M>::value || IsOptional<M>::value) {
        if (!value) return;
      }
      static_cast<TSELF*>(selfPtr)->*member = value;
    }
  }

  // A text field read from a source's text of another type (a table's text column).
  template <class M>
  static bool SetFromText(M& target, const X::XObject& source, const X::FieldInfo& field) {
    if constexpr (std::is_same_v<M, std::string>) {
      if (field.Type().kind == X::TypeKind::Text) {
        target = std::string(field.Type().text_view(field.Get(source)));
        return true;
      }
    }
    return false;
  }

  template <class M>
  static void Apply(void* selfPtr, const void* memberBytes, const X::XObject& source,
                    const std::vector<const X::FieldInfo*>& members, const std::vector<std::string>& names) {
    M TSELF::*member;
    std::memcpy(&member, memberBytes, sizeof(member));
    M& target = static_cast<TSELF*>(selfPtr)->*member;
    if (names.size() == 1) {
      SetOne(target, source, members[0], names[0]);
      return;
    }
    if constexpr (IsVector<M>::value) {
      using E = typename M::value_type;
      M values(names.size());
      for (size_t i = 0; i < names.size(); ++i) {
        if (!members[i]) {
          detail::ReportMissingMember(source, names[i]);
          continue;
        }
        SetElement(values[i], source, *members[i], names[i]);
      }
      target = std::move(values);
      (void)sizeof(E);
    }
  }

  template <class V>
  struct IsVector : std::false_type {};
  template <class E, class A>
  struct IsVector<std::vector<E, A>> : std::true_type {};
  template <class V>
  struct IsShared : std::false_type {};
  template <class E>
  struct IsShared<std::shared_ptr<E>> : std::true_type {};
  template <class V>
  struct IsSharedBinding : std::false_type {};
  template <class E>
  struct IsSharedBinding<std::shared_ptr<E>> : std::bool_constant<IsDataBinding<E>> {};
  template <class V>
  struct IsBindingVector : std::false_type {};
  template <class E, class A>
  struct IsBindingVector<std::vector<E, A>> : std::bool_constant<IsDataBinding<E>> {};
  template <class V>
  struct IsOptional : std::false_type {};
  template <class E>
  struct IsOptional<std::optional<E>> : std::true_type {};

  // One member into one field: a null value leaves the field as it was.
  template <class M>
  static void SetOne(M& target, const X::XObject& source, const X::FieldInfo* field, const std::string& name) {
    if (!field) {
      detail::ReportMissingMember(source, name);
      return;
    }
    if constexpr (IsDataBinding<M>) {
      if (const X::XObject* object = detail::MemberObject(source, *field)) {
        target = M();
        target.UpdateValue({object});
      }
    } else if constexpr (IsSharedBinding<M>::value) {
      if (const X::XObject* object = detail::MemberObject(source, *field)) {
        target = std::make_shared<typename M::element_type>();
        target->UpdateValue({object});
      }
    } else if constexpr (IsBindingVector<M>::value) {
      // An array of binding objects is filled only from several members; no
      // source field holds binding objects.
      detail::ReportTypeMismatch(source, name);
    } else {
      if (SetFromText(target, source, *field)) return;
      const M* value = field->As<M>(source);
      if (!value) {
        detail::ReportTypeMismatch(source, name);
        return;
      }
      if constexpr (IsShared<M>::value || IsOptional<M>::value) {
        if (!*value) return;
      }
      target = *value;
    }
  }

  // One member into one element of an array field (a null value stays empty).
  template <class E>
  static void SetElement(E& element, const X::XObject& source, const X::FieldInfo& field, const std::string& name) {
    if constexpr (IsDataBinding<E>) {
      if (const X::XObject* object = detail::MemberObject(source, field)) element.UpdateValue({object});
    } else if (!SetFromText(element, source, field)) {
      if (const E* value = field.As<E>(source)) {
        element = *value;
      } else {
        detail::ReportTypeMismatch(source, name);
      }
    }
  }

  std::vector<detail::BoundField> fields_;
};

}  // namespace Zov::Data
