#pragma once
// A read-only JSON tree for code that walks parsed JSON itself (the table
// loader, the web envelope). The tree follows the game's reading rules:
// - object members keep document order; a key that appears twice counts once,
//   at its first position, with its last value;
// - a number written without a decimal point is a signed 64-bit integer, and 0
//   when its text is not a valid one (an exponent, too many digits); a number
//   with a decimal point is a double;
// - input is bounded: at most JsonDocument::kMaxBytes bytes and kMaxDepth levels.
// Values borrow from their document: they are valid while the document lives
// and has not parsed another text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zov::X {

enum class JsonKind { Null, Bool, Int64, Double, String, Array, Object };

struct JsonMember;
struct JsonReadMember;

class JsonValue {
 public:
  JsonValue() = default;  // a null not attached to any document

  JsonKind Kind() const;
  bool IsNull() const { return Kind() == JsonKind::Null; }
  bool IsObject() const { return Kind() == JsonKind::Object; }
  bool IsArray() const { return Kind() == JsonKind::Array; }
  bool IsString() const { return Kind() == JsonKind::String; }
  bool IsNumber() const { return Kind() == JsonKind::Int64 || Kind() == JsonKind::Double; }

  // The value when it is of that kind, else false / 0 / the empty text.
  bool GetBool() const;
  int64_t GetInt64() const;
  double GetDouble() const;  // an Int64 is widened
  std::string_view GetString() const;

  // Arrays: the elements in order. Objects: the members (duplicate keys counted once).
  size_t Size() const;
  std::vector<JsonValue> Elements() const;
  // The same into `out` (cleared first): a reused list allocates nothing once
  // grown, for readers that walk many arrays (the table loader).
  void Elements(std::vector<JsonValue>& out) const;
  std::vector<JsonMember> Members() const;
  // Objects: the value under key (the last one when repeated); none otherwise.
  std::optional<JsonValue> Find(std::string_view key) const;
  // Objects: calls visit(context, key, value) for each member in document
  // order, a repeated key each time it appears (Members() counts it once).
  // Allocates nothing: for readers that walk many objects (the table loader).
  using MemberVisitor = void (*)(void* context, std::string_view key, const JsonValue& value);
  void VisitMembers(MemberVisitor visit, void* context) const;
  // Objects: every member as VisitMembers sees it, with its kind and scalar
  // value read once, into `out` (cleared first; a reused list allocates
  // nothing once grown). Anything else leaves `out` empty. For readers that
  // fill many rows: one call per object instead of one per member and value.
  void ReadMembers(std::vector<JsonReadMember>& out) const;

  // The value written back as compact JSON text.
  std::string ToJsonText() const;

 private:
  friend struct JsonValueAccess;
  alignas(8) unsigned char element_[16] = {};
  bool attached_ = false;
};

struct JsonMember {
  std::string_view key;
  JsonValue value;
};

// A member read by JsonValue::ReadMembers: what the getters of its value give.
struct JsonReadMember {
  std::string_view key;
  JsonKind kind = JsonKind::Null;
  bool boolean = false;   // GetBool()
  int64_t integer = 0;    // GetInt64()
  double number = 0.0;    // GetDouble(): an Int64 widened
  std::string_view text;  // GetString()
  JsonValue value;        // the value itself (for arrays and objects)
};

class JsonDocument {
 public:
  static constexpr size_t kMaxBytes = 64u << 20;
  static constexpr size_t kMaxDepth = 128;
  // Bytes the parser reads past a text's end. A text whose memory goes on for
  // at least this many readable bytes is parsed where it is; any other is
  // copied into padded memory first.
  static constexpr size_t kPadding = 64;

  JsonDocument();
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  // Parses `text`; false (with Error() set and Root() null) when it is not one
  // well-formed JSON value within the bounds. `room`: how many bytes after the
  // text's end may be read (never written), e.g. a std::string's spare
  // capacity; with kPadding or more the text is not copied.
  bool Parse(std::string_view text, size_t room = 0);
  JsonValue Root() const;
  const std::string& Error() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Zov::X
