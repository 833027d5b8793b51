/*
 * Builds the trailer as a single clip: three shots of 1.2 seconds, then a title that lasts until
 * `Video::Length`. `AddTrailer` makes the hidden cover with its sound, countdown and close button,
 * and leaves the film to `BuildFilm`, which runs when the film is shown. Each shot adds its tracks
 * to the shared clip, so every key is in film time and helpers take the shot's `start`. The car
 * stays near one spot while land and zombies move past it.
 */
#include "Scenes/Shell/Trailer.h"

#include "Engine/Core/Data.h"
#include "Scenes/Shell/CarPicture.h"
#include "Scenes/Templates/Cars/CarLook.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/AdNetwork/Video.h"
#include "Scripts/Game/Settings.h"

using namespace Kit;

namespace Shell {

namespace {

/// One cut of the trailer: a car ploughs through zombies, under a slogan.
struct Shot {
    // `map` is joined directly to picture names, as in "Maps/Snow/" + "sky", so it must end in a
    // slash. `slogan` is a text key.
    const char *map, *car, *slogan;
    // Each shot takes three kinds in a row from `firstZombie`, so the last shot, with 9, reaches
    // index 11 of the looks.
    int paint, firstZombie;
};

constexpr std::array Shots{Shot{"Maps/Highway/", "scrapper", "trailer.race", 0, 0},
                           Shot{"Maps/Snow/", "flattener", "trailer.smash", 2, 4},
                           Shot{"Maps/Volcano/", "doomsday", "trailer.survive", 4, 9}};
// 1.2 * 3 = 3.6 seconds, when the title takes over from the last shot.
constexpr float ShotTime = 1.2f, LogoTime = ShotTime * Shots.size();
// In world units, of which the screen is `StageHeight` high.
constexpr float StageHeight = 10.8f, RoadY = -3.2f, Speed = 15, CarX = -2.4f, CarScale = 1.45f;

/// Carries the node to the left during the shot that begins at `start`.
void Scroll(Clip& clip, Ref<Node> node, float start, float speed) {
    // The path is centred on 0: at a speed of 15 the node goes from 9 to -9. The track sets x
    // outright, so an x the node was given before is lost.
    const float half = speed * ShotTime / 2;
    clip.X(node, {{start, half}, {start + ShotTime, -half, Ease::Linear}});
}

void AddLand(Clip& clip, Ref<Node> stage, const std::string& map, float start) {
    AddPicture(stage, map + "sky", {}, 1.1f);
    // Layers move faster the nearer they are, at 1, 3, 7 and then 15 for the ground, which gives
    // depth. The sky stands still.
    Scroll(clip, AddPicture(stage, map + "far", {0, RoadY + 1.6f}), start, 1);
    Scroll(clip, AddPicture(stage, map + "mid", {0, RoadY + 0.9f}), start, 3);
    Scroll(clip, AddPicture(stage, map + "near", {0, RoadY + 0.2f}), start, 7);
    const auto ground = stage->AddChild("Ground", {0, RoadY});
    for (const auto& [sprite, y] : {std::pair("soil", -3.04f), std::pair("surface", -0.5f)}) {
        // The outer tiles are centred at 23.97 on either side. With the ground moved by 9, the
        // nearer one is still centred 14.97 from the middle, beyond the 9.6 that is half the width
        // of a 16:9 screen.
        for (int tile = -3; tile <= 3; ++tile) AddPicture(ground, map + sprite, {7.99f * float(tile), y});
    }
    Scroll(clip, ground, start, Speed);
}

/// It comes along with the road until the car strikes it at `hitTime`, and flies off.
void AddVictim(Clip& clip, Ref<Node> stage, int kind, float hitTime) {
    const Data look = Data::Load("Tuning/ZombieLooks.json")["kinds"][kind];
    const auto zombie = stage->AddChild("Zombie");
    for (const Data& part : look["order"].Items())
        AddPicture(zombie, look["sheet"].String() + "/" + part.String(), {}, 1.2f);
    const Vec2 hit(CarX + 3.5f, RoadY + 1.75f);
    // Three kinds in a row give lifts of 5, 6.5 and 8, so no two victims of a shot fly alike. The
    // higher one goes, the less far it gets.
    const float lift = 5.f + float(kind % 3) * 1.5f;
    // It covers `Speed` units in the second before the hit, exactly as fast as the ground, and so
    // seems to stand on the road.
    clip.X(zombie, {{hitTime - 1, hit.x + Speed},
                    {hitTime, hit.x, Ease::Linear},
                    {hitTime + 1, hit.x + 13 - lift, Ease::Linear}})
        .Y(zombie, {{hitTime, hit.y}, {hitTime + 0.7f, hit.y + lift, Ease::Out}})
        .Angle(zombie, {{hitTime, 0}, {hitTime + 1, -480, Ease::Linear}});
    const auto burst = AddPicture(stage, "Effects/burst", hit + Vec2(-0.3f, -0.3f));
    // The burst is at its largest 0.05 seconds after the hit and gone at 0.18.
    clip.Scale(burst, {{hitTime, 0}, {hitTime + 0.05f, 1.6f}, {hitTime + 0.18f, 0}});
}

void AddCar(Clip& clip, Ref<Node> stage, const Shot& shot, float start) {
    const CarLook look = CarLook::Load(shot.car);
    const CarPicture car(stage, look, Sprite::Painted(look.body, shot.paint));
    const float end = start + ShotTime;
    car.node->SetLocalScale(CarScale);
    // The car has to be in place by 0.4, because the first zombie is struck 0.5 into the shot.
    clip.Position(car.node, {{start, {CarX - 3, RoadY}}, {start + 0.4f, {CarX, RoadY}, Ease::Out}});
    for (const auto& wheel : car.wheels) clip.Angle(wheel, {{start, 0}, {end, -1300, Ease::Linear}});

    const auto flame = AddPicture(car.body, "Effects/nitro-flame", look.nozzle);
    Curve<float> flicker, rocking;
    // Fifteen keys make 14 equal steps over the shot. The flame alternates between 0.85 and 1.15
    // and, 14 being even, ends as it began; the body rocks between 0.5 and 2.5 degrees.
    for (int beat = 0; beat <= 14; ++beat) {
        const float time = start + ShotTime * float(beat) / 14;
        flicker.push_back({time, beat % 2 ? 1.15f : 0.85f});
        rocking.push_back({time, 1.5f + std::sin(float(beat) * 1.7f)});
    }
    clip.Scale(flame, flicker).Angle(car.body, rocking);
}

void AddShot(Clip& clip, Ref<Node> film, const Shot& shot, float start) {
    const auto cut = Group(film, "Shot");
    cut->SetActive(start == 0);
    // Hides a later cut again if the film restarts after being left in the middle of it. The first
    // cut must not have this key, as it would clash with its own start at 0.
    if (start > 0) clip.Active(cut, 0, false);
    clip.Active(cut, start, true).Active(cut, start + ShotTime, false);

    const auto stage = cut->AddChild("Stage");
    // Repeats the scaling below at each start of the film, so that a change of screen size since
    // it was built is taken up. A canvas 1080 high gives 100 per unit.
    clip.Event(0, [stage] { stage->SetLocalScale(Canvas::Size().y / StageHeight); });
    stage->SetLocalScale(Canvas::Size().y / StageHeight);
    AddLand(clip, stage, shot.map, start);
    AddCar(clip, stage, shot, start);
    for (int victim = 0; victim < 3; ++victim) {
        // The hits come 0.5, 0.67 and 0.84 into the shot, so the cut at 1.2 catches all three in
        // flight.
        AddVictim(clip, stage, shot.firstZombie + victim, start + 0.5f + 0.17f * float(victim));
    }
    const auto slogan = Heading(cut, Text(shot.slogan), 190, At(Anchor::Top, {-120, -110}, {1400, 250}));
    slogan->isSlanted = true;
    clip.Scale(slogan->node, {{start, 0}, {start + 0.25f, 0.9f, Ease::Back}, {start + ShotTime, 1}});
}

void BuildFilm(Ref<Node> film) {
    const auto animation = Animate(film);
    animation->isUnscaled = animation->playsOnShow = true;
    Clip& clip = animation->Define();
    for (size_t shot = 0; shot < Shots.size(); ++shot) AddShot(clip, film, Shots[shot], ShotTime * float(shot));

    const auto title = Art(film, "Start/splash", At({}, {2560, 1440}))->node;
    const auto rays = Art(title, "Ui/Kit/rays", At({0, 300}, {1700, 1700}), Palette::Gold.WithAlpha(0.35f))->node;
    const auto logo = Art(title, "Start/logo", At({0, 300}, {1000, 434}))->node;
    const auto flash = Art(film, {}, Fill())->node;
    Curve<float> flashes{{0, 0}};
    // The loop includes the last cut, at 3.6, where the flash covers the change to the title. Each
    // flash jumps to 0.7 and fades within 0.18 seconds.
    for (size_t cut = 1; cut <= Shots.size(); ++cut) {
        flashes.push_back({ShotTime * float(cut), 0.7f, Ease::Jump});
        flashes.push_back({ShotTime * float(cut) + 0.18f, 0});
    }
    // The title is there from the start but transparent until 3.6. Its last keys lie at
    // `Video::Length`, which must therefore be later than that.
    clip.Opacity(title, {{0, 0}, {LogoTime, 1, Ease::Jump}})
        .Scale(title, {{LogoTime, 1.15f}, {Video::Length, 1, Ease::Out}})
        .Scale(logo, {{LogoTime, 0}, {LogoTime + 0.35f, 1, Ease::Back}})
        .Angle(rays, {{LogoTime, 0}, {Video::Length, -30, Ease::Linear}})
        .Opacity(flash, flashes);
}

}  // namespace

void AddTrailer(Ref<Node> screen, Ref<Video> video) {
    const auto cover = video->screen = Hide(Cover(screen, "Video", Black)->node);
    const auto sting = cover->Add<AudioSource>("Sound/trailer");
    sting->playsWhileHeld = true;
    // A paused race has turned every source down, so the sting takes its volume as it begins.
    Animate(cover)->isUnscaled = Animate(cover)->playsOnShow = true;
    // The event runs each time the cover is shown, so the sting follows the volume set at that
    // moment.
    Animate(cover)->Define().Event(0, [sting] {
        sting->volume = Settings::EffectsVolume();
        Settings::Play(sting);
    });
    const auto film = Group(cover, "Film");
    film->BuildWhenShown(BuildFilm);
    // The film is switched on under a hidden cover, so that showing the cover is enough to show
    // and build it.
    film->SetActive(true);

    const auto notice = Well(cover, At(Anchor::BottomLeft, {30, 36}, {470, 84}));
    Icon(notice, "gift", At(Anchor::Left, {14, 2}, {64, 64}));
    Line(notice, Text("trailer.reward"), 34, Fill(90, 6, 84, 10), Anchor::Left, Palette::Cream);
    // Countdown and progress bar are left for the video to update.
    video->countdown = Heading(notice, "", 54, At(Anchor::Right, {-16, 2}, {60, 70}));
    video->progress = Art(cover, {}, Across(Anchor::Bottom, 0, 14), Palette::Amber);
    IconButton(cover, Face::Neutral, "close", At(Anchor::TopRight, {-30, -30}, {92, 92}), BIND(video, Video::Close));
}

}  // namespace Shell
