// A server time left cast to 32 bits inside std::max: undefined past 2^31 s.
#include <algorithm>
#include <cstdint>
int32_t Left(double serverLeft) { return static_cast<int32_t>(std::max(0.0, serverLeft)); }
