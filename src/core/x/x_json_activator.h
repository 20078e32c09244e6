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
#include <string_view>

#include "core/x/json_value.h"
#include "core/x/record.h"

namespace Zov::X {

// A class picked by the text of one member of the object (a family's type
// key): the mapper reads the member itself and asks `pick` for the class, so
// a list of such objects costs no activator call, no wrapped value and no
// search for the family per element.
struct ClassByText {
  std::string_view key;  // the member whose text names the class
  // The class made for `text`: the declared class or one derived from it;
  // null leaves the element empty. `*lasting` is set when the same text will
  // always answer the same (so the answer may be kept for the thread).
  const RecordInfo* (*pick)(std::string_view text, bool* lasting);
};

class XJsonActivator {
 public:
  virtual ~XJsonActivator() = default;

  // The object for `json_dic` (a JSON object, or a null when the element read
  // was an array) that becomes a value of the class `type`.
  virtual std::shared_ptr<XObject> CreateInstance(const RecordInfo& type, const JsonValue& json_dic);
  // The same for the value stored under `key` in a dictionary.
  virtual std::shared_ptr<XObject> CreateInstance(const RecordInfo& type, const std::string& key,
                                                  const JsonValue& json_dic);

  // How a `type`'s class is picked from a text member, or null (the base's
  // answer) when CreateInstance picks it otherwise. Answering one promises
  // that, for an object whose member `key` (the last of a repeated key) is a
  // text, CreateInstance makes a new default `pick(text)` (null for null);
  // objects without such a text still go to CreateInstance, which reports
  // them. Asked once per list; a choice lives as long as the program (a
  // static): each thread keeps its lasting answers by the choice's address.
  virtual const ClassByText* ClassByTextOf(const RecordInfo& type);
};

}  // namespace Zov::X
