#pragma once
// An opening: one showing of a frame, or one hand-out of a row, as the
// framework sees it. It begins when a page opens the frame, when the frame or
// row is given other content, or when a pool hands the row out; it ends when
// the frame closes, sleeps for good or goes back to its pool, or when the row
// is taken back. What one opening asked for belongs to it: a web call sent for
// it (ui/framework/ui_send.h) runs its screen's callbacks only while it lasts.
//
// The framework alone begins and ends openings (the page's frame forms, the
// frame and row pools, the list views); a screen only takes the opening it
// works for, with Opening::Of(*this), and asks whether it is still current.
//
// Openings are kept per scene object, beside the objects rather than in them,
// so a frame and a plain widget row are handled alike. An object that never
// had an opening (a root page, a row that sits in its frame's template) holds
// none: it counts only through the frames and rows above it.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace Engine {
class SceneObject;
}

namespace Vantel::Framework::UI {

class Opening {
 public:
  // Belongs to nothing, so it never ends.
  Opening() = default;
  // The same, named where a call is sent for no frame at all (a service of
  // the UI facade): the screen-send check allows it only where it is listed.
  static Opening None() { return Opening(); }

  // The current opening of `owner`: the owner itself must stay alive, and
  // every opening held by its scene object or by an object above it (the row,
  // the frame that holds the row, the page that holds the frame) must last.
  static Opening Of(const Engine::Component& owner);
  static Opening Of(const Engine::Ref<Engine::Component>& owner);

  // True while the owner is alive and none of the openings taken has ended.
  bool IsCurrent() const;

  // ---- the framework's side ----
  // Ends the opening `holder` has (if any) and begins a new one.
  static void Begin(const Engine::Ref<Engine::SceneObject>& holder);
  // Ends the opening `holder` has; nothing when it has none.
  static void End(const Engine::Ref<Engine::SceneObject>& holder);
  // The content a frame or row is being given: the first content of an
  // opening only joins it; another content than the one it holds begins a
  // new opening. The same content given again (a frame shown on top once
  // more) changes nothing.
  static void GiveContent(const Engine::Ref<Engine::SceneObject>& holder, const std::shared_ptr<const void>& content);
  // Whether `holder` has an opening now (tests and checks).
  static bool IsOpen(const Engine::Ref<Engine::SceneObject>& holder);

 private:
  struct Link {
    Engine::Ref<Engine::Object> holder;
    uint64_t generation = 0;
  };
  Engine::Ref<Engine::Object> _owner;
  bool _hasOwner = false;
  std::vector<Link> _links;
};

}  // namespace Vantel::Framework::UI
