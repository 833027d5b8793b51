#pragma once

#include <list>
#include <map>

#include "Engine/Animation/Clip.h"

/// Plays one of its clips at a time and holds the last frame. While hidden or disabled it waits.
class Animation : public Component {
public:
    /// Goes on at time scale 0.
    bool isUnscaled = false;
    /// Starts the default clip each time that it is shown.
    bool playsOnShow = false;
    float speed = 1;

    /// The clip of that name, made if need be. The first one made is the default.
    Clip& Define(std::string_view name = {});

    /// From the beginning, whose frame shows at once, also on a hidden node. Without a name, the default clip.
    void Play(std::string_view name = {});
    void PlayUnlessPlaying();
    void Stop() { current = nullptr; }
    bool IsPlaying() const { return current != nullptr; }

    static void UpdateAll();

protected:
    void OnResume() override;

private:
    void Enlist();
    void Advance(float seconds);

    std::list<Clip> clips;
    const Clip* current = nullptr;
    float time = 0;
    size_t nextCue = 0;
    bool isListed = false;
};

/// An animation that is steered through parameters.
class Animator : public Animation {
public:
    void DefineBool(std::string_view parameter, std::string_view whenTrue, std::string_view whenFalse);
    void DefineTrigger(std::string_view parameter, std::string_view clip) { DefineBool(parameter, clip, clip); }

    /// Plays the value's clip, unless the parameter has been given that value already.
    void SetBool(std::string_view parameter, bool value);
    void SetTrigger(std::string_view parameter) { Play(parameters.at(std::string(parameter)).whenTrue); }

private:
    struct Parameter {
        std::string whenTrue, whenFalse;
        std::optional<bool> value;
    };

    std::map<std::string, Parameter> parameters;
};
