#pragma once
// The galaxy map's seams: the store's map entities kept in the culling index
// and the guild territory areas, and the field objects' pooled templates.

namespace Zov::Startup {

void InstallFieldServices();

}  // namespace Zov::Startup
