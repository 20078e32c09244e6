// The ship factory pages' tier carousel: its cells, its centring, its arrows
// and the selected ship's render.
#include "screens/base/module/ship_factory/ui_ship_tier_carousel.h"

#include <string>

#include "data/tables/ship_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_indicater.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

namespace {

// Yields an empty Ref both when the page has no grid and when the grid's object carries no
// centring component, so callers test one result for both cases.
Engine::Ref<Widgets::CenterOnChild> Centring(const Engine::Ref<Widgets::Grid>& grid) {
  return grid ? grid->sceneObject()->GetComponent<Widgets::CenterOnChild>() : Engine::Ref<Widgets::CenterOnChild>();
}

}  // namespace

// UiModel may already be gone when the page is torn down, so its state is checked before the
// render is returned to it.
ShipTierCarousel::~ShipTierCarousel() {
  if (_shipIlustModel && !UiModel::IsDestroyed()) UiModel::ReleaseTexture(_shipIlustModel);
}

// Call this once: a second call would append another ten cells and add a second centring listener.
// Both callbacks outlive the call, so whatever they capture must stay valid as long as the grid
// and buttons can fire.
void ShipTierCarousel::InitializeCarousel(std::function<void(const Engine::Ref<Engine::SceneObject>&)> onCenter,
                                          std::function<void(int32_t step)> onStep) {
  if (grid) {
    if (auto centring = Centring(grid)) centring->onCenter.AddListener(std::move(onCenter));
    if (widgetSwipe) {
      for (int i = 0; i < MAX_SHIP_COUNT; ++i) {
        auto cell = Engine::Instantiate(widgetSwipe, grid->transform());
        // A clone that fails is left out instead of stored empty, so list positions stay
        // contiguous.
        if (!cell) continue;
        cell->sceneObject()->name("cell" + std::to_string(i));
        cell->sceneObject()->SetActive(true);
        _swipeList.push_back(cell);
      }
      grid->Reposition();
    }
  }
  namespace X = Zov::Scene::Ui::Extension;
  if (buttonLeft) X::SetClickEvent(buttonLeft, [onStep] { onStep(-1); });
  if (buttonRight) X::SetClickEvent(buttonRight, [onStep] { onStep(+1); });
}

void ShipTierCarousel::CenterCell(int32_t index,
                                  const std::function<void(const Engine::Ref<Engine::SceneObject>&)>& onCenter) {
  // The size is made signed before the subtraction, so an empty list gives -1 and index 0 is
  // rejected. With ten cells, 9 is the last index accepted; 10 returns without telling `onCenter`.
  if (index < 0 || index > static_cast<int32_t>(_swipeList.size()) - 1) return;
  const auto& cell = _swipeList[static_cast<size_t>(index)];
  auto centring = Centring(grid);
  if (centring && cell) {
    centring->CenterOn(cell->transform());
  } else if (onCenter) {
    onCenter(cell ? cell->sceneObject() : Engine::Ref<Engine::SceneObject>());
  }
}

int32_t ShipTierCarousel::CellIndex(const Engine::Ref<Engine::SceneObject>& centred) const {
  // Since 0 also stands for "not found", a caller cannot tell an unknown object from the first
  // cell.
  int32_t index = 0;
  for (size_t i = 0; i < _swipeList.size(); ++i) {
    if (_swipeList[i] && centred && _swipeList[i]->sceneObject() == centred) index = static_cast<int32_t>(i);
  }
  return index;
}

void ShipTierCarousel::ShowCarouselShip(const Table::unit_shipTableItem* ship) {
  // Releasing comes first because the assignment below would otherwise drop the only handle to the
  // previous render.
  ReleaseCarouselIlust();
  if (ship) _shipIlustModel = ShowShipIlust(*ship, uitextureShipIlust, shipViewData);
}

void ShipTierCarousel::ReleaseCarouselIlust() {
  if (_shipIlustModel && !UiModel::IsDestroyed()) UiModel::ReleaseTexture(_shipIlustModel);
  // Clearing the handle makes a repeated call, or the destructor afterwards, do nothing.
  _shipIlustModel = {};
}

void ShipTierCarousel::VisitCarouselReferences(Engine::ReferenceVisitor& v) {
  v(uitextureShipIlust);
  v(widgetSwipe);
  v(grid);
  v(indicatorTier);
  v(uiframeShipInfo);
  v(buttonLeft);
  v(buttonRight);
  v(shipViewData);
  // The cells and the render are created at run time and are not among the bound template fields,
  // so they are visited here as well.
  for (auto& cell : _swipeList) v(cell);
  v(_shipIlustModel);
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
