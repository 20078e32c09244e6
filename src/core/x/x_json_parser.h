#pragma once
// The JSON facade: records to JSON text and JSON text to records.
//   std::string text = Zov::X::XJsonParser::ToJson(request);
//   std::shared_ptr<Response> response;
//   bool ok = Zov::X::XJsonParser::ToObject(response, body, &activator);
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/x/record.h"
#include "core/x/x_json_activator.h"

namespace Zov::X {

// What an answer left out, marked while a record is read from it: the records
// held by the record's pointer fields (and by theirs, through pointer fields
// only, eight levels down) for which the JSON has no member, with everything
// under such a record, and the names of the top-level members.
struct AbsentRecords {
  bool read = false;                 // the text was an object (or a one-element array of one)
  std::vector<const void*> records;  // each record's most derived address
  std::vector<std::string> keys;     // in document order
};

namespace detail {
std::string WriteJson(const TypeOps& type, const void* value);
std::shared_ptr<XObject> ReadOne(const RecordInfo& type, std::string_view json, XJsonActivator* activator,
                                 AbsentRecords* absent = nullptr);
bool ReadList(const TypeOps& list_type, void* list, std::string_view json, XJsonActivator* activator);
}  // namespace detail

class XJsonParser {
 public:
  // Any supported value (a record, a shared_ptr of one, a list, a dictionary, a
  // scalar) as JSON text. Records become objects with their fields in declared
  // order (a shared_ptr writes its pointee's dynamic class); non-ASCII text is
  // written as \u escapes.
  template <typename T>
  static std::string ToJson(const T& obj) {
    return detail::WriteJson(TypeOpsOf<T>(), &obj);
  }

  // One object. A JSON array is accepted when it holds exactly one element,
  // which is read instead. When the value is a JSON object, obj becomes a new
  // default-constructed T (the activator is not asked for it) filled from it,
  // and the answer is true; otherwise (bad or empty text, another value) obj is
  // null and the answer false. The activator chooses the classes of nested records.
  // With `absent`, what the text leaves out is marked in it as the record is
  // filled (it is emptied first).
  template <typename T>
  static bool ToObject(std::shared_ptr<T>& obj, std::string_view json, XJsonActivator* activator = nullptr,
                       AbsentRecords* absent = nullptr) {
    static_assert(detail::IsRecord<T> && !std::is_abstract_v<T>, "ToObject reads a concrete record");
    obj = std::static_pointer_cast<T>(detail::ReadOne(T::StaticRecordInfo(), json, activator, absent));
    return obj != nullptr;
  }

  // A list. obj_list is emptied first. An empty text gives true; a JSON object
  // becomes the only element; a JSON array gives one element per object, and
  // false at the first element that is not an object (those read before stay).
  // Any other value gives false. T is a record or a shared_ptr of one.
  template <typename T>
  static bool ToObject(std::vector<T>& obj_list, std::string_view json, XJsonActivator* activator = nullptr) {
    static_assert(detail::IsRecordOrPointer<T>, "ToObject reads a list of records or of shared_ptrs to records");
    return detail::ReadList(TypeOpsOf<std::vector<T>>(), &obj_list, json, activator);
  }
};

}  // namespace Zov::X
