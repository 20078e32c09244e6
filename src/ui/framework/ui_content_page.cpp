/*
 * Builds the shell that surrounds a content screen: title, level, back and close buttons, and one
 * optional part at the top right. The contents root opens a shell with its content data and then
 * opens the screen inside it. The shell redraws itself from that data whenever it is set or the
 * page wakes, and follows the player's gold, credit gathers or inventory only while the content
 * type needs them. For module content, a helper component on the same object follows the module
 * and passes level changes back to the shell. Callbacks are given back on sleep, close, refresh or
 * destruction.
 */
#include "ui/framework/ui_content_page.h"

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "display/effect/effect_pool.h"
#include "display/effect/fx_ui_frame_data.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/common.h"
#include "data/store/categories/module.h"
#include "data/store/local/local_seams.h"
#include "data/store/manager.h"
#include "data/tables/game_config_table.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/messages.h"
#include "platform/engine/number_format.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/tween/tweener.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_framework_seams.h"
#include "ui/framework/ui_roots.h"

namespace Zov::Scene::Ui {

namespace {

// Sent with true when the contents root opens and with false when it closes, so the two reports
// name the same target.
constexpr const char* kTriggerTarget = "Page";
constexpr int kTitleOfMine = 104645;
constexpr int kLockerLabel = 102101;
constexpr int kResetSkillLabel = 103205;
constexpr int kCloseSound = 301003;
constexpr int kBackSound = 301010;
constexpr const char* kCreditStoreNode = "Zov.Shortcut.Node.OpenUiCreditStore";
constexpr const char* kResetCreditsKey = "COMMANDER_SP_RESET_CREDITS";

// Runs during static initialisation to enter the classes and their named fields with the template
// system. A new widget reference on the shell has to be added here, in the copy constructor and in
// VisitReferences; in the copy constructor a forgotten member compiles and is merely left at its
// default.
const bool kTypes = [] {
  using P = UiContentPage;
  Engine::TemplateTypes::Register<UiContentPage>()
      .Inherits<Vantel::Framework::UI::UiPage>()
      .Field("buttonBack", &P::buttonBack)
      .Field("buttonClose", &P::buttonClose)
      .Field("spriteIconMail", &P::spriteIconMail)
      .Field("spriteIconFrame", &P::spriteIconFrame)
      .Field("labelLevel", &P::labelLevel)
      .Field("labelTitle", &P::labelTitle)
      .Field("buttonNickNameChange", &P::buttonNickNameChange)
      .Field("buttonNickNameCopy", &P::buttonNickNameCopy)
      .Field("buttonNickSnsShare", &P::buttonNickSnsShare)
      .Field("buttonRightTopResource", &P::buttonRightTopResource)
      .Field("spriteIcon", &P::spriteIcon)
      .Field("labelValue", &P::labelValue)
      .Field("widgetFxPivotRightTopResource", &P::widgetFxPivotRightTopResource)
      .Field("buttonRightTopSprite", &P::buttonRightTopSprite)
      .Field("buttonRightTopLocker", &P::buttonRightTopLocker)
      .Field("labelRightTopLocker", &P::labelRightTopLocker)
      .Field("buttonResetCommanderSkill", &P::buttonResetCommanderSkill)
      .Field("labelResetSkillConsumeCount", &P::labelResetSkillConsumeCount)
      .Field("spriteResetSkillGold", &P::spriteResetSkillGold)
      .Field("spriteResetSkillTicket", &P::spriteResetSkillTicket)
      .Field("labelResetSkillButton", &P::labelResetSkillButton)
      .Field("buttonInformation", &P::buttonInformation);
  Engine::TemplateTypes::Register<UiContentsRoot>().Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<UiGuideContentsPage>().Inherits<Vantel::Framework::UI::UiPage>();
  Engine::TemplateTypes::Register<UiContentPageEventReciever>();
  return true;
}();

std::string WithComma(int64_t value) { return Engine::NumberFormat::Format(value, "N0"); }

// Switches the whole scene object, not just the component. A missing part is skipped, so a shell
// template may leave out parts that it has no use for.
template <class T>
void ShowPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

// The 3D contents root, opened (or brought back) through the facade, which
// makes the 3D root from the frame list when nothing has made it yet; none
// without one.
Engine::Ref<UiRoot3dContentsRoot> Open3dContentsRoot() { return Zov::UI_::OpenRoot3dContentRoot(); }

// One step back on the controllable layer.
void BackOnControllable() {
  Engine::Ref<UiRoot> root = UiRoot::Instance();
  if (root && root->ControllerbleLayer) root->ControllerbleLayer->Back();
}

}  // namespace

// ---- UiContentsRoot ----

void UiContentsRoot::InitializePage() {
  UiShellPageForZov::InitializePage();
  // Opening makes one Back on the 3D root and then puts the cover there; closing makes one Back to
  // take the cover off. The two listeners belong together: a change to how many frames one of them
  // opens or closes must be matched in the other.
  OnOpenEvent.AddListener([] {
    if (Engine::Ref<UiRoot3dContentsRoot> root3d = Open3dContentsRoot()) {
      root3d->Back();
      root3d->OpenUiFrame<UiCover3d>(true);
    }
    // Stands outside the check for the 3D root, so the report goes out even when there is no such
    // root to cover.
    ReportTriggerUI(kTriggerTarget, true);
  });
  OnCloseEvent.AddListener([] {
    // With the cover on top, its Back closes the cover and the 3D HUD shows again.
    if (Engine::Ref<UiRoot3dContentsRoot> root3d = Open3dContentsRoot()) root3d->Back();
    ReportTriggerUI(kTriggerTarget, false);
  });
}

// The content data goes to the shell, not to the screen, which is opened by its class alone. The
// result is the inner screen; it is empty when the shell itself could not be opened.
Engine::Ref<Vantel::Framework::UI::UiFrame> UiContentsRoot::OpenContent(std::type_index screen,
                                                                        const std::shared_ptr<ContentData>& content) {
  Engine::Ref<UiContentPage> shell = OpenNewUiFrame<UiContentPage>(true, content);
  if (!shell) return {};
  return shell->OpenUiFrame(screen, true);
}

// Looks two levels down: the top page of this root must be a shell, and the top page of that shell
// must be of the class asked for. With screen A on top, a call for A goes to the existing shell,
// while a call for B opens a second shell through OpenContent.
Engine::Ref<Vantel::Framework::UI::UiFrame> UiContentsRoot::OpenContentOnce(std::type_index screen,
                                                                            const std::shared_ptr<ContentData>& content) {
  const auto top = CurrentTopPage().Value();
  Engine::Ref<UiContentPage> shell =
      top && top->Form ? top->Form->UiFrame().As<UiContentPage>() : Engine::Ref<UiContentPage>();
  if (shell) {
    const auto shellTop = shell->CurrentTopPage().Value();
    Engine::Ref<Vantel::Framework::UI::UiFrame> shown = shellTop && shellTop->Form ? shellTop->Form->UiFrame() : Engine::Ref<Vantel::Framework::UI::UiFrame>();
    // The existing shell keeps the data it was opened with, because `content` is used only when a
    // new shell is made.
    if (shown && shellTop->Form->UiFrameType() == screen) return shell->OpenUiFrame(screen, true);
  }
  return OpenContent(screen, content);
}

// The facade's mapping of each form onto the content data.
std::shared_ptr<UiContentsRoot::ContentData> UiContentsRoot::Data(std::string title, EContentType type) {
  return Zov::UI_::ContentDataOf(title, type);
}

std::shared_ptr<UiContentsRoot::ContentData> UiContentsRoot::Data(std::shared_ptr<Zov::Data::Target::ModuleData> module,
                                                                  Zov::Data::EResourceType resourceType, EContentType type) {
  return Zov::UI_::ContentDataOf(std::move(module), resourceType, type);
}

std::shared_ptr<UiContentsRoot::ContentData> UiContentsRoot::Data(std::string title, Zov::Data::EResourceType resourceType) {
  return Zov::UI_::ContentDataOf(title, resourceType);
}

std::shared_ptr<UiContentsRoot::ContentData> UiContentsRoot::SpriteData(std::string title, std::string spriteName) {
  return Zov::UI_::ContentDataOf(title, spriteName);
}

// ---- UiContentPage ----

struct UiContentPage::Follow {
  // Each callback stays null unless the content type needs it: gold fills cash and gather, the
  // skill reset fills inventory. They are kept because removal must be given the same callback
  // object that was registered.
  Zov::Data::Callback<Zov::Data::Target::CashData> cash;
  Zov::Data::Callback<Zov::Data::Target::Inventory> inventory;
  Zov::Data::Callback<Zov::Data::Target::OnCreditGatherNotify> gather;
};

// Copies the references to the template's widgets. The followed callbacks are left out, so a copy
// starts with no registrations and cannot remove those of its source; the tween is left out too,
// as InitializePage looks it up from the copy's own label.
UiContentPage::UiContentPage(const UiContentPage& other)
    : UiShellPageForZov(other),
      buttonBack(other.buttonBack), buttonClose(other.buttonClose),
      spriteIconMail(other.spriteIconMail), spriteIconFrame(other.spriteIconFrame),
      labelLevel(other.labelLevel), labelTitle(other.labelTitle),
      buttonNickNameChange(other.buttonNickNameChange), buttonNickNameCopy(other.buttonNickNameCopy),
      buttonNickSnsShare(other.buttonNickSnsShare), buttonRightTopResource(other.buttonRightTopResource),
      spriteIcon(other.spriteIcon), labelValue(other.labelValue),
      widgetFxPivotRightTopResource(other.widgetFxPivotRightTopResource),
      buttonRightTopSprite(other.buttonRightTopSprite), buttonRightTopLocker(other.buttonRightTopLocker),
      labelRightTopLocker(other.labelRightTopLocker), buttonResetCommanderSkill(other.buttonResetCommanderSkill),
      labelResetSkillConsumeCount(other.labelResetSkillConsumeCount),
      spriteResetSkillGold(other.spriteResetSkillGold), spriteResetSkillTicket(other.spriteResetSkillTicket),
      labelResetSkillButton(other.labelResetSkillButton), buttonInformation(other.buttonInformation) {}

// Covers a page destroyed without having gone to sleep first, whose callbacks would otherwise stay
// registered with the data manager.
UiContentPage::~UiContentPage() { StopFollowing(); }

void UiContentPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiShellPageForZov::VisitReferences(v);
  v(buttonBack), v(buttonClose), v(spriteIconMail), v(spriteIconFrame), v(labelLevel), v(labelTitle);
  v(buttonNickNameChange), v(buttonNickNameCopy), v(buttonNickSnsShare), v(buttonRightTopResource);
  v(spriteIcon), v(labelValue), v(widgetFxPivotRightTopResource), v(buttonRightTopSprite);
  v(buttonRightTopLocker), v(labelRightTopLocker), v(buttonResetCommanderSkill), v(labelResetSkillConsumeCount);
  v(spriteResetSkillGold), v(spriteResetSkillTicket), v(labelResetSkillButton), v(buttonInformation);
  // The tween is not a template field, but it is still a reference held by the page, so it has to
  // be visited with the others.
  v(_tweenerRightTopResource);
}

// An empty title hides the label and leaves its old text in place; the next title that is not
// empty overwrites the text and shows the label again.
void UiContentPage::ContentTitle(const std::string& value) {
  if (!labelTitle) return;
  labelTitle->sceneObject()->SetActive(!value.empty());
  if (!value.empty()) labelTitle->text(value);
}

// Levels start at 1. A value of 0 or less clears the stored text and hides both the number and its
// frame, while 12 stores and shows "12" with the frame.
void UiContentPage::Level(int value) {
  if (value < 1) {
    _level.clear();
    ShowPart(labelLevel, false);
    ShowPart(spriteIconFrame, false);
    return;
  }
  _level = std::to_string(value);
  if (labelLevel) labelLevel->text(_level);
  ShowPart(labelLevel, true);
  ShowPart(spriteIconFrame, true);
}

void UiContentPage::InitializePage() {
  UiShellPageForZov::InitializePage();
  if (buttonBack) buttonBack->onClick.Add([] { BackOnControllable(); });
  Extension::SetCustomUISound(buttonBack, kBackSound);
  if (buttonClose) {
    buttonClose->onClick.Set([] {
      PlaySoundUI(kCloseSound);
      Zov::UI::OpenMainPage();
    });
  }
  // Sleep drops the callbacks, so waking needs a full refresh, both to register again and to pick
  // up values that changed in the meantime.
  OnWakeUpEvent.AddListener([this] { Refresh(); });
  OnSleepEvent.AddListener([this] {
    StopFollowing();
    // A tween cut off by sleep would leave the value label at a scale between start and end, so it
    // is put back to its start before it is disabled.
    if (_tweenerRightTopResource && _tweenerRightTopResource->enabled()) {
      _tweenerRightTopResource->ResetToBeginning();
      _tweenerRightTopResource->enabled(false);
    }
  });
  Engine::Ref<Engine::SceneObject> self = sceneObject();
  for (const auto& button : {buttonRightTopResource, buttonRightTopSprite, buttonRightTopLocker, buttonNickNameChange,
                             buttonNickNameCopy, buttonResetCommanderSkill, buttonInformation}) {
    if (!button) continue;
    // The seven buttons share one handler, which broadcasts the same message without an argument
    // from the shell's object down, so that the screen inside can react. The message does not tell
    // which button was tapped. A screen that does not listen is allowed, hence no receiver is
    // required.
    button->onClick.Set([self] {
      if (self) Engine::Messages::Broadcast(self, kRightTopButtonMessage, {}, Engine::SendMessageOptions::DontRequireReceiver);
    });
  }
  if (labelResetSkillButton) labelResetSkillButton->text(Zov::Extension::ToLocalize(kResetSkillLabel));
  // May find nothing when the label carries no scale tween; the later uses check for that.
  if (labelValue) _tweenerRightTopResource = labelValue->GetComponent<Widgets::TweenScale>();
}

// Content of another class, like null, leaves Contents null. Refresh then only stops the callbacks
// and returns, so the parts stay as they were.
void UiContentPage::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  Contents = std::dynamic_pointer_cast<ContentData>(content);
  Refresh();
}

// Does nothing when nothing is followed, so refresh, sleep and the destructor can each call it
// without knowing whether another did so before.
void UiContentPage::StopFollowing() {
  if (!_follow) return;
  if (_follow->cash) Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::CashData>(_follow->cash);
  if (_follow->inventory) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::Inventory>(_follow->inventory);
  }
  if (_follow->gather) {
    Zov::Data::Manager::RemoveOnChangeTargetDataCallback<Zov::Data::Target::OnCreditGatherNotify>(_follow->gather);
  }
  _follow.reset();
}

void UiContentPage::Refresh() {
  // Has to come before the cases below: they replace _follow, and the callbacks held in the old
  // one could then no longer be removed from the manager.
  StopFollowing();
  if (!Contents) return;
  if (const auto& module = Contents->ModuleData) {
    ShowPart(labelLevel, true);
    ShowPart(spriteIconFrame, true);
    // Has the last word on the two parts just shown: a module at level 0 hides them again.
    Level(module->Level());
    std::string title = module->Name();
    // A mine with a known resource is titled by that resource, put into the localised format; a
    // mine without one keeps the module's own name, like other modules.
    if (std::dynamic_pointer_cast<Zov::Data::Target::MineData>(module) && Contents->ResourceType != Zov::Data::EResourceType::none) {
      title = Zov::Text::Format(Zov::Extension::ToLocalize(kTitleOfMine), Zov::Data::EnumExtension::ToText(Contents->ResourceType));
    }
    ContentTitle(title);
    // The receiver is added once and reused by later refreshes. It must sit on this same object,
    // since it finds its page through GetComponent.
    Engine::Ref<UiContentPageEventReciever> receiver = GetComponent<UiContentPageEventReciever>();
    if (!receiver) receiver = sceneObject()->AddComponent<UiContentPageEventReciever>();
    receiver->Set(module);
  } else {
    ShowPart(labelLevel, false);
    ShowPart(spriteIconFrame, false);
    ContentTitle(Contents->Title);
  }

  // Everything optional is hidden first, so each case below only names what it shows and nothing
  // remains from an earlier content type. The back button is not among these parts and keeps its
  // state.
  ShowPart(buttonRightTopResource, false);
  ShowPart(buttonRightTopSprite, false);
  ShowPart(buttonClose, false);
  ShowPart(buttonRightTopLocker, false);
  ShowPart(buttonNickNameChange, false);
  ShowPart(buttonNickNameCopy, false);
  ShowPart(buttonResetCommanderSkill, false);
  ShowPart(buttonInformation, false);
  ShowPart(spriteIconMail, false);

  // The callbacks hold this reference and test it before use, so a notice that arrives after the
  // page is gone does nothing.
  Engine::Ref<UiContentPage> self(this);
  switch (Contents->ContentType) {
    case EContentType::close:
      ShowPart(buttonClose, true);
      break;
    case EContentType::gold: {
      ShowPart(buttonRightTopResource, true);
      if (buttonRightTopResource) {
        // Takes the place of the broadcast handler from InitializePage: for gold the button runs
        // the credit store shortcut instead of telling the screen.
        buttonRightTopResource->onClick.Set(
            [] { ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, kCreditStoreNode, false, nullptr); });
      }
      // Fills the label at once, so that it does not wait for the first change of the cash data.
      OnUpdateCashData(Zov::Data::Manager::Common::Cash());
      _follow = std::make_unique<Follow>();
      _follow->cash = Zov::Data::MakeCallback<Zov::Data::Target::CashData>(
          [self](const std::shared_ptr<Zov::Data::Target::CashData>& cash) {
            if (self) self->OnUpdateCashData(cash);
          });
      _follow->gather = Zov::Data::MakeCallback<Zov::Data::Target::OnCreditGatherNotify>(
          [self](const std::shared_ptr<Zov::Data::Target::OnCreditGatherNotify>& notice) {
            if (self) self->OnUpdateCreditGatherNotify(notice);
          });
      Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::CashData>(_follow->cash);
      Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::OnCreditGatherNotify>(_follow->gather);
      break;
    }
    case EContentType::sprite:
      ShowPart(buttonClose, true);
      ShowPart(buttonRightTopSprite, true);
      if (buttonRightTopSprite) {
        if (auto sprite = buttonRightTopSprite->GetComponent<Widgets::Sprite>()) sprite->spriteName = Contents->SpriteName;
      }
      break;
    case EContentType::locker:
      ShowPart(buttonRightTopLocker, true);
      if (labelRightTopLocker) labelRightTopLocker->text(Zov::Extension::ToLocalize(kLockerLabel));
      break;
    case EContentType::commander:
      ShowPart(buttonBack, true);
      ShowPart(buttonClose, true);
      ShowPart(buttonNickNameChange, true);
      break;
    case EContentType::commander_other:
      ShowPart(buttonBack, true);
      ShowPart(buttonClose, true);
      ShowPart(buttonNickNameCopy, true);
      break;
    case EContentType::commander_reset_skill:
      ShowPart(buttonClose, true);
      ShowPart(buttonResetCommanderSkill, true);
      OnUpdateInventory(Zov::Data::Manager::Common::Inventory());
      _follow = std::make_unique<Follow>();
      _follow->inventory = Zov::Data::MakeCallback<Zov::Data::Target::Inventory>(
          [self](const std::shared_ptr<Zov::Data::Target::Inventory>& inventory) {
            if (self) self->OnUpdateInventory(inventory);
          });
      Zov::Data::Manager::AddOnChangeTargetDataCallback<Zov::Data::Target::Inventory>(_follow->inventory);
      break;
    case EContentType::information:
      ShowPart(buttonClose, true);
      ShowPart(buttonInformation, true);
      break;
    case EContentType::mail_list:
      ShowPart(buttonClose, true);
      ShowPart(spriteIconMail, true);
      if (spriteIconMail) spriteIconMail->spriteName = Contents->SpriteName;
      break;
  }
}

// Ignores the argument and reads the current cash from the store, so the first call and later
// notices show the same source. Missing cash data shows as 0.
void UiContentPage::OnUpdateCashData(const std::shared_ptr<Zov::Data::Target::CashData>&) {
  auto cash = Zov::Data::Manager::Common::Cash();
  if (labelValue) labelValue->text(WithComma(cash ? cash->gold : 0));
}

void UiContentPage::OnUpdateInventory(const std::shared_ptr<Zov::Data::Target::Inventory>& inventory) {
  using CodeType = Zov::Table::item_baseTableItem::CodeType;
  // Only the first ticket row counts. Holding that item shows a cost of "1" with the ticket
  // sprite; otherwise, and also with no inventory, the configured gold amount is shown with the
  // gold sprite.
  const auto rows = Zov::Table::Manager::item_base.GetItemList(CodeType::CommanderResetSkillPoint);
  // Without a ticket row the cost is the configured gold, as without a ticket.
  const bool hasTicket = !rows.empty() && inventory && inventory->HasItem(rows.front()->KEY);
  if (labelResetSkillConsumeCount) {
    labelResetSkillConsumeCount->text(hasTicket ? std::string("1")
                                                : WithComma(Zov::Table::Manager::game_config.GetInt(kResetCreditsKey)));
  }
  if (spriteResetSkillGold) spriteResetSkillGold->enabled(!hasTicket);
  if (spriteResetSkillTicket) spriteResetSkillTicket->enabled(hasTicket);
}

void UiContentPage::OnUpdateCreditGatherNotify(const std::shared_ptr<Zov::Data::Target::OnCreditGatherNotify>& notice) {
  const int64_t amount = notice ? notice->GatherCredit : 0;
  // A missing notice counts as 0, and a gather of 0 plays neither the tween nor the effect.
  if (amount == 0) return;
  if (_tweenerRightTopResource && _tweenerRightTopResource->sceneObject()->activeInHierarchy()) {
    // Starts over from the beginning, so a second gather that arrives while the label is still
    // scaling plays the whole tween again.
    _tweenerRightTopResource->ResetToBeginning();
    _tweenerRightTopResource->PlayForward();
  }
  if (widgetFxPivotRightTopResource && widgetFxPivotRightTopResource->sceneObject()->activeInHierarchy()) {
    Zov::Effect::EffectFrame::FrameData::FxUiUiTopResourceResourcesE01::PlayUnder(
        widgetFxPivotRightTopResource->transform(), amount);
  }
}

// ---- UiContentPageEventReciever ----

UiContentPageEventReciever::~UiContentPageEventReciever() {
  // Only the module callback is removed here. The close listener may remain on the page, but it
  // tests its reference to this component before calling Clear.
  if (_moduleData && _onChange) {
    auto callback = std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::ModuleData>>(_onChange);
    Zov::Data::Manager::Module::RemoveOnChangeCallback(ModuleId(), callback);
  }
}

Engine::Ref<UiContentPage> UiContentPageEventReciever::ContentPage() {
  // The page is looked up on first use and then kept; while none is found, each call tries again.
  if (!_contentPage) _contentPage = GetComponent<UiContentPage>();
  return _contentPage;
}

std::string UiContentPageEventReciever::ModuleId() const { return _moduleData ? _moduleData->ModuleId() : std::string(); }

void UiContentPageEventReciever::Set(const std::shared_ptr<Zov::Data::Target::ModuleData>& module) {
  // Must run before _moduleData changes, because the old callback is removed under the old
  // module's id. Going from module "12" to "15", a later Clear would try to remove it under "15"
  // and leave the one under "12" registered.
  Clear();
  _moduleData = module;
  if (!module) return;
  if (Engine::Ref<UiContentPage> page = ContentPage()) {
    Engine::Ref<UiContentPageEventReciever> self(this);
    // Closing the page ends the following of the module; the listener's handle is kept so that
    // Clear can take it off again.
    _onClose = page->OnCloseEvent.AddListener([self] {
      if (self) self->Clear();
    });
  }
  Engine::Ref<UiContentPageEventReciever> self(this);
  auto callback = Zov::Data::MakeCallback<Zov::Data::Target::ModuleData>(
      [self](const std::shared_ptr<Zov::Data::Target::ModuleData>& changed) {
        if (self) self->OnUpdateModuleData(changed);
      });
  _onChange = callback;
  Zov::Data::Manager::Module::AddOnChangeCallback(ModuleId(), callback);
  // Shows the level straight away through the same path that later changes take.
  OnUpdateModuleData(module);
}

// Called by Set before a new module and by the page's close event. In the second case the listener
// is removed while it is being called. Calling it again finds nothing left to remove.
void UiContentPageEventReciever::Clear() {
  if (_onClose) {
    if (Engine::Ref<UiContentPage> page = ContentPage()) page->OnCloseEvent.RemoveListener(*_onClose);
    _onClose.reset();
  }
  if (!_moduleData) return;
  if (_onChange) {
    auto callback = std::static_pointer_cast<const Zov::Data::OnChange<Zov::Data::Target::ModuleData>>(_onChange);
    Zov::Data::Manager::Module::RemoveOnChangeCallback(ModuleId(), callback);
    _onChange.reset();
  }
  // Comes last, since ModuleId reads this pointer and would give an empty id for the removal
  // above.
  _moduleData.reset();
}

// Passes on the level only; a changed name reaches the title with the shell's next refresh.
void UiContentPageEventReciever::OnUpdateModuleData(const std::shared_ptr<Zov::Data::Target::ModuleData>& module) {
  if (!module) return;
  if (Engine::Ref<UiContentPage> page = ContentPage()) page->Level(module->Level());
}

// ---- UiGuideContentsPage ----

bool UiGuideContentsPage::IsEnableBackAction() { return !_isWakedUp || PageHistory().Count() > 0; }

Engine::Ref<UiGuideContentsPage> UiGuideContentsPage::Open() { return Zov::UI_::OpenGuideContentsPage(); }

}  // namespace Zov::Scene::Ui
