/*
 * Sorts a group's skills by grade, gathers groups into categories, and there turns skill
 * requirements into group links, roots and display lines. Order matters: a group needs its skills
 * added and sorted before it joins a category, because its first skill's row then speaks for the
 * whole group. A category is built last, once, since building only appends to its links, roots and
 * lines. Activation counts are worked out on each call from the groups' current grades.
 */
#include "data/state/base/skill_tree.h"

#include <algorithm>
#include <limits>

#include "core/number/number.h"

namespace Zov::Data::SkillTree {

ICategory* Skill::Category() const { return _group ? _group->Category() : nullptr; }

int32_t Group::Grade() const {
  if (_activate == nullptr || _activate->TableItem() == nullptr) return 0;
  return _activate->TableItem()->Grade();
}

const ITableRow* Group::TableItem() const {
  ISkill* first = First();
  return first ? first->TableItem() : nullptr;
}

ISkill* Group::GetSkillByGrade(int32_t grade) const {
  if (_skills.empty()) return nullptr;
  // Grade is used as a position, not matched against the rows: with three skills, 0 gives the
  // first and 7 the third. The empty check above keeps the upper bound at 1 or more, as clamp
  // needs.
  const int32_t clamped = std::clamp(grade, 1, MaxGrade());
  return _skills[static_cast<size_t>(clamped - 1)].get();
}

void Group::Add(const std::shared_ptr<ISkill>& skill) {
  if (!skill || skill->TableItem() == nullptr || skill->TableItem()->GroupId() != _id) return;
  _skills.push_back(skill);
}

void Group::Build() {
  // The comparison reads rows unchecked; Add lets in no skill without one.
  std::stable_sort(_skills.begin(), _skills.end(),
                   [](const std::shared_ptr<ISkill>& a, const std::shared_ptr<ISkill>& b) {
                     return a->TableItem()->Grade() < b->TableItem()->Grade();
                   });
}

const ITableRow* Category::TableItem() const {
  auto first = _groups.Count() > 0 ? _groups[0] : nullptr;
  return first ? first->TableItem() : nullptr;
}

int32_t Category::ActivateSkillCount() const {
  // Grades come from the tables: summed in 64 bits, held to the count's range.
  int64_t sum = 0;
  // An activated grade stands for that many skills: groups at grades 3 and 0 give 3.
  for (const auto& group : _groups) sum = Zov::Number::Add(sum, group->Grade());
  return Zov::Number::ClampTo<int32_t>(sum);
}

float Category::ActivatePercentage() const {
  const int32_t total = TotalSkillCount();
  if (total == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(ActivateSkillCount()) / static_cast<float>(total);
}

void Category::Add(const std::shared_ptr<IGroup>& group) {
  if (!group || group->First() == nullptr || group->First()->TableItem() == nullptr) return;
  if (group->First()->TableItem()->Category() != _id) return;
  _groups.Add(group);
  // Copied once, so a skill that joins the group later is missing from the category's total.
  for (const auto& skill : group->Skills()) _skills.Add(skill);
}

void Category::Build(const std::vector<const IViewTableRow*>& viewRows) {
  // Links from the requirements of each group's first grade, within this category.
  for (const auto& group : _groups) {
    const ITableRow* row = group->TableItem();
    if (row == nullptr) continue;
    for (int32_t id : row->Previous()) {
      if (id == 0) continue;
      auto required = _skills.Get(id);
      if (!required || required->Group() == nullptr || required->Group() == group.get()) continue;
      required->Group()->Attach(group.get());
      group->OnAttach(required->Group());
    }
  }

  // Needs a pass of its own: a later group's requirements must not be pending when roots are
  // picked.
  for (const auto& group : _groups) {
    if (group->Prev().empty()) _roots.Add(group);
  }

  std::vector<const IViewTableRow*> own;
  for (const IViewTableRow* view : viewRows) {
    if (view != nullptr && view->Category() == _id) own.push_back(view);
  }
  std::stable_sort(own.begin(), own.end(),
                   [](const IViewTableRow* a, const IViewTableRow* b) { return a->Order() < b->Order(); });
  for (const IViewTableRow* view : own) {
    Line line;
    line.Order = view->Order();
    for (int32_t id : view->GroupIds()) {
      if (id == 0) continue;
      if (id == -1) {
        line.Groups.push_back(nullptr);
        continue;
      }
      auto group = _groups.Get(id);
      // An id with no group here also leaves an empty place: 5, 0, -1 gives two places, the second
      // empty.
      line.Groups.push_back(group.get());
    }
    _lines.push_back(std::move(line));
  }
}

}  // namespace Zov::Data::SkillTree
