#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Colour.h"
#include "Engine/Core/Math.h"

/// A value in one of the JSON assets. Asking for what it does not hold is an `AssetError` that names file and key.
class Data {
public:
    /// `file` as under Assets/: "Tuning/Cars.json". Each file is parsed once.
    static Data Load(std::string_view file);
    /// The same from a text; errors call it `name`, a text that lives for ever.
    static Data Parse(std::string_view name, std::string_view text);

    Data operator[](std::string_view key) const;
    Data operator[](int index) const;
    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;
    /// The entries of an array; with `count`, it must have exactly so many.
    std::vector<Data> Items(int count = -1) const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string String() const;
    /// [x, y]
    Vec2 Point() const;
    /// "#rrggbb"
    Colour Tint() const;

    /// A member that may be left out.
    bool Bool(std::string_view key, bool absent) const { return Has(key) ? (*this)[key].Bool() : absent; }
    int Int(std::string_view key, int absent) const { return Has(key) ? (*this)[key].Int() : absent; }
    float Float(std::string_view key, float absent) const { return Has(key) ? (*this)[key].Float() : absent; }
    std::string String(std::string_view key, std::string absent) const {
        return Has(key) ? (*this)[key].String() : absent;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    Data(const nlohmann::json& value, std::string_view file, std::string path);

    const nlohmann::json* value;
    std::string_view file;
    std::string path;
};
