/*
 * Turns keys into displayed text or sprite names and looks keys up in tables. On start, on later
 * enabling and on a language change, OnLocalize passes the key through the shared lookup, and
 * value() puts the result on the widget; cached_key stops the same key from being applied twice.
 * The manager works apart from that lookup: GetText and GetKey first fill its empty tables from
 * their assets, then search them in a fixed order. XLocalizeData gathers normalised texts without
 * duplicates.
 */
#include "ui/kit/x/x_widget_localize.h"

#include <charconv>

#include "core/util/debug/debug.h"
#include "data/tables/to_localize.h"
#include "core/x/x_util_scene.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/input_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/popup_list.h"
#include "platform/widgets/sprite.h"

ZOV_RECORD_DEFINE(XWidgetLocalizeStringTableItem)
template class XJsonTable<std::string, XWidgetLocalizeStringTableItem>;

namespace {
// The constant exists for its initialiser, which registers the component types with the template
// system when this unit's statics are initialised. Of the localiser's fields only the key is
// registered; cached_key and mStarted are run-time state.
const bool kFields = [] {
  Engine::TemplateTypes::Register<XWidgetLocalize>().Field("key", &XWidgetLocalize::key);
  Engine::TemplateTypes::Register<XWidgetLocalizeManager>().Field("label_template_list",
                                                                  &XWidgetLocalizeManager::label_template_list);
  Engine::TemplateTypes::Register<XLocalizeData>();
  return true;
}();
}  // namespace

// ---- XWidgetLocalize ----

XWidgetLocalize::GetLocalizeDelegate& XWidgetLocalize::localize_delegate() {
  static GetLocalizeDelegate lookup;
  // The registration is itself a static, so the reset is registered once, on the first call. The
  // reset empties the lookup, and OnLocalize then leaves widgets untouched until a new one is
  // installed.
  static const Engine::ResetRegistration reset("XWidgetLocalize.localize_delegate", [] { lookup = nullptr; });
  return lookup;
}

namespace {
// The lookup is a hook the client's start-up installs: the start-up check
// names it when it is left empty.
void ListLookup(Engine::SeamGroup::Visitor& visitor) {
  visitor.Member("localize_delegate", static_cast<bool>(XWidgetLocalize::localize_delegate()));
}
const Engine::SeamGroup kLookupGroup("XWidgetLocalize", &ListLookup, sizeof(XWidgetLocalize::GetLocalizeDelegate),
                                     sizeof(XWidgetLocalize::GetLocalizeDelegate));
}  // namespace

void XWidgetLocalize::value(const std::string& v) {
  // An empty result means no translation was found, so the widget keeps what it shows.
  if (v.empty()) return;
  if (Engine::Ref<Widgets::Label> label = GetComponent<Widgets::Label>()) {
    // The climb starts at the label's own object and goes up through its parents. An input field
    // counts only if its label is this very one; its default text is then set instead of the
    // label's text. A label elsewhere inside an input field is written directly.
    for (Engine::Ref<Engine::Transform> t = transform(); t; t = t->parent()) {
      Engine::Ref<Widgets::InputField> input = t->GetComponent<Widgets::InputField>();
      if (input && input->label == label) {
        input->defaultText = v;
        return;
      }
    }
    label->text(v);
    return;
  }
  // Reached only without a label: on an object with both, the label takes the value and the sprite
  // stays as it is.
  if (Engine::Ref<Widgets::Sprite> sprite = GetComponent<Widgets::Sprite>()) {
    sprite->spriteName = v;
    sprite->MakePixelPerfect();
  }
}

void XWidgetLocalize::OnLocalize() {
  if (key.empty()) {
    // The label's text is adopted as the key once. Because it is stored, a later language change
    // still looks up the original text and not the translation now on the label.
    if (Engine::Ref<Widgets::Label> label = GetComponent<Widgets::Label>()) key = label->text();
  }
  const GetLocalizeDelegate& lookup = localize_delegate();
  if (key != cached_key && lookup && !key.empty()) {
    value(lookup(key));
    // The key is remembered even when the lookup returned an empty text, so a key without a
    // translation is not looked up again until cached_key is cleared or the key changes.
    cached_key = key;
  }
}

void XWidgetLocalize::SetCurrentSelection() {
  Widgets::PopupList* list = Widgets::PopupList::current();
  if (list == nullptr) return;
  // A localised list holds keys, so its value goes through the lookup; otherwise the value is
  // shown as it is and the key stays unchanged.
  if (list->isLocalized) {
    key = list->value();
    OnLocalize();
  } else {
    value(list->value());
  }
}

std::string XWidgetLocalize::StringTableText(const std::string& key) {
  int32_t id = 0;
  const char* end = key.data() + key.size();
  const auto [at, error] = std::from_chars(key.data(), end, id);
  // The whole key must be a number that fits int32_t. "101671" passes; "12ab" stops at the "a", so
  // at differs from end, and a number too large sets error. Both give the empty text.
  if (key.empty() || error != std::errc() || at != end) return {};
  return Zov::Extension::ToLocalize(id);
}

void XWidgetLocalize::OnLanguageChanged() {
  for (const Engine::Ref<XWidgetLocalize>& localize : Engine::FindObjectsOfType<XWidgetLocalize>(true)) {
    // Without clearing, OnLocalize would find key equal to cached_key and keep the text of the old
    // language.
    localize->cached_key.clear();
    if (localize->mStarted && localize->isActiveAndEnabled()) localize->OnLocalize();
  }
}

void XWidgetLocalize::Start() {
  mStarted = true;
  OnLocalize();
}

void XWidgetLocalize::OnEnable() {
  // Before Start has run this does nothing, so the first text is applied by Start and enabling
  // handles only later activations.
  if (mStarted) OnLocalize();
}

// ---- the manager's tables ----

void XWidgetLocalizeStringTable::ResetTable() { *this = XWidgetLocalizeStringTable(); }

std::string XWidgetLocalizeStringTable::GetText(const std::string& key, XBuildOption::ELanguage language) const {
  const XWidgetLocalizeStringTableItem* row = GetItem(key);
  if (row == nullptr) return key;
  switch (language) {
    case XBuildOption::ELanguage::CHA: return row->CHA;
    case XBuildOption::ELanguage::ENG: return row->ENG;
    default: return row->KOR;
  }
}

// The loaded tables are held by unique_ptr and are not copied. A copy shares the text assets and
// fills tables of its own on its first lookup.
XWidgetLocalizeManager::XWidgetLocalizeManager(const XWidgetLocalizeManager& other)
    : Engine::Component(other),
      text_asset(other.text_asset),
      text_asset2(other.text_asset2),
      text_asset3(other.text_asset3),
      atlas(other.atlas),
      label_template_list(other.label_template_list) {}

void XWidgetLocalizeManager::VisitReferences(Engine::ReferenceVisitor& v) { v(label_template_list); }

void XWidgetLocalizeManager::InitStringTable(std::unique_ptr<StringTable>& str_table,
                                             const std::shared_ptr<Engine::TextAsset>& t) {
  if (!str_table) str_table = std::make_unique<StringTable>();
  str_table->dicData.Clear();
  // Without an asset the table still exists, only empty. GetText and GetKey rely on this, since
  // they dereference all three pointers after LoadEmptyTables.
  if (t) str_table->LoadTable(t.get(), false);
}

void XWidgetLocalizeManager::LoadEmptyTables() {
  if (!string_table || string_table->dicData.Empty()) InitStringTable(string_table, text_asset);
  if (!string_table2 || string_table2->dicData.Empty()) InitStringTable(string_table2, text_asset2);
  if (!string_table3 || string_table3->dicData.Empty()) InitStringTable(string_table3, text_asset3);
}

std::string XWidgetLocalizeManager::GetText(const std::string& key, XBuildOption::ELanguage language_type) {
  if (key.empty()) return std::string();
  LoadEmptyTables();
  for (const StringTable* table : {string_table.get(), string_table2.get(), string_table3.get()}) {
    // The search ends at the first table that has the key, even if its column for this language is
    // empty. A key in both the first and second table is answered by the first.
    if (table->IsExist(key)) return table->GetText(key, language_type);
  }
  return std::string();
}

std::string XWidgetLocalizeManager::GetKey(const std::string& text) {
  if (text.empty()) return std::string();
  LoadEmptyTables();
  for (const StringTable* table : {string_table.get(), string_table2.get(), string_table3.get()}) {
    // A linear scan over the rows, run for each table in turn, so the cost grows with the table
    // sizes. Texts must match exactly.
    for (size_t i = 0; i < table->dicData.Count(); ++i) {
      const StringTableItem* row = table->dicData.At(i);
      if (row != nullptr && row->KOR == text) return row->KEY;
    }
  }
  return std::string();
}

void XWidgetLocalizeManager::SetAtlas(const Engine::Ref<Widgets::Sprite>& sprite) {
  if (atlas && sprite) sprite->atlas = atlas;
}

void XWidgetLocalizeManager::AddLabel(const Engine::Ref<Engine::SceneObject>& parent, const std::string& key,
                                      const Engine::Ref<Widgets::Label>& label_template, int depth) {
  if (!parent || !label_template) return;
  Engine::Ref<Engine::SceneObject> copy = XUtil::Instantiate(label_template->sceneObject(), parent->transform());
  if (!copy) return;
  copy->name("label");
  if (Engine::Ref<Widgets::Label> label = copy->GetComponent<Widgets::Label>()) {
    label->text(GetText(key, XBuildOption::ELanguage::KOR));
    // A depth of zero or less keeps the depth copied from the template.
    if (depth > 0) label->depth(depth);
  }
  // A localiser already on the template is reused, so the copy does not end up with two of them.
  copy->GetOrAddComponent<XWidgetLocalize>()->key = key;
}

void XWidgetLocalizeManager::SetLabelLocalizeKey(const Engine::Ref<Widgets::Label>& label) {
  if (!label) return;
  if (Engine::Ref<XWidgetLocalize> localize = label->GetComponent<XWidgetLocalize>()) {
    // A text found in no table empties the key; the localiser then takes the label's text as its
    // key the next time it is applied.
    localize->key = GetKey(label->text());
  }
}

// ---- XLocalizeData ----

bool XLocalizeData::IsExist(const std::string& text) const {
  for (const Item& item : item_list) {
    if (item.text == text) return true;
  }
  return false;
}

bool XLocalizeData::Add(const std::string& text, const std::string& info) {
  std::string normal;
  for (char c : text) {
    // A text of "a", CR, LF, "b" is stored as the four characters a, backslash, n, b. This keeps
    // each item on one line in Log.
    if (c == '\r') continue;
    if (c == '\n') {
      normal += "\\n";
    } else {
      normal += c;
    }
  }
  // The check uses the normalised form, the one stored in the list. Texts differing only in
  // carriage returns are therefore duplicates, and the note of the first one stays.
  if (IsExist(normal)) return false;
  item_list.push_back(Item{normal, info});
  return true;
}

std::string XLocalizeData::Log() const {
  std::string listing;
  for (const Item& item : item_list) listing += item.info + "\t" + item.text + "\n";
  ZOV_LOG("{0}", listing);
  return listing;
}
