#pragma once
// The story episode popup: one scene of the tutorial_scene table, row after
// row as the player taps, each row a speaker's portrait, name and line with
// its voice. A line types out one character a frame (a colour tag goes out
// whole with the character after it); a tap on a line still typing shows it
// whole, the next tap shows the next row, and the tap after the last row, the
// skip button or the automatic close ends the episode: the End fact, the
// close, then the completion action.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "data/tables/row_ref.h"

namespace DevKit_::Button_ {
class ElementButton;
}
namespace Widgets {
class Label;
class Panel;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Effect::RenderTextureAtlas {
class RenderTextureAtlasImage;
}
namespace Zov::Table {
struct tutorial_sceneTableItem;
}

namespace Zov::Scene::Ui::Content::Episode {

class UiPopupEpisode : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Episode.UiPopupEpisode";
  static constexpr int32_t kTextSkip = 104564;
  UiPopupEpisode();
  UiPopupEpisode(const UiPopupEpisode& other);
  ~UiPopupEpisode() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonNext;
  // Element 0 moves; elements 1 and up are the slots it stands in.
  std::vector<Engine::Ref<Widgets::Widget>> widgetCharacterPosition;
  std::vector<Engine::Ref<Widgets::Widget>> widgetDecoPosition;
  std::vector<Engine::Ref<Widgets::Widget>> widgetNamePosition;
  Engine::Ref<Widgets::Sprite> spriteCharacter;
  Engine::Ref<Zov::Effect::RenderTextureAtlas::RenderTextureAtlasImage> renderimageCharacter;
  Engine::Ref<Widgets::Widget> widgetCharacter;
  Engine::Ref<Widgets::Widget> widgetCharacterPivot;
  Engine::Ref<Widgets::Widget> widgetCharacterHalfPivot;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelContent;
  Engine::Ref<Widgets::Widget> widgetSkip;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSkip;
  Engine::Ref<Widgets::Label> labelSkip;
  Engine::Ref<Widgets::Panel> uipanelMask;

  // Selects the scene's rows in play order and rewinds to the first.
  UiPopupEpisode& SetSceneNumber(int32_t sceneNumber);
  // Seconds until the episode ends by itself; 0 or less never.
  UiPopupEpisode& SetDurationOnAutoClose(float seconds);
  UiPopupEpisode& SetViewSkipButton(bool view);
  UiPopupEpisode& SetOnCompleted(std::function<void()> action);
  // Starts the episode.
  void Execute();
  // The tap: completes the line that types, else shows the next row, else ends.
  void Next();
  // The back key does nothing while an episode plays.
  bool Back() override { return true; }

  int32_t sceneNumber() const { return _sceneNumber; }
  bool isViewSkipButton() const { return _isViewSkipButton; }
  bool isTyping() const { return _isTyping; }
  int32_t index() const { return _index; }
  size_t rowCount() const { return _speech.size(); }

  // The characters one typing step writes from `i` of `text` (one character,
  // or a whole colour tag and the character after it).
  static size_t StepLength(const std::vector<std::string>& characters, size_t i);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnDestroy() override;

 private:
  void SetUpRow(const Table::tutorial_sceneTableItem& row);
  void StartTyping(bool immediate);
  bool TypeStep();
  void End();
  void StopVoice(float delay, float fade);

  int32_t _sceneNumber = 0;
  float _durationOnAutoClose = 0.0f;
  bool _isViewSkipButton = true;
  std::function<void()> _onCompleted;
  Table::RowRefList<Table::tutorial_sceneTableItem> _speech;
  int32_t _index = 0;
  std::string _text;
  std::vector<std::string> _typed;
  size_t _typedPosition = 0;
  bool _isTyping = false;
  bool _running = false;
  Engine::Ref<Engine::SceneObject> _portrait;
  std::function<void(float delay, float fade)> _audioVoice;
  std::shared_ptr<Rx::SerialDisposable> _typing = std::make_shared<Rx::SerialDisposable>();
  std::shared_ptr<Rx::SerialDisposable> _autoClose = std::make_shared<Rx::SerialDisposable>();
};

}  // namespace Zov::Scene::Ui::Content::Episode
