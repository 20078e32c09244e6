/*
 * Lets the player choose whom to share with and hands the choice to the opener's callback.
 * InitializePage wires the buttons, then the opener calls SetContents for a free choice or
 * SetContentsUseGold when one of the two targets costs gold; both set the visibility of all three
 * share buttons, so one popup can switch modes. A free press leads to Select, a paid one goes
 * through PayAndSelect and a confirmation box first. Select runs the callback and then closes,
 * while the close button closes without calling it.
 */
#include "ui/widgets/ui_popup_share.h"

#include "core/util/scene/component_extension.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/tables/to_localize.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Popup {

namespace {
const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiPopupShare>(UiPopupShare::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &UiPopupShare::buttonClose)
      .Field("labelPopupName", &UiPopupShare::labelPopupName)
      .Field("labelDescription", &UiPopupShare::labelDescription)
      .Field("gridButtons", &UiPopupShare::gridButtons)
      .Field("buttonShareAll", &UiPopupShare::buttonShareAll)
      .Field("labelShareAllButton", &UiPopupShare::labelShareAllButton)
      .Field("buttonShareGuild", &UiPopupShare::buttonShareGuild)
      .Field("labelShareGuildButton", &UiPopupShare::labelShareGuildButton)
      .Field("buttonUseGold", &UiPopupShare::buttonUseGold)
      .Field("labelUseGoldButton", &UiPopupShare::labelUseGoldButton)
      .Field("spriteIcon", &UiPopupShare::spriteIcon)
      .Field("labelNeed", &UiPopupShare::labelNeed);
  return true;
}();

using Vantel::Framework::Extension::SetShown;

// The cost with thousands separators.
constexpr int32_t kCountComma = 1;

using Zov::Scene::Ui::Extension::SetText;

int64_t Gold() {
  auto cash = Data::Manager::Common::Cash();
  return cash ? cash->gold : 0;
}
}  // namespace

void UiPopupShare::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelPopupName);
  v(labelDescription);
  v(gridButtons);
  v(buttonShareAll);
  v(labelShareAllButton);
  v(buttonShareGuild);
  v(labelShareGuildButton);
  v(buttonUseGold);
  v(labelUseGoldButton);
  v(spriteIcon);
  v(labelNeed);
}

void UiPopupShare::InitializePage() {
  PopupContent::InitializePage();
  SetText(labelShareAllButton, Zov::Extension::ToLocalize(kTextShareAll));
  SetText(labelShareGuildButton, Zov::Extension::ToLocalize(kTextShareGuild));
  if (buttonClose) buttonClose->onClick.Set([this] { Close(); });
  if (buttonShareAll) buttonShareAll->onClick.Set([this] { Select(ShareType::All); });
  if (buttonShareGuild) {
    buttonShareGuild->onClick.Set([this] {
      auto guild = Data::Manager::Guild::MyGuild();
      // Membership is checked at the press, not at opening; an id below 1 counts as no guild, and
      // the popup closes with a toast and without the callback.
      if (!guild || guild->guild_id < 1) {
        UI_::ShowToastMessage(Zov::Extension::ToLocalize(kTextNoGuild));
        Close();
        return;
      }
      Select(ShareType::Guild);
    });
  }
  // The paid mode replaces this.
  if (buttonUseGold) buttonUseGold->onClick.Set([this] { Select(ShareType::All); });
}

void UiPopupShare::Select(ShareType type) {
  if (onSelectCallback) onSelectCallback(type);
  Close();
}

Engine::Ref<UiPopupShare> UiPopupShare::SetContents(const std::string& title, const std::string& message,
                                                    std::function<void(ShareType)> callback) {
  SetText(labelPopupName, title);
  SetText(labelDescription, message);
  onSelectCallback = std::move(callback);
  SetShown(buttonShareAll, true);
  SetShown(buttonShareGuild, true);
  SetShown(buttonUseGold, false);
  if (gridButtons) gridButtons->Reposition();
  return Engine::Ref<UiPopupShare>(this);
}

Engine::Ref<UiPopupShare> UiPopupShare::SetContentsUseGold(const std::string& title, const std::string& message,
                                                           int32_t need, std::function<void(ShareType)> callback,
                                                           ShareType useType) {
  SetText(labelPopupName, title);
  SetText(labelDescription, message);
  onSelectCallback = std::move(callback);
  // Must run after InitializePage, which would otherwise put the free handler back on this button.
  // The price and target stay fixed in the handler until the next call.
  if (buttonUseGold) buttonUseGold->onClick.Set([this, need, useType] { PayAndSelect(need, useType); });
  SetShown(buttonUseGold, true);
  SetShown(buttonShareAll, false);
  SetShown(buttonShareGuild, false);
  // The label shows the balance as it is now; PayAndSelect reads it again at the press, so the two
  // can differ.
  Extension::SetNeed(labelNeed, Gold(), need, kCountComma);
  // The target in useType is the paid one, and the other stays free: for Guild the gold button
  // carries the guild text beside the free All button, for All it carries the paid text beside the
  // free guild button. Another value leaves the gold button alone with its text unchanged.
  switch (useType) {
    case ShareType::Guild:
      SetText(labelUseGoldButton, Zov::Extension::ToLocalize(kTextShareGuild));
      SetShown(buttonShareAll, true);
      break;
    case ShareType::All:
      SetText(labelUseGoldButton, Zov::Extension::ToLocalize(kTextShareAllPaid));
      SetShown(buttonShareGuild, true);
      break;
    default:
      break;
  }
  if (gridButtons) gridButtons->Reposition();
  return Engine::Ref<UiPopupShare>(this);
}

void UiPopupShare::PayAndSelect(int32_t need, ShareType useType) {
  auto cash = Data::Manager::Common::Cash();
  // Too little gold, or no cash data, offers the gold store and leaves this popup open for another
  // try.
  if (!cash || !cash->IsEnough(need)) {
    UI_::OpenInduceGoldStorePopup(nullptr);
    return;
  }
  Engine::Ref<UiPopupShare> self(this);
  UI_::OpenMessageboxUseGold(
      Zov::Extension::ToLocalize(kTextConfirmGold), need,
      [self, useType](Result result) {
        // The popup may be gone by the time the box is answered, hence the test of self. An answer
        // other than Yes selects nothing and leaves the popup as it was.
        if (result != Result::Yes || !self) return;
        self->Select(useType);
      },
      "", "", false, true, false);
}

}  // namespace Zov::Scene::Ui::Content::Popup
