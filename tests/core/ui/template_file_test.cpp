/*
 * Checks how JSON text becomes a template tree, and how a list of such files becomes the set of
 * frames a page can open. The first tests pass text straight to TemplateFile::Read and compare the
 * resulting nodes, or the single error line a fault leaves. The later ones write real files into a
 * temporary resources folder and go through Load, so they also cover missing files, changed files
 * and atlases. Error lines are compared word for word in many places, so rewording a message means
 * changing the expectations here. A LogCapture must exist before the call whose lines it is to
 * hold.
 */
#include "core/ui/template_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ui/ui_frame_template_list.h"
#include "platform/engine/application.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "support/log_capture.h"
#include "ui_test_frames.h"

namespace UiTest {
namespace {

using Engine::TemplateNode;
using Engine::TemplateRef;
using Vantel::Framework::TemplateFile;
using Vantel::Framework::UI::UiFrameTemplateList;

class TemplateFileTest : public ZovTest::LoopFixture {};

TEST_F(TemplateFileTest, ReadsEveryKindOfValueAndTheTreeRealisesWithItsReferences) {
  ZovTest::LogCapture logs;
  const auto node = TemplateFile::Read(R"({
    "name": "Box", "layer": 5, "active": false,
    "components": [
      {"type": "Widgets.Widget", "fields": {"width": 600, "height": 400, "color": {"color": [1, 0.5, 0]}}},
      {"type": "Some.Type", "enabled": false, "fields": {
        "n": null, "b": true, "d": 2.5, "s": "x", "v2": {"vector2": [1, 2]}, "v3": {"vector3": [1, 2, 3]},
        "v4": {"vector4": [1, 2, 3, 4]}, "r": {"rect": [0, 0, 10, 20]}, "ss": {"strings": ["a", "b"]},
        "one": {"ref": "title", "type": "Widgets.Label"}, "many": {"refs": [{"ref": ""}, {"ref": "title"}]}}}
    ],
    "children": [
      {"name": "title", "components": [{"type": "Widgets.Label", "fields": {"text": "Hello", "fontSize": 30}}]}
    ]})",
                                       "box");
  ASSERT_TRUE(node);
  // Looked at before the tree is realised, so it speaks for the reading alone.
  EXPECT_TRUE(logs.Texts().empty());
  EXPECT_EQ(node->name, "Box");
  EXPECT_EQ(node->layer, 5);
  EXPECT_FALSE(node->active);
  ASSERT_EQ(node->components.size(), 2u);
  EXPECT_FALSE(node->components[1].enabled);
  const auto& f = node->components[1].fields;
  // Fields are kept as a list in the order of the text, so the indexes below follow the JSON: n is
  // 0, v2 is 4, r is 7 and many is 10. A field inserted in the middle shifts the ones after it.
  ASSERT_EQ(f.size(), 11u);  // document order
  EXPECT_EQ(f[0].name, "n");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(f[0].value.value()));
  // std::get throws when the variant holds another kind, so these lines check the kind that was
  // chosen as well as the content.
  EXPECT_EQ(std::get<bool>(f[1].value.value()), true);
  EXPECT_EQ(std::get<double>(f[2].value.value()), 2.5);
  EXPECT_EQ(std::get<std::string>(f[3].value.value()), "x");
  EXPECT_EQ(std::get<Engine::Vector2>(f[4].value.value()).y, 2.0f);
  EXPECT_EQ(std::get<Engine::Vector3>(f[5].value.value()).z, 3.0f);
  EXPECT_EQ(std::get<Engine::Vector4>(f[6].value.value()).w, 4.0f);
  EXPECT_EQ(std::get<Engine::Rect>(f[7].value.value()).height, 20.0f);
  EXPECT_EQ(std::get<std::vector<std::string>>(f[8].value.value()), (std::vector<std::string>{"a", "b"}));
  // A single reference keeps its path and type as text here; nothing is looked up until the tree
  // is realised.
  EXPECT_EQ(std::get<TemplateRef>(f[9].value.value()), (TemplateRef{"title", "Widgets.Label"}));
  EXPECT_EQ(std::get<std::vector<TemplateRef>>(f[10].value.value()).size(), 2u);
  // A colour without alpha is opaque.
  EXPECT_EQ(std::get<Engine::Color>(node->components[0].fields[2].value.value()).a, 1.0f);

  // What the file says is what the realised object has.
  Engine::Template t(*node);
  auto root = t.Prototype();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->GetComponent<Widgets::Widget>()->width(), 600);
  auto title = root->transform()->Find("title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->sceneObject()->GetComponent<Widgets::Label>()->text(), "Hello");
}

TEST_F(TemplateFileTest, AFaultRejectsTheWholeFileWithOneLineThatSaysWhatAndWhere) {
  struct Case {
    const char* text;
    const char* line;
  };
  // Each case holds one fault, and the expected line ends with the place of it. In the children
  // case the first child is valid, so the path must say children[1]; in the vector3 case the path
  // goes down to the tag inside field p. Layer 32 is the first value above the allowed range.
  const Case cases[] = {
      {"{", "not JSON"},
      {"[]", "a node must be an object at the root"},
      {R"({"layer": 1})", "a node needs a name at the root"},
      {R"({"name": ""})", "the name must be a text that is not empty at name"},
      {R"({"name": "a", "colour": 1})", "unknown key 'colour' at the root"},
      {R"({"name": "a", "layer": 32})", "the layer must be an integer from 0 to 31 at layer"},
      {R"({"name": "a", "active": 1})", "active must be true or false at active"},
      {R"({"name": "a", "children": [{"name": "b"}, 7]})", "a node must be an object at children[1]"},
      {R"({"name": "a", "components": [{"fields": {}}]})", "a component needs a type at components[0]"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": [1, 2]}}]})",
       "a list must be tagged: {\"strings\": [...]} or {\"refs\": [...]} at components[0].fields.p"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"vector3": [1, 2]}}}]})",
       "3 numbers are expected at components[0].fields.p.vector3"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"color": [1, "x", 1]}}}]})",
       "a list of numbers is expected at components[0].fields.p.color"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"vector2": [1.0e300, 1]}}}]})",
       "a number is out of range at components[0].fields.p.vector2"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"ref": "../up"}}}]})",
       "the path '../up' is not a path below the root at components[0].fields.p"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"ref": 3}}}]})",
       "a reference holds a text \"ref\" and optionally a text \"type\" at components[0].fields.p"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"size": [1, 2]}}}]})",
       "unknown tag 'size' at components[0].fields.p"},
      {R"({"name": "a", "components": [{"type": "T", "fields": {"p": {"vector2": [1, 2], "x": 1}}}]})",
       "a tagged value holds one tag at components[0].fields.p"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the lines of earlier cases out of the count.
    ZovTest::LogCapture logs;
    EXPECT_FALSE(TemplateFile::Read(c.text, "f")) << c.text;
    const auto lines = logs.Texts(Engine::LogLevel::Error);
    // Exactly one line: a fault must not be reported again by the outer nodes. The assert also
    // guards lines[0] below, and ends the whole test at the first wrong count, so later cases are
    // then not run.
    ASSERT_EQ(lines.size(), 1u) << c.text;
    // rfind with position 0 can only match at the start, so this is a prefix test. The message may
    // go on after the expected text, as a parser's own detail would.
    EXPECT_EQ(lines[0].rfind(std::string("Template file 'f': ") + c.line, 0), 0u) << lines[0];
  }
}

TEST_F(TemplateFileTest, DepthAndSizeAreBounded) {
  // Builds the given number of wrapping nodes plus one leaf, so nested(2) is 3 levels deep.
  auto nested = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"name": "n", "children": [)";
    s += R"({"name": "leaf"})";
    for (int i = 0; i < levels; ++i) s += "]}";
    return s;
  };
  // 31 wrappers and the leaf make 32 levels, the deepest tree that is accepted. One more wrapper
  // makes 33 and is refused.
  EXPECT_TRUE(TemplateFile::Read(nested(TemplateFile::kMaxDepth - 1), "deep"));
  {
    ZovTest::LogCapture logs;
    EXPECT_FALSE(TemplateFile::Read(nested(TemplateFile::kMaxDepth), "deep"));
    EXPECT_TRUE(logs.Contains("Template file 'deep': deeper than 32 levels at children[0]"));
  }
  {
    ZovTest::LogCapture logs;
    // One byte over the limit. The blanks are not JSON either, but the line looked for is the one
    // about the size.
    EXPECT_FALSE(TemplateFile::Read(std::string(TemplateFile::kMaxBytes + 1, ' '), "big"));
    EXPECT_TRUE(logs.Has("Template file 'big': larger than 4194304 bytes"));
  }
  {
    // Many nodes in a flat list.
    std::string s = R"({"name": "r", "children": [)";
    // The root counts as a node too, so kMaxNodes children make one node more than allowed. The
    // comma is left out before the first child only.
    for (int i = 0; i < Engine::Template::kMaxNodes; ++i) s += std::string(i ? "," : "") + R"({"name": "c"})";
    s += "]}";
    ZovTest::LogCapture logs;
    EXPECT_FALSE(TemplateFile::Read(s, "wide"));
    EXPECT_TRUE(logs.Contains("Template file 'wide': more than 20000 nodes"));
  }
}

// A resources folder of its own for the list tests.
class TemplateListFileTest : public PageFixture {
 protected:
  void SetUp() override {
    PageFixture::SetUp();
    // The test's name is part of the path, so two tests of this fixture do not write into the same
    // folder.
    dir = std::filesystem::temp_directory_path() /
          ("zov-template-list-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Creates dir and its frames folder in one call. An ofstream does not create folders, so
    // without this the writes to "frames/..." would produce no file.
    std::filesystem::create_directories(dir / "frames");
    Engine::Application::SetResourcesPath(dir.string());
  }
  void TearDown() override {
    // The resources path is set through a static function and outlives the fixture, so it is put
    // back before the folder is deleted. Otherwise a later test would look for resources in a
    // folder that is gone.
    Engine::Application::SetResourcesPath("");
    std::filesystem::remove_all(dir);
    PageFixture::TearDown();
  }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next load. Opening it truncates the file, so writing the same name again replaces the old
  // text.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::filesystem::path dir;
};

TEST_F(TemplateListFileTest, AListHoldsTheFramesOfItsFilesAndLeavesOutWhatItCannotUse) {
  Write("frames/A.json", R"({"name": "A", "active": false, "components": [{"type": "UiTest.FrameA"}]})");
  Write("frames/B.json", R"({"name": "B", "active": false, "components": [{"type": "UiTest.FrameB"}]})");
  Write("frames/A2.json", R"({"name": "A2", "components": [{"type": "UiTest.FrameA"}]})");
  Write("frames/Plain.json", R"({"name": "Plain", "components": [{"type": "Widgets.Widget"}]})");
  Write("frames/Bad.json", R"({"name": 1})");
  // The order matters: A stands before A2, which has the same frame class, and the one usable
  // FrameB comes after all the bad entries, which shows that they do not stop the load.
  Write("List.json", R"({"templates": ["frames/A", "frames/Missing", "frames/Bad", "frames/Plain", "frames/A2", "frames/B"]})");
  ZovTest::LogCapture logs;
  auto list = UiFrameTemplateList::Load("List");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Name, "List");
  // All six names are kept, although only A and B give a template.
  EXPECT_EQ(list->TemplateResources.size(), 6u);
  // The lines come in list order. An entry that cannot be read gives two, one from the file reader
  // and one from the list; Plain and A2 read well, so only the list has something to say about
  // them.
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
            (V{"Template file 'frames/Missing': no such resource",
               "Template list 'List': 'frames/Missing' is left out: it does not read",
               "Template file 'frames/Bad': the name must be a text that is not empty at name",
               "Template list 'List': 'frames/Bad' is left out: it does not read",
               "Template list 'List': 'frames/Plain' is left out: its root holds no frame",
               "Template list 'List': 'frames/A2' is left out: 'frames/A' holds a frame of the same class"}));
  ASSERT_TRUE(list->GetTemplate<FrameA>());
  // The first file with a given frame class wins, so A is kept and A2 is dropped.
  EXPECT_EQ(list->GetTemplate<FrameA>()->name(), "A");
  EXPECT_TRUE(list->GetTemplate<FrameB>());
  EXPECT_FALSE(list->GetTemplate<FrameC>());

  // Installed, it hands out frames as a list made in code does.
  Vantel::Framework::UI::UiFramePool::Initialize(list);
  auto host = ScenePage<HostPage>("H");
  EXPECT_TRUE(host->OpenUiFrame<FrameB>());
}

// A frame's sprite names its atlas, which the list loads before its frames:
// the frame is made with the atlas set. An atlas that does not read is said
// and left out; the frames still load, their sprites without it.
TEST_F(TemplateListFileTest, AListLoadsTheAtlasesItsFramesNameBeforeTheFrames) {
  // Sprites refer to an atlas by the component's name field, here icons_0, and not by the file or
  // node name Icons.
  Write("frames/Icons.json", R"({"name": "Icons", "components": [{"type": "Widgets.AtlasComponent",
      "fields": {"name": "icons_0", "sprites": {"strings": ["icon_star 0 0 64 64"]}}}]})");
  Write("frames/A.json", R"({"name": "A", "components": [{"type": "UiTest.FrameA"}], "children": [{"name": "icon",
      "components": [{"type": "Widgets.Sprite", "fields": {"atlas": "icons_0", "spriteName": "icon_star"}}]}]})");
  Write("List.json", R"({"atlases": ["frames/Icons", "frames/NoAtlas"], "templates": ["frames/A"]})");
  ZovTest::LogCapture logs;
  auto list = UiFrameTemplateList::Load("List");
  ASSERT_TRUE(list);
  // As with frames, a missing atlas gives one line from the reader and one from the list. No line
  // concerns frames/A, so the frame is not affected.
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
            (V{"Template file 'frames/NoAtlas': no such resource", "Template list 'List': the atlas 'frames/NoAtlas' is left out"}));
  auto frame = list->GetTemplate<FrameA>();
  ASSERT_TRUE(frame);
  auto sprite = frame->sceneObject()->transform()->Find("icon")->sceneObject()->GetComponent<Widgets::Sprite>();
  ASSERT_TRUE(sprite);
  ASSERT_TRUE(sprite->atlas);
  EXPECT_EQ(sprite->atlas->name, "icons_0");
  // Holds because icon_star is among the names in icons_0; having an atlas set is not enough, as
  // the next test shows.
  EXPECT_TRUE(sprite->isValid());
}

// The list's first atlas is its frames' own: a sprite that names no atlas is
// made with it, so that a name the code sets later is found there, while a
// sprite that names an atlas keeps it; a template read after the list (an
// icon made from the frame bundle) is given it too. A list whose first atlas
// does not read gives its frames' sprites no atlas, not the next one.
TEST_F(TemplateListFileTest, ASpriteThatNamesNoAtlasDrawsFromTheListsFirstAtlas) {
  Write("frames/Base.json", R"({"name": "Base", "components": [{"type": "Widgets.AtlasComponent",
      "fields": {"name": "_base_0", "sprites": {"strings": ["Bg_icontier_03 0 0 64 64"]}}}]})");
  Write("frames/Icons.json", R"({"name": "Icons", "components": [{"type": "Widgets.AtlasComponent",
      "fields": {"name": "icons_0", "sprites": {"strings": ["icon_star 0 0 64 64"]}}}]})");
  // Three sprites for three cases: tier has a sprite name but no atlas, icon names the second
  // atlas, and blank names nothing and sits one level deeper.
  Write("frames/A.json", R"({"name": "A", "components": [{"type": "UiTest.FrameA"}], "children": [
      {"name": "tier", "components": [{"type": "Widgets.Sprite", "fields": {"spriteName": "Bg_icontier_03"}}]},
      {"name": "icon", "components": [{"type": "Widgets.Sprite", "fields": {"atlas": "icons_0", "spriteName": "icon_star"}}]},
      {"name": "row", "children": [{"name": "blank", "components": [{"type": "Widgets.Sprite"}]}]}]})");
  // Gives an unset reference when the list has no FrameA template, so callers assert on the result
  // before using it. The path must name an object that exists in A.json.
  const auto spriteOf = [](const std::shared_ptr<UiFrameTemplateList>& list, const std::string& path) {
    auto frame = list->GetTemplate<FrameA>();
    return frame ? frame->sceneObject()->transform()->Find(path)->sceneObject()->GetComponent<Widgets::Sprite>()
                 : Engine::Ref<Widgets::Sprite>();
  };
  // Base comes first, which makes _base_0 the atlas for sprites that name none.
  Write("List.json", R"({"atlases": ["frames/Base", "frames/Icons"], "templates": ["frames/A"]})");
  auto list = UiFrameTemplateList::Load("List");
  ASSERT_TRUE(list);
  auto tier = spriteOf(list, "tier");
  ASSERT_TRUE(tier && tier->atlas);
  EXPECT_EQ(tier->atlas->name, "_base_0");
  EXPECT_TRUE(tier->isValid());
  // The code sets another name: it is looked up in the same atlas.
  tier->spriteName = "icon_star";
  // icon_star exists only in icons_0. The sprite stays with _base_0 and the other loaded atlas is
  // not searched, so the name is not found.
  EXPECT_FALSE(tier->isValid());
  auto icon = spriteOf(list, "icon");
  ASSERT_TRUE(icon && icon->atlas);
  EXPECT_EQ(icon->atlas->name, "icons_0");
  // The first atlas also reaches a sprite without a sprite name, two levels below the root.
  auto blank = spriteOf(list, "row/blank");
  ASSERT_TRUE(blank && blank->atlas);
  EXPECT_EQ(blank->atlas->name, "_base_0");
  // Reads the same file without going through the list. It has to come after the list's load,
  // which is what put the first atlas in place.
  const auto later = TemplateFile::LoadTemplate("frames/A");
  ASSERT_TRUE(later && later->Prototype());
  auto laterTier = later->Prototype()->transform()->Find("tier")->sceneObject()->GetComponent<Widgets::Sprite>();
  ASSERT_TRUE(laterTier && laterTier->atlas);
  EXPECT_TRUE(laterTier->isValid());

  // The first atlas is now a missing file, while Icons still loads.
  Write("List.json", R"({"atlases": ["frames/NoAtlas", "frames/Icons"], "templates": ["frames/A"]})");
  ZovTest::LogCapture logs;
  list = UiFrameTemplateList::Load("List");
  ASSERT_TRUE(list);
  tier = spriteOf(list, "tier");
  ASSERT_TRUE(tier);
  // Neither icons_0 from this list nor _base_0 from the earlier load steps in.
  EXPECT_FALSE(tier->atlas);
}

// A resource read again gives the tree of the text it holds now: the same
// text its tree again, a changed text (a patched file) its new tree, a text
// that no longer reads or a file that is gone its fault line each time, never
// the tree read before.
TEST_F(TemplateListFileTest, AFileReadAgainGivesTheTreeOfItsTextNowOrItsFault) {
  // -1 stands for a file that did not read. It cannot be mistaken for a layer, since those run
  // from 0 to 31.
  const auto layerNow = [] {
    const auto node = TemplateFile::Load("frames/A");
    return node ? node->layer : -1;
  };
  Write("frames/A.json", R"({"name": "A", "layer": 1})");
  EXPECT_EQ(layerNow(), 1);
  EXPECT_EQ(layerNow(), 1);
  Write("frames/A.json", R"({"name": "A", "layer": 2})");
  EXPECT_EQ(layerNow(), 2);
  Write("frames/A.json", R"({"name": 1})");
  // Done twice with a new capture each time: the second read of the same bad text must log its
  // line again, not fail silently or return the tree with layer 2.
  for (int time = 0; time < 2; ++time) {
    ZovTest::LogCapture logs;
    EXPECT_EQ(layerNow(), -1);
    EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
              V{"Template file 'frames/A': the name must be a text that is not empty at name"});
  }
  // The same text as before the fault reads well again, so a failed read leaves nothing behind
  // that blocks the resource.
  Write("frames/A.json", R"({"name": "A", "layer": 2})");
  EXPECT_EQ(layerNow(), 2);
  std::filesystem::remove(dir / "frames/A.json");
  {
    ZovTest::LogCapture logs;
    EXPECT_EQ(layerNow(), -1);
    EXPECT_EQ(logs.Texts(Engine::LogLevel::Error), V{"Template file 'frames/A': no such resource"});
  }
  // Another resources folder with other files under the same names.
  const auto other = dir / "other";
  std::filesystem::create_directories(other / "frames");
  std::ofstream(other / "frames/A.json") << R"({"name": "A", "layer": 3})";
  // The resource name is unchanged and its file in the first folder has been removed, so layer 3
  // can only come from the new folder. That folder lies inside dir, so TearDown deletes it too.
  Engine::Application::SetResourcesPath(other.string());
  EXPECT_EQ(layerNow(), 3);
}

TEST_F(TemplateListFileTest, AListThatDoesNotReadIsNone) {
  // Valid JSON, but without the templates key that a list needs.
  Write("NotAList.json", R"({"frames": []})");
  // An entry of the wrong kind rejects the whole list, unlike a proper name whose file does not
  // read, which is merely left out.
  Write("Broken.json", R"({"templates": ["a", 2]})");
  ZovTest::LogCapture logs;
  EXPECT_FALSE(UiFrameTemplateList::Load("Nothing"));
  EXPECT_FALSE(UiFrameTemplateList::Load("NotAList"));
  EXPECT_FALSE(UiFrameTemplateList::Load("Broken"));
  // One line for each list. There is none about a missing resource 'a', so the entries of Broken
  // are checked before any of them is loaded.
  EXPECT_EQ(logs.Texts(Engine::LogLevel::Error),
            (V{"Template list 'Nothing': no such resource",
               "Template list 'NotAList': a list is {\"templates\": [resource names]}",
               "Template list 'Broken': an entry that is not a resource name"}));
}

}  // namespace
}  // namespace UiTest
