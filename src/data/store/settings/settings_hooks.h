#pragma once
// Installs the device settings and player options as the answers of the
// layers below the store: the core's option switches and graphic levels, and
// the tables' interface and start-up languages.
namespace Zov::Data::detail {

void InstallSettingsHooks();

}  // namespace Zov::Data::detail
