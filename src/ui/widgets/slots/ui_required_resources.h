#pragma once
// The amount of one resource an action needs beside what the player owns,
// coloured by whether it is enough, with an optional fill button that opens
// the resource store while it is not. A screen places one view per resource
// type and calls UpdateUi whenever the needed amounts change.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/data/module_type.h"
#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

class XUILabel;
namespace DevKit_::Button_ {
class ElementButton;
}

namespace Zov::Scene::Ui::Content {

class UiRequiredResources : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiRequiredResources";
  // The store the fill button opens, by its class's full name.
  static constexpr const char* kResourceStore = "Zov.Scene.Ui.Content.Store.Resource.UiResourceStore";
  static constexpr int32_t kTextStoreTitle = 100797;
  // Entries of the shared colour list.
  static constexpr int kColorShort = 0;
  static constexpr int kColorPlain = 8;
  static constexpr int kColorEnough = 16;

  enum class Mode : int32_t { OwnedNeed = 0, Need = 1 };
  // Every resource that is short for the same action, with its amount.
  using LowResources = std::vector<std::pair<Data::EResourceType, int64_t>>;

  // What the fill button hands the resource store it opened: the resource
  // whose tab to show and the caller's short resources.
  class StoreContent : public Vantel::Framework::UI::IUiFrameContent {
   public:
    Data::EResourceType type = Data::EResourceType::none;
    LowResources lowResources;
  };

  UiRequiredResources() = default;
  UiRequiredResources(const UiRequiredResources&) = default;

  Mode _mode = Mode::OwnedNeed;
  Data::EResourceType _type = Data::EResourceType::mineral;
  Engine::Ref<XUILabel> _label;
  // May be none.
  Engine::Ref<DevKit_::Button_::ElementButton> _buttonFill;
  // Whether the owned amount reaches the last need.
  bool isEnough = false;

  Data::EResourceType type() const { return _type; }

  // A negative need leaves the view as it is.
  Engine::Ref<UiRequiredResources> UpdateUi(int64_t need, const LowResources& lowResources);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content
