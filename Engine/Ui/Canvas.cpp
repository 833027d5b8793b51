/*
 * Fits the interface's canvases to the screen and keeps a list of them, which a canvas joins when
 * it resumes and which `All` prunes and sorts at each call.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Services/Device.h"

namespace {

constexpr Vec2 LeastSize{1920, 1080};

auto& canvases = LaunchScoped<std::vector<Ref<Canvas>>>();

}  // namespace

Vec2 Canvas::Size() {
    const Vec2 screen = Device::Current().ScreenSize();
    // The larger ratio wins, so neither side falls short: a screen of 1024 by 768 is scaled by
    // 1.875 to 1920 by 1440.
    return screen * std::max(LeastSize.x / screen.x, LeastSize.y / screen.y);
}

std::vector<Ref<Canvas>> Canvas::All() {
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas || !canvas->IsRunning(); });
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->order; });
    return canvases;
}

void Canvas::FitAll() {
    for (const auto& canvas : All()) canvas->node->layout = Layout{Size()};
}

void Canvas::OnResume() {
    node->layout = Layout{Size()};
    if (std::ranges::find(canvases, Ref(this)) == canvases.end()) canvases.emplace_back(this);
}
