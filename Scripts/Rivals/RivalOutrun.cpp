/*
 * Counts the ram colliders inside this rival's sensor, and switches collisions with rivals off
 * when one enters during a boost. They come back through DeCollis, shortly after contact ends.
 */
#include "Scripts/Rivals/RivalOutrun.h"

#include "Scripts/Car/RivalCollis.h"
#include "Scripts/Car/RivalCollisions.h"
#include "Scripts/Game/Tags.h"
#include "Scripts/Rivals/BoostRival.h"

void RivalOutrun::OnTriggerBegin(const Collider& other) {
    if (other.Layer() != Layer::Ram) return;
    ++countTrigger;
    // A new touch within the 0.1 seconds calls off the pending DeCollis, so a brief gap does not
    // end the contact.
    Cancel(&RivalOutrun::DeCollis);
    ai->boostObject->isCollis = true;
    if (ai->isBoost) IgnoreRivals(true);
}

void RivalOutrun::OnTriggerEnd(const Collider& other) {
    if (other.Layer() != Layer::Ram) return;
    --countTrigger;
    if (RivalCollis::instance->countTrigger != 0) return;
    CallAfter(&RivalOutrun::DeCollis, 0.1f);
    if (!ai->boostObject->isCollis) IgnoreRivals(false);
}

void RivalOutrun::DeCollis() {
    if (countTrigger != 0) return;
    ai->boostObject->isCollis = false;
    IgnoreRivals(false);
}
