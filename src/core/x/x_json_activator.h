#pragma once
// Chooses the class of each record the JSON mapper creates. The base makes a
// default-constructed instance of the declared class; a subclass may answer an
// instance of a class derived from it, chosen from the JSON object.
//
// A CreateInstance may throw a std::exception (for instance when the JSON lacks
// the member that names the class): the record being filled then stops, with
// the mapper's error line carrying the exception's message. Answering null
// leaves the field (or list element, or dictionary value) empty. Answering an
// object that is not of the declared class is an error of the same kind.
#include <memory>
#include <string>

#include "core/x/json_value.h"
#include "core/x/record.h"

namespace Zov::X {

class XJsonActivator {
 public:
  virtual ~XJsonActivator() = default;

  // The object for `json_dic` (a JSON object, or a null when the element read
  // was an array) that becomes a value of the class `type`.
  virtual std::shared_ptr<XObject> CreateInstance(const RecordInfo& type, const JsonValue& json_dic);
  // The same for the value stored under `key` in a dictionary.
  virtual std::shared_ptr<XObject> CreateInstance(const RecordInfo& type, const std::string& key,
                                                  const JsonValue& json_dic);
};

}  // namespace Zov::X
