#pragma once
// The affair popup (one council ability: its price, offices, uses, active
// and cool times, and its execution, with the target it asks for) and the
// confirmation of a use. Both work on the player's own sector.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/time/council_timer.h"
#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Table {
struct council_hallTableItem;
}

namespace Zov::Scene::Ui::Content::Council {

class UiPopupCouncilAffaris : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAffaris";
  UiPopupCouncilAffaris() = default;
  UiPopupCouncilAffaris(const UiPopupCouncilAffaris& other);
  ~UiPopupCouncilAffaris() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo, labelDuration, labelDurationTime, labelRemainingValue,
      labelRemaining;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelNeedCoinValue, labelNeedCoin, labelDemandOffice, labelDemandOfficeValue;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonExcution;
  Engine::Ref<Widgets::Label> labelExcution, labelCooltime, labelCooltimeValue;

  void SetContent(const Zov::Table::council_hallTableItem& row);
  void Refresh();
  void RefreshTimer();
  void RefreshButton();
  // Runs the affair on the target its key asks for.
  void Excution();
  bool IsExecuteGrey() const { return _grey; }

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void RefreshAll();
  int64_t Pot() const;
  Zov::Table::RowRef<Zov::Table::council_hallTableItem> _item;
  Zov::CouncilTimer::InfoPtr _info;
  std::shared_ptr<Rx::CompositeDisposable> _cancelableUpdateDispose;
  int32_t _serverId = -1;
  bool _built = false;
  bool _grey = false;
};

class UiPopupCouncilAbilityUse : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilAbilityUse";
  UiPopupCouncilAbilityUse() = default;
  UiPopupCouncilAbilityUse(const UiPopupCouncilAbilityUse& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelComplete, labelName;
  Engine::Ref<Widgets::Sprite> spriteIcon;

  void SetContent(const Zov::Table::council_hallTableItem& row);
  // The map's station pick opens the popup by class with the row's key as text.
  void SetQueueContent(std::string key);

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Council
