#pragma once

#include <span>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/Menu/Rewards/ChestParams.h"

class SaveLoadManager;
class SlotDetail;

/// What one roll gave.
struct PartDrop {
    enum class Kind {
        NewPart,
        Cards,
        /// The type has come up in this chest already, or the part needs no more cards: roll again.
        Nothing,
        /// The chest ends here, and all its cards have been taken back.
        Aborted,
    };

    Kind kind = Kind::Nothing;
    /// The part index.
    int index = 0;
    int cards = 0;
};

/// The parts of all cars, their equipment sets, the workshop window and the roll for a chest's parts.
/// Part ids count from 1, part types from 0, and part indices are `car * PartCount + type`.
class ModDetails : public Manager<ModDetails> {
public:
    static constexpr int SetCount = 4, FewPositions = 3, MostPositions = 5;
    /// The level flag that brings the last two positions.
    static constexpr int WideSetsFlag = 15;
    static constexpr int TableSize = CarCount * SetCount * MostPositions;
    static constexpr int AnyType = 20;

    /// Positions in a set, and the stride of `slots`.
    static inline int& stepEquip = LaunchScoped(int{FewPositions});

    /// By part index: owned, level, cards.
    std::array<bool, TableSize> mods{};
    std::array<int, TableSize> levels{}, progs{};
    /// The part id at each position of each set of each car, or 0.
    std::array<int, TableSize> slots{};

    /// The icon of one position of the set.
    struct SlotEquip {
        Ref<Node> node;
        Ref<Image> slot, shadowMod, iconMod;
    };

    Ref<SaveLoadManager> saveLoadManager;
    // The rest is set in the lobby only.
    Ref<Node> details;
    std::array<Template, PartCount> detailsList;
    /// Where the cards lie, the owned ones first.
    std::array<Vec2, PartCount> cardPlaces{};
    std::array<Sprite, 4> instBut;
    std::array<Sprite, PartCount> modDets;
    std::array<SlotEquip, MostPositions> slotEquip;
    std::array<Ref<Node>, MostPositions - FewPositions> slotLock, slotAccess;
    Ref<Label> setNumber, coinCount;
    Ref<AudioSource> audioSource;
    AudioClip fitClip, removeClip, levelUpClip;

    /// The car that a drop goes to, for a car roll of 0 to 4.
    static int DropCar(int carRoll);
    /// 0 to 3, from common to legendary.
    static int FrameClass(int id);

    void OnStart() override;

    // Sets.
    /// The part ids at the positions of one set.
    std::span<int> Set(int car, int set);
    void LoadSets();
    void LeftSet();
    void RightSet();
    void EquipSlot(int id);
    void UnEquipSlot(int id);
    void UnEquipBild(int position);
    void CarsEquip();
    /// Stores the selected car's set number and part levels, for the race.
    void GetBuildLevels();
    /// Lays the table out again for five positions. To be called when `WideSetsFlag` is set; it acts only once.
    void WidenSets();

    // The window's cards.
    void LoadDetails();
    /// When the window closes: stores the loadout and destroys the cards.
    void CloseDetails();
    void UpDetail(int id);

    // The roll.
    /// Forgets the last chest. `exColor`: a colour has taken this chest's first slot.
    void BeginChest(ChestKind kind, bool exColor);
    /// The chest has filled an item slot.
    void EndSlot() { chest.isLastSlot = false; }
    /// The extra part of a chest that is open already: from here on no roll takes cards back.
    void KeepCards() { chest.canAbort = false; }
    PartDrop GetNewDetails(int rarID, int carID, int quant, int freeMod = AnyType);
    void GetFreeDetails(int type);

private:
    struct Chest {
        ChestKind rarChest = ChestKind::Ordinary;
        bool exColor = false, isNewDetail = false, isLastSlot = false, canAbort = true;
        /// The part types that have come up.
        std::vector<int> curMod = {};
        int totalQuantity = 0;
        std::vector<PartDrop> tempDetails = {};
    };

    /// Of the selected car's part.
    static int IndexOf(int id);
    std::span<int> CurrentSet();
    bool IsFitted(int id);
    void MendLoadedParts();
    void ShowPositionLocks();
    void ShowPosition(int icon, int id);
    void Remove(std::span<int> set, int position);
    void CheckEquip();
    void ShowCard(SlotDetail& card) const;
    void AddCard(int id);
    void DestroyCards();
    PartDrop GiveNewPart(int index);
    PartDrop GiveCards(int index, int bonus);
    bool IsLastRoll() const;
    bool NeedsCards(int index) const;
    void SaveSets();
    void SaveProgress();

    std::vector<Ref<SlotDetail>> slotsDet;
    Chest chest;
};
