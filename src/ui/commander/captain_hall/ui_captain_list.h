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
class UiFrameCaptainSlotTitle : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSlotTitle";
  UiFrameCaptainSlotTitle() = default;
  UiFrameCaptainSlotTitle(const UiFrameCaptainSlotTitle&) = default;

  Engine::Ref<Widgets::Label> labelTitle;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

// A line of up to three cards; unused places stay hidden.
class UiFrameCaptainSlotLine : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameCaptainSlotLine";
  UiFrameCaptainSlotLine() = default;
  UiFrameCaptainSlotLine(const UiFrameCaptainSlotLine&) = default;

  std::vector<Engine::Ref<Content::UiCaptainCard>> cards;

  void Set(const std::vector<CaptainHeroPtr>& heroes);
  // The shown card of that list key, or none.
  Engine::Ref<Content::UiCaptainCard> CardOf(const std::string& listKey) const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameScrollViewCaptainSlotList
    : public Vantel::Framework::UI::UiFrame,
      public Zov::Scene::FindSceneObject::IFindSceneObject<Zov::Scene::FindSceneObject::FindTypes::IconCaptain> {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Module.MotherTower.UiFrameScrollViewCaptainSlotList";
  static constexpr int32_t kTextAccquired = 102423;
  static constexpr int32_t kTextNotAccquired = 102424;
  static constexpr size_t kCardsPerLine = 3;

  UiFrameScrollViewCaptainSlotList();
  UiFrameScrollViewCaptainSlotList(const UiFrameScrollViewCaptainSlotList& other);
  ~UiFrameScrollViewCaptainSlotList() override;

  Engine::Ref<Widgets::ScrollView> scrollView;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<UiFrameCaptainSlotTitle> titleTemplate;
  Engine::Ref<UiFrameCaptainSlotLine> lineTemplate;

  // Each non-empty group under its title, in the orders given.
  void Set(const std::vector<CaptainHeroPtr>& accquired, const std::vector<CaptainHeroPtr>& notAccquired);
  // Scrolls the line holding that captain's card to the front; nothing for
  // an empty or unshown key.
  void Focus(const std::string& listKey);
  const std::string& FirstStarUpListKey() const { return _firstStarUp; }
  // The card a guide points at for "StarUp".
  Engine::Ref<Content::UiCaptainCard> StarUpCard() const;
  std::vector<Engine::Ref<UiFrameCaptainSlotLine>> Lines() const;
  std::vector<Engine::Ref<UiFrameCaptainSlotTitle>> Titles() const;
  // "StarUp": the star-up captain's card.
  Engine::Ref<Engine::SceneObject> FindSceneObject(const std::string& typeName, const std::string& id) override;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void EnsurePools();
  void AddGroup(int32_t title, const std::vector<CaptainHeroPtr>& heroes);

  std::unique_ptr<Utility::UiFrameItemPool<UiFrameCaptainSlotTitle>> _titles;
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameCaptainSlotLine>> _lines;
  std::string _firstStarUp;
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
