#include "core/util/device/optimization.h"

#include <algorithm>

#include "core/util/game/core_services.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/screen.h"

namespace Zov::Utility {
namespace {

struct OriginScreen {
  int width = -1;
  int height = -1;
};

OriginScreen& Origin() {
  static Engine::ResettableStatic<OriginScreen, Engine::StaticLifetime::NeverEnds> origin("Zov.Utility.Optimization");
  return *origin;
}

}  // namespace

int Optimization::OriginScreenWidth() { return Origin().width; }
int Optimization::OriginScreenHeight() { return Origin().height; }

void Optimization::SetTargetFrame() { Engine::QualitySettings::SetVSyncCount(CoreService::Vsync()); }

void Optimization::SetResolutionByOption() {
  OriginScreen& origin = Origin();
  if (origin.width == -1 || origin.height == -1) {
    origin.width = Engine::Screen::width();
    origin.height = Engine::Screen::height();
  }
  if (CoreService::Resolution() != 1) {
    SetResolution(1280);
    return;
  }
  const int w = Engine::Screen::width();
  const int h = Engine::Screen::height();
  Engine::Screen::SetResolution(std::min(w, h), std::max(w, h), true);
}

void Optimization::SetResolution(int screenLongLength) {
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  const float longest = std::max(w, h);
  if (longest <= 0.0f) return;
  const float longSide = std::min(static_cast<float>(screenLongLength), longest);
  const float shortSide = std::min(w, h) * longSide / longest;
  if (h > w) {
    Engine::Screen::SetResolution(static_cast<int>(shortSide), static_cast<int>(longSide), true);
  } else {
    Engine::Screen::SetResolution(static_cast<int>(longSide), static_cast<int>(shortSide), true);
  }
}

}  // namespace Zov::Utility
