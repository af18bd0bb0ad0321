#pragma once

#include <vector>

#include "platform/core/Component.h"

/// The missile models of one mount, of which at most one shows.
class HangarMissile : public Component {
public:
    int UID = -1;                          ///< the weapon shown
    std::vector<Handle<Object>> Missiles;  ///< by weapon index; empty where a weapon has no model

    void ShowMissile(int uid);
    /// Leaves the mount bare for `reloadDur` seconds.
    void Hide(float reloadDur);
    void ShowCurMissile() { ShowOnly(UID); }

private:
    void ShowOnly(int weapon);
};
