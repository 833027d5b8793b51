/*
 * Files each trigger piece twice, in the whole tree and in its layer's tree, and the second box is
 * made from the fattened box of the first. A layer search therefore comes to every piece that a
 * walk through the whole tree would find.
 */
#include "Engine/Physics/TriggerTree.h"

void TriggerTree::Add(TriggerPiece& piece, int layer) {
    piece.proxy.proxyId = all.CreateProxy(piece.proxy.aabb, &piece.proxy);
    File(piece, layer);
}

void TriggerTree::Move(TriggerPiece& piece, const b2AABB& bounds) {
    const b2Vec2 shift = bounds.GetCenter() - std::exchange(piece.proxy.aabb, bounds).GetCenter();
    // False while the new box still fits the fattened one; the layer's box then holds it too and
    // can stay.
    if (all.MoveProxy(piece.proxy.proxyId, bounds, shift)) {
        byLayer.at(piece.layer).MoveProxy(piece.layerProxy, all.GetFatAABB(piece.proxy.proxyId), b2Vec2_zero);
    }
}

void TriggerTree::SetLayer(TriggerPiece& piece, int layer) {
    if (piece.layer == layer) return;
    byLayer.at(piece.layer).DestroyProxy(piece.layerProxy);
    --counts.at(piece.layer);
    File(piece, layer);
}

void TriggerTree::Remove(const TriggerPiece& piece) {
    all.DestroyProxy(piece.proxy.proxyId);
    byLayer.at(piece.layer).DestroyProxy(piece.layerProxy);
    --counts.at(piece.layer);
}

void TriggerTree::File(TriggerPiece& piece, int layer) {
    piece.layer = layer;
    piece.layerProxy = byLayer.at(layer).CreateProxy(all.GetFatAABB(piece.proxy.proxyId), &piece.proxy);
    ++counts.at(layer);
}
