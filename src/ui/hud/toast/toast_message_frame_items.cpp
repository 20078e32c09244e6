/*
 * Fills the small rows of the reward toasts and registers their three types for templates. The two
 * reward frames share one Set, which feeds the slot and the name label from a single item key,
 * while the VIP frame formats its level as padded text. Slots and labels may be absent from a
 * template, so each is tested before it is written.
 */
#include "ui/hud/toast/toast_message_frame_items.h"

#include <cstdint>
#include <string>

#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::ToastMessage::Frame {

namespace {

const bool kItemFrameTypes = [] {
  using Engine::TemplateTypes;
  // Shared by both reward types. The lambda is generic because it takes whatever Register returns
  // for each type, and it hands the registration back so the caller can add uiframeItem, whose
  // type differs between the two.
  auto reward = [](auto registration) {
    return registration.template Inherits<Vantel::Framework::UI::UiFrame>()
        .Field("itemSlot", &ToastMessageFrameRewardItemBase::itemSlot)
        .Field("labelItemName", &ToastMessageFrameRewardItemBase::labelItemName);
  };
  reward(TemplateTypes::Register<ToastMessageFrameCommandCenterRewardItem>(ToastMessageFrameCommandCenterRewardItem::FullName))
      .Field("uiframeItem", &ToastMessageFrameCommandCenterRewardItem::uiframeItem);
  reward(TemplateTypes::Register<ToastMessageFrameCommanderRewardItem>(ToastMessageFrameCommanderRewardItem::FullName))
      .Field("uiframeItem", &ToastMessageFrameCommanderRewardItem::uiframeItem);
  TemplateTypes::Register<ToastMessageFrameVIPLevelItem>(ToastMessageFrameVIPLevelItem::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeLevelItem", &ToastMessageFrameVIPLevelItem::uiframeLevelItem)
      .Field("labelLevel", &ToastMessageFrameVIPLevelItem::labelLevel);
  return true;
}();

}  // namespace

// The two derived frames declare no copy constructor, so their implicit ones call this and then
// copy uiframeItem.
ToastMessageFrameRewardItemBase::ToastMessageFrameRewardItemBase(const ToastMessageFrameRewardItemBase& other)
    : UiFrame(other), itemSlot(other.itemSlot), labelItemName(other.labelItemName) {}

ToastMessageFrameRewardItemBase::~ToastMessageFrameRewardItemBase() = default;

void ToastMessageFrameRewardItemBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(itemSlot);
  v(labelItemName);
}

void ToastMessageFrameRewardItemBase::Set(int32_t itemKey, int64_t count) {
  // The slot takes the key as decimal text, the table as a number. A key without a row still
  // reaches the slot, while the label is emptied so that no earlier item's name stays on it.
  if (itemSlot) itemSlot->Set(std::to_string(itemKey), count);
  const auto* row = Table::Manager::item_base.GetItem(itemKey);
  if (labelItemName) labelItemName->text(row ? row->NAME() : std::string());
}

void ToastMessageFrameCommandCenterRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  // The base call covers itemSlot and labelItemName; without it those two would go unvisited.
  ToastMessageFrameRewardItemBase::VisitReferences(v);
  v(uiframeItem);
}

void ToastMessageFrameCommanderRewardItem::VisitReferences(Engine::ReferenceVisitor& v) {
  ToastMessageFrameRewardItemBase::VisitReferences(v);
  v(uiframeItem);
}

// The constant registers all three item frames, so this one call stands for the reward frames too.
void ToastMessageFrameVIPLevelItem::RegisterTypes() { (void)kItemFrameTypes; }

ToastMessageFrameVIPLevelItem::ToastMessageFrameVIPLevelItem(const ToastMessageFrameVIPLevelItem& other)
    : UiFrame(other), uiframeLevelItem(other.uiframeLevelItem), labelLevel(other.labelLevel) {}

ToastMessageFrameVIPLevelItem::~ToastMessageFrameVIPLevelItem() = default;

void ToastMessageFrameVIPLevelItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeLevelItem);
  v(labelLevel);
}

void ToastMessageFrameVIPLevelItem::Set(int32_t level) {
  // The magnitude in 64 bits: the lowest level has no positive int32.
  std::string text = std::to_string(level < 0 ? -int64_t{level} : int64_t{level});
  // Pads the digits before the sign is added, so -5 goes from "5" to "05" and reads "-05"; 0 reads
  // "00" and 12 stays as it is. The size test also keeps the unsigned subtraction from wrapping on
  // longer numbers.
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  if (labelLevel) labelLevel->text(level < 0 ? "-" + text : text);
}

}  // namespace Zov::Scene::Ui::Content::ToastMessage::Frame
