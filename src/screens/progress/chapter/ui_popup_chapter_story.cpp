// The chapter intro and scenario popups.
#include "screens/progress/chapter/ui_popup_chapter_story.h"

#include <algorithm>
#include <string>

#include "core/util/text/string_format.h"
#include "data/state/progress/chapter_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/chapter.h"
#include "data/store/categories/full_scene_effect.h"
#include "data/tables/guidance_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Chapter {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using Intro = UiPopupChapterIntro;
using Scenario = UiPopupChapterScenario;

// Runs during static initialization and ties each type's name to its template fields. Only the
// references a template fills are listed; running state such as the scenario's line index is left
// out.
const bool kChapterStoryTypes = [] {
  TemplateTypes::Register<Intro>(Intro::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("spriteBg", &Intro::spriteBg)
      .Field("labelNumber", &Intro::labelNumber)
      .Field("labelTitle", &Intro::labelTitle);
  TemplateTypes::Register<Scenario>(Scenario::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("spriteBg", &Scenario::spriteBg)
      .Field("labelScenario", &Scenario::labelScenario)
      .Field("buttonTouch", &Scenario::buttonTouch);
  return true;
}();

}  // namespace

// ---- intro ----

Intro::UiPopupChapterIntro(const UiPopupChapterIntro& other)
    : PopupContent(other), spriteBg(other.spriteBg), labelNumber(other.labelNumber), labelTitle(other.labelTitle) {}

// The trigger and the full scene effect are switched on by opening, not by Set, so filling the
// card alone changes nothing outside the popup.
void Intro::OnOpen() {
  PopupContent::OnOpen();
  Zov::Data::ReportTriggerActivated("Chapter", true);
  Zov::Data::Manager::FullSceneEffect::SetActivated(true);
}

// Reads the current chapter itself, so the caller passes nothing. With no chapter, or no table row
// for its key, it returns before the first write and the card keeps what it showed.
void Intro::Set() {
  auto chapter = Zov::Data::Manager::Chapter::ChapterInfo();
  const auto* row = chapter ? Zov::Table::Manager::chapter_base.GetItem(chapter->ChapterBaseTableKey()) : nullptr;
  if (!row) return;
  X::SetText(labelNumber, Zov::Text::Format(ToLocalize(106106), row->CHAPTER_STRING));
  X::SetText(labelTitle, ToLocalize(row->TITLE));
  if (spriteBg) spriteBg->spriteName = row->INTRO_IMAGE;
}

void Intro::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(spriteBg);
  v(labelNumber);
  v(labelTitle);
}

// ---- scenario ----

Scenario::UiPopupChapterScenario(const UiPopupChapterScenario& other)
    : PopupContent(other), spriteBg(other.spriteBg), labelScenario(other.labelScenario),
      buttonTouch(other.buttonTouch) {}

void Scenario::InitializePage() {
  PopupContent::InitializePage();
  // The click is wired once, however often the page is initialized. The copy constructor does not
  // carry the flag over, so a copy wires its own button.
  if (_built) return;
  _built = true;
  Engine::Ref<Scenario> self(this);
  X::SetClickEvent(buttonTouch, [self] { if (self) self->Next(); });
}

// Collects the rows of one group, sorts them and shows the first line at once. A group without
// rows closes the popup before this returns, because Next finds no line.
Scenario& Scenario::Set(int32_t sceneNumber) {
  _sceneNumber = sceneNumber;
  std::vector<const Zov::Table::tutorial_sceneTableItem*> speech;
  for (const auto& [key, row] : Zov::Table::Manager::tutorial_scene.dicData) {
    if (row && row->GROUP == sceneNumber) speech.push_back(row);
  }
  // The sort is stable, so rows with equal ORDER stay in table order: orders 2, 1, 1 become the
  // two 1s as they stood, then the 2.
  std::stable_sort(speech.begin(), speech.end(), [](const auto* a, const auto* b) { return a->ORDER < b->ORDER; });
  _speech = speech;
  _index = 0;
  Next();
  return *this;
}

void Scenario::Next() {
  // A line whose row the tables no longer hold (they are loaded again at each
  // session start) is passed over.
  const Zov::Table::tutorial_sceneTableItem* line = nullptr;
  while (!line && static_cast<size_t>(_index) < _speech.size()) {
    line = _speech[static_cast<size_t>(_index)];
    if (!line) ++_index;
  }
  if (!line) {
    Close();
    return;
  }
  if (spriteBg) spriteBg->spriteName = line->CHAR_RES;
  X::SetText(labelScenario, ToLocalize(line->STRING_SUB));
  ++_index;
}

void Scenario::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(spriteBg);
  v(labelScenario);
  v(buttonTouch);
}

}  // namespace Zov::Scene::Ui::Content::Chapter
