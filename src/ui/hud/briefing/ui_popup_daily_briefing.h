/*
 * Declares a popup and the frames it fills, each frame drawing one section from values passed to
 * its Set method. The frames keep no numbers of their own: what they were given lives on only in
 * labels and arrows, so a new opening has to call Set again. The resource frame passes its values
 * on to one item per resource, while the others write straight to their labels. The popup alone
 * listens to data changes, through callbacks held in its private Bindings between opening and
 * closing.
 */
#pragma once
// The daily briefing: what the player gathered on resource planets and at the
// station, the pirates and camps defeated, the change of combat force and of
// commander level since the previous briefing. Opened after login (with its
// information line) and from the commander's briefing button; the first
// opening of the day tells the server the briefing has been seen.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/framework/popup_content.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content::Event::Center {
class UiFrameEventListItem;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
// A declaration is enough, because Set takes the data by reference; the packet header is needed
// only where the fields are read.
struct BriefingResourceData;
}

namespace Zov::Scene::Ui::Content::Popup::DailyBriefing {

// Whether a change is worth an arrow: the previous value (amount - change)
// positive and the change at least "DAILY_BRIEFING" percent of it.
bool IsNotableChange(int64_t amount, int64_t change, double thresholdPercent);

// One resource's amount with an arrow up or down. An arrow appears only if IsNotableChange accepts
// the change.
class UiFrameBriefingResourceItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiFrameBriefingResourceItem";
  UiFrameBriefingResourceItem() = default;
  UiFrameBriefingResourceItem(const UiFrameBriefingResourceItem& other);
  ~UiFrameBriefingResourceItem() override;

  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Sprite> spriteArrowUp;
  Engine::Ref<Widgets::Sprite> spriteArrowDown;

  // The second argument is the signed difference, not the earlier amount: Set(120, 20) says that
  // the amount was 100 before.
  void Set(int64_t amount, int64_t change);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A titled group of four resource items, used by the popup twice with different data.
class UiFrameBriefingResource : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiFrameBriefingResource";
  UiFrameBriefingResource() = default;
  UiFrameBriefingResource(const UiFrameBriefingResource& other);
  ~UiFrameBriefingResource() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Grid> gridResource;
  Engine::Ref<UiFrameBriefingResourceItem> uiframeMineral;
  Engine::Ref<UiFrameBriefingResourceItem> uiframeMetal;
  Engine::Ref<UiFrameBriefingResourceItem> uiframeGas;
  Engine::Ref<UiFrameBriefingResourceItem> uiframeSilver;

  // Only the resources open at the command centre's level show.
  void Set(const std::string& title, const Zov::Data::Source::Packet::BriefingResourceData& data);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameBriefingKillMonster : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiFrameBriefingKillMonster";
  UiFrameBriefingKillMonster() = default;
  UiFrameBriefingKillMonster(const UiFrameBriefingKillMonster& other);
  ~UiFrameBriefingKillMonster() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Label> labelPiratesKillCount;
  Engine::Ref<Widgets::Sprite> spritePiratesKillCountUp;
  Engine::Ref<Widgets::Sprite> spritePiratesKillCountDown;
  Engine::Ref<Widgets::Label> labelCampKillCount;
  Engine::Ref<Widgets::Sprite> spriteCampKillCountUp;
  Engine::Ref<Widgets::Sprite> spriteCampKillCountDown;

  // Arguments come in pairs of an amount and its signed change, first for pirates and then for
  // camps. All four are int64_t, so the compiler does not notice a swapped pair.
  void Set(const std::string& title, int64_t pirates, int64_t piratesChange, int64_t camps, int64_t campsChange);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// One value with its icon and its change in figures, or a no-data label in place of them.
// widgetData and labelNoData are switched against each other by Set, so only one of the two shows.
class UiFrameBriefingCount : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiFrameBriefingCount";
  // Public because UiFrameBriefingLevel uses the same text for its own empty state.
  static constexpr int32_t kTextNoData = 106556;
  UiFrameBriefingCount() = default;
  UiFrameBriefingCount(const UiFrameBriefingCount& other);
  ~UiFrameBriefingCount() override;

  Engine::Ref<Widgets::Label> labelTltle;
  Engine::Ref<Widgets::Widget> widgetData;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Label> labelValueChange;
  Engine::Ref<Widgets::Sprite> spriteArrowDown;
  Engine::Ref<Widgets::Sprite> spriteArrowUp;
  Engine::Ref<Widgets::Label> labelNoData;

  // Expects the earlier and the present value, not a difference. A present value of 0 selects the
  // no-data state; an earlier value of 0 only leaves out the change. The result is a reference to
  // this frame.
  Engine::Ref<UiFrameBriefingCount> Set(const std::string& title, const std::string& iconName, int64_t previous,
                                        int64_t current);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

// Shows two levels side by side without working out a difference, or the no-data label if either
// is missing.
class UiFrameBriefingLevel : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiFrameBriefingLevel";
  UiFrameBriefingLevel() = default;
  UiFrameBriefingLevel(const UiFrameBriefingLevel& other);
  ~UiFrameBriefingLevel() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetData;
  Engine::Ref<Widgets::Label> labelBeforeLevel;
  Engine::Ref<Widgets::Label> labelCurrentLevel;
  Engine::Ref<Widgets::Label> labelNoData;

  // A 0 in either argument means that level is unknown and hides both.
  void Set(const std::string& title, int64_t previous, int64_t current);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiPopupDailyBriefing : public PopupContent {
 public:
  // The name under which the type is registered with the engine's template types.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.DailyBriefing.UiPopupDailyBriefing";
  static constexpr const char* kForceIcon = "icon_attack_01";

  UiPopupDailyBriefing();
  // Copies the references to the template parts but not _bindings, so a copy starts unbound and
  // registers its own callbacks when it opens.
  UiPopupDailyBriefing(const UiPopupDailyBriefing& other);
  ~UiPopupDailyBriefing() override;

  Engine::Ref<Widgets::Label> labelPopupTitle;
  Engine::Ref<Widgets::Label> labelPopupDescription;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<UiFrameBriefingResource> uiframeResourcePlanet;
  Engine::Ref<UiFrameBriefingResource> uiframeResourceBase;
  Engine::Ref<UiFrameBriefingKillMonster> uiframeKillMonster;
  Engine::Ref<UiFrameBriefingCount> uiframeForce;
  Engine::Ref<UiFrameBriefingLevel> uiframeLevelCommander;
  // After an event centre update exactly one of this placeholder and widgetEventPersonal is
  // active; before the first update and after closing both are hidden.
  Engine::Ref<Widgets::Widget> widgetEventPersonalComingSoon;
  Engine::Ref<Widgets::Widget> widgetEventPersonal;
  Engine::Ref<Widgets::Label> labelEventPersonalTitle;
  Engine::Ref<Event::Center::UiFrameEventListItem> uiframeEventPersonal;
  Engine::Ref<Widgets::Widget> widgetRecommendedComingSoon;
  Engine::Ref<Widgets::Widget> widgetRecommendedEvent;
  Engine::Ref<Widgets::Label> labelRecommendedEventTitle;
  Engine::Ref<Event::Center::UiFrameEventListItem> uiframeRecommendedEvent;
  Engine::Ref<Widgets::Label> labelDailyBriefingInformation;
  // The event whose personal event shows, by its code.
  static constexpr int32_t kPersonalEventCode = 101;

  // The choice lasts until the popup closes, which hides the line again. Returns the popup itself
  // for chaining.
  Engine::Ref<UiPopupDailyBriefing> SetShowInformationLabel(bool isShow);
  bool IsShowInformationLabel() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Only declared here, which keeps the event data headers out of this one. As a result the
  // constructors and the destructor are defined in the source file, where the type is complete.
  struct Bindings;
  void OnOpened();
  void OnClosed();
  void Unbind();
  // The recommended and the personal event from the event centre.
  void OnUpdateEventCenter();
  // The personal event's title from its mission list.
  void OnUpdatePersonalEvent();

  // Created by OnOpened and released by Unbind, so a null pointer means that no callback of this
  // popup is registered.
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Popup::DailyBriefing
