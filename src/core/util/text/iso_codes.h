#pragma once
// ISO country (3166-1) and language (639-1 and 639-2) codes. Both tables are
// read once, on first use: the countries from a JSON array built into the
// program, the languages from the built-in text resource "ISOLanguage" (a JSON
// object whose member values are the records). Lookups scan in table order;
// the first match wins. Main thread only.
#include <string>
#include <string_view>
#include <vector>

namespace Zov::Utility::ISO {

class ISOCountry {
 public:
  struct ISOCountryData {
    std::string name;
    std::string alpha_2;  // upper case
    std::string alpha_3;  // upper case
  };

  // The ISO 3166-1 list, 249 records in English alphabetical order of name.
  static const char* const ISOCountryJson;
  static const std::vector<ISOCountryData>& ISOList();

  // alpha_3 of the first country whose alpha_2 equals the argument exactly
  // (case-sensitive); "" when none.
  static std::string GetISOAlpha2TOAlpha3(std::string_view alpha2);
};

class ISOLanguage {
 public:
  struct ISOLanguageData {
    std::string alpha_2;    // ISO 639-1 ("" when the language has none)
    std::string alpha_3;    // ISO 639-2/T
    std::string alpha_3_B;  // ISO 639-2/B
    std::string family;
    std::string name;
    std::string nativeName;
  };

  // The records in resource order (empty when the resource is missing).
  static const std::vector<ISOLanguageData>& ISODictionary();

  // Arguments are lower-cased (invariant) and compared exactly; an empty
  // argument matches nothing.
  static std::string GetISOAlpha2TOAlpha3(std::string_view alpha2);
  static std::string GetISOAlpha3TOAlpha2(std::string_view alpha3);
  // One record holds both codes, each as its alpha_3, alpha_3_B or alpha_2.
  static bool IsEqualLanguage(std::string_view language, std::string_view alpha);
  static bool HasAlpha3(std::string_view alpha3);
  static std::string GetNativeNameByAlpha3(std::string_view alpha3);
  static std::string GetNativeNameByAlpha2(std::string_view alpha2);
};

}  // namespace Zov::Utility::ISO
