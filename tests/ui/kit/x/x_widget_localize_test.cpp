// The X framework's own localisation: the manager's three tables, the label
// component and its shared lookup, and the text collector.
#include "ui/kit/x/x_widget_localize.h"

#include <gtest/gtest.h>

#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "support/log_capture.h"
#include "support/loop_fixture.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Lang = XBuildOption::ELanguage;

// Each call builds a separate asset, so no two tables share their source text.
std::shared_ptr<Engine::TextAsset> Asset(const std::string& text) {
  return std::make_shared<Engine::TextAsset>(Engine::TextAsset{"table", text});
}

// The two tables overlap on purpose. The key "both" is in each with different texts, and the
// Korean text "확인" belongs to "ok" in the first and to "close" in the second, so lookups by key
// and by text both show which table is asked first.
class XWidgetLocalizeTest : public ZovTest::LoopFixture {
 protected:
  void SetUp() override {
    LoopFixture::SetUp();
    manager = SceneObject::Create("Localize")->AddComponent<XWidgetLocalizeManager>();
    manager->text_asset = Asset(R"([{"KEY":"ok","KOR":"확인","ENG":"OK","CHA":"确定"},{"KEY":"both","KOR":"하나","ENG":"one"}])");
    manager->text_asset2 = Asset(R"([{"KEY":"both","KOR":"둘","ENG":"two"},{"KEY":"close","KOR":"확인","ENG":"Close"}])");
  }
  Ref<XWidgetLocalizeManager> manager;
};

TEST_F(XWidgetLocalizeTest, TheManagerLooksUpItsTablesInOrder) {
  const struct {
    const char* key;
    Lang language;
    const char* text;
  } cases[] = {
      {"ok", Lang::ENG, "OK"},   {"ok", Lang::CHA, "确定"}, {"ok", Lang::None, "확인"}, {"ok", Lang::KOR, "확인"},
      {"both", Lang::ENG, "one"},  // the first table that has the key
      {"close", Lang::ENG, "Close"}, {"missing", Lang::ENG, ""}, {"", Lang::ENG, ""},
  };
  // The cases also fix the fallback: Lang::None reads the Korean column, and a missing or empty
  // key gives an empty text from the manager.
  for (const auto& c : cases) EXPECT_EQ(manager->GetText(c.key, c.language), c.text) << c.key;
  EXPECT_EQ(manager->GetKey("확인"), "ok");  // table 1 before table 2
  EXPECT_EQ(manager->GetKey("둘"), "both");
  EXPECT_EQ(manager->GetKey("없음"), "");

  // Loading replaces the rows; a missing asset leaves an empty table.
  manager->InitStringTable(manager->string_table, Asset(R"([{"KEY":"new","KOR":"새"}])"));
  EXPECT_EQ(manager->GetText("new", Lang::KOR), "새");
  // The old rows are gone rather than merged, and the second table has no "ok" either, so the
  // manager runs out of tables and answers with an empty text.
  EXPECT_EQ(manager->GetText("ok", Lang::KOR), "");
  manager->text_asset3 = nullptr;
  // The table object itself exists even without an asset; only its rows are missing.
  EXPECT_TRUE(manager->string_table3->dicData.Empty());

  // A table on its own answers a key without a row with the key itself.
  const XWidgetLocalizeManager::StringTable& first = *manager->string_table;
  EXPECT_EQ(first.GetText("missing", Lang::ENG), "missing");
  // None reads KOR here too, while ENG on the same row does not fall back to it.
  EXPECT_EQ(first.GetText("new", Lang::None), "새");
  EXPECT_EQ(first.GetText("new", Lang::ENG), "") << "a row without the column has an empty text";
}

TEST_F(XWidgetLocalizeTest, ALabelTakesItsKeysTextOncePerKey) {
  std::vector<std::string> asked;
  // The lookup is shared by all label components, and this lambda refers to the local vector, so
  // it is taken out again before the test ends.
  XWidgetLocalize::localize_delegate() = [&](const std::string& key) {
    asked.push_back(key);
    return "<" + key + ">";
  };
  Ref<SceneObject> o = SceneObject::Create("Title");
  // The object stays inactive while it is put together, so the label already has its text when the
  // localiser is first enabled.
  o->SetActive(false);
  Ref<Widgets::Label> label = o->AddComponent<Widgets::Label>();
  label->text("title_key");  // an empty key takes the label's text
  Ref<XWidgetLocalize> l = o->AddComponent<XWidgetLocalize>();
  o->SetActive(true);
  StepFrame();
  EXPECT_EQ(label->text(), "<title_key>");
  // A direct call and a re-enable are both tried with an unchanged key; the lookup must have been
  // asked just once in total.
  l->OnLocalize();
  o->SetActive(false);
  o->SetActive(true);  // re-enabled: the same key applies nothing again
  EXPECT_EQ(asked, (std::vector<std::string>{"title_key"}));
  l->key = "other";
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(label->text(), "<other>");

  // Without a lookup the label keeps its text.
  XWidgetLocalize::localize_delegate() = nullptr;
  // A fresh key is needed here: with "other" the once-per-key rule alone would keep the text, and
  // the absent lookup would not be tested.
  l->key = "third";
  l->OnLocalize();
  EXPECT_EQ(label->text(), "<other>");
}

TEST_F(XWidgetLocalizeTest, ATextFieldsLabelGetsTheDefaultTextAndASpriteItsName) {
  Ref<SceneObject> field = SceneObject::Create("Field");
  Ref<Widgets::InputField> input = field->AddComponent<Widgets::InputField>();
  Ref<SceneObject> text = SceneObject::Create("Text");
  text->transform()->SetParent(field->transform(), false);
  // The localiser sits on the label's object, and this link makes that label the field's own, so
  // the text goes to the field's default text.
  input->label = text->AddComponent<Widgets::Label>();
  // Typed input must survive the change of the default text.
  input->value("typed");
  Ref<XWidgetLocalize> l = text->AddComponent<XWidgetLocalize>();
  l->value("Enter a name");
  EXPECT_EQ(input->defaultText, "Enter a name");
  EXPECT_EQ(input->value(), "typed");
  l->value("");  // nothing
  EXPECT_EQ(input->defaultText, "Enter a name");

  Ref<SceneObject> flag = SceneObject::Create("Flag");
  Ref<Widgets::Sprite> sprite = flag->AddComponent<Widgets::Sprite>();
  flag->AddComponent<XWidgetLocalize>()->value("flag_kor");
  EXPECT_EQ(sprite->spriteName, "flag_kor");
}

TEST_F(XWidgetLocalizeTest, AddedLabelsCarryTheirKey) {
  Ref<SceneObject> templ = SceneObject::Create("Template");
  Ref<Widgets::Label> sample = templ->AddComponent<Widgets::Label>();
  Ref<SceneObject> parent = SceneObject::Create("Row");
  // No language is passed, and the copy ends up with the Korean text of "ok".
  manager->AddLabel(parent, "ok", sample, 7);
  ASSERT_EQ(parent->transform()->childCount(), 1);
  Ref<SceneObject> copy = parent->transform()->GetChild(0)->sceneObject();
  EXPECT_EQ(copy->name(), "label");
  Ref<Widgets::Label> label = copy->GetComponent<Widgets::Label>();
  EXPECT_EQ(label->text(), "확인");
  EXPECT_EQ(label->depth(), 7);
  EXPECT_EQ(copy->GetComponent<XWidgetLocalize>()->key, "ok");
  label->text("둘");
  // This goes the other way, from text to key: "둘" is found in the second table, since the first
  // has "하나" for the same key.
  manager->SetLabelLocalizeKey(label);
  EXPECT_EQ(copy->GetComponent<XWidgetLocalize>()->key, "both");
  manager->AddLabel({}, "ok", sample, 0);  // no parent: nothing
}

TEST_F(XWidgetLocalizeTest, TheCollectorKeepsDistinctNormalisedTexts) {
  Ref<XLocalizeData> data = SceneObject::Create("Texts")->AddComponent<XLocalizeData>();
  // A line break is stored as a backslash followed by n, and CRLF and LF come out the same, so the
  // second Add is a duplicate and returns false.
  EXPECT_TRUE(data->Add("two\r\nlines", "popup"));
  EXPECT_FALSE(data->Add("two\nlines", "again"));
  EXPECT_TRUE(data->IsExist("two\\nlines"));
  EXPECT_TRUE(data->Add("plain", "button"));
  ZovTest::LogCapture log;
  // Entries come in the order they were added, as note, tab, text and newline. The refused
  // duplicate leaves no trace of its note "again".
  EXPECT_EQ(data->Log(), "popup\ttwo\\nlines\nbutton\tplain\n");
}

}  // namespace
