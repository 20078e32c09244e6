#pragma once
// The validators of the text input element: every text that enters a field
// (typed, composed, pasted or set by code) is walked character by character,
// each character kept, dropped or changed by the field's rule, and the result
// cut to the field's limit. Texts are UTF-8; a character is one code point, so
// neither a rule nor the cut ever splits a multi-byte sequence.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace DevKit_::Input_ {

enum class ValidationType : int32_t {
  None = 0,
  Integer = 1,
  Float = 2,
  Alphanumeric = 3,
  Username = 4,
  Name = 5,
  Filename = 6,
  NickName = 7,
};

class BaseValidate {
 public:
  virtual ~BaseValidate() = default;

  // The longest text (in characters) a check returns; 0 or less: no limit.
  int32_t MaxCharacterCount = 0;

  // The whole check: replace texts first, then the rule per character, then the cut.
  std::string ChaeckAndParse(std::string_view text);
  // Whether the text given to the running check holds `value`.
  bool Contains(std::string_view value) const;
  // Texts removed (by default) before each check.
  void SetReplaceText(std::vector<std::string> text);

  // The validator class of a field's type; ValidateNone for any other value.
  static std::unique_ptr<BaseValidate> Create(ValidationType type);

 protected:
  // What a replace text becomes; by default nothing.
  virtual std::string OnReplace(std::string_view text);
  // The character to append in place of `c`, or 0 to drop it.
  virtual char32_t OnCheckAndParse(char32_t c) = 0;
  // Whether the running check has already appended `c`.
  bool HasKept(char32_t c) const;

  // The context of the character under check, in the text as given (after
  // replacements): a neighbour that will be dropped is still the neighbour.
  char32_t _beforeCharacter = 0;
  char32_t _nextCharacter = 0;
  bool _isFirst = false;
  bool _isLast = false;

 private:
  std::u32string _stringBuilder;  // reused by every check
  std::u32string _characters;
  std::string _originalText;
  std::vector<std::string> _replaceTexts;
};

class ValidateNone : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// Digits, and '-' as the first character.
class ValidateInteger : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// As ValidateInteger, plus the first '.' of the text.
class ValidateFloat : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// ASCII letters and the digits of any script.
class ValidateAlphanumeric : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// ASCII letters (lowered) and the digits of any script.
class ValidateUsername : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// Letters and digits; white space unless last; anything as the last character.
class ValidateName : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// Anything but the characters file systems refuse, tabs and line feeds.
class ValidateFilename : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};
// Letters and digits, and single spaces after the first character.
class ValidateNickName : public BaseValidate {
 protected:
  char32_t OnCheckAndParse(char32_t c) override;
};

// A text as its characters (code points) and back: what fields count, cut
// and place carets by. A broken or cut sequence reads as U+FFFD one byte at a
// time, so any byte sequence reads without going past the text.
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);

// Character classes the rules share (Unicode letters, decimal digits, white space).
bool IsUnicodeDigit(char32_t c);
bool IsUnicodeLetter(char32_t c);
bool IsUnicodeWhiteSpace(char32_t c);

}  // namespace DevKit_::Input_
