#pragma once

#include <box2d/box2d.h>

#include "Engine/Physics/Collider.h"

inline b2Vec2 ToBox(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox(b2Vec2 vector) { return {vector.x, vector.y}; }

/// Hands `use` each of the one or more Box2D shapes that make up `shape` once it is placed.
void ForEachPiece(const Shape& shape, const Transform& placement, const std::function<void(const b2Shape&)>& use);
