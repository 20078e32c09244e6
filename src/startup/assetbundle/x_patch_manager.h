#pragma once
// The X framework's patch-progress front end. A patch run walks the bundles
// it has to patch (none are ever given to it), reports the end and calls back,
// all within BeginPatch.
#include <functional>
#include <string>

#include "core/pool/x_singleton_scene_object.h"
#include "platform/engine/routine.h"

namespace Zov::X {

class XPatchManager : public XSingletonSceneObject<XPatchManager> {
 public:
  static constexpr const char* FullName = "Zov.X.XPatchManager";
  static constexpr double TimeOut = 300.0;

  enum class EProgress { EFileCheck = 0, EFileUpdate = 1, EFileFinish = 2 };
  using ProgressDelegate = std::function<void(EProgress progress_state, int totalCount, int curNum,
                                              const std::string& curName)>;

  void BeginPatch(std::function<void()> callback, ProgressDelegate progressDelegate);
  void SetProgress(EProgress progress_state, int total_count, int cur_index, const std::string& cur_name);
  Engine::Routine PatchBundle();

 private:
  ProgressDelegate _downloadProgressDelegate;
  int _patchIndex = 0;
  int _patchTotal = 0;
  std::function<void()> _callback;
};

}  // namespace Zov::X
