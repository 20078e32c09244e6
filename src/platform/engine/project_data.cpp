#include "platform/engine/project_data.h"

#include "platform/engine/resettable_static.h"

namespace Engine {

namespace {
// Not = ".": g++ 12 at -O2 warns falsely (-Wstringop-overflow) on that
// assignment once it is inlined beside other sources.
void ResetProjectDataPath(std::string& path) { path.assign(1, '.'); }
std::string& ProjectDataPath() {
  static ResettableStatic<std::string> path("Engine.ProjectData", &ResetProjectDataPath, ".");
  return *path;
}
}  // namespace

const std::string& ProjectData::dataPath() { return ProjectDataPath(); }

void ProjectData::SetDataPath(const std::string& path) {
  // A trailing separator would double the one the relative paths begin with.
  std::string trimmed = path;
  while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
  ProjectDataPath() = trimmed.empty() ? std::string(".") : trimmed;
}

}  // namespace Engine
