#pragma once
// The guilds the player has applied to and not yet been taken in by: a
// virtualised list of cells, each opening the guild's join page or
// withdrawing the application. It shows what the client state holds and
// follows it; an empty list closes it.
#include <memory>

#include "core/ui/ui_seam.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Source::Packet {
struct GuildSummary;
}
namespace Zov::Data::Target {
class GuildJoinRequestList;
}
namespace Zov::Net::Web::Protocol {
class GuildRequestCancelJoin;
}
namespace Vantel::Framework::UI {
class Opening;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildRequestItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildRequestItem";
  UiGuildRequestItem();
  UiGuildRequestItem(const UiGuildRequestItem& other);
  ~UiGuildRequestItem() override;

  Engine::Ref<Widgets::Label> labelNameTitle, labelName, labelLanguage, labelMasterTitle, labelMaster, labelMemberTitle,
      labelMember, labelPowerTitle, labelPower;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonInfo, buttonCancel;
  Engine::Ref<Widgets::Label> labelInfo, labelCancel;

  void Set(const Zov::Data::Source::Packet::GuildSummary& guild);
  void OnShowGuildInfo();
  void OnCancelJoinGuild();
  // The box's answer about `guildId`, the guild the cell showed at the tap;
  // what it shows is for `opening`, the popup's.
  static void CancelJoinGuildPopupResult(const Vantel::Framework::UI::Opening& opening, int32_t guildId,
                                         Result result);
  static void CancelCallback(Zov::Net::Web::Protocol::GuildRequestCancelJoin& call);
  const Zov::Data::Source::Packet::GuildSummary& Request() const { return *_request; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FirstActivation();
  bool _activated = false;
  std::unique_ptr<Zov::Data::Source::Packet::GuildSummary> _request;
};

class UiPopupGuildJoinRequestList : public PopupContent, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiPopupGuildJoinRequestList";
  UiPopupGuildJoinRequestList() = default;
  UiPopupGuildJoinRequestList(const UiPopupGuildJoinRequestList& other);
  ~UiPopupGuildJoinRequestList() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<Widgets::Label> labelTitle, labelConfirm;
  Engine::Ref<UiGuildRequestItem> itemTemplate;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;

  void OnUpdateGuildJoinRequestList(const std::shared_ptr<Zov::Data::Target::GuildJoinRequestList>& list);
  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild
