#pragma once
// The parts of a ship model that its look switches: the construction look
// and the projected shadow. They carry what the ship model asked of them;
// the drawing reads them.
#include <cstdint>

#include "platform/engine/component.h"

// The construction look of a ship model on a build stand.
class QNShipConstructEffect : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNShipConstructEffect";
  enum class Status : int32_t {
    None = 0,
    ConstructUnavailable = 1,
    ConstructAvailable = 2,
    Constructing = 3,
    ConstructComplete = 4,
  };
  QNShipConstructEffect();
  QNShipConstructEffect(const QNShipConstructEffect& other) : Engine::Component(other), _status(other._status) {}

  void SetStatus(Status status) { _status = status; }
  Status status() const { return _status; }

 private:
  Status _status = Status::None;
};

// Projects the model's shadow while it is enabled.
class QNShipShadowProjector : public Engine::Component {
 public:
  static constexpr const char* FullName = "QNShipShadowProjector";
  QNShipShadowProjector();
  QNShipShadowProjector(const QNShipShadowProjector& other) : Engine::Component(other) {}
};
