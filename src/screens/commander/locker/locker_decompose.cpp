/*
 * Takes one decomposition from the click to its result in a single function. It checks the piece
 * in the hero inventory, works out the figures for the question, and leaves the rest to two nested
 * callbacks: a Yes sends the request, and a successful reply closes the calling popup and opens
 * the result.
 */
#include "screens/commander/locker/locker_decompose.h"

#include <utility>
#include <vector>
#include <memory>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/store/categories/commander.h"
#include "data/store/categories/common.h"
#include "data/tables/crafting_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/production_calls.h"
#include "net/web_manager.h"
#include "screens/commander/locker/ui_popup_locker_equip_decompose_result.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Locker::Popup {

namespace {

constexpr int32_t kTextDecomposeWorn = 102637;
constexpr int32_t kTextDecomposeAsk = 102632;

}  // namespace

void DecomposeEquip(const Engine::Ref<PopupContent>& from, const std::string& equipId, DecomposeVariant variant) {
  namespace Protocol = Zov::Net::Web::Protocol;
  using Zov::Extension::ToLocalize;
  const auto inventory = Data::Manager::Common::HeroInventory();
  const auto* piece = inventory ? inventory->GetEquipItem(equipId) : nullptr;
  if (!piece) return;
  // Commander wear is looked up by id in the commander's data, while a captain's piece names its
  // wearer in equip_hero_id, so an empty value there means nobody wears it.
  const bool worn = variant == DecomposeVariant::Commander ? Data::Manager::Commander::IsEquipedId(equipId)
                                                           : !piece->equip_hero_id.empty();
  if (worn) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextDecomposeWorn));
    return;
  }
  int32_t pieces = 0;
  if (variant == DecomposeVariant::Commander) {
    const auto* row = Table::Manager::item_base.GetItem(piece->item_key);
    // The count comes from the recipe whose result is this item: a recipe with ASEMBLE 4 puts 4 in
    // the question. Without a row or a recipe the question shows 0 and can still be answered.
    const auto* combine = row ? Table::Manager::item_combine.GetItemByRESULT(row->KEY) : nullptr;
    pieces = combine ? combine->ASEMBLE : 0;
  } else {
    const auto* info = Table::Manager::item_captain_equip_info.GetItem(piece->item_key);
    pieces = info ? info->ASEMBLE : 0;
  }
  const std::string question = Zov::Text::Format(ToLocalize(kTextDecomposeAsk), pieces,
                                                 Table::item_baseTableItem::GradeToString(piece->grade));
  // The answer comes later, so the callbacks hold their own copy of the id and leave the piece
  // pointer alone.
  Zov::UI::OpenMessageBoxYesNo("", question, [from, equipId, owner = from](Result result) {
    if (result != Result::Yes) return;
    auto call = std::make_shared<Protocol::CraftingDissolve>(equipId);
    Zov::Scene::Ui::SendFor(owner, call, [from](Protocol::CraftingDissolve& done) {
      if (!done.IsSuccess()) return;
      if (from) from->Close();
      // In the answer's order: the server lists what came back as it means it shown.
      std::vector<std::pair<std::string, int32_t>> returned;
      // A successful reply without a body still opens the result popup, with an empty list.
      if (done.Receive) {
        for (const auto& [key, count] : done.Receive->dissolve_list) returned.emplace_back(key, count);
      }
      if (auto shown = Zov::UI_::OpenPopUp<UiPopupLockerEquipDecomposeResult>()) shown->SetContent(returned);
    });
  });
}

}  // namespace Zov::Scene::Ui::Content::Locker::Popup
