// The red-dot slot drawing what callers give it: dot, "N", counts capped at
// +99, an empty text hiding it, and the icon it keeps for its whole life.
#include "ui/widgets/icons/ui_icon_reddot.h"

#include <gtest/gtest.h>

#include <string>

#include "icon_fixture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"

namespace IconsTest {
namespace {

using Engine::Ref;
using Zov::Scene::Ui::UiIconReddot;
using Zov::Scene::Ui::Content::UiReddot;

// Puts a UiReddot on the slot and reduces what its icon shows to one string, so a test can compare
// a whole state at once.
class UiReddotTest : public IconFixture {
 protected:
  void SetUp() override {
    IconFixture::SetUp();
    reddot = slot->sceneObject()->AddComponent<UiReddot>();
  }
  // What the badge shows: "" nothing, "dot", or the bubble's text.
  std::string Drawn() {
    auto icon = reddot->IconReddot();
    // "-" means there is no icon at all, as opposed to "" for an icon with both of its parts
    // hidden.
    if (!icon) return "-";
    const bool bubble = Shown(icon->spriteCount), dot = Shown(icon->spriteReddot);
    // Dot and bubble should exclude each other, so both at once gets a name of its own that no
    // test expects.
    if (bubble && dot) return "both";
    if (dot) return "dot";
    return bubble ? icon->labelCount->text() : "";
  }
  bool SlotActive() const { return reddot->sceneObject()->activeSelf(); }
  Ref<UiReddot> reddot;
};

TEST_F(UiReddotTest, TextsDrawDotNewOrACountAndAnEmptyTextHidesTheSlot) {
  const struct {
    const char* text;
    bool active;
    const char* drawn;
  } cases[] = {
      {"100", true, "+99"}, {"99", true, "99"}, {"0", true, ""},   {"dot", true, "dot"},
      {"3", true, "3"},     {"N", true, "N"},   {"-4", true, "-4"}, {"", false, "-"},
  };
  // The cap starts above 99: "100" becomes "+99" while "99" stays. "0" keeps the slot active with
  // nothing drawn, and "-4" is printed as it is.
  for (const auto& c : cases) {
    reddot->Set(std::string(c.text));
    EXPECT_EQ(SlotActive(), c.active) << c.text;
    // A hidden slot still has the icon of the earlier texts, so what it draws is compared for
    // active cases only.
    if (c.active) {
      EXPECT_EQ(Drawn(), c.drawn) << c.text;
    }
  }
  EXPECT_EQ(loads["UiIconReddot"], 1) << "one icon for the slot's life";
}

TEST_F(UiReddotTest, ATextThatIsNoNumberIsLoggedAndDrawnAsNothing) {
  // A valid count first puts a bubble on screen, so the bad text has something to clear.
  reddot->Set(std::string("5"));
  // Capturing starts after the valid text, so the single error counted below belongs to "abc".
  ZovTest::LogCapture log;
  reddot->Set(std::string("abc"));
  ASSERT_EQ(log.Texts(Engine::LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Texts(Engine::LogLevel::Error)[0].find("abc"), std::string::npos);
  EXPECT_TRUE(SlotActive());
  EXPECT_EQ(Drawn(), "");
}

TEST_F(UiReddotTest, StatesSwitchTheSlotAndTheCountFormLeavesItAsItIs) {
  // The count of 5 is ignored: State::None hides the slot whatever number comes with it.
  reddot->Set(UiReddot::State::None, 5);
  EXPECT_FALSE(SlotActive());
  reddot->Set(UiReddot::State::Count, 0);
  EXPECT_TRUE(SlotActive());
  EXPECT_EQ(Drawn(), "");
  reddot->Set(UiReddot::State::New, 0);
  EXPECT_EQ(Drawn(), "N");
  reddot->Set(UiReddot::State::Dot, 0);
  EXPECT_EQ(Drawn(), "dot");
  // 9 is outside the states used above. The dot from the previous call must survive it, and the
  // count of 4 must not appear.
  reddot->Set(static_cast<UiReddot::State>(9), 4);
  EXPECT_EQ(Drawn(), "dot") << "an unknown state leaves the icon as it was";

  reddot->Set(UiReddot::State::None, 0);
  // Set with a bare number updates the icon and leaves the slot's active flag alone, so 12 is
  // drawn inside a slot that is still hidden.
  reddot->Set(12);
  EXPECT_FALSE(SlotActive()) << "the count form does not show the slot";
  EXPECT_EQ(Drawn(), "12");
}

TEST_F(UiReddotTest, TheIconGoesUnderTheIconRootOrTheSlotItself) {
  auto icon = reddot->IconReddot();
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->transform()->parent(), slot->transform());
  EXPECT_TRUE(icon->sceneObject()->activeSelf()) << "a fresh icon is as active as its template";

  auto other = Engine::SceneObject::Create("badge");
  auto root = Engine::SceneObject::Create("root");
  root->transform()->SetParent(other->transform(), false);
  auto placed = other->AddComponent<UiReddot>();
  // The root is assigned before the first IconReddot() call, since the icon gets its parent when
  // it is made.
  placed->IconRoot = root->transform();
  ASSERT_TRUE(placed->IconReddot());
  EXPECT_EQ(placed->IconReddot()->transform()->parent(), root->transform());
  EXPECT_NE(placed->IconReddot().Get(), icon.Get());
}

}  // namespace
}  // namespace IconsTest
