#pragma once
// The tier carousel of the ship factory's pages (production and progress):
// one swipe cell per possible tier under a grid that centres the cell the
// player swipes to, the tier dots, the arrows that step one tier, the
// selected ship's render and its statistics frame. A page holds it as a base
// and keeps its own selected tier: the carousel centres a cell and tells the
// page which one, and the page decides what follows.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/template.h"

namespace Engine {
class SceneObject;
}
namespace Widgets {
class Button;
class Grid;
class TextureWidget;
class Widget;
}  // namespace Widgets
namespace Zov::Table {
struct unit_shipTableItem;
}
namespace Zov::Scene::Ui::Utility {
class UiIndicater;
}
namespace Zov::Scene::Ui::Content {
class UIModelItem;
}

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

class UiShipInfo;
class ShipViewAsset;

class ShipTierCarousel {
 public:
  static constexpr int MAX_SHIP_COUNT = 10;

  Engine::Ref<Widgets::TextureWidget> uitextureShipIlust;
  Engine::Ref<Widgets::Widget> widgetSwipe;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<Utility::UiIndicater> indicatorTier;
  Engine::Ref<UiShipInfo> uiframeShipInfo;
  Engine::Ref<Widgets::Button> buttonLeft, buttonRight;
  Engine::Ref<ShipViewAsset> shipViewData;

  const std::vector<Engine::Ref<Widgets::Widget>>& SwipeCells() const { return _swipeList; }
  Engine::Ref<UIModelItem> ShipIlustModel() const { return _shipIlustModel; }

  // The template fields of a page that holds the carousel.
  template <class T>
  static void BindCarouselFields(Engine::TemplateTypes::FieldBinder<T>& fields) {
    fields.Field("uitextureShipIlust", &T::uitextureShipIlust)
        .Field("widgetSwipe", &T::widgetSwipe)
        .Field("grid", &T::grid)
        .Field("indicatorTier", &T::indicatorTier)
        .Field("uiframeShipInfo", &T::uiframeShipInfo)
        .Field("buttonLeft", &T::buttonLeft)
        .Field("buttonRight", &T::buttonRight)
        .Field("shipViewData", &T::shipViewData);
  }

 protected:
  ShipTierCarousel() = default;
  ShipTierCarousel(const ShipTierCarousel&) = default;
  // A page destroyed while open still gives its render back.
  ~ShipTierCarousel();

  // The set-up, once per page: the grid's centring reports to `onCenter`,
  // the cells are made under the grid, and the arrows ask `onStep` for one
  // tier back (-1) or on (+1).
  void InitializeCarousel(std::function<void(const Engine::Ref<Engine::SceneObject>&)> onCenter,
                          std::function<void(int32_t step)> onStep);
  // Centres cell `index` (nothing outside the cells). The grid's centring
  // reports later; without one, `onCenter` is told at once.
  void CenterCell(int32_t index, const std::function<void(const Engine::Ref<Engine::SceneObject>&)>& onCenter);
  // The cell whose scene object was centred; 0 when none is.
  int32_t CellIndex(const Engine::Ref<Engine::SceneObject>& centred) const;
  // The ship's render on the texture, placed by the view's placements (the
  // last render given back first); none for no ship.
  void ShowCarouselShip(const Table::unit_shipTableItem* ship);
  void ReleaseCarouselIlust();
  void VisitCarouselReferences(Engine::ReferenceVisitor& v);

 private:
  std::vector<Engine::Ref<Widgets::Widget>> _swipeList;
  Engine::Ref<UIModelItem> _shipIlustModel;
};

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
