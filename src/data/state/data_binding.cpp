/*
 * Runs the type-erased part of a binding update: per source and bound field it checks the source's
 * record type, then copies through a typed member pointer or looks members up by name and passes
 * them to the field's apply function. Fields and sources go in order, so a later source overwrites
 * what an earlier one set.
 */
#include "data/state/data_binding.h"

#include "core/util/debug/debug.h"

namespace Zov::Data {

namespace detail {

void ReportMissingMember(const X::XObject& source, const std::string& name) {
  Debug::LogErrorFormat("Zov.Data.BaseDataBinding: {0} has no field {1}", source.GetRecordInfo().FullName(), name);
}

void ReportTypeMismatch(const X::XObject& source, const std::string& name) {
  Debug::LogErrorFormat("Zov.Data.BaseDataBinding: the field {1} of {0} is of another type", source.GetRecordInfo().FullName(),
                        name);
}

const X::XObject* MemberObject(const X::XObject& source, const X::FieldInfo& field) {
  const X::TypeOps& type = field.Type();
  const void* value = field.Get(source);
  // The cast only fits as_object's mutable parameter; the result is handed back as const.
  if (type.kind == X::TypeKind::Record && type.as_object) return type.as_object(const_cast<void*>(value));
  if (type.kind == X::TypeKind::RecordPtr && type.ptr_get) return type.ptr_get(value);
  return nullptr;
}

}  // namespace detail

void BaseDataBinding<>::UpdateValue(const std::vector<const X::XObject*>& sources) {
  const FieldTypeEqualityComparer comparer = fieldTypeEqualityComparer();
  for (const X::XObject* source : sources) {
    if (!source) continue;
    const X::RecordInfo& type = source->GetRecordInfo();
    for (const detail::BoundField& field : fields()) {
      const DataBindingAttribute& attribute = field.attribute;
      if (field.copy) {
        if (attribute.SourceTypes && type.IsA(*attribute.SourceTypes)) {
          field.copy(this, field.member, field.sourceMember, *source);
        }
        // A pointer-bound field has a null apply and no member names, so it must never reach the
        // lookup below.
        continue;
      }
      if (!attribute.SourceTypes || !type.IsA(*attribute.SourceTypes) || attribute.MemberNames.empty()) continue;
      std::vector<const X::FieldInfo*> members;
      members.reserve(attribute.MemberNames.size());
      // Missing members stay as nulls, keeping members[i] paired with MemberNames[i].
      for (const std::string& name : attribute.MemberNames) members.push_back(type.FindField(name));
      if (members.size() > 1) {
        // Members of more than one type (or only some of them present): skipped.
        bool oneType = true;
        // With two names, one found and one missing differ, so the field is skipped silently; both
        // missing compare equal, and apply gets two nulls.
        for (const X::FieldInfo* member : members) oneType = oneType && comparer.Equals(member, members.front());
        if (!oneType) continue;
      }
      field.apply(this, field.member, *source, members, attribute.MemberNames);
    }
    // Runs for each non-null source, even when no field was bound to its type.
    OnAfterUpdateValue(source);
  }
}

}  // namespace Zov::Data
