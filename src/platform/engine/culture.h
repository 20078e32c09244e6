#pragma once
// A small culture model: the number symbols that culture-aware formatting and
// parsing read, and the date patterns of its general date form. The current culture starts as the invariant culture and can be
// replaced (tests do); a reset through Engine::StaticReset restores it.
// Digits are grouped in threes in every culture.
#include <string>

namespace Engine {

struct CultureInfo {
  std::string name;  // "" for the invariant culture
  std::string numberDecimalSeparator = ".";
  std::string numberGroupSeparator = ",";
  std::string negativeSign = "-";
  std::string positiveSign = "+";
  int numberDecimalDigits = 2;  // decimals of the "N" format without a precision
  std::string nanSymbol = "NaN";
  std::string positiveInfinitySymbol = "Infinity";
  std::string negativeInfinitySymbol = "-Infinity";
  // The general date form ("G"): the short date, a blank, the long time, in
  // the pattern language of the date texts (core/util/text/date_text.h).
  std::string shortDatePattern = "MM/dd/yyyy";
  std::string longTimePattern = "HH:mm:ss";

  static const CultureInfo& InvariantCulture();
  static const CultureInfo& CurrentCulture();
  static void SetCurrentCulture(const CultureInfo& culture);
};

}  // namespace Engine
