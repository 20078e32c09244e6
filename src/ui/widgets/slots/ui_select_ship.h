#pragma once
// Three small widgets about ships: a list of sliders, one per kind of ship,
// with which the player chooses how many ships of each kind to use (it
// reports the whole selection whenever a slider moves); one row of that list
// (the ship's icon and a slider from 0 to the available count); and a slot
// that shows one pooled ship icon, or nothing.
//
// A row reports its own change through its `_onChanged`, which the row
// template wires to the list's OnValueChanged message; nothing in code joins
// the two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/tables/row_ref.h"
#include "platform/engine/component.h"
#include "ui/kit/x/xui_component.h"
#include "ui/widgets/icons/ui_icon.h"

class XUISlider;
class XUIListView;
namespace Zov::Table {
struct unit_shipTableItem;
}
namespace Engine {
class Transform;
}

namespace Zov::Scene::Ui {
class UiIconShip;
}

namespace Zov::Scene::Ui::Content {

class UiShipSlider : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiShipSlider";

  // The chosen count of one ship kind. Rows and the list share the same
  // object, so a row's change is the list's change too.
  class Select {
   public:
    Select(int32_t id, int32_t maxCount, int32_t quantity);

    int32_t id = 0;
    int64_t maxCount = 0;
    int64_t quantity = 0;
    // The unit_ship row of `id`, looked up when made; none when missing.
    const Zov::Table::unit_shipTableItem* tableItem() const { return _tableItem; }

   private:
    Zov::Table::RowRef<Zov::Table::unit_shipTableItem> _tableItem;
  };
  using ChangeEvent = XUIEvent<std::shared_ptr<Select>>;

  UiShipSlider() = default;
  // Template fields and the wired calls; no selection.
  UiShipSlider(const UiShipSlider& other);

  Engine::Ref<XUISlider> _slider;
  Engine::Ref<UiIconShip> _iconShip;
  ChangeEvent _onChanged;

  const std::shared_ptr<Select>& current() const { return _current; }
  Engine::Ref<XUISlider> slider() const { return _slider; }
  ChangeEvent& onChanged() { return _onChanged; }

  // Shows the selection: the player's ship of its id on the icon, the slider
  // from 0 to its maxCount at its quantity, and only then follows the slider.
  void Initialize(const std::shared_ptr<Select>& select);
  void OnValueChanged(XUISlider& slider);
  // The slider clamps it and, when it changed, reports it.
  void SetValue(int value);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Select> _current;
};

class UiSelectShip : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiSelectShip";
  using Select = UiShipSlider::Select;
  using Selection = std::vector<std::shared_ptr<Select>>;
  using ChangeEvent = Engine::EngineEvent<const Selection&>;

  UiSelectShip() = default;
  UiSelectShip(const UiSelectShip& other);

  Engine::Ref<XUIListView> _listView;

  ChangeEvent& onChanged() { return _onChanged; }
  // The selections of the last Set, in order (the live objects).
  const Selection& current() const { return _currentSelection; }
  const std::vector<Engine::Ref<UiShipSlider>>& shipSliders() const { return _shipSlider; }

  // One new row of the list view per selection, in order; the list view is
  // neither emptied nor refreshed.
  void Set(const Selection& selections);
  // The selections whose quantity is not 0, in order.
  Selection GetProcessedResult() const;
  // Reports the whole selection (the live list).
  void OnValueChanged(std::shared_ptr<Select> select);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  ChangeEvent _onChanged;
  std::vector<Engine::Ref<UiShipSlider>> _shipSlider;
  Selection _currentSelection;
};

class UiShip : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiShip";

  UiShip() = default;
  // The root only: a copy takes an icon of its own on first use.
  UiShip(const UiShip& other) : Engine::Component(other), IconRoot(other.IconRoot) {}

  Engine::Ref<Engine::Transform> IconRoot;

  // Taken from the ship icon pool on first use and kept for the slot's life.
  Engine::Ref<UiIconShip> IconShip();
  void SetShip(int32_t key);
  // A text that is not a 32-bit number changes nothing.
  void SetShip(const std::string& shipKey);
  void SetEmpty();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconShip> _pooledIconShip;
  Engine::Ref<UiIconShip> _iconShip;
};

}  // namespace Zov::Scene::Ui::Content
