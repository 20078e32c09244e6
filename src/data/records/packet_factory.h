#pragma once
// Polymorphic server records: modules, tasks and map entities get their class
// from a type text in their JSON ("module_type", "task_type", "type"). The JSON
// activator asks PolymorphicTypeKey whether a declared class is one of these
// families and, with the text it read, CreatePolymorphicRecord for the object.
#include <memory>
#include <string_view>

#include "core/x/json_value.h"
#include "core/x/record.h"
#include "core/x/x_json_activator.h"

namespace Zov::Data::Source::Packet {

// A family of polymorphic records: its base, the JSON key whose text names a
// member's class, and the family's Create operation for that text.
struct PolymorphicFamily {
  const Zov::X::RecordInfo* base;
  const char* key;
  std::shared_ptr<Zov::X::XObject> (*create)(std::string_view type_text);
  // The same choice as the class `create` makes (null where it answers null),
  // for the mapper to pick the class of each object of a list itself.
  Zov::X::ClassByText byText;
};

// The family whose base is exactly `declared` (ModuleBase, TaskBase,
// MapEntity); null for every other class.
const PolymorphicFamily* FamilyOf(const Zov::X::RecordInfo& declared);

// The JSON key that chooses the class when `declared` is exactly a family's
// base; null for every other class.
const char* PolymorphicTypeKey(const Zov::X::RecordInfo& declared);

// The record for a family member of the type text `type_text` (see the family's
// Create operation); for a class that is no family base, a new `declared`.
std::shared_ptr<Zov::X::XObject> CreatePolymorphicRecord(const Zov::X::RecordInfo& declared,
                                                         std::string_view type_text);

// What the JSON activator does for `declared` and the JSON object `json_dic`:
// for a family base, the class named by the object's type member (an error,
// thrown as std::runtime_error, when that member is missing or not a string,
// which ends the filling of the record holding the object); for any other
// class a new `declared`.
std::shared_ptr<Zov::X::XObject> CreatePacketRecord(const Zov::X::RecordInfo& declared,
                                                    const Zov::X::JsonValue& json_dic);

// Looks the class `full_name` up among the program's records: a new instance
// when it is `base` or derives from it; null when it exists but is no `base`
// (or cannot be made); a new `base` when no class has that name.
std::shared_ptr<Zov::X::XObject> CreateFamilyMember(const Zov::X::RecordInfo& base, std::string_view full_name);
// The same for the class "Zov.Data.Source.Packet.<type><suffix>" ("station" and
// "_MapEntity"): the class found for a type text is remembered per thread, so a
// stream of entities or modules does not build the name and search the
// registry for each one.
std::shared_ptr<Zov::X::XObject> CreateFamilyMemberOfType(const Zov::X::RecordInfo& base, std::string_view type,
                                                          std::string_view suffix);
// The class CreateFamilyMemberOfType makes an instance of: the class found when
// it is a `base`, `base` when none has the name, null when the class found is
// no `base`. `*found` (when given) tells whether a class had the name: only
// then is the answer the same for good (a class may be registered later).
const Zov::X::RecordInfo* FamilyClassOfType(const Zov::X::RecordInfo& base, std::string_view type,
                                            std::string_view suffix, bool* found = nullptr);

// Makes every server record class known to the record registry, once.
void EnsurePacketRecordsRegistered();

}  // namespace Zov::Data::Source::Packet
