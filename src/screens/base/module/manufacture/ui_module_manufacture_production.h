#pragma once
// The manufacture's production page: the grade grid of parts, the production
// slot with the running production and its countdown, and the reserve slots
// that queue further parts. Parts are dragged from the grid onto the
// production slot or a reserve slot; a queued part can be removed, locked
// reserve slots unlocked (the first free, the next for gold), the running
// production finished with gold or an advertisement. The server decides every
// outcome: the page sends the request and redraws from the data store.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_opening.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/widgets/icons/ui_icon_item.h"
#include "data/tables/row_ref.h"

namespace Widgets {
class Button;
class Grid;
class Label;
class Sprite;
class TweenAlpha;
class Widget;
}  // namespace Widgets
namespace DevKit_::ProgressBar_ {
class ElementProgressBarLong;
}
namespace Rx {
class CompositeDisposable;
}
namespace Vantel::Utility {
class ITimer;
}
namespace Zov::Data::Target {
class ManufactureData;
class ModuleData;
class manufactureTask;
}  // namespace Zov::Data::Target
namespace Zov::Table {
struct item_baseTableItem;
}

namespace Zov::Scene::Ui::Content::Module::Manufacture {

class UiManufactureDragDropItem;
class UiManufactureDropSlot;
class UiReserveManufactureItem;

class UiModuleManufactureProduction : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Manufacture.UiModuleManufactureProduction";
  enum class EManufactureMode : int32_t { Level1 = 0, Level2 = 1 };
  static constexpr int32_t kTextNo = 101654;
  static constexpr int32_t kTextBoxTitle = 101671;
  static constexpr int32_t kTextLocker = 102101;
  static constexpr int32_t kTextNoFreeSlot = 102102;
  static constexpr int32_t kTextFinishGold = 102103;
  static constexpr int32_t kTextGold = 100288;
  static constexpr int32_t kTextUnlock = 102104;
  static constexpr int32_t kTextFree = 102187;
  static constexpr int32_t kTextUseGold = 102514;
  static constexpr int32_t kTextResearchNeeded = 102459;
  static constexpr int32_t kTextOk = 101656;
  static constexpr int32_t kTextMove = 101782;
  static constexpr int32_t kTextResearchName = 101165;
  static constexpr int32_t kSoundDrop = 303079;
  static constexpr int32_t kResearchGroup = 154;
  static constexpr const char* kBgIdle = "#747474BE";
  static constexpr const char* kBgPreview = "#00FFEAFF";

  UiModuleManufactureProduction();
  UiModuleManufactureProduction(const UiModuleManufactureProduction& other);
  ~UiModuleManufactureProduction() override;

  std::vector<Engine::Ref<Widgets::Sprite>> spriteBgImg;
  Engine::Ref<UiManufactureDragDropItem> uiframeManufacture;
  std::vector<Engine::Ref<Widgets::Widget>> widgetManufactureItem;
  Engine::Ref<UiManufactureDropSlot> uiframeMainProgressDropSlot;
  Engine::Ref<Widgets::Widget> widgetMainProgressIcon, widgetFxUiProgress;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarLong> progressbar;
  Engine::Ref<Widgets::Label> labelProgress, labelProgressName;
  Engine::Ref<Widgets::Widget> widgetTooltip;
  Engine::Ref<Widgets::Label> labelTooltipTime, labelTooltipName;
  Engine::Ref<Widgets::Button> buttonTier, buttonLocker;
  Engine::Ref<Widgets::Label> labelLocker;
  Engine::Ref<UiManufactureDropSlot> uiframeProgressDropSlot;
  Engine::Ref<Widgets::Widget> widgetProgressIcon, widgetFxItemProgress;
  Engine::Ref<Widgets::Button> buttonProgressImmediatly;
  Engine::Ref<Widgets::Sprite> widgetFxItemPut;
  Engine::Ref<UiManufactureDropSlot> uiframeReserveItem;
  Engine::Ref<Widgets::Grid> grid;

  void SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, int32_t focus);
  // The content shell's module opens the page without a focus.
  void SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) override;
  void Refresh();
  void SetManufactureGrade(EManufactureMode mode);
  void UpdateProgress();
  void UpdateTimer();
  void UpdateReserve();
  void ShowGrayScaleProduction(const Table::item_baseTableItem* part);
  void HideGrayScaleProduction();
  void OnDropManufactureItem(const Engine::Ref<UiReserveManufactureItem>& slot, const Table::item_baseTableItem* part);
  void OnClickManufactureSlotUnlock();
  void OnClickManufactureSlotReserveRemove(const Table::item_baseTableItem* part, int32_t slot);
  void OnClickProgressButton();
  void OnClickTierup();
  void OnClickContentPageRightTopButton();
  void SetTooltip(const Engine::Ref<Widgets::Widget>& pivot, const Table::item_baseTableItem* part, bool show);
  void SetTooltipDrag(const Engine::Ref<Widgets::Widget>& pivot, const Table::item_baseTableItem* part, bool dragging);
  void PlayEffectAddManufactureOnLastSlot();
  void PlayEffectAddManufactureOnReserveSlot(int32_t slot);

  EManufactureMode ManufactureMode() const { return _manufactureMode; }
  const std::vector<Engine::Ref<UiManufactureDragDropItem>>& PartItems() const { return _pooledManufactureItem; }
  const std::vector<Engine::Ref<UiReserveManufactureItem>>& ReserveSlots() const { return _pooledReserveIconItem; }
  int32_t ReserveIndex() const { return _reserveIndex; }
  // The reserve slots the page shows: the setting, the ability's extra slots, less one.
  static int32_t ReserveSlotCount();
  // The tooltip's production time of a part of that grade mode, in seconds.
  static int64_t TooltipSeconds(EManufactureMode mode);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void LoadPartLists();
  void AddFromProductionSlot(const Table::item_baseTableItem* part);
  void ReceiveProduction();
  // The receipt of what is finished, its toast for `opening`.
  static void ReceiveProductionFor(const Vantel::Framework::UI::Opening& opening);
  std::shared_ptr<Data::Target::manufactureTask> MainTask() const;
  Engine::Ref<UiManufactureDragDropItem> TakePart();
  Engine::Ref<UiReserveManufactureItem> TakeReserve();
  void TintBackgrounds(const char* color);
  Engine::Ref<UiIconItem> ProgressIcon() const;
  Engine::Ref<UiIconItem> MainProgressIcon() const;

  std::vector<Engine::Ref<UiManufactureDragDropItem>> _pooledManufactureItem, _manufacturePool;
  std::vector<Engine::Ref<UiReserveManufactureItem>> _pooledReserveIconItem, _reserveIconPool;
  std::shared_ptr<Data::Target::ManufactureData> _moduleData;
  std::shared_ptr<Data::Target::manufactureTask> _task;
  std::shared_ptr<Vantel::Utility::ITimer> _taskTimer;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableEnd, _cancelableUpdate;
  Table::RowRefList<Table::item_baseTableItem> _grade1ItemList, _grade2ItemList;
  EManufactureMode _manufactureMode = EManufactureMode::Level1;
  int32_t _reserveIndex = -1;
  int32_t _focus = 0;
  int32_t _openFreeSlotCount = 1;
  bool _dragging = false;
  std::shared_ptr<void> _bindings;
  // The production slot's and the main production's part icons, from the pool.
  IconHandle<UiIconItem> _pooledProgressIconItem, _pooledMainProgressIconItem;
};

}  // namespace Zov::Scene::Ui::Content::Module::Manufacture
