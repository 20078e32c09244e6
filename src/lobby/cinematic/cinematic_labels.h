#pragma once
// The small components the cinematic's authored objects carry: a label of a
// localised text, a label that types its texts out over set times, a widget
// container whose children fill it, and UI elements that follow a point of
// the 3D scene on screen. The scene's objects and authored events drive them.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Widgets {
class Label;
}

namespace Zov::Scene::TutorialCinematic {

// Makes the components known to the cinematic's templates.
void RegisterCinematicLabelTypes();

class LabelLocalize : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.LabelLocalize";
  LabelLocalize();
  LabelLocalize(const LabelLocalize& other) : Engine::Component(other), _localizeKey(other._localizeKey) {}
  int32_t _localizeKey = 0;

 protected:
  void Awake() override;
};

// One typed segment: the text and the seconds its whole text takes.
struct TypingData {
  int32_t TextKey = 0;
  float Duration = 0.0f;
};

class LabelTyping : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.LabelTyping";
  LabelTyping();
  LabelTyping(const LabelTyping& other) : Engine::Component(other), _typingData(other._typingData) {}

  // The segments in the order they are typed; templates give each as
  // "<text id> <seconds>".
  std::vector<TypingData> _typingData;
  // Set once a segment was fully shown or Finish was called; never cleared.
  bool IsTypingFinish = false;

  // Types every segment from the first.
  void OnTypingStart();
  // Starts the next segment.
  void Next();
  // Shows the rest of the current segment at once; nothing more is typed.
  void Finish();

 protected:
  void Awake() override;

 private:
  Engine::Routine Typing(TypingData data);
  Engine::Ref<Widgets::Label> Label();

  Engine::Ref<Widgets::Label> _label;
  bool _labelLooked = false;
  Engine::RoutineHandle typingRoutine;
  int32_t _index = 0;
  bool _isStart = false;
  // The characters (whole UTF-8 sequences) not shown yet.
  std::deque<std::string> _characters;
};

class LabelTypingRoot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.LabelTypingRoot";
  LabelTypingRoot();
  LabelTypingRoot(const LabelTypingRoot& other) : Engine::Component(other), _labelTyping(other._labelTyping) {}
  Engine::Ref<LabelTyping> _labelTyping;
  bool IsTypingFinish() const { return _labelTyping && _labelTyping->IsTypingFinish; }
  void OnTypingStart();
  void Finish();
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Every direct child with a widget rectangle covers this object exactly.
class UiChildFill : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.UiChildFill";
  UiChildFill();
  UiChildFill(const UiChildFill& other) : Engine::Component(other) {}

 protected:
  void Start() override;
  // Children are looked at once a frame; they are anchored again only when
  // the set of direct children changed.
  void LateUpdate() override;

 private:
  void Fill();
  std::vector<int64_t> _children;
};

class TutorialCinematic3dUi : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TutorialCinematic3dUi";
  TutorialCinematic3dUi();
  TutorialCinematic3dUi(const TutorialCinematic3dUi& other);

  Engine::Ref<Engine::Transform> _pivotHud;
  Engine::Ref<Engine::Transform> _uiRoot;
  Engine::Vector3 _offset{};
  bool _followOnVisible = true;
  float _viewportProjectionValue = 0.0f;
  Engine::Ref<Engine::Camera> _mainCamera;
  Engine::Ref<Engine::Camera> _3dUiCamera;

  void SetCamera(const Engine::Ref<Engine::Camera>& mainCamera, const Engine::Ref<Engine::Camera>& uiCamera);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;
};

class TutorialCinematic3dUiRoot : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.TutorialCinematic.TutorialCinematic3dUiRoot";
  TutorialCinematic3dUiRoot();
  TutorialCinematic3dUiRoot(const TutorialCinematic3dUiRoot& other)
      : Engine::Component(other), _mainCamera(other._mainCamera), _3dUiCamera(other._3dUiCamera) {}
  Engine::Ref<Engine::Camera> _mainCamera;
  Engine::Ref<Engine::Camera> _3dUiCamera;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::TutorialCinematic
