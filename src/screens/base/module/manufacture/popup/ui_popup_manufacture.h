#pragma once
// The manufacture page's two small popups: the research check (a research is
// needed; offers to go to it) and the finish-with-gold offer for the running
// production, which closes by itself when the production's time runs out and
// can instead finish it by a watched advertisement.
#include <cstdint>
#include <string>

#include "core/ui/ui_opening.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Button;
class Label;
class ProgressBar;
class Sprite;
class Widget;
}  // namespace Widgets

namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup {

class UiPopupManufactureResearchCheck : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.Manufacture.Popup.UiPopupManufactureResearchCheck";
  Engine::Ref<Widgets::Label> LabelTitle, LabelDesc, LabelSkillName, LabelButtonMove, LabelButtonOk;
  Engine::Ref<Widgets::Button> ButtonClose, ButtonMove, ButtonOk;

  // The answer goes to `callback`: Yes for the move button, Closed otherwise.
  void SetContents(const std::string& message, const std::string& confirmLabel, const std::string& moveLabel,
                   const std::string& researchName, ResultCallback callback);
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupManufactureUseGold : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.Popup.UiPopupManufactureUseGold";
  static constexpr int32_t kTextTitle = 101671;
  static constexpr int32_t kTextCancel = 101654;
  static constexpr int32_t kTextAdDesc = 106200;
  static constexpr int32_t kTextAdCount = 106079;

  Engine::Ref<Widgets::ProgressBar> Progress;
  Engine::Ref<Widgets::Button> buttonClose, buttonCancel, buttonUseGold, buttonAd;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc, labelProgress, labelCancel, labelGold, labelGoldValue, labelAdDesc,
      labelAd;
  Engine::Ref<Widgets::Sprite> itemIcon;
  Engine::Ref<Widgets::Widget> widgetAd;

  // Start and end in ticks since the epoch. Yes for the gold button, No for
  // cancel, Closed otherwise (also when the time runs out).
  void SetContents(const std::string& message, const std::string& confirmLabel, int64_t needGold, int32_t itemKey,
                   int64_t startTicks, int64_t endTicks, ResultCallback callback);
  void OnClickAD();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Update() override;

 private:
  // Finishes the running production by the advertisement watched for
  // `offer`; only that opening of the offer closes (the answer may come after
  // it went by itself and the offer was opened again).
  static void FinishByAd(const Engine::Ref<UiPopupManufactureUseGold>& self,
                         const Vantel::Framework::UI::Opening& offer);
  int64_t _start = 0;
  int64_t _end = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture::Popup
