#include "core/util/device/build_option.h"

#include <vector>

#include "core/util/files/bytes_file.h"
#include "core/x/x_json_parser.h"
#include "platform/engine/application.h"

namespace Zov::Utility::Option {
namespace {

template <class Record>
std::shared_ptr<Record> Load(const char* resource) {
  const auto text = Engine::Resources::LoadText(resource);
  if (!text) return nullptr;
  std::shared_ptr<Record> read;
  // Unreadable JSON leaves the defaults.
  if (Zov::X::XJsonParser::ToObject(read, *text) && read) return read;
  return std::make_shared<Record>();
}

template <class Record>
void Save(const std::string& path, const Record& record) {
  const std::string json = Zov::X::XJsonParser::ToJson(record);
  Vantel::Utility::BytesFile::Write(path, std::vector<uint8_t>(json.begin(), json.end()));
}

std::string ResourceFile(const char* name) {
  return Engine::Application::resourcesPath() + "/" + name + ".json";
}

}  // namespace

std::string BuildOptionData::BUILD_HEADER_FILE_PATH() { return ResourceFile(BUILD_HEADER_FILE_NAME); }

std::shared_ptr<BuildOptionData::OptionInfo> BuildOptionData::LoadPackerJson() {
  return Load<OptionInfo>(BUILD_HEADER_FILE_NAME);
}

bool BuildOptionData::HasFile() { return Engine::Resources::LoadText(BUILD_HEADER_FILE_NAME).has_value(); }

void BuildOptionData::SavePackerJson(const OptionInfo& info) { Save(BUILD_HEADER_FILE_PATH(), info); }

std::string BuildOptionData::getBuildType(PatchType patchType) {
  const auto name = Engine::EnumToName(patchType);
  return name ? std::string(*name) : std::string("none");
}

std::string BuildVersionData::BUILD_HEADER_FILE_PATH() { return ResourceFile(BUILD_HEADER_FILE_NAME); }

std::shared_ptr<BuildVersionData::VersionInfo> BuildVersionData::LoadPackerJson() {
  return Load<VersionInfo>(BUILD_HEADER_FILE_NAME);
}

bool BuildVersionData::HasFile() { return Engine::Resources::LoadText(BUILD_HEADER_FILE_NAME).has_value(); }

void BuildVersionData::SavePackerJson(const VersionInfo& info) { Save(BUILD_HEADER_FILE_PATH(), info); }

}  // namespace Zov::Utility::Option

// The record infos of build_option.h.
ZOV_RECORD_DEFINE(Zov::Utility::Option::BuildOptionData::OptionInfo)
ZOV_RECORD_DEFINE(Zov::Utility::Option::BuildVersionData::VersionInfo)
