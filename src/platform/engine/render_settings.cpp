/*
 * Builds the process's one settings value on first use and registers its reset then.
 */
#include "platform/engine/render_settings.h"

#include "platform/engine/resettable_static.h"

namespace Engine {

RenderSettingsState& RenderSettings::Current() {
  static ResettableStatic<RenderSettingsState> state("Engine.RenderSettings");
  return *state;
}

}  // namespace Engine
