/*
 * Gives each list operation a harmless default, so the download helper can call them on any list
 * type.
 */
#include "data/records/cdn_records.h"

namespace Zov::Utility::CDN {

void CDNBaseData::Validation() {}
CRCFileData* CDNBaseData::GetFileData(const std::string&) { return nullptr; }
bool CDNBaseData::HasFileData(const std::string&) { return false; }
std::vector<CRCFileData>* CDNBaseData::GetFileList() { return nullptr; }
std::optional<std::string> CDNBaseData::GetTime() { return std::nullopt; }
// A list type that keeps this default never remembers a download.
void CDNBaseData::AddOrReplaceFileList(const CRCFileData&) {}

}  // namespace Zov::Utility::CDN

ZOV_RECORD_DEFINE(Zov::Utility::CDN::CRCFileData)
ZOV_RECORD_DEFINE(Zov::Utility::CDN::CDNBaseData)
