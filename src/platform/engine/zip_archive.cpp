/*
 * Reads and writes zip archives through libzip handles, each owned by an Impl that discards it if
 * it is still open. Opening a reader copies the entry names into names_ at once, and an index into
 * that list is also libzip's entry index, which ties Find to ReadEntry. The writer only collects
 * entries: AddFile keeps the bytes alive and hands libzip pointers to them, and Close makes libzip
 * compress and write everything. After a successful Close the writer takes no more entries.
 */
#include "platform/engine/zip_archive.h"

#include <zip.h>

#include <array>
#include <cstring>
#include <deque>

namespace Engine {

namespace {

// The message belongs to the error object, so it is copied into a string before zip_error_fini
// releases it.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Why an archive cannot be written to `path`. libzip names a failed look at
// the target ("Read error") by its reading side; the system's reason is what
// a writer needs to know.
std::string WriteErrorText(const std::string& path, zip_error_t* error) {
  const std::string why = zip_error_system_type(error) == ZIP_ET_SYS && zip_error_code_system(error) != 0
                              ? std::strerror(zip_error_code_system(error))
                              : zip_error_strerror(error);
  return path + " cannot be written (" + why + ")";
}

// Bounds that keep a hostile central directory from costing memory.
constexpr zip_int64_t kMaxEntries = 100000;
// Longer names are cut to this many bytes rather than refused, so Find and EntryName work with the
// cut form.
constexpr size_t kMaxNameBytes = 1024;

}  // namespace

// The destructor body runs before the members are destroyed, so the archive is discarded while the
// bytes it reads from still exist.
struct ZipArchive::Impl {
  zip_t* archive = nullptr;
  std::string bytes;  // the archive itself when opened from memory
  ~Impl() {
    if (archive) zip_discard(archive);
  }
};

ZipArchive::ZipArchive(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
ZipArchive::~ZipArchive() = default;

namespace {

// Names are added in index order with none skipped, because ReadEntry passes the same index to
// libzip. One unreadable name therefore fails the whole open.
bool ReadNames(zip_t* archive, std::vector<std::string>& names, std::string* error) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || count > kMaxEntries) {
    if (error) *error = "too many entries";
    return false;
  }
  names.reserve(static_cast<size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (!name) {
      if (error) *error = zip_strerror(archive);
      return false;
    }
    std::string text(name);
    if (text.size() > kMaxNameBytes) text.resize(kMaxNameBytes);
    names.push_back(std::move(text));
  }
  return true;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::string& path, std::string* error,
                                                 const std::string& password) {
  int code = 0;
  auto impl = std::make_unique<Impl>();
  // ZIP_CHECKCONS adds libzip's stricter consistency checks, so an archive that contradicts itself
  // fails here instead of at a later read.
  impl->archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!impl->archive) {
    if (error) *error = ErrorText(code);
    return nullptr;
  }
  // This only stores the password; a wrong one shows up when an encrypted entry is read.
  if (!password.empty()) zip_set_default_password(impl->archive, password.c_str());
  std::unique_ptr<ZipArchive> result(new ZipArchive(std::move(impl)));
  if (!ReadNames(result->impl_->archive, result->names_, error)) return nullptr;
  return result;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(std::string bytes, std::string* error, const std::string& password) {
  auto impl = std::make_unique<Impl>();
  // The bytes must reach their final place before the source is made, because libzip keeps a
  // pointer to them and does not copy. Moving the unique_ptr later leaves the Impl, and so the
  // buffer, where it is.
  impl->bytes = std::move(bytes);
  zip_error_t zipError;
  zip_error_init(&zipError);
  zip_source_t* source = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &zipError);
  if (source) impl->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError);
  if (!impl->archive) {
    if (error) *error = zip_error_strerror(&zipError);
    // Only a successful zip_open_from_source takes over the source; after a failure it is still
    // ours to free.
    if (source) zip_source_free(source);
    zip_error_fini(&zipError);
    return nullptr;
  }
  zip_error_fini(&zipError);
  if (!password.empty()) zip_set_default_password(impl->archive, password.c_str());
  std::unique_ptr<ZipArchive> result(new ZipArchive(std::move(impl)));
  if (!ReadNames(result->impl_->archive, result->names_, error)) return nullptr;
  return result;
}

std::optional<size_t> ZipArchive::Find(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return i;
  }
  return std::nullopt;
}

// Blocks reach the sink as they are inflated, so after a false answer it may already hold part of
// the entry, which the caller must discard. With maxBytes 100000 and an entry of 131072 bytes read
// in full blocks, the first 65536 bytes are delivered and the second block is refused before the
// sink sees it. Exactly maxBytes is allowed.
bool ZipArchive::ReadEntry(size_t index, uint64_t maxBytes, const std::function<bool(const char*, size_t)>& sink,
                           std::string* error) const {
  if (index >= names_.size()) {
    if (error) *error = "no such entry";
    return false;
  }
  zip_file_t* file = zip_fopen_index(impl_->archive, index, 0);
  if (!file) {
    if (error) *error = zip_strerror(impl_->archive);
    return false;
  }
  std::array<char, 64 * 1024> buffer;
  uint64_t total = 0;
  bool ok = true;
  while (true) {
    const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
    if (n < 0) {
      if (error) *error = zip_file_strerror(file);
      ok = false;
      break;
    }
    if (n == 0) break;
    total += static_cast<uint64_t>(n);
    if (total > maxBytes) {
      if (error) *error = "the entry inflates beyond its bound";
      ok = false;
      break;
    }
    if (!sink(buffer.data(), static_cast<size_t>(n))) {
      // A reason the sink has put into the same string is kept.
      if (error && error->empty()) *error = "the entry could not be stored";
      ok = false;
      break;
    }
  }
  zip_fclose(file);
  return ok;
}

std::optional<std::string> ZipArchive::ReadEntry(size_t index, uint64_t maxBytes, std::string* error) const {
  std::string out;
  // The collecting sink never refuses, so failure comes from the index, libzip or the bound; the
  // partial text is then dropped.
  if (!ReadEntry(
          index, maxBytes,
          [&](const char* data, size_t size) {
            out.append(data, size);
            return true;
          },
          error)) {
    return std::nullopt;
  }
  return out;
}

bool ZipArchive::IsSafeEntryName(std::string_view name) {
  if (!name.empty() && name.back() == '/') name.remove_suffix(1);
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // Running while start equals the size catches an empty last part: "a//" loses one slash to
  // become "a/", whose second part is empty, so it is refused. "a/b/" becomes "a/b" and passes.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

struct ZipWriter::Impl {
  zip_t* archive = nullptr;
  std::string path;
  // A deque does not move its elements on push_back, so the pointers given to libzip stay valid.
  // In a growing vector, short strings would move along with their inline characters.
  std::deque<std::string> contents;  // kept until the archive is written
  int level = 9;
  std::string password;
  ~Impl() {
    if (archive) zip_discard(archive);
  }
};

ZipWriter::ZipWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ZipWriter::~ZipWriter() = default;

std::unique_ptr<ZipWriter> ZipWriter::Create(const std::string& path, int level, const std::string& password,
                                             std::string* error) {
  int code = 0;
  auto impl = std::make_unique<Impl>();
  impl->archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!impl->archive) {
    zip_error_t why;
    zip_error_init_with_code(&why, code);  // takes errno, the system's reason, with the code
    if (error) *error = WriteErrorText(path, &why);
    zip_error_fini(&why);
    return nullptr;
  }
  impl->path = path;
  impl->level = level;
  impl->password = password;
  return std::unique_ptr<ZipWriter>(new ZipWriter(std::move(impl)));
}

bool ZipWriter::AddFolder(const std::string& name) {
  if (!impl_->archive) return false;
  if (zip_dir_add(impl_->archive, name.c_str(), ZIP_FL_ENC_UTF_8) < 0) {
    error_ = zip_strerror(impl_->archive);
    return false;
  }
  return true;
}

// The bytes are stored first because libzip reads them only in Close. Adding a name again replaces
// the earlier entry.
bool ZipWriter::AddFile(const std::string& name, std::string bytes) {
  if (!impl_->archive) return false;
  impl_->contents.push_back(std::move(bytes));
  const std::string& data = impl_->contents.back();
  zip_source_t* source = zip_source_buffer(impl_->archive, data.data(), data.size(), 0);
  if (!source) {
    error_ = zip_strerror(impl_->archive);
    return false;
  }
  const zip_int64_t index = zip_file_add(impl_->archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    // zip_file_add takes over the source only on success, so it is freed here and not in the later
    // failure branch.
    zip_source_free(source);
    error_ = zip_strerror(impl_->archive);
    return false;
  }
  const auto entry = static_cast<zip_uint64_t>(index);
  if (zip_set_file_compression(impl_->archive, entry, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(impl_->level)) < 0 ||
      // A fixed time keeps archives of the same files byte for byte the same.
      zip_file_set_mtime(impl_->archive, entry, 315532800, 0) < 0 ||
      (!impl_->password.empty() &&
       zip_file_set_encryption(impl_->archive, entry, ZIP_EM_AES_256, impl_->password.c_str()) < 0)) {
    error_ = zip_strerror(impl_->archive);
    return false;
  }
  return true;
}

bool ZipWriter::Close() {
  if (!impl_->archive) return false;
  if (zip_close(impl_->archive) != 0) {
    error_ = WriteErrorText(impl_->path, zip_get_error(impl_->archive));
    return false;  // the destructor discards it
  }
  // A successful zip_close has freed the handle; clearing it keeps the destructor from discarding
  // it again and makes later calls return false. The contents can go only now, as zip_close was
  // reading them.
  impl_->archive = nullptr;
  impl_->contents.clear();
  return true;
}

}  // namespace Engine
