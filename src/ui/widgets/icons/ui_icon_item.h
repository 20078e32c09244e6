#pragma once
// The item icon every item list, reward list, store and inventory shows: the
// item's picture, a tier frame by grade, a count, a value text, protected,
// new, locked and time-limit marks, a blueprint overlay, a grey look, and
// click and long-press actions. Every setting operation starts from Init,
// which clears what the icon showed for its last owner; the marks go after
// it. Every widget is optional: an operation skips what the template lacks.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/tables/row_ref.h"
#include "ui/widgets/icons/ui_icon.h"

namespace Widgets {
class BoxCollider;
class Label;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Data {
enum class EResourceType : int32_t;
}
namespace Zov::Data::Target {
struct Item;
}
namespace Zov::Table {
struct item_baseTableItem;
}

class XUIGrayScaler;

namespace Zov::Scene::Ui {

class UiIconItem : public UiIcon {
 public:
  static constexpr const char* kTemplateName = "UiIconItem";
  // The representative items that draw a resource as an item.
  static constexpr int32_t kItemMineral = 110101;
  static constexpr int32_t kItemMetal = 110201;
  static constexpr int32_t kItemGas = 110301;
  static constexpr int32_t kItemSilver = 110401;
  static constexpr int32_t kItemGold = 110501;
  // The item_base CODE of a captain-equipment blueprint.
  static constexpr int32_t kCodeCaptainEquipBlueprint = 3701;

  UiIconItem() = default;
  UiIconItem(const UiIconItem&) = default;

  // An item icon from the pool (its template loaded on first use), or none.
  static IconHandle<UiIconItem> Get();

  Engine::Ref<Widgets::Widget> widgetValueRoot;
  Engine::Ref<Widgets::Label> labelValue;
  Engine::Ref<Widgets::Widget> widgetCountRoot;
  Engine::Ref<Widgets::Sprite> spriteCountBg;
  Engine::Ref<Widgets::Label> labelCount;
  Engine::Ref<Widgets::Sprite> widgetIconProtected;
  // Hidden by Init; nothing here shows it.
  Engine::Ref<Widgets::Sprite> widgetIconPackage;
  Engine::Ref<Widgets::Sprite> widgetIconNew;
  Engine::Ref<Widgets::Sprite> widgetLocked;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonItemLimit;
  Engine::Ref<Widgets::Sprite> spriteTimer;

  // The item_base row of the key shown; none without one.
  const Zov::Table::item_baseTableItem* TableItem() const { return _tableItem; }
  void TableItem(const Zov::Table::item_baseTableItem* value);
  // The item key shown (`_id`), 0 when none.
  int32_t ItemKey() const { return _id; }
  // Writes the count label's text and nothing else.
  void CountText(const std::string& text);
  // Made on first access and kept for the icon's life.
  Engine::Ref<Widgets::Sprite> SubIcon();
  Engine::Ref<Widgets::Sprite> SubDeco();
  Engine::Ref<Widgets::BoxCollider> Collider();

  Engine::Ref<UiIconItem> Init();
  Engine::Ref<UiIconItem> SetId(int32_t id);
  Engine::Ref<UiIconItem> SetGrade(int32_t grade);
  // The grade of the row (0 without one).
  Engine::Ref<UiIconItem> ShowGrade();
  // The tier-01 frame.
  Engine::Ref<UiIconItem> ShowBackground();
  // The item_use text of the key, when it has one to show.
  Engine::Ref<UiIconItem> ShowValue();
  Engine::Ref<UiIconItem> SetValue(const std::string& text);
  Engine::Ref<UiIconItem> ShowCountBackground(bool isShow);
  // A negative count changes nothing; 0 shows an empty count; no format (or
  // an empty one) gives the K/M/B form, else the format with {0} the count.
  Engine::Ref<UiIconItem> SetCount(int64_t count, const std::optional<std::string>& format = std::nullopt);
  // The text as it stands.
  Engine::Ref<UiIconItem> SetCount(const std::string& text);
  Engine::Ref<UiIconItem> ShowProtected();
  Engine::Ref<UiIconItem> SetIsNew(bool isNew);
  Engine::Ref<UiIconItem> SetIsLocked(bool isLocked);
  Engine::Ref<UiIconItem> SetIsTimeLimit(bool isTimeLimit);
  // Locked without a row or when the command centre's level does not meet
  // the row's level condition.
  Engine::Ref<UiIconItem> ShowIsLocked();

  void Set(int32_t id, int64_t count, bool isNew);
  void Set(int32_t id, int64_t count);
  void Set(int32_t id, int64_t count, const std::string& format);
  void Set(int32_t id);
  void Set(const Zov::Data::Target::Item& item);
  // Picture and tier frame only.
  void SetHideDetail(int32_t id);
  void SetHideDetail(int32_t id, int32_t grade);
  // A resource drawn as its representative item, without tier frame or count
  // background. The name form reads a member name exactly ("gold", not
  // "Gold"); a name that is none changes nothing. The item form goes by the
  // item's resource code.
  void SetResource(const std::string& resourceTypeName, int64_t value);
  void SetResource(Zov::Data::EResourceType resourceType, int64_t value);
  void SetResource(int32_t itemId, int64_t value);
  void SetEmpty();
  void SetLock(bool isLock);
  void ShowIcon(bool isShow);
  // The grey look; the grey-scaler is added by the first request for grey.
  void SetGrayScaler(bool isGray);
  // Replaces the click handlers of the icon's button (when it has one).
  void SetClickAction(std::function<void()> action);
  // The long-press callback of the icon's element button (when it has one).
  void SetClickLongAction(std::function<void(bool)> action);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  // The key and row shown; the sub sprites (made after the icon) hidden.
  void ForgetLastUse() override;

 private:
  Engine::Ref<Widgets::Sprite> MakeSubSprite(const char* name, bool first, int inset);
  void SetResourceItem(int32_t itemId, int64_t value);

  int32_t _id = 0;
  Engine::Ref<XUIGrayScaler> _grayScaler;
  Engine::Ref<Widgets::Sprite> _subIcon;
  Engine::Ref<Widgets::Sprite> _subDeco;
  Engine::Ref<Widgets::BoxCollider> _collider;
  Zov::Table::RowRef<Zov::Table::item_baseTableItem> _tableItem;
};

}  // namespace Zov::Scene::Ui
