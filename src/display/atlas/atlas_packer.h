#pragma once
// The packed-atlas file: which model lies where in which atlas page, with
// its material values. One file describes one atlas set; it is one object
// tree in the published binary object-serialisation format (MS-NRBF):
// the root `Zov.Utility.Atlas.AtlasPacker` holds its head inline and one
// generic list of pages, each a generic list of bodies. The writer writes
// the tree as that format's serializer does; the reader takes any file of
// the format that holds such a tree (records in any order, shared strings,
// lists whose item array is longer than their count) and refuses anything
// else with a reason, bounded on any byte sequence.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zov::Utility::Atlas {

struct AtlasPacker {
  static constexpr const char* FullName = "Zov.Utility.Atlas.AtlasPacker";

  struct PackerHead {
    static constexpr const char* FullName = "Zov.Utility.Atlas.AtlasPacker+PackerHead";
    std::string HeadName;
    int32_t AtlasCount = 0;
    bool operator==(const PackerHead&) const = default;
  };

  struct PackerBody {
    static constexpr const char* FullName = "Zov.Utility.Atlas.AtlasPacker+PackerBody";
    // A null name reads as empty; either is skipped when a set loads.
    std::string bodyname;
    float rectX = 0, rectY = 0, rectWidth = 0, rectHeight = 0;
    float emission = 0, specularIntensity = 0, power = 0;
    float colorR = 0, colorG = 0, colorB = 0, colorA = 0;
    bool operator==(const PackerBody&) const = default;
  };

  PackerHead Head;
  std::vector<std::vector<PackerBody>> BodyBodies;
  bool operator==(const AtlasPacker&) const = default;

  // The file's bytes.
  static std::string Serialize(const AtlasPacker& packer);
  // The tree, or none with the reason in `error`.
  static std::optional<AtlasPacker> Deserialize(std::string_view bytes, std::string* error = nullptr);

  // Bounds of what the reader takes, whatever the file declares.
  static constexpr size_t kMaxFileBytes = 64u << 20;
  static constexpr int32_t kMaxPages = 4096;
};

}  // namespace Zov::Utility::Atlas
