#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

/// The player's profile: typed entries in memory, over one database. An entry of another type reads as absent.
namespace Store {

using Value = std::variant<int64_t, float, std::string>;

bool Has(std::string_view key);
std::optional<Value> Find(std::string_view key);
/// A value beyond an `int` reads as the nearest one.
int GetInt(std::string_view key, int absent = 0);
int64_t GetLong(std::string_view key, int64_t absent = 0);
float GetFloat(std::string_view key, float absent = 0);
std::string GetString(std::string_view key, std::string_view absent = {});

void SetInt(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Marks. The frame's end then commits every changed entry in one transaction.
void Save();

// The runtime's side.

/// Another running copy of the game has the profile.
class InUse : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Takes the profile in `folder`; with an empty one, the entries live in memory only.
void Open(const std::string& folder);
void CommitIfSaved();
/// Commits at once. If the file has been damaged meanwhile, writes every entry to a new one.
void Commit();
/// Lets go of the profile. What has not been committed is lost.
void Close();

}  // namespace Store
