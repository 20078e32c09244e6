/*
 * Creates the store component, passes purchase requests to its adapter and turns the answers into
 * handler calls. CreatePlugin must be followed by InitPlugin, since requests are dropped while
 * there is no adapter. Answers take a separate path: the text is parsed into a record and given to
 * the purchase or command handler, with null standing for failure.
 */
#include "core/x/x_one_store_plugin.h"

#include "core/x/x_json_parser.h"
#include "platform/engine/application.h"
#include "platform/engine/resettable_static.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace {
// Returns a reference so that CreatePlugin can store the new component through it.
Engine::Ref<XOneStorePlugin>& Instance() {
  static Engine::ResettableStatic<Engine::Ref<XOneStorePlugin>> instance("XOneStorePlugin");
  return *instance;
}

std::shared_ptr<XOneStore::Response> Read(const std::string& text) {
  std::shared_ptr<XOneStore::Response> response;
  if (!Zov::X::XJsonParser::ToObject(response, text)) return nullptr;
  return response;
}
}  // namespace

// The result pointer is tested first because it may be empty.
bool XOneStore::Response::IsSuccess() const { return result && result->code == XOneStorePlugin::kSuccessCode; }

Engine::Ref<XOneStorePlugin> XOneStorePlugin::instance() { return Instance(); }

Engine::Ref<XOneStorePlugin> XOneStorePlugin::CreatePlugin(const Engine::Ref<Engine::Transform>& parent) {
  auto object = Engine::SceneObject::Create(kPluginName);
  if (parent) object->transform()->SetParent(parent, true);
  // A second call replaces the remembered plug-in but does not destroy the earlier object.
  Instance() = object->AddComponent<XOneStorePlugin>();
  return Instance();
}

void XOneStorePlugin::InitPlugin(bool debugMode) {
  // The engine's player activity exists only on an Android device.
  _hasPlayerClass = true;
  _hasActivity = Engine::Application::platform() == Engine::RuntimePlatform::Android;
  // Leaving the adapter null here is what makes IsValidPlugin false and turns BuyItem and Exit
  // into no-ops.
  if (!_hasActivity) return;
  // Calling this again on Android makes a new adapter, and the calls recorded by the old one are
  // lost.
  _requestAdapter = std::make_unique<RequestAdapter>();
  _requestAdapter->name = kPluginName;
  _requestAdapter->debugMode = debugMode;
}

void XOneStorePlugin::BuyItem(const std::string& itemID, const std::string& itemName, const std::string& developPayload) {
  if (!_requestAdapter) return;
  // The method name comes first, then its arguments in order.
  _requestAdapter->calls.push_back({"requestPayment", kAppId, itemID, itemName, developPayload, ""});
}

void XOneStorePlugin::Exit() {
  if (!_requestAdapter) return;
  _requestAdapter->calls.push_back({"exit"});
}

void XOneStorePlugin::Destroy() {
  // Later requests do nothing until InitPlugin runs again. The handlers stay set, and a repeated
  // call, as from OnDestroy, changes nothing more.
  _requestAdapter.reset();
  _hasActivity = false;
  _hasPlayerClass = false;
}

void XOneStorePlugin::OnDestroy() { Destroy(); }

void XOneStorePlugin::PaymentResponse(const std::string& text) {
  auto response = Read(text);
  // The handler also runs when the text could not be read, so it must check for null.
  if (onPurchaseHandler) onPurchaseHandler(response);
}

void XOneStorePlugin::PaymentError(const std::string&) {
  // The message is dropped; the handler cannot tell an error from an unreadable response.
  if (onPurchaseHandler) onPurchaseHandler(nullptr);
}

void XOneStorePlugin::CommandResponse(const std::string& text) {
  auto response = Read(text);
  if (onCommandHandler) onCommandHandler(response);
}

void XOneStorePlugin::CommandError(const std::string&) {
  if (onCommandHandler) onCommandHandler(nullptr);
}

ZOV_RECORD_DEFINE(XOneStore::Status)
ZOV_RECORD_DEFINE(XOneStore::Product)
ZOV_RECORD_DEFINE(XOneStore::Result)
ZOV_RECORD_DEFINE(XOneStore::Response)
ZOV_RECORD_DEFINE(XOneStore::Error)
