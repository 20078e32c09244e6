#pragma once
// The X framework's own small localisation layer, apart from the game's
// string table. XWidgetLocalize puts the text of its key on the label of its
// object (or a sprite name on its sprite) through one lookup shared by every
// instance; the client's start-up installs the game's string table there
// (StringTableText), and a language change makes the localisers apply their
// keys again (OnLanguageChanged). XWidgetLocalizeManager reads up to three
// key/text tables with a column per language; XLocalizeData collects
// distinct texts with a note each.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/x/x_build_option.h"
#include "data/tables/table_columns.h"
#include "data/tables/x_json_table.h"
#include "platform/engine/application.h"
#include "platform/engine/component.h"

namespace Widgets {
class Atlas;
class Label;
class Sprite;
}  // namespace Widgets

class XWidgetLocalize : public Engine::Component {
 public:
  using GetLocalizeDelegate = std::function<std::string(const std::string& key)>;
  // The lookup shared by every instance; none by default.
  static GetLocalizeDelegate& localize_delegate();

  XWidgetLocalize() = default;
  XWidgetLocalize(const XWidgetLocalize& other) = default;

  // The key; empty: the label's own text is the key.
  std::string key;
  std::string cached_key;
  bool mStarted = false;

  // Puts a localised value on the label (a text field's default text when the
  // label is a text field's) or the sprite; an empty value does nothing.
  void value(const std::string& v);
  // Applies the key's text once per key.
  void OnLocalize();
  // Takes the current popup list's value.
  void SetCurrentSelection();

  // The game's string-table text of a key that is a text id ("101671"), in
  // the player's language; the empty text (the label keeps its own) for any
  // other key.
  static std::string StringTableText(const std::string& key);
  // After the interface language changed: every localiser forgets the key it
  // applied, so the started, enabled ones apply theirs again now and the
  // others on their next activation.
  static void OnLanguageChanged();

 protected:
  void Start() override;
  void OnEnable() override;
};

// One row of a manager table: a key and its text per language.
struct XWidgetLocalizeStringTableItem : XJsonTableItem<std::string> {
  ZOV_RECORD_DECLARE(XWidgetLocalizeStringTableItem, ::XJsonTableItem<std::string>,
                     "XWidgetLocalizeManager.StringTableItem")
  using ZovTableRow = XWidgetLocalizeStringTableItem;
  XWidgetLocalizeStringTableItem() = default;
  std::string KEY;
  std::string KOR;
  std::string ENG;
  std::string CHA;
  template <typename ZovFields>
  static void DescribeFields(ZovFields& f) {
    f("KEY", &ZovTableRow::KEY);
    f("KOR", &ZovTableRow::KOR);
    f("ENG", &ZovTableRow::ENG);
    f("CHA", &ZovTableRow::CHA);
  }
  std::string GetKey() const override { return KEY; }
  static constexpr const char* KeyColumn = "KEY";
};

class XWidgetLocalizeStringTable : public XJsonTable<std::string, XWidgetLocalizeStringTableItem> {
 public:
  // CHA and ENG by their column, any other language the KOR column; the key
  // itself for a key without a row.
  std::string GetText(const std::string& key, XBuildOption::ELanguage language) const;
  ZOV_TABLE_CLASS(XWidgetLocalizeStringTable)
};

extern template class XJsonTable<std::string, XWidgetLocalizeStringTableItem>;

class XWidgetLocalizeManager : public Engine::Component {
 public:
  using StringTableItem = XWidgetLocalizeStringTableItem;
  using StringTable = XWidgetLocalizeStringTable;

  XWidgetLocalizeManager() = default;
  XWidgetLocalizeManager(const XWidgetLocalizeManager& other);

  // The three table files, searched in this order; may be none.
  std::shared_ptr<Engine::TextAsset> text_asset;
  std::shared_ptr<Engine::TextAsset> text_asset2;
  std::shared_ptr<Engine::TextAsset> text_asset3;
  // Filled on first use (and again while empty).
  std::unique_ptr<StringTable> string_table;
  std::unique_ptr<StringTable> string_table2;
  std::unique_ptr<StringTable> string_table3;
  std::shared_ptr<Widgets::Atlas> atlas;
  std::vector<Engine::Ref<Widgets::Label>> label_template_list;

  // Creates the table when missing, empties it and loads the asset's rows.
  void InitStringTable(std::unique_ptr<StringTable>& str_table, const std::shared_ptr<Engine::TextAsset>& t);
  // The first table with the key answers; none: the empty text.
  std::string GetText(const std::string& key, XBuildOption::ELanguage language_type);
  // The key of the first row whose KOR text is `text`; none: the empty text.
  std::string GetKey(const std::string& text);
  void SetAtlas(const Engine::Ref<Widgets::Sprite>& sprite);
  // A copy of the label template under `parent`, named "label", showing the
  // key's Korean text and localised by the key.
  void AddLabel(const Engine::Ref<Engine::SceneObject>& parent, const std::string& key,
                const Engine::Ref<Widgets::Label>& label_template, int depth);
  void SetLabelLocalizeKey(const Engine::Ref<Widgets::Label>& label);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void LoadEmptyTables();
};

class XLocalizeData : public Engine::Component {
 public:
  struct Item {
    std::string text;
    std::string info;
  };

  XLocalizeData() = default;
  XLocalizeData(const XLocalizeData& other) = default;

  std::vector<Item> item_list;

  bool IsExist(const std::string& text) const;
  // Carriage returns dropped, line feeds written as "\n"; false for a text
  // already listed.
  bool Add(const std::string& text, const std::string& info);
  // One line per item: the info, a tab, the text; written to the log.
  std::string Log() const;
};
