#pragma once
// The guild's occupation planets: the slot line, the held planets in one
// folding group per grade, the four resources the planets gather for the
// guild with their Gather button, the give-up of a planet (which waits for
// the server's refresh notice before the list is read again) and the popup
// that picks the guild's colour on the galaxy map.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_socket_response.h"

namespace Widgets {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiIconPlanetResource;
}
namespace Zov::Scene::Ui::Content::OccupationPlanet {
class UiOccupationPlanetInfoItem;
}
namespace Zov::Net::Web::Protocol {
class GuildOccupationPlanetResourceGather;
}
namespace Vantel::Utility {
class ITimer;
}

namespace Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet {

// The planets of one grade: a header that folds the group, the count and
// the rows, pooled.
class UiGuildOccupationPlanetItem : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildOccupationPlanet.UiGuildOccupationPlanetItem";
  using Row = Zov::Scene::Ui::Content::OccupationPlanet::UiOccupationPlanetInfoItem;

  UiGuildOccupationPlanetItem() = default;
  UiGuildOccupationPlanetItem(const UiGuildOccupationPlanetItem& other);

  Engine::Ref<Widgets::Label> labelTitle, labelCount;
  Engine::Ref<Widgets::Sprite> spriteCursorClose, spriteCursorOpen, spriteDetailBg;
  Engine::Ref<Widgets::Widget> widgetDetail;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<Row> itemTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonHeader;

  Engine::Ref<UiGuildOccupationPlanetItem> SetContents(const std::string& title, std::function<void()> onSizeChange);
  Engine::Ref<UiGuildOccupationPlanetItem> AddPlanet(const std::string& planetKey,
                                                     std::function<void(const std::string&)> discard);
  void ResetPlanetList();
  void SetOpen(bool open);
  void OnClick();
  void PushAll();
  Engine::Ref<Row> GetItem();
  int32_t PlanetCount() const { return static_cast<int32_t>(_items.size()); }
  bool IsOpen() const { return _isOpen; }
  const std::vector<Engine::Ref<Row>>& Items() const { return _items; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  std::vector<Engine::Ref<Row>> _items, _pool;
  std::function<void()> _onSizeChange;
  bool _isOpen = false;
};

class UiGuildOccupationPlanet : public Zov::Scene::Ui::UiPageSocketResponse {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildOccupationPlanet.UiGuildOccupationPlanet";
  static constexpr int32_t kTextTitle = 103936;
  static constexpr size_t kResourceKinds = 4;
  static constexpr size_t kGrades = 5;

  UiGuildOccupationPlanet() = default;
  UiGuildOccupationPlanet(const UiGuildOccupationPlanet& other);
  ~UiGuildOccupationPlanet() override;

  Engine::Ref<Widgets::Label> labelResourceTitle, labelGather, labelColor, labelInfo;
  Engine::Ref<Widgets::Grid> gridResource;
  // Mineral, metal, gas and silver.
  std::vector<Engine::Ref<Zov::Scene::Ui::Content::UiIconPlanetResource>> iconResources;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonGather, buttonColor;
  Engine::Ref<Widgets::Sprite> spriteReddot;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  // Grades 1 to 5.
  std::vector<Engine::Ref<UiGuildOccupationPlanetItem>> groups;

  Engine::Ref<UiGuildOccupationPlanet> SetContens();
  void Refresh();
  void RefreshPlanetResource();
  void OnRecvGather(Zov::Net::Web::Protocol::GuildOccupationPlanetResourceGather& call);
  void OnClickDiscard(const std::string& planetKey);

  void InitializePage() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void StopTimers();
  std::array<std::shared_ptr<Vantel::Utility::ITimer>, kResourceKinds> _timers;
  std::shared_ptr<Rx::CompositeDisposable> _timerSubscriptions;
  bool _built = false;
};

// The guild's colour on the galaxy map, one toggle per colour of the palette.
class UiPopupPlanetColorSetting : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildOccupationPlanet.UiPopupPlanetColorSetting";

  UiPopupPlanetColorSetting() = default;
  UiPopupPlanetColorSetting(const UiPopupPlanetColorSetting& other);

  Engine::Ref<Widgets::Label> labelTitle, labelConfirm;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose, buttonConfirm;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleTemplate;
  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> toggleGroup;

  // Marks the guild's colour (the first one when it is not in the palette).
  void SetContent();
  int32_t SelectedIndex() const { return _selectedIndex; }
  const std::map<int32_t, Engine::Ref<DevKit_::Toggle_::ElementToggle>>& Toggles() const { return _toggles; }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void BuildPalette();
  int32_t _selectedIndex = 0;
  std::map<int32_t, Engine::Ref<DevKit_::Toggle_::ElementToggle>> _toggles;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildOccupationPlanet
