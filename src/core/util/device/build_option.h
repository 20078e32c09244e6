#pragma once
// How this client was built: the build options (patch type, which also names
// the server type; store; app-bundle flag) and the build version, two JSON
// records that the build process places among the built-in resources. They
// are read anew on every call; the build tool writes them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/x/record.h"
#include "platform/engine/enum_names.h"

namespace Zov::Utility::Option {

class BuildOptionData {
 public:
  enum class PatchType : int32_t { dev = 0, alpha = 1, qa = 2, beta = 3, real = 4, test = 5, public_alpha = 6 };
  enum class StoreType : int32_t { None = -1, Google = 0, OneStore = 1, Apple = 10 };

  // The record holds the value names, not their numbers.
  struct OptionInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(OptionInfo, Zov::X::XObject, "Zov.Utility.Option.BuildOptionData.OptionInfo")
    ZOV_FIELDS(
      (std::string, patch_type, "dev")
      (std::string, store_type, "None")
      (bool, build_aab)
      // The app store's review page of this build ("" when it has none).
      (std::string, review_url))
  };

  // The built-in resource that holds the record.
  static constexpr const char* BUILD_HEADER_FILE_NAME = "BuildedOption";
  // Where the build tool writes it: the resources folder + "/BuildedOption.json".
  static std::string BUILD_HEADER_FILE_PATH();

  // The record, its defaults filled from the resource; null without the resource.
  static std::shared_ptr<OptionInfo> LoadPackerJson();
  static bool HasFile();
  // Writes the record as JSON to BUILD_HEADER_FILE_PATH (build tool only).
  static void SavePackerJson(const OptionInfo& info);
  // "dev", "alpha", "qa", "beta", "real", "test", "public_alpha"; "none" otherwise.
  static std::string getBuildType(PatchType patchType);
};

class BuildOption {
 public:
  static std::shared_ptr<BuildOptionData::OptionInfo> GetBuildOption() { return BuildOptionData::LoadPackerJson(); }
  static bool HasBuildOption() { return BuildOptionData::HasFile(); }
};

class BuildVersionData {
 public:
  struct VersionInfo : Zov::X::XObject {
    ZOV_RECORD_DECLARE(VersionInfo, Zov::X::XObject, "Zov.Utility.Option.BuildVersionData.VersionInfo")
    ZOV_FIELDS(
      (std::string, build_version)
      (int32_t, build_version_code))
  };

  static constexpr const char* BUILD_HEADER_FILE_NAME = "BuildVersion";
  static std::string BUILD_HEADER_FILE_PATH();
  static std::shared_ptr<VersionInfo> LoadPackerJson();
  static bool HasFile();
  static void SavePackerJson(const VersionInfo& info);
};

class BuildVersion {
 public:
  static std::shared_ptr<BuildVersionData::VersionInfo> GetBuildVersion() { return BuildVersionData::LoadPackerJson(); }
};

}  // namespace Zov::Utility::Option

template <>
struct Engine::EnumNames<Zov::Utility::Option::BuildOptionData::PatchType> {
  using E = Zov::Utility::Option::BuildOptionData::PatchType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::dev, "dev"},   {E::alpha, "alpha"}, {E::qa, "qa"},
      {E::beta, "beta"}, {E::real, "real"},   {E::test, "test"}, {E::public_alpha, "public_alpha"}};
};

template <>
struct Engine::EnumNames<Zov::Utility::Option::BuildOptionData::StoreType> {
  using E = Zov::Utility::Option::BuildOptionData::StoreType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"}, {E::Google, "Google"}, {E::OneStore, "OneStore"}, {E::Apple, "Apple"}};
};
