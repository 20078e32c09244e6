#pragma once
// The table archive the development server hands out: every "<name>.txt" of
// a folder, zipped at the archive's top level.
#include <string>

namespace Zov::DevServer {

// The zip's bytes in `out`; false with `error` when the folder or the zip
// cannot be made.
bool BuildTableArchive(const std::string& folder, std::string* out, std::string* error);

}  // namespace Zov::DevServer
