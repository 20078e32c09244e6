/*
 * Keeps typed preferences in a map in memory and carries changes over to one SQLite file. The
 * PlayerPrefs functions forward to a single shared Store, whose reads and changes go through
 * EnsureOpen first, so the file is opened and its rows loaded on first use. Setters change the map
 * at once and note the change as pending; Save writes what is pending in one transaction, and an
 * ordinary close saves before it lets go of the file. When no file can be used, the map works
 * alone and nothing is noted as pending.
 */
#include "platform/engine/player_prefs.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"

namespace Engine {
namespace {

// Stored in the "type" column; the numbers are part of the file format.
enum class ValueType : int { Int = 1, Float = 2, String = 3 };

// One preference: type says which of the three fields counts, and the other two keep their
// defaults.
struct Value {
  ValueType type = ValueType::String;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

void LogError(const std::string& text) { LogSink::Write(LogLevel::Error, text); }

// Extended SQLite codes keep the primary code in the low byte, so SQLITE_CORRUPT_VTAB (267) masks
// to 11, SQLITE_CORRUPT. Only these two codes lead to the file being moved aside by code; a locked
// or unreadable file is left where it is.
bool IsDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Result of trying to open a file as the store.
enum class OpenResult { Ok, Damaged, Failed };

// Three states matter here: closed (open_ false), open on a file (db_ set) and open in memory
// (open_ true, db_ null). Code that records or writes changes tests db_, not open_.
class Store {
 public:
  ~Store() { CloseDb(/*save=*/true, /*quiet=*/true); }

  // The store follows the application's data folder: opened in one folder,
  // it is saved and closed when the folder changes, and opened in the new
  // one (a reset that touched the preferences before the folder was set
  // would otherwise keep them in memory, and lose them). A store opened on
  // a file by name stays on that file.
  void EnsureOpen() {
    const std::string& folder = Application::persistentDataPath();
    if (open_ && (!folder_ || *folder_ == folder)) return;
    // Closing calls Save, which calls EnsureOpen again. With folder_ empty that inner call returns
    // at once; with the old folder still in it, it would see a mismatch and start closing a second
    // time.
    if (open_) {
      folder_.reset();  // the save that closing makes writes to the old file
      CloseDb(true, false);
    }
    if (folder.empty()) {
      OpenMemory();
    } else {
      Open((std::filesystem::path(folder) / PlayerPrefs::kFileName).string());
    }
    // Set even when Open fell back to memory, so a folder that failed is not tried again on each
    // access, only after a change of folder or a Close.
    folder_ = folder;
  }

  // Clearing folder_ is what pins the store to the named file. It holds after a failed open too:
  // the store then stays in memory instead of turning to the default file.
  bool OpenFile(const std::string& path) {
    const bool ok = Open(path);
    folder_.reset();
    return ok;
  }

  // Leaves the store open whatever happens; false means that it fell back to memory, while an
  // empty path asks for memory and counts as success. Closing comes first, so reopening the same
  // path writes pending changes before the rows are read again.
  bool Open(const std::string& path) {
    Close();
    if (path.empty()) {
      OpenMemory();
      return true;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // A bare file name has no parent and needs no folder. An existing folder is not an error.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (ec) {
      LogError("PlayerPrefs: cannot create the folder " + parent.string() + " (" + ec.message() +
               "); preferences are kept in memory only");
      OpenMemory();
      return false;
    }
    std::string reason;
    OpenResult r = TryOpen(path, &reason);
    if (r == OpenResult::Ok) return true;
    if (r == OpenResult::Damaged) {
      // The failed attempt may have left db_ set. It is closed without saving, and before the
      // rename, so that no open connection still refers to the file being moved.
      CloseDb(false, true);
      const std::string aside = path + PlayerPrefs::kDamagedSuffix;
      std::string moveError;
      if (!MoveAside(path, aside, &moveError)) {
        LogError("PlayerPrefs: the preference file " + path + " is damaged (" + reason +
                 ") and could not be moved aside (" + moveError + "); preferences are kept in memory only");
        OpenMemory();
        return false;
      }
      std::string again;
      // Tried once more only, on the now vacant path; a second failure of either kind ends in
      // memory, so this cannot loop.
      if (TryOpen(path, &again) == OpenResult::Ok) {
        LogError("PlayerPrefs: the preference file " + path + " is damaged (" + reason + "); moved it to " + aside +
                 " and started from defaults");
        return true;
      }
      CloseDb(false, true);
      LogError("PlayerPrefs: the preference file " + path + " is damaged (" + reason + "); moved it to " + aside +
               " but a new one cannot be made (" + again + "); preferences are kept in memory only");
      OpenMemory();
      return false;
    }
    CloseDb(false, true);
    LogError("PlayerPrefs: cannot open the preference file " + path + " (" + reason +
             "); preferences are kept in memory only");
    OpenMemory();
    return false;
  }

  void Close() { CloseDb(true, false); }

  const std::string& path() const { return path_; }

  // The pointer leads into values_ and holds only until that key is erased or the map is cleared,
  // so callers copy what they need at once.
  const Value* Find(const std::string& key) {
    EnsureOpen();
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }

  void Set(const std::string& key, Value v) {
    EnsureOpen();
    values_[key] = v;
    // The map above took a copy, so the value can be moved here. A later change to the same key
    // replaces the pending one: setting 1 and then 2 writes a single row.
    if (db_) dirty_[key] = std::move(v);
  }

  void Delete(const std::string& key) {
    EnsureOpen();
    values_.erase(key);
    // Noted even when the map lacks the key, because the file may hold a row for it that LoadRow
    // skipped.
    if (db_) dirty_[key] = std::nullopt;
  }

  void DeleteAll() {
    EnsureOpen();
    values_.clear();
    // Earlier changes are void once all rows go. After set a, DeleteAll, set b, only b is pending,
    // and Save empties the table before writing it.
    dirty_.clear();
    if (db_) clearAll_ = true;
  }

  // Writes the pending changes in one transaction. On failure they stay
  // pending, so the next save tries again.
  bool Save(bool quiet) {
    EnsureOpen();
    if (!db_ || (dirty_.empty() && !clearAll_)) return true;
    std::string error;
    // IMMEDIATE takes the write lock at the start, so a lock held by another connection shows up
    // here and not halfway through the rows.
    bool ok = Exec("BEGIN IMMEDIATE", &error);
    if (ok && clearAll_) ok = Exec("DELETE FROM prefs", &error);
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      ok = it->second ? WriteRow(it->first, *it->second, &error) : DeleteRow(it->first, &error);
    }
    if (ok) ok = Exec("COMMIT", &error);
    if (!ok) {
      // Autocommit is off only inside a transaction. It is still on when BEGIN failed or SQLite
      // has already rolled back by itself, and a ROLLBACK would then be an error.
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      if (!quiet) LogError("PlayerPrefs: saving to " + path_ + " failed (" + error + "); will try again");
      return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
  }

 private:
  // Expects db_ to be null already, as it is after CloseDb; that null is what marks the store as
  // memory only.
  void OpenMemory() {
    open_ = true;
    path_.clear();
  }

  // Also clears up after a failed TryOpen, where db_ can be set while open_ is false. The order
  // matters: saving needs the prepared statements, and sqlite3_close refuses a connection that
  // still has unfinalized ones. folder_ is left to the callers.
  void CloseDb(bool save, bool quiet) {
    if (db_ && save) Save(quiet);
    for (sqlite3_stmt** s : {&upsert_, &delete_}) {
      if (*s) sqlite3_finalize(*s);
      *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    open_ = false;
    path_.clear();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
  }

  std::string Message(int rc) const {
    std::string m = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return m.empty() ? sqlite3_errstr(rc) : m;
  }

  bool Exec(const char* sql, std::string* error) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
      *error = Message(rc);
      // Callers get only a bool, so the code is kept for TryOpen to classify.
      last_rc_ = rc;
      return false;
    }
    return true;
  }

  OpenResult Classify(int rc) const { return IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed; }

  // Sets open_ and path_ only at full success. On other results db_ and the statements may be left
  // behind, and the caller must run CloseDb before trying again.
  OpenResult TryOpen(const std::string& path, std::string* reason) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      *reason = Message(rc);
      return Classify(rc);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    {
      sqlite3_stmt* check = nullptr;
      // Opening does not read the file yet, so one that is not a database is first noticed here. A
      // sound or brand-new file gives the single row "ok".
      rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
      if (rc != SQLITE_OK) {
        *reason = Message(rc);
        return Classify(rc);
      }
      rc = sqlite3_step(check);
      std::string verdict;
      if (rc == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(check, 0);
        verdict = t ? reinterpret_cast<const char*>(t) : "";
      }
      sqlite3_finalize(check);
      if (rc != SQLITE_ROW) {
        *reason = Message(rc);
        return Classify(rc);
      }
      if (verdict != "ok") {
        *reason = "integrity check: " + verdict.substr(0, 200);
        return OpenResult::Damaged;
      }
    }
    // The value column has no declared type, so SQLite keeps each value in the storage class it
    // was bound with, which LoadRow checks. IF NOT EXISTS lets a foreign table of the same name
    // stand; the SELECT below finds out if it lacks a column.
    if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
              reason)) {
      return Classify(last_rc_);
    }
    // A table of another shape is not ours: treat the file as damaged.
    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
      *reason = Message(rc);
      // A missing column is reported as the general SQLITE_ERROR, which IsDamageCode does not
      // cover.
      return (rc & 0xff) == SQLITE_ERROR ? OpenResult::Damaged : Classify(rc);
    }
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) LoadRow(select);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) {
      *reason = Message(rc);
      values_.clear();
      return Classify(rc);
    }
    // Only a file known to be ours is switched to WAL (that rewrites its header).
    if (!Exec("PRAGMA journal_mode=WAL", reason) || !Exec("PRAGMA synchronous=FULL", reason)) {
      values_.clear();
      return Classify(last_rc_);
    }
    rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                            SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &delete_,
                              nullptr);
    }
    if (rc != SQLITE_OK) {
      *reason = Message(rc);
      values_.clear();
      return Classify(rc);
    }
    open_ = true;
    path_ = path;
    return OpenResult::Ok;
  }

  // Rows whose type or value does not fit are skipped: they read as absent.
  void LoadRow(sqlite3_stmt* s) {
    // Types are checked before reading because SQLite's column getters convert silently: a text
    // read as an integer would give a number, not an error.
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT || sqlite3_column_type(s, 1) != SQLITE_INTEGER) return;
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    const int64_t type = sqlite3_column_int64(s, 1);
    const int storage = sqlite3_column_type(s, 2);
    Value v;
    if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
      const int64_t i = sqlite3_column_int64(s, 2);
      // SQLite integers have 64 bits. 2147483648 is one past the range of int, so its row is
      // skipped and not wrapped to a negative number.
      if (i < INT32_MIN || i > INT32_MAX) return;
      v.type = ValueType::Int;
      v.intValue = static_cast<int>(i);
    } else if (type == static_cast<int>(ValueType::Float) && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      // A whole number is accepted as well, so a stored integer 3 of type Float loads as 3.0f.
      v.type = ValueType::Float;
      v.floatValue = static_cast<float>(sqlite3_column_double(s, 2));
    } else if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
      const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
      v.type = ValueType::String;
      // The byte count, not the terminator, sets the length, so a text with a zero byte inside is
      // kept whole.
      v.stringValue.assign(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
    } else {
      return;
    }
    values_[std::move(key)] = std::move(v);
  }

  // Runs a statement that returns no rows, so SQLITE_DONE is the one success. It is reset on
  // failure too, ready for the next row, and the bindings are cleared because they point into the
  // caller's strings.
  bool Step(sqlite3_stmt* s, std::string* error) {
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE) {
      *error = Message(rc);
      return false;
    }
    return true;
  }

  // SQLITE_STATIC makes SQLite use the strings in place, so key and v must stay unchanged until
  // Step returns. Save passes entries of dirty_, which it does not alter during its walk.
  bool WriteRow(const std::string& key, const Value& v, std::string* error) {
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(v.type));
    switch (v.type) {
      case ValueType::Int: sqlite3_bind_int(upsert_, 3, v.intValue); break;
      case ValueType::Float: sqlite3_bind_double(upsert_, 3, static_cast<double>(v.floatValue)); break;
      case ValueType::String:
        sqlite3_bind_text(upsert_, 3, v.stringValue.data(), static_cast<int>(v.stringValue.size()), SQLITE_STATIC);
        break;
    }
    return Step(upsert_, error);
  }

  // A key with no row is no error: the statement finishes with nothing deleted.
  bool DeleteRow(const std::string& key, std::string* error) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return Step(delete_, error);
  }

  // Only the main file decides the result; errors with the side files are ignored. An earlier file
  // under the aside name is replaced.
  static bool MoveAside(const std::string& path, const std::string& aside, std::string* error) {
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      *error = ec.message();
      return false;
    }
    // The journal files belong to the damaged file; keep them beside it under
    // the names SQLite would look for, so the two never mix with a new store.
    for (const char* side : {"-wal", "-shm", "-journal"}) {
      std::error_code e;
      // Clears a leftover of an earlier damaged file, which must not be paired with this one.
      // prefs.sqlite-wal then becomes prefs.sqlite.damaged-wal.
      std::filesystem::remove(aside + side, e);
      if (std::filesystem::exists(path + side, e)) std::filesystem::rename(path + side, aside + side, e);
    }
    return true;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  int last_rc_ = SQLITE_OK;
  bool open_ = false;
  std::string path_;
  // The data folder the store was opened for; none when opened on a file.
  std::optional<std::string> folder_;
  // The full set of readable preferences, including unsaved changes; lookups never query the file.
  std::unordered_map<std::string, Value> values_;
  // Changes since the last save: a value to write, or none to delete.
  std::unordered_map<std::string, std::optional<Value>> dirty_;
  // Tells Save to empty the table before it applies dirty_.
  bool clearAll_ = false;
};

// The reset function closes the store, which saves pending changes; the next use opens it again.
Store& TheStore() {
  static ResettableStatic<Store> store("Engine::PlayerPrefs", [](Store& s) { s.Close(); });
  return *store;
}

}  // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Value v;
  v.type = ValueType::String;
  v.stringValue = value;
  TheStore().Set(key, std::move(v));
}

// The type must match exactly and nothing is converted: after SetInt("a", 3), GetString("a", "x")
// gives "x" and GetFloat("a", 1) gives 1, while HasKey is true.
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const Value* v = TheStore().Find(key);
  return v && v->type == ValueType::String ? v->stringValue : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  Value v;
  v.type = ValueType::Int;
  v.intValue = value;
  TheStore().Set(key, std::move(v));
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const Value* v = TheStore().Find(key);
  return v && v->type == ValueType::Int ? v->intValue : defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
  Value v;
  v.type = ValueType::Float;
  v.floatValue = value;
  TheStore().Set(key, std::move(v));
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const Value* v = TheStore().Find(key);
  return v && v->type == ValueType::Float ? v->floatValue : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) { return TheStore().Find(key) != nullptr; }
void PlayerPrefs::DeleteKey(const std::string& key) { TheStore().Delete(key); }
void PlayerPrefs::DeleteAll() { TheStore().DeleteAll(); }
// The result is dropped here; a failure shows only in the log, and the changes stay pending.
void PlayerPrefs::Save() { TheStore().Save(false); }
bool PlayerPrefs::Open(const std::string& path) { return TheStore().OpenFile(path); }
void PlayerPrefs::Close() { TheStore().Close(); }
// Does not open the store, so the path is empty before the first use.
std::string PlayerPrefs::Path() { return TheStore().path(); }

}  // namespace Engine
