#pragma once
// A dark-zone edition's hall of honour: one fixed slot per rank from the
// first, each showing the commander the server lists at that rank (or that
// no one holds it) with the likes given and a like button.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct BaseRankingDarkZoneHallOfHonor;
}
namespace Zov::Data::Target {
enum class EventDarkZoneType : int32_t;
}
namespace Zov::Data::Target::Ranking {
class BaseRankingDarkZoneHallOfHonor;
}
namespace Zov::Scene::Ui {
class UiCommanderProfileBig;
}

namespace Zov::Scene::Ui::Content::Event::DarkZone {

using EventDarkZoneType = Zov::Data::Target::EventDarkZoneType;

class UiFrameHallOfHonorItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiFrameHallOfHonorItem";
  UiFrameHallOfHonorItem() = default;
  UiFrameHallOfHonorItem(const UiFrameHallOfHonorItem& other);
  ~UiFrameHallOfHonorItem() override;

  Engine::Ref<Zov::Scene::Ui::UiCommanderProfileBig> commanderbigProfile;
  Engine::Ref<Widgets::Widget> widgetInformation;
  Engine::Ref<Widgets::Label> labelName, labelServer, labelForce, labelLikeCount, labelLikeButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLike;

  // `deep`: the deep edition's entry (a sector after the name, its own like call).
  UiFrameHallOfHonorItem& SetUser(const Zov::Data::Source::Packet::BaseRankingDarkZoneHallOfHonor& entry, bool deep,
                                  int32_t remainLikes);
  UiFrameHallOfHonorItem& SetNoneUser();
  const std::string& AccountId() const { return _accountId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickLike();
  std::string _accountId;
  // Deep for an entry of the deep edition, else Normal.
  Zov::Data::Target::EventDarkZoneType _darkZoneType{};
  int32_t _remainLikes = 0;
};

class UiDarkZoneHallOfHonor : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.DarkZone.UiDarkZoneHallOfHonor";
  UiDarkZoneHallOfHonor() = default;
  UiDarkZoneHallOfHonor(const UiDarkZoneHallOfHonor& other);
  ~UiDarkZoneHallOfHonor() override;

  Engine::Ref<Widgets::Label> labelTitle;
  // Slot i shows rank i + 1.
  std::vector<Engine::Ref<UiFrameHallOfHonorItem>> uiframeSlot;

  // Asks for the edition's hall; the answer redraws the slots.
  UiDarkZoneHallOfHonor& SetDarkZoneType(EventDarkZoneType type);
  void OnClickContentPageRightTopButton();

  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshRankingList(const std::shared_ptr<Zov::Data::Target::Ranking::BaseRankingDarkZoneHallOfHonor>& hall,
                          bool deep);
  void Unbind();
  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
};

}  // namespace Zov::Scene::Ui::Content::Event::DarkZone
