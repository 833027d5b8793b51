#!/usr/bin/env bash
# A real SIGKILL at a random moment loses nothing that was saved, and never leaves a price paid without its goods.
set -euo pipefail
playtest=$1 scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/answers"
gems=100000 rounds=${KILL_ROUNDS:-8}

new_profile() {
    rm -rf "$scratch/profile"
    {
        printf 'set %s "Yes"\n' FirstGo FirstGas RocketLearn NitroLearn RotateLearn
        printf 'set %s\n' 'PP "Accept"' 'TankUpgrade 2' "Gems $gems"
    } | "$playtest" script --profile "$scratch/profile" >/dev/null
}

stored() {
    sqlite3 "$scratch/profile/profile.db" "SELECT coalesce((SELECT value FROM entries WHERE key = '$1'), 0)"
}

# play_and_kill OPENING STEP: launches, plays the opening, and repeats the step until it is killed. Commands are parted
# by semicolons, and the step holds a `get`, whose last answer is left in `seen`.
play_and_kill() {
    local steps=$((8 + RANDOM % 8)) answer player
    "$playtest" script --seed "$RANDOM" --fps 20 --profile "$scratch/profile" >"$scratch/answers" 2>/dev/null \
        < <({ echo "launch; $1" && yes "$2"; } | tr ';' '\n') &
    player=$!
    while read -r answer; do
        [[ $answer =~ \"value\":([0-9]+|null) ]] || continue
        seen=${BASH_REMATCH[1]/null/0}
        ((--steps == 0)) || continue
        sleep "0.0$((RANDOM % 2))$((RANDOM % 10))"
        kill -KILL "$player"
    done <"$scratch/answers"
    wait "$player" 2>/dev/null || check "$? == 128 + 9"
}

check() {
    (($1)) || { echo "FAILED on line ${BASH_LINENO[0]}: $1" >&2 && exit 1; }
}

in_shop='await Menu::OpenShop(true); wait 2; tap Menu::OpenShop(true); wait 1'

new_profile
for ((round = 0; round < rounds; ++round)); do
    play_and_kill "$in_shop" 'tap Shop::OpenBuyCoins(1); await Shop::BuyCoins; tap Shop::BuyCoins; get Gems'
    paid=$((gems - $(stored Gems)))
    check "$paid > 0 && $paid >= $gems - $seen && $(stored Money) == $paid / 100 * 8000"
done

# Each of these chests costs 100 gems and holds 200 to 299 coins, which are paid or still owed.
for ((round = 0; round < rounds; ++round)); do
    new_profile
    play_and_kill "$in_shop" 'tap Shop::OpenBuyChest(1); await Shop::BuyChest; tap Shop::BuyChest;
        await LootBox::LootDone; get Money; tap LootBox::LootDone'
    chests=$(((gems - $(stored Gems)) / 100)) coins=$(($(stored Money) + $(stored LootCoin)))
    check "$chests > 0 && $(stored Money) >= $seen && $coins >= $chests * 200 && $coins < $chests * 300"
done

new_profile
for ((round = 0; round < rounds; ++round)); do
    play_and_kill 'await Menu::LoadGame; wait 2; tap Menu::LoadGame; pilot good' 'wait 1.5; get TotalZombie'
    check "$(stored TotalZombie) >= $seen && $(stored Gems) >= $gems"
done
check "$seen > 0"
