#pragma once
// Packing a folder into a zip archive and unpacking one into a folder.
//
// Archives are outside input. Unpacking never writes below the target folder
// until every entry has been read: the entries go to a staging folder beside
// it, which on success takes the target's place whole (an existing target's
// other files are carried over first, the old folder is renamed aside and
// removed only after the new one is in place), and on failure is removed, so
// a failed unpack leaves the target as it was. Entries whose name
// would leave the folder are skipped with an error line, and the bytes one
// entry and the whole archive inflate to are bounded.
#include <cstdint>
#include <string>
#include <vector>

namespace Zov::Utility::Zip {

class ZipManager {
 public:
  struct Limits {
    uint64_t maxEntryBytes = 256ull << 20;
    uint64_t maxArchiveBytes = 1ull << 30;
    uint64_t maxEntries = 20000;
    // Tests only: 1 fails the swap before the old folder moves aside, 2 after
    // it (the new folder's rename into place fails); 0 fails nothing.
    int failSwapStep = 0;
  };

  // True when every entry was extracted (skipped unsafe names aside). The
  // target folder gets a "/" when it lacks one. The archive is deleted
  // afterwards when asked, whatever the result.
  static bool UnZipFiles(const std::string& archivePath, const std::string& targetFolder, const std::string& password,
                         bool deleteArchive);
  static bool UnZipFiles(const std::string& archivePath, const std::string& targetFolder, const std::string& password,
                         bool deleteArchive, const Limits& limits);

  // Entry names start with the source folder's own name. A failure leaves no
  // archive and keeps the folder; the folder is deleted only after the
  // archive was written and when asked.
  static bool ZipFiles(const std::string& sourceFolder, const std::string& archivePath, const std::string& password,
                       bool deleteFolder);

  // Every file below the folder, and the folder's path followed by "/" for
  // each folder without files or subfolders; sorted by name at each level so
  // that the same tree always packs the same way.
  static std::vector<std::string> GenerateFileList(const std::string& folder);
};

}  // namespace Zov::Utility::Zip
