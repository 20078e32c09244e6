/*
 * Fills two kinds of captain slot, UiCaptain and UiCaptainCard, with an icon taken from a pool on
 * first use. A setter switches the slot on, records the hero key and list key, then fetches the
 * icon and draws on it, so the keys are up to date even when no icon could be had. The player's
 * own captains are looked up in the hero list, other captains in the hero_base table. The click
 * action reads the recorded keys when the button is pressed.
 */
#include "ui/widgets/icons/ui_captain.h"

#include "core/ui/ui_frame_extension.h"
#include "data/records/commander_records.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/button.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_scroll_view.h"

namespace Zov::Scene::Ui::Content {

namespace {

const bool kTypes = [] {
  Engine::TemplateTypes::Register<UiCaptain>().Field("IconRoot", &UiCaptain::IconRoot);
  Engine::TemplateTypes::Register<UiCaptainCard>().Field("IconRoot", &UiCaptainCard::IconRoot);
  return true;
}();

using HeroPtr = std::shared_ptr<Data::Target::DataHero::Hero>;

// Null for an empty key or while there is no hero list; the setters then draw the slot without a
// captain.
HeroPtr MyCaptain(const std::string& heroKey) {
  if (heroKey.empty()) return nullptr;
  const auto list = Data::Manager::Common::HeroList();
  return list ? list->GetHeroByHeroBaseKey(heroKey) : nullptr;
}

std::string ListKeyOf(const HeroPtr& hero) {
  const auto* list = hero ? hero->ListItem() : nullptr;
  return list ? list->KEY : std::string();
}

// Keeps a handle whose icon still exists, so repeated setters reuse one icon, and replaces a
// handle whose target is gone. When the pool returns nothing, the handle stays empty and the next
// call tries again.
template <class TIcon>
void Take(IconHandle<TIcon>& handle, const Engine::Ref<Engine::Transform>& root,
          const Engine::Ref<Engine::Transform>& slot) {
  if (handle && handle->Target()) return;
  handle = TIcon::Get();
  if (!handle) return;
  Utility::Extensions::SetParentFit(handle->Target(), root);
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(slot);
}

// Without a button on the slot's own object the action is dropped, not stored. A later action
// replaces the earlier one. The lambda asks the slot for its keys at the click, so a slot refilled
// from one captain to another reports the second.
template <class TSlot>
void SetSlotClick(TSlot& slot, CaptainClick onClick) {
  auto button = slot.sceneObject()->template GetComponent<Widgets::Button>();
  if (!button) return;
  slot.delegateOnClick = std::move(onClick);
  Engine::Ref<TSlot> self(&slot);
  Extension::SetClickEvent(button, [self] {
    if (self && self->delegateOnClick) self->delegateOnClick(self->HeroId(), self->HeroListKey());
  });
}

}  // namespace

// ---- UiCaptain ----

void UiCaptain::Generate() { Take(_pooledIconCaptain, IconRoot, transform()); }

const IconHandle<UiIconCaptain>& UiCaptain::PooledIconCaptain() {
  Generate();
  return _pooledIconCaptain;
}

Engine::Ref<UiIconCaptain> UiCaptain::IconCaptain() {
  const auto& handle = PooledIconCaptain();
  return handle ? handle->Target() : Engine::Ref<UiIconCaptain>();
}

Engine::Ref<UiCaptain> UiCaptain::SetMyCaptain(const Table::hero_baseTableItem* row, bool isShowDetail,
                                               bool isShowNeedNum) {
  return SetMyCaptain(row ? row->KEY : std::string(), isShowDetail, isShowNeedNum);
}

Engine::Ref<UiCaptain> UiCaptain::SetMyCaptain(const std::string& heroKey, bool isShowDetail, bool isShowNeedNum) {
  sceneObject()->SetActive(true);
  const HeroPtr hero = MyCaptain(heroKey);
  // The key is recorded as given even when it names none of the player's captains; the list key is
  // then empty.
  _heroId = heroKey;
  _heroListKey = ListKeyOf(hero);
  auto icon = IconCaptain();
  if (!icon) return Engine::Ref<UiCaptain>(this);
  const int32_t level = hero && hero->HeroData() ? hero->HeroData()->level : 1;
  if (hero && isShowNeedNum) {
    icon->SetWithNeedItemCount(hero->BaseItem(), level);
  } else if (hero) {
    icon->Set(hero->BaseItem(), level, hero->Position());
  } else {
    // The cast gives the bare nullptr a type, so that the overload taking a table row is chosen.
    icon->Set(static_cast<const Table::hero_baseTableItem*>(nullptr), 1, 0);
  }
  if (!isShowDetail) {
    // The icon is reused between calls, so grey left by an earlier call has to be taken off here,
    // ahead of the early return.
    icon->SetOptionShowDetail(false)->SetOptionGrayScale(false);
    return Engine::Ref<UiCaptain>(this);
  }
  icon->SetOptionShowDetail(true);
  if (isShowNeedNum) {
    // A key that names none of the player's captains reads as not recruited.
    const bool recruited = hero && hero->IsAccquired();
    // An unrecruited captain is grey, without stars, and shows the needed count; a recruited one
    // is in colour, with stars and no count. The level stays hidden either way.
    icon->SetOptionShowStar(recruited)->SetOptionGrayScale(!recruited)->SetOptionShowNeedNum(!recruited);
    icon->SetOptionShowLevel(false);
  } else {
    icon->SetOptionShowStar(true)->SetOptionShowNeedNum(false)->SetOptionGrayScale(false)->SetOptionShowLevel(true);
  }
  icon->SetOptionShowKind(true);
  return Engine::Ref<UiCaptain>(this);
}

// Returns the hero_base row, or null for an empty or unknown key. The icon is set even then, with
// the null row, and the list key becomes empty.
const Table::hero_baseTableItem* UiCaptain::SetOther(const std::string& heroKey, int32_t level) {
  sceneObject()->SetActive(true);
  const auto* row = heroKey.empty() ? nullptr : Table::Manager::hero_base.GetItem(heroKey);
  _heroId = heroKey;
  _heroListKey = row ? row->LIST_KEY : std::string();
  if (auto icon = IconCaptain()) icon->Set(row, level, 0);
  return row;
}

Engine::Ref<UiCaptain> UiCaptain::SetOtherCaptain(const Data::Source::Packet::OtherHero& hero, bool isShowDetail) {
  return SetOtherCaptain(hero.hero_id, hero.level, isShowDetail);
}

Engine::Ref<UiCaptain> UiCaptain::SetOtherCaptain(const std::string& heroKey, int32_t level, bool isShowDetail) {
  SetOther(heroKey, level);
  if (auto icon = IconCaptain()) {
    if (isShowDetail) {
      icon->SetOptionShowDetail(true)->SetOptionShowStar(true)->SetOptionShowLevel(true)->SetOptionShowKind(true);
      icon->SetOptionShowNeedNum(false)->SetOptionGrayScale(false);
    } else {
      icon->SetOptionShowDetail(false)->SetOptionGrayScale(false);
    }
  }
  return Engine::Ref<UiCaptain>(this);
}

Engine::Ref<UiCaptain> UiCaptain::SetOtherCaptainGrade(const Data::Source::Packet::OtherHero& hero) {
  return SetOtherCaptainGrade(hero.hero_id, hero.level);
}

// Shares the lookup with SetOtherCaptain, but turns stars, level, kind and needed count off one by
// one, because the reused icon may still have them on from an earlier call.
Engine::Ref<UiCaptain> UiCaptain::SetOtherCaptainGrade(const std::string& heroKey, int32_t level) {
  SetOther(heroKey, level);
  if (auto icon = IconCaptain()) {
    icon->SetOptionShowDetail(true)->SetOptionShowStar(false)->SetOptionShowNeedNum(false);
    icon->SetOptionShowLevel(false)->SetOptionShowKind(false)->SetOptionGrayScale(false);
  }
  return Engine::Ref<UiCaptain>(this);
}

// Only switches the slot off; the icon stays on its handle, and the next setter switches the slot
// on again and reuses it.
Engine::Ref<UiCaptain> UiCaptain::SetEmpty() {
  sceneObject()->SetActive(false);
  return Engine::Ref<UiCaptain>(this);
}

Engine::Ref<UiCaptain> UiCaptain::AddClickAction(CaptainClick onClick) {
  SetSlotClick(*this, std::move(onClick));
  return Engine::Ref<UiCaptain>(this);
}

void UiCaptain::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

// ---- UiCaptainCard ----

const IconHandle<UiIconCaptainCard>& UiCaptainCard::PooledIconCaptainCard() {
  // Taking the icon here means that merely reading the handle can fill the slot.
  Take(_pooledIconCaptainCard, IconRoot, transform());
  return _pooledIconCaptainCard;
}

Engine::Ref<UiIconCaptainCard> UiCaptainCard::IconCaptain() {
  const auto& handle = PooledIconCaptainCard();
  return handle ? handle->Target() : Engine::Ref<UiIconCaptainCard>();
}

Engine::Ref<UiCaptainCard> UiCaptainCard::SetMyCaptain(const Table::hero_baseTableItem* row, bool isShowDetail) {
  return SetMyCaptain(row ? row->KEY : std::string(), isShowDetail);
}

Engine::Ref<UiCaptainCard> UiCaptainCard::SetMyCaptain(const std::string& heroKey, bool isShowDetail) {
  sceneObject()->SetActive(true);
  const HeroPtr hero = MyCaptain(heroKey);
  _heroId = heroKey;
  _heroListKey = ListKeyOf(hero);
  auto card = IconCaptain();
  if (!card) return Engine::Ref<UiCaptainCard>(this);
  using Flags = UiIconCaptainCard::HeroFlags;
  if (hero) {
    // The data may be null even for a captain that was found; the level then falls back to 1 and
    // the flags to 0.
    const auto& data = hero->HeroData();
    card->SetWithNeedItemCount(hero->BaseItem(), data ? data->level : 1, hero->Position(),
                               static_cast<Flags>(data ? data->flags : 0), hero->NickOrDefaultName(),
                               hero->IsAccquired(), hero->IsUpgradable(), hero->IsUpgradableAnySkill());
  } else {
    // With no captain the card gets level 1, normal flags and an empty name, and counts as neither
    // recruited nor upgradable.
    card->SetWithNeedItemCount(nullptr, 1, 0, Flags::normal, std::string(), false, false, false);
  }
  card->SetOptionShowDetail(isShowDetail);
  return Engine::Ref<UiCaptainCard>(this);
}

Engine::Ref<UiCaptainCard> UiCaptainCard::SetOtherCaptain(const Data::Source::Packet::OtherHero* hero,
                                                          bool isShowDetail) {
  // A null hero goes on as an empty key and level 0, which finds no row and gives a card without a
  // name.
  return SetOtherCaptain(hero ? hero->hero_id : std::string(), hero ? hero->level : 0, isShowDetail);
}

Engine::Ref<UiCaptainCard> UiCaptainCard::SetOtherCaptain(const std::string& heroKey, int32_t level,
                                                          bool isShowDetail) {
  sceneObject()->SetActive(true);
  const auto* row = heroKey.empty() ? nullptr : Table::Manager::hero_base.GetItem(heroKey);
  _heroId = heroKey;
  _heroListKey = row ? row->LIST_KEY : std::string();
  auto card = IconCaptain();
  if (!card) return Engine::Ref<UiCaptainCard>(this);
  using Flags = UiIconCaptainCard::HeroFlags;
  // The name takes two lookups: the hero_base row gives LIST_KEY, and the hero_list row under that
  // key gives the text to localize. If either row is missing, the name stays empty.
  std::string name;
  if (row) {
    if (const auto* list = Table::Manager::hero_list.GetItem(row->LIST_KEY)) name = Zov::Extension::ToLocalize(list->NAME_);
  }
  card->Set(row, level, 0, Flags::normal, name);
  card->SetOptionShowDetail(isShowDetail);
  return Engine::Ref<UiCaptainCard>(this);
}

// Besides hiding the card this forgets both keys; the pooled icon stays for the next setter.
Engine::Ref<UiCaptainCard> UiCaptainCard::SetEmpty() {
  sceneObject()->SetActive(false);
  _heroId.clear();
  _heroListKey.clear();
  return Engine::Ref<UiCaptainCard>(this);
}

Engine::Ref<UiCaptainCard> UiCaptainCard::SetClickAction(CaptainClick onClick) {
  SetSlotClick(*this, std::move(onClick));
  return Engine::Ref<UiCaptainCard>(this);
}

void UiCaptainCard::VisitReferences(Engine::ReferenceVisitor& v) {
  Component::VisitReferences(v);
  v(IconRoot);
}

}  // namespace Zov::Scene::Ui::Content
