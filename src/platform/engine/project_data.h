#pragma once
// The project data folder that the development tools read and write their
// source files under (particle definitions, templates they open by path).
// The game itself never touches it. Set by the tools program at start; "."
// (the working folder) until then.
#include <string>

namespace Engine {

class ProjectData {
 public:
  static const std::string& dataPath();
  static void SetDataPath(const std::string& path);
};

}  // namespace Engine
