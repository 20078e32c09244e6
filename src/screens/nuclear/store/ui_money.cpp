/*
 * Writes one 64-bit amount into the labels and sprites a template supplies, either as a single
 * number or split into coin denominations. Set picks the layout from the type: it first switches
 * the plain label and the coin widgets on or off, then fills in the texts. That order matters for
 * coins, because SetMoney goes on to hide sprites of leading denominations that OnOffCoin has just
 * shown. The amount is not kept, so each call draws from its arguments alone.
 */
#include "screens/nuclear/store/ui_money.h"

#include <string>

#include "core/x/x_util.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/template.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace Zov::Scene::Ui::Content::Module::Nuclear::ResourceStore {

namespace {

const bool kUiMoneyTypes = [] {
  Engine::TemplateTypes::Register<UiMoney>(UiMoney::FullName)
      .Field("_gold", &UiMoney::_gold)
      .Field("_silver", &UiMoney::_silver)
      .Field("_bronze", &UiMoney::_bronze)
      .Field("_Normal", &UiMoney::_Normal)
      .Field("_spGold", &UiMoney::_spGold)
      .Field("_spsilver", &UiMoney::_spsilver)
      .Field("_spbronze", &UiMoney::_spbronze);
  return true;
}();

template <class C>
void UiMoneyActivate(const Engine::Ref<C>& c, bool on) {
  if (c) c->sceneObject()->SetActive(on);
}

void UiMoneyText(const Engine::Ref<Widgets::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Zero skips both formatters, so it reads "0" in either form.
std::string UiMoneyNumber(int64_t amount, bool kmb) {
  if (amount == 0) return "0";
  return kmb ? XUtil::GetStrNumberWithKMB(amount) : XUtil::GetStrNumberWithComma(amount);
}

}  // namespace

UiMoney::UiMoney(const UiMoney& other)
    : Engine::Component(other),
      _gold(other._gold),
      _silver(other._silver),
      _bronze(other._bronze),
      _Normal(other._Normal),
      _spGold(other._spGold),
      _spsilver(other._spsilver),
      _spbronze(other._spbronze) {}
UiMoney::~UiMoney() { (void)kUiMoneyTypes; }

void UiMoney::VisitReferences(Engine::ReferenceVisitor& v) {
  v(_gold), v(_silver), v(_bronze), v(_Normal), v(_spGold), v(_spsilver), v(_spbronze);
}

void UiMoney::Set(eType type, int64_t amount) {
  switch (type) {
    case eType::eNormal_KMB:
    case eType::eNormal_Comma:
      OnOffCoin(false);
      SetNormal(type, amount);
      return;
    case eType::eMoney_Comma:
    case eType::eMoney_KMB:
      OnOffCoin(true);
      SetMoney(type, amount);
      return;
  }
}

void UiMoney::OnOffCoin(bool show) {
  UiMoneyActivate(_Normal, !show);
  UiMoneyActivate(_gold, show);
  UiMoneyActivate(_spGold, show);
  UiMoneyActivate(_silver, show);
  UiMoneyActivate(_spsilver, show);
  UiMoneyActivate(_bronze, show);
  UiMoneyActivate(_spbronze, show);
}

void UiMoney::SetNormal(eType type, int64_t amount) {
  if (!_Normal) return;
  UiMoneyText(_Normal, UiMoneyNumber(amount, type == eType::eNormal_KMB));
}

// With 100 bronze to a silver and 100 silver to a gold, 20005 splits into 2, 0 and 5 and shows all
// three places, while 305 splits into 0, 3 and 5 and shows silver and bronze only.
void UiMoney::SetMoney(eType type, int64_t amount) {
  int64_t gold = 0, silver = 0, bronze = 0;
  XUtil::CalculateCoins(amount, gold, silver, bronze);
  const bool kmb = type == eType::eMoney_KMB;
  // The display starts at the highest denomination above 0 and always shows bronze.
  if (gold <= 0) {
    // The label itself stays active after OnOffCoin, so it is emptied; otherwise a gold figure
    // from an earlier, larger amount would remain.
    UiMoneyText(_gold, std::string());
    UiMoneyActivate(_spGold, false);
  } else {
    UiMoneyText(_gold, UiMoneyNumber(gold, kmb));
    UiMoneyActivate(_spGold, true);
  }
  if (silver > 0) {
    UiMoneyText(_silver, UiMoneyNumber(silver, kmb));
    UiMoneyActivate(_spsilver, true);
  } else if (gold > 0) {
    // Below a shown gold figure, an empty silver place is written as 0 so that the reader does not
    // take the bronze figure for silver.
    UiMoneyText(_silver, "0");
    UiMoneyActivate(_spsilver, true);
  } else {
    UiMoneyText(_silver, std::string());
    UiMoneyActivate(_spsilver, false);
  }
  UiMoneyText(_bronze, bronze <= 0 ? std::string("0") : UiMoneyNumber(bronze, kmb));
  UiMoneyActivate(_spbronze, true);
}

}  // namespace Zov::Scene::Ui::Content::Module::Nuclear::ResourceStore
