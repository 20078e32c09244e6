#pragma once
// The dark zone's targets: one row per target of the edition's state with
// its portrait, name, prestige and force and its scout and challenge
// buttons, and the notice that asks for a defence fleet while none is set.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/events/slot/event_slot_rows.h"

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

  Engine::Ref<Widgets::Sprite> spriteProfile;
  Engine::Ref<Widgets::Label> labelName, labelPrestige, labelPrestigeTitle, labelForce, labelForceTitle;
  Engine::Ref<Widgets::Label> labelScoutButton, labelChallengeButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonScout, buttonChallenge;

  void Set(const Zov::Data::Source::Packet::BaseDarkZoneTarget& target, bool deep, OnTarget onScout,
           OnTarget onChallenge);
  const std::string& AccountId() const { return _accountId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::string _accountId;
  OnTarget _onScout, _onChallenge;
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

  void Set(const std::shared_ptr<Zov::Data::Target::BaseEventStructureForDarkZoneData>& state, OnTarget onScout,
           OnTarget onChallenge);
  void SetEmpty();
  std::vector<Engine::Ref<UiFrameChallengeListItem>> Rows() const { return _rows.Shown(); }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Slot::EventSlotRows<UiFrameChallengeListItem> _rows;
  bool _deep = false;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
