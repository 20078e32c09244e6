#include "platform/engine/char_class.h"

#include <glib.h>

namespace Engine::CharClass {

bool IsLetter(char32_t c) { return g_unichar_isalpha(static_cast<gunichar>(c)) != 0; }

bool IsDecimalDigit(char32_t c) { return g_unichar_isdigit(static_cast<gunichar>(c)) != 0; }

}  // namespace Engine::CharClass
