#pragma once
// The captain hall's list: every captain of the game as a card, the
// acquired ones first under their title, then those not yet acquired, three
// cards to a line. A card opens the captain's information through its
// shortcut node; a guide finds the first captain that can be raised a star
// under the id "StarUp".
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "core/util/scene/find_scene_object.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
}  // namespace Widgets
namespace Zov::Data::Target::DataHero {
class Hero;
}
namespace Zov::Scene::Ui::Content {
class UiCaptainCard;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Module::MotherTower {

using CaptainHeroPtr = std::shared_ptr<Data::Target::DataHero::Hero>;

// A group's title line.
class UiFrameScrollViewItemLineTitle : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewItemLineTitle";
  static constexpr int32_t kTextAccquired = 102423;
  static constexpr int32_t kTextNotAccquired = 102424;
  UiFrameScrollViewItemLineTitle() = default;
  UiFrameScrollViewItemLineTitle(const UiFrameScrollViewItemLineTitle&) = default;

  Engine::Ref<Widgets::Label> labelTitle;

  // Text 102423 for the acquired section, 102424 for the other.
  void SetTitle(bool isAccquired);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A line of up to three cards; unused places stay hidden.
class UiFrameScrollViewItemCaptainSlotLine : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewItemCaptainSlotLine";
  UiFrameScrollViewItemCaptainSlotLine() = default;
  UiFrameScrollViewItemCaptainSlotLine(const UiFrameScrollViewItemCaptainSlotLine&) = default;

  static constexpr size_t SLOT_COUNT = 3;

  std::vector<Engine::Ref<Content::UiCaptainCard>> cards;

  // Fills the cards from the start of the list; the rest are emptied.
  void SetCaptainSlotLine(const std::vector<CaptainHeroPtr>& heroes);
  // The first card shown with that list key; none for an empty key.
  Engine::Ref<Engine::SceneObject> FindCaptainSlot(const std::string& heroListKey) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameScrollViewCaptainSlotList
    : public Vantel::Framework::UI::UiFrame,
      public DevKit_::UI_::IUiFrameHandler,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::IconCaptain> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewCaptainSlotList";

  UiFrameScrollViewCaptainSlotList();
  UiFrameScrollViewCaptainSlotList(const UiFrameScrollViewCaptainSlotList& other);
  ~UiFrameScrollViewCaptainSlotList() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameScrollViewItemLineTitle> titleTemplate;
  Engine::Ref<UiFrameScrollViewItemCaptainSlotLine> lineTemplate;

  // Each non-empty group under its title, in the orders given.
  void Set(const std::vector<CaptainHeroPtr>& accquiredHeroes,
           const std::vector<CaptainHeroPtr>& notAccquiredHeroes);
  // Scrolls the line holding that captain's card to the front; nothing for
  // an empty or unshown key.
  void Focus(const std::string& heroListKey);
  // Takes every line out of use.
  void AllPush();
  const std::string& FirstStarUpListKey() const { return _firstStarUpHeroListKey; }
  std::vector<Engine::Ref<UiFrameScrollViewItemCaptainSlotLine>> Lines() const;
  std::vector<Engine::Ref<UiFrameScrollViewItemLineTitle>> Titles() const;
  // A captain's card by list key; "StarUp" stands for the first captain
  // that can be raised a star.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void EnsurePools();
  void AddGroup(bool isAccquired, const std::vector<CaptainHeroPtr>& heroes);

  std::unique_ptr<Utility::UiFrameItemPool<UiFrameScrollViewItemLineTitle>> _titles;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameScrollViewItemCaptainSlotLine>> _lines;
  std::string _firstStarUpHeroListKey;
};

class UiCaptainList : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiCaptainList";
  static constexpr const char* kTriggerName = "UiCaptainList";
  static constexpr const char* kActivatedName = "CaptainListPage";
  static constexpr const char* kNodeCaptainInfo = "Zov.Shortcut.Node.OpenUiCaptainInfo";
  static constexpr int32_t kTextTitle = 100182;

  UiCaptainList() = default;
  UiCaptainList(const UiCaptainList&) = default;

  Engine::Ref<UiFrameScrollViewCaptainSlotList> uiframeSlotList;

  void RefreshHeroList();
  UiCaptainList& SetFocus(const std::string& listKey);

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Module::MotherTower
