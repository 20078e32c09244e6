/*
 * Runs two lobby overlays: a mode that moves a mine by tapping a marker on another mine, and a
 * menu that picks the resource for a mine before its upgrade page opens. In the move mode, one
 * marker is laid over each mine module, module data changes refresh the markers while the mode is
 * open, and a confirmed tap sends a request whose answer is applied to the mine platforms in the
 * lobby. In the type choice, the module's level and the required modules decide how many resources
 * are offered, and that number selects one of four prepared menus. Both overlays leave by the same
 * single step back on the 3D contents root. Markers are pooled between uses, and the subscription
 * to module changes lasts from open to close.
 */
#include "screens/base/lobby/ui_lobby_mine_move.h"

#include <utility>

#include "core/util/debug/debug.h"
#include "data/records/module_records.h"
#include "data/records/resource_type.h"
#include "data/state/base/module_data.h"
#include "data/store/categories/module.h"
#include "data/store/data_helper.h"
#include "data/tables/game_config_table.h"
#include "data/tables/manager_decl.h"
#include "data/tables/module_tables.h"
#include "data/tables/to_localize.h"
#include "lobby/camera/se_camera_lobby.h"
#include "lobby/lobby_module_manager.h"
#include "lobby/module/lobby_module.h"
#include "lobby/module/module_mines.h"
#include "net/protocol/station/mine_calls.h"
#include "net/web_manager.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "screens/base/module/ui_module_upgrade.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_roots.h"
#include "ui/kit/element_button.h"
#include "ui/framework/ui_send.h"
#include "ui/kit/own_clones.h"

namespace Zov::Scene::Ui::Content::Lobby {

namespace {

using Zov::Data::EModuleType;
using Zov::Data::EResourceType;
using MineMoveModulePtr = std::shared_ptr<Zov::Data::Target::ModuleData>;

// Registration runs as a side effect of initialising this constant; the value itself carries
// nothing. Code that needs the types registered mentions it with a void cast.
const bool kTypes = [] {
  using Engine::TemplateTypes;
  // The strings are lookup names held apart from the C++ members, so renaming a member does not
  // rename its field. A new field that templates fill in has to be added to this chain as well as
  // to the copy constructor.
  TemplateTypes::Register<UiLobbyMineMoveHud>(UiLobbyMineMoveHud::FullName)
      .Inherits<UiHud>()
      .Field("buttonSelect", &UiLobbyMineMoveHud::buttonSelect)
      .Field("spriteSelected", &UiLobbyMineMoveHud::spriteSelected)
      .Field("spriteNotSelectable", &UiLobbyMineMoveHud::spriteNotSelectable);
  TemplateTypes::Register<UiFrameLobbyMineMoveBg>(UiFrameLobbyMineMoveBg::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>();
  // Bound by message name: the backdrop's two handlers are reached through these strings, not
  // through a direct call in this code.
  Engine::Messages::Register<UiFrameLobbyMineMoveBg>("OnClick", &UiFrameLobbyMineMoveBg::OnClick);
  Engine::Messages::Register<UiFrameLobbyMineMoveBg>("OnDrag", &UiFrameLobbyMineMoveBg::OnDrag);
  TemplateTypes::Register<UiLobbyMineMove>(UiLobbyMineMove::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("widgetRoot", &UiLobbyMineMove::widgetRoot)
      .Field("uiFrameBg", &UiLobbyMineMove::uiFrameBg)
      .Field("hudTemplate", &UiLobbyMineMove::hudTemplate);
  TemplateTypes::Register<UiLobbyMineHudMenuTypeButton>(UiLobbyMineHudMenuTypeButton::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("Button", &UiLobbyMineHudMenuTypeButton::Button)
      .Field("Icon", &UiLobbyMineHudMenuTypeButton::Icon)
      .Field("Name", &UiLobbyMineHudMenuTypeButton::Name)
      .Field("Count", &UiLobbyMineHudMenuTypeButton::Count);
  TemplateTypes::Register<UiLobbyMineHudMenuType>(UiLobbyMineHudMenuType::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("MenuButtons", &UiLobbyMineHudMenuType::MenuButtons);
  TemplateTypes::Register<UiLobbyHudSelectMineType>(UiLobbyHudSelectMineType::FullName)
      .Inherits<UiHud>()
      .Field("Type1", &UiLobbyHudSelectMineType::Type1)
      .Field("Type2", &UiLobbyHudSelectMineType::Type2)
      .Field("Type3", &UiLobbyHudSelectMineType::Type3)
      .Field("Type4", &UiLobbyHudSelectMineType::Type4);
  Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiLobbyMineHudMenuType>();
  return true;
}();

template <class W>
void MineMoveShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

// One step back on the 3D contents root: what leaves the move mode or the
// type choice.
void MineMoveBackOn3dRoot() {
  if (auto root = UI_::OpenRoot3dContentRoot()) root->Back();
}

// Only a known running task or being the target itself rules a mine out; a module without data
// counts as selectable. With target "a", mine "a" is refused, an idle "b" is accepted, and "b" is
// refused while it is tasking.
bool MineMoveSelectable(const std::string& moduleId, const std::string& targetId, const MineMoveModulePtr& data) {
  return moduleId != targetId && !(data && data->IsTasking());
}

// Met when no module of the key's kind exists, or the best of them has the
// key's level.
bool MineTypeRequirementMet(const std::string& key) {
  EModuleType type = EModuleType::none;
  int32_t level = 0;
  EResourceType resource = EResourceType::none;
  Zov::Data::Helper::ParseModuleKey(key, type, level, resource);
  std::vector<MineMoveModulePtr> candidates;
  // A key that names a resource is judged against the mines of that resource alone; any other key
  // is judged against all modules of its type.
  if (resource != EResourceType::none) {
    for (const auto& mine : Zov::Data::Manager::Module::GetAll(resource)) candidates.push_back(mine);
  } else {
    candidates = Zov::Data::Manager::Module::GetAll(type);
  }
  MineMoveModulePtr best;
  for (const auto& c : candidates) {
    if (c && (!best || c->Level() > best->Level())) best = c;
  }
  // Only the highest level counts: for a key of level 3, modules of levels 1 and 2 fail, while
  // levels 1 and 4 pass through the 4.
  return !best || best->Level() >= level;
}

}  // namespace

// Does no work of its own. Calling it ties the caller to this translation unit, so a linker taking
// it from a static library keeps the registrations above.
void RegisterMineMoveFrames() { (void)kTypes; }

// ---- the marker ----

UiLobbyMineMoveHud::UiLobbyMineMoveHud(const UiLobbyMineMoveHud& other)
    : UiHud(other),
      buttonSelect(other.buttonSelect),
      spriteSelected(other.spriteSelected),
      spriteNotSelectable(other.spriteNotSelectable) {}
UiLobbyMineMoveHud::~UiLobbyMineMoveHud() = default;

// Every member that holds an engine reference is reported here after the base class's own; a new
// reference member must be added too, or the visitor will not see it.
void UiLobbyMineMoveHud::VisitReferences(Engine::ReferenceVisitor& v) {
  UiHud::VisitReferences(v);
  v(buttonSelect);
  v(spriteSelected);
  v(spriteNotSelectable);
}

// The click is wired once, and the handler reads the callback and module id at the moment of the
// tap. A pooled marker can therefore be given a new mine through SetContent without wiring the
// button again.
void UiLobbyMineMoveHud::Awake() {
  UiHud::Awake();
  Engine::Ref<UiLobbyMineMoveHud> self(this);
  // A marker that cannot take the mine still answers, with the reason.
  Extension::SetClickEvent(buttonSelect, [self] {
    if (self && self->_onClick) self->_onClick(self->ModuleId);
  });
}

void UiLobbyMineMoveHud::SetContent(const std::string& moduleId, const Engine::Ref<Engine::Transform>& hudPivot,
                                    bool isSelectable, std::function<void(const std::string&)> onClick) {
  ModuleId = moduleId;
  _onClick = std::move(onClick);
  SetSelected(isSelectable);
  Set(hudPivot, Engine::Vector3(0, 0, 0));
}

// Exactly one of the two sprites is shown after this call. The button is left alone, so a refused
// marker can still be tapped.
void UiLobbyMineMoveHud::SetSelected(bool isSelectable) {
  _isSelectable = isSelectable;
  MineMoveShow(spriteSelected, isSelectable);
  MineMoveShow(spriteNotSelectable, !isSelectable);
}

// ---- the backdrop ----

UiFrameLobbyMineMoveBg::~UiFrameLobbyMineMoveBg() = default;

void UiFrameLobbyMineMoveBg::SetContent(std::function<void()> onClick, std::function<void(Engine::Vector2)> onDrag) {
  _onClick = std::move(onClick);
  _onDrag = std::move(onDrag);
}

void UiFrameLobbyMineMoveBg::OnClick() {
  if (_onClick) _onClick();
}

void UiFrameLobbyMineMoveBg::OnDrag(Engine::Vector2 delta) {
  if (_onDrag) _onDrag(delta);
}

// ---- the move mode ----

struct UiLobbyMineMove::Binding {
  // Kept as a member because removal needs the same callback object that was registered.
  Zov::Data::Callback<Zov::Data::Target::ModuleData> onMine;
};

// Copies the template fields only. The subscription, the markers, the pool and the target belong
// to one instance, and a copy gets its own when it opens and receives content.
UiLobbyMineMove::UiLobbyMineMove(const UiLobbyMineMove& other)
    : UiFrame(other), widgetRoot(other.widgetRoot), uiFrameBg(other.uiFrameBg), hudTemplate(other.hudTemplate) {}
UiLobbyMineMove::~UiLobbyMineMove() { Unbind(); }

// The pooled markers are reported along with the ones in use, since both lists hold references to
// live clones.
void UiLobbyMineMove::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(widgetRoot);
  v(uiFrameBg);
  v(hudTemplate);
  v(_huds);
  v(_pool);
}

void UiLobbyMineMove::Awake() {
  (void)kTypes;
  UiFrame::Awake();
  // The template stays hidden and serves only as the source for clones.
  MineMoveShow(hudTemplate, false);
  if (uiFrameBg) {
    // A tap beside the markers leaves the mode, and a drag goes on moving the lobby camera, which
    // the backdrop would otherwise cover.
    uiFrameBg->SetContent([] { MineMoveBackOn3dRoot(); },
                          [](Engine::Vector2 delta) {
                            if (auto camera = Zov::Scene::Display::Camera::SECameraLobby::Instance()) {
                              camera->OnCameraMove(Engine::Vector3(delta.x, delta.y, 0));
                            }
                          });
  }
  Engine::Ref<UiLobbyMineMove> self(this);
  OnOpenEvent.AddListener([self] {
    if (!self) return;
    // Drops any earlier subscription first, so opening twice without a close does not leave two
    // registered.
    self->Unbind();
    self->_binding = std::make_unique<Binding>();
    self->_binding->onMine = Zov::Data::MakeCallback<Zov::Data::Target::ModuleData>(
        [self](const MineMoveModulePtr& data) {
          if (self) self->UpdateByModuleData(data);
        });
    Zov::Data::Manager::Module::AddOnChangeCallbackAll(EModuleType::mine, self->_binding->onMine);
  });
  OnCloseEvent.AddListener([self] {
    if (!self) return;
    self->Unbind();
    self->AllPush();
  });
}

void UiLobbyMineMove::OnDestroy() {
  Unbind();
  UiFrame::OnDestroy();
}

// May be called repeatedly: opening, closing, OnDestroy and the destructor all come here, and
// whichever finds no binding returns at once. The callback is removed before the binding that owns
// it is released.
void UiLobbyMineMove::Unbind() {
  if (!_binding) return;
  Zov::Data::Manager::Module::RemoveOnChangeCallbackAll(EModuleType::mine, _binding->onMine);
  _binding.reset();
}

// Moves the markers from the shown list to the pool, parking each one; references that have gone
// empty are dropped. Clearing the list last keeps a marker from being in both lists.
void UiLobbyMineMove::AllPush() {
  for (const auto& hud : _huds) {
    if (!hud) continue;
    DevKit_::UI_::ParkOwnClone(hud);
    _pool.push_back(hud);
  }
  _huds.clear();
}

// Content of another kind, or without module data, is ignored and leaves the present markers and
// target as they are.
void UiLobbyMineMove::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  const auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (data && data->ModuleData) SetModuleId(data->ModuleData->ModuleId());
}

void UiLobbyMineMove::SetModuleId(const std::string& moduleId) {
  _targetModuleId = moduleId;
  // Parking comes first so the markers just shown can be reused below. After 3 mines, a call with
  // 5 takes 3 from the pool and clones 2; after 5, a call with 3 leaves 2 parked.
  AllPush();
  if (!hudTemplate) return;
  Engine::Ref<UiLobbyMineMove> self(this);
  const auto parent = widgetRoot ? widgetRoot->transform() : transform();
  for (const auto& module : Zov::Scene::Lobby::Module::Manager::GetModules(EModuleType::mine)) {
    if (!module) continue;
    Engine::Ref<UiLobbyMineMoveHud> hud;
    if (!_pool.empty()) {
      hud = _pool.back();
      _pool.pop_back();
    }
    // Also covers a pool entry that has gone empty: it is discarded and a fresh clone takes its
    // place.
    if (!hud) hud = Engine::Instantiate(hudTemplate, parent);
    if (!hud) continue;
    _huds.push_back(hud);
    hud->transform()->SetParent(parent, false);
    hud->transform()->localPosition(Engine::Vector3(0, 0, 0));
    DevKit_::UI_::HandOutOwnClone(hud);
    const auto data = module->moduleData();
    const std::string id = data ? data->ModuleId() : std::string();
    // The mine being moved gets a marker too, shown as not selectable.
    hud->SetContent(id, module->HudPivot(), MineMoveSelectable(id, _targetModuleId, data),
                    [self](const std::string& tapped) {
                      if (self) self->ClickMine(tapped);
                    });
  }
}

// Repeats the selectable test with the changed data, so a marker flips when its mine starts or
// finishes a task while the mode is open.
void UiLobbyMineMove::UpdateByModuleData(const MineMoveModulePtr& data) {
  if (!data) return;
  for (const auto& hud : _huds) {
    if (hud && hud->ModuleId == data->ModuleId()) {
      hud->SetSelected(MineMoveSelectable(hud->ModuleId, _targetModuleId, data));
    }
  }
}

void UiLobbyMineMove::ClickMine(const std::string& moduleId) {
  // The state is looked up again at the tap and not taken from the marker's sprite, so a task that
  // has begun since still blocks the move.
  const auto data = Zov::Data::Manager::Module::Get(moduleId);
  if (moduleId == _targetModuleId || (data && data->IsTasking())) {
    Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextCannotMove));
    return;
  }
  // The target is copied by value because the answer arrives after the mode has closed; the
  // handlers below hold no reference to this frame.
  const std::string target = _targetModuleId;
  UI_::OpenMessageboxUseGold(
      Zov::Extension::ToLocalize(kTextConfirm), Zov::Table::Manager::game_config.GetInt(kPriceKey),
      [target, moduleId](Result result) {
        if (result != Result::Yes) return;
        // The order of the arguments matters: the mine being moved comes first, the tapped one
        // second.
        Zov::Scene::Ui::SendFor(Vantel::Framework::UI::Opening::None(),
            std::make_shared<Net::Web::Protocol::Minemove>(target, moduleId),
            std::function<void(Net::Web::Protocol::Minemove&)>(),
            std::function<void(Net::Web::Protocol::Minemove&)>([](Net::Web::Protocol::Minemove& done) {
              Zov::UI::ShowToastMessage(Zov::Extension::ToLocalize(kTextMoved));
              if (!done.Receive) return;
              // The answer carries two records, and each is placed on its own platform; if one is
              // absent, the other is still applied.
              AddMine(done.Receive->move_module);
              AddMine(done.Receive->mine_module);
            }),
            nullptr, Zov::Scene::Ui::LockType::Delayed);
        // The mode ends at once; the mines move when the answer comes.
        MineMoveBackOn3dRoot();
      },
      Zov::Extension::ToLocalize(kTextUse), "", false, true, false);
}

// Matches the record to a platform by platform number and stops at the first match. A record whose
// platform is not among the lobby's modules is dropped without a message.
void UiLobbyMineMove::AddMine(const std::shared_ptr<Zov::Data::Source::Packet::mine_module>& record) {
  if (!record) return;
  for (const auto& module : Zov::Scene::Lobby::Module::Manager::GetModules(EModuleType::mineplatform)) {
    if (!module) continue;
    const auto platform = std::dynamic_pointer_cast<Zov::Data::Target::mineplatformData>(module->moduleData());
    if (!platform || platform->platform_number != record->platform_number) continue;
    if (auto mines = module.As<Zov::Scene::Lobby::Module::ModuleMinePlatform>()) mines->AddMine(record);
    return;
  }
}

// ---- the type choice ----

UiLobbyMineHudMenuTypeButton::UiLobbyMineHudMenuTypeButton(const UiLobbyMineHudMenuTypeButton& other)
    : UiFrame(other), Button(other.Button), Icon(other.Icon), Name(other.Name), Count(other.Count) {}
UiLobbyMineHudMenuTypeButton::~UiLobbyMineHudMenuTypeButton() = default;

void UiLobbyMineHudMenuTypeButton::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(Button);
  v(Icon);
  v(Name);
  v(Count);
}

// Fills the button and returns it for chaining. The click handler works from the values stored
// here, so they must be set before the button can be tapped.
Engine::Ref<UiLobbyMineHudMenuTypeButton> UiLobbyMineHudMenuTypeButton::SetContent(const MineMoveModulePtr& mineData,
                                                                                   EResourceType type,
                                                                                   std::function<void()> onClick) {
  ResourceType = type;
  _mineData = mineData;
  _onClick = std::move(onClick);
  if (Icon) Icon->spriteName = "icon_resource_" + std::string(Zov::Data::ResourceTypeName(type));
  Extension::SetText(Name, Zov::Data::EnumExtension::ToText(type));
  // The counts as they stand when the choice opens.
  _count = Zov::Data::Target::MineData::GetMineCount(type);
  // The limit is stored with the count, and the click compares these two stored numbers, the same
  // ones the label shows, such as "2/3".
  _maxCount = Zov::Data::Target::MineData::GetMaxMineCount(type);
  Extension::SetText(Count, std::to_string(_count) + "/" + std::to_string(_maxCount));
  Engine::Ref<UiLobbyMineHudMenuTypeButton> self(this);
  Extension::SetClickEvent(Button, [self] {
    if (self) self->OnClickButton();
  });
  return self;
}

void UiLobbyMineHudMenuTypeButton::OnClickButton() {
  // Copied to locals before the callback runs, because that callback steps back on the root and
  // closes the choice this button belongs to.
  const auto mine = _mineData;
  const EResourceType type = ResourceType;
  // At 3/3 the button counts as full and gives the limit message; at 2/3 it goes on to the upgrade
  // page.
  const bool full = _count >= _maxCount;
  // Runs in both cases and before anything new is opened, so the step back applies to the choice
  // and not to what follows it.
  if (_onClick) _onClick();
  if (full) {
    Zov::UI::OpenMessageBoxOk(Zov::Extension::ToLocalize(kTextMineLimit));
    return;
  }
  if (auto page = UI_::OpenContent<Module::UiModuleUpgrade>(mine, type)) page->SetContent(mine, true, type);
}

UiLobbyMineHudMenuType::UiLobbyMineHudMenuType(const UiLobbyMineHudMenuType& other)
    : UiFrame(other), MenuButtons(other.MenuButtons) {}
UiLobbyMineHudMenuType::~UiLobbyMineHudMenuType() = default;

void UiLobbyMineHudMenuType::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(MenuButtons);
}

void UiLobbyMineHudMenuType::SetContent(const MineMoveModulePtr& moduleData, std::function<void()> onClick,
                                        const std::vector<EResourceType>& types) {
  // Types and buttons are paired by index, so the counts must agree. On a mismatch nothing is
  // changed and the buttons keep their earlier content.
  if (types.size() != MenuButtons.size()) {
    Debug::LogError("type count mismatch.");
    return;
  }
  for (size_t i = 0; i < types.size(); ++i) {
    if (MenuButtons[i]) MenuButtons[i]->SetContent(moduleData, types[i], onClick);
  }
}

Engine::Ref<Engine::SceneObject> UiLobbyMineHudMenuType::FindSceneObject(const std::string& /*typeName*/,
                                                                         const std::string& id) {
  const EResourceType type = Zov::Data::EnumExtension::ToResourceType(id);
  // Several menus can hold a button for the same resource; refusing while inactive leaves the
  // answer to the menu that is shown.
  if (type == EResourceType::none || !sceneObject()->activeInHierarchy()) return {};
  for (const auto& button : MenuButtons) {
    if (button && button->ResourceType == type) return button->sceneObject();
  }
  return {};
}

UiLobbyHudSelectMineType::UiLobbyHudSelectMineType(const UiLobbyHudSelectMineType& other)
    : UiHud(other), Type1(other.Type1), Type2(other.Type2), Type3(other.Type3), Type4(other.Type4) {}
UiLobbyHudSelectMineType::~UiLobbyHudSelectMineType() = default;

void UiLobbyHudSelectMineType::VisitReferences(Engine::ReferenceVisitor& v) {
  UiHud::VisitReferences(v);
  v(Type1);
  v(Type2);
  v(Type3);
  v(Type4);
}

// Mineral is always offered; metal, gas and silver follow in that order until one has an unmet
// requirement. If metal passes and gas fails, the result is mineral and metal, and silver is not
// tested. The list thus holds one to four types.
std::vector<EResourceType> UiLobbyHudSelectMineType::OfferedTypes(const Zov::Data::Target::ModuleData& moduleData) {
  std::vector<EResourceType> types{EResourceType::mineral};
  for (EResourceType type : {EResourceType::metal, EResourceType::gas, EResourceType::silver}) {
    // A type without a table row has no requirement to check and is offered.
    const auto* row =
        Zov::Data::Target::MineData::GetMineTableItem(moduleData.ModuleType(), type, moduleData.Level());
    // A later resource never comes before an earlier one it needs.
    if (row && (!MineTypeRequirementMet(row->NEED_MODULE1_()) || !MineTypeRequirementMet(row->NEED_MODULE2_()))) break;
    types.push_back(type);
  }
  return types;
}

Engine::Ref<UiLobbyHudSelectMineType> UiLobbyHudSelectMineType::SetContent(const MineMoveModulePtr& moduleData,
                                                                           const Engine::Ref<Engine::Transform>& hudPivot) {
  (void)kTypes;
  _moduleData = moduleData;
  Set(hudPivot, Engine::Vector3(0, 0, 0));
  const auto types = moduleData ? OfferedTypes(*moduleData) : std::vector<EResourceType>{};
  const Engine::Ref<UiLobbyMineHudMenuType> menus[] = {Type1, Type2, Type3, Type4};
  // All four are hidden first, since an earlier call may have shown a menu of another size.
  for (const auto& menu : menus) MineMoveShow(menu, false);
  if (!types.empty() && types.size() <= 4) {
    // The menu is chosen by the number of types: two types give index 1, which is Type2. That menu
    // must have as many buttons as there are types, or it rejects the list.
    const auto& menu = menus[types.size() - 1];
    MineMoveShow(menu, true);
    // Each button gets the step back as its callback, so a tap on any of them closes the choice.
    if (menu) menu->SetContent(moduleData, [] { MineMoveBackOn3dRoot(); }, types);
  }
  return Engine::Ref<UiLobbyHudSelectMineType>(this);
}

void UiLobbyHudSelectMineType::SetContent(const std::shared_ptr<Vantel::Framework::UI::IUiFrameContent>& content) {
  const auto data = std::dynamic_pointer_cast<UiContentPage::ContentData>(content);
  if (!data || !data->ModuleData) return;
  // The lobby module is needed only for its pivot; when none is found, the choice is still filled,
  // with an empty pivot.
  const auto module = Zov::Scene::Lobby::Module::Manager::GetModule(data->ModuleData);
  SetContent(data->ModuleData, module ? module->HudPivot() : Engine::Ref<Engine::Transform>());
}

}  // namespace Zov::Scene::Ui::Content::Lobby
