/*
 * Turns the answers of the captain calls into records and posts them, for the calls whose handling
 * needs more than handing on answer fields. Values known only on the client travel with the call:
 * HeroAddExp stores the old level and experience in its request when it is built and reads them
 * back from there on success.
 */
#include "net/protocol/hero/hero_calls.h"

#include "net/protocol/call_registry.h"
#include "net/protocol/client_state.h"

namespace Zov::Net::Web::Protocol {

ZOV_WEB_CALLS(RegisterHeroCalls,
              HeroGet,
              HeroChangeName,
              HeroGetChangeNameCount,
              HeroAddExp,
              HeroLevelUpSkill,
              HeroEquip,
              HeroExchangePieces,
              HeroGetGachaStatus,
              HeroGacha,
              HeroFreeTicketReset)

namespace {

Packet::Item MakeItem(std::string id, int32_t amount, int64_t expire = 0) {
  Packet::Item item;
  item.item_id = std::move(id);
  item.amount = amount;
  item.expire_time = expire;
  return item;
}

}  // namespace

HeroAddExp::HeroAddExp(std::string heroId, int32_t itemId, int32_t amount) {
  // The lookup must come before heroId is moved into the request, which leaves the parameter's
  // content unspecified.
  const auto held = ClientState::FindHero(heroId);
  Send.hero_id = std::move(heroId);
  Send.item_id = itemId;
  Send.amount = amount;
  Send.before_level = held ? held->level : 0;
  Send.before_exp_stack = held ? held->exp : 0;
}

void HeroAddExp::OnSuccess() {
  const Response& r = *Receive;
  // The notice below dereferences the hero, so an answer without one posts nothing, not even the
  // item's new amount.
  if (!Need(r.hero, "hero")) return;
  // The notice pairs the state before the call with the answered one: a captain sent at level 4
  // with 120 experience and answered at level 5 with 30 gives 4, 120, 5, 30.
  Post({r.hero, New<Packet::Items>(std::vector<Packet::Item>{MakeItem(DecimalText(r.item_id), r.current_amount)}),
        New<Packet::NotifyHeroAddExp>(r.hero->hero_id, Send.before_level, Send.before_exp_stack, r.hero->level,
                                      r.hero->exp)});
}

void HeroLevelUpSkill::OnSuccess() {
  const Response& r = *Receive;
  Post({r.hero, New<Packet::Items>(std::vector<Packet::Item>{MakeItem(r.item_id, r.current_amount)}),
        New<Packet::NotifyHeroUpgradeSkill>(Send.skill_id.value_or(""))});
}

void HeroGacha::OnSuccess() {
  const Response& r = *Receive;
  // The used item first, then what the recruitment gave.
  std::vector<Packet::Item> items;
  if (r.item_info) items.push_back(*r.item_info);
  for (const Packet::ResultItem& result : r.result_item) {
    // Results are not merged: two results of the same item stay two entries, each with its own
    // amount and expiry.
    items.push_back(MakeItem(result.ITEM, result.amount, result.expire_time));
  }
  Post({New<Packet::Items>(std::move(items)),
        New<Packet::Gacha>(r.captain_gacha_free_count, r.captain_gacha_cool_start_time, r.captain_gacha_cool_end_time),
        New<Packet::HeroGachaResult>(r.result_item)});
}

void HeroFreeTicketReset::OnSuccess() {
  // Only the free count changes: the cool-down stays as the client holds it.
  const ClientState::HeldGacha held = ClientState::Gacha();
  Post({New<Packet::Gacha>(Receive->free_ticket, held.coolStart, held.coolEnd)});
}

}  // namespace Zov::Net::Web::Protocol
