/*
 * Turns a text into the player's language, from the cache when it can and otherwise through the
 * service client, whose answer comes in a posted Update callback. A miss raises one input lock and
 * queues the text with its callback; the next answer, good or bad, takes the oldest queue entry
 * and lowers one lock. Cached and fresh translations keep their markup until Replace strips it on
 * the way to the caller.
 */
#include "startup/platform/translation_manager.h"

#include <algorithm>
#include <cctype>

#include "core/ui/ui_seam.h"
#include "core/util/debug/debug.h"
#include "data/store/settings/system_data.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/resettable_static.h"
#include "startup/platform/sdk_settings.h"

namespace Zov::Utility::Translation {

namespace {
// Searching resumes after the inserted text, so a replacement may contain the searched word, as
// the keep-word wrapping does, without looping. The searched string must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// True for an empty text too. The unsigned char parameter matters because isspace is undefined for
// negative values.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

TranslationServiceClient& TranslationServiceClient::Instance() {
  static Engine::ResettableStatic<TranslationServiceClient> client("Zov.Utility.Translation.TranslationServiceClient");
  return *client;
}

void TranslationServiceClient::Translate(const Request& request) {
  _sent.push_back(request);
  // A copy, so the answer follows the settings as they were when the request was sent.
  const auto device = Zov::Platform::Sdk::CurrentSdkSettings()->device;
  Engine::FrameLoop::Main().Post(Engine::Phase::Update, [request, device] {
    // Looked up when the answer runs, so the handlers called are those set at that moment.
    auto& client = Instance();
    if (device.translation_fails) {
      if (client.OnTranslationFailure) client.OnTranslationFailure("the translation service did not answer");
      return;
    }
    auto found = device.translations.find(request.q);
    // A text with no entry comes back unchanged, as a success.
    const std::string translated = found != device.translations.end() ? found->second : request.q;
    if (client.OnTranslationSuccess) client.OnTranslationSuccess({translated});
  });
}

GoogleCloudTranslation::~GoogleCloudTranslation() {
  for (size_t i = 0; i < _open.size(); ++i) Zov::Scene::Ui::Helper::DeactivateLock();
}

std::string GoogleCloudTranslation::Replace(std::string text) {
  // Must be tested before the opening tags are removed. With plain spans each closing tag marks
  // the end of one joined text, so two wrapped texts a and b become a, separator, b, separator.
  if (text.find("<span>") != std::string::npos) {
    ReplaceAll(text, "</span>", TranslationStringBuilder::splitText);
  } else {
    ReplaceAll(text, "</span>", "");
  }
  ReplaceAll(text, "<span translate=\"no\">", "");
  ReplaceAll(text, "<span>", "");
  return text;
}

void GoogleCloudTranslation::Translate(const std::string& text, std::function<void(const std::string&)> callback) {
  // The process's client, taken anew each time: a static reset replaces it.
  _gcTranslation = &TranslationServiceClient::Instance();
  // Held weakly: a shared copy inside the handler would keep the token alive and the expiry test
  // would never stop a call on a destroyed object.
  std::weak_ptr<bool> alive = _alive;
  _gcTranslation->OnTranslationSuccess = [this, alive](const std::vector<std::string>& t) {
    if (!alive.expired()) OnSuccess(t);
  };
  _gcTranslation->OnTranslationFailure = [this, alive](const std::string& e) {
    if (!alive.expired()) OnFailure(e);
  };
  const std::string cached = Zov::Data::SystemData::GetTranslationCache(text);
  // An empty cache entry counts as a miss. On a hit the callback runs before this call returns,
  // with no lock raised.
  if (!cached.empty()) {
    if (callback) callback(Replace(cached));
    return;
  }
  Zov::Scene::Ui::Helper::ActivateLock(Zov::Scene::Ui::LockType::Delayed);
  _open.push_back({text, std::move(callback)});
  _gcTranslation->Translate({text, "", Zov::Data::SystemData::SystemLanguage(), "html", "nmt"});
}

void GoogleCloudTranslation::OnSuccess(const std::vector<std::string>& translations) {
  if (_open.empty()) return;
  // Taken off the queue before its callback runs, so a callback that starts another translation
  // cannot disturb this entry.
  OpenRequest request = std::move(_open.front());
  _open.pop_front();
  std::string raw;
  for (const auto& t : translations) raw += t;
  if (request._onTranslate) request._onTranslate(Replace(raw));
  // Stored raw under the text as sent, markup included, so the same words with other keep markup
  // have a separate entry.
  Zov::Data::SystemData::SetTranslationCache(request._startText, raw);
  Zov::Scene::Ui::Helper::DeactivateLock();
}

// A failed request must not keep the input lock; the caller gets the text
// it asked about, untranslated, and nothing is cached.
void GoogleCloudTranslation::OnFailure([[maybe_unused]] const std::string& error) {
  ZOV_LOG_WARNING("{0}", "Translation failed: " + error);
  if (_open.empty()) return;
  OpenRequest request = std::move(_open.front());
  _open.pop_front();
  Zov::Scene::Ui::Helper::DeactivateLock();
  // The sent text may carry keep markup, so it is stripped here as well.
  if (request._onTranslate) request._onTranslate(Replace(request._startText));
}

TranslationManager::TranslationManager() : GCTranslationManager(std::make_shared<GoogleCloudTranslation>()) {}

void TranslationManager::Translate(const std::string& text, std::function<void(const std::string&)> callback) {
  GCTranslationManager->Translate(text, std::move(callback));
}

void TranslationManager::Translate(const std::string& text, const std::vector<std::string>& keep,
                                   std::function<void(const std::string&)> callback) {
  std::string marked = text;
  for (const auto& word : keep) {
    if (word.empty() || IsBlank(word)) continue;
    ReplaceAll(marked, word, "<span translate=\"no\">" + word + "</span>");
  }
  GCTranslationManager->Translate(marked, std::move(callback));
}

void TranslationManager::Translate(const TranslationStringBuilder& builder, std::function<void(const std::string&)> callback) {
  GCTranslationManager->Translate(builder.ToString(), std::move(callback));
}

}  // namespace Zov::Utility::Translation
