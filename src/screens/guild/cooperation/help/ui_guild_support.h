#pragma once
// The guild's help requests: the player's own first with their help
// progress, then the other members' with a help button each, and a button
// that helps everyone at once. The page fills itself when it opens and
// follows the request list while it is open.
#include <cstdint>
#include <vector>

#include "data/records/guild_records.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarFloat;
}

namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content::Guild {

// One help request.
class UiGuildSupportItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildSupportItem";
  UiGuildSupportItem() = default;
  UiGuildSupportItem(const UiGuildSupportItem& other);

  Engine::Ref<Widgets::Label> labelName, labelMine, labelDescription, labelCount, labelSupport;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarFloat> progressBar;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSupport;
  // The asker's portrait.
  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderProfile;

  void Set(const Zov::Data::Source::Packet::GuildSupportData& data);
  const Zov::Data::Source::Packet::GuildSupportData& Data() const { return _data; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Zov::Data::Source::Packet::GuildSupportData _data;
};

class UiGuildSupport : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildSupport";
  static constexpr int32_t kTextTitle = 101291;
  UiGuildSupport() = default;
  UiGuildSupport(const UiGuildSupport& other);
  ~UiGuildSupport() override;

  Engine::Ref<UiGuildSupportItem> itemMine, itemOther;
  Engine::Ref<Widgets::Label> labelEmpty, labelSupportAll;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollView;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSupportAll;

  void SetContent();
  const std::vector<Zov::Data::Source::Packet::GuildSupportData>& SupportList() const { return _supportList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Build(bool front);

  std::vector<Zov::Data::Source::Packet::GuildSupportData> _supportList;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild
