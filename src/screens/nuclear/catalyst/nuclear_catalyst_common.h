#pragma once
// What the catalyst and convergence screens share: the nuclear module and
// the moon stones they read, a moon-stone amount as gold, silver and bronze
// coins, an ability line's value, the pooled rows they park and reuse, and
// the few ways out they all offer (the where-to-get popup of moon stones,
// the convergence detail page, the moon-stone store).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "ui/kit/own_clones.h"

namespace Widgets {
class Label;
class Widget;
}  // namespace Widgets
namespace Zov::Data::Target {
class nuclearData;
}
namespace Zov::Table {
struct skill_buffspTableItem;
}

namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic {

// The nuclear module's data, or none.
std::shared_ptr<Zov::Data::Target::nuclearData> NuclearCatalystModule();
// The player's moon stones (0 before the first resources record).
int64_t NuclearCatalystMoonStones();
// The first item of the moon-stone code, 0 when the item table has none.
int32_t NuclearCatalystMoonStoneItemKey();

// A moon-stone amount as coins: gold = amount / 10,000, silver = (amount /
// 100) mod 100, bronze = amount mod 100, each with thousands separators; the
// gold widget shows when gold is above 0, the silver widget when gold or
// silver is; the bronze widget is left as it is.
void ShowNuclearCoins(int64_t amount, const Engine::Ref<Widgets::Widget>& widgetGold,
                      const Engine::Ref<Widgets::Widget>& widgetSilver, const Engine::Ref<Widgets::Label>& labelGold,
                      const Engine::Ref<Widgets::Label>& labelSilver, const Engine::Ref<Widgets::Label>& labelBronze);

// An ability line's value: the value in general number form (5, 2.5, 0.75)
// followed by the suffix text, none when the row names no suffix.
std::string NuclearEffectValue(const Zov::Table::skill_buffspTableItem& row);

// The where-to-get popup of the moon-stone item.
void OpenNuclearMoonStoneWhereToGet();
// The convergence detail page of that convergence, stepping through the
// favourites or through its grade.
void OpenNuclearConvergenceDetail(int32_t convergenceKey, bool isFavoriteCategory);
// The nuclear resource store of moon stones.
void OpenNuclearMoonStoneStore();
// A catalyst bought after its question: a yes with too few moon stones opens
// where to get them; one with enough sends the purchase, whose success is
// told by toast 102138. Every buy button of the catalyst screens runs it.
void BuyNuclearCatalystAfterQuestion(int32_t catalystKey);

// Shown or hidden, by the scene object; a missing one is skipped.
template <class C>
void NuclearShow(const Engine::Ref<C>& c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

// Parks every visible row in order: hidden (its opening ended), moved under
// `under`, onto the pool.
template <class T>
void NuclearParkAll(std::vector<Engine::Ref<T>>& visible, std::vector<Engine::Ref<T>>& pool,
                    const Engine::Ref<Engine::Transform>& under) {
  while (!visible.empty()) {
    auto row = visible.front();
    visible.erase(visible.begin());
    if (!row) continue;
    DevKit_::UI_::ParkOwnClone(row);
    if (under) row->transform()->SetParent(under, false);
    pool.push_back(row);
  }
}

// A row from the top of the pool, or a copy of the template when it is
// empty; appended to `visible`, put under `parent` with a default local
// transform and shown as made (nothing of its last entry), in an opening of
// its own. None without a template.
template <class T>
Engine::Ref<T> NuclearTakeRow(std::vector<Engine::Ref<T>>& visible, std::vector<Engine::Ref<T>>& pool,
                              const Engine::Ref<T>& tmpl, const Engine::Ref<Engine::Transform>& parent) {
  Engine::Ref<T> row;
  if (!pool.empty()) {
    row = pool.back();
    pool.pop_back();
  } else if (tmpl) {
    row = Engine::Instantiate(tmpl->sceneObject())->template GetComponent<T>();
  }
  if (!row) return row;
  visible.push_back(row);
  if (parent) row->transform()->SetParent(parent, false);
  row->transform()->localPosition(Engine::Vector3{0, 0, 0});
  row->transform()->localRotation(Engine::Quaternion::identity());
  row->transform()->localScale(Engine::Vector3{1, 1, 1});
  DevKit_::UI_::HandOutOwnClone(row);
  return row;
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::Catalytic
