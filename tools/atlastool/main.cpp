// zov-atlas-tool: packs a folder of per-model source images into atlas pages
// and the packed-atlas file that says where each model lies.
//
//   zov-atlas-tool SOURCE_FOLDER OUTPUT_FOLDER [--tile PIXELS] [--channels LIST] [--leave-out FILE]...
//
// LIST names the channels to build, comma-separated, from albedo, additional,
// emissive, normal and lightmap (default: albedo). The folder's name becomes
// part of every output name: LobbyShip gives Atlas_LobbyShip.bytes and
// Atlas_LobbyShip_ALBEDO_0.png.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "display/atlas/atlas_texture_packer.h"
#include "platform/engine/log.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: zov-atlas-tool SOURCE_FOLDER OUTPUT_FOLDER [--tile PIXELS] [--channels "
               "albedo,additional,emissive,normal,lightmap] [--leave-out FILE]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using Zov::Utility::Atlas::AtlasTexturePacker;
  std::vector<std::string> positional;
  std::vector<std::string> leaveOut;
  int tile = 256;
  std::array<bool, AtlasTexturePacker::kOptionCount> options{};
  options[AtlasTexturePacker::eAlbedo] = true;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--tile") == 0 && hasValue) {
      char* end = nullptr;
      tile = static_cast<int>(std::strtol(argv[++i], &end, 10));
      if (end == nullptr || *end != '\0') return Usage();
    } else if (std::strcmp(argv[i], "--channels") == 0 && hasValue) {
      options = {};
      std::stringstream list(argv[++i]);
      std::string name;
      while (std::getline(list, name, ',')) {
        const char* names[] = {"albedo", "additional", "emissive", "normal", "lightmap"};
        bool known = false;
        for (int c = 0; c < 5; ++c) {
          if (name == names[c]) {
            options[static_cast<size_t>(c)] = true;
            known = true;
          }
        }
        if (!known) return Usage();
      }
      if (!options[AtlasTexturePacker::eAlbedo]) {
        std::fprintf(stderr, "zov-atlas-tool: the albedo channel names the models and is always built\n");
        options[AtlasTexturePacker::eAlbedo] = true;
      }
    } else if (std::strcmp(argv[i], "--leave-out") == 0 && hasValue) {
      leaveOut.emplace_back(argv[++i]);
    } else if (argv[i][0] == '-') {
      return Usage();
    } else {
      positional.emplace_back(argv[i]);
    }
  }
  if (positional.size() != 2) return Usage();
  Engine::LogSink::SetListener(
      [](Engine::LogLevel, const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
  std::error_code ec;
  std::filesystem::create_directories(positional[1], ec);
  if (!AtlasTexturePacker::SearchFiles(positional[0], positional[1], leaveOut, tile, options)) {
    std::fprintf(stderr, "zov-atlas-tool: no atlas made from %s\n", positional[0].c_str());
    return 1;
  }
  const auto& tree = AtlasTexturePacker::_atlasPackers;
  size_t models = 0;
  for (const auto& page : tree.BodyBodies) models += page.size();
  std::printf("zov-atlas-tool: %s, %d page(s), %zu model(s) in %s\n", tree.Head.HeadName.c_str(),
              tree.Head.AtlasCount, models, positional[1].c_str());
  return 0;
}
