#pragma once
// The bytes of a small PCM WAV file, for tests of clips and sounds.
#include <cstdint>
#include <string>

namespace ZovTest {

// `seconds` of a square wave (8 kHz, 8-bit mono unless told otherwise).
std::string WavBytes(double seconds, int rate = 8000, int channels = 1, int bits = 8);

}  // namespace ZovTest
