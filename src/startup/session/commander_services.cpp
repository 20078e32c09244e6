#include "startup/session/commander_services.h"

#include "ui/commander/commander_frame_types.h"

namespace Zov::Startup {

void InstallCommanderServices() {
  // The frame template lists name the commander screens' classes.
  Scene::Ui::Content::Commander::LinkCommanderFrameTypes();
}

}  // namespace Zov::Startup
