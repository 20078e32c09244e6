#pragma once
// The display tools of zov-tools: the object viewer and the particle editor,
// each a scene of its own over a project data folder. Both run headless and
// print what their screens show; a window drives the same frames through
// the per-frame hook.
#include <functional>
#include <string>

namespace ZovTools {

// One frame of the loop, then the hook (a window presents and reads its
// input there); false from the hook ends the run.
using DisplayToolsFrameHook = std::function<bool()>;

struct DisplayToolsOptions {
  std::string resources = "assets/resources";
  std::string project = "assets/tools_project";
  std::string folder;      // object viewer: the bundle folder; empty: the first
  std::string name;        // object viewer: the template; particle editor: the definition
  float scale = 2.0f;      // particle editor: the bake scale
  bool window = false;
};

int RunObjectViewer(const DisplayToolsOptions& o, const DisplayToolsFrameHook& hook);
int RunParticleEditor(const DisplayToolsOptions& o, const DisplayToolsFrameHook& hook);

}  // namespace ZovTools
