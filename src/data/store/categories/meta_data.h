#pragma once
// The data store's list of table files, in the content network's list layout:
// a version and one CRC entry per file.
#include <string>
#include <vector>

#include "data/records/cdn_records.h"
#include "data/store/manager.h"

namespace Zov::Data {

class Manager::MetaData : public Zov::Utility::CDN::CDNBaseData {
 public:
  ZOV_RECORD_DECLARE(MetaData, Zov::Utility::CDN::CDNBaseData, "Zov.Data.Manager.MetaData")
  ZOV_FIELDS(
    (std::string, version)
    (std::vector<Zov::Utility::CDN::CRCFileData>, meta))

  // Keeps the first entry of each file name, in the order of first appearance.
  void Validation() override;
  // The first entry of that file name, or null.
  Zov::Utility::CDN::CRCFileData* GetFileData(const std::string& fileName) override;
  bool HasFileData(const std::string& fileName) override;
  // The entries (never null: a list read as null is an empty one).
  std::vector<Zov::Utility::CDN::CRCFileData>* GetFileList() override;
  // Appends an entry of a new file name; for a listed name, sets the crc of
  // every entry of that name in place.
  void AddOrReplaceFileList(const Zov::Utility::CDN::CRCFileData& data) override;
};

}  // namespace Zov::Data
