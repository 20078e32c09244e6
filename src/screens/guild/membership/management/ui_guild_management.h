#pragma once
// The guild's options: the emblem above a list of entries, each shown as the
// member's permissions, position and rank allow (settings, information,
// commands, permissions, emblem, votes, the donation ranking, other guilds),
// and last the master's disbanding or anybody else's leaving. Open it as a
// content page titled 103392 from the home page's options button.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
enum class Result : int32_t;
}
namespace Zov::Net::Web::Protocol {
class GuildRemove;
class GuildLeave;
}  // namespace Zov::Net::Web::Protocol

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildManagementItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildManagementItem";
  UiGuildManagementItem() = default;
  UiGuildManagementItem(const UiGuildManagementItem& other);

  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Label> label;
  Engine::Ref<Widgets::Sprite> spriteCount;
  Engine::Ref<Widgets::Label> labelCount;

  // A count of at least 1 shows on the entry.
  void Set(const std::string& text, std::function<void()> OnClick, int number);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildManagement : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildManagement";
  static constexpr int32_t kTextTitle = 103392;

  struct GuildManagementButtonData {
    std::string localizeButtonLabel;
    std::function<void()> OnClick;
    int number = 0;
    bool isGuildRemove = false;
  };

  UiGuildManagement() = default;
  UiGuildManagement(const UiGuildManagement& other);
  ~UiGuildManagement() override;

  Engine::Ref<Widgets::Sprite> spriteEmblem;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiGuildManagementItem> itemTemplate;

  void Refresh();
  const std::vector<GuildManagementButtonData>& Entries() const { return _guildManagermentList; }

  void OnGuildSetting();
  void OnGuildInfo();
  void OnGuildCommand();
  void OnGuildAuthorityPopup();
  void OnGuildMark();
  void OnGuildVote();
  void OnGuildDonationRank();
  void OnGuildOther();
  void OnGuildRemove();
  void OnGuildLeave();
  // The disbanding's and the leaving's answers to their boxes and their calls.
  static void RemovePopupCallback(const Engine::Ref<Engine::Component>& owner, Result result);
  static void RemoveCallback(Zov::Net::Web::Protocol::GuildRemove& call);
  static void OnGuildLeavePopupCallback(const Engine::Ref<Engine::Component>& owner, Result result);
  static void OnGuildLeaveCallback(Zov::Net::Web::Protocol::GuildLeave& call);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Rebuild();
  std::vector<GuildManagementButtonData> _guildManagermentList;
};

}  // namespace Zov::Scene::Ui::Content::Guild
