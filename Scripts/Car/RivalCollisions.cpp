/*
 * Switches all four pairings of car body and wheels with rival body and wheels together.
 */
#include "Scripts/Car/RivalCollisions.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Game/Tags.h"

void IgnoreRivals(bool isIgnored) {
    for (const int own : {Layer::CarBody, Layer::CarWheels}) {
        for (const int theirs : {Layer::RivalBody, Layer::RivalWheels}) Physics::IgnoreLayers(own, theirs, isIgnored);
    }
}
