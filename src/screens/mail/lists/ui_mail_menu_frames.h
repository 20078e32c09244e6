#pragma once
// The mailbox's category tiles and the groups that hold them: one top group
// with its own number of slots, then rows of three. A tile shows a category's
// icon, banner, name and unread count and opens that category when touched.
// The groups answer the guides' look-up of a tile by category id.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data::Target::DataMail {
class TargetCategory;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::MailMain {

class UiFrameMenuItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailMain.UiFrameMenuItem";
  static constexpr const char* kMailListNode = "Zov.Shortcut.Node.OpenUiMailList";

  UiFrameMenuItem() = default;
  UiFrameMenuItem(const UiFrameMenuItem& other);
  ~UiFrameMenuItem() override;

  Engine::Ref<DevKit_::Button_::ElementButton> button;
  Engine::Ref<Widgets::Widget> widget;
  Engine::Ref<Widgets::Sprite> spriteBanner;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetRedDot;
  Engine::Ref<Widgets::Label> labelCount;

  // Binds the tile to the category of that key and shows it; a key no
  // category has leaves what the tile showed.
  UiFrameMenuItem& Set(const std::string& categoryKey);
  // The bound category's id; empty while none is bound.
  std::string ID() const;

  void Awake() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _categoryId;
  bool _bound = false;
};

// What both groups share: slots filled with pooled tiles, an order for the
// page's table, and the guides' look-up.
class UiFrameMenuGroupBase : public Vantel::Framework::UI::UiFrame,
                             public DevKit_::UI_::IUiFrameHandler,
                             public Zov::Scene::FindSceneObject::IFindSceneObject<
                                 Zov::Scene::FindSceneObject::FindTypes::MenuMailCategory> {
 public:
  UiFrameMenuGroupBase();
  UiFrameMenuGroupBase(const UiFrameMenuGroupBase& other);
  ~UiFrameMenuGroupBase() override;

  std::vector<Engine::Ref<Widgets::Widget>> slots;
  Engine::Ref<UiFrameMenuItem> menuItem;

  int32_t Order() const { return _order; }
  int32_t MenuCount() const { return static_cast<int32_t>(slots.size()); }
  // The tiles in use, in slot order.
  std::vector<Engine::Ref<UiFrameMenuItem>> Items() const;

  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void FillCategorys(const std::vector<std::string>& keys);
  Utility::UiFrameItemPool<UiFrameMenuItem>& Pool();
  int32_t _order = 0;

 private:
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameMenuItem>> _pool;
};

class UiFrameMenuTopGroup : public UiFrameMenuGroupBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailMain.UiFrameMenuTopGroup";
  UiFrameMenuTopGroup() = default;
  UiFrameMenuTopGroup(const UiFrameMenuTopGroup& other) = default;
  UiFrameMenuTopGroup& SetCategorys(const std::vector<std::string>& keys);
  UiFrameMenuTopGroup& SetOrder(int32_t order);
};

class UiFrameMenuHorizontalGroup : public UiFrameMenuGroupBase {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailMain.UiFrameMenuHorizontalGroup";
  UiFrameMenuHorizontalGroup() = default;
  UiFrameMenuHorizontalGroup(const UiFrameMenuHorizontalGroup& other) = default;
  UiFrameMenuHorizontalGroup& SetCategorys(const std::vector<std::string>& keys);
  UiFrameMenuHorizontalGroup& SetOrder(int32_t order);
};

class UiFrameClassification : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.MailMain.UiFrameClassification";
  UiFrameClassification() = default;
  UiFrameClassification(const UiFrameClassification& other);
  ~UiFrameClassification() override;

  Engine::Ref<Widgets::Label> labelName;

  UiFrameClassification& SetData(const std::string& classificationName);
  UiFrameClassification& SetOrder(int32_t order);
  int32_t Order() const { return _order; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _order = 0;
};

}  // namespace Zov::Scene::Ui::Content::Mail::MailMain
