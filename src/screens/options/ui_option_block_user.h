/*
 * Turns a list of account ids into rows that can each undo a block. While the page is awake it
 * listens for changes of the block list, and each change parks the rows in use and fills them
 * afresh through Set. A row sends its own unblock request but never edits the list; the removal
 * comes back to the page as another change. Rows move between a visible list and a pool, so they
 * are reused and not built again.
 */
#pragma once
// The block list: the players the commander blocked, each with a button that
// unblocks them. The list is asked for each time the page wakes; its rows
// are the page's own pool, returned when the page sleeps.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"

namespace Widgets {
class Label;
class ScrollView;
class Table;
class Widget;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace Zov::Scene::Ui {
class UiCommanderProfile;
}
namespace Zov::Data::Target {
class CommanderBlockList;
}

namespace Zov::Scene::Ui::Content::Option::Slots {

class UiOptionBlockUserSlot : public Vantel::Framework::UI::UiFrame {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.Slots.UiOptionBlockUserSlot";
  UiOptionBlockUserSlot() = default;
  UiOptionBlockUserSlot(const UiOptionBlockUserSlot& other);

  Engine::Ref<Zov::Scene::Ui::UiCommanderProfile> commanderIcon;
  Engine::Ref<Widgets::Label> labelName, labelUnblockButton;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonUnblock;

  Engine::Ref<UiOptionBlockUserSlot> Set(const std::string& accountId);
  const std::string& AccountId() const { return _accountId; }

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void OnClickUnblock();
  // Empty until Set is called, and while it is empty a click on the unblock button does nothing.
  std::string _accountId;
};

}  // namespace Zov::Scene::Ui::Content::Option::Slots

namespace Zov::Scene::Ui::Content::Option {

class UiOptionBlockUser : public Zov::Scene::Ui::UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Option.UiOptionBlockUser";
  static constexpr int32_t kTextTitle = 101070;
  UiOptionBlockUser() = default;
  UiOptionBlockUser(const UiOptionBlockUser& other);
  ~UiOptionBlockUser() override;

  Engine::Ref<Widgets::Widget> widgetRoot;
  Engine::Ref<Widgets::ScrollView> uiscrollviewBlockUsers;
  Engine::Ref<Widgets::Table> tableBlockUsers;
  Engine::Ref<Slots::UiOptionBlockUserSlot> uiframeBlockUserItem;
  Engine::Ref<Widgets::Label> labelEmpty;

  void OnUpdateCommanderBlockList(const Zov::Data::Target::CommanderBlockList& blockList);
  // Moves the visible rows to the pool; called before each rebuild and on sleep.
  void AllPush();
  const std::vector<Engine::Ref<Slots::UiOptionBlockUserSlot>>& VisibleItems() const { return _visibleItems; }
  size_t PoolCount() const { return _poolItems.size(); }

  void InitializePage() override;
  void OnOpen() override;
  void OnWakeUp() override;
  void OnSleep() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Defined in the source file, which keeps the callback type out of this header.
  struct Binding;
  void Unbind();
  // In the order of the block list. A row is either here or in the pool, not in both.
  std::vector<Engine::Ref<Slots::UiOptionBlockUserSlot>> _visibleItems;
  std::vector<Engine::Ref<Slots::UiOptionBlockUserSlot>> _poolItems;
  // Null while the page isn't listening, which is what lets Unbind be called twice.
  std::shared_ptr<Binding> _binding;
};

}  // namespace Zov::Scene::Ui::Content::Option
