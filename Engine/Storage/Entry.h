#pragma once

#include <algorithm>
#include <limits>

#include "Engine/Storage/Store.h"

/// A key of the store. Writing through one does not save.
class Entry {
public:
    explicit Entry(std::string key) : key(std::move(key)) {}

    const std::string& Key() const { return key; }
    bool Exists() const { return Store::Has(key); }
    void Delete() const { Store::Delete(key); }

protected:
    std::string key;
};

/// An integer that reads as `absent` when it is missing or outside its range.
class IntEntry : public Entry {
public:
    /// Leaves room to add to a count, or two counts together, without overflow.
    static constexpr int Largest = 1'000'000'000;

    explicit IntEntry(std::string key, int absent = 0) : Entry(std::move(key)), absent(absent) {}
    IntEntry(std::string key, int absent, int lowest, int highest)
        : Entry(std::move(key)), absent(absent), lowest(lowest), highest(highest) {}

    int Get() const {
        const int value = Store::GetInt(key, absent);
        return value < lowest || value > highest ? absent : std::clamp(value, -Largest, Largest);
    }
    void Set(int value) const { Store::SetInt(key, value); }
    /// Returns the new value.
    int Add(int amount) const {
        Store::SetInt(key, int64_t(Get()) + amount);
        return Get();
    }

private:
    int absent, lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
};

/// Whole seconds since 1 January 1970 UTC.
class TimeEntry : public Entry {
public:
    using Entry::Entry;

    /// Kept within a range in which differences of times cannot overflow.
    int64_t Get() const { return std::clamp<int64_t>(Store::GetLong(key), 0, int64_t(1) << 48); }
    void Set(int64_t value) const { Store::SetInt(key, value); }
};

class FloatEntry : public Entry {
public:
    using Entry::Entry;

    float Get(float absent = 0) const { return Store::GetFloat(key, absent); }
    void Set(float value) const { Store::SetFloat(key, value); }
};

class StringEntry : public Entry {
public:
    using Entry::Entry;

    std::string Get() const { return Store::GetString(key); }
    void Set(std::string_view value) const { Store::SetString(key, value); }
};
