/*
 * Runs a field's text through its rule in passes: replace texts are substituted in the UTF-8
 * bytes, the result is decoded to code points, the virtual rule sees these one by one, and the
 * kept ones are cut to the limit and encoded again. The rules hold no state of their own. They
 * read the neighbours and position flags that ChaeckAndParse sets before each call, and through
 * HasKept what has been appended so far. A rule's answer therefore has meaning only inside a
 * running check, and one validator object serves one check at a time.
 */
#include "ui/kit/base_validate.h"

#include <algorithm>
#include <utility>

#include "core/util/text/string_utility.h"
#include "platform/engine/char_class.h"
#include "ui/kit/element_input.h"

namespace DevKit_::Input_ {
namespace {

// Decodes UTF-8; a broken or cut sequence gives U+FFFD for its lead byte, so
// any byte sequence decodes without reading past the end.
void Decode(std::string_view text, std::u32string& out) {
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // A stray continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above gets length 0, the mark
    // for a broken sequence.
    size_t len = lead < 0x80 ? 1 : lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 && lead < 0xF0 ? 3
                                 : lead >= 0xC0 && lead < 0xE0 ? 2 : 0;
    char32_t cp = lead;
    if (len > 1) {
      if (i + len > text.size()) {
        len = 0;
      } else {
        // The mask leaves the lead's payload bits. For C3 A9 the length is 2, 0x7F >> 2 is 0x1F
        // and the lead gives 3; the next byte adds 0x29, so 3 << 6 | 0x29 is U+00E9.
        cp = lead & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
          const auto c = static_cast<unsigned char>(text[i + k]);
          if ((c & 0xC0) != 0x80) {
            len = 0;
            break;
          }
          cp = (cp << 6) | (c & 0x3F);
        }
      }
    }
    if (len == 0) {
      out.push_back(0xFFFD);
      // Stepping over the lead alone keeps a good character that follows it: E2 41 gives U+FFFD
      // and then 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
}

void Encode(char32_t c, std::string& out) {
  Zov::Utility::String::StringExtentions::AppendUtf8(out, c);
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // An empty text is found at every position, so the loop below would never end.
  if (what.empty()) return;
  size_t at = 0;
  while ((at = text.find(what, at)) != std::string::npos) {
    text.replace(at, what.size(), with);
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    at += with.size();
  }
}

bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::u32string ToCharacters(std::string_view text) {
  std::u32string out;
  Decode(text, out);
  return out;
}

std::string FromCharacters(std::u32string_view characters) {
  std::string out;
  out.reserve(characters.size());
  for (char32_t c : characters) Encode(c, out);
  return out;
}

bool IsUnicodeDigit(char32_t c) { return Engine::CharClass::IsDecimalDigit(c); }

bool IsUnicodeLetter(char32_t c) { return Engine::CharClass::IsLetter(c); }

bool IsUnicodeWhiteSpace(char32_t c) { return Zov::Utility::String::StringExtentions::IsWhiteSpace(c); }

std::string BaseValidate::ChaeckAndParse(std::string_view text) {
  // Contains looks in this copy, taken before the replacements, while the neighbours below come
  // from the text after them.
  _originalText.assign(text);
  _stringBuilder.clear();
  std::string replaced(text);
  // Each replacement works on the result of the ones before it, so the order of the list matters.
  for (const auto& r : _replaceTexts) ReplaceAll(replaced, r, OnReplace(r));
  Decode(replaced, _characters);
  const size_t n = _characters.size();
  for (size_t i = 0; i < n; ++i) {
    _isFirst = i == 0;
    _isLast = i + 1 == n;
    // At either end of the text 0 stands for the missing neighbour.
    _beforeCharacter = i == 0 ? 0 : _characters[i - 1];
    _nextCharacter = i + 1 < n ? _characters[i + 1] : 0;
    const char32_t r = OnCheckAndParse(_characters[i]);
    // As 0 means drop, a U+0000 in the text is lost under every rule, ValidateNone included.
    if (r != 0) _stringBuilder.push_back(r);
  }
  // The cut comes after the rule, so dropped characters do not use up the limit: with a limit of
  // 3, "a-b-c-d" gives "abc" under ValidateAlphanumeric.
  if (MaxCharacterCount > 0 && _stringBuilder.size() > static_cast<size_t>(MaxCharacterCount))
    _stringBuilder.resize(static_cast<size_t>(MaxCharacterCount));
  std::string result;
  result.reserve(_stringBuilder.size());
  for (char32_t c : _stringBuilder) Encode(c, result);
  _beforeCharacter = _nextCharacter = 0;
  return result;
}

bool BaseValidate::HasKept(char32_t c) const {
  return _stringBuilder.find(c) != std::u32string::npos;
}

bool BaseValidate::Contains(std::string_view value) const { return _originalText.find(value) != std::string::npos; }

void BaseValidate::SetReplaceText(std::vector<std::string> text) { _replaceTexts = std::move(text); }

std::string BaseValidate::OnReplace(std::string_view) { return {}; }

std::unique_ptr<BaseValidate> BaseValidate::Create(ValidationType type) {
  switch (type) {
    case ValidationType::Integer:
      return std::make_unique<ValidateInteger>();
    case ValidationType::Float:
      return std::make_unique<ValidateFloat>();
    case ValidationType::Alphanumeric:
      return std::make_unique<ValidateAlphanumeric>();
    case ValidationType::Username:
      return std::make_unique<ValidateUsername>();
    case ValidationType::Name:
      return std::make_unique<ValidateName>();
    case ValidationType::Filename:
      return std::make_unique<ValidateFilename>();
    case ValidationType::NickName:
      return std::make_unique<ValidateNickName>();
    default:
      return ElementInput::CreateComposite<ValidateNone>();
  }
}

char32_t ValidateNone::OnCheckAndParse(char32_t c) { return c; }

char32_t ValidateInteger::OnCheckAndParse(char32_t c) {
  if (IsUnicodeDigit(c)) return c;
  // First means first in the text after replacements, not first kept: in " -5" the space is
  // dropped and the minus, at index 1, goes too, leaving "5".
  return c == '-' && _isFirst ? c : 0;
}

char32_t ValidateFloat::OnCheckAndParse(char32_t c) {
  if (IsUnicodeDigit(c)) return c;
  if (c == '-' && _isFirst) return c;
  // The first '.' stays, so a second one typed into "1.5" is ignored.
  if (c == '.' && !HasKept('.')) return c;
  return 0;
}

char32_t ValidateAlphanumeric::OnCheckAndParse(char32_t c) { return IsAsciiLetter(c) || IsUnicodeDigit(c) ? c : 0; }

char32_t ValidateUsername::OnCheckAndParse(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  return (c >= 'a' && c <= 'z') || IsUnicodeDigit(c) ? c : 0;
}

char32_t ValidateName::OnCheckAndParse(char32_t c) {
  // White space is tested first, so the free pass for the last character does not cover it: "Ann "
  // becomes "Ann", while "Ann!" stays whole.
  if (IsUnicodeWhiteSpace(c)) return _isLast ? 0 : c;
  return IsUnicodeLetter(c) || IsUnicodeDigit(c) || _isLast ? c : 0;
}

char32_t ValidateFilename::OnCheckAndParse(char32_t c) {
  switch (c) {
    case ':': case '/': case '<': case '>': case '|': case '^': case '*':
    case ';': case '"': case '`': case '\\': case '\t': case '\n':
      return 0;
    default:
      return c;
  }
}

char32_t ValidateNickName::OnCheckAndParse(char32_t c) {
  if (c == ' ') return !_isFirst && _beforeCharacter != ' ' ? c : 0;
  return IsUnicodeLetter(c) || IsUnicodeDigit(c) ? c : 0;
}

}  // namespace DevKit_::Input_
