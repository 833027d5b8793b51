/*
 * Puts together a still car from sprites: a body at ride height, with rams and weapon as its
 * children, and wheels beside it on the car's node.
 */
#include "Scenes/Shell/CarPicture.h"

#include "Engine/Graphics/Picture.h"
#include "Scenes/Templates/Cars/CarLook.h"

Ref<Node> AddPicture(Ref<Node> parent, Sprite sprite, Vec2 at, float scale) {
    const auto node = parent->AddChild("Picture", at);
    node->SetLocalScale(scale);
    node->Add<Picture>(sprite);
    return node;
}

CarPicture::CarPicture(Ref<Node> parent, const CarLook& look, Sprite bodySprite) : node(parent->AddChild("Car")) {
    const Vec2 pivot(0, look.RideHeight());
    body = AddPicture(node, bodySprite, pivot);
    std::vector<Mount> mounts = look.rams;
    if (look.weapon) mounts.push_back(*look.weapon);
    for (const Mount& mount : mounts) AddPicture(body, mount.sprite, mount.at, mount.scale)->SetLocalAngle(mount.angle);
    for (const Vec2 axle : look.wheels) {
        // Axles are given from the body's pivot, so the pivot is added. The list of wheel sprites
        // must not be empty.
        wheels.push_back(AddPicture(node, look.wheelSprites.back(), pivot + axle, look.WheelScale()));
    }
}
