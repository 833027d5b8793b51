/*
 * Loads the figures of cars, rivals and bosses from the tuning tables. An Entry looks a value up
 * in its own row first and then among the values common to the file, and ReadRig fills the part
 * that all machines share, including the look. Rivals are then scaled for their map, while bosses
 * keep the figures of their row.
 */
#include "Scenes/Templates/Cars/CarStats.h"

#include "Engine/Core/Data.h"

namespace {

/// An entry of a table, over the values that the file gives to all of its entries.
class Entry {
public:
    Entry(std::string_view file, std::string_view table, int index)
        : own(Data::Load(file)[table][index]), common(Data::Load(file)["common"]) {}

    // A row's own value wins over the common one. When neither has the key, the row is asked, not
    // the common block.
    Data operator[](std::string_view key) const { return own.Has(key) || !common.Has(key) ? own[key] : common[key]; }

private:
    Data own, common;
};

RigStats ReadRig(const Entry& entry) {
    const Data springs = entry["suspension"];
    return {.name = entry["look"].String(),
            .look = CarLook::Load(entry["look"].String()),
            .bodyMass = entry["bodyMass"].Float(),
            .wheelMass = entry["wheelMass"].Float(),
            .suspension = {springs["frequency"].Float(), springs["damping"].Float(), springs["travel"].Float()},
            .torque = entry["torque"].Float(),
            .wheelFriction = entry["wheelFriction"].Float(),
            .maxSpeed = entry["maxSpeed"].Float(),
            .nitroThrust = entry["nitroThrust"].Int(),
            .health = entry["health"].Float(),
            .engineSound = "Sound/" + entry["engine"].String()};
}

RivalStats ReadRival(std::string_view table, int index, bool isBoss) {
    const Entry entry("Tuning/Rivals.json", table, index);
    return {ReadRig(entry), entry["damCor"].Float(), isBoss};
}

}  // namespace

CarStats CarStats::Load(int carID) {
    const Entry entry("Tuning/Cars.json", "cars", carID);
    // The values are matched by position: the RigStats base comes first, then the members in the
    // order of their declaration, so reordering those fields means reordering this list.
    return {ReadRig(entry),         entry["damage"].Float(),    entry["rivalDamage"].Float(),
            entry["nitro"].Float(), entry["nitroBurn"].Float(), entry["rockets"].Int()};
}

RivalStats RivalStats::Rival(int number, int map) {
    RivalStats stats = ReadRival("rivals", number, false);
    // Maps count from 1 and the table from 0, so map 1 reads entry 0; a map of 0 would ask for
    // entry -1.
    const Data factors = Data::Load("Tuning/Rivals.json")["byMap"][map - 1];
    stats.maxSpeed *= factors["speed"].Float();
    // The cast drops the fraction: a thrust of 105 with a factor of 1.5 gives 157, not 157.5.
    stats.nitroThrust = int(float(stats.nitroThrust) * factors["nitro"].Float());
    stats.health *= factors["health"].Float();
    stats.damCor *= factors["damage"].Float();
    return stats;
}

RivalStats RivalStats::Boss(int index) { return ReadRival("bosses", index, true); }
