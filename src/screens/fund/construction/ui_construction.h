/*
 * Shows one product of a building fund as a scrolling page whose slots let the player claim
 * rewards. SetContent stores the event and asks the server for the list; the list event then
 * triggers Draw, which hands the first product to the banner and its sorted missions to the slots,
 * and each slot fills its reward cells. A successful purchase or claim asks for the list again,
 * which leads back to Draw. Slots and cells are clones of hidden templates that are parked and
 * reused, with a counter marking how many are in use.
 */
#pragma once
// The construction fund: one paid product whose missions (command-centre
// level goals) give their rewards as they are reached. The page shows the
// product's banner (its price and buy button, or the completed mark), a
// subtitle and one slot per mission with its text, the command centre of the
// level, its rewards and its receive button.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/records/fund_records.h"
#include "ui/framework/ui_page_for_zov.h"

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
namespace Zov::Scene::Ui::Content {
class UiItem;
}

namespace Zov::Scene::Ui::Content::Module::FundCenter::Construction {

using ConstructionProduct = Zov::Data::Source::Packet::FundBuildingProduct;
using ConstructionMission = Zov::Data::Source::Packet::Mission;

// The missions the page shows: those whose id is a `mission_etc` key with a
// row, ready ones first, then those in progress, then the rest, each group
// by id.
std::vector<ConstructionMission> ConstructionMissionOrder(const std::vector<ConstructionMission>& missions);

// One reward cell of a slot. It stores no reward of its own: Set passes key and count on to the
// item widget and its tap handler.
class UiConstructionSlotItem : public Vantel::Framework::UI::UiFrame {
 public:
  // The name the type is registered under for templates.
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Construction.UiConstructionSlotItem";
  UiConstructionSlotItem();
  UiConstructionSlotItem(const UiConstructionSlotItem& other);
  ~UiConstructionSlotItem() override;

  Engine::Ref<Zov::Scene::Ui::Content::UiItem> item;

  void Set(int32_t itemKey, int64_t count);
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiConstructionSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Construction.UiConstructionSlot";
  UiConstructionSlot();
  UiConstructionSlot(const UiConstructionSlot& other);
  ~UiConstructionSlot() override;

  Engine::Ref<Widgets::Label> labelTitle, labelReceivedButton, labelCompleteButton;
  Engine::Ref<UiConstructionSlotItem> uiframeItemSlot;
  Engine::Ref<Widgets::Grid> gridItems;
  Engine::Ref<Widgets::Sprite> spriteIconCommandcenter, spriteReceivedButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonReceived, buttonCompleete;

  void Set(int32_t productId, int32_t eventId, const ConstructionMission& mission);
  // The parsed id, or 0 before the first Set and for a mission whose text holds no number.
  int32_t MissionId() const { return _missionId; }
  std::vector<Engine::Ref<UiConstructionSlotItem>> Items() const;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  void Receive();
  // Set by the first SetUp. The copy constructor leaves it out, so each clone wires its own
  // buttons.
  bool _setUp = false;
  int32_t _productId = 0, _eventId = 0, _missionId = 0;
  // A copy of the mission on show; Receive sends a claim only while its flags are 2.
  ConstructionMission _mission;
  // Cells cloned so far. The list grows to the largest reward count shown and does not shrink; the
  // first _next entries are in use and the rest are parked.
  std::vector<Engine::Ref<UiConstructionSlotItem>> _items;
  size_t _next = 0;
};

class UiConstructionBannerSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName =
      "Zov.Scene.Ui.Content.Module.FundCenter.Construction.UiConstructionBannerSlot";
  UiConstructionBannerSlot();
  UiConstructionBannerSlot(const UiConstructionBannerSlot& other);
  ~UiConstructionBannerSlot() override;

  Engine::Ref<Widgets::Widget> widgetBannerBuy, widgetBannerCompleted;
  Engine::Ref<Widgets::Label> labelUpto, labelProductCaution, labelBuymoney, labelCompleted;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonBuy, buttonHelp;

  void Set(const ConstructionProduct& product, int32_t eventId);
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void SetUp();
  void Buy();
  bool _setUp = false;
  // False until the first Set. Until then _product is only a default value and Buy must not use
  // it.
  bool _hasProduct = false;
  int32_t _eventId = 0;
  ConstructionProduct _product;
};

class UiConstuctionTitleSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Construction.UiConstuctionTitleSlot";
  UiConstuctionTitleSlot();
  UiConstuctionTitleSlot(const UiConstuctionTitleSlot& other);
  ~UiConstuctionTitleSlot() override;

  Engine::Ref<Widgets::Label> labelSubtitle;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
};

class UiConstruction : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.FundCenter.Construction.UiConstruction";
  UiConstruction();
  UiConstruction(const UiConstruction& other);
  ~UiConstruction() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<UiConstructionBannerSlot> uiframeBanner;
  Engine::Ref<UiConstuctionTitleSlot> uiframeTitle;
  Engine::Ref<UiConstructionSlot> uiframeSlot;
  Engine::Ref<Widgets::ScrollView> uiscrollviewSlots;
  Engine::Ref<Widgets::Table> tableSlots;

  void SetContent(int32_t eventId);
  // Draws from the list in the data store without asking the server, so call SetContent when fresh
  // data is needed.
  void Draw();
  std::vector<Engine::Ref<UiConstructionSlot>> Slots() const;
  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void OnClose() override;

 private:
  // 0 until SetContent. Draw passes it on to the banner and the slots, which use it to ask for the
  // right list after a purchase or claim.
  int32_t _eventId = 0;
  std::vector<Engine::Ref<UiConstructionSlot>> _slots;
  // Number of slots in use, counted from the front of _slots; Draw resets it to 0 before handing
  // them out.
  size_t _next = 0;
};

}  // namespace Zov::Scene::Ui::Content::Module::FundCenter::Construction
