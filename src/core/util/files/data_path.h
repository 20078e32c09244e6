#pragma once
// The project folders of the asset sources, as the asset build lays them out.
// Nothing in the client reads them; the bundle tool's inputs live in assets/.
namespace Zov::Utility {

struct DataPath {
  static constexpr const char* PATH_BUNDLE_DATA = "/AssetData/ResourcesBundle/BundleData/";
  static constexpr const char* PATH_BUNDLE_TEXT_DATA = "/AssetData/ResourcesBundle/BundleData/Table/";
  static constexpr const char* PATH_BUNDLE_STRING = "/AssetData/ResourcesBundle/BundleData/Table/string.txt";
  static constexpr const char* PATH_RESOURCE_STRING = "/AssetData/Build/Resources/String/";
  static constexpr const char* PATH_BUNDLE_MAP = "/AssetData/ResourcesBundle/BundleData/MapData/";
};

}  // namespace Zov::Utility
