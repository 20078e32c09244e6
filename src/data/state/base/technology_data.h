#pragma once
// Technology research: the laboratory's research tree (rows of skill_lab,
// laid out by skill_lab_preview), which groups are researched to which grade,
// which technologies are being researched, and the bonuses of the researched
// ones as an ability container.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/task_records.h"
#include "data/state/ability_container.h"
#include "data/state/base/skill_tree.h"
#include "data/state/target_data.h"
#include "data/tables/skill_tables.h"

namespace Zov::Data {

namespace Target {
class TechnologyData;
}

// A skill_lab row as a tree row. It is a copy, so the tree stays valid when
// the tables are reloaded.
class TechnologyRow : public Table::skill_labTableItem, public SkillTree::ITableRow {
 public:
  explicit TechnologyRow(const Table::skill_labTableItem& row);
  int32_t Id() const override { return KEY; }
  // PREVIOUS1 to PREVIOUS5 without the zeros, in column order.
  const std::vector<int32_t>& Previous() const override { return Table::skill_labTableItem::Previous(); }
  int32_t GroupId() const override { return GROUP; }
  int32_t Grade() const override { return GRADE; }
  int32_t Category() const override { return CATEGORY; }
};

// "Lv.{grade} {localised name}" of a research: how the research screens and
// the research's end-of-task notice name it.
std::string ResearchFullName(const Table::skill_labTableItem& row);

// A skill_lab_preview row as a view row (all five groups, zeros included).
class TechnologyViewRow : public SkillTree::IViewTableRow {
 public:
  explicit TechnologyViewRow(const Table::skill_lab_previewTableItem& row);
  // All five groups, zeros included.
  int32_t Order() const override { return _order; }
  int32_t Category() const override { return _category; }
  const std::vector<int32_t>& GroupIds() const override { return _groupIds; }

 private:
  int32_t _order = 0;
  int32_t _category = 0;
  std::vector<int32_t> _groupIds;
};

class Technology;

class TechnologyGroup : public SkillTree::Group {
 public:
  enum class State : int32_t { Lock = 0, Researchable = 1, Researching = 2, Complete = 3 };

  const TechnologyRow* TableItem() const override;
  Technology* Activate() const { return _activate; }
  // Its first technology in grade order, or null.
  Technology* FirstTechnology() const { return _skills.empty() ? nullptr : _skills.front(); }
  // In grade order.
  const std::vector<Technology*>& Technologies() const { return _skills; }
  Technology* GetSkillByGrade(int32_t grade) const;
  // The next grade while below the maximum, else null.
  Technology* ResearchTarget() const;
  State state() const;

  // "{_DESC1} {value}{_DESC2}" for a grade (0: the first row and the value 0).
  std::string GetDesc(int32_t grade) const;
  std::string CurrentDesc() const { return GetDesc(Grade()); }
  std::string NextDesc() const { return GetDesc(Grade() + 1); }

  void SetActivate(SkillTree::ISkill* skill) override;
  void OnDataInitialized() override;

 private:
  Technology* _activate = nullptr;
  std::vector<Technology*> _skills;
};

// One technology: one grade of a research group.
class Technology : public SkillTree::Skill {
 public:
  // The selective prerequisites, PREVIOUS2 to PREVIOUS5.
  static constexpr int32_t MAX_SELECTIVE = 4;

  const TechnologyRow* TableItem() const override;
  TechnologyGroup* Group() const override;
  bool IsResearching() const { return _isResearching; }

  // "Lv.{grade} {localised name}".
  std::string FullName() const;
  // The group has reached this technology's grade.
  bool IsActivate() const;

  bool HasConditionModuleLevel() const;
  // The station's laboratory is at least at LEVEL (no laboratory: level 0).
  bool IsSatisfyModuleLevel() const;
  Technology* TechLabKey() const;
  bool HasConditionLabKey() const { return TechLabKey() != nullptr; }
  bool IsSatisfyLabKey() const;
  // The technology of PREVIOUS1, or null.
  Technology* TechPrevious() const;
  // Index 0 to 3: PREVIOUS2 to PREVIOUS5; 0 for any other index.
  int32_t GetSelectiveResearchId(int32_t index) const;
  Technology* GetSelectiveResearch(int32_t index) const;
  bool HasSelectiveCondition(int32_t index) const { return GetSelectiveResearchId(index) != 0; }
  bool IsSatisfyPrevTech() const;
  bool IsResearchable() const;
  // The research cost of a resource (mineral, metal, gas, silver; else 0)
  // after the cost bonuses.
  int64_t GetResearchResource(EResourceType type) const;

  // Marks or unmarks the technology; a change adds it to or removes it from
  // the tree's Researchings. Answers whether the mark changed.
  bool SetResearching(bool flag);

  void OnDataInitialized() override;
  void SetOwner(Target::TechnologyData* owner) { _owner = owner; }

 private:
  Technology* Find(int32_t id) const;

  Target::TechnologyData* _owner = nullptr;
  bool _isResearching = false;
};

class TechnologyCategory : public SkillTree::Category {
 public:
  const TechnologyRow* TableItem() const override;
  void OnDataInitialized() override {}
};

namespace Target {

namespace P = Zov::Data::Source::Packet;

class TechnologyData : public SkillTree::Data<Technology, TechnologyGroup, TechnologyCategory>,
                       public TargetOf<P::OwnedTechnologies, P::UpdateResearch, P::OnTaskDestroyNotify>,
                       public IAbilityContainer {
 public:
  static constexpr const char* FullName = "Zov.Data.Target.TechnologyData";

  TechnologyData() = default;
  TechnologyData(const TechnologyData&) = delete;
  TechnologyData& operator=(const TechnologyData&) = delete;
  ~TechnologyData() override;

  // Builds the tree from every row of skill_lab and skill_lab_preview, in
  // table order, with nothing activated.
  void Initialize() override;

  // The whole research state: the groups' grades, and level facts for the
  // groups that changed (all of them the first time).
  bool UpdateBy(const std::shared_ptr<P::OwnedTechnologies>& source) override;
  bool UpdateBy(const std::shared_ptr<P::UpdateResearch>& source) override;
  // A research task that ended: the technology is no longer researched.
  bool UpdateBy(const std::shared_ptr<P::OnTaskDestroyNotify>& source) override;

  // The sum of the bonuses of each group's activated technology only.
  float GetAbilityValue(Ability::Key key, Ability::Type type, Ability::Target target) override;

  static std::string GetTriggerLevelTarget(int32_t groupId);

  // By technology id.
  std::map<int32_t, Technology*> Researchings;
  P::UpdateResearch::State LastUpdateState = P::UpdateResearch::State::None;

 private:
  std::vector<std::unique_ptr<TechnologyRow>> _rows;
  std::vector<std::unique_ptr<TechnologyViewRow>> _viewRows;
  bool _isSetData = false;
};

}  // namespace Target
}  // namespace Zov::Data
