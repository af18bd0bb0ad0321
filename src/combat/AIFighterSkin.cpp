/*
 * Blackens the body at each level of detail through its own material.
 */
#include "combat/AIFighterSkin.h"

#include "platform/render/MeshRenderer.h"

void AIFighterSkin::MakeBlack() {
    for (MeshRenderer* body : MainBodyLods) body->OwnMaterial()->SetColor("_Color", colBlack);
}
