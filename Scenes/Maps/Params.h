#pragma once

#include <set>

#include "Engine/Core/Data.h"

/// The parameters of one section or thing of a track file. A key that nobody asks for is a mistake in the file.
class Params {
public:
    explicit Params(Data entry) : entry(std::move(entry)) {}

    /// One that must be there.
    Data operator[](std::string_view key) { return Asked(key)[key]; }
    bool Has(std::string_view key) { return Asked(key).Has(key); }

    // These may be left out.
    bool Bool(std::string_view key, bool absent) { return Asked(key).Bool(key, absent); }
    int Int(std::string_view key, int absent) { return Asked(key).Int(key, absent); }
    float Float(std::string_view key, float absent) { return Asked(key).Float(key, absent); }
    /// A number above 0.
    float Size(std::string_view key, float absent);
    /// A whole number from 1 to `most`.
    int Count(std::string_view key, int absent, int most = 100);
    /// The place of its text among `names`; the first when it is left out.
    int Choice(std::string_view key, const std::vector<std::string_view>& names);

    [[noreturn]] void Fail(std::string_view problem) const { entry.Fail(problem); }
    void FailOnUnknownKeys() const;

private:
    const Data& Asked(std::string_view key);

    Data entry;
    std::set<std::string, std::less<>> asked;
};
