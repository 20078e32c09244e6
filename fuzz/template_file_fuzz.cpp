// Arbitrary bytes into the template file reader, and what it reads realised
// into scene objects (unknown types and fields are the realiser's to skip).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/ui/template_file.h"
#include "platform/engine/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool once = [] {
    Engine::LogSink::SetEcho(false);
    return true;
  }();
  (void)once;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto node = Vantel::Framework::TemplateFile::Read(text, "fuzz");
  if (node) {
    Engine::Template t(std::move(*node));
    t.Prototype();
  }
  return 0;
}
