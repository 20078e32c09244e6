#pragma once
// The X framework's tab row: tab buttons copied from a hidden template, laid
// out side by side, one drawn active by its sprite name and label colour, and
// a change event after every selection. A tab's click reaches its group
// through the template: the tab's wired click calls carry the tab itself, so
// a call "OnClickTab" on the group's object selects it.
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "ui/kit/x/xui_component.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets

class XUITabButton : public XUIComponent {
 public:
  XUITabButton() = default;
  XUITabButton(const XUITabButton& other) = default;

  Engine::Ref<Widgets::Sprite> sprite;
  Engine::Ref<Widgets::Label> label;
  Engine::Ref<Widgets::Sprite> img_on;
  // Code listeners run without an argument; wired calls get this tab.
  XUIEvent<> onClick;
  std::string button_name;

  void Init(const std::string& sprite_name, const std::string& label_text);
  // The toolkit's click.
  void OnClick();
  void ResetPosition(Engine::Vector3 position, int _width);
  void SetState(const std::string& sprite_name, Engine::Color label_col, bool isOn);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class XUITabGroup : public XUIComponent {
 public:
  XUITabGroup() = default;
  XUITabGroup(const XUITabGroup& other) = default;

  Engine::Ref<Widgets::Widget> target_widget;
  std::vector<std::string> tab_names;
  std::string tab_on_name;
  std::string tab_off_name;
  Engine::Color label_on_color = Engine::Color::white();
  Engine::Color label_off_color = Engine::Color::white();
  float width = 0;
  // The gap between tabs, taken off every tab's width.
  float pivot = 0;
  // True: every tab keeps the template's width; false: the tabs share `width`.
  bool tab_size_fix = true;
  Engine::Ref<XUITabButton> sample;
  XUIEvent<> OnChange;
  Engine::Ref<Engine::Transform> buttons;
  std::vector<Engine::Ref<XUITabButton>> tab_list;
  int cur_index = 0;

  // A tab of a new name; none for a name already there.
  Engine::Ref<XUITabButton> AddTab(const std::string& _new_string);
  Engine::Ref<XUITabButton> AddTabLabel(const std::string& _new_string);
  Engine::Ref<XUITabButton> NewButton();
  void MakeTab();
  void Init();
  void Init(int index);
  void InitWithTabNames(const std::vector<int>& name_keys);
  void UpdateTabList();
  // An index below the tab count becomes active (a negative one: none);
  // OnChange runs in every case.
  void Set(int index);
  int GetActiveIndex() const { return cur_index; }
  void OnClickTab(Engine::Ref<XUITabButton> btn);
  void ResetPositions();
  void Refresh();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<XUITabButton> Append(const std::string& name);
  void HideSampleAndAdopt();
  // Creates the "buttons" holder when the group has none; true when it did.
  bool MakeButtonsHolder();
};
