/*
 * Holds the state of a stepwise announcement and of a one-captain share dialog. The alarm's two
 * setters return the popup itself, so calls can be chained; handing over the keys already draws
 * the first captain, and MoveNextHero carries on from there until CloseThis ends the run. The
 * share dialog needs SetContent before a button is tapped.
 */
#pragma once
// The captains that have just become recruitable, announced one after the
// other (the close button steps on; only the last offers the captain list),
// and the popup that shares a captain with everybody or with the guild.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class TextureWidget;
}  // namespace Widgets
namespace DevKit_::UI_::UISound_ {
class UISoundEvent;
}
namespace Zov::Scene::Ui::Content {
class UIModelItemILust;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

class UiPopupCaptainAcquirableAlarm : public PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainAcquirableAlarm";
  static constexpr int32_t kTextTitle = 106572;
  static constexpr int32_t kTextMove = 101782;
  // Takes the captain's name as its format argument.
  static constexpr int32_t kTextInformation = 106573;

  UiPopupCaptainAcquirableAlarm() = default;
  // Copies the base, the widget references and the camera size. The key list, index, action and
  // illustration start fresh, so a copy never hands back a stage that the original took.
  UiPopupCaptainAcquirableAlarm(const UiPopupCaptainAcquirableAlarm& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::TextureWidget> textureIlust;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Sprite> spriteGrade;
  Engine::Ref<Widgets::Sprite> spriteKind;
  Engine::Ref<Widgets::Label> labelKind;
  Engine::Ref<Widgets::Label> labelInformation;
  Engine::Ref<Widgets::Button> buttonMoveCaptainList;
  Engine::Ref<Widgets::Label> labelMoveCaptainList;
  Engine::Ref<DevKit_::UI_::UISound_::UISoundEvent> soundOpen;
  // The illustration camera's size (a template field).
  float _ilustOrthCameraOrthographicSize = 1.0f;

  UiPopupCaptainAcquirableAlarm& SetHeroListKeys(const std::vector<std::string>& heroListKeys);
  // The action runs after the popup has closed. It lasts for one opening, since OnClose drops it,
  // and has to be set again for the next.
  UiPopupCaptainAcquirableAlarm& SetOnClickMoveCaptainListPage(std::function<void()> onClick);
  void MoveNextHero();
  void CloseThis();
  // One past the captain on view, because the index advances right after drawing: 1 while the
  // first is shown.
  int32_t CurrentIndex() const { return _currentIndex; }

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  bool Back() override;
  int AudioKeyOpen() override { return 0; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ReleaseIlust();

  std::vector<std::string> _heroListKeys;
  int32_t _currentIndex = 0;
  std::function<void()> _onClickMoveCaptainListPage;
  // True from CloseThis() until the next OnOpen(); while false, Back() reports the action as
  // handled and does nothing.
  bool _isAbleClose = false;
  // The stage on loan from UiModel, empty when the captain on view has no illustration.
  // Overwriting it without ReleaseIlust() would lose the stage that must be returned.
  Engine::Ref<UIModelItemILust> _heroIlustModel;
};

class UiPopupCaptainShare : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.Popup.UiPopupCaptainShare";
  static constexpr int32_t kTextShareAll = 102443;
  static constexpr int32_t kTextShareGuild = 102444;
  static constexpr int32_t kTextName = 102441;
  static constexpr int32_t kTextDescription = 102442;
  static constexpr int32_t kTextShared = 102152;

  UiPopupCaptainShare() = default;
  // The default copy is enough here, as this popup holds no borrowed stage.
  UiPopupCaptainShare(const UiPopupCaptainShare&) = default;

  Engine::Ref<Widgets::Button> buttonClose;
  Engine::Ref<Widgets::Button> buttonShareAll;
  Engine::Ref<Widgets::Label> labelShareAll;
  Engine::Ref<Widgets::Button> buttonShareGuild;
  Engine::Ref<Widgets::Label> labelShareGuild;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  // Set by SetContent at run time; it is not among the registered template fields.
  std::string heroListKey;

  UiPopupCaptainShare& SetContent(const std::string& heroListKeyToShare);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Share(int32_t guild);
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
