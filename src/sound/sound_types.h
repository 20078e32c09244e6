#pragma once
// The kinds of sound: what a sound is played as (its play type, also the name
// of its mixer group and the first part of a pooled sound's object name) and
// whether it is positioned.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zov::Sound {

enum class PlayType : int32_t { bgm = 0, fx = 1, voice = 2, cinematic = 3 };
enum class SourceType : int32_t { Source2D = 0, Source3D = 1 };

inline constexpr PlayType kAllPlayTypes[] = {PlayType::bgm, PlayType::fx, PlayType::voice, PlayType::cinematic};

// "bgm", "fx", "voice", "cinematic".
std::string PlayTypeName(PlayType type);
// A play type's name in exact case, or its number 0 to 3 as decimal text.
std::optional<PlayType> ParsePlayType(std::string_view text);

}  // namespace Zov::Sound
