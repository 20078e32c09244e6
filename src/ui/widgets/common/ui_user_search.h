#pragma once
// The page on which the player picks another player: from the sector's top
// 100 by power, from the guild's members, from the partners of recent private
// messages, or by a name searched on the server. Picking a row closes the
// page and hands that player's summary to the caller. The rows come from a
// pool made from the page's row template and are reused across lists and
// openings.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ui_frame.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/ui_frame_handler.h"

namespace Widgets {
class Button;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace Widgets
namespace DevKit_::Input_ {
class ElementInput;
}
namespace DevKit_::Toggle_ {
class ElementToggle;
}
namespace Vantel::Framework {
template <class T, class TCarrier>
class ObjectPool;
template <class TBase, class TDerived>
class PooledObject;
}  // namespace Vantel::Framework
namespace Zov::Data::Source::Packet {
struct AccountSummary;
}

namespace Zov::Scene::Ui {
class UiCommanderProfile;
}

namespace Zov::Scene::Ui::Content {

// One player of the list: picture, guild, name and power.
class UiUserSearchItem : public Vantel::Framework::UI::UiFrame, public DevKit_::UI_::IUiFrameHandler {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiUserSearchItem";

  UiUserSearchItem() = default;
  UiUserSearchItem(const UiUserSearchItem&) = default;

  // The row object that carries the row's button.
  Engine::Ref<Engine::SceneObject> uiframeUser;
  Engine::Ref<UiCommanderProfile> commanderProfile;
  Engine::Ref<Widgets::Label> labelGuild;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<Widgets::Label> labelPower;
  // The template's picture; the row leaves it as it is.
  Engine::Ref<Widgets::Sprite> spriteIcon;

  const std::string& UserName() const { return _name; }
  void Set(const std::string& name, const std::string& guild, int32_t power, const std::string& profile_image,
           const std::string& account_id, std::function<void()> OnClick);

  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::string _name;
};

class UiUserSearch : public UiPageForZov {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.UiUserSearch";
  static constexpr int32_t kTextSearch = 101690;
  static constexpr int32_t kTextForce = 101925;
  static constexpr int32_t kTextGuild = 100895;
  static constexpr int32_t kTextMessage = 100896;
  static constexpr int32_t kTextNotFound = 103299;
  enum class SearchType : int32_t { force = 0, guild = 1, message = 2, none = 3 };
  using AccountSummary = Data::Source::Packet::AccountSummary;
  using ItemPool = Vantel::Framework::ObjectPool<UiUserSearchItem, void>;
  using ItemHandle = std::shared_ptr<Vantel::Framework::PooledObject<UiUserSearchItem, void>>;

  UiUserSearch();
  UiUserSearch(const UiUserSearch& other);
  ~UiUserSearch() override;

  Engine::Ref<Widgets::Button> buttonSearch;
  Engine::Ref<Widgets::Label> labelSearch;
  Engine::Ref<DevKit_::Input_::ElementInput> inputField;
  Engine::Ref<Widgets::ScrollView> uiscrollview;
  Engine::Ref<UiUserSearchItem> uiframeUser;
  Engine::Ref<Widgets::Table> table;
  Engine::Ref<DevKit_::Toggle_::ElementToggle> togglePriority;
  Engine::Ref<Widgets::Label> labelPriority;
  Engine::Ref<Widgets::Button> buttonForcePriority;
  Engine::Ref<Widgets::Label> labelForcePriority;
  Engine::Ref<Widgets::Button> buttonGuildPriority;
  Engine::Ref<Widgets::Label> labelGuildPriority;
  Engine::Ref<Widgets::Button> buttonMessagePriority;
  Engine::Ref<Widgets::Label> labelMessagePriority;

  // `OnClickUser` may be empty.
  void SetContent(std::function<void(const AccountSummary&)> OnClickUser);
  void SelectUserList(SearchType type);
  void OnClickSearch(SearchType type);
  // Hides the shown rows whose name does not hold `name` (both in lower
  // case); a name shorter than two characters shows every row.
  void FindSearchName(const std::string& name);
  void Refresh();

  SearchType PrevSearchType() const { return _prevSearchType; }
  const std::vector<AccountSummary>& UserDataList() const { return _userDataList; }
  // The rows shown, in display order.
  std::vector<Engine::Ref<UiUserSearchItem>> Items() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void OnClickNameSearch();
  void Show(std::vector<AccountSummary> users);
  void OnClickRow(const AccountSummary& user);

  SearchType _prevSearchType = SearchType::force;
  std::vector<AccountSummary> _userDataList;
  std::function<void(const AccountSummary&)> _onClickUser;
  std::shared_ptr<ItemPool> _item;
  std::vector<ItemHandle> _itemList;
  Engine::Ref<Engine::Transform> _trans;
};

}  // namespace Zov::Scene::Ui::Content
