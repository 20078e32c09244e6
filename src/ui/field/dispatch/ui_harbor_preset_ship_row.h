#pragma once
// One row of the home-base preset creator's ship list (the dispatch page's
// preset editor has its own, `UiHarborPresetCreaterItem`): a ship kind with its icon,
// name and a count slider from 0 to the ships of that kind the player holds.
// A moved slider asks the owner for the count it may take; a focused count
// field tells the owner so that it can bring the row into view.
#include <cstdint>
#include <functional>

#include "core/ui/ui_frame.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Slider_ {
class ElementSlider;
}
namespace Zov::Scene::Ui {
class UiIconShip;
}

namespace Zov::Scene::Ui::Content::Field::Depart {

class UiHarborPresetShipRow : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Depart.UiHarborPresetShipRow";
  using OnChange = std::function<void(int32_t shipId, int32_t value)>;
  using OnFocus = std::function<void(const Engine::Ref<Engine::SceneObject>& row)>;
  UiHarborPresetShipRow() = default;
  UiHarborPresetShipRow(const UiHarborPresetShipRow& other);
  ~UiHarborPresetShipRow() override;

  Engine::Ref<Zov::Scene::Ui::UiIconShip> iconShip;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<DevKit_::Slider_::ElementSlider> slider;

  int32_t ShipId() const { return _shipId; }
  void Set(int32_t shipId, int32_t count, int32_t max, OnChange onChange, OnFocus onFocus);
  // Shows the value; a forced one also tells the owner.
  void SetSlider(int32_t value, bool force);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  int32_t _shipId = 0;
  OnChange _onChange;
  OnFocus _onFocus;
  int32_t _listener = -1;
  bool _silent = false;
};

}  // namespace Zov::Scene::Ui::Content::Field::Depart
