/*
 * Finds sprites by name in one sorted table of every pack's entries, and unpacks their pixels. The
 * table is built at the first lookup and then never changes, so a `Sprite` need only hold its
 * index there. `Preload` leaves indices in a shared set, which `TakePreloads` empties for the
 * drawing side. `SpriteReader` unpacks one sprite's zstd frame band by band, straight from its
 * pack, and `Decode` is the same with one band as high as the picture.
 */
#include <fmt/core.h>
#include <zstd.h>

#include <fstream>
#include <memory>
#include <set>
#include <utility>

#include "Engine/Core/Assets.h"
#include "Engine/Core/LaunchScoped.h"
#include "Engine/Graphics/SpriteTable.h"

namespace {

// The pixels start in `pack` at `framesStart` plus the entry's own offset.
struct Record {
    PackEntry entry;
    std::string pack;
    size_t framesStart;

    // The view points into this record, so it holds only while the record stays where it is.
    std::string_view Name() const { return entry.name; }
};

auto& preloads = LaunchScoped<std::set<int>>();

// Adds the entries of one pack, copied byte for byte into `PackEntry`, so the struct's layout is
// the file's format.
void ReadEntries(const std::string& pack, std::vector<Record>& records) {
    std::ifstream stream(Assets::Path(pack), std::ios::binary);
    uint32_t count = 0;
    stream.read(reinterpret_cast<char*>(&count), sizeof count);
    const size_t framesStart = sizeof count + count * sizeof(PackEntry);
    size_t length = framesStart;
    for (uint32_t index = 0; stream && index < count; ++index) {
        PackEntry& entry = records.emplace_back(Record{{}, pack, framesStart}).entry;
        stream.read(reinterpret_cast<char*>(&entry), sizeof entry);
        length += entry.byteCount;
    }
    // The count, the entries and all frames must add up to the file's exact length. A pack that
    // cannot be opened fails here too, as `tellg` then gives -1.
    if (stream.seekg(0, std::ios::end).tellg() != std::streamoff(length)) throw AssetError(pack, "the file is damaged");
}

/// Sorted by name.
const std::vector<Record>& Records() {
    static const std::vector<Record> records = [] {
        std::vector<Record> all;
        for (const std::string& pack : Assets::List("Art", ".pack")) ReadEntries(pack, all);
        std::ranges::sort(all, {}, &Record::Name);
        return all;
    }();
    return records;
}

/// The index of the first sprite that is not before `name`.
int Seek(std::string_view name) {
    return int(std::ranges::lower_bound(Records(), name, {}, &Record::Name) - Records().begin());
}

// `Seek` gives the size of the table for a name that comes after all others, hence the bound.
std::string_view NameAt(int index) { return index < std::ssize(Records()) ? Records()[index].Name() : ""; }

}  // namespace

Sprite::Sprite(std::string_view name) : index(Seek(name)) {
    if (name.empty() || NameAt(index) != name) throw AssetError("Art", fmt::format("there is no sprite \"{}\"", name));
}

// "Ui/coin" with paint 3 becomes the sprite "Ui/coin@3", which throws like any other name if no
// pack has it.
Sprite Sprite::Painted(std::string_view name, int paint) { return fmt::format("{}@{}", name, paint); }

bool Sprite::Exists(std::string_view name) { return !name.empty() && NameAt(Seek(name)) == name; }

void Sprite::Preload(std::string_view beginning) {
    // Sorting puts names with the same beginning in one run, so the walk can stop at the first
    // that differs.
    for (int index = Seek(beginning); index < std::ssize(Records()) && NameAt(index).starts_with(beginning); ++index) {
        preloads.insert(index);
    }
}

Vec2 Sprite::Size() const { return {SpriteTable::Entry(*this).width, SpriteTable::Entry(*this).height}; }

Vec2 Sprite::Pivot() const { return {SpriteTable::Entry(*this).pivotX, SpriteTable::Entry(*this).pivotY}; }

// An empty sprite gets an entry of zeros, so its size and pivot are zero.
const PackEntry& SpriteTable::Entry(Sprite sprite) {
    static constexpr PackEntry Nothing{};
    return sprite ? Records()[sprite.index].entry : Nothing;
}

// `input` points into `packed`, which must therefore be declared first. Held by pointer, the state
// stays put when its reader is moved.
struct SpriteReader::State {
    const Record& record;
    int bandRows, rowsRead = 0;
    std::ifstream stream;
    std::unique_ptr<ZSTD_DStream, decltype(&ZSTD_freeDStream)> unpacker{ZSTD_createDStream(), ZSTD_freeDStream};
    std::string packed = std::string(ZSTD_DStreamInSize(), 0);
    ZSTD_inBuffer input{packed.data(), 0, 0};
    // `left` is what zstd last returned, 0 once the frame is complete; it starts at 1 because
    // nothing has been unpacked.
    size_t unread = record.entry.byteCount, left = 1;

    AssetError Damaged() const {
        return AssetError(record.pack, fmt::format("the pixels of \"{}\" are damaged", record.entry.name));
    }
    /// Unpacks into `output`, or fails if nothing moves.
    void Unpack(ZSTD_outBuffer& output) {
        if (input.pos == input.size && unread > 0) {
            // Never reads beyond this sprite's frame: with room for 100 bytes and 250 unread, the
            // reads are 100, 100 and 50.
            input = {packed.data(), std::min(unread, packed.size()), 0};
            if (!stream.read(packed.data(), std::streamsize(input.size))) throw Damaged();
            unread -= input.size;
        }
        const size_t read = input.pos, written = output.pos;
        left = ZSTD_decompressStream(unpacker.get(), &output, &input);
        // Without the check for progress, a frame that ends too early would keep the callers
        // looping forever.
        if (ZSTD_isError(left) || (input.pos == read && output.pos == written)) throw Damaged();
    }
};

// An empty sprite's index of -1 turns into a huge one, which `at` refuses by throwing.
SpriteReader::SpriteReader(Sprite sprite, int bandRows)
    : state(new State{Records().at(SpriteTable::IndexOf(sprite)), bandRows}) {
    state->stream.open(Assets::Path(state->record.pack), std::ios::binary);
    state->stream.seekg(std::streamoff(state->record.framesStart + state->record.entry.offset));
}

// Defaulted here rather than in the header because deleting `State` needs its full definition.
SpriteReader::~SpriteReader() = default;
SpriteReader::SpriteReader(SpriteReader&&) noexcept = default;
SpriteReader& SpriteReader::operator=(SpriteReader&&) noexcept = default;

bool SpriteReader::Next(Bitmap& band) {
    State& read = *state;
    const PackEntry& entry = read.record.entry;
    if (read.rowsRead == entry.rows) return false;
    // The last band may be shorter: 10 rows in bands of 4 come as 4, 4 and 2.
    band.Resize(entry.columns, std::min(read.bandRows, entry.rows - read.rowsRead));
    ZSTD_outBuffer output{band.pixels.data(), band.pixels.size() * sizeof(uint32_t), 0};
    while (output.pos < output.size) read.Unpack(output);
    read.rowsRead += band.rows;
    if (read.rowsRead == entry.rows) {
        // The frame's end may still wait in the input; pixels beyond the picture are damage.
        ZSTD_outBuffer beyond{nullptr, 0, 0};
        while (read.left != 0) read.Unpack(beyond);
        if (read.unread != 0 || read.input.pos != read.input.size) throw read.Damaged();
    }
    return true;
}

Bitmap SpriteTable::Decode(Sprite sprite) {
    Bitmap whole;
    SpriteReader(sprite, Entry(sprite).rows).Next(whole);
    return whole;
}

std::vector<Sprite> SpriteTable::TakePreloads() {
    std::vector<Sprite> sprites;
    for (const int index : std::exchange(preloads, {})) sprites.push_back(At(index));
    return sprites;
}
