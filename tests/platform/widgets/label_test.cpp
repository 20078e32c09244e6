#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/input.h"
#include "platform/widgets/atlas_component.h"
#include "platform/widgets/label.h"
#include "platform/widgets/label_layout.h"
#include "platform/widgets/label_markup.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget_tools.h"
#include "support/allocation_count.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector3;
using namespace Widgets;

class LabelTest : public ZovTest::LoopFixture {
 protected:
  Ref<Label> MakeLabel(const std::string& text, int fontSize = 20) {
    auto label = SceneObject::Create("Label")->AddComponent<Label>();
    label->fontSize = fontSize;
    label->overflowMethod(Label::Overflow::ResizeFreely);  // no box to fit
    label->text(text);
    return label;
  }
  float WidthOf(const std::string& text) { return MakeLabel(text)->printedSize().x; }
};

// Each run written as "text:style", style one of #RRGGBB, u, url=target.
std::vector<std::string> Describe(const MarkedText& m) {
  std::vector<std::string> out;
  auto hex = [](float v) {
    char b[3];
    std::snprintf(b, sizeof b, "%02X", static_cast<int>(std::lround(v * 255)));
    return std::string(b);
  };
  for (const TextRun& r : m.runs) {
    std::string s = m.plain.substr(r.begin, r.end - r.begin) + ":";
    if (r.color) s += "#" + hex(r.color->r) + hex(r.color->g) + hex(r.color->b);
    if (r.underline) s += "u";
    if (!r.url.empty()) s += "url=" + r.url;
    out.push_back(s);
  }
  return out;
}

TEST(LabelMarkupTest, ColoursNestUnderlinesAndLinksMarkRunsAndOtherBracketsStay) {
  struct Case {
    const char* text;
    const char* plain;
    std::vector<std::string> runs;
  };
  const std::vector<Case> cases = {
      {"[FF0000]red[-] plain", "red plain", {"red:#FF0000"}},
      {"[00ff00]a[0000FF]b[-]c[-]d", "abcd", {"a:#00FF00", "b:#0000FF", "c:#00FF00"}},
      {"[u]under[/u]line", "underline", {"under:u"}},
      {"go [url=12:34][u]here[/u][/url]!", "go here!", {"here:uurl=12:34"}},
      // A pop with nothing to pop, and brackets that are no markup, stay harmless.
      {"[-]x[b]y[12345]z[GGGGGG]", "x[b]y[12345]z[GGGGGG]", {}},
      {"[FF0000 open", "[FF0000 open", {}},
      // Eight digits carry an alpha too; seven are no colour.
      {"\n\n[FF5252FF]red line[-]", "\n\nred line", {"red line:#FF5252"}},
      {"[1234567]x", "[1234567]x", {}},
      {"\xED\x95\x9C[FF0000]\xEA\xB8\x80[-]", "\xED\x95\x9C\xEA\xB8\x80", {"\xEA\xB8\x80:#FF0000"}},
  };
  for (const Case& c : cases) {
    const MarkedText m = ParseMarkup(c.text, true);
    EXPECT_EQ(m.plain, c.plain) << c.text;
    EXPECT_EQ(Describe(m), c.runs) << c.text;
  }
  const MarkedText half = ParseMarkup("[FF000080]x[-]", true);
  ASSERT_EQ(half.runs.size(), 1u);
  EXPECT_NEAR(half.runs[0].color->a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(ParseMarkup("[FF0000]x[-]", true).runs[0].color->a, 1.0f);
  // The escaped bracket is one "[" in the style in force.
  const MarkedText lit = ParseMarkup("[FF0000]a[[]b[-]", true);
  EXPECT_EQ(lit.plain, "a[b");
  EXPECT_EQ(Describe(lit), std::vector<std::string>{"a[b:#FF0000"});
  // Markup off: the text stands as written.
  EXPECT_EQ(ParseMarkup("[FF0000]red[-]", false).plain, "[FF0000]red[-]");
  EXPECT_TRUE(ParseMarkup("[FF0000]red[-]", false).runs.empty());

  // One text parsed again and again into the same buffers (a row's label
  // measured for entry after entry) keeps nothing of the text before: each
  // case after each other, and after a text with markup parsed with markup off.
  MarkedText kept;
  for (const Case& before : cases) {
    for (const Case& c : cases) {
      ParseMarkupInto(before.text, true, kept);
      ParseMarkupInto(c.text, true, kept);
      EXPECT_EQ(kept.plain, c.plain) << before.text << " then " << c.text;
      EXPECT_EQ(Describe(kept), c.runs) << before.text << " then " << c.text;
    }
  }
  ParseMarkupInto("[FF0000]red[-]", false, kept);
  EXPECT_EQ(kept.plain, "[FF0000]red[-]");
  EXPECT_TRUE(kept.runs.empty());
}

TEST(LabelMarkupTest, AKeptTextParsedAgainAsksTheHeapForNothingWithinTheRoomItHad) {
  if (!ZovTest::AllocationCount::Available()) GTEST_SKIP() << "no allocation hooks in this build";
  const std::string first = "[FF0000]a first line, long enough to leave the short buffer[-] [url=12:34:56:78:90]"
                            "[u]a link with a long target[/u][/url] and [00FF00]more[-]";
  const std::string second = "[0000FF]another line that is no longer than the first[-] [url=98:76:54:32:10]"
                             "[u]its own link[/u][/url] and [FFFF00]some[-]";
  MarkedText kept;
  ParseMarkupInto(first, true, kept);
  uint64_t made = 0;
  {
    ZovTest::AllocationCount count;
    ParseMarkupInto(second, true, kept);
    made = count.Count();
  }
  EXPECT_EQ(made, 0u);
  EXPECT_EQ(kept.plain, ParseMarkup(second, true).plain);
  EXPECT_EQ(Describe(kept), Describe(ParseMarkup(second, true)));
}

// What a player typed is shown as typed inside a label that reads markup:
// no colour, underline or link comes out of it, and it keeps the style of the
// text around it.
TEST_F(LabelTest, EscapedPlayerTextIsShownAsTypedAndMakesNoMarkup) {
  const std::vector<std::string> typed = {
      "[ff0000]x[-]", "[url=12:34]click[/url]", "[u]u[/u]", "[[]", "a]b[", "[", "plain", "",
      "\xEA\xB8\x80[00FF00]\xEA\xB8\x80"};
  for (const std::string& t : typed) {
    const MarkedText alone = ParseMarkup(EscapeMarkup(t), true);
    EXPECT_EQ(alone.plain, t) << t;
    EXPECT_TRUE(alone.runs.empty()) << t;
    const MarkedText inside = ParseMarkup("[0000FF]<" + EscapeMarkup(t) + ">[-]!", true);
    EXPECT_EQ(inside.plain, "<" + t + ">!") << t;
    ASSERT_EQ(inside.runs.size(), 1u) << t;
    EXPECT_EQ(inside.runs[0].end - inside.runs[0].begin, t.size() + 2) << t;
    EXPECT_TRUE(inside.runs[0].url.empty()) << t;
  }
}

// A guild tag is shown in brackets before a name; a tag that is a markup
// word stays text, brackets and all, and styles nothing after it.
TEST_F(LabelTest, AGuildTagInItsBracketsIsShownAsTyped) {
  for (const std::string tag : {"u", "-", "ff0000", "FF0000AA", "url=1:2", "/url", "[u]", "A]B", ""}) {
    const MarkedText shown = ParseMarkup(EscapedTag(tag) + "Name[u]x[/u]", true);
    EXPECT_EQ(shown.plain, "[" + tag + "]Namex") << tag;
    ASSERT_EQ(shown.runs.size(), 1u) << tag;
    EXPECT_TRUE(shown.runs[0].underline) << tag;
    EXPECT_EQ(shown.runs[0].begin, tag.size() + 6) << "only the line's own markup styles it: " << tag;
  }
}

TEST_F(LabelTest, ThePrintedSizeIsTheShownTextsInTheRealFont) {
  // Proportional glyphs: three narrow letters take less room than three wide.
  EXPECT_LT(WidthOf("iii") * 2, WidthOf("WWW"));
  // Markup takes no room; with markup parsing off it is text like any other.
  EXPECT_EQ(WidthOf("[FF0000]Hello[-] [u]you[/u]"), WidthOf("Hello you"));
  auto raw = MakeLabel("[FF0000]Hello[-]");
  raw->supportEncoding = false;
  EXPECT_GT(raw->printedSize().x, 2 * WidthOf("Hello"));
  // A larger font, a larger text; letter spacing goes between the glyphs.
  EXPECT_GT(MakeLabel("Hello", 40)->printedSize().x, 1.8f * WidthOf("Hello"));
  auto spaced = MakeLabel("Hello");
  spaced->spacingX = 4;
  EXPECT_NEAR(spaced->printedSize().x, WidthOf("Hello") + 4 * 4, 1.0f);
  EXPECT_EQ(MakeLabel("")->printedSize(), (Engine::Vector2{0, 0}));
}

TEST_F(LabelTest, OverflowModesFitCutOrResizeAndTheEllipsisEndsWhatIsCut) {
  const std::string longText = "The quick brown fox jumps over the lazy dog and keeps on running";
  const float line = MakeLabel("Hg")->printedSize().y;

  // A one-line clamped label cuts the text; with the ellipsis the cut ends in "…".
  auto clamp = MakeLabel(longText);
  clamp->multiLine = false;
  clamp->SetDimensions(200, 40);
  clamp->overflowMethod(Label::Overflow::ClampContent);
  std::string shown = clamp->processedText();
  EXPECT_LT(shown.size(), longText.size());
  EXPECT_EQ(longText.rfind(shown, 0), 0u) << shown;
  EXPECT_LE(clamp->printedSize().x, 200);
  clamp->overflowEllipsis = true;
  shown = clamp->processedText();
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6");
  EXPECT_EQ(longText.rfind(shown.substr(0, shown.size() - 3), 0), 0u);
  EXPECT_LE(clamp->printedSize().x, 200);
  // Text that fits is never touched.
  clamp->text("Short");
  EXPECT_EQ(clamp->processedText(), "Short");

  // A clamped multi-line label keeps the lines its height holds.
  auto lines = MakeLabel(longText);
  lines->SetDimensions(200, static_cast<int>(std::ceil(line * 2.5f)));
  lines->overflowMethod(Label::Overflow::ClampContent);
  lines->overflowEllipsis = true;
  EXPECT_LE(lines->printedSize().y, line * 2.5f);
  EXPECT_GT(lines->printedSize().y, line * 1.5f);

  // A height-resizing label wraps at its width and grows to its lines,
  // no more than the line count allows.
  auto grow = MakeLabel(longText);
  grow->SetDimensions(200, 10);
  grow->overflowMethod(Label::Overflow::ResizeHeight);
  EXPECT_EQ(grow->width(), 200);
  EXPECT_GT(grow->height(), static_cast<int>(line * 2));
  grow->maxLineCount = 2;
  grow->MakePixelPerfect();
  EXPECT_NEAR(grow->height(), line * 2, 2.0f);

  // A shrinking label lowers its font until the text fits its box.
  auto shrink = MakeLabel(longText);
  shrink->multiLine = false;
  shrink->overflowMethod(Label::Overflow::ShrinkContent);
  shrink->SetDimensions(200, 40);
  EXPECT_LT(shrink->finalFontSize(), 20);
  EXPECT_LE(shrink->printedSize().x, 200);
  EXPECT_EQ(shrink->processedText(), longText);

  // A freely resizing label takes its text's size, markup left out.
  auto free = MakeLabel("[00FF00]Hello[-]");
  EXPECT_EQ(free->width(), static_cast<int>(std::ceil(WidthOf("Hello"))));
  EXPECT_EQ(free->height(), static_cast<int>(std::ceil(line)));
}

TEST_F(LabelTest, AClampedMarkedUpTextIsCutOutsideItsMarkupAndItsColourEndsAtTheCut) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string words = "The quick brown fox jumps over the lazy dog and keeps on running";
  struct Case {
    std::string text;
    std::string plain;  // the text without its markup
  };
  const Case cases[] = {
      {"[FF0000]" + words + "[-]", words},                               // all coloured
      {"Go [FF0000]" + words + "[-] now", "Go " + words + " now"},        // cut inside the colour
      {"[FF0000]Red[-] and [u]" + words + "[/u]", "Red and " + words},   // the colour ends before the cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto label = MakeLabel(c.text);
    label->multiLine = false;
    label->SetDimensions(200, 40);
    label->overflowMethod(Label::Overflow::ClampContent);
    label->overflowEllipsis = true;
    const LabelLayout l = LayOutLabel(*label.Get());
    const std::string& shown = l.text.plain;
    EXPECT_EQ(label->processedText(), shown);
    ASSERT_GT(shown.size(), ellipsis.size());
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
    const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
    EXPECT_EQ(c.plain.rfind(kept, 0), 0u) << shown;  // a start of the shown text: no markup, none split
    EXPECT_EQ(kept.find('['), std::string::npos);
    EXPECT_LE(label->printedSize().x, 200);
    ASSERT_FALSE(l.text.runs.empty());
    for (const TextRun& r : l.text.runs) {
      EXPECT_LE(r.begin, r.end);
      EXPECT_LE(r.end, kept.size());  // no style runs over the ellipsis
    }
    EXPECT_TRUE(l.text.runs.front().color.has_value());
  }
}

TEST_F(LabelTest, CaretPlacesAndPointsMapToEachOtherOverTheDrawnText) {
  // Two-byte characters count once; the label sits away from the origin.
  const std::string text = "h\xC3\xA9llo w\xC3\xB6rld";  // 11 characters
  auto label = MakeLabel(text);
  label->alignment = Label::Alignment::Left;
  label->transform()->localPosition({300, -40, 0});
  const Engine::Vector3 at = label->transform()->position();
  float lastX = -1e9f;
  for (int i = 0; i <= 11; ++i) {
    SCOPED_TRACE(i);
    const Engine::Rect caret = label->PrintOverlay(i, i).caret;
    EXPECT_GT(caret.height, 15);
    EXPECT_GT(caret.center().x, lastX);  // left to right
    lastX = caret.center().x;
    EXPECT_EQ(label->GetCharacterIndexAtPosition(at + Vector3{caret.center().x, caret.center().y, 0}), i);
    // Above and below the text a point counts on its line.
    EXPECT_EQ(label->GetCharacterIndexAtPosition(at + Vector3{caret.center().x, caret.yMax() + 30, 0}), i);
  }
  const Engine::Rect o = label->PrintOverlay(7, 8).selection.at(0);  // the "ö"
  EXPECT_EQ(label->GetCharacterIndexAtPosition(at + Vector3{o.center().x, o.center().y, 0}, true), 7);
  EXPECT_EQ(label->GetCharacterIndexAtPosition(at + Vector3{o.center().x, o.yMax() + 30, 0}, true), -1);
  EXPECT_EQ(label->GetCharacterIndexAtPosition(at + Vector3{-500, o.center().y, 0}), 0);
  EXPECT_EQ(label->GetCharacterIndexAtPosition(at + Vector3{500, o.center().y, 0}), 11);
  // Out of range ends are clamped; an empty range selects nothing.
  EXPECT_EQ(label->PrintOverlay(3, 99).caret.x, label->PrintOverlay(11, 11).caret.x);
  EXPECT_TRUE(label->PrintOverlay(4, 4).selection.empty());

  // An empty label still shows a caret a line high where the text starts.
  auto empty = MakeLabel("");
  empty->overflowMethod(Label::Overflow::ClampContent);
  empty->SetDimensions(200, 40);
  empty->alignment = Label::Alignment::Left;
  const Engine::Rect e = empty->PrintOverlay(0, 0).caret;
  EXPECT_NEAR(e.center().x, -100, 1);
  EXPECT_GT(e.height, 15);
  EXPECT_EQ(empty->GetCharacterIndexAtPosition(empty->transform()->position()), 0);
}

TEST_F(LabelTest, KeysMoveTheCaretByLinesAndTheSelectionCoversEachLineOfTheRange) {
  using Engine::KeyCode;
  const std::string text = "one two three four five six seven";
  const int length = static_cast<int>(text.size());
  auto label = MakeLabel(text);
  label->alignment = Label::Alignment::Left;
  label->SetDimensions(130, 10);
  label->overflowMethod(Label::Overflow::ResizeHeight);
  auto caret = [&](int i) { return label->PrintOverlay(i, i).caret; };

  // The lines by Home and End: the first line, then the one after it.
  EXPECT_EQ(label->GetCharacterIndex(2, KeyCode::Home), 0);
  const int end1 = label->GetCharacterIndex(2, KeyCode::End);
  ASSERT_GT(end1, 2);
  ASSERT_LT(end1, length);
  EXPECT_EQ(label->GetCharacterIndex(end1 + 1, KeyCode::Home), end1);
  const int end2 = label->GetCharacterIndex(end1 + 1, KeyCode::End);
  ASSERT_LT(end2, length);  // at least three lines
  EXPECT_LT(caret(end1 + 1).y, caret(1).y - 10);  // a line lower

  // Down and up keep to the same place across the line, as near as a character.
  const int down = label->GetCharacterIndex(3, KeyCode::DownArrow);
  EXPECT_GE(down, end1);
  EXPECT_LE(down, end2);
  EXPECT_NEAR(caret(down).x, caret(3).x, 14);
  EXPECT_NEAR(label->GetCharacterIndex(down, KeyCode::UpArrow), 3, 1);
  EXPECT_EQ(label->GetCharacterIndex(3, KeyCode::UpArrow), 0);               // above the first line
  EXPECT_EQ(label->GetCharacterIndex(length - 1, KeyCode::DownArrow), length);  // below the last
  EXPECT_EQ(label->GetCharacterIndex(5, KeyCode::LeftArrow), 5);              // not a line key

  // A range over three lines: a box a line, from the start's caret to the end's.
  const LabelOverlay o = label->PrintOverlay(end2 + 2, 1);  // either way round
  ASSERT_EQ(o.selection.size(), 3u);
  EXPECT_NEAR(o.selection[0].xMin(), caret(1).center().x, 1);
  EXPECT_NEAR(o.selection[2].xMax(), caret(end2 + 2).center().x, 1);
  EXPECT_NEAR(o.selection[1].xMin(), caret(end1).center().x, 1);
  EXPECT_GT(o.selection[0].yMin(), o.selection[1].yMin());
  EXPECT_GT(o.selection[1].yMin(), o.selection[2].yMin());
  EXPECT_NEAR(o.caret.center().x, caret(1).center().x, 1e-3);  // the caret is at the end given last
  EXPECT_EQ(LabelOverlay::Quads(o.selection).size(), 12u);
  EXPECT_EQ(LabelOverlay::Quads(o.selection)[2].x, o.selection[0].xMax());
}

TEST_F(LabelTest, TheOffsetToFitDropsTheFewestLeadingCharactersThatLetTheRestFit) {
  auto label = MakeLabel("");
  label->overflowMethod(Label::Overflow::ClampContent);
  label->SetDimensions(100, 30);
  EXPECT_EQ(label->CalculateOffsetToFit("short"), 0);
  EXPECT_EQ(label->CalculateOffsetToFit(""), 0);
  for (const std::string text : {"typing on and on past the edge", "[FF0000]markup counts as text[-]"}) {
    SCOPED_TRACE(text);
    auto plainWidth = [&](const std::string& t) {
      auto l = MakeLabel("");
      l->supportEncoding = false;
      l->text(t);
      return l->printedSize().x;
    };
    const int k = label->CalculateOffsetToFit(text);
    ASSERT_GT(k, 0);
    EXPECT_LE(plainWidth(text.substr(k)), 100);
    EXPECT_GT(plainWidth(text.substr(k - 1)), 100);
  }
}

TEST_F(LabelTest, TheFontAnswersForItsOwnGlyphsOnly) {
  auto label = MakeLabel("");
  const std::pair<char32_t, bool> cases[] = {
      {U'*', true}, {U'x', true}, {U'\u00E9', true}, {U'\u0416', true},
      {U'\u4E00', false},     // an ideograph only a fallback font draws
      {U'\U0010FFFD', false},  // a private-use character
  };
  for (const auto& [character, has] : cases)
    EXPECT_EQ(label->HasGlyph(character), has) << std::hex << static_cast<uint32_t>(character);
}

TEST_F(LabelTest, TheLinkAtAPointIsTheTargetOfTheLinkDrawnThere) {
  auto label = MakeLabel("see [url=12:34][u]here[/u][/url] now");
  label->overflowMethod(Label::Overflow::ResizeFreely);
  // The label stands away from the origin, scaled: points are world points.
  label->transform()->localPosition({100, 50, 0});
  label->transform()->localScale({2, 2, 1});
  const float w = label->printedSize().x;
  const float start = -w / 2 + WidthOf("see ");
  const float middle = start + WidthOf("here") / 2;
  auto at = [&](float x, float y) { return label->GetUrlAtPosition(label->transform()->TransformPoint({x, y, 0})); };

  EXPECT_EQ(at(middle, 0), "12:34");
  EXPECT_EQ(at(start + 2, 4), "12:34");
  EXPECT_EQ(at(-w / 2 + 3, 0), std::nullopt);  // on "see"
  EXPECT_EQ(at(w / 2 - 3, 0), std::nullopt);   // on "now"
  EXPECT_EQ(at(w / 2 + 10, 0), std::nullopt);  // past the end of the line
  EXPECT_EQ(at(middle, 40), std::nullopt);     // above the text
  label->supportEncoding = false;              // no markup, no links
  EXPECT_EQ(at(middle, 0), std::nullopt);
}

TEST_F(LabelTest, TheAlignmentPutsTheLinesAtTheLeftTheMiddleOrTheRight) {
  // A short link in a 400-wide box: where it is found tells where it is drawn.
  struct Case {
    Label::Alignment alignment;
    bool multiLine;
    float linkAt;  // a point on the link, from the box's centre
  } cases[] = {
      {Label::Alignment::Left, false, -195},      {Label::Alignment::Left, true, -195},
      {Label::Alignment::Justified, false, -195}, {Label::Alignment::Center, true, 0},
      {Label::Alignment::Automatic, false, 0},    {Label::Alignment::Right, false, 195},
      {Label::Alignment::Right, true, 195},
  };
  for (const Case& c : cases) {
    auto label = MakeLabel("[url=go]go go[/url]");
    label->overflowMethod(Label::Overflow::ClampContent);
    label->SetDimensions(400, 40);
    label->multiLine = c.multiLine;
    label->alignment = c.alignment;
    SCOPED_TRACE(static_cast<int>(c.alignment));
    EXPECT_EQ(label->GetUrlAtPosition({c.linkAt, 0, 0}), "go");
    for (float elsewhere : {-195.0f, 0.0f, 195.0f}) {
      if (elsewhere != c.linkAt) {
        EXPECT_EQ(label->GetUrlAtPosition({elsewhere, 0, 0}), std::nullopt) << elsewhere;
      }
    }
  }
}

TEST_F(LabelTest, WidgetsShowFromAFinalAlphaOfOneThousandth) {
  auto parent = SceneObject::Create("Parent")->AddComponent<Widget>();
  auto child = WidgetTools::AddWidget<Sprite>(parent->sceneObject());
  struct Case {
    float parentAlpha, childAlpha;
    bool visible;
  };
  for (const Case& c : {Case{1, 1, true}, Case{1, 0.001f, true}, Case{1, 0.0009f, false},
                        Case{0.5f, 0.002f, true}, Case{0.0f, 1, false}}) {
    parent->alpha(c.parentAlpha);
    child->alpha(c.childAlpha);
    EXPECT_EQ(child->isVisible(), c.visible) << c.parentAlpha << " x " << c.childAlpha;
  }
  child->alpha(1);
  parent->alpha(1);
  child->enabled(false);
  EXPECT_FALSE(child->isVisible());
  child->enabled(true);
  parent->sceneObject()->SetActive(false);
  EXPECT_FALSE(child->isVisible());
}

TEST_F(LabelTest, DrawCallsNumberTheRenderQueueInDrawOrderPanelByPanel) {
  auto make = [](const std::string& name, int depth) {
    auto p = SceneObject::Create(name)->AddComponent<Panel>();
    p->depth(depth);
    return p;
  };
  auto back = make("Back", 0);
  auto front = make("Front", 1);
  auto b2 = WidgetTools::AddWidget<Sprite>(back->sceneObject(), 2);
  auto b1 = WidgetTools::AddWidget<Sprite>(back->sceneObject(), 1);
  auto hidden = WidgetTools::AddWidget<Sprite>(back->sceneObject(), 0);
  hidden->alpha(0);
  auto f1 = WidgetTools::AddWidget<Sprite>(front->sceneObject(), 5);
  auto f2 = WidgetTools::AddWidget<Sprite>(front->sceneObject(), 6);
  front->sortingOrder = 7;

  auto queue = [](const Ref<Sprite>& s) { return s->drawCall() ? s->drawCall()->renderQueue : -1; };
  // Depth, not sibling order, within a panel; the next panel carries on.
  EXPECT_EQ(queue(b1), 3000);
  EXPECT_EQ(queue(b2), 3001);
  EXPECT_EQ(queue(hidden), -1);
  EXPECT_EQ(queue(f1), 3002);
  EXPECT_EQ(f1->drawCall()->sortingOrder, 7);
  EXPECT_EQ(back->WidgetsInDrawOrder(), (std::vector<Ref<Widget>>{b1, b2}));

  front->renderQueue = Panel::RenderQueue::StartAt;
  front->startingRenderQueue = 4000;
  EXPECT_EQ(queue(f2), 4001);
  front->renderQueue = Panel::RenderQueue::Explicit;
  EXPECT_EQ(queue(f1), 4000);
  EXPECT_EQ(queue(f2), 4000);
  // Swapping the panels' depths swaps who comes first.
  front->renderQueue = Panel::RenderQueue::Automatic;
  front->depth(-1);
  EXPECT_EQ(queue(f1), 3000);
  EXPECT_EQ(queue(b1), 3002);
}

TEST_F(LabelTest, ADrawCallCarriesItsWidgetsMaterialAtItsOwnRenderQueue) {
  auto panel = SceneObject::Create("Panel")->AddComponent<Panel>();
  auto plain = WidgetTools::AddWidget<Sprite>(panel->sceneObject(), 1);
  auto particle = WidgetTools::AddWidget<Widget>(panel->sceneObject(), 2);
  particle->material = Engine::Material{"Particles/Additive", 2000};
  auto call = particle->drawCall();
  ASSERT_TRUE(call && call->material);
  EXPECT_EQ(call->material->name, "Particles/Additive");
  EXPECT_EQ(call->material->renderQueue, call->renderQueue);
  EXPECT_EQ(call->renderQueue, 3001);
  // The widget keeps its own material as it was handed over.
  EXPECT_EQ(particle->material->renderQueue, 2000);
  EXPECT_FALSE(plain->drawCall()->material.has_value());
  // Moving in the draw order moves the draw call's material with it.
  particle->depth(0);
  EXPECT_EQ(particle->drawCall()->material->renderQueue, 3000);
  particle->alpha(0);
  EXPECT_FALSE(particle->drawCall().has_value());
}

TEST(AtlasTest, AnAtlasListsItsSpriteNamesInListOrder) {
  Atlas atlas("Icons", {{"star", 32, 32}, {"coin", 16, 16}, {"arrow", 8, 8}});
  EXPECT_EQ(atlas.GetListOfSprites(), (std::vector<std::string>{"star", "coin", "arrow"}));
  EXPECT_TRUE(Atlas("Empty").GetListOfSprites().empty());
}

TEST_F(LabelTest, ARunTimeAtlasTellsItsSpritesOfNewEntriesAndItsSymbolsFindTheirSprites) {
  auto holder = SceneObject::Create("Atlas");
  auto built = holder->AddComponent<AtlasComponent>();
  built->spriteMaterial = Engine::Material{"Diffuse"};
  auto mine = WidgetTools::AddWidget<Sprite>(SceneObject::Create("Mine"), 1);
  mine->atlas = built->atlas;
  mine->spriteName = "\xF0\x9F\x98\x80";  // an emoji's text as its name
  auto other = WidgetTools::AddWidget<Sprite>(SceneObject::Create("Other"), 1);
  other->atlas = std::make_shared<Atlas>("Other");
  EXPECT_FALSE(mine->isValid());

  SpriteData entry{mine->spriteName, 16, 16};
  entry.x = 17;
  built->spriteList().push_back(entry);
  const int mineBefore = mine->changeCount(), otherBefore = other->changeCount();
  built->MarkAsChanged();
  EXPECT_GT(mine->changeCount(), mineBefore);
  EXPECT_EQ(other->changeCount(), otherBefore);
  EXPECT_TRUE(mine->isValid());
  EXPECT_EQ(mine->GetAtlasSprite()->x, 17);

  FontSymbol found{mine->spriteName, mine->spriteName};
  EXPECT_TRUE(found.Validate(*built->atlas));
  EXPECT_TRUE(found.isValid());
  EXPECT_EQ(found.width, 16);
  FontSymbol missing{"#", "no such sprite"};
  EXPECT_FALSE(missing.Validate(*built->atlas));
  EXPECT_EQ(missing.width, 0);
  // A clone of the holder draws from the same atlas.
  auto copy = Engine::ObjectOps::Instantiate(holder)->GetComponent<AtlasComponent>();
  EXPECT_EQ(copy->atlas, built->atlas);
  EXPECT_EQ(copy->spriteMaterial->name, "Diffuse");
}

}  // namespace
