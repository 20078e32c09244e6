#include "core/x/x_json_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "core/util/debug/debug.h"
#include "core/x/field_table.h"
#include "core/x/json_dom_detail.h"

namespace Zov::X::detail {

namespace dom = simdjson::dom;

namespace {

// One parser per thread, reused; a read that starts while another is under way
// on the same thread (an activator reading JSON of its own) gets a fresh one.
struct SharedParser {
  dom::parser parser;
  bool busy = false;
  SharedParser() { ConfigureParser(parser); }
};

class ParserLease {
 public:
  // In line: every read of a record or list takes one.
  [[gnu::always_inline]] ParserLease() {
    static thread_local SharedParser shared;
    if (!shared.busy) {
      shared.busy = true;
      shared_ = &shared;
      parser_ = &shared.parser;
    } else {
      own_ = std::make_unique<dom::parser>();
      ConfigureParser(*own_);
      parser_ = own_.get();
    }
  }
  [[gnu::always_inline]] ~ParserLease() {
    if (!shared_) return;
    // Give back the memory of an unusually large text.
    if (shared_->parser.capacity() > kKeptCapacity) ConfigureParser(shared_->parser);
    shared_->busy = false;
  }
  ParserLease(const ParserLease&) = delete;
  ParserLease& operator=(const ParserLease&) = delete;

  dom::parser& Parser() { return *parser_; }

 private:
  static constexpr size_t kKeptCapacity = 4u << 20;
  SharedParser* shared_ = nullptr;
  std::unique_ptr<dom::parser> own_;
  dom::parser* parser_ = nullptr;
};

using Json = nlohmann::ordered_json;

constexpr int kMaxWriteDepth = 256;

template <typename T>
T Load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

Json WriteScalar(TypeKind kind, const void* p) {
  switch (kind) {
    case TypeKind::Bool: return Load<bool>(p);
    case TypeKind::Int8: return Load<int8_t>(p);
    case TypeKind::UInt8: return Load<uint8_t>(p);
    case TypeKind::Int16: return Load<int16_t>(p);
    case TypeKind::UInt16: return Load<uint16_t>(p);
    case TypeKind::Int32: return Load<int32_t>(p);
    case TypeKind::UInt32: return Load<uint32_t>(p);
    case TypeKind::Int64: return Load<int64_t>(p);
    case TypeKind::UInt64: return Load<uint64_t>(p);
    case TypeKind::Float: {
      // The shortest text of the float, read as a double: 0.1f writes 0.1.
      float f = Load<float>(p);
      if (!std::isfinite(f)) return nullptr;
      char buf[32];
      auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
      double d = 0.0;
      std::from_chars(buf, end, d);
      return d;
    }
    case TypeKind::Double: {
      double d = Load<double>(p);
      if (!std::isfinite(d)) return nullptr;
      return d;
    }
    case TypeKind::String: return *static_cast<const std::string*>(p);
    default: return nullptr;
  }
}

std::string KeyText(const TypeOps& key, const void* p) {
  if (key.kind == TypeKind::String) return *static_cast<const std::string*>(p);
  return WriteScalar(key.kind, p).dump();
}

// The tree writer: builds the document in nlohmann-json and dumps it. Used for
// records that list a wire name twice (the tree keeps the first position and
// the last value); everything else goes through TextWriter below, which writes
// the same text straight into one string.
class Writer {
 public:
  explicit Writer(int depth = 0) : depth_(depth) {}

  Json Write(const TypeOps& type, const void* p, uint32_t options = kNoFieldOption) {
    switch (type.kind) {
      case TypeKind::Enum: return WriteScalar(type.inner->kind, p);
      case TypeKind::Record: return WriteRecord(*type.as_object(const_cast<void*>(p)));
      case TypeKind::RecordPtr: {
        const XObject* object = type.ptr_get(p);
        return object ? WriteRecord(*object) : Json(nullptr);
      }
      case TypeKind::Optional: return type.has_value(p) ? Write(*type.inner, type.value(p)) : Json(nullptr);
      case TypeKind::Text: return Json(std::string(type.text_view(p)));
      case TypeKind::List: {
        size_t size = type.size(p);
        if (size == 0 && (options & kNullCollection)) return nullptr;
        if (!Enter()) return nullptr;
        Json array = Json::array();
        for (size_t i = 0; i < size; ++i) array.push_back(Write(*type.inner, type.at(p, i)));
        --depth_;
        return array;
      }
      case TypeKind::Map: {
        if (type.size(p) == 0 && (options & kNullCollection)) return nullptr;
        if (!Enter()) return nullptr;
        Json object = Json::object();
        struct Context {
          Writer* writer;
          const TypeOps* type;
          Json* object;
        } context{this, &type, &object};
        type.for_each(
            p,
            [](const void* key, const void* value, void* ctx) {
              auto* c = static_cast<Context*>(ctx);
              (*c->object)[KeyText(*c->type->key, key)] = c->writer->Write(*c->type->inner, value);
            },
            &context);
        --depth_;
        return object;
      }
      default: return WriteScalar(type.kind, p);
    }
  }

  Json WriteRecord(const XObject& object) {
    if (!Enter()) return nullptr;
    Json json = Json::object();
    for (const FieldInfo& field : object.GetRecordInfo().Fields()) {
      json[std::string(field.Name())] = Write(field.Type(), field.Get(object), field.Options());
    }
    --depth_;
    return json;
  }

  bool TooDeep() const { return too_deep_; }

 private:
  // A chain of records deeper than any real one (a cycle of pointers) is cut
  // with a null rather than overflowing the stack.
  bool Enter() {
    if (depth_ >= kMaxWriteDepth) {
      too_deep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }

  int depth_ = 0;
  bool too_deep_ = false;
};

// Whether a record class lists some wire name twice (remembered per class).
bool HasRepeatedNames(const RecordInfo& info) {
  thread_local const RecordInfo* last = nullptr;
  thread_local bool lastRepeats = false;
  if (&info == last) return lastRepeats;
  thread_local std::unordered_map<const RecordInfo*, bool> known;
  auto [it, inserted] = known.try_emplace(&info, false);
  if (inserted) {
    const auto& fields = info.Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
      if (info.FieldIndex(fields[i].Name()) != static_cast<int>(i)) {
        it->second = true;
        break;
      }
    }
  }
  last = &info;
  lastRepeats = it->second;
  return lastRepeats;
}

// Where the text writer puts its characters: a block it writes into through a
// pointer, checked for room once per piece rather than once per character,
// and grown by doubling. The block is the thread's own, kept between writes
// (a big one is given back), so writing a record allocates only the string
// it answers, of its exact length.
class TextOut {
 public:
  TextOut() {
    static thread_local Kept kept;
    if (!kept.busy) {
      kept.busy = true;
      kept_ = &kept;
      block_ = &kept.block;
    } else {
      block_ = &own_;  // a write nested in another on this thread
    }
    if (block_->size() < kFirstSize) block_->resize(kFirstSize);
    begin_ = block_->data();
    at_ = begin_;
    end_ = begin_ + block_->size();
  }
  ~TextOut() {
    if (!kept_) return;
    if (kept_->block.size() > kKeptSize) std::string().swap(kept_->block);
    kept_->busy = false;
  }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  void Put(char c) {
    if (at_ == end_) Grow(1);
    *at_++ = c;
  }
  void Put(std::string_view text) {
    if (static_cast<size_t>(end_ - at_) < text.size()) Grow(text.size());
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  // Room for `n` characters at the end; the writer then hands back where it stopped.
  char* Room(size_t n) {
    if (static_cast<size_t>(end_ - at_) < n) Grow(n);
    return at_;
  }
  void Done(char* to) { at_ = to; }

  std::string Text() const { return std::string(begin_, static_cast<size_t>(at_ - begin_)); }

 private:
  struct Kept {
    std::string block;
    bool busy = false;
  };
  static constexpr size_t kFirstSize = 256;
  static constexpr size_t kKeptSize = 4u << 20;

  void Grow(size_t n) {
    const size_t used = static_cast<size_t>(at_ - begin_);
    block_->resize(std::max(block_->size() * 2, used + n));
    begin_ = block_->data();
    at_ = begin_ + used;
    end_ = begin_ + block_->size();
  }

  Kept* kept_ = nullptr;
  std::string own_;
  std::string* block_ = nullptr;
  char* begin_ = nullptr;
  char* at_ = nullptr;
  char* end_ = nullptr;
};

// The text writer: the same output as dumping the tree (compact, non-ASCII
// escaped as \uXXXX, invalid UTF-8 replaced, numbers in nlohmann-json's
// shortest form), written into one block without a tree or a string per value.
class TextWriter {
 public:
  explicit TextWriter(TextOut& out) : out_(out) {}

  void Write(const TypeOps& type, const void* p, uint32_t options = kNoFieldOption) {
    switch (type.kind) {
      case TypeKind::Enum: return WriteScalar(type.inner->kind, p);
      case TypeKind::Record: return WriteRecord(*type.as_object(const_cast<void*>(p)));
      case TypeKind::RecordPtr: {
        const XObject* object = type.ptr_get(p);
        if (object) return WriteRecord(*object);
        out_.Put("null");
        return;
      }
      case TypeKind::Optional:
        if (type.has_value(p)) return Write(*type.inner, type.value(p));
        out_.Put("null");
        return;
      case TypeKind::Text: return WriteString(type.text_view(p));
      case TypeKind::List: {
        const size_t size = type.size(p);
        if ((size == 0 && (options & kNullCollection)) || !Enter()) {
          out_.Put("null");
          return;
        }
        out_.Put('[');
        WriteElements(type, p, size);
        out_.Put(']');
        --depth_;
        return;
      }
      case TypeKind::Map: {
        if ((type.size(p) == 0 && (options & kNullCollection)) || !Enter()) {
          out_.Put("null");
          return;
        }
        out_.Put('{');
        struct Context {
          TextWriter* writer;
          const TypeOps* type;
          bool first;
        } context{this, &type, true};
        type.for_each(
            p,
            [](const void* key, const void* value, void* ctx) {
              auto* c = static_cast<Context*>(ctx);
              if (!c->first) c->writer->out_.Put(',');
              c->first = false;
              if (c->type->key->kind == TypeKind::String) {
                c->writer->WriteString(*static_cast<const std::string*>(key));
              } else {
                c->writer->out_.Put('"');
                c->writer->WriteScalar(c->type->key->kind, key);
                c->writer->out_.Put('"');
              }
              c->writer->out_.Put(':');
              c->writer->Write(*c->type->inner, value);
            },
            &context);
        out_.Put('}');
        --depth_;
        return;
      }
      default: return WriteScalar(type.kind, p);
    }
  }

  void WriteRecord(const XObject& object) {
    const RecordInfo& info = object.GetRecordInfo();
    if (HasRepeatedNames(info)) {
      Writer tree(depth_);
      Json json = tree.WriteRecord(object);
      too_deep_ = too_deep_ || tree.TooDeep();
      out_.Put(json.dump(-1, ' ', true, Json::error_handler_t::replace));
      return;
    }
    if (!Enter()) {
      out_.Put("null");
      return;
    }
    const size_t count = info.Fields().size();
    if (count == 0) {
      out_.Put("{}");
    } else {
      const std::vector<std::string>& names = NamePrefixes(info);
      const FieldEntry* fields = FieldTableOf(info, object);
      XObject& any = const_cast<XObject&>(object);  // read only: the table's access is not const
      for (size_t i = 0; i < count; ++i) {
        out_.Put(names[i]);
        const FieldEntry& field = fields[i];
        const void* p = field.In(any);
        // Scalars straight from the table's kind; the rest through the type.
        switch (field.kind) {
          case TypeKind::Enum:
          case TypeKind::Record:
          case TypeKind::RecordPtr:
          case TypeKind::Optional:
          case TypeKind::Text:
          case TypeKind::List:
          case TypeKind::Map: Write(*field.type, p, field.options); break;
          default: WriteScalar(field.kind, p); break;
        }
      }
      out_.Put('}');
    }
    --depth_;
  }

  bool TooDeep() const { return too_deep_; }

 private:
  static bool IsPlain(std::string_view text) {
    for (unsigned char c : text) {
      if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
    }
    return true;
  }

  // A list's elements, comma between. Lists of numbers and texts are read
  // straight from their vector instead of one call through the type per element.
  void WriteElements(const TypeOps& type, const void* p, size_t size) {
    if (size == 0) return;
    const TypeKind element = type.inner->kind;
    const void* first = type.at(p, 0);
    // Contiguous only where the elements sit at their size's stride (a vector).
    const bool contiguous = size == 1 || static_cast<const char*>(type.at(p, 1)) ==
                                             static_cast<const char*>(first) + ElementSize(element);
    if (contiguous && ElementSize(element) != 0) {
      const char* at = static_cast<const char*>(first);
      const size_t stride = ElementSize(element);
      for (size_t i = 0; i < size; ++i, at += stride) {
        if (i) out_.Put(',');
        WriteScalar(element, at);
      }
      return;
    }
    for (size_t i = 0; i < size; ++i) {
      if (i) out_.Put(',');
      Write(*type.inner, type.at(p, i));
    }
  }

  // The size of a scalar element that WriteScalar reads, 0 for any other kind.
  static size_t ElementSize(TypeKind kind) {
    switch (kind) {
      case TypeKind::Int32:
      case TypeKind::UInt32:
      case TypeKind::Float: return 4;
      case TypeKind::Int64:
      case TypeKind::UInt64:
      case TypeKind::Double: return 8;
      case TypeKind::String: return sizeof(std::string);
      default: return 0;
    }
  }

  // What goes before each field's value, written once per class: "{" or ","
  // and the field's name as a JSON text with its colon.
  static const std::vector<std::string>& NamePrefixes(const RecordInfo& info) {
    thread_local const RecordInfo* last = nullptr;
    thread_local const std::vector<std::string>* lastNames = nullptr;
    if (&info == last) return *lastNames;
    thread_local std::unordered_map<const RecordInfo*, std::vector<std::string>> known;
    auto [it, inserted] = known.try_emplace(&info);
    if (inserted) {
      for (const FieldInfo& field : info.Fields()) {
        TextOut text;
        TextWriter name(text);
        text.Put(it->second.empty() ? '{' : ',');
        name.WriteString(field.Name());
        text.Put(':');
        it->second.push_back(text.Text());
      }
    }
    last = &info;
    lastNames = &it->second;
    return it->second;
  }

  void WriteString(std::string_view text) {
    if (IsPlain(text)) {
      char* at = out_.Room(text.size() + 2);
      *at++ = '"';
      std::memcpy(at, text.data(), text.size());
      at += text.size();
      *at++ = '"';
      out_.Done(at);
      return;
    }
    // Escapes, non-ASCII and invalid UTF-8: nlohmann-json's own rules.
    out_.Put(Json(std::string(text)).dump(-1, ' ', true, Json::error_handler_t::replace));
  }

  template <typename T>
  void WriteInteger(T value) {
    char* at = out_.Room(24);
    out_.Done(std::to_chars(at, at + 24, value).ptr);
  }

  void WriteDouble(double d) {
    if (!std::isfinite(d)) {
      out_.Put("null");
      return;
    }
    char* at = out_.Room(64);
    out_.Done(::nlohmann::detail::to_chars(at, at + 64, d));
  }

  void WriteScalar(TypeKind kind, const void* p) {
    switch (kind) {
      case TypeKind::Bool: out_.Put(Load<bool>(p) ? std::string_view("true") : std::string_view("false")); return;
      case TypeKind::Int8: return WriteInteger(int{Load<int8_t>(p)});
      case TypeKind::UInt8: return WriteInteger(unsigned{Load<uint8_t>(p)});
      case TypeKind::Int16: return WriteInteger(int{Load<int16_t>(p)});
      case TypeKind::UInt16: return WriteInteger(unsigned{Load<uint16_t>(p)});
      case TypeKind::Int32: return WriteInteger(Load<int32_t>(p));
      case TypeKind::UInt32: return WriteInteger(Load<uint32_t>(p));
      case TypeKind::Int64: return WriteInteger(Load<int64_t>(p));
      case TypeKind::UInt64: return WriteInteger(Load<uint64_t>(p));
      case TypeKind::Float: {
        // The shortest text of the float, read as a double: 0.1f writes 0.1.
        const float f = Load<float>(p);
        if (!std::isfinite(f)) {
          out_.Put("null");
          return;
        }
        char buf[32];
        auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
        double d = 0.0;
        std::from_chars(buf, end, d);
        return WriteDouble(d);
      }
      case TypeKind::Double: return WriteDouble(Load<double>(p));
      case TypeKind::String: return WriteString(*static_cast<const std::string*>(p));
      default: out_.Put("null"); return;
    }
  }

  bool Enter() {
    if (depth_ >= kMaxWriteDepth) {
      too_deep_ = true;
      return false;
    }
    ++depth_;
    return true;
  }

  TextOut& out_;
  int depth_ = 0;
  bool too_deep_ = false;
};

}  // namespace

std::string WriteJson(const TypeOps& type, const void* value) {
  TextOut out;
  TextWriter writer(out);
  writer.Write(type, value);
  if (writer.TooDeep()) {
    Debug::LogErrorFormat("XJsonParser.ToJson. Nesting deeper than {0} levels written as null", kMaxWriteDepth);
  }
  return out.Text();
}

std::shared_ptr<XObject> ReadOne(const RecordInfo& type, std::string_view json, XJsonActivator* activator,
                                 AbsentRecords* absent) {
  if (absent) *absent = AbsentRecords{};
  if (json.empty()) return nullptr;
  ListElementBudget budget;
  ParserLease lease;
  dom::element root;
  if (ParseDom(lease.Parser(), json, &root) != simdjson::SUCCESS) return nullptr;
  if (root.is_array()) {
    dom::array array(root);
    if (array.size() != 1) return nullptr;
    root = array.at(0).value_unsafe();
  }
  if (!root.is_object()) return nullptr;
  const dom::object members = root.get_object().value_unsafe();  // an object: checked just above
  auto object = type.Create();
  if (!object) return nullptr;
  if (absent) {
    absent->read = true;
    for (auto member : members) absent->keys.emplace_back(member.key);
  }
  // Without `absent`, a read nested in a marked one (an activator's) marks
  // nothing: a shield is set up when there is a marking to shield it from.
  std::optional<AbsentMarking> marking;
  if (absent || AbsentMarking::Active()) marking.emplace(absent, absent ? object.get() : nullptr);
  ParseRecord(*object, members, activator);
  return object;
}

bool ReadList(const TypeOps& list_type, void* list, std::string_view json, XJsonActivator* activator) {
  list_type.reset(list);
  if (json.empty()) return true;
  ListElementBudget budget;
  const TypeOps& element = *list_type.inner;
  ParserLease lease;
  dom::element root;
  if (ParseDom(lease.Parser(), json, &root) != simdjson::SUCCESS) return false;
  auto add = [&](dom::object object) -> bool {
    if (element.kind == TypeKind::Record) {
      void* slot = list_type.emplace_back(list);
      ParseRecord(*element.as_object(slot), object, activator);
      return true;
    }
    auto made = element.record().Create();
    if (!made) return false;
    XObject* raw = made.get();
    element.ptr_set(list_type.emplace_back(list), std::move(made));
    ParseRecord(*raw, object, activator);
    return true;
  };
  // The list's own elements count against the read's bound with those of
  // the lists in them; a read past it is no list, nothing of it kept.
  auto whole = [&] {
    if (budget.Passed()) list_type.reset(list);
    return !budget.Passed();
  };
  if (root.is_object()) return budget.Take(1) && add(dom::object(root)) && whole();
  if (!root.is_array()) return false;
  const dom::array elements(root);
  if (!budget.Take(elements.size())) return false;
  for (dom::element e : elements) {
    if (!e.is_object() || !add(dom::object(e))) return false;
  }
  return whole();
}

}  // namespace Zov::X::detail
