/*
 * Declares two popups that are filled through Set and differ in how they go on from there. The
 * intro is a still card that takes its content from the current chapter. The scenario keeps the
 * sorted rows of one scene and a position in them; each tap calls Next, which closes the popup
 * once the rows run out.
 */
#pragma once
// The chapter's story: the title card of the current chapter, and a scene
// told line by line with its character, a tap for each next line.
#include <cstdint>
#include <vector>

#include "ui/framework/popup_content.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Table {
struct tutorial_sceneTableItem;
}

namespace Zov::Scene::Ui::Content::Chapter {

class UiPopupChapterIntro : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterIntro";
  UiPopupChapterIntro() = default;
  UiPopupChapterIntro(const UiPopupChapterIntro& other);

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Label> labelNumber, labelTitle;

  void Set();
  int AudioKeyOpen() override { return 301032; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupChapterScenario : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Chapter.UiPopupChapterScenario";
  UiPopupChapterScenario() = default;
  UiPopupChapterScenario(const UiPopupChapterScenario& other);

  Engine::Ref<Widgets::Sprite> spriteBg;
  Engine::Ref<Widgets::Label> labelScenario;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTouch;

  UiPopupChapterScenario& Set(int32_t sceneNumber);
  void Next();
  // Points one past the line on show, since Next advances after writing: it is 1 while the first
  // line is visible, if no row was skipped.
  int32_t Index() const { return _index; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _sceneNumber = 0;
  int32_t _index = 0;
  // Holds references to table rows, not copies, so an entry can turn null and has to be tested
  // before use.
  Zov::Table::RowRefList<Zov::Table::tutorial_sceneTableItem> _speech;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Chapter
