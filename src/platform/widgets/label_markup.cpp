#include "platform/widgets/label_markup.h"
#include "platform/widgets/player_text.h"

namespace Widgets {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// [RRGGBB], or [RRGGBBAA] with its alpha.
std::optional<Engine::Color> ParseColor(std::string_view code) {
  if (code.size() != 6 && code.size() != 8) return std::nullopt;
  float parts[4] = {0, 0, 0, 1.0f};
  for (size_t i = 0; i < code.size() / 2; ++i) {
    const int hi = Hex(code[2 * i]), lo = Hex(code[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace

MarkedText ParseMarkup(const std::string& text, bool parse) {
  MarkedText out;
  ParseMarkupInto(text, parse, out);
  return out;
}

void ParseMarkupInto(const std::string& text, bool parse, MarkedText& out) {
  out.plain.clear();
  if (!parse) {
    out.runs.clear();
    out.plain.assign(text);
    return;
  }
  out.plain.reserve(text.size());
  // The style stacks of one parse, kept by the thread: a label measured again
  // with another text parses without asking the heap for them anew. The links
  // are views into `text`, which outlives the parse.
  thread_local std::vector<Engine::Color> colors;
  thread_local std::vector<std::string_view> urls;
  colors.clear();
  urls.clear();
  int underline = 0;
  size_t runs = 0;       // runs written so far; the ones after are last parse's
  bool current = false;  // the last run has the style now in force

  for (size_t i = 0; i < text.size();) {
    size_t next = i + 1;  // where the text goes on after this character
    if (text[i] == '[') {
      const size_t close = text.find(']', i + 1);
      if (close != std::string::npos) {
        const std::string_view tag = std::string_view(text).substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "[") {
          // "[[]", the escaped bracket of player text (player_text.h): shown
          // as one "[" in the style in force.
          next = close + 1;
          known = false;
        } else if (tag == "-") {
          if (!colors.empty()) colors.pop_back();
        } else if (tag == "u") {
          ++underline;
        } else if (tag == "/u") {
          if (underline > 0) --underline;
        } else if (tag.rfind("url=", 0) == 0) {
          urls.push_back(tag.substr(4));
        } else if (tag == "/url") {
          if (!urls.empty()) urls.pop_back();
        } else if (auto c = ParseColor(tag)) {
          colors.push_back(*c);
        } else {
          known = false;
        }
        if (known) {
          current = false;
          i = close + 1;
          continue;
        }
      }
    }
    out.plain += text[i];
    i = next;
    if (colors.empty() && underline == 0 && urls.empty()) continue;
    if (!current) {
      if (runs == out.runs.size()) out.runs.emplace_back();
      TextRun& r = out.runs[runs++];
      r.begin = out.plain.size() - 1;
      r.color = colors.empty() ? std::nullopt : std::optional<Engine::Color>(colors.back());
      r.underline = underline > 0;
      if (urls.empty()) {
        r.url.clear();
      } else {
        r.url.assign(urls.back());
      }
      current = true;
    }
    out.runs[runs - 1].end = out.plain.size();
  }
  out.runs.resize(runs);
}

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  AppendEscapedMarkup(out, text);
  return out;
}

std::string EscapedTag(std::string_view tag) {
  std::string out = "[[]";
  AppendEscapedMarkup(out, tag);
  out += ']';
  return out;
}

void EscapeMarkupInto(std::string& out, std::string_view text) {
  out.clear();
  AppendEscapedMarkup(out, text);
}

void AppendEscapedMarkup(std::string& out, std::string_view text) {
  out.reserve(out.size() + text.size());
  for (const char c : text) {
    if (c == '[') {
      out += "[[]";
    } else {
      out += c;
    }
  }
}

}  // namespace Widgets
