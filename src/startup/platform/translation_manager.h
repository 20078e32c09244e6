#pragma once
// Machine translation of player texts into the player's language, with a
// device-local cache and markup that keeps chosen words untranslated or
// joins several texts into one request. The translation web service of this
// machine is a stand-in (`TranslationServiceClient`) that answers from the SDK
// settings' `device.translations` in a later frame.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/x_singleton_scene_object.h"
#include "core/util/text/translation_string_builder.h"

namespace Zov::Utility::Translation {

// The translation web service's client, one per process.
class TranslationServiceClient {
 public:
  struct Request {
    std::string q, source, target, format, model;
  };
  static TranslationServiceClient& Instance();
  // Sends the request; the answer arrives in a later frame through the
  // success event (the translations in order) or the failure event.
  void Translate(const Request& request);
  std::function<void(const std::vector<std::string>& translations)> OnTranslationSuccess;
  std::function<void(const std::string& error)> OnTranslationFailure;
  const std::vector<Request>& sent() const { return _sent; }

 private:
  std::vector<Request> _sent;
};

class ITranslate {
 public:
  virtual ~ITranslate() = default;
  virtual void Translate(const std::string& text, std::function<void(const std::string&)> callback) = 0;
};

class GoogleCloudTranslation : public ITranslate {
 public:
  GoogleCloudTranslation() = default;
  GoogleCloudTranslation(const GoogleCloudTranslation&) = delete;
  GoogleCloudTranslation& operator=(const GoogleCloudTranslation&) = delete;
  // Lowers the input lock of every request still open; their answers, when
  // they come, reach nobody.
  ~GoogleCloudTranslation() override;
  void Translate(const std::string& text, std::function<void(const std::string&)> callback) override;
  // Removes the markup of a translated text.
  static std::string Replace(std::string text);

 private:
  void OnSuccess(const std::vector<std::string>& translations);
  void OnFailure(const std::string& error);

  // A request sent and not yet answered; it holds one input lock.
  // Its text (the cache key) and its callback.
  struct OpenRequest {
    std::string _startText;
    std::function<void(const std::string&)> _onTranslate;
  };

  TranslationServiceClient* _gcTranslation = nullptr;
  // The service answers in the order it was asked, so each answer belongs to
  // the oldest open request: a second caller never takes the first's answer.
  std::deque<OpenRequest> _open;
  // The client is the process's and outlives this object: its handlers hold
  // this token, not the object.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TranslationManager : public XSingletonSceneObject<TranslationManager> {
 public:
  static constexpr const char* FullName = "Zov.Utility.Translation.TranslationManager";
  TranslationManager();

  void Translate(const std::string& text, std::function<void(const std::string&)> callback);
  // Every non-blank word of `keep` stays untranslated, at every occurrence.
  void Translate(const std::string& text, const std::vector<std::string>& keep,
                 std::function<void(const std::string&)> callback);
  void Translate(const TranslationStringBuilder& builder, std::function<void(const std::string&)> callback);

  std::shared_ptr<GoogleCloudTranslation> GCTranslationManager;
};

}  // namespace Zov::Utility::Translation
