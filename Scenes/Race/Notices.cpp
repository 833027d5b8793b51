/*
 * Builds the race's short announcements on the banner layer and hands them to the managers that
 * run them: the countdown to the RaceManager, the money notice and the two finish titles to the
 * GameManager. They are left unseen with their animations already defined. The countdown panel and
 * the titles play when shown, while the notice and the pop of the count's number are not set to do
 * so here.
 */
#include "Scenes/Race/Race.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/RaceManager.h"

using namespace Kit;

namespace {

/// The count, beside the starting lights of the track's own gantry.
void BuildCountdown(const Race& race, RaceManager& standings) {
    const auto panel = standings.countDown = Hide(Group(race.banners, "Countdown", At({60, 220}, {700, 280})));
    Art(panel, "Ui/Kit/glow", Fill(-130), Palette::Outline.WithAlpha(0.8f));
    Animate(panel)->playsOnShow = true;
    // The panel stays clear until 0.4 s, is full from 0.5 to 2.75 s and has faded by 3.1 s, so the
    // count has to fit that span.
    Animate(panel)->Define().Opacity(panel, {{0.4f, 0}, {0.5f, 1}, {2.75f, 1}, {3.1f, 0}});

    standings.countNum = Heading(panel, "", 210, Fill());
    standings.countNum->isSlanted = true;
    standings.countNum->mayShow = RaceManager::CountdownLetters;
    const auto number = standings.countNum->node;
    Animate(number)->Define().Scale(number, {{0, 1.9f}, {0.2f, 1, Ease::Back}}).Opacity(number, {{0, 0}, {0.08f, 1}});
}

/// A banner that sweeps in from the right as the car crosses the line.
Ref<Node> MakeFinishTitle(const Race& race, Caption text, Colour colour, std::string_view icon) {
    const auto title = Hide(Art(race.banners, "Ui/Hud/banner", At({0, 140}, {1000, 189}), colour)->node);
    for (const float side : {-1.f, 1.f}) Icon(title, icon, At({side * 385, 6}, {132, 132}));
    Line(title, std::move(text), 92, At({0, 4}, {620, 130}))->isSlanted = true;
    title->Add<AudioSource>("Sound/star")->playsOnShow = true;
    const auto animation = Animate(title);
    animation->playsOnShow = true;
    // From 1500 to the right the banner lands at 0.28 s, drifts 30 units until 1.3 s, and is gone
    // to the left by 1.55 s.
    animation->Define()
        .X(title, {{0, 1500}, {0.28f, 0, Ease::Back}, {1.3f, -30, Ease::Linear}, {1.55f, -2400, Ease::In}})
        .Angle(title, {{0, -8}, {0.3f, 2}});
    return title;
}

Ref<Label> MakeNotice(const Race& race) {
    const auto shadow = Art(race.banners, "Ui/Kit/glow", At({}, {1300, 260}), Palette::Outline.WithAlpha(0.35f));
    shadow->fit = Image::Fit::Stretch;
    const auto node = shadow->node;
    // Opacity hides the notice here, not Hide. The clip belongs to the label's node but moves this
    // shadow, the label's parent, and it ends at opacity 0, ready to be played again.
    node->opacity = 0;
    const auto notice = Line(node, "", 90, Fill(100, 60, 100, 60));
    notice->node->name = "CaseMoney";
    Animate(notice->node)
        ->Define()
        .Scale(node, {{0, 0.3f}, {0.25f, 1.2f, Ease::Back}})
        .Y(node, {{0, 130}, {1.5f, 200, Ease::Out}})
        .Opacity(node, {{0, 1}, {1.15f, 1}, {1.5f, 0}});
    return notice;
}

}  // namespace

void BuildNotices(const Race& race) {
    GameManager& game = *race.managers.Get<GameManager>();
    BuildCountdown(race, *race.managers.Get<RaceManager>());
    game.caseMoney = MakeNotice(race);
    game.finishTitle = {MakeFinishTitle(race, Text("finish.first"), Palette::Amber, "cup-gold"),
                        MakeFinishTitle(race, Text("finish.other"), Colour::Hex(0x6b7794), "flag")};
}
