/*
 * Checks the rules that turn object names such as "fixedlabel&sprite:title_main[2]" into variable
 * names, and the table that links name prefixes to component types. The part before the colon
 * declares one or more kinds joined by "&", each with its own optional fixed mark; the part after
 * it names the variable and may end in an index. Two small helpers are tested here as well: MinBy,
 * which picks the element with the lowest key, and BaseEntity, which takes in a packet through its
 * index operator.
 */
#include "ui/kit/ui_helper.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/image_button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "core/ui/ui_frame.h"
#include "support/loop_fixture.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/extension_linq.h"
#include "ui/kit/ui_frame_handler.h"
#include "ui/kit/ui_object.h"

namespace {

using DevKit_::UI_::UIHelper;

// A list row of a page: item classes are subclasses of the row interface.
class RowItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  RowItem() = default;
};

// A page's small frame: frame classes carry the frame marker.
class MarkedFrame : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  MarkedFrame() = default;
};

class UIHelperTest : public ZovTest::LoopFixture {
 protected:
  // Makes an object of the given name with a single T on it. The object stays in the scene, so the
  // raw pointer taken from the temporary ref remains usable in the check.
  template <class T>
  Engine::Ref<T> On(const std::string& name) {
    return Engine::SceneObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(UIHelperTest, VariableNamesFollowTheComponentKindAndTheVariablePart) {
  struct Case {
    std::string objectName;
    std::string kind;  // which component is asked
    std::optional<std::string> expected;
  };
  // The first two rows ask the same object twice. For the label the declaration is "fixedlabel",
  // giving "fixedLabel" plus "TitleMain"; the sprite's declaration has no fixed mark, giving
  // "spriteTitleMain". The index [2] is dropped in both. Indices up to 99 are dropped, while [100]
  // and the zero-padded [07] stay in the name.
  const std::vector<Case> cases{
      {"fixedlabel&sprite:title_main[2]", "label", "fixedLabelTitleMain"},
      {"fixedlabel&sprite:title_main[2]", "sprite", "spriteTitleMain"},
      {"$label:title", "label", "fixedLabelTitle"},
      {"label:Count", "label", "labelCount"},
      {"LABEL:COUNT_ALL", "label", "labelCountAll"},
      // The head comes from the component's own kind, not the declaration.
      {"sprite:icon", "label", "labelIcon"},
      {"!label:title", "label", "labelTitle"},
      {"label:slot[99]", "label", "labelSlot"},
      {"label:slot[100]", "label", "labelSlot[100]"},
      {"label:slot[07]", "label", "labelSlot[07]"},
      // No kind of its own in the table: no head.
      {"label:x", "bar", "progressbarX"},
      {"plain", "texture", "texturePlain"},
      // A frame is named through the frame marker it carries.
      {"uiframe:need_level", "frame", "uiframeNeedLevel"},
  };
  for (const auto& c : cases) {
    // A fresh object for each row keeps its component the only one there.
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(c.objectName);
    // A kind that matches none of the tests below would leave this null, and the row would fail,
    // since a null component has no variable name.
    const Engine::Component* component = nullptr;
    if (c.kind == "label") component = object->AddComponent<Widgets::Label>().Get();
    if (c.kind == "sprite") component = object->AddComponent<Widgets::Sprite>().Get();
    if (c.kind == "texture") component = object->AddComponent<Widgets::TextureWidget>().Get();
    if (c.kind == "frame") component = object->AddComponent<MarkedFrame>().Get();
    if (c.kind == "bar") component = object->AddComponent<DevKit_::ProgressBar_::ElementProgressBar>().Get();
    EXPECT_EQ(UIHelper::GetVariableName(component), c.expected) << c.objectName << " / " << c.kind;
  }
  EXPECT_EQ(UIHelper::GetVariableName(nullptr), std::nullopt);
}

TEST_F(UIHelperTest, FixedDeclarationsAreFoundByTheComponentsKind) {
  // One object name gives two answers: the mark belongs to the label's declaration and does not
  // carry over to the sprite's.
  EXPECT_TRUE(UIHelper::IsFixed(On<Widgets::Label>("fixedlabel&sprite:t").Get()));
  EXPECT_FALSE(UIHelper::IsFixed(On<Widgets::Sprite>("fixedlabel&sprite:t").Get()));
  EXPECT_TRUE(UIHelper::IsFixed(On<Widgets::Button>("$uibutton:go").Get()));
  EXPECT_FALSE(UIHelper::IsFixed(On<Widgets::Label>("fixedlabel").Get())) << "not a variable name";
  EXPECT_FALSE(UIHelper::IsFixed(On<Widgets::Label>("fixedsprite:t").Get())) << "no declaration of its kind";
  EXPECT_FALSE(UIHelper::IsFixed(static_cast<const Engine::Component*>(nullptr)));
  // The text overload looks at the mark alone and needs no colon, unlike the component overload
  // above.
  EXPECT_TRUE(UIHelper::IsFixed(std::string_view("$x")));
  EXPECT_FALSE(UIHelper::IsFixed(std::string_view("")));
  // Both spellings of the mark, "fixed" and "$", are removed, and from every declaration in the
  // text.
  EXPECT_EQ(UIHelper::RemoveFixedText("fixedlabel&$sprite"), "label&sprite");
}

TEST_F(UIHelperTest, IgnoreTextsAreRemovedWhereverTheyStand) {
  EXPECT_TRUE(UIHelper::IsIgnore("!label:title"));
  EXPECT_TRUE(UIHelper::IsIgnore("ignorelabel:title"));
  // The mark counts only at the start of the name here, whereas GetSplitVariable below strips it
  // from the middle of the same text.
  EXPECT_FALSE(UIHelper::IsIgnore("labelignore:x"));
  EXPECT_FALSE(UIHelper::IsIgnore(""));
  EXPECT_EQ(UIHelper::GetSplitVariable("labelignore:x"), (std::vector<std::string>{"label", "x"}));
  EXPECT_EQ(UIHelper::GetSplitVariable("!label:title"), (std::vector<std::string>{"label", "title"}));
  // The split is not limited to two parts; each colon starts another one.
  EXPECT_EQ(UIHelper::GetSplitVariable("a:b:c"), (std::vector<std::string>{"a", "b", "c"}));
  // A name without a colon is no variable, which is reported as no value and not as a list of one.
  EXPECT_EQ(UIHelper::GetSplitVariable("title"), std::nullopt);
  EXPECT_EQ(UIHelper::GetSplitVariable(""), std::nullopt);
  EXPECT_EQ(UIHelper::GetSplitVariable("ignore!"), std::nullopt) << "nothing left once removed";
  EXPECT_EQ(UIHelper::RemoveIgnoreText(""), std::nullopt);
  EXPECT_EQ(UIHelper::GetSplitTypeNames("label&sprite:t"), (std::vector<std::string>{"label", "sprite"}));
  EXPECT_TRUE(UIHelper::IsVariableObject(Engine::SceneObject::Create("label:t")));
  EXPECT_FALSE(UIHelper::IsVariableObject(Engine::Ref<Engine::SceneObject>()));
}

TEST_F(UIHelperTest, PrefixTableMatchesFirstEntryAndExactClassesOnly) {
  EXPECT_EQ(UIHelper::GetTypeByPrefix("item"), "Zov.Scene.Ui.Content.UiItem");
  // Prefixes are matched whole, so "iconitem" does not fall back to the entry for "item".
  EXPECT_EQ(UIHelper::GetTypeByPrefix("iconitem"), "Zov.Scene.Ui.UiIconItem");
  EXPECT_EQ(UIHelper::GetTypeByPrefix("Label"), std::nullopt) << "prefixes compare exactly";
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*On<Widgets::TextureWidget>("t").Get()), "texture");
  // The lookup also takes a type name as text, which needs no component to exist.
  EXPECT_EQ(UIHelper::GetPrefixTextByType("Zov.Scene.Ui.Content.Event.UiWebImage"), "eventimage");
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*On<Widgets::ImageButton>("b").Get()), std::nullopt)
      << "a subclass of a listed class has no prefix through its base";
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*On<DevKit_::ProgressBar_::ElementProgressBar>("p").Get()), "progressbar")
      << "through the interface it implements";
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*On<RowItem>("r").Get()), "scrollviewitem")
      << "a list row through the row interface";
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*On<MarkedFrame>("c").Get()), "uiframe")
      << "a frame through the frame marker";
  EXPECT_EQ(UIHelper::GetPrefixTextByType(*On<Vantel::Framework::UI::UiFrame>("f").Get()), "frame")
      << "an unmarked frame only by its own class";

  const auto& table = UIHelper::_typeByObjectNamePrefix();
  std::set<std::string> prefixes;
  for (const auto& entry : table) {
    // A lookup stops at the first match, so an entry with a repeated prefix could never be
    // reached; insert reports a repeat through second.
    EXPECT_TRUE(prefixes.insert(entry.prefix).second) << "prefix listed twice: " << entry.prefix;
    EXPECT_EQ(UIHelper::GetTypeByPrefix(entry.prefix), entry.componentType);
    EXPECT_FALSE(entry.componentType.empty());
  }
}

TEST_F(UIHelperTest, ToUpperFirstTextCapitalisesTheFirstLetterOnly) {
  // The rest of the word is lowered too: "tITLE" becomes "Title", not "TITLE".
  EXPECT_EQ(UIHelper::ToUpperFirstText("tITLE"), "Title");
  EXPECT_EQ(UIHelper::ToUpperFirstText(""), "");
  // A leading digit has no upper case, and the first letter after it is left small.
  EXPECT_EQ(UIHelper::ToUpperFirstText("1ab"), "1ab");
}

// An element whose key may be absent, for the null cases of MinBy.
struct Scored {
  std::string name;
  std::optional<int> score;
};

TEST(MinByTest, NullKeysNeverWinAndTheFirstOfEqualKeysStays) {
  using DevKit_::ExtensionLinq::MinBy;
  // A null element gets a null key, so the same function serves the lists that contain null
  // pointers.
  auto key = [](const Scored* s) { return s ? s->score : std::nullopt; };
  Scored a{"a", 3}, b{"b", std::nullopt}, c{"c", 1}, d{"d", 1}, e{"e", 0};
  // The minimum goes from a (3) to c (1): b has no key and is passed over, and d only equals c, so
  // it does not replace it.
  EXPECT_EQ(MinBy(std::vector<const Scored*>{&a, &b, &c, &d}, key)->name, "c");
  EXPECT_EQ(MinBy(std::vector<const Scored*>{nullptr, &a, &e}, key)->name, "e") << "a null minimum gives way";
  EXPECT_EQ(MinBy(std::vector<const Scored*>{&b, &a}, key)->name, "a") << "a minimum with a null key gives way";
  // When no element has a key, the first one is still returned and nothing is thrown.
  EXPECT_EQ(MinBy(std::vector<const Scored*>{&b}, key)->name, "b");
  EXPECT_EQ(MinBy(std::vector<int>{5, 2, 7}, [](int v) { return v % 3; }), 7) << "2 % 3 = 2, 7 % 3 = 1";
  // An empty list has no minimum to return, so it throws; a null list and an empty key function
  // are refused with the same exception.
  EXPECT_THROW(MinBy(std::vector<int>{}, [](int v) { return v; }), std::invalid_argument);
  EXPECT_THROW(MinBy(static_cast<const std::vector<int>*>(nullptr), [](int v) { return v; }), std::invalid_argument);
  EXPECT_THROW(MinBy(std::vector<int>{1}, std::function<int(int)>()), std::invalid_argument);
}

struct CountPacket : DevKit_::UI_::IUiPacket {
  int32_t itemId = 0;
  int64_t count = 0;
};

// The text is worked out from the stored packet at each call, so it follows whatever packet was
// indexed last.
struct CountEntity : DevKit_::UI_::BaseEntity<CountPacket> {
  std::string CountText() const { return std::to_string(Packet.count); }
};

TEST(BaseEntityTest, IndexingStoresThePacketTheValuesAreReadFrom) {
  CountEntity entity;
  // The inner empty braces initialise the IUiPacket base, then 7 goes to itemId and 12 to count.
  // The index operator returns the base entity, hence the cast to reach CountText.
  EXPECT_EQ(static_cast<CountEntity&>(entity[CountPacket{{}, 7, 12}]).CountText(), "12");
  EXPECT_EQ(&entity[CountPacket{}], &entity);
  // The whole packet was replaced by the default one, so the earlier count of 12 is gone.
  EXPECT_EQ(entity.Packet.count, 0);
}

}  // namespace
