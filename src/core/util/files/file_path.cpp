#include "core/util/files/file_path.h"

#include "platform/engine/application.h"

namespace Vantel::Utility {

std::string FilePath::GetPersistentDataPath() {
  const std::string& folder = Engine::Application::persistentDataPath();
  if (Engine::Application::isEditor()) return folder + "/";
  if (Engine::Application::isMobilePlatform()) return folder;
  return "file://" + folder + "/";
}

std::string FilePath::GetStreamingAssetsPath() {
  const std::string& folder = Engine::Application::streamingAssetsPath();
  if (Engine::Application::isEditor() || Engine::Application::isMobilePlatform()) return folder;
  return "file://" + folder;
}

}  // namespace Vantel::Utility
