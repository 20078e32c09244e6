#pragma once
// The X framework's bridge to the ONE store's in-app purchase SDK on
// Android: a scene component that asks the store SDK's request adapter for a
// payment and hands the store's JSON answers to its handlers as records.
// Without an Android activity (every platform but a device) no adapter is
// made and the requests do nothing; on Android this machine's adapter is a
// stand-in that records the calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/x/record.h"
#include "platform/engine/component.h"

namespace XOneStore {

struct Status : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Status, Zov::X::XObject, "XOneStore.Status")
  ZOV_FIELDS(
    (std::string, code)
    (std::string, message))
};

struct Product : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Product, Zov::X::XObject, "XOneStore.Product")
  ZOV_FIELDS(
    (std::string, appid)
    (std::string, id)
    (std::string, name)
    (std::string, type)
    (std::string, kind)
    (int32_t, validity)
    (double, price)
    (std::string, startDate)
    (std::string, endDate)
    (bool, purchasability)
    (std::shared_ptr<Status>, status))
};

struct Result : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Result, Zov::X::XObject, "XOneStore.Result")
  ZOV_FIELDS(
    (std::string, message)
    (std::string, code)
    (std::string, txid)
    (std::string, receipt)
    (int32_t, count)
    (std::vector<Product>, product))
};

struct Response : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Response, Zov::X::XObject, "XOneStore.Response")
  ZOV_FIELDS(
    (std::string, api_version)
    (std::string, identifier)
    (std::string, method)
    (std::shared_ptr<Result>, result, std::make_shared<Result>()))
  // A result is present and its code is "0000".
  bool IsSuccess() const;
};

struct Error : Zov::X::XObject {
  ZOV_RECORD_DECLARE(Error, Zov::X::XObject, "XOneStore.Error")
  ZOV_FIELDS(
    (std::string, requestId)
    (std::string, errorCode)
    (std::string, errorMessage))
};

}  // namespace XOneStore

class XOneStorePlugin : public Engine::Component {
 public:
  static constexpr const char* kPluginName = "OneStoreIapManager";
  static constexpr const char* kSuccessCode = "0000";
  // The game's application id at the store (a value of the build).
  static constexpr const char* kAppId = "OA00000000";

  using Handler = std::function<void(const std::shared_ptr<XOneStore::Response>&)>;

  // The plug-in created last.
  static Engine::Ref<XOneStorePlugin> instance();
  // A scene object "OneStoreIapManager" (under `parent` when given) with the plug-in.
  static Engine::Ref<XOneStorePlugin> CreatePlugin(const Engine::Ref<Engine::Transform>& parent = nullptr);

  void InitPlugin(bool debugMode);
  bool IsValidPlugin() const { return _requestAdapter != nullptr; }
  void BuyItem(const std::string& itemID, const std::string& itemName, const std::string& developPayload);
  void Exit();
  void Destroy();

  // The Java side's answers: a JSON response (none for text that is not one) or an error.
  void PaymentResponse(const std::string& text);
  void PaymentError(const std::string& message);
  void CommandResponse(const std::string& text);
  void CommandError(const std::string& message);

  Handler onPurchaseHandler;
  Handler onCommandHandler;

  // The store SDK's request adapter (a stand-in on this machine): the calls
  // it was asked, each as the method and its arguments.
  struct RequestAdapter {
    std::string name;
    bool debugMode = false;
    std::vector<std::vector<std::string>> calls;
  };
  const RequestAdapter* requestAdapter() const { return _requestAdapter.get(); }

 protected:
  void OnDestroy() override;

 private:
  bool _hasPlayerClass = false;
  bool _hasActivity = false;
  std::unique_ptr<RequestAdapter> _requestAdapter;
};
