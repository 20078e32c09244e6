/*
 * Declares the editor popup, the chooser popup, the pooled candidate entry the chooser fills, and
 * the effect line both popups use. The two popups are joined only by callbacks: the chooser knows
 * nothing of the preset and returns an id or key. Both popups are scroll view controllers that
 * first supply one template per effect and then fill each line by index. Their state can outlive
 * one showing, so SetContent in the editor and the chooser's Set methods replace what was left
 * from before.
 */
#pragma once
// The editor of one equipment preset: the preset's six pieces, convergence
// and battery in a working copy shown in the passive slot set, the summed
// effects of the whole preset, and a save that sends the copy. A slot opens
// the chooser, which lists the candidates for that slot, shows the effects
// of the highlighted one and hands the chosen one back. Nothing reaches the
// server before the save.
#include <cstdint>
#include <functional>
#include <map>
#include <stack>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/x/record.h"
#include "data/records/commander_records.h"
#include "data/tables/item_tables.h"
#include "ui/framework/popup_content.h"
#include "ui/kit/element_scroll_view.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
// Forward declarations are enough here, since the classes below hold these types only through Ref.
// The .cpp includes the full headers.
class Grid;
class Label;
class ScrollView;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ToggleGroup_ {
class ElementToggleGroup;
}
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Content::Module::Nuclear {
class UiSkillIconEquip;
}

namespace Zov::Scene::Ui::Content::Commander {

class UiCommanderEquipment;

// One effect line of either popup.
class UiPopupCommanderEquipmentPresetChangeEffectItem : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  // The name the type is registered under with the template system; the .cpp passes it to
  // Register. The other FullName constants serve the same purpose.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPresetChangeEffectItem";
  UiPopupCommanderEquipmentPresetChangeEffectItem() = default;
  UiPopupCommanderEquipmentPresetChangeEffectItem(const UiPopupCommanderEquipmentPresetChangeEffectItem&) = default;

  Engine::Ref<Widgets::Label> labelSkillEffect;
  Engine::Ref<Widgets::Label> labelSkillValue;

  // Takes finished texts; number formatting is up to the popup that owns the line.
  void Set(const std::string& effect, const std::string& value);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// Keeps one invariant: the slots and the effect totals always show the working copy. Code that
// changes _presetEquip, _presetNuclear or _presetBattery must therefore call RefreshSlots and
// RefreshEffectData afterwards.
class UiPopupCommanderEquipmentPresetChangeEquip : public PopupContent,
                                                   public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPresetChangeEquip";
  using CodeType = Table::item_baseTableItem::CodeType;

  // One summed effect. The value stays a number so that further sources can be added to it, and it
  // is joined with the unit text desc2 only when a line is drawn.
  struct EffectData {
    EffectData(std::string effect_, float value_, std::string desc2_)
        : effect(std::move(effect_)), value(value_), desc2(std::move(desc2_)) {}
    std::string effect;
    float value = 0;
    std::string desc2;
  };

  UiPopupCommanderEquipmentPresetChangeEquip();
  UiPopupCommanderEquipmentPresetChangeEquip(const UiPopupCommanderEquipmentPresetChangeEquip& other);
  ~UiPopupCommanderEquipmentPresetChangeEquip() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Widget> widgetEquipment;
  Engine::Ref<Widgets::Label> labelEquipment;
  Engine::Ref<UiCommanderEquipment> uiframeCommanderEquipment;
  Engine::Ref<Widgets::Label> labelEffect;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  // The template for the effect lines. It is hidden in InitializePage and handed to the scroll
  // view once per effect.
  Engine::Ref<UiPopupCommanderEquipmentPresetChangeEffectItem> scrollviewitem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRelease;
  Engine::Ref<Widgets::Label> labelRelease;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSave;
  Engine::Ref<Widgets::Label> labelSave;

  // Starts an editing session and discards unsaved changes of the previous one. presetCount is
  // kept and sent back as the first argument of the save.
  void SetContent(const Data::Source::Packet::CommanderEquipPreset& presetData, int32_t presetCount);
  void OnClickEquipSlot(CodeType code);
  // The three OnSelect methods take a choice into the working copy. An empty id or key, or a 0
  // convergence key, changes nothing.
  void OnSelectEquipItem(const std::string& id);
  void OnSelectNuclearItem(int32_t key);
  void OnSelectBatteryItem(const std::string& key);
  void RefreshEffectData();

  // The working copy and the summed lines, for the owner's tests.
  const Zov::X::Dict<std::string>& PresetEquip() const { return _presetEquip; }
  int32_t PresetNuclear() const { return _presetNuclear; }
  int32_t PresetBattery() const { return _presetBattery; }
  const std::vector<EffectData>& EffectList() const { return effectList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshSlots();
  void OnClickSave();
  void OnClickRelease();

  // The preset as it was handed in. Edits don't touch it, and the save takes only the preset name
  // from it.
  Data::Source::Packet::CommanderEquipPreset _presetData;
  int32_t _presetCount = 0;
  // Maps a slot code in decimal text, "2301" to "2306" for the save, to the id of a piece in the
  // inventory. A slot without an entry is sent as absent.
  Zov::X::Dict<std::string> _presetEquip;
  // Here and for the battery, 0 means none.
  int32_t _presetNuclear = 0;
  int32_t _presetBattery = 0;
  // In first-seen order of the ability keys, which is the shown order.
  std::vector<std::pair<int32_t, EffectData>> effectDictionary;
  // The flat copy of the totals that the scroll view reads by index. It is rebuilt in
  // OnBuildScrollViewData and is out of date between a change and that call.
  std::vector<EffectData> effectList;
};

// One candidate in the chooser's grid. It can stand for a piece, a convergence or a battery, and
// may change its kind when it is reused from the pool.
class UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot : public Vantel::Framework::UI::UiFrame,
                                                              public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Commander.UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot";
  using Slot = UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot;

  UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot();
  UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot(const UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot& other);
  ~UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot() override;

  // The setters show at most one of these three icons and hide the others.
  Engine::Ref<UiItem> itemIcon;
  Engine::Ref<Module::Nuclear::UiSkillIconEquip> uiframeBattery;
  Engine::Ref<Widgets::Sprite> spriteNuclear;

  const std::string& EquipId() const { return _equipId; }
  int32_t ConvergenceKey() const { return _convergenceKey; }
  const std::string& BatteryKey() const { return _batteryKey; }

  // A piece, or none for the empty entry.
  Slot& SetEquip(const Data::Source::Packet::EquipItem* item);
  Slot& SetConvergence(int32_t convergenceKey, const std::string& iconName);
  Slot& SetBattery(const std::string& batteryKey);
  // The action receives this entry and reads the key that fits its kind. Set it again on each
  // reuse, as the old one is kept until replaced.
  Slot& SetOnExcute(std::function<void(Slot&)> action);
  void Excute();

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _equipId;
  int32_t _convergenceKey = 0;
  std::string _batteryKey;
  std::function<void(Slot&)> _onExcute;
};

// Works in one of three modes, chosen by the Set method called last. The mode is not stored as
// such; it shows in which callback is set and which action the entries carry.
class UiPopupCommanderEquipmentPresetChangeEquipPreview : public PopupContent,
                                                          public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Commander.UiPopupCommanderEquipmentPresetChangeEquipPreview";
  using CodeType = Table::item_baseTableItem::CodeType;
  using Slot = UiFrameCommanderEquipmentPresetChangeEquipPreviewSlot;

  // Unlike the editor's type of the same name, the value is finished text, since nothing is summed
  // here.
  struct EffectData {
    EffectData(std::string effect_, std::string value_) : effect(std::move(effect_)), value(std::move(value_)) {}
    std::string effect;
    std::string value;
  };

  UiPopupCommanderEquipmentPresetChangeEquipPreview();
  UiPopupCommanderEquipmentPresetChangeEquipPreview(const UiPopupCommanderEquipmentPresetChangeEquipPreview& other);
  ~UiPopupCommanderEquipmentPresetChangeEquipPreview() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  std::vector<Engine::Ref<Widgets::Label>> labelSelect;
  Engine::Ref<Widgets::Widget> widgetItems;
  // The template from which new entries are cloned when the pool is empty. It stays hidden itself.
  Engine::Ref<Slot> uiframeItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItems;
  Engine::Ref<DevKit_::ToggleGroup_::ElementToggleGroup> togglegroupItems;
  Engine::Ref<Widgets::Label> labelEffect;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<UiPopupCommanderEquipmentPresetChangeEffectItem> scrollviewitem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSelect;

  // Each Set method clears the former list and callbacks, fills the grid and highlights the first
  // candidate. The callback runs after the popup has closed, and may receive an empty id or key
  // when there was nothing to choose.
  void SetEquip(CodeType code, std::function<void(const std::string&)> onSelectEquip);
  void SetConvergence(std::function<void(int32_t)> onSelectConvergence);
  void SetBattery(std::function<void(const std::string&)> onSelectBattery);
  // Drops the callbacks and the selection and returns the entries to the pool, without refreshing
  // the view.
  void Clear();
  void AllPush();
  // The Select methods append to the effect list without emptying it; OnToggleOn does that first,
  // so a direct caller has to allow for lines already there.
  void SelectEquip(Slot& entry);
  void SelectConvergence(Slot& entry);
  void SelectBattery(Slot& entry);

  // The entries in use, in shown order, and the highlighted candidate's lines.
  const std::vector<Engine::Ref<Slot>>& VisibleItems() const { return _visibleItems; }
  const std::vector<EffectData>& EffectList() const { return effectList; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Slot> TakeItem();
  void LayOut();
  void OnToggleOn(int index);
  void OnClickSelect();

  // Found in InitializePage on the toggle group's object; null until then, or if there is no such
  // component.
  Engine::Ref<Widgets::Grid> _gridItems;
  std::vector<Engine::Ref<Slot>> _visibleItems;
  // Parked entries awaiting reuse. AllPush moves entries here from _visibleItems and TakeItem
  // moves them back, so an entry is in one of the two and not in both.
  std::stack<Engine::Ref<Slot>> _poolItems;
  std::vector<EffectData> effectList;
  // At most one of these three is set at a time, and OnClickSelect calls whichever that is.
  std::function<void(const std::string&)> _onSelectEquip;
  std::function<void(int32_t)> _onSelectConvergence;
  std::function<void(const std::string&)> _onSelectBattery;
  // The highlighted candidate in the form its callback expects. Only the field of the current mode
  // is filled; Clear resets all three.
  std::string _selectedEquipId;
  int32_t _selectedConvergenceKey = 0;
  std::string _selectedBatteryKey;
};

}  // namespace Zov::Scene::Ui::Content::Commander
