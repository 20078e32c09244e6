#pragma once
// Content screens shown full-screen over the mode's main frame, in three
// levels: the mode page holds the content root, the content root holds one
// content shell per opened screen (only the newest awake), and each shell
// holds the screen's own frame and draws the common frame around it: title,
// level badge, back and close buttons and the top-right controls its
// content type asks for. The guide contents page on the uncontrollable
// layer hosts the guide and tutorial frames.
#include <memory>
#include <string>

#include "core/ui/ui_page_for_widget.h"
#include "data/records/resource_type.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Button;
class Label;
class Sprite;
class TweenScale;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class CashData;
class Inventory;
class ModuleData;
class OnCreditGatherNotify;
}  // namespace Zov::Data::Target

namespace Zov::Scene::Ui {

class UiContentPage : public UiShellPageForZov {
 public:
  // The message the top-right and profile buttons send to the shell's
  // components and their children; a screen frame answers it by a method
  // registered under this name.
  static constexpr const char* kRightTopButtonMessage = "OnClickContentPageRightTopButton";

  enum class EContentType : int32_t {
    close = 0,
    gold = 1,
    sprite = 2,
    locker = 3,
    commander = 4,
    commander_other = 5,
    commander_reset_skill = 6,
    information = 7,
    mail_list = 8,
  };

  class ContentData : public Vantel::Framework::UI::IUiFrameContent {
   public:
    std::shared_ptr<Zov::Data::Target::ModuleData> ModuleData;
    EContentType ContentType = EContentType::close;
    std::string Title;  // when there is no module
    std::string SpriteName;
    Zov::Data::EResourceType ResourceType = Zov::Data::EResourceType::none;
  };

  UiContentPage() = default;
  UiContentPage(const UiContentPage& other);
  ~UiContentPage() override;

  Engine::Ref<Widgets::Button> buttonBack, buttonClose;
  Engine::Ref<Widgets::Sprite> spriteIconMail, spriteIconFrame;
  Engine::Ref<Widgets::Label> labelLevel, labelTitle;
  Engine::Ref<Widgets::Button> buttonNickNameChange, buttonNickNameCopy, buttonNickSnsShare;
  Engine::Ref<Widgets::Button> buttonRightTopResource;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Widget> widgetFxPivotRightTopResource;
  Engine::Ref<Widgets::Button> buttonRightTopSprite;
  Engine::Ref<Widgets::Button> buttonRightTopLocker;
  Engine::Ref<Widgets::Label> labelRightTopLocker;
  Engine::Ref<Widgets::Button> buttonResetCommanderSkill;
  Engine::Ref<Widgets::Label> labelResetSkillConsumeCount;
  Engine::Ref<Widgets::Sprite> spriteResetSkillGold, spriteResetSkillTicket;
  Engine::Ref<Widgets::Label> labelResetSkillButton;
  Engine::Ref<Widgets::Button> buttonInformation;

  // The data of the screen, or none.
  std::shared_ptr<ContentData> Contents;

  // Empty hides the title label.
  void ContentTitle(const std::string& value);
  // Below 1 hides the badge.
  void Level(int value);
  const std::string& ShownLevel() const { return _level; }

  void InitializePage() override;
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void Refresh();
  void OnUpdateCashData(const std::shared_ptr<Zov::Data::Target::CashData>& cash);
  void OnUpdateInventory(const std::shared_ptr<Zov::Data::Target::Inventory>& inventory);
  void OnUpdateCreditGatherNotify(const std::shared_ptr<Zov::Data::Target::OnCreditGatherNotify>& notice);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  struct Follow;
  void StopFollowing();

  std::string _level;
  Engine::Ref<Widgets::TweenScale> _tweenerRightTopResource;
  std::unique_ptr<Follow> _follow;
};

// Follows the shell's module and keeps its level badge current.
class UiContentPageEventReciever : public Engine::Component {
 public:
  UiContentPageEventReciever() = default;
  UiContentPageEventReciever(const UiContentPageEventReciever& other) : Engine::Component(other) {}
  ~UiContentPageEventReciever() override;

  Engine::Ref<UiContentPage> ContentPage();
  // The module's id; "" without a module.
  std::string ModuleId() const;
  void Set(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);
  void Clear();
  void OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& module);

 private:
  Engine::Ref<UiContentPage> _contentPage;
  std::shared_ptr<Zov::Data::Target::ModuleData> _moduleData;
  std::shared_ptr<const void> _onChange;
  std::optional<Engine::EngineEvent<>::Handle> _onClose;
};

class UiContentsRoot : public UiShellPageForZov {
 public:
  using ContentData = UiContentPage::ContentData;
  using EContentType = UiContentPage::EContentType;

  UiContentsRoot() = default;
  UiContentsRoot(const UiContentsRoot&) = default;

  void InitializePage() override;

  // A new shell with the content, and the screen T on it.
  template <class T>
  Engine::Ref<T> OpenContent(const std::shared_ptr<ContentData>& content) {
    return OpenContent(std::type_index(typeid(T)), content).template As<T>();
  }
  // The open T again when the top shell shows one (its data unchanged), else a new shell.
  template <class T>
  Engine::Ref<T> OpenContentOnce(const std::shared_ptr<ContentData>& content) {
    return OpenContentOnce(std::type_index(typeid(T)), content).template As<T>();
  }
  Engine::Ref<Vantel::Framework::UI::UiFrame> OpenContent(std::type_index screen, const std::shared_ptr<ContentData>& content);
  Engine::Ref<Vantel::Framework::UI::UiFrame> OpenContentOnce(std::type_index screen,
                                                              const std::shared_ptr<ContentData>& content);

  // The convenience forms build the content data.
  static std::shared_ptr<ContentData> Data(std::string title, EContentType type = EContentType::close);
  static std::shared_ptr<ContentData> Data(std::shared_ptr<Zov::Data::Target::ModuleData> module,
                                           Zov::Data::EResourceType resourceType = Zov::Data::EResourceType::none,
                                           EContentType type = EContentType::close);
  static std::shared_ptr<ContentData> Data(std::string title, Zov::Data::EResourceType resourceType);
  static std::shared_ptr<ContentData> SpriteData(std::string title, std::string spriteName);
};

// Hosts the guide and tutorial frames; takes the back key only while it
// shows something.
class UiGuideContentsPage : public Vantel::Framework::UI::Widget::UiPageForWidget {
 public:
  bool IsEnableBackAction() override;
};

}  // namespace Zov::Scene::Ui
