/*
 * Checks the two JSON forms that describe asset bundles: the asset header list and the bundle
 * manifest. Header parsing is tested for telling a readable array from anything else. The manifest
 * is written and read back, and then fed texts that break one rule at a time, where the reader
 * must refuse and name the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/files/asset.h"
#include "core/util/files/bundle_manifest_file.h"
#include "support/loop_fixture.h"

namespace {

using Zov::Utility::Asset;
using Zov::Utility::BundleManifestFile;

TEST(AssetHeader, AHeaderIsAnArrayAndAnythingElseIsUnreadable) {
  const auto list = Asset::TryDeserializeJson(
      R"([{"name":"lobby","hash":"ABC","filesize":12,"auto_download":true},{"name":"sound.ko","filesize":3}])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0].name, "lobby");
  EXPECT_EQ((*list)[0].hash, "ABC");
  EXPECT_EQ((*list)[0].filesize, 12);
  EXPECT_TRUE((*list)[0].auto_download);
  EXPECT_FALSE((*list)[1].auto_download);
  // An empty array is a readable header with no entries, so the result holds a value.
  EXPECT_TRUE(Asset::TryDeserializeJson(" []"));
  // DeserializeJson turns these failures into an empty list. A caller that must tell an unreadable
  // header from one without entries needs TryDeserializeJson.
  for (const char* text : {"", "   ", "{\"name\":\"x\"}", "[1,2]", "[{\"name\":", "null"}) {
    EXPECT_FALSE(Asset::TryDeserializeJson(text)) << text;
    EXPECT_TRUE(Asset::DeserializeJson(text).empty()) << text;
  }
}

TEST(BundleManifestFileTest, WhatTheToolWritesTheRegistryReads) {
  Engine::AssetBundleManifest manifest;
  // Parsing accepts upper-case digits and ToString gives lower case, so hashes should not be
  // compared as raw text.
  const auto hash = Engine::Hash128::Parse("00112233445566778899AABBCCDDEEFF");
  ASSERT_TRUE(hash);
  EXPECT_EQ(hash->ToString(), "00112233445566778899aabbccddeeff");
  manifest.Add({"ui_frame", *hash, 10, "", {"ui_atlas_base", "ui_skin"}});
  // The variant must equal the part of the name after the dot; Read refuses a manifest where they
  // differ.
  manifest.Add({"sound_voice.ENG", *hash, 20, "ENG", {}});
  std::string error;
  const auto read = BundleManifestFile::Read(BundleManifestFile::Write(manifest), &error);
  ASSERT_TRUE(read) << error;
  EXPECT_EQ(read->GetAllAssetBundles(), (std::vector<std::string>{"ui_frame", "sound_voice.ENG"}));
  EXPECT_EQ(read->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"sound_voice.ENG"}));
  EXPECT_EQ(read->GetAssetBundleHash("ui_frame"), *hash);
  EXPECT_EQ(read->GetAllDependencies("ui_frame"), (std::vector<std::string>{"ui_atlas_base", "ui_skin"}));
  // An unknown bundle gives an invalid hash and no exception, so callers have to test isValid.
  EXPECT_FALSE(read->GetAssetBundleHash("missing").isValid());
}

TEST(BundleManifestFileTest, AManifestThatContradictsItselfIsRefused) {
  const std::string good = "00112233445566778899aabbccddeeff";
  struct Case {
    std::string text;
    std::string why;
  };
  const std::vector<Case> cases = {
      {"{}", "the manifest is no JSON array"},
      {"[{\"name\":\"a\",\"hash\":\"xyz\"}]", "bundle a: the hash is no 128-bit hash"},
      {"[{\"name\":\"a\",\"hash\":\"" + good + "\",\"size\":-1}]", "bundle a: negative size"},
      {"[{\"name\":\"a.ko\",\"hash\":\"" + good + "\"}]", "bundle a.ko: the variant is not its name's"},
      {"[{\"name\":\"a\",\"hash\":\"" + good + "\"},{\"name\":\"a\",\"hash\":\"" + good + "\"}]",
       "bundle a is listed twice"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop so that a message left from an earlier case cannot satisfy this
    // one.
    std::string error;
    EXPECT_FALSE(BundleManifestFile::Read(c.text, &error)) << c.text;
    EXPECT_EQ(error, c.why) << c.text;
  }
}

}  // namespace
