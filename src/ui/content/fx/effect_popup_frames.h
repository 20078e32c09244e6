#pragma once
// The frame lists of the level-up popups: the frames on show in a grid, and a
// stack of spare ones that the next page takes before cloning the template.
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/widget.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Fx {

// Takes a spare frame (or a clone of `prototype` when none is left) into
// `grid` at the default transform, shown, and appends it to `shown`. None
// when there is neither a spare nor a template.
template <class TFrame>
Engine::Ref<TFrame> PopEffectPopupFrame(std::vector<Engine::Ref<TFrame>>& spare,
                                        std::vector<Engine::Ref<TFrame>>& shown, const Engine::Ref<TFrame>& prototype,
                                        const Engine::Ref<Widgets::Grid>& grid) {
  Engine::Ref<TFrame> frame;
  while (!frame && !spare.empty()) {
    frame = spare.back();
    spare.pop_back();
  }
  if (!frame && prototype) {
    auto made = Engine::ObjectOps::Instantiate(prototype->sceneObject());
    if (made) frame = made->template GetComponent<TFrame>();
  }
  if (!frame) return frame;
  shown.push_back(frame);
  if (grid) frame->transform()->SetParent(grid->transform(), false);
  frame->transform()->localPosition(Engine::Vector3(0, 0, 0));
  frame->transform()->localRotation(Engine::Quaternion::identity());
  frame->transform()->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(frame);
  return frame;
}

// Hides every shown frame, from the first, under `parent` and keeps it as a
// spare.
template <class TFrame>
void PushEffectPopupFrames(std::vector<Engine::Ref<TFrame>>& spare, std::vector<Engine::Ref<TFrame>>& shown,
                           const Engine::Ref<Widgets::Widget>& parent) {
  while (!shown.empty()) {
    auto frame = shown.front();
    shown.erase(shown.begin());
    if (!frame) continue;
    DevKit_::UI_::ParkOwnClone(frame);
    if (parent) frame->transform()->SetParent(parent->transform(), false);
    spare.push_back(frame);
  }
}

}  // namespace Zov::Scene::Ui::Content::Fx
