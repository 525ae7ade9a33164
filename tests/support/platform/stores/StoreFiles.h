#pragma once
// Store files in the states a player's machine can leave them: damaged pages,
// a folder the game may not write, side files it may not open.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace storefiles {

// `count` preferences "pref_<i>" and save entries "save_<i>", each value long
// enough that both tables span many pages. Saved and closed.
void Fill(const std::filesystem::path& db, int count);
std::string PrefValue(int i);
std::string SaveValue(int i);

// A player's store after some hundred stages, saved over a dozen sessions
// (rows added, grown and deleted as play does): its preference tree has
// three levels. The rows it ends with, by table ("prefs", "save_store"):
// key -> value. Saved and closed.
std::map<std::string, std::map<std::string, std::string>> FillPlayersStore(const std::filesystem::path& db);

// How many levels the table's tree has.
int TreeLevels(const std::filesystem::path& db, const std::string& table);
// The numbers of the table's inner pages below its root.
std::vector<long long> InnerPages(const std::filesystem::path& db, const std::string& table);

// The rows of `rows` whose record (its header of column types, then key,
// kind and value) lies whole in `bytes`: what a scan of a file's pages finds
// of them.
std::map<std::string, std::string> RowsIn(const std::string& bytes, const std::map<std::string, std::string>& rows);

// Overwrites the `which`-th leaf page of `table` in a closed file with noise.
// False when the table has no such page.
bool DamageLeafPage(const std::filesystem::path& db, const std::string& table, int which);

// The rows of `table` under these keys that SQLite itself reads from the
// file (read-only, taking the pages the file has): key -> value.
std::map<std::string, std::string> ReadableRows(const std::filesystem::path& db, const std::string& table,
                                                const std::vector<std::string>& keys);

// SQLite's "PRAGMA integrity_check" of the file: "ok" when sound.
std::string IntegrityCheck(const std::filesystem::path& db);

// Names of the files in the folder, sorted.
std::string Listing(const std::filesystem::path& folder);

// Runs `body` in a child process that may read but not write `folder` (root
// ignores file modes, so a root run drops to the user nobody first). The
// body returns what went wrong, empty when all was well; so does this.
std::string WithFolderReadOnly(const std::filesystem::path& folder, const std::function<std::string()>& body);

// Runs `body` in a child process that sees `folder` as a small disk of its
// own mounted read-only, after `fill` has written it (a private mount, which
// needs root). Returns what went wrong, empty when all was well, or
// kNoPrivateMount when the machine allows no such mount.
inline constexpr const char* kNoPrivateMount = "no private mount on this machine";
std::string WithReadOnlyDisk(const std::filesystem::path& folder, const std::function<void()>& fill,
                             const std::function<std::string()>& body);

}  // namespace storefiles
