/*
 * Turns a captain and an item key into a bounded item count, previews the level that count leads
 * to, and sends the request to feed it. SetContent must come first: it copies the captain's
 * figures into the fields and works out the ceiling. The slider then passes its values to
 * Prediction, which also stores the count that OnClickUse sends. The fields are a snapshot, so a
 * change in the hero or the inventory shows only after another SetContent. Experience exists here
 * in two forms, inside the level and cumulative (the stack), and limits are compared on the
 * cumulative one.
 */
#include "screens/commander/captain_hall/ui_popup_captain_use_exp_item.h"

#include <algorithm>
#include <cmath>

#include "core/number/number.h"
#include "core/util/text/string_format.h"
#include "core/util/text/value_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_item.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using UseExp = UiPopupCaptainUseExpItem;
using Zov::Extension::ToLocalize;
namespace UseExpText = Zov::Scene::Ui::Extension;

// The lambda runs for its side effects during static initialisation, and the bool merely gives it
// something to initialise. The strings are the registered names, so renaming a member leaves its
// registered name as it was.
const bool kUseExpTypes = [] {
  Engine::TemplateTypes::Register<UseExp>(UseExp::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &UseExp::labelTitle)
      .Field("item", &UseExp::item)
      .Field("labelItemName", &UseExp::labelItemName)
      .Field("labelPrediction", &UseExp::labelPrediction)
      .Field("labelUseItem", &UseExp::labelUseItem)
      .Field("slider", &UseExp::slider)
      .Field("buttonCancel", &UseExp::buttonCancel)
      .Field("labelCancel", &UseExp::labelCancel)
      .Field("buttonUse", &UseExp::buttonUse)
      .Field("labelUse", &UseExp::labelUse)
      .Field("buttonClose", &UseExp::buttonClose);
  // The experience list opens this popup by its class name.
  Engine::Messages::Register<UseExp, const std::pair<std::string, int32_t>&>("SetContent", &UseExp::SetContentPair);
  return true;
}();

// The level's percentage done, two decimals; 0 for a level without experience.
double UseExpPercent(int64_t within, int32_t levelExp) {
  if (levelExp <= 0) return 0.0;
  // The extra factor of 100 keeps two decimals through the rounding: 1 of 3 gives 3333.33, rounds
  // to 3333 and ends as 33.33.
  return std::round(static_cast<double>(within) / levelExp * 100.0 * 100.0) / 100.0;
}

}  // namespace

void UseExp::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  // These are the same fields as in the registration above; a new Ref field belongs in both
  // places.
  v(labelTitle), v(item), v(labelItemName), v(labelPrediction), v(labelUseItem), v(slider), v(buttonCancel),
      v(labelCancel), v(buttonUse), v(labelUse), v(buttonClose);
}

void UseExp::InitializePage() {
  PopupContent::InitializePage();
  (void)kUseExpTypes;
  UseExpText::SetLocalized(labelTitle, kTextTitle);
  UseExpText::SetLocalized(labelCancel, kTextCancel);
  UseExpText::SetLocalized(labelUse, kTextUse);
  // The callbacks hold this Ref and test it before each use, so a click or slider change that
  // finds it empty does nothing.
  Engine::Ref<UseExp> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  UseExpText::SetClickEvent(buttonClose, close);
  UseExpText::SetClickEvent(buttonCancel, close);
  UseExpText::SetClickEvent(buttonUse, [self] {
    if (self) self->OnClickUse();
  });
  if (slider) {
    // Zero stays selectable; OnClickUse then closes the popup without sending.
    slider->SetMin(0);
    slider->AddOnChange([self](int64_t value) {
      if (self) self->Prediction(value);
    });
  }
}

void UseExp::SetContentPair(const std::pair<std::string, int32_t>& content) { SetContent(content.first, content.second); }

int64_t UseExp::MaxLevelStartStack() const {
  if (!_heroMaxLevelExpItem) return 0;
  // A row's stack counts up to the end of its level, so taking off the level's own experience
  // gives its start: a stack of 1000 with 200 in the level starts at 800. The first operand is
  // widened so that the subtraction runs in 64 bits.
  return int64_t{_heroMaxLevelExpItem->GetExpStack(_heroGrade)} - _heroMaxLevelExpItem->GetExp(_heroGrade);
}

void UseExp::SetContent(const std::string& heroListKey, int32_t itemKey) {
  auto heroes = Data::Manager::Common::HeroList();
  auto hero = heroes && !heroListKey.empty() ? heroes->GetHeroByHeroListKey(heroListKey) : nullptr;
  // Cleared first, so that a captain whose star has no entry doesn't keep the top row of the one
  // shown before.
  _heroMaxLevelExpItem = nullptr;
  if (heroes && hero) {
    const auto& tops = heroes->MaxLevelExpItems();
    if (const auto found = tops.find(hero->Star()); found != tops.end()) _heroMaxLevelExpItem = found->second;
  }
  const auto* base = hero ? hero->BaseItem() : nullptr;
  _heroKey = base ? base->KEY : std::string();
  _heroGrade = hero ? hero->Grade() : 1;
  _heroExpItem = hero ? hero->ExpItem() : nullptr;
  // For example, 30 of 100 inside a level whose stack ends at 500 gives a cumulative 30 - 100 +
  // 500 = 430.
  _currentExp = hero ? hero->CurExp() : 0;
  // The record's cumulative experience, from what is inside the level.
  _currentExpStack = hero ? int64_t{hero->CurExp()} - hero->MaxExp() + hero->MaxExpStack() : 0;
  _itemBase = Table::Manager::item_base.GetItem(itemKey);
  _itemUse = Table::Manager::item_use.GetItem(itemKey);

  auto inventory = Data::Manager::Common::Inventory();
  const int64_t owned = inventory ? inventory->GetItemCount(itemKey) : 0;
  const int64_t perItem = _itemUse ? _itemUse->VALUE : 0;
  int64_t needed = 0;
  // An item without a use row or without a positive value leaves the need at 0, which also keeps
  // the division away from zero.
  if (perItem > 0) {
    const int64_t missing = MaxLevelStartStack() - _currentExpStack;
    // Rounded up so that the last item reaches the start of the top level: from 430 to 800, 370
    // are missing, and items of 100 make it 4. That last item may overshoot, and then OnClickUse
    // asks before sending.
    needed = missing > 0 ? Zov::Number::CeilToInt64(static_cast<double>(missing) / static_cast<double>(perItem)) : 0;
  }
  // The smaller of held and needed wins, and the clamp comes before the narrowing so that a huge
  // count can't wrap.
  _maxItemCount = static_cast<int32_t>(std::clamp<int64_t>(std::min(owned, needed), 0, INT32_MAX));

  const std::string name = _itemBase ? _itemBase->NAME() : std::string();
  UseExpText::SetText(labelUseItem, Zov::Text::Format(ToLocalize(kTextUseItem), name));
  UseExpText::SetText(labelItemName, name);
  if (item) item->Set(itemKey);
  const bool startAtMax =
      _itemBase && _itemBase->UseInInventoryType() == Table::item_baseTableItem::InventoryUseType::UseDefaultMax;
  // Starts at the ceiling for items marked that way in their row, otherwise at 1, or at 0 when
  // nothing can be used.
  const int64_t start = startAtMax ? _maxItemCount : std::min<int64_t>(1, _maxItemCount);
  if (slider) {
    slider->SetMinMaxValue(0, _maxItemCount, start, true);
  }
  // Called directly so that the label and the stored count fit the new captain even without a
  // slider or a change reported by it.
  Prediction(slider ? slider->value() : start);
}

void UseExp::Prediction(int64_t count) {
  // This is the count that OnClickUse sends, so each path that changes the choice has to come
  // through here.
  _useItemCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, INT32_MAX));
  const int32_t level = _heroExpItem ? _heroExpItem->LEVEL : 0;
  const double percent = _heroExpItem ? UseExpPercent(_currentExp, _heroExpItem->GetExp(_heroGrade)) : 0.0;
  const int64_t perItem = _itemUse ? _itemUse->VALUE : 0;
  const int64_t stack = _currentExpStack + count * perItem;
  const Table::hero_expTableItem* predicted = _heroMaxLevelExpItem;
  // The lookup runs just below the end of the top level, which also bounds the value being
  // narrowed. From there on the top row itself is the prediction. Without a top row there is no
  // prediction, and the current level and percentage are shown twice.
  if (_heroMaxLevelExpItem && stack < _heroMaxLevelExpItem->GetExpStack(_heroGrade)) {
    predicted = Table::Manager::hero_exp.GetItemByExpStack(_heroGrade, static_cast<int32_t>(stack));
  }
  int32_t nextLevel = level;
  double nextPercent = percent;
  if (predicted) {
    const int32_t e = predicted->GetExp(_heroGrade);
    nextLevel = predicted->LEVEL;
    // The level's start is its stack less its own experience, so a stack of 430 in a level of 100
    // ending at 500 is 30 inside, or 30%.
    nextPercent = UseExpPercent(stack + e - predicted->GetExpStack(_heroGrade), e);
  }
  UseExpText::SetText(labelPrediction, Zov::Text::FormatValues(ToLocalize(kTextPrediction), level, percent, nextLevel,
                                                               nextPercent));
}

void UseExp::OnClickUse() {
  // Closing comes before the checks, so the popup goes away even when nothing is sent.
  Close();
  const int32_t count = _useItemCount;
  if (count < 1 || !_itemBase) return;
  const std::string heroKey = _heroKey;
  const int32_t itemKey = _itemBase->KEY;
  // Captures copies and not the popup, because the answer to the message box can come after this
  // popup has closed.
  auto send = [heroKey, itemKey, count] {
    Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::HeroAddExp>(heroKey, itemKey, count));
  };
  const int64_t perItem = _itemUse ? _itemUse->VALUE : 0;
  // Strictly greater, so landing exactly on the start sends at once. With 430 now, a start of 800
  // and items of 100, 3 items reach 730 and are sent, while 4 reach 830 and ask first.
  if (_currentExpStack + perItem * count > MaxLevelStartStack()) {
    Zov::UI::OpenMessageBoxYesNo("", ToLocalize(kTextPastTopLevel), [send](Result result) {
      if (result == Result::Yes) send();
    });
    return;
  }
  send();
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
