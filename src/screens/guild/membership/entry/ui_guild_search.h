#pragma once
// The guild search frame that the guild pages open inside themselves: a text
// input, a search button and a virtualised list of guild cells that loads the
// next page when scrolled to its end (ten guilds a page, ten pages at most).
// The page that opens it says what a click on a guild does.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Data::Source::Packet {
struct GuildSummary;
}

namespace Zov::Scene::Ui::Content::Guild {

using OnClickGuild = std::function<void(const Zov::Data::Source::Packet::GuildSummary&)>;

class UiGuildSearchItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildSearchItem";
  UiGuildSearchItem();
  UiGuildSearchItem(const UiGuildSearchItem& other);
  ~UiGuildSearchItem() override;

  Engine::Ref<Widgets::Sprite> spriteEmblem;
  Engine::Ref<Widgets::Label> labelNameTitle, labelName, labelLanguage, labelMasterTitle, labelMaster, labelMemberTitle,
      labelMember, labelPowerTitle, labelPower;
  Engine::Ref<Widgets::Sprite> spriteFlag;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonApplied;
  Engine::Ref<Widgets::Label> labelApplied;
  Engine::Ref<DevKit_::Button_::ElementButton> _button;

  void Set(const Zov::Data::Source::Packet::GuildSummary& guild, OnClickGuild callback);
  void OnClickGuildSummary();
  const Zov::Data::Source::Packet::GuildSummary& Guild() const { return *_guild_data; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FirstActivation();
  bool _activated = false;
  std::unique_ptr<Zov::Data::Source::Packet::GuildSummary> _guild_data;
  OnClickGuild _callback;
};

class UiGuildSearch : public Vantel::Framework::UI::UiFrame, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildSearch";
  UiGuildSearch();
  UiGuildSearch(const UiGuildSearch& other);
  ~UiGuildSearch() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonSearch;
  Engine::Ref<Widgets::Label> labelSearch;
  Engine::Ref<DevKit_::Input_::ElementInput> inputSearch;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiGuildSearchItem> itemTemplate;

  // Resets the list and loads page 1 of the guild list.
  void Clear();
  // Fills every visible cell again (the applied marks follow the requests).
  void Refresh();
  void OnClickGuildSummary(OnClickGuild callback);
  void OnSearchButton();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  const std::vector<Zov::Data::Source::Packet::GuildSummary>& GuildList() const { return _guildList; }
  // Shows these guilds as a first page's answer leaves the list.
  void ShowFirstPage(const std::vector<Zov::Data::Source::Packet::GuildSummary>& list);
  int32_t Page() const { return _page; }
  bool IsLocked() const { return _lock; }

  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void FirstActivation();
  void OnBottomScroll();
  void AppendFirstPage(const std::vector<Zov::Data::Source::Packet::GuildSummary>& list);

  bool _activated = false;
  bool _lock = false;
  int32_t _page = 1;
  const int32_t _page_base_count = 10;
  std::unique_ptr<Zov::Data::Source::Packet::GuildSummary> _selected_guild;
  std::vector<Zov::Data::Source::Packet::GuildSummary> _guildList;
  OnClickGuild _onClickGuildSummaryCallback;
  // Which search the answers on their way belong to: a newer search or reset
  // makes an older first-page answer stale.
  uint64_t _generation = 0;
};

}  // namespace Zov::Scene::Ui::Content::Guild
