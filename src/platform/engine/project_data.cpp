#include "platform/engine/project_data.h"

#include "platform/engine/resettable_static.h"

namespace Engine {

namespace {
void ResetProjectDataPath(std::string& path) { path = "."; }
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
