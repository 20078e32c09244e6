/*
 * Draws the skill tree of one set and category. Set returns the old icons and lines to their
 * pools, places an icon for each filled cell of the preview rows, and then joins skills to the
 * ones they require; lines come second because they are measured between placed icons. Refresh
 * updates texts and colours in place. A tapped icon opens the learning popup for its skill group,
 * and FindSceneObject finds a shown icon by that group's number.
 */
#include "screens/commander/skills/ui_frame_skill_tree.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/number/number.h"
#include "core/ui/ui_frame_extension.h"
#include "core/util/text/string_format.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/widget.h"
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using TreeIcon = UiFrameSkillTreeIcon;
using TreeBranch = UiFrameSkillTreeBranch;
using Tree = UiFrameSkillTree;
using TreeState = Data::Target::CommanderSkillState;

// The branch registers no fields because it finds its widget and its icon at run time. The tree is
// also registered as a class that answers FindSceneObject.
const bool kSkillTreeTypes = [] {
  using Base = Vantel::Framework::UI::UiFrame;
  Engine::TemplateTypes::Register<TreeIcon>(TreeIcon::FullName)
      .Inherits<Base>()
      .Field("commanderskillIcon", &TreeIcon::commanderskillIcon)
      .Field("labelSkillName", &TreeIcon::labelSkillName)
      .Field("labelSkillPoint", &TreeIcon::labelSkillPoint);
  Engine::TemplateTypes::Register<TreeBranch>(TreeBranch::FullName).Inherits<Base>();
  Engine::TemplateTypes::Register<Tree>(Tree::FullName)
      .Inherits<Base>()
      .Field("uiframeSkillBranch", &Tree::uiframeSkillBranch)
      .Field("uiframeSkillIcon", &Tree::uiframeSkillIcon)
      .Field("uiscrollviewSkillList", &Tree::uiscrollviewSkillList)
      .Field("widgetIconRoot", &Tree::widgetIconRoot);
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Tree>();
  return true;
}();

// A frame from its stack, or a new copy of its template, under the parent.
template <class TFrame>
Engine::Ref<TFrame> TreeTake(std::vector<Engine::Ref<TFrame>>& pool, const Engine::Ref<TFrame>& prototype,
                             const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<TFrame> frame;
  // Empty references left in the pool are dropped on the way to a live frame.
  while (!pool.empty() && !frame) {
    frame = pool.back();
    pool.pop_back();
  }
  if (!frame && prototype) frame = Engine::Instantiate(prototype).template As<TFrame>();
  // With an empty pool and no template the result is an empty reference, which callers have to
  // test.
  if (!frame) return frame;
  // A pooled frame still has its last placement, and a branch its last rotation, so the transform
  // is reset before the frame is handed out.
  frame->transform()->SetParent(parent, false);
  frame->transform()->localPosition(Engine::Vector3(0, 0, 0));
  frame->transform()->localRotation(Engine::Quaternion::identity());
  frame->transform()->localScale(Engine::Vector3(1, 1, 1));
  DevKit_::UI_::HandOutOwnClone(frame);
  return frame;

}

}  // namespace

// ---- an icon ----

TreeIcon::UiFrameSkillTreeIcon() { (void)kSkillTreeTypes; }
// The set key and the skill are not copied; a new clone stays without a skill until Set.
TreeIcon::UiFrameSkillTreeIcon(const UiFrameSkillTreeIcon& other)
    : UiFrame(other), commanderskillIcon(other.commanderskillIcon), labelSkillName(other.labelSkillName),
      labelSkillPoint(other.labelSkillPoint) {}
TreeIcon::~UiFrameSkillTreeIcon() = default;

void TreeIcon::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(commanderskillIcon), v(labelSkillName), v(labelSkillPoint);
}

void TreeIcon::Awake() {
  UiFrame::Awake();
  Engine::Ref<TreeIcon> self(this);
  if (auto button = GetComponent<DevKit_::Button_::ElementButton>()) {
    button->onClick.Set([self] {
      // Only the active set's skills are learned from the tree.
      if (!self || self->_presetKey != Data::Manager::Commander::ActivatedSkillPresetKey()) return;
      // An empty cell has no skill to learn: the pooled popup would show its last one.
      if (!self->_skill) return;
      if (auto popup = UI_::OpenPopUp<UiPopupCommanderLearnSkill>(false, true)) popup->SetContent(self->GroupId());
    });
  }
}

// 0 stands for a cell without a skill.
int32_t TreeIcon::GroupId() const { return _skill ? _skill->Group() : 0; }
// Every state but Lock counts, so a skill that can be learned but has not been is unlocked too.
bool TreeIcon::IsUnlock() const { return _skill && _skill->SkillState() != TreeState::Lock; }
std::vector<const Table::skill_commanderTableItem*> TreeIcon::PreviousSkillItems() const {
  return _skill ? _skill->PreviousSkillItems() : std::vector<const Table::skill_commanderTableItem*>{};
}

// Points a new or pooled icon at a cell. The position is local to the icon's parent, and the
// redraw at the end replaces what the icon showed before.
TreeIcon& TreeIcon::Set(const std::string& presetKey, const std::shared_ptr<Data::Target::CommanderSkill>& commanderSkill,
                        Engine::Vector3 iconLocalPosition) {
  _presetKey = presetKey;
  _skill = commanderSkill;
  transform()->localPosition(iconLocalPosition);
  return Refresh();
}

TreeIcon& TreeIcon::Refresh() {
  const auto* item = _skill ? _skill->SkillItem() : nullptr;
  if (!item) {
    // A pooled icon on a cell whose group has no skill must not keep the
    // skill it last showed.
    Extension::SetText(labelSkillName, std::string());
    Extension::SetText(labelSkillPoint, std::string());
    if (commanderskillIcon) commanderskillIcon->SetIcon(nullptr, false, UiCommanderSkillIcon::IconState::Disable);
    return *this;
  }
  Extension::SetText(labelSkillName, Zov::Extension::ToLocalize(item->NAME_));
  const TreeState state = _skill->SkillState();
  // A learned skill of grade 3 with a maximum of 5 reads "3 / 5". In any other state it reads "0 /
  // 5" in red, whatever grade the item row has.
  Extension::SetText(labelSkillPoint, state == TreeState::Learn
                                          ? Zov::Text::Format("{0} / [11ffe6]{1}[-]", item->GRADE, _skill->MaxGrade())
                                          : Zov::Text::Format("[ff0000]0 / {0}[-]", _skill->MaxGrade()));
  if (commanderskillIcon) {
    // Only Lock dims the icon; a skill open for learning looks enabled although its count is still
    // 0.
    commanderskillIcon->SetIcon(item, false, state == TreeState::Lock ? UiCommanderSkillIcon::IconState::Disable
                                                                      : UiCommanderSkillIcon::IconState::Enable);
  }
  return *this;
}

// ---- a branch ----

void TreeBranch::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Both are set at run time by Set, not by the template.
  v(_thisWidget), v(_nextIcon);
}

// Draws the line between a skill (nextIcon) and one it requires (currentIcon). Both icons must
// already be in place under the same parent, since their local positions are compared directly.
TreeBranch& TreeBranch::Set(const Engine::Ref<TreeIcon>& nextIcon, const Engine::Ref<TreeIcon>& currentIcon) {
  _nextIcon = nextIcon;
  if (!_thisWidget) _thisWidget = GetComponent<Widgets::Widget>();
  // With either icon absent the branch keeps its old placement and colour.
  if (!nextIcon || !currentIcon) return *this;
  const Engine::Vector3 from = nextIcon->transform()->localPosition();
  const Engine::Vector3 to = currentIcon->transform()->localPosition();
  const float dx = to.x - from.x, dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Two icons at the same spot give a zero direction instead of a division by zero.
  const float ux = length > 0 ? dx / length : 0.0f, uy = length > 0 ? dy / length : 0.0f;
  transform()->SetParent(currentIcon->transform()->parent(), false);
  transform()->localPosition(Engine::Vector3(0, 0, 0));
  transform()->localRotation(Engine::Quaternion::identity());
  transform()->localScale(Engine::Vector3(1, 1, 1));
  const float radius = static_cast<float>(TreeIcon::ICON_RADIUS);
  // The line starts at the rim of nextIcon, not at its centre. Taking one radius off at each end
  // makes it stop at the other rim: centres 200 apart with a radius of 40 would give a height of
  // 120.
  transform()->localPosition(Engine::Vector3(from.x + ux * radius, from.y + uy * radius, from.z));
  if (_thisWidget) _thisWidget->height(Zov::Number::RoundToInt32(length - 2.0f * radius));
  // The widget's vertical axis points from the requiring icon to the required one.
  const float degrees = std::atan2(-ux, uy) * 180.0f / 3.14159265f;
  transform()->localRotation(Engine::Quaternion::Euler(0, 0, degrees));
  Refresh();
  return *this;
}

// The colour follows the requiring skill, not the required one: the line lights up once nextIcon
// is unlocked.
void TreeBranch::Refresh() { SetBranchColor(_nextIcon && _nextIcon->IsUnlock()); }

void TreeBranch::SetBranchColor(bool isUnlock) {
  if (!_thisWidget) _thisWidget = GetComponent<Widgets::Widget>();
  if (_thisWidget) {
    // White leaves the sprite's own colours; the grey is 94 of 255 in each channel.
    _thisWidget->color = isUnlock ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.36862746f, 0.36862746f, 0.36862746f, 1);
  }
}

// ---- the tree ----

const std::vector<Engine::Vector3>& Tree::START_POSITION_BY_COLUMN() {
  // Columns are 129 apart, and the second and fourth sit 75 lower than the others. Set adds the
  // row's offset to these heights.
  static const std::vector<Engine::Vector3> kColumns = {
      {-259, -150, 0}, {-130, -225, 0}, {-1, -150, 0}, {128, -225, 0}, {257, -150, 0}};
  return kColumns;
}

Tree::UiFrameSkillTree() = default;
// The visible lists and pools are not copied, so a copy does not park or reuse the clones of its
// source.
Tree::UiFrameSkillTree(const UiFrameSkillTree& other)
    : UiFrame(other), uiframeSkillBranch(other.uiframeSkillBranch), uiframeSkillIcon(other.uiframeSkillIcon),
      uiscrollviewSkillList(other.uiscrollviewSkillList), widgetIconRoot(other.widgetIconRoot) {}
Tree::~UiFrameSkillTree() = default;

void Tree::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeSkillBranch), v(uiframeSkillIcon), v(uiscrollviewSkillList), v(widgetIconRoot);
  // Parked frames are visited as well as visible ones, since the pools hold on to them for reuse.
  for (auto& i : _visibleSkillTreeIcon) v(i);
  for (auto& i : _poolSkillTreeIcon) v(i);
  for (auto& b : _visibleSkillTreeBranch) v(b);
  for (auto& b : _poolSkillTreeBranch) v(b);
}

void Tree::Awake() {
  UiFrame::Awake();
  // Both templates are hidden; the icons and lines on show are clones of them.
  if (uiframeSkillBranch) uiframeSkillBranch->sceneObject()->SetActive(false);
  if (uiframeSkillIcon) uiframeSkillIcon->sceneObject()->SetActive(false);
}

void Tree::OnDestroy() {
  AllPush();
  UiFrame::OnDestroy();
}

// Moves the visible frames to the pools. TreeTake draws from the back, so a frame may come back in
// a quite different cell, which is why Set on icons and branches overwrites their earlier content.
void Tree::AllPush() {
  while (!_visibleSkillTreeIcon.empty()) {
    auto icon = _visibleSkillTreeIcon.front();
    DevKit_::UI_::ParkOwnClone(icon);
    _poolSkillTreeIcon.push_back(icon);
    _visibleSkillTreeIcon.erase(_visibleSkillTreeIcon.begin());
  }
  while (!_visibleSkillTreeBranch.empty()) {
    auto branch = _visibleSkillTreeBranch.front();
    DevKit_::UI_::ParkOwnClone(branch);
    _poolSkillTreeBranch.push_back(branch);

    _visibleSkillTreeBranch.erase(_visibleSkillTreeBranch.begin());
  }
}

void Tree::Set(const std::string& presetKey, int32_t category) {
  _currentPresetKey = presetKey;
  _currentCategory = category;
  const auto preset = Data::Manager::Commander::GetSkillPreset(presetKey);
  // Without a preset the list is empty, yet the layout is still drawn, with icons that have no
  // skill.
  const auto skills = preset ? preset->GetSkillsByCategory(category) : std::vector<std::shared_ptr<Data::Target::CommanderSkill>>{};
  const auto rows = Table::Manager::skill_lab_preview.GetItemsByCategory(category);
  // Parking first lets the same frames be reused below instead of cloning new ones.
  AllPush();
  const auto root = widgetIconRoot ? widgetIconRoot->transform() : transform();
  const int32_t firstKey = rows.empty() || !rows.front() ? 0 : rows.front()->KEY;
  float y = 0;
  int previousCount = 0;
  for (const auto* row : rows) {
    if (!row) continue;
    const auto& groups = row->GroupIds();
    int count = 0;
    // -1 marks an empty cell.
    for (int32_t g : groups) count += g != -1 ? 1 : 0;
    // Together with the next step, rows are two offsets apart, but one when a row of two follows a
    // longer row. Icon counts of 3, 2, 3 give y of 0, 1 and 3 times ROW_OFFSET; counts of 3, 3
    // give 0 and 2. The first row stays at 0 because previousCount is 0 and its key is firstKey.
    if (previousCount != 0 && (previousCount == 2 || count != 2)) y += ROW_OFFSET;
    if (row->KEY != firstKey) y += ROW_OFFSET;
    previousCount = count;
    // Cells beyond the known columns are ignored.
    for (size_t c = 0; c < groups.size() && c < START_POSITION_BY_COLUMN().size(); ++c) {
      const int32_t g = groups[c];
      if (g == -1) continue;
      std::shared_ptr<Data::Target::CommanderSkill> skill;
      // The first skill whose item belongs to the cell's group is taken. If none does, skill stays
      // null and the icon shows an empty cell.
      for (const auto& s : skills) {
        const auto* item = s ? s->SkillItem() : nullptr;
        if (item && item->GROUP == g) {
          skill = s;
          break;
        }
      }
      auto icon = TreeTake(_poolSkillTreeIcon, uiframeSkillIcon, root);
      if (!icon) continue;
      _visibleSkillTreeIcon.push_back(icon);
      const Engine::Vector3 column = START_POSITION_BY_COLUMN()[c];
      icon->Set(presetKey, skill, Engine::Vector3(column.x, column.y + y, column.z));
    }
  }
  // A second pass, because a required skill may sit in a row placed later than the one that needs
  // it.
  for (const auto& next : std::vector<Engine::Ref<TreeIcon>>(_visibleSkillTreeIcon)) {
    if (!next) continue;
    for (const auto* previous : next->PreviousSkillItems()) {
      // An entry of the same group would join the icon to itself.
      if (!previous || previous->GROUP == next->GroupId()) continue;
      Engine::Ref<TreeIcon> current;
      for (const auto& icon : _visibleSkillTreeIcon) {
        if (icon && icon->GroupId() == previous->GROUP) {
          current = icon;
          break;
        }
      }
      // A required skill that has no icon in this tree gets no line.
      if (!current) continue;
      auto branch = TreeTake(_poolSkillTreeBranch, uiframeSkillBranch, root);
      if (!branch) continue;
      _visibleSkillTreeBranch.push_back(branch);
      branch->Set(next, current);
      // Beneath the icons.
      branch->transform()->SetAsFirstSibling();
    }
  }
  // Comes after the frames are placed and the lines moved beneath the icons, so the depths are
  // worked out on the final order.
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(root);
  // A new set or category starts from the reset scroll position; Refresh leaves the scroll where
  // the player had it.
  if (uiscrollviewSkillList) uiscrollviewSkillList->ResetPosition();
}

// Works on the frames of the last Set: nothing is taken, moved or parked, so it does not pick up a
// changed layout.
void Tree::Refresh() {
  for (auto& icon : _visibleSkillTreeIcon) {
    if (icon) icon->Refresh();
  }
  for (auto& branch : _visibleSkillTreeBranch) {
    if (branch) branch->Refresh();
  }
}

// Ignores the first argument and reads the second as a group number. An inactive tree finds
// nothing.
Engine::Ref<Engine::SceneObject> Tree::FindSceneObject(const std::string&, const std::string& id) {
  if (!sceneObject()->activeInHierarchy()) return {};
  int32_t group = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), group);
  // The whole text has to be a number that fits 32 bits: "1203" is accepted, while "12a", an empty
  // id and an overflowing one give an empty result.
  if (error != std::errc() || end != id.data() + id.size()) return {};
  // Parked icons are not searched, since they may still refer to a skill from an earlier layout.
  for (const auto& icon : _visibleSkillTreeIcon) {
    if (icon && icon->GroupId() == group) return icon->sceneObject();
  }
  return {};
}

}  // namespace Zov::Scene::Ui::Content::Commander
