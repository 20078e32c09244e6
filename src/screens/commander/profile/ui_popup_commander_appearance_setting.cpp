/*
 * Builds one clickable entry for each usable row of the skin category table by cloning a hidden
 * template entry. A row's key is stored in its entry, handed back by the entry's click callback to
 * the popup, and passed on to the skin page. InitializePage must hide the template and set the
 * handlers before OnOpen builds the entries. The built entries stay in _menus, which also tells
 * later openings that nothing is left to build.
 */
#include "screens/commander/profile/ui_popup_commander_appearance_setting.h"

#include "data/tables/commander_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/to_localize.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/table.h"
#include "screens/commander/skins/ui_skin.h"
#include "ui/framework/sprite_cache.h"
#include "ui/framework/ui_facade.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Commander {

namespace {

using Menu = UiFrameCommanderAppearanceSettingMenu;
using Setting = UiPopupCommanderAppearanceSetting;

// Registers both the entry and the popup, as the popup's uiframeMenu field refers to the entry
// type.
const bool kAppearanceSettingTypes = [] {
  Engine::TemplateTypes::Register<Menu>(Menu::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("buttonMoveSkin", &Menu::buttonMoveSkin)
      .Field("spriteMenuIcon", &Menu::spriteMenuIcon)
      .Field("labelMenuName", &Menu::labelMenuName);
  Engine::TemplateTypes::Register<Setting>(Setting::FullName)
      .Inherits<PopupContent>()
      .Field("tableRoot", &Setting::tableRoot)
      .Field("tableMenu", &Setting::tableMenu)
      .Field("labelTitle", &Setting::labelTitle)
      .Field("buttonClose", &Setting::buttonClose)
      .Field("uiframeMenu", &Setting::uiframeMenu);
  return true;
}();

}  // namespace

// ---- an entry ----

Menu::UiFrameCommanderAppearanceSettingMenu() { (void)kAppearanceSettingTypes; }
// Copies only the template fields. The key stays 0 and the click action empty, so a copy needs its
// own Set and SetOnClick.
Menu::UiFrameCommanderAppearanceSettingMenu(const UiFrameCommanderAppearanceSettingMenu& other)
    : UiFrame(other), buttonMoveSkin(other.buttonMoveSkin), spriteMenuIcon(other.spriteMenuIcon),
      labelMenuName(other.labelMenuName) {}
Menu::~UiFrameCommanderAppearanceSettingMenu() = default;

void Menu::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(buttonMoveSkin), v(spriteMenuIcon), v(labelMenuName);
}

void Menu::Awake() {
  UiFrame::Awake();
  Engine::Ref<Menu> self(this);
  if (buttonMoveSkin) {
    // The handler reads _onClick and _key at the moment of the click. Set and SetOnClick may
    // therefore run before or after Awake, and a later call replaces what the click does.
    buttonMoveSkin->onClick.Set([self] {
      if (self && self->_onClick) self->_onClick(self->_key);
    });
  }
}

// Returns the entry itself so that SetOnClick can be chained onto it, as BuildMenus does.
Menu& Menu::Set(int32_t key, const std::string& name, const std::string& spriteName) {
  _key = key;
  Extension::SetText(labelMenuName, name);
  if (spriteMenuIcon) SpriteCache::SetSpriteFromCache(*spriteMenuIcon.Get(), spriteName);
  return *this;
}

Menu& Menu::SetOnClick(std::function<void(int32_t)> onClick) {
  _onClick = std::move(onClick);
  return *this;
}

// ---- the popup ----

Setting::UiPopupCommanderAppearanceSetting() = default;
// _menus is left out, so a copy starts without entries and builds its own instead of sharing those
// of the source.
Setting::UiPopupCommanderAppearanceSetting(const UiPopupCommanderAppearanceSetting& other)
    : PopupContent(other), tableRoot(other.tableRoot), tableMenu(other.tableMenu), labelTitle(other.labelTitle),
      buttonClose(other.buttonClose), uiframeMenu(other.uiframeMenu) {}
Setting::~UiPopupCommanderAppearanceSetting() = default;

void Setting::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(tableRoot), v(tableMenu), v(labelTitle), v(buttonClose), v(uiframeMenu);
  // The built entries are not template fields, so they have to be reported one by one besides the
  // registered members.
  for (auto& menu : _menus) v(menu);
}

void Setting::InitializePage() {
  PopupContent::InitializePage();
  // The template entry serves only as the source for clones; left active, it would show as an
  // extra entry without a category.
  if (uiframeMenu) uiframeMenu->sceneObject()->SetActive(false);
  Extension::SetLocalized(labelTitle, kTextTitle);
  Engine::Ref<Setting> self(this);
  if (buttonClose) {
    buttonClose->onClick.Set([self] {
      if (self) self->Close();
    });
  }
}

void Setting::OnOpen() {
  PopupContent::OnOpen();
  BuildMenus();
}

void Setting::BuildMenus() {
  // Built once; a table without rows is tried again at the next opening.
  if (!_menus.empty() || !uiframeMenu) return;
  Engine::Ref<Setting> self(this);
  // Without a menu table the entries hang directly under the popup's own transform.
  const auto parent = tableMenu ? tableMenu->transform() : transform();
  for (const auto& [key, row] : Table::Manager::skin_category.dicData) {
    if (!row) continue;
    auto menu = Engine::Instantiate(uiframeMenu).As<Menu>();
    if (!menu) continue;
    // Parent first, then position and scale, because both are local values measured against the
    // new parent.
    menu->transform()->SetParent(parent, false);
    menu->transform()->localPosition({0, 0, 0});
    menu->transform()->localScale({1, 1, 1});
    menu->sceneObject()->SetActive(true);
    // The category comes from the row's KEY field, not from the dictionary key. A row with KEY 3
    // stores 3 in its entry, and a click ends in OnClickMenu(3).
    menu->Set(row->KEY, Zov::Extension::ToLocalize(row->NAME_), row->ICON).SetOnClick([self](int32_t category) {
      if (self) self->OnClickMenu(category);
    });
    _menus.push_back(menu);
  }
  // Layout waits until the last entry is added, and the menu table is arranged before the root
  // table.
  if (tableMenu) tableMenu->Reposition();
  if (tableRoot) tableRoot->Reposition();
}

void Setting::OnClickMenu(int32_t key) {
  // The popup closes before the skin page opens; if no page comes back, the category is simply not
  // set.
  Close();
  if (auto page = UI_::OpenContent<Skin::UiSkin>()) page->Set(key);
}

}  // namespace Zov::Scene::Ui::Content::Commander
