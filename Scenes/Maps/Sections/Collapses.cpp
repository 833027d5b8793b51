/*
 * Lays three crossings that give way: an arch of slabs, a row of rock tables and a road of hanging
 * blocks. Each takes its timer from the size of its pieces and the pace, digs its pits, lays the
 * far side and then places lambdas that build the nodes and fill in the scripts. The pits come
 * first because all positions are counted from their lips. Slabs and tables each carry a script of
 * their own, while the blocks of one road share a single script.
 */
#include "Engine/Physics/Joints.h"
#include "Scenes/Maps/Catalogue.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/Rock.h"
#include "Scenes/Maps/Sections/Crossing.h"
#include "Scenes/Templates/DrawOrder.h"
#include "Scripts/DynamicObj/ClifBridge.h"
#include "Scripts/DynamicObj/FallBlockChain.h"
#include "Scripts/DynamicObj/FallingPlatform.h"

namespace {

/// In front of the wheels, but behind what fills the pit.
constexpr int TreadOrder = DrawOrder::Ground + 2;

/// A natural arch of "count" slabs.
void CliffBridge(TrackBuilder& track, Params& params) {
    // Longer than any wheelbase: the slab before falls as soon as the front wheel leaves this one.
    constexpr Vec2 Slab{4, 1};
    const int count = params.Count("count", 6, 20);
    // The time to drive over two slabs: 0.5 at a pace of 16.
    const float timer = 2 * Slab.x / PaceOf(track, params);
    const Pit pit = LayChasm(track, Slab.x * float(count));
    LayFarSide(track, params);

    track.PlacePermanent(pit.left, [=, rock = Rock(track.Map()), road = track.Laid().road](Ref<Node> site) {
        site->Add<CollisionGroup>();
        std::vector<Ref<Node>> slabs;
        // All slabs must exist before the next loop, since each script gets the whole list. A
        // slab's id is its index in it.
        for (int id = 0; id < count; ++id) slabs.push_back(site->AddChild("Slab", {Slab.x * (float(id) + 0.5f), 0}));
        for (int id = 0; id < count; ++id) {
            const Ref<Node> slab = slabs[size_t(id)];
            AddTread(slab, road, Slab, BodyType::Static);
            // The arch is thickest where it springs from the cliffs.
            const float fromCrown = std::abs(2 * (float(id) + 0.5f) / float(count) - 1);
            // Odd slabs are mirrored for variety. Of six slabs the outer two are 5/6 from the
            // crown and scale to about 1.27, the inner two 1/6 and about 0.87.
            AddPicture(slab, rock.Art("slab"), {}, TreadOrder)
                ->node->SetLocalScale({id % 2 == 0 ? 1 : -1, 0.85f + 0.6f * fromCrown * fromCrown});
            const Ref<ClifBridge> segment = slab->Add<ClifBridge>();
            segment->id = id;
            segment->segmets = slabs;
            segment->timer = timer;
            // Each slab has dust at its far edge, which covers the seam to the next. The seam at
            // the near cliff has no slab before it, so slab 0 takes that one too.
            segment->dust1 = rock.AddDust(site, slab->LocalPosition() + Vec2(Slab.x / 2, -0.7f), 1);
            if (id == 0) segment->dust2 = rock.AddDust(site, {0, -0.5f}, 1.5f);
        }
    });
}

/// "count" tables of rock on brittle stems, each a "step" below the last.
void Platforms(TrackBuilder& track, Params& params) {
    // With a pitch of 9, tables 8.2 wide leave gaps of 0.8 between them and 0.4 at the near cliff.
    constexpr Vec2 Table{8.2f, 1};
    constexpr float Pitch = 9;
    const int count = params.Count("count", 3, 10);
    const float step = params.Size("step", 0.5f), timer = 0.8f * Table.x / PaceOf(track, params);
    // The chasm gets one step more than the last table: three tables with a step of 0.5 lie at
    // -0.5, -1 and -1.5, and the chasm gets -2.
    const Pit pit = LayChasm(track, Pitch * float(count), -step * float(count + 1));
    LayFarSide(track, params);

    for (int index = 0; index < count; ++index) {
        const Vec2 top = pit.left + Vec2(Pitch * (float(index) + 0.5f), -step * float(index + 1));
        track.PlacePermanent(top, [=, rock = Rock(track.Map()), road = track.Laid().road](Ref<Node> table) {
            AddTread(table, road, Table, BodyType::Static)->SetAngularDamping(3);
            AddPicture(table, rock.Art("platform"), {}, TreadOrder);
            const Sprite stem = rock.Art("stem");
            // Stretched to reach from this table's top to the floor, so each stem is shorter than
            // the one before.
            AddPicture(table, stem, {}, DrawOrder::Structures)
                ->node->SetLocalScale({index % 2 == 0 ? 1 : -1, (top.y - pit.floor) * PixelsPerUnit / stem.Size().y});
            const Ref<FallingPlatform> platform = table->Add<FallingPlatform>();
            platform->fallTimer = timer;
            // A single table is not between but is the end.
            platform->isBetween = index > 0;
            platform->isEnd = index == count - 1;
            for (const size_t end : {0, 1}) {
                // End 0 is the right one here, at x = 3.28, and end 1 the left one at -3.28.
                const Vec2 at{(end == 0 ? 0.4f : -0.4f) * Table.x, -Table.y};
                platform->breakDust[end] = rock.AddDust(table, at, 2);
                platform->groundDust[end] = rock.AddDust(table, at, 4);
            }
        });
    }
}

constexpr Vec2 Block{4.5f, 1.3f};

/// The girder that the blocks over a pit hang from.
void PlaceBlockGantry(TrackBuilder& track, const Pit& pit) {
    track.PlacePermanent(pit.left, [width = pit.Extent().Length()](Ref<Node> gantry) {
        // The same start and pitch as the blocks, so that each girder is above one.
        for (float x = Block.x / 2; x < width; x += Block.x) {
            AddPicture(gantry, "Track/Rigging/girder", {x, 0}, DrawOrder::Structures + 1);
        }
        for (const float x : {-0.5f, width + 0.5f}) {
            AddPicture(gantry, "Track/Rigging/tower", {x, 0}, DrawOrder::Structures + 2);
        }
    });
}

/// A road of hanging blocks that drop by "pattern"; a "full" wave has two more. A broken wave rests on a pier.
void Blocks(TrackBuilder& track, Params& params) {
    constexpr int BeforePier = 6, PierBlocks = 2;
    // The number comes straight from the params, so its range must be checked before it picks
    // anything. The comparisons rely on the order of the enum: Evens first, BrokenWave last, and
    // the waves from Wave on.
    const auto pattern = FallBlockChain::Pattern(params.Int("pattern", FallBlockChain::Wave));
    if (pattern < FallBlockChain::Evens || pattern > FallBlockChain::BrokenWave) params.Fail("has no such pattern");
    const bool isWave = pattern >= FallBlockChain::Wave, hasPier = pattern == FallBlockChain::BrokenWave;
    const bool isFull = params.Bool("full", false);
    const int extra = isFull ? 2 : 0;
    // Those that drop all at once do so as a car at the pace reaches the last of them.
    const float blocksInStep = isWave ? 1 : pattern == FallBlockChain::Evens ? 2.6f : 3.6f;
    // At a pace of 9 this gives 0.5 for a wave, 1.3 for Evens and 1.8 for the other patterns.
    const float fallTime = blocksInStep * Block.x / PaceOf(track, params);

    // Four blocks without a wave, six with one, eight for a full one. A broken wave has six, then
    // the pier, then two more or, when full, four.
    std::vector<Pit> pits{LayChasm(track, Block.x * float(!isWave ? 4 : hasPier ? BeforePier : BeforePier + extra))};
    if (hasPier) {
        track.Flat(Block.x * PierBlocks);
        pits.push_back(DigChasm(track, Block.x * float(2 + extra)));
    }
    LayFarSide(track, params);
    for (const Pit& pit : pits) PlaceBlockGantry(track, pit);

    // Placed at the origin, so that the lips can be used as local positions and one site can span
    // both pits.
    track.PlacePermanent({}, [=, rock = Rock(track.Map()), road = track.Laid().road](Ref<Node> site) {
        site->Add<CollisionGroup>();
        Ref<FallBlockChain> chain;
        for (const Pit& pit : pits) {
            for (Vec2 top = pit.left + Vec2(Block.x / 2, 0); top.x < pit.right.x; top.x += Block.x) {
                const Ref<Node> block = site->AddChild("Block", top);
                const Ref<Body> body = AddTread(block, road, Block, BodyType::Dynamic);
                block->Add<Picture>(rock.Art("block"), TreadOrder);
                // The first block carries the script for all. Its `handBone` and `dust` grow
                // together, from left to right across the pits, so one index means the same block
                // in both.
                if (!chain) chain = block->Add<FallBlockChain>();
                chain->handBone.push_back(AddHolder<WeldJoint>(site, top, body));
                chain->handBone.back()->Add<Picture>("Track/Rigging/sling", DrawOrder::Structures);
                chain->dust.push_back(rock.AddDust(site, top + Vec2(0, 0.3f), 3, "Sound/rope-snap"));
            }
        }
        // The chain is set by now, as the first pit has at least four blocks.
        chain->setFall = pattern;
        chain->fullFall = isFull;
        chain->fallTime = fallTime;
    });
}

}  // namespace

void AddCollapses(Catalogue& catalogue) {
    catalogue.sections.insert({{"cliffbridge", CliffBridge}, {"platforms", Platforms}, {"blocks", Blocks}});
}
