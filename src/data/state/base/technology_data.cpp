/*
 * Builds the research tree from two tables, applies the incoming research records to it and
 * answers questions about it: what can be researched, at what cost, with what bonus. Initialize
 * has to run first, since it creates the nodes and gives each technology the owner through which
 * it finds its prerequisites. After that the records move two separate pieces of state: the grade
 * a group has reached, and the mark of research in progress, which is mirrored in Researchings.
 * Texts, conditions and ability sums are computed from the table rows and that state on each call.
 */
#include "data/state/base/technology_data.h"

#include "core/util/text/string_format.h"
#include "data/state/state_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "core/ui/ui_seam.h"
#include "platform/engine/number_format.h"

namespace Zov::Data {

namespace {
constexpr int32_t kResearchCompleteText = 105708;
constexpr int32_t kResearchCompleteSound = 406236;
}  // namespace

TechnologyRow::TechnologyRow(const Table::skill_labTableItem& row) : Table::skill_labTableItem(row) {}

TechnologyViewRow::TechnologyViewRow(const Table::skill_lab_previewTableItem& row)
    : _order(row.Order()), _category(row.Category()), _groupIds(row.GroupIds()) {}

// ---- TechnologyGroup ----

const TechnologyRow* TechnologyGroup::TableItem() const {
  // The cast fits because Initialize hands the tree TechnologyRow objects only; a null row stays
  // null, so callers have to test for it.
  return dynamic_cast<const TechnologyRow*>(SkillTree::Group::TableItem());
}

Technology* TechnologyGroup::GetSkillByGrade(int32_t grade) const {
  return dynamic_cast<Technology*>(SkillTree::Group::GetSkillByGrade(grade));
}

Technology* TechnologyGroup::ResearchTarget() const {
  // A group at grade 2 of 5 gives its grade 3 technology; at 5 of 5 there is nothing left, which
  // state() reads as Complete.
  if (Grade() >= MaxGrade()) return nullptr;
  return GetSkillByGrade(Grade() + 1);
}

TechnologyGroup::State TechnologyGroup::state() const {
  Technology* target = ResearchTarget();
  if (target == nullptr) return State::Complete;
  if (target->IsResearching()) return State::Researching;
  // Researchable or Lock depends on the group's first technology, not on the target. A caller that
  // needs the target's own conditions must ask its IsResearchable().
  Technology* first = FirstTechnology();
  return first != nullptr && first->IsResearchable() ? State::Researchable : State::Lock;
}

std::string TechnologyGroup::GetDesc(int32_t grade) const {
  const TechnologyRow* row = nullptr;
  float value = 0.0f;
  // Grade 0 has no technology of its own, so the group's row supplies the words and the value
  // stays 0. Any other grade without a technology ends in an empty text.
  if (grade != 0) {
    if (Technology* technology = GetSkillByGrade(grade)) row = technology->TableItem();
    if (row != nullptr) value = row->VALUE;
  } else {
    row = TableItem();
  }
  if (row == nullptr) return std::string();

  std::string text;
  if (row->DESC1_ != 0) text += Zov::Extension::ToLocalize(row->DESC1_) + " ";
  // The "#,#" pattern has no mandatory digit, so zero is written out separately.
  text += value != 0.0f ? Engine::NumberFormat::Format(static_cast<double>(value), "#,#") : std::string("0");
  if (row->DESC2_ != 0) text += Zov::Extension::ToLocalize(row->DESC2_);
  return text;
}

// Keeps the typed pointer in step with the base class. A null skill clears both, which is how a
// full update resets the group.
void TechnologyGroup::SetActivate(SkillTree::ISkill* skill) {
  SkillTree::Group::SetActivate(skill);
  _activate = dynamic_cast<Technology*>(skill);
}

// Collects typed, non-owning pointers to the skills the tree holds. Clearing first keeps a
// repeated call from leaving duplicates or old nodes.
void TechnologyGroup::OnDataInitialized() {
  _skills.clear();
  for (const auto& skill : Skills()) {
    if (auto* technology = dynamic_cast<Technology*>(skill.get())) _skills.push_back(technology);
  }
}

const TechnologyRow* TechnologyCategory::TableItem() const {
  return dynamic_cast<const TechnologyRow*>(SkillTree::Category::TableItem());
}

// ---- Technology ----

const TechnologyRow* Technology::TableItem() const {
  return dynamic_cast<const TechnologyRow*>(SkillTree::Skill::TableItem());
}

TechnologyGroup* Technology::Group() const { return dynamic_cast<TechnologyGroup*>(SkillTree::Skill::Group()); }

void Technology::OnDataInitialized() {}

std::string ResearchFullName(const Table::skill_labTableItem& row) {
  return Zov::Text::Format("Lv.{0}", row.GRADE) + " " + Zov::Extension::ToLocalize(row.NAME_);
}

std::string Technology::FullName() const {
  const TechnologyRow* row = TableItem();
  return row != nullptr ? ResearchFullName(*row) : std::string();
}

bool Technology::IsActivate() const {
  const TechnologyRow* row = TableItem();
  TechnologyGroup* group = Group();
  // Lower grades count as reached too: with the group at grade 3, its technologies of grades 1, 2
  // and 3 all answer true, although Activate() returns a single one.
  return row != nullptr && group != nullptr && group->Grade() >= row->GRADE;
}

bool Technology::HasConditionModuleLevel() const {
  const TechnologyRow* row = TableItem();
  return row != nullptr && row->LEVEL > 0;
}

bool Technology::IsSatisfyModuleLevel() const {
  const TechnologyRow* row = TableItem();
  if (row == nullptr) return false;
  return UniqueModuleLevel(EModuleType::laboratory) >= row->LEVEL;
}

// Id 0 in a row means no reference. The result is a borrowed pointer, usable only while the tree
// keeps the node, and it is null until SetOwner has been called.
Technology* Technology::Find(int32_t id) const {
  if (_owner == nullptr || id == 0) return nullptr;
  return _owner->Skills().Get(id).get();
}

Technology* Technology::TechLabKey() const {
  const TechnologyRow* row = TableItem();
  return row != nullptr ? Find(row->LAB_KEY) : nullptr;
}

bool Technology::IsSatisfyLabKey() const {
  Technology* lab = TechLabKey();
  // A row without a laboratory key, or with one that finds no technology, sets no condition.
  return lab == nullptr || lab->IsActivate();
}

Technology* Technology::TechPrevious() const {
  const TechnologyRow* row = TableItem();
  return row != nullptr ? Find(row->PREVIOUS1) : nullptr;
}

int32_t Technology::GetSelectiveResearchId(int32_t index) const {
  const TechnologyRow* row = TableItem();
  if (row == nullptr) return 0;
  switch (index) {
    case 0: return row->PREVIOUS2;
    case 1: return row->PREVIOUS3;
    case 2: return row->PREVIOUS4;
    case 3: return row->PREVIOUS5;
    default: return 0;
  }
}

Technology* Technology::GetSelectiveResearch(int32_t index) const { return Find(GetSelectiveResearchId(index)); }

// Counts only prerequisites that resolve to a technology. With PREVIOUS1 and two selective ones
// found and one of the three reached, count is 3 and met is 1: enough when PREV_CONDITION is 0,
// while any other value demands all 3. With none found the condition holds.
bool Technology::IsSatisfyPrevTech() const {
  const TechnologyRow* row = TableItem();
  if (row == nullptr) return false;
  int32_t count = 0;
  int32_t met = 0;
  if (Technology* previous = TechPrevious()) {
    count = 1;
    if (previous->IsActivate()) met = 1;
  }
  for (int32_t i = 0; i < MAX_SELECTIVE; ++i) {
    if (Technology* selective = GetSelectiveResearch(i)) {
      ++count;
      if (selective->IsActivate()) ++met;
    }
  }
  if (count == 0) return true;
  return met >= (row->PREV_CONDITION != 0 ? count : 1);
}

bool Technology::IsResearchable() const { return IsSatisfyModuleLevel() && IsSatisfyLabKey() && IsSatisfyPrevTech(); }

int64_t Technology::GetResearchResource(EResourceType type) const {
  const TechnologyRow* row = TableItem();
  int64_t amount = 0;
  if (row != nullptr) {
    switch (type) {
      case EResourceType::mineral: amount = row->RESOURCES1; break;
      case EResourceType::metal: amount = row->RESOURCES2; break;
      case EResourceType::gas: amount = row->RESOURCES3; break;
      case EResourceType::silver: amount = row->RESOURCES4; break;
      default: amount = 0; break;
    }
  }
  // The bonus formula is a replaceable hook; while it is unset, the plain table amount is the
  // cost.
  const auto& formula = StateSeamsOf().CalculateResearchResource;
  return formula ? formula(type, amount) : amount;
}

bool Technology::SetResearching(bool flag) {
  // Flag and map change together, so an unchanged flag leaves both alone. The false result lets
  // callers tell that nothing happened.
  if (_isResearching == flag) return false;
  _isResearching = flag;
  if (_owner != nullptr) {
    if (flag) {
      _owner->Researchings[Id()] = this;
    } else {
      _owner->Researchings.erase(Id());
    }
  }
  return true;
}

namespace Target {

TechnologyData::~TechnologyData() { IAbilityContainerExtension::ClearCachedAbilityValue(this); }

void TechnologyData::Initialize() {
  // The map holds raw pointers to nodes that the rebuild below replaces, so it must be emptied
  // first.
  Researchings.clear();
  std::vector<std::unique_ptr<TechnologyRow>> rows;
  std::vector<std::unique_ptr<TechnologyViewRow>> viewRows;
  std::vector<const SkillTree::ITableRow*> rowViews;
  std::vector<const SkillTree::IViewTableRow*> viewRowViews;
  for (const auto entry : Table::Manager::skill_lab.dicData) {
    // Each row is allocated separately, so the pointers collected for the tree stay valid when the
    // vector grows and when it is moved into the member.
    rows.push_back(std::make_unique<TechnologyRow>(*entry.value));
    rowViews.push_back(rows.back().get());
  }
  for (const auto entry : Table::Manager::skill_lab_preview.dicData) {
    viewRows.push_back(std::make_unique<TechnologyViewRow>(*entry.value));
    viewRowViews.push_back(viewRows.back().get());
  }
  InitializeInternal(rowViews, viewRowViews);
  // The nodes of the old tree are gone; the old rows may go now too.
  _rows = std::move(rows);
  _viewRows = std::move(viewRows);
  for (const auto& technology : _skills) technology->SetOwner(this);
}

bool TechnologyData::UpdateBy(const std::shared_ptr<P::OwnedTechnologies>& source) {
  // A missing record leaves the research state as it is.
  if (!source) return false;
  IAbilityContainerExtension::ClearCachedAbilityValue(this);
  // Grades are noted before the groups are reset, so that only real changes are reported below. A
  // group going from 2 to 3 is reported, one that is reset and returns to 2 is not.
  std::map<int32_t, int32_t> before;
  for (const auto& group : _groups) {
    before[group->Id()] = group->Grade();
    group->SetActivate(nullptr);
  }
  if (source) {
    for (int32_t id : source->list) {
      auto technology = _skills.Get(id);
      // If two ids of the list share a group, the later one ends up as its activated technology.
      if (technology && technology->Group()) technology->Group()->SetActivate(technology.get());
    }
  }
  for (const auto& group : _groups) {
    if (!_isSetData || group->Grade() != before[group->Id()]) {
      ReportTriggerLevel(Zov::Text::Format("Tech:{0}", group->Id()), group->Grade());
    }
  }
  _isSetData = true;
  return true;
}

bool TechnologyData::UpdateBy(const std::shared_ptr<P::UpdateResearch>& source) {
  if (!source) return false;
  // Stored before the lookup, so the state is remembered even when the technology is unknown and
  // the call answers false.
  LastUpdateState = source->state;
  switch (source->state) {
    case P::UpdateResearch::State::Start: {
      auto technology = _skills.Get(source->techId);
      if (!technology) return false;
      technology->SetResearching(true);
      return true;
    }
    case P::UpdateResearch::State::Complete: {
      IAbilityContainerExtension::ClearCachedAbilityValue(this);
      auto technology = _skills.Get(source->techId);
      if (!technology) return false;
      // The mark is removed before the group advances; a destroy notice arriving later for the
      // same task then finds nothing to change and answers false.
      technology->SetResearching(false);
      if (technology->Group()) technology->Group()->SetActivate(technology.get());
      Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kResearchCompleteText));
      PlaySoundUI(kResearchCompleteSound);
      const TechnologyRow* row = technology->TableItem();
      ReportTriggerLevel(Zov::Text::Format("Tech:{0}", row->GROUP), row->GRADE);
      return true;
    }
    case P::UpdateResearch::State::Update:
      return true;
    default:
      return false;
  }
}

// Tasks of other kinds fail the cast and are ignored. Only the mark is removed here, whatever the
// reason for the ending; the grade advances through the other two records.
bool TechnologyData::UpdateBy(const std::shared_ptr<P::OnTaskDestroyNotify>& source) {
  if (!source || !source->taskData) return false;
  auto task = std::dynamic_pointer_cast<P::tech_researchTaskNet>(source->taskData);
  if (!task) return false;
  auto technology = _skills.Get(task->research_key);
  if (!technology) return false;
  return technology->SetResearching(false);
}

float TechnologyData::GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) {
  float sum = 0.0f;
  for (const auto& group : _groups) {
    Technology* active = group->Activate();
    if (active == nullptr || active->TableItem() == nullptr) continue;
    const TechnologyRow* row = active->TableItem();
    // One row counts per group: at grade 3 its VALUE is added alone, without those of grades 1 and
    // 2. Matching groups with 5 and 10 give 15.
    if (AbilityBaseMatches(row->ABILITY_KEY, key, type, target)) sum += row->VALUE;
  }
  return sum;
}

std::string TechnologyData::GetTriggerLevelTarget(int32_t groupId) { return Zov::Text::Format("Lab_{0}", groupId); }

}  // namespace Target
}  // namespace Zov::Data
