#pragma once
// Thin components placed beside a kit control in a widget template, giving
// screens a short way to fill it: a label with its localised setters and a
// countdown, and the grey scaler that darkens every widget under it and
// gives their colours back. `Reset` looks the parts up again.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/behaviour_vantel.h"
#include "platform/engine/math.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace Vantel::Utility {
class ITimer;
}

namespace Zov::Scene::Ui::ElementImpl {

class IDesc {
 public:
  virtual ~IDesc() = default;
  virtual void Reset() = 0;
};

class DescLabel : public Vantel::Framework::BehaviourVantel, public IDesc {
 public:
  // Whole seconds left to the text shown; none (or no function) shows nothing.
  using RemainText = std::function<std::optional<std::string>(int64_t seconds)>;

  DescLabel() = default;
  DescLabel(const DescLabel& other);

  Engine::Ref<Widgets::Label> Label;

  std::string Text() const;
  void Text(const std::string& value);
  void Set(const std::string& text);
  void Set(int32_t textKey);
  void StringKey(int32_t textKey) { Set(textKey); }
  // Counts down on the game clock from now to `endEpochSeconds`, showing the
  // text of the seconds left (rounded up, never below 0) every second and the
  // text of 0 at the end. The caller owns the timer: disposing it stops the
  // countdown.
  std::shared_ptr<Vantel::Utility::ITimer> SetRemainTimeWithTimer(double endEpochSeconds, RemainText toText);

  void Reset() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class GrayScaler : public Vantel::Framework::BehaviourVantel {
 public:
  struct WidgetInfo {
    Engine::Ref<Widgets::Widget> widget;
    Engine::Color originalColor;
  };

  GrayScaler() = default;
  GrayScaler(const GrayScaler&) = default;

  std::vector<WidgetInfo> Info;

  // Records every widget in the active part of the hierarchy (this object's
  // included) with its colour of now.
  void Reset();
  // Grey halves red, green and blue of each recorded colour (alpha as
  // recorded); not grey gives the recorded colour back. Always from the
  // recorded colours, so twice is the same as once.
  void Set(bool grey);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::ElementImpl
