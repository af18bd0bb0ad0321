#pragma once

/// Whether anything will ever be drawn. What only decorates the picture saves its work when nothing will.
class Graphics {
public:
    /// True while a renderer exists.
    static inline bool Available = false;
};
