#pragma once
// Gives the renderers that are not widgets (particles, meshes) inside a UI
// the draw order of the widget on the same object, late in every frame, so
// they draw where that widget draws instead of over or under the whole UI.
#include <vector>

#include "platform/engine/component.h"

namespace Engine {
class Renderer;
}
namespace Widgets {
class Widget;
}

namespace Zov::Scene::Ui::Utility {

class UiRenderQueueUpdater : public Engine::Component {
 public:
  // Which renderers follow the widget: this object's and its descendants'
  // (collected anew every frame), this object's only, or the list the
  // template holds.
  enum class TargetCollectMode : int { ThisAndChilds = 0, This = 1, Manual = 2 };

  UiRenderQueueUpdater() = default;
  UiRenderQueueUpdater(const UiRenderQueueUpdater& other);

  TargetCollectMode _collectMode = TargetCollectMode::ThisAndChilds;
  std::vector<Engine::Ref<Engine::Renderer>> _rendererList;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Engine::Ref<Widgets::Widget> _widget;
};

}  // namespace Zov::Scene::Ui::Utility
