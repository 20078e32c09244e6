// Arbitrary bytes into the JSON mapper: a record with nested records, lists of
// lists, dictionaries and polymorphic pointers, read as one object and as a
// list, written back, and walked through the read-only tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/x/json_value.h"
#include "core/x/x_json_parser.h"
#include "platform/engine/log.h"

namespace {

enum class Kind : int32_t { A = 1, B = 2 };

struct Leaf : Zov::X::XObject {
  ZOV_RECORD(Leaf, Zov::X::XObject, "Zov.Fuzz.Leaf")
  int32_t id = 0;
  std::string name;
  std::vector<uint8_t> bytes;
  static void DescribeFields(Zov::X::Fields<Leaf>& f) { f("id", &Leaf::id)("name", &Leaf::name)("bytes", &Leaf::bytes); }
};

struct Node : Zov::X::XObject {
  ZOV_RECORD(Node, Zov::X::XObject, "Zov.Fuzz.Node")
  std::string type;
  int64_t big = 0;
  int32_t small = 0;
  uint16_t u16 = 0;
  float ratio = 0;
  double exact = 0;
  bool flag = false;
  Kind kind = Kind::A;
  std::optional<int32_t> maybe;
  Leaf leaf;
  std::shared_ptr<Node> next;
  std::vector<std::shared_ptr<Node>> children;
  std::vector<Leaf> leaves;
  std::vector<std::vector<int32_t>> grid;
  std::vector<std::string> texts;
  std::map<std::string, std::shared_ptr<Node>> named;
  std::map<std::string, double> weights;
  std::map<std::string, Leaf> leaf_map;
  std::map<int32_t, int64_t> numbered;
  static void DescribeFields(Zov::X::Fields<Node>& f) {
    f("type", &Node::type)("big", &Node::big)("small", &Node::small)("u16", &Node::u16)("ratio", &Node::ratio)(
        "exact", &Node::exact)("flag", &Node::flag)("kind", &Node::kind)("maybe", &Node::maybe)("leaf", &Node::leaf)(
        "next", &Node::next)("children", &Node::children)("leaves", &Node::leaves)("grid", &Node::grid)(
        "texts", &Node::texts)("named", &Node::named)("weights", &Node::weights)("leaf_map", &Node::leaf_map)(
        "numbered", &Node::numbered);
  }
};

struct Special : Node {
  ZOV_RECORD(Special, Node, "Zov.Fuzz.Special")
  int32_t extra = 0;
  static void DescribeFields(Zov::X::Fields<Special>& f) { f("extra", &Special::extra); }
};

// Picks Special from "type", and throws without one, as the web layer's does.
class Activator : public Zov::X::XJsonActivator {
 public:
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type,
                                                  const Zov::X::JsonValue& json) override {
    return Pick(type, json);
  }
  std::shared_ptr<Zov::X::XObject> CreateInstance(const Zov::X::RecordInfo& type, const std::string&,
                                                  const Zov::X::JsonValue& json) override {
    return Pick(type, json);
  }

 private:
  static std::shared_ptr<Zov::X::XObject> Pick(const Zov::X::RecordInfo& type, const Zov::X::JsonValue& json) {
    if (&type != &Node::StaticRecordInfo()) return type.Create();
    auto t = json.Find("type");
    if (!t || !t->IsString()) throw std::runtime_error("no type");
    if (t->GetString() == "special") return std::make_shared<Special>();
    if (t->GetString() == "none") return nullptr;
    return type.Create();
  }
};

size_t Walk(const Zov::X::JsonValue& value) {
  size_t n = 1;
  for (const auto& e : value.Elements()) n += Walk(e);
  for (const auto& m : value.Members()) n += m.key.size() + Walk(m.value);
  n += value.GetString().size() + static_cast<size_t>(value.GetInt64() & 1) + (value.GetBool() ? 1 : 0);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    Engine::LogSink::SetEcho(false);
    Zov::X::RegisterRecord<Special>();
    return true;
  }();
  (void)once;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Activator activator;

  std::shared_ptr<Node> node;
  if (Zov::X::XJsonParser::ToObject(node, text, &activator)) {
    std::string written = Zov::X::XJsonParser::ToJson(node);
    std::shared_ptr<Node> again;
    Zov::X::XJsonParser::ToObject(again, written);
  }
  std::vector<std::shared_ptr<Node>> list;
  Zov::X::XJsonParser::ToObject(list, text, &activator);
  std::vector<Leaf> leaves;
  Zov::X::XJsonParser::ToObject(leaves, text);

  Zov::X::JsonDocument doc;
  if (doc.Parse(text)) {
    volatile size_t n = Walk(doc.Root());
    (void)n;
  }
  return 0;
}
