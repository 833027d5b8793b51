/*
 * Turns contacts between fixtures into one begin and one end per pair of colliders. Box2D's
 * listener calls and `SetOverlaps` only adjust counts and note the pair in `changed`, because
 * behaviours must not run in the middle of a step. `Report` then compares counts with what has
 * been told, closes what is over and calls the behaviours. Closed touches wait in `ended` until
 * `ReportEnds`.
 */
#include "Engine/Physics/Touches.h"

#include "Engine/Scene/Behaviour.h"
#include "Engine/Scene/Guard.h"

namespace {

using Callback = void (Behaviour::*)(const Collider&);

void TellBehaviours(const Node& node, Callback callback, const Collider& other, bool includesDisabled) {
    // By index: a callback may add components.
    for (size_t index = 0; index < node.Components().size(); ++index) {
        auto* behaviour = dynamic_cast<Behaviour*>(node.Components()[index].get());
        // Read anew for each component, since an earlier callback may have switched this one off.
        // Trigger overlaps reach disabled behaviours too.
        if (!behaviour || !(includesDisabled || behaviour->IsEnabled())) continue;
        Guarded(*behaviour, [&] { (behaviour->*callback)(other); });
    }
}

}  // namespace

void Touches::BeginContact(b2Contact* contact) {
    // A collider may have several fixtures, so a capsule's three pieces can hold three contacts
    // with one box. The pair is apart only when the count is back at 0.
    ++Open(Collider::Of(contact->GetFixtureA()), Collider::Of(contact->GetFixtureB())).contacts;
}

void Touches::EndContact(b2Contact* contact) {
    const PairKey key = KeyOf(Collider::Of(contact->GetFixtureA()), Collider::Of(contact->GetFixtureB()));
    // The touch stays open until `Report`. If a contact returns before then, behaviours hear
    // nothing of the gap.
    if (--touches.at(key).contacts == 0) changed.push_back(key);
}

void Touches::SetOverlaps(Collider& collider, const std::vector<Collider*>& overlapped) {
    for (Collider* other : collider.touched) {
        // Pairs of solids are in `touched` as well, but Box2D counts those, so a search must leave
        // them alone.
        if (!(collider.IsTrigger() || other->IsTrigger()) || std::ranges::count(overlapped, other)) continue;
        changed.push_back(KeyOf(collider, *other));
        touches.at(changed.back()).contacts = 0;
    }
    for (Collider* other : overlapped) Open(collider, *other).contacts = 1;
}

// `Close` takes the pair off both lists, which ends the loop. Box2D's contacts have to be gone by
// then, as `EndContact` expects to find the touch.
void Touches::EndAll(Collider& collider) {
    while (!collider.touched.empty()) Close(KeyOf(collider, *collider.touched.front()));
}

Touches::Touch& Touches::Open(Collider& first, Collider& second) {
    // The lower serial becomes side 0 and is told first, whichever fixture Box2D calls A.
    if (second.Serial() < first.Serial()) return Open(second, first);
    const auto [place, isNew] = touches.try_emplace(KeyOf(first, second));
    if (isNew) {
        // The body's node is noted now, so the end goes to the same node as the begin even if the
        // owner changes.
        const auto side = [](Collider& each) { return Side{&each, each.owner ? each.owner->node : each.node}; };
        place->second.sides = {side(first), side(second)};
        first.touched.push_back(&second);
        second.touched.push_back(&first);
        changed.push_back(place->first);
    }
    return place->second;
}

void Touches::Close(PairKey key) {
    const Touch touch = touches.extract(key).mapped();
    Collider &first = *touch.sides[0].collider, &second = *touch.sides[1].collider;
    std::erase(first.touched, &second);
    std::erase(second.touched, &first);
    // A touch whose begin was not told vanishes without an end.
    if (touch.isReported) ended.push_back(touch);
}

void Touches::Report() {
    std::vector<PairKey> keys = std::exchange(changed, {});
    // Callbacks follow the order of the keys, not that in which contacts were found. A key may be
    // listed twice; the lookups and `isReported` make the second one harmless.
    std::ranges::sort(keys);
    for (const PairKey& key : keys) {
        const auto found = touches.find(key);
        if (found != touches.end() && found->second.isReported && found->second.contacts == 0) Close(key);
    }
    ReportEnds();
    for (const PairKey& key : keys) {
        // Looked up again for each key, because a callback may have closed touches further down
        // the list.
        const auto found = touches.find(key);
        if (found == touches.end() || std::exchange(found->second.isReported, true)) continue;
        // A graze that began and ended within this step ends with the next.
        if (found->second.contacts == 0) changed.push_back(key);
        Tell(found->second, true);
    }
    // Callbacks may have closed touches through `EndAll`; their ends are told in the same step.
    ReportEnds();
}

void Touches::ReportEnds() {
    for (; !ended.empty(); ended.pop_front()) Tell(ended.front(), false);
}

// By value, since a callback may close this very touch and erase its entry.
void Touches::Tell(Touch touch, bool isBegin) {
    const bool isOverlap = touch.sides[0].collider->IsTrigger() || touch.sides[1].collider->IsTrigger();
    const Callback begin = isOverlap ? &Behaviour::OnTriggerBegin : &Behaviour::OnContactBegin;
    const Callback end = isOverlap ? &Behaviour::OnTriggerEnd : &Behaviour::OnContactEnd;
    for (const int index : {0, 1}) {
        const auto& [collider, bodyNode] = touch.sides[index];
        const Collider& other = *touch.sides[1 - index].collider;
        TellBehaviours(*collider->node, isBegin ? begin : end, other, isOverlap);
        // A collider on a child node also tells the body's node. Where both are one node, it is
        // told once.
        if (bodyNode && bodyNode != collider->node) TellBehaviours(*bodyNode, isBegin ? begin : end, other, isOverlap);
    }
}
