/*
 * Flings a piece of debris as it is created, harder after a blast, and starts its animation after
 * 4 seconds, which leaves that one second before the node is destroyed.
 */
#include "Scripts/Map/BoxPiece.h"

#include "Engine/Animation/Animation.h"
#include "Engine/Physics/Body.h"
#include "Engine/Scene/Scene.h"

namespace {

constexpr float BlastPush = 0.6f, SmashPush = 0.3f, SpinTorque = 1.5f, FadeAfter = 4;

}  // namespace

void BoxPiece::OnCreate() {
    if (rb) {
        rb->AddForce(forceDir * (isExplode ? BlastPush : SmashPush));
        rb->AddTorque(float(spin) * SpinTorque);
    }
    Run(DestroyBoxPiece());
    Scene::Destroy(node, Life);
}

Sequence BoxPiece::DestroyBoxPiece() {
    co_await Seconds(FadeAfter);
    isExplode = false;
    Get<Animation>()->Play();
}
