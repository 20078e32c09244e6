#pragma once
// The construction look of a home-base structure, as its callers switch it:
// a status that the module's display events set and read back. The looks
// themselves (grids, sparks, highlights) are drawn from the status.
#include <cstdint>

#include "platform/engine/component.h"

class QNStructureConstructEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNStructureConstructEffect";
  enum class ConstructStatus : int32_t {
    None = 0,
    ConstructUnavailable = 1,
    ConstructAvailable = 2,
    Constructing = 3,
    ConstructComplete = 4,
    ModuleSelect = 5,
    Max = 6
  };

  QNStructureConstructEffect();
  QNStructureConstructEffect(const QNStructureConstructEffect& other) = default;
  ~QNStructureConstructEffect() override;

  ConstructStatus constructStatus = ConstructStatus::None;
  ConstructStatus OldconstructStatus = ConstructStatus::None;

  // A status outside the enumeration applies None and is logged.
  void SetStatus(ConstructStatus status);
};
