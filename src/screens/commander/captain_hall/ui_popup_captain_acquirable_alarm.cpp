/*
 * Walks the player through a list of captain keys, one drawn at a time, and sends a share request
 * for a single captain. SetHeroListKeys stores the list and draws its first entry; the close
 * button then calls MoveNextHero, which hands back the previous illustration, draws the next
 * captain and closes the popup once the list is used up. Illustrations are taken from UiModel and
 * have to be returned through ReleaseIlust, which both a step and OnClose call. The share popup
 * works from one key: a tap builds the request, closes the popup and leaves the toast to the
 * answer.
 */
#include "screens/commander/captain_hall/ui_popup_captain_acquirable_alarm.h"

#include "core/util/text/string_format.h"
#include "data/tables/captain_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/messenger/messenger_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/texture_widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/ui_sound_event.h"
#include "ui/widgets/world/ui_model.h"
#include "ui/widgets/world/ui_model_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup {

namespace {

using Alarm = UiPopupCaptainAcquirableAlarm;
using CaptainShare = UiPopupCaptainShare;
using Zov::Extension::ToLocalize;
namespace AlarmText = Zov::Scene::Ui::Extension;

// Runs once during static initialization. The field names are plain strings, so renaming a member
// does not rename what is registered. Run-time state such as the key list, the index and the
// illustration in use is left out.
const bool kAlarmTypes = [] {
  Engine::TemplateTypes::Register<Alarm>(Alarm::FullName)
      .Inherits<PopupContent>()
      .Field("labelTitle", &Alarm::labelTitle)
      .Field("buttonClose", &Alarm::buttonClose)
      .Field("textureIlust", &Alarm::textureIlust)
      .Field("labelName", &Alarm::labelName)
      .Field("spriteGrade", &Alarm::spriteGrade)
      .Field("spriteKind", &Alarm::spriteKind)
      .Field("labelKind", &Alarm::labelKind)
      .Field("labelInformation", &Alarm::labelInformation)
      .Field("buttonMoveCaptainList", &Alarm::buttonMoveCaptainList)
      .Field("labelMoveCaptainList", &Alarm::labelMoveCaptainList)
      .Field("soundOpen", &Alarm::soundOpen)
      .Field("_ilustOrthCameraOrthographicSize", &Alarm::_ilustOrthCameraOrthographicSize);
  Engine::TemplateTypes::Register<CaptainShare>(CaptainShare::FullName)
      .Inherits<PopupContent>()
      .Field("buttonClose", &CaptainShare::buttonClose)
      .Field("buttonShareAll", &CaptainShare::buttonShareAll)
      .Field("labelShareAll", &CaptainShare::labelShareAll)
      .Field("buttonShareGuild", &CaptainShare::buttonShareGuild)
      .Field("labelShareGuild", &CaptainShare::labelShareGuild)
      .Field("labelName", &CaptainShare::labelName)
      .Field("labelDescription", &CaptainShare::labelDescription);
  return true;
}();

// An empty reference is skipped, so callers need no null test of their own.
template <class W>
void ShowAlarmPart(const Engine::Ref<W>& widget, bool show) {
  if (widget) widget->sceneObject()->SetActive(show);
}

}  // namespace

// ---- the alarm ----

Alarm::UiPopupCaptainAcquirableAlarm(const UiPopupCaptainAcquirableAlarm& other)
    : PopupContent(other),
      labelTitle(other.labelTitle),
      buttonClose(other.buttonClose),
      textureIlust(other.textureIlust),
      labelName(other.labelName),
      spriteGrade(other.spriteGrade),
      spriteKind(other.spriteKind),
      labelKind(other.labelKind),
      labelInformation(other.labelInformation),
      buttonMoveCaptainList(other.buttonMoveCaptainList),
      labelMoveCaptainList(other.labelMoveCaptainList),
      soundOpen(other.soundOpen),
      _ilustOrthCameraOrthographicSize(other._ilustOrthCameraOrthographicSize) {}

// The illustration stage is visited too, although it is no template field: it is taken while the
// popup runs.
void Alarm::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(labelTitle), v(buttonClose), v(textureIlust), v(labelName), v(spriteGrade), v(spriteKind), v(labelKind),
      v(labelInformation), v(buttonMoveCaptainList), v(labelMoveCaptainList), v(soundOpen), v(_heroIlustModel);
}

void Alarm::InitializePage() {
  PopupContent::InitializePage();
  (void)kAlarmTypes;
  AlarmText::SetLocalized(labelTitle, kTextTitle);
  AlarmText::SetLocalized(labelMoveCaptainList, kTextMove);
  // The handlers hold this reference instead of a bare pointer and test it at each tap, before the
  // popup is touched.
  Engine::Ref<Alarm> self(this);
  AlarmText::SetClickEvent(buttonClose, [self] {
    if (self) self->MoveNextHero();
  });
  AlarmText::SetClickEvent(buttonMoveCaptainList, [self] {
    if (!self) return;
    // Taken first: closing forgets the action.
    auto onClick = self->_onClickMoveCaptainListPage;
    self->CloseThis();
    if (onClick) onClick();
  });
}

// Each opening starts locked: Back() is swallowed until CloseThis() raises the flag.
void Alarm::OnOpen() {
  PopupContent::OnOpen();
  _isAbleClose = false;
}

// The popup's own state goes before the base class closes: the action with whatever its closure
// holds, the sound, and the illustration still on view. When the list has run out, MoveNextHero
// has already returned the illustration and ReleaseIlust finds nothing to do.
void Alarm::OnClose() {
  _onClickMoveCaptainListPage = nullptr;
  if (soundOpen) soundOpen->enabled(false);
  ReleaseIlust();
  PopupContent::OnClose();
}

bool Alarm::Back() {
  // The announcement swallows the back action until the player has seen it.
  if (!_isAbleClose) return true;
  return PopupContent::Back();
}

// Starts at index 0 whatever an earlier list left behind. An empty list has nothing to draw and
// closes the popup right here.
Alarm& Alarm::SetHeroListKeys(const std::vector<std::string>& heroListKeys) {
  _heroListKeys = heroListKeys;
  _currentIndex = 0;
  MoveNextHero();
  return *this;
}

Alarm& Alarm::SetOnClickMoveCaptainListPage(std::function<void()> onClick) {
  _onClickMoveCaptainListPage = std::move(onClick);
  return *this;
}

// The flag goes up before Close(), so a back action that arrives from then on reaches
// PopupContent.
void Alarm::CloseThis() {
  _isAbleClose = true;
  Close();
}

// Hands a stage back once: the reference is emptied after the release, so a second call returns at
// the first line.
void Alarm::ReleaseIlust() {
  if (!_heroIlustModel) return;
  UiModel::ReleaseTexture(_heroIlustModel.As<UIModelItem>());
  _heroIlustModel = {};
}

// Draws the captain at _currentIndex, then advances. With two keys, SetHeroListKeys draws index 0
// and leaves 1, the first tap draws index 1 and leaves 2, and the second tap finds 2 >= 2 and
// closes.
void Alarm::MoveNextHero() {
  ReleaseIlust();
  if (soundOpen) soundOpen->enabled(false);
  if (_currentIndex < 0 || static_cast<size_t>(_currentIndex) >= _heroListKeys.size()) {
    CloseThis();
    return;
  }
  // Off above and on again here, so the sound component is enabled anew for each captain instead
  // of simply staying on.
  if (soundOpen) soundOpen->enabled(true);
  // For three keys only index 2 gives 2 + 1 == 3, so the list button stays hidden for the first
  // two captains.
  const bool last = static_cast<size_t>(_currentIndex) + 1 == _heroListKeys.size();
  ShowAlarmPart(buttonMoveCaptainList, last);
  // A key that names no row still takes its turn: name and kind text are empty, the grade icon
  // falls back to 1 and the kind icon to 0, and the next tap moves on.
  const auto* row = Table::Manager::hero_list.GetItem(_heroListKeys[static_cast<size_t>(_currentIndex)]);
  const std::string name = row ? ToLocalize(row->NAME_) : std::string();
  AlarmText::SetText(labelName, name);
  if (spriteGrade) AlarmText::SetIconCaptainGradeBig(spriteGrade, row ? row->GRADE : 1);
  if (spriteKind) AlarmText::SetIconCaptainKind(spriteKind, row ? row->KIND : 0);
  AlarmText::SetText(labelKind, row ? AlarmText::ToHeroKindText(row->KIND) : std::string());
  AlarmText::SetText(labelInformation, Zov::Text::Format(ToLocalize(kTextInformation), name));
  // No icon, no illustration: an empty name is not asked for.
  const std::string icon = row ? row->ICON : std::string();
  // The last captain's illustration does not stay on one that has none.
  if (textureIlust) textureIlust->mainTexture(nullptr);
  // A stage obtained here has to be given back, so the branches below either keep it for
  // ReleaseIlust or release it.
  auto stage = icon.empty() ? Engine::Ref<UIModelItem>() : UiModel::GetCaptainTexture(icon);
  if (auto model = stage.As<UIModelItemILust>()) {
    _heroIlustModel = model;
    if (textureIlust) textureIlust->mainTexture(model->TargetTexture());
    model->SetCameraOrthographicSize(_ilustOrthCameraOrthographicSize);
  } else if (stage) {
    // A stage of another kind is not shown; its use is handed back at once.
    UiModel::ReleaseTexture(stage);
  }
  ++_currentIndex;
}

// ---- sharing ----

void CaptainShare::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose), v(buttonShareAll), v(labelShareAll), v(buttonShareGuild), v(labelShareGuild), v(labelName),
      v(labelDescription);
}

void CaptainShare::InitializePage() {
  PopupContent::InitializePage();
  (void)kAlarmTypes;
  AlarmText::SetLocalized(labelShareAll, kTextShareAll);
  AlarmText::SetLocalized(labelShareGuild, kTextShareGuild);
  AlarmText::SetLocalized(labelName, kTextName);
  AlarmText::SetLocalized(labelDescription, kTextDescription);
  Engine::Ref<CaptainShare> self(this);
  AlarmText::SetClickEvent(buttonClose, [self] {
    if (self) self->Close();
  });
  AlarmText::SetClickEvent(buttonShareAll, [self] {
    if (self) self->Share(0);
  });
  AlarmText::SetClickEvent(buttonShareGuild, [self] {
    if (self) self->Share(1);
  });
}

// Stores the key without sending; it is read when a share button is tapped, so it has to be set
// before then.
CaptainShare& CaptainShare::SetContent(const std::string& heroListKeyToShare) {
  heroListKey = heroListKeyToShare;
  return *this;
}

// The buttons pass 0 for everybody and 1 for the guild. The request takes the key before Close(),
// and the answer's handler captures nothing of this popup.
void CaptainShare::Share(int32_t guild) {
  using Call = Net::Web::Protocol::ShareCaptain;
  // The popup goes at once; the toast is told whatever is open by the answer.
  Zov::Scene::Ui::SendThen(Zov::Scene::Ui::OpeningBeneath(*this), std::make_shared<Call>(heroListKey, guild),
                           [](Call& call, const Vantel::Framework::UI::Opening&) {
                             // A failed call shows no toast from here.
                             if (call.IsSuccess()) Zov::UI::ShowToastMessage(ToLocalize(kTextShared));
                           });
  Close();
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower::Popup
