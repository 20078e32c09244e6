/*
 * Turns an atlas tree into an indented XML document and reads such a document back. Writing
 * appends text straight from the tree. Reading takes two stages: a small recursive parser builds a
 * node tree from the whole text, then the reader picks the known elements out of it by name. The
 * parser moves one cursor forward over the caller's text and stops at the first failure with a
 * short reason, which the reader hands on.
 */
#include "display/atlas/atlas_packer_xml.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

namespace Zov::Utility::Atlas {

namespace {

// Unescape reverses these five replacements. The parser takes a raw & as the start of a reference
// and a raw < as the start of a tag, so names must pass through here: R&D becomes R&amp;D.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

// Shortest text that reads back as the same float.
std::string FloatText(float v) {
  // to_chars writes no terminator, so the string is cut at the returned end pointer. The shortest
  // form of a float stays far below 32 characters, so the call cannot run out of room.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The value goes out as it stands, so free text must go through Escape first. No blanks are put
// around it, because the parser keeps leaf text unchanged and ReadFloat refuses trailing blanks.
void Element(std::string& out, int indent, const char* name, const std::string& value) {
  out.append(static_cast<size_t>(indent) * 2, ' ');
  out += '<';
  out += name;
  out += '>';
  out += value;
  out += "</";
  out += name;
  out += ">\n";
}

// A parsed element: its name, its text (for a leaf) and its children.
struct Node {
  std::string name;
  std::string text;
  std::vector<std::unique_ptr<Node>> children;
  // The first child of that name wins, so later duplicates have no effect. The parent keeps
  // ownership, and the pointer lasts as long as the tree.
  const Node* Child(std::string_view n) const {
    for (const auto& c : children) {
      if (c->name == n) return c.get();
    }
    return nullptr;
  }
};

// Keeps a view, not a copy, so the text must outlive the parser. The nodes own their strings and
// do not depend on it.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  std::unique_ptr<Node> ParseDocument(std::string& error) {
    SkipProlog();
    auto root = ParseElement(0, error);
    if (!root) return nullptr;
    SkipMisc();
    // A trailing comment that is never closed also ends here, since SkipMisc leaves the cursor at
    // its start.
    if (pos_ != s_.size()) {
      error = "text after the root element";
      return nullptr;
    }
    return root;
  }

 private:
  void SkipSpace() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n')) ++pos_;
  }
  bool Starts(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
  bool SkipPast(std::string_view end) {
    const size_t at = s_.find(end, pos_);
    if (at == std::string_view::npos) return false;
    pos_ = at + end.size();
    return true;
  }
  // Comments and processing instructions between elements.
  void SkipMisc() {
    for (;;) {
      SkipSpace();
      if (Starts("<!--")) {
        if (!SkipPast("-->")) return;
      } else if (Starts("<?")) {
        if (!SkipPast("?>")) return;
      } else {
        return;
      }
    }
  }
  void SkipProlog() {
    // Steps over a UTF-8 byte order mark. The XML declaration after it needs no code of its own,
    // as SkipMisc takes it for a processing instruction.
    if (Starts("\xEF\xBB\xBF")) pos_ += 3;
    SkipMisc();
  }
  std::string ParseName() {
    const size_t start = pos_;
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '=') break;
      ++pos_;
    }
    return std::string(s_.substr(start, pos_ - start));
  }
  bool Unescape(std::string_view raw, std::string& out, std::string& error) {
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '&') {
        out += raw[i];
        continue;
      }
      const size_t semi = raw.find(';', i);
      // The distance limit stops a stray & from pairing with a semicolon far away. The longest
      // known references, &quot; and &apos;, have a distance of 5. Numeric references such as
      // &#65; pass this test but are refused below as unknown.
      if (semi == std::string_view::npos || semi - i > 8) {
        error = "a bad character reference";
        return false;
      }
      const std::string_view ent = raw.substr(i + 1, semi - i - 1);
      if (ent == "amp") out += '&';
      else if (ent == "lt") out += '<';
      else if (ent == "gt") out += '>';
      else if (ent == "quot") out += '"';
      else if (ent == "apos") out += '\'';
      else {
        error = "an unknown character reference";
        return false;
      }
      // Decoded text is not scanned again, so &amp;lt; gives the four characters &lt; and not a
      // bare <.
      i = semi;
    }
    return true;
  }

  // Expects the cursor on the opening < and leaves it just after the closing tag. The root has
  // depth 0 and the values of a written document depth 4, so the limit leaves room for unknown
  // nesting while it bounds the recursion.
  std::unique_ptr<Node> ParseElement(size_t depth, std::string& error) {
    if (depth > AtlasPackerXml::kMaxDepth) {
      error = "elements nested too deep";
      return nullptr;
    }
    if (!Starts("<")) {
      error = "an element was expected";
      return nullptr;
    }
    ++pos_;
    auto node = std::make_unique<Node>();
    node->name = ParseName();
    if (node->name.empty()) {
      error = "an element without a name";
      return nullptr;
    }
    // Attributes (such as namespace declarations) are skipped.
    const size_t close = s_.find('>', pos_);
    if (close == std::string_view::npos) {
      error = "an unclosed tag";
      return nullptr;
    }
    // For a tag such as <a/> the name ends at the slash and the last character before > is that
    // slash. With close equal to pos_ nothing follows the name, so the tag is an ordinary opening
    // one.
    const bool empty = close > pos_ && s_[close - 1] == '/';
    pos_ = close + 1;
    if (empty) return node;
    std::string raw;
    for (;;) {
      if (pos_ >= s_.size()) {
        error = "the element " + node->name + " is not closed";
        return nullptr;
      }
      // The order of these tests matters: a plain < also begins a closing tag and a comment, so
      // the child case must come last.
      if (Starts("</")) {
        pos_ += 2;
        const std::string end = ParseName();
        SkipSpace();
        if (end != node->name || !Starts(">")) {
          error = "the element " + node->name + " is closed as " + end;
          return nullptr;
        }
        ++pos_;
        break;
      }
      if (Starts("<!--")) {
        if (!SkipPast("-->")) {
          error = "an unclosed comment";
          return nullptr;
        }
        continue;
      }
      if (Starts("<")) {
        auto child = ParseElement(depth + 1, error);
        if (!child) return nullptr;
        node->children.push_back(std::move(child));
        continue;
      }
      // The cursor is on a character other than < here, so at least one byte is taken and the loop
      // moves on.
      const size_t next = s_.find('<', pos_);
      const size_t end = next == std::string_view::npos ? s_.size() : next;
      raw.append(s_.substr(pos_, end - pos_));
      pos_ = end;
    }
    // Text is decoded once it is whole, so pieces on both sides of a comment join up. An element
    // with children drops its text undecoded, which is mostly indentation.
    if (node->children.empty() && !Unescape(raw, node->text, error)) return nullptr;
    return node;
  }

  std::string_view s_;
  size_t pos_ = 0;
};

bool ReadInt(const Node* n, int32_t& out) {
  if (!n) return true;  // absent: the default stays
  const auto& t = n->text;
  return std::from_chars(t.data(), t.data() + t.size(), out).ec == std::errc() ;
}

// strtof needs a terminated string, hence the copy held by the node. It must use up the whole
// text: "1.5" passes, while "1.5x" and an empty element are refused.
bool ReadFloat(const Node* n, float& out) {
  if (!n) return true;
  const std::string& t = n->text;
  char* end = nullptr;
  out = std::strtof(t.c_str(), &end);
  return !t.empty() && end == t.c_str() + t.size();
}

}  // namespace

std::string AtlasPackerXml::Write(const AtlasPacker& tree) {
  std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<AtlasPacker>\n  <Head>\n";
  Element(out, 2, "HeadName", Escape(tree.Head.HeadName));
  Element(out, 2, "AtlasCount", std::to_string(tree.Head.AtlasCount));
  out += "  </Head>\n  <BodyBodies>\n";
  for (const auto& page : tree.BodyBodies) {
    out += "    <ArrayOfPackerBody>\n";
    for (const auto& b : page) {
      out += "      <PackerBody>\n";
      Element(out, 4, "bodyname", Escape(b.bodyname));
      // These names must match the table in Read. A name that differs there counts as absent, and
      // the member silently keeps its default.
      const std::pair<const char*, float> values[] = {
          {"rectX", b.rectX},   {"rectY", b.rectY},   {"rectWidth", b.rectWidth},
          {"rectHeight", b.rectHeight}, {"emission", b.emission}, {"specularIntensity", b.specularIntensity},
          {"power", b.power},   {"colorR", b.colorR}, {"colorG", b.colorG},
          {"colorB", b.colorB}, {"colorA", b.colorA}};
      for (const auto& [name, v] : values) Element(out, 4, name, FloatText(v));
      out += "      </PackerBody>\n";
    }
    out += "    </ArrayOfPackerBody>\n";
  }
  out += "  </BodyBodies>\n</AtlasPacker>\n";
  return out;
}

std::optional<AtlasPacker> AtlasPackerXml::Read(std::string_view text, std::string* error) {
  std::string why;
  auto fail = [&](std::string reason) -> std::optional<AtlasPacker> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  if (text.size() > AtlasPacker::kMaxFileBytes) return fail("the document is too large");
  Parser parser(text);
  const auto root = parser.ParseDocument(why);
  if (!root) return fail(why);
  if (root->name != "AtlasPacker") return fail("the root is " + root->name + ", not AtlasPacker");
  AtlasPacker tree;
  // A missing Head or BodyBodies is no error; the tree then keeps its defaults. AtlasCount is
  // taken as written and not compared with the number of pages read.
  if (const Node* head = root->Child("Head")) {
    if (const Node* name = head->Child("HeadName")) tree.Head.HeadName = name->text;
    if (!ReadInt(head->Child("AtlasCount"), tree.Head.AtlasCount)) return fail("AtlasCount is no number");
  }
  if (const Node* pages = root->Child("BodyBodies")) {
    for (const auto& page : pages->children) {
      if (page->name != "ArrayOfPackerBody") continue;
      // Tested before the page is added, so page 4096 is still taken and the next one refuses the
      // whole document.
      if (tree.BodyBodies.size() >= static_cast<size_t>(AtlasPacker::kMaxPages)) return fail("too many pages");
      auto& bodies = tree.BodyBodies.emplace_back();
      for (const auto& body : page->children) {
        if (body->name != "PackerBody") continue;
        AtlasPacker::PackerBody b;
        if (const Node* name = body->Child("bodyname")) b.bodyname = name->text;
        // The pointers lead into the local body, so the values must be read before the body is
        // moved into the page.
        const std::pair<const char*, float*> values[] = {
            {"rectX", &b.rectX},   {"rectY", &b.rectY},   {"rectWidth", &b.rectWidth},
            {"rectHeight", &b.rectHeight}, {"emission", &b.emission}, {"specularIntensity", &b.specularIntensity},
            {"power", &b.power},   {"colorR", &b.colorR}, {"colorG", &b.colorG},
            {"colorB", &b.colorB}, {"colorA", &b.colorA}};
        for (const auto& [name, v] : values) {
          if (!ReadFloat(body->Child(name), *v)) return fail(std::string(name) + " is no number");
        }
        bodies.push_back(std::move(b));
      }
    }
  }
  return tree;
}

}  // namespace Zov::Utility::Atlas
