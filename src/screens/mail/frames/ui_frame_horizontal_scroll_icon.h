#pragma once
// A titled strip of icons that the player drags sideways, each icon with
// optional words above and below it; the caller's entity says how to draw
// one icon. The strip sizes itself to its tallest icon.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "platform/engine/math.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class BoxCollider;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Table;
class Widget;
}  // namespace Widgets
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

class UiFrameHorizontalScrollIconItem;

class UiFrameHorizontalScrollIcon : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameHorizontalScrollIcon";
  // How one icon is drawn; every member may be left empty.
  struct Entity {
    std::function<void(int32_t, const Engine::Ref<Widgets::Label>&)> _onTopWord;
    std::function<void(int32_t, const Engine::Ref<Widgets::Label>&)> _onBottomWord;
    std::function<void(int32_t, const Engine::Ref<Widgets::Sprite>&)> _onBgSprite;
    std::function<void(int32_t, const Engine::Ref<Widgets::Sprite>&)> _onIconSprite;
    std::function<std::string(int32_t)> _onBaseAtlasIconSpriteName;
    int32_t _itemId = 0;
    Entity& Item(int32_t itemId) {
      _itemId = itemId;
      return *this;
    }
  };

  UiFrameHorizontalScrollIcon();
  UiFrameHorizontalScrollIcon(const UiFrameHorizontalScrollIcon& other);
  ~UiFrameHorizontalScrollIcon() override;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Widget> widgetTitle;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Widget> widgetIcons;
  Engine::Ref<UiFrameHorizontalScrollIconItem> iconTemplate;
  Engine::Ref<Widgets::ScrollView> uiScrollView;
  Engine::Ref<Widgets::Table> tableIcon;
  Engine::Ref<Widgets::Widget> widgetDrag;
  int _marginBottom = 0;

  UiFrameHorizontalScrollIcon& SetTitle(const std::string& title);
  UiFrameHorizontalScrollIcon& SetItemList(const std::vector<int32_t>& itemIds, const std::shared_ptr<Entity>& entity);
  UiFrameHorizontalScrollIcon& SetPadding(Engine::Vector2 padding);
  std::vector<Engine::Ref<UiFrameHorizontalScrollIconItem>> Icons() const;
  // Whether the player can drag the strip: only when the icons fill its view.
  bool CanDrag() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePool();
  void UpdateHeight();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameHorizontalScrollIconItem>> _pool;
  std::shared_ptr<Entity> _entity;
};

class UiFrameHorizontalScrollIconItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameHorizontalScrollIconItem";

  UiFrameHorizontalScrollIconItem() = default;
  UiFrameHorizontalScrollIconItem(const UiFrameHorizontalScrollIconItem& other);
  ~UiFrameHorizontalScrollIconItem() override;

  Engine::Ref<Widgets::Widget> widgetTopWord;
  Engine::Ref<Widgets::Label> labelTopWord;
  Engine::Ref<Widgets::Sprite> spriteIconBg;
  Engine::Ref<Widgets::Sprite> spriteIcon;
  Engine::Ref<Widgets::Sprite> spriteBaseAtlasIcon;
  Engine::Ref<Widgets::Widget> widgetBottomWord;
  Engine::Ref<Widgets::Label> labelBottomWord;

  void Set(int32_t itemId, const std::shared_ptr<UiFrameHorizontalScrollIcon::Entity>& entity);
  int32_t ItemId() const { return _itemId; }
  // Its own height and that of each word shown.
  int WidgetHeight() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  int32_t _itemId = 0;
  std::shared_ptr<UiFrameHorizontalScrollIcon::Entity> _entity;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
