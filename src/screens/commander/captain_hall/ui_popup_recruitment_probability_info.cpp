/*
 * Merges the gacha table rows of a recruitment kind into one entry per item and shows them in a
 * scroll view. The popup picks the title and a pair of gacha codes, and hands the codes to the
 * list. The list's Set fills gachaInformations and asks the scroll view to rebuild; the view works
 * through the two controller callbacks, one giving the number of rows and the other filling a row
 * by its index. Both callbacks read gachaInformations, so it has to be complete before the
 * rebuild. Awake connects the list to its scroll view.
 */
#include "screens/commander/captain_hall/ui_popup_recruitment_probability_info.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>

#include "core/util/text/value_format.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using ProbabilityRow = UiFrameScrollViewItemProbability;
using ProbabilityList = Popup::UiFrameScrollViewProbabilityList;
using ProbabilityPopup = Popup::UiPopupRecruitmentProbabilityInfo;
using Location = DevKit_::ScrollView_::ElementScrollView::Location;
using GachaCode = Table::item_gachaTable::GachaCode;

// Runs once during static initialisation for its side effects; Awake mentions the constant so that
// it counts as used.
const bool kProbabilityTypes = [] {
  Engine::TemplateTypes::Register<ProbabilityRow>(ProbabilityRow::FullName)
      .Field("labelName", &ProbabilityRow::labelName)
      .Field("labelProbability", &ProbabilityRow::labelProbability);
  Engine::TemplateTypes::Register<ProbabilityList>(ProbabilityList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("scrollView", &ProbabilityList::scrollView)
      .Field("itemTemplate", &ProbabilityList::itemTemplate)
      .Field("labelGrade", &ProbabilityList::labelGrade);
  Engine::TemplateTypes::Register<ProbabilityPopup>(ProbabilityPopup::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &ProbabilityPopup::labelTitle)
      .Field("buttonClose", &ProbabilityPopup::buttonClose)
      .Field("buttonConfirm", &ProbabilityPopup::buttonConfirm)
      .Field("labelConfirm", &ProbabilityPopup::labelConfirm)
      .Field("probabilityList", &ProbabilityPopup::probabilityList);
  return true;
}();

}  // namespace

void ProbabilityRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelName), v(labelProbability);
}

void ProbabilityRow::Set(const Table::item_baseTableItem& item, const Engine::Color& color,
                         const std::string& probability) {
  if (labelName) {
    labelName->text(item.NAME());
    labelName->color = color;
  }
  if (labelProbability) {
    labelProbability->text(probability);
    labelProbability->color = color;
  }
}

namespace Popup {

// The entries and _initialized are left at their defaults on purpose of the copy's own life: it
// starts empty, and its Awake still connects it to its scroll view.
ProbabilityList::UiFrameScrollViewProbabilityList(const UiFrameScrollViewProbabilityList& other)
    : UiFrame(other), IScrollViewController(other), scrollView(other.scrollView), itemTemplate(other.itemTemplate),
      labelGrade(other.labelGrade) {}

void ProbabilityList::Awake() {
  (void)kProbabilityTypes;
  UiFrame::Awake();
  // The grade labels serve as colour samples for GetGradeColor, so they are hidden but must stay
  // present.
  for (auto& label : labelGrade) {
    if (label) label->sceneObject()->SetActive(false);
  }
  // The template is just the pattern for the rows and isn't shown itself.
  if (itemTemplate) itemTemplate->sceneObject()->SetActive(false);
  // The flag keeps a repeated Awake from connecting the same scroll view twice.
  if (scrollView && !_initialized) {
    scrollView->Initialize(this);
    _initialized = true;
  }
}

void ProbabilityList::Set(const std::vector<int32_t>& codes) {
  // Rows by item, in the order first met: the group's first row orders it.
  struct Group {
    int32_t item = 0;
    int32_t grade = 0;
    int32_t code = 0;
    int32_t key = 0;
    float dice = 0;
  };
  std::vector<Group> groups;
  for (int32_t code : codes) {
    for (const auto* row : Table::Manager::item_gacha.GetItemsByGachaCode(static_cast<GachaCode>(code))) {
      const auto* item = row ? Table::Manager::item_base.GetItem(row->ITEM) : nullptr;
      // A row whose item has no base entry is left out, since its grade and name couldn't be read.
      if (!item) continue;
      auto found = std::find_if(groups.begin(), groups.end(), [row](const Group& g) { return g.item == row->ITEM; });
      if (found == groups.end()) {
        // The first row met fixes the code and key used for sorting, so the order of the codes
        // passed in matters for an item found under several.
        groups.push_back({row->ITEM, item->GRADE, row->CODE, row->KEY, row->SHOW_DICE});
      } else {
        // Later rows add their chance and nothing else: 0.5 under one code and 0.25 under another
        // show as one line of 0.75.
        found->dice += row->SHOW_DICE;
      }
    }
  }
  // Higher grades come first, then the lower code, then the lower key. A grade 5 item thus
  // precedes a grade 4 one whatever their codes.
  std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
    if (a.grade != b.grade) return a.grade > b.grade;
    if (a.code != b.code) return a.code < b.code;
    return a.key < b.key;
  });
  // The old entries are dropped, so a second Set replaces the list instead of extending it.
  gachaInformations.clear();
  for (const auto& g : groups) gachaInformations.push_back({g.item, static_cast<double>(g.dice)});
  if (scrollView) scrollView->BuildAndRefresh(Location::Front);
}

Engine::Color ProbabilityList::GetGradeColor(int32_t grade) const {
  // Grades count from 1 and the vector from 0, so grade 3 reads index 2. The range check must stay
  // ahead of the indexing.
  if (grade < 1 || grade > static_cast<int32_t>(labelGrade.size()) || !labelGrade[grade - 1]) {
    return Engine::Color::white();
  }
  return labelGrade[grade - 1]->color;
}

std::string ProbabilityList::ProbabilityText(double dice) {
  // Four decimals, a midpoint to the even neighbour.
  const int previous = std::fegetround();
  // nearbyint follows the current rounding mode, which is state of the whole thread, so the
  // earlier mode is put back right after. A midpoint goes to the even digit: 0.03125 becomes
  // 312.5, then 312, and shows as 0.0312%.
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(dice * 10000.0) / 10000.0;
  std::fesetround(previous);
  return Zov::Text::FormatValues("{0}%", rounded);
}

void ProbabilityList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!itemTemplate) return;
  // The same template is pushed once per entry; the length of buildMeta carries the number of
  // rows, and the index later picks the entry.
  for (size_t i = 0; i < gachaInformations.size(); ++i) buildMeta.push_back(itemTemplate);
}

void ProbabilityList::OnUpdateScrollViewInstance(int index,
                                                 const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // An index outside the current entries is ignored, which keeps the access below in bounds.
  if (index < 0 || index >= static_cast<int>(gachaInformations.size())) return;
  auto row = item.As<ProbabilityRow>();
  const auto& info = gachaInformations[static_cast<size_t>(index)];
  const auto* itemRow = Table::Manager::item_base.GetItem(info.ItemKey);
  if (!row || !itemRow) return;
  // Name, grade and colour are looked up anew for each row update; the entry itself stores just
  // the item key and the chance.
  row->Set(*itemRow, GetGradeColor(itemRow->GRADE), ProbabilityText(info.Dice));
}

void ProbabilityList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(scrollView), v(itemTemplate);
  for (auto& label : labelGrade) v(label);
}

void ProbabilityPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(buttonConfirm), v(labelConfirm), v(probabilityList);
}

void ProbabilityPopup::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<ProbabilityPopup> self(this);
  // A first title, which SetContent replaces with that of the recruitment kind.
  Extension::SetLocalized(labelTitle, kTextTitleDefault);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  // Both buttons do the same: they close the popup, and there is nothing to confirm.
  for (const auto& button : {buttonClose, buttonConfirm}) {
    Extension::SetClickEvent(button, [self] {
      if (self) self->Close();
    });
  }
}

ProbabilityPopup& ProbabilityPopup::SetContent(bool isNormal) {
  Extension::SetLocalized(labelTitle, isNormal ? kTextNormal : kTextAdvanced);
  // Each kind draws from a hero code and an other code. Passing both in one call lets an item
  // found under both be summed into a single row.
  if (probabilityList) {
    probabilityList->Set(isNormal ? std::vector<int32_t>{static_cast<int32_t>(GachaCode::NormalHero),
                                                         static_cast<int32_t>(GachaCode::NormalOther)}
                                  : std::vector<int32_t>{static_cast<int32_t>(GachaCode::AdvanceHero),
                                                         static_cast<int32_t>(GachaCode::AdvanceOther)});
  }
  // Returned so that the caller can chain further calls on the popup.
  return *this;
}

}  // namespace Popup

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
