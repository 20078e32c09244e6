#pragma once
// Developer switches kept in the device preferences under "Zov.Debug.".
#include <string>

namespace Zov {

class Debug_ {
 public:
  static constexpr const char* _prefText = "Zov.Debug.";

  class Option {
   public:
    explicit Option(const std::string& key) : PrefKey(std::string(_prefText) + key) {}
    // On: the stored integer is above 0 (missing reads 0).
    bool IsDebugging() const;
    // Writes 1 or 0, only when the value changes.
    void SetIsDebugging(bool value) const;
    const std::string PrefKey;
  };

  // Every table text ends with its id, "<{0}>".
  static const Option Localizing;
  // The web-page popup does not create its web view.
  static const Option DisableWebView;
  struct Field {
    // The field's tile information shows the map-group data of the tile.
    static const Option MapGroup;
  };
};

}  // namespace Zov
