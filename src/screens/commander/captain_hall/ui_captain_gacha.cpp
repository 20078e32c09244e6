/*
 * Runs the captain recruitment page: it passes pull requests from its two offers to the server and
 * opens the result popup when the outcome arrives. An offer calls back into Gacha, which remembers
 * the request and lets SendGacha check tickets and send the call. The result comes separately as a
 * notice, and the remembered request is joined with the notice's items to fill the popup. The
 * fields kept by Gacha therefore describe the latest request only. Rewards for watched ads take
 * their own path through OnWatchAdResult.
 */
#include "screens/commander/captain_hall/ui_captain_gacha.h"
#include "screens/commander/captain_hall/ui_frame_scroll_view_item_gacha.h"

#include <algorithm>
#include <any>
#include <functional>

#include "core/ui/ui_frame_extension.h"
#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "core/util/text/string_format.h"
#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/common/common_calls.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/widgets/ui_popup_ad_end.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using GachaPage = UiCaptainGacha;
using Zov::Extension::ToLocalize;
namespace GachaText = Zov::Scene::Ui::Extension;

const bool kCaptainGachaTypes = [] {
  Engine::TemplateTypes::Register<GachaPage>(GachaPage::FullName)
      .Inherits<UiPageForZov>()
      .Field("labelDescription", &GachaPage::labelDescription)
      .Field("uiframeGachaNormal", &GachaPage::uiframeGachaNormal)
      .Field("uiframeGachaAdvanced", &GachaPage::uiframeGachaAdvanced);
  // The offers' types are brought in by the same initialization, so the page's template can refer
  // to them.
  return LinkGachaOfferTypes();
}();

// The start and the end of a pull must report the same name, so both build it here from the
// ticket's key.
std::string GachaTrigger(int32_t itemKey) { return Zov::Text::Format(GachaPage::kTriggerTarget, itemKey); }

// The free-pull reset and the refresh of the ad counts, in this order.
void SendAdReward() {
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::HeroFreeTicketReset>());
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::CommonAdGet>());
}

}  // namespace

void GachaPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelDescription), v(uiframeGachaNormal), v(uiframeGachaAdvanced);
}

void GachaPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kCaptainGachaTypes;
  GachaText::SetLocalized(labelDescription, kTextDescription);
  Engine::Ref<GachaPage> self(this);
  // The offers take the pull callback through a message: they are frames of
  // their own that this page only hosts.
  const std::function<void(GachaRequest)> onGacha = [self](GachaRequest request) {
    if (self) self->Gacha(request.gachaItemKey, request.isOnce, request.buttonWorldPosition);
  };
  for (const auto& offer : {uiframeGachaNormal, uiframeGachaAdvanced}) {
    if (offer) {
      // The callback travels as exactly std::function<void(GachaRequest)>; an offer's handler has
      // to expect that type. An offer missing from the template is skipped.
      Engine::Messages::Send(offer->sceneObject(), kMessageSetOnClickGacha, onGacha,
                             Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::OnHeroGachaResultNotify>(
      Engine::Ref<UiFrame>(this), [self](const auto& data) { if (self) self->OnUpdateHeroGachaResultNotify(data); },
      EventBind::OpenAndClose);
}

void GachaPage::OnOpen() {
  UiPageForZov::OnOpen();
  // The scene idles behind the offers.
  if (auto type = UI_::FindFrameClass(kRecruitEffect)) {
    // The backdrop is optional: if its class or frame is not available, the page opens without it.
    // Panel depths are adjusted only once the effect frame exists.
    if (auto effect = OpenUiFrame(*type, false)) {
      if (auto root = ContentRoot()) Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIPanelDepth(root);
      Engine::Messages::Send(effect->sceneObject(), kMessagePlayIdle, std::any(),
                             Engine::SendMessageOptions::DontRequireReceiver);
    }
  }
}

// Returns the number of tickets the pull uses: 0 for a free pull, and -1 when no call was sent. It
// touches no field of the page; remembering the request is left to Gacha.
int32_t GachaPage::SendGacha(int32_t gachaItemKey, bool isOnce) {
  auto inventory = Data::Manager::Common::Inventory();
  const int32_t owned = inventory ? inventory->GetItemCount(gachaItemKey) : 0;
  const auto* row = Table::Manager::item_base.GetItem(gachaItemKey);
  if (!row) {
    Debug::LogError("UiCaptainGacha: the captain recruitment ticket " + std::to_string(gachaItemKey) +
                    " is missing from the item table");
    return -1;
  }
  auto gacha = Data::Manager::Common::Gacha();
  // Only a single pull with the normal ticket can be free, and only while the gacha data allows
  // it; without that data the pull costs a ticket.
  const bool isFree = isOnce && row->CODE == kNormalTicketCode && gacha && gacha->IsAbleFreeGacha();
  int32_t consume = 0;
  if (!isFree) {
    // A multiple pull takes what is owned up to the limit. With a limit of 10, owning 7 uses 7 and
    // owning 25 uses 10. Owning 0 is raised to 1, so the check below fails and offers the acquire
    // popup instead of sending a pull for nothing.
    consume = isOnce ? 1 : std::max(1, std::min(owned, Data::Target::Gacha::MultipleGachaMaxCount()));
  }
  if (owned < consume) {
    if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(gachaItemKey);
    return -1;
  }
  // Switched on before the call goes out and off in its completion handler. Both sides test
  // isFree, so a free pull reports neither.
  if (!isFree) Data::ReportTriggerActivated(GachaTrigger(gachaItemKey), true);
  auto call = std::make_shared<Net::Web::Protocol::HeroGacha>(isFree, gachaItemKey, consume);
  // Whatever the answer, and whether or not the page or popup that pulled is
  // still open: the pull is over.
  Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(), call, [isFree, gachaItemKey](Net::Web::Protocol::HeroGacha&) {
    // Works on copied values only, so it does not depend on the page's lifetime.
    if (!isFree) Data::ReportTriggerActivated(GachaTrigger(gachaItemKey), false);
  });
  return consume;
}

void GachaPage::Gacha(int32_t gachaItemKey, bool isOnce, Engine::Vector3 buttonWorldPosition) {
  // Stored before sending, because the result notice reads these fields to fill the popup.
  _gachaItemKey = gachaItemKey;
  _isOnceGacha = isOnce;
  _gachaButtonWorldPosition = buttonWorldPosition;
  _consumeCount = 0;
  const int32_t consume = SendGacha(gachaItemKey, isOnce);
  // A free pull (0) and a refused one (-1) both leave the count at 0.
  if (consume > 0) _consumeCount = consume;
}

void GachaPage::OnUpdateHeroGachaResultNotify(const std::shared_ptr<Data::Target::DataHero::OnHeroGachaResultNotify>& data) {
  if (!data) return;
  auto type = UI_::FrameClassByName(kRecruitResult);
  if (!type) return;
  // An open result popup takes the same notice itself.
  if (UI_::GetPopUp(*type)) return;
  // The notice carries only the pulled items; ticket, pull kind, button position and ticket count
  // come from the last Gacha call.
  auto popup = UI_::OpenPopUp(*type, true, false);
  if (!popup) return;
  RecruitResult result;
  result.gachaItemKey = _gachaItemKey;
  result.isOnce = _isOnceGacha;
  result.resultItems = data->ResultItems;
  result.isSkipOpenAnimation = false;
  result.deductionWorldPosition = _gachaButtonWorldPosition;
  result.consumeCount = _consumeCount;
  Engine::Messages::Send(popup->sceneObject(), kMessageSetRecruitResult, result,
                         Engine::SendMessageOptions::DontRequireReceiver);
}

void GachaPage::OnWatchAdResult(AdResult result) {
  switch (result) {
    case AdResult::Success:
      // A watched ad is rewarded at once, while both failure cases hand the same function to the
      // popup to be called later.
      SendAdReward();
      break;
    case AdResult::AdLoadFail:
    case AdResult::AdShowFail:
      // The reward waits for the ad-end popup's countdown; without the popup
      // there was no wait, so there is no reward.
      if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupAdEnd>(true, false)) popup->SetContent(SendAdReward);
      break;
    case AdResult::None:
      break;
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
