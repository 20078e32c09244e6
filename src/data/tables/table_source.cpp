#include "data/tables/table_source.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/util/debug/debug.h"
#include "core/x/json_value.h"
#include "platform/engine/application.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/frame_loop.h"

namespace Zov::Table {
namespace {

struct SourceState {
  std::string folder;
  std::shared_ptr<const Engine::AssetBundle> bundle;
};

SourceState& State() {
  static Engine::ResettableStatic<SourceState> state("Zov.Table.TableSource");
  return *state;
}

// Table names are plain file names; anything else never reaches the disk.
bool IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// NoBundle: there is no bundle to ask at all; Missing: the file or asset is absent.
enum class ReadResult { Ok, NoBundle, Missing, Failed };

// The text is UTF-8; a byte order mark is not part of it.
void DropByteOrderMark(std::string& text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
      static_cast<unsigned char>(text[2]) == 0xBF) {
    text.erase(0, 3);
  }
}

ReadResult ReadWhole(const std::filesystem::path& path, std::string& out) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return ReadResult::Missing;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return ReadResult::Failed;
  if (size > TableSource::kMaxTableBytes) {
    Debug::LogErrorFormat("TableSource: {0} is larger than {1} bytes and is not read.", path.string(),
                          TableSource::kMaxTableBytes);
    return ReadResult::Failed;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return ReadResult::Failed;
  // Room for the parser's look-ahead, so the table loads the text where it is.
  out.reserve(static_cast<size_t>(size) + X::JsonDocument::kPadding);
  out.resize(static_cast<size_t>(size));
  in.read(out.data(), static_cast<std::streamsize>(out.size()));
  out.resize(static_cast<size_t>(in.gcount()));
  DropByteOrderMark(out);
  return ReadResult::Ok;
}

}  // namespace

void TableSource::SetBundleFolder(const std::string& folder) { State().folder = folder; }
const std::string& TableSource::BundleFolder() { return State().folder; }
void TableSource::SetBundle(std::shared_ptr<const Engine::AssetBundle> bundle) { State().bundle = std::move(bundle); }
const std::shared_ptr<const Engine::AssetBundle>& TableSource::Bundle() { return State().bundle; }
void TableSource::Reset() { State() = SourceState(); }

std::string TableSource::ArchiveFolder() {
  const std::string& persistent = Engine::Application::persistentDataPath();
  if (persistent.empty()) return std::string();
  return (std::filesystem::path(persistent) / kArchiveFolder).string();
}

namespace {

// The bundle's asset of that name, by the extensions a table text may have.
ReadResult ReadBundleTable(std::string_view name, std::string& text) {
  if (const auto& loaded = TableSource::Bundle()) {
    if (!IsPlainName(name) || !loaded->Contains(name)) return ReadResult::Missing;
    auto bytes = loaded->LoadAsset(name);
    if (!bytes) return ReadResult::Failed;
    if (bytes->size() > TableSource::kMaxTableBytes) {
      Debug::LogErrorFormat("TableSource: {0} is larger than {1} bytes and is not read.", std::string(name),
                            TableSource::kMaxTableBytes);
      return ReadResult::Failed;
    }
    text = std::move(*bytes);
    DropByteOrderMark(text);
    return ReadResult::Ok;
  }
  const std::string& bundle = TableSource::BundleFolder();
  if (bundle.empty()) return ReadResult::NoBundle;
  if (!IsPlainName(name)) return ReadResult::Missing;
  ReadResult result = ReadResult::Missing;
  for (const char* extension : {".txt", ".json"}) {
    const ReadResult read = ReadWhole(std::filesystem::path(bundle) / (std::string(name) + extension), text);
    if (read == ReadResult::Ok) return read;
    if (read == ReadResult::Failed) result = read;
  }
  return result;
}

}  // namespace

std::optional<std::string> TableSource::LoadAssetTable(std::string_view name) {
  std::string text;
  if (ReadBundleTable(name, text) == ReadResult::Ok) return text;
  return std::nullopt;
}

std::string TableSource::GetTable(std::string_view name) {
  if (!IsPlainName(name)) return std::string();
  const std::string archive = ArchiveFolder();
  if (!archive.empty()) {
    std::string text;
    if (ReadWhole(std::filesystem::path(archive) / (std::string(name) + ".txt"), text) == ReadResult::Ok) {
      return text;
    }
  }
  std::string text;
  switch (ReadBundleTable(name, text)) {
    case ReadResult::Ok:
      return text;
    case ReadResult::NoBundle:  // nothing to ask: no line
      return std::string();
    case ReadResult::Missing:  // a bundle without the table: the table stays as it was, and says so
    case ReadResult::Failed:
      break;
  }
  Debug::LogErrorFormat("{0} 테이블 데이터 로드에 실패했습니다. 테이블 번들을 확인해 주세요.", name);
  return std::string();
}

}  // namespace Zov::Table
