/*
 * Looks up and edits the CRC entries by file name with linear scans over the shared list meta.
 * Duplicate names may be present until Validation removes them, so a look-up takes the first entry
 * while an update touches every match.
 */
#include "data/store/categories/meta_data.h"

#include <unordered_set>

namespace Zov::Data {

using Zov::Utility::CDN::CRCFileData;

void Manager::MetaData::Validation() {
  std::unordered_set<std::string> seen;
  std::vector<CRCFileData> kept;
  kept.reserve(meta.size());
  for (CRCFileData& entry : meta) {
    // The insert reports true only for a new name, and the set keeps its own copy, so moving the
    // entry afterwards is fine. Names a, b, a leave a, b.
    if (seen.insert(entry.file).second) kept.push_back(std::move(entry));
  }
  meta = std::move(kept);
}

CRCFileData* Manager::MetaData::GetFileData(const std::string& fileName) {
  for (CRCFileData& entry : meta) {
    // The pointer leads into meta, so Validation or an appended entry can invalidate it.
    if (entry.file == fileName) return &entry;
  }
  return nullptr;
}

bool Manager::MetaData::HasFileData(const std::string& fileName) { return GetFileData(fileName) != nullptr; }

std::vector<CRCFileData>* Manager::MetaData::GetFileList() { return &meta; }

void Manager::MetaData::AddOrReplaceFileList(const CRCFileData& data) {
  bool found = false;
  for (CRCFileData& entry : meta) {
    if (entry.file != data.file) continue;
    // Only the crc changes; the entry's other fields keep their values.
    entry.crc = data.crc;
    found = true;
  }
  if (!found) meta.push_back(data);
}

}  // namespace Zov::Data

ZOV_RECORD_DEFINE(Zov::Data::Manager::MetaData)
