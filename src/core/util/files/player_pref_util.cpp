#include "core/util/files/player_pref_util.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/util/files/base64.h"
#include "platform/engine/player_prefs.h"

namespace Vantel::Utility {
namespace {

using Zov::X::FieldInfo;
using Zov::X::RecordInfo;
using Zov::X::TypeKind;
using Zov::X::TypeOps;
using Zov::X::XObject;
using Error = PlayerPrefUtil::SerializationError;

constexpr char kMagic[] = "ZPO1";
constexpr int kMaxDepth = 64;

enum Tag : uint8_t { kNull = 0, kBool, kInt, kUInt, kFloat, kDouble, kString, kList, kMap, kRecord };

// ---- writing ----

class Writer {
 public:
  std::string out = kMagic;

  void Varint(uint64_t v) {
    while (v >= 0x80) {
      out += static_cast<char>((v & 0x7f) | 0x80);
      v >>= 7;
    }
    out += static_cast<char>(v);
  }
  void Text(std::string_view s) {
    Varint(s.size());
    out.append(s.data(), s.size());
  }
  template <typename T>
  void Raw(T v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));  // little-endian hosts only, as every target is
    out.append(b, sizeof(T));
  }

  void Record(const XObject& object, int depth) {
    if (depth > kMaxDepth) throw Error("record nesting too deep to store");
    const RecordInfo& info = object.GetRecordInfo();
    out += static_cast<char>(kRecord);
    Text(info.FullName());
    Varint(info.Fields().size());
    for (const FieldInfo& f : info.Fields()) {
      Text(f.Name());
      Value(f.Type(), f.Get(object), depth + 1);
    }
  }

  void Value(const TypeOps& t, const void* v, int depth) {
    switch (t.kind) {
      case TypeKind::Bool:
        out += static_cast<char>(kBool);
        out += static_cast<char>(*static_cast<const bool*>(v) ? 1 : 0);
        return;
      case TypeKind::Int8: return Signed(*static_cast<const int8_t*>(v));
      case TypeKind::Int16: return Signed(*static_cast<const int16_t*>(v));
      case TypeKind::Int32: return Signed(*static_cast<const int32_t*>(v));
      case TypeKind::Int64: return Signed(*static_cast<const int64_t*>(v));
      case TypeKind::UInt8: return Unsigned(*static_cast<const uint8_t*>(v));
      case TypeKind::UInt16: return Unsigned(*static_cast<const uint16_t*>(v));
      case TypeKind::UInt32: return Unsigned(*static_cast<const uint32_t*>(v));
      case TypeKind::UInt64: return Unsigned(*static_cast<const uint64_t*>(v));
      case TypeKind::Float:
        out += static_cast<char>(kFloat);
        return Raw(*static_cast<const float*>(v));
      case TypeKind::Double:
        out += static_cast<char>(kDouble);
        return Raw(*static_cast<const double*>(v));
      case TypeKind::String:
        out += static_cast<char>(kString);
        return Text(*static_cast<const std::string*>(v));
      case TypeKind::Text:
        out += static_cast<char>(kString);
        return Text(t.text_view(v));
      case TypeKind::Enum: return Value(*t.inner, v, depth);
      case TypeKind::Record: return Record(*t.as_object(const_cast<void*>(v)), depth);
      case TypeKind::RecordPtr: {
        const XObject* p = t.ptr_get(v);
        if (!p) {
          out += static_cast<char>(kNull);
          return;
        }
        return Record(*p, depth);
      }
      case TypeKind::List: {
        out += static_cast<char>(kList);
        const size_t n = t.size(v);
        Varint(n);
        for (size_t i = 0; i < n; ++i) Value(*t.inner, t.at(v, i), depth + 1);
        return;
      }
      case TypeKind::Map: {
        if (t.key->kind != TypeKind::String) throw Error("dictionaries with integer keys cannot be stored");
        out += static_cast<char>(kMap);
        Varint(t.size(v));
        struct Ctx {
          Writer* w;
          const TypeOps* t;
          int depth;
        } ctx{this, &t, depth};
        t.for_each(
            v,
            [](const void* key, const void* value, void* c) {
              auto* x = static_cast<Ctx*>(c);
              x->w->Value(*x->t->key, key, x->depth + 1);
              x->w->Value(*x->t->inner, value, x->depth + 1);
            },
            &ctx);
        return;
      }
      case TypeKind::Optional:
        if (!t.has_value(v)) {
          out += static_cast<char>(kNull);
          return;
        }
        return Value(*t.inner, t.value(v), depth);
    }
  }

  void Signed(int64_t v) {
    out += static_cast<char>(kInt);
    Varint((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63));
  }
  void Unsigned(uint64_t v) {
    out += static_cast<char>(kUInt);
    Varint(v);
  }
};

// ---- reading: every length and count is checked against the bytes left ----

class Reader {
 public:
  explicit Reader(std::string_view bytes) : in_(bytes) {}

  void Magic() {
    if (in_.substr(0, 4) != std::string_view(kMagic, 4)) throw Error("not a stored record");
    pos_ = 4;
  }
  void End() const {
    if (pos_ != in_.size()) throw Error("bytes after the stored record");
  }

  uint8_t Byte() {
    if (pos_ >= in_.size()) throw Error("stored record is cut short");
    return static_cast<uint8_t>(in_[pos_++]);
  }
  uint64_t Varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = Byte();
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    throw Error("bad number in stored record");
  }
  // A count of items, each at least one byte long.
  size_t Count() {
    const uint64_t n = Varint();
    if (n > in_.size() - pos_) throw Error("bad count in stored record");
    return static_cast<size_t>(n);
  }
  std::string_view Text() {
    const size_t n = Count();
    std::string_view s = in_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  template <typename T>
  T Raw() {
    if (in_.size() - pos_ < sizeof(T)) throw Error("stored record is cut short");
    T v;
    std::memcpy(&v, in_.data() + pos_, sizeof(T));
    pos_ += sizeof(T);
    return v;
  }

  // A whole record whose class the bytes name.
  std::shared_ptr<XObject> NewRecord(const RecordInfo* declared, int depth) {
    const std::string name(Text());
    const RecordInfo* info = Zov::X::FindRecord(name);
    if (!info) throw Error("unknown record type " + name.substr(0, 200));
    if (declared && !info->IsA(*declared)) throw Error("stored record " + name + " is not a " +
                                                       std::string(declared->FullName()));
    auto object = info->Create();
    if (!object) throw Error("stored record type " + name + " is abstract");
    Fields(*object, depth);
    return object;
  }

  void Fields(XObject& object, int depth) {
    if (depth > kMaxDepth) throw Error("stored record nested too deep");
    const RecordInfo& info = object.GetRecordInfo();
    const size_t n = Count();
    for (size_t i = 0; i < n; ++i) {
      const std::string_view name = Text();
      const FieldInfo* f = info.FindField(name);
      if (f) {
        Value(f->Type(), f->Get(object), depth + 1);
      } else {
        Skip(Byte(), depth + 1);
      }
    }
  }

  void Value(const TypeOps& t, void* v, int depth) {
    if (depth > kMaxDepth) throw Error("stored record nested too deep");
    const uint8_t tag = Byte();
    switch (t.kind) {
      case TypeKind::Bool:
        Expect(tag, kBool);
        *static_cast<bool*>(v) = Byte() != 0;
        return;
      case TypeKind::Int8: return Integer<int8_t>(tag, v);
      case TypeKind::Int16: return Integer<int16_t>(tag, v);
      case TypeKind::Int32: return Integer<int32_t>(tag, v);
      case TypeKind::Int64: return Integer<int64_t>(tag, v);
      case TypeKind::UInt8: return Integer<uint8_t>(tag, v);
      case TypeKind::UInt16: return Integer<uint16_t>(tag, v);
      case TypeKind::UInt32: return Integer<uint32_t>(tag, v);
      case TypeKind::UInt64: return Integer<uint64_t>(tag, v);
      case TypeKind::Float:
        if (tag == kFloat) *static_cast<float*>(v) = Raw<float>();
        else if (tag == kDouble) *static_cast<float*>(v) = static_cast<float>(Raw<double>());
        else Mismatch();
        return;
      case TypeKind::Double:
        if (tag == kDouble) *static_cast<double*>(v) = Raw<double>();
        else if (tag == kFloat) *static_cast<double*>(v) = Raw<float>();
        else Mismatch();
        return;
      case TypeKind::String:
        Expect(tag, kString);
        *static_cast<std::string*>(v) = std::string(Text());
        return;
      case TypeKind::Text:
        Expect(tag, kString);
        t.text_assign(v, Text());
        return;
      case TypeKind::Enum:
        --pos_;  // the inner integer reads the tag again
        return Value(*t.inner, v, depth);
      case TypeKind::Record: {
        Expect(tag, kRecord);
        Text();  // a record held by value is always its declared class
        t.reset(v);
        Fields(*t.as_object(v), depth);
        return;
      }
      case TypeKind::RecordPtr: {
        if (tag == kNull) {
          t.reset(v);
          return;
        }
        Expect(tag, kRecord);
        auto object = NewRecord(&t.record(), depth);
        if (!t.ptr_set(v, std::move(object))) Mismatch();
        return;
      }
      case TypeKind::List: {
        Expect(tag, kList);
        t.reset(v);
        const size_t n = Count();
        for (size_t i = 0; i < n; ++i) Value(*t.inner, t.emplace_back(v), depth + 1);
        return;
      }
      case TypeKind::Map: {
        Expect(tag, kMap);
        if (!t.try_emplace) throw Error("dictionaries with integer keys cannot be read");
        t.reset(v);
        const size_t n = Count();
        for (size_t i = 0; i < n; ++i) {
          std::string key;
          Value(*t.key, &key, depth + 1);
          bool inserted = false;
          void* slot = t.try_emplace(v, key, &inserted);
          Value(*t.inner, slot, depth + 1);
        }
        return;
      }
      case TypeKind::Optional:
        if (tag == kNull) {
          t.reset(v);
          return;
        }
        --pos_;
        return Value(*t.inner, t.emplace(v), depth);
    }
  }

  // Steps over a value of a field the class no longer has.
  void Skip(uint8_t tag, int depth) {
    if (depth > kMaxDepth) throw Error("stored record nested too deep");
    switch (tag) {
      case kNull: return;
      case kBool: Byte(); return;
      case kInt:
      case kUInt: Varint(); return;
      case kFloat: Raw<float>(); return;
      case kDouble: Raw<double>(); return;
      case kString: Text(); return;
      case kList: {
        const size_t n = Count();
        for (size_t i = 0; i < n; ++i) Skip(Byte(), depth + 1);
        return;
      }
      case kMap: {
        const size_t n = Count();
        for (size_t i = 0; i < n; ++i) {
          Skip(Byte(), depth + 1);
          Skip(Byte(), depth + 1);
        }
        return;
      }
      case kRecord: {
        Text();
        const size_t n = Count();
        for (size_t i = 0; i < n; ++i) {
          Text();
          Skip(Byte(), depth + 1);
        }
        return;
      }
      default: throw Error("bad value tag in stored record");
    }
  }

 private:
  [[noreturn]] static void Mismatch() { throw Error("stored value does not fit its field"); }
  static void Expect(uint8_t tag, Tag want) {
    if (tag != want) Mismatch();
  }

  template <typename T>
  void Integer(uint8_t tag, void* v) {
    if (tag == kInt) {
      const uint64_t z = Varint();
      const int64_t x = static_cast<int64_t>(z >> 1) ^ -static_cast<int64_t>(z & 1);
      if constexpr (std::is_signed_v<T>) {
        if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max()) Mismatch();
      } else {
        if (x < 0 || static_cast<uint64_t>(x) > std::numeric_limits<T>::max()) Mismatch();
      }
      *static_cast<T*>(v) = static_cast<T>(x);
    } else if (tag == kUInt) {
      const uint64_t x = Varint();
      if (x > static_cast<uint64_t>(std::numeric_limits<T>::max())) Mismatch();
      *static_cast<T*>(v) = static_cast<T>(x);
    } else {
      Mismatch();
    }
  }

  std::string_view in_;
  size_t pos_ = 0;
};

}  // namespace

std::string PlayerPrefUtil::Serialize(const XObject& object) {
  Writer w;
  w.Record(object, 0);
  return std::move(w.out);
}

std::shared_ptr<XObject> PlayerPrefUtil::Deserialize(const std::string& bytes) {
  Reader r(bytes);
  r.Magic();
  if (r.Byte() != kRecord) throw Error("stored value is not a record");
  auto object = r.NewRecord(nullptr, 0);
  r.End();
  return object;
}

void PlayerPrefUtil::SaveObjectToPlayerPref(const std::string& prefKey, const XObject& serializableObject) {
  Engine::PlayerPrefs::SetString(prefKey, Zov::Utility::Base64::Encode(Serialize(serializableObject)));
}

std::shared_ptr<XObject> PlayerPrefUtil::LoadObjectFromPlayerPref(const std::string& prefKey) {
  const std::string text = Engine::PlayerPrefs::GetString(prefKey, std::string());
  if (text.empty()) return nullptr;
  return Deserialize(Zov::Utility::Base64::DecodeOrThrow(text));
}

}  // namespace Vantel::Utility
