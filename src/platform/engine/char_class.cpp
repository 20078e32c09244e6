/*
 * Classes and lower-cases single code points with GLib's Unicode tables, so the answers do not
 * depend on the process locale.
 */
#include "platform/engine/char_class.h"

#include <glib.h>

namespace Engine::CharClass {

bool IsLetter(char32_t c) { return g_unichar_isalpha(static_cast<gunichar>(c)) != 0; }

bool IsDecimalDigit(char32_t c) { return g_unichar_isdigit(static_cast<gunichar>(c)) != 0; }

char32_t ToLower(char32_t c) { return static_cast<char32_t>(g_unichar_tolower(static_cast<gunichar>(c))); }

}  // namespace Engine::CharClass
