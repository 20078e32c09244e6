// The council's reward packages, their rows and the record of past gifts.
#include "screens/council/reward/ui_council_reward.h"

#include <memory>
#include <string>
#include <utility>

#include "core/time/timer.h"
#include "core/ui/ui_seam.h"
#include "core/util/text/date_text.h"
#include "core/util/text/string_format.h"
#include "data/records/account_records.h"
#include "data/state/base/inventory_targets.h"
#include "data/state/social/council_targets.h"
#include "data/store/categories/council.h"
#include "data/tables/guild_tables.h"
#include "data/tables/manager_decl.h"
#include "data/tables/reward_tables.h"
#include "data/tables/to_localize.h"
#include "net/protocol/council/council_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/engine/transform.h"
#include "platform/rx/frame_sources.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/label.h"
#include "platform/widgets/player_text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "platform/widgets/widget.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_extension_label.h"
#include "ui/framework/ui_extension_text.h"
#include "ui/framework/ui_extension_widget.h"
#include "ui/framework/ui_facade.h"
#include "ui/kit/element_button.h"
#include "ui/kit/element_button_grey_look.h"
#include "ui/kit/own_clones.h"
#include "ui/widgets/common/ui_user_search.h"
#include "ui/widgets/icons/ui_item.h"
#include "ui/framework/send_then.h"
#include "ui/framework/ui_send.h"

namespace Zov::Scene::Ui::Content::Council {

namespace {

namespace RewardX = Zov::Scene::Ui::Extension;
namespace RewardW = Zov::Net::Web::Protocol;
using RewardPage = UiCouncilReward;
using RewardRow = UiCouncilRewardItem;
using RecordPopup = UiPopupCouncilRewardRecord;
using RecordRow = UiPopupCouncilRewardRecordItem;

// The ask and given texts are formats filled with guild, player and package name in that order,
// and the entry text takes four values, so their numbered places depend on the argument order in
// OnPick and RecordRow::Set.
constexpr int32_t kRewardTextRecord = 100479;
constexpr int32_t kRewardTextHelp = 101074;
constexpr int32_t kRewardTextGive = 101584;
constexpr int32_t kRewardTextCount = 101949;
constexpr int32_t kRewardTextSearch = 101690;
constexpr int32_t kRewardTextAskTitle = 101671;
constexpr int32_t kRewardTextAsk = 100909;
constexpr int32_t kRewardTextGiven = 100908;
constexpr int32_t kRewardTextRecordTitle = 101431;
constexpr int32_t kRewardTextConfirm = 101656;
constexpr int32_t kRewardTextEntry = 101340;
constexpr int32_t kRewardHelpList = 30070007;

// Runs while static objects are set up and registers each class under its FullName with its base
// and template fields. The field strings are separate from the C++ names, so renaming a member
// does not change the registered name. Runtime fields such as the icon lists are not registered.
const bool kRewardTypes = [] {
  Engine::TemplateTypes::Register<RewardRow>(RewardRow::FullName)
      .Inherits<Vantel::Framework::UI::UiFrame>()
      .Field("uiframePackage", &RewardRow::uiframePackage)
      .Field("labelPackageName", &RewardRow::labelPackageName)
      .Field("labelPackageValue", &RewardRow::labelPackageValue)
      .Field("item", &RewardRow::item)
      .Field("grid", &RewardRow::grid)
      .Field("buttonPayment", &RewardRow::buttonPayment)
      .Field("labelPayment", &RewardRow::labelPayment);
  Engine::TemplateTypes::Register<RewardPage>(RewardPage::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiframePackage", &RewardPage::uiframePackage)
      .Field("uiscrollview", &RewardPage::uiscrollview)
      .Field("table", &RewardPage::table)
      .Field("buttonRecord", &RewardPage::buttonRecord)
      .Field("labelRecord", &RewardPage::labelRecord)
      .Field("buttonHelper", &RewardPage::buttonHelper)
      .Field("labelHelper", &RewardPage::labelHelper);
  Engine::TemplateTypes::Register<RecordRow>(RecordRow::FullName)
      .Inherits<DevKit_::ScrollView_::IScrollViewItem>()
      .Field("labelDate", &RecordRow::labelDate)
      .Field("labelDesc", &RecordRow::labelDesc);
  Engine::TemplateTypes::Register<RecordPopup>(RecordPopup::FullName)
      .Inherits<Zov::Scene::Ui::PopupContent>()
      .Field("buttonClose", &RecordPopup::buttonClose)
      .Field("labelTitle", &RecordPopup::labelTitle)
      .Field("buttonConfirm", &RecordPopup::buttonConfirm)
      .Field("labelConfirm", &RecordPopup::labelConfirm)
      .Field("scrollviewitem", &RecordPopup::scrollviewitem)
      .Field("scrollview", &RecordPopup::scrollview);
  return true;
}();

void OnRewardClick(const Engine::Ref<DevKit_::Button_::ElementButton>& button, std::function<void()> action) {
  if (button) RewardX::SetClickEvent(Engine::Ref<Widgets::Button>(button.Get()), std::move(action));
}

// "[tag]name" as typed, the name alone without a tag.
std::string RewardPlayerName(const std::string& shortName, const std::string& name) {
  // The escape is applied to the joined text, so the brackets around the tag are covered as well
  // as anything typed in the name.
  return Widgets::EscapeMarkup(RewardX::ToFullName(shortName, name));
}

std::string PackageName(int32_t key) {
  // A key that the table lacks gives an empty name, so a record still shows with the rest of its
  // text.
  const auto* row = Zov::Table::Manager::council_package.GetItem(key);
  return row ? Zov::Extension::ToLocalize(row->NAME_) : std::string();
}

// A clone of `tmpl` under `parent`, shown, last among its siblings.
template <class T>
Engine::Ref<T> RewardClone(const Engine::Ref<T>& tmpl, const Engine::Ref<Engine::Transform>& parent) {
  // Returns an empty Ref when the template, the parent or the copy is absent, and both callers
  // then skip that entry. Switching the copy on and ordering it is left to the caller.
  if (!tmpl || !parent) return {};
  auto copy = Engine::ObjectOps::Instantiate(tmpl->sceneObject(), parent);
  if (!copy) return {};
  copy->transform()->localScale(Engine::Vector3(1, 1, 1));
  return copy->template GetComponent<T>();
}

}  // namespace

// ---- package row ----

RewardRow::UiCouncilRewardItem(const UiCouncilRewardItem& other)
    : UiFrame(other), uiframePackage(other.uiframePackage), labelPackageName(other.labelPackageName),
      labelPackageValue(other.labelPackageValue), item(other.item), grid(other.grid),
      buttonPayment(other.buttonPayment), labelPayment(other.labelPayment) {}

// One-time setup, called from each Set. The copy constructor does not carry _prepared, so a clone
// of the template does this for itself, with its own click callback.
void RewardRow::Prepare() {
  if (_prepared) return;
  _prepared = true;
  if (item) item->sceneObject()->SetActive(false);
  // Taken once, before Refresh first changes the height. Refresh adds its extra lines to this
  // value, so repeated refreshes do not make the row grow.
  _baseHeight = uiframePackage ? uiframePackage->height() : 0;
  RewardX::SetLocalized(labelPayment, kRewardTextGive);
  // The grey look keeps the button's collider: it still opens the search.
  DevKit_::Button_::KeepTouchesWhenGrey(buttonPayment);
  Engine::Ref<RewardRow> self(this);
  // A tap opens the user search, a picked account goes to OnPick, and OnPick asks before anything
  // is sent. The Ref is tested again at each step because both callbacks run later, when the row
  // may be gone.
  OnRewardClick(buttonPayment, [self] {
    if (!self) return;
    auto search = Zov::UI_::OpenContent<UiUserSearch>(Zov::Extension::ToLocalize(kRewardTextSearch));
    if (!search) return;
    search->SetContent([self](const Zov::Data::Source::Packet::AccountSummary& account) {
      if (self) self->OnPick(account);
    });
  });
}

void RewardRow::Set(const Zov::Table::council_packageTableItem& pakcageTableItem,
                    const std::vector<Zov::Data::Target::Item>& items) {
  Prepare();
  // Keeps a pointer, not a copy, so the table row has to outlive this row; the page passes rows
  // from the static council_package table.
  _pakcageTableItem = &pakcageTableItem;
  _items = items;
  // Shown icons go back to the pool before new ones are handed out. Going from three rewards to
  // five reuses the three and clones two; going from five to three leaves two in the pool.
  for (const auto& icon : _itemList) {
    if (!icon) continue;
    DevKit_::UI_::ParkOwnClone(icon);
    _itemPool.push_back(icon);
  }
  _itemList.clear();
  for (const auto& reward : _items) {
    Engine::Ref<Zov::Scene::Ui::Content::UiItem> icon;
    if (!_itemPool.empty()) {
      icon = _itemPool.back();
      _itemPool.pop_back();
    } else {
      icon = RewardClone(item, grid ? grid->transform() : Engine::Ref<Engine::Transform>());
    }
    if (!icon) continue;
    DevKit_::UI_::HandOutOwnClone(icon);
    // The pool hands out its last icon first, so reused icons come back in reverse: A, B, C parked
    // gives C, B, A. Moving each one to the end puts them in the order of the rewards.
    icon->transform()->SetAsLastSibling();
    icon->SetCount(reward.Id, reward.Count);
    Zov::Scene::Ui::ExtensionUIWidget::AttachTooltipItem(icon->GetComponent<Widgets::Widget>(), reward.Id);
    _itemList.push_back(icon);
  }
  if (grid) grid->Reposition();
  Refresh();
}

void RewardRow::Refresh() {
  if (!_pakcageTableItem) return;
  const auto& row = *_pakcageTableItem;
  RewardX::SetLocalized(labelPackageName, row.NAME_);
  auto councils = Zov::Data::Manager::Council::CouncilInfo();
  const int32_t count = councils ? councils->GetPackageRemainCount(row.KEY, -1) : 0;
  RewardX::SetText(labelPackageValue,
                   Zov::Text::Format("{0} : {1} / {2}", Zov::Extension::ToLocalize(kRewardTextCount), count, row.LIMIT));
  // One full line of icons adds nothing; each further line adds a cell. A
  // grid without a limit per line (0) lays every icon out on one line.
  const int n = static_cast<int>(_items.size());
  const int c = grid ? grid->maxPerLine : 0;
  int lines = c > 0 ? n / c : 0;
  if (c > 0 && n > 0 && n % c == 0) --lines;
  if (lines < 0) lines = 0;
  if (uiframePackage) {
    // The cell height is cut to a whole number before the multiplication, so 2 lines of 90.5 add
    // 180, not 181.
    uiframePackage->height(_baseHeight + lines * static_cast<int>(grid ? grid->cellHeight : 0.0f));
  }
  _grey = row.LIMIT - count < 1;
  if (buttonPayment) buttonPayment->SetGrayScaler(_grey);
}

void RewardRow::OnPick(const Zov::Data::Source::Packet::AccountSummary& account) {
  if (!_pakcageTableItem) return;
  // The values are copied because the Yes/No callback can run after this method has returned, when
  // the account reference may no longer be valid.
  const int32_t key = _pakcageTableItem->KEY;
  // The names go through the markup escape because they end up in message text; the account id is
  // sent as it is.
  const std::string guild = Widgets::EscapeMarkup(account.GuildName());
  const std::string name = Widgets::EscapeMarkup(account.name);
  const std::string package = Zov::Extension::ToLocalize(_pakcageTableItem->NAME_);
  const std::string target = account.account_id;
  Zov::UI::OpenMessageBoxYesNo(
      Zov::Extension::ToLocalize(kRewardTextAskTitle),
      Zov::Text::Format(Zov::Extension::ToLocalize(kRewardTextAsk), guild, name, package),
      [key, guild, name, package, target, owner = Engine::Ref<Engine::Component>(this)](Zov::Scene::Ui::Result result) {
        if (result != Zov::Scene::Ui::Result::Yes) return;
        // The reply handler captures three strings and no row, so it works without touching the
        // row. It shows a toast on success alone and does not change the count; the rows are
        // refreshed by the page's CouncilInfo binding.
        Zov::Scene::Ui::SendThen(Vantel::Framework::UI::Opening::Of(owner),
            std::make_shared<RewardW::CouncilPackagePresent>(target, key, -1),
            [guild, name, package](RewardW::CouncilPackagePresent& call, const Vantel::Framework::UI::Opening&) {
              if (!call.IsSuccess()) return;
              Zov::UI::ShowToastMessage(
                  Zov::Text::Format(Zov::Extension::ToLocalize(kRewardTextGiven), guild, name, package));
            });
      },
      "", "", false, true);
}

// Both icon lists are visited, as a parked icon is in the pool and no longer in _itemList. The
// table pointer is plain data and is not visited.
void RewardRow::VisitReferences(Engine::ReferenceVisitor& v) {
  UiFrame::VisitReferences(v);
  v(uiframePackage);
  v(labelPackageName);
  v(labelPackageValue);
  v(item);
  v(grid);
  v(buttonPayment);
  v(labelPayment);
  for (auto& icon : _itemList) v(icon);
  for (auto& icon : _itemPool) v(icon);
}

// ---- page ----

RewardPage::UiCouncilReward(const UiCouncilReward& other)
    : UiPageForZov(other), ICouncilScreen(other), uiframePackage(other.uiframePackage),
      uiscrollview(other.uiscrollview), table(other.table), buttonRecord(other.buttonRecord),
      labelRecord(other.labelRecord), buttonHelper(other.buttonHelper), labelHelper(other.labelHelper) {}

// The base runs on each call, the rest once: a second pass would clone the rows again and bind the
// event twice.
void RewardPage::InitializePage() {
  UiPageForZov::InitializePage();
  (void)kRewardTypes;
  if (_built) return;
  _built = true;
  if (uiframePackage) uiframePackage->sceneObject()->SetActive(false);
  RewardX::SetLocalized(labelRecord, kRewardTextRecord);
  RewardX::SetLocalized(labelHelper, kRewardTextHelp);
  // The rows follow the table's row order and are made once.
  for (const auto& [key, row] : Zov::Table::Manager::council_package.dicData) {
    (void)key;
    auto copy = RewardClone(uiframePackage, table ? table->transform() : Engine::Ref<Engine::Transform>());
    if (!copy) continue;
    copy->sceneObject()->SetActive(true);
    copy->transform()->SetAsLastSibling();
    // Set also runs Prepare on the clone and fixes its height, so it has to come before the table
    // is laid out below.
    copy->Set(*row, Zov::Table::Manager::item_group_reward.GetRewardItems(row->GROUP_REWARD));
    _ItemList.push_back(copy);
  }
  if (table) table->Reposition();
  // The popup opens only after the history has arrived, so a failed or empty answer leaves the
  // page as it was. SetContent takes its vector by value, so the popup gets its own copy and does
  // not depend on the call object.
  OnRewardClick(buttonRecord, [owner = Engine::Ref<Engine::Component>(this)] {
    Zov::Scene::Ui::SendFor(owner,
        std::make_shared<RewardW::CouncilPackageHistory>(),
        [](RewardW::CouncilPackageHistory& call) {
          if (!call.IsSuccess() || !call.Receive) return;
          if (auto popup = Zov::UI_::OpenPopUp<RecordPopup>()) popup->SetContent(call.Receive->package_history);
        },
        nullptr, nullptr, LockType::Delayed);
  });
  OnRewardClick(buttonHelper, [] { Zov::UI_::OpenHelpList(kRewardHelpList); });
  Engine::Ref<RewardPage> self(this);
  EventHandlerExtensions::BindEvent<Zov::Data::Target::CouncilInfo>(
      Engine::Ref<UiFrame>(this),
      [self](const auto&) {
        if (self) self->RefreshRows();
      },
      EventBind::OpenAndClose);
}

void RewardPage::RefreshRows() {
  for (const auto& row : _ItemList) {
    if (row) row->Refresh();
  }
  // Refresh can change a row's height, so the table is laid out after all rows are done.
  if (table) table->Reposition();
}

void RewardPage::SetContent() {
  RefreshRows();
  Engine::Ref<RewardPage> self(this);
  // The reset waits one frame, so it runs after the layout from RefreshRows; the page may be gone
  // by then, hence the test.
  Rx::TimerFrame(1).Subscribe([self](const int64_t&) {
    if (self && self->uiscrollview) self->uiscrollview->ResetPosition();
  });
}

void RewardPage::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframePackage);
  v(uiscrollview);
  v(table);
  v(buttonRecord);
  v(labelRecord);
  v(buttonHelper);
  v(labelHelper);
  for (auto& row : _ItemList) v(row);
}

// ---- record ----

RecordRow::UiPopupCouncilRewardRecordItem(const UiPopupCouncilRewardRecordItem& other)
    : IScrollViewItem(other), labelDate(other.labelDate), labelDesc(other.labelDesc) {}

void RecordRow::Set(const Zov::Data::Source::Packet::CouncilPackageHistoryData& data) {
  RewardX::SetText(labelDate, Zov::Utility::String::FormatDateTime(
                                  Vantel::Utility::Timer::ToEpochFromSeconds(int64_t{data.present_time}),
                                  "MM/dd/yyyy hh:mm:ss"));
  // An unknown position gives an empty job name, so the entry is still shown.
  const auto* job = Zov::Table::council_jobTableItem::GetJobTableItem(data.council_position);
  RewardX::SetText(labelDesc, Zov::Text::Format(Zov::Extension::ToLocalize(kRewardTextEntry),
                                                job ? Zov::Extension::ToLocalize(job->NAME_) : std::string(),
                                                RewardPlayerName(data.giver_guild_short_name, data.giver_name),
                                                RewardPlayerName(data.receiver_guild_short_name, data.receiver_name),
                                                PackageName(data.package_code)));
}

void RecordRow::VisitReferences(Engine::ReferenceVisitor& v) {
  IScrollViewItem::VisitReferences(v);
  v(labelDate);
  v(labelDesc);
}

RecordPopup::UiPopupCouncilRewardRecord(const UiPopupCouncilRewardRecord& other)
    : PopupContent(other), IScrollViewController(other), buttonClose(other.buttonClose), labelTitle(other.labelTitle),
      buttonConfirm(other.buttonConfirm), labelConfirm(other.labelConfirm), scrollviewitem(other.scrollviewitem),
      scrollview(other.scrollview) {}

// Initialize was given this popup as a raw pointer, so it is taken back here; otherwise the scroll
// view could call a destroyed controller.
RecordPopup::~UiPopupCouncilRewardRecord() {
  if (scrollview) scrollview->SetController(nullptr);
}

void RecordPopup::InitializePage() {
  PopupContent::InitializePage();
  if (_built) return;
  _built = true;
  Engine::Ref<RecordPopup> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  OnRewardClick(buttonClose, close);
  OnRewardClick(buttonConfirm, close);
  RewardX::SetLocalized(labelTitle, kRewardTextRecordTitle);
  RewardX::SetLocalized(labelConfirm, kRewardTextConfirm);
  if (scrollviewitem) scrollviewitem->sceneObject()->SetActive(false);
  if (scrollview) scrollview->Initialize(this);
}

void RecordPopup::SetContent(std::vector<Zov::Data::Source::Packet::CouncilPackageHistoryData> package_history) {
  // The history is stored before the build, since the build callbacks read its size and entries.
  _pacageHistory = std::move(package_history);
  if (scrollview) scrollview->BuildAndRefresh(DevKit_::ScrollView_::ElementScrollView::Location::None);
  Engine::Ref<RecordPopup> self(this);
  Rx::TimerFrame(1).Subscribe([self](const int64_t&) {
    if (self && self->scrollview && self->scrollview->ScrollView()) self->scrollview->ScrollView()->ResetPosition();
  });
}

void RecordPopup::OnBuildScrollViewData(std::vector<Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>>& buildMeta) {
  if (!scrollviewitem) return;
  // Adds the same template once per record, so the length of buildMeta follows the history: 3
  // records give 3 equal entries. Without the template nothing is added.
  for (size_t i = 0; i < _pacageHistory.size(); ++i) buildMeta.push_back(scrollviewitem);
}

// The index is the position in the history. Testing index < 0 first keeps a negative value from
// being cast to a huge size_t. An item of another type or an index out of range leaves the row
// unchanged.
void RecordPopup::OnUpdateScrollViewInstance(int index, const Engine::Ref<DevKit_::ScrollView_::IScrollViewItem>& item) {
  auto row = item.As<RecordRow>();
  if (!row || index < 0 || static_cast<size_t>(index) >= _pacageHistory.size()) return;
  row->Set(_pacageHistory[static_cast<size_t>(index)]);
}

void RecordPopup::VisitReferences(Engine::ReferenceVisitor& v) {
  PopupContent::VisitReferences(v);
  v(buttonClose);
  v(labelTitle);
  v(buttonConfirm);
  v(labelConfirm);
  v(scrollviewitem);
  v(scrollview);
}

}  // namespace Zov::Scene::Ui::Content::Council
