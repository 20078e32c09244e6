#pragma once
// The bottom-left corner's feature buttons: captains (a red dot while one can
// be upgraded), guild (its badge count), items (new items, and a button
// while some are about to expire) and mail (a dot for unread mail). They sit
// in the corner's conditional rows, which never hide, so none is a menu row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/rx/disposable.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiReddot;
}

namespace Zov::Scene::Ui::Content::MainFrame {

class UiMainFrameCaptain : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameCaptain";
  static constexpr const char* kCaptainListNode = "Zov.Shortcut.Node.OpenUiCaptainList";

  UiMainFrameCaptain() = default;
  UiMainFrameCaptain(const UiMainFrameCaptain& other);
  ~UiMainFrameCaptain() override;
  static void RegisterTypes();

  Engine::Ref<Widgets::Button> buttonCaptain;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotCaptain;

  // Follows the free draw's timer while one is free, then the red dot.
  void OnUpdateGacha();
  void RefreshReddot();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Kept across close: the free draw's end still refreshes a closed frame.
  Rx::Disposable _disposableFreeGacha;
};

class UiMainFrameGuild : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameGuild";

  UiMainFrameGuild() = default;
  UiMainFrameGuild(const UiMainFrameGuild& other);
  ~UiMainFrameGuild() override;

  Engine::Ref<Widgets::Button> buttonGuild;
  Engine::Ref<Zov::Scene::Ui::Content::UiReddot> reddotGuild;

  void RefreshReddot();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiMainFrameItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameItem";

  UiMainFrameItem() = default;
  UiMainFrameItem(const UiMainFrameItem& other);
  ~UiMainFrameItem() override;

  Engine::Ref<Widgets::Button> buttonItem;
  Engine::Ref<Widgets::Sprite> spriteItemNew;
  Engine::Ref<Widgets::Label> labelNew;
  Engine::Ref<Widgets::Button> buttonItemLimit;
  Engine::Ref<Widgets::Sprite> spriteTimer;

  void Refresh();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiMainFrameMail : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.MainFrame.UiMainFrameMail";
  static constexpr const char* kMailMainNode = "Zov.Shortcut.Node.OpenUiMailMain";

  UiMainFrameMail() = default;
  UiMainFrameMail(const UiMainFrameMail& other);
  ~UiMainFrameMail() override;

  Engine::Ref<Widgets::Button> buttonMail;
  Engine::Ref<Widgets::Sprite> spriteMailNew;
  Engine::Ref<Widgets::Label> labelNew;

  void RefreshMailNew();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace Zov::Scene::Ui::Content::MainFrame
