#pragma once
// Thin components placed beside a kit control in a widget template, giving
// screens a short way to fill it: a button with a name and a description, a
// label with its localised setters and a countdown, a list that shows its
// "empty" object while it has no rows, a toggle with its on and off labels,
// names for every toggle of a group, and the grey scaler that darkens every
// widget under it and gives their colours back. `Reset` looks the parts up
// again by their fixed child paths.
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
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ScrollView_ {
class ElementScrollView;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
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

class GrayScaler;

class DescButton : public Vantel::Framework::BehaviourVantel, public IDesc {
 public:
  static constexpr const char* NAME_PATH = "label";
  static constexpr const char* DESC_PATH = "sprite_desc/label_desc";

  DescButton() = default;
  DescButton(const DescButton& other) = default;

  Engine::Ref<DevKit_::Button_::ElementButton> Button;
  // May be none: then enabling changes only the button.
  Engine::Ref<ElementImpl::GrayScaler> GrayScaler;

  bool IsEnabled() const;
  // Enabled also lifts the grey look; disabled puts it on.
  void IsEnabled(bool value);
  const Engine::Ref<Widgets::Label>& LabelName() const { return _labelName; }
  const Engine::Ref<Widgets::Label>& LabelDesc() const { return _labelDesc; }
  DescButton& SetName(int32_t textKey);
  DescButton& SetName(const std::string& text);
  DescButton& SetDesc(int32_t textKey);
  DescButton& SetDesc(const std::string& text);
  DescButton& SetNameColor(const Engine::Color& color);
  DescButton& SetDescColor(const Engine::Color& color);
  // The button runs only `action` from now on.
  DescButton& SetEvent(std::function<void()> action);

  void Reset() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  Engine::Ref<Widgets::Label> _labelName;
  Engine::Ref<Widgets::Label> _labelDesc;
};

class DescScrollView : public Vantel::Framework::BehaviourVantel, public IDesc {
 public:
  DescScrollView() = default;
  // Settings only: the copy listens to its own list once it wakes.
  DescScrollView(const DescScrollView& other);
  ~DescScrollView() override;

  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> ScrollView;
  // The child "empty"; may be none.
  Engine::Ref<Engine::SceneObject> GoEmpty;

  // The empty object is active exactly while the list has no rows.
  void UpdateEmptyStatus();

  void Reset() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StopListening();
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> listened_;
  uint64_t listener_ = 0;
};

class DescToggle : public Vantel::Framework::BehaviourVantel, public IDesc {
 public:
  DescToggle() = default;
  DescToggle(const DescToggle& other) = default;

  Engine::Ref<DevKit_::Toggle_::ElementToggle> Toggle;

  DescToggle& SetOn(const std::string& text);
  DescToggle& SetOff(const std::string& text);
  // The same text on both labels.
  DescToggle& Set(const std::string& text);
  DescToggle& Set(int32_t textKey);

  void Reset() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

  // "on/label" and "off/label" under the toggle; either may be none.
  Engine::Ref<Widgets::Label> _labelOn;
  Engine::Ref<Widgets::Label> _labelOff;
};

class DescToggleGroup : public Vantel::Framework::BehaviourVantel, public IDesc {
 public:
  DescToggleGroup() = default;
  DescToggleGroup(const DescToggleGroup& other) = default;

  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> ToggleGroup;

  // Names the group's toggles in order, as far as both reach; a toggle
  // without a DescToggle is skipped. A group whose count differs from the
  // names' collects its toggles again first.
  void SetToggleNames(const std::vector<int32_t>& textKeys);
  void SetToggleNames(const std::vector<std::string>& texts);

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
  // included) with its colour of now, and becomes the grey look of a
  // DescButton on its object.
  void Reset();
  // Grey halves red, green and blue of each recorded colour (alpha as
  // recorded); not grey gives the recorded colour back. Always from the
  // recorded colours, so twice is the same as once.
  void Set(bool grey);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::ElementImpl
