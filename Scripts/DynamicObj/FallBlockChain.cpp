/*
 * Lets a row of hanging blocks go after the car's first touch. `GetFall` keeps the time, step by
 * step, and asks `StepOf` which holders go at each; the patterns are defined in `StepOf` alone.
 */
#include "Scripts/DynamicObj/FallBlockChain.h"

#include "Engine/Physics/Collider.h"
#include "Scripts/DynamicObj/Dust.h"
#include "Scripts/Game/Tags.h"

void FallBlockChain::OnContactBegin(const Collider& other) {
    if (other.HasTag(Tag::Car) && !std::exchange(isFall, true)) Run(GetFall(fallTime));
}

std::optional<int> FallBlockChain::StepOf(int holder) const {
    const int extra = fullFall ? 2 : 0;
    const auto when = [](bool drops, int step) { return drops ? std::optional(step) : std::nullopt; };
    switch (setFall) {
        case Evens: return when(holder == 0 || holder == 2, 1);
        case Odds: return when(holder == 1 || holder == 3, 1);
        case Four: return when(holder < 4, 1);
        case Wave: return when(holder < 6 + extra, holder + 1);
        // Holder 5 goes at step 6 and holder 6 at step 9, which leaves steps 7 and 8 empty.
        case BrokenWave: return when(holder < 8 + extra, holder < 6 ? holder + 1 : holder + 3);
    }
    return {};
}

Sequence FallBlockChain::GetFall(float timer) {
    // Covers the longest pattern: with `fullFall`, holder 9 of a broken wave goes at 9 + 3 = 12. A
    // longer pattern needs more steps here.
    constexpr int Steps = 12;
    for (int step = 1; step <= Steps; ++step) {
        co_await Seconds(timer);
        for (size_t holder = 0; holder < handBone.size(); ++holder) {
            if (StepOf(int(holder)) != step) continue;
            handBone[holder]->SetActive(false);
            // Read by the holder's index, so `dust` must be long enough for the holders that the
            // pattern drops.
            RaiseDust(dust[holder]);
        }
    }
}
