#pragma once
// The favourite convergences: one card per favourite in the order they were
// added, each with buttons to drop it from the favourites and to activate or
// release it, and an add item at the end that leads to the catalyst page.
// Changing favourites and activating from here are VIP privileges.
#include <cstdint>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear {

class UiFrameNuclearInformation;

class UiFrameNuclearFavoriteAdd : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiFrameNuclearFavoriteAdd";
  UiFrameNuclearFavoriteAdd() = default;
  UiFrameNuclearFavoriteAdd(const UiFrameNuclearFavoriteAdd& other);
  ~UiFrameNuclearFavoriteAdd() override;

  Engine::Ref<UiFrameNuclearFavoriteAdd> scrollviewitemAddFavoriteItem;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAddFavorite;
  Engine::Ref<Widgets::Label> labelAddFavoriteButton;

  Engine::Ref<Widgets::Widget> Widget();
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _cachedWidget;
};

class UiNuclearFavorites : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.Nuclear.UiNuclearFavorites";
  static constexpr int32_t kTextTitle = 101860;

  UiNuclearFavorites() = default;
  UiNuclearFavorites(const UiNuclearFavorites& other);
  ~UiNuclearFavorites() override;

  Engine::Ref<Widgets::Widget> widgetItems;
  Engine::Ref<UiFrameNuclearInformation> uiframeNuclearItem;
  Engine::Ref<UiFrameNuclearFavoriteAdd> uiframeAddFavoriteItem;
  Engine::Ref<Widgets::ScrollView> uiscrollviewItems;
  Engine::Ref<Widgets::Table> tableItems;

  const std::vector<Engine::Ref<UiFrameNuclearInformation>>& VisibleItems() const { return _visibleItems; }
  size_t PoolCount() const { return _poolItems.size(); }
  const Engine::Ref<UiFrameNuclearFavoriteAdd>& AddItem() const { return _visibleFavoriteItem; }
  bool IsActiveVIP() const { return _isActiveVIP; }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void Refresh(bool isActiveVIP, bool resetScroll);
  void OnFavoriteOff(int32_t convergenceKey);
  void OnChange(int32_t convergenceKey);

  bool _built = false;
  bool _isActiveVIP = false;
  std::vector<Engine::Ref<UiFrameNuclearInformation>> _visibleItems;
  std::vector<Engine::Ref<UiFrameNuclearInformation>> _poolItems;
  Engine::Ref<UiFrameNuclearFavoriteAdd> _visibleFavoriteItem;
};

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear
