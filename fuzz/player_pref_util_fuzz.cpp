// Stored record text from the preferences: base64, then the binary record form.
// Any bytes must decode or be refused, never crash or run away.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/files/base64.h"
#include "core/util/files/player_pref_util.h"
#include "core/x/record.h"

namespace {

struct Leaf : Zov::X::XObject {
  ZOV_RECORD(Leaf, Zov::X::XObject, "Zov.Fuzz.Leaf")
  int32_t n = 0;
  std::string s;
  static void DescribeFields(Zov::X::Fields<Leaf>& f) { f("n", &Leaf::n)("s", &Leaf::s); }
};

// Gives the binary reader one field of each shape to decode: scalars of several widths, a record
// by value, a pointer, lists, a list of lists, a map and an optional.
struct Tree : Zov::X::XObject {
  ZOV_RECORD(Tree, Zov::X::XObject, "Zov.Fuzz.Tree")
  bool b = false;
  uint8_t u8 = 0;
  int64_t i64 = 0;
  float f = 0;
  double d = 0;
  Leaf leaf;
  // A pointer because a record cannot hold itself by value; null ends the chain, so the input
  // decides how deep it nests.
  std::shared_ptr<Tree> child;
  std::vector<Leaf> leaves;
  std::vector<std::vector<int16_t>> grid;
  std::map<std::string, Leaf> named;
  std::optional<uint32_t> maybe;
  static void DescribeFields(Zov::X::Fields<Tree>& f) {
    f("b", &Tree::b)("u8", &Tree::u8)("i64", &Tree::i64)("f", &Tree::f)("d", &Tree::d)("leaf", &Tree::leaf)(
        "child", &Tree::child)("leaves", &Tree::leaves)("grid", &Tree::grid)("named", &Tree::named)(
        "maybe", &Tree::maybe);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Runs once per process, ahead of the first Deserialize, which is passed no record type.
  static const bool registered = [] {
    Zov::X::RegisterRecord<Leaf>();
    Zov::X::RegisterRecord<Tree>();
    return true;
  }();
  (void)registered;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  if (auto decoded = Zov::Utility::Base64::Decode(bytes)) {
    // Compares decoded bytes, not text, so an accepted spelling that Encode writes differently
    // still passes; a refused re-decode traps, since an empty optional differs from a filled one.
    if (Zov::Utility::Base64::Decode(Zov::Utility::Base64::Encode(*decoded)) != decoded) __builtin_trap();
  }
  // SerializationError is the one accepted refusal, from reading or writing; another exception
  // type escapes and ends the run.
  try {
    auto object = Vantel::Utility::PlayerPrefUtil::Deserialize(bytes);
    if (object) (void)Vantel::Utility::PlayerPrefUtil::Serialize(*object);
  } catch (const Vantel::Utility::PlayerPrefUtil::SerializationError&) {
  }
  return 0;
}
