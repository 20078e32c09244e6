#pragma once
// What a report counted: rows of the four resources, each amount with its
// share of a total as a filled bar, and one item with its count.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
class Sprite;
class Table;
}  // namespace Widgets
namespace Zov::Scene::Ui::Content {
class UiItem;
}
namespace Zov::Scene::Ui::Utility {
template <class TItem>
class UiFrameItemPool;
}

namespace Zov::Scene::Ui::Content::Mail::Mail {

// Amounts and totals of mineral, metal, gas and silver, in that order.
struct ResourceAmounts {
  int64_t mineral = 0, metal = 0, gas = 0, silver = 0;
  int64_t mineralTotal = 0, metalTotal = 0, gasTotal = 0, silverTotal = 0;
};

class UiFrameResourceItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameResourceItem";

  UiFrameResourceItem() = default;
  UiFrameResourceItem(const UiFrameResourceItem& other);
  ~UiFrameResourceItem() override;

  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Sprite> barMineral, barMetal, barGas, barSilver;
  Engine::Ref<Widgets::Label> labelMineral, labelMetal, labelGas, labelSilver;

  // Each bar is amount / total; empty when the total is below 1.
  void Set(const std::string& title, const ResourceAmounts& amounts);
  static float Fill(int64_t amount, int64_t total);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

class UiFrameResource : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameResource";
  static constexpr int32_t kTextTitle = 100905;
  static constexpr int32_t kTextRowTitle = 102307;

  UiFrameResource();
  UiFrameResource(const UiFrameResource& other);
  ~UiFrameResource() override;

  Engine::Ref<Widgets::Sprite> spriteBackground;
  Engine::Ref<Widgets::Label> labelTitle;
  // The frame's own row, also the template of the pooled rows.
  Engine::Ref<UiFrameResourceItem> uiframeResource;
  Engine::Ref<Widgets::Table> table;

  UiFrameResource& SetTitle(const std::string& title);
  // One row only, the frame's own.
  void SetResource(int64_t mineral, int64_t metal, int64_t gas, int64_t silver);
  void SetResource(const std::string& title, const ResourceAmounts& amounts);
  // Every pooled row returned, then one added.
  UiFrameResource& AddFirst(const std::string& title, const ResourceAmounts& amounts);
  UiFrameResource& Add(const std::string& title, const ResourceAmounts& amounts);
  // The frame's own row, filled and put last.
  UiFrameResource& AddLast(const std::string& title, const ResourceAmounts& amounts);
  UiFrameResource& SetOnTableReposition(std::function<void()> callback);
  // The rows shown, in table order.
  std::vector<Engine::Ref<UiFrameResourceItem>> Rows() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void EnsurePool();
  void ReturnRows();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameResourceItem>> _pool;
  std::function<void()> _onTableReposition;
};

class UiFrameResourceCount : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameResourceCount";

  UiFrameResourceCount() = default;
  UiFrameResourceCount(const UiFrameResourceCount& other);
  ~UiFrameResourceCount() override;

  Engine::Ref<UiItem> uiItem;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelCount;

  // An item key in digits sets the icon and name; the count is always set.
  UiFrameResourceCount& Set(const std::string& itemKey, int64_t count);

  void VisitReferences(Engine::ReferenceVisitor& v) override;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
