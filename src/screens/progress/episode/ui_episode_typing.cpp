/*
 * Types a list of localized texts into one label, character by character. OnTypingStart rewinds to
 * the first entry, Next loads an entry and subscribes to the frame updates, and TypeStep writes
 * the characters that are due and calls Next when an entry runs out. One serial disposable holds
 * the subscription, so setting a new one ends the one before. Finish writes the rest of the
 * current text and stops there.
 */
#include "screens/progress/episode/ui_episode_typing.h"

#include <utility>
#include <vector>

#include "core/ui/typing_segments.h"
#include "data/tables/to_localize.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"

namespace Zov::Scene::Ui::Content::Episode {

namespace {
const bool kTypingTypes = [] {
  Engine::TemplateTypes::Register<UiEpisodeTyping>(UiEpisodeTyping::FullName)
      .Field("_label", &UiEpisodeTyping::_label)
      .Field("_episodGroupNumber", &UiEpisodeTyping::_episodGroupNumber)
      .Custom("_typingData", [](UiEpisodeTyping& typing, const Engine::TemplateValue& value,
                                const Engine::TemplateResolver& resolver) {
        std::vector<TypingData> entries;
        for (const auto& segment : Zov::Scene::Ui::TypingSegmentsOf(value, resolver)) {
          entries.push_back(TypingData{segment.textKey, segment.seconds});
        }
        typing._typingData = std::move(entries);
      });
  return true;
}();
}  // namespace

std::vector<std::string> SplitCharacters(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 0x6, so two bytes; 0xED >> 4 is 0xE, so three.
    // A stray continuation byte counts as one, which keeps the loop moving.
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A character cut off at the end of the text is shortened to the bytes left.
    if (i + length > text.size()) length = text.size() - i;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// Copies the template data only. The copy gets its own _typing; a shared one would let either
// object stop the other's typing.
UiEpisodeTyping::UiEpisodeTyping(const UiEpisodeTyping& other)
    : Engine::Component(other),
      _label(other._label),
      _episodGroupNumber(other._episodGroupNumber),
      _typingData(other._typingData) {}

UiEpisodeTyping::~UiEpisodeTyping() = default;

void UiEpisodeTyping::OnDestroy() { _typing->Dispose(); }

Engine::Ref<Widgets::Label> UiEpisodeTyping::label() {
  (void)kTypingTypes;
  // A label set by the template wins; otherwise the one on the same object is looked up on first
  // use and kept.
  if (!_label) _label = sceneObject()->GetComponent<Widgets::Label>();
  return _label;
}

void UiEpisodeTyping::OnTypingStart() {
  // Without entries there is nothing to type.
  if (_typingData.empty()) return;
  _index = 0;
  _isStart = true;
  Next();
}

void UiEpisodeTyping::Next() {
  _typing->Set(Rx::Disposable());
  if (_index < 0 || _index >= static_cast<int32_t>(_typingData.size())) return;
  // _index moves on right away, so after Finish a call to Next goes on with the following entry.
  const TypingData entry = _typingData[_index++];
  _characters.clear();
  for (auto& c : SplitCharacters(Zov::Extension::ToLocalize(entry.TextKey))) _characters.push_back(std::move(c));
  auto text = label();
  if (!text) return;
  _shown.clear();
  _shownCount = 0;
  text->text(_shown);
  _elapsed = 0.0f;
  // Four characters over 2 seconds give 0.5 each: they appear once the elapsed time passes 0, 0.5,
  // 1.0 and 1.5. A frame that lands on 1.2 has written three.
  _timePerCharacter = _characters.empty() ? 0.0f : entry.Duration / static_cast<float>(_characters.size());
  // True means the text was empty and TypeStep has already moved on, perhaps subscribing for a
  // later entry; subscribing here as well would replace that.
  if (TypeStep()) return;
  Engine::Ref<UiEpisodeTyping> self(this);
  _typing->Set(Rx::EveryUpdate().Subscribe([self](const int64_t&) {
    if (!self) return;
    self->_elapsed += static_cast<float>(Engine::FrameLoop::Main().Time().deltaTime);
    self->TypeStep();
  }));
}

// One step of the entry being typed; true when the entry is done.
bool UiEpisodeTyping::TypeStep() {
  if (_characters.empty()) {
    _typing->Set(Rx::Disposable());
    if (_index < static_cast<int32_t>(_typingData.size())) Next();
    _isTypingFinish = true;
    return true;
  }
  // Behind the clock (a long frame), every character due is written at once.
  while (!_characters.empty() && _elapsed > _timePerCharacter * static_cast<float>(_shownCount)) {
    _shown += _characters.front();
    _characters.pop_front();
    ++_shownCount;
  }
  if (auto text = label()) text->text(_shown);
  return false;
}

void UiEpisodeTyping::Finish() {
  if (!_isStart) return;
  _typing->Set(Rx::Disposable());
  while (!_characters.empty()) {
    _shown += _characters.front();
    _characters.pop_front();
    ++_shownCount;
  }
  if (auto text = label()) text->text(_shown);
  _isTypingFinish = true;
}

void UiEpisodeTyping::VisitReferences(Engine::ReferenceVisitor& v) { v(_label); }

}  // namespace Zov::Scene::Ui::Content::Episode
