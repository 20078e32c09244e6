/*
 * Measures a row against a panel's clip region in the panel's own local space.
 */
#include "support/panel_rows.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/widgets/ui_rect.h"

namespace ZovTest {

std::optional<float> BelowTheMiddleWhenWhole(const Engine::Ref<Widgets::Panel>& panel,
                                             const Engine::Ref<Engine::Transform>& row) {
  if (!panel || !row) return std::nullopt;
  const auto rect = row->sceneObject()->GetComponent<Widgets::UiRect>();
  if (!rect) return std::nullopt;
  const Engine::Vector4 clip = panel->finalClipRegion();
  float bottom = 0, top = 0;
  bool first = true;
  for (const auto& corner : rect->worldCorners()) {
    const float y = panel->transform()->InverseTransformPoint(corner).y;
    bottom = first ? y : std::min(bottom, y);
    top = first ? y : std::max(top, y);
    first = false;
  }
  const float slack = 0.5f;
  // The region is centred on clip.y and clip.w high: with y 0 and w 200 it spans -100 to 100, so a
  // row from -100.4 to -20 still passes within the slack and gives 60.2.
  if (bottom < clip.y - clip.w / 2 - slack || top > clip.y + clip.w / 2 + slack) return std::nullopt;
  return clip.y - (bottom + top) / 2;
}

}  // namespace ZovTest
