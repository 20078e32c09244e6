/*
 * Expands the tags of a template text in repeated passes. Each pass takes the first tag found,
 * looks its kind up in a registry built once, and lets that parser turn the parameter into text or
 * a failure. The outcome replaces that tag throughout the text, and the next pass searches again,
 * so tags brought in by a replacement are expanded too. Tags that cannot be expanded are put into
 * another form during the passes and restored, where the mode asks for it, at the end. The parser
 * objects are shared between calls and hold the current kind name as state.
 */
#include "core/util/text/text_parser.h"

#include <execinfo.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

#include "core/util/game/core_services.h"
#include "core/util/debug/debug.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_utility.h"
#include "core/x/x_date_time.h"
#include "platform/engine/date_time.h"
#include "platform/engine/number_format.h"
#include "platform/widgets/player_text.h"

namespace Zov::Utility::TextParser {
namespace {

using Zov::Utility::String::StringExtentions;

// Ends inside the url tag, so a user must append the target and a closing "]".
constexpr const char* kOpenLink = "[70A1FFFF][u][url=";
// Closes in the reverse order of kOpenLink: url, underline, then colour.
constexpr const char* kCloseLink = "[/url][/u][-]";

// Blanks that integer reading accepts around the digits.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Only narrows the view, so the result is valid no longer than the caller's characters. A text of
// blanks alone becomes empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// An optional sign and decimal digits, blanks around; no group separators.
std::optional<int64_t> ReadInt64(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches an empty text and a lone sign, which would otherwise read as 0.
  if (text.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  // The negative range reaches one further than the positive one, so the limit depends on the
  // sign.
  const uint64_t limit = negative ? uint64_t{1} << 63 : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so the magnitude cannot overflow. With 922337203685477580 read so
    // far and no minus sign, a final 7 is accepted, while a final 8 lowers the bound to
    // 922337203685477579 and is refused.
    if (magnitude > (limit - digit) / 10) return std::nullopt;
    magnitude = magnitude * 10 + digit;
  }
  // A magnitude of 2^63 does not fit int64_t, so it cannot be cast and then negated; the minimum
  // is returned directly.
  if (negative) return magnitude == (uint64_t{1} << 63) ? std::numeric_limits<int64_t>::min()
                                                        : -static_cast<int64_t>(magnitude);
  return static_cast<int64_t>(magnitude);
}

// Reads at 64 bits first, so a number outside the 32-bit range is refused and not cut down to a
// wrong key.
std::optional<int32_t> ReadInt32(std::string_view text) {
  auto value = ReadInt64(text);
  if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*value);
}

Parse Ok(std::optional<std::string> text) { return Parse{std::move(text), ResultType::Success}; }
Parse Fail(ResultType type) { return Parse{std::nullopt, type}; }

// Gives null both for missing parameters and for a missing key. The pointer refers into the
// caller's map and is not a copy.
const std::string* Find(const Params* params, const std::string& key) {
  if (params == nullptr) return nullptr;
  auto it = params->find(key);
  return it == params->end() ? nullptr : &it->second;
}

// Scans the text once, left to right, and never looks inside what it has just inserted, so a
// replacement containing `from` does not loop here. An empty `from` would match without advancing,
// hence the early return.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  std::string out;
  size_t pos = 0;
  bool replaced = false;
  while (true) {
    const size_t at = text.find(from, pos);
    if (at == std::string::npos) break;
    if (!replaced) out.reserve(text.size());
    replaced = true;
    out.append(text, pos, at - pos);
    out += to;
    pos = at + from.size();
  }
  if (!replaced) return;
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

// Counts matches that do not overlap, as ReplaceAll replaces them, so the growth computed from the
// count is exact. `what` must not be empty, or the search would never advance.
size_t CountOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Starts at frame 1 to leave out this function itself. The symbols come as one allocated block, so
// a single free releases them; if that allocation fails, each frame is written as "?".
std::string StackTrace() {
  void* frames[24];
  const int count = backtrace(frames, 24);
  char** symbols = backtrace_symbols(frames, count);
  std::string out;
  for (int i = 1; i < count; ++i) {
    if (!out.empty()) out += '\n';
    out += symbols ? symbols[i] : "?";
  }
  std::free(symbols);
  return out;
}

// Joins pieces into one text (also avoids a false -Wrestrict of g++ 12 on
// a literal added to a temporary text).
std::string Cat(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view p : pieces) out.append(p);
  return out;
}

// Creates a separate T for each kind, so a prefix set for one kind does not change another. For a
// repeated kind, emplace keeps the first entry.
template <class T>
void Register(std::map<std::string, std::unique_ptr<IParse>>& registry, std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds) registry.emplace(kind, std::make_unique<T>());
}

}  // namespace

// The switch has no default, which lets a compiler warn when a new enumerator is not handled. A
// value outside the enum reaches the last return.
std::string_view Description(ResultType type) {
  switch (type) {
    case ResultType::Success:
      return "Success";
    case ResultType::ParamsIsNull:
      return "The parameters are null or empty";
    case ResultType::NotExistParamsKey:
      return "No parameter has the tag's parameter as its key";
    case ResultType::ParamDataInvalidTime:
      return "The parameter's value is not a time (a 64-bit integer above 0)";
    case ResultType::ParamDataInvalidCouncilJobKey:
      return "The parameter's value is not a council job key";
    case ResultType::InvalidStringKey:
      return "The tag's parameter is not a string table key";
    case ResultType::InvalidEventStringKey:
      return "The tag's parameter is not an event string key";
    case ResultType::InvalidColor:
      return "The tag's parameter is not a colour key";
    case ResultType::InvalidNumber:
      return "The parameter's value is not an integer";
    case ResultType::NotMatchClientData:
      return "No client data matches the tag's parameter";
  }
  return "Unknown result";
}

const std::map<std::string, std::unique_ptr<IParse>>& TextParser::parseMethods() {
  // Built on first use and never freed, so the map is not destroyed at program exit while other
  // static objects may still use it.
  static const auto* _parseMethods = [] {
    auto* r = new std::map<std::string, std::unique_ptr<IParse>>();
    Register<Parser::ClientData>(*r, {"mine"});
    Register<Parser::Color>(*r, {"color"});
    Register<Parser::CouncilPosition>(*r, {"council_position"});
    Register<Parser::EventStringKey>(*r, {"event_string"});
    Register<Parser::GuildAddreviation>(*r, {"guild_abbreviation"});
    Register<Parser::Location>(*r, {"location"});
    Register<Parser::NumberComma>(*r, {"number_comma"});
    Register<Parser::Param>(*r, {"param"});
    Register<Parser::String>(*r, {"string", "format", "build_name", "guild_building_name"});
    Register<Parser::Time>(*r, {"time"});
    Register<Parser::URL>(*r, {"webview", "webviewui", "webviewpop"});
    return r;
  }();
  return *_parseMethods;
}

namespace {
// In player text, the stand-in for the "<" of a tag left alone while the
// parse runs, so a "<@" the player typed is not taken for one and comes
// back as typed. A control character a text never shows; any in the source
// is dropped first.
constexpr char kLeftTagMark = '\x1E';
}  // namespace

// For example, with a = "{@param/b}" and b = "7", the text "{@param/a}" becomes "{@param/b}" in
// the first pass and "7" in the second.
ParseResult TextParser::ParseParam(std::string_view source, const Params* message_params, bool view_parse_error_log,
                                   ParseMode mode) {
  ParseResult result;
  std::string text(source);
  if (mode == ParseMode::PlayerText) std::erase(text, kLeftTagMark);
  const auto& registry = parseMethods();
  const bool playerText = mode == ParseMode::PlayerText;
  std::vector<std::string> leftAlone;  // player text: the insides of the tags left

  if (!StringExtentions::SubstringBetween(text, "{@", "}").empty()) {
    for (int i = 0;; ++i) {
      const std::string inside = StringExtentions::SubstringBetween(text, "{@", "}");
      // Splits at every slash, but only the first two parts are used: "param/a/b" has kind "param"
      // and parameter "a". There is at least one part, so parts[0] exists.
      std::vector<std::string> parts;
      for (size_t from = 0;;) {
        const size_t slash = inside.find('/', from);
        parts.push_back(inside.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
      }
      std::string tag = "{@" + inside + "}";
      // Without its "{@" the tag is no longer found by the next search. Left unchanged, it would
      // be found first on every pass and keep the later tags from being reached.
      const std::string escaped = (playerText ? std::string(1, kLeftTagMark) : std::string("<")) + "@" + inside + ">";
      std::optional<std::string> replacement = escaped;
      if (playerText) leftAlone.push_back(inside);

      const bool allowed = !playerText || parts[0] == "string";
      auto parser = allowed ? registry.find(parts[0]) : registry.end();
      if (parser != registry.end()) {
        // The prefix must be set before Parse, because the link parser writes it into its output.
        IParse& p = parser->second->SetPrefix(parts[0]);
        // A parser may widen the text to be replaced; the size check and the replacement below
        // both use the widened form.
        tag = p.OldText(tag, message_params);
        // A tag without a slash has no parameter; it reads as the empty one.
        const Parse parsed = p.Parse(parts.size() > 1 ? parts[1] : std::string(), message_params);
        if (parsed.ResultType == ResultType::Success) {
          replacement = parsed.NewText;
        } else {
          // One failure marks the whole result, but the remaining tags are still expanded.
          result.IsSuccess = false;
          if (view_parse_error_log) {
            Debug::LogError(std::string(Description(parsed.ResultType)) + ".\nStackTrace : " + StackTrace());
          }
        }
      }

      const std::string with = replacement.value_or(std::string());
      // Counting only when the replacement is longer also keeps the unsigned subtraction below
      // from wrapping. A 10-byte tag found 3 times and replaced by 110 bytes adds 300 bytes.
      const size_t occurrences = with.size() > tag.size() ? CountOf(text, tag) : 0;
      if (occurrences > 0 && text.size() + occurrences * (with.size() - tag.size()) > kMaxTextLength) {
        Debug::LogError(Cat({"\"", source, "\" grows beyond ", std::to_string(kMaxTextLength),
                             " bytes while its tags are parsed; the rest of its tags are left as they are."}));
        // Leaves before this replacement is made; the restoring steps after the loop still run.
        break;
      }
      ReplaceAll(text, tag, with);

      // `i` starts at 0, so this holds on the hundredth pass, after its replacement has been made.
      if (i == _maxLoop - 1) {
        std::string message = Cat({"\"", source, "\" could not be parsed within ", std::to_string(_maxLoop),
                                   " passes. Please check the text and its parameters."});
        if (message_params != nullptr) {
          for (const auto& [key, value] : *message_params) message += "\n{" + key + ":" + value + "}";
        }
        Debug::LogError(message + "\nStackTrace : " + StackTrace());
        break;
      }
      if (StringExtentions::SubstringBetween(text, "{@", "}").empty()) break;
    }
  }

  // Tags that were left alone come back as they were written (the mail
  // text's mode keeps them in angle brackets).
  if (playerText) {
    for (const std::string& inside : leftAlone) {
      ReplaceAll(text, std::string(1, kLeftTagMark) + "@" + inside + ">", "{@" + inside + "}");
    }
  } else if (mode != ParseMode::FullTagsLeftInAngleBrackets) {
    while (true) {
      const std::string inside = StringExtentions::SubstringBetween(text, "<@", ">");
      if (inside.empty()) break;
      const std::string escaped = "<@" + inside + ">";
      // ReplaceAll would change nothing in this case, and the loop would find the same text
      // forever.
      if (text.find(escaped) == std::string::npos) break;
      ReplaceAll(text, escaped, "{@" + inside + "}");
    }
  }

  // Done after the tags, so the two-character marks in inserted parameters and table texts become
  // line breaks as well.
  ReplaceAll(text, "\\n", "\n");
  result.Text = std::move(text);
  return result;
}

// Escaping comes before parsing, so it touches only what the player typed and not the markup of
// table texts that "string" tags bring in.
std::string TextParser::ReadPlayerText(std::string_view text) {
  return ParseParam(Widgets::EscapeMarkup(text), nullptr, false, ParseMode::PlayerText).Text;
}

namespace Parser {

ParseValue ClientData::Parse(const std::string& source, const Params*) {
  if (source == "nickname") return Ok(CoreService::CommanderNickname());
  if (source == "level") return Ok(std::to_string(CoreService::CommanderLevel()));
  return Fail(ResultType::NotMatchClientData);
}

ParseValue Color::Parse(const std::string& source, const Params*) {
  const auto key = ReadInt32(source);
  if (!key) return Fail(ResultType::InvalidColor);
  // Key 0 ends a colour, so "{@color/0}" gives "[-]".
  if (*key == 0) return Ok("[-]");
  std::optional<std::string> hex = CoreService::ColorHex(*key);
  // A key without a colour, or with an empty one, falls back to colour 1, so only a parameter that
  // is not an integer fails.
  if (!hex || hex->empty()) hex = CoreService::ColorHex(1);
  return Ok(Cat({"[", hex.value_or(std::string()), "]"}));
}

// Goes from the tag's parameter to the caller's value, then to a job key, a name id and the
// localised name. A value that is no integer and a job that has no name id give the same failure.
ParseValue CouncilPosition::Parse(const std::string& source, const Params* params) {
  if (ParamsIsNullOrEmpty(params)) return Fail(ResultType::ParamsIsNull);
  const std::string* value = Find(params, source);
  if (value == nullptr) return Fail(ResultType::NotExistParamsKey);
  const auto key = ReadInt32(*value);
  if (!key) return Fail(ResultType::ParamDataInvalidCouncilJobKey);
  const auto nameId = CoreService::CouncilJobNameId(*key);
  if (!nameId) return Fail(ResultType::ParamDataInvalidCouncilJobKey);
  return Ok(CoreService::Localize(*nameId));
}

ParseValue EventStringKey::Parse(const std::string& source, const Params*) {
  const auto key = ReadInt32(source);
  if (!key) return Fail(ResultType::InvalidEventStringKey);
  return Ok(CoreService::EventStringText(*key));
}

// Parse writes its own brackets, so the ones around the tag are replaced with it.
// "[{@guild_abbreviation/g}] Hi" becomes "[ABC] Hi" for g = "ABC", and " Hi" for an empty g, with
// no empty brackets left.
std::string GuildAddreviation::OldText(const std::string& old_text, const Params* params) {
  return params != nullptr ? "[" + old_text + "]" : old_text;
}

ParseValue GuildAddreviation::Parse(const std::string& source, const Params* params) {
  if (ParamsIsNullOrEmpty(params)) return Fail(ResultType::ParamsIsNull);
  const std::string* value = Find(params, source);
  // Unlike the other parsers that read parameters, this one treats a missing key as an empty value
  // and succeeds.
  if (value == nullptr || value->empty()) return Ok(std::string());
  return Ok("[" + *value + "]");
}

// An opening and a closing tag work as a pair: "{@location/5}" gives
// "[70A1FFFF][u][url=location|5]", and "{@location/}" closes the link.
ParseValue Location::Parse(const std::string& source, const Params*) {
  if (source.empty()) return Ok(kCloseLink);
  return Ok(Cat({kOpenLink, "location|", source, "]"}));
}

ParseValue NumberComma::Parse(const std::string& source, const Params* params) {
  if (ParamsIsNullOrEmpty(params)) return Fail(ResultType::ParamsIsNull);
  const std::string* value = Find(params, source);
  if (value == nullptr) return Fail(ResultType::NotExistParamsKey);
  const auto number = ReadInt64(*value);
  if (!number) return Fail(ResultType::InvalidNumber);
  // The "#" placeholder prints no digit for zero, so "#,#" would give an empty text.
  if (*number == 0) return Ok("0");
  return Ok(Engine::NumberFormat::Format(*number, "#,#"));
}

ParseValue Param::Parse(const std::string& source, const Params* params) {
  if (ParamsIsNullOrEmpty(params)) return Fail(ResultType::ParamsIsNull);
  const std::string* value = Find(params, source);
  if (value == nullptr) return Fail(ResultType::NotExistParamsKey);
  return Ok(*value);
}

ParseValue String::Parse(const std::string& source, const Params*) {
  const auto key = ReadInt32(source);
  if (!key) return Fail(ResultType::InvalidStringKey);
  std::optional<std::string> text;
  // The second lookup runs only when this call returns false, not when the text it gives is empty.
  if (CoreService::StringRowText(*key, CoreService::SystemLanguage(), text)) return Ok(std::move(text));
  return Ok(CoreService::StringToolText(*key));
}

ParseValue Time::Parse(const std::string& source, const Params* params) {
  if (ParamsIsNullOrEmpty(params)) return Fail(ResultType::ParamsIsNull);
  const std::string* value = Find(params, source);
  if (value == nullptr) return Fail(ResultType::NotExistParamsKey);
  const auto seconds = ReadInt64(*value);
  if (!seconds || *seconds <= 0) return Fail(ResultType::ParamDataInvalidTime);
  // A positive 64-bit value can still lie beyond the dates that can be represented; that exception
  // becomes an ordinary failure of this tag and does not end the whole parse.
  try {
    const Engine::DateTime utc = XDateTime::EpochToDateTime(*seconds);
    return Ok(Utility::String::FormatDateTime(utc.Add(Engine::WallClock::LocalOffset()), "yyyy/MM/dd hh:mm tt"));
  } catch (const std::out_of_range&) {
    return Fail(ResultType::ParamDataInvalidTime);
  }
}

ParseValue URL::Parse(const std::string& source, const Params* params) {
  // Tested before the closing form, so here a closing tag needs parameters too, unlike in
  // Location.
  if (ParamsIsNullOrEmpty(params)) return Fail(ResultType::ParamsIsNull);
  if (source.empty()) return Ok(kCloseLink);
  const std::string* value = Find(params, source);
  if (value == nullptr) return Fail(ResultType::NotExistParamsKey);
  // The prefix is the tag's kind: "{@webview/k}" with k = "abc" opens a link to "webview|abc".
  return Ok(std::string(kOpenLink) + prefix() + "|" + *value + "]");
}

}  // namespace Parser
}  // namespace Zov::Utility::TextParser
