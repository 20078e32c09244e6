#pragma once
// Several texts joined for one translation request: each is wrapped in a
// span the translator keeps, so the answer splits back into the same parts
// at `splitText`. Screens below the start-up layer build their requests with
// it; the translation manager sends them.
#include <string>

namespace Zov::Utility::Translation {

class TranslationStringBuilder {
 public:
  static constexpr const char* splitText = "/";
  // Appends "<span>" + text (with a full stop when it has none) + "</span>".
  void AddText(const std::string& text);
  std::string ToString() const { return _builder; }

 private:
  std::string _builder;
};

}  // namespace Zov::Utility::Translation
