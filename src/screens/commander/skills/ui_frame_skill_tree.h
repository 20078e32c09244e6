/*
 * Splits the work over three frames that share no static state. The tree keeps its icons and
 * branches in visible lists with a pool beside each, and has fields for the preset key and
 * category. An icon holds its skill through a shared pointer together with a preset key, while a
 * branch keeps a reference to one icon, that of the requiring skill. Set takes the content and
 * Refresh takes no arguments, so a redraw has to work from what is already held or can be read
 * elsewhere.
 */
#pragma once
// The skills of one skill set and one category as a tree: one icon per skill
// group laid out in rows of up to five columns, and one branch from each
// skill to each skill it requires. Tapping an icon of the active set opens
// the learn popup. Guides find an icon by its skill group.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "platform/engine/math.h"

namespace Widgets {
// These types appear below only behind Ref, shared_ptr or a plain pointer, so a declaration is
// enough; code that uses their members includes their headers.
class Label;
class ScrollView;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class CommanderSkill;
}
namespace Zov::Table {
struct skill_commanderTableItem;
}
namespace Zov::Scene::Ui::Content {
class UiCommanderSkillIcon;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiFrameSkillTreeIcon : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameSkillTreeIcon";
  static constexpr int32_t ICON_RADIUS = 60;

  UiFrameSkillTreeIcon();
  UiFrameSkillTreeIcon(const UiFrameSkillTreeIcon& other);
  ~UiFrameSkillTreeIcon() override;

  Engine::Ref<UiCommanderSkillIcon> commanderskillIcon;
  Engine::Ref<Widgets::Label> labelSkillName;
  Engine::Ref<Widgets::Label> labelSkillPoint;

  int32_t GroupId() const;
  bool IsUnlock() const;
  // The vector is a copy, but its pointers are raw and keep no table row alive.
  std::vector<const Table::skill_commanderTableItem*> PreviousSkillItems() const;

  // The reference result lets calls be chained, as in Set(...).Refresh().
  UiFrameSkillTreeIcon& Set(const std::string& presetKey, const std::shared_ptr<Data::Target::CommanderSkill>& commanderSkill,
                            Engine::Vector3 iconLocalPosition);
  UiFrameSkillTreeIcon& Refresh();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // Null until assigned. Shared ownership keeps the skill alive for as long as the icon holds it.
  std::shared_ptr<Data::Target::CommanderSkill> _skill;
  std::string _presetKey;
};

class UiFrameSkillTreeBranch : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameSkillTreeBranch";
  UiFrameSkillTreeBranch() = default;
  // Copies the base only, so a clone starts without the widget and icon references and needs its
  // own Set.
  UiFrameSkillTreeBranch(const UiFrameSkillTreeBranch& other) : UiFrame(other) {}

  // A line from the requiring skill's icon to the required one's rim.
  UiFrameSkillTreeBranch& Set(const Engine::Ref<UiFrameSkillTreeIcon>& nextIcon,
                              const Engine::Ref<UiFrameSkillTreeIcon>& currentIcon);
  void Refresh();
  void SetBranchColor(bool isUnlock);
  Engine::Ref<UiFrameSkillTreeIcon> NextIcon() const { return _nextIcon; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::Widget> _thisWidget;
  // Only the requiring end has a field; the required icon passed to Set has none.
  Engine::Ref<UiFrameSkillTreeIcon> _nextIcon;
};

class UiFrameSkillTree : public Vantel::Framework::UI::UiFrame,
                         public Scene::FindSceneObject::IFindSceneObject<Scene::FindSceneObject::FindTypes::SkillCommander> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiFrameSkillTree";
  static constexpr float ROW_OFFSET = -150.0f;

  UiFrameSkillTree();
  UiFrameSkillTree(const UiFrameSkillTree& other);
  ~UiFrameSkillTree() override;

  Engine::Ref<UiFrameSkillTreeBranch> uiframeSkillBranch;
  Engine::Ref<UiFrameSkillTreeIcon> uiframeSkillIcon;
  Engine::Ref<Widgets::ScrollView> uiscrollviewSkillList;
  Engine::Ref<Widgets::Widget> widgetIconRoot;

  static const std::vector<Engine::Vector3>& START_POSITION_BY_COLUMN();

  void Set(const std::string& presetKey, int32_t category);
  void Refresh();
  void AllPush();
  // Refers to the live list, so iterators taken from it do not survive a change that adds or
  // removes icons.
  const std::vector<Engine::Ref<UiFrameSkillTreeIcon>>& Icons() const { return _visibleSkillTreeIcon; }
  const std::vector<Engine::Ref<UiFrameSkillTreeBranch>>& Branches() const { return _visibleSkillTreeBranch; }

  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<UiFrameSkillTreeIcon>> _visibleSkillTreeIcon;
  std::vector<Engine::Ref<UiFrameSkillTreeIcon>> _poolSkillTreeIcon;
  std::vector<Engine::Ref<UiFrameSkillTreeBranch>> _visibleSkillTreeBranch;
  std::vector<Engine::Ref<UiFrameSkillTreeBranch>> _poolSkillTreeBranch;
  std::string _currentPresetKey;
  int32_t _currentCategory = 10;
};

}  // namespace Zov::Scene::Ui::Content::Commander
