#include "ui/widgets/world/ui_hud_declutter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/ui_follow_target_in_game.h"
#include "ui/widgets/world/ui_hud.h"

namespace Zov::Scene::Ui::Content {

// A box on the screen, in pixels from the bottom left (outside the file's
// anonymous namespace: the kept lists of the class hold them).
struct DeclutterBox {
  float x0, y0, x1, y1;
  DeclutterBox Moved(float dx, float dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

struct DeclutterPlate {
  Engine::Ref<Engine::Transform> root;
  DeclutterBox box;
  float depth;
};

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiHudDeclutter>(UiHudDeclutter::FullName).Field("Gap", &UiHudDeclutter::Gap);
  return true;
}();

// A widget's box on the screen through `camera`, when it is shown and draws
// something: a sprite, a picture or a text (a plain widget that only holds
// others or takes touches draws nothing).
bool DrawnWidgetBox(const Engine::Ref<Widgets::Widget>& widget, const Engine::Ref<Engine::Camera>& camera,
                    DeclutterBox& box) {
  if (!widget || !widget->sceneObject()->activeInHierarchy() || !widget->isVisible()) return false;
  auto label = widget.As<Widgets::Label>();
  const bool drawn = !widget->drawingName().empty() || widget.As<Widgets::Sprite>() ||
                     widget.As<Widgets::TextureWidget>() || (label && !label->text().empty());
  if (!drawn) return false;
  box = {1e30f, 1e30f, -1e30f, -1e30f};
  for (const auto& corner : widget->worldCorners()) {
    const Engine::Vector3 p = camera->WorldToScreenPoint(corner);
    box.x0 = std::min(box.x0, p.x), box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x), box.y1 = std::max(box.y1, p.y);
  }
  return box.x1 > box.x0 && box.y1 > box.y0;
}

// What a HUD draws: the box around its drawn widgets, from the widgets under
// its root, inactive ones included (they are skipped here).
bool DrawnBox(const std::vector<Engine::Ref<Widgets::Widget>>& widgets, const Engine::Ref<Engine::Camera>& camera,
              DeclutterBox& box) {
  box = {1e30f, 1e30f, -1e30f, -1e30f};
  bool any = false;
  for (const auto& widget : widgets) {
    DeclutterBox one;
    if (!DrawnWidgetBox(widget, camera, one)) continue;
    box.x0 = std::min(box.x0, one.x0), box.y0 = std::min(box.y0, one.y0);
    box.x1 = std::max(box.x1, one.x1), box.y1 = std::max(box.y1, one.y1);
    any = true;
  }
  return any;
}

// The component T of each object under `root` (itself first), inactive ones
// too, depth first in child order, into `out`; `out` and `stack` keep their
// room from one listing to the next, so listing again asks the heap for
// nothing once they have grown to the tree.
template <class T>
void ListUnder(const Engine::Ref<Engine::Transform>& root, std::vector<Engine::Ref<T>>& out,
               std::vector<Engine::Ref<Engine::Transform>>& stack) {
  out.clear();
  stack.clear();
  if (root) stack.push_back(root);
  while (!stack.empty()) {
    const Engine::Ref<Engine::Transform> t = stack.back();
    stack.pop_back();
    if (!t) continue;
    if (auto found = t->sceneObject()->GetComponent<T>()) out.push_back(found);
    for (int i = t->childCount(); i-- > 0;) stack.push_back(t->GetChild(i));
  }
}

// A stable sort that asks the heap for nothing (std::stable_sort takes a
// buffer): the lists are a few dozen long.
template <class T, class Less>
void SortInPlace(std::vector<T>& items, const Less& less) {
  for (size_t i = 1; i < items.size(); ++i) {
    for (size_t j = i; j > 0 && less(items[j], items[j - 1]); --j) std::swap(items[j], items[j - 1]);
  }
}

// The least move along one axis that brings [lo, hi] inside [min, max]; a
// span longer than the room keeps its low end at the room's.
float IntoRange(float lo, float hi, float min, float max) {
  if (hi - lo > max - min || lo < min) return min - lo;
  if (hi > max) return max - hi;
  return 0.0f;
}

}  // namespace

// The HUDs under this object with what each draws, as of one structure of
// the scene, and the layout's lists, kept between frames.
struct UiHudDeclutter::Kept {
  struct Hud {
    Engine::Ref<Engine::Transform> root;  // the root its widgets were listed under
    std::vector<Engine::Ref<Widgets::Widget>> widgets;
  };
  uint64_t structure = 0;
  bool listed = false;
  std::vector<Engine::Ref<UiHud>> huds;
  std::vector<Hud> drawn;  // beside `huds`, one each
  std::vector<Engine::Ref<Engine::Transform>> stack;
  std::vector<DeclutterPlate> plates;
  // The screen's HUD frames kept clear of and their widgets.
  std::vector<Engine::Ref<Engine::Transform>> clearRoots;
  std::vector<Engine::Ref<Widgets::Widget>> clearWidgets, clearListed;
  std::vector<DeclutterBox> placed;
  std::vector<Engine::Vector2> moves, sideways;
};

void RegisterHudDeclutter() { (void)kTypes; }

UiHudDeclutter::UiHudDeclutter() = default;
UiHudDeclutter::UiHudDeclutter(const UiHudDeclutter& other)
    : Vantel::Framework::BehaviourVantel(other), Gap(other.Gap), KeepClearOf(other.KeepClearOf) {}
UiHudDeclutter::~UiHudDeclutter() = default;

void UiHudDeclutter::OnEnable() {
  if (_endOfFrame) _endOfFrame->Dispose();
  Engine::Ref<UiHudDeclutter> self(this);
  _endOfFrame = Rx::EveryEndOfFrame().Subscribe([self](const int64_t&) {
    if (self) self.Get()->Declutter();
  });
}

void UiHudDeclutter::OnDisable() {
  if (_endOfFrame) _endOfFrame->Dispose();
  _endOfFrame.reset();
}

void UiHudDeclutter::Declutter(Engine::Ref<Engine::Camera> camera) {
  if (!camera) {
    const auto root3d = UI_::Root3d();
    if (root3d) camera = root3d->UiCamera;
  }
  if (!camera || !sceneObject()) return;
  const Engine::Rect view = camera->pixelRect();
  if (!(view.width > 0) || !(view.height > 0)) return;

  if (!_kept) _kept = std::make_unique<Kept>();
  Kept& kept = *_kept;
  // Listed again when anything was added, moved or destroyed anywhere; a HUD
  // or widget shown or hidden since is told apart below, at each frame.
  const bool relist = !kept.listed || kept.structure != Engine::SceneObject::structureVersion();
  if (relist) {
    ListUnder(transform(), kept.huds, kept.stack);
    if (kept.drawn.size() < kept.huds.size()) kept.drawn.resize(kept.huds.size());
    kept.clearWidgets.clear();
    kept.clearRoots.clear();
    if (KeepClearOf) KeepClearOf(kept.clearRoots);
    for (const auto& clearRoot : kept.clearRoots) {
      ListUnder(clearRoot, kept.clearListed, kept.stack);
      kept.clearWidgets.insert(kept.clearWidgets.end(), kept.clearListed.begin(), kept.clearListed.end());
    }
    kept.structure = Engine::SceneObject::structureVersion();
    kept.listed = true;
  }
  auto& plates = kept.plates;
  plates.clear();
  for (size_t i = 0; i < kept.huds.size(); ++i) {
    const auto& hud = kept.huds[i];
    if (!hud || !hud->sceneObject()->activeInHierarchy()) continue;
    const Engine::Ref<Engine::Transform> root = hud->Root;
    if (!root || !root->sceneObject()->activeInHierarchy()) continue;
    auto& drawn = kept.drawn[i];
    if (relist || drawn.root != root) {
      drawn.root = root;
      ListUnder(root, drawn.widgets, kept.stack);
    }
    DeclutterPlate plate{root, {}, 0.0f};
    if (!DrawnBox(drawn.widgets, camera, plate.box)) continue;
    if (hud->FollowTargetInGame) plate.depth = hud->FollowTargetInGame->ViewDepth();
    plates.push_back(plate);
  }
  // The nearest first: a HUD in front keeps its place, those behind it make way.
  SortInPlace(plates, [](const DeclutterPlate& a, const DeclutterPlate& b) { return a.depth < b.depth; });

  const float gap = std::max(0.0f, Gap);
  auto& placed = kept.placed;
  placed.clear();
  // The screen's HUD tiles come first: no plate may lie over one. A piece
  // that fills the view is a backdrop, and a piece inside one already kept
  // adds nothing.
  const auto root2d = kept.clearWidgets.empty() ? Engine::Ref<UiRoot>() : UI_::Root();
  if (root2d && root2d->UiCamera) {
    const Engine::Ref<Engine::Camera> camera2d = root2d->UiCamera;
    for (const auto& widget : kept.clearWidgets) {
      DeclutterBox box;
      if (!DrawnWidgetBox(widget, camera2d, box)) continue;
      if (box.x0 <= view.x && box.y0 <= view.y && box.x1 >= view.xMax() && box.y1 >= view.yMax()) continue;
      if (box.x1 <= view.x || box.y1 <= view.y || box.x0 >= view.xMax() || box.y0 >= view.yMax()) continue;
      bool inside = false;
      for (DeclutterBox& p : placed) {
        if (box.x0 >= p.x0 && box.y0 >= p.y0 && box.x1 <= p.x1 && box.y1 <= p.y1) {
          inside = true;
          break;
        }
        if (p.x0 >= box.x0 && p.y0 >= box.y0 && p.x1 <= box.x1 && p.y1 <= box.y1) {
          p = box;
          inside = true;
          break;
        }
      }
      if (!inside) placed.push_back(box);
    }
  }
  const auto fits = [&](const DeclutterBox& b) {
    if (b.x0 < view.x || b.y0 < view.y || b.x1 > view.xMax() || b.y1 > view.yMax()) return false;
    for (const DeclutterBox& p : placed) {
      if (b.x0 < p.x1 + gap && p.x0 < b.x1 + gap && b.y0 < p.y1 + gap && p.y0 < b.y1 + gap) return false;
    }
    return true;
  };
  for (const DeclutterPlate& plate : plates) {
    // Whole inside the view first.
    const float inX = IntoRange(plate.box.x0, plate.box.x1, view.x, view.xMax());
    const float inY = IntoRange(plate.box.y0, plate.box.y1, view.y, view.yMax());
    const DeclutterBox start = plate.box.Moved(inX, inY);
    // Then the least move that clears every HUD laid out before: a free spot
    // lies where the box touches the edge of one of them (or where it stands).
    float dx = 0.0f, dy = 0.0f;
    if (!fits(start)) {
      auto& moves = kept.moves;
      moves.clear();
      for (const DeclutterBox& p : placed) {
        if (start.x0 < p.x1 + gap && p.x0 < start.x1 + gap) {
          moves.push_back({0.0f, p.y1 + gap - start.y0});
          moves.push_back({0.0f, p.y0 - gap - start.y1});
        }
      }
      // A row move reads as the same plate; a sideways one only where no row is free.
      SortInPlace(moves, [](Engine::Vector2 a, Engine::Vector2 b) { return std::abs(a.y) < std::abs(b.y); });
      auto& sideways = kept.sideways;
      sideways.clear();
      for (const DeclutterBox& p : placed) {
        if (start.y0 < p.y1 + gap && p.y0 < start.y1 + gap) {
          sideways.push_back({p.x1 + gap - start.x0, 0.0f});
          sideways.push_back({p.x0 - gap - start.x1, 0.0f});
        }
      }
      SortInPlace(sideways, [](Engine::Vector2 a, Engine::Vector2 b) { return std::abs(a.x) < std::abs(b.x); });
      moves.insert(moves.end(), sideways.begin(), sideways.end());
      for (const Engine::Vector2 move : moves) {
        if (fits(start.Moved(move.x, move.y))) {
          dx = move.x, dy = move.y;
          break;
        }
      }
    }
    dx += inX, dy += inY;
    placed.push_back(plate.box.Moved(dx, dy));
    if (dx == 0.0f && dy == 0.0f) continue;
    const Engine::Vector3 at = camera->WorldToScreenPoint(plate.root->position());
    plate.root->position(camera->ScreenToWorldPoint({at.x + dx, at.y + dy, at.z}));
  }
}

}  // namespace Zov::Scene::Ui::Content
