// Arbitrary bytes into the template file reader, and what it reads realised
// into scene objects (unknown types and fields are the realiser's to skip)
// and cloned once. A frame runs after each input, so the destruction that
// waits for the end of the frame happens and every object an input made is
// gone before the next: the leak check at exit stays meaningful.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ui/template_file.h"
#include "platform/engine/clock.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::shared_ptr<Engine::FakeClock> clock = [] {
    Engine::LogSink::SetEcho(false);
    auto fake = std::make_shared<Engine::FakeClock>();
    Engine::FrameLoop::Main().SetClock(fake);
    return fake;
  }();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto node = Vantel::Framework::TemplateFile::Read(text, "fuzz");
  if (node) {
    Engine::Template t(std::move(*node));
    if (t.Prototype()) {
      if (auto copy = t.Instantiate()) Engine::Destroy(copy);
    }
  }
  clock->Advance(1.0 / 30.0);
  Engine::FrameLoop::Main().Step();
  return 0;
}
