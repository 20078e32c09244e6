#pragma once
// The top notice and the battle alarm card as the toast page opens them.
//
// Their data classes (and the plain class names the queue knows them by)
// live with the local store, which fills them; the frames here register
// under those same names, so the page opens them for that data.
#include <array>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "platform/tween/tween.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace DevKit_::Button_ {
class ElementButton;
}
class XUISlideLabel;

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {
class ToastMessageFrameMegaphone;
}

namespace Zov::Scene::Ui::Content::ToastMessage::View {

// A notice scrolling in one of two rows at the top of the screen, with a
// megaphone decoration. Two notices can show at once, each in its own frame.
class ToastMessageTopNotice : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageTopNotice";
  static constexpr float kSlideSpeed = 20.0f;
  static constexpr const char* kRepeatCountKey = "NOTICE_REPEAT_COUNT";
  enum Row { Upper = 0, Bottom = 1 };

  ToastMessageTopNotice() = default;
  ToastMessageTopNotice(const ToastMessageTopNotice& other);
  ~ToastMessageTopNotice() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetNoticeUpper;
  Engine::Ref<Widgets::Widget> widgetRootUpper;
  Engine::Ref<Widgets::Button> buttonCloseUpper;
  Engine::Ref<XUISlideLabel> labelNoticeUpper;
  Engine::Ref<Widgets::Widget> widgetNoticeBottom;
  Engine::Ref<Widgets::Widget> widgetRootBottom;
  Engine::Ref<Widgets::Button> buttonCloseBottom;
  Engine::Ref<XUISlideLabel> labelNoticeBottom;
  Engine::Ref<Frame::ToastMessageFrameMegaphone> MegaphoneItem;

  // Which rows are busy, for every notice frame of the process. Only the
  // close buttons and the end of a notice's scrolling free a row.
  static std::array<bool, 2>& opened();

  // Instantiates the decoration template (empty: the default one) under the
  // parent; none when it cannot be loaded.
  static Engine::Ref<Frame::ToastMessageFrameMegaphone> LoadMegaphone(std::string templateName,
                                                                      const Engine::Ref<Engine::Transform>& parent);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowRow(Row row);
  void FreeRowAndClose(Row row);
  void DestroyMegaphone();
};

// A battle alarm card that slides in from the right, stays, and slides out.
class ToastMessageBottomAlarmBattle : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.ToastMessage.ToastMessageBottomAlarmBattle";
  static constexpr int32_t kTextViewReport = 104521;
  static constexpr int32_t kSoundAlarm = 301005;
  static constexpr int32_t kSoundWin = 304028;
  static constexpr int32_t kSoundLose = 304029;
  static constexpr const char* kMonsterAtlas = "icon_pirate";
  // Off-screen distance and the times of the slide in, the stay and the slide out.
  static constexpr float kSlideOffset = 720.0f;
  static constexpr float kSlideSeconds = 1.0f;
  static constexpr float kStaySeconds = 2.0f;

  ToastMessageBottomAlarmBattle() = default;
  ToastMessageBottomAlarmBattle(const ToastMessageBottomAlarmBattle& other);
  ~ToastMessageBottomAlarmBattle() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderUser;
  Engine::Ref<Widgets::Sprite> spriteIconMonster;
  Engine::Ref<Widgets::Label> labelPrefixName;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonViewReport;
  Engine::Ref<Widgets::Label> labelViewReportButton;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Show();
  void Slide();
  Tweening::Tween _slide;
};

// Enters both views with the toast queue and their frames with the
// templates (once).
void RegisterNoticeToastViews();

}  // namespace Zov::Scene::Ui::Content::ToastMessage::View
