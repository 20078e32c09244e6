#pragma once
// Picks the concrete class of module, task and map-entity records from their
// type field ("module_type", "task_type", "type") while JSON is read; every
// other record is made as its declared class.
#include <memory>
#include <string>

#include "core/x/x_json_activator.h"

namespace Zov::Net {

class JsonActivator : public Zov::X::XJsonActivator {
 public:
  // A new activator each time; it holds no state.
  static std::shared_ptr<JsonActivator> Instance();

  // For a family base the type field must be a text; otherwise this throws,
  // which ends the filling of the record that holds the object.
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type,
                                                  const Zov::X::JsonValue& json_dic) override;
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type, const std::string& key,
                                                  const Zov::X::JsonValue& json_dic) override;
  // For a family base: its type key and the class its text names.
  const Zov::X::ClassByText* ClassByTextOf(const Zov::X::RecordInfo& type) override;
};

}  // namespace Zov::Net
