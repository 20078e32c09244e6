#pragma once
// Commander portraits: the normal icon with the account's skin frame, the
// big icon with a silhouette state, and the slots that put one into a
// layout and keep it for their whole life. A portrait is named by a profile
// text: a commander key (its PROFILE_IMAGE) or a picture name.
#include <functional>
#include <string>

#include "ui/widgets/icons/ui_icon.h"

namespace Zov::Scene::Ui::Content::Skin {
class UiFrameSkinView;
}

namespace Zov::Scene::Ui {

class UiIconProfile : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconProfile";

  UiIconProfile() = default;
  UiIconProfile(const UiIconProfile&) = default;

  static IconHandle<UiIconProfile> Get();

  // Optional.
  Engine::Ref<Content::Skin::UiFrameSkinView> skinview;
  std::function<void()> onClick;
  std::function<void()> onHold;

  void Set(const std::string& profile);
  void SetSkin(const std::string& accountId);
  void SetBySpriteName(const std::string& spriteName);
  // Hides the whole icon.
  void SetEmpty();
  void SetAlpha(float alpha);
  void SetClickEvent(std::function<void()> action);
  void SetHoldEvent(std::function<void()> action);
  // The toolkit's notices.
  void OnClick();
  // Both the showing and the hiding notice call the hold action.
  void OnTooltip(bool show);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // A new portrait shows the player's own.
  void Awake() override;
  void ForgetLastUse() override;
};

class UIIconProfileBig : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconProfileBig";

  UIIconProfileBig() = default;
  UIIconProfileBig(const UIIconProfileBig&) = default;

  static IconHandle<UIIconProfileBig> Get();

  void Set(const std::string& profile);
  void SetBySpriteName(const std::string& spriteName);
  // A black silhouette, or the normal colours.
  void SetGrayScale(bool isGray);
  // Hides the picture; the icon stays active.
  void SetEmpty();
  void SetClickEvent(std::function<void()> action);
  void SetHoldEvent(std::function<void()> action);
  void OnClick();
  void OnTooltip(bool show);

 protected:
  void ForgetLastUse() override;

 private:
  std::function<void()> _onClick;
  std::function<void()> _onHold;
};

// The portrait slot of a layout.
class UiCommanderProfile : public Engine::Component {
 public:
  UiCommanderProfile() = default;
  // A copy holds no handle: it takes its own portrait on first use.
  UiCommanderProfile(const UiCommanderProfile& other) : Engine::Component(other), IconRoot(other.IconRoot) {}

  // Where the icon goes; the slot's own transform when empty.
  Engine::Ref<Engine::Transform> IconRoot;

  // Taken on first access; none when no icon could be had.
  const IconHandle<UiIconProfile>& PooledIconProfile();
  Engine::Ref<UiIconProfile> IconProfile();

  // An empty text hides the portrait.
  Engine::Ref<UiCommanderProfile> Set(const std::string& profile);
  Engine::Ref<UiCommanderProfile> Set(const std::string& profile, const std::string& accountId);
  // The picture only: the skin frame stays as it was.
  Engine::Ref<UiCommanderProfile> SetOnlyProfileURL(const std::string& profile);
  Engine::Ref<UiCommanderProfile> SetEmpty();
  Engine::Ref<UiCommanderProfile> SetAlpha(float alpha);
  // An element button on the slot (added when missing), its collider sized
  // to the slot's widget, whose click calls the action.
  Engine::Ref<UiCommanderProfile> SetClickAction(std::function<void()> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UiIconProfile> _pooledIconProfile;
};

class UiCommanderProfileBig : public Engine::Component {
 public:
  UiCommanderProfileBig() = default;
  UiCommanderProfileBig(const UiCommanderProfileBig& other) : Engine::Component(other), IconRoot(other.IconRoot) {}

  Engine::Ref<Engine::Transform> IconRoot;

  const IconHandle<UIIconProfileBig>& PooledIconProfile();
  Engine::Ref<UIIconProfileBig> IconProfile();

  Engine::Ref<UiCommanderProfileBig> Set(const std::string& profile);
  Engine::Ref<UiCommanderProfileBig> Set(const std::string& profile, bool isGray);
  Engine::Ref<UiCommanderProfileBig> SetEmpty();
  Engine::Ref<UiCommanderProfileBig> SetClickAction(std::function<void()> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  IconHandle<UIIconProfileBig> _pooledIconProfile;
};

}  // namespace Zov::Scene::Ui
