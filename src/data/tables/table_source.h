#pragma once
// Where the table texts come from: the unpacked table archive (the file
// "<name>.txt" of the folder "ZOV_TABLE" under the persistent data folder),
// else the text asset of that name in the table asset bundle: the downloaded
// "table" bundle once one is loaded (patch mode), otherwise the application's
// own folder of text assets, "<name>.txt" or "<name>.json".
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class AssetBundle;
}

namespace Zov::Table {

class TableSource {
 public:
  // The archive folder's name under the persistent data folder.
  static constexpr const char* kArchiveFolder = "ZOV_TABLE";
  // Largest table text read (bytes); a bigger file is refused with an error line.
  static constexpr size_t kMaxTableBytes = 64u << 20;

  // The folder that stands for the table asset bundle; empty (the default)
  // when no bundle is loaded, so the bundle gives no load operation.
  static void SetBundleFolder(const std::string& folder);
  static const std::string& BundleFolder();
  // The loaded table bundle; while one is set it is the bundle the tables
  // read, in place of the folder. Null: the folder again.
  static void SetBundle(std::shared_ptr<const Engine::AssetBundle> bundle);
  static const std::shared_ptr<const Engine::AssetBundle>& Bundle();

  // The archive folder: "ZOV_TABLE" in Engine::Application::persistentDataPath();
  // empty while no persistent data folder is configured.
  static std::string ArchiveFolder();

  // The table's text: the archive file when it exists (read whole, a byte order
  // mark dropped), else the bundle's text asset; the empty text, without a
  // line, when there is no bundle at all (nothing to ask); one error line
  // naming the table and the empty text when the bundle lacks the asset or
  // holds it but it cannot be read, so a table left without its rows is
  // never silent. Never fails. A text read from a file has spare capacity
  // for the parser's look-ahead, so loading it copies nothing.
  static std::string GetTable(std::string_view name);

  // The bundle's text asset of that name, or nothing (no bundle, no asset).
  static std::optional<std::string> LoadAssetTable(std::string_view name);

  // Back to the defaults (no bundle, no folder).
  static void Reset();
};

}  // namespace Zov::Table
