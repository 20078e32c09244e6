/*
 * Declares a two-level list: the popup holds one slot per group, and a slot holds one row per
 * player. Data goes down through SetContent, Refresh and the slot's Set, while Slots() and Rows()
 * give back the frames now shown. The groups are a vector of pairs, so they keep the caller's
 * order and may repeat a subtitle.
 */
#pragma once
// Rankings grouped under subtitles: a record of past rounds (each subtitle
// "Round {0}") or the history (the subtitles as they stand); in each group
// the players in order, numbered from 1 by their place in the list.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/ui_frame.h"
#include "data/state/social/ranking_slot.h"
#include "screens/events/slot/event_slot_rows.h"
#include "ui/framework/popup_content.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui::Content::Event::Slot::Items {
class UiEventRankingSlotItem;
}

namespace Zov::Scene::Ui::Content::Event::Popup {

using RankingGroups = std::vector<std::pair<std::string, std::vector<Zov::Data::Target::RankingSlot>>>;

class UiEventRankingSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiEventRankingSlot";
  UiEventRankingSlot() = default;
  UiEventRankingSlot(const UiEventRankingSlot& other);
  ~UiEventRankingSlot() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Table> table;
  // The sample that rows are made from. It is hidden in Awake and is not part of Rows().
  Engine::Ref<Slot::Items::UiEventRankingSlotItem> uiframeEventRankingSlotItem;

  void Set(const std::string& subtitle, const std::vector<Zov::Data::Target::RankingSlot>& list);
  std::vector<Engine::Ref<Slot::Items::UiEventRankingSlotItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Slot::EventSlotRows<Slot::Items::UiEventRankingSlotItem> _rows;
};

class UiEventRankingPopup : public Zov::Scene::Ui::PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Event.Popup.UiEventRankingPopup";
  static constexpr int32_t kTextRound = 101483;
  // Decides how subtitles are built: Record_Ranking puts the key into the localized kTextRound
  // format, and History_Ranking uses the key as it is.
  enum class eType : int32_t { History_Ranking = 0, Record_Ranking = 1 };

  UiEventRankingPopup() = default;
  UiEventRankingPopup(const UiEventRankingPopup& other);
  ~UiEventRankingPopup() override;

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<UiEventRankingSlot> uiframeEventRankingSlot;
  Engine::Ref<Widgets::Table> table;

  void SetContent(const std::string& title, eType type, const RankingGroups& rankings);
  // Replaces the groups but leaves the title and stringKeyFormat alone.
  void Refresh(const RankingGroups& rankings);
  std::vector<Engine::Ref<UiEventRankingSlot>> Slots() const { return _slots.Shown(); }

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Slot::EventSlotRows<UiEventRankingSlot> _slots;
  // Empty means that subtitles are the bare keys. SetContent sets it, and Refresh reads it for
  // each group.
  std::string stringKeyFormat;
};

}  // namespace Zov::Scene::Ui::Content::Event::Popup
