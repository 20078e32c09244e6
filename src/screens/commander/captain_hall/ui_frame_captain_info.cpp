/*
 * Shows one captain in a frame and answers its buttons. SetInformation keeps the captain record
 * and writes every visible part from it, taking one of two layouts: level, experience and stars
 * for an acquired captain, or a recruit block for the others. The click handlers wired in Awake
 * read the same kept record, so they act on the captain last shown and do nothing while there is
 * none. From there control leaves the frame: a server call before the rename popup, a popup found
 * by class name for star-up and recruiting, a shortcut to the missions, or the experience item
 * page.
 */
#include "screens/commander/captain_hall/ui_frame_captain_info.h"

#include <string>

#include "core/ui/ui_seam.h"
#include "core/util/text/string_format.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/commander/common_targets.h"
#include "data/state/commander/hero.h"
#include "data/store/categories/common.h"
#include "data/store/local/local_seams.h"
#include "data/tables/captain_tables.h"
#include "data/tables/item_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "net/protocol/hero/hero_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/button.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/commander/captain_hall/ui_captain_exp_item_list.h"
#include "screens/commander/captain_hall/ui_popup_captain_change_name.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_progress_bar.h"
#include "ui/widgets/icons/ui_icon_reddot.h"
#include "ui/widgets/item_info/ui_popup_shortcut_acquire.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Module::MotherTower {

namespace {

using InfoFrame = UiFrameCaptainInfo;
using Zov::Extension::ToLocalize;
namespace FrameText = Zov::Scene::Ui::Extension;

// The field's own name becomes its registered name through #name, so renaming a member also
// changes the name it is registered under.
#define ZOV_INFO_FRAME_FIELD(name) .Field(#name, &InfoFrame::name)
const bool kCaptainInfoFrameTypes = [] {
  Engine::TemplateTypes::Register<InfoFrame>(InfoFrame::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>() ZOV_INFO_FRAME_FIELD(labelKind) ZOV_INFO_FRAME_FIELD(labelName)
          ZOV_INFO_FRAME_FIELD(labelLevel) ZOV_INFO_FRAME_FIELD(labelMaxLevel) ZOV_INFO_FRAME_FIELD(labelExpTitle)
              ZOV_INFO_FRAME_FIELD(labelCurExp) ZOV_INFO_FRAME_FIELD(labelMaxExp) ZOV_INFO_FRAME_FIELD(spriteKind)
                  ZOV_INFO_FRAME_FIELD(spriteGradeBig) ZOV_INFO_FRAME_FIELD(buttonRename)
                      ZOV_INFO_FRAME_FIELD(widgetAcquire) ZOV_INFO_FRAME_FIELD(buttonAcquire)
                          ZOV_INFO_FRAME_FIELD(labelAcquire) ZOV_INFO_FRAME_FIELD(widgetNew)
                              ZOV_INFO_FRAME_FIELD(labelNew) ZOV_INFO_FRAME_FIELD(labelAcquireDescription)
                                  ZOV_INFO_FRAME_FIELD(widgetExp) ZOV_INFO_FRAME_FIELD(buttonExpItem)
                                      ZOV_INFO_FRAME_FIELD(progressbarExp) ZOV_INFO_FRAME_FIELD(widgetStarUp)
                                          ZOV_INFO_FRAME_FIELD(buttonStarUp) ZOV_INFO_FRAME_FIELD(reddotStarUp)
                                              ZOV_INFO_FRAME_FIELD(spriteStars);
  return true;
}();
#undef ZOV_INFO_FRAME_FIELD

// A null reference is skipped, so a frame may lack a part without its callers testing for it.
template <class W>
void InfoFrameShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// The cap depends on the star, not on the captain. Without a hero list it is 0, and the label then
// shows level 0.
int32_t InfoFrameMaxLevel(int32_t star) {
  auto heroes = Data::Manager::Common::HeroList();
  return heroes ? heroes->GetHeroMaxLevel(star) : 0;
}

// A captain without a base row gives an empty key rather than a null pointer access.
std::string InfoFrameListKey(const Data::Target::DataHero::Hero& hero) {
  const auto* row = hero.BaseItem();
  return row ? row->LIST_KEY : std::string();
}

// A popup or page of the hall this build may not hold: the facade names a
// missing class in one error line.
void InfoFrameOpenStarUp(const std::string& listKey) {
  // The popup class is known here only by name, so its content is handed over as a message instead
  // of a typed call. An unknown class leaves popup null and nothing is sent.
  auto type = UI_::FrameClassByName(InfoFrame::kStarUpPopup);
  auto popup = type ? UI_::OpenPopUp(*type, false, true) : Engine::Ref<Vantel::Framework::UI::UiFrame>();
  if (popup) {
    Engine::Messages::Send(popup->sceneObject(), "SetContent", listKey, Engine::SendMessageOptions::DontRequireReceiver);
  }
}

}  // namespace

InfoFrame::UiFrameCaptainInfo() = default;
// The widget references are copied but _hero is not, so a copy starts with no captain and its
// buttons do nothing until SetInformation is called on it.
InfoFrame::UiFrameCaptainInfo(const UiFrameCaptainInfo& other)
    : UiFrame(other),
      labelKind(other.labelKind),
      labelName(other.labelName),
      labelLevel(other.labelLevel),
      labelMaxLevel(other.labelMaxLevel),
      labelExpTitle(other.labelExpTitle),
      labelCurExp(other.labelCurExp),
      labelMaxExp(other.labelMaxExp),
      spriteKind(other.spriteKind),
      spriteGradeBig(other.spriteGradeBig),
      buttonRename(other.buttonRename),
      widgetAcquire(other.widgetAcquire),
      buttonAcquire(other.buttonAcquire),
      labelAcquire(other.labelAcquire),
      widgetNew(other.widgetNew),
      labelNew(other.labelNew),
      labelAcquireDescription(other.labelAcquireDescription),
      widgetExp(other.widgetExp),
      buttonExpItem(other.buttonExpItem),
      progressbarExp(other.progressbarExp),
      widgetStarUp(other.widgetStarUp),
      buttonStarUp(other.buttonStarUp),
      reddotStarUp(other.reddotStarUp),
      spriteStars(other.spriteStars) {}
InfoFrame::~UiFrameCaptainInfo() { (void)kCaptainInfoFrameTypes; }

// A new Engine::Ref member has to be added here, in the field registration and in the copy
// constructor. _hero is a std::shared_ptr and is not visited.
void InfoFrame::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelKind), v(labelName), v(labelLevel), v(labelMaxLevel), v(labelExpTitle), v(labelCurExp), v(labelMaxExp);
  v(spriteKind), v(spriteGradeBig), v(buttonRename), v(widgetAcquire), v(buttonAcquire), v(labelAcquire);
  v(widgetNew), v(labelNew), v(labelAcquireDescription), v(widgetExp), v(buttonExpItem), v(progressbarExp);
  v(widgetStarUp), v(buttonStarUp), v(reddotStarUp);
  for (auto& s : spriteStars) v(s);
}

// Wires the buttons once. The handlers look at _hero when pressed, so showing another captain
// needs no new wiring.
void InfoFrame::Awake() {
  UiFrame::Awake();
  FrameText::SetText(labelNew, "N");
  Engine::Ref<InfoFrame> self(this);
  // Takes a button and a member function, so the four handlers share one null check on the frame.
  auto bind = [self](const Engine::Ref<Widgets::Button>& button, void (InfoFrame::*action)()) {
    FrameText::SetClickEvent(button, [self, action] {
      if (self) ((*self.Get()).*action)();
    });
  };
  bind(buttonRename, &InfoFrame::OnClickRename);
  bind(buttonStarUp, &InfoFrame::OnClickStarUp);
  bind(buttonAcquire, &InfoFrame::OnClickAcquire);
  bind(buttonExpItem, &InfoFrame::OnClickExpItem);
}

// Can be called again for the same or another captain: both branches set the three block widgets,
// so nothing of the previous layout stays visible. A null captain clears the record and leaves the
// texts as they are.
void InfoFrame::SetInformation(const std::shared_ptr<Data::Target::DataHero::Hero>& hero) {
  _hero = hero;
  if (!hero) return;
  // Only an acquired captain can be renamed.
  InfoFrameShow(buttonRename, hero->IsAccquired());
  // A custom name is typed by the player.
  FrameText::SetText(labelName, Widgets::EscapeMarkup(hero->NickOrDefaultName()));
  FrameText::SetText(labelLevel, FrameText::ToLevel(hero->Level()));
  // The cap is that of the present star, so it may rise after a star-up while the level stays the
  // same.
  FrameText::SetText(labelMaxLevel, FrameText::ToLevel(InfoFrameMaxLevel(hero->Star())));
  // A missing list row falls back to kind 0 and grade 0 for the text and both icons.
  const auto* row = hero->ListItem();
  FrameText::SetText(labelKind, FrameText::ToHeroKindText(row ? row->KIND : 0));
  FrameText::SetIconCaptainKind(spriteKind, row ? row->KIND : 0);
  FrameText::SetIconCaptainGradeBig(spriteGradeBig, row ? row->GRADE : 0);
  if (hero->IsAccquired()) {
    InfoFrameShow(widgetStarUp, true);
    InfoFrameShow(widgetExp, true);
    InfoFrameShow(widgetAcquire, false);
    const auto* base = hero->BaseItem();
    const int32_t stars = base ? base->STAR : 0;
    // Sprites below the star count are lit and the rest are turned off: with STAR 3 and five
    // sprites, indexes 0, 1 and 2 are enabled, 3 and 4 disabled. A star count above the number of
    // sprites lights them all.
    for (size_t i = 0; i < spriteStars.size(); ++i) {
      if (spriteStars[i]) spriteStars[i]->enabled(static_cast<int32_t>(i) < stars);
    }
    if (reddotStarUp) reddotStarUp->Set(hero->IsUpgradable() ? UiReddot::State::Dot : UiReddot::State::None, 0);
    InfoFrameShow(buttonStarUp, !hero->IsMaxStar());
    // The button stays at the level cap while a star can still be gained; a press then shows the
    // level cap message from OnClickExpItem. It goes away once both level and star are at their
    // maximum.
    InfoFrameShow(buttonExpItem, !(hero->IsMaxLevel() && hero->IsMaxStar()));
    FrameText::SetText(labelCurExp, FrameText::ToNumberWithComma(hero->CurExp()));
    // The slash belongs to the second label, so 1500 of 2000 is split into "1,500" and "/ 2,000".
    FrameText::SetText(labelMaxExp, "/ " + FrameText::ToNumberWithComma(hero->MaxExp()));
    if (progressbarExp) progressbarExp->SetMinMax(0, hero->MaxExp()).SetValue(hero->CurExp());
    return;
  }
  // Not acquired splits in two: open captains can be recruited now, locked ones show the condition
  // that opens them. OnClickAcquire makes the same split.
  const bool open = hero->IsOpen();
  FrameText::SetLocalized(labelAcquire, open ? kTextAcquire : kTextLocked);
  FrameText::SetText(labelAcquireDescription,
                     open ? ToLocalize(kTextAcquireDescription) : hero->OpenConditionDescription());
  InfoFrameShow(widgetStarUp, false);
  InfoFrameShow(widgetExp, false);
  InfoFrameShow(widgetAcquire, true);
  // The mark uses the same test as the star-up red dot of an acquired captain.
  InfoFrameShow(widgetNew, hero->IsUpgradable());
}

// The popup opens only after the server has told how often the name was changed, as it needs that
// count along with the captain key.
void InfoFrame::OnClickRename() {
  if (!_hero) return;
  const auto* base = _hero->BaseItem();
  const std::string heroKey = base ? base->KEY : std::string();
  using Call = Net::Web::Protocol::HeroGetChangeNameCount;
  // heroKey is captured by value, so the popup is for the captain shown at the press even if the
  // frame has moved to another one before the answer arrives. An answer without data opens
  // nothing.
  Zov::Scene::Ui::SendFor(*this, std::make_shared<Call>(), nullptr, Call::OnComplete([heroKey](Call& call) {
                            if (!call.Receive) return;
                            if (auto popup = UI_::OpenPopUp<Popup::UiPopupCaptainChangeName>(false, true)) {
                              popup->SetContent(heroKey, call.Receive->change_count);
                            }
                          }),
                          nullptr, LockType::Delayed);
}

void InfoFrame::OnClickStarUp() {
  if (!_hero) return;
  // The star cap is tested before the level, so a captain at its last star is never told to level
  // up for a next star.
  if (_hero->IsMaxStar()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextMaxStar));
    return;
  }
  // The message names the level needed and the star it leads to: at star 2 it takes the level cap
  // of star 2 and the number 3.
  if (!_hero->IsMaxLevel()) {
    Zov::UI::ShowToastMessage(
        Zov::Text::Format(ToLocalize(kTextNeedMaxLevel), InfoFrameMaxLevel(_hero->Star()), _hero->Star() + 1));
    return;
  }
  InfoFrameOpenStarUp(InfoFrameListKey(*_hero));
}

void InfoFrame::OnClickAcquire() {
  if (!_hero) return;
  // A locked captain leads to the missions, with the ARCHIVE value of its row passed as text, or
  // "0" without a row. An open one uses the same popup as star-up.
  if (!_hero->IsOpen()) {
    const auto* row = _hero->ListItem();
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kNodeAchievementMissions),
                  std::to_string(row ? row->ARCHIVE : 0));
    return;
  }
  InfoFrameOpenStarUp(InfoFrameListKey(*_hero));
}

void InfoFrame::OnClickExpItem() {
  if (!_hero) return;
  // The checks run from what blocks the captain itself to what the player lacks, and the first
  // that applies ends the press with one message or popup.
  if (_hero->IsMaxLevel()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextMaxLevel));
    return;
  }
  if (_hero->IsDeparted()) {
    Zov::UI::ShowToastMessage(ToLocalize(kTextDeparted));
    return;
  }
  // A missing inventory counts as holding no item of the code, so the player is shown where to get
  // one. The popup gets the first item row with that code, or key 0 if there is none.
  auto inventory = Data::Manager::Common::Inventory();
  if (!inventory || !inventory->HasItemByCode(kHeroExpCode)) {
    const auto* first = Zov::Table::Manager::item_base.GetItemCodeFirst(kHeroExpCode);
    if (auto popup = UI_::OpenPopUp<Content::Popup::UiPopupShortcutAcquire>()) popup->SetContent(first ? first->KEY : 0);
    return;
  }
  // The localized text is passed while opening the page; the captain follows as a list key, so the
  // page does not receive this frame's record.
  if (auto page = UI_::OpenContent<UiCaptainExpItemList>(ToLocalize(kTextExpItems))) {
    page->SetContent(InfoFrameListKey(*_hero));
  }
}

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
