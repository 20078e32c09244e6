/*
 * Constructors that store a text, given literally or looked up by key.
 */
#include "ui/kit/text_attribute.h"

#include <utility>

#include "data/tables/to_localize.h"

namespace DevKit_::Text_ {

TextAttribute::TextAttribute(std::string text) : _text(std::move(text)) {}

// The lookup runs once, here; a later language change leaves _text as it is.
TextAttribute::TextAttribute(int32_t localize_key) : _text(Zov::Extension::ToLocalize(localize_key)) {}

}  // namespace DevKit_::Text_

namespace DevKit_::Editor_ {

WindowSerializeFieldAttribute::WindowSerializeFieldAttribute(std::string display_contents)
    : _displayContents(std::move(display_contents)) {}

}  // namespace DevKit_::Editor_
