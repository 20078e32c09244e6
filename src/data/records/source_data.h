#pragma once
// A record handed to the client data store. The store applies each record to
// the client-state targets registered under the record's data keys, so the keys
// are how a record finds its readers: by default the type's dotted full name;
// modules, tasks, map entities and station buffs add a dot and their own id so
// that each instance reaches only its own target.
#include <string>
#include <string_view>
#include <vector>

#include "core/x/record.h"

namespace Zov::Data {

class ISourceData {
 public:
  virtual ~ISourceData() = default;
  std::vector<std::string> DataKeys() const {
    std::vector<std::string> keys;
    WriteDataKeys(keys);
    return keys;
  }
  // The same keys written over `keys` (resized to their count) into the
  // strings it already holds: the store looks up a record posted every frame
  // (the camera's look point) in kept strings, without allocating.
  virtual void WriteDataKeys(std::vector<std::string>& keys) const = 0;
};

// `keys` made the one key `key`.
inline void WriteOneDataKey(std::vector<std::string>& keys, std::string_view key) {
  keys.resize(1);
  keys[0].assign(key);
}

// `keys` made the one key of an own-keyed record: its dynamic type's full
// name, a dot and its id.
inline void WriteIdDataKey(std::vector<std::string>& keys, const Zov::X::XObject& record, const std::string& id) {
  keys.resize(1);
  std::string& key = keys[0];
  key.assign(record.GetRecordInfo().FullName());
  key += '.';
  key += id;
}

// Base of the posted records whose one key is their type's full name.
struct SourceData : Zov::X::XObject, ISourceData {
  ZOV_RECORD_DECLARE(SourceData, Zov::X::XObject, "Zov.Data.SourceData")

  void WriteDataKeys(std::vector<std::string>& keys) const override {
    WriteOneDataKey(keys, GetRecordInfo().FullName());
  }
};

// The key of an own-keyed record: its dynamic type's full name, a dot and its id.
inline std::string IdDataKey(const Zov::X::XObject& record, const std::string& id) {
  std::vector<std::string> keys;
  WriteIdDataKey(keys, record, id);
  return std::move(keys[0]);
}

}  // namespace Zov::Data
