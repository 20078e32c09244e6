/*
 * Keeps the one set of hooks that links the core to the layers above it, and forwards every
 * CoreService call to its hook or to a neutral default. The hook is looked up again on each call,
 * so one installed or reset later takes effect at the next call. The list at the end names the
 * same hooks for the start-up check and has to grow with the struct.
 */
#include "core/util/game/core_services.h"

#include <utility>

#include "platform/engine/frame_loop.h"
#include "platform/engine/seam.h"

namespace Zov {

// Built at the first call, so a static initialiser in another source file can already install
// hooks here.
CoreServices& GetCoreServices() {
  static Engine::ResettableStatic<CoreServices, Engine::StaticLifetime::NeverEnds> services("Zov.CoreServices");
  return *services;
}

namespace CoreService {

bool PushAlarmIsOn(Data::PushAlarmType flag) {
  auto& hook = GetCoreServices().pushAlarmIsOn;
  // The test comes first because calling an empty std::function throws std::bad_function_call. The
  // other wrappers guard their hooks the same way.
  return hook ? hook(flag) : false;
}

bool PushAlarmSet(Data::PushAlarmType flag, bool isOn) {
  auto& hook = GetCoreServices().pushAlarmSet;
  return hook ? hook(flag, isOn) : false;
}

bool SystemIsOn(Data::SystemOptionType flag) {
  auto& hook = GetCoreServices().systemIsOn;
  return hook ? hook(flag) : false;
}

bool SystemSet(Data::SystemOptionType flag, bool isOn) {
  auto& hook = GetCoreServices().systemSet;
  return hook ? hook(flag, isOn) : false;
}

int Vsync() {
  auto& hook = GetCoreServices().vsync;
  // The default is a count, not a level: OptionExtension::Get turns 1 into graphic level 2.
  return hook ? hook() : 1;
}

void SetVsync(int level) {
  if (auto& hook = GetCoreServices().setVsync) hook(level);
}

int Resolution() {
  auto& hook = GetCoreServices().resolution;
  return hook ? hook() : 0;
}

void SetResolution(int value) {
  if (auto& hook = GetCoreServices().setResolution) hook(value);
}

void AddOnChangeOptionCallback(const void* owner, std::function<void()> callback) {
  // Without a hook the callback is dropped, not queued, so an owner that registers before the hook
  // is installed has to register again.
  if (auto& hook = GetCoreServices().addOnChangeOptionCallback) hook(owner, std::move(callback));
}

void RemoveOnChangeOptionCallback(const void* owner) {
  if (auto& hook = GetCoreServices().removeOnChangeOptionCallback) hook(owner);
}

int64_t AccountServerId() {
  auto& hook = GetCoreServices().accountServerId;
  return hook ? hook() : 0;
}

std::string SystemLanguage() {
  auto& hook = GetCoreServices().systemLanguage;
  return hook ? hook() : std::string("ENG");
}

bool StringRowText(int32_t key, const std::string& language, std::optional<std::string>& text) {
  // Cleared first so that a value left from the caller's last lookup cannot pass for this row's
  // text when no hook is installed.
  text.reset();
  auto& hook = GetCoreServices().stringRowText;
  return hook ? hook(key, language, text) : false;
}

namespace {
// Key 0 stands for no text and stays blank; another key, such as 42, shows the visible marker
// "NeedData".
std::string NoTableText(int32_t key) { return key == 0 ? std::string() : std::string("NeedData"); }
}  // namespace

std::string StringToolText(int32_t key) {
  auto& hook = GetCoreServices().stringToolText;
  return hook ? hook(key) : NoTableText(key);
}

std::string EventStringText(int32_t key) {
  auto& hook = GetCoreServices().eventStringText;
  return hook ? hook(key) : NoTableText(key);
}

std::optional<std::string> ColorHex(int32_t key) {
  auto& hook = GetCoreServices().colorHex;
  return hook ? hook(key) : std::nullopt;
}

std::optional<int32_t> CouncilJobNameId(int32_t key) {
  auto& hook = GetCoreServices().councilJobNameId;
  return hook ? hook(key) : std::nullopt;
}

std::string Localize(int32_t id) {
  auto& hook = GetCoreServices().localize;
  return hook ? hook(id) : NoTableText(id);
}

std::string CommanderNickname() {
  auto& hook = GetCoreServices().commanderNickname;
  return hook ? hook() : std::string();
}

int32_t CommanderLevel() {
  auto& hook = GetCoreServices().commanderLevel;
  return hook ? hook() : 0;
}

}  // namespace CoreService
// The seams above, for the start-up check (Engine::SeamRegistry).
namespace {

// Each hook of CoreServices appears here once, under its member name. A new hook needs its own
// line, as nothing in this function notices one that was left out.
void ListCoreServices(Engine::SeamGroup::Visitor& visitor) {
  const auto& seams = GetCoreServices();
  ZOV_SEAM_MEMBER(visitor, seams, pushAlarmIsOn);
  ZOV_SEAM_MEMBER(visitor, seams, pushAlarmSet);
  ZOV_SEAM_MEMBER(visitor, seams, systemIsOn);
  ZOV_SEAM_MEMBER(visitor, seams, systemSet);
  ZOV_SEAM_MEMBER(visitor, seams, vsync);
  ZOV_SEAM_MEMBER(visitor, seams, setVsync);
  ZOV_SEAM_MEMBER(visitor, seams, resolution);
  ZOV_SEAM_MEMBER(visitor, seams, setResolution);
  ZOV_SEAM_MEMBER(visitor, seams, addOnChangeOptionCallback);
  ZOV_SEAM_MEMBER(visitor, seams, removeOnChangeOptionCallback);
  ZOV_SEAM_MEMBER(visitor, seams, accountServerId);
  ZOV_SEAM_MEMBER(visitor, seams, systemLanguage);
  ZOV_SEAM_MEMBER(visitor, seams, stringRowText);
  ZOV_SEAM_MEMBER(visitor, seams, stringToolText);
  ZOV_SEAM_MEMBER(visitor, seams, eventStringText);
  ZOV_SEAM_MEMBER(visitor, seams, colorHex);
  ZOV_SEAM_MEMBER(visitor, seams, councilJobNameId);
  ZOV_SEAM_MEMBER(visitor, seams, localize);
  ZOV_SEAM_MEMBER(visitor, seams, commanderNickname);
  ZOV_SEAM_MEMBER(visitor, seams, commanderLevel);
}
// The two sizes allow a count of the hooks: every member is a std::function, so the struct's size
// divided by the size of one gives 20, the number of lines listed above. A member of another type
// in CoreServices would upset that division.
const Engine::SeamGroup kCoreServicesGroup("Zov::GetCoreServices()", &ListCoreServices, sizeof(CoreServices), sizeof(std::function<void()>));

}  // namespace

}  // namespace Zov
