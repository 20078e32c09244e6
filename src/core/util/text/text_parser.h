#pragma once
// The text template parser: replaces the tags "{@" kind "/" parameter "}" in
// table texts, mails, chat and records by what the parser registered for the
// kind makes of the parameter (a caller's parameter, a table text, colour or
// link markup, a date, a number, a field of the player's commander).
//
// - Tags of unknown kinds, and tags whose parser fails, stay in the text.
//   IsSuccess is false only when some parser failed.
// - A replacement may bring new tags (a table text with tags of its own); they
//   are parsed in later passes, at most 100, so self-referring texts end.
// - The two characters backslash and n become a line break.
// - Player-written text (chat, notices, a guild's mails) is parsed in
//   PlayerText mode, where only the "string" kind is expanded, so a player
//   cannot make links, colours or other markup through tags; everything else
//   the player typed, "<@" marks included, comes back as typed. ReadPlayerText
//   is the one reading of such text for a label: read once, never parsed again.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/x/ordered_map.h"

namespace Zov::Utility::TextParser {

using Params = Zov::X::OrderedMap<std::string, std::string>;  // a record's text dictionary

enum class ResultType : int32_t {
  Success = 0,
  ParamsIsNull = 1,
  NotExistParamsKey = 2,
  ParamDataInvalidTime = 3,
  ParamDataInvalidCouncilJobKey = 4,
  InvalidStringKey = 5,
  InvalidEventStringKey = 6,
  InvalidColor = 7,
  InvalidNumber = 8,
  NotMatchClientData = 9,
};

// The developer description written to the log for a result type.
std::string_view Description(ResultType type);

// Other spellings of two names that members below reuse as their own names.
using ResultKind = ResultType;
struct Parse;
using ParseValue = Parse;

// What one parser made of a tag. A null text removes the tag.
struct Parse {
  std::optional<std::string> NewText;
  ResultKind ResultType = ResultKind::Success;
};

struct ParseResult {
  std::string Text;
  bool IsSuccess = true;
};

// Which kinds a parse expands.
enum class ParseMode {
  Full,        // every registered kind
  PlayerText,  // only "string"; every other tag stays as it is
  // As Full, but tags that stay are left with angle brackets ("<@kind/p>")
  // rather than given their braces back: the mail text's rule, whose
  // short-cut marks are found in that form.
  FullTagsLeftInAngleBrackets,
};

class IParse {
 public:
  virtual ~IParse() = default;
  virtual IParse& SetPrefix(const std::string& prefix) = 0;
  // `source` is the tag's parameter; `params` may be null.
  virtual ParseValue Parse(const std::string& source, const Params* params) = 0;
  // The text in the source that the result replaces (normally the tag itself).
  virtual std::string OldText(const std::string& old_text, const Params* params) = 0;
};

class BaseParse : public IParse {
 public:
  IParse& SetPrefix(const std::string& prefix) override {
    _prefix = prefix;
    return *this;
  }
  std::string OldText(const std::string& old_text, const Params*) override { return old_text; }
  const std::string& prefix() const { return _prefix; }

 protected:
  static bool ParamsIsNullOrEmpty(const Params* params) { return params == nullptr || params->empty(); }

 private:
  std::string _prefix;
};

class TextParser {
 public:
  // The passes after which a text that still holds tags is given up.
  static constexpr int _maxLoop = 100;
  // A text that grows beyond this many bytes is not expanded further (a
  // replacement that repeats its own tag would otherwise double it per pass).
  static constexpr size_t kMaxTextLength = 256 * 1024;

  static ParseResult ParseParam(std::string_view text, const Params* message_params, bool view_parse_error_log,
                                ParseMode mode = ParseMode::Full);
  static ParseResult ParseParam(std::string_view text, const Params& message_params, bool view_parse_error_log,
                                ParseMode mode = ParseMode::Full) {
    return ParseParam(text, &message_params, view_parse_error_log, mode);
  }

  // A player's own text for a label that reads markup: its markup escaped,
  // its "string" tags expanded, the rest as typed (no parameters).
  static std::string ReadPlayerText(std::string_view text);

  // The registry: kind name -> parser (built on first access).
  static const std::map<std::string, std::unique_ptr<IParse>>& parseMethods();
};

namespace Parser {

class ClientData final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class Color final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class CouncilPosition final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class EventStringKey final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class GuildAddreviation final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
  // The square brackets around the tag belong to it when parameters are given.
  std::string OldText(const std::string& old_text, const Params* params) override;
};
class Location final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class NumberComma final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class Param final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class String final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class Time final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};
class URL final : public BaseParse {
 public:
  ParseValue Parse(const std::string& source, const Params* params) override;
};

}  // namespace Parser
}  // namespace Zov::Utility::TextParser
