/*
 * Writes an atlas tree in the .NET binary serialisation format and reads it back. Reading takes
 * two passes, because a reference may name an object that comes later: NrbfReader first turns the
 * bytes into objects by id, knowing nothing of atlases, then AtlasTreeMapper follows the ids from
 * the root and checks names, kinds and ranges. Both report trouble by throwing NrbfError, which
 * Deserialize turns into an empty result and a reason. Serialize works in one pass, numbering
 * objects from a single counter and spelling out each class layout just once.
 */
#include "display/atlas/atlas_packer.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <variant>

namespace Zov::Utility::Atlas {

namespace {

// Record types, binary types and primitive types of the format.
enum NrbfRecord : uint8_t {
  // These values are the bytes in the file, so they must not be renumbered.
  kSerializedStreamHeader = 0,
  kClassWithId = 1,
  kSystemClassWithMembers = 2,
  kClassWithMembers = 3,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kBinaryObjectString = 6,
  kBinaryArray = 7,
  kMemberPrimitiveTyped = 8,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kBinaryLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySinglePrimitive = 15,
  kArraySingleObject = 16,
  kArraySingleString = 17,
};
// The reader refuses type bytes above kTypePrimitiveArray, so that one has to stay the highest.
enum NrbfBinaryType : uint8_t {
  kTypePrimitive = 0,
  kTypeString = 1,
  kTypeObject = 2,
  kTypeSystemClass = 3,
  kTypeClass = 4,
  kTypeObjectArray = 5,
  kTypeStringArray = 6,
  kTypePrimitiveArray = 7,
};
// Primitive() has no case for kPrimNull and kPrimString and refuses them as unknown.
enum NrbfPrimitive : uint8_t {
  kPrimBoolean = 1,
  kPrimByte = 2,
  kPrimChar = 3,
  kPrimDecimal = 5,
  kPrimDouble = 6,
  kPrimInt16 = 7,
  kPrimInt32 = 8,
  kPrimInt64 = 9,
  kPrimSByte = 10,
  kPrimSingle = 11,
  kPrimTimeSpan = 12,
  kPrimDateTime = 13,
  kPrimUInt16 = 14,
  kPrimUInt32 = 15,
  kPrimUInt64 = 16,
  kPrimNull = 17,
  kPrimString = 18,
};

constexpr const char* kAtlasLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Starts with its comma because it is appended straight to a type name.
constexpr const char* kCoreLibrarySuffix = ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr int32_t kAtlasLibraryId = 2;

// The type names are appended in place: joined temporaries draw g++ 12's false
// -Warray-bounds at -O2.
std::string ListOf(const std::string& itemTypeAndLibrary) {
  std::string name("System.Collections.Generic.List`1[[");
  name.append(itemTypeAndLibrary).append("]]");
  return name;
}
std::string BodyTypeAndLibrary() {
  std::string name(AtlasPacker::PackerBody::FullName);
  name.append(", ").append(kAtlasLibraryName);
  return name;
}
std::string BodyListType() { return ListOf(BodyTypeAndLibrary()); }
// The outer list's item is itself a generic type, so its full name and core library go inside the
// brackets: List`1[[List`1[[body, game library]], core library]].
std::string PageListType() {
  std::string item = BodyListType();
  item.append(kCoreLibrarySuffix);
  return ListOf(item);
}
std::string BodyArrayType() {
  std::string name(AtlasPacker::PackerBody::FullName);
  name.append("[]");
  return name;
}

// ---- writing ---------------------------------------------------------------

class NrbfWriter {
 public:
  std::string out;
  void U8(uint8_t v) { out.push_back(static_cast<char>(v)); }
  // Lowest byte first, whatever the machine's own order: 258 becomes 02 01 00 00. Shifting the
  // unsigned copy keeps negative values well defined, and -1 becomes four FF bytes.
  void I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(u >> (8 * i)));
  }
  // Sends the float's bit pattern, not its value, so the reader gets the same bits back.
  void F32(float v) {
    uint32_t u = 0;
    std::memcpy(&u, &v, 4);
    I32(static_cast<int32_t>(u));
  }
  // The length goes out seven bits at a time, lowest first, with the high bit set while more
  // follow: 300 gives AC 02. The loop tests at its end so that an empty string still writes its
  // one zero byte.
  void String(const std::string& s) {
    auto n = static_cast<uint32_t>(s.size());
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      if (n != 0) b |= 0x80;
      U8(b);
    } while (n != 0);
    out += s;
  }
  void ObjectString(int32_t id, const std::string& value) {
    U8(kBinaryObjectString);
    I32(id);
    String(value);
  }
  void Reference(int32_t id) {
    U8(kMemberReference);
    I32(id);
  }
};

// Starts a list object; the caller must follow it at once with the values of _items, _size and
// _version, in that order. While *metadataId is 0 the full layout is written and this id
// remembered; later lists of the same type only point back to that id. Lists of pages and lists of
// bodies differ in type, so each needs its own counter variable.
void WriteListHeader(NrbfWriter& w, int32_t id, const std::string& listType, int32_t* metadataId,
                     uint8_t itemsType, const std::string& itemsTypeName) {
  if (*metadataId != 0) {
    w.U8(kClassWithId);
    w.I32(id);
    w.I32(*metadataId);
    return;
  }
  *metadataId = id;
  w.U8(kSystemClassWithMembersAndTypes);
  w.I32(id);
  w.String(listType);
  w.I32(3);
  w.String("_items");
  w.String("_size");
  w.String("_version");
  w.U8(itemsType);
  w.U8(kTypePrimitive);
  w.U8(kTypePrimitive);
  // Extra type information comes after all the type bytes, in member order: a name for the item
  // array, with a library id only when it is a class of the game library, then one primitive type
  // for each of the two integers.
  w.String(itemsTypeName);
  if (itemsType == kTypeClass) w.I32(kAtlasLibraryId);
  w.U8(kPrimInt32);
  w.U8(kPrimInt32);
}

}  // namespace

// Objects are numbered in the order they are met. A tree of two pages gives the root 1, the head
// 2, its name 3, the page list 4, that list's array 5 and the pages 6 and 7; the first page's
// array is then 8 and its bodies start at 9.
std::string AtlasPacker::Serialize(const AtlasPacker& packer) {
  NrbfWriter w;
  int32_t nextId = 1;
  const int32_t rootId = nextId++;
  w.U8(kSerializedStreamHeader);
  w.I32(rootId);
  w.I32(-1);
  // Major version 1 and minor version 0, the only pair ReadAll accepts.
  w.I32(1);
  w.I32(0);
  w.U8(kBinaryLibrary);
  w.I32(kAtlasLibraryId);
  w.String(kAtlasLibraryName);

  // The root, with its head inline and its page list by reference.
  w.U8(kClassWithMembersAndTypes);
  w.I32(rootId);
  w.String(FullName);
  w.I32(2);
  w.String("Head");
  w.String("BodyBodies");
  w.U8(kTypeClass);
  w.U8(kTypeSystemClass);
  w.String(PackerHead::FullName);
  w.I32(kAtlasLibraryId);
  w.String(PageListType());
  // The library of the root class itself, which ends its layout. The page list above is a system
  // class and carries no library id.
  w.I32(kAtlasLibraryId);

  const int32_t headId = nextId++;
  w.U8(kClassWithMembersAndTypes);
  w.I32(headId);
  w.String(PackerHead::FullName);
  w.I32(2);
  w.String("HeadName");
  w.String("AtlasCount");
  w.U8(kTypeString);
  w.U8(kTypePrimitive);
  w.U8(kPrimInt32);
  w.I32(kAtlasLibraryId);
  w.ObjectString(nextId++, packer.Head.HeadName);
  // Written as the tree holds it, while the page list takes its length from BodyBodies. A count
  // above that length makes a file that Deserialize refuses.
  w.I32(packer.Head.AtlasCount);
  const int32_t pagesId = nextId++;
  w.Reference(pagesId);

  // The page list and its item array.
  const auto pageCount = static_cast<int32_t>(packer.BodyBodies.size());
  int32_t listMetadata = 0;
  int32_t bodyListMetadata = 0;
  int32_t bodyMetadata = 0;
  const int32_t pageArrayId = nextId++;
  WriteListHeader(w, pagesId, PageListType(), &listMetadata, kTypeSystemClass, BodyListType() + "[]");
  w.Reference(pageArrayId);
  // The count goes out twice, first as _size and then as _version, which the mapper does not look
  // at.
  w.I32(pageCount);
  w.I32(pageCount);

  w.U8(kBinaryArray);
  w.I32(pageArrayId);
  w.U8(0);  // single-dimensional
  w.I32(1);
  w.I32(pageCount);
  w.U8(kTypeSystemClass);
  w.String(BodyListType());
  // The ids are reserved first, because the array's elements must stand together as references
  // while the lists they name follow as records of their own.
  std::vector<int32_t> pageIds;
  for (int32_t i = 0; i < pageCount; ++i) {
    pageIds.push_back(nextId++);
    w.Reference(pageIds.back());
  }

  for (int32_t p = 0; p < pageCount; ++p) {
    const auto& bodies = packer.BodyBodies[static_cast<size_t>(p)];
    const auto count = static_cast<int32_t>(bodies.size());
    const int32_t arrayId = nextId++;
    // Shares bodyListMetadata over all pages, so only the first page spells out the list layout.
    // An empty page still writes its list and an array of length 0.
    WriteListHeader(w, pageIds[static_cast<size_t>(p)], BodyListType(), &bodyListMetadata, kTypeClass,
                    BodyArrayType());
    w.Reference(arrayId);
    w.I32(count);
    w.I32(count);

    w.U8(kBinaryArray);
    w.I32(arrayId);
    w.U8(0);
    w.I32(1);
    w.I32(count);
    w.U8(kTypeClass);
    w.String(PackerBody::FullName);
    w.I32(kAtlasLibraryId);
    std::vector<int32_t> bodyIds;
    for (int32_t i = 0; i < count; ++i) {
      bodyIds.push_back(nextId++);
      w.Reference(bodyIds.back());
    }
    for (int32_t i = 0; i < count; ++i) {
      const PackerBody& b = bodies[static_cast<size_t>(i)];
      const int32_t id = bodyIds[static_cast<size_t>(i)];
      // The first body of the whole file carries the layout, and its id becomes the metadata id
      // that each later body names, also on other pages.
      if (bodyMetadata != 0) {
        w.U8(kClassWithId);
        w.I32(id);
        w.I32(bodyMetadata);
      } else {
        bodyMetadata = id;
        w.U8(kClassWithMembersAndTypes);
        w.I32(id);
        w.String(PackerBody::FullName);
        w.I32(12);
        // These names, the type bytes below and the values written after them match by position
        // alone: one string, then eleven singles. A new field has to be added at the same place in
        // each, and in the mapper's two arrays.
        for (const char* name : {"bodyname", "rectX", "rectY", "rectWidth", "rectHeight", "emission",
                                 "specularIntensity", "power", "colorR", "colorG", "colorB", "colorA"}) {
          w.String(name);
        }
        w.U8(kTypeString);
        for (int k = 0; k < 11; ++k) w.U8(kTypePrimitive);
        for (int k = 0; k < 11; ++k) w.U8(kPrimSingle);
        w.I32(kAtlasLibraryId);
      }
      w.ObjectString(nextId++, b.bodyname);
      // Singles carry no type tag here; the layout has already told the reader what they are.
      for (float v : {b.rectX, b.rectY, b.rectWidth, b.rectHeight, b.emission, b.specularIntensity, b.power,
                      b.colorR, b.colorG, b.colorB, b.colorA}) {
        w.F32(v);
      }
    }
  }
  // ReadAll stops only at this record; without it a complete file would be refused as cut short.
  w.U8(kMessageEnd);
  return w.out;
}

// ---- reading ---------------------------------------------------------------

namespace {

// Bounds of one file's object graph.
constexpr size_t kNrbfMaxStringBytes = 1u << 20;
constexpr int32_t kNrbfMaxMembers = 256;
constexpr int kNrbfMaxInlineDepth = 32;
// Every array slot is held in memory, and a null run fills many slots with a
// few bytes. The serializer's lists are at most twice as long as their
// items, each item at least a byte: an honest file stays far below this.
constexpr size_t kNrbfMaxSlotsPerByte = 2;
// Gives small files some room: 1000 bytes allow 2 * 1000 + 4096 = 6096 slots. The fixed cap below
// takes over from 1046528 bytes on.
constexpr size_t kNrbfSpareSlots = 4096;
constexpr size_t kNrbfMaxSlots = 1u << 21;
// A body written in the file takes its class record, its name and eleven
// floats (54 bytes at the least); a tree that holds more bodies than that
// reaches them through shared references.
constexpr size_t kNrbfMinBodyBytes = 48;

struct NrbfError {
  std::string reason;
};

// One member or element as it stood in the file. A fresh value is Null, which null runs rely on.
// The double holds singles and 32-bit integers exactly; 64-bit integers beyond 2^53 are rounded.
struct NrbfValue {
  enum Kind { Null, Number, Text, Reference, Inline } kind = Null;
  double number = 0;
  std::string text;
  int32_t id = 0;  // Reference: the object id; Inline: the inline object's id
};

// The three vectors run side by side, one entry per member. Objects of one class share the layout.
struct NrbfClassLayout {
  std::string name;
  std::vector<std::string> members;
  std::vector<uint8_t> binaryTypes;
  std::vector<uint8_t> primitives;  // per member; 0 when not a primitive
};

// Only a Class object has a layout, so the kind must be checked before the layout is used.
struct NrbfObject {
  enum Kind { Class, Array, String } kind = Class;
  std::shared_ptr<const NrbfClassLayout> layout;
  std::vector<NrbfValue> values;  // class members or array elements
  std::string text;
};

// Reads one file once. It keeps only a view, so the caller's bytes must outlive it, and at_ only
// moves forward.
class NrbfReader {
 public:
  explicit NrbfReader(std::string_view bytes)
      : bytes_(bytes),
        slotBudget_(std::min(kNrbfMaxSlots, bytes.size() * kNrbfMaxSlotsPerByte + kNrbfSpareSlots)) {}

  std::map<int32_t, NrbfObject> objects;
  int32_t rootId = 0;

  // Definitions and nulls may stand at the top level, but a bare reference or number belongs to no
  // object there. Reading ends at the end record, and bytes after it are not looked at.
  void ReadAll() {
    if (U8() != kSerializedStreamHeader) throw NrbfError{"no serialisation header"};
    rootId = I32();
    I32();  // header id
    if (I32() != 1 || I32() != 0) throw NrbfError{"unknown format version"};
    for (;;) {
      const uint8_t type = U8();
      if (type == kMessageEnd) return;
      NrbfValue v = ReadRecord(type, 0);
      if (v.kind == NrbfValue::Reference || v.kind == NrbfValue::Number) throw NrbfError{"stray record at top level"};
    }
  }

 private:
  uint8_t U8() {
    if (at_ >= bytes_.size()) throw NrbfError{"file cut short"};
    return static_cast<uint8_t>(bytes_[at_++]);
  }
  // Compares with what is left instead of adding n to at_, so a huge n cannot wrap around. This
  // relies on at_ never passing the end.
  void Need(size_t n) {
    if (bytes_.size() - at_ < n) throw NrbfError{"file cut short"};
  }
  uint64_t Raw(int n) {
    Need(static_cast<size_t>(n));
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
    at_ += static_cast<size_t>(n);
    return v;
  }
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Raw(4))); }
  // Takes at most five length bytes, at shifts 0 to 28; a fifth that still announces another is
  // refused. AC 02 gives 44 + (2 << 7) = 300. Need() has to come before substr, which would
  // quietly return a shorter string at the end of the file.
  std::string String() {
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 28) throw NrbfError{"bad string length"};
      const uint8_t b = U8();
      n |= static_cast<uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (n > kNrbfMaxStringBytes) throw NrbfError{"string too long"};
    Need(n);
    std::string s(bytes_.substr(at_, n));
    at_ += n;
    return s;
  }
  // Each case must consume exactly the bytes of its type, even where the value is of little use,
  // or the records after it would be read from the wrong place.
  double Primitive(uint8_t type) {
    switch (type) {
      case kPrimBoolean:
      case kPrimByte:
        return static_cast<double>(Raw(1));
      case kPrimSByte:
        // The narrow cast brings the sign back: FF is -1, not 255.
        return static_cast<double>(static_cast<int8_t>(Raw(1)));
      case kPrimChar: {
        // One UTF-8 character: its lead byte tells its length.
        const uint8_t lead = U8();
        // A lead byte of E2 lies between E0 and F0, so two more bytes are skipped. Only the lead
        // byte is returned.
        const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        Need(static_cast<size_t>(more));
        at_ += static_cast<size_t>(more);
        return lead;
      }
      case kPrimDecimal:
        // A decimal stands in the file as text; it is read past and counts as 0.
        String();
        return 0;
      case kPrimInt16:
        return static_cast<int16_t>(Raw(2));
      case kPrimUInt16:
        return static_cast<double>(Raw(2));
      case kPrimInt32:
        return static_cast<int32_t>(Raw(4));
      case kPrimUInt32:
        return static_cast<double>(Raw(4));
      case kPrimSingle: {
        const auto u = static_cast<uint32_t>(Raw(4));
        float f = 0;
        std::memcpy(&f, &u, 4);
        return f;
      }
      case kPrimDouble: {
        const uint64_t u = Raw(8);
        double d = 0;
        std::memcpy(&d, &u, 8);
        return d;
      }
      case kPrimInt64:
        return static_cast<double>(static_cast<int64_t>(Raw(8)));
      case kPrimUInt64:
      case kPrimTimeSpan:
      case kPrimDateTime:
        return static_cast<double>(Raw(8));
      default:
        throw NrbfError{"unknown primitive type"};
    }
  }

  // Called once an object's content is complete, so nested objects enter the map before the one
  // that holds them.
  void Define(int32_t id, NrbfObject object) {
    if (!objects.emplace(id, std::move(object)).second) throw NrbfError{"object id defined twice"};
  }

  // Reads the names, then all type bytes, then the extra information of those types that have
  // some, the same order WriteListHeader writes. For a system class no library id follows, and
  // reading one would swallow the first four bytes of the values.
  std::shared_ptr<const NrbfClassLayout> ReadLayout(bool system) {
    auto layout = std::make_shared<NrbfClassLayout>();
    layout->name = String();
    const int32_t count = I32();
    if (count < 0 || count > kNrbfMaxMembers) throw NrbfError{"bad member count"};
    for (int32_t i = 0; i < count; ++i) layout->members.push_back(String());
    for (int32_t i = 0; i < count; ++i) {
      const uint8_t t = U8();
      if (t > kTypePrimitiveArray) throw NrbfError{"unknown member type"};
      layout->binaryTypes.push_back(t);
    }
    layout->primitives.assign(static_cast<size_t>(count), 0);
    for (int32_t i = 0; i < count; ++i) {
      switch (layout->binaryTypes[static_cast<size_t>(i)]) {
        case kTypePrimitive:
        case kTypePrimitiveArray:
          layout->primitives[static_cast<size_t>(i)] = U8();
          break;
        case kTypeSystemClass:
          // Declared type names are only read past; the mapper checks the class name of the object
          // actually found.
          String();
          break;
        case kTypeClass:
          String();
          I32();
          break;
        default:
          break;
      }
    }
    if (!system) I32();  // library id
    return layout;
  }

  // Gives one value per member, which Member() relies on when it uses a name's index for the
  // values. Primitives stand bare in the file, while other members are each a record of their own.
  // The object goes into the map and the caller gets just its id.
  NrbfValue ReadClassValues(int32_t id, std::shared_ptr<const NrbfClassLayout> layout, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Class;
    object.layout = layout;
    for (size_t i = 0; i < layout->members.size(); ++i) {
      if (layout->binaryTypes[i] == kTypePrimitive) {
        NrbfValue v;
        v.kind = NrbfValue::Number;
        v.number = Primitive(layout->primitives[i]);
        object.values.push_back(v);
      } else {
        const uint8_t type = U8();
        // A run would fill several members at once, but this loop takes one value for each.
        if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) throw NrbfError{"null run in a class"};
        object.values.push_back(ReadRecord(type, depth + 1));
      }
    }
    Define(id, std::move(object));
    NrbfValue v;
    v.kind = NrbfValue::Inline;
    v.id = id;
    return v;
  }

  // Elements of an array whose elements are records; null runs fill slots.
  void ReadElementRecords(NrbfObject& array, int32_t length, int depth) {
    while (static_cast<int32_t>(array.values.size()) < length) {
      const uint8_t type = U8();
      if (type == kObjectNullMultiple256 || type == kObjectNullMultiple) {
        const int32_t run = type == kObjectNullMultiple256 ? U8() : I32();
        // With 3 of 8 slots filled a run of 5 fits and one of 6 is refused. Testing against the
        // remainder also keeps the array from outgrowing its declared length.
        if (run < 0 || run > length - static_cast<int32_t>(array.values.size())) throw NrbfError{"bad null run"};
        // The new slots are default values, and so Null.
        array.values.resize(array.values.size() + static_cast<size_t>(run));
      } else {
        array.values.push_back(ReadRecord(type, depth + 1));
      }
    }
  }

  int32_t ReadLength() {
    const int32_t length = I32();
    // Every element takes at least one byte, or a null run covers it: a
    // length beyond what is left (times 256) cannot be honest.
    if (length < 0 || static_cast<uint64_t>(length) > (bytes_.size() - at_ + 1) * 256) {
      throw NrbfError{"bad array length"};
    }
    // Counted before any slot is made: the array is filled up to its length.
    slots_ += static_cast<size_t>(length);
    // slots_ adds up over all arrays of the file, so many middling arrays are stopped just like a
    // single huge one.
    if (slots_ > slotBudget_) throw NrbfError{"arrays longer than the file can hold"};
    return length;
  }

  NrbfValue ReadRecord(uint8_t type, int depth) {  // NOLINT(misc-no-recursion): bounded by depth
    if (depth > kNrbfMaxInlineDepth) throw NrbfError{"objects nested too deeply"};
    // A record takes at least its type byte, so there cannot be more records than bytes.
    if (++records_ > bytes_.size()) throw NrbfError{"too many records"};
    NrbfValue v;
    switch (type) {
      case kBinaryLibrary:
        // Library records precede the object that first names them.
        while (type == kBinaryLibrary) {
          I32();
          String();
          type = U8();
          if (++records_ > bytes_.size()) throw NrbfError{"too many records"};
        }
        // The loop has passed all the library records, so this calls itself only once and the
        // depth need not grow.
        return ReadRecord(type, depth);
      case kClassWithMembersAndTypes:
      case kSystemClassWithMembersAndTypes: {
        const int32_t id = I32();
        auto layout = ReadLayout(type == kSystemClassWithMembersAndTypes);
        // Stored before the values are read, since an object nested in them may already refer to
        // this layout.
        layouts_[id] = layout;
        return ReadClassValues(id, layout, depth);
      }
      case kClassWithId: {
        const int32_t id = I32();
        // The metadata id is the object id of an earlier object that carried the full layout.
        auto it = layouts_.find(I32());
        if (it == layouts_.end()) throw NrbfError{"class refers to unknown metadata"};
        return ReadClassValues(id, it->second, depth);
      }
      case kClassWithMembers:
      case kSystemClassWithMembers:
        throw NrbfError{"classes without member types are not read"};
      case kBinaryObjectString: {
        const int32_t id = I32();
        NrbfObject object;
        object.kind = NrbfObject::String;
        object.text = String();
        v.kind = NrbfValue::Text;
        // The text goes both to the holder and into the map, so later references to the same
        // string find it by id.
        v.text = object.text;
        Define(id, std::move(object));
        return v;
      }
      case kMemberPrimitiveTyped:
        v.kind = NrbfValue::Number;
        v.number = Primitive(U8());
        return v;
      case kMemberReference:
        v.kind = NrbfValue::Reference;
        v.id = I32();
        return v;
      case kObjectNull:
        // Still the default value, which is Null.
        return v;
      case kBinaryArray: {
        const int32_t id = I32();
        const uint8_t shape = U8();
        const int32_t rank = I32();
        if (shape != 0 || rank != 1) throw NrbfError{"only single-dimensional arrays are read"};
        const int32_t length = ReadLength();
        const uint8_t elementType = U8();
        uint8_t primitive = 0;
        if (elementType == kTypePrimitive || elementType == kTypePrimitiveArray) primitive = U8();
        if (elementType == kTypeSystemClass) String();
        if (elementType == kTypeClass) {
          String();
          I32();
        }
        if (elementType > kTypePrimitiveArray) throw NrbfError{"unknown element type"};
        NrbfObject array;
        array.kind = NrbfObject::Array;
        // Only plain primitives stand bare. An array of primitive arrays holds a record for each
        // element, although it names a primitive type as well.
        if (elementType == kTypePrimitive) {
          ReadPrimitives(array, length, primitive);
        } else {
          ReadElementRecords(array, length, depth);
        }
        Define(id, std::move(array));
        v.kind = NrbfValue::Inline;
        v.id = id;
        return v;
      }
      case kArraySinglePrimitive:
      case kArraySingleObject:
      case kArraySingleString: {
        const int32_t id = I32();
        const int32_t length = ReadLength();
        NrbfObject array;
        array.kind = NrbfObject::Array;
        if (type == kArraySinglePrimitive) {
          // Here the primitive type follows the length, whereas a kBinaryArray gives it before its
          // elements along with the element type.
          ReadPrimitives(array, length, U8());
        } else {
          ReadElementRecords(array, length, depth);
        }
        Define(id, std::move(array));
        v.kind = NrbfValue::Inline;
        v.id = id;
        return v;
      }
      default:
        throw NrbfError{"unknown record type"};
    }
  }

  // ReadLength has already charged the slots, and each primitive takes at least a byte, so a false
  // length ends in a cut-short error.
  void ReadPrimitives(NrbfObject& array, int32_t length, uint8_t primitive) {
    for (int32_t i = 0; i < length; ++i) {
      NrbfValue e;
      e.kind = NrbfValue::Number;
      e.number = Primitive(primitive);
      array.values.push_back(e);
    }
  }

  std::string_view bytes_;
  size_t at_ = 0;
  size_t records_ = 0;
  size_t slots_ = 0;
  const size_t slotBudget_;
  std::map<int32_t, std::shared_ptr<const NrbfClassLayout>> layouts_;
};

// Walks the object graph into the tree; every step checks what it finds.
class AtlasTreeMapper {
 public:
  // Keeps a reference to the reader's map, so the reader must outlive it. A file of 4800 bytes may
  // yield 100 bodies.
  AtlasTreeMapper(const std::map<int32_t, NrbfObject>& objects, size_t fileBytes)
      : objects_(objects), bodyBudget_(fileBytes / kNrbfMinBodyBytes) {}

  // Inline and referenced objects are both found by id, so it makes no difference where in the
  // file an object stood. An unknown id and an object of another kind are both reported as
  // missing.
  const NrbfObject& Object(const NrbfValue& v, NrbfObject::Kind kind, const char* what) const {
    if (v.kind != NrbfValue::Reference && v.kind != NrbfValue::Inline) throw NrbfError{std::string(what) + " missing"};
    auto it = objects_.find(v.id);
    if (it == objects_.end() || it->second.kind != kind) throw NrbfError{std::string(what) + " missing"};
    return it->second;
  }

  const NrbfObject& Class(const NrbfValue& v, const std::string& name, const char* what) const {
    const NrbfObject& object = Object(v, NrbfObject::Class, what);
    if (object.layout->name != name) throw NrbfError{std::string(what) + " is a " + object.layout->name};
    return object;
  }

  // Members are found by name, so a file may list them in another order than Serialize does.
  static const NrbfValue& Member(const NrbfObject& object, const char* member) {
    const auto& names = object.layout->members;
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == member) return object.values[i];
    }
    throw NrbfError{std::string("member ") + member + " missing from " + object.layout->name};
  }

  // A null string becomes an empty one. A string used earlier in the file may come as a reference,
  // hence the lookup.
  std::string Text(const NrbfValue& v) const {
    if (v.kind == NrbfValue::Null) return {};
    if (v.kind == NrbfValue::Text) return v.text;
    return Object(v, NrbfObject::String, "string").text;
  }

  static double Number(const NrbfValue& v, const char* what) {
    if (v.kind != NrbfValue::Number) throw NrbfError{std::string(what) + " is no number"};
    return v.number;
  }

  // A count or index: a whole number of 32 bits.
  static int32_t Count(const NrbfValue& v, const char* what) {
    const double n = Number(v, what);
    // The range is tested before the cast because converting a double that does not fit an int32_t
    // is undefined.
    if (!std::isfinite(n) || n < INT32_MIN || n > INT32_MAX) throw NrbfError{std::string(what) + " out of range"};
    return static_cast<int32_t>(n);
  }

  static float Single(const NrbfValue& v, const char* what) {
    const double n = Number(v, what);
    // Infinities and NaN pass through as floats; only a finite double too large for a float is
    // refused.
    if (std::isfinite(n) && std::fabs(n) > FLT_MAX) throw NrbfError{std::string(what) + " out of range"};
    return static_cast<float>(n);
  }

  // The first `_size` entries of a generic list's item array.
  std::vector<const NrbfValue*> ListItems(const NrbfObject& list) const {
    // Tests only the start of the name, so a list of any item type passes here; the items are
    // checked where they are used.
    if (list.layout->name.rfind("System.Collections.Generic.List`1", 0) != 0) {
      throw NrbfError{"a list expected, found " + list.layout->name};
    }
    std::vector<const NrbfValue*> items;
    const int32_t size = Count(Member(list, "_size"), "list size");
    const NrbfValue& itemsValue = Member(list, "_items");
    if (itemsValue.kind == NrbfValue::Null) {
      if (size != 0) throw NrbfError{"list count beyond its items"};
      return items;
    }
    const NrbfObject& array = Object(itemsValue, NrbfObject::Array, "list items");
    if (size < 0 || static_cast<size_t>(size) > array.values.size()) throw NrbfError{"list count beyond its items"};
    // The array may be longer than the list: with _size 5 and 8 slots the last three are spare and
    // left out. The pointers lead into the object map and hold as long as it is unchanged.
    for (size_t i = 0; i < static_cast<size_t>(size); ++i) items.push_back(&array.values[i]);
    return items;
  }

  // Starts from a made-up reference to the root, so the root gets the same checks as any other
  // object.
  AtlasPacker Map(int32_t rootId) const {
    NrbfValue root;
    root.kind = NrbfValue::Reference;
    root.id = rootId;
    const NrbfObject& packer = Class(root, AtlasPacker::FullName, "root");
    AtlasPacker tree;
    const NrbfObject& head = Class(Member(packer, "Head"), AtlasPacker::PackerHead::FullName, "head");
    tree.Head.HeadName = Text(Member(head, "HeadName"));
    tree.Head.AtlasCount = Count(Member(head, "AtlasCount"), "AtlasCount");
    const NrbfValue& pagesValue = Member(packer, "BodyBodies");
    size_t bodyCount = 0;
    if (pagesValue.kind != NrbfValue::Null) {
      const auto pages = ListItems(Object(pagesValue, NrbfObject::Class, "page list"));
      if (pages.size() > static_cast<size_t>(AtlasPacker::kMaxPages)) throw NrbfError{"too many pages"};
      for (const NrbfValue* page : pages) {
        std::vector<AtlasPacker::PackerBody> bodies;
        // A null page still adds an empty entry below, because a page is known by its index and
        // the later ones must not move up. Null bodies can be dropped, as they are found by name.
        if (page->kind != NrbfValue::Null) {
          for (const NrbfValue* bodyValue : ListItems(Object(*page, NrbfObject::Class, "page"))) {
            if (bodyValue->kind == NrbfValue::Null) continue;
            // Counted over all pages, since several pages may refer to the same list and copy its
            // bodies each time.
            if (++bodyCount > bodyBudget_) throw NrbfError{"more bodies than the file holds"};
            const NrbfObject& body = Class(*bodyValue, AtlasPacker::PackerBody::FullName, "body");
            AtlasPacker::PackerBody b;
            b.bodyname = Text(Member(body, "bodyname"));
            float* fields[] = {&b.rectX,    &b.rectY,  &b.rectWidth, &b.rectHeight, &b.emission, &b.specularIntensity,
                               &b.power,    &b.colorR, &b.colorG,    &b.colorB,     &b.colorA};
            const char* names[] = {"rectX",    "rectY",  "rectWidth", "rectHeight", "emission", "specularIntensity",
                                   "power",    "colorR", "colorG",    "colorB",     "colorA"};
            // Pairs the two arrays by index, so their order must stay the same.
            for (size_t k = 0; k < 11; ++k) *fields[k] = Single(Member(body, names[k]), names[k]);
            bodies.push_back(std::move(b));
          }
        }
        tree.BodyBodies.push_back(std::move(bodies));
      }
    }
    if (tree.Head.AtlasCount > AtlasPacker::kMaxPages) throw NrbfError{"too many pages"};
    // With three pages a count of 3 passes and 4 is refused. A smaller count is accepted, and
    // AtlasBase::Init then loads only that many pages.
    if (tree.Head.AtlasCount > static_cast<int32_t>(tree.BodyBodies.size())) {
      throw NrbfError{"AtlasCount beyond the pages the file holds"};
    }
    return tree;
  }

 private:
  const std::map<int32_t, NrbfObject>& objects_;
  const size_t bodyBudget_;
};

}  // namespace

// The size is checked before anything is parsed. Only NrbfError is caught, so a failed allocation
// still reaches the caller. The error text is written on failure alone and may be null when the
// caller does not want it.
std::optional<AtlasPacker> AtlasPacker::Deserialize(std::string_view bytes, std::string* error) {
  try {
    if (bytes.size() > kMaxFileBytes) throw NrbfError{"file too large"};
    NrbfReader reader(bytes);
    reader.ReadAll();
    return AtlasTreeMapper(reader.objects, bytes.size()).Map(reader.rootId);
  } catch (const NrbfError& e) {
    if (error != nullptr) *error = e.reason;
    return std::nullopt;
  }
}

}  // namespace Zov::Utility::Atlas
