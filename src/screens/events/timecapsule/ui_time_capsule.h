#pragma once
// The player's time-capsule slots, one slot frame per capsule record of the
// server: slotted capsules first by slot number, then those not yet in a
// slot. Slot frames are made once and reused by every later fill.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Grid;
class Label;
}  // namespace Widgets
namespace Zov::Data::Target {
class TimeBoxListData;
}
namespace Zov::Scene::Ui::Content::Event::Slot {
class UiTimeCapsuleSlot;
}

namespace Zov::Scene::Ui::Content::Event::TimeCapsule {

class UiTimeCapsule : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.TimeCapsule.UiTimeCapsule";
  static constexpr int32_t kTextTitle = 103091;
  static constexpr int32_t kTextDescription = 103707;
  static constexpr int32_t kHelpList = 30100005;

  UiTimeCapsule() = default;
  UiTimeCapsule(const UiTimeCapsule& other);
  ~UiTimeCapsule() override;

  Engine::Ref<Slot::UiTimeCapsuleSlot> uiframeCapsuleSlot;
  Engine::Ref<Widgets::Grid> grid;
  Engine::Ref<Widgets::Label> labelDescription;
  // Every slot frame made so far, in the order made.
  std::vector<Engine::Ref<Slot::UiTimeCapsuleSlot>> item_list;

  void OnTimeBoxListData(const std::shared_ptr<Zov::Data::Target::TimeBoxListData>& data);
  // Releases and hides every slot frame.
  void AllPush();
  // The next slot frame of this fill: a made one when there is one left.
  Engine::Ref<Slot::UiTimeCapsuleSlot> GetItem();
  void OnClickContentPageRightTopButton();
  // The slot frames of the current fill, in order.
  std::vector<Engine::Ref<Slot::UiTimeCapsuleSlot>> ShownItems() const;

  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void Unbind();

  struct Bindings;
  std::unique_ptr<Bindings> _bindings;
  size_t _index = 0;
};

}  // namespace Zov::Scene::Ui::Content::Event::TimeCapsule
