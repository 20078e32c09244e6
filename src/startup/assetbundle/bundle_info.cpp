/*
 * Keeps bundles findable by name yet walkable in order, and reads and writes the record of a
 * stored bundle's hash.
 */
#include "startup/assetbundle/bundle_info.h"

#include "core/x/x_file_manager.h"
#include "core/x/x_json_parser.h"

namespace Zov::Assetbundle {

void BundleInfo::Unload(bool unload_all_loaded) {
  if (!bundle) return;
  bundle->Unload(unload_all_loaded);
  bundle.reset();
}

void BundleInfoList::Add(std::shared_ptr<BundleInfo> info) {
  const std::string name = info->bundle_name;
  // emplace leaves an existing entry alone: after adding a, b and a again, the new a sits in slot
  // 0 and the order stays a, b.
  auto [it, added] = index_.emplace(name, list_.size());
  if (added) {
    list_.push_back(std::move(info));
  } else {
    list_[it->second] = std::move(info);
  }
}

std::shared_ptr<BundleInfo> BundleInfoList::Find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : list_[it->second];
}

void BundleInfoList::Clear() {
  list_.clear();
  index_.clear();
}

bool CacheInfo::Save(const std::string& path, const std::string& hash) {
  CacheInfo info;
  info.hash = hash;
  return Zov::X::XFileManager::SaveCacheRecord(path, Zov::X::XJsonParser::ToJson(info));
}

std::shared_ptr<CacheInfo> CacheInfo::LoadByJson(const std::string& json) {
  std::shared_ptr<CacheInfo> info;
  if (!Zov::X::XJsonParser::ToObject(info, json)) return nullptr;
  return info;
}

// Compares text with text, so the stored hash must be spelt exactly as ToString writes it, letter
// case included.
bool CacheInfo::IsEqual(const BundleInfo& info) const { return hash == info.hash.ToString(); }

}  // namespace Zov::Assetbundle

ZOV_RECORD_DEFINE(Zov::Assetbundle::CacheInfo)
