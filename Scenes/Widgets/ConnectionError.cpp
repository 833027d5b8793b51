/*
 * Builds the hidden no-connection window: an icon, wrapped advice beside it and an OK button that
 * runs `close`.
 */
#include "Scenes/Widgets/ConnectionError.h"

Ref<Node> Kit::ConnectionError(Ref<Node> parent, Binding close) {
    const Window window = MakeWindow(parent, "errorWin", Text("connection.error"), {920, 440});
    Icon(window.body, "offline", At(Anchor::TopLeft, {36, -10}, {170, 170}));
    // Starts at 240, clear of the icon, which ends at 36 + 170 = 206.
    Paragraph(window.body, Text("connection.advice"), 38, Fill(240, 10, 24, 126), Anchor::Left);
    TextButton(window.body, Face::Select, "OK", At(Anchor::Bottom, {0, 4}, {300, 96}), std::move(close));
    return window.node;
}
