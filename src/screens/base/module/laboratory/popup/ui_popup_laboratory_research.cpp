// The research popup and its condition rows.
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_research.h"

#include <cmath>
#include <cstdio>

#include "core/number/number.h"
#include "core/data/module_type.h"
#include "core/time/itimer.h"
#include "core/time/task_timer.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/base/module_data.h"
#include "data/state/base/task_data.h"
#include "data/state/base/technology_data.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/categories/task.h"
#include "data/store/formulas/production_formulas.h"
#include "data/store/local/local_seams.h"
#include "data/tables/to_localize.h"
#include "net/protocol/station/laboratory_calls.h"
#include "net/web_manager.h"
#include "platform/engine/math.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "core/ui/ui_frame_extension.h"
#include "screens/base/module/laboratory/popup/ui_popup_laboratory_tech_list.h"
#include "screens/base/module/laboratory/tech_tree/ui_laboratory_tech_tree.h"
#include "screens/base/module/laboratory/ui_laboratory.h"
#include "screens/base/module/module_page_seams.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/x/xui_gray_scaler.h"
#include "ui/widgets/slots/ui_required_resources.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup {

namespace {

using Row = UiLaboratoryConditionItem;
using Self = UiPopupLaboratoryResearch;
using Data::EModuleType;
using Data::EResourceType;
using Zov::Extension::ToLocalize;
namespace X = Zov::Scene::Ui::Extension;

// Registers the row and the popup during static initialization, each string being the field name a
// template has to use. COLOR_INDEX_NOT_ENOUGH is registered along with the widgets, so a template
// can give the row its own colour index for unmet conditions.
const bool kResearchTypes = [] {
  Engine::TemplateTypes::Register<Row>(Row::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("SpriteIconModule", &Row::SpriteIconModule)
      .Field("SpriteIconResource", &Row::SpriteIconResource)
      .Field("SpriteIconSkill", &Row::SpriteIconSkill)
      .Field("LabelTitle", &Row::LabelTitle)
      .Field("WidgetIconCheck", &Row::WidgetIconCheck)
      .Field("ButtonShortCut", &Row::ButtonShortCut)
      .Field("COLOR_INDEX_NOT_ENOUGH", &Row::COLOR_INDEX_NOT_ENOUGH);
  Engine::TemplateTypes::Register<Self>(Self::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("LabelTitle", &Self::LabelTitle)
      .Field("LabelCount", &Self::LabelCount)
      .Field("LabelSkillName", &Self::LabelSkillName)
      .Field("LabelCurrentEffect", &Self::LabelCurrentEffect)
      .Field("LabelNextEffect", &Self::LabelNextEffect)
      .Field("LabelCurrentLevelTitle", &Self::LabelCurrentLevelTitle)
      .Field("LabelCurrentLevelValue", &Self::LabelCurrentLevelValue)
      .Field("LabelNextLevelTitle", &Self::LabelNextLevelTitle)
      .Field("LabelNextLevelValue", &Self::LabelNextLevelValue)
      .Field("LabelConditionTitle", &Self::LabelConditionTitle)
      .Field("ButtonClose", &Self::ButtonClose)
      .Field("ButtonLevelDetail", &Self::ButtonLevelDetail)
      .Field("ButtonResearch", &Self::ButtonResearch)
      .Field("ButtonImmediate", &Self::ButtonImmediate)
      .Field("LabelResearchTime", &Self::LabelResearchTime)
      .Field("LabelImmediatePrice", &Self::LabelImmediatePrice)
      .Field("WidgetIcon", &Self::WidgetIcon)
      .Field("ScrollView", &Self::ScrollView)
      .Field("GridCondition", &Self::GridCondition)
      .Field("TemplateItem", &Self::TemplateItem)
      .Field("SpriteIconNotice", &Self::SpriteIconNotice);
  return true;
}();

template <class W>
void ShowW(const Engine::Ref<W>& w, bool on) {
  // Missing widgets are passed over, so a template may leave out an icon or a button without
  // breaking the row.
  if (w) w->sceneObject()->SetActive(on);
}

// Reads 0 while the resources are not loaded, which makes each resource with a cost above 0 count
// as lacking.
int64_t Held(EResourceType type) {
  auto resources = Data::Manager::Common::Resources();
  return resources ? resources->GetTotal(type) : 0;
}

// Maps the four resource types to their table columns. Other types, gold among them, give 0, which
// Refresh takes as "no cost".
int32_t Column(const Data::TechnologyRow& row, EResourceType type) {
  switch (type) {
    case EResourceType::mineral: return row.RESOURCES1;
    case EResourceType::metal: return row.RESOURCES2;
    case EResourceType::gas: return row.RESOURCES3;
    case EResourceType::silver: return row.RESOURCES4;
    default: return 0;
  }
}

// The colour markup of a colour-list entry: "[rrggbb]".
std::string ColorCode(int32_t index) {
  const Engine::Color c = X::GetHexColor(index);
  // Clamping comes before scaling: a channel above 1 would pass 255 and print three hex digits,
  // breaking the fixed form. The colour (1, 0.2, 0) becomes 255, 51, 0 and so "[ff3300]".
  auto byte = [](float v) { return Zov::Number::RoundToInt32(std::clamp(v, 0.f, 1.f) * 255.f); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "[%02x%02x%02x]", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

// Takes a reference, so a technology that may be null has to be tested by the caller; a missing
// table row gives 0.
int32_t GradeOf(const Data::Technology& t) { return t.TableItem() ? t.TableItem()->GRADE : 0; }

// Looked up anew at each call and possibly null, so the users below test it before they read a
// name or an id.
std::shared_ptr<Data::Target::ModuleData> Laboratory() { return Data::Manager::Module::GetUnique(EModuleType::laboratory); }

// The go-to button's caption.
void ResearchShortCutCaption(const Engine::Ref<Widgets::Button>& button, int32_t text) {
  if (!button) return;
  if (auto caption = button->sceneObject()->GetComponentInChildren<Widgets::Label>()) X::SetLocalized(caption, text);
}

// Opens the store on one resource type and passes the whole list of lacking ones along. The screen
// is found by name and opened first, since the content can be set only on an existing frame; if
// either step yields nothing, the call ends quietly.
void OpenResourceStore(EResourceType type, const Row::Needs& low) {
  auto screen = UI_::FrameClassByName(UiRequiredResources::kResourceStore);
  if (!screen) return;
  auto store = UI_::OpenContent(*screen, UI_::ContentDataOf(ToLocalize(UiRequiredResources::kTextStoreTitle)));
  if (!store) return;
  auto content = std::make_shared<UiRequiredResources::StoreContent>();
  content->type = type;
  content->lowResources = low;
  store->SetContent(content);
}

// The button's grey look, its touch kept: the grey-scaler records the
// button's widgets as the template draws them on first use.
void ResearchGreyLook(const Engine::Ref<Widgets::Button>& button, bool grey) {
  if (!button) return;
  auto scaler = button->sceneObject()->GetComponent<XUIGrayScaler>();
  if (!scaler) {
    scaler = button->sceneObject()->AddComponent<XUIGrayScaler>();
    scaler->colliderActivate = true;
    // Has to come before the first SetGrayScale: a list made from a button already turned grey
    // would take the grey look for the normal one.
    scaler->MakeList();
  }
  scaler->SetGrayScale(grey);
}

}  // namespace

// ---- condition row ----

Row::UiLaboratoryConditionItem() : _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
// A copied row gets its own subscription holder. If it shared the original's, clearing one row
// would stop the countdown written into the other.
Row::UiLaboratoryConditionItem(const UiLaboratoryConditionItem& other)
    : UiFrame(other),
      SpriteIconModule(other.SpriteIconModule),
      SpriteIconResource(other.SpriteIconResource),
      SpriteIconSkill(other.SpriteIconSkill),
      LabelTitle(other.LabelTitle),
      WidgetIconCheck(other.WidgetIconCheck),
      ButtonShortCut(other.ButtonShortCut),
      COLOR_INDEX_NOT_ENOUGH(other.COLOR_INDEX_NOT_ENOUGH),
      _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
Row::~UiLaboratoryConditionItem() {
  if (_disposables) _disposables->Dispose();
}

// Puts a reused row back to a neutral state: check mark on, button and icons off, no click
// handler, no countdown. The Set methods of the row begin with it, as a countdown left from an
// earlier use would go on overwriting the new text. The label's text and colour are not reset
// here.
void Row::Clear() {
  ShowW(WidgetIconCheck, true);
  ShowW(ButtonShortCut, false);
  ShowW(SpriteIconModule, false);
  ShowW(SpriteIconResource, false);
  ShowW(SpriteIconSkill, false);
  X::ClearClickEvent(ButtonShortCut);
  _disposables->Clear();
}

void Row::OnDisable() {
  // Ends the countdown of a row that is hidden or handed back, so it does not keep writing to a
  // label nobody sees.
  Clear();
  UiFrame::OnDisable();
}

// The check mark itself holds the answer, there is no separate flag. A row that has just been
// cleared therefore reads as fulfilled until a Set method decides otherwise.
bool Row::IsFulfilled() const { return WidgetIconCheck && WidgetIconCheck->sceneObject()->activeSelf(); }

// Keeps the two exclusive: a met condition shows the check mark, an unmet one shows the button
// that leads to the remedy.
void Row::Fulfilled(bool ok) {
  ShowW(WidgetIconCheck, ok);
  ShowW(ButtonShortCut, !ok);
}

void Row::SetResource(const Data::Technology& research, EResourceType type, const Needs& lowResources) {
  Clear();
  ShowW(SpriteIconResource, true);
  if (SpriteIconResource) SpriteIconResource->spriteName = "icon_resource_" + std::string(Data::ResourceTypeName(type));
  const auto* row = research.TableItem();
  // Goes through the same formula as the cost list in Refresh, so the row's check mark and the
  // list of lacking resources agree. Without a table row the need is 0 and the condition counts as
  // met.
  const int64_t need = row ? Data::Formula::Laboratory::CalculateResearchResource(type, Column(*row, type)) : 0;
  const int64_t have = Held(type);
  // Holding exactly the needed amount is enough: 500 of 500 is met, 499 is not.
  const bool ok = have >= need;
  X::SetColor(LabelTitle, COLOR_INDEX_TITLE);
  // Only the held amount is coloured by the markup, and "[-]" returns to the label's own colour
  // for the rest. Holding 1200 of 1500 gives the code for "not enough", then "1,200[-] / 1,500".
  X::SetText(LabelTitle, ColorCode(ok ? COLOR_INDEX_ENOUGH : COLOR_INDEX_NOT_ENOUGH) + X::ToNumberWithComma(have) +
                             "[-] / " + X::ToNumberWithComma(need));
  Fulfilled(ok);
  if (!ok) {
    ResearchShortCutCaption(ButtonShortCut, 101782);
    // The list is captured by value, because Refresh empties and refills the popup's own list and
    // the popup is closed before the store opens.
    X::SetClickEvent(ButtonShortCut, [type, lowResources] {
      UI_::ClosePopUp(std::type_index(typeid(UiPopupLaboratoryResearch)));
      OpenResourceStore(type, lowResources);
    });
  }
}

void Row::SetModuleLevel(const Data::Technology& research) {
  Clear();
  ShowW(SpriteIconModule, true);
  const auto* row = research.TableItem();
  auto lab = Laboratory();
  // The technology decides whether the level is met; the laboratory looked up above merely
  // supplies the name and the id, and may be null.
  const bool ok = research.IsSatisfyModuleLevel();
  X::SetColor(LabelTitle, ok ? COLOR_INDEX_TITLE : COLOR_INDEX_NOT_ENOUGH);
  X::SetText(LabelTitle, Zov::Text::Format(ToLocalize(103459), row ? row->LEVEL : 0, lab ? lab->Name() : std::string()));
  Fulfilled(ok);
  if (!ok) {
    ResearchShortCutCaption(ButtonShortCut, 101782);
    // Copying the id keeps the handler independent of the module data, which may have been
    // replaced by the time of the tap.
    const std::string id = lab ? lab->ModuleId() : std::string();
    X::SetClickEvent(ButtonShortCut, [id] {
      // Leaves the current screen before the shortcut runs, so that the upgrade screen is opened
      // from the one beneath.
      UI_::Back();
      ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, "Zov.Shortcut.Node.OpenModuleUpgradeUi", id);
    });
  }
}

void Row::SetModuleUpgrade(const Data::Technology& research) {
  Clear();
  ShowW(SpriteIconModule, true);
  // An upgrade in progress is an unmet condition by definition, so the row's look is set directly
  // instead of being worked out.
  ShowW(WidgetIconCheck, false);
  ShowW(ButtonShortCut, true);
  ResearchShortCutCaption(ButtonShortCut, 100037);
  X::SetClickEvent(ButtonShortCut, [] { Zov::UI::OpenMessageBoxOk(UiPopupLaboratoryResearch::kGuideUnavailableText); });
  X::SetColor(LabelTitle, COLOR_INDEX_NOT_ENOUGH);
  auto lab = Laboratory();
  auto benches = Data::Manager::Task::Workbenchs();
  // Each lookup depends on the one before it, so a missing laboratory, workbench list or slot ends
  // in a null timer and a single test is enough.
  auto slot = lab && benches ? benches->GetSlot(lab->ModuleId()) : nullptr;
  auto timer = slot ? slot->TaskTimer() : nullptr;
  if (!timer) return;
  const int32_t level = research.TableItem() ? research.TableItem()->LEVEL : 0;
  // The laboratory needs no further test here: a timer comes from a slot, and a slot is looked up
  // only when there is a laboratory.
  const std::string name = lab->Name();
  auto label = LabelTitle;
  // Captures the label, level and name by value, so a tick needs neither the row nor the
  // technology again. Time is cut to whole seconds and never negative: 59.9 shows as 59 seconds,
  // -0.3 as 0.
  auto write = [label, level, name](const Vantel::Utility::ITimerPtr& t) {
    if (!t) return;
    X::SetText(label, Zov::Text::Format(ToLocalize(100152), level, name,
                                        X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(
                                            Zov::Number::TruncToInt64(std::max(0.0, t->RemainSeconds()))))));
  };
  // Fills the label at once, since the first tick may be up to a second away.
  write(timer);
  // Held by the row's own holder, so the next Clear of this row ends the countdown.
  _disposables->Add(timer->ObservableOnEverySecond().Subscribe(write));
}

void Row::SetResearching(const Data::Technology& researching) {
  Clear();
  ShowW(SpriteIconSkill, true);
  if (const auto* row = researching.TableItem()) X::SetIconAbility(SpriteIconSkill, *row);
  // Read from a single shared timer key, not from the given technology, so rows for several
  // technologies would show the same countdown.
  auto timer = TaskTimer::Instance()->Get(TaskTimer::Key::TechResearch);
  // Without a timer the row keeps the look Clear gave it, and neither the text nor the button is
  // set.
  if (!timer) return;
  X::SetColor(LabelTitle, COLOR_INDEX_NOT_ENOUGH);
  const int32_t grade = GradeOf(researching);
  const std::string name = researching.TableItem() ? ToLocalize(researching.TableItem()->NAME_) : std::string();
  auto label = LabelTitle;
  auto write = [label, grade, name](const Vantel::Utility::ITimerPtr& t) {
    if (!t) return;
    X::SetText(label, Zov::Text::Format(ToLocalize(101166), grade, name,
                                        X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(
                                            Zov::Number::TruncToInt64(std::max(0.0, t->RemainSeconds()))))));
  };
  write(timer);
  _disposables->Add(timer->ObservableOnEverySecond().Subscribe(write));
  ShowW(WidgetIconCheck, false);
  ShowW(ButtonShortCut, true);
  ResearchShortCutCaption(ButtonShortCut, 100037);
  X::SetClickEvent(ButtonShortCut, [] {
    // Only a research task is sped up here.
    auto task = std::dynamic_pointer_cast<Data::Target::tech_researchTask>(
        Data::Manager::Task::GetMain(EModuleType::laboratory, Data::ETaskType::tech_research));
    // The task is looked up at the tap, not when the row is made; if the research has ended by
    // then, the tap does nothing.
    if (task) OpenShortenTime(task);
  });
}

// Here target is the required technology and research the one that requires it. The check mark,
// grade, name and button follow target, while the icon is drawn from research.
void Row::SetTechnology(const Data::Technology& target, const Data::Technology& research) {
  Clear();
  ShowW(SpriteIconSkill, true);
  if (const auto* row = research.TableItem()) X::SetIconAbility(SpriteIconSkill, *row);
  const bool ok = target.IsActivate();
  X::SetColor(LabelTitle, ok ? COLOR_INDEX_TITLE : COLOR_INDEX_NOT_ENOUGH);
  const std::string name = target.TableItem() ? ToLocalize(target.TableItem()->NAME_) : std::string();
  X::SetText(LabelTitle, Zov::Text::Format(ToLocalize(103459), GradeOf(target), name));
  Fulfilled(ok);
  if (!ok) {
    ResearchShortCutCaption(ButtonShortCut, 101782);
    // The needed technology's own popup: research it, or follow its research.
    // The group is looked up at the tap, as a reload of the tree replaces it.
    const int32_t groupId = target.Group() ? target.Group()->Id() : 0;
    X::SetClickEvent(ButtonShortCut, [groupId] {
      auto tech = Data::Manager::Common::Technology();
      auto group = tech ? tech->Groups().Get(groupId) : nullptr;
      // The router picks the popup that suits the group's state; an id that no longer has a group
      // makes the tap do nothing.
      if (group) UiLaboratory::ControlTechPopup(group.get());
    });
  }
}

void Row::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(SpriteIconModule);
  v(SpriteIconResource);
  v(SpriteIconSkill);
  v(LabelTitle);
  v(WidgetIconCheck);
  v(ButtonShortCut);
}

// ---- popup ----

Self::UiPopupLaboratoryResearch() : _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
// Copies what the template provides and gives the copy its own subscription holder. Members not
// listed are default-initialized, so the copy has no row pool, group or research target until
// OnOpen and Set supply them.
Self::UiPopupLaboratoryResearch(const UiPopupLaboratoryResearch& other)
    : PopupContent(other),
      LabelTitle(other.LabelTitle),
      LabelCount(other.LabelCount),
      LabelSkillName(other.LabelSkillName),
      LabelCurrentEffect(other.LabelCurrentEffect),
      LabelNextEffect(other.LabelNextEffect),
      LabelCurrentLevelTitle(other.LabelCurrentLevelTitle),
      LabelCurrentLevelValue(other.LabelCurrentLevelValue),
      LabelNextLevelTitle(other.LabelNextLevelTitle),
      LabelNextLevelValue(other.LabelNextLevelValue),
      LabelConditionTitle(other.LabelConditionTitle),
      ButtonClose(other.ButtonClose),
      ButtonLevelDetail(other.ButtonLevelDetail),
      ButtonResearch(other.ButtonResearch),
      ButtonImmediate(other.ButtonImmediate),
      LabelResearchTime(other.LabelResearchTime),
      LabelImmediatePrice(other.LabelImmediatePrice),
      WidgetIcon(other.WidgetIcon),
      ScrollView(other.ScrollView),
      GridCondition(other.GridCondition),
      TemplateItem(other.TemplateItem),
      SpriteIconNotice(other.SpriteIconNotice),
      _disposables(std::make_shared<Rx::CompositeDisposable>()) {}
Self::~UiPopupLaboratoryResearch() {
  // The final release; during the popup's life Clear is used instead, as it leaves the holder
  // usable.
  if (_disposables) _disposables->Dispose();
}

void Self::InitializePage() {
  PopupContent::InitializePage();
  auto self = Engine::Ref<Self>(this);
  auto frame = Engine::Ref<UiFrame>(this);
  // A started research moves the group on: the router swaps this popup for
  // the one that follows the research.
  EventHandlerExtensions::BindEvent<Data::Target::TechnologyData>(
      frame,
      [self](const std::shared_ptr<Data::Target::TechnologyData>&) {
        if (self) UiLaboratory::ControlTechPopup(self->TechGroup);
      },
      EventBind::WakeUpAndSleep);
  EventHandlerExtensions::BindEvent<Data::Target::Resources>(
      frame,
      [self](const std::shared_ptr<Data::Target::Resources>&) {
        // Calls Set rather than Refresh, so the laboratory and the research target are read again
        // along with the costs.
        if (self) self->Set(self->TechGroup);
      },
      EventBind::WakeUpAndSleep);
  // A generic lambda, so one handler serves the three council events below although their data
  // types differ. Refresh works out the costs, time and price anew each time.
  auto refresh = [self](const auto&) {
    if (self) self->Refresh();
  };
  EventHandlerExtensions::BindEvent<Data::Target::CouncilAbilityInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilInfo>(frame, refresh, EventBind::OpenAndClose);
  EventHandlerExtensions::BindEvent<Data::Target::CouncilHackingInfo>(frame, refresh, EventBind::OpenAndClose);
  X::SetClickEvent(ButtonClose, [self] {
    if (self) self->Close();
  });
  X::SetClickEvent(ButtonImmediate, [self] {
    if (self) self->OnClickImmediate();
  });
  X::SetClickEvent(ButtonLevelDetail, [self] {
    if (self) self->OnClickLevelDetail();
  });
  X::SetClickEvent(ButtonResearch, [self] {
    if (self) self->OnClickResearch();
  });
  // Raised once: the popup object is reused from one opening to the next.
  if (SpriteIconNotice && !_noticeRaised) {
    SpriteIconNotice->depth(SpriteIconNotice->depth() + 20);
    _noticeRaised = true;
  }
  X::SetLocalized(LabelTitle, kTextResearch);
  X::SetLocalized(LabelConditionTitle, kTextCondition);
  X::SetLocalized(LabelCurrentLevelTitle, kTextCurrentLevel);
  X::SetLocalized(LabelNextLevelTitle, kTextNextLevel);
  for (auto [button, text] : {std::pair{ButtonImmediate, kTextGold}, std::pair{ButtonResearch, kTextResearch}}) {
    if (!button) continue;
    if (auto caption = button->sceneObject()->GetComponentInChildren<Widgets::Label>()) X::SetLocalized(caption, text);
  }
}

void Self::OnOpen() {
  PopupContent::OnOpen();
  // A confirmation left unanswered when the popup was last closed must not keep the gold button
  // blocked in the new opening.
  _isClickButtonImmediate = false;
  if (!_itemPool && TemplateItem) {
    // The template sits in the popup as an ordinary object and would show up as an extra row if it
    // stayed active. The pool is made once and kept over later openings.
    TemplateItem->sceneObject()->SetActive(false);
    _itemPool = std::make_shared<Utility::UiFrameItemPool<Row>>(TemplateItem);
  }
}

void Self::OnClose() {
  Clear();
  // The group belongs to this opening: a technology update while the popup
  // is open again, before its new Set, must not reach the last one (the
  // groups are made anew when the technologies are read again).
  TechGroup = nullptr;
  TechTree::ReturnPopupTechIcon(_pooledIcon);
  // The level list belongs to this research: it goes with it.
  if (UI_::GetPopUp<UiPopupLaboratoryTechList>()) UI_::ClosePopUp<UiPopupLaboratoryTechList>();
  PopupContent::OnClose();
}

void Self::OnClickLevelDetail() {
  if (auto list = UI_::OpenPopUp<UiPopupLaboratoryTechList>(false, true)) list->Set(TechGroup);
}

Engine::Ref<TechTree::UiIconTech> Self::PooledIcon() {
  // The icon is taken on demand, at the first Set after opening, unlike in the progress and
  // complete popups, which take theirs in OnOpen.
  return TechTree::TakePopupTechIcon(_pooledIcon, WidgetIcon, transform());
}

Engine::Ref<Row> Self::TakeRow() {
  // Without a template there is no pool, and callers get an empty reference; the popup then works
  // without condition rows.
  if (!_itemPool) return {};
  auto row = _itemPool->Pop(GridCondition ? GridCondition.As<Engine::Component>() : Engine::Ref<Engine::Component>());
  // Remembered so that Clear can hand it back; a row missing from this list would stay in the grid
  // after the next Refresh.
  if (row) _pooledItems.push_back(row);
  return row;
}

// Returns the rows to the pool and ends the popup's own subscriptions. The list is emptied
// afterwards, or the next call would push the same rows a second time.
void Self::Clear() {
  if (_itemPool) {
    for (const auto& row : _pooledItems) {
      if (row) _itemPool->Push(row);
    }
  }
  _pooledItems.clear();
  _disposables->Clear();
}

// Stores the laboratory, group and target before anything is drawn, as Refresh and the click
// handlers rely on them. With no target left the popup keeps its texts and rows, and the research
// and gold buttons do nothing.
void Self::Set(Data::TechnologyGroup* group) {
  _moduleData = Laboratory();
  TechGroup = group;
  _researchTarget = group ? group->ResearchTarget() : nullptr;
  if (!_researchTarget) return;
  if (auto icon = PooledIcon()) icon->Set(group);
  TechTree::UiIconTech::UpdateCount(LabelCount, group);
  const auto* row = group->TableItem();
  X::SetText(LabelSkillName, row ? ToLocalize(row->NAME_) : std::string());
  X::SetText(LabelCurrentEffect, group->CurrentDesc());
  X::SetText(LabelNextEffect, group->NextDesc());
  // GradeOf takes a reference here, so a group with no active grade has to be caught first and is
  // shown as "0".
  X::SetText(LabelCurrentLevelValue, group->Activate() ? std::to_string(GradeOf(*group->Activate())) : std::string("0"));
  X::SetText(LabelNextLevelValue, std::to_string(GradeOf(*_researchTarget)));
  Refresh();
}

// True while the laboratory has a research task that has not completed. A missing laboratory
// counts as not busy, but OnClickResearch has already turned that case away.
bool Self::IsBusy() const {
  if (!_moduleData) return false;
  auto task = Data::Manager::Task::Get(_moduleData->ModuleId(), Data::ETaskType::tech_research);
  return task && !task->IsCompleted();
}

// Rebuilds the rows from nothing, in this order: running researches, laboratory upgrade,
// laboratory level, required technologies, resources. The price, the time and the grey look
// follow. Starting with Clear returns the last pass's rows, so repeated calls do not pile them up.
void Self::Refresh() {
  Clear();
  if (!_researchTarget) return;
  auto tree = Data::Manager::Common::Technology();
  if (tree) {
    for (const auto& [id, researching] : tree->Researchings) {
      if (!researching) continue;
      if (auto row = TakeRow()) row->SetResearching(*researching);
    }
  }
  // While the laboratory is being upgraded, its row shows the time left; the
  // upgrade's end or cancel rebuilds the rows without it.
  if (auto benches = _moduleData ? Data::Manager::Task::Workbenchs() : nullptr) {
    auto slot = benches->GetSlot(_moduleData->ModuleId());
    // An ended countdown whose slot the server has not freed yet is no upgrade any more.
    auto timer = slot ? slot->TaskTimer() : nullptr;
    if (timer && timer->IsWorking()) {
      if (auto row = TakeRow()) row->SetModuleUpgrade(*_researchTarget);
      auto self = Engine::Ref<Self>(this);
      auto again = [self](const Vantel::Utility::ITimerPtr&) {
        // Goes through Set, so the laboratory's data and the target are fresh when the rows are
        // rebuilt after the upgrade.
        if (self) self->Set(self->TechGroup);
      };
      // Kept by the popup and not by the row: each Refresh drops these subscriptions in Clear and
      // adds them again if the upgrade still runs.
      _disposables->Add(timer->ObservableOnEnd().Subscribe(again));
      _disposables->Add(timer->ObservableOnCanceled().Subscribe(again));
    }
  }
  if (_researchTarget->HasConditionModuleLevel()) {
    if (auto row = TakeRow()) row->SetModuleLevel(*_researchTarget);
  }
  if (auto* lab = _researchTarget->TechLabKey()) {
    if (auto row = TakeRow()) row->SetTechnology(*lab, *_researchTarget);
  }
  if (auto* previous = _researchTarget->TechPrevious()) {
    if (auto row = TakeRow()) row->SetTechnology(*previous, *_researchTarget);
  }
  for (int32_t i = 0; i < Data::Technology::MAX_SELECTIVE; ++i) {
    // An empty slot is skipped instead of ending the loop, so a requirement in a later slot still
    // gets its row.
    if (auto* selective = _researchTarget->GetSelectiveResearch(i)) {
      if (auto row = TakeRow()) row->SetTechnology(*selective, *_researchTarget);
    }
  }
  Vantel::Framework::UI::Widget::UiFrameExtension::AdjustUIWidgetDepth(transform());
  if (GridCondition) GridCondition->Reposition();
  if (ScrollView) ScrollView->ResetPosition();
  _needResources.clear();
  _lowResources.clear();
  // The positions follow kTypes below and are passed on in that order as the price formula's
  // arguments, so the two must be reordered together.
  int64_t amounts[4] = {0, 0, 0, 0};
  const auto* tableRow = _researchTarget->TableItem();
  const EResourceType kTypes[] = {EResourceType::mineral, EResourceType::metal, EResourceType::gas,
                                  EResourceType::silver};
  for (int i = 0; i < 4 && tableRow; ++i) {
    const int32_t column = Column(*tableRow, kTypes[i]);
    // A zero column means the resource is not needed: it gets no row, and its amount stays 0 in
    // the price.
    if (column == 0) continue;
    const int64_t amount = Data::Formula::Laboratory::CalculateResearchResource(kTypes[i], column);
    amounts[i] = amount;
    _needResources.emplace_back(kTypes[i], amount);
    // Records the full cost, not the shortfall. With 300 mineral and 200 metal needed and 500 and
    // 50 held, both go on the need list, and the low list gets metal with 200, not 150.
    if (Held(kTypes[i]) < amount) _lowResources.emplace_back(kTypes[i], amount);
  }
  // A loop of its own, because each row takes a copy of the low list, which is complete only once
  // the loop above has ended.
  for (const auto& [type, amount] : _needResources) {
    if (auto row = TakeRow()) row->SetResource(*_researchTarget, type, _lowResources);
  }
  const int32_t seconds = tableRow ? Data::Formula::Laboratory::CalculateResearchTime(tableRow->TIME) : 0;
  // Priced on the full costs and not on what is missing: in the example above 300 and 200 go in,
  // whatever the player holds. The result is kept for OnClickImmediate, so the price asked is the
  // one shown.
  _needCredit = Data::Formula::Common::CalculateCredit(amounts[0], amounts[1], amounts[2], amounts[3], seconds);
  X::SetNeed(LabelImmediatePrice, Held(EResourceType::gold), _needCredit, 1);
  X::SetText(LabelResearchTime, X::ToDHMS(Engine::TimeSpan::FromSecondsWhole(seconds)));
  // The grey look tells the player it will not go; the taps still reach the checks.
  const bool grey = !_researchTarget->IsResearchable() || IsBusy();
  for (const auto& button : {ButtonResearch, ButtonImmediate}) ResearchGreyLook(button, grey);
  // Laid out a second time, as the resource rows were added after the first pass.
  if (GridCondition) GridCondition->Reposition();
  if (ScrollView) ScrollView->ResetPosition();
}

void Self::OnClickResearch() {
  if (!_researchTarget || !_moduleData) return;
  // A running research is reported before a lack of resources, since getting more resources would
  // not help while the laboratory is occupied.
  if (IsBusy()) {
    Zov::UI::OpenMessageBoxOk(kOneResearchText);
    return;
  }
  if (!_lowResources.empty()) {
    // The handler needs its own copy: it closes the popups, this one included, before it uses the
    // list.
    const auto low = _lowResources;
    UI_::OpenLackOfResourcePopup([low](Result result) {
      if (result != Result::Yes) return;
      UI_::CloseAllPopUp();
      // The list is not empty here, as tested above, and its first entry follows the order
      // mineral, metal, gas, silver: lacking metal and silver opens the store on metal.
      OpenResourceStore(low.front().first, low);
    });
    return;
  }
  // The false asks for a normal, timed research; OnClickImmediate passes true. Nothing is done
  // with the answer here, as the technology event bound in InitializePage swaps the popup.
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::LaboratoryStartResearch>(
      _moduleData->ModuleId(), _researchTarget->Id(), false));
}

void Self::OnClickImmediate() {
  // A second tap is ignored while a first one is pending, but only within the same opening: a flag
  // set by an earlier opening does not block this one.
  if ((_isClickButtonImmediate && _immediateOpening.IsCurrent()) || !_researchTarget || !_moduleData) return;
  _isClickButtonImmediate = true;
  _immediateOpening = Vantel::Framework::UI::Opening::Of(*this);
  auto self = Engine::Ref<Self>(this);
  // The ids are copied now, so the answer to the box orders the technology the player was asked
  // about, even if Set has changed the target meanwhile.
  const std::string moduleId = _moduleData->ModuleId();
  const int32_t techId = _researchTarget->Id();
  auto box = UI_::OpenConfirmCreditOrStoreWithCheck(
      _needCredit,
      [self, moduleId, techId](Result result) {
        if (!self) return;
        // A declined box frees the button again: the player may change their mind.
        if (result != Result::Yes) {
          self->_isClickButtonImmediate = false;
          return;
        }
        // The flag stays set while the order is on its way, so another tap cannot send it twice;
        // the answer's handler clears it.
        Zov::Scene::Ui::SendFor(self, std::make_shared<Net::Web::Protocol::LaboratoryStartResearch>(moduleId, techId, true),
                                std::function<void(Net::Web::Protocol::LaboratoryStartResearch&)>(
                                    [self](Net::Web::Protocol::LaboratoryStartResearch&) {
                                      self->_isClickButtonImmediate = false;
                                    }));
      },
      std::nullopt, true, false);
  // No box: the gold store was offered, or the order went at once.
  if (!box) _isClickButtonImmediate = false;
}

void Self::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* r : {&LabelTitle, &LabelCount, &LabelSkillName, &LabelCurrentEffect, &LabelNextEffect,
                  &LabelCurrentLevelTitle, &LabelCurrentLevelValue, &LabelNextLevelTitle, &LabelNextLevelValue,
                  &LabelConditionTitle, &LabelResearchTime, &LabelImmediatePrice}) {
    v(*r);
  }
  for (auto* r : {&ButtonClose, &ButtonLevelDetail, &ButtonResearch, &ButtonImmediate}) v(*r);
  v(WidgetIcon);
  v(ScrollView);
  v(GridCondition);
  v(TemplateItem);
  v(SpriteIconNotice);
  // The rows in use are held by this list and not by a template field, so they have to be visited
  // one by one.
  for (auto& row : _pooledItems) v(row);
}

}  // namespace Zov::Scene::Ui::Content::Module::Laboratory::Popup
