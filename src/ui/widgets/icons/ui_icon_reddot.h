#pragma once
// The badge on a button or a tab that tells the player something waits
// there: a plain dot, an "N" for new, or a number. Callers decide what from
// the client state; the slot only draws it.
#include <cstdint>
#include <string>

#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui {

class UiIconReddot : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconReddot";

  UiIconReddot() = default;
  UiIconReddot(const UiIconReddot&) = default;

  static IconHandle<UiIconReddot> Get();

  // The bubble that carries the text, its text, and the plain dot.
  Engine::Ref<Widgets::Sprite> spriteCount;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Sprite> spriteReddot;

  void SetReddot();
  void SetNew();
  // 0 shows nothing; above 99 "+99"; else the count in decimal.
  void SetCount(int32_t count);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

namespace Content {

// The badge slot of a layout. It takes one red-dot icon on first use and
// keeps it until ReleaseIcon.
class UiReddot : public Engine::Component {
 public:
  enum class State : int32_t { None = 0, Dot = 1, New = 2, Count = 3 };

  UiReddot() = default;
  // A copy of a layout's slot holds no handle of its own: its icon, if any,
  // is the copy of the original's, which stays with the slot for good.
  UiReddot(const UiReddot& other)
      : Engine::Component(other), IconRoot(other.IconRoot), _iconReddot(other._iconReddot) {}

  // Where the icon goes; the slot's own transform when the layout leaves it empty.
  Engine::Ref<Engine::Transform> IconRoot;

  // The slot's icon, taken on first use; none when no icon could be had.
  Engine::Ref<UiIconReddot> IconReddot();
  // Activates the slot, then: None deactivates it again; Dot, New and Count
  // draw; any other value leaves the icon as it was.
  void Set(State state, int32_t count);
  // Draws the count; whether the slot is active does not change.
  void Set(int32_t count);
  // The form most callers use: an empty text hides the slot, "dot" and "N"
  // draw those, any other text is a count ("0" keeps the slot active and
  // shows nothing). A text that is no number is logged and drawn as 0.
  void Set(const std::string& text);
  // Gives the pooled icon back, so that the slot looks as made (no icon)
  // until it is set again; a copy's inherited icon stays.
  void ReleaseIcon();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  IconHandle<UiIconReddot> _pooledIconItem;
  Engine::Ref<UiIconReddot> _iconReddot;
};

}  // namespace Content
}  // namespace Zov::Scene::Ui
