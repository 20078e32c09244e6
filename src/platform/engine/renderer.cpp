#include "platform/engine/renderer.h"

#include "platform/engine/template.h"

namespace Engine {

namespace {
const bool kFields = [] {
  TemplateTypes::Register<Renderer>()
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayerName", &Renderer::sortingLayerName);
  return true;
}();
}  // namespace

}  // namespace Engine
