/*
 * Builds a complete WAV file in memory, working out the data length first so that the header can
 * be written once, in order, ahead of the square wave.
 */
#include "support/wav_bytes.h"

namespace ZovTest {

namespace {
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

std::string WavBytes(double seconds, int rate, int channels, int bits) {
  const uint32_t frames = static_cast<uint32_t>(seconds * rate + 0.5);
  const uint32_t dataBytes = frames * channels * (bits / 8);
  std::string out = "RIFF";
  // Counts what follows this field: "WAVE", the 8 + 16 byte format chunk, the 8-byte data header,
  // the samples and their pad byte. One second at the defaults gives 8036.
  PutLe(out, 4 + 8 + 16 + 8 + dataBytes + (dataBytes & 1), 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);
  PutLe(out, channels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * channels * (bits / 8), 4);
  PutLe(out, channels * (bits / 8), 2);
  PutLe(out, bits, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  for (uint32_t i = 0; i < frames * channels; ++i) {
    // Sixteen samples make one period.
    const bool high = (i / 8) % 2 == 0;
    if (bits == 8) {
      out.push_back(static_cast<char>(high ? 192 : 64));
    } else {
      PutLe(out, static_cast<uint16_t>(high ? 16000 : -16000), 2);
    }
  }
  if (dataBytes & 1) out.push_back('\0');
  return out;
}

}  // namespace ZovTest
