#pragma once
// The guild entry page of a player without a guild (find a guild, found one,
// see the guilds applied to), opened as content titled 101691; and the page
// on which a member browses other guilds, also titled 101691. Each opens the
// guild search frame inside itself and says what a click on a guild does.
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
}
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Guild {

class UiGuildSearch;

class UiGuildCreateAndList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildCreateAndList";
  static constexpr int32_t kTextTitle = 101691;
  UiGuildCreateAndList() = default;
  UiGuildCreateAndList(const UiGuildCreateAndList& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonCreate;
  Engine::Ref<Widgets::Label> labelCreate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonJoinRequests;
  Engine::Ref<Widgets::Label> labelJoinRequests;

  void SetContent();
  void Refresh();
  Engine::Ref<UiGuildSearch> Search() const { return _search; }

  void InitializePage() override;
  // Fills itself as it opens, so that an opener that names the page only by
  // its class (the HUD) gets it whole.
  void OnOpen() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickCreate();
  Engine::Ref<UiGuildSearch> _search;
};

class UiGuildList : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.UiGuildList";
  static constexpr int32_t kTextTitle = 101691;
  UiGuildList() = default;
  UiGuildList(const UiGuildList& other) = default;

  void SetContent();
  Engine::Ref<UiGuildSearch> Search() const { return _search; }
  void OnOpen() override;

 private:
  Engine::Ref<UiGuildSearch> _search;
};

}  // namespace Zov::Scene::Ui::Content::Guild
