#pragma once
// Stored preferences: a persistent store of texts, integers and floats by key.
//
// The store is one SQLite file in the persistent data folder, in WAL mode with
// synchronous=FULL. Setters change the store at once for this process and join
// an open transaction; Save commits it, so a value that was saved survives a
// killed process. The application also saves when it pauses and quits, and the
// process saves at a normal exit. A file that is not a sound database is moved
// aside (the name gets ".damaged") and the store starts from defaults.
//
// Each key keeps the type it was last set with: GetInt of a key that holds a
// text gives the default.
#include <string>

namespace Engine {

class PlayerPrefs {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  static constexpr const char* kDamagedSuffix = ".damaged";

  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = std::string());
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Commits every change made since the last save.
  static void Save();

  // Opens the store in the file at `path` (its folder is created), saving and
  // closing the one open now. Returns false when the store could not be opened
  // there and runs in memory instead (one error line says why). Without an
  // explicit Open, the first use opens kFileName in the persistent data
  // folder, or a store in memory when that folder is not configured.
  static bool Open(const std::string& path);
  // Saves and closes; the next use opens the default store again.
  static void Close();
  // The file in use; empty for a store in memory or when none is open.
  static std::string Path();
};

}  // namespace Engine
