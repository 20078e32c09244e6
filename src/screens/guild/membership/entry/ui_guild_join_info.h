#pragma once
// How a player without a guild gets into one. `UiGuildJoinInfo` is one
// guild's page for a player who is not its member: its public information
// and one action, join, apply or cancel the application, by the guild's join
// type and the player's pending requests (content titled 101300, then
// SetContent with the guild id). `UiPopupGuildJoinInfo` is the first-join
// popup of a player who was never in a guild: the benefits of a guild, the
// first-join mission's rewards, and the found and join buttons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class Guild;
}
namespace Zov::Net::Web::Protocol {
class GuildJoin;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildInfoDetail;

class UiGuildJoinInfo : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildJoinInfo";
  static constexpr int32_t kTextTitle = 101300;
  // The join refusal whose message the web pipeline leaves to this page.
  static constexpr int32_t kCodeJoinRefused = -45010;
  static constexpr const char* kStatusZeroToast = "The guild did not take the player in (join status 0).";
  UiGuildJoinInfo() = default;
  UiGuildJoinInfo(const UiGuildJoinInfo& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonJoin, buttonSignup, buttonCancel;
  Engine::Ref<Widgets::Label> labelJoin, labelSignup, labelCancel;

  void SetContent(int32_t guildId);
  // Shows this guild as the information answer leaves the page.
  void ShowGuild(std::shared_ptr<Zov::Data::Target::Guild> guild);
  void Refresh();
  void JoinStatus(Zov::Net::Web::Protocol::GuildJoin& call);
  void ShowJoin();
  void ShowSignup();
  void ShowCancel();
  void HideAll();
  const std::shared_ptr<Zov::Data::Target::Guild>& ShownGuild() const { return _guild; }
  Engine::Ref<UiGuildInfoDetail> Detail() const { return _detail; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Forgets the guild shown: no detail, no action, until the next answer.
  void ClearGuild();
  void OnJoin();
  void OnSignup();
  void OnCancel();
  void SendJoin();

  std::shared_ptr<Zov::Data::Target::Guild> _guild;
  const int32_t _serverId = -1;
  Engine::Ref<UiGuildInfoDetail> _detail;
};

class UiFrameGuildJoinInfoRewardItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiFrameGuildJoinInfoRewardItem";
  UiFrameGuildJoinInfoRewardItem() = default;
  UiFrameGuildJoinInfoRewardItem(const UiFrameGuildJoinInfoRewardItem& other);

  Engine::Ref<Widgets::Sprite> spriteResource;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<UiItem> item;
  Engine::Ref<Widgets::Label> labelName;

  UiFrameGuildJoinInfoRewardItem& SetResource(int32_t resourceItemKey, const std::string& name, int32_t count);
  UiFrameGuildJoinInfoRewardItem& SetItem(int32_t itemId, int32_t count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupGuildJoinInfo : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiPopupGuildJoinInfo";
  static constexpr int32_t BENEFITS_STRING_KEYS[] = {106481, 102997, 103008, 103009};
  UiPopupGuildJoinInfo() = default;
  UiPopupGuildJoinInfo(const UiPopupGuildJoinInfo& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelBenefitsTitle;
  Engine::Ref<Widgets::Table> tableBenefits;
  std::vector<Engine::Ref<Widgets::Label>> labelBenefits;
  Engine::Ref<Widgets::Label> labelRewardsTitle;
  Engine::Ref<UiFrameGuildJoinInfoRewardItem> rewardTemplate;
  Engine::Ref<Engine::SceneObject> rewardParent;
  Engine::Ref<Widgets::Table> tableRewardScroll;
  Engine::Ref<Widgets::ScrollView> scrollviewReward;
  Engine::Ref<Widgets::Table> tableReward;
  Engine::Ref<Widgets::Label> labelRewardDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCreate, buttonJoin;
  Engine::Ref<Widgets::Label> labelCreate, labelJoin;

  Engine::Ref<UiFrameGuildJoinInfoRewardItem> CreateRewardItem();
  const std::vector<Engine::Ref<UiFrameGuildJoinInfoRewardItem>>& VisibleItems() const { return _visibleItems; }

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void BuildRewards();
  bool _rewardsMade = false;
  std::vector<Engine::Ref<UiFrameGuildJoinInfoRewardItem>> _visibleItems;
};

}  // namespace Zov::Scene::Ui::Content::Guild
