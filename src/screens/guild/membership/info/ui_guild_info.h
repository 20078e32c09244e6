#pragma once
// One guild's public information: emblem, name, power, master, members,
// nation, language, join conditions and the introduction (with machine
// translation), and three actions (message, contact the master, members).
// `UiGuildInfoDetail` is the frame; `UiGuildInfo` is the page that only hosts
// it, opened as content titled 101300. The join information page opens the
// frame inside itself.
#include <cstdint>
#include <memory>
#include <utility>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class Guild;
}

namespace Zov::Net::Web::Protocol {
class GuildMember;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildInfoDetail : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildInfoDetail";
  UiGuildInfoDetail() = default;
  UiGuildInfoDetail(const UiGuildInfoDetail& other);

  Engine::Ref<Widgets::Sprite> spriteEmblem, spriteFlag;
  Engine::Ref<Widgets::Label> labelName, labelPowerTitle, labelPower, labelMasterTitle, labelMaster, labelMemberTitle,
      labelMember, labelNationTitle, labelNation, labelLanguageTitle, labelLanguage;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonMessage, buttonContactMaster, buttonMember;
  Engine::Ref<Widgets::Label> labelMessage, labelContactMaster, labelMemberButton;
  Engine::Ref<Widgets::Label> labelJoinTypeTitle, labelJoinType, labelJoinLevelTitle, labelJoinLevel, labelJoinPowerTitle,
      labelJoinPower;
  Engine::Ref<Widgets::Label> labelIntroTitle, labelIntro;
  Engine::Ref<Widgets::ScrollView> scrollviewIntro;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonTranslate, buttonRevert;
  Engine::Ref<Widgets::Label> labelTranslate;

  void SetContent(const std::shared_ptr<Zov::Data::Target::Guild>& guild);
  void SetContent(int64_t sectorId, const std::shared_ptr<Zov::Data::Target::Guild>& guild);
  void ShowMember(int64_t sectorId);
  // Opens the guild's member list with the members the call brought.
  void OnGuildMemberCallback(int64_t sectorId, Zov::Net::Web::Protocol::GuildMember& call);
  const std::shared_ptr<Zov::Data::Target::Guild>& GuildData() const { return _guild_data; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowIntro(const std::string& text);
  void OnTranslate();
  void OnRevert();

  std::shared_ptr<Zov::Data::Target::Guild> _guild_data;
  bool _translating = false;
};

class UiGuildInfo : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildInfo";
  static constexpr int32_t kTextTitle = 101300;
  UiGuildInfo() = default;
  UiGuildInfo(const UiGuildInfo& other) = default;

  void SetContent(const std::shared_ptr<Zov::Data::Target::Guild>& guild);
  void SetContent(int64_t sectorId, const std::shared_ptr<Zov::Data::Target::Guild>& guild);
  // The same from a screen of another area (a guild advertisement in the
  // chat), by the message "SetContent" with the sector and the guild.
  void SetContentByMessage(const std::pair<int64_t, std::shared_ptr<Zov::Data::Target::Guild>>& sectorAndGuild);
  Engine::Ref<UiGuildInfoDetail> Detail() const { return _detail; }

 private:
  Engine::Ref<UiGuildInfoDetail> _detail;
};

// The player's own server id (the sector the account plays in).
int64_t OwnServerId();

}  // namespace Zov::Scene::Ui::Content::Guild
