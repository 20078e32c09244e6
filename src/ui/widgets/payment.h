#pragma once
// The currencies a price is paid in (gold, the four basic resources, the
// special resources, event points, an advertisement): each kind names its
// cost icon, writes a price, tells whether the player can pay it and runs
// the attempt to pay, including what the player sees when the currency is
// short. A kind holds no state (every answer reads the client state at the
// moment of the call) and exists once per process, made on first use.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/data/module_type.h"

namespace Zov::Scene::Ui {

class IPaymentItem {
 public:
  // The result code of a successful attempt (each kind lists its own codes).
  using OnResult = std::function<void(uint32_t result)>;

  virtual ~IPaymentItem();
  // The atlas keyword and the sprite name of the cost icon; none when there is none.
  virtual std::optional<std::string> GetIconAtlasName(int64_t price) const = 0;
  virtual std::optional<std::string> GetIconSpriteName(int64_t price) const = 0;
  // The price as text; none when there is none.
  virtual std::optional<std::string> GetPriceText(int64_t price) const = 0;
  // Whether the player owns at least `price` of the currency.
  virtual bool IsAvailableForPurchase(int64_t price) const = 0;
  // The attempt to pay: `on_result` hears a result code when the attempt
  // succeeds (or, for gold, when it leads to the gold store), and nothing
  // when the player abandons it.
  virtual void OnTryToPayment(int64_t price, OnResult on_result) const = 0;
};

// ---- the kinds ----

// Gold: the use-gold confirmation, or the gold store prompt when short.
class PaymentGold : public IPaymentItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentGold";
  enum ResultTryToBuy : uint32_t { Success = 0, OpenGoldStore = 1 };
  std::optional<std::string> GetIconAtlasName(int64_t price) const override;
  std::optional<std::string> GetIconSpriteName(int64_t price) const override;
  std::optional<std::string> GetPriceText(int64_t price) const override;
  bool IsAvailableForPurchase(int64_t price) const override;
  void OnTryToPayment(int64_t price, OnResult on_result) const override;
};

// The four basic resources share one behaviour: paid at once when the
// normal plus protected amount covers the price, else a box that leads to
// the resource store.
class PaymentBasicResource : public IPaymentItem {
 public:
  enum ResultTryToBuy : uint32_t { Success = 0 };
  std::optional<std::string> GetIconAtlasName(int64_t price) const override;
  std::optional<std::string> GetIconSpriteName(int64_t price) const override;
  std::optional<std::string> GetPriceText(int64_t price) const override;
  bool IsAvailableForPurchase(int64_t price) const override;
  void OnTryToPayment(int64_t price, OnResult on_result) const override;

 protected:
  PaymentBasicResource(Data::EResourceType type, const char* sprite, int32_t shortfallText)
      : _type(type), _sprite(sprite), _shortfallText(shortfallText) {}

 private:
  Data::EResourceType _type;
  const char* _sprite;
  int32_t _shortfallText;
};

class PaymentMineral : public PaymentBasicResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentMineral";
  PaymentMineral();
};
class PaymentMetal : public PaymentBasicResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentMetal";
  PaymentMetal();
};
class PaymentGas : public PaymentBasicResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentGas";
  PaymentGas();
};
class PaymentSiver : public PaymentBasicResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentSiver";
  PaymentSiver();
};

// The special resources serve for display and the affordability test only:
// paying with them is not supported (OnTryToPayment throws std::logic_error
// and calls nothing back).
class PaymentSpecialResource : public IPaymentItem {
 public:
  enum ResultTryToBuy : uint32_t { Success = 0 };
  std::optional<std::string> GetIconAtlasName(int64_t price) const override;
  std::optional<std::string> GetIconSpriteName(int64_t price) const override;
  std::optional<std::string> GetPriceText(int64_t price) const override;
  bool IsAvailableForPurchase(int64_t price) const override;
  void OnTryToPayment(int64_t price, OnResult on_result) const override;

 protected:
  // `sprite` empty: the kind has no icon (empty atlas and sprite names).
  PaymentSpecialResource(Data::EResourceType type, const char* sprite) : _type(type), _sprite(sprite) {}

 private:
  Data::EResourceType _type;
  const char* _sprite;
};

class PaymentTitanium : public PaymentSpecialResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentTitanium";
  PaymentTitanium();
};
class PaymentMoonStone : public PaymentSpecialResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentMoonStone";
  PaymentMoonStone();
};
class PaymentVictoryToken : public PaymentSpecialResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentVictoryToken";
  PaymentVictoryToken();
};
class PaymentNobleCoin : public PaymentSpecialResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentNobleCoin";
  PaymentNobleCoin();
};
class PaymentContributionPoint : public PaymentSpecialResource {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentContributionPoint";
  PaymentContributionPoint();
};

// The store points of the occupation-planet war event: paid at once when
// they cover the price, else nothing happens.
class PaymentEventOccupationPlanetWarPoint : public IPaymentItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentEventOccupationPlanetWarPoint";
  enum ResultTryToBuy : uint32_t { Success = 0 };
  std::optional<std::string> GetIconAtlasName(int64_t price) const override;
  std::optional<std::string> GetIconSpriteName(int64_t price) const override;
  std::optional<std::string> GetPriceText(int64_t price) const override;
  bool IsAvailableForPurchase(int64_t price) const override;
  void OnTryToPayment(int64_t price, OnResult on_result) const override;
};

// Watching an advertisement: always affordable and paid at once; showing
// the advertisement and granting its reward belong to the caller.
class PaymentAd : public IPaymentItem {
 public:
  static constexpr const char* FullName = "Zov.Scene.Ui.PaymentAd";
  enum ResultTryToBuy : uint32_t { Success = 0 };
  std::optional<std::string> GetIconAtlasName(int64_t price) const override;
  std::optional<std::string> GetIconSpriteName(int64_t price) const override;
  std::optional<std::string> GetPriceText(int64_t price) const override;
  bool IsAvailableForPurchase(int64_t price) const override;
  void OnTryToPayment(int64_t price, OnResult on_result) const override;
};

// ---- the registry ----

class Payment {
 public:
  // The one instance of a payment kind, kept under its type's full name and
  // made on the first request; a type that is no payment kind gives (and
  // keeps) none, so callers check the type first.
  static std::shared_ptr<IPaymentItem> Get(std::type_index type);
  template <class T>
  static std::shared_ptr<IPaymentItem> Get() {
    if constexpr (std::is_base_of_v<IPaymentItem, T>) {
      return GetOrMake(typeid(T), [] { return std::shared_ptr<IPaymentItem>(std::make_shared<T>()); });
    } else {
      return GetOrMake(typeid(T), nullptr);
    }
  }
  template <class T>
  static void OnTryToPayment(int64_t price, IPaymentItem::OnResult on_result) {
    if (auto item = Get<T>()) item->OnTryToPayment(price, std::move(on_result));
  }
  // The kind of the five currencies a resource type can name (mineral,
  // metal, gas, silver, gold); any other type does nothing and calls
  // nothing back, and is never affordable.
  static void OnTryToPayment(Data::EResourceType payment_type, int64_t price, IPaymentItem::OnResult on_result);
  static bool IsAvailableForPurchase(Data::EResourceType payment_type, int64_t price);

 private:
  // `make` none: the type is no payment kind and is kept as none.
  static std::shared_ptr<IPaymentItem> GetOrMake(std::type_index type,
                                                 const std::function<std::shared_ptr<IPaymentItem>()>& make);
};

}  // namespace Zov::Scene::Ui
