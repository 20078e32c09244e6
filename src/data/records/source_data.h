#pragma once
// A record handed to the client data store. The store applies each record to
// the client-state targets registered under the record's data keys, so the keys
// are how a record finds its readers: by default the type's dotted full name;
// modules, tasks, map entities and station buffs add a dot and their own id so
// that each instance reaches only its own target.
#include <string>
#include <vector>

#include "core/x/record.h"

namespace Zov::Data {

class ISourceData {
 public:
  virtual ~ISourceData() = default;
  virtual std::vector<std::string> DataKeys() const = 0;
};

// Base of the posted records whose one key is their type's full name.
struct SourceData : Zov::X::XObject, ISourceData {
  ZOV_RECORD_DECLARE(SourceData, Zov::X::XObject, "Zov.Data.SourceData")

  std::vector<std::string> DataKeys() const override { return {std::string(GetRecordInfo().FullName())}; }
};

// The key of an own-keyed record: its dynamic type's full name, a dot and its id.
inline std::string IdDataKey(const Zov::X::XObject& record, const std::string& id) {
  std::string key(record.GetRecordInfo().FullName());
  key += '.';
  key += id;
  return key;
}

}  // namespace Zov::Data
