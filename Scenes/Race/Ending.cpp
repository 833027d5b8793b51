/*
 * Puts a black cover among the windows and hands it to the GameManager; its pictures, text and
 * clips are built only when it is shown.
 */
#include "Scenes/Race/Race.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/GameManager.h"

using namespace Kit;

void BuildEnding(const Race& race) {
    const auto ending = Cover(race.windows, "Ending", Black)->node;
    race.managers.Get<GameManager>()->toBeCont = ending;
    ending->BuildWhenShown([](Ref<Node> panel) {
        const auto backdrop = Art(panel, "Start/splash", Fill(), Colour::Grey(0.34f));
        backdrop->fit = Image::Fit::Cover;
        Art(panel, "Ui/Kit/vignette", Fill())->fit = Image::Fit::Stretch;
        Art(panel, "Start/logo", At({0, 290}, {720, 312}));

        const auto page =
            Line(panel, Text("ending.continued"), 84, At({0, -110}, {1600, 420}), Anchor::Centre, Palette::Cream)->node;
        Animate(page)
            ->Define()
            .Opacity(page, {{0, 0}, {0.6f, 1}, {3.4f, 1}, {3.95f, 0}})
            .Scale(page, {{0, 0.94f}, {4, 1, Ease::Linear}});
        // The backdrop swells for 17 seconds, far beyond the 3.95 that the line's fade takes, so
        // the picture does not come to rest when the words are gone.
        Animate(panel)
            ->Define()
            .Opacity(panel, {{0, 0}, {1.2f, 1}})
            .Scale(backdrop->node, {{0, 1}, {17, 1.12f, Ease::Linear}});
        Animate(panel)->playsOnShow = true;
    });
}
