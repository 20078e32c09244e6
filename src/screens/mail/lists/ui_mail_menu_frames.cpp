/*
 * Fills the mailbox's groups with category tiles and registers these frame classes with the
 * template system. A group's SetCategorys runs FillCategorys, which gives its tiles back to the
 * group's own pool, takes one per slot and calls Set on it. Set looks the key up in the mail
 * store, copies the category into the widgets and keeps its id, which the click handler and the
 * groups' FindSceneObject read later. Orders are only stored here; the page's table sorts by them.
 */
#include "screens/mail/lists/ui_mail_menu_frames.h"

#include <algorithm>

#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/store/local/local_seams.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/seam.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/kit/element_button.h"

namespace Zov::Scene::Ui::Content::Mail::MailMain {

namespace {

using Vantel::Framework::UI::UiFrame;

// Initialised for its side effect: the lambda registers the classes when this source's globals are
// set up. The quoted field names stand apart from the members, so renaming a member leaves the
// name it is registered under unchanged.
const bool kMailMenuTypes = [] {
  using I = UiFrameMenuItem;
  Engine::TemplateTypes::Register<I>(I::FullName)
      .Inherits<UiFrame>()
      .Field("button", &I::button)
      .Field("widget", &I::widget)
      .Field("spriteBanner", &I::spriteBanner)
      .Field("spriteIcon", &I::spriteIcon)
      .Field("labelTitle", &I::labelTitle)
      .Field("widgetRedDot", &I::widgetRedDot)
      .Field("labelCount", &I::labelCount);
  Engine::TemplateTypes::Register<UiFrameMenuGroupBase>("Zov.Scene.Ui.Content.Mail.MailMain.UiFrameMenuGroupBase")
      .Inherits<UiFrame>()
      .Field("slots", &UiFrameMenuGroupBase::slots)
      .Field("menuItem", &UiFrameMenuGroupBase::menuItem);
  Engine::TemplateTypes::Register<UiFrameMenuTopGroup>(UiFrameMenuTopGroup::FullName)
      .Inherits<UiFrameMenuGroupBase>();
  Engine::TemplateTypes::Register<UiFrameMenuHorizontalGroup>(UiFrameMenuHorizontalGroup::FullName)
      .Inherits<UiFrameMenuGroupBase>();
  Engine::TemplateTypes::Register<UiFrameClassification>(UiFrameClassification::FullName)
      .Inherits<UiFrame>()
      .Field("labelName", &UiFrameClassification::labelName);
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiFrameMenuTopGroup>();
  Zov::Scene::FindSceneObject::FindSceneObject::RegisterServingClass<UiFrameMenuHorizontalGroup>();
  return true;
}();

template <class W>
void MailMenuShow(const Engine::Ref<W>& w, bool shown) {
  if (w) w->sceneObject()->SetActive(shown);
}

}  // namespace

// ---- a tile ----

UiFrameMenuItem::UiFrameMenuItem(const UiFrameMenuItem& other)
    : UiFrame(other),
      button(other.button),
      widget(other.widget),
      spriteBanner(other.spriteBanner),
      spriteIcon(other.spriteIcon),
      labelTitle(other.labelTitle),
      widgetRedDot(other.widgetRedDot),
      labelCount(other.labelCount) {}
UiFrameMenuItem::~UiFrameMenuItem() = default;

void UiFrameMenuItem::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(button), v(widget), v(spriteBanner), v(spriteIcon), v(labelTitle), v(widgetRedDot), v(labelCount);
}

void UiFrameMenuItem::Awake() {
  UiFrame::Awake();
  if (!button) return;
  // The handler reads _categoryId when the click comes, not when it is set, so a pooled tile that
  // Set has bound to another category opens the new one without a new handler.
  button->onClick.Set([this] {
    // A tile whose key matched no category opens nothing.
    if (!_bound) return;
    ZOV_CALL_SEAM(Data::Local::LocalSeamsOf().RunShortcutNodeSetTo, std::string(kMailListNode), _categoryId);
  });
}

UiFrameMenuItem& UiFrameMenuItem::Set(const std::string& categoryKey) {
  std::shared_ptr<Data::Manager::Mail::Category> category;
  for (const auto& c : Data::Manager::Mail::Categorys()) {
    if (c && c->CategoryId == categoryKey) {
      category = c;
      break;
    }
  }
  // Both are rewritten on a miss too, so a reused tile cannot open or answer for the category it
  // held before. The copy constructor leaves them out: a copied tile starts unbound.
  _bound = static_cast<bool>(category);
  _categoryId = category ? category->CategoryId : std::string();
  if (category) {
    if (spriteIcon) spriteIcon->spriteName = category->IconName;
    if (spriteBanner) spriteBanner->spriteName = category->Banner;
    Extension::SetText(labelTitle, category->CategoryName);
    // A count of 0 hides the dot but still writes "0" to the label; 3 shows the dot and writes
    // "3".
    MailMenuShow(widgetRedDot, category->UnreadCount > 0);
    Extension::SetText(labelCount, std::to_string(category->UnreadCount));
  }
  // Has to follow the new sprite name, because the banner takes its size from the sprite it shows
  // now.
  if (spriteBanner) spriteBanner->MakePixelPerfect();
  return *this;
}

std::string UiFrameMenuItem::ID() const { return _categoryId; }

// ---- the groups ----

UiFrameMenuGroupBase::UiFrameMenuGroupBase() = default;
// The pool is left out: a unique_ptr cannot be copied, and the copy builds its own from menuItem
// on first use.
UiFrameMenuGroupBase::UiFrameMenuGroupBase(const UiFrameMenuGroupBase& other)
    : UiFrame(other), IFindSceneObject(other), slots(other.slots), menuItem(other.menuItem), _order(other._order) {}
// Defined here, where the pool is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
UiFrameMenuGroupBase::~UiFrameMenuGroupBase() = default;

void UiFrameMenuGroupBase::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  for (auto& slot : slots) v(slot);
  v(menuItem);
}

// Built on the first call, so menuItem must be set by then, and a later change of menuItem does
// not reach the pool.
Utility::UiFrameItemPool<UiFrameMenuItem>& UiFrameMenuGroupBase::Pool() {
  if (!_pool) {
    _pool = std::make_unique<Utility::UiFrameItemPool<UiFrameMenuItem>>(menuItem);
    // A tile fills its slot: all four sides on the slot's edges.
    _pool->OnPopItemBeforeActive.AddListener([](const Engine::Ref<UiFrameMenuItem>& item) {
      if (!item || !item->widget) return;
      const auto parent = item->transform()->parent();
      if (parent) item->widget->SetAnchor(parent, 0, 0, 0, 0);
    });
  }
  return *_pool;
}

std::vector<Engine::Ref<UiFrameMenuItem>> UiFrameMenuGroupBase::Items() const {
  return _pool ? _pool->PopItem() : std::vector<Engine::Ref<UiFrameMenuItem>>{};
}

void UiFrameMenuGroupBase::FillCategorys(const std::vector<std::string>& keys) {
  auto& pool = Pool();
  // Returned last first, so the next fill takes them back in slot order:
  // the same keys give the same tiles in the same slots.
  const auto used = pool.PopItem();
  for (auto it = used.rbegin(); it != used.rend(); ++it) pool.Push(*it);
  // Keys beyond the slots are dropped and slots beyond the keys stay empty: 5 keys in 3 slots give
  // 3 tiles, 2 keys give 2.
  const size_t count = std::min(keys.size(), slots.size());
  for (size_t i = 0; i < count; ++i) {
    // An unset slot uses up its key, so later keys keep their places: A, B, C with slot 1 unset
    // shows A in slot 0 and C in slot 2.
    if (!slots[i]) continue;
    auto item = pool.Pop(slots[i].As<Engine::Component>());
    if (item) item->Set(keys[i]);
  }
}

Engine::Ref<Engine::SceneObject> UiFrameMenuGroupBase::FindSceneObject(const std::string& typeName,
                                                                       const std::string& id) {
  (void)typeName;
  // An unbound tile has an empty id, so an empty search would match it.
  if (id.empty() || !_pool) return {};
  // A group the page has put away keeps its tiles; only a tile a finger can
  // reach answers, so the guides find the one shown.
  auto found = _pool->Find([&id](const Engine::Ref<UiFrameMenuItem>& item) {
    // activeInHierarchy also fails when a parent is off, which rules out a tile that is on inside
    // a group that is off.
    return item && item->ID() == id && item->sceneObject()->activeInHierarchy();
  });
  return found ? found->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

UiFrameMenuTopGroup& UiFrameMenuTopGroup::SetCategorys(const std::vector<std::string>& keys) {
  FillCategorys(keys);
  return *this;
}

UiFrameMenuTopGroup& UiFrameMenuTopGroup::SetOrder(int32_t order) {
  _order = order;
  return *this;
}

UiFrameMenuHorizontalGroup& UiFrameMenuHorizontalGroup::SetCategorys(const std::vector<std::string>& keys) {
  FillCategorys(keys);
  return *this;
}

UiFrameMenuHorizontalGroup& UiFrameMenuHorizontalGroup::SetOrder(int32_t order) {
  _order = order;
  return *this;
}

// ---- the heading ----

UiFrameClassification::UiFrameClassification(const UiFrameClassification& other)
    : UiFrame(other), labelName(other.labelName), _order(other._order) {}
UiFrameClassification::~UiFrameClassification() = default;

void UiFrameClassification::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(labelName);
}

UiFrameClassification& UiFrameClassification::SetData(const std::string& classificationName) {
  Extension::SetText(labelName, classificationName);
  return *this;
}

// Only stores the key: a heading already laid out stays put until the table is repositioned.
UiFrameClassification& UiFrameClassification::SetOrder(int32_t order) {
  _order = order;
  return *this;
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailMain
