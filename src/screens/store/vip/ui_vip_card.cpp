// A VIP grade's card, its benefit list and one benefit.
#include "screens/store/vip/ui_vip_card.h"

#include <algorithm>
#include <memory>

#include "core/time/task_timer.h"
#include "core/util/text/string_format.h"
#include "data/state/commander/vip_targets.h"
#include "data/store/categories/vip.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/store_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/commander/commander_equipment_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "screens/rewards/ui_reward_popups.h"
#include "screens/store/purchase/store_purchase.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/icons/ui_icon_reddot.h"

namespace Zov::Scene::Ui::Content::VIP {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace W = Zov::Net::Web::Protocol;
using Zov::Extension::ToLocalize;
using VipLine = UiFrameVIPBuff;
using VipLines = UiFrameScrollViewVertical;
using VipCard = UiFrameScrollViewItemHorizontal;
using VipData = Zov::Data::Manager::VIP;

// Draws one VIP grade's card: the free box, the special package and the list of benefits. SetGrade
// on the card stores the grade and its name, fills the titles, passes the grade to the benefit
// list and ends in Refresh, which redraws both boxes from the player's current VIP data. The list
// turns the grade's table rows into lines, reusing parked ones, and each line works out its own
// mark against the lower groups before the list sorts them. Clicks are wired once and read the
// card's grade when they happen, so a card can be given another grade at any time.
const bool kVipCardTypes = [] {
  // The constant exists so that this lambda runs during static initialisation and registers the
  // three classes under their FullName. Its value is never read for a decision.
  Engine::TemplateTypes::Register<VipLine>(VipLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("spriteIconNew", &VipLine::spriteIconNew)
      .Field("spriteIconUpgrade", &VipLine::spriteIconUpgrade)
      .Field("spriteIconPreset", &VipLine::spriteIconPreset)
      .Field("labelDescription", &VipLine::labelDescription)
      .Field("labelValue", &VipLine::labelValue);
  Engine::TemplateTypes::Register<VipLines>(VipLines::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeBuff", &VipLines::uiframeBuff)
      .Field("gridBuffList", &VipLines::gridBuffList);
  // Each string is paired with its member by hand. A new reference field has to be added in three
  // places: here, in the copy constructor and in VisitReferences.
  Engine::TemplateTypes::Register<VipCard>(VipCard::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("labelFreeBoxTitle", &VipCard::labelFreeBoxTitle)
      .Field("buttonFreeBox", &VipCard::buttonFreeBox)
      .Field("widgetFreeReceive", &VipCard::widgetFreeReceive)
      .Field("widgetFreeWaiting", &VipCard::widgetFreeWaiting)
      .Field("buttonReceiveFreeBox", &VipCard::buttonReceiveFreeBox)
      .Field("spriteReceiveFreeBoxButtonOff", &VipCard::spriteReceiveFreeBoxButtonOff)
      .Field("spriteReceiveFreeBoxButtonOn", &VipCard::spriteReceiveFreeBoxButtonOn)
      .Field("labelReceiveFreeBoxButton", &VipCard::labelReceiveFreeBoxButton)
      .Field("reddotFreeBox", &VipCard::reddotFreeBox)
      .Field("labelSpecialPackageTitle", &VipCard::labelSpecialPackageTitle)
      .Field("buttonSpecialPackage", &VipCard::buttonSpecialPackage)
      .Field("widgetSpecialReceive", &VipCard::widgetSpecialReceive)
      .Field("widgetSpecialWaiting", &VipCard::widgetSpecialWaiting)
      .Field("buttonPurchaseSpecialPackage", &VipCard::buttonPurchaseSpecialPackage)
      .Field("spritePurchaseSpecialPackageButtonOff", &VipCard::spritePurchaseSpecialPackageButtonOff)
      .Field("spritePurchaseSpecialPackageButtonOn", &VipCard::spritePurchaseSpecialPackageButtonOn)
      .Field("labelPurchaseSpecialPackageButton", &VipCard::labelPurchaseSpecialPackageButton)
      .Field("widgetInactivateVipPrivilege", &VipCard::widgetInactivateVipPrivilege)
      .Field("labelInactivateVipPriviliege", &VipCard::labelInactivateVipPriviliege)
      .Field("labelBuffListTitle", &VipCard::labelBuffListTitle)
      .Field("uiframeScrollviewVertical", &VipCard::uiframeScrollviewVertical);
  // The card is the one class here that implements IFindSceneObject, so it is the one registered
  // as serving look-ups; its FindSceneObject answers them.
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<VipCard>();
  return true;
}();

// Shows or hides the whole scene object a component sits on. An empty reference is skipped, so
// callers need not check whether a card or line has that part.
template <class C>
void VipShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Read from the config on each call. While it holds, the special package can be neither opened nor
// bought, whatever the player's grade.
bool VipClosedBeta() { return Zov::Table::Manager::game_config.GetInt("CBT_VERSION_TYPE") == 1; }

// The popup is filled only if it could be opened; otherwise the click has no effect.
void VipShowBoxContents(int32_t rewardGroup) {
  using Zov::Scene::Ui::Content::Module::RewardCenter::PopUp::UiPopupRewardGroupInfo;
  if (auto popup = UI_::OpenPopUp<UiPopupRewardGroupInfo>(true, true)) {
    popup->SetContents(Zov::Extension::ToLocalize(102304), rewardGroup);
  }
}

void VipGrey(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  if (button) button->SetGrayScaler(grey);
}

}  // namespace

// ---- one benefit ----

UiFrameVIPBuff::State VipBuffState(const Zov::Table::skill_vipTableItem& row) {
  // Finds the row of the same ability in the nearest lower group and compares values. For a row of
  // group 5 with value 30 and others in groups 2 (value 10) and 4 (value 20), group 4 wins and 20
  // < 30 gives Upgrade. If group 4 held 30 or more, the result would be Normal; with no lower
  // group it would be New.
  const Zov::Table::skill_vipTableItem* previous = nullptr;
  // The whole table is walked for each benefit drawn, so the result does not need the groups to be
  // stored in ascending order. The row itself drops out because its own group is not lower.
  for (const auto& [key, other] : Zov::Table::Manager::skill_vip.dicData) {
    if (!other || other->ABILITY_KEY != row.ABILITY_KEY || other->GROUP >= row.GROUP) continue;
    // The closest lower group; with equal groups the first in table order.
    if (!previous || other->GROUP > previous->GROUP) previous = other;
  }
  if (!previous) return UiFrameVIPBuff::State::New;
  return previous->VALUE < row.VALUE ? UiFrameVIPBuff::State::Upgrade : UiFrameVIPBuff::State::Normal;
}

// Naming the constant here counts as a use of it, which also avoids a warning about an unused
// variable.
VipLine::UiFrameVIPBuff() { (void)kVipCardTypes; }
// The mark and the sort index are not copied: a copied line starts as Normal with index 0 until
// SetBuff runs on it.
VipLine::UiFrameVIPBuff(const UiFrameVIPBuff& other)
    : UiFrame(other), spriteIconNew(other.spriteIconNew), spriteIconUpgrade(other.spriteIconUpgrade),
      spriteIconPreset(other.spriteIconPreset), labelDescription(other.labelDescription), labelValue(other.labelValue) {}

Engine::Ref<VipLine> VipLine::SetBuff(const Zov::Table::skill_vipTableItem& row) {
  // Mark and sort index are stored as well as drawn, because the list sorts by them afterwards.
  // SetBuff must therefore run on a line before the sort.
  _state = VipBuffState(row);
  _sortIndex = row.SORT;
  // Exactly one of the three conditions is true, so a reused line loses the icon of its former
  // benefit without a separate reset.
  VipShow(spriteIconNew, _state == State::New);
  VipShow(spriteIconUpgrade, _state == State::Upgrade);
  VipShow(spriteIconPreset, _state == State::Normal);
  X::SetLocalized(labelDescription, row.DESC1_);
  X::SetText(labelValue, X::ToSkillVIPValue(&row));
  return Engine::Ref<VipLine>(this);
}

void VipLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto* ref : {&spriteIconNew, &spriteIconUpgrade, &spriteIconPreset}) v(*ref);
  v(labelDescription);
  v(labelValue);
}

// ---- benefit list ----

VipLines::UiFrameScrollViewVertical() { (void)kVipCardTypes; }
// Only the template line and the grid are copied. The copy starts with no lines and an empty pool,
// so two lists never share lines.
VipLines::UiFrameScrollViewVertical(const UiFrameScrollViewVertical& other)
    : UiFrame(other), uiframeBuff(other.uiframeBuff), gridBuffList(other.gridBuffList) {}

Engine::Ref<VipLines> VipLines::SetGrade(int32_t grade) {
  // The template line is only a source for clones. It is hidden here and enters neither
  // visibleItem nor the pool.
  VipShow(uiframeBuff, false);
  // All current lines go to the pool before any is handed out, so a change from eight benefits to
  // five reuses five lines and leaves three parked, with no new clone.
  for (auto& line : visibleItem) {
    if (!line) continue;
    DevKit_::UI_::ParkOwnClone(line);
    pool.push_back(line);
  }
  visibleItem.clear();
  if (uiframeBuff && gridBuffList) {
    // A grade without a row has no group and so no benefits.
    if (Zov::Table::Manager::skill_vip_list.GetItem(grade)) {
      for (auto* row : Zov::Data::Target::VIPBuff::GetBuffs(grade)) {
        if (!row) continue;
        Engine::Ref<VipLine> line;
        if (!pool.empty()) {
          line = pool.back();
          pool.pop_back();
        } else {
          // Cloning happens only once the pool is empty, so the number of lines grows to the
          // longest list shown so far and then stays there.
          line = Engine::Instantiate(uiframeBuff, gridBuffList->transform());
        }
        if (!line) continue;
        // Pooled and new lines take the same path: parent, position and scale are set each time,
        // so nothing depends on the state a line was parked in.
        line->transform()->SetParent(gridBuffList->transform(), false);
        line->transform()->localPosition(Engine::Vector3(0, 0, 0));
        line->transform()->localScale(Engine::Vector3(1, 1, 1));
        DevKit_::UI_::HandOutOwnClone(line);
        line->SetBuff(*row);
        visibleItem.push_back(line);
      }
    }
    // New first, then raised, then unchanged; by SORT within each.
    std::stable_sort(visibleItem.begin(), visibleItem.end(), [](const auto& a, const auto& b) {
      // The order relies on the enum values New = 2, Upgrade = 1, Normal = 0, hence the "greater
      // than". Lines New/7, Normal/1, Upgrade/3 and New/2 become New/2, New/7, Upgrade/3,
      // Normal/1. Changing the enum's numbers would change the list's order. Full ties keep the
      // order in which GetBuffs gave them.
      if (a->BuffState() != b->BuffState()) return a->BuffState() > b->BuffState();
      return a->SortIndex() < b->SortIndex();
    });
    // Moving each line to the end in turn makes the child order equal the sorted order; reused
    // lines would otherwise keep their old places. It has to come before Reposition, which lays
    // the grid out.
    for (auto& line : visibleItem) line->transform()->SetAsLastSibling();
    gridBuffList->Reposition();
  }
  // A card given another grade would otherwise keep the scroll offset of the previous list. The
  // scroll view is looked for on this same object and may be absent.
  if (auto scroll = GetComponent<Widgets::ScrollView>()) scroll->ResetPosition();
  return Engine::Ref<VipLines>(this);
}

void VipLines::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeBuff);
  v(gridBuffList);
  // Parked lines are reported as well as visible ones, since the list still holds them and will
  // hand them out again.
  for (auto& line : visibleItem) v(line);
  for (auto& line : pool) v(line);
}

// ---- card ----

VipCard::UiFrameScrollViewItemHorizontal() { (void)kVipCardTypes; }
// Grade, name, countdown subscriptions and _created are left out on purpose of the copy's state:
// with _created false, a copy wires its own clicks in Awake, with handlers that act on itself and
// not on its source.
VipCard::UiFrameScrollViewItemHorizontal(const UiFrameScrollViewItemHorizontal& other)
    : UiFrame(other), labelFreeBoxTitle(other.labelFreeBoxTitle),
      labelReceiveFreeBoxButton(other.labelReceiveFreeBoxButton),
      labelSpecialPackageTitle(other.labelSpecialPackageTitle),
      labelPurchaseSpecialPackageButton(other.labelPurchaseSpecialPackageButton),
      labelInactivateVipPriviliege(other.labelInactivateVipPriviliege), labelBuffListTitle(other.labelBuffListTitle),
      buttonFreeBox(other.buttonFreeBox), buttonReceiveFreeBox(other.buttonReceiveFreeBox),
      buttonSpecialPackage(other.buttonSpecialPackage), buttonPurchaseSpecialPackage(other.buttonPurchaseSpecialPackage),
      widgetFreeReceive(other.widgetFreeReceive), widgetFreeWaiting(other.widgetFreeWaiting),
      widgetSpecialReceive(other.widgetSpecialReceive), widgetSpecialWaiting(other.widgetSpecialWaiting),
      widgetInactivateVipPrivilege(other.widgetInactivateVipPrivilege),
      spriteReceiveFreeBoxButtonOff(other.spriteReceiveFreeBoxButtonOff),
      spriteReceiveFreeBoxButtonOn(other.spriteReceiveFreeBoxButtonOn),
      spritePurchaseSpecialPackageButtonOff(other.spritePurchaseSpecialPackageButtonOff),
      spritePurchaseSpecialPackageButtonOn(other.spritePurchaseSpecialPackageButtonOn),
      reddotFreeBox(other.reddotFreeBox), uiframeScrollviewVertical(other.uiframeScrollviewVertical) {}
// Also reached after OnDestroy has already disposed; the list is empty by then, so the second call
// does nothing.
VipCard::~UiFrameScrollViewItemHorizontal() { DisposeCountdown(); }

void VipCard::Awake() {
  UiFrame::Awake();
  // SetGrade may call Awake before the engine does. The flag stops the later run here, so the
  // click events are set once.
  if (_created) return;
  _created = true;
  VipShow(widgetInactivateVipPrivilege, false);
  Engine::Ref<VipCard> self(this);
  // A box's contents: the reward centre's group popup of the card's row.
  X::SetClickEvent(buttonFreeBox, [self] {
    // The row is looked up at the click and not when wiring, because the card may have been given
    // another grade since. Without a row the click does nothing.
    const auto* box = self ? self->Box() : nullptr;
    if (box) VipShowBoxContents(box->FREEBOX_REWARD);
  });
  X::SetClickEvent(buttonSpecialPackage, [self] {
    if (VipClosedBeta()) return;
    const auto* box = self ? self->Box() : nullptr;
    if (box) VipShowBoxContents(box->PAIDBOX_REWARD);
  });
  X::SetClickEvent(buttonReceiveFreeBox, [self] {
    // Grade and readiness are checked again at the click, as either may have changed since the
    // card was drawn. The handler only sends the request; the card's look changes with a later
    // Refresh.
    if (!self || self->_grade != VipData::Grade()) return;
    auto privilege = VipData::Privilege();
    if (!privilege || !privilege->IsCanReceiveFreeBox()) return;
    Net::Web::Manager::Send(std::make_shared<W::VIPGetFreeBox>(), LockType::Delayed);
  });
  X::SetClickEvent(buttonPurchaseSpecialPackage, [self] { if (self) self->OnClickPurchaseSpecialPackage(); });
}

void VipCard::OnDestroy() {
  DisposeCountdown();
  UiFrame::OnDestroy();
}

// Ends the subscriptions to the free box timer. Clearing the list makes repeated calls harmless.
void VipCard::DisposeCountdown() {
  for (auto& d : _disposables) d.Dispose();
  _disposables.clear();
}

// Null when the grade has no name or the table has no row for it, so each caller checks. The row
// belongs to the table and must not be freed.
const Zov::Table::store_vip_boxTableItem* VipCard::Box() const {
  if (_gradeFullName.empty()) return nullptr;
  return Zov::Table::Manager::store_vip_box.GetItemByVIPName(_gradeFullName);
}

void VipCard::SetGrade(int32_t grade) {
  // Makes sure the clicks are wired even if a grade is set before the engine has woken the card.
  if (!_created) Awake();
  _grade = grade;
  const auto* row = Zov::Table::Manager::skill_vip_list.GetItem(grade);
  // A grade without a row gets an empty name. Box then returns null, and the special package falls
  // to its greyed state with an empty label.
  _gradeFullName = row ? row->NAME : std::string();
  X::SetText(labelBuffListTitle, Zov::Text::Format(ToLocalize(104303), _gradeFullName));
  X::SetText(labelFreeBoxTitle, Zov::Text::Format(ToLocalize(104301), _gradeFullName));
  X::SetText(labelSpecialPackageTitle, Zov::Text::Format(ToLocalize(104302), _gradeFullName));
  if (uiframeScrollviewVertical) uiframeScrollviewVertical->SetGrade(grade);
  // Comes last because both box updates read _grade and _gradeFullName.
  Refresh();
}

void VipCard::Refresh() {
  UpdateSpecialPackageBoxState();
  UpdateFreeBoxState();
}

// Hides all four parts first, so each case below only switches on what it needs and nothing stays
// from the previous state. The cases are tested in order and the first match returns.
void VipCard::UpdateSpecialPackageBoxState() {
  VipShow(widgetSpecialReceive, false);
  VipShow(widgetSpecialWaiting, false);
  VipShow(spritePurchaseSpecialPackageButtonOff, false);
  VipShow(spritePurchaseSpecialPackageButtonOn, false);
  if (VipClosedBeta()) {
    VipShow(widgetSpecialWaiting, true);
    VipShow(spritePurchaseSpecialPackageButtonOff, true);
    VipGrey(buttonPurchaseSpecialPackage, true);
    X::SetLocalized(labelPurchaseSpecialPackageButton, 300546);
    return;
  }
  const auto* box = Box();
  if (!box) {
    VipGrey(buttonPurchaseSpecialPackage, true);
    VipShow(spritePurchaseSpecialPackageButtonOff, true);
    X::SetText(labelPurchaseSpecialPackageButton, "");
    return;
  }
  auto privilege = VipData::Privilege();
  // Tested before the grade, so a package already bought shows as bought even if the player's
  // grade is now below the card's. Missing privilege data counts as not bought.
  if (privilege && privilege->IsPurchasedSpecialBox(box->KEY)) {
    VipGrey(buttonPurchaseSpecialPackage, true);
    VipShow(spritePurchaseSpecialPackageButtonOff, true);
    X::SetLocalized(labelPurchaseSpecialPackageButton, 102382);
    VipShow(widgetSpecialReceive, true);
    return;
  }
  VipShow(widgetSpecialWaiting, true);
  // On a card of grade 5, a player of grade 3 gets the greyed button with the grade's name in its
  // text. Players of grade 5 or 7 pass on to the price, so lower grades' packages stay on sale.
  if (VipData::Grade() < _grade) {
    VipGrey(buttonPurchaseSpecialPackage, true);
    VipShow(spritePurchaseSpecialPackageButtonOff, true);
    X::SetText(labelPurchaseSpecialPackageButton, Zov::Text::Format(ToLocalize(104305), _gradeFullName));
    return;
  }
  VipGrey(buttonPurchaseSpecialPackage, false);
  VipShow(spritePurchaseSpecialPackageButtonOn, true);
  X::SetText(labelPurchaseSpecialPackageButton, StoreBM::GetPurchasePriceStringByCulture(box->INAPP_CODE_KEY));
}

void VipCard::UpdateFreeBoxState() {
  // Must come first: a subscription left from an earlier state would go on writing the remaining
  // time over the label set below.
  DisposeCountdown();
  VipShow(widgetFreeReceive, false);
  VipShow(widgetFreeWaiting, false);
  VipShow(spriteReceiveFreeBoxButtonOff, false);
  VipShow(spriteReceiveFreeBoxButtonOn, false);
  const int32_t current = VipData::Grade();
  auto privilege = VipData::Privilege();
  const bool ready = privilege && privilege->IsCanReceiveFreeBox();
  // The free box belongs to the player's exact grade, unlike the special package, which is open to
  // higher grades too. On a card of grade 5, a player of grade 5 gets the button or the countdown,
  // one of grade 3 the text with the grade's name, and one of grade 7 the fixed text 103716.
  const bool own = _grade == current;
  if (reddotFreeBox) reddotFreeBox->Set(own && ready ? std::string("dot") : std::string("0"));
  if (own && ready) {
    VipGrey(buttonReceiveFreeBox, false);
    VipShow(spriteReceiveFreeBoxButtonOn, true);
    X::SetLocalized(labelReceiveFreeBoxButton, 102438);
    VipShow(widgetFreeWaiting, true);
    return;
  }
  VipGrey(buttonReceiveFreeBox, true);
  VipShow(spriteReceiveFreeBoxButtonOff, true);
  if (own) {
    VipShow(widgetFreeReceive, true);
    auto timers = Zov::TaskTimer::Instance();
    if (auto timer = timers ? timers->Get(Zov::TaskTimer::Key::VipFreeBox) : nullptr) {
      Engine::Ref<VipCard> self(this);
      // Written once at once, so that the label does not show its old text until the first tick.
      X::SetDHMSFromSeconds(labelReceiveFreeBoxButton, timer->RemainSeconds());
      _disposables.push_back(timer->ObservableOnEverySecond().Subscribe([self](const Vantel::Utility::ITimerPtr& t) {
        if (self && t) X::SetDHMSFromSeconds(self->labelReceiveFreeBoxButton, t->RemainSeconds());
      }));
      // When the wait ends, the state is worked out afresh from the player's data rather than
      // assumed to be ready.
      _disposables.push_back(timer->ObservableOnEnd().Subscribe([self](const Vantel::Utility::ITimerPtr&) {
        if (self) self->UpdateFreeBoxState();
      }));
    }
    return;
  }
  if (current < _grade) {
    X::SetText(labelReceiveFreeBoxButton, Zov::Text::Format(ToLocalize(104304), _gradeFullName));
    VipShow(widgetFreeWaiting, true);
  } else {
    X::SetLocalized(labelReceiveFreeBoxButton, 103716);
    VipShow(widgetFreeReceive, true);
  }
}

void VipCard::OnClickPurchaseSpecialPackage() {
  // Repeats the conditions under which the button is drawn as available, instead of relying on its
  // look, since grade or purchases may have changed after the last Refresh.
  const auto* box = Box();
  if (!box || VipData::Grade() < _grade || VipClosedBeta()) return;
  auto privilege = VipData::Privilege();
  if (privilege && privilege->IsPurchasedSpecialBox(box->KEY)) return;
  // The card closes nothing after the purchase.
  StoreBM::BuyVipSpecialBox(Vantel::Framework::UI::Opening::Of(*this), box->KEY, nullptr);
}

Engine::Ref<Engine::SceneObject> VipCard::FindSceneObject(const std::string&, const std::string& id) {
  // An empty result means that this card does not match. The look-up type is not examined; the id
  // alone decides.
  if (id.empty() || !buttonReceiveFreeBox) return {};
  // A card of grade 5 answers "5_FreeBox" for any player, and "0_FreeBox" when the player's own
  // grade is 5, so a guide can point at the current card without knowing the grade.
  if (id == std::to_string(_grade) + "_FreeBox" || (id == "0_FreeBox" && _grade == VipData::Grade())) {
    return buttonReceiveFreeBox->sceneObject();
  }
  return {};
}

void VipCard::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  // Fields are grouped by type because a braced list in a range-for needs elements of one type. A
  // new reference field belongs in the group of its type.
  for (auto* ref : {&labelFreeBoxTitle, &labelReceiveFreeBoxButton, &labelSpecialPackageTitle,
                    &labelPurchaseSpecialPackageButton, &labelInactivateVipPriviliege, &labelBuffListTitle}) {
    v(*ref);
  }
  for (auto* ref : {&buttonFreeBox, &buttonReceiveFreeBox, &buttonSpecialPackage, &buttonPurchaseSpecialPackage}) v(*ref);
  for (auto* ref : {&widgetFreeReceive, &widgetFreeWaiting, &widgetSpecialReceive, &widgetSpecialWaiting,
                    &widgetInactivateVipPrivilege}) {
    v(*ref);
  }
  for (auto* ref : {&spriteReceiveFreeBoxButtonOff, &spriteReceiveFreeBoxButtonOn, &spritePurchaseSpecialPackageButtonOff,
                    &spritePurchaseSpecialPackageButtonOn}) {
    v(*ref);
  }
  v(reddotFreeBox);
  v(uiframeScrollviewVertical);
}

}  // namespace Zov::Scene::Ui::Content::VIP
