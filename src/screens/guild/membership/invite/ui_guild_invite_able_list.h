/*
 * Declares the invitation page, its two-player line, and its popups for a player and for the
 * advertisement. The page is also the controller of its scroll view, which obtains its items
 * through OnBuildScrollViewData and has them filled by index through OnUpdateScrollViewInstance.
 * Recommended players and a search result share that one list, with _searchState telling which of
 * the two is current. The advertisement popup reports back through the callback given to
 * SetContent, which carries the new count, and a count is what the page's price functions take.
 */
#pragma once
// Finding players to invite: the server's recommended players without a
// guild, two a line, a search of one player by name, a refresh with a
// cooldown, and the guild's paid advertisement with the price of the next
// one. A listed player's popup shows his profile, invites him or writes to
// him. Open the page as a content page titled 101302.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/itimer.h"
#include "platform/rx/disposable.h"
#include "ui/framework/popup_content.h"
#include "ui/framework/ui_page_for_zov.h"
#include "ui/kit/element_scroll_view.h"

namespace Widgets {
class Label;
class Sprite;
}  // namespace Widgets
namespace DevKit_::Button_ {
class ElementButton;
}
namespace DevKit_::Input_ {
class ElementInput;
}
namespace Zov::Scene::Ui {
class UiIconProfile;
}
namespace Zov::Data::Source::Packet {
// Incomplete in this header. A unique_ptr or vector of it needs the full type wherever it is
// destroyed or copied, so the classes that hold one declare their constructors and destructor here
// without bodies.
struct AccountSummary;
}
namespace Zov::Data::Target {
class DataGuildUserInvitRecommendList;
}

namespace Zov::Scene::Ui::Content::Guild::GuildInvite {

using AccountSummary = Zov::Data::Source::Packet::AccountSummary;

// The price of the next advertisement after `count` bought: base plus one
// step per advertisement, never above the cap.
int64_t AdvertisementPrice(int64_t base, int64_t step, int64_t cap, int64_t count);

// One item of the scroll view stands for a pair of players, so item indexes count lines, not
// players: five players need three lines, and the last line has a slot left over.
class FrameUserInformationTwoPeople : public DevKit_::ScrollView_::IScrollViewItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildInvite.FrameUserInformationTwoPeople";
  FrameUserInformationTwoPeople();
  FrameUserInformationTwoPeople(const FrameUserInformationTwoPeople& other);
  ~FrameUserInformationTwoPeople() override;

  // Two of each, in slot order.
  std::vector<Engine::Ref<Engine::SceneObject>> widgetSlots;
  std::vector<Engine::Ref<UiIconProfile>> iconProfiles;
  std::vector<Engine::Ref<Widgets::Label>> labelNames, labelPowerTitles, labelPowers, labelLanguages;
  std::vector<Engine::Ref<Widgets::Sprite>> spriteFlags;
  std::vector<Engine::Ref<DevKit_::Button_::ElementButton>> buttonOpens;

  FrameUserInformationTwoPeople& SetData(const std::vector<AccountSummary>& users);
  // Refers to the line's own vector. Copy it if it must outlive the line or the next change of its
  // data.
  const std::vector<AccountSummary>& Users() const { return _userInformations; }
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  std::vector<AccountSummary> _userInformations;
  bool _activated = false;
};

class UiPopupUserInformation : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildInvite.UiPopupUserInformation";
  UiPopupUserInformation();
  // Has to be written by hand, because the unique_ptr member would delete the implicit copy
  // constructor. A field added to the class must be added to the definition too, or the copy gets
  // it default-initialised.
  UiPopupUserInformation(const UiPopupUserInformation& other);
  ~UiPopupUserInformation() override;

  Engine::Ref<UiIconProfile> iconProfile;
  Engine::Ref<Widgets::Label> labelName;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonLeft, buttonCenter, buttonRight;
  Engine::Ref<Widgets::Label> labelLeft, labelCenter, labelRight;

  UiPopupUserInformation& SetUser(const AccountSummary& user);
  void Information();
  void Invite();
  void Mail();

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Can be null, so code that reads the player has to allow for a popup that has none.
  std::unique_ptr<AccountSummary> _userInformation;
};

// The guild's chat advertisement: its text edited and saved, then sent for
// the price of the next advertisement.
class UiPopupEditInviteNotice : public PopupContent {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildInvite.UiPopupEditInviteNotice";
  // The same button serves both steps, and buttonState, which starts as Edit, holds the step it is
  // in.
  enum class ButtonState : int32_t { Edit = 0, Save = 1 };
  UiPopupEditInviteNotice() = default;
  UiPopupEditInviteNotice(const UiPopupEditInviteNotice& other);

  Engine::Ref<DevKit_::Button_::ElementButton> buttonClose;
  Engine::Ref<Widgets::Label> labelTitle, labelDesc;
  Engine::Ref<DevKit_::Input_::ElementInput> input;
  Engine::Ref<Widgets::Label> labelContent;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonEditOrSave;
  Engine::Ref<Widgets::Label> labelEditOrSave;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSend;
  Engine::Ref<Widgets::Label> labelSend, labelPrice;
  ButtonState buttonState = ButtonState::Edit;

  // `onSent` gets the new advertisement count after a paid advertisement.
  void SetContent(std::function<void(int32_t)> onSent);
  void RefreshEditOrSaveButton(ButtonState state);
  void OnClickEditOrSave();
  void OnClickSend();
  int64_t Price() const;

  void InitializePage() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  // Calling an empty std::function throws std::bad_function_call, so test it before the call.
  std::function<void(int32_t)> _onSent;
};

class UiGuildInviteAbleList : public Zov::Scene::Ui::UiPageForZov, public DevKit_::ScrollView_::IScrollViewController {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.Content.Guild.GuildInvite.UiGuildInviteAbleList";
  static constexpr int32_t kTextTitle = 101302;
  UiGuildInviteAbleList();
  UiGuildInviteAbleList(const UiGuildInviteAbleList& other);
  ~UiGuildInviteAbleList() override;

  Engine::Ref<FrameUserInformationTwoPeople> lineTemplate;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonSearch;
  Engine::Ref<Widgets::Label> labelSearch;
  Engine::Ref<DevKit_::Input_::ElementInput> inputSearch;
  Engine::Ref<Widgets::Label> labelListTitle;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonRefresh;
  Engine::Ref<DevKit_::ScrollView_::ElementScrollView> scrollview;
  Engine::Ref<Widgets::Label> labelEmpty;
  Engine::Ref<DevKit_::Button_::ElementButton> buttonAdvertise;
  Engine::Ref<Widgets::Label> labelAdvertise, labelPrice;

  void RefreshByUserInvitRecommendList(const std::shared_ptr<Zov::Data::Target::DataGuildUserInvitRecommendList>& list);
  void OnClickSearch();
  void OnClickRefresh();
  void OnClickAdvertise();
  int64_t Price(int64_t count) const;
  bool IsSearchState() const { return _searchState; }

  void OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) override;
  void OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) override;

  void InitializePage() override;
  void OnOpen() override;
  void OnClose() override;
  void VisitReferences(Engine::ReferenceVisitor& v) override;

 private:
  void ShowPrice(int64_t count);
  // Returns a copy, which stays valid when the target's list is replaced.
  std::vector<AccountSummary> Recommended() const;
  bool _searchState = false;
  // Kept apart from _searchState, so that a search without a result can be told from no search at
  // all.
  std::unique_ptr<AccountSummary> _searchResult;
  Vantel::Utility::ITimerPtr _refreshTimer;
  Rx::Disposable _disposable;
  // A shared_ptr to void keeps the callback object alive and still destroys it as its real type,
  // without naming that type here.
  std::shared_ptr<void> _listCallback;
  // The inputs of AdvertisementPrice. With base 100, step 50 and cap 300, a count of 3 gives 250,
  // while a count of 5 would reach 350 and is held at 300. Until they are set, all three are 0 and
  // so is the price.
  int64_t _priceBase = 0, _priceStep = 0, _priceCap = 0;
};

}  // namespace Zov::Scene::Ui::Content::Guild::GuildInvite
