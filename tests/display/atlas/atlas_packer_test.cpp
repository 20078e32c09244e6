#include "display/atlas/atlas_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Zov::Utility::Atlas::AtlasPacker;

AtlasPacker TwoPages() {
  AtlasPacker tree;
  tree.Head = {"Atlas_LobbyShip", 2};
  tree.BodyBodies.push_back({{"Ship_A", 0, 0, 0.5f, 0.5f, 1, 1, 1, 0, 0, 0, 1}, {"ship_b", 0.5f, 0, 0.5f, 0.5f, 1, 1, 1, 0, 0, 0, 1}});
  tree.BodyBodies.push_back({{"", 0, 0, 1, 1, 2, 3, 4, 0.1f, 0.2f, 0.3f, 0.4f}});
  return tree;
}

TEST(AtlasPackerTest, AWrittenTreeReadsBackEqual) {
  for (const AtlasPacker& tree : {TwoPages(), AtlasPacker{{"Atlas_Empty", 0}, {}}, AtlasPacker{{"x", 1}, {{}}}}) {
    const std::string bytes = AtlasPacker::Serialize(tree);
    std::string error;
    auto back = AtlasPacker::Deserialize(bytes, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, tree);
  }
}

TEST(AtlasPackerTest, TheFileStartsWithTheFormatHeaderAndNamesTheTypesInFull) {
  const std::string bytes = AtlasPacker::Serialize(TwoPages());
  EXPECT_EQ(bytes.substr(0, 17), std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17));
  EXPECT_EQ(bytes.back(), '\x0b') << "the message end";
  for (const char* name : {"Zov.Utility.Atlas.AtlasPacker", "Zov.Utility.Atlas.AtlasPacker+PackerHead",
                           "Zov.Utility.Atlas.AtlasPacker+PackerBody", "System.Collections.Generic.List`1",
                           "_items", "_size", "_version", "BodyBodies", "specularIntensity"}) {
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  }
}

TEST(AtlasPackerTest, EveryCutOfTheFileIsRefused) {
  const std::string bytes = AtlasPacker::Serialize(TwoPages());
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::string error;
    EXPECT_FALSE(AtlasPacker::Deserialize(std::string_view(bytes).substr(0, n), &error)) << n;
    EXPECT_FALSE(error.empty());
  }
}

TEST(AtlasPackerTest, AHeadCountingMorePagesThanTheFileHoldsIsRefused) {
  AtlasPacker tree = TwoPages();
  tree.Head.AtlasCount = 3;
  std::string error;
  EXPECT_FALSE(AtlasPacker::Deserialize(AtlasPacker::Serialize(tree), &error));
  EXPECT_EQ(error, "AtlasCount beyond the pages the file holds");
}

TEST(AtlasPackerTest, FlippedBytesNeverCrashAndWhatStillReadsIsATree) {
  const std::string bytes = AtlasPacker::Serialize(TwoPages());
  std::mt19937 random(17);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = bytes;
    const int flips = 1 + round % 4;
    for (int i = 0; i < flips; ++i) {
      damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
    }
    auto tree = AtlasPacker::Deserialize(damaged);
    if (tree) {
      EXPECT_LE(tree->Head.AtlasCount, static_cast<int32_t>(tree->BodyBodies.size()));
    }
  }
}

}  // namespace

#include <filesystem>

#include "display/atlas/atlas_packer_xml.h"
#include "display/atlas/atlas_texture_packer.h"
#include "support/log_capture.h"

namespace {

using Zov::Utility::Atlas::AtlasPacker;
using Zov::Utility::Atlas::AtlasPackerXml;

AtlasPacker XmlSample() {
  AtlasPacker tree;
  tree.Head = {"Atlas_<Lobby> & \"Ship\"", 2};
  tree.BodyBodies.push_back({{"hull_a", 0, 0.5f, 0.25f, 0.125f, 1, 1, 1, 0, 0, 0, 1},
                             {"hull'b", 0.1f, 0.2f, 0.3f, 0.4f, 2.5f, 1e-7f, 3, 0.5f, 0.25f, 1, 1}});
  tree.BodyBodies.push_back({});
  return tree;
}

TEST(AtlasPackerXmlTest, TheDocumentReadsBackAsTheTreeThroughTheToolsFiles) {
  const AtlasPacker tree = XmlSample();
  const std::string text = AtlasPackerXml::Write(tree);
  EXPECT_NE(text.find("<HeadName>Atlas_&lt;Lobby&gt; &amp; &quot;Ship&quot;</HeadName>"), std::string::npos);
  EXPECT_EQ(AtlasPackerXml::Read(text), tree);

  const auto dir = std::filesystem::temp_directory_path() / "zov_atlas_xml";
  std::filesystem::create_directories(dir);
  const std::string xmlPath = (dir / "Atlas.xml").string();
  const std::string binPath = (dir / "Atlas.bytes").string();
  using Tool = Zov::Utility::Atlas::AtlasTexturePacker;
  ASSERT_TRUE(Tool::SavePackerXml(xmlPath, tree));
  EXPECT_EQ(Tool::LoadPackerXmlTool(xmlPath), tree);
  ASSERT_TRUE(Tool::SavePacker(binPath, tree));
  EXPECT_EQ(Tool::LoadPacker(binPath), tree);
  EXPECT_FALSE(Tool::LoadPackerXmlTool((dir / "none.xml").string()));
  std::filesystem::remove_all(dir);
}

TEST(AtlasPackerXmlTest, ADocumentThatIsNotATreeIsRefusedWithItsReason) {
  const std::string good = AtlasPackerXml::Write(XmlSample());
  std::string deep;
  for (int i = 0; i < 40; ++i) deep += "<a>";
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"", "an element was expected"},
      {good.substr(0, good.size() / 2), "is not closed"},
      {"<Other></Other>", "the root is Other, not AtlasPacker"},
      {"<AtlasPacker><Head></Heads></AtlasPacker>", "closed as Heads"},
      {"<AtlasPacker><Head><AtlasCount>two</AtlasCount></Head></AtlasPacker>", "AtlasCount is no number"},
      {"<AtlasPacker><Head><HeadName>&bogus;</HeadName></Head></AtlasPacker>", "unknown character reference"},
      {"<AtlasPacker/><AtlasPacker/>", "text after the root element"},
      {deep, "nested too deep"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(AtlasPackerXml::Read(c.text, &error)) << c.text.substr(0, 40);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Unknown elements, comments and attributes are passed over.
  EXPECT_TRUE(AtlasPackerXml::Read(
      "<?xml version=\"1.0\"?><!-- x --><AtlasPacker xmlns:xsi=\"u\"><Extra>1</Extra><Head/></AtlasPacker>"));
}

}  // namespace
