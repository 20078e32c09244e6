#pragma once
// Folder paths as the asset and file helpers use them; their form differs
// between the editor, phones and desktop players.
#include <string>

namespace Vantel::Utility {

class FilePath {
 public:
  // Editor: the persistent data folder + "/". Phone: the folder unchanged.
  // Desktop and web players: "file://" + the folder + "/".
  static std::string GetPersistentDataPath();
  // Editor and phone: the streaming-assets folder unchanged. Desktop and web
  // players: "file://" + the folder.
  static std::string GetStreamingAssetsPath();
};

}  // namespace Vantel::Utility
