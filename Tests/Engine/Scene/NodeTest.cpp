/*
 * Checks that a node's world position is right after each kind of change to it or its ancestors,
 * even if it was read just before. A chain of three nodes goes through a list of changes in order,
 * each building on the last, and the positions are compared with ones that Walked multiplies
 * together from the local places.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Scene/Node.h"

namespace {

/// The place in the world, put together afresh from the local places.
Transform Walked(const Node& node) {
    return node.Parent() ? Walked(*node.Parent()) * node.ToParent() : node.ToParent();
}

TEST(NodeTest, APlaceOnceReadFollowsEveryLaterChangeAbove) {
    Node top("top");
    const Ref<Node> middle = top.AddChild("middle", {1, 0});
    const Ref<Node> leaf = middle->AddChild("leaf", {1, 0});
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"moved",
         [&] {
             top.SetLocalPosition({0, 5});
         }},
        {"turned", [&] { middle->SetLocalAngle(90); }},
        {"scaled",
         [&] {
             top.SetLocalScale({2, -1});
         }},
        {"settled",
         [&] {
             middle->Settle({4, 4}, 30);
         }},
        {"laid out",
         [&] {
             top.layout = Layout{{10, 10}};
             middle->layout = Layout{.anchorMin = Anchor::TopRight, .anchorMax = Anchor::TopRight};
         }},
        {"resized",
         [&] {
             // Only the top is resized; the middle, anchored to its top right corner, has to move
             // along.
             top.layout->size = {20, 4};
         }},
        {"no longer laid out",
         [&] {
             top.layout.reset();
             middle->layout.reset();
         }},
        {"taken out", [&] { leaf->SetParent(&top); }},
        {"moved after",
         [&] {
             // The leaf now hangs from the top, so this must leave it where it is until it is put
             // back.
             middle->SetLocalPosition({-3, 0});
         }},
        {"put back", [&] { leaf->SetParent(middle); }},
        {"scaled after", [&] { middle->SetLocalScale(3); }},
    };
    for (const auto& [name, change] : changes) {
        (void)leaf->Position();
        change();
        EXPECT_EQ(leaf->Position(), Walked(*leaf).origin) << name;
        EXPECT_EQ(middle->Position(), Walked(*middle).origin) << name;
    }
}

}  // namespace
