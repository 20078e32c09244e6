/*
 * Turns JSON text into a TemplateNode tree and hands it out with the frames' atlas filled in. Read
 * and Load both rely on ReadTree, which checks the size, parses the text and lets a Reader walk
 * the document recursively. Load also keeps the plain trees by resource name and reuses one while
 * its text is unchanged. The Reader stops at its first fault, which ReadTree reports as one error
 * line. The atlas name is shared state looked up on each call, so it has to be set before the
 * trees that need it are requested.
 */
#include "core/ui/template_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"

namespace Vantel::Framework {

namespace {

using Engine::TemplateComponent;
using Engine::TemplateField;
using Engine::TemplateNode;
using Engine::TemplateRef;
using Engine::TemplateValue;
using Zov::X::JsonKind;
using Zov::X::JsonValue;

// The first fault found ends the reading; `where` is a path into the file
// ("children[2].components[0].fields.width").
struct Fault {
  std::string what;
  std::string where;
};

// One Reader serves one document: the node count and the fault build up over the whole walk and
// are not reset. A reading method that returns false has set the fault, and its caller passes the
// false straight up. The output may then be half filled and has to be dropped.
class Reader {
 public:
  std::optional<Fault> fault;

  bool Node(const JsonValue& json, TemplateNode& out, const std::string& where, int depth) {
    // The root comes in at depth 0, so with a bound of 32 the levels 0 to 31 are read and a node
    // at level 32 fails.
    if (depth >= TemplateFile::kMaxDepth) {
      return Fail("deeper than " + std::to_string(TemplateFile::kMaxDepth) + " levels", where);
    }
    // Counted over the whole tree and before the node's members are read, so a wide list of
    // children is bounded as well as a deep nesting.
    if (++nodes_ > Engine::Template::kMaxNodes) {
      return Fail("more than " + std::to_string(Engine::Template::kMaxNodes) + " nodes", where);
    }
    if (!json.IsObject()) return Fail("a node must be an object", where);
    // The keys may come in any order, so a missing name can only be told after the loop has seen
    // all members.
    bool named = false;
    for (const auto& m : json.Members()) {
      const std::string key(m.key);
      const std::string at = Join(where, key);
      if (key == "name") {
        if (!m.value.IsString() || m.value.GetString().empty()) return Fail("the name must be a text that is not empty", at);
        out.name = std::string(m.value.GetString());
        named = true;
      } else if (key == "layer") {
        // The kind is tested first so that GetInt64 is asked only of an integer. A number held as
        // a double is refused, even one within the range.
        if (m.value.Kind() != JsonKind::Int64 || m.value.GetInt64() < 0 || m.value.GetInt64() > 31) {
          return Fail("the layer must be an integer from 0 to 31", at);
        }
        out.layer = static_cast<int>(m.value.GetInt64());
      } else if (key == "active") {
        if (m.value.Kind() != JsonKind::Bool) return Fail("active must be true or false", at);
        out.active = m.value.GetBool();
      } else if (key == "components") {
        if (!m.value.IsArray()) return Fail("components must be a list", at);
        size_t i = 0;
        for (const auto& c : m.value.Elements()) {
          TemplateComponent component;
          // The index goes into the path before it is raised, so a fault in the root's second
          // component is placed at "components[1]".
          if (!Component(c, component, at + "[" + std::to_string(i++) + "]")) return false;
          out.components.push_back(std::move(component));
        }
      } else if (key == "children") {
        if (!m.value.IsArray()) return Fail("children must be a list", at);
        size_t i = 0;
        for (const auto& c : m.value.Elements()) {
          TemplateNode child;
          // Children are read depth first, and a child joins the list only once it has read whole.
          if (!Node(c, child, at + "[" + std::to_string(i++) + "]", depth + 1)) return false;
          out.children.push_back(std::move(child));
        }
      } else {
        // A misspelt key rejects the file instead of being passed over. The path given is the
        // node's, as the message already names the key.
        return Fail("unknown key '" + key + "'", where);
      }
    }
    if (!named) return Fail("a node needs a name", where);
    return true;
  }

 private:
  // The root's path is empty, so its keys get no leading dot: "" with "name" gives "name", while
  // "children[2]" with "name" gives "children[2].name".
  static std::string Join(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
  }

  // Returns false in every case, so a check can record its fault and leave in one statement. An
  // empty path is the root's and is written out as "the root".
  bool Fail(std::string what, std::string where) {
    fault = Fault{std::move(what), where.empty() ? std::string("the root") : std::move(where)};
    return false;
  }

  bool Component(const JsonValue& json, TemplateComponent& out, const std::string& where) {
    if (!json.IsObject()) return Fail("a component must be an object", where);
    bool typed = false;
    for (const auto& m : json.Members()) {
      const std::string key(m.key);
      const std::string at = Join(where, key);
      if (key == "type") {
        if (!m.value.IsString() || m.value.GetString().empty()) return Fail("the type must be a text that is not empty", at);
        out.type = std::string(m.value.GetString());
        typed = true;
      } else if (key == "enabled") {
        if (m.value.Kind() != JsonKind::Bool) return Fail("enabled must be true or false", at);
        out.enabled = m.value.GetBool();
      } else if (key == "fields") {
        if (!m.value.IsObject()) return Fail("fields must be an object", at);
        for (const auto& f : m.value.Members()) {
          TemplateField field;
          field.name = std::string(f.key);
          // Field names are not checked here; only the form of the value is. The name becomes part
          // of the path, as in "components[0].fields.width".
          if (!Value(f.value, field.value, Join(at, field.name))) return false;
          out.fields.push_back(std::move(field));
        }
      } else {
        return Fail("unknown key '" + key + "'", where);
      }
    }
    if (!typed) return Fail("a component needs a type", where);
    return true;
  }

  // Appends to the list and then judges its whole length, so the caller has to pass it in empty.
  // Both bounds are inclusive.
  bool Numbers(const JsonValue& json, size_t least, size_t most, std::vector<float>& out, const std::string& where) {
    if (!json.IsArray()) return Fail("a list of numbers is expected", where);
    for (const auto& e : json.Elements()) {
      if (!e.IsNumber()) return Fail("a list of numbers is expected", where);
      const double d = e.GetDouble();
      // Tested as a double, because converting a value beyond the range of float is undefined.
      // 1e39 is refused here, while 1e-50 passes and rounds to 0.
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        return Fail("a number is out of range", where);
      }
      out.push_back(static_cast<float>(d));
    }
    if (out.size() < least || out.size() > most) {
      // A color, with the bounds 3 and 4, gets "3 to 4 numbers are expected"; a vector2, with
      // equal bounds, gets "2 numbers are expected".
      return Fail(least == most ? std::to_string(least) + " numbers are expected"
                                : std::to_string(least) + " to " + std::to_string(most) + " numbers are expected",
                  where);
    }
    return true;
  }

  // Reads both a single reference and an element of "refs". Without a "type" the component name
  // keeps its default.
  bool Reference(const JsonValue& json, TemplateRef& out, const std::string& where) {
    if (!json.IsObject()) return Fail("a reference must be {\"ref\": path}", where);
    bool pathed = false;
    for (const auto& m : json.Members()) {
      if (m.key == "ref" && m.value.IsString()) {
        out.path = std::string(m.value.GetString());
        pathed = true;
      } else if (m.key == "type" && m.value.IsString()) {
        out.component = std::string(m.value.GetString());
      } else {
        return Fail("a reference holds a text \"ref\" and optionally a text \"type\"", where);
      }
    }
    if (!pathed) return Fail("a reference must be {\"ref\": path}", where);
    // Paths name nodes below the root by child names; a path that climbs or
    // starts at the top of the scene has no meaning here.
    if (!out.path.empty() && (out.path.front() == '/' || out.path.back() == '/' ||
                              out.path.find("//") != std::string::npos || out.path.find("..") != std::string::npos)) {
      return Fail("the path '" + out.path + "' is not a path below the root", where);
    }
    return true;
  }

  // Plain values are chosen by their JSON kind, so integers and doubles stay apart in the
  // TemplateValue. Only objects go on to the tags below the switch.
  bool Value(const JsonValue& json, TemplateValue& out, const std::string& where) {
    switch (json.Kind()) {
      case JsonKind::Null:
        out = TemplateValue();
        return true;
      case JsonKind::Bool:
        out = TemplateValue(json.GetBool());
        return true;
      case JsonKind::Int64:
        out = TemplateValue(json.GetInt64());
        return true;
      case JsonKind::Double:
        out = TemplateValue(json.GetDouble());
        return true;
      case JsonKind::String:
        out = TemplateValue(std::string(json.GetString()));
        return true;
      // A bare list is refused because an empty one could not tell whether texts or references are
      // meant.
      case JsonKind::Array:
        return Fail("a list must be tagged: {\"strings\": [...]} or {\"refs\": [...]}", where);
      case JsonKind::Object:
        break;
    }
    const auto members = json.Members();
    if (members.empty()) return Fail("an empty object is no value", where);
    const std::string tag(members.front().key);
    // Handled ahead of the check for a single member, since a reference may carry "type" as a
    // second one. The tag is taken from the first member, so here "ref" has to stand before
    // "type".
    if (tag == "ref") {
      TemplateRef ref;
      if (!Reference(json, ref, where)) return false;
      out = TemplateValue(std::move(ref));
      return true;
    }
    if (members.size() != 1) return Fail("a tagged value holds one tag", where);
    const JsonValue& body = members.front().value;
    const std::string at = Join(where, tag);
    // Shared by the numeric tags. Only one branch runs for a value, so Numbers gets it empty.
    std::vector<float> n;
    if (tag == "vector2") {
      if (!Numbers(body, 2, 2, n, at)) return false;
      out = TemplateValue(Engine::Vector2(n[0], n[1]));
    } else if (tag == "vector3") {
      if (!Numbers(body, 3, 3, n, at)) return false;
      out = TemplateValue(Engine::Vector3(n[0], n[1], n[2]));
    } else if (tag == "vector4") {
      if (!Numbers(body, 4, 4, n, at)) return false;
      out = TemplateValue(Engine::Vector4(n[0], n[1], n[2], n[3]));
    } else if (tag == "color") {
      if (!Numbers(body, 3, 4, n, at)) return false;
      // With three numbers n[3] does not exist, so the length is asked before it is read: [1, 0,
      // 0] gives an alpha of 1.
      out = TemplateValue(Engine::Color(n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f));
    } else if (tag == "rect") {
      if (!Numbers(body, 4, 4, n, at)) return false;
      out = TemplateValue(Engine::Rect(n[0], n[1], n[2], n[3]));
    } else if (tag == "strings") {
      if (!body.IsArray()) return Fail("a list of texts is expected", at);
      std::vector<std::string> texts;
      for (const auto& e : body.Elements()) {
        if (!e.IsString()) return Fail("a list of texts is expected", at);
        texts.emplace_back(e.GetString());
      }
      out = TemplateValue(std::move(texts));
    } else if (tag == "refs") {
      if (!body.IsArray()) return Fail("a list of references is expected", at);
      std::vector<TemplateRef> refs;
      size_t i = 0;
      for (const auto& e : body.Elements()) {
        TemplateRef ref;
        if (!Reference(e, ref, at + "[" + std::to_string(i++) + "]")) return false;
        refs.push_back(std::move(ref));
      }
      out = TemplateValue(std::move(refs));
    } else {
      return Fail("unknown tag '" + tag + "'", where);
    }
    return true;
  }

  int nodes_ = 0;
};

void Report(const std::string& source, const std::string& what) {
  Debug::LogError("Template file '" + source + "': " + what);
}

}  // namespace

namespace {

// Declared ahead because Read calls it before its body appears further down.
std::optional<Engine::TemplateNode> ReadTree(std::string_view text, const std::string& source);

// The name may change between two loads, so it is applied to the copies handed out and not written
// into the kept trees.
std::string& FramesAtlasName() {
  static Engine::ResettableStatic<std::string> name("Vantel.Framework.TemplateFile.FramesAtlas");
  return *name;
}

// A frame's sprite draws from the frames' atlas unless it names another one:
// each sprite of the tree that names none is given it, ahead of its other
// fields, so that a name the code sets later is looked up there.
void GiveSpritesTheFramesAtlas(Engine::TemplateNode& node, const std::string& atlas) {
  for (auto& component : node.components) {
    if (component.type != "Widgets.Sprite") continue;
    // A field called "atlas" counts as naming one whatever its value, so a sprite can set it to
    // null and be left alone.
    const bool named = std::any_of(component.fields.begin(), component.fields.end(),
                                   [](const Engine::TemplateField& f) { return f.name == "atlas"; });
    if (!named) component.fields.insert(component.fields.begin(), Engine::TemplateField{"atlas", atlas});
  }
  for (auto& child : node.children) GiveSpritesTheFramesAtlas(child, atlas);
}

// Takes the tree by value, so a kept tree passed in is copied and the atlas reaches only that
// copy. A failed read or an empty atlas name goes through unchanged.
std::optional<Engine::TemplateNode> WithFramesAtlas(std::optional<Engine::TemplateNode> root) {
  if (root && !FramesAtlasName().empty()) GiveSpritesTheFramesAtlas(*root, FramesAtlasName());
  return root;
}

}  // namespace

void TemplateFile::FramesAtlas(std::string atlasName) { FramesAtlasName() = std::move(atlasName); }

const std::string& TemplateFile::FramesAtlas() { return FramesAtlasName(); }

std::optional<Engine::TemplateNode> TemplateFile::Read(std::string_view text, const std::string& source) {
  return WithFramesAtlas(ReadTree(text, source));
}

namespace {

std::optional<Engine::TemplateNode> ReadTree(std::string_view text, const std::string& source) {
  // Checked before parsing, so an oversized text costs no parse. A text of exactly kMaxBytes is
  // still read.
  if (text.size() > TemplateFile::kMaxBytes) {
    Report(source, "larger than " + std::to_string(TemplateFile::kMaxBytes) + " bytes");
    return std::nullopt;
  }
  // The document lives only for this call. The Reader copies names and texts into strings of its
  // own, so the returned tree does not point into it.
  Zov::X::JsonDocument doc;
  if (!doc.Parse(text)) {
    Report(source, "not JSON (" + doc.Error() + ")");
    return std::nullopt;
  }
  Reader reader;
  TemplateNode root;
  if (!reader.Node(doc.Root(), root, "", 0)) {
    // The fault can be dereferenced without a test because Node returns false only after Fail has
    // set it.
    Report(source, reader.fault->what + " at " + reader.fault->where);
    return std::nullopt;
  }
  return root;
}

// The trees of the template files read so far, by resource, each with the
// text it was read from. A frame list reads some hundreds of files at every
// login and again at each way back through the intro; a file whose text is
// unchanged gives the same tree, so it is copied instead of read again, and
// a changed text (a patch, another resources folder) is read anew. Only
// trees that read are kept: a file that fails reports its fault each time.
// Not reset with the engine's statics: an entry depends on its text alone.
struct TemplateFileTree {
  // Kept in full, so that a change is found by comparing the texts themselves.
  std::string text;
  Engine::TemplateNode root;
};

std::unordered_map<std::string, TemplateFileTree>& TemplateFileTrees() {
  static std::unordered_map<std::string, TemplateFileTree> trees;
  return trees;
}

}  // namespace

std::optional<Engine::TemplateNode> TemplateFile::Load(const std::string& resourceName) {
  auto text = Engine::Resources::LoadText(resourceName);
  // An entry kept from an earlier load stays in the map here, but it is not handed out while the
  // resource is missing.
  if (!text) {
    Report(resourceName, "no such resource");
    return std::nullopt;
  }
  auto& trees = TemplateFileTrees();
  // The tree is kept as its file reads; the frames' atlas, which the list
  // installed now names, is given to each copy handed out.
  const auto kept = trees.find(resourceName);
  // The text is loaded on each call even when a tree is kept, as only the comparison shows whether
  // that tree still holds.
  if (kept != trees.end() && kept->second.text == *text) return WithFramesAtlas(kept->second.root);
  auto root = ReadTree(*text, resourceName);
  if (root) {
    // The tree is copied into the entry because the original goes on to the caller, while the text
    // is moved as nothing below needs it. The insertion may rehash the map, so the iterator found
    // above must not be used after it.
    trees.insert_or_assign(resourceName, TemplateFileTree{std::move(*text), *root});
  } else if (kept != trees.end()) {
    // The text changed and no longer reads, so the tree of the former text is dropped. If the
    // former text comes back, it is read anew.
    trees.erase(kept);
  }
  return WithFramesAtlas(std::move(root));
}

std::shared_ptr<Engine::Template> TemplateFile::LoadTemplate(const std::string& resourceName) {
  auto node = Load(resourceName);
  // Load has handed over a tree of the caller's own, so it can be moved into the template. Each
  // successful call makes a new Template; a failure has already been reported and gives null.
  return node ? std::make_shared<Engine::Template>(std::move(*node)) : nullptr;
}

}  // namespace Vantel::Framework
