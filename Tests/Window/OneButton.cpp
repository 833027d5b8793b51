#include "Engine/Services/Device.h"
#include "Engine/Storage/Store.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Platform/RunOnDesktop.h"

namespace {

/// Leaves in the store what a script outside the window wants to see.
class Witness : public Behaviour {
public:
    void OnFrame() override {
        // Not marked for saving: once the taps are over, only quitting gets it to the disk.
        Store::SetInt("frames", Store::GetInt("frames") + 1);
        const int width = int(Device::Current().ScreenSize().x);
        if (width != Store::GetInt("width")) Record("width", width);
    }
    void Tap() { Record("taps", Store::GetInt("taps") + 1); }

private:
    static void Record(std::string_view key, int value) {
        Store::SetInt(key, value);
        Store::Save();
    }
};

void Build(Ref<Node> root) {
    const auto canvas = root->AddChild("Canvas");
    canvas->Add<Canvas>();
    const auto corner = canvas->AddChild("Upper left quarter");
    corner->layout = Layout{.anchorMin = Anchor::Left, .anchorMax = Anchor::Top};
    corner->Add<Image>();
    const auto button = corner->Add<Button>();
    button->keys = {Key::Space};
    button->onTap = {BIND(root->Add<Witness>(), Witness::Tap)};
}

}  // namespace

int main() {
    return RunOnDesktop("One button", [](const std::string&) { return std::vector<SceneRecipe>{{"Button", Build}}; });
}
