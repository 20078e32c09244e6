/*
 * Measures drawn widgets in screen pixels and reports layout faults as text. HudPieces walks a
 * tree and keeps each drawn widget that has a frame above it and a visible box from ShownBox;
 * HudLayoutFaults then checks those boxes against the safe area and against each other. Boxes and
 * link points are projected through the camera the caller passes, so it must be the one that shows
 * the widgets.
 */
#include "support/hud_layout.h"

#include <algorithm>

#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"

namespace ZovTest {

bool ShownBox(const Engine::Ref<Widgets::Widget>& widget, const Engine::Ref<Engine::Camera>& camera, float& x0,
              float& y0, float& x1, float& y1) {
  // Starts inside out, so the first corner sets all four edges.
  x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& corner : widget->worldCorners()) {
    const Engine::Vector3 p = camera->WorldToScreenPoint(corner);
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // The walk starts at the widget's own transform, so a soft clip on the widget itself counts too.
  for (auto at = widget->transform(); at; at = at->parent()) {
    auto panel = at->sceneObject()->GetComponent<Widgets::Panel>();
    if (!panel || panel->clipping != Widgets::Clipping::SoftClip) continue;
    const auto clip = panel->finalClipRegion();
    const auto t = panel->transform();
    // The clip region is a centre (x, y) and a size (z, w): (0, 0, 200, 100) gives the corners
    // (-100, -50) and (100, 50).
    const Engine::Vector3 a =
        camera->WorldToScreenPoint(t->TransformPoint(Engine::Vector3(clip.x - clip.z / 2, clip.y - clip.w / 2, 0)));
    const Engine::Vector3 b =
        camera->WorldToScreenPoint(t->TransformPoint(Engine::Vector3(clip.x + clip.z / 2, clip.y + clip.w / 2, 0)));
    // Taking the smaller and larger coordinate keeps the cut right when the projection swaps the
    // two corners.
    x0 = std::max(x0, std::min(a.x, b.x)), y0 = std::max(y0, std::min(a.y, b.y));
    x1 = std::min(x1, std::max(a.x, b.x)), y1 = std::min(y1, std::max(a.y, b.y));
    if (x0 >= x1 || y0 >= y1) return false;
  }
  return true;
}

std::optional<Engine::Vector2> LinkScreenPoint(const Engine::Ref<Widgets::Label>& label, const std::string& url,
                                               const Engine::Ref<Engine::Camera>& camera) {
  if (!label || !camera) return std::nullopt;
  // The link's middle along its first line: scanned in two-unit steps.
  const Engine::Vector4 r = label->drawingDimensions();
  const auto t = label->transform();
  // Rows run from the top down, starting one unit inside the edge, so the first row with a hit
  // belongs to the link's first line.
  for (float y = r.w - 1.0f; y > r.y; y -= 2.0f) {
    float first = 0, last = 0;
    bool found = false;
    for (float x = r.x + 1.0f; x < r.z; x += 2.0f) {
      if (label->GetUrlAtPosition(t->TransformPoint(Engine::Vector3(x, y, 0))) != url) {
        // Ends at the first gap, so the midpoint comes from one unbroken run. Hits at 11, 13 and
        // 15 give 13.
        if (found) break;
        continue;
      }
      if (!found) first = x;
      found = true;
      last = x;
    }
    if (!found) continue;
    const Engine::Vector3 p = camera->WorldToScreenPoint(t->TransformPoint(Engine::Vector3((first + last) / 2, y, 0)));
    return Engine::Vector2(p.x, p.y);
  }
  return std::nullopt;
}

std::string HudFrameName(const Engine::Ref<Vantel::Framework::UI::UiFrame>& frame) {
  std::string name = frame->sceneObject()->name();
  const std::string clone = "(Clone)";
  // Removes one suffix only, and a name that is nothing but the suffix stays as it is.
  if (name.size() > clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0) {
    name.resize(name.size() - clone.size());
  }
  return name;
}

std::vector<HudPiece> HudPieces(const Engine::Ref<Engine::SceneObject>& root, const Engine::Ref<Engine::Camera>& camera) {
  std::vector<HudPiece> pieces;
  for (const auto& widget : root->GetComponentsInChildren<Widgets::Widget>()) {
    if (!widget->isVisible()) continue;
    auto label = widget.As<Widgets::Label>();
    const bool drawn = !widget->drawingName().empty() || widget.As<Widgets::Sprite>() ||
                       widget.As<Widgets::TextureWidget>() || (label && !label->processedText().empty());
    if (!drawn) continue;
    HudPiece piece{widget->sceneObject()->GetComponentInParent<Vantel::Framework::UI::UiFrame>(),
                   widget->sceneObject()->name(), 0, 0, 0, 0};
    if (!piece.frame || !ShownBox(widget, camera, piece.x0, piece.y0, piece.x1, piece.y1)) continue;
    // Slivers under a pixel in either direction are ignored.
    if (piece.x1 - piece.x0 < 1 || piece.y1 - piece.y0 < 1) continue;
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

std::vector<std::string> HudLayoutFaults(const std::vector<HudPiece>& pieces, const HudScreen& screen) {
  std::vector<std::string> faults;
  const auto box = [](const HudPiece& p) {
    return "(" + std::to_string(int(p.x0)) + "," + std::to_string(int(p.y0)) + " to " + std::to_string(int(p.x1)) + "," +
           std::to_string(int(p.y1)) + ")";
  };
  const Engine::Rect& safe = screen.safeArea;
  const float slack = 1;
  // Neighbours that share an edge touch by up to two units of the layout, in
  // this screen's pixels (the UI fits the screen's height).
  const float touching = 2.0f * static_cast<float>(screen.height) / 1280.0f;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const HudPiece& a = pieces[i];
    // A backdrop is excused from the safe area check only; its overlaps are still compared below.
    const bool backdrop = a.x0 <= 0 && a.y0 <= 0 && a.x1 >= screen.width && a.y1 >= screen.height;
    if (!backdrop && (a.x0 < safe.x - slack || a.y0 < safe.y - slack || a.x1 > safe.x + safe.width + slack ||
                      a.y1 > safe.y + safe.height + slack)) {
      faults.push_back(HudFrameName(a.frame) + "/" + a.name + " leaves the safe area " + box(a));
    }
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      const HudPiece& b = pieces[j];
      // Pieces of one frame, or of frames nested in each other, may overlap freely.
      if (a.frame == b.frame || a.frame->transform()->IsChildOf(b.frame->transform()) ||
          b.frame->transform()->IsChildOf(a.frame->transform())) {
        continue;
      }
      // A negative extent means the boxes are apart. On a screen 1280 high, an overlap 2 pixels
      // wide passes and one of 3 by 3 is reported.
      const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
      if (w > touching && h > touching) {
        faults.push_back(HudFrameName(a.frame) + "/" + a.name + " " + box(a) + " covers " + HudFrameName(b.frame) + "/" +
                         b.name + " " + box(b));
      }
    }
  }
  // Sorting comes first because unique drops only adjacent repeats. Repeats arise when pieces
  // share frame name, piece name and whole-pixel box.
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  return faults;
}

}  // namespace ZovTest
