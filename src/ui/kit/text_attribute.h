#pragma once
// Texts attached to declarations: an enumeration value's display text (a
// literal, or a string-table text taken in the language of the moment the
// attribute is made) and an authoring window's caption of a field.
#include <cstdint>
#include <string>

namespace DevKit_::Text_ {

class TextAttribute {
 public:
  explicit TextAttribute(std::string text);
  explicit TextAttribute(int32_t localize_key);

  std::string _text;
};

}  // namespace DevKit_::Text_

namespace DevKit_::Editor_ {

// Only the authoring tools read the caption.
class WindowSerializeFieldAttribute {
 public:
  explicit WindowSerializeFieldAttribute(std::string display_contents);

  std::string _displayContents;
};

}  // namespace DevKit_::Editor_
