// The language page and its buttons.
#include "screens/options/ui_option_language.h"

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/store/settings/system_data.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/string_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Option {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Zov::Extension::ToLocalize;
using LangButton = UiOptionLanguageButton;
using LangPage = UiOptionLanguage;

// Registers the button and the page during static initialisation, before either can be built from
// a template.
const bool kOptionLanguageTypes = [] {
  Engine::TemplateTypes::Register<LangButton>(LangButton::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("toggleLanguage", &LangButton::toggleLanguage)
      .Field("labelLanguageOn", &LangButton::labelLanguageOn)
      .Field("labelLanguageOff", &LangButton::labelLanguageOff);
  Engine::TemplateTypes::Register<LangPage>(LangPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelComment", &LangPage::labelComment)
      .Field("togglegroupLanguageRoot", &LangPage::togglegroupLanguageRoot)
      .Field("gridLanguageButtonRoot", &LangPage::gridLanguageButtonRoot)
      .Field("LanguageButton", &LangPage::LanguageButton);
  return true;
}();

// Cuts blanks and line ends from both ends and leaves those inside. For " ko " the first kept
// position is 1 and the last is 2, so two characters are taken.
std::string LanguageTrim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks has no first position; without this return, substr would be called
  // with npos and throw.
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The setting's comma-separated codes, each trimmed; an empty entry (a
// stray comma) names no language and makes no button. The string table's
// languages when the setting is empty.
std::vector<std::string> OfferedLanguages() {
  std::vector<std::string> languages;
  const std::string setting = Zov::Table::Manager::game_config.GetString("CBT_LANGUAGE_ABLE");
  if (!LanguageTrim(setting).empty()) {
    size_t start = 0;
    // The bound includes the size so that a trailing comma is handled: in "en," the next start is
    // 3, the length itself, where substr gives an empty string that is dropped. For "en, ko" the
    // pieces are "en" and " ko", the second trimmed to "ko".
    while (start <= setting.size()) {
      const size_t comma = setting.find(',', start);
      auto code = LanguageTrim(setting.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (!code.empty()) languages.push_back(std::move(code));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return languages;
  }
  // With no list from the string table either, the result is empty and the page shows no buttons.
  return Zov::Table::Manager::str_table.SupportedLanguages().value_or(std::vector<std::string>{});
}

}  // namespace

LangButton::UiOptionLanguageButton(const UiOptionLanguageButton& other)
    : UiFrame(other), toggleLanguage(other.toggleLanguage), labelLanguageOn(other.labelLanguageOn),
      labelLanguageOff(other.labelLanguageOff) {}

// Keeps the code for the page to read back on selection and writes the same display name to both
// labels, so the name doesn't change with the toggle's state.
void LangButton::Language(const std::string& code) {
  _language = code;
  const std::string name = X::ToLanguageLabelText(code);
  X::SetText(labelLanguageOn, name);
  X::SetText(labelLanguageOff, name);
}

void LangButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(toggleLanguage);
  v(labelLanguageOn);
  v(labelLanguageOff);
}

LangPage::UiOptionLanguage(const UiOptionLanguage& other)
    : UiPageForZov(other), labelComment(other.labelComment), togglegroupLanguageRoot(other.togglegroupLanguageRoot),
      gridLanguageButtonRoot(other.gridLanguageButtonRoot), LanguageButton(other.LanguageButton) {}

void LangPage::InitializePage() {
  UiPageForZov::InitializePage();
  _languageButtons.clear();
  X::SetLocalized(labelComment, 101059);
  Engine::Ref<LangPage> self(this);
  if (togglegroupLanguageRoot) {
    // The group reports a position, not a language. OnSelectLanguage looks it up in
    // _languageButtons, so that list has to follow the order of the group's toggles.
    togglegroupLanguageRoot->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->OnSelectLanguage(index);
    });
  }
}

void LangPage::OnOpen() {
  UiPageForZov::OnOpen();
  UpdateLanguageButtons();
}

// Fits the grid's children to the offered languages, puts the current language first, then
// rebuilds the button list and the selection from the result. Children from earlier openings are
// reused.
void LangPage::UpdateLanguageButtons() {
  if (!gridLanguageButtonRoot) return;
  const auto root = gridLanguageButtonRoot->transform();
  const auto languages = OfferedLanguages();
  const std::string current = Zov::Data::SystemData::SystemLanguage();
  for (size_t i = 0; i < languages.size(); ++i) {
    Engine::Ref<LangButton> button;
    // Child i serves language i; a clone is made only when the grid has run out of children, and
    // it becomes the new last child.
    if (root->childCount() > static_cast<int>(i)) {
      button = root->GetChild(static_cast<int>(i))->sceneObject()->GetComponent<LangButton>();
    } else if (LanguageButton) {
      button = Engine::Instantiate(LanguageButton->sceneObject(), root)->GetComponent<LangButton>();
    }
    if (!button) continue;
    DevKit_::UI_::HandOutOwnClone(button);
    button->Language(languages[i]);
    // Moving child i to the front shifts only the children before it, so child i + 1 is still the
    // next unused one. With en, ko, ja and ko current, the order becomes ko, en, ja.
    if (languages[i] == current) button->transform()->SetAsFirstSibling();
  }
  // Children beyond the number of languages are left from a longer list and are parked, which
  // makes them inactive.
  for (int i = static_cast<int>(languages.size()); i < root->childCount(); ++i)
    DevKit_::UI_::ParkOwnClone(root->GetChild(i)->sceneObject());
  _languageButtons.clear();
  for (int i = 0; i < root->childCount(); ++i) {
    auto child = root->GetChild(i);
    // The buttons in use stand before the parked ones, so the first inactive child ends the list.
    // Reading the children again picks up the order after the move to the front, which the
    // creation order would not give.
    if (!child->sceneObject()->activeSelf()) break;
    if (auto button = child->sceneObject()->GetComponent<LangButton>()) _languageButtons.push_back(button);
  }
  // The group is refreshed before the selection because its toggles may have been added, parked or
  // reordered above. Position 0 is the current language when that one is offered.
  if (togglegroupLanguageRoot) togglegroupLanguageRoot->Refresh().Select(0, true);
  gridLanguageButtonRoot->Reposition();
  // The group's own selection raises no change event: the page raises it, so
  // that a first button that is not the current language (the current one
  // is not offered) asks at once whether to switch to it.
  if (togglegroupLanguageRoot) togglegroupLanguageRoot->ExecuteOnToggleChangeOfSelectToggle();
}

void LangPage::OnSelectLanguage(int index) {
  // Turns away a position outside the list, such as -1, and a button that no longer exists.
  if (index < 0 || index >= static_cast<int>(_languageButtons.size()) || !_languageButtons[index]) return;
  // Copied, because the message box answers later and the button may have been given another
  // language by then.
  const std::string language = _languageButtons[index]->Language();
  // Nothing to ask when the current language is picked. This is also how the event raised on
  // opening ends quietly when the first button is the current language.
  if (language == Zov::Data::SystemData::SystemLanguage()) return;
  // Asked in the chosen language: a player who cannot read the current one
  // can still tell what the box offers.
  Engine::Ref<LangPage> self(this);
  Zov::UI::OpenMessageBoxYesNo(
      ToLocalize(101671, language), Zov::Text::Format(ToLocalize(101060, language), X::ToLanguageLabelText(language)),
      [self, language](Result result) {
        // Only Yes changes the language; any other result falls through to the selection below.
        if (result == Result::Yes) {
          Zov::Data::SystemData::SetSystemLanguage(language);
          return;
        }
        // Back to the first button without its event: with the current
        // language not on offer it would only ask the same again.
        if (self && self->togglegroupLanguageRoot) self->togglegroupLanguageRoot->Select(0, true);
      },
      ToLocalize(101656, language), ToLocalize(101654, language), false, true);
}

void LangPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelComment);
  v(togglegroupLanguageRoot);
  v(gridLanguageButtonRoot);
  v(LanguageButton);
  // The buttons gathered on the last update are held by the page, so they are visited along with
  // the template fields.
  for (auto& button : _languageButtons) v(button);
}

}  // namespace Zov::Scene::Ui::Content::Option
