/*
 * Declares a shell page, its two content pages and the row type used by the release page's list.
 * Widget references are public fields, while state that belongs to a running page, such as the
 * release page's timer subscription and a row's pooled icon, stays private. The store page and the
 * release page both override the wake and sleep hooks as well as InitializePage, so work tied to
 * being visible is kept apart from one-time setup.
 */
#pragma once
// The shelter pages: the shell shows the release page while ships are kept
// and the store page otherwise. The store page picks ships up to the
// shelter's capacity and one of four storage times; the release page lists
// the kept ships with the time left and takes them out.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/rx/disposable.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/x/xui_list_view.h"
#include "ui/widgets/icons/ui_icon.h"

class XUIListView;
namespace Widgets {
class Button;
class Label;
class ProgressBar;
class Toggle;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target {
class ShelterShipData;
}
namespace Zov::Scene::Ui {
class UiIconShip;
}
namespace Zov::Scene::Ui::Content::Field::Depart {
class UiShipListSetting;
}

namespace Zov::Scene::Ui::Content::Module::Shelter {

class UiShelter : public Zov::Scene::Ui::UiShellPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Shelter.UiShelter";
  UiShelter() = default;
  // Passing only the base along is complete while this class has no data members. A field added
  // later must be copied here by hand, because a user-written copy constructor silently leaves it
  // at its default.
  UiShelter(const UiShelter& other) : UiShellPageForZov(other) {}

  void Refresh();
  bool Back() override;

 protected:
  void OnOpen() override;
};

class UiShelterHouse : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Shelter.UiShelterHouse";
  UiShelterHouse() = default;
  // Members left out of this constructor's initialiser list fall back to their in-class defaults,
  // for example -1 for _listChanged. Declaring it also suppresses the implicit move, so moving a
  // page copies it.
  UiShelterHouse(const UiShelterHouse& other);
  ~UiShelterHouse() override;

  Engine::Ref<Widgets::Label> labelCaptionStorage, labelCaptionPower, labelCaptionTime;
  // The four storage tabs (1, 4, 8 and 12 hours) in order, each with a normal and a disabled label.
  std::vector<Engine::Ref<Widgets::Toggle>> ToggleGroupHour;
  std::vector<Engine::Ref<Widgets::Label>> labelHour, labelHourDisabled;
  Engine::Ref<Field::Depart::UiShipListSetting> _uiShipList;
  Engine::Ref<Widgets::Label> _labelShipCount, _labelBattlePower;
  Engine::Ref<DevKit_::Button_::ElementButton> _buttonQuickSelect, _buttonStore;
  // Holds at most one number per key and iterates in ascending key order, so the order in which
  // entries were added is lost.
  std::map<int32_t, int32_t> _cachedFormation;
  int32_t _houseDurationType = 0;

  void Refresh(bool fillOrClear);
  void RefreshInfo();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnWakeUp() override;
  void OnSleep() override;

 private:
  int32_t FullCount() const;
  void StopListening();
  int32_t _listChanged = -1;
};

class UiShelterReleaseItem : public XUIListViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Shelter.UiShelterReleaseItem";
  UiShelterReleaseItem() = default;
  UiShelterReleaseItem(const UiShelterReleaseItem& other);

  Engine::Ref<Engine::Transform> iconRoot;
  Engine::Ref<Widgets::Label> labelName, labelCount;
  Engine::Ref<Zov::Scene::Ui::UiIconShip> _iconShip;
  // Gives 0 on a row that was default constructed and not yet initialised.
  int32_t ShipId() const { return _shipId; }

  void Initialize(int32_t shipId, int32_t number);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<Zov::Scene::Ui::UiIconShip> _pooledIconShip;
  int32_t _shipId = 0;
};

class UiShelterRelease : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Shelter.UiShelterRelease";
  struct ShipCount {
    int32_t id = 0;
    int32_t count = 0;
  };
  UiShelterRelease() = default;
  UiShelterRelease(const UiShelterRelease& other);
  ~UiShelterRelease() override;

  Engine::Ref<Widgets::Label> labelCaptionStorage, labelCaptionPower, labelCaptionTime;
  Engine::Ref<Widgets::Label> labelRemainTime;
  Engine::Ref<Widgets::ProgressBar> sliderProgress;
  Engine::Ref<XUIListView> _listView;
  Engine::Ref<Widgets::Label> _labelCount, _labelPower;
  Engine::Ref<Widgets::Button> _buttonRelease;
  // A plain vector keeps insertion order and does not stop two entries from having the same id,
  // unlike the map in the store page.
  std::vector<ShipCount> _shipCountList;

  // Takes the data by reference, so the caller must already have a ship record; there is no null
  // case.
  void Refresh(const Zov::Data::Target::ShelterShipData& data);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnWakeUp() override;
  void OnSleep() override;

 private:
  Rx::Disposable _cancelableStoreTimer;
};

}  // namespace Zov::Scene::Ui::Content::Module::Shelter
