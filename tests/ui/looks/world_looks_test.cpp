// The world-following HUDs' drawings in the look test: the speech bubble
// with a short line and with a text too long for it. No game mode runs here,
// so the bubble stays where its template puts it.
#include <optional>

#include "looks.h"
#include "ui/widgets/world/ui_hud.h"
#include "ui/widgets/world/world_seams.h"

namespace UiWidgetsTest {
namespace {

namespace World = Zov::Scene::Ui::Content;

void AddWorldLooks(Looks& looks) {
  World::WorldSeamsOf().CurrentGameMode = [] { return std::optional<World::GameModeView>(); };
  looks[typeid(World::UiSpeechBubble)] = {
      {"", [](const Ref<UiFrame>& f) { f.As<World::UiSpeechBubble>()->SetContent("Docking bay ready."); }},
      {"long", [](const Ref<UiFrame>& f) { f.As<World::UiSpeechBubble>()->SetContent(kLongText); }},
  };
}

const LookArea kWorldLooks(&AddWorldLooks);

}  // namespace
}  // namespace UiWidgetsTest
