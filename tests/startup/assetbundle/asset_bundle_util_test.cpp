// Bundle names and the platform folder of the bundle build.
#include "startup/assetbundle/asset_bundle_util.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace {

using Engine::RuntimePlatform;
using Zov::Assetbundle::AssetBundleUtil;

TEST(AssetBundleUtilTest, TagsAndNames) {
  // The tag is the text before the first dash: "a-b-c" gives "a", not "a-b". A name with no dash
  // and one that starts with a dash both give an empty tag.
  const std::pair<const char*, const char*> tags[] = {
      {"a-b-c", "a"}, {"abc", ""}, {"-a", ""}, {"a-", "a"}, {"", ""},
  };
  for (const auto& [name, tag] : tags) EXPECT_EQ(AssetBundleUtil::GetBundleTag(name), tag) << name;
  // An empty tag adds no dash, so the name stays as it was.
  EXPECT_EQ(AssetBundleUtil::MakeBundleName("", "ships"), "ships");
  EXPECT_EQ(AssetBundleUtil::MakeBundleName("sd", "ships"), "sd-ships");
  // The round trip holds because "sd" has no dash of its own.
  EXPECT_EQ(AssetBundleUtil::GetBundleTag(AssetBundleUtil::MakeBundleName("sd", "ships")), "sd");
  // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(AssetBundleUtil::AssetBundlesOutputPath, "AssetBundles");
}

TEST(AssetBundleUtilTest, PlatformFolders) {
  // nullopt means no folder at all, which is not equal to an empty name.
  const std::pair<RuntimePlatform, std::optional<std::string>> cases[] = {
      {RuntimePlatform::OSXPlayer, "OSX"},
      {RuntimePlatform::WindowsPlayer, "Windows"},
      {RuntimePlatform::IPhonePlayer, "iOS"},
      {RuntimePlatform::Android, "Android"},
      {RuntimePlatform::WebGLPlayer, "WebGL"},
      // The headless client reads the Android build, as its patch addresses do.
      {RuntimePlatform::LinuxPlayer, "Android"},
      {RuntimePlatform::LinuxEditor, std::nullopt},
      {RuntimePlatform::OSXEditor, std::nullopt},
  };
  for (const auto& [platform, folder] : cases) {
    EXPECT_EQ(AssetBundleUtil::GetPlatformForAssetBundles(platform), folder) << static_cast<int>(platform);
  }
}

}  // namespace
