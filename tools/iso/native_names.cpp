/*
 * Prints, for each locale code read from standard input, the language's own name.
 */
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <iostream>
#include <string>
int main() {
  std::string code;
  while (std::getline(std::cin, code)) {
    icu::Locale loc(code.c_str());
    icu::UnicodeString name;
    // `loc` is also the display locale: "de" gives "Deutsch".
    loc.getDisplayLanguage(loc, name);
    std::string out;
    name.toUTF8String(out);
    std::cout << out << "\n";
  }
}
