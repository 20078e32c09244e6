/*
 * Shows the stored kickback entries in a scroll view and sends the calls that receive them. The
 * page is the scroll view's controller: a build adds one template reference per entry, and each
 * row is then filled through its Set, which also runs its countdown. The list stays in the guild
 * store and the page reads it anew at each step. InitializePage has to come first, as it connects
 * the scroll view and binds the status event. When a countdown ends, the row asks the server for
 * the list again.
 */
#pragma once
// The guild's kickback rewards: the items the guild hands out to its
// members, each with the time left until it expires, received one at a time
// or, with the matching VIP ability, all at once. The guild home page reads
// the list and then opens the page titled 103371.
#include <cstdint>
#include <vector>

#include "core/time/itimer.h"
#include "data/records/guild_records.h"
#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Data::Target {
class GuildKickbackStatus;
}

namespace Zov::Scene::Ui::Content::Guild::GuildBribery {

class UiGuildKickbackItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBribery.UiGuildKickbackItem";
  UiGuildKickbackItem() = default;
  // Copies the widget references only. The entry, timer and subscriptions start out empty, so a
  // copy never shares a countdown with its source.
  UiGuildKickbackItem(const UiGuildKickbackItem& other);
  ~UiGuildKickbackItem() override;

  Engine::Ref<Widgets::Label> labelName, labelTimeTitle, labelTime, labelReceive;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceive;
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> icon;

  void Set(const Zov::Data::Source::Packet::GuildKickbackStatusData& data);
  Engine::Ref<Zov::Scene::Ui::Content::UiItem> Icon() const { return icon; }
  const Zov::Data::Source::Packet::GuildKickbackStatusData& Data() const { return _data; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  // A copy of the entry, so Data() does not depend on the store's list staying in place.
  Zov::Data::Source::Packet::GuildKickbackStatusData _data;
  // Null until Set creates one.
  Vantel::Utility::ITimerPtr _timer;
  Rx::Disposable _everySecond, _end;
};

class UiGuildKickback : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildBribery.UiGuildKickback";
  static constexpr int32_t kTextTitle = 103371;
  UiGuildKickback() = default;
  // _built is not copied, so a copied page runs its own setup.
  UiGuildKickback(const UiGuildKickback& other);
  ~UiGuildKickback() override;

  Engine::Ref<Widgets::Label> labelDescription, labelEmpty, labelReceiveAll;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<UiGuildKickbackItem> itemTemplate;
  Engine::Ref<Widgets::Widget> widgetBottom;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceiveAll;

  void OnGuildKickbackStatus(const Zov::Data::Target::GuildKickbackStatus& status);

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowBottom();
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildBribery
