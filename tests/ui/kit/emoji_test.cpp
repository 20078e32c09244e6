/*
 * Checks the emoji support in two layers. The EmojiStepsTest cases call the static build steps
 * directly, without a fixture: the text table, the list of lengths, the sprite rectangles and the
 * rendered textures. The EmojiTest cases run under the loop fixture, and all but the first call
 * Emoji::instance(), which sets up the atlas, symbols and pattern that the static lookups read.
 * Before that call the lookups answer with nothing. Table texts and symbol sequences are UTF-8,
 * while the positions and lengths given to Get count UTF-16 units.
 */
#include "ui/kit/emoji.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/texture.h"
#include "platform/widgets/atlas_component.h"
#include "support/loop_fixture.h"

namespace {

using DevKit_::Util_::Emoji;

const std::string kGrinning = "\xF0\x9F\x98\x80";                 // U+1F600
const std::string kEye = "\xF0\x9F\x91\x81\xEF\xB8\x8F";          // U+1F441 U+FE0F
// Has to stay below kEye, because constants of one file are initialised in the order they are
// declared. In UTF-16 it takes 3 + 1 + 2 + 1 = 7 units, and its first three are kEye itself.
const std::string kEyeInBubble = kEye + "\xE2\x80\x8D\xF0\x9F\x97\xA8\xEF\xB8\x8F";  // + ZWJ U+1F5E8 U+FE0F
const std::string kKeycapStar = "*\xEF\xB8\x8F\xE2\x83\xA3";      // U+002A U+FE0F U+20E3
// Seven code points of four UTF-8 bytes each. Each needs a surrogate pair in UTF-16, so the text
// is 14 units long, the greatest length in the table.
const std::string kEngland =
    "\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xA2\xF3\xA0\x81\xA5\xF3\xA0\x81\xAE\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF";

TEST(EmojiStepsTest, LengthsPlacesAndTexturesOfTheBuild) {
  // Lengths are UTF-16 units, not bytes or code points: both faces take 2, the eye with its joiner
  // 2 + 1 + 1 = 4, the flag 14. The result is ascending and holds the shared 2 once.
  EXPECT_EQ(Emoji::SymbolLengthTable({kGrinning, "\xF0\x9F\x98\x83", kEye + "\xE2\x80\x8D", kEngland}),
            (std::vector<int>{2, 4, 14}));
  EXPECT_EQ(Emoji::SymbolLengthTable({}), (std::vector<int>{}));

  // The input is in fractions of the texture with y counted from the bottom, so y has to be
  // flipped: (1 - 0.25 - 0.125) * 256 = 160. The x needs no flip: 0.5 * 256 = 128.
  const Engine::Rect r = Emoji::ToSpriteRect(Engine::Rect(0.5f, 0.25f, 0.125f, 0.125f), 256, 256);
  EXPECT_EQ(r, Engine::Rect(128, 160, 32, 32)) << "pixels from the top left";

  std::vector<std::shared_ptr<Engine::Texture>> textures;
  // Rendering appends to the vector and does not look for an earlier texture of the same text, so
  // two calls give two separate objects.
  Emoji::RenderEmoji(kGrinning, textures);
  Emoji::RenderEmoji(kGrinning, textures);
  ASSERT_EQ(textures.size(), 2u);
  EXPECT_NE(textures[0], textures[1]);
  EXPECT_EQ(textures[1]->name, kGrinning);
  EXPECT_EQ(textures[0]->width(), 16);
  EXPECT_EQ(textures[0]->height(), 16);
}

TEST(EmojiStepsTest, TheTableHoldsEachEmojiOnceInItsLengths) {
  const std::vector<std::string> table = Emoji::EmojiTable();
  // Stops the test here on a wrong size, since front() and back() below need a table that is not
  // empty. The same total is expected in the sprite, symbol and group tests, so a change to the
  // table has to be carried through all of them.
  ASSERT_EQ(table.size(), 1738u);
  EXPECT_EQ(std::set<std::string>(table.begin(), table.end()).size(), table.size());
  EXPECT_EQ(table.front(), kGrinning);
  EXPECT_EQ(table.back().substr(0, 4), "\xF0\x9F\x8F\xB4") << "subdivision flags come last";
  // The gaps are part of the expectation: no table text is 9, 10, 12 or 13 units long.
  EXPECT_EQ(Emoji::SymbolLengthTable(table), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 11, 14}));
  EXPECT_NE(std::find(table.begin(), table.end(), kKeycapStar), table.end());
  EXPECT_NE(std::find(table.begin(), table.end(), "\xE2\x9D\xA4\xEF\xB8\x8F"), table.end()) << "U+2764 U+FE0F";
  EXPECT_EQ(std::find(table.begin(), table.end(), "\xE2\x9D\xA4"), table.end()) << "never without U+FE0F";
  EXPECT_EQ(std::find(table.begin(), table.end(), "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBB"), table.end())
      << "no skin-tone variants";
}

TEST(EmojiStepsTest, TheGroupsStartWhereTheTestDataPutsThem) {
  const std::vector<std::string> table = Emoji::EmojiTable();
  // The first text of each group, and the last of the group before it: a text
  // placed in another version's group shifts these starts.
  struct Row {
    // Position of the group's first text in the whole table. It must be at least 1, because the
    // loop also reads the entry before it.
    size_t index;
    std::string first;
    std::string lastBefore;
  };
  const Row rows[] = {
      {149, "\xF0\x9F\x91\x8B", "\xF0\x9F\x92\xA4"},  // people and body after smileys
      {483, "\xF0\x9F\x90\xB5", "\xF0\x9F\x91\xA3"},  // animals and nature
      {610, "\xF0\x9F\x8D\x87", "\xF0\x9F\x8D\x83"},  // food and drink
      {731, "\xF0\x9F\x8C\x8D", "\xF0\x9F\x8F\xBA"},  // travel and places
      {941, "\xF0\x9F\x8E\x83", "\xF0\x9F\x8C\x8A"},  // activities
      {1020, "\xF0\x9F\x91\x93", "\xF0\x9F\xA7\xB6"},  // objects
      {1253, "\xF0\x9F\x8F\xA7", "\xF0\x9F\x97\xBF"},  // symbols
      {1470, "\xF0\x9F\x8F\x81", "\xF0\x9F\x94\xB2"},  // flags
  };
  ASSERT_EQ(table.size(), 1738u);
  for (const Row& row : rows) {
    EXPECT_EQ(table[row.index], row.first) << "group starting at " << row.index;
    EXPECT_EQ(table[row.index - 1], row.lastBefore) << "group ending at " << row.index - 1;
  }
  // The four texts whose group moved between versions sit in this version's.
  const auto at = [&](const std::string& text) { return std::find(table.begin(), table.end(), text) - table.begin(); };
  EXPECT_EQ(at("\xF0\x9F\x92\xA3"), at("\xF0\x9F\x95\xB3\xEF\xB8\x8F") + 1) << "bomb after hole";
  EXPECT_EQ(at("\xF0\x9F\x8D\x84"), at("\xF0\x9F\xA7\x85") + 1) << "mushroom after onion";
  EXPECT_EQ(at("\xF0\x9F\x92\xB1"), at("\xF0\x9F\x92\xB9") + 1) << "currency exchange after the yen chart";
  EXPECT_EQ(at("\xF0\x9F\x92\xB2"), at("\xF0\x9F\x92\xB1") + 1) << "heavy dollar sign after it";
}

class EmojiTest : public ZovTest::LoopFixture {};

// The static lookups do not create the instance themselves. A caller that asks too early gets an
// empty result or a null pointer and has to be ready for it.
TEST_F(EmojiTest, WithoutAnInstanceNothingIsFound) {
  EXPECT_FALSE(Emoji::AllEmojiText());
  EXPECT_FALSE(Emoji::Atlas());
  EXPECT_EQ(Emoji::EmojiTexts(), nullptr);
  EXPECT_EQ(Emoji::Get(u"\U0001F600", 0, 2), nullptr);
}

TEST_F(EmojiTest, TheAtlasHoldsASpriteAndASymbolForEveryEmoji) {
  auto emoji = Emoji::instance();
  ASSERT_TRUE(emoji);
  EXPECT_EQ(emoji->sceneObject()->name(), "Singleton - [CreateAtlas]");
  // A second call returns the existing object, so the atlas is not built twice.
  EXPECT_EQ(Emoji::instance().Get(), emoji.Get());
  ASSERT_NE(Emoji::EmojiTexts(), nullptr);
  EXPECT_EQ(Emoji::EmojiTexts()->size(), 1738u);

  auto atlas = Emoji::Atlas();
  ASSERT_TRUE(atlas);
  EXPECT_EQ(atlas->sceneObject()->name(), "Atlas");
  EXPECT_TRUE(atlas->transform()->IsChildOf(emoji->transform()));
  EXPECT_EQ(atlas->spriteMaterial->name, "Diffuse");
  // The sprites are cut from the packed picture: the material draws it and
  // the atlas holds it, else every emoji would draw as an empty box.
  const std::shared_ptr<Engine::Texture> picture = atlas->atlas->texture;
  ASSERT_TRUE(picture) << "the atlas has its packed picture";
  EXPECT_EQ(atlas->spriteMaterial->mainTexture(), picture);
  EXPECT_GT(picture->width(), 16) << "grown by the packing from its first 1 x 1";
  ASSERT_EQ(atlas->spriteList().size(), 1738u);
  // Corners seen so far. As the sprites are all 16 by 16, a repeated corner would mean that two
  // emoji share one picture; emplace reports that through its second value.
  std::set<std::pair<int, int>> places;
  for (const auto& sprite : atlas->spriteList()) {
    EXPECT_EQ(sprite.width, 16);
    EXPECT_EQ(sprite.height, 16);
    EXPECT_TRUE(places.emplace(sprite.x, sprite.y).second) << "two sprites at one place";
  }
  EXPECT_EQ(atlas->spriteList().front().name, kGrinning);
  EXPECT_GE(atlas->changeCount(), 1);

  // The third argument is where reading stops, counted from the start of the text. This one emoji
  // is a surrogate pair, hence 2.
  const Widgets::FontSymbol* symbol = Emoji::Get(u"\U0001F600", 0, 2);
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(symbol->sequence, kGrinning);
  EXPECT_EQ(symbol->spriteName, kGrinning);
  EXPECT_TRUE(symbol->isValid());
  EXPECT_EQ(symbol->width, 16);
}

TEST_F(EmojiTest, GetFindsTheShortestEmojiStartingThere) {
  Emoji::instance();
  // Units by index: a at 0, the eye's pair at 1 and 2, its variation selector at 3, the joiner at
  // 4, the bubble's pair at 5 and 6, its selector at 7, the exclamation mark at 8. Both kEye (3
  // units) and kEyeInBubble (7 units) start at 1.
  const std::u16string text = u"a\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F!";
  const int length = static_cast<int>(text.size());
  const Widgets::FontSymbol* eye = Emoji::Get(text, 1, length);
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->sequence, kEye) << "the shorter table text wins over the joined sequence";
  EXPECT_EQ(Emoji::Get(text, 0, length), nullptr) << "a letter is no emoji";
  EXPECT_EQ(Emoji::Get(text, 2, length), nullptr) << "the second half of a surrogate pair alone";
  EXPECT_EQ(Emoji::Get(text, length, length), nullptr) << "nothing left before the end";
  EXPECT_EQ(Emoji::Get(u"\u231A", 0, 1)->sequence, "\xE2\x8C\x9A") << "a one-unit emoji";
  EXPECT_EQ(Emoji::Get(u"\U0001F600", 0, 1), nullptr) << "the given length cuts the pair";
  EXPECT_EQ(Emoji::Get(u"\U0001F600", 0, 40)->sequence, kGrinning) << "a length past the text reads the text";
  EXPECT_EQ(Emoji::Get(u"", 0, 0), nullptr);
}

TEST_F(EmojiTest, ThePatternMatchesExactlyOneWholeEmoji) {
  auto emoji = Emoji::instance();
  const std::string pattern = *Emoji::AllEmojiText();
  // Four UTF-8 bytes of the emoji plus the two anchors make the 6 bytes compared here. The anchors
  // on each alternative are what make a doubled emoji fail below.
  EXPECT_EQ(pattern.substr(0, 6), "^" + kGrinning + "$");
  // In a regular expression a star straight after the caret would be read as a quantifier, not as
  // the key. The checks below therefore ask both that the full keycap is accepted and that it is
  // refused without its star.
  EXPECT_NE(pattern.find("|^*\xEF\xB8\x8F\xE2\x83\xA3$|"), std::string::npos) << "the keycap enters the text as it is";
  EXPECT_TRUE(emoji->IsEmoji(kKeycapStar));
  EXPECT_TRUE(emoji->IsEmoji(kEyeInBubble));
  EXPECT_TRUE(emoji->IsEmoji(kEngland));
  EXPECT_FALSE(emoji->IsEmoji("\xEF\xB8\x8F\xE2\x83\xA3")) << "a keycap without its key";
  EXPECT_FALSE(emoji->IsEmoji(kGrinning + kGrinning));
  EXPECT_FALSE(emoji->IsEmoji("*"));
}

}  // namespace
