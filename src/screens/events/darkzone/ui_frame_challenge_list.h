#pragma once
// The dark zone's targets: one row per target of the edition's state with
// its portrait, name, prestige and force and its scout and challenge
// buttons, and the notice that asks for a defence fleet while none is set.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "screens/events/slot/event_slot_rows.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiCommanderProfileBig;
}
namespace Zov::Data::Source::Packet {
struct BaseDarkZoneTarget;
}
namespace Zov::Data::Target {
class BaseEventStructureForDarkZoneData;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

using OnTarget = std::function<void(const std::string& accountId)>;

class UiFrameChallengeListItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameChallengeListItem";
  UiFrameChallengeListItem() = default;
  UiFrameChallengeListItem(const UiFrameChallengeListItem& other);
  ~UiFrameChallengeListItem() override;

  Engine::Ref<Zov::Scene::Ui::UiCommanderProfileBig> commanderbigProfile;
  Engine::Ref<Widgets::Label> labelName, labelPrestige, labelPrestigeTitle, labelForce, labelForceTitle;
  Engine::Ref<Widgets::Label> labelScoutButton, labelChallengeButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonScout, buttonChallenge;

  // The target's commander picture, name (with " #<server>" for a deep-zone target),
  // prestige and force.
  UiFrameChallengeListItem& SetItem(const Zov::Data::Source::Packet::BaseDarkZoneTarget& target);
  // Each button's action, given the row's account id.
  UiFrameChallengeListItem& SetOnClickScoutButton(OnTarget onClickScoutButton);
  UiFrameChallengeListItem& SetOnClickChallengeButton(OnTarget onClickChallengeButton);
  const std::string& AccountId() const { return _accountId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::string _accountId;
  OnTarget _onClickScoutButton, _onClickChallengeButton;
};

class UiFrameChallengeList : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameChallengeList";
  UiFrameChallengeList() = default;
  UiFrameChallengeList(const UiFrameChallengeList& other);
  ~UiFrameChallengeList() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameChallengeListItem> itemTemplate;
  // The notice while no defence fleet is set, and its button to the dispatch.
  Engine::Ref<Widgets::Widget> widgetNoDefense;
  Engine::Ref<Widgets::Label> labelNoDefense, labelNoDefenseButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonNoDefense;

  UiFrameChallengeList& Set(const std::shared_ptr<Zov::Data::Target::BaseEventStructureForDarkZoneData>& baseDarkZoneData,
                            OnTarget onClickScoutButton, OnTarget onClickChallengeButton);
  UiFrameChallengeList& SetEmpty();
  // Deep while the kept state is the deep edition's, else (also without one) normal.
  bool IsDeep() const;
  std::vector<Engine::Ref<UiFrameChallengeListItem>> Rows() const { return _rows.Shown(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Slot::EventSlotRows<UiFrameChallengeListItem> _rows;
  std::shared_ptr<Zov::Data::Target::BaseEventStructureForDarkZoneData> _baseDarkZoneData;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
