// zov-bundle-tool: builds the bundles, the manifest, the header and the bundle
// list of the sample assets into a folder, laid out as the server serves them.
#include <cstdio>
#include <cstring>
#include <string>

#include "bundletool/bundle_builder.h"

namespace {
// Kept apart from the help text, so that a wrong call prints this one line instead of the full
// description.
const char kBundleToolUsage[] = "usage: zov-bundle-tool --out DIR [--assets DIR] [--patch-type TYPE] [--set VERSION] [--help]\n";
const char kBundleToolHelp[] =
    "\n"
    "Builds the patch files of the sample assets into a folder, laid out as the development server\n"
    "serves them: each bundle of ASSETS/bundles.json as a zip of its folder (the same files always\n"
    "give the same bytes), the set's manifest bundle, the bundle header, the bundle list and the\n"
    "sample tutorial video (OUT/TYPE/Android/bundle_info.json, OUT/TYPE/Android/<build>/<set>/...,\n"
    "OUT/movies/tutorial_video.mp4). It prints how many bundles it wrote and where.\n"
    "\n"
    "  --out DIR          the folder to write (required)\n"
    "  --assets DIR       the assets folder holding bundles.json (default assets)\n"
    "  --patch-type TYPE  the patch type's folder, as the server status names it (default dev)\n"
    "  --set VERSION      the bundle set's version (default 1)\n"
    "  --help, -h         this text\n";
}  // namespace

// Exits with 0 on success or help, 1 when the build fails and 2 when the arguments are wrong.
int main(int argc, char** argv) {
  Zov::BundleTool::BuildOptions options;
  for (int i = 1; i < argc; ++i) {
    // An option at the end of the line has no value, matches none of the branches below and is
    // reported as incomplete.
    const bool hasValue = i + 1 < argc;
    // Arguments are read in order: help wins over what follows it, but a bad argument before it
    // has already ended the run.
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kBundleToolUsage, stdout);
      std::fputs(kBundleToolHelp, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--assets") == 0 && hasValue) {
      // Stepping i here keeps the value from being read as an option. Whatever follows is taken,
      // even text that starts with dashes.
      options.assetsDir = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
      options.outDir = argv[++i];
    } else if (std::strcmp(argv[i], "--patch-type") == 0 && hasValue) {
      options.patchType = argv[++i];
    } else if (std::strcmp(argv[i], "--set") == 0 && hasValue) {
      options.setVersion = argv[++i];
    } else {
      std::fprintf(stderr, "zov-bundle-tool: unknown or incomplete argument %s\n%s", argv[i], kBundleToolUsage);
      return 2;
    }
  }
  // An empty value given to --out is refused here as well.
  if (options.outDir.empty()) {
    std::fprintf(stderr, "zov-bundle-tool: --out DIR is required\n%s", kBundleToolUsage);
    return 2;
  }
  // No option sets the build version, so it comes from BuildVersion.json of the assets folder.
  const auto result = Zov::BundleTool::BuildPatchFiles(options);
  if (!result.ok) {
    std::fprintf(stderr, "zov-bundle-tool: %s\n", result.error.c_str());
    return 1;
  }
  // The count leaves out the manifest bundle.
  std::printf("zov-bundle-tool: %zu bundles in %s/%s\n", result.bundles.size(), options.outDir.c_str(),
              result.setFolder.c_str());
  return 0;
}
