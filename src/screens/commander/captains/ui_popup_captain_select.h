#pragma once
// A simple popup list from which the player chooses one captain: the
// acquired captains not out with a fleet, strongest first. The caller gives
// the captain chosen now and one that may not be chosen, and hears the
// chosen captain's `hero_base` key (empty after a deselection).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/engine_event.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/x/xui_table_view.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
class XUIButton;
class XUITabGroup;
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiCaptain;
}

namespace Zov::Scene::Ui::Content::Popup {

class UiPopupCaptainSelectItem : public XUITableViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainSelectItem";
  UiPopupCaptainSelectItem() = default;
  UiPopupCaptainSelectItem(const UiPopupCaptainSelectItem&) = default;

  Engine::Ref<UiCaptain> captainSlot;
  Engine::Ref<Widgets::Label> CaptainName;
  Engine::Ref<Widgets::Widget> overlay_select;
  Engine::Ref<Widgets::Widget> overlay_disable;
  std::string hero_key;
  bool is_not_selectable = false;

  void Initialize(const Data::Target::DataHero::Hero& hero, std::function<void(const std::string&)> onSelectHero);
  // Whether `other` is a text equal to the row's key.
  bool IsEqual(const std::any& other) const override;
  void OnItemSelect(bool select) override;
  // A row that is not enabled cannot be chosen and shows its disabled cover.
  void SetEnable(bool enable) override;
  void OnClick();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::function<void(const std::string&)> _onSelectHero;
};

class UiPopupCaptainSelect : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Popup.UiPopupCaptainSelect";
  static constexpr int32_t kTextTitle = 102476;
  enum class HeroType : int32_t { all = 0, attack = 1, support = 2, develop = 3 };
  using SelectEvent = Engine::EngineEvent<const std::string&>;
  using Callback = std::function<void(const std::string&)>;

  UiPopupCaptainSelect() = default;
  UiPopupCaptainSelect(const UiPopupCaptainSelect&) = default;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<XUITabGroup> tabGroup;
  Engine::Ref<XUITableView> tableView;
  Engine::Ref<XUIButton> buttonClose;

  SelectEvent onSelectEvent;
  std::string selected_key;
  std::string unselectable_key;

  void Initialize(const std::string& heroKey, const std::string& otherHeroKey, Callback callback);
  void Refresh();
  void OnSelectCaptain(const std::string& key);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<UiPopupCaptainSelectItem> FindRow(const std::string& key) const;

  Callback _callback;
  SelectEvent::Handle _callbackHandle{};
  bool _hasCallback = false;
};

}  // namespace Zov::Scene::Ui::Content::Popup
