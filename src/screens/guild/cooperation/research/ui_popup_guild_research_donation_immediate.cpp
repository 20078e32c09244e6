// The instant donation popup.
#include "screens/guild/cooperation/research/ui_popup_guild_research_donation_immediate.h"

#include <memory>
#include <string>
#include <vector>

#include "core/data/module_type.h"
#include "data/records/resource_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/guild_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/guild.h"
#include "data/store/local/local_seams.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/guild/guild_cooperation_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup {

namespace {

using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
namespace P = Zov::Data::Source::Packet;
using Immediate = UiPopupGuildResearchDonationImmediate;
using Zov::Data::EResourceType;

// Runs once during static initialization and registers the popup's fields by name; the bool's
// value carries no meaning.
const bool kResearchImmediateTypes = [] {
  Engine::TemplateTypes::Register<Immediate>(Immediate::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("labelTitle", &Immediate::labelTitle)
      .Field("buttonClose", &Immediate::buttonClose)
      .Field("labelNormalTitle", &Immediate::labelNormalTitle)
      .Field("labelNormalResearchPoint", &Immediate::labelNormalResearchPoint)
      .Field("labelNormalHonorPoint", &Immediate::labelNormalHonorPoint)
      .Field("labelNormalResource", &Immediate::labelNormalResource)
      .Field("spriteNormalResource", &Immediate::spriteNormalResource)
      .Field("buttonNormalDonate", &Immediate::buttonNormalDonate)
      .Field("buttonNormalAddResource", &Immediate::buttonNormalAddResource)
      .Field("labelDonate", &Immediate::labelDonate)
      .Field("labelHighTitle", &Immediate::labelHighTitle)
      .Field("labelHighResearchPoint", &Immediate::labelHighResearchPoint)
      .Field("labelHighHonorPoint", &Immediate::labelHighHonorPoint)
      .Field("labelHighResource", &Immediate::labelHighResource)
      .Field("labelHighGold", &Immediate::labelHighGold)
      .Field("labelHighTotalGold", &Immediate::labelHighTotalGold)
      .Field("spriteHighResource", &Immediate::spriteHighResource)
      .Field("buttonHighDonate", &Immediate::buttonHighDonate)
      .Field("buttonHighAddResource", &Immediate::buttonHighAddResource)
      .Field("buttonHighAddGold", &Immediate::buttonHighAddGold);
  return true;
}();

// Accepts any widget type and ignores an empty reference, so SetContent can switch its add buttons
// without testing them.
template <class C>
void ImmediateShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Gold is held in the cash record and everything else in the resource store, so the type decides
// where to look. A store that is not there counts as owning 0.
int64_t ImmediateOwned(EResourceType type) {
  if (type == EResourceType::gold) {
    auto cash = Zov::Data::Manager::Common::Cash();
    return cash ? cash->gold : 0;
  }
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

// Without a resource store the answer is no, so the add button shows and a donation leads to the
// shortage dialog instead of being sent.
bool ImmediateEnough(EResourceType type, int64_t need) {
  auto resources = Zov::Data::Manager::Common::Resources();
  return resources && resources->IsEnough(type, need);
}

// More than a test: when the player is over time it also tries to release that state. The donate
// handlers call it first and stop on true, so that click sends nothing and the player has to click
// again.
bool ImmediateOverTime() {
  auto state = Zov::Data::Manager::Guild::GuildResearchState();
  if (!state || !state->HasOverTimeDonation()) return false;
  state->TryReleaseOverTime();
  return true;
}

// Passed as the callback of the shortage and gold dialogs. Any answer but Yes leaves the popups
// open, so the player returns to the quote.
void ImmediateCloseAll(Result result) {
  if (result == Result::Yes) UI_::CloseAllPopUp();
}

}  // namespace

Immediate::UiPopupGuildResearchDonationImmediate(const UiPopupGuildResearchDonationImmediate& other)
    : PopupContent(other), labelTitle(other.labelTitle), buttonClose(other.buttonClose),
      labelNormalTitle(other.labelNormalTitle), labelNormalResearchPoint(other.labelNormalResearchPoint),
      labelNormalHonorPoint(other.labelNormalHonorPoint), labelNormalResource(other.labelNormalResource),
      spriteNormalResource(other.spriteNormalResource), buttonNormalDonate(other.buttonNormalDonate),
      buttonNormalAddResource(other.buttonNormalAddResource), labelDonate(other.labelDonate),
      labelHighTitle(other.labelHighTitle), labelHighResearchPoint(other.labelHighResearchPoint),
      labelHighHonorPoint(other.labelHighHonorPoint), labelHighResource(other.labelHighResource),
      labelHighGold(other.labelHighGold), labelHighTotalGold(other.labelHighTotalGold),
      spriteHighResource(other.spriteHighResource), buttonHighDonate(other.buttonHighDonate),
      buttonHighAddResource(other.buttonHighAddResource), buttonHighAddGold(other.buttonHighAddGold) {}

// Only the fixed texts and the close button are set here. The donate and add buttons depend on the
// quote, so SetContent binds them.
void Immediate::InitializePage() {
  PopupContent::InitializePage();
  X::SetLocalized(labelDonate, 101086);
  X::SetLocalized(labelTitle, 101084);
  X::SetLocalized(labelNormalTitle, 101084);
  X::SetLocalized(labelHighTitle, 101085);
  Engine::Ref<Immediate> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
}

// The callback runs before the shortcut. With ImmediateCloseAll the open popups are therefore
// closed first, and the store the shortcut leads to is not closed along with them. An empty
// callback is allowed.
void Immediate::OpenGetResource(EResourceType resourceType, int64_t needQuantity,
                                std::function<void(Result)> callback) {
  UI_::OpenLackOfResourcePopup([resourceType, needQuantity, callback = std::move(callback)](Result result) {
    if (result != Result::Yes) return;
    if (callback) callback(Result::Yes);
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, "Zov.Shortcut.Node.OpenUiResourceStore",
                  std::vector<std::string>{std::string(Zov::Data::ResourceTypeName(resourceType)),
                                           std::to_string(needQuantity)});
  });
}

// Gathers the research, the table row, the donation time and the configured rates, gets one quote
// from them, and fills both offers, normal and high, from it. The labels and click handlers share
// that quote, which stays as it is until SetContent is called again.
void Immediate::SetContent(const P::GuildResearch& researchData) {
  _researchData = researchData;
  const auto* row = Zov::Table::Manager::skill_guild.GetItem(researchData.research_key);
  auto buttons = Zov::Data::Manager::Guild::GuildResearchButtonState();
  // Stays default-constructed when the store or the entry is missing, and the quote is then made
  // from those default values.
  P::ResearchButtonData first;
  if (buttons) {
    // Both offers are priced by the first donation button's entry alone; the other two buttons
    // play no part.
    auto it = buttons->button_info.find("button_state_1");
    if (it != buttons->button_info.end()) first = it->second;
  }
  const EResourceType rt = Zov::Data::EnumExtension::ToResourceType(first.type);
  const auto& config = Zov::Table::Manager::game_config;
  auto state = Zov::Data::Manager::Guild::GuildResearchState();
  // All inputs are collected here, so the calculation itself gets plain numbers. A missing table
  // row or state gives 0 for its fields instead of stopping the popup.
  InstantDonationInput in;
  in.nowPoint = researchData.now_point;
  in.maxPoint = researchData.max_point;
  in.gp1 = row ? row->GP1 : 0;
  in.gp2 = row ? row->GP2 : 0;
  in.ableValue = state ? state->GetAbleDonateValue() : 0;
  in.ableTime = state ? state->GetAbleDonateTime() : 0;
  in.limitTime = config.GetInt("GUILD_DONATE_LIMIT_TIME");
  in.cost = first.value;
  in.highRate = config.GetDouble("GUILD_DONATE_INSTANT_HIGH_RATE");
  in.priceSale = config.GetDouble("GUILD_DONATE_INSTANT_HIGH_RATE_PRICE_SALE");
  in.creditsPerSecond = config.GetDouble("GUILD_DONATE_INSTANT_CREDITS_PER_SECOND");
  _quote = QuoteInstantDonation(in);
  // The handlers below capture this local copy. They keep the amounts they were bound with, even
  // if `_quote` is replaced later.
  const InstantDonationQuote q = _quote;

  X::SetText(labelNormalResearchPoint, X::ToCount(q.normalResearchPoint, 2));
  X::SetText(labelNormalHonorPoint, X::ToCount(q.normalHonorPoint, 2));
  X::SetIconResource(spriteNormalResource, rt);
  X::SetNeed(labelNormalResource, ImmediateOwned(rt), q.normalResource, 2);
  // The add button shows only when the player is short: with 300 owned and 500 needed it appears,
  // with 500 owned it is hidden.
  ImmediateShow(buttonNormalAddResource, !ImmediateEnough(rt, q.normalResource));
  X::SetClickEvent(buttonNormalAddResource, [rt, q] { OpenGetResource(rt, q.normalResource, ImmediateCloseAll); });

  X::SetText(labelHighResearchPoint, X::ToCount(q.highResearchPoint, 2));
  X::SetText(labelHighHonorPoint, X::ToCount(q.highHonorPoint, 2));
  X::SetIconResource(spriteHighResource, rt);
  X::SetNeed(labelHighResource, ImmediateOwned(rt), q.highResource, 2);
  // Read once, so the gold label and the total label show the same owned amount.
  const int64_t gold = ImmediateOwned(EResourceType::gold);
  X::SetNeed(labelHighGold, gold, q.highGold, 1);
  ImmediateShow(buttonHighAddResource, !ImmediateEnough(rt, q.highResource));
  X::SetClickEvent(buttonHighAddResource, [rt, q] { OpenGetResource(rt, q.highResource, ImmediateCloseAll); });
  auto cash = Zov::Data::Manager::Common::Cash();
  // This covers only the extra gold of the high offer; its resource part has its own add button
  // above. A missing cash record counts as short.
  ImmediateShow(buttonHighAddGold, !(cash && cash->IsEnough(q.highGold)));
  X::SetClickEvent(buttonHighAddGold, [q] {
    UI_::OpenConfirmCreditOrStore(q.highGold, ImmediateCloseAll, std::nullopt, false, true);
  });
  // When the resource is itself gold, both parts are paid from the same purse and the total is
  // their sum: 30 extra gold and a price of 200 give 230. For another resource the total is just
  // the 30.
  X::SetNeed(labelHighTotalGold, gold, rt == EResourceType::gold ? q.highGold + q.highResource : q.highGold, 1);

  Engine::Ref<Immediate> self(this);
  // The normal offer asks for confirmation only when it is paid in gold. Another resource is spent
  // at once if there is enough of it, and otherwise the shortage dialog opens.
  X::SetClickEvent(buttonNormalDonate, [self, rt, q] {
    if (!self || ImmediateOverTime()) return;
    if (rt == EResourceType::gold) {
      UI_::OpenMessageboxUseGold(ToLocalize(100640), q.normalGold, [self](Result result) {
        // Tested again, because the answer comes after the click handler has returned and the
        // popup may be gone by then.
        if (self && result == Result::Yes) self->SendInstantDonate(false);
      }, "", "", false, true, false);
    } else if (ImmediateEnough(rt, q.normalResource)) {
      self->SendInstantDonate(false);
    } else {
      OpenGetResource(rt, q.normalResource, ImmediateCloseAll);
    }
  });
  // The high offer costs gold on top of the resource, so it is sent only after the gold
  // confirmation. A shortage of a resource other than gold is settled before that, so the player
  // is not asked to confirm gold for a donation that cannot be paid.
  X::SetClickEvent(buttonHighDonate, [self, rt, q] {
    if (!self || ImmediateOverTime()) return;
    if (rt != EResourceType::gold && !ImmediateEnough(rt, q.highResource)) {
      OpenGetResource(rt, q.highResource, ImmediateCloseAll);
      return;
    }
    UI_::OpenMessageboxUseGold(ToLocalize(100640), q.highGold, [self](Result result) {
      if (self && result == Result::Yes) self->SendInstantDonate(true);
    }, "", "", false, true, false);
  });
}

// The request carries only the research key and which offer was chosen. The quoted amounts are not
// sent, so changing the quote changes the display and the checks here but not the message.
void Immediate::SendInstantDonate(bool highEfficiency) {
  Engine::Ref<Immediate> self(this);
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<W::GuildActionResearchInstantDonate>(_researchData.research_key, highEfficiency),
      [self](W::GuildActionResearchInstantDonate& call) {
        // Closes on success only. After a failure the popup stays open with its quote, and the
        // player can try again or close it.
        if (call.IsSuccess()) self->Close();
      },
      nullptr, nullptr, LockType::Delayed);
}

// Each reference field has to be passed to the visitor, so a new one belongs here as well as in
// the Register list and the copy constructor.
void Immediate::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle);
  v(buttonClose);
  // Labels and buttons need separate loops, because the addresses in one braced list must all have
  // the same type.
  for (auto* ref : {&labelNormalTitle, &labelNormalResearchPoint, &labelNormalHonorPoint, &labelNormalResource,
                    &labelHighTitle, &labelHighResearchPoint, &labelHighHonorPoint, &labelHighResource,
                    &labelHighGold, &labelHighTotalGold}) {
    v(*ref);
  }
  // `labelDonate` holds several labels, so its elements are visited one by one.
  for (auto& label : labelDonate) v(label);
  v(spriteNormalResource);
  v(spriteHighResource);
  for (auto* ref : {&buttonNormalDonate, &buttonNormalAddResource, &buttonHighDonate, &buttonHighAddResource,
                    &buttonHighAddGold}) {
    v(*ref);
  }
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildResearch::Popup
