#pragma once
// Records kept in the stored preferences as text: the record is written in a
// small binary form of our own, the bytes as standard base64.
//
// The binary form: "ZPO1", then one tagged value. Records carry their full
// type name and their fields by wire name, so a stored value is rebuilt as the
// class that was saved (that class must be known to Zov::X::FindRecord, see
// Zov::X::RegisterRecord) and fields that a later version added or dropped are
// skipped or keep their defaults. Dictionaries with integer keys are not
// supported.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/x/record.h"

namespace Vantel::Utility {

class PlayerPrefUtil {
 public:
  // Stored bytes that do not decode to a record of the expected kind.
  class SerializationError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Stores `serializableObject` as the string preference `prefKey`.
  static void SaveObjectToPlayerPref(const std::string& prefKey, const Zov::X::XObject& serializableObject);

  // The record stored under `prefKey`, or null when the key holds no text.
  // Text that is not base64 throws Zov::Utility::Base64::FormatError; bytes
  // that do not decode throw SerializationError.
  static std::shared_ptr<Zov::X::XObject> LoadObjectFromPlayerPref(const std::string& prefKey);

  // The same, as a T; SerializationError when the stored record is no T.
  template <typename T>
  static std::shared_ptr<T> LoadObjectFromPlayerPref(const std::string& prefKey) {
    Zov::X::RegisterRecord<T>();
    auto object = LoadObjectFromPlayerPref(prefKey);
    if (!object) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) throw SerializationError(std::string("stored record is not a ") + T::FullName);
    return typed;
  }

  // The binary form itself.
  static std::string Serialize(const Zov::X::XObject& object);
  static std::shared_ptr<Zov::X::XObject> Deserialize(const std::string& bytes);
};

}  // namespace Vantel::Utility
