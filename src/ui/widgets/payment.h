#pragma once
// The kinds of payment a price is shown in (gold, an item, a currency...):
// each kind answers its cost icon, its price text and whether the player can
// pay, and exists once per process, made on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Zov::Scene::Ui {

class IPaymentItem {
 public:
  virtual ~IPaymentItem();
  // The atlas keyword and the sprite name of the cost icon; none when there is none.
  virtual std::optional<std::string> GetIconAtlasName(int64_t price) const = 0;
  virtual std::optional<std::string> GetIconSpriteName(int64_t price) const = 0;
  // The price as text; none when there is none.
  virtual std::optional<std::string> GetPriceText(int64_t price) const = 0;
  virtual bool IsAvailableForPurchase(int64_t price) const = 0;
};

class Payment {
 public:
  // The one instance of the payment kind T, kept by its type's full name.
  template <class T>
  static std::shared_ptr<IPaymentItem> Get() {
    static_assert(std::is_base_of_v<IPaymentItem, T>, "a payment kind implements IPaymentItem");
    return GetOrMake(typeid(T), [] { return std::shared_ptr<IPaymentItem>(std::make_shared<T>()); });
  }

 private:
  static std::shared_ptr<IPaymentItem> GetOrMake(const std::type_info& type,
                                                 const std::function<std::shared_ptr<IPaymentItem>()>& make);
};

}  // namespace Zov::Scene::Ui
