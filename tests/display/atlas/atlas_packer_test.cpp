/*
 * Checks that an atlas tree survives being turned into bytes or XML and read back, and that
 * malformed input is refused with a reason. The first group feeds Serialize output to Deserialize,
 * whole, cut short or with bytes altered. NrbfBytes then builds streams by hand through chained
 * calls that append to one buffer: Start comes first, the caller adds object 5 and whatever it
 * refers to, and the end byte goes last. The second group takes a tree through the XML text and
 * through the tool's save and load calls.
 */
#include "display/atlas/atlas_packer.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Zov::Utility::Atlas::AtlasPacker;

// AtlasCount matches the two pages pushed here, which reading back requires. The second page's
// body has an empty name and mostly distinct numbers, so swapped fields would show up in a
// comparison.
AtlasPacker TwoPages() {
  AtlasPacker tree;
  tree.Head = {"Atlas_LobbyShip", 2};
  tree.BodyBodies.push_back({{"Ship_A", 0, 0, 0.5f, 0.5f, 1, 1, 1, 0, 0, 0, 1}, {"ship_b", 0.5f, 0, 0.5f, 0.5f, 1, 1, 1, 0, 0, 0, 1}});
  tree.BodyBodies.push_back({{"", 0, 0, 1, 1, 2, 3, 4, 0.1f, 0.2f, 0.3f, 0.4f}});
  return tree;
}

TEST(AtlasPackerTest, AWrittenTreeReadsBackEqual) {
  // The extra trees cover the empty shapes: no pages at all, and one page without bodies.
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
  // The explicit length is needed because the literal begins with a zero byte and would otherwise
  // end there. It is one record byte plus four 4-byte integers: 1, -1, 1 and 0.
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
  // Lengths run from 0 to one byte short of the whole, so even losing only the end byte must be an
  // error.
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::string error;
    EXPECT_FALSE(AtlasPacker::Deserialize(std::string_view(bytes).substr(0, n), &error)) << n;
    EXPECT_FALSE(error.empty());
  }
}

TEST(AtlasPackerTest, AHeadCountingMorePagesThanTheFileHoldsIsRefused) {
  AtlasPacker tree = TwoPages();
  // Serialize writes the count as given, so the mismatch of three against two pages is left for
  // Deserialize to find.
  tree.Head.AtlasCount = 3;
  std::string error;
  EXPECT_FALSE(AtlasPacker::Deserialize(AtlasPacker::Serialize(tree), &error));
  EXPECT_EQ(error, "AtlasCount beyond the pages the file holds");
}

TEST(AtlasPackerTest, FlippedBytesNeverCrashAndWhatStillReadsIsATree) {
  const std::string bytes = AtlasPacker::Serialize(TwoPages());
  // The fixed seed makes every run damage the same bytes, so a failure can be repeated.
  std::mt19937 random(17);
  for (int round = 0; round < 3000; ++round) {
    std::string damaged = bytes;
    const int flips = 1 + round % 4;
    for (int i = 0; i < flips; ++i) {
      damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
    }
    auto tree = AtlasPacker::Deserialize(damaged);
    if (tree) {
      // Altered bytes may still form a valid stream, so success is allowed as long as the count
      // stays within the pages read.
      EXPECT_LE(tree->Head.AtlasCount, static_cast<int32_t>(tree->BodyBodies.size()));
    }
  }
}

// A packed-atlas file written record by record, to make the object graphs
// the serializer never writes.
class NrbfBytes {
 public:
  std::string out;
  NrbfBytes& U8(int v) {
    out.push_back(static_cast<char>(v));
    return *this;
  }
  NrbfBytes& I32(int32_t v) {
    // Low byte first. Going through uint32_t keeps the shifts well defined for negative values; -1
    // becomes four 0xFF bytes.
    for (int i = 0; i < 4; ++i) U8(static_cast<int>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return *this;
  }
  NrbfBytes& Str(const std::string& s) {
    // The length goes out seven bits at a time, low group first, with the high bit set while more
    // follow. A length of 4096 gives 0x80 then 0x20; an empty string gives a single 0.
    for (auto n = static_cast<uint32_t>(s.size());; n >>= 7) {
      U8(static_cast<int>((n & 0x7F) | (n > 0x7F ? 0x80 : 0)));
      if (n <= 0x7F) break;
    }
    out += s;
    return *this;
  }
  NrbfBytes& Ref(int32_t id) { return U8(9).I32(id); }
  // A generic list record whose items are the array `itemsId`.
  NrbfBytes& List(int32_t id, int32_t itemsId, int32_t size) {
    U8(4).I32(id).Str("System.Collections.Generic.List`1[[x]]").I32(3).Str("_items").Str("_size").Str("_version");
    // The three member kinds come first, then the extra type data in member order: a class name
    // for the array, a primitive code for each of the two integers.
    U8(3).U8(0).U8(0).Str("x[]").U8(8).U8(8);
    // The size is written apart from the array's own length, so the two can be made to disagree;
    // it also fills _version.
    return Ref(itemsId).I32(size).I32(size);
  }
  // The header, the root and its head; the page list is object 5.
  static NrbfBytes Start(int32_t atlasCount) {
    NrbfBytes b;
    b.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Str("lib");
    b.U8(5).I32(1).Str(AtlasPacker::FullName).I32(2).Str("Head").Str("BodyBodies").U8(4).U8(3);
    b.Str(AtlasPacker::PackerHead::FullName).I32(2).Str("System.Collections.Generic.List`1[[y]]").I32(2);
    b.U8(5).I32(3).Str(AtlasPacker::PackerHead::FullName).I32(2).Str("HeadName").Str("AtlasCount").U8(1).U8(0);
    b.U8(8).I32(2).U8(6).I32(4).Str("Atlas_X").I32(atlasCount);
    // The reference precedes its target, so the caller must still write object 5 and the closing
    // byte.
    return b.Ref(5);
  }
};

// Pages and bodies are read by reference: a file must not make the reader
// build or hold far more than its own bytes describe, however it shares its
// objects or declares its arrays.
TEST(AtlasPackerTest, AFileThatExpandsFarBeyondItsBytesIsRefused) {
  constexpr int kShared = 300;
  // Every page is one list, whose every item is one body: 90,000 bodies
  // from 3 KB.
  NrbfBytes shared = NrbfBytes::Start(1);
  shared.List(5, 6, kShared).U8(16).I32(6).I32(kShared);
  // A reference takes five bytes, so the two runs of 300 cost 3,000 bytes yet multiply to 300 *
  // 300 bodies.
  for (int i = 0; i < kShared; ++i) shared.Ref(7);
  shared.List(7, 8, kShared).U8(16).I32(8).I32(kShared);
  for (int i = 0; i < kShared; ++i) shared.Ref(9);
  shared.U8(5).I32(9).Str(AtlasPacker::PackerBody::FullName).I32(12);
  for (const char* name : {"bodyname", "rectX", "rectY", "rectWidth", "rectHeight", "emission", "specularIntensity",
                           "power", "colorR", "colorG", "colorB", "colorA"}) {
    shared.Str(name);
  }
  shared.U8(1);
  for (int k = 0; k < 11; ++k) shared.U8(0);
  // Here 11 is the type code of a float member; the lone 11 that finishes the stream is the end
  // record.
  for (int k = 0; k < 11; ++k) shared.U8(11);
  shared.I32(2).U8(6).I32(10).Str("b");
  // Four zero bytes are also the float 0.0, so I32 can write the body's numbers.
  for (int k = 0; k < 11; ++k) shared.I32(0);
  shared.U8(11);

  // An item array of a million slots, all one null run, in a file of 5 KB.
  NrbfBytes slots = NrbfBytes::Start(0);
  // Both the atlas count and the list size are 0, which leaves the array's declared length as the
  // thing to refuse. The null run fills all the slots with five bytes.
  slots.List(5, 6, 0).U8(16).I32(6).I32(1000000).U8(14).I32(1000000);
  // No record refers to this string; it only adds bytes to the file.
  slots.U8(6).I32(7).Str(std::string(4096, 'p')).U8(11);

  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"shared lists", shared.out, "more bodies than the file holds"},
      {"a long null run", slots.out, "arrays longer than the file can hold"},
  };
  for (const auto& c : cases) {
    ASSERT_LT(c.bytes.size(), 6000u) << c.what;
    std::string error;
    const auto tree = AtlasPacker::Deserialize(c.bytes, &error);
    size_t bodies = 0;
    if (tree) {
      for (const auto& page : tree->BodyBodies) bodies += page.size();
    }
    EXPECT_FALSE(tree) << c.what << " read as " << bodies << " bodies";
    EXPECT_EQ(error, c.reason) << c.what;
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
  // The escaped text is checked directly, because a round trip alone would also pass if writer and
  // reader shared the same mistake.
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
  // The forty tags are left open, so the depth limit must act before the text runs out, or the
  // reason would differ.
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
    // The expected reasons are fragments of the message, hence a search instead of equality.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // Unknown elements, comments and attributes are passed over.
  EXPECT_TRUE(AtlasPackerXml::Read(
      "<?xml version=\"1.0\"?><!-- x --><AtlasPacker xmlns:xsi=\"u\"><Extra>1</Extra><Head/></AtlasPacker>"));
}

}  // namespace
