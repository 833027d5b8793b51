#pragma once

#include "Engine/Physics/Joints.h"
#include "Engine/Physics/Physics.h"
#include "Tests/Support/SceneTest.h"

#define EXPECT_AT(point, expected, tolerance) \
    EXPECT_LE(glm::distance(point, expected), tolerance) << "at " << (point).x << ", " << (point).y

/// Writes down what it meets: "+name" and "-name" for contacts, "(name" and ")name" for overlaps.
class TouchLog : public Behaviour {
public:
    std::string text;
    std::function<void(const Collider&)> onBegin = [](const Collider&) {};

    void OnContactBegin(const Collider& other) override { Begin("+", other); }
    void OnContactEnd(const Collider& other) override { text += "-" + other.node->name; }
    void OnTriggerBegin(const Collider& other) override { Begin("(", other); }
    void OnTriggerEnd(const Collider& other) override { text += ")" + other.node->name; }

private:
    void Begin(const char* sign, const Collider& other) {
        text += sign + other.node->name;
        onBegin(other);
    }
};

/// An empty running scene, and quick ways to fill it.
class PhysicsTest : public SceneTest {
protected:
    /// A node with a collider, a log and, unless it has no type, a body.
    struct Thing {
        Ref<Node> node;
        Ref<Body> body;
        Ref<Collider> collider;
        Ref<TouchLog> log;
    };

    void SetUp() override {
        Launch([](Ref<Node>) {});
    }

    static Thing Add(const char* name, Vec2 position, std::optional<BodyType> type = BodyType::Dynamic,
                     Contact contact = Contact::Solid, Ref<Node> parent = Scene::Root(), Shape shape = CircleShape{}) {
        const Ref<Node> node = parent->AddChild(name, position);
        return {node, type ? node->Add<Body>(*type) : Ref<Body>(), node->Add<Collider>(shape, contact),
                node->Add<TouchLog>()};
    }

    /// Flat at y = 0 from x = -30, in edges half a unit long.
    static Ref<Node> AddGround(std::shared_ptr<PhysicsMaterial> material = {}) {
        ChainShape chain;
        for (float x = -30; x <= 2000; x += 0.5f) chain.points.emplace_back(x, 0);
        const Ref<Node> ground = Scene::Root()->AddChild("ground");
        ground->Add<Collider>(chain, Contact::Solid, material);
        return ground;
    }
};
