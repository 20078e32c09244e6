#pragma once
// What a mail carries: its attached items under a title, the four resources
// first, then items by their catalogue order. The paid gold is shown by the
// coin frame, never as an item.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Label;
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

class UiFrameItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameItem";
  static constexpr int32_t kTextMineral = 100194;
  static constexpr int32_t kTextMetal = 100195;
  static constexpr int32_t kTextGas = 100196;
  static constexpr int32_t kTextSilver = 100197;

  UiFrameItem() = default;
  UiFrameItem(const UiFrameItem& other);
  ~UiFrameItem() override;

  Engine::Ref<UiItem> uiItem;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelCount;

  UiFrameItem& SetData(const std::string& itemKey, int32_t count);
  // The four resources before every item, items by their catalogue SORT.
  int32_t Order() const;
  const std::string& ItemKey() const { return _itemKey; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _itemKey;
};

class UiFrameItemContainer : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Mail.Mail.UiFrameItemContainer";
  static constexpr const char* kGoldPaid = "gold_paid";
  struct Item {
    std::string Key;
    int32_t Count = 0;
  };

  UiFrameItemContainer();
  UiFrameItemContainer(const UiFrameItemContainer& other);
  ~UiFrameItemContainer() override;

  Engine::Ref<UiFrameItem> itemTemplate;
  Engine::Ref<Widgets::Label> labelTitle;
  Engine::Ref<Widgets::Table> tableItem;

  UiFrameItemContainer& SetTitle(const std::string& title);
  // The item table's column count (not a title).
  UiFrameItemContainer& SetTitle(int32_t columnCount);
  UiFrameItemContainer& SetItems(const std::map<std::string, int32_t>& items);
  UiFrameItemContainer& SetItems(const std::vector<Item>& items);
  // The item frames shown, in table order.
  std::vector<Engine::Ref<UiFrameItem>> Items() const;

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EnsurePool();
  std::unique_ptr<Utility::UiFrameItemPool<UiFrameItem>> _pool;
};

}  // namespace Zov::Scene::Ui::Content::Mail::Mail
