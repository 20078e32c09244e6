// The nuclear module's convergence card, its ability lines and the catalyst tooltip.
#include "screens/base/module/nuclear/ui_frame_nuclear_information.h"

#include <memory>

#include "core/util/text/string_format.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/tables/manager_decl.h"
#include "data/tables/skill_tables.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_sprite.h"
#include "ui/kit/element_button.h"
#include "ui/kit/own_clones.h"
#include "ui/kit/x/xui_gray_scaler.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear {

namespace {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;
using Zov::Extension::ToLocalize;
using NuclearLine = UiFrameNuclearAbilitySlot;
using NuclearCard = UiFrameNuclearInformation;
using NuclearTip = Tooltip::UiNuclearToolTip;

// Runs once during static initialisation and describes the three frame types by name. Each string
// is the key a template binds by, so it has to stay in step with the template data even when the
// member is renamed.
const bool kNuclearInformationTypes = [] {
  Engine::TemplateTypes::Register<NuclearLine>(NuclearLine::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeAbilitySlot", &NuclearLine::uiframeAbilitySlot)
      .Field("labelAbilityName", &NuclearLine::labelAbilityName)
      .Field("labelAbilityValue", &NuclearLine::labelAbilityValue);
  Engine::TemplateTypes::Register<NuclearCard>(NuclearCard::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframeNuclearItem", &NuclearCard::uiframeNuclearItem)
      .Field("spriteIconNuclear", &NuclearCard::spriteIconNuclear)
      .Field("labelNuclearName", &NuclearCard::labelNuclearName)
      .Field("labelTitle", &NuclearCard::labelTitle)
      .Field("widgetAbilities", &NuclearCard::widgetAbilities)
      .Field("uiframeAbilityItem", &NuclearCard::uiframeAbilityItem)
      .Field("gridAbilities", &NuclearCard::gridAbilities)
      .Field("buttonFavoritesOff", &NuclearCard::buttonFavoritesOff)
      .Field("buttonChange", &NuclearCard::buttonChange)
      .Field("buttonUnequip", &NuclearCard::buttonUnequip)
      .Field("spriteFavoritesOffButton", &NuclearCard::spriteFavoritesOffButton)
      .Field("spriteFavoritesOffInactiveButton", &NuclearCard::spriteFavoritesOffInactiveButton)
      .Field("spriteChangeButton", &NuclearCard::spriteChangeButton)
      .Field("spriteChangeInactiveButton", &NuclearCard::spriteChangeInactiveButton)
      .Field("spriteUnequipButton", &NuclearCard::spriteUnequipButton)
      .Field("spriteUnequipInactiveButton", &NuclearCard::spriteUnequipInactiveButton);
  Engine::TemplateTypes::Register<NuclearTip>(NuclearTip::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &NuclearTip::widgetRoot)
      .Field("labelTitle", &NuclearTip::labelTitle)
      .Field("widgetSlot", &NuclearTip::widgetSlot)
      .Field("spriteCatalystsIcon", &NuclearTip::spriteCatalystsIcon);
  return true;
}();

// Switches the component's whole scene object on or off, not just the component, and skips an
// empty reference so callers need no check of their own.
template <class C>
void NuclearShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// The module's convergence of that key; none without the module or the key.
std::shared_ptr<T::nuclearData::Convergence> NuclearConvergence(std::shared_ptr<T::nuclearData>* module,
                                                                int32_t key) {
  auto nuclear = Zov::Data::Manager::Module::GetUnique<T::nuclearData>();
  // The module is handed back before the lookup, so a caller that asks for it gets it even when
  // the key has no convergence. Passing null means the caller does not want it.
  if (module) *module = nuclear;
  return nuclear ? nuclear->GetConvergence(key) : nullptr;
}

// A value in general number form: 5, 2.5, 0.75.
std::string NuclearNumber(float value) { return Zov::Text::Format("{0}", value); }

}  // namespace

// ---- ability line ----

NuclearLine::UiFrameNuclearAbilitySlot(const UiFrameNuclearAbilitySlot& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeAbilitySlot(other.uiframeAbilitySlot),
      labelAbilityName(other.labelAbilityName), labelAbilityValue(other.labelAbilityValue) {}

// Fills one line from a buff row and returns the line for chaining. A VALUE of 2.5 with DESC2_ 0
// gives the text "2.5"; with a non-zero DESC2_ its localized text follows the number directly,
// with no space added between them.
Engine::Ref<NuclearLine> NuclearLine::Set(const Zov::Table::skill_buffspTableItem* row) {
  const bool shown = row != nullptr;
  // The label components are switched, not the line's scene object. With a null row the old texts
  // stay in the hidden labels until the next row overwrites them.
  if (labelAbilityName) labelAbilityName->enabled(shown);
  if (labelAbilityValue) labelAbilityValue->enabled(shown);
  if (row) {
    X::SetText(labelAbilityName, ToLocalize(row->DESC1_));
    X::SetText(labelAbilityValue, NuclearNumber(row->VALUE) + (row->DESC2_ != 0 ? ToLocalize(row->DESC2_) : std::string()));
  }
  return Engine::Ref<NuclearLine>(this);
}

void NuclearLine::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeAbilitySlot);
  v(labelAbilityName);
  v(labelAbilityValue);
}

// ---- convergence card ----

NuclearCard::UiFrameNuclearInformation(const UiFrameNuclearInformation& other)
    : UiFrame(other), IUiFrameHandler(other), uiframeNuclearItem(other.uiframeNuclearItem),
      spriteIconNuclear(other.spriteIconNuclear), labelNuclearName(other.labelNuclearName),
      labelTitle(other.labelTitle), widgetAbilities(other.widgetAbilities),
      uiframeAbilityItem(other.uiframeAbilityItem), gridAbilities(other.gridAbilities),
      buttonFavoritesOff(other.buttonFavoritesOff), buttonChange(other.buttonChange),
      buttonUnequip(other.buttonUnequip), spriteFavoritesOffButton(other.spriteFavoritesOffButton),
      spriteFavoritesOffInactiveButton(other.spriteFavoritesOffInactiveButton),
      spriteChangeButton(other.spriteChangeButton), spriteChangeInactiveButton(other.spriteChangeInactiveButton),
      spriteUnequipButton(other.spriteUnequipButton), spriteUnequipInactiveButton(other.spriteUnequipInactiveButton) {}

// Wires the three buttons once. The handlers are fixed here, but the key and the owner's actions
// are read at the moment of the click, so a card reused for another convergence reports the one it
// shows now.
void NuclearCard::Awake() {
  UiFrame::Awake();
  X::SetLocalized(labelTitle, 100480);
  // The handlers hold this reference and test it on each click before touching the card.
  Engine::Ref<NuclearCard> self(this);
  const auto change = [self] {
    // A key of -1 means the card shows no convergence, and an empty action means the owner has set
    // none; in both cases the click does nothing.
    if (self && self->_convergenceKey != -1 && self->_onClickChangeButton) self->_onClickChangeButton(self->_convergenceKey);
  };
  X::AddClickEvent(buttonFavoritesOff, [self] {
    if (self && self->_convergenceKey != -1 && self->_onClickFavoriteOffButton)
      self->_onClickFavoriteOffButton(self->_convergenceKey);
  });
  // Unequip has no action of its own: the owner's change action decides from
  // the convergence's state whether it activates or releases.
  X::AddClickEvent(buttonChange, change);
  X::AddClickEvent(buttonUnequip, change);
}

// Moves the visible lines into the pool so that Set can reuse them instead of cloning new ones.
// Lines A, B, C enter the pool in that order, and as Set takes from the back, C is handed out
// first next time.
void NuclearCard::AllPush() {
  while (!_visibleEffectItems.empty()) {
    // The reference is copied before the erase, which would otherwise remove the entry still being
    // worked on.
    auto line = _visibleEffectItems.front();
    _visibleEffectItems.erase(_visibleEffectItems.begin());
    // An empty reference has already left the visible list and is not pooled, so the pool never
    // receives one here.
    if (!line) continue;
    // Counterpart of HandOutOwnClone in Set: a line is parked when it enters the pool and handed
    // out when it leaves it.
    DevKit_::UI_::ParkOwnClone(line);
    // Moves the line out of the grid, so the next Reposition deals with the lines in use.
    if (widgetAbilities) line->transform()->SetParent(widgetAbilities->transform(), false);
    _poolEffectItems.push_back(line);
  }
}

// Rebuilds the card for one convergence: old lines go back to the pool, then lines, buttons, icon
// and name are set from the new data. It can be called again and again on the same card.
Engine::Ref<NuclearCard> NuclearCard::Set(int32_t convergenceKey, bool isActiveVIP) {
  Engine::Ref<NuclearCard> self(this);
  // Must come before the loop below, which both appends to the visible list and draws on the pool
  // this call refills.
  AllPush();
  // Stays -1 if the lookup fails, which also makes the click handlers from Awake do nothing.
  _convergenceKey = -1;
  // A pooled card given a convergence the module lacks shows nothing of the
  // one it showed before.
  X::SetText(labelNuclearName, std::string());
  if (spriteIconNuclear) spriteIconNuclear->spriteName.clear();
  auto convergence = NuclearConvergence(nullptr, convergenceKey);
  if (!convergence) return self;
  _convergenceKey = convergenceKey;
  for (const int32_t key : convergence->BuffSpTableItemKeys()) {
    const auto* row = Zov::Table::Manager::skill_buffsp.GetItem(key);
    // A key without a table row gets no line, so the card can show fewer lines than the
    // convergence has keys.
    if (!row) continue;
    Engine::Ref<NuclearLine> line;
    // Pooled lines are used up before the template is cloned. With two lines in the pool and three
    // rows to show, two are reused and one is instantiated.
    if (!_poolEffectItems.empty()) {
      line = _poolEffectItems.back();
      _poolEffectItems.pop_back();
    } else if (uiframeAbilityItem) {
      line = Engine::Instantiate(uiframeAbilityItem->sceneObject())->GetComponent<NuclearLine>();
    }
    // Reached with an empty line when the pool is empty and there is no template, or when the
    // clone lacks the component.
    if (!line) continue;
    // Recorded as visible so that the next AllPush can take it back.
    _visibleEffectItems.push_back(line);
    if (gridAbilities) line->transform()->SetParent(gridAbilities->transform(), false);
    // The line may carry a placement from its earlier use or from the template, so position,
    // rotation and scale are set to neutral before the grid arranges it.
    line->transform()->localPosition(Engine::Vector3{0, 0, 0});
    line->transform()->localRotation(Engine::Quaternion::identity());
    line->transform()->localScale(Engine::Vector3{1, 1, 1});
    DevKit_::UI_::HandOutOwnClone(line);
    line->Set(row);

  }
  // Runs once after the loop, when the lines are all under the grid, rather than once per line.
  if (gridAbilities) gridAbilities->Reposition();
  // An activated convergence offers unequip and hides change; in any other state it is the other
  // way round. Both buttons run the same action.
  const bool active = convergence->State == T::nuclearData::ConvergenceState::Activation;
  NuclearShow(buttonChange, !active);
  NuclearShow(buttonUnequip, active);
  NuclearShow(buttonFavoritesOff, true);
  // The VIP state only changes the look: the owner's actions check it.
  for (const auto& [on, off] : {std::pair{spriteFavoritesOffButton, spriteFavoritesOffInactiveButton},
                                std::pair{spriteChangeButton, spriteChangeInactiveButton},
                                std::pair{spriteUnequipButton, spriteUnequipInactiveButton}}) {
    // Of each pair one sprite is shown and the other hidden, so a button never has both looks at
    // once.
    NuclearShow(on, isActiveVIP);
    NuclearShow(off, !isActiveVIP);
  }
  // Without a table row the name and icon stay cleared as above, while the key, lines and buttons
  // remain set.
  if (const auto* row = convergence->TableItem()) {
    X::SetIconSkill(spriteIconNuclear, row->ICON_());
    X::SetText(labelNuclearName, row->NAME_());
  }
  return self;
}

// Replaces the earlier action. It can be set before or after Set, since the handler looks it up at
// the click; an empty function turns the button's effect off.
Engine::Ref<NuclearCard> NuclearCard::SetOnClickFavoriteOffButton(std::function<void(int32_t)> action) {
  _onClickFavoriteOffButton = std::move(action);
  return Engine::Ref<NuclearCard>(this);
}

// This one action serves both the change and the unequip button and receives the key of the shown
// convergence.
Engine::Ref<NuclearCard> NuclearCard::SetOnClickChangeButton(std::function<void(int32_t)> action) {
  _onClickChangeButton = std::move(action);
  return Engine::Ref<NuclearCard>(this);
}

void NuclearCard::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframeNuclearItem);
  v(spriteIconNuclear);
  v(labelNuclearName);
  v(labelTitle);
  v(widgetAbilities);
  v(uiframeAbilityItem);
  v(gridAbilities);
  // The list holds pointers, so the visitor is given the members themselves and not copies of the
  // references.
  for (auto* b : {&buttonFavoritesOff, &buttonChange, &buttonUnequip}) v(*b);
  for (auto* s : {&spriteFavoritesOffButton, &spriteFavoritesOffInactiveButton, &spriteChangeButton,
                  &spriteChangeInactiveButton, &spriteUnequipButton, &spriteUnequipInactiveButton})
    v(*s);
  // Both lists are reported, because a pooled line is held by this card alone once it has left the
  // visible list.
  for (auto& line : _visibleEffectItems) v(line);
  for (auto& line : _poolEffectItems) v(line);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear

namespace Zov::Scene::Ui::Content::Module::Nuclear::Tooltip {

namespace X = Zov::Scene::Ui::Extension;
namespace T = Zov::Data::Target;

// The gray scalers and the target are not copied: Awake collects the scalers from the copy's own
// slots, and the copy needs its own SetTarget call.
UiNuclearToolTip::UiNuclearToolTip(const UiNuclearToolTip& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), labelTitle(other.labelTitle), widgetSlot(other.widgetSlot),
      spriteCatalystsIcon(other.spriteCatalystsIcon) {}

void UiNuclearToolTip::Awake() {
  UiFrame::Awake();
  // Keeps a repeated Awake from appending a second set of entries.
  _grayScalers.clear();
  // A missing slot still adds an empty entry, so index i in _grayScalers belongs to index i in
  // widgetSlot. Set relies on this pairing.
  for (const auto& slot : widgetSlot)
    _grayScalers.push_back(slot ? slot->sceneObject()->GetComponent<XUIGrayScaler>() : Engine::Ref<XUIGrayScaler>());
  X::SetLocalized(labelTitle, 100931);
}

Engine::Ref<UiNuclearToolTip> UiNuclearToolTip::SetTarget(const Engine::Ref<Engine::Transform>& target) {
  _target = target;
  FollowTarget();
  return Engine::Ref<UiNuclearToolTip>(this);
}

// Copies the target's position onto the root. Without a target or a root the tooltip keeps its
// place.
void UiNuclearToolTip::FollowTarget() {
  if (_target && widgetRoot) widgetRoot->transform()->position(_target->position());
}

void UiNuclearToolTip::Update() {
  UiFrame::Update();
  FollowTarget();
}

void UiNuclearToolTip::OnDisable() {
  // A re-opened tooltip stays where it is until it is given a target again.
  _target.Reset();
  UiFrame::OnDisable();
}

// Fills the slots with the catalysts of one convergence and returns the tooltip for chaining. The
// graying needs the scalers gathered in Awake; before that only the icons change.
Engine::Ref<UiNuclearToolTip> UiNuclearToolTip::Set(int32_t convergenceKey) {
  Engine::Ref<UiNuclearToolTip> self(this);
  auto nuclear = Zov::Data::Manager::Module::GetUnique<T::nuclearData>();
  auto convergence = nuclear ? nuclear->GetConvergence(convergenceKey) : nullptr;
  if (!convergence) return self;
  const auto& catalysts = convergence->MaterialCatalysts();
  // Walks the slots, not the catalysts. With three slots and two catalysts, slots 0 and 1 are
  // painted and slot 2 is emptied; catalysts beyond the last slot are not shown.
  for (size_t i = 0; i < widgetSlot.size(); ++i) {
    // The icon and scaler lists may be shorter than the slot list, so a missing entry becomes an
    // empty reference that the steps below skip.
    const auto icon = i < spriteCatalystsIcon.size() ? spriteCatalystsIcon[i] : Engine::Ref<Widgets::Sprite>();
    const auto gray = i < _grayScalers.size() ? _grayScalers[i] : Engine::Ref<XUIGrayScaler>();
    if (i < catalysts.size()) {
      if (icon) icon->enabled(true);
      X::SetIconItem(icon, catalysts[i]);
      // Gray marks a catalyst the module does not hold. The module pointer is valid here, since a
      // convergence was found through it.
      if (gray) gray->SetGrayScale(!nuclear->HasCatalysts(catalysts[i]));
    } else {
      // An unused slot also loses its gray, so nothing remains of a convergence with more
      // catalysts.
      if (icon) icon->enabled(false);
      if (gray) gray->SetGrayScale(false);
    }
  }
  return self;
}

void UiNuclearToolTip::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(labelTitle);
  for (auto& w : widgetSlot) v(w);
  for (auto& s : spriteCatalystsIcon) v(s);
  for (auto& g : _grayScalers) v(g);
  // The followed transform is reported along with the tooltip's own parts.
  v(_target);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Tooltip
