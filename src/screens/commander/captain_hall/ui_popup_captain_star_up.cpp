/*
 * Shows what a captain needs for the next star and sends the request for it. SetContent turns a
 * hero list key into the current and the next row, sets up the stars and the card, and ends in
 * RefreshNeedItem, which compares the pieces held with the need and picks the button. Inventory
 * events run RefreshNeedItem again while the popup is open. A click on star-up or obtain only
 * sends a request; the star-up notice later opens the result popup. An empty _nextHeroBaseItem
 * means that there is nothing to collect or send.
 */
#include "screens/commander/captain_hall/ui_popup_captain_star_up.h"

#include <algorithm>

#include "data/records/commander_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/animator.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/animated_alpha.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_popup_captain_exchange_piece.h"
#include "screens/commander/captain_hall/ui_popup_captain_star_up_result.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_captain.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using StarUp = UiPopupCaptainStarUp;
using Hero = Data::Target::DataHero::Hero;
namespace StarUpText = Zov::Scene::Ui::Extension;

// Runs while the program's statics are set up and ties each name string to a member. A new
// template reference has to be added here, in the copy constructor and in VisitReferences, since
// all three list the members by hand.
const bool kStarUpTypes = [] {
  Engine::TemplateTypes::Register<StarUp>(StarUp::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &StarUp::labelTitle)
      .Field("labelName", &StarUp::labelName)
      .Field("captain", &StarUp::captain)
      .Field("spriteItem", &StarUp::spriteItem)
      .Field("progressbar", &StarUp::progressbar)
      .Field("labelCount", &StarUp::labelCount)
      .Field("widgetExchange", &StarUp::widgetExchange)
      .Field("spriteCommonItem", &StarUp::spriteCommonItem)
      .Field("buttonClose", &StarUp::buttonClose)
      .Field("buttonConfirm", &StarUp::buttonConfirm)
      .Field("labelConfirm", &StarUp::labelConfirm)
      .Field("buttonMove", &StarUp::buttonMove)
      .Field("labelMove", &StarUp::labelMove)
      .Field("buttonStarUp", &StarUp::buttonStarUp)
      .Field("labelStarUp", &StarUp::labelStarUp)
      .Field("buttonObtain", &StarUp::buttonObtain)
      .Field("labelObtain", &StarUp::labelObtain)
      .Field("buttonExchange", &StarUp::buttonExchange)
      .Field("labelExchange", &StarUp::labelExchange)
      .Field("spriteStarBefore", &StarUp::spriteStarBefore)
      .Field("spriteStarAfter", &StarUp::spriteStarAfter);
  // The captain information block opens this popup by its class name.
  Engine::Messages::Register<StarUp, const std::string&>("SetContent", &StarUp::SetContent);
  return true;
}();

template <class W>
void ShowStarUpPart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

// Looks the captain up afresh on each call, so no hero pointer is kept between events. An empty
// key or a missing list gives null.
std::shared_ptr<Hero> StarUpHero(const std::string& heroListKey) {
  auto heroes = Data::Manager::Common::HeroList();
  return heroes && !heroListKey.empty() ? heroes->GetHeroByHeroListKey(heroListKey) : nullptr;
}

// Looks at direct children only, in order, and returns the first alpha found. An empty result is
// normal, and the loops over _starAlphas skip it.
Engine::Ref<Widgets::AnimatedAlpha> AlphaAmongChildren(const Engine::Ref<Engine::Transform>& t) {
  if (!t) return {};
  for (int i = 0; i < t->childCount(); ++i) {
    auto child = t->GetChild(i);
    if (auto alpha = child ? child->sceneObject()->GetComponent<Widgets::AnimatedAlpha>() : nullptr) return alpha;
  }
  return {};
}

}  // namespace

// Copies the template's references only. The hero key, both rows, the count and the star lists
// keep their defaults, so a copy has no captain and relies on InitializePage to fill the lists
// from its own stars.
StarUp::UiPopupCaptainStarUp(const UiPopupCaptainStarUp& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      labelName(other.labelName),
      captain(other.captain),
      spriteItem(other.spriteItem),
      progressbar(other.progressbar),
      labelCount(other.labelCount),
      widgetExchange(other.widgetExchange),
      spriteCommonItem(other.spriteCommonItem),
      buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm),
      labelConfirm(other.labelConfirm),
      buttonMove(other.buttonMove),
      labelMove(other.labelMove),
      buttonStarUp(other.buttonStarUp),
      labelStarUp(other.labelStarUp),
      buttonObtain(other.buttonObtain),
      labelObtain(other.labelObtain),
      buttonExchange(other.buttonExchange),
      labelExchange(other.labelExchange),
      spriteStarBefore(other.spriteStarBefore),
      spriteStarAfter(other.spriteStarAfter) {}

void StarUp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(labelName), v(captain), v(spriteItem), v(progressbar), v(labelCount), v(widgetExchange),
      v(spriteCommonItem), v(buttonClose), v(buttonConfirm), v(labelConfirm), v(buttonMove), v(labelMove),
      v(buttonStarUp), v(labelStarUp), v(buttonObtain), v(labelObtain), v(buttonExchange), v(labelExchange);
  for (auto* list : {&spriteStarBefore, &spriteStarAfter}) {
    for (auto& s : *list) v(s);
  }
  for (auto& a : _starAnimators) v(a);
  for (auto& a : _starAlphas) v(a);
}

void StarUp::InitializePage() {
  PopupContent::InitializePage();
  (void)kStarUpTypes;
  // Both lists are rebuilt from empty and get an empty entry for a star without an animator or
  // alpha, so that index i keeps matching spriteStarAfter[i], as SetContent expects.
  _starAnimators.clear();
  _starAlphas.clear();
  for (const auto& star : spriteStarAfter) {
    auto animator = star ? star->sceneObject()->GetComponent<Engine::Animator>() : Engine::Ref<Engine::Animator>();
    if (animator) animator->enabled(false);
    _starAnimators.push_back(animator);
    _starAlphas.push_back(star ? AlphaAmongChildren(star->transform()) : Engine::Ref<Widgets::AnimatedAlpha>());
  }
  StarUpText::SetLocalized(labelConfirm, kTextConfirm);
  StarUpText::SetLocalized(labelMove, kTextMove);
  StarUpText::SetLocalized(labelStarUp, kTextStarUp);
  StarUpText::SetLocalized(labelObtain, kTextObtain);
  StarUpText::SetLocalized(labelExchange, kTextExchange);
  Engine::Ref<StarUp> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  StarUpText::SetClickEvent(buttonClose, close);
  StarUpText::SetClickEvent(buttonConfirm, close);
  StarUpText::SetClickEvent(buttonStarUp, [self] {
    if (self) self->OnClickUpgrade();
  });
  StarUpText::SetClickEvent(buttonObtain, [self] {
    if (self) self->OnClickUpgrade();
  });
  StarUpText::SetClickEvent(buttonExchange, [self] {
    if (self) self->OnClickExchange();
  });
  StarUpText::SetClickEvent(buttonMove, [self] {
    if (!self || !self->_heroBaseItem) return;
    if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) {
      popup->SetContent(self->_heroBaseItem->NEED_ITEM);
    }
  });
  // Pieces gained or spent while the popup is open reach the count, the bar and the buttons
  // through this event, without a new SetContent.
  EventHandlerExtensions::BindEvent<Data::Target::Inventory>(
      Engine::Ref<UiFrame>(this), [self](const auto&) { if (self) self->RefreshNeedItem(); }, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::DataHero::OnNotifyHeroStarUpResult>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Data::Target::DataHero::OnNotifyHeroStarUpResult>& notice) {
        if (self && notice && notice->ResultHero) self->OnStarUpResult(*notice->ResultHero);
      },
      EventBind::OpenAndClose);
  OnCloseEvent.AddListener([self] {
    if (self) self->ResetStars();
  });
}

// Closing may cut the star animation off part way, so scale and alpha are put back as the
// animators are switched off, and the next opening starts from full size and opacity.
void StarUp::ResetStars() {
  for (auto& animator : _starAnimators) {
    if (animator) animator->enabled(false);
  }
  for (auto& alpha : _starAlphas) {
    if (!alpha) continue;
    alpha->transform()->localScale({1, 1, 1});
    alpha->alpha = 1.0f;
  }
}

void StarUp::SetContent(const std::string& heroListKey) {
  _heroListKey = heroListKey;
  const auto hero = StarUpHero(heroListKey);
  _heroBaseItem = hero ? hero->BaseItem() : nullptr;
  // Emptied before the cases below, so an unknown captain, or one at its last star, keeps no row
  // of the previous captain and OnClickUpgrade has nothing to send.
  _nextHeroBaseItem = nullptr;
  const bool acquired = hero && hero->IsAccquired();
  if (hero && _heroBaseItem) {
    if (!acquired) {
      // A captain not yet acquired has no star to add to, so the need is that of its own base row.
      _nextHeroBaseItem = _heroBaseItem;
    } else if (!hero->IsMaxStar()) {
      // Same list key, one star up: a captain on the STAR 2 row gets the STAR 3 row, whose need
      // and key then serve the count and the request.
      _nextHeroBaseItem = Table::Manager::hero_base.GetItemByListKeyAndStar(_heroBaseItem->LIST_KEY, _heroBaseItem->STAR + 1);
    }
  }
  StarUpText::SetLocalized(labelTitle, acquired ? kTextStarUp : kTextObtain);
  // A custom name is the player's text: shown as typed, never as markup.
  StarUpText::SetText(labelName, hero ? Widgets::EscapeMarkup(hero->NickOrDefaultName()) : std::string());
  if (hero && !(acquired && hero->IsMaxStar())) {
    // The lower bound of 0 keeps a negative star from becoming a huge size_t, which would switch
    // on the whole row.
    const size_t stars = acquired ? static_cast<size_t>(std::max(hero->Star(), 0)) : 0;
    for (size_t i = 0; i < spriteStarBefore.size(); ++i) ShowStarUpPart(spriteStarBefore[i], i < stars);
    // With 2 stars held, the row before shows indices 0 and 1, this row shows 0 to 2, and only the
    // animator at index 2 runs. For a captain not yet acquired the row before is empty and index 0
    // runs here.
    for (size_t i = 0; i < spriteStarAfter.size(); ++i) {
      ShowStarUpPart(spriteStarAfter[i], i < stars + 1);
      if (i < _starAnimators.size() && _starAnimators[i]) _starAnimators[i]->enabled(i == stars);
    }
    for (auto& alpha : _starAlphas) {
      if (!alpha) continue;
      alpha->transform()->localScale({1, 1, 1});
      alpha->alpha = 1.0f;
    }
    ShowStarUpPart(captain, true);
    if (captain) {
      captain->SetMyCaptain(_heroBaseItem, true, false);
      // The stars above the card tell the star; the card shows neither it nor the level.
      if (auto icon = captain->IconCaptain()) icon->SetOptionShowLevel(false)->SetOptionShowStar(false);
    }
  } else {
    // No star to come (an unknown captain, or one at its last star): the
    // last captain's card does not stay.
    ShowStarUpPart(captain, false);
  }
  const auto* list = hero ? hero->ListItem() : nullptr;
  // A COMMON_ITEM of 0 is taken as no common piece: the icon is left alone and the exchange part
  // is hidden. A captain not yet acquired gets no exchange part either, whatever the item.
  const int32_t common = list ? list->COMMON_ITEM : 0;
  if (common != 0 && spriteCommonItem) StarUpText::SetIconItem(spriteCommonItem, common);
  ShowStarUpPart(widgetExchange, acquired && common != 0);
  RefreshNeedItem();
}

void StarUp::RefreshNeedItem() {
  if (!_nextHeroBaseItem) {
    // Nothing to collect nor to press, and nothing of the last captain's
    // need stays.
    _currentItemCount = 0;
    StarUpText::SetText(labelCount, std::string());
    if (spriteItem) spriteItem->spriteName = std::string();
    ShowStarUpPart(buttonMove, false);
    ShowStarUpPart(buttonObtain, false);
    ShowStarUpPart(buttonStarUp, false);
    return;
  }
  auto inventory = Data::Manager::Common::Inventory();
  _currentItemCount = inventory ? inventory->GetItemCount(_nextHeroBaseItem->NEED_ITEM) : 0;
  const int32_t need = _nextHeroBaseItem->NEED_NUM;
  StarUpText::SetCountNeed(labelCount, _currentItemCount, need, 1);
  if (progressbar) {
    progressbar->SetMinMax(0, need);
    progressbar->SetValue(_currentItemCount);
  }
  if (spriteItem) StarUpText::SetIconItem(spriteItem, _nextHeroBaseItem->NEED_ITEM);
  // One of the three buttons shows at a time. With a need of 20, holding 19 shows the move button;
  // holding 20 is enough and shows star-up or obtain.
  if (_currentItemCount < need) {
    ShowStarUpPart(buttonMove, true);
    ShowStarUpPart(buttonObtain, false);
    ShowStarUpPart(buttonStarUp, false);
    return;
  }
  ShowStarUpPart(buttonMove, false);
  // Looked up again because this method also runs from the inventory event, when the captain may
  // have been acquired since SetContent.
  const auto hero = StarUpHero(_heroListKey);
  const bool acquired = hero && hero->IsAccquired();
  ShowStarUpPart(buttonStarUp, acquired);
  ShowStarUpPart(buttonObtain, !acquired);
}

void StarUp::OnClickUpgrade() {
  // Too few pieces send nothing, whichever button is shown.
  if (!_nextHeroBaseItem || _currentItemCount < _nextHeroBaseItem->NEED_NUM) return;
  // Nothing changes locally here: the count waits for an inventory event and the result popup for
  // the star-up notice.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::HeroUpgradeStar>(_nextHeroBaseItem->KEY));
}

void StarUp::OnClickExchange() {
  if (!_nextHeroBaseItem) return;
  if (auto popup = UI_::OpenPopUp<UiPopupCaptainExchangePiece>(false, true)) {
    popup->SetData(_heroListKey, _nextHeroBaseItem->NEED_NUM);
  }
}

void StarUp::OnStarUpResult(const Data::Source::Packet::hero& record) {
  auto popup = UI_::OpenPopUp<UiPopupCaptainStarUpResult>(true, false);
  if (!popup) return;
  // The pieces fly off the obtain button; once they have, this popup goes.
  const Engine::Vector3 from = buttonObtain ? buttonObtain->transform()->position() : Engine::Vector3{};
  Engine::Ref<StarUp> self(this);
  // The order of this chain matters: SetContent of the result popup drops any stored action, so
  // the action is set after it. It runs after a wait, during which this popup may have been
  // closed, hence the IsOpened test. If no row is found for hero_id, the result popup closes
  // itself and the action does not run.
  popup->SetContent(record.hero_id, record.level, from, kResultDelaySkip).SetOnCompleteDeductionEffect([self] {
    if (self && self->IsOpened()) self->Close();
  });
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
