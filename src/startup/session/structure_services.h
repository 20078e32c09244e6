#pragma once
// The field structures' hooks into the screens and nodes above them: the
// dispatch page with a structure as target, the scout popup, the shortcut
// nodes their buttons run, the field camera snap and the translation of
// guild-flag texts; and the registration of the structure classes that the
// world-object templates name.
namespace Zov::Startup {

void InstallStructureServices();

}  // namespace Zov::Startup
