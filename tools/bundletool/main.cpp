// zov-bundle-tool: builds the bundles, the manifest, the header and the bundle
// list of the sample assets into a folder, laid out as the server serves them.
#include <cstdio>
#include <cstring>
#include <string>

#include "bundletool/bundle_builder.h"

int main(int argc, char** argv) {
  Zov::BundleTool::BuildOptions options;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--assets") == 0 && hasValue) {
      options.assetsDir = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      options.outDir = argv[++i];
    } else if (std::strcmp(argv[i], "--patch-type") == 0 && hasValue) {
      options.patchType = argv[++i];
    } else if (std::strcmp(argv[i], "--set") == 0 && hasValue) {
      options.setVersion = argv[++i];
    } else {
      options.outDir.clear();
      break;
    }
  }
  if (options.outDir.empty()) {
    std::fprintf(stderr, "usage: zov-bundle-tool --out DIR [--assets DIR] [--patch-type TYPE] [--set VERSION]\n");
    return 2;
  }
  const auto result = Zov::BundleTool::BuildPatchFiles(options);
  if (!result.ok) {
    std::fprintf(stderr, "zov-bundle-tool: %s\n", result.error.c_str());
    return 1;
  }
  std::printf("zov-bundle-tool: %zu bundles in %s/%s\n", result.bundles.size(), options.outDir.c_str(),
              result.setFolder.c_str());
  return 0;
}
