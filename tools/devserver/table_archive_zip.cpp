/*
 * Zips a folder's .txt files entirely in memory and returns the bytes. The archive is written into
 * a libzip buffer source, which is kept past zip_close and then read back in chunks.
 */
#include "devserver/table_archive_zip.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Zov::DevServer {

bool BuildTableArchive(const std::string& folder, std::string* out, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // With ec, a folder that cannot be opened gives an empty loop and the error below instead of an
  // exception.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  if (ec) {
    *error = "cannot read the tables folder " + folder;
    return false;
  }
  // Directory order is unspecified; sorting gives the entries the same order on each build.
  std::sort(files.begin(), files.end());

  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
  zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError) : nullptr;
  if (!archive) {
    if (buffer) zip_source_free(buffer);
    *error = "cannot make the table archive";
    zip_error_fini(&zipError);
    return false;
  }
  // The archive keeps the buffer source alive past zip_close, to read it back.
  zip_source_keep(buffer);
  std::vector<std::string> contents;
  // libzip reads these strings only at zip_close, so they must neither die nor move before then.
  // Without the reserve, a growing vector would relocate them, and a short string keeps its bytes
  // inside the object itself.
  contents.reserve(files.size());
  bool ok = true;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    contents.push_back(text.str());
    zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
    // Once added, the source belongs to the archive, so it is freed here only when the add fails.
    if (!source || zip_file_add(archive, file.filename().string().c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      if (source) zip_source_free(source);
      ok = false;
      break;
    }
  }
  if (!ok || zip_close(archive) != 0) {
    if (ok) zip_discard(archive);
    zip_source_free(buffer);
    *error = "cannot make the table archive";
    zip_error_fini(&zipError);
    return false;
  }
  out->clear();
  if (zip_source_open(buffer) == 0) {
    char chunk[65536];
    zip_int64_t n = 0;
    while ((n = zip_source_read(buffer, chunk, sizeof chunk)) > 0) out->append(chunk, static_cast<size_t>(n));
    zip_source_close(buffer);
  }
  zip_source_free(buffer);
  zip_error_fini(&zipError);
  if (out->empty()) {
    *error = "cannot make the table archive";
    return false;
  }
  return true;
}

}  // namespace Zov::DevServer
