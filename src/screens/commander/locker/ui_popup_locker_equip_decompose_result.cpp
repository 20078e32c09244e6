/*
 * Shows one card for each key and count pair and reuses its cards between calls. Cards on show are
 * in _itemList and spare ones in _item; SetContent parks all of the first, then hands out spares
 * and clones the item pattern only when they run out.
 */
#include "screens/commander/locker/ui_popup_locker_equip_decompose_result.h"

#include <cstdlib>

#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/table.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Locker::Popup {

namespace {

using DecomposeResult = UiPopupLockerEquipDecomposeResult;

const bool kDecomposeResultTypes = [] {
  Engine::TemplateTypes::Register<DecomposeResult>(DecomposeResult::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &DecomposeResult::labelTitle)
      .Field("buttonClose", &DecomposeResult::buttonClose)
      .Field("item", &DecomposeResult::item)
      .Field("table", &DecomposeResult::table)
      .Field("buttonConfirm", &DecomposeResult::buttonConfirm)
      .Field("labelConfirm", &DecomposeResult::labelConfirm);
  return true;
}();

}  // namespace

void DecomposeResult::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(item), v(table), v(buttonConfirm), v(labelConfirm);
  // Parked cards are held in _item alone, so both lists have to be visited.
  for (auto& card : _item) v(card);
  for (auto& card : _itemList) v(card);
}

void DecomposeResult::InitializePage() {
  PopupContent::InitializePage();
  Extension::SetLocalized(labelTitle, kTextTitle);
  Extension::SetLocalized(labelConfirm, kTextConfirm);
  Engine::Ref<DecomposeResult> self(this);
  const auto close = [self] {
    if (self) self->Close();
  };
  Extension::SetClickEvent(buttonClose, close);
  Extension::SetClickEvent(buttonConfirm, close);
}

void DecomposeResult::SetContent(const std::vector<std::pair<std::string, int32_t>>& dissolveList) {
  // The pattern stays hidden; only its clones carry entries.
  if (item) item->sceneObject()->SetActive(false);
  // Parking everything first lets a shorter list leave spares: after five entries, a call with two
  // reuses two cards and keeps three parked.
  for (auto& card : _itemList) {
    if (!card) continue;
    DevKit_::UI_::ParkOwnClone(card);
    _item.push_back(card);
  }
  _itemList.clear();
  for (const auto& [key, count] : dissolveList) {
    Engine::Ref<UiItem> card;
    if (!_item.empty()) {
      card = _item.back();
      _item.pop_back();
    } else if (item) {
      card = Engine::Instantiate(item);
      if (!card) continue;
      card->transform()->SetParent(table ? table->transform() : transform(), false);
      card->transform()->localScale({1, 1, 1});
    }
    if (!card) continue;
    DevKit_::UI_::HandOutOwnClone(card);
    // Reused cards come in no useful order, so each goes to the end to follow the order of
    // dissolveList.
    card->transform()->SetAsLastSibling();

    // The key arrives as decimal text: "1203" becomes 1203, while text that does not start with a
    // number becomes 0.
    card->SetCount(static_cast<int32_t>(std::strtol(key.c_str(), nullptr, 10)), count);
    _itemList.push_back(card);
  }
  // Done once, after all cards are in place.
  if (table) table->Reposition();
}

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
