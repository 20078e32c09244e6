// The sector achievement mission clear popup and the missions' icon table.
#include "screens/rewards/ui_popup_sector_achievement_mission_clear.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/util/text/text_parser.h"
#include "core/x/x_json_parser.h"
#include "data/records/guidance_records.h"
#include "data/store/local/local_seams.h"
#include "data/tables/manager_decl.h"
#include "data/tables/mission_tables.h"
#include "data/tables/to_localize.h"
#include "display/effect/effect_frame.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Module::SectorAchievement {

namespace {

namespace X = Zov::Scene::Ui::Extension;
using Engine::TemplateTypes;
using Zov::Extension::ToLocalize;
using ClearPopup = UiPopupSectorAchievementMissionClear;
using ClearAnimation = Zov::Effect::EffectFrame::Frames::EffectAnimation;
// The shortcut node that the move button runs after closing the popup.
constexpr const char* kClearPageNode = "Zov.Shortcut.Node.OpenUiSectorAchievement";

// Runs during static initialization. The eight icon fields are registered through
// SectorAchievementIcons, the base that declares them, so SetSectorAchievementIcon can work on the
// popup directly.
const bool kMissionClearTypes = [] {
  TemplateTypes::Register<ClearPopup>(ClearPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("widgetIcon", &ClearPopup::widgetIcon)
      .Field("spriteIconPlanet", &SectorAchievementIcons::spriteIconPlanet)
      .Field("spriteIconNpc", &SectorAchievementIcons::spriteIconNpc)
      .Field("spriteIconPlanetResource", &SectorAchievementIcons::spriteIconPlanetResource)
      .Field("spriteIconEquipSet", &SectorAchievementIcons::spriteIconEquipSet)
      .Field("spriteIconNucleus", &SectorAchievementIcons::spriteIconNucleus)
      .Field("spriteIconRoycloud", &SectorAchievementIcons::spriteIconRoycloud)
      .Field("spriteIconCaptain", &SectorAchievementIcons::spriteIconCaptain)
      .Field("spriteIconGuildBuilding", &SectorAchievementIcons::spriteIconGuildBuilding)
      .Field("labelComplete", &ClearPopup::labelComplete)
      .Field("labelMissionName", &ClearPopup::labelMissionName)
      .Field("labelDescription", &ClearPopup::labelDescription)
      .Field("labelMoveButton", &ClearPopup::labelMoveButton)
      .Field("labelConfirmButton", &ClearPopup::labelConfirmButton)
      .Field("gridButtons", &ClearPopup::gridButtons)
      .Field("buttonMove", &ClearPopup::buttonMove)
      .Field("buttonConfirm", &ClearPopup::buttonConfirm);
  Engine::Messages::Register<ClearPopup, std::string>("SetQueueContent", &ClearPopup::SetQueueContent);
  return true;
}();

template <class C>
void ClearShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Succeeds only if the whole text is one int32, so "15" passes while "15x" and an empty id fail.
// On false the caller must not use value.
bool ClearParseInt(const std::string& text, int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

}  // namespace

// Shows the one sprite that fits the row's ICON_TYPE, hides the other seven and then sets the
// picture. A null row counts as type 0, which matches no sprite and hides them all.
void SetSectorAchievementIcon(const SectorAchievementIcons& icons,
                              const Zov::Table::mission_sector_achievementTableItem* row, bool bigCommander) {
  const int32_t type = row ? row->ICON_TYPE : 0;
  const Engine::Ref<Widgets::Sprite>* sprites[] = {
      &icons.spriteIconPlanet,  &icons.spriteIconNpc,      &icons.spriteIconPlanetResource, &icons.spriteIconEquipSet,
      &icons.spriteIconNucleus, &icons.spriteIconRoycloud, &icons.spriteIconCaptain,        &icons.spriteIconGuildBuilding};
  // The array order is the type number minus one: type 3 shows index 2, the planet resource
  // sprite. Reordering the array would show the wrong sprite for the switch below.
  for (int32_t i = 0; i < 8; ++i) ClearShow(*sprites[i], type == i + 1);
  if (!row) return;
  // Only type 2 names its sprites with a prefix: an ICON of "5" becomes "icon_commander_5". The
  // other types use the column as it is.
  const std::string name = type == 2 ? "icon_commander_" + row->ICON : row->ICON;
  switch (type) {
    case 1: X::SetIconModuleSprite(icons.spriteIconPlanet, name); break;
    case 2:
      if (bigCommander) {
        ExtensionUISprite::SetIconCommanderBigBySpriteName(icons.spriteIconNpc, name);
      } else {
        ExtensionUISprite::SetIconCommanderBySpriteName(icons.spriteIconNpc, name);
      }
      break;
    case 3:
      if (icons.spriteIconPlanetResource) icons.spriteIconPlanetResource->spriteName = name;
      break;
    case 4: X::SetIconItem(icons.spriteIconEquipSet, name); break;
    case 5: X::SetIconItem(icons.spriteIconNucleus, name); break;
    case 7: X::SetIconCaptain(icons.spriteIconCaptain, name); break;
    case 8: X::SetIconModuleSprite(icons.spriteIconGuildBuilding, name); break;
    // Type 6 arrives here: its sprite has been shown above and keeps the picture it already has.
    default: break;
  }
}

ClearPopup::UiPopupSectorAchievementMissionClear(const UiPopupSectorAchievementMissionClear& other)
    : PopupContent(other), SectorAchievementIcons(other), widgetIcon(other.widgetIcon),
      labelComplete(other.labelComplete), labelMissionName(other.labelMissionName),
      labelDescription(other.labelDescription), labelMoveButton(other.labelMoveButton),
      labelConfirmButton(other.labelConfirmButton), gridButtons(other.gridButtons), buttonMove(other.buttonMove),
      buttonConfirm(other.buttonConfirm) {}

// The animation is looked up once and kept, since the click handlers, MoveNextMission and OnClose
// all depend on it.
void ClearPopup::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  _effectAnimation = sceneObject()->GetComponentInChildren<ClearAnimation>(true);
  X::SetLocalized(labelConfirmButton, 101656);
  X::SetLocalized(labelMoveButton, 106575);
  X::SetLocalized(labelDescription, 106574);
  X::SetLocalized(labelComplete, 106112);
  Engine::Ref<ClearPopup> self(this);
  X::SetClickEvent(buttonConfirm, [self] {
    // Clicks during the appear animation are ignored, so a quick double click cannot skip a notice
    // that has not been seen.
    if (self && self->isCompleteAppearAnimation()) self->MoveNextMission();
  });
  X::SetClickEvent(buttonMove, [self] {
    if (!self || !self->isCompleteAppearAnimation()) return;
    // Closes through CloseThis, which also lifts the block on Back, before the shortcut runs.
    self->CloseThis();
    ZOV_CALL_SEAM(Zov::Data::Local::LocalSeamsOf().RunShortcutNode, std::string(kClearPageNode), false, nullptr);
  });
}

void ClearPopup::OnOpen() {
  PopupContent::OnOpen();
  // CloseThis leaves the flag true, so it has to be reset for each opening or Back would work at
  // once.
  _isAbleClose = false;
}

void ClearPopup::OnClose() {
  // Stops an animation still running and drops the notices, so neither carries over to the next
  // opening.
  if (_effectAnimation) _effectAnimation->Kill();
  _popupInformations.clear();
  PopupContent::OnClose();
}

bool ClearPopup::Back() {
  // Returns without reaching the base, so the back action leaves the popup open; the player goes
  // through the notices with the buttons.
  if (!_isAbleClose) return true;
  return PopupContent::Back();
}

// The flag is set before Close so that a Back call made on the way out is no longer held up.
void ClearPopup::CloseThis() {
  _isAbleClose = true;
  Close();
}

// False while the appear state plays and also when no animation was found, so the buttons need
// that child component to respond.
bool ClearPopup::isCompleteAppearAnimation() const {
  return _effectAnimation && _effectAnimation->IsCurrentStateName(kStateShown);
}

// Accepts two forms, told apart by the first character: a JSON array of full notices, or a plain
// list of mission ids. Both end in SetData; empty content gives no notices, and the popup closes.
void ClearPopup::SetQueueContent(std::string content) {
  std::vector<Zov::Data::Target::SectorAchievementPopupInformation> chosen;
  if (!content.empty() && content.front() == '[') {
    // The queue's notices, whole: by the time the popup opens the store no
    // longer holds them.
    std::vector<Zov::Data::Source::Packet::SectorAchievementPopupData> records;
    Zov::X::XJsonParser::ToObject(records, content);
    for (const auto& record : records) chosen.emplace_back().Set(record);
  } else {
    // Bare mission ids, comma-separated: notices without parameters.
    size_t start = 0;
    // The min turns "not found" into the end of the text, so the last id is cut like the others.
    // "12,15" gives "12" from 0 to 2 and "15" from 3 to 5; start then becomes 6, past the size of
    // 5, and the loop ends.
    while (!content.empty() && start <= content.size()) {
      const size_t end = std::min(content.find(',', start), content.size());
      chosen.emplace_back().MissionId = content.substr(start, end - start);
      start = end + 1;
    }
  }
  SetData(chosen);
}

// Starts again from the first notice and shows it at once.
ClearPopup& ClearPopup::SetData(const std::vector<Zov::Data::Target::SectorAchievementPopupInformation>& informations) {
  _currentIndex = 0;
  _popupInformations = informations;
  MoveNextMission();
  return *this;
}

// Shows the notice at _currentIndex and then advances the index, so between calls it points at the
// next one. Called past the last notice, or with none at all, it closes the popup.
void ClearPopup::MoveNextMission() {
  if (_currentIndex >= _popupInformations.size()) {
    CloseThis();
    return;
  }
  // The move button appears with the last notice only: of three, indices 0 and 1 hide it, and
  // index 2 shows it because 2 + 1 equals 3.
  ClearShow(buttonMove, _currentIndex + 1 == _popupInformations.size());
  // The grid is laid out again because the move button may just have appeared or gone.
  if (gridButtons) gridButtons->Reposition();
  const auto& notice = _popupInformations[_currentIndex];
  int32_t key = 0;
  // An id that is no number and an id without a table row both give null; the notice then still
  // plays, with an empty name and no icon.
  const auto* row =
      ClearParseInt(notice.MissionId, key) ? Zov::Table::Manager::mission_sector_achievement.GetItem(key) : nullptr;
  if (row) {
    X::SetText(labelMissionName,
               Zov::Utility::TextParser::TextParser::ParseParam(ToLocalize(row->DESC4_), notice.MessageParam, false).Text);
    ClearShow(widgetIcon, true);
    SetSectorAchievementIcon(*this, row, false);
  } else {
    X::SetText(labelMissionName, std::string());
    ClearShow(widgetIcon, false);
  }
  if (_effectAnimation) {
    // The previous run is ended first so that each notice starts from the appear state, which
    // blocks the buttons again until it has finished.
    _effectAnimation->Kill();
    auto data = std::make_shared<ClearAnimation::PlayData>();
    data->_startStateName = kStateAppear;
    _effectAnimation->SetPlayData(data);
    _effectAnimation->Play();
  }
  ++_currentIndex;
}

// The animation is passed on as well, although it is found by InitializePage and is not a template
// field.
void ClearPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  for (auto* sprite : {&spriteIconPlanet, &spriteIconNpc, &spriteIconPlanetResource, &spriteIconEquipSet,
                       &spriteIconNucleus, &spriteIconRoycloud, &spriteIconCaptain, &spriteIconGuildBuilding}) {
    v(*sprite);
  }
  v(widgetIcon);
  for (auto* label : {&labelComplete, &labelMissionName, &labelDescription, &labelMoveButton, &labelConfirmButton}) {
    v(*label);
  }
  v(gridButtons);
  v(buttonMove);
  v(buttonConfirm);
  v(_effectAnimation);
}

}  // namespace Zov::Scene::Ui::Content::Module::SectorAchievement
