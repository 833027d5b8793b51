#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

/// Something bolted to a car.
struct Mount {
    std::string sprite;
    Vec2 at{0};
    float angle = 0, scale = 1;
    bool isBehindBody = false;
};

/// The shape of a car or a boss, from Assets/Tuning/Looks. Places are world units from the body's pivot, y up.
struct CarLook {
    /// `name` as the file is called: "scrapper".
    static CarLook Load(std::string_view name);

    /// A car's comes in ten paints; a boss's in one.
    std::string body;
    float wheelRadius = 0;
    /// The front wheel, the rear wheel, then any between them.
    std::vector<Vec2> wheels;
    /// By level of the wheels upgrade; a boss has one.
    std::vector<std::string> wheelSprites;
    /// A painted front wheel that no upgrade changes; empty on most models.
    std::string frontWheel;
    std::vector<Vec2> hull;
    Vec2 nozzle{0}, engine{0}, launcher{0}, muzzle{0};
    std::vector<Mount> rams, parts;
    std::optional<Mount> weapon, sawArm, sawBlade;

    /// Wheels are drawn one unit across.
    float WheelScale() const { return wheelRadius * 2; }
    /// How far the pivot stands above the road.
    float RideHeight() const { return wheelRadius - wheels.front().y; }
    /// Of the hull.
    Rect Bounds() const;
};
