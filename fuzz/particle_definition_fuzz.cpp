// Arbitrary bytes as a particle definition (a text asset of the effects
// bundle): read through the record mapper, never a crash; what reads is
// written back and read again (numbers out of a float's range do not come
// back equal, so only the reading is checked).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/x/x_json_parser.h"
#include "display/fx/particle_base.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)once;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto definition = Zov::Scene::Display::FX::ParticleBase::Parse(text);
  if (!definition) return 0;
  const std::string written = Zov::X::XJsonParser::ToJson(*definition);
  (void)Zov::Scene::Display::FX::ParticleBase::Parse(written);
  return 0;
}
