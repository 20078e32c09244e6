// The HUD bars' drawings in the look test.
#include "looks.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/widgets/hud/ui_bottom_mission_shortcut.h"

namespace UiWidgetsTest {
namespace {

namespace Hud = Zov::Scene::Ui::Content;

void AddHudLooks(Looks& looks) {
  looks[typeid(Hud::UiBottomMissionShortcut)] = {
      {"", [](const Ref<UiFrame>& f) {
         auto banner = f.As<Hud::UiBottomMissionShortcut>();
         banner->UnFold();
         banner->widgetUnfoldAnim->sceneObject()->SetActive(true);
         banner->spriteNew->sceneObject()->SetActive(true);
         banner->labelNew->text("12");
       }},
      {"folded", [](const Ref<UiFrame>& f) {
         auto banner = f.As<Hud::UiBottomMissionShortcut>();
         banner->Fold();
         banner->widgetUnfoldAnim->sceneObject()->SetActive(false);
       }},
  };
}

const LookArea kHud(AddHudLooks);

}  // namespace
}  // namespace UiWidgetsTest
