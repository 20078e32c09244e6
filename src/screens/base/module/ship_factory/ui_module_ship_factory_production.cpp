// The ship factory's production page: tiers, the count and its needs, and the
// two orders.
#include "screens/base/popup/ui_popup_product_with_accelerate.h"
#include "screens/base/module/ship_factory/ui_module_ship_factory_production.h"

#include "core/data/module_type.h"
#include "core/util/text/string_format.h"
#include "data/records/task_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/ship_targets.h"
#include "data/state/social/council_targets.h"
#include "data/state/state_seams.h"
#include "data/store/categories/common.h"
#include "data/store/data_helper.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/local/local_seams.h"
#include "data/tables/helper.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/ship_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/module_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ship_factory/ui_ship_info.h"
#include "screens/base/module/ship_factory/ui_ship_tier_info.h"
#include "screens/base/module/ui_module_upgrade_condition.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_indicater.h"
#include "ui/widgets/hud/ui_top_resource.h"
#include "ui/kit/element_slider.h"
#include "ui/framework/desc_elements.h"
#include "data/tables/game_config_table.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "platform/widgets/widget_tools.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "ui/framework/ui_roots.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::ShipFactory {

namespace {

using Self = UiModuleShipFactoryProduction;
using Data::EModuleType;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// This constant exists for its initializer: the lambda runs once during static initialization and
// registers the page before anything can ask for it by name. The base's and the carousel's fields
// are declared first, then the page's own. Each string pairs with a member pointer and the
// compiler checks only the pointer, so a renamed string fails only at run time.
const bool kShipFactoryTypes = [] {
  auto fields = Engine::TemplateTypes::Register<Self>(Self::FullName);
  fields.Inherits<Zov::Scene::Ui::UiPageForZov>();
  ShipTierCarousel::BindCarouselFields(fields);
  fields.Field("labelShipName", &Self::labelShipName)
      .Field("widgetResourceCondition", &Self::widgetResourceCondition)
      .Field("slider", &Self::slider)
      .Field("labelCondition", &Self::labelCondition)
      .Field("uiframeConditionR1", &Self::uiframeConditionR1)
      .Field("uiframeConditionR2", &Self::uiframeConditionR2)
      .Field("uiframeConditionR3", &Self::uiframeConditionR3)
      .Field("uiframeConditionR4", &Self::uiframeConditionR4)
      .Field("widgetProductCondition", &Self::widgetProductCondition)
      .Field("labelProductCondition", &Self::labelProductCondition)
      .Field("labelProductionNeedUpgrade", &Self::labelProductionNeedUpgrade)
      .Field("widgetButtonEnable", &Self::widgetButtonEnable)
      .Field("buttonProductionGold", &Self::buttonProductionGold)
      .Field("labelProductionGoldNeed", &Self::labelProductionGoldNeed)
      .Field("labelProductionGold", &Self::labelProductionGold)
      .Field("buttonProduction", &Self::buttonProduction)
      .Field("labelProductionTime", &Self::labelProductionTime)
      .Field("labelProduction", &Self::labelProduction)
      .Field("widgetButtonDisable", &Self::widgetButtonDisable)
      .Field("labelDisableProduction", &Self::labelDisableProduction)
      .Field("labelDisableProductionGold", &Self::labelDisableProductionGold)
      .Field("widgetTierUpgradeGuide", &Self::widgetTierUpgradeGuide)
      .Field("widgetTierUpgradeGuideBubbleLeft", &Self::widgetTierUpgradeGuideBubbleLeft)
      .Field("widgetTierUpgradeGuideBubbleRight", &Self::widgetTierUpgradeGuideBubbleRight)
      .Field("labelTierUpgradeGuide", &Self::labelTierUpgradeGuide);
  Engine::TemplateTypes::Register<UiIndicaterItemTierup>(UiIndicaterItemTierup::FullName)
      .Inherits<Zov::Scene::Ui::Utility::UiIndicaterItem>()
      .Field("TierUp", &UiIndicaterItemTierup::TierUp);
  // Registered under a text name, so a caller reaches the handler through the string and not
  // through a C++ call. Renaming the method alone leaves the message name as it is.
  Engine::Messages::Register<Self>("OnClickContentPageRightTopButton", &Self::OnClickContentPageRightTopButton);
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<Self>();
  return true;
}();

// A null reference is skipped, so a page whose template lacks an optional widget still refreshes.
// It switches the whole scene object, children included, not just the widget.
template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

// Gives 0 while no resource record exists. Any need above zero then counts as lacking, while a
// need of zero is still met.
int64_t Held(EResourceType type) {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

// The tier-upgrade guide's settings: the factory levels it shows at, how long
// it waits before showing and how long it stays.
constexpr const char* kGuideMinLevel = "SHIP_UPGRADE_GUIDE_MIN_LEVEL";
constexpr const char* kGuideMaxLevel = "SHIP_UPGRADE_GUIDE_MAX_LEVEL";
constexpr const char* kGuideLatency = "SHIP_UPGRADE_GUIDE_MESSAGE_LATENCY_TIME";
constexpr const char* kGuideHolding = "UPGRADE_GUIDE_MESSAGE_HOLDING_TIME";

}  // namespace

// Switching a dot also wipes its tier-up mark. Whoever calls SetOn has to run RefreshIndicater
// afterwards to bring the marks back, as OnCenterCallback does on both of its ways out.
void UiIndicaterItemTierup::SetOn(bool on) {
  UiIndicaterItem::SetOn(on);
  ShowTierUp(false);
}

void UiIndicaterItemTierup::ShowTierUp(bool on) { ShowW(TierUp, on); }

bool UiIndicaterItemTierup::IsTierUpShown() const { return TierUp && TierUp->sceneObject()->activeSelf(); }

void UiIndicaterItemTierup::VisitReferences(Engine::ReferenceVisitor& v) {
  UiIndicaterItem::VisitReferences(v);
  v(TierUp);
}

Self::UiModuleShipFactoryProduction(const UiModuleShipFactoryProduction& other) = default;

// A page destroyed while a guide timer is still running ends that timer here, since OnClose may
// not have run.
Self::~UiModuleShipFactoryProduction() {
  if (_disposableTierUpgradeGuide) _disposableTierUpgradeGuide->Dispose();
}

// The order is mineral, metal, gas, silver. RefreshConditions and SendProduction pair these rows
// by index with their own lists of types, so all three must change together.
std::vector<Engine::Ref<UiModuleUpgradeConditionItem>> Self::Rows() const {
  return {uiframeConditionR1, uiframeConditionR2, uiframeConditionR3, uiframeConditionR4};
}

// Wiring that is needed once: the slider listener, fixed texts, carousel callbacks and data
// events. Nothing here depends on a factory; that arrives with SetContent.
void Self::InitializePage() {
  UiPageForZov::InitializePage();
  auto self = Engine::Ref<Self>(this);
  if (slider) {
    _sliderListener = slider->AddOnChange([self](int64_t value) {
      if (self) self->OnSliderValudeChanged(value);
    });
    // The template may already carry the component; only when it does not is one added.
    // ShipDataRefresh uses it to grey the slider for a tier the factory cannot build.
    _sliderGrayscaler = slider->sceneObject()->GetComponent<ElementImpl::GrayScaler>();
    if (!_sliderGrayscaler) _sliderGrayscaler = slider->sceneObject()->AddComponent<ElementImpl::GrayScaler>();
  }
  X::SetCustomUISound(buttonProduction, kSoundProduction);
  X::SetLocalized(labelDisableProductionGold, kTextGold);
  X::SetLocalized(labelDisableProduction, kTextProduction);
  X::SetLocalized(labelCondition, kTextCondition);
  X::SetLocalized(labelProductCondition, kTextCondition);
  for (const auto& label : labelTierUpgradeGuide) X::SetLocalized(label, kTextTierUpgradeGuide);
  // The carousel's cells, one per possible tier, made once; the grid's
  // centring tells the page which tier the player swiped to.
  InitializeCarousel(
      [self](const Engine::Ref<Engine::SceneObject>& centred) {
        if (self) self->OnCenterCallback(centred);
      },
      [self](int32_t step) {
        // A step counts from the tier last reported as centred, so with tier index 2 selected a
        // step of -1 asks for index 1.
        if (self) self->SetCenter(self->_currentSelectIndex + step);
      });
  if (widgetTierUpgradeGuide) {
    _tweenAlphaTierUpgradeGuide = widgetTierUpgradeGuide->sceneObject()->GetComponent<Widgets::TweenAlpha>();
  }
  auto frame = Engine::Ref<UiFrame>(this);
  // The generic parameter lets one handler serve five different data types. The payload can be
  // ignored because Refresh reads the current ships, resources and formulas again itself.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  EventHandlerExtensions::BindEvent<Data::Target::ShipData>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilAbilityInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilHackingInfo>(frame, refresh, EventBind::OpenAndClose);
}

// The shell is told its content type first and refreshed after that, so its refresh works with the
// new type. The factory is taken from the shell's contents last, with -1 standing for no tier
// asked for.
void Self::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    if (shell->Contents) {
      shell->Contents->ContentType = UiContentPage::EContentType::information;
      shell->Refresh();
    }
  }
  // The player's stock stands over the page while it prices the ships.
  OpenUiFrame<UiTopResource>(false);
  if (auto* shell = dynamic_cast<UiContentPage*>(ParentPage().Get())) {
    if (shell->Contents && shell->Contents->ModuleData) SetContent(shell->Contents->ModuleData, -1);
  }
  ReportTriggerUI("UiModuleShipFactoryProduction", true);
}

// After this the list is empty and the factory row is null, so GetCurrentSelectShipItem gives no
// ship and tryProductionShip refuses every one. A refresh that still arrives finds nothing to
// offer.
void Self::OnClose() {
  ReleaseShipIlust();
  // The page slept before it closed, which ended any guide; forgetting the
  // ended one lets the next opening show the guide again.
  _disposableTierUpgradeGuide.reset();
  _shipFactoryData = nullptr;
  _shipTableItemList.clear();
  _triggerActivateTarget.clear();
  ReportTriggerUI("UiModuleShipFactoryProduction", false);
  UiPageForZov::OnClose();
}

void Self::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // The target is empty until SetContent has named it and again after OnClose, so waking without a
  // factory reports nothing.
  if (!_triggerActivateTarget.empty()) Data::ReportTriggerActivated(_triggerActivateTarget, true);
}

// The trigger is withdrawn while its name is still known. OnClose clears the name, so clearing it
// any earlier would leave the trigger reported as active.
void Self::OnSleep() {
  HideTierUpgradeGuide();
  if (!_triggerActivateTarget.empty()) Data::ReportTriggerActivated(_triggerActivateTarget, false);
  UiPageForZov::OnSleep();
}

// Content of another type casts to null and is ignored, which leaves the page as it was.
void Self::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (data && data->ModuleData) SetContent(data->ModuleData, -1);
}

// Loads a factory and chooses the tier to show. The factory row has to be set before the loop,
// because tryProductionShip compares each ship with it, and the ship list before Refresh, which
// looks up the selected ship there. Null data changes nothing.
void Self::SetContent(const std::shared_ptr<Data::Target::ModuleData>& data, int32_t targetTierIndex) {
  if (!data) return;
  _moduleData = data;
  // Makes the next ShipDataRefresh put the slider at the new maximum instead of keeping the count
  // of the factory shown before.
  _countFromMax = true;
  const EModuleType type = data->ModuleType();
  _shipFactoryData = Table::Helper::GetModuleShipFactoryTableItem(type, data->Level());
  _shipTableItemList.clear();
  if (auto ships = Table::Helper::GetShipList(type)) {
    for (const auto* ship : *ships) _shipTableItemList.push_back(ship);
  }
  // The module type is part of the name, so each kind of factory reports its own trigger. OnWakeUp
  // and OnSleep reuse the stored text to report the same one.
  _triggerActivateTarget = Zov::Text::Format("ModuleShipFactoryProductionPage:{0}", std::string(Data::ModuleTypeName(type)));
  Data::ReportTriggerActivated(_triggerActivateTarget, true);
  // Starting from 0 centres the first tier even when the factory can build none of them.
  int32_t lastBuildable = 0;
  if (indicatorTier) indicatorTier->Create(MAX_SHIP_COUNT);
  auto self = Engine::Ref<Self>(this);
  for (size_t i = 0; i < _shipTableItemList.size(); ++i) {
    const bool buildable = tryProductionShip(_shipTableItemList[i]);
    if (indicatorTier) {
      // The second argument is the inverse of buildable, so dots of tiers above the factory's
      // grade are set as locked. They still get a click handler, which lets the player look at a
      // tier before it can be built.
      indicatorTier->Set(static_cast<int>(i), !buildable, [self](int index) {
        if (self) self->OnClickIndicater(index);
      });
    }
    if (buildable) lastBuildable = static_cast<int32_t>(i);
  }
  // Runs before the centring on purpose: when the centred tier has the index that was already
  // selected, OnCenterCallback stops after the dots, and this is then the only refresh that shows
  // the new factory's ship, prices and buttons.
  Refresh();
  // A requested tier is honoured only below the highest buildable one; anything else falls back to
  // that one. With a grade 3 factory and ships of grades 1 to 5 in order, lastBuildable is 2: a
  // request for 1 gives 1, while 4 and -1 both give 2.
  SetCenter(targetTierIndex >= 0 && targetTierIndex < lastBuildable ? targetTierIndex : lastBuildable);
}

void Self::OnClickIndicater(int32_t index) { SetCenter(index); }

// Only asks the carousel to move. The selected index stays as it is until OnCenterCallback reports
// the cell that was reached, so swipes, arrows and dots all end in the same place.
void Self::SetCenter(int32_t index) {
  auto self = Engine::Ref<Self>(this);
  CenterCell(index, [self](const Engine::Ref<Engine::SceneObject>& centred) {
    if (self) self->OnCenterCallback(centred);
  });
}

// The one place where the selected tier changes. The index is stored before Refresh, because
// everything Refresh calls finds its ship through GetCurrentSelectShipItem.
void Self::OnCenterCallback(const Engine::Ref<Engine::SceneObject>& centred) {
  const int32_t index = CellIndex(centred);
  if (indicatorTier) indicatorTier->SetOn(index);
  // Landing again on the same tier must not reset the count the player has set. Only the tier-up
  // marks need restoring, since SetOn has just wiped them.
  if (index == _currentSelectIndex) {
    RefreshIndicater();
    return;
  }
  _currentSelectIndex = index;
  // Another ship has other costs and another limit, so the old count means nothing for it and the
  // slider starts at the maximum again.
  _countFromMax = true;
  if (uiframeShipInfo && _moduleData) uiframeShipInfo->SetShipData(_moduleData, GetCurrentSelectShipItem());
  Refresh();
}

// An index outside the list gives null, which the callers treat as no ship selected. That covers
// the time before the first centring and an empty list. The test for a negative index has to come
// before the cast to size_t, which would turn it into a huge number.
const Table::unit_shipTableItem* Self::GetCurrentSelectShipItem() const {
  if (_currentSelectIndex < 0 || _currentSelectIndex >= static_cast<int32_t>(_shipTableItemList.size())) return nullptr;
  return _shipTableItemList[static_cast<size_t>(_currentSelectIndex)];
}

void Self::OnClickContentPageRightTopButton() { UI_::OpenPopUp<Popup::UiPopupShipProperty>(); }

// The single rule for what can be built: the factory's grade must be at least the ship's. A grade
// 3 factory builds grade 3 but not grade 4. Without a factory row nothing can be built. The dots,
// the panels and the buttons all rely on it, so they agree.
bool Self::tryProductionShip(const Table::unit_shipTableItem* ship) const {
  return ship && _shipFactoryData && _shipFactoryData->GRADE_() >= ship->GRADE;
}

// The order matters: ShipDataRefresh settles the slider's range and value, and RefreshButtons then
// reads that value for the time and the gold price. Swapped, the buttons would show figures for
// the previous count.
void Self::Refresh() {
  if (!_moduleData) return;
  ShipModelRefresh();
  ShipDataRefresh();
  RefreshButtons();
  RefreshIndicater();
}

void Self::ReleaseShipIlust() { ReleaseCarouselIlust(); }

void Self::ShipModelRefresh() { ShowCarouselShip(GetCurrentSelectShipItem()); }

// Marks every tier whose waiting ships the factory could upgrade; the guide
// points at the first of them.
void Self::RefreshIndicater() {
  if (_shipTableItemList.empty() || !indicatorTier) return;
  auto ships = Data::Manager::Common::Ships();
  const int32_t factoryGrade = _shipFactoryData ? _shipFactoryData->GRADE_() : 0;
  for (size_t i = 0; i < _shipTableItemList.size(); ++i) {
    const auto* ship = _shipTableItemList[i];
    // The comparison is strict: in a grade 3 factory waiting ships of grade 2 are marked, while
    // those of grade 3 already stand at the factory's own grade and are passed over.
    if (!ship || !ships || ships->GetShipFactoryWaiting(ship->KEY) <= 0 || ship->GRADE >= factoryGrade) continue;
    auto dot = indicatorTier->GetItem(static_cast<int>(i)).As<UiIndicaterItemTierup>();
    if (!dot) continue;
    dot->ShowTierUp(true);
    // Called for each marked tier, but once the first call has started its timer the later ones
    // return at once. As the loop runs upwards, the guide stays at the lowest marked tier.
    ShowTierUpgradeGuide(dot->sceneObject()->transform());
  }
}

// Once per opening of the page, and only for factories in the guide's level
// range: wait, fade in, hold, fade out.
void Self::ShowTierUpgradeGuide(const Engine::Ref<Engine::Transform>& dot) {
  if (_disposableTierUpgradeGuide || !dot || !_moduleData || !widgetTierUpgradeGuide) return;
  const int32_t level = _moduleData->Level();
  // Both ends belong to the range: with limits of 5 and 10, levels 5 and 10 show the guide, 4 and
  // 11 do not.
  if (level < Table::Manager::game_config.GetInt(kGuideMinLevel) ||
      level > Table::Manager::game_config.GetInt(kGuideMaxLevel)) {
    return;
  }
  auto guide = widgetTierUpgradeGuide->transform();
  // A local position is measured from the parent, so the dot's world position is converted into
  // the parent's space; without a parent the two are the same. The guide has to be moved before
  // the bubble is measured below, as the bubble's corners move with it.
  guide->localPosition(guide->parent() ? guide->parent()->InverseTransformPoint(dot->position()) : dot->position());
  // The bubble opens to the left when it fits inside the page, else to the right.
  auto root = Zov::UI_::Root();
  // Without a camera or a left bubble no measurement is made and left stays the choice.
  auto camera = root && root->UiCamera ? root->UiCamera->transform() : Engine::Ref<Engine::Transform>();
  bool left = true;
  if (camera && widgetTierUpgradeGuideBubbleLeft) {
    // The page's bounds and the bubble's corners are both taken relative to the camera, so they
    // can be compared directly. The maximum starts far below any real coordinate so that the first
    // corner replaces it.
    const Widgets::Bounds page = Widgets::WidgetTools::CalculateRelativeWidgetBounds(camera, transform());
    Engine::Vector3 max{-1e9f, -1e9f, 0};
    for (const auto& corner : widgetTierUpgradeGuideBubbleLeft->worldCorners()) {
      const Engine::Vector3 local = camera->InverseTransformPoint(corner);
      max.x = std::max(max.x, local.x);
      max.y = std::max(max.y, local.y);
    }
    // Tests the point made of the largest x and the largest y among the corners. On a page from
    // -400 to 400 across and -300 to 300 up, a maximum of (380, 100) keeps the left bubble and
    // (420, 100) switches to the right one.
    left = max.x >= page.min.x && max.x <= page.max.x && max.y >= page.min.y && max.y <= page.max.y;
  }
  ShowW(widgetTierUpgradeGuideBubbleLeft, left);
  ShowW(widgetTierUpgradeGuideBubbleRight, !left);
  auto self = Engine::Ref<Self>(this);
  // The subscription is stored as soon as the wait begins, so the guard at the top already holds
  // during the latency and later refreshes do not start a second wait.
  _disposableTierUpgradeGuide = Rx::Timer(Table::Manager::game_config.GetFloat(kGuideLatency)).Subscribe([self](int64_t) {
    if (self) self->OnTierUpgradeGuideShown();
  });
}

void Self::OnTierUpgradeGuideShown() {
  if (!widgetTierUpgradeGuide) return;
  // Made transparent before it is switched on, otherwise the guide could appear at its old opacity
  // for a moment before the fade begins.
  widgetTierUpgradeGuide->alpha(0.f);
  ShowW(widgetTierUpgradeGuide, true);
  if (_tweenAlphaTierUpgradeGuide) {
    _tweenAlphaTierUpgradeGuide->from = 0.f;
    _tweenAlphaTierUpgradeGuide->to = 1.f;
    _tweenAlphaTierUpgradeGuide->ResetToBeginning();
    _tweenAlphaTierUpgradeGuide->PlayForward();
  }
  auto self = Engine::Ref<Self>(this);
  // Takes the place of the latency timer, which has just fired. The holding time starts together
  // with the fade in and so includes it: holding for 3 seconds with a fade of half a second leaves
  // 2.5 seconds at full opacity.
  _disposableTierUpgradeGuide = Rx::Timer(Table::Manager::game_config.GetFloat(kGuideHolding)).Subscribe([self](int64_t) {
    if (self) self->OnTierUpgradeGuideHeld();
  });
}

void Self::OnTierUpgradeGuideHeld() {
  // Without a tween there is nothing to wait for, and the guide is hidden as soon as a timer of
  // zero length fires.
  float fade = 0.f;
  if (_tweenAlphaTierUpgradeGuide) {
    _tweenAlphaTierUpgradeGuide->from = 1.f;
    _tweenAlphaTierUpgradeGuide->to = 0.f;
    _tweenAlphaTierUpgradeGuide->ResetToBeginning();
    _tweenAlphaTierUpgradeGuide->PlayForward();
    // The wait is the tween's own duration, so the widget is switched off when the fade ends and
    // not in the middle of it.
    fade = _tweenAlphaTierUpgradeGuide->duration;
  }
  auto self = Engine::Ref<Self>(this);
  _disposableTierUpgradeGuide = Rx::Timer(fade).Subscribe([self](int64_t) {
    if (self) self->HideTierUpgradeGuide();
  });
}

// Keeps the ended subscription, so the guide does not come back before the
// page closes.
void Self::HideTierUpgradeGuide() {
  if (_disposableTierUpgradeGuide) _disposableTierUpgradeGuide->Dispose();
  // A sleep can interrupt a fade; stopping the tween keeps it from changing the opacity of a
  // hidden guide.
  if (_tweenAlphaTierUpgradeGuide) _tweenAlphaTierUpgradeGuide->enabled(false);
  ShowW(widgetTierUpgradeGuide, false);
}

// Puts the page into one of three states: no ship, a ship the factory can build, with its needs
// and a live slider, or a ship above its grade, with the required level and a grey slider held at
// 0.
void Self::ShipDataRefresh() {
  const auto* ship = GetCurrentSelectShipItem();
  X::SetText(labelShipName, ship ? ToLocalize(ship->NAME_) : std::string());
  // The statistics frame hears of no ship too, so that it drops the last one.
  if (uiframeShipInfo) uiframeShipInfo->SetShipData(_moduleData, ship);
  if (!ship) {
    // Neither the last ship's needs (whose rows offer to fetch what lacks)
    // nor its count nor the level it asked for.
    ShowW(widgetResourceCondition, false);
    ShowW(widgetProductCondition, false);
    return;
  }
  if (tryProductionShip(ship)) {
    ShowW(widgetResourceCondition, true);
    ShowW(widgetProductCondition, false);
    const int32_t max = Data::Formula::ShipProduct::CalculateMaxProduct(ship->KIND);
    // The colours are given back only if the slider was greyed before, so ordinary refreshes leave
    // it alone.
    if (_sliderGrayscaler && _sliderGrey) _sliderGrayscaler->Set(false);
    _sliderGrey = false;
    if (slider) {
      slider->SetMinimumValueOne(true);
      // Keeps the player's count across data updates as long as it is still possible. At 40, a
      // maximum that rises to 60 keeps 40, while one that falls to 30 gives 30. A count of 0, or a
      // newly chosen ship, goes to the maximum.
      const int64_t keep = !_countFromMax && slider->value() > 0 && slider->value() <= max ? slider->value() : max;
      slider->SetMinMaxValue(0, max, keep, true);
      slider->UpdateForce(false);
    }
    // Used up by this refresh, so that the updates that follow keep the count the player chooses
    // from here on.
    _countFromMax = false;
    // Reads the value back from the slider instead of using the one passed in, so the needs match
    // what the slider really shows.
    RefreshConditions(ship, slider ? slider->value() : 0);
  } else {
    ShowW(widgetResourceCondition, false);
    ShowW(widgetProductCondition, true);
    const auto* base = Table::Manager::module_base.GetItem(_moduleData->ModuleType());
    // The message names the factory and the lowest level at which it can build this ship's grade.
    // If the module has no base row the name stays empty and the level is still shown.
    X::SetText(labelProductionNeedUpgrade,
               Zov::Text::Format(ToLocalize(kTextNeedUpgrade), base ? base->NAME() : std::string(),
                                 Table::Helper::GetModuleShipFactoryAbleProductionMinGrade(_moduleData->ModuleType(),
                                                                                           ship->GRADE)));
    // The colours are recorded while the slider shows its own, never grey ones.
    if (_sliderGrayscaler && !_sliderGrey) {
      _sliderGrayscaler->Reset();
      _sliderGrayscaler->Set(true);
    }
    _sliderGrey = true;
    if (slider) {
      // The minimum of one is lifted before the range shrinks to zero; the branch for buildable
      // ships sets it again.
      slider->SetMinimumValueOne(false);
      slider->SetMinMaxValue(0, 0, 0, true);
    }
  }
}

// Updates just the needs and the buttons. A full Refresh would set the slider's range and value
// again from inside its own change. Changes that arrive while the page is not open are dropped.
void Self::OnSliderValudeChanged(int64_t value) {
  if (!IsOpened()) return;
  RefreshConditions(GetCurrentSelectShipItem(), value);
  RefreshButtons();
}

void Self::RefreshConditions(const Table::unit_shipTableItem* ship, int64_t value) {
  if (!ship) return;
  // The unit cost is widened before it is multiplied: 30,000 times 100,000 is 3,000,000,000, which
  // does not fit in 32 bits.
  const std::pair<EResourceType, int64_t> needs[] = {{EResourceType::mineral, int64_t{ship->RESOURCES1} * value},
                                                     {EResourceType::metal, int64_t{ship->RESOURCES2} * value},
                                                     {EResourceType::gas, int64_t{ship->RESOURCES3} * value},
                                                     {EResourceType::silver, int64_t{ship->RESOURCES4} * value}};
  UiModuleUpgradeConditionItem::ResourceNeeds low;
  for (const auto& [type, need] : needs) {
    // Holding exactly the amount needed is enough; only less counts as lacking.
    if (Held(type) < need) low.emplace_back(type, need);
  }
  const auto rows = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // The list of shortages must be complete before the first row is set, since each row receives
    // all of them and not just its own.
    if (rows[i]) rows[i]->SetItem(needs[i].first, needs[i].second, &low);
  }
}

void Self::RefreshButtons() {
  const auto* ship = GetCurrentSelectShipItem();
  auto self = Engine::Ref<Self>(this);
  // No ship and a ship that cannot be built look the same here: the disabled pair of buttons is
  // shown, and the old time and price are cleared so that they do not linger from the last ship.
  if (!ship || !tryProductionShip(ship)) {
    ShowW(widgetButtonEnable, false);
    ShowW(widgetButtonDisable, true);
    X::SetLocalized(labelProduction, kTextProduction);
    X::SetText(labelProductionTime, "");
    X::SetText(labelProductionGoldNeed, "");
    return;
  }
  ShowW(widgetButtonEnable, true);
  ShowW(widgetButtonDisable, false);
  const int32_t count = slider ? static_cast<int32_t>(slider->value()) : 0;
  const int32_t seconds = Data::Formula::ShipProduct::CalculateTime(ship->KEY, count);
  X::SetLocalized(labelProduction, kTextProduction);
  X::SetText(labelProductionTime, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  X::SetClickEvent(buttonProduction, [self] {
    if (self) self->SendProduction();
  });
  X::SetLocalized(labelProductionGold, kTextGold);
  // A row's cost times the count passes 2^31 for the dearest ships: the
  // products are taken in 64 bits, as the resource needs are.
  const int64_t wide = count;
  const int32_t needGold = Data::Formula::Common::CalculateCredit(ship->RESOURCES1 * wide, ship->RESOURCES2 * wide,
                                                                  ship->RESOURCES3 * wide, ship->RESOURCES4 * wide,
                                                                  seconds);
  X::SetText(labelProductionGoldNeed, X::ToNumberWithComma(needGold));
  // The price is copied into the handler, so the handler has to be set again whenever the count
  // changes; that is why the slider's listener calls this method too.
  X::SetClickEvent(buttonProductionGold, [self, needGold] {
    if (self) self->SendProductionCash(needGold);
  });
}

// How much is missing for the count now on the slider: 30 ships at 200 each need 6,000, and with
// 4,500 held the result is 1,500. It is negative when there is more than enough, so SendProduction
// asks only for a row that is not met. Other resource types give 0.
int64_t Self::GetNeedQuantity(EResourceType type) const {
  const auto* ship = GetCurrentSelectShipItem();
  if (!ship) return 0;
  const int64_t count = slider ? slider->value() : 0;
  switch (type) {
    case EResourceType::mineral: return ship->RESOURCES1 * count - Held(type);
    case EResourceType::metal: return ship->RESOURCES2 * count - Held(type);
    case EResourceType::gas: return ship->RESOURCES3 * count - Held(type);
    case EResourceType::silver: return ship->RESOURCES4 * count - Held(type);
    default: return 0;
  }
}

// Checks from the cheapest obstacle on: a busy module stops the order with a message, a missing
// resource leads to the store, and only then is the accelerated or the plain order sent.
void Self::SendProduction() {
  const auto* ship = GetCurrentSelectShipItem();
  if (!ship || !_moduleData) return;
  if (Data::Helper::IsModuleBusy(_moduleData->ModuleType())) {
    Zov::UI::OpenMessageBoxOk(kBusyText);
    return;
  }
  const auto rows = Rows();
  static const EResourceType kTypes[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                         EResourceType::silver};
  // Stops at the first row that is not met, so one press offers one resource; the next shortage
  // comes up when the player presses again.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] && !rows[i]->IsOk()) {
      const EResourceType type = kTypes[i];
      const int64_t need = GetNeedQuantity(type);
      // The type and the amount are copied, so the answer works with the shortage as it was when
      // the button was pressed, even if the page has changed since.
      UI_::OpenLackOfResourcePopup([type, need](Result result) {
        if (result != Result::Yes) return;
        ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetValues, "Zov.Shortcut.Node.OpenUiResourceStore",
                      std::vector<std::string>{std::string(Data::ResourceTypeName(type)), std::to_string(need)});
      });
      return;
    }
  }
  auto self = Engine::Ref<Self>(this);
  const int32_t count = slider ? static_cast<int32_t>(slider->value()) : 0;
  // The acceleration offer, when it opens, sends the order itself.
  using Content::Popup::ShortenTime::UiPopupProductWithAccelerate;
  if (UiPopupProductWithAccelerate::ApplyVipPopup(_moduleData->ModuleId(), ship->KEY, count)) {
    Close();
    return;
  }
  Zov::Scene::Ui::SendFor(*this,
      std::make_shared<Net::Web::Protocol::ShipBuild>(ship->KEY, _moduleData->ModuleId(), count, false),
      std::function<void(Net::Web::Protocol::ShipBuild&)>([self](Net::Web::Protocol::ShipBuild& call) {
        // A refused order leaves the page open with its ship and count, so the player can try
        // again.
        if (call.IsSuccess()) self->Close();
      }));
}

// Runs in stages: the player confirms the price, a build order marked as paid with gold is sent,
// and the task it returns is then completed by a second call. The _cashProduct guard spans both
// calls, so a second confirmation in between does nothing.
void Self::SendProductionCash(int32_t needGold) {
  auto self = Engine::Ref<Self>(this);
  UI_::OpenMessageboxUseGoldWithCheck(
      ToLocalize(kTextGoldConfirm), needGold,
      [self](Result result) {
        if (result != Result::Yes || !self || self->_cashProduct) return;
        const auto* ship = self->GetCurrentSelectShipItem();
        if (!ship || !self->_moduleData) return;
        // Set before the order leaves, so there is no gap in which another confirmation could send
        // it twice.
        self->_cashProduct.Sent(*self.Get());
        const int32_t count = self->slider ? static_cast<int32_t>(self->slider->value()) : 0;
        // The production paid with gold is completed whatever is open.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(self.As<Engine::Component>()),
            std::make_shared<Net::Web::Protocol::ShipBuild>(ship->KEY, self->_moduleData->ModuleId(), count, true),
            std::function<void(Net::Web::Protocol::ShipBuild&, const Vantel::Framework::UI::Opening&)>(
                [self](Net::Web::Protocol::ShipBuild& call, const Vantel::Framework::UI::Opening& opening) {
                  const auto& task = call.Receive ? call.Receive->task : nullptr;
                  // Without a task there is nothing to complete. The guard is not released here
                  // but in the last callback below, which tests the same conditions.
                  if (!call.IsSuccess() || !task) return;
                  Zov::Scene::Ui::SendFor(opening,
                      std::make_shared<Net::Web::Protocol::ShipComplete>(task->task_id, false),
                      std::function<void(Net::Web::Protocol::ShipComplete&)>([self](Net::Web::Protocol::ShipComplete&) {
                        self->_cashProduct.Clear();
                      }));
                }),
            std::function<void(Net::Web::Protocol::ShipBuild&)>([self](Net::Web::Protocol::ShipBuild& call) {
              // Releases the guard only when no completion will follow. If a task came back, the
              // guard stays until the completion is answered.
              if (!call.IsSuccess() || !call.Receive || !call.Receive->task) self->_cashProduct.Clear();
            }));
      },
      "", "", false, true);
}

// Finds a tier's dot by its number as text, counted from 1: "3" gives the dot at index 2. The type
// name plays no part. Text that is not a number gives an empty reference, as does a missing dot.
Engine::Ref<Engine::SceneObject> Self::FindSceneObject(const std::string& /*typeName*/, const std::string& id) {
  int number = 0;
  try {
    size_t used = 0;
    number = std::stoi(id, &used);
    // The conversion stops at the first character that is no digit, so without this test "3a"
    // would pass as 3.
    if (used != id.size()) return {};
  } catch (...) {
    // Reached when the text is empty, has no leading number or holds one too large for an int.
    return {};
  }
  if (!indicatorTier) return {};
  auto dot = indicatorTier->GetItem(number - 1);
  return dot ? dot->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

// Follows the same order as the registration: base, carousel, then the page's own fields. The
// tween and the grey scaler at the end are fetched in InitializePage and are not registered
// fields, so this is the only list that names them. A new reference member needs its own entry
// here.
void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  VisitCarouselReferences(v);
  v(labelShipName);
  v(widgetResourceCondition);
  v(slider);
  v(labelCondition);
  for (auto* r : {&uiframeConditionR1, &uiframeConditionR2, &uiframeConditionR3, &uiframeConditionR4}) v(*r);
  v(widgetProductCondition);
  v(labelProductCondition);
  v(labelProductionNeedUpgrade);
  v(widgetButtonEnable);
  v(buttonProductionGold);
  v(labelProductionGoldNeed);
  v(labelProductionGold);
  v(buttonProduction);
  v(labelProductionTime);
  v(labelProduction);
  v(widgetButtonDisable);
  v(labelDisableProduction);
  v(labelDisableProductionGold);
  v(widgetTierUpgradeGuide);
  v(widgetTierUpgradeGuideBubbleLeft);
  v(widgetTierUpgradeGuideBubbleRight);
  for (auto& label : labelTierUpgradeGuide) v(label);
  v(_tweenAlphaTierUpgradeGuide);
  v(_sliderGrayscaler);
}

}  // namespace Zov::Scene::Ui::Content::Module::ShipFactory
