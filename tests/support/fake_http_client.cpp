/*
 * Keeps two lists: a lasting record of started requests, which gives tests stable indices, and the
 * requests still open, which hold the callbacks. The shared id links them. Answers are only stored
 * until Poll delivers them, and callbacks may re-enter the client.
 */
#include "support/fake_http_client.h"

namespace ZovTest {

using Engine::Net::HttpResponse;
using Engine::Net::HttpResult;

std::shared_ptr<FakeHttpClient> FakeHttpClient::Install() {
  auto fake = std::make_shared<FakeHttpClient>();
  Engine::Net::Http::SetClient(fake);
  return fake;
}

HttpResponse FakeHttpClient::Ok(std::string body, long status) {
  HttpResponse r;
  r.result = HttpResult::Success;
  r.responseCode = status;
  // Both sizes are read before the body is moved away.
  r.receivedBytes = body.size();
  r.contentLength = static_cast<int64_t>(body.size());
  r.body = std::move(body);
  return r;
}

HttpResponse FakeHttpClient::HttpError(long status, std::string error, std::string body) {
  HttpResponse r;
  r.result = HttpResult::HttpError;
  r.responseCode = status;
  r.error = std::move(error);
  r.body = std::move(body);
  return r;
}

HttpResponse FakeHttpClient::NetworkError(std::string error) {
  HttpResponse r;
  r.result = HttpResult::NetworkError;
  r.error = std::move(error);
  return r;
}

// The pointer refers into `started_` and is valid only until the next Start may grow it.
FakeHttpClient::Started* FakeHttpClient::Find(Engine::Net::HttpRequestId id) {
  for (auto& s : started_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

size_t FakeHttpClient::OpenCount() const {
  size_t n = 0;
  for (const auto& s : started_) n += s.open ? 1 : 0;
  return n;
}

Engine::Net::HttpRequestId FakeHttpClient::Start(Engine::Net::HttpRequest request, Engine::Net::HttpCompletion done,
                                                 Engine::Net::HttpProgress progress) {
  const auto id = nextId_++;
  started_.push_back(Started{id, std::move(request), true, false});
  open_.push_back(Open{id, std::move(done), std::move(progress), std::nullopt, false});
  return id;
}

void FakeHttpClient::Progress(size_t index, uint64_t received, int64_t total) {
  if (index >= started_.size()) return;
  const auto id = started_[index].id;
  for (auto& o : open_) {
    if (o.id == id && o.progress) {
      // A copy is called because the callback may abort this request and destroy `o`; the loop
      // ends for the same reason.
      auto progress = o.progress;
      progress(received, total);
      return;
    }
  }
}

void FakeHttpClient::Respond(size_t index, HttpResponse response) {
  if (index >= started_.size()) return;
  const auto id = started_[index].id;
  for (auto& o : open_) {
    // A closed request has no entry here, so answering it does nothing. A second answer before the
    // poll replaces the first.
    if (o.id == id) o.answer = std::move(response);
  }
}

// Drops the request without calling its completion.
void FakeHttpClient::Abort(Engine::Net::HttpRequestId id) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->id == id) {
      open_.erase(it);
      if (Started* s = Find(id)) {
        s->open = false;
        s->aborted = true;
      }
      return;
    }
  }
}

void FakeHttpClient::Poll() {
  // Consult the responder once per request, then deliver what has an answer,
  // in start order. Callbacks may start or abort requests.
  std::vector<Engine::Net::HttpRequestId> ready;
  for (size_t i = 0; i < open_.size(); ++i) {
    if (!open_[i].answer && !open_[i].asked && responder_) {
      open_[i].asked = true;
      const Started* s = Find(open_[i].id);
      if (s) {
        // Copied because the responder may start requests and reallocate `started_`. The entry in
        // `open_` is indexed afresh afterwards for the same reason.
        const Engine::Net::HttpRequest request = s->request;
        auto answer = responder_(request);
        open_[i].answer = std::move(answer);
      }
    }
    if (open_[i].answer) ready.push_back(open_[i].id);
  }
  // Ids survive changes to `open_`; a request aborted by an earlier callback is simply not found.
  for (auto id : ready) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
      if (it->id != id) continue;
      // Removed and marked closed before its completion runs, so the callback sees it as finished.
      Open o = std::move(*it);
      open_.erase(it);
      if (Started* s = Find(id)) s->open = false;
      if (o.done) o.done(*o.answer);
      break;
    }
  }
}

}  // namespace ZovTest
