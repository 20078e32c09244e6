#pragma once
// A list of rallies: per rally its leader, the members against the limit,
// the summed attack power of the member fleets and the time left before it
// departs. A row's join button closes the list and opens the rally's status
// page, where the player can join. Whoever opens the list fills it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/x/xui_list_view.h"

class XUIButton;
class XUILabel;
namespace Zov::Data::Source::Packet {
struct AssembleFleetInfo;
struct AssembleInfo;
struct FleetInfo;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Field::Popup {

// The rally's status page belongs to the control centre's screens, above
// this library: the start-up installs its opening, which titles it, shows
// the member fleets and the rally, and (with `closeContent`) gives the shell
// a close button in place of the back button.
struct AssembleStatusSeamsT {
  std::function<void(const std::vector<Data::Source::Packet::FleetInfo>& fleets,
                     std::shared_ptr<Data::Source::Packet::AssembleInfo> rally, bool closeContent)>
      OpenAssembleStatus;
};
AssembleStatusSeamsT& AssembleStatusSeams();

class UiPopupAssembleListItem : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupAssembleListItem";
  static constexpr int32_t kTextTime = 101636;
  static constexpr int32_t kTextAttackPower = 101925;

  UiPopupAssembleListItem() = default;
  // Settings only: a copy holds no timer.
  UiPopupAssembleListItem(const UiPopupAssembleListItem& other);
  ~UiPopupAssembleListItem() override;

  Engine::Ref<XUILabel> LabelStaticTime;
  Engine::Ref<XUILabel> LabelTime;
  Engine::Ref<UiCommanderProfile> IconProfile;
  Engine::Ref<XUILabel> LabelName;
  Engine::Ref<XUILabel> LabelMemberCount;
  Engine::Ref<XUIButton> BtnJoin;
  Engine::Ref<XUILabel> LabelStaticAttackpower;
  Engine::Ref<XUILabel> LabelAttackpower;

  Engine::Ref<UiPopupAssembleListItem> SetItem(const Data::Source::Packet::AssembleFleetInfo& assembleInfo,
                                               std::function<void()> onClickJoin);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ShowRemaining();
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _cancelabelTimerDispose;
};

class UiPopupAssembleList : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Field.Popup.UiPopupAssembleList";
  static constexpr int32_t kTextTitle = 101662;
  static constexpr const char* kAssembleStatusPage = "Zov.Scene.Ui.Content.Module.ControlCenter.UiAssembleStatus";

  UiPopupAssembleList() = default;
  UiPopupAssembleList(const UiPopupAssembleList& other) = default;

  Engine::Ref<XUIButton> BtnClose;
  Engine::Ref<XUILabel> LabelTitle;
  Engine::Ref<XUIListView> ListView;

  void InitializePage() override;
  Engine::Ref<UiPopupAssembleList> SetContents(const std::vector<Data::Source::Packet::AssembleFleetInfo>& assembleList);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Field::Popup
