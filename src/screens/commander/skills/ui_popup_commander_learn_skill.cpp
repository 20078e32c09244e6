/*
 * Shows one skill of the activated set and sends the request that learns its next grades.
 * SetContent picks the skill by group and collects the keys of the group's rows in grade order;
 * Refresh fills the labels for the skill's state and ends with Reposition, which shows the fitting
 * blocks and stacks them. The learn buttons take their keys from the same ordered array. After a
 * request only a toast is shown: the repaint comes from the skill list event bound in
 * InitializePage. For a locked skill, the prerequisite list supplies its rows to a scroll view
 * through two callbacks.
 */
#include "screens/commander/skills/ui_popup_commander_learn_skill.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/commander/commander_targets.h"
#include "data/store/categories/commander.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/widgets/icons/ui_icon_commander_skill.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using PreviousItem = UiFramePreviousSkillItem;
using PreviousList = UiFramePreviousSkillList;
using Learn = UiPopupCommanderLearnSkill;
using State = Data::Target::CommanderSkillState;
using Row = Table::skill_commanderTableItem;
using Zov::Extension::ToLocalize;

// Makes the registered name from the member's own name, so the two cannot differ. Renaming a
// member therefore also renames the field a template refers to.
#define ZOV_LEARN_FIELD(Type, name) .Field(#name, &Type::name)
// Registration happens while this constant is initialised, before any of the types is looked up by
// name at run time; the value itself is of no interest.
const bool kLearnSkillTypes = [] {
  Engine::TemplateTypes::Register<PreviousItem>(PreviousItem::FullName)
      ZOV_LEARN_FIELD(PreviousItem, labelPreviousDescription) ZOV_LEARN_FIELD(PreviousItem, spritePreviousSkillIcon);
  Engine::TemplateTypes::Register<PreviousList>(PreviousList::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      ZOV_LEARN_FIELD(PreviousList, labelCondition) ZOV_LEARN_FIELD(PreviousList, scrollviewitemPreviousSkill);
  Engine::TemplateTypes::Register<Learn>(Learn::FullName)
      .Inherits<PopupContent>()
      ZOV_LEARN_FIELD(Learn, spriteBg) ZOV_LEARN_FIELD(Learn, widgetContent) ZOV_LEARN_FIELD(Learn, labelPopupName)
      ZOV_LEARN_FIELD(Learn, buttonClose) ZOV_LEARN_FIELD(Learn, commanderskillIcon)
      ZOV_LEARN_FIELD(Learn, labelSkillPoint) ZOV_LEARN_FIELD(Learn, widgetSkillLearn)
      ZOV_LEARN_FIELD(Learn, labelCurrentLevel) ZOV_LEARN_FIELD(Learn, labelCurrentDescription)
      ZOV_LEARN_FIELD(Learn, labelNextLevel) ZOV_LEARN_FIELD(Learn, labelNextDescription)
      ZOV_LEARN_FIELD(Learn, widgetSkillMax) ZOV_LEARN_FIELD(Learn, labelMaxLevel)
      ZOV_LEARN_FIELD(Learn, labelMaxDescrpition) ZOV_LEARN_FIELD(Learn, widgetBottomLearn)
      ZOV_LEARN_FIELD(Learn, buttonLearn) ZOV_LEARN_FIELD(Learn, labelLearnButton)
      ZOV_LEARN_FIELD(Learn, buttonAchieveMax) ZOV_LEARN_FIELD(Learn, labelAchieveMaxButton)
      ZOV_LEARN_FIELD(Learn, widgetBottomMaxLevel) ZOV_LEARN_FIELD(Learn, labelMaxLevelDescription)
      ZOV_LEARN_FIELD(Learn, uiframePreviousSkillList) ZOV_LEARN_FIELD(Learn, widgetBottomConfirm)
      ZOV_LEARN_FIELD(Learn, buttonConfirm) ZOV_LEARN_FIELD(Learn, labelConfirmButton);
  return true;
}();
#undef ZOV_LEARN_FIELD

// A widget that is not linked in the template is skipped, so callers need no test of their own.
template <class C>
void LearnShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The row's effect in a colour, with the run and cool-down of an active skill.
std::string LearnEffect(const Row& row, const char* colour) {
  // The colour has to be a complete opening tag such as [9BCCFFFF]. It is closed right after the
  // description, so the time lines added below keep the label's own colour.
  std::string text = std::string(colour) + row.Description() + "[-]";
  if (row.ACTIVE == 1) {
    // The active-skill table uses the same key as the main one. If it has no row for the key, the
    // text simply ends after the description.
    if (const auto* active = Table::Manager::skill_commander_active.GetItem(row.KEY)) {
      text += "\n" + active->DescriptionActiveTime() + "\n" + active->DescriptionCoolTime();
    }
  }
  return text;
}

std::string LearnLevel(int32_t grade) { return Zov::Text::Format("LEVEL {0}", grade); }

}  // namespace

// ---- a prerequisite ----

void PreviousItem::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelPreviousDescription), v(spritePreviousSkillIcon);
}

// Sets both the text and the icon on each call, because the scroll view may hand over a cell that
// showed another skill before.
void PreviousItem::Set(const Row& skillCommanderItem) {
  Extension::SetText(labelPreviousDescription, Zov::Text::Format(ToLocalize(103451), ToLocalize(skillCommanderItem.NAME_)));
  Extension::SetIconAbility(spritePreviousSkillIcon, skillCommanderItem);
}

// ---- the prerequisites ----

PreviousList::UiFramePreviousSkillList() { (void)kLearnSkillTypes; }
// Copies only the linked widgets. The scroll view, its initialised flag and the rows keep their
// defaults, so a copy finds and initialises its own scroll view instead of driving the one of its
// source.
PreviousList::UiFramePreviousSkillList(const UiFramePreviousSkillList& other)
    : UiFrame(other), IScrollViewController(other), labelCondition(other.labelCondition),
      scrollviewitemPreviousSkill(other.scrollviewitemPreviousSkill) {}
PreviousList::~UiFramePreviousSkillList() = default;

// Includes _scrollView, which is found at run time and is not a template field.
void PreviousList::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelCondition), v(scrollviewitemPreviousSkill), v(_scrollView);
}

void PreviousList::Awake() {
  UiFrame::Awake();
  Extension::SetLocalized(labelCondition, 103621);
  // This cell is the pattern for the rows, not a row itself, so it stays hidden.
  if (scrollviewitemPreviousSkill) scrollviewitemPreviousSkill->sceneObject()->SetActive(false);
}

// Finds the scroll view on first use and then keeps it. If none is found, the result is null and
// the next call searches again.
Engine::Ref<DevKit_::ScrollView_::ElementScrollView> PreviousList::scrollView() {
  if (!_scrollView) _scrollView = sceneObject()->GetComponentInChildren<DevKit_::ScrollView_::ElementScrollView>(true);
  // Initialize runs once per list and makes this object the controller whose two callbacks supply
  // the rows. It waits until a view has been found, so a failed search does not use up the one
  // chance.
  if (_scrollView && !_initialized) {
    _scrollView->Initialize(this);
    _initialized = true;
  }
  return _scrollView;
}

void PreviousList::Set(const Data::Target::CommanderSkill& commanderSkill) {
  // The rows have to be stored before the view is rebuilt, since the callbacks read their number
  // and content from this field.
  _previousSkillItems = commanderSkill.PreviousSkillItems();
  if (auto view = scrollView()) view->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
}

// Pushes the same pattern cell once for each row, so three prerequisites give three entries; their
// content follows in OnUpdateScrollViewInstance. Without a pattern cell the list stays empty.
void PreviousList::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemPreviousSkill) return;
  for (size_t i = 0; i < _previousSkillItems.size(); ++i) buildMeta.push_back(scrollviewitemPreviousSkill);
}

void PreviousList::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  // The index comes from the view, so it is checked against the current rows before it is used.
  if (index < 0 || index >= static_cast<int>(_previousSkillItems.size())) return;
  const auto* row = _previousSkillItems[static_cast<size_t>(index)];
  if (auto cell = item.As<PreviousItem>(); cell && row) cell->Set(*row);
}

// ---- the popup ----

Learn::UiPopupCommanderLearnSkill() = default;
// Copies the linked widgets and leaves out the current skill and its keys, so a copy shows no
// skill until SetContent is called. A widget field added to the class must be named here, or
// copies will have it empty.
Learn::UiPopupCommanderLearnSkill(const UiPopupCommanderLearnSkill& other)
    : PopupContent(other), spriteBg(other.spriteBg), widgetContent(other.widgetContent),
      labelPopupName(other.labelPopupName), buttonClose(other.buttonClose), commanderskillIcon(other.commanderskillIcon),
      labelSkillPoint(other.labelSkillPoint), widgetSkillLearn(other.widgetSkillLearn),
      labelCurrentLevel(other.labelCurrentLevel), labelCurrentDescription(other.labelCurrentDescription),
      labelNextLevel(other.labelNextLevel), labelNextDescription(other.labelNextDescription),
      widgetSkillMax(other.widgetSkillMax), labelMaxLevel(other.labelMaxLevel),
      labelMaxDescrpition(other.labelMaxDescrpition), widgetBottomLearn(other.widgetBottomLearn),
      buttonLearn(other.buttonLearn), labelLearnButton(other.labelLearnButton), buttonAchieveMax(other.buttonAchieveMax),
      labelAchieveMaxButton(other.labelAchieveMaxButton), widgetBottomMaxLevel(other.widgetBottomMaxLevel),
      labelMaxLevelDescription(other.labelMaxLevelDescription), uiframePreviousSkillList(other.uiframePreviousSkillList),
      widgetBottomConfirm(other.widgetBottomConfirm), buttonConfirm(other.buttonConfirm),
      labelConfirmButton(other.labelConfirmButton) {}
Learn::~UiPopupCommanderLearnSkill() = default;

// The skill and the key array are ordinary data and not engine references, so they are not passed
// on.
void Learn::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(spriteBg), v(widgetContent), v(labelPopupName), v(buttonClose), v(commanderskillIcon), v(labelSkillPoint),
      v(widgetSkillLearn), v(labelCurrentLevel), v(labelCurrentDescription), v(labelNextLevel),
      v(labelNextDescription), v(widgetSkillMax), v(labelMaxLevel), v(labelMaxDescrpition), v(widgetBottomLearn),
      v(buttonLearn), v(labelLearnButton), v(buttonAchieveMax), v(labelAchieveMaxButton), v(widgetBottomMaxLevel),
      v(labelMaxLevelDescription), v(uiframePreviousSkillList), v(widgetBottomConfirm), v(buttonConfirm),
      v(labelConfirmButton);
}

void Learn::InitializePage() {
  PopupContent::InitializePage();
  Engine::Ref<Learn> self(this);
  // Bound only between opening and closing, so a closed popup does not repaint. The handler
  // ignores the list it is given: Refresh reads the skill object that SetContent stored.
  EventHandlerExtensions::BindEvent<Data::Target::CommanderSkillList>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::CommanderSkillList>&) {
        if (self) self->Refresh();
      },
      EventBind::OpenAndClose);
  auto close = [self] {
    if (self) self->Close();
  };
  if (buttonClose) buttonClose->onClick.Set(close);
  if (buttonConfirm) buttonConfirm->onClick.Set(close);
  Extension::SetLocalized(labelConfirmButton, 101656);
  Extension::SetLocalized(labelLearnButton, 103213);
  Extension::SetLocalized(labelAchieveMaxButton, 103214);
  Extension::SetLocalized(labelMaxLevelDescription, 101964);
  if (buttonLearn) {
    buttonLearn->onClick.Set([self] {
      // False learns a single grade; the other button passes true and learns as many as points and
      // grades allow.
      if (self) self->OnClickLearn(false);
    });
  }
  if (buttonAchieveMax) {
    buttonAchieveMax->onClick.Set([self] {
      if (self) self->OnClickLearn(true);
    });
  }
}

// Grades count from 1 and array positions from 0, so a next grade of 3 gives index 2. Without a
// skill the result is -1, which nextSkillKey rejects.
int32_t Learn::nextSkillKeyIndex() const { return _currentSkill ? _currentSkill->NextGrade() - 1 : -1; }

// Zero stands for no next grade, so callers compare with 0 before using the key. With five keys,
// for example, index 4 is the last that gives a key and index 5 gives 0.
int32_t Learn::nextSkillKey() const {
  const int32_t index = nextSkillKeyIndex();
  return index >= 0 && index < static_cast<int32_t>(_skillKeys.size()) ? _skillKeys[static_cast<size_t>(index)] : 0;
}

void Learn::SetContent(int32_t groupId) {
  const auto preset = Data::Manager::Commander::ActivatedSkillPreset();
  // Only the activated set is searched. Without one the skill is null, and Refresh then returns
  // early and leaves the labels as they are.
  _currentSkill = preset ? preset->GetSkillByGroupId(groupId) : nullptr;
  std::vector<const Row*> rows;
  for (const auto& [key, row] : Table::Manager::skill_commander.dicData) {
    if (row && row->GROUP == groupId) rows.push_back(row);
  }
  // nextSkillKey looks a grade up by its position, so the order must be by grade and the grades of
  // a group must run from 1 without gaps. Rows of equal grade keep the order in which the table
  // gave them.
  std::stable_sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->GRADE < b->GRADE; });
  _skillKeys.clear();
  for (const auto* row : rows) _skillKeys.push_back(row->KEY);
  Refresh();
}

// Can be called at any time: without a skill or its row it changes nothing.
void Learn::Refresh() {
  if (!_currentSkill) return;
  const Row* item = _currentSkill->SkillItem();
  if (!item) return;
  Extension::SetText(labelPopupName, ToLocalize(item->NAME_));
  // The icon is drawn as enabled in every state, so a locked skill is told apart by the blocks
  // below and not by its icon.
  if (commanderskillIcon) commanderskillIcon->SetIcon(item, false, UiCommanderSkillIcon::IconState::Enable);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  const std::string effect = LearnEffect(*item, "[9BCCFFFF]");
  const State state = _currentSkill->SkillState();
  const bool isMax = _currentSkill->IsMaxGrade();
  if (state == State::Learn) {
    // For a learned skill the row is the grade reached: grade 3 of 5 reads 3 / 5, with the maximum
    // coloured.
    Extension::SetText(labelSkillPoint, Zov::Text::Format("{0} / [11ffe6]{1}[-]", item->GRADE, _currentSkill->MaxGrade()));
    if (isMax) {
      Extension::SetText(labelMaxLevel, LearnLevel(item->GRADE));
      Extension::SetText(labelMaxDescrpition, effect);
    } else {
      Extension::SetText(labelCurrentLevel, LearnLevel(item->GRADE));
      Extension::SetText(labelCurrentDescription, effect);
      const int32_t key = nextSkillKey();
      // When there is no further key, the next side falls back to level 0 and an empty description
      // rather than keeping old text.
      const Row* next = key != 0 ? Table::Manager::skill_commander.GetItem(key) : nullptr;
      Extension::SetText(labelNextLevel, LearnLevel(next ? next->GRADE : 0));
      Extension::SetText(labelNextDescription, next ? LearnEffect(*next, "[FF9900FF]") : std::string());
    }
  } else {
    // For a skill not learned yet the row stands for the grade to come. The current side reads
    // level 0 with a fixed text, and the row's grade and effect go to the next side; with a
    // maximum of 5 the points read 0 / 5.
    Extension::SetText(labelSkillPoint, Zov::Text::Format("0 / [11ffe6]{0}[-]", _currentSkill->MaxGrade()));
    Extension::SetText(labelCurrentLevel, LearnLevel(0));
    Extension::SetLocalized(labelCurrentDescription, 101158);
    Extension::SetText(labelNextLevel, LearnLevel(item->GRADE));
    Extension::SetText(labelNextDescription, effect);
  }
  // Only a locked skill fills the list; in the other states Reposition hides it, so old rows are
  // not seen. Reposition comes last because it measures the blocks filled above.
  if (state == State::Lock && uiframePreviousSkillList) uiframePreviousSkillList->Set(*_currentSkill);
  Reposition(state, isMax);
}

// A skill that can be learned shows the comparison and the learn buttons, one at its maximum shows
// the two maximum blocks, and a locked one shows the comparison, the prerequisites and the confirm
// button. The visibility is settled first, because the layout below counts only active children.
void Learn::Reposition(State skillState, bool isMaxGrade) {
  LearnShow(widgetSkillLearn, !isMaxGrade);
  LearnShow(widgetSkillMax, isMaxGrade);
  LearnShow(widgetBottomLearn, skillState != State::Lock && !isMaxGrade);
  LearnShow(widgetBottomMaxLevel, isMaxGrade);
  LearnShow(widgetBottomConfirm, skillState == State::Lock);
  LearnShow(uiframePreviousSkillList, skillState == State::Lock);
  if (!widgetContent) return;
  // The shown blocks stack downwards, centred on the content's origin.
  std::vector<std::pair<Engine::Ref<Engine::Transform>, int>> blocks;
  int total = 0;
  const auto content = widgetContent->transform();
  for (int i = 0; i < content->childCount(); ++i) {
    auto child = content->GetChild(i);
    // Looks at the direct children only and at their own active flag; hidden ones take no room and
    // leave no gap.
    if (!child || !child->sceneObject()->activeSelf()) continue;
    auto widget = child->sceneObject()->GetComponent<Widgets::Widget>();
    // A child without a widget counts as height 0: it is still placed, but moves nothing below it.
    const int height = widget ? widget->height() : 0;
    blocks.emplace_back(child, height);
    total += height;
  }
  // The positions are top edges. Heights of 100, 60 and 40 total 200, so the blocks start at 100,
  // 0 and -60 and the last one ends at -100. An odd total is rounded down when halved.
  int y = total / 2;
  for (const auto& [child, height] : blocks) {
    child->localPosition(Engine::Vector3(0, static_cast<float>(y), 0));
    y -= height;
  }
  // The background takes exactly the summed height, so any margin has to come from the blocks
  // themselves.
  if (spriteBg) spriteBg->height(total);
}

void Learn::OnClickLearn(bool toMax) {
  // A key other than 0 also proves that the index lies inside the array, which the loop below
  // relies on.
  if (!_currentSkill || _currentSkill->IsMaxGrade() || nextSkillKey() == 0) return;
  const auto preset = Data::Manager::Commander::ActivatedSkillPreset();
  // A missing set counts as no points, so it ends in the toast and not in a request.
  const int32_t remain = preset ? preset->RemainSkillPoint : 0;
  if (remain < 1) {
    UI::ShowToastMessage(ToLocalize(103608));
    return;
  }
  std::vector<int32_t> keys;
  const int32_t first = nextSkillKeyIndex();
  // Each grade is counted as one point. With 5 keys, next grade 3 and 2 points, first is 2 and
  // min(2, 3) gives 2 keys, for grades 3 and 4; with 9 points the count stops at the 3 grades
  // left.
  const int32_t count = toMax ? std::min(remain, static_cast<int32_t>(_skillKeys.size()) - first) : 1;
  // The keys go out in rising grade order, starting with the grade directly after the current one.
  for (int32_t i = 0; i < count; ++i) keys.push_back(_skillKeys[static_cast<size_t>(first + i)]);
  using Call = Net::Web::Protocol::CommanderSkillLearn;
  // Nothing is repainted and no point is deducted here; the popup waits for the skill list event
  // to show the new grade.
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this), std::make_shared<Call>(keys),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             if (call.IsSuccess()) UI::ShowToastMessage(ToLocalize(105864));
                           });
}

}  // namespace Zov::Scene::Ui::Content::Commander
