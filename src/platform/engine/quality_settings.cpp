/*
 * Holds the quality values in one shared State that the setters write, raising negative numbers to
 * 0, and the getters read back.
 */
#include "platform/engine/quality_settings.h"

#include "platform/engine/frame_loop.h"

namespace Engine {
namespace {

struct State {
  int vsync = 1;
  int level = 0;
  bool expensive = false;
};

State& S() {
  static ResettableStatic<State, StaticLifetime::NeverEnds> value("Engine::QualitySettings", &QualitySettings::Reset);
  return *value;
}

int& VSync() { return S().vsync; }

}  // namespace

int QualitySettings::vSyncCount() { return VSync(); }

void QualitySettings::SetVSyncCount(int count) { VSync() = count < 0 ? 0 : count; }

int QualitySettings::GetQualityLevel() { return S().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  S().level = index < 0 ? 0 : index;
  S().expensive = applyExpensiveChanges;
}

bool QualitySettings::lastChangeWasExpensive() { return S().expensive; }

// Assigning a fresh State restores the defaults: vsync 1, level 0, expensive false. A field added
// to State is covered too.
void QualitySettings::Reset() { S() = State(); }

}  // namespace Engine
