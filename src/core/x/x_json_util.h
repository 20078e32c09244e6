#pragma once
// The mapper that fills records from a parsed JSON tree, field by field, by the
// wire names of their declarations (core/x/record.h). See docs/architecture/records.md
// for the conversion rules.
#include <memory>
#include <string_view>

#include "core/x/json_value.h"
#include "core/x/record.h"
#include "core/x/x_json_activator.h"

namespace Zov::X {

class XJsonUtil {
 public:
  // Fills the declared fields of `obj` (by its dynamic class) from the JSON
  // object `json_dic`; does nothing when json_dic is not an object. A failure
  // inside (a conversion out of range, a repeated dictionary key, an activator
  // error) stops this object's remaining fields and logs
  // "XJsonUtil.Parse. Exception. {full name}. {field} {message}".
  static void Parse(XObject& obj, const JsonValue& json_dic, XJsonActivator* activator);

  // As above; when obj is null a default-constructed T is made first.
  template <typename T>
  static void Parse(std::shared_ptr<T>& obj, const JsonValue& json_dic, XJsonActivator* activator) {
    static_assert(detail::IsRecord<T>, "XJsonUtil::Parse needs a record");
    if (!obj) obj = std::make_shared<T>();
    Parse(static_cast<XObject&>(*obj), json_dic, activator);
  }

  // False for an empty text; otherwise whether it starts with '[' or '{' (no
  // leading blanks are skipped).
  static bool IsJson(std::string_view json);
};

}  // namespace Zov::X
