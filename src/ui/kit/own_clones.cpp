/*
 * Wraps a template clone's reuse: restore, open and show when handed out, close and hide when
 * parked.
 */
#include "ui/kit/own_clones.h"

#include "core/ui/ui_opening_rows.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/template_state.h"

namespace DevKit_::UI_ {

void HandOutOwnClone(const Engine::Ref<Engine::SceneObject>& clone) {
  if (!clone) return;
  // A false result means no recorded state yet, so Capture below runs just for a clone's first
  // hand-out.
  const bool again = Widgets::TemplateStateHolder::Restore(clone);
  Vantel::Framework::UI::RowOpening::Begin(clone);
  clone->SetActive(true);
  // Recorded once woken, before its first fill.
  if (!again) Widgets::TemplateStateHolder::Capture(clone);
}

void ParkOwnClone(const Engine::Ref<Engine::SceneObject>& clone) {
  if (!clone) return;
  Vantel::Framework::UI::RowOpening::End(clone);
  clone->SetActive(false);
}

}  // namespace DevKit_::UI_
