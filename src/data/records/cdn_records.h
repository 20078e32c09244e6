#pragma once
// The file lists of the content network: one CRC entry per file, and the base
// that every kind of list derives from (the features' image lists, the table
// list of the data store). The lists are read from the network's JSON.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/x/record.h"

namespace Zov::Utility::CDN {

// One listed file and the checksum the network gives for it.
struct CRCFileData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CRCFileData, Zov::X::XObject, "Zov.Utility.CDN.CRCFileData")
  ZOV_FIELDS(
    (std::string, file)
    (int64_t, crc))
};

// The base of every file list. Its operations do nothing and find nothing; a
// list overrides those its layout gives.
struct CDNBaseData : Zov::X::XObject {
  ZOV_RECORD_DECLARE(CDNBaseData, Zov::X::XObject, "Zov.Utility.CDN.CDNBaseData")

  // Cleans the list after it was read.
  virtual void Validation();
  // The entry of that file, or null.
  virtual CRCFileData* GetFileData(const std::string& fileName);
  virtual bool HasFileData(const std::string& fileName);
  // The entries, or null.
  virtual std::vector<CRCFileData>* GetFileList();
  // A time text that becomes part of a file's address, or none.
  virtual std::optional<std::string> GetTime();
  virtual void AddOrReplaceFileList(const CRCFileData& data);
};

}  // namespace Zov::Utility::CDN
