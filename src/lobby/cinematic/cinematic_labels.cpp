/*
 * Runs the cinematic's texts and the interface pieces that follow objects in the scene.
 * LabelTyping plays its segments in turn: Next starts a Typing coroutine, which moves characters
 * from a shared queue to the label and calls Next when the queue is empty, while Finish cuts in
 * and writes out what is left of the queue. UiChildFill refits its children whenever their list
 * changes. TutorialCinematic3dUi projects a scene point from the main camera to the UI camera
 * every frame, with both cameras handed down by the root's Awake.
 */
#include "lobby/cinematic/cinematic_labels.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/typing_segments.h"
#include "data/tables/to_localize.h"
#include "platform/engine/camera.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/ui_rect.h"

namespace Zov::Scene::TutorialCinematic {

namespace {
void CinematicLabelTypingDataOf(LabelTyping& typing, const Engine::TemplateValue& value,
                                const Engine::TemplateResolver& resolver) {
  // Collected aside and then put in place of the old list, so reading the field again replaces the
  // segments and doesn't append to them.
  std::vector<TypingData> segments;
  for (const auto& segment : Zov::Scene::Ui::TypingSegmentsOf(value, resolver)) {
    segments.push_back(TypingData{segment.textKey, segment.seconds});
  }
  typing._typingData = std::move(segments);
}
}  // namespace

void RegisterCinematicLabelTypes() {
  // A local static is initialized once, on the first call, so every constructor can call this
  // function and the types are still registered a single time.
  static const bool registered = [] {
    using Engine::TemplateTypes;
    TemplateTypes::Register<LabelLocalize>(LabelLocalize::FullName).Field("_localizeKey", &LabelLocalize::_localizeKey);
    TemplateTypes::Register<LabelTyping>(LabelTyping::FullName).Custom("_typingData", &CinematicLabelTypingDataOf);
    TemplateTypes::Register<LabelTypingRoot>(LabelTypingRoot::FullName)
        .Field("_labelTyping", &LabelTypingRoot::_labelTyping);
    TemplateTypes::Register<UiChildFill>(UiChildFill::FullName);
    TemplateTypes::Register<TutorialCinematic3dUi>(TutorialCinematic3dUi::FullName)
        .Field("_pivotHud", &TutorialCinematic3dUi::_pivotHud)
        .Field("_uiRoot", &TutorialCinematic3dUi::_uiRoot)
        .Field("_offset", &TutorialCinematic3dUi::_offset)
        .Field("_followOnVisible", &TutorialCinematic3dUi::_followOnVisible)
        .Field("_viewportProjectionValue", &TutorialCinematic3dUi::_viewportProjectionValue)
        .Field("_mainCamera", &TutorialCinematic3dUi::_mainCamera)
        .Field("_3dUiCamera", &TutorialCinematic3dUi::_3dUiCamera);
    TemplateTypes::Register<TutorialCinematic3dUiRoot>(TutorialCinematic3dUiRoot::FullName)
        .Field("_mainCamera", &TutorialCinematic3dUiRoot::_mainCamera)
        .Field("_3dUiCamera", &TutorialCinematic3dUiRoot::_3dUiCamera);
    return true;
  }();
  (void)registered;
}

namespace {
// The text's characters, each a whole UTF-8 sequence (a stray byte is one).
std::deque<std::string> CinematicLabelCharacters(const std::string& text) {
  std::deque<std::string> characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
    // four. A lead of 0xE3 shifted by 4 is 0xE, so three bytes stay together and the label never
    // shows part of a character.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is taken as far as it goes, so i ends exactly at
    // the size.
    if (i + length > text.size()) length = text.size() - i;
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}
}  // namespace

// ---- LabelLocalize ----

LabelLocalize::LabelLocalize() { RegisterCinematicLabelTypes(); }

void LabelLocalize::Awake() {
  auto label = GetComponent<Widgets::Label>();
  // Key 0 means no key and leaves the label's text as it is.
  if (label && _localizeKey != 0) label->text(Zov::Extension::ToLocalize(_localizeKey));
}

// ---- LabelTyping ----

LabelTyping::LabelTyping() { RegisterCinematicLabelTypes(); }

void LabelTyping::Awake() {
  _characters.clear();
  IsTypingFinish = false;
  _isStart = false;
}

Engine::Ref<Widgets::Label> LabelTyping::Label() {
  // Looked up once, and a failed lookup is remembered too: a label added later isn't found. Before
  // the component has a scene object the search is put off, not used up.
  if (!_labelLooked && sceneObject()) {
    _labelLooked = true;
    _label = GetComponent<Widgets::Label>();
  }
  return _label;
}

void LabelTyping::OnTypingStart() {
  _index = 0;
  // Set before Next, since Finish ignores a label that was never started.
  _isStart = true;
  Next();
}

void LabelTyping::Next() {
  if (typingRoutine.IsValid()) StopCoroutine(typingRoutine);
  typingRoutine = {};
  // Past the last segment, or with no segments at all, nothing is started.
  if (_index < 0 || _index >= static_cast<int32_t>(_typingData.size())) return;
  const TypingData data = _typingData[static_cast<size_t>(_index)];
  // Advanced before the coroutine starts, because Typing may run to its end inside StartCoroutine
  // and then compares _index to see whether another segment follows.
  ++_index;
  // An empty segment ends inside StartCoroutine and starts the next one,
  // whose routine is then the running one.
  auto started = StartCoroutine(Typing(data));
  if (!typingRoutine.IsValid()) typingRoutine = started;
}

// Completes the current segment only: with "He" shown and l, l, o queued, the label reads "Hello".
// Stopping the routine first keeps it from going on to the next segment. A second call finds the
// queue empty and leaves the text the same.
void LabelTyping::Finish() {
  if (!_isStart) return;
  if (typingRoutine.IsValid()) StopCoroutine(typingRoutine);
  typingRoutine = {};
  if (auto label = Label()) {
    std::string text = label->text();
    for (const auto& character : _characters) text += character;
    label->text(text);
  }
  _characters.clear();
  IsTypingFinish = true;
}

// The segment is taken by value, so it lives in the coroutine's frame; a reference to the local in
// Next would dangle after the first wait.
Engine::Routine LabelTyping::Typing(TypingData data) {
  // The queue is a member, not a local, so that Finish can reach the characters still to come.
  _characters = CinematicLabelCharacters(Zov::Extension::ToLocalize(data.TextKey));
  auto label = Label();
  if (!label) co_return;
  label->text("");
  // A Duration of 1 second over 5 characters gives 0.2 seconds each. An empty text skips the
  // division and the loop below.
  const double perCharacter = _characters.empty() ? 0.0 : data.Duration / static_cast<double>(_characters.size());
  double elapsed = 0.0;
  size_t shown = 0;
  std::string text;
  while (!_characters.empty()) {
    bool changed = false;
    // Character n, counted from 0, comes once elapsed exceeds n times the share. At 0.2 each, the
    // first comes on the first frame with time elapsed, and the fifth just after 0.8. The inner
    // loop catches up after a long frame: at 0.5 seconds three characters are out.
    while (!_characters.empty() && elapsed > perCharacter * static_cast<double>(shown)) {
      text += _characters.front();
      _characters.pop_front();
      ++shown;
      changed = true;
    }
    // The label changes only when a character comes.
    if (changed) label->text(text);
    elapsed += Engine::FrameLoop::Main().Time().deltaTime;
    co_await Engine::WaitForNextFrame();
  }
  // Not stopped from inside: the next segment starts beside this ending one.
  typingRoutine = {};
  // Reached one frame after the last character, so the next segment clears the label without
  // waiting for the rest of Duration.
  if (static_cast<int32_t>(_typingData.size()) > _index) Next();
  IsTypingFinish = true;
}

// ---- LabelTypingRoot ----

LabelTypingRoot::LabelTypingRoot() { RegisterCinematicLabelTypes(); }

void LabelTypingRoot::OnTypingStart() {
  if (_labelTyping) _labelTyping->OnTypingStart();
}

void LabelTypingRoot::Finish() {
  if (_labelTyping) _labelTyping->Finish();
}

void LabelTypingRoot::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_labelTyping);
}

// ---- UiChildFill ----

UiChildFill::UiChildFill() { RegisterCinematicLabelTypes(); }

void UiChildFill::Start() { Fill(); }

void UiChildFill::LateUpdate() {
  std::vector<int64_t> children;
  for (int i = 0; i < transform()->childCount(); ++i) {
    if (auto child = transform()->GetChild(i)) children.push_back(child->GetInstanceID());
  }
  // The IDs are compared in order, so an added, removed, replaced or reordered child triggers a
  // refit, and an unchanged list costs only the comparison.
  if (children != _children) Fill();
}

void UiChildFill::Fill() {
  _children.clear();
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto child = transform()->GetChild(i);
    if (!child) continue;
    // Recorded even for a child without a UiRect, and with the same null check as in LateUpdate.
    // If the two lists were built differently they would never match, and Fill would run every
    // frame.
    _children.push_back(child->GetInstanceID());
    // Anchored to this object with all four offsets at 0, so the child's edges follow this
    // object's edges.
    if (auto rect = child->GetComponent<Widgets::UiRect>()) rect->SetAnchor(sceneObject(), 0, 0, 0, 0);
  }
}

// ---- TutorialCinematic3dUi ----

TutorialCinematic3dUi::TutorialCinematic3dUi() { RegisterCinematicLabelTypes(); }

TutorialCinematic3dUi::TutorialCinematic3dUi(const TutorialCinematic3dUi& other)
    : Engine::Component(other),
      _pivotHud(other._pivotHud),
      _uiRoot(other._uiRoot),
      _offset(other._offset),
      _followOnVisible(other._followOnVisible),
      _viewportProjectionValue(other._viewportProjectionValue),
      _mainCamera(other._mainCamera),
      _3dUiCamera(other._3dUiCamera) {}

void TutorialCinematic3dUi::SetCamera(const Engine::Ref<Engine::Camera>& mainCamera,
                                      const Engine::Ref<Engine::Camera>& uiCamera) {
  // Replaces both cameras, also when an argument is null; Update then does nothing until both are
  // present.
  _mainCamera = mainCamera;
  _3dUiCamera = uiCamera;
}

void TutorialCinematic3dUi::Update() {
  if (!_pivotHud || !_uiRoot || !_mainCamera || !_3dUiCamera) return;
  const auto at = _pivotHud->position();
  const Engine::Vector3 v =
      _mainCamera->WorldToViewportPoint(Engine::Vector3{at.x + _offset.x, at.y + _offset.y, at.z + _offset.z});
  // Without _followOnVisible the UI is always shown. Otherwise the point must lie strictly inside
  // the viewport and, for a perspective camera, in front of it, because a point behind can still
  // project to x and y between 0 and 1.
  const bool visible = !_followOnVisible || ((v.z > 0.0f || _mainCamera->orthographic) && v.x > 0.0f && v.x < 1.0f &&
                                             v.y > 0.0f && v.y < 1.0f);
  _uiRoot->sceneObject()->SetActive(visible);
  if (visible) {
    // The same viewport x and y put the UI at the same place on screen through the other camera.
    // Only the depth is scaled: a distance of 10 with a factor of 0.5 becomes 5. A hidden UI isn't
    // moved and keeps its last position.
    _uiRoot->position(_3dUiCamera->ViewportToWorldPoint(Engine::Vector3{v.x, v.y, _viewportProjectionValue * v.z}));
  }
}

void TutorialCinematic3dUi::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_pivotHud);
  v(_uiRoot);
  v(_mainCamera);
  v(_3dUiCamera);
}

// ---- TutorialCinematic3dUiRoot ----

TutorialCinematic3dUiRoot::TutorialCinematic3dUiRoot() { RegisterCinematicLabelTypes(); }

void TutorialCinematic3dUiRoot::Awake() {
  // Overrides any cameras the children were given in the scene. It runs once, so a child added
  // later needs its own SetCamera call.
  for (const auto& ui : GetComponentsInChildren<TutorialCinematic3dUi>(false)) ui->SetCamera(_mainCamera, _3dUiCamera);
}

void TutorialCinematic3dUiRoot::VisitReferences(Engine::ReferenceVisitor& v) {
  Engine::Component::VisitReferences(v);
  v(_mainCamera);
  v(_3dUiCamera);
}

}  // namespace Zov::Scene::TutorialCinematic
