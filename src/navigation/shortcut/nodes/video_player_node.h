#pragma once
// The video node: plays a video file over the screen, from the device's
// persistent data folder when the file is there, else from the streaming
// assets; a file found nowhere plays nothing. The run does not wait for the
// video.
#include <functional>
#include <string>

#include "navigation/shortcut/shortcut_node.h"

namespace Zov::Shortcut::Node {

class OpenUiVideoPlayer : public BaseShortcutNode_<BaseShortcutNode> {
  ZOV_SHORTCUT_NODE("30066", "Zov.Shortcut.Node.OpenUiVideoPlayer")
  // Slot 0: the video's file name.
  OpenUiVideoPlayer& SetURL(const std::string& fileName);
  // Handed to the player, which runs it when the video ends. It outlives a
  // run: a caller that does not set it again gets the previous caller's.
  OpenUiVideoPlayer& SetOnEnd(std::function<void()> onEnd);

 protected:
  void Process() override;

 private:
  std::function<void()> _onEnd;
};

}  // namespace Zov::Shortcut::Node
