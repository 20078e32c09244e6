#include "core/util/files/asset.h"

#include <fstream>

#include "core/x/json_value.h"
#include "core/x/x_file_manager.h"
#include "core/x/x_json_parser.h"

namespace Zov::Utility {

bool Asset::GetSHA1Hash(const std::string& path, std::string& hash, int64_t& fileSize) {
  hash.clear();
  fileSize = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::string sha = Zov::X::XFileManager::GetSHA1Hash(path);
  const int64_t size = Zov::X::XFileManager::GetFileSize(path);
  if (sha.empty() || size < 0) return false;
  hash = sha;
  fileSize = size;
  return true;
}

bool Asset::Serialize(const std::string& path, const std::vector<AssetInfos>& list) {
  return Zov::X::XFileManager::Save(path, Zov::X::XJsonParser::ToJson(list));
}

std::optional<std::vector<Asset::AssetInfos>> Asset::TryDeserializeJson(std::string_view text) {
  // A header is an array: an empty text, an object or an oversized text is
  // no header, although the list reader would take the first two.
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\n' || text[start] == '\r' ||
                                 text[start] == '\t')) {
    ++start;
  }
  if (text.size() > kMaxHeaderBytes || start == text.size() || text[start] != '[') return std::nullopt;
  std::vector<AssetInfos> list;
  if (!Zov::X::XJsonParser::ToObject(list, text)) return std::nullopt;
  return list;
}

std::optional<std::vector<Asset::AssetInfos>> Asset::TryDeserialize(const std::string& path) {
  const auto text = Zov::X::XFileManager::LoadText(path);
  if (!text) return std::nullopt;
  return TryDeserializeJson(*text);
}

std::optional<std::map<std::string, std::vector<std::string>>> Asset::ReadBundleList(std::string_view text) {
  Zov::X::JsonDocument document;
  if (!document.Parse(text) || !document.Root().IsObject()) return std::nullopt;
  std::map<std::string, std::vector<std::string>> list;
  for (const auto& member : document.Root().Members()) {
    std::vector<std::string> versions;
    for (const auto& element : member.value.Elements()) {
      if (element.IsString()) versions.emplace_back(element.GetString());
    }
    list[std::string(member.key)] = std::move(versions);
  }
  return list;
}

std::vector<Asset::AssetInfos> Asset::DeserializeJson(std::string_view text) {
  return TryDeserializeJson(text).value_or(std::vector<AssetInfos>{});
}

std::vector<Asset::AssetInfos> Asset::Deserialize(const std::string& path) {
  return TryDeserialize(path).value_or(std::vector<AssetInfos>{});
}

}  // namespace Zov::Utility

ZOV_RECORD_DEFINE(Zov::Utility::Asset::AssetInfos)
