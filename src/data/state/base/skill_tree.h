#pragma once
// A skill tree built once from table rows: categories (the tabs), groups
// inside a category (one node the player raises grade by grade) and skills
// inside a group (one per grade). Groups link to the groups their first grade
// requires, which gives each category its roots; view rows lay a category's
// groups out in display lines.
//
// The tree is generic over its three node classes: a feature derives typed
// skill, group and category classes and a tree over them, and feeds it its
// own rows. After building only the activated skill of each group changes.
//
// Ownership: the tree's containers own the nodes; the links between nodes
// (skill to group, group to category, requirements, lines) are plain
// pointers into them, valid while the tree holds its nodes. Main thread only.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/pool/container.h"

namespace Zov::Data::SkillTree {

// One skill row of a feature's table.
class ITableRow {
 public:
  virtual ~ITableRow() = default;
  // Unique across the table.
  virtual int32_t Id() const = 0;
  // The skill ids the skill requires (zero entries left out).
  virtual const std::vector<int32_t>& Previous() const = 0;
  // 0: the row is not part of any tree.
  virtual int32_t GroupId() const = 0;
  // 1 for the first grade.
  virtual int32_t Grade() const = 0;
  virtual int32_t Category() const = 0;
};

// One display line of a category.
class IViewTableRow {
 public:
  virtual ~IViewTableRow() = default;
  virtual int32_t Order() const = 0;
  virtual int32_t Category() const = 0;
  // Group ids in display order: 0 no entry, -1 an empty place.
  virtual const std::vector<int32_t>& GroupIds() const = 0;
};

class IGroup;
class ICategory;

class ISkill : public IContainerItem<int32_t> {
 public:
  virtual int32_t Id() const = 0;
  virtual const ITableRow* TableItem() const = 0;
  virtual IGroup* Group() const = 0;
  virtual ICategory* Category() const = 0;
};

class IGroup : public IContainerItem<int32_t> {
 public:
  virtual int32_t Id() const = 0;
  virtual int32_t Grade() const = 0;
  virtual const ITableRow* TableItem() const = 0;
  virtual ICategory* Category() const = 0;
  virtual ISkill* First() const = 0;
  virtual const std::vector<std::shared_ptr<ISkill>>& Skills() const = 0;
  virtual const std::vector<IGroup*>& Prev() const = 0;
  virtual const std::vector<IGroup*>& Next() const = 0;
  // `group` requires this group.
  virtual void Attach(IGroup* group) = 0;
  // This group requires `group`.
  virtual void OnAttach(IGroup* group) = 0;
};

class ICategory : public IContainerItem<int32_t> {
 public:
  virtual const ITableRow* TableItem() const = 0;
};

class Group;
class Category;

class Skill : public ISkill {
 public:
  int32_t Id() const override { return _tableItem ? _tableItem->Id() : 0; }
  const ITableRow* TableItem() const override { return _tableItem; }
  IGroup* Group() const override { return _group; }
  // The group's category; null without a group.
  ICategory* Category() const override;
  int32_t key() const override { return Id(); }
  // Run once the whole tree is built: a derived skill caches its typed row
  // and group here.
  virtual void OnDataInitialized() = 0;

  void Initialize(const ITableRow* row) { _tableItem = row; }
  void OnAddGroup(IGroup* group) { _group = group; }

 private:
  const ITableRow* _tableItem = nullptr;
  IGroup* _group = nullptr;
};

class Group : public IGroup {
 public:
  int32_t Id() const override { return _id; }
  // The activated skill's grade; 0 when none is activated.
  int32_t Grade() const override;
  // The first skill's row (the lowest grade after building); null without skills.
  const ITableRow* TableItem() const override;
  ICategory* Category() const override { return _category; }
  ISkill* First() const override { return _skills.empty() ? nullptr : _skills.front().get(); }
  const std::vector<std::shared_ptr<ISkill>>& Skills() const override { return _skills; }
  const std::vector<IGroup*>& Prev() const override { return _prev; }
  const std::vector<IGroup*>& Next() const override { return _next; }
  void Attach(IGroup* group) override { _next.push_back(group); }
  void OnAttach(IGroup* group) override { _prev.push_back(group); }
  int32_t key() const override { return _id; }
  virtual void OnDataInitialized() = 0;
  // Makes `skill` the activated one (null: none); not checked against the group.
  virtual void SetActivate(ISkill* skill) { _activate = skill; }

  ISkill* Activate() const { return _activate; }
  int32_t MaxGrade() const { return static_cast<int32_t>(_skills.size()); }
  // The skill at grade clamped to 1 .. MaxGrade; null without skills.
  ISkill* GetSkillByGrade(int32_t grade) const;

  void Initialize(int32_t id) { _id = id; }
  void OnAddCategory(ICategory* category) { _category = category; }
  // Appends a skill whose row belongs to this group; others are ignored.
  void Add(const std::shared_ptr<ISkill>& skill);
  // Orders the skills by ascending grade (stable).
  void Build();

 private:
  int32_t _id = 0;
  ICategory* _category = nullptr;
  ISkill* _activate = nullptr;
  std::vector<std::shared_ptr<ISkill>> _skills;
  std::vector<IGroup*> _prev;
  std::vector<IGroup*> _next;
};

// One display line; a null group is an empty place.
struct Line {
  int32_t Order = 0;
  std::vector<IGroup*> Groups;
};

class Category : public ICategory {
 public:
  using SkillContainer = Zov::Container<int32_t, ISkill>;
  using GroupContainer = Zov::Container<int32_t, IGroup>;

  int32_t Id() const { return _id; }
  int32_t key() const override { return _id; }
  // The first group's row; null without groups.
  const ITableRow* TableItem() const override;
  virtual void OnDataInitialized() = 0;

  int32_t TotalSkillCount() const { return _skills.Count(); }
  int32_t ActivateSkillCount() const;
  // ActivateSkillCount / TotalSkillCount; not a number without skills.
  float ActivatePercentage() const;

  const SkillContainer::ReadOnly& Skills() const { return _skills.AsReadOnly(); }
  const GroupContainer::ReadOnly& Groups() const { return _groups.AsReadOnly(); }
  const GroupContainer::ReadOnly& Roots() const { return _roots.AsReadOnly(); }
  const std::vector<Line>& Lines() const { return _lines; }

  void Initialize(int32_t id) { _id = id; }
  // Adds a group whose first row names this category, and its skills; any
  // other group (null, without skills, of another category) is ignored.
  void Add(const std::shared_ptr<IGroup>& group);
  // Links, roots and display lines from all view rows.
  void Build(const std::vector<const IViewTableRow*>& viewRows);

 private:
  int32_t _id = 0;
  SkillContainer _skills;
  GroupContainer _groups;
  GroupContainer _roots;
  std::vector<Line> _lines;
};

// The tree. TSkill, TGroup and TCategory derive from Skill, Group and
// Category and are default-constructible.
template <class TSkill, class TGroup, class TCategory>
class Data {
  static_assert(std::is_base_of_v<Skill, TSkill> && std::is_base_of_v<Group, TGroup> &&
                std::is_base_of_v<Category, TCategory>);

 public:
  using SkillContainer = Zov::Container<int32_t, TSkill>;
  using GroupContainer = Zov::Container<int32_t, TGroup>;
  using CategoryContainer = Zov::Container<int32_t, TCategory>;

  virtual ~Data() = default;
  // A derived tree reads its tables and calls InitializeInternal.
  virtual void Initialize() {}

  // In insertion order; categories sorted by id after building.
  const typename CategoryContainer::ReadOnly& Categories() const { return _categories.AsReadOnly(); }
  const typename GroupContainer::ReadOnly& Groups() const { return _groups.AsReadOnly(); }
  const typename SkillContainer::ReadOnly& Skills() const { return _skills.AsReadOnly(); }

 protected:
  // Builds the whole tree from empty containers. The rows must outlive it.
  void InitializeInternal(const std::vector<const ITableRow*>& rows, const std::vector<const IViewTableRow*>& viewRows) {
    _categories.Clear();
    _groups.Clear();
    _skills.Clear();

    for (const ITableRow* row : rows) {
      if (row == nullptr || row->GroupId() == 0) continue;
      auto skill = std::make_shared<TSkill>();
      skill->Initialize(row);
      _skills.Add(skill);
      auto group = _groups.Get(row->GroupId());
      if (!group) {
        group = std::make_shared<TGroup>();
        group->Initialize(row->GroupId());
        _groups.Add(group);
      }
      group->Add(skill);
      skill->OnAddGroup(group.get());
    }

    for (const auto& group : _groups) {
      group->Build();
      const ITableRow* first = group->TableItem();
      if (first == nullptr) continue;
      auto category = _categories.Get(first->Category());
      if (!category) {
        category = std::make_shared<TCategory>();
        category->Initialize(first->Category());
        _categories.Add(category);
      }
      category->Add(group);
      group->OnAddCategory(category.get());
    }

    for (const auto& category : _categories) category->Build(viewRows);

    for (const auto& skill : _skills) skill->OnDataInitialized();
    for (const auto& group : _groups) group->OnDataInitialized();
    for (const auto& category : _categories) category->OnDataInitialized();

    _categories.Sort([](const std::shared_ptr<TCategory>& a, const std::shared_ptr<TCategory>& b) {
      return a->Id() < b->Id();
    });
  }

  CategoryContainer _categories;
  GroupContainer _groups;
  SkillContainer _skills;
};

}  // namespace Zov::Data::SkillTree
