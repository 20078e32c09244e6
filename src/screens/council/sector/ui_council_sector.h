/*
 * Declares a page that edits one sector through three separate requests, for its name, its flag
 * and its resource bonus. SetContent fixes the sector id, and later lookups of the sector's record
 * use that id. Refresh redraws the flag and the bonus from the stored record, both on opening and
 * when a council change is reported; the requests' own callbacks leave those parts alone. The name
 * takes another path: the input handlers shape the typed text, and the apply handler renews the
 * title and the field once the answer is in.
 */
#pragma once
// The sector settings of the player's own sector, the consul's: the
// sector's name (the part before "#"; the page appends "#" and the id), its
// flag, and a resource bonus for one of the four planet kinds, in three
// foldable sections.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "ui/content/council/council_screens.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Data::Target {
class CouncilInfo;
}

namespace Zov::Scene::Ui::Content::Council {

class UiCouncilSector : public Zov::Scene::Ui::UiPageForZov, public ICouncilScreen {
 public:
  static constexpr const char* FullName = ICouncilScreen::SectorFullName;
  using Labels = std::vector<Engine::Ref<Widgets::Label>>;
  UiCouncilSector() = default;
  UiCouncilSector(const UiCouncilSector& other);
  ~UiCouncilSector() override;

  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupSector;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSectorName;
  // A list, because one caption can be shown by several labels; they receive the same text.
  Labels labelSectorName;
  Engine::Ref<Widgets::Label> labelSectorNameDesc;
  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSectorNameApply;
  Engine::Ref<Widgets::Label> labelSectorNameApply;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSectorFlag;
  Labels labelSectorFlag;
  Engine::Ref<Widgets::Sprite> spriteIconFlag;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSectorFlagChange;
  Engine::Ref<Widgets::Label> labelSectorFlagChange;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> toggleSectorPlanet;
  Labels labelSectorPlanet;
  Engine::Ref<Widgets::Label> labelSectorPlanetDesc;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupPlanet;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> togglePlanet;
  Labels labelMineralPlenet;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> togglePlanet2;
  Labels labelMetalPlenet;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> togglePlanet3;
  Labels labelGasPlanet;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> togglePlanet4;
  Labels labelSilverPlanet;
  Engine::Ref<Widgets::Label> labelRemainTime, labelRemainTimeValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSectorPlanetApply;
  Engine::Ref<Widgets::Label> labelSectorPlanetApply;

  using UiPageForZov::SetContent;
  // Binds the page to the player's own sector and shows it.
  void SetContent() override;
  // Reads the record again from the store; without a record it leaves the page as it is. It can
  // run repeatedly while the page is open, as it drops the running countdown before starting
  // another.
  void Refresh();
  void Input_OnChange();
  void Input_OnSubmit();
  // The kind of the first bonus toggle that is on, in toggle order; empty for none.
  std::string GetBuffSelectString() const;
  void TogglegroupPlanet_onToggleChangeToTrue(int index);
  void Togglegroup_onToggleChange(int index, bool on);
  void OnChangeCouncil(const std::shared_ptr<Zov::Data::Target::CouncilInfo>& target);
  // The button is grey in look alone and still takes clicks, so this flag tells whether the page
  // regards the name as ready to apply.
  bool IsNameApplyGrey() const { return _nameGrey; }
  bool IsPlanetApplyGrey() const { return _planetGrey; }
  int32_t ServerId() const { return _serverId; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickNameApply();
  void OnClickFlagChange();
  void OnClickPlanetApply();
  void SetNameGrey(bool grey);
  void SetPlanetGrey(bool grey);
  void StopBuffTimer();
  std::string CurrentName() const;
  std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>> PlanetToggles() const;

  // Null unless a bonus countdown has been started and not yet stopped.
  Vantel::Utility::ITimerPtr _resourceBuffTimer;
  // Holds the tick subscription of the countdown; stopping clears it but keeps the object, and the
  // next countdown replaces it.
  std::shared_ptr<Rx::CompositeDisposable> _cancelableResourceBuff;
  Engine::Ref<Widgets::Table> _uiTable;
  // Stays -1 until SetContent; requests and lookups use it as it stands.
  int32_t _serverId = -1;
  bool _built = false;
  bool _nameGrey = false;
  bool _planetGrey = false;
};

}  // namespace Zov::Scene::Ui::Content::Council
