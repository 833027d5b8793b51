#include "Platform/RunOnDesktop.h"

#include <SDL.h>

#include <future>
#include <random>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/Storage/Store.h"
#include "Platform/CurlNetwork.h"
#include "Platform/Desktop.h"
#include "Platform/DesktopInput.h"
#include "Platform/FramePacer.h"
#include "Platform/OpenAlSpeaker.h"

namespace {

using Duration = std::chrono::duration<double>;

constexpr int MinimisedWaitMilliseconds = 250;

double Now() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void HandleEvents(Desktop& desktop, DesktopInput& input, Runtime& runtime, Renderer& renderer) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL turns SIGTERM and SIGINT into this too.
        if (event.type == SDL_QUIT) desktop.Quit();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) runtime.SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) runtime.SetFocus(false);
            // What the window showed may be gone, and a frame that changes nothing would not show it again.
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) renderer.Redraw();
        }
        input.Handle(event);
    }
}

void Play(const std::string& title, const MakeRecipes& makeRecipes) {
    const SdlCore sdl;
    const std::string profileFolder = Desktop::ProfileFolder();
    // Checking the assets takes about as long as opening the window, and needs nothing of it.
    std::future<std::vector<SceneRecipe>> recipes = std::async(std::launch::async, makeRecipes, profileFolder);
    Desktop desktop(title);
    OpenAlSpeaker speaker;
    CurlNetwork network;
    const Host host{desktop, profileFolder, &speaker, &network, std::random_device()()};
    Runtime runtime(host, recipes.get());
    Renderer renderer(desktop.DrawTarget());
    DesktopInput input(desktop.Window());

    // A launch that is refused or fails must not flash a window.
    runtime.Frame(0);
    SDL_ShowWindow(desktop.Window());
    // Making the first scene's pictures takes a few frames' time, and till then the window would show nothing.
    renderer.DrawBackground();
    SDL_RenderPresent(desktop.DrawTarget());
    FramePacer pacer(Now());
    while (!desktop.HasQuit()) {
        HandleEvents(desktop, input, runtime, renderer);
        if (desktop.IsMinimised()) {
            speaker.Play({});
            SDL_WaitEventTimeout(nullptr, MinimisedWaitMilliseconds);
            pacer = FramePacer(Now());
            continue;
        }
        runtime.Frame(pacer.BeginFrame(Now()));
        if (!renderer.Draw().IsEmpty()) SDL_RenderPresent(desktop.DrawTarget());
        const double now = Now();
        std::this_thread::sleep_for(Duration(pacer.NextDue(now, desktop.RefreshRate()) - now));
    }
    runtime.Commit();
}

}  // namespace

int RunOnDesktop(const std::string& title, const MakeRecipes& makeRecipes) try {
    Play(title, makeRecipes);
    return 0;
} catch (const std::exception& error) {
    Log::Line(error.what());
    // Opened a second time from a menu, the game has no terminal to say so in.
    if (dynamic_cast<const Store::InUse*>(&error)) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), error.what(), nullptr);
    }
    return 1;
}
