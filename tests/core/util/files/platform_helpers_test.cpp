/*
 * Tests the platform-dependent helpers: folder paths, byte files, platform names, mail links, the
 * status bar and records stored in PlayerPrefs. Most tests set the platform or the data path on
 * Application and then compare what the helpers derive from it. A stored record passes through two
 * layers, a binary form and Base64 around it, and the last tests break each layer separately to
 * see which error comes out.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/util/files/base64.h"
#include "core/util/files/bytes_file.h"
#include "core/util/files/file_path.h"
#include "core/util/device/mail_to.h"
#include "core/util/files/player_pref_util.h"
#include "core/util/device/status_bar_manager.h"
#include "core/util/device/target_platform.h"
#include "core/x/record.h"
#include "platform/engine/application.h"
#include "platform/engine/player_prefs.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Application;
using Engine::RuntimePlatform;
using Vantel::Utility::BytesFile;
using Vantel::Utility::FilePath;
using Vantel::Utility::MailTo;
using Vantel::Utility::PlayerPrefUtil;
using Vantel::Utility::TargetPlatform;
namespace fs = std::filesystem;

class PlatformHelpersTest : public ZovTest::LoopFixture {};

TEST_F(PlatformHelpersTest, FolderFormsPerPlatform) {
  Application::SetPersistentDataPath("/data/zov");
  Application::SetStreamingAssetsPath("/app/streaming");
  struct Case {
    RuntimePlatform platform;
    const char* persistent;
    const char* streaming;
    const char* combined;
  };
  const Case cases[] = {
      {RuntimePlatform::LinuxEditor, "/data/zov/", "/app/streaming", "/data/zov/a.bin"},
      {RuntimePlatform::Android, "/data/zov", "/app/streaming", "/data/zov/a.bin"},
      {RuntimePlatform::IPhonePlayer, "/data/zov", "/app/streaming", "/data/zov/a.bin"},
      {RuntimePlatform::LinuxPlayer, "file:///data/zov/", "file:///app/streaming", "file:///data/zov/a.bin"},
      {RuntimePlatform::WebGLPlayer, "file:///data/zov/", "file:///app/streaming", "file:///data/zov/a.bin"},
  };
  for (const auto& c : cases) {
    Application::SetPlatform(c.platform);
    EXPECT_EQ(FilePath::GetPersistentDataPath(), c.persistent);
    EXPECT_EQ(FilePath::GetStreamingAssetsPath(), c.streaming);
    EXPECT_EQ(BytesFile::CombinePersistentDataPath("a.bin"), c.combined);
  }
  EXPECT_EQ(BytesFile::CombinePersistentDataPath("/abs/b.bin"), "/abs/b.bin");
}

TEST_F(PlatformHelpersTest, BytesFileRoundTripOnEveryForm) {
  std::string tmpl = (fs::path(::testing::TempDir()) / "bytes-XXXXXX").string();
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  Application::SetPersistentDataPath(tmpl);
  const std::vector<uint8_t> bytes = {0, 1, 2, 255, 10, 13};
  for (auto platform : {RuntimePlatform::LinuxPlayer, RuntimePlatform::Android, RuntimePlatform::LinuxEditor}) {
    Application::SetPlatform(platform);
    BytesFile::WriteAtPersistentDataPath("blob.bin", bytes);
    EXPECT_EQ(BytesFile::ReadAtPersistentDataPath("blob.bin"), bytes);
    EXPECT_EQ(BytesFile::Read(tmpl + "/blob.bin"), bytes);
    // Six bytes are replaced by one, so leftovers of the longer content would show in the next
    // read.
    BytesFile::WriteAtPersistentDataPath("blob.bin", {7});  // replaces the whole file
    EXPECT_EQ(BytesFile::ReadAtPersistentDataPath("blob.bin"), std::vector<uint8_t>{7});
  }
  // No temporary neighbour may remain after the writes.
  EXPECT_FALSE(fs::exists(tmpl + "/blob.bin.tmp"));
  EXPECT_THROW(BytesFile::Read(tmpl + "/missing.bin"), fs::filesystem_error);
  // Writing does not create missing parent folders; it throws.
  EXPECT_THROW(BytesFile::Write(tmpl + "/no/such/folder/x.bin", bytes), fs::filesystem_error);
  fs::remove_all(tmpl);
}

TEST_F(PlatformHelpersTest, PlatformNames) {
  // A player or editor without a name of its own, such as LinuxPlayer, gives an empty string.
  const std::pair<RuntimePlatform, const char*> cases[] = {
      {RuntimePlatform::OSXPlayer, "OSX"},     {RuntimePlatform::WindowsPlayer, "Windows"},
      {RuntimePlatform::IPhonePlayer, "iOS"},  {RuntimePlatform::Android, "Android"},
      {RuntimePlatform::WebGLPlayer, "WebGL"}, {RuntimePlatform::LinuxPlayer, ""},
      {RuntimePlatform::OSXEditor, ""},
  };
  for (const auto& [platform, name] : cases) EXPECT_EQ(TargetPlatform::GetString(platform), name);
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_EQ(TargetPlatform::GetString(), "Android");
}

TEST_F(PlatformHelpersTest, MailLinkEscaping) {
  // A space becomes %20 and not '+', and a real '+' has to be escaped so that it is not taken for
  // a space.
  EXPECT_EQ(MailTo::EscapeURL("a b+c"), "a%20b%2Bc");
  // The three bytes ED 95 9C are one UTF-8 character and are escaped byte by byte, while ~ . _ -
  // pass unchanged.
  EXPECT_EQ(MailTo::EscapeURL("x&y=z?\xed\x95\x9c~._-"), "x%26y%3Dz%3F%ED%95%9C~._-");
  MailTo::Send("help@example.invalid", "", "");
  MailTo::Send("help@example.invalid", "Bug report", "line 1\nline 2");
  ASSERT_EQ(Application::openedURLs().size(), 2u);
  EXPECT_EQ(Application::openedURLs()[0], "mailto:help@example.invalid?subject=&body=");
  EXPECT_EQ(Application::openedURLs()[1], "mailto:help@example.invalid?subject=Bug%20report&body=line%201%0Aline%202");
}

TEST_F(PlatformHelpersTest, StatusBarKeepsTheLastRequests) {
  // Before the first request the value is -1, which keeps "never asked" apart from a shown or
  // hidden bar.
  EXPECT_EQ(StatusBarManager::lastShow(), -1);
  StatusBarManager::Show(true);
  StatusBarManager::BarStyle(1);
  StatusBarManager::BarAnim(2);
  EXPECT_EQ(StatusBarManager::lastShow(), 1);
  EXPECT_EQ(StatusBarManager::lastStyle(), 1);
  EXPECT_EQ(StatusBarManager::lastAnim(), 2);
  EXPECT_EQ(StatusBarManager::callCount(), 3);
}

// Records to store.
enum class Mood : int16_t { Calm = 1, Angry = -2 };

struct Favorite : Zov::X::XObject {
  ZOV_RECORD(Favorite, Zov::X::XObject, "Zov.Test.Prefs.Favorite")
  int32_t ConvergenceKey = 0;
  static void DescribeFields(Zov::X::Fields<Favorite>& f) { f("ConvergenceKey", &Favorite::ConvergenceKey); }
  // Compares the key alone, so a derived object's note has to be checked separately.
  bool operator==(const Favorite& o) const { return ConvergenceKey == o.ConvergenceKey; }
};

struct SpecialFavorite : Favorite {
  ZOV_RECORD(SpecialFavorite, Favorite, "Zov.Test.Prefs.SpecialFavorite")
  std::string note;
  // Lists just the field this class adds; ConvergenceKey is described by Favorite and still
  // survives the round trip below.
  static void DescribeFields(Zov::X::Fields<SpecialFavorite>& f) { f("note", &SpecialFavorite::note); }
};

// Gathers the kinds of field a record can hold: numbers of several widths, an enum, a nested
// record, shared pointers, lists, a map and optionals. A member takes part in storing through its
// entry in DescribeFields.
struct Bag : Zov::X::XObject {
  ZOV_RECORD(Bag, Zov::X::XObject, "Zov.Test.Prefs.Bag")
  bool flag = false;
  int8_t i8 = 0;
  uint16_t u16 = 0;
  int64_t i64 = 0;
  uint64_t u64 = 0;
  float f = 0;
  double d = 0;
  std::string text;
  Mood mood = Mood::Calm;
  Favorite byValue;
  std::shared_ptr<Favorite> pointer;
  std::shared_ptr<Favorite> none;
  std::vector<Favorite> list;
  std::vector<std::vector<int32_t>> nested;
  std::map<std::string, double> named;
  std::optional<int32_t> maybe;
  std::optional<std::string> absent;
  static void DescribeFields(Zov::X::Fields<Bag>& f) {
    f("flag", &Bag::flag)("i8", &Bag::i8)("u16", &Bag::u16)("i64", &Bag::i64)("u64", &Bag::u64)("f", &Bag::f)(
        "d", &Bag::d)("text", &Bag::text)("mood", &Bag::mood)("byValue", &Bag::byValue)("pointer", &Bag::pointer)(
        "none", &Bag::none)("list", &Bag::list)("nested", &Bag::nested)("named", &Bag::named)("maybe", &Bag::maybe)(
        "absent", &Bag::absent);
  }
};

// Fills the fields with values that a careless encoding would lose, such as the integer limits, a
// negative enum, an empty inner list and an empty map key, and compares them after a save and
// load.
TEST_F(PlatformHelpersTest, StoredRecordReadsBackEqualAndAsItsOwnClass) {
  // The pointer field is declared as Favorite but will hold this derived class, so the class is
  // registered before the record is loaded.
  Zov::X::RegisterRecord<SpecialFavorite>();
  Bag bag;
  bag.flag = true;
  bag.i8 = -7;
  bag.u16 = 65535;
  bag.i64 = INT64_MIN;
  bag.u64 = UINT64_MAX;
  bag.f = 0.1f;
  bag.d = -2.5e300;
  // The length of 8 keeps the zero byte and the x after it; without it the string would end at
  // "o".
  bag.text = std::string("h\xc3\xa9llo\0x", 8);
  bag.mood = Mood::Angry;
  bag.byValue.ConvergenceKey = 4;
  auto special = std::make_shared<SpecialFavorite>();
  special->ConvergenceKey = 9;
  special->note = "n";
  bag.pointer = special;
  bag.list = {Favorite{}, Favorite{}};
  bag.list[1].ConvergenceKey = 2;
  bag.nested = {{1, 2}, {}, {3}};
  bag.named = {{"a", 1.5}, {"", -0.0}};
  // A present zero must come back as present, unlike the absent field, which must come back empty.
  bag.maybe = 0;

  PlayerPrefUtil::SaveObjectToPlayerPref("bag", bag);
  EXPECT_TRUE(Zov::Utility::Base64::Decode(Engine::PlayerPrefs::GetString("bag")).has_value());
  auto back = PlayerPrefUtil::LoadObjectFromPlayerPref<Bag>("bag");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->flag);
  EXPECT_EQ(back->i8, -7);
  EXPECT_EQ(back->u16, 65535);
  EXPECT_EQ(back->i64, INT64_MIN);
  EXPECT_EQ(back->u64, UINT64_MAX);
  // Exact comparison on purpose: storing must keep the float's bits, not a rounded text of it.
  EXPECT_EQ(back->f, 0.1f);
  EXPECT_EQ(back->d, -2.5e300);
  EXPECT_EQ(back->text, bag.text);
  EXPECT_EQ(back->mood, Mood::Angry);
  EXPECT_EQ(back->byValue, bag.byValue);
  // The cast succeeds only if loading built a SpecialFavorite and not a plain Favorite.
  auto* s = dynamic_cast<SpecialFavorite*>(back->pointer.get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->note, "n");
  EXPECT_EQ(s->ConvergenceKey, 9);
  EXPECT_EQ(back->none, nullptr);
  EXPECT_EQ(back->list, bag.list);
  EXPECT_EQ(back->nested, bag.nested);
  EXPECT_EQ(back->named, bag.named);
  EXPECT_EQ(back->maybe, std::optional<int32_t>(0));
  EXPECT_FALSE(back->absent.has_value());

  // A key that was never stored gives null, whereas a stored record of another class throws, as
  // the next line shows.
  EXPECT_EQ(PlayerPrefUtil::LoadObjectFromPlayerPref("never stored"), nullptr);
  EXPECT_THROW(PlayerPrefUtil::LoadObjectFromPlayerPref<Favorite>("bag"), PlayerPrefUtil::SerializationError);
}

TEST_F(PlatformHelpersTest, BadStoredTextRaisesItsDecodingFailure) {
  // The text already fails at the Base64 layer, so the error is FormatError and not
  // SerializationError.
  Engine::PlayerPrefs::SetString("k", "not base64!");
  EXPECT_THROW(PlayerPrefUtil::LoadObjectFromPlayerPref("k"), Zov::Utility::Base64::FormatError);

  Favorite fav;
  fav.ConvergenceKey = 300;
  const std::string good = PlayerPrefUtil::Serialize(fav);
  // Every cut, and every single-byte change, either decodes or throws: never a crash.
  for (size_t n = 0; n < good.size(); ++n) {
    // Length 0 is included, so empty input counts as damaged too.
    EXPECT_THROW(PlayerPrefUtil::Deserialize(good.substr(0, n)), PlayerPrefUtil::SerializationError) << n;
  }
  for (size_t i = 0; i < good.size(); ++i) {
    // Steps of 17 from 0 to 255 try sixteen values at each position.
    for (int b = 0; b < 256; b += 17) {
      std::string bytes = good;
      bytes[i] = static_cast<char>(b);
      // A changed byte may still form a valid record, so returning normally passes. An exception
      // of another type would escape the handler and fail the test.
      try {
        PlayerPrefUtil::Deserialize(bytes);
      } catch (const PlayerPrefUtil::SerializationError&) {
      }
    }
  }
  // Bytes left over after a complete record are refused.
  EXPECT_THROW(PlayerPrefUtil::Deserialize(good + "x"), PlayerPrefUtil::SerializationError);
  // Huge counts and deep nesting are refused, not followed.
  EXPECT_THROW(PlayerPrefUtil::Deserialize(std::string("ZPO1\x09\xff\xff\xff\xff\x0f", 10)),
               PlayerPrefUtil::SerializationError);
  const std::string name = Favorite::FullName;
  // The name's length is cast to a single byte, so this hand-built input relies on a short class
  // name. Favorite describes no field called "zz", so its value has to be skipped, and skipping
  // must obey the nesting limit as well.
  std::string deep = std::string("ZPO1\x09") + static_cast<char>(name.size()) + name + "\x01\x02zz";
  for (int i = 0; i < 10000; ++i) deep += "\x07\x01";  // a dropped field of lists in lists
  deep += '\0';
  try {
    PlayerPrefUtil::Deserialize(deep);
    ADD_FAILURE() << "deep nesting decoded";
  } catch (const PlayerPrefUtil::SerializationError& e) {
    // Checks the reason as well, since the same exception type is thrown for cut-off or otherwise
    // damaged data.
    EXPECT_NE(std::string(e.what()).find("deep"), std::string::npos) << e.what();
  }
  // The Base64 is valid here, so the error has to come from the record layer, which meets the
  // class name "xyz" that no record in these tests uses. The length of 10 keeps the final zero
  // byte.
  Engine::PlayerPrefs::SetString("k", Zov::Utility::Base64::Encode(std::string("ZPO1\x09\x03xyz\x00", 10)));
  EXPECT_THROW(PlayerPrefUtil::LoadObjectFromPlayerPref("k"), PlayerPrefUtil::SerializationError);
}

}  // namespace
