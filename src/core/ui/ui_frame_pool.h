#pragma once
// Frame instances per frame class, made from the installed frame template
// list and recycled. The pool object is made on first use and lives for the
// process; its per-class pools live from a class's first request to the next
// scene unload (each scene starts with empty pools: the frames of the
// unloaded scene went with it), Clear or ClearTemplateList. The pool neither
// activates nor opens a frame: the page's frame form does.
#include <memory>
#include <typeindex>

#include "core/pool/object_pool_multi_source.h"
#include "core/ui/ui_frame.h"
#include "core/ui/ui_frame_template_list.h"

namespace Vantel::Framework::UI {

class UiFramePool : public Engine::Component {
 public:
  UiFramePool() = default;
  UiFramePool(const UiFramePool&) : Engine::Component() {}

  using FramePool = ObjectPoolMultiSource<std::type_index, UI::UiFrame>;

  // The pool component, made on first use (an object "UiFramePool" that
  // survives scene loads).
  static Engine::Ref<UiFramePool> Instance();
  static bool IsInit();
  static void IsInit(bool value);

  // Installs the template list.
  static void Initialize(std::shared_ptr<UI::UiFrameTemplateList> templateList);
  // Removes the template list, then Clear.
  static void ClearTemplateList();
  // Empties every per-class pool.
  static void Clear();

  // A frame of the class placed under `parent` (local placement, scale one),
  // or none: no template list installed (logged) or no template of the class.
  static std::shared_ptr<PooledObject<UI::UiFrame>> GetUiFrameFromPool(std::type_index frameClass,
                                                                      const Engine::Ref<Engine::Transform>& parent);
  // The same for TUiFrame; always a handle, without target when no frame came.
  template <class TUiFrame>
  static std::shared_ptr<PooledObject<UI::UiFrame, TUiFrame>> GetUiFrameFromPool(
      const Engine::Ref<Engine::Transform>& parent) {
    return std::make_shared<PooledObject<UI::UiFrame, TUiFrame>>(
        GetUiFrameFromPool(std::type_index(typeid(TUiFrame)), parent));
  }

  // A frame taken as a piece of a screen's own content (a part of a mail, a
  // card template under a list), placed under `parent` and shown, and kept by
  // the screen rather than by a page. It is set whole at every hand-out of
  // the page or row that holds it, as at its own: what it showed as made
  // (its own record) at its made size, hidden until the screen uses it
  // again, and in a new opening (so what its last use sent, or what was
  // sent for the holder's last opening, no longer reaches it).
  static std::shared_ptr<PooledObject<UI::UiFrame>> TakePiece(std::type_index frameClass,
                                                              const Engine::Ref<Engine::Transform>& parent);
  template <class TUiFrame>
  static std::shared_ptr<PooledObject<UI::UiFrame, TUiFrame>> TakePiece(const Engine::Ref<Engine::Transform>& parent) {
    return std::make_shared<PooledObject<UI::UiFrame, TUiFrame>>(TakePiece(std::type_index(typeid(TUiFrame)), parent));
  }

  // The installed list, or none.
  std::shared_ptr<UI::UiFrameTemplateList> UiFrameTemplateList;

  // The per-class pools (made on demand).
  FramePool& Pools();

 private:
  std::unique_ptr<FramePool> _uiFramePool;
};

}  // namespace Vantel::Framework::UI
