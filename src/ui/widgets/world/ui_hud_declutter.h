#pragma once
// Keeps the world HUDs of one page readable where the things they follow
// crowd the view (a wide framing of the home base shows a dozen modules in a
// hand's width, each with its plate and its badge): once a frame, after the
// followers have put every HUD over its thing, the HUDs are laid out nearest
// the camera first; one that would cover a HUD laid out before it is moved
// the least way up or down (sideways only where no row is free) until it
// covers none, and every HUD is kept whole inside the view. The followers put
// each HUD back over its thing every frame, so a HUD stays tied to its thing
// and returns to its own place as soon as the crowd clears. A still home
// base lays its HUDs out every frame without asking the heap for anything:
// the HUDs and what each draws are listed again only when the scene's
// structure changed, and the layout's lists keep their room.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/ui/behaviour_vantel.h"
#include "platform/rx/disposable.h"

namespace Engine {
class Camera;
class Transform;
}

namespace Zov::Scene::Ui::Content {

class UiHudDeclutter : public Vantel::Framework::BehaviourVantel {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiHudDeclutter";

  UiHudDeclutter();
  // A clone keeps the settings, not the subscription.
  UiHudDeclutter(const UiHudDeclutter& other);
  ~UiHudDeclutter() override;

  // Screen pixels kept free between two HUDs.
  float Gap = 2.0f;

  // The screen's own HUD frames (of the 2D UI, seen through its camera)
  // whose drawn tiles no HUD of this page may cover: fills the list with
  // their roots. Asked again whenever the scene's structure changed; a HUD
  // over a tile makes way as it does for a nearer HUD.
  std::function<void(std::vector<Engine::Ref<Engine::Transform>>& roots)> KeepClearOf;

  // Lays out the HUDs under this object now, through `camera` (the 3D UI's
  // camera when none is given); the end of every frame does it while this
  // component is enabled.
  void Declutter(Engine::Ref<Engine::Camera> camera = {});

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Kept;
  std::optional<Rx::Disposable> _endOfFrame;
  std::unique_ptr<Kept> _kept;
};

// Makes sure the class is registered for the page templates that carry it.
void RegisterHudDeclutter();

}  // namespace Zov::Scene::Ui::Content
