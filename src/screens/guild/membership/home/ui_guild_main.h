/*
 * Declares a page class that is also the controller of its own scroll list, and the cell type for
 * menu entries. Data comes in through SetContent and OnGuildMembers, and the argument-free Refresh
 * methods update parts of the page between those calls. SetView switches between the two values of
 * ScrollViewType, and the current one is kept in a private field. The OnClick handlers take no
 * arguments, so what they act on has to come from the page's state or from outside it.
 */
#pragma once
// The guild home page: the own guild's summary (name, emblem, power, master,
// members, nation, language, the notice and the latest record), the menu of
// the guild's activities with their badges, the bar of four actions (mail,
// invite, members, options) and a second view with every record. It is the
// hub from which the other guild screens are reached. Open it as an
// information content page titled 100366; it fills itself whenever it wakes
// up in a guild.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiReddot;
}
namespace Zov::Data::Target {
class Guild;
}
namespace Zov::Data::Source::Packet {
// A forward declaration is enough here because the type appears only inside a reference parameter.
// Code that builds or reads the vector needs the full definition.
struct AccountSummary;
}

namespace Zov::Scene::Ui::Content::Guild::GuildMain {

class FrameRecorded;

// A menu cell: a button, a title and a badge.
class FrameMenu : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMain.FrameMenu";
  // Declaring the copy constructor suppresses the implicit default one, so it has to be requested
  // explicitly.
  FrameMenu() = default;
  FrameMenu(const FrameMenu& other);

  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<UiReddot> reddot;

  // The callback is taken by value and may be a lambda with captures, so anything captured by
  // reference or raw pointer must live as long as the callback can be invoked. The badge flag and
  // its text are independent arguments: a caller can pass false together with "3".
  void SetData(const std::string& title, bool showBadge, const std::string& badgeText, std::function<void()> onClick);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildMain : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewControllerSize {
 public:
  // This is a plain string spelling the namespace path with dots, so renaming the class or a
  // namespace does not update it.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildMain.UiGuildMain";
  static constexpr int32_t kTextTitle = 100366;
  static constexpr int32_t kHelpListKey = 30050001;
  enum class ScrollViewType : int32_t { Menu = 0, Recorded = 1 };

  UiGuildMain() = default;
  UiGuildMain(const UiGuildMain& other);
  ~UiGuildMain() override;

  // Summary.
  Engine::Ref<Widgets::Sprite> spriteEmblem;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelTerraformingTitle;
  Engine::Ref<Widgets::Label> labelPowerTitle, labelPowerValue;
  Engine::Ref<Widgets::Label> labelMasterTitle, labelMasterValue;
  Engine::Ref<Widgets::Label> labelMemberTitle, labelMemberValue;
  Engine::Ref<Widgets::Label> labelNationTitle, labelNationValue;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<Widgets::Label> labelLanguageTitle, labelLanguageValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAppointment;
  Engine::Ref<Widgets::Label> labelAppointment;
  Engine::Ref<Widgets::Label> labelNotice;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNoticeEdit;
  Engine::Ref<Widgets::Label> labelNoticeEdit;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRecord;
  Engine::Ref<Widgets::Label> labelRecordText, labelRecordTime;
  // The records view.
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollviewRecorded;
  Engine::Ref<FrameRecorded> frameRecorded;
  // The menu.
  Engine::Ref<Engine::SceneObject> widgetMenu;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBattle, buttonBuilding, buttonPlanet, buttonResearch, buttonMission,
      buttonDailyMission;
  Engine::Ref<Widgets::Label> labelBattle, labelBuilding, labelBuildingCount, labelPlanet, labelPlanetCount,
      labelResearch, labelMission, labelDailyMission;
  // Badges do not pair one to one with the six buttons above: building has a count label but no
  // badge, so there are five.
  Engine::Ref<UiReddot> reddotBattle, reddotPlanet, reddotResearch, reddotMission, reddotDailyMission;
  Engine::Ref<Engine::SceneObject> widgetCloseRecorded;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCloseRecorded;
  Engine::Ref<Widgets::Label> labelCloseRecorded;
  // The bottom menu.
  Engine::Ref<Engine::SceneObject> widgetBottomMenu;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSupport, buttonKickback, buttonStore;
  Engine::Ref<Widgets::Label> labelSupport, labelKickback, labelStore;
  Engine::Ref<UiReddot> reddotSupport, reddotKickback, reddotStore;
  // The action bar.
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMail, buttonInvite, buttonMember, buttonOption;
  Engine::Ref<Widgets::Label> labelMail, labelInvite, labelMember, labelOption;
  // Of the four actions, only members has a badge.
  Engine::Ref<UiReddot> reddotMember;

  // No field declared in this class holds the guild, so a later refresh cannot count on finding
  // this argument here.
  void SetContent(const std::shared_ptr<Zov::Data::Target::Guild>& guild);
  void SetView(ScrollViewType view_type);
  ScrollViewType CurrentViewType() const { return _currentViewType; }
  void RefreshMenu();
  void RefreshMember();
  void RefreshConsulAppointment();

  void OnClickAppointment();
  void OnButtonGuildDescEdit();
  void OnClickGuildBattle();
  void OnClickGuildBuilding();
  void OnClickGuildOccupationPlanet();
  void OnClickGuildResearchDonation();
  void OnClickGuildMission();
  void OnClickGuildDailyMission();
  void OnClickGuildSupport();
  void OnClickGuildStore();
  void OnClickGuildKickback();
  void OnClickBottomGuildMail();
  void OnClickBottomGuildInvite();
  void OnClickBottomGuildMember();
  void OnClickBottomGuildOption();
  void OnClickContentPageRightTopButton();
  void OnGuildMembers(const std::vector<Zov::Data::Source::Packet::AccountSummary>& members);

  // The vector is passed by non-const reference and serves as the output: the list's entries are
  // handed back through it, typed as the base item.
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  // The item arrives as the base type, so cell-specific fields need a cast to the concrete cell
  // first.
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;
  int GetItemSize(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItemSize>& item) override;

  void InitializePage() override;
  void OnTop() override;
  // This can run more than once for the same page object, so work done here must bear repeating.
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Starts as Menu, so CurrentViewType has a defined answer even before the first SetView.
  ScrollViewType _currentViewType = ScrollViewType::Menu;
  int32_t _serverId = -1;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildMain
