#pragma once
// The UI variable list of a template: components that code and data reach by
// a variable name (see ui_helper.h) instead of by a path. A fixed variable
// carries its value with the template (a text id, a shortcut group id).
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace DevKit_::UI_ {

class UIVariable {
 public:
  // A component of an object of the template.
  Engine::Ref<Engine::Component> Component;
  // The number a fixed variable applies; not read otherwise.
  std::string Value;
  // Whether the authoring window shows the path folded.
  bool IsPahtFold = false;

  // The helper's variable name of the component; empty without one.
  std::string GetVariableName() const;
  bool IsFixed() const;
};

// A variable as text, for copying out of the authoring window.
struct UIVariableTextCopy {
  std::string VariableName;
  std::string TypeName;
  std::vector<std::string> Paths;
  std::vector<Engine::Ref<Engine::Component>> Components;
  bool IsFixed = false;
};

// The data asset of one template: its root and its variables.
class AssetUIVariable {
 public:
  Engine::Ref<Engine::SceneObject> RootSceneObject;

  std::vector<UIVariable>& UiVariables() { return _uiVariables; }
  const std::vector<UIVariable>& UiVariables() const { return _uiVariables; }

  // Fixed variables first, then the others; each group by variable name in
  // the display order of texts (letters compared without case first, then
  // lower case before upper case), equal names keeping their order.
  void Sort();

 private:
  std::vector<UIVariable> _uiVariables;
};

}  // namespace DevKit_::UI_
