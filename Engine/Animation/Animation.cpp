/*
 * Runs clips over time. `Play` picks a clip, shows its first frame and enlists the animation in a
 * shared list, which `UpdateAll` walks. `Advance` applies the tracks, then fires the cues that are
 * due, then loops, chains or stops. Stopping only clears `current`; the list drops the entry at
 * the end of the next `UpdateAll`.
 */
#include "Engine/Animation/Animation.h"

#include <utility>

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Scene/Clock.h"
#include "Engine/Scene/Guard.h"

namespace {

auto& playing = LaunchScoped<std::vector<Ref<Animation>>>();

}  // namespace

Clip& Animation::Define(std::string_view name) {
    // `clips` is a `std::list`, so the references given out and `current` stay valid as more clips
    // are added.
    if (const auto found = std::ranges::find(clips, name, &Clip::name); found != clips.end()) return *found;
    clips.emplace_back().name = name;
    return clips.back();
}

void Animation::Play(std::string_view name) {
    // With no clips at all, `begin` equals `end`, and the default is reported as missing too.
    const auto found = name.empty() ? clips.begin() : std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) {
        throw std::logic_error(std::string("\"" + node->name + "\" has no clip \"").append(name) + "\"");
    }
    current = &*found;
    time = 0;
    nextCue = 0;
    Enlist();
    Advance(0);
}

void Animation::PlayUnlessPlaying() {
    if (!IsPlaying()) Play();
}

void Animation::OnResume() {
    if (playsOnShow && !clips.empty()) {
        // Not `Play`: its cues may change the tree, which is still waking.
        current = &clips.front();
        time = 0;
        nextCue = 0;
        // Only the tracks act here. Cues at time 0 wait for the next `Advance`, as `nextCue` is 0.
        for (const auto& track : current->tracks) track(0);
    }
    Enlist();
}

void Animation::Enlist() {
    // `isListed` is set only once the earlier conditions hold, and keeps an animation from being
    // listed, and so advanced, twice.
    if (current && IsRunning() && !std::exchange(isListed, true)) playing.emplace_back(this);
}

void Animation::Advance(float seconds) {
    const Clip& clip = *current;
    time += seconds;
    for (const auto& track : clip.tracks) track(time);
    while (nextCue < clip.cues.size() && clip.cues[nextCue].time <= time) {
        // The index moves on before the action runs, so a cue that calls `Play` does not have its
        // reset of `nextCue` undone.
        clip.cues[nextCue++].action();
        // The cue has stopped this clip or started another; `time` and `nextCue` are no longer
        // about this one.
        if (current != &clip) return;
    }
    if (time < clip.length) return;
    if (clip.loops && clip.length > 0) {
        // The surplus is kept: a clip of 0.5 s that reaches 0.6 goes on from 0.1, and cues before
        // that fire at the next advance.
        time = std::fmod(time, clip.length);
        nextCue = 0;
    } else if (!clip.next.empty()) {
        Play(clip.next);
    } else {
        Stop();
    }
}

void Animation::UpdateAll() {
    // By index: a cue may start another animation.
    for (size_t index = 0; index < playing.size(); ++index) {
        // Copied out first, because a cue that starts another animation can reallocate `playing`.
        Animation* animation = playing[index].Pointer();
        if (!animation || !animation->current || !animation->IsRunning()) continue;
        const float seconds = animation->isUnscaled ? Clock::UnscaledFrameTime() : Clock::FrameTime();
        if (seconds > 0) Guarded(*animation, [&] { animation->Advance(seconds * animation->speed); });
    }
    std::erase_if(playing, [](const Ref<Animation>& animation) {
        // The assignment is meant: whatever leaves the list is marked as unlisted, so that `Play`
        // or `OnResume` can enlist it again.
        return !animation || !(animation->isListed = animation->current && animation->IsRunning());
    });
}

void Animator::DefineBool(std::string_view parameter, std::string_view whenTrue, std::string_view whenFalse) {
    parameters[std::string(parameter)] = {std::string(whenTrue), std::string(whenFalse)};
}

void Animator::SetBool(std::string_view parameter, bool value) {
    Parameter& state = parameters.at(std::string(parameter));
    // An unset value differs from both true and false, so the first call plays a clip whichever it
    // is given.
    if (std::exchange(state.value, value) != value) Play(value ? state.whenTrue : state.whenFalse);
}
