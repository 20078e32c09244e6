/*
 * Tests Base64 in both directions against fixed pairs and generated bytes, then checks that
 * malformed text is refused by both decoders, one with an empty optional and one with FormatError.
 */
#include "core/util/files/base64.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

namespace B64 = Zov::Utility::Base64;

TEST(Base64Test, KnownVectorsAndRoundTrips) {
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},           {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\xfe", 3), "AP/+"},
      {"{\"user_id\":\"7\"}", "eyJ1c2VyX2lkIjoiNyJ9"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(B64::Encode(plain), encoded);
    EXPECT_EQ(B64::Decode(encoded), plain) << encoded;
  }
  // The fixed seed repeats the same bytes on each run, and lengths 0 to 199 cover all three
  // padding cases many times.
  std::mt19937 rng(7);
  for (int len = 0; len < 200; ++len) {
    std::string bytes(static_cast<size_t>(len), '\0');
    for (auto& b : bytes) b = static_cast<char>(rng());
    EXPECT_EQ(B64::Decode(B64::Encode(bytes)), bytes);
    const std::vector<uint8_t> v(bytes.begin(), bytes.end());
    EXPECT_EQ(B64::DecodeBytes(B64::Encode(v)), v);
  }
}

TEST(Base64Test, RejectsTextThatIsNotBase64) {
  // Padding is required and must end the text; whitespace and the URL alphabet's '-' and '_' are
  // refused too.
  for (const char* bad : {"Z", "Zg", "Zg=", "Zm9", "Zm9v=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9v\n", " Zm9v",
                          "Zm-v", "Zm_v", "Zm9v Yg==", "Zm\x80v", "=Zm9"}) {
    EXPECT_FALSE(B64::Decode(bad).has_value()) << bad;
    EXPECT_THROW(B64::DecodeOrThrow(bad), B64::FormatError) << bad;
  }
  // The explicit length keeps the zero byte, which a plain C string would drop.
  EXPECT_FALSE(B64::Decode(std::string("Zm9\0", 4)).has_value());
}

}  // namespace
