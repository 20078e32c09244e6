#pragma once
// Frames that put a skin's look on screen by loading its template from the
// skin bundles: a view of one skin type (what a user applies, or the type's
// default), and the skin page's preview (the layout of a group's type, whose
// views of type 0 show the previewed group).
#include <cstdint>
#include <memory>
#include <string>

#include "core/ui/ui_frame.h"
#include "data/state/commander/skin_targets.h"

namespace Widgets {
class Widget;
}

namespace Zov::Scene::Ui::Content::Skin {

class UiFrameSkinView : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiFrameSkinView";
  using Group = Data::Target::Skin::TargetSkinMine::Group;

  UiFrameSkinView() = default;
  UiFrameSkinView(const UiFrameSkinView& other);

  // The skin type this view shows, from the template; 0 inside a preview
  // layout marks the views that show the previewed group.
  int32_t _skinTypeKey = 0;
  int32_t SkinTypeKey() const { return _skinTypeKey; }

  // The skin the owner key applies for the view's type, or the type's default.
  Engine::Ref<UiFrameSkinView> Set(const std::string& userAccountKey, const std::string& suffix);
  Engine::Ref<UiFrameSkinView> SetOnView(const std::shared_ptr<Group>& group, const std::string& suffix);
  Engine::Ref<UiFrameSkinView> SetOnView(int32_t groupKey, const std::string& suffix);
  // The owner key and suffix of the last Set.
  const std::string& accountId() const { return accountId_; }
  const std::string& suffix() const { return suffix_; }
  // The loaded skin's root; none while nothing is shown.
  Engine::Ref<Widgets::Widget> SkinObject() const { return _skinObject; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Widgets::Widget> _skinObject;
  std::string accountId_;
  std::string suffix_;
};

class UiFrameSkinType : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Skin.UiFrameSkinType";
  using Group = Data::Target::Skin::TargetSkinMine::Group;

  UiFrameSkinType() = default;
  UiFrameSkinType(const UiFrameSkinType& other);

  // From the template: the loaded layout keeps its own size instead of
  // filling the frame.
  bool _dontFillSkinView = false;

  // Replaces the shown layout with the one of the group's type.
  Engine::Ref<UiFrameSkinType> Set(int32_t groupKey);
  Engine::Ref<Widgets::Widget> SkinObject() const { return _skinObject; }
  const std::shared_ptr<Group>& PreviewGroup() const { return _group; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  Engine::Ref<Widgets::Widget> _skinObject;
  std::shared_ptr<Group> _group;
};

}  // namespace Zov::Scene::Ui::Content::Skin
