#pragma once
// The guild the server recommends to a player without one, with a random
// invitation line: look at the guild, or join it at once; and the popup that
// confirms a join made from it. The ordered popups open the recommendation
// after the server named a guild.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class GuildRecommend;
}

namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest {

class UiPopupGuildRecommend : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.UiPopupGuildRecommend";
  // The first of the five invitation lines.
  static constexpr int32_t kTextFirstMessage = 102369;
  UiPopupGuildRecommend() = default;
  UiPopupGuildRecommend(const UiPopupGuildRecommend& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonLeft, buttonRight;
  Engine::Ref<Widgets::Label> labelTitle, labelNickname, labelFullName, labelLanguageTitle, labelLanguage, labelMessage,
      labelLeft, labelRight;
  Engine::Ref<Widgets::Sprite> spriteEmblem, spriteFlag;
  Engine::Ref<Widgets::Table> table;
  int32_t guildKey = 0;

  void RefreshByReceive(const Zov::Data::Target::GuildRecommend& recommend);

  void InitializePage() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiPopupGuildJoined : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildDailyQuest.UiPopupGuildJoined";
  UiPopupGuildJoined() = default;
  UiPopupGuildJoined(const UiPopupGuildJoined& other);

  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonCloses;
  Engine::Ref<Widgets::Label> labelTitle, labelFullName, labelInfo;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonCenter;
  Engine::Ref<Widgets::Label> labelCenter;

  UiPopupGuildJoined& SetGuildFullName(const std::string& name);
  UiPopupGuildJoined& SetMessage(const std::string& message);

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildDailyQuest
