/*
 * Turns a stored exception into one log line: the default handler calls LogUnhandled, which gets
 * the text from Describe.
 */
#include "platform/rx/observer.h"

#include <stdexcept>

#include "platform/engine/log.h"

namespace Rx::detail {

std::string Describe(const std::exception_ptr& error) {
  // std::rethrow_exception requires a non-null pointer, so null is answered first.
  if (!error) return "no error";
  try {
    // Rethrowing makes the stored exception current, so CurrentExceptionText must be called inside
    // the handler.
    std::rethrow_exception(error);
  } catch (...) {
    return Engine::CurrentExceptionText();
  }
}

void LogUnhandled(std::string_view context, const std::exception_ptr& error) {
  std::string line(context);
  line += ": ";
  line += Describe(error);
  Engine::LogSink::Write(Engine::LogLevel::Exception, line);
}

void DefaultOnError(const std::exception_ptr& error) { LogUnhandled("Unhandled error in a stream", error); }

}  // namespace Rx::detail
