#pragma once
// The guild's battle record: the results of its past battles in the order
// the server sends them (who attacked, who defended, who won, how long ago),
// read page by page as the list reaches its end.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/framework/outstanding_call.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace Zov::Data::Source::Packet {
struct GuildBattleHistory;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBattle {

class UiGuildBattleHistoryItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleHistoryItem";
  UiGuildBattleHistoryItem() = default;
  UiGuildBattleHistoryItem(const UiGuildBattleHistoryItem& other);

  Engine::Ref<Widgets::Sprite> spriteType;
  Engine::Ref<Widgets::Label> labelAttackerResult, labelAttackerName, labelDefenderResult, labelDefenderName,
      labelTime;

  void Set(const Zov::Data::Source::Packet::GuildBattleHistory& record);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiGuildBattleHistory : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBattle.UiGuildBattleHistory";
  static constexpr int32_t kTextTitle = 103156;
  UiGuildBattleHistory() = default;
  UiGuildBattleHistory(const UiGuildBattleHistory& other);
  ~UiGuildBattleHistory() override;

  Engine::Ref<Widgets::Label> labelType, labelAttacker, labelDefender, labelTime;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiGuildBattleHistoryItem> scrollviewitemBattleHistoryItem;

  int32_t Page() const { return _page; }
  // The list reached its end: the next page, when the last one was full.
  void OnBottomScroll();

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Zov::Scene::Ui::OutstandingCall _lock;
  int32_t _page = 0;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBattle
