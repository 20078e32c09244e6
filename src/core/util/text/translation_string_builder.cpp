/*
 * Joins texts as spans in call order; an empty text yields a lone full stop.
 */
#include "core/util/text/translation_string_builder.h"

namespace Zov::Utility::Translation {

void TranslationStringBuilder::AddText(const std::string& text) {
  _builder += "<span>" + text;
  if (text.empty() || text.back() != '.') _builder += ".";
  _builder += "</span>";
}

}  // namespace Zov::Utility::Translation
