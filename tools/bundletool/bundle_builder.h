#pragma once
// Builds the patch files of the sample assets: each bundle of assets/bundles.json
// becomes a zip of its asset folder (entry names relative to the folder, in
// name order, fixed times, so the same files always give the same bytes), the
// set's manifest bundle lists them, and the header and the bundle list point
// the client at that set. The output is laid out as the server serves it:
//
//   <out>/<patch type>/Android/bundle_info.json
//   <out>/<patch type>/Android/<build version>/<set>/Android            (manifest bundle)
//   <out>/<patch type>/Android/<build version>/<set>/AssetBundleInfos.json
//   <out>/<patch type>/Android/<build version>/<set>/<bundle name>
//   <out>/movies/tutorial_video.mp4
#include <cstdint>
#include <string>
#include <vector>

namespace Zov::BundleTool {

struct BundleSource {
  std::string name;    // the bundle's name (a bundle kind, with ".variant" for a variant)
  std::string folder;  // below the assets folder
  bool autoDownload = true;
  std::vector<std::string> dependencies;  // direct ones; the manifest lists them all
};

struct BuildOptions {
  std::string assetsDir = "assets";
  std::string outDir;
  std::string patchType = "dev";
  std::string manifestName = "Android";
  // Empty: the build version of assets/resources/BuildVersion.json.
  std::string buildVersion;
  std::string setVersion = "1";
  // Bytes of the sample tutorial video.
  uint64_t videoBytes = 256 * 1024;
};

struct BuildResult {
  bool ok = false;
  std::string error;
  std::string buildVersion;
  std::string setFolder;  // the set's folder below outDir
  std::vector<std::string> bundles;
};

// The bundles of assets/bundles.json; false with `error` when it does not read.
bool ReadBundleSources(const std::string& assetsDir, std::vector<BundleSource>& sources, std::string& error);

BuildResult BuildPatchFiles(const BuildOptions& options);
BuildResult BuildPatchFiles(const BuildOptions& options, const std::vector<BundleSource>& sources);

}  // namespace Zov::BundleTool
