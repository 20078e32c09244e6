#pragma once
// The sample answers' relative times. A sample time written "now",
// "now+SECONDS" or "now-SECONDS" becomes that many seconds from the answer's
// time, so an offer that ends in three days stays three days away on every
// start instead of counting down from a fixed date. Anything else stays as it
// is. The server applies it to every answer it sends; whatever reads the
// sample files as answers (the benchmarks) applies it the same way.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace Zov::DevServer {

void ResolveSampleTimes(nlohmann::ordered_json& json, int64_t now);

}  // namespace Zov::DevServer
