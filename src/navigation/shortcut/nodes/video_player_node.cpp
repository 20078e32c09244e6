/*
 * Looks for a named video file in two folders and passes the folder, the file name and the end
 * callback to a player frame opened on the controllable layer.
 */
#include "navigation/shortcut/nodes/video_player_node.h"

#include <string>
#include <utility>

#include "core/x/x_file_manager.h"
#include "lobby/cinematic/ui_video_player.h"
#include "ui/framework/ui_roots.h"
#include "ui/framework/ui_facade.h"

namespace Zov::Shortcut::Node {

OpenUiVideoPlayer& OpenUiVideoPlayer::SetURL(const std::string& fileName) {
  SetValue(0, fileName);
  return *this;
}

OpenUiVideoPlayer& OpenUiVideoPlayer::SetOnEnd(std::function<void()> onEnd) {
  _onEnd = std::move(onEnd);
  return *this;
}

void OpenUiVideoPlayer::Process() {
  using Page = Scene::Ui::Content::VideoPlayer::UiVideoPlayer;
  const std::string file = GetValue<std::string>(0);
  // The persistent copy (a downloaded one) wins over the shipped one.
  Page::FileLocation location;
  // An empty name fails this test and the next before any path is built, so it ends up in the last
  // branch like a missing file.
  if (!file.empty() && Zov::X::XFileManager::IsExists(Zov::X::XFileManager::GetPersistentDataPath(file))) {
    location = Page::FileLocation::PersistentDataFolder;
  } else if (!file.empty() && Zov::X::XFileManager::IsExists(Zov::X::XFileManager::GetStreamingAssetsPath(file))) {
    location = Page::FileLocation::StreamingAssetsFolder;
  } else {
    // Nothing was opened, so the end callback is not called on this path, though the run reports
    // Success.
    EndProcess(ResultEndProcess::Success);
    return;
  }
  if (auto layer = UI_::Controllable()) {
    if (auto page = layer->OpenUiFrame<Page>(false)) page->Set(location, file).SetOnEnd(_onEnd);
  }
  EndProcess(ResultEndProcess::Success);
}

}  // namespace Zov::Shortcut::Node
