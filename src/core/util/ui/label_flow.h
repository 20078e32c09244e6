#pragma once
// A text ticker: turns a label into a text that runs to the left through the
// label's box without end, a second copy following `WGap` behind the first,
// at `ScrollSpeed` units a second. The ticker object clips to the label's box
// (from its left edge, 1.2 times its height) and holds the copy (leading)
// and the source label. Initialize must run before its first frame.
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/label.h"

class LabelFlow : public Engine::Component {
 public:
  struct LabelFlowItem {
    Engine::Ref<Widgets::Label> Label;
    Engine::Ref<Widgets::Widget> Widget;
    Engine::Ref<Engine::Transform> ItemTransform;
    Engine::Ref<Engine::SceneObject> ItemSceneObject;
  };

  LabelFlow() = default;
  LabelFlow(const LabelFlow& other) : Engine::Component(other), ScrollSpeed(other.ScrollSpeed), WGap(other.WGap) {}

  float ScrollSpeed = 30.0f;
  float WGap = 5.0f;
  Widgets::Pivot OriPivot = Widgets::Pivot::Center;

  void Initialize(const Engine::Ref<Widgets::Label>& sourceUILabel);
  // Lays the two copies out again and restarts.
  void Refresh();
  // Gives the source label back and destroys the ticker with its copy.
  void Clear();
  // The leading copy back at the start.
  void ResetPosition();
  // Makes `Child` a child of `Parent` at local zero, no rotation, scale one.
  static void SetParent(const Engine::Ref<Engine::Transform>& Parent, const Engine::Ref<Engine::Transform>& Child);
  static void SetParent(const Engine::Ref<Engine::SceneObject>& Parent, const Engine::Ref<Engine::SceneObject>& Child);

  const std::vector<LabelFlowItem>& labelItems() const { return _labelItems; }
  int leading() const { return _firstLabel; }
  int trailing() const { return _secondLabel; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override { _isActive = false; }

 private:
  std::vector<LabelFlowItem> _labelItems;
  int _fWidth = 0;
  bool _isActive = true;
  float _fTime = 0.0f;
  int _firstLabel = 0;
  int _secondLabel = 1;
};
