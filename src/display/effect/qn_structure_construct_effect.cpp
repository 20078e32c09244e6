/*
 * Registers the construction-effect component with the engine's template types and applies status
 * changes to it; a number outside the enumeration is logged and turned into None before both
 * status fields are written.
 */
#include "display/effect/qn_structure_construct_effect.h"

#include <string>

#include "core/util/debug/debug.h"
#include "platform/engine/template.h"

namespace {
const bool kConstructEffectTypes = [] {
  Engine::TemplateTypes::Register<QNStructureConstructEffect>(QNStructureConstructEffect::FullName);
  return true;
}();
}  // namespace

QNStructureConstructEffect::QNStructureConstructEffect() { (void)kConstructEffectTypes; }
QNStructureConstructEffect::~QNStructureConstructEffect() = default;

void QNStructureConstructEffect::SetStatus(ConstructStatus status) {
  // Callers may cast a plain integer to the enum, so the range is checked on the number: 5 passes,
  // while 6 (Max) and -1 become None.
  const auto value = static_cast<int32_t>(status);
  if (value < 0 || value >= static_cast<int32_t>(ConstructStatus::Max)) {
    Debug::LogError("QNStructureConstructEffect: the building status is wrong " + std::to_string(value));
    status = ConstructStatus::None;
  }
  constructStatus = status;
  OldconstructStatus = status;
}
