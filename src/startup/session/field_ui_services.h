#pragma once
// The field screens' and field shortcut nodes' hooks into the field mode:
// the map search, the shortcut location and the camera moves, and the field
// search popup's search step.
namespace Zov::Startup {

void InstallFieldUiServices();

}  // namespace Zov::Startup
