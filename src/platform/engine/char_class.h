#pragma once
// Character classes from the Unicode character database the platform carries,
// so every script a player writes in is classed the same way.
namespace Engine::CharClass {

// A letter of any script: general categories Lu, Ll, Lt, Lm and Lo.
bool IsLetter(char32_t c);
// A decimal digit of any script: general category Nd.
bool IsDecimalDigit(char32_t c);
// The lower-case form of a character of any script (itself when it has none).
char32_t ToLower(char32_t c);

}  // namespace Engine::CharClass
