#pragma once
// Types a fixed sequence of texts into a label, each spread evenly over its
// own duration, one after the other. Started and finished from outside (an
// animation or a control of the episode screen); unlike the episode popup's
// typing it counts time, not frames, and treats every character alike.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Label;
}

namespace Zov::Scene::Ui::Content::Episode {

struct TypingData {
  int32_t TextKey = 0;
  float Duration = 0.0f;  // seconds
};

class UiEpisodeTyping : public Engine::Component {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Episode.UiEpisodeTyping";
  UiEpisodeTyping() = default;
  UiEpisodeTyping(const UiEpisodeTyping& other);
  ~UiEpisodeTyping() override;

  Engine::Ref<Widgets::Label> _label;
  int32_t _episodGroupNumber = 0;
  std::vector<TypingData> _typingData;

  // Types from the first entry.
  void OnTypingStart();
  // Completes the current text at once; the next entry does not start.
  void Finish();
  // Types the next entry.
  void Next();

  bool IsTypingFinish() const { return _isTypingFinish; }
  void IsTypingFinish(bool value) { _isTypingFinish = value; }
  Engine::Ref<Widgets::Label> label();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  bool TypeStep();

  int32_t _index = 0;
  bool _isStart = false;
  bool _isTypingFinish = false;
  std::deque<std::string> _characters;
  std::string _shown;
  size_t _shownCount = 0;
  float _elapsed = 0.0f;
  float _timePerCharacter = 0.0f;
  std::shared_ptr<Rx::SerialDisposable> _typing = std::make_shared<Rx::SerialDisposable>();
};

// The characters of a UTF-8 text, one string each.
std::vector<std::string> SplitCharacters(const std::string& text);

}  // namespace Zov::Scene::Ui::Content::Episode
