/*
 * Declares three popups built on PopupContent, each holding its widgets as Engine::Ref members and
 * taking a council_hallTableItem row through SetContent. Two of them take that row by reference
 * and so need one, while the third takes a pointer beside a HackingType and accepts null. The
 * lifecycle overrides InitializePage, OnOpen, OnSleep and OnClose are declared only where a popup
 * has its own work at that point. Each popup also keeps private state outside its widgets: a
 * server id that starts at -1 and a flag that starts false.
 */
#pragma once
// The hacking popups: paying noble coins into a hacking system's progress,
// the coin theft, and the notice that a running hacking blocks an affair.
// They always work on the player's own sector.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/state/social/council_targets.h"
#include "data/tables/row_ref.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::ProgressBar_ {
class ElementProgressBarInt;
}
namespace Rx {
class CompositeDisposable;
}
namespace Zov::Table {
// A forward declaration is enough because this header uses the row only by reference, by pointer
// and as a template argument. Code that reads the row's fields must include the table's own
// header.
struct council_hallTableItem;
}

namespace Zov::Scene::Ui::Content::Council {

class UiPopupCouncilHacking : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilHacking";
  UiPopupCouncilHacking() = default;
  // Declaring the copy constructor suppresses the implicit move operations, so std::move on this
  // popup still copies. A new member has to be considered in this constructor's definition too.
  UiPopupCouncilHacking(const UiPopupCouncilHacking& other);
  ~UiPopupCouncilHacking() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo, labelDuration, labelDurationTime;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelNeedCoinValue, labelNeedCoin, labelPerfomed;
  Engine::Ref<Widgets::Widget> widgetNormal;
  Engine::Ref<Widgets::Label> labelCurrentContribution, labelNeedContribution;
  Engine::Ref<DevKit_::ProgressBar_::ElementProgressBarInt> progressbar;
  Engine::Ref<Widgets::Label> labelNormalDesc;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonContribution01;
  // Unlike the neighbouring labels this is a list, so its length is not fixed by the type and an
  // index needs a bounds check.
  std::vector<Engine::Ref<Widgets::Label>> labelContribution;
  Engine::Ref<Widgets::Label> labelContribution01Value;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonContribution02;
  Engine::Ref<Widgets::Label> labelContribution02Value;

  void SetContent(const Zov::Table::council_hallTableItem& item);
  void RefreshData();
  void Refresh();
  // Returns a reference into the popup, so it shows later changes to the data and dangles once the
  // popup is destroyed. Copy the result to keep a snapshot.
  const Zov::Data::Target::CouncilHackingData& HackingData() const { return _hackingData; }

  void InitializePage() override;
  void OnOpen() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Pay(int32_t amount);
  // A shared_ptr can be declared on the forward-declared CompositeDisposable because its deleter
  // is fixed where the object is created. It is empty until assigned, so test it before use.
  std::shared_ptr<Rx::CompositeDisposable> _cancelableUpdate;
  Zov::Data::Target::CouncilHackingData _hackingData;
  Zov::Table::RowRef<Zov::Table::council_hallTableItem> _item;
  // Starts at -1 so that an id not yet filled in differs from 0.
  int32_t _serverId = -1;
  bool _built = false;
};

class UiPopupCouncilCoinHacking : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilCoinHacking";
  UiPopupCouncilCoinHacking() = default;
  UiPopupCouncilCoinHacking(const UiPopupCouncilCoinHacking& other);

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelDesc;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelItemName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonConfirm;
  Engine::Ref<Widgets::Label> labelConfirm, labelNeedNovelCoinValue, labelNeedNovelCoin;

  void SetContent(const Zov::Table::council_hallTableItem& data);
  // Spends the theft's price on one attempt.
  void OnClickConfirm();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _perCost = 0;
  int32_t _serverId = -1;
  bool _built = false;
};

class UiPopupCouncilHackingActivate : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Council.UiPopupCouncilHackingActivate";
  // A scoped enum does not convert to int32_t by itself, so code needing the number must cast. The
  // values are written out, so reordering the names leaves them unchanged.
  enum class HackingType : int32_t { Panopticon = 0, SystemShutdown = 1 };
  UiPopupCouncilHackingActivate() = default;
  UiPopupCouncilHackingActivate(const UiPopupCouncilHackingActivate& other);
  ~UiPopupCouncilHackingActivate() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelItemName, labelItemInfo, labelDuration, labelDurationTime;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelNeedCoinValue, labelNeedCoin;
  Engine::Ref<Widgets::Widget> widgetActive;
  Engine::Ref<Widgets::Label> labelDemandOffice, labelDemandOfficeValue, labelActiveDesc, labelActiveTime;

  // `item` is the affair the running hacking blocks; null logs and shows none.
  void SetContent(HackingType type, const Zov::Table::council_hallTableItem* item);

  void InitializePage() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::shared_ptr<Rx::CompositeDisposable> _cancelabelUpdate;
  int32_t _serverId = -1;
  bool _built = false;
};

}  // namespace Zov::Scene::Ui::Content::Council
