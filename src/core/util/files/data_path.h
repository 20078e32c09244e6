#pragma once
// The fixed folders of the project's asset sources, relative to the project
// root. The running client reads none of them: the bundles and tables it
// loads come from the bundle and resource folders at run time.

namespace Zov::Utility {

class DataPath {
 public:
  static constexpr const char* PATH_BUNDLE_DATA = "/AssetData/ResourcesBundle/BundleData/";
  static constexpr const char* PATH_BUNDLE_TEXT_DATA = "/AssetData/ResourcesBundle/BundleData/Table/";
  static constexpr const char* PATH_BUNDLE_STRING = "/AssetData/ResourcesBundle/BundleData/Table/string.txt";
  static constexpr const char* PATH_RESOURCE_STRING = "/AssetData/Build/Resources/String/";
  static constexpr const char* PATH_BUNDLE_MAP = "/AssetData/ResourcesBundle/BundleData/MapData/";
};

}  // namespace Zov::Utility
