// Arbitrary bytes into the JSON mapper: a record with nested records, lists of
// lists, dictionaries and polymorphic pointers, read as one object and as a
// list, written back, and walked through the read-only tree.
//
// An input may also be structured: a tag byte, a container's number (the
// lists and objects of the text in document order) and a JSON text. The
// container's first element is repeated until it holds one more than the
// bound on the elements of one read, so that the bound is passed by inputs
// far shorter than the texts they stand for (the reads at the bound are
// the unit tests');
// the mutator turns some texts into such inputs.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/json_fill_errors.h"
#include "core/x/json_value.h"
#include "core/x/x_json_parser.h"
#include "json_answer_mutator.h"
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

constexpr uint8_t kRepeatTag = 0x01;
constexpr size_t kRepeatPrefix = 2;
constexpr size_t kBound = Zov::X::detail::kMaxListElements;

// Every list and object of `value`, in document order.
void Containers(nlohmann::json& value, std::vector<nlohmann::json*>& out) {
  if (!value.is_array() && !value.is_object()) return;
  out.push_back(&value);
  for (auto& e : value) Containers(e, out);
}

// The text a structured input stands for: its container's first element
// repeated until it holds one past the bound (an object's under new keys);
// empty when the input is not
// structured or has no container with an element. The repeated text is
// written once and copied, so that the input costs little more than its reads.
std::string Expand(const uint8_t* data, size_t size) {
  if (size < kRepeatPrefix || data[0] != kRepeatTag) return std::string();
  auto tree = nlohmann::json::parse(data + kRepeatPrefix, data + size, nullptr, false);
  if (tree.is_discarded()) return std::string();
  std::vector<nlohmann::json*> containers;
  Containers(tree, containers);
  std::vector<nlohmann::json*> filled;
  for (auto* c : containers) {
    if (!c->empty()) filled.push_back(c);
  }
  if (filled.empty()) return std::string();
  nlohmann::json& container = *filled[data[1] % filled.size()];
  const size_t count = kBound + 1;
  const bool isArray = container.is_array();
  const std::string element = (isArray ? container.front() : container.begin().value()).dump();
  // The container stands in the tree as a marker text, replaced by the
  // repetition (a text of the input equal to it, before it, is taken instead:
  // the text stays JSON all the same).
  container = "\x01";
  const std::string marker = container.dump();
  const std::string outer = tree.dump();
  const size_t at = outer.find(marker);
  if (at == std::string::npos) return std::string();
  std::string text = outer.substr(0, at);
  text.reserve(outer.size() + count * (element.size() + 12));
  text += isArray ? '[' : '{';
  for (size_t i = 0; i < count; ++i) {
    if (i) text += ',';
    if (!isArray) text += "\"r" + std::to_string(i) + "\":";
    text += element;
  }
  text += isArray ? ']' : '}';
  text.append(outer, at + marker.size(), std::string::npos);
  return text;
}

size_t Walk(const Zov::X::JsonValue& value) {
  size_t n = 1;
  for (const auto& e : value.Elements()) n += Walk(e);
  for (const auto& m : value.Members()) n += m.key.size() + Walk(m.value);
  n += value.GetString().size() + static_cast<size_t>(value.GetInt64() & 1) + (value.GetBool() ? 1 : 0);
  return n;
}

}  // namespace

// A structured input's JSON text is mutated as an answer is; a plain text
// is mutated byte by byte, and now and then made a structured input.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  std::minstd_rand random(seed);
  if (size >= kRepeatPrefix && data[0] == kRepeatTag) {
    // Most mutations of a structured input give its text back plain: each
    // structured run parses a text of a hundred thousand elements, and the plain texts
    // must keep most of the fuzzer's time.
    if (random() % 64 != 0) {
      std::memmove(data, data + kRepeatPrefix, size - kRepeatPrefix);
      return LLVMFuzzerMutate(data, size - kRepeatPrefix, maxSize);
    }
    return ZovFuzz::MutateJsonAnswer(data, size, maxSize, seed, kRepeatPrefix);
  }
  if (random() % 256 != 0 || size + kRepeatPrefix > maxSize ||
      nlohmann::json::parse(data, data + size, nullptr, false).is_discarded()) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
  std::memmove(data + kRepeatPrefix, data, size);
  data[0] = kRepeatTag;
  for (size_t i = 1; i < kRepeatPrefix; ++i) data[i] = static_cast<uint8_t>(random());
  return size + kRepeatPrefix;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    Engine::LogSink::SetEcho(false);
    Zov::X::RegisterRecord<Special>();
    return true;
  }();
  (void)once;
  const std::string expanded = Expand(data, size);
  std::string_view text = expanded.empty() ? std::string_view(reinterpret_cast<const char*>(data), size)
                                           : std::string_view(expanded);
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

  // The read-only tree of a structured input's text is not walked: its
  // hundred thousand elements say nothing of the bound on records and would
  // take most of the fuzzer's time; plain inputs walk it.
  Zov::X::JsonDocument doc;
  if (expanded.empty() && doc.Parse(text)) {
    volatile size_t n = Walk(doc.Root());
    (void)n;
  }
  return 0;
}
