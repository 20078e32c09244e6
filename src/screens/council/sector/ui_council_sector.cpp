// The sector settings page: name, flag and planet resource bonus.
#include "screens/council/sector/ui_council_sector.h"

#include <memory>
#include <string>
#include <vector>

#include "core/number/number.h"
#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/scene/extension.h"
#include "core/util/text/string_format.h"
#include "core/x/x_date_time.h"
#include "data/records/council_records.h"
#include "data/records/record_context.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/rx/disposable.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/field/countryflag/ui_country_flag_change.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/element_input.h"
#include "ui/kit/element_toggle.h"
#include "ui/kit/element_toggle_group.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace SectorX = Zov::Scene::Ui::Extension;
namespace SectorW = Zov::Net::Web::Protocol;
using SectorPage = UiCouncilSector;

constexpr int32_t kSectorTextName = 101280;
constexpr int32_t kSectorTextNameDesc = 101297;
constexpr int32_t kSectorTextApply = 101673;
constexpr int32_t kSectorTextFlag = 101389;
constexpr int32_t kSectorTextFlagChange = 101404;
constexpr int32_t kSectorTextPlanet = 100512;
constexpr int32_t kSectorTextPlanetDesc = 100907;
constexpr int32_t kSectorTextRemain = 101410;
constexpr int32_t kSectorTextDefaultName = 101595;
constexpr int32_t kSectorTextRenamed = 101386;
constexpr int32_t kSectorTextFlagChanged = 101429;

// The bonus kinds in toggle order, with their captions.
struct SectorBuff {
  const char* type;
  int32_t text;
};
// The index ties this table to PlanetToggles() and to the label list in InitializePage, so the
// three must keep one order. Index 2, for example, is togglePlanet3, labelGasPlanet and "gas";
// reordering one list alone would send a kind other than the one captioned.
constexpr SectorBuff kSectorBuffs[] = {{"mineral", 100254}, {"metal", 100255}, {"gas", 100256}, {"silver", 100287}};

template <class T>
void ShowSectorPart(const Engine::Ref<T>& part, bool shown) {
  if (part) part->sceneObject()->SetActive(shown);
}

void OnSectorClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) SectorX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

// Grey is a look only on this page: the button keeps its collider and its action.
void SectorGrey(const Engine::Ref<DevKit_::Button_::ElementButton>& button, bool grey) {
  // A click on a grey button therefore still reaches its handler, and the handlers must cope with
  // an empty name or no chosen kind.
  DevKit_::Button_::SetGreyLookOnly(button, grey);
}

// May be null, as when there is no council store; callers test the result before reading it.
std::shared_ptr<Zov::Data::Source::Packet::CouncilInfo> SectorCouncil(int64_t serverId) {
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  return councils ? councils->Get(serverId) : nullptr;
}

// Registers the page during static initialisation through a lambda that runs once; InitializePage
// mentions the constant so that it counts as used. A new widget field needs an entry here, in the
// copy constructor and in VisitReferences.
const bool kSectorTypes = [] {
  Engine::TemplateTypes::Register<SectorPage>(SectorPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiscrollview", &SectorPage::uiscrollview)
      .Field("togglegroupSector", &SectorPage::togglegroupSector)
      .Field("toggleSectorName", &SectorPage::toggleSectorName)
      .Field("labelSectorName", &SectorPage::labelSectorName)
      .Field("labelSectorNameDesc", &SectorPage::labelSectorNameDesc)
      .Field("input", &SectorPage::input)
      .Field("buttonSectorNameApply", &SectorPage::buttonSectorNameApply)
      .Field("labelSectorNameApply", &SectorPage::labelSectorNameApply)
      .Field("toggleSectorFlag", &SectorPage::toggleSectorFlag)
      .Field("labelSectorFlag", &SectorPage::labelSectorFlag)
      .Field("spriteIconFlag", &SectorPage::spriteIconFlag)
      .Field("buttonSectorFlagChange", &SectorPage::buttonSectorFlagChange)
      .Field("labelSectorFlagChange", &SectorPage::labelSectorFlagChange)
      .Field("toggleSectorPlanet", &SectorPage::toggleSectorPlanet)
      .Field("labelSectorPlanet", &SectorPage::labelSectorPlanet)
      .Field("labelSectorPlanetDesc", &SectorPage::labelSectorPlanetDesc)
      .Field("togglegroupPlanet", &SectorPage::togglegroupPlanet)
      .Field("togglePlanet", &SectorPage::togglePlanet)
      .Field("labelMineralPlenet", &SectorPage::labelMineralPlenet)
      .Field("togglePlanet2", &SectorPage::togglePlanet2)
      .Field("labelMetalPlenet", &SectorPage::labelMetalPlenet)
      .Field("togglePlanet3", &SectorPage::togglePlanet3)
      .Field("labelGasPlanet", &SectorPage::labelGasPlanet)
      .Field("togglePlanet4", &SectorPage::togglePlanet4)
      .Field("labelSilverPlanet", &SectorPage::labelSilverPlanet)
      .Field("labelRemainTime", &SectorPage::labelRemainTime)
      .Field("labelRemainTimeValue", &SectorPage::labelRemainTimeValue)
      .Field("buttonSectorPlanetApply", &SectorPage::buttonSectorPlanetApply)
      .Field("labelSectorPlanetApply", &SectorPage::labelSectorPlanetApply);
  return true;
}();

}  // namespace

// Copies the registered widget references and nothing of this page's running state: a copy starts
// unbuilt, with id -1 and no timer. Sharing the timer would let one page's close dispose the
// other's countdown, and a copied _built would keep the copy from binding its own handlers.
SectorPage::UiCouncilSector(const UiCouncilSector& other)
    : UiPageForZov(other), ICouncilScreen(other), uiscrollview(other.uiscrollview),
      togglegroupSector(other.togglegroupSector), toggleSectorName(other.toggleSectorName),
      labelSectorName(other.labelSectorName), labelSectorNameDesc(other.labelSectorNameDesc), input(other.input),
      buttonSectorNameApply(other.buttonSectorNameApply), labelSectorNameApply(other.labelSectorNameApply),
      toggleSectorFlag(other.toggleSectorFlag), labelSectorFlag(other.labelSectorFlag),
      spriteIconFlag(other.spriteIconFlag), buttonSectorFlagChange(other.buttonSectorFlagChange),
      labelSectorFlagChange(other.labelSectorFlagChange), toggleSectorPlanet(other.toggleSectorPlanet),
      labelSectorPlanet(other.labelSectorPlanet), labelSectorPlanetDesc(other.labelSectorPlanetDesc),
      togglegroupPlanet(other.togglegroupPlanet), togglePlanet(other.togglePlanet),
      labelMineralPlenet(other.labelMineralPlenet), togglePlanet2(other.togglePlanet2),
      labelMetalPlenet(other.labelMetalPlenet), togglePlanet3(other.togglePlanet3),
      labelGasPlanet(other.labelGasPlanet), togglePlanet4(other.togglePlanet4),
      labelSilverPlanet(other.labelSilverPlanet), labelRemainTime(other.labelRemainTime),
      labelRemainTimeValue(other.labelRemainTimeValue), buttonSectorPlanetApply(other.buttonSectorPlanetApply),
      labelSectorPlanetApply(other.labelSectorPlanetApply) {}

// Covers a page destroyed without OnClose; after a close this finds the timer already gone.
SectorPage::~UiCouncilSector() { StopBuffTimer(); }

// Must follow the order of kSectorBuffs. An entry may be null, and users of the list test for
// that.
std::vector<Engine::Ref<DevKit_::Toggle_::ElementToggle>> SectorPage::PlanetToggles() const {
  return {togglePlanet, togglePlanet2, togglePlanet3, togglePlanet4};
}

void SectorPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kSectorTypes;
  // AddListener adds to what is there, so a second pass would run the input handlers twice per
  // event.
  if (_built) return;
  _built = true;
  SectorX::SetLocalized(labelSectorName, kSectorTextName);
  SectorX::SetLocalized(labelSectorNameDesc, kSectorTextNameDesc);
  SectorX::SetLocalized(labelSectorNameApply, kSectorTextApply);
  SectorX::SetLocalized(labelSectorFlag, kSectorTextFlag);
  SectorX::SetLocalized(labelSectorFlagChange, kSectorTextFlagChange);
  SectorX::SetLocalized(labelSectorPlanet, kSectorTextPlanet);
  SectorX::SetLocalized(labelSectorPlanetDesc, kSectorTextPlanetDesc);
  // Pointers to the label lists, in the order of kSectorBuffs, so that the loop copies no vector;
  // its bound of 4 must match both arrays.
  const Labels* buffLabels[] = {&labelMineralPlenet, &labelMetalPlenet, &labelGasPlanet, &labelSilverPlanet};
  for (size_t i = 0; i < 4; ++i) SectorX::SetLocalized(*buffLabels[i], kSectorBuffs[i].text);
  SectorX::SetLocalized(labelRemainTime, kSectorTextRemain);
  SectorX::SetLocalized(labelSectorPlanetApply, kSectorTextApply);

  Engine::Ref<SectorPage> self(this);
  if (togglegroupSector) {
    // The table sits on the same object as the toggle group; it is kept so that folding a section
    // can lay the sections out again.
    _uiTable = togglegroupSector->GetComponent<Widgets::Table>();
    togglegroupSector->SetOnToggleChange([self](int index, bool on) {
      if (self) self->Togglegroup_onToggleChange(index, on);
    });
  }
  OnSectorClick(buttonSectorNameApply, [self] {
    if (self) self->OnClickNameApply();
  });
  OnSectorClick(buttonSectorFlagChange, [self] {
    if (self) self->OnClickFlagChange();
  });
  OnSectorClick(buttonSectorPlanetApply, [self] {
    if (self) self->OnClickPlanetApply();
  });
  if (input) {
    input->OnSubmit.AddListener([self] {
      if (self) self->Input_OnSubmit();
    });
    input->OnChange.AddListener([self] {
      if (self) self->Input_OnChange();
    });
  }
  if (togglegroupPlanet) {
    togglegroupPlanet->SetOnToggleChangeToTrue([self](int index) {
      if (self) self->TogglegroupPlanet_onToggleChangeToTrue(index);
    });
  }
  // A reported council change leads to Refresh, which does not use the record passed but reads the
  // store by the page's id. The flag and bonus requests redraw nothing themselves, so the page
  // relies on this path to show their effect.
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const std::shared_ptr<Zov::Data::Target::CouncilInfo>& target) {
        if (self) self->OnChangeCouncil(target);
      },
      EventBind::OpenAndClose);
}

void SectorPage::OnClose() {
  StopBuffTimer();
  UiPageForZov::OnClose();
}

void SectorPage::StopBuffTimer() {
  // The subscription goes first, so that no tick can reach the label while the timer is being
  // disposed. Both pointers may be null before the first countdown, and a repeated call finds
  // nothing left to stop.
  if (_cancelableResourceBuff) _cancelableResourceBuff->Clear();
  if (_resourceBuffTimer) _resourceBuffTimer->Dispose();
  _resourceBuffTimer.reset();
}

// Gives the stored name unescaped, or an empty string without a record. Input_OnChange needs it
// raw to compare with typed text; places that show it escape it first.
std::string SectorPage::CurrentName() const {
  auto council = SectorCouncil(_serverId);
  return council ? council->server_name : std::string();
}

void SectorPage::SetNameGrey(bool grey) {
  _nameGrey = grey;
  SectorGrey(buttonSectorNameApply, grey);
}

void SectorPage::SetPlanetGrey(bool grey) {
  _planetGrey = grey;
  SectorGrey(buttonSectorPlanetApply, grey);
}

void SectorPage::SetContent() {
  // The id comes first because CurrentName and Refresh look the record up by it. An id outside 32
  // bits is held at the nearest limit, so 3000000000 would become 2147483647 instead of wrapping.
  _serverId = Zov::Number::ClampTo<int32_t>(Zov::Data::Source::Packet::RecordContext::MyServerId());
  // The name is what a consul typed: shown as text.
  if (input) input->DefaultText(Zov::Text::Format("{0}#{1}", Widgets::EscapeMarkup(CurrentName()), _serverId));
  Engine::Ref<SectorPage> self(this);
  // Waits a frame before resetting the scroll position, so the sections opened below can be laid
  // out first. The page may be gone by then, hence the test.
  Rx::TimerFrame(1).Subscribe([self](const int64_t&) {
    if (self && self->uiscrollview) self->uiscrollview->ResetPosition();
  });
  if (togglegroupSector) togglegroupSector->SelectAll(true);
  Refresh();
}

void SectorPage::Togglegroup_onToggleChange(int, bool) {
  // Folding a section changes its height, so the table has to be laid out again, whichever toggle
  // changed.
  if (_uiTable) _uiTable->Reposition();
}

void SectorPage::TogglegroupPlanet_onToggleChangeToTrue(int) { SetPlanetGrey(false); }

void SectorPage::OnChangeCouncil(const std::shared_ptr<Zov::Data::Target::CouncilInfo>&) { Refresh(); }

void SectorPage::Input_OnChange() {
  if (!input) return;
  const std::string typed = input->Value();
  const std::string current = CurrentName();
  // An empty current name must be kept out of the search: find of an empty string succeeds at 0
  // and would count as a match for whatever was typed.
  if (typed.empty() || (!current.empty() && typed.find(current) != std::string::npos) ||
      (current.empty() && typed.empty())) {
    SetNameGrey(true);
    return;
  }
  // Without a "#", find gives npos and substr returns the whole text; "Nova#1" gives "Nova".
  const std::string first = typed.substr(0, typed.find('#'));
  if (first.empty()) {
    // Text such as "#12" has no name before the sign, so the default text is put back and the
    // field emptied, without a further change event.
    input->DefaultText(Zov::Text::Format("{0}#{1}", Widgets::EscapeMarkup(current), _serverId));
    input->SetValue(std::string(), false);
  } else {
    // Whatever followed a "#" is replaced by the sector's id; the nested
    // change finds the value as it is and stops there.
    const std::string shown = Zov::Text::Format("{0}#{1}", first, _serverId);
    // With id 12, typing "Nova" sets "Nova#12" and calls this method again; that time shown equals
    // typed and the recursion ends. Without the comparison it would not end.
    if (shown != typed) input->SetValue(shown, true);
  }
  SetNameGrey(false);
}

void SectorPage::Input_OnSubmit() {
  if (!input || !input->Value().empty()) return;
  // Passing true reports the change, so Input_OnChange then decides on the grey look.
  input->SetValue(Zov::Text::Format("{0}#{1}", Zov::Extension::ToLocalize(kSectorTextDefaultName), _serverId), true);
}

void SectorPage::OnClickNameApply() {
  if (!input) return;
  // The default name goes in without "#" and id, since the step below keeps just the part before
  // "#" in either case.
  if (input->Value().empty()) input->SetValue(Zov::Extension::ToLocalize(kSectorTextDefaultName), false);
  const std::string value = input->Value();
  // The request carries the bare name: "Nova#12" is sent as "Nova".
  const std::string name = value.substr(0, value.find('#'));
  Engine::Ref<SectorPage> self(this);
  Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(*this),
      std::make_shared<SectorW::CouncilChangeServerName>(_serverId, name),
      [](SectorW::CouncilChangeServerName& call, const Vantel::Framework::UI::Opening&) {
        if (call.IsSuccess() && call.Receive) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kSectorTextRenamed));
      },
      [self](SectorW::CouncilChangeServerName& call) {
        // Receive is read below, so a success without a body is turned away too.
        if (!call.IsSuccess() || !call.Receive) return;
        auto council = SectorCouncil(self->_serverId);
        const int64_t id = council ? council->server_id : self->_serverId;
        if (auto shell = self->sceneObject()->GetComponentInParent<UiContentPage>()) {
          // Works on a copy of the current contents, so the shell's other settings stay and only
          // the title differs.
          auto data = shell->Contents ? std::make_shared<UiContentPage::ContentData>(*shell->Contents)
                                      : std::make_shared<UiContentPage::ContentData>();
          data->Title = Zov::Text::Format("{0}#{1}", Widgets::EscapeMarkup(call.Receive->server_name), id);
          shell->SetContent(data);
        }
        if (self->input) {
          self->input->DefaultText(Zov::Text::Format("{0}#{1}", Widgets::EscapeMarkup(self->CurrentName()),
                                                     self->_serverId));
          // Emptied without a change event, so the field falls back to the default text set just
          // above.
          self->input->SetValue(std::string(), false);
        }
      },
      nullptr, nullptr, LockType::Delayed);
}

void SectorPage::OnClickFlagChange() {
  using Zov::Scene::Ui::Content::CountryFlag::UiCountryFlagChange;
  auto picker = Zov::UI_::OpenContent<UiCountryFlagChange>(Zov::Extension::ToLocalize(kSectorTextFlag));
  if (!picker) return;
  auto council = SectorCouncil(_serverId);
  // Copied, so the chosen flag goes to the sector shown when the picker was opened, even if the
  // page is given another id meanwhile.
  const int32_t server = _serverId;
  picker->SetContent(council ? council->server_flag : std::string(), [server, owner = Engine::Ref<Engine::Component>(this)](const std::string& code) {
    Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
        std::make_shared<SectorW::CouncilChangeServerFlag>(server, code),
        [](SectorW::CouncilChangeServerFlag& call, const Vantel::Framework::UI::Opening&) {
          if (call.IsSuccess()) Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kSectorTextFlagChanged));
        });
  });
}

void SectorPage::OnClickPlanetApply() {
  // With no kind chosen the request carries none: the server answers.
  Net::Web::Manager::Send(std::make_shared<SectorW::CouncilResourceBuffEnable>(GetBuffSelectString(), -1),
                               nullptr, nullptr, nullptr, LockType::Delayed);
}

std::string SectorPage::GetBuffSelectString() const {
  const auto toggles = PlanetToggles();
  for (size_t i = 0; i < toggles.size(); ++i) {
    if (toggles[i] && toggles[i]->IsToggle()) return kSectorBuffs[i].type;
  }
  return std::string();
}

void SectorPage::Refresh() {
  auto council = SectorCouncil(_serverId);
  if (!council) return;
  SectorX::SetIconFlag(spriteIconFlag, council->server_flag);
  // Refresh can run many times while the page is open; without this stop the old subscription
  // would go on writing to the same label.
  StopBuffTimer();
  const auto toggles = PlanetToggles();
  const int64_t end = council->resource_buff_end_time;
  // An end time of 0 means no bonus and is tested first, so it is not converted to a date; an end
  // already past counts as not running.
  const bool running = end != 0 && !Zov::Extension::IsPassed(XDateTime::EpochToDateTime(end));
  if (!running) {
    for (const auto& toggle : toggles) {
      if (!toggle) continue;
      toggle->SetButtonEnable(true);
      toggle->SetToggle(false, false);
    }
    ShowSectorPart(labelRemainTime, false);
    ShowSectorPart(labelRemainTimeValue, false);
    SetPlanetGrey(true);
    return;
  }
  for (const auto& toggle : toggles) {
    if (!toggle) continue;
    // While a bonus runs, the kinds are locked and serve as a display; the running kind is lit at
    // the end.
    toggle->SetButtonEnable(false);
    toggle->SetToggle(false, false);
  }
  SetPlanetGrey(true);
  ShowSectorPart(labelRemainTime, true);
  ShowSectorPart(labelRemainTimeValue, true);
  SectorX::SetColorEnough(labelRemainTimeValue);
  // Whole seconds, to match end: 1000.7 becomes 1000, and with an end of 4600 the label starts at
  // 3600 seconds, one hour.
  const int64_t now = Zov::Number::TruncToInt64(Vantel::Utility::Timer::SynchronizedSecond());
  _resourceBuffTimer = Vantel::Utility::Timer::CreateFromSeconds(now, end, 0);
  _cancelableResourceBuff = std::make_shared<Rx::CompositeDisposable>();
  Engine::Ref<Widgets::Label> left = labelRemainTimeValue;
  SectorX::SetDHMSFromSeconds(left, static_cast<double>(end - now));
  _cancelableResourceBuff->Add(_resourceBuffTimer->ObservableOnEverySecond().Subscribe(
      [left](const Vantel::Utility::ITimerPtr& t) {
        SectorX::SetDHMSFromSeconds(left, t->RemainSeconds() > 0 ? t->RemainSeconds() : 0.0);
      }));
  // Started after the subscription, so no tick is missed.
  _resourceBuffTimer->Start();
  for (size_t i = 0; i < toggles.size(); ++i) {
    // A type missing from the table lights no toggle. Were this change reported, the handler for a
    // chosen kind would lift the grey set above.
    if (toggles[i] && council->resource_buff_type == kSectorBuffs[i].type) toggles[i]->SetToggle(true, false);
  }
}

void SectorPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiscrollview);
  v(togglegroupSector);
  for (auto* t : {&toggleSectorName, &toggleSectorFlag, &toggleSectorPlanet, &togglePlanet, &togglePlanet2,
                  &togglePlanet3, &togglePlanet4}) {
    v(*t);
  }
  for (auto* labels : {&labelSectorName, &labelSectorFlag, &labelSectorPlanet, &labelMineralPlenet, &labelMetalPlenet,
                       &labelGasPlanet, &labelSilverPlanet}) {
    for (auto& label : *labels) v(label);
  }
  for (auto* l : {&labelSectorNameDesc, &labelSectorNameApply, &labelSectorFlagChange, &labelSectorPlanetDesc,
                  &labelRemainTime, &labelRemainTimeValue, &labelSectorPlanetApply}) {
    v(*l);
  }
  v(input);
  v(buttonSectorNameApply);
  v(spriteIconFlag);
  v(buttonSectorFlagChange);
  v(togglegroupPlanet);
  v(buttonSectorPlanetApply);
  // Not a registered field, but a held reference all the same, so it is visited too.
  v(_uiTable);
}

}  // namespace Zov::Scene::Ui::Content::Council
