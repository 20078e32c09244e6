/*
 * Lays the mail categories out as tiles on the mailbox's front page. InitializePage makes a pool
 * for each frame template that is set, gives the table its sort and binds RefreshCategory to
 * category changes, so it has to run before the first refresh. OnWakeUp draws what is stored and
 * then sends for the categories. Each refresh hands the groups back to their pools, splits the ids
 * between the top group and the rows, and lays the table out again; OnClose hands the groups back
 * too.
 */
#include "screens/mail/main/ui_mail_main.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/number/number.h"
#include "data/state/social/mail_targets.h"
#include "data/store/categories/mail.h"
#include "data/tables/to_localize.h"
#include "net/protocol/mail/mail_calls.h"
#include "net/web_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/table.h"
#include "ui/framework/event_handler.h"
#include "ui/framework/ui_content_page.h"
#include "ui/framework/ui_frame_item_pool.h"
#include "ui/framework/ui_framework_seams.h"
#include "screens/mail/lists/ui_mail_menu_frames.h"

namespace Zov::Scene::Ui::Content::Mail::MailMain {

namespace {

const bool kMailMainTypes = [] {
  using P = UiMailMain;
  Engine::TemplateTypes::Register<P>(P::FullName)
      .Inherits<Zov::Scene::Ui::UiPageForZov>()
      .Field("uiframeClassification", &P::uiframeClassification)
      .Field("uiframeMenuTopGroup", &P::uiframeMenuTopGroup)
      .Field("uiframeMenuHorizontalGroup", &P::uiframeMenuHorizontalGroup)
      .Field("table", &P::table)
      .Field("scrollview", &P::scrollview);
  return true;
}();

// The sort key of one of the table's children: a heading's order, else a
// row's, else 0 (the top group).
int32_t MailMainOrderOf(const Engine::Ref<Engine::Transform>& child) {
  if (!child) return 0;
  const auto object = child->sceneObject();
  // The heading is looked for first, so on an object carrying both components its order counts.
  if (auto heading = object->GetComponent<UiFrameClassification>()) return heading->Order();
  if (auto row = object->GetComponent<UiFrameMenuHorizontalGroup>()) return row->Order();
  return 0;
}

}  // namespace

UiMailMain::UiMailMain() = default;
UiMailMain::UiMailMain(const UiMailMain& other)
    : UiPageForZov(other),
      uiframeClassification(other.uiframeClassification),
      uiframeMenuTopGroup(other.uiframeMenuTopGroup),
      uiframeMenuHorizontalGroup(other.uiframeMenuHorizontalGroup),
      table(other.table),
      scrollview(other.scrollview) {}
UiMailMain::~UiMailMain() = default;

void UiMailMain::VisitReferences(Engine::ReferenceVisitor& v) {
  UiPageForZov::VisitReferences(v);
  v(uiframeClassification), v(uiframeMenuTopGroup), v(uiframeMenuHorizontalGroup), v(table), v(scrollview);
}

void UiMailMain::InitializePage() {
  UiPageForZov::InitializePage();
  // The pools hide their templates.
  if (uiframeClassification) {
    _classification = std::make_unique<Utility::UiFrameItemPool<UiFrameClassification>>(uiframeClassification);
  }
  if (uiframeMenuTopGroup) {
    _menuGroupTop = std::make_unique<Utility::UiFrameItemPool<UiFrameMenuTopGroup>>(uiframeMenuTopGroup);
  }
  if (uiframeMenuHorizontalGroup) {
    _menuItemHorizontal =
        std::make_unique<Utility::UiFrameItemPool<UiFrameMenuHorizontalGroup>>(uiframeMenuHorizontalGroup);
  }
  if (table) {
    // Never equal, so the order follows the groups' orders strictly.
    table->sorting = Widgets::Table::Sorting::Custom;
    // Strict less-than, as a sort needs. With the top group at 0 and rows at 1 and 2, the children
    // come out in that order wherever the pools left them.
    table->onCustomSort = [](const Engine::Ref<Engine::Transform>& a, const Engine::Ref<Engine::Transform>& b) {
      return MailMainOrderOf(a) < MailMainOrderOf(b);
    };
  }
  EventHandlerExtensions::BindEvent<Data::Target::DataMail::TargetCategory>(
      Engine::Ref<UiFrame>(this),
      [this](const std::shared_ptr<Data::Target::DataMail::TargetCategory>& category) { RefreshCategory(category); },
      EventBind::OpenAndClose);
}

void UiMailMain::OnOpen() {
  UiPageForZov::OnOpen();
  if (auto shell = sceneObject()->GetComponentInParent<UiContentPage>()) {
    auto data = std::make_shared<UiContentPage::ContentData>();
    data->ContentType = UiContentPage::EContentType::close;
    data->Title = Zov::Extension::ToLocalize(kTextTitle);
    shell->SetContent(data);
  }
  ReportTriggerUI(kTriggerName, true);
}

void UiMailMain::OnWakeUp() {
  UiPageForZov::OnWakeUp();
  // Drawn before the request so that stored counts show without waiting for the answer; null will
  // do, as the argument is not read.
  RefreshCategory(nullptr);
  Net::Web::Manager::Send(std::make_shared<Net::Web::Protocol::MailGetCategorys>(), LockType::Delayed);
}

void UiMailMain::OnClose() {
  AllPush();
  ReportTriggerUI(kTriggerName, false);
  UiPageForZov::OnClose();
}

namespace {

// Returned last first, so that the next fill takes them back in order: a
// rebuild with the same categories keeps every tile in its row, and a tile
// a guide or a finger is heading for stays where it was.
template <class TPool>
void MailMainPushInOrder(TPool* pool) {
  if (!pool) return;
  const auto used = pool->PopItem();
  for (auto it = used.rbegin(); it != used.rend(); ++it) pool->Push(*it);
}

}  // namespace

// The groups go back with their tiles still in them; a group returns its tiles when FillCategorys
// next runs.
void UiMailMain::AllPush() {
  MailMainPushInOrder(_classification.get());
  MailMainPushInOrder(_menuGroupTop.get());
  MailMainPushInOrder(_menuItemHorizontal.get());
}

void UiMailMain::RefreshCategory(const std::shared_ptr<Data::Target::DataMail::TargetCategory>& category) {
  (void)category;
  AllPush();
  // Tested after AllPush, so without a top pool or a table the page is left with no groups.
  if (!_menuGroupTop || !table) return;
  const auto categorys = Data::Manager::Mail::GetCategorysByView(Data::Target::DataMail::ViewLocationBitFlag::Default);
  std::vector<std::string> ids;
  ids.reserve(categorys.size());
  // A null category keeps its place as an empty id, so the ones after it do not move up.
  for (const auto& c : categorys) ids.push_back(c ? c->CategoryId : std::string());

  auto top = _menuGroupTop->Pop(table.As<Engine::Component>());
  if (!top) return;
  top->SetOrder(0);
  const size_t m = static_cast<size_t>(std::max(0, top->MenuCount()));
  // min keeps the end inside ids: 4 slots and 2 ids give 2 keys.
  top->SetCategorys(std::vector<std::string>(ids.begin(), ids.begin() + std::min(m, ids.size())));

  const size_t n = ids.size();
  // n > m is tested first because the unsigned n - m would wrap. With m = 4 and n = 9, 5 / 3
  // rounds up to 2 rows; the cast to double keeps the fraction that the rounding needs.
  const int32_t rows = n > m ? Zov::Number::CeilToInt32(static_cast<double>(n - m) / kRowMenuCount) : 0;
  for (int32_t i = 0; i < rows && _menuItemHorizontal; ++i) {
    auto row = _menuItemHorizontal->Pop(table.As<Engine::Component>());
    if (!row) break;
    // Clears any offset, turn or scale the row has under the table before Reposition places it.
    row->transform()->localPosition(Engine::Vector3(0, 0, 0));
    row->transform()->localRotation(Engine::Quaternion::identity());
    row->transform()->localScale(Engine::Vector3(1, 1, 1));
    // With m = 4 and n = 9, row 0 takes ids 4 to 6 and row 1 takes 7 and 8; min cuts the last row
    // short.
    const size_t from = m + static_cast<size_t>(i) * kRowMenuCount;
    const size_t to = std::min(n, from + kRowMenuCount);
    row->SetCategorys(std::vector<std::string>(ids.begin() + from, ids.begin() + to));
    row->SetOrder(i + 1);
  }
  // Comes after every order is set, since the sort reads them; the scroll reset then works on the
  // finished layout.
  table->Reposition();
  if (scrollview) scrollview->ResetPosition();
}

Engine::Ref<UiFrameMenuTopGroup> UiMailMain::TopGroup() const {
  // A refresh returns the old top group before it pops one, so at most one is out and index 0 is
  // the one shown. An empty reference means none is out, as after OnClose.
  if (!_menuGroupTop || _menuGroupTop->PopItemCount() == 0) return {};
  return _menuGroupTop->Peek(0);
}

std::vector<Engine::Ref<UiFrameMenuHorizontalGroup>> UiMailMain::Rows() const {
  return _menuItemHorizontal ? _menuItemHorizontal->PopItem() : std::vector<Engine::Ref<UiFrameMenuHorizontalGroup>>{};
}

}  // namespace Zov::Scene::Ui::Content::Mail::MailMain
