#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/LaunchScoped.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Behaviour.h"
#include "Scripts/Game/Stored.h"
#include "Scripts/Menu/Rewards/ChestParams.h"

class CarColors;
class Image;
class Label;
class LootSlot;
class ModDetails;
class TimerManager;
struct PartDrop;

enum class BoxSlotState { Empty, Waiting, Ready };

/// The four slots in which won boxes wait, one for each kind of chest, and the opening of any chest.
class LootBox : public Manager<LootBox> {
public:
    static constexpr int SlotCount = ChestKindCount, MostItems = 4;
    static constexpr int NoSlot = 10;
    /// How long the popup of a new box shows.
    static constexpr float PopupTime = 1.75f;
    /// Indices of `clip`.
    enum { Thud, Click, InfoClick, ClipCount };

    /// A race has been won, and the lobby has not given its box yet. Stored with the win, so that a quit loses nothing.
    static inline const IntEntry& isVictory = Stored::Victory;
    /// The slot whose skip video has been asked for.
    static inline int& freeOpen = LaunchScoped(int{NoSlot});
    /// The extra part's video has been asked for.
    static inline bool& additDet = LaunchScoped(false);

    // The slots.
    Ref<Node> boxWin;
    std::array<Ref<Node>, SlotCount> emptyLoot, timerLoot, readyLoot;
    std::array<Ref<Image>, SlotCount> boxImg;
    std::array<Ref<Label>, SlotCount> gemCost, timerBox;
    std::array<BoxSlotState, SlotCount> lootsCount{};
    /// The gems that skip a whole wait.
    std::array<int, SlotCount> lootCost{};
    /// The popup of a new box.
    Ref<Node> newLootA;
    Ref<Image> newLoot;
    std::array<Sprite, SlotCount> newLoots;

    // The chest window.
    Ref<Node> lootBoxPanel, lootDoneBut;
    std::array<Ref<Node>, ChestKindCount> lootBoxes;
    /// Its animation deals the cards.
    Ref<Node> lootBoxMods;
    std::array<Ref<LootSlot>, MostItems> lootSlots;
    Ref<LootSlot> coinSlot;
    float cardPitch = 0;
    /// The extra part's offer, and what holds its card.
    std::array<Ref<Node>, 2> additLoot;

    Ref<TimerManager> dtc;
    Ref<ModDetails> modDetails;
    Ref<CarColors> carColors;
    Ref<AudioSource> audioSource;
    std::array<AudioClip, ClipCount> clip;

    void OnStart() override;
    /// Unless effects are muted.
    void PlaySound(AudioClip sound);

    void ShowBDW(bool open);
    /// A won race's reward: the premium bonus, and a box if the slot that is drawn is empty.
    void GetLootBox();
    void SetSlot(int i, BoxSlotState state);
    /// A tap on a slot: skips its wait, or opens its box.
    void OpenLootBox(int i);
    /// The skip video's request and its reward.
    void OpenAdFree(int i);
    void OpenAdFreeBox(int i);

    void OpenLootBoxA(const ChestParams& chest);
    void LootDone();
    /// The extra part's request and its reward.
    void GetAdditDetail();
    void GetAdditDetailB();

private:
    /// The chest last opened. Like the request for its extra part, it outlives the lobby.
    static inline ChestKind& adDetParam = LaunchScoped(ChestKind::Ordinary);

    void LoadLoots();
    void UpdateTimeBoxes();
    void UpdateLootCost();
    void Skip(int i);
    void CloseWin();
    void HideNewLoot();

    std::optional<int> GetColor(const ChestParams& chest);
    std::vector<PartDrop> GetDetail(const ChestParams& chest, int count);
    PartDrop RollPart(const ChestParams& chest);
    void ShowCards(std::optional<int> colour, const std::vector<PartDrop>& parts);
    void ShowPart(LootSlot& card, const PartDrop& drop) const;
    Sequence GetLootBoxes(ChestParams chest);
    void ShowAdditSlot();

    std::array<int, SlotCount> curLootCost{};
    /// A video has paid for the next skip.
    bool isFree = false;
};
