// The guild building contribution screens.
#include "screens/guild/buildings/ui_guild_building_upgrade.h"

#include <algorithm>

#include "core/data/module_type.h"
#include "data/state/base/inventory_targets.h"
#include "data/store/categories/common.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_slider.h"
#include "ui/widgets/icons/ui_icon_profile.h"

namespace Zov::Scene::Ui::Content::Guild::GuildUpgrade {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Zov::Data::EResourceType;
using UpgradePage = UiGuildBuildingUpgrade;
using RecordPopup = UiPopupGuildBuildingContributeRecord;
using RecordLine = UiFrameGuildBuildingContributeRecordItem;

// The lambda runs while the program's static objects are initialized; the registrations are its
// side effect and the returned true merely gives the constant a value. Each string names a
// template field and is tied to the member that receives it. A reference added to one of these
// classes needs a line here, and also one in the copy constructor and in VisitReferences.
const bool kGuildUpgradeTypes = [] {
  Engine::TemplateTypes::Register<UpgradePage>(UpgradePage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("labelTitle", &UpgradePage::labelTitle)
      .Field("labelOwnedResourceAmount", &UpgradePage::labelOwnedResourceAmount)
      .Field("labelCanContributeTitle", &UpgradePage::labelCanContributeTitle)
      .Field("labelCanContributeValue", &UpgradePage::labelCanContributeValue)
      .Field("labelGuildOwnedResourceAmountTitle", &UpgradePage::labelGuildOwnedResourceAmountTitle)
      .Field("labelGuildOwnedResourceAmount", &UpgradePage::labelGuildOwnedResourceAmount)
      .Field("labelRecordButton", &UpgradePage::labelRecordButton)
      .Field("labelContributeLeftTime", &UpgradePage::labelContributeLeftTime)
      .Field("labelContributeButton", &UpgradePage::labelContributeButton)
      .Field("labelExpandLimitePrice", &UpgradePage::labelExpandLimitePrice)
      .Field("labelExpandLimiteButton", &UpgradePage::labelExpandLimiteButton)
      .Field("labelObtainedCanMedalAmountTitle", &UpgradePage::labelObtainedCanMedalAmountTitle)
      .Field("labelObtainedCanMedalAmountHave", &UpgradePage::labelObtainedCanMedalAmountHave)
      .Field("labelObtainedCanMedalAmountReceive", &UpgradePage::labelObtainedCanMedalAmountReceive)
      .Field("labelObtainedCanContributePointTitle", &UpgradePage::labelObtainedCanContributePointTitle)
      .Field("labelObtainedCanContributePointHave", &UpgradePage::labelObtainedCanContributePointHave)
      .Field("labelObtainedCanContributePointReceive", &UpgradePage::labelObtainedCanContributePointReceive)
      .Field("slider", &UpgradePage::slider)
      .Field("buttonRecord", &UpgradePage::buttonRecord)
      .Field("buttonContribute", &UpgradePage::buttonContribute)
      .Field("buttonExpandLimite", &UpgradePage::buttonExpandLimite);
  Engine::TemplateTypes::Register<RecordLine>(RecordLine::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("iconprofile", &RecordLine::iconprofile)
      .Field("labelNickname", &RecordLine::labelNickname)
      .Field("labelContributionPoint", &RecordLine::labelContributionPoint)
      .Field("labelContributionTime", &RecordLine::labelContributionTime);
  Engine::TemplateTypes::Register<RecordPopup>(RecordPopup::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("scrollviewitemRecord", &RecordPopup::scrollviewitemRecord)
      .Field("labelTitle", &RecordPopup::labelTitle)
      .Field("labelConfirmButton", &RecordPopup::labelConfirmButton)
      .Field("buttonClose", &RecordPopup::buttonClose)
      .Field("buttonConfirm", &RecordPopup::buttonConfirm)
      .Field("scrollviewRecord", &RecordPopup::scrollviewRecord);
  // The last two pages have no members of their own, so a name and a base are all that there is to
  // register.
  Engine::TemplateTypes::Register<UiGuildBuildingInformation>(UiGuildBuildingInformation::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  Engine::TemplateTypes::Register<UiPopupGuildBuildingUpgrade>(UiPopupGuildBuildingUpgrade::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>();
  return true;
}();

// The sliders' and labels' resource order.
constexpr EResourceType kUpgradeResources[] = {EResourceType::mineral, EResourceType::gas, EResourceType::metal,
                                               EResourceType::silver};

}  // namespace

// ---- contribution page ----

UpgradePage::UiGuildBuildingUpgrade(const UiGuildBuildingUpgrade& other)
    : UiPageForZov(other), labelTitle(other.labelTitle), labelOwnedResourceAmount(other.labelOwnedResourceAmount),
      labelCanContributeTitle(other.labelCanContributeTitle), labelCanContributeValue(other.labelCanContributeValue),
      labelGuildOwnedResourceAmountTitle(other.labelGuildOwnedResourceAmountTitle),
      labelGuildOwnedResourceAmount(other.labelGuildOwnedResourceAmount), labelRecordButton(other.labelRecordButton),
      labelContributeLeftTime(other.labelContributeLeftTime), labelContributeButton(other.labelContributeButton),
      labelExpandLimitePrice(other.labelExpandLimitePrice), labelExpandLimiteButton(other.labelExpandLimiteButton),
      labelObtainedCanMedalAmountTitle(other.labelObtainedCanMedalAmountTitle),
      labelObtainedCanMedalAmountHave(other.labelObtainedCanMedalAmountHave),
      labelObtainedCanMedalAmountReceive(other.labelObtainedCanMedalAmountReceive),
      labelObtainedCanContributePointTitle(other.labelObtainedCanContributePointTitle),
      labelObtainedCanContributePointHave(other.labelObtainedCanContributePointHave),
      labelObtainedCanContributePointReceive(other.labelObtainedCanContributePointReceive), slider(other.slider),
      buttonRecord(other.buttonRecord), buttonContribute(other.buttonContribute),
      buttonExpandLimite(other.buttonExpandLimite) {}

void UpgradePage::InitializePage() {
  UiPageForZov::InitializePage();
  // The base runs on every call, the rest once per instance. The copy constructor does not carry
  // _built over, so a copied page starts from false and binds its own handlers.
  if (_built) return;
  _built = true;
  // The same list serves twice below: it is handed to each slider's input and then walked to set
  // the click handlers.
  const std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttons{buttonRecord, buttonContribute,
                                                                          buttonExpandLimite};
  for (const auto& s : slider) {
    // The slider and its input are tested separately, because either may be absent from the
    // template.
    if (s && s->Input()) s->Input()->AddFocusButton(buttons);
  }
  // The feature's orders are not defined yet: the buttons take the tap and do nothing.
  for (const auto& button : buttons) X::SetClickEvent(button, [] {});
  X::SetText(labelTitle, "Title");
  X::SetText(labelCanContributeTitle, "Contributions left");
  X::SetText(labelCanContributeValue, "Contributions left");
  X::SetText(labelGuildOwnedResourceAmountTitle, "Guild resources");
  // The label list for the member's own resources is left out of these texts: OnResource writes
  // its numbers.
  for (const auto& label : labelGuildOwnedResourceAmount) X::SetText(label, "Guild resources");
  X::SetText(labelRecordButton, "Record");
  X::SetText(labelContributeLeftTime, "Time until the next contribution");
  X::SetText(labelContributeButton, "Contribute");
  X::SetText(labelExpandLimitePrice, "Limit price");
  X::SetText(labelExpandLimiteButton, "Lift the limit");
  X::SetText(labelObtainedCanMedalAmountTitle, "Medals");
  X::SetText(labelObtainedCanMedalAmountHave, "Medals on hand");
  X::SetText(labelObtainedCanMedalAmountReceive, "Medals to receive");
  X::SetText(labelObtainedCanContributePointTitle, "Contribution points");
  X::SetText(labelObtainedCanContributePointHave, "Contribution points on hand");
  X::SetText(labelObtainedCanContributePointReceive, "Contribution points to receive");
  // Set ahead of the OnResource call, which uses it as the upper bound of every slider.
  _canContributeAmountMax = kCanContributeAmountMax;
  // Fills the labels and ranges from resources that are already in the store, without waiting for
  // a change event. When there are none yet, the first event does it.
  if (auto resources = Zov::Data::Manager::Common::Resources()) OnResource(*resources);
  // Has to follow OnResource: it keeps the maximum just worked out there and moves the value to
  // zero, while OnResource would keep whatever value the slider came with. With 500 gas in store,
  // the gas slider ends up with the range 0 to 500 and stands at 0.
  for (const auto& s : slider) {
    if (s) s->SetMinMaxValue(0, s->max(), 0, true);
  }
  Engine::Ref<UpgradePage> self(this);
  // Later changes of the resources take the same path through OnResource. A null payload is
  // skipped, so the last figures stay on screen.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::Resources>(
      Engine::Ref<UiFrame>(this), [self](const auto& r) { if (self && r) self->OnResource(*r); },
      EventBind::WakeUpAndSleep);
}

// One index ties three lists together: the resource order, the amount labels and the sliders.
// Index 2, for example, reads metal and writes the third label and the third slider, so reordering
// one list means reordering the others. A template with fewer labels or sliders than resources
// just leaves the rest out, and further entries are not touched.
void UpgradePage::OnResource(const Zov::Data::Target::Resources& resources) {
  for (size_t i = 0; i < std::size(kUpgradeResources); ++i) {
    const int64_t owned = resources.GetNormal(kUpgradeResources[i]);
    if (i < labelOwnedResourceAmount.size()) X::SetKMB(labelOwnedResourceAmount[i], owned);
    if (i < slider.size() && slider[i]) {
      const auto& s = slider[i];
      // The range ends at the smaller of the limit and the amount owned: 12000 owned gives 0 to
      // 9999, 300 owned gives 0 to 300, and nothing owned gives 0 to 0. The current value is
      // passed back in, so that a resource change does not reset what the member has chosen. Both
      // arguments of std::min are int64_t, which it needs to deduce one type.
      s->SetMinMaxValue(0, std::min(_canContributeAmountMax, owned), s->value(), true);
    }
  }
}

// Hands the visitor every engine reference that the page holds, after those of the base. A
// reference member left out here would stay unknown to the visitor.
void UpgradePage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(labelTitle);
  // The loops go over addresses, so the visitor receives the members themselves and not copies.
  // The sliders have another element type and therefore need a loop of their own.
  for (auto* list : {&labelOwnedResourceAmount, &labelGuildOwnedResourceAmount}) {
    for (auto& label : *list) v(label);
  }
  for (auto* ref : {&labelCanContributeTitle, &labelCanContributeValue, &labelGuildOwnedResourceAmountTitle,
                    &labelRecordButton, &labelContributeLeftTime, &labelContributeButton, &labelExpandLimitePrice,
                    &labelExpandLimiteButton, &labelObtainedCanMedalAmountTitle, &labelObtainedCanMedalAmountHave,
                    &labelObtainedCanMedalAmountReceive, &labelObtainedCanContributePointTitle,
                    &labelObtainedCanContributePointHave, &labelObtainedCanContributePointReceive}) {
    v(*ref);
  }
  for (auto& s : slider) v(s);
  v(buttonRecord);
  v(buttonContribute);
  v(buttonExpandLimite);
}

// ---- record line ----

RecordLine::UiFrameGuildBuildingContributeRecordItem(const UiFrameGuildBuildingContributeRecordItem& other)
    : IScrollViewItem(other), iconprofile(other.iconprofile), labelNickname(other.labelNickname),
      labelContributionPoint(other.labelContributionPoint), labelContributionTime(other.labelContributionTime) {}

// The texts are set once as the line wakes and not per row, since the popup's update callback
// fills nothing in. Every row therefore reads the same.
void RecordLine::Awake() {
  IScrollViewItem::Awake();
  X::SetText(labelNickname, "Nickname");
  X::SetText(labelContributionPoint, "Contribution points");
  X::SetText(labelContributionTime, "Contribution time");
}

void RecordLine::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(iconprofile);
  v(labelNickname);
  v(labelContributionPoint);
  v(labelContributionTime);
}

// ---- record popup ----

RecordPopup::UiPopupGuildBuildingContributeRecord(const UiPopupGuildBuildingContributeRecord& other)
    : UiPageForZov(other), IScrollViewController(other), scrollviewitemRecord(other.scrollviewitemRecord),
      labelTitle(other.labelTitle), labelConfirmButton(other.labelConfirmButton), buttonClose(other.buttonClose),
      buttonConfirm(other.buttonConfirm), scrollviewRecord(other.scrollviewRecord) {}

// Initialize was given a bare pointer to this popup as the list's controller. It is taken back
// here, so a list that outlives the popup has no destroyed controller to call.
RecordPopup::~UiPopupGuildBuildingContributeRecord() {
  if (scrollviewRecord) scrollviewRecord->SetController(nullptr);
}

void RecordPopup::InitializePage() {
  UiPageForZov::InitializePage();
  // A second pass would bind the buttons again and throw the list back to its front.
  if (_built) return;
  _built = true;
  X::SetText(labelTitle, "Contribution record");
  X::SetText(labelConfirmButton, "Confirm");
  Engine::Ref<RecordPopup> self(this);
  X::SetClickEvent(buttonClose, [self] { if (self) self->Close(); });
  // Confirm does the same as close: there is nothing to send.
  X::SetClickEvent(buttonConfirm, [self] { if (self) self->Close(); });
  // The template row is itself an object in the scene, so it is hidden before the list is built;
  // otherwise it would show as a row of its own.
  if (scrollviewitemRecord) scrollviewitemRecord->sceneObject()->SetActive(false);
  if (scrollviewRecord) {
    // The controller has to be in place before the build, which asks it for the rows through
    // OnBuildScrollViewData.
    scrollviewRecord->Initialize(this);
    scrollviewRecord->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::Front);
  }
}

void RecordPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitemRecord) return;
  // The number of entries is the number of rows, and each entry names the row's template, so the
  // same reference is pushed 30 times. Without a template nothing is pushed and the list stays
  // empty.
  for (int32_t i = 0; i < kRecordRows; ++i) buildMeta.push_back(scrollviewitemRecord);
}

// Nothing depends on the row's index: RecordLine::Awake has already set the texts.
void RecordPopup::OnUpdateScrollViewInstance(int, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>&) {}

// The row template is visited like the other members, since the popup holds it for every later
// build.
void RecordPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(scrollviewitemRecord);
  v(labelTitle);
  v(labelConfirmButton);
  v(buttonClose);
  v(buttonConfirm);
  v(scrollviewRecord);
}

}  // namespace Zov::Scene::Ui::Content::Guild::GuildUpgrade
