#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Statement.h"

// Descriptions are drawn as on a blueprint: metres, +x to the right, +y up and z from the nose toward the tail.

enum class Finish { Paint, Plain, Metal, Petals, Duct, Glow, Rubber };
/// How the seams between panels run over a patch.
enum class Panels { None, Body, Wing, Plate };

/// Where a point lies on its part, in terms that panels and paint can follow.
struct Layout {
    float Along = 0;   ///< metres down a body, or out along a wing
    float Across = 0;  ///< 0 to 1: from a body's ridge or keel to its side, or along a wing's chord
    float Width = 1;   ///< the metres that `Across` covers here
    float Span = 0;    ///< `Along` as a fraction of the part
};

/// The light mesh stands in for the full one a little way off, and the far mesh for the light one further off still.
enum class Detail { Full, Light, Far };
/// The parameters of a mesh's rows or columns, for each level of detail.
using Lines = std::array<std::vector<float>, 3>;

/// A smooth piece of surface over two parameters. Each gets its own rectangle of the texture.
struct Patch {
    /// A rectangle of the layout that is hinged, and so belongs to another piece than the rest.
    struct Cut {
        Vec2 Along;
        float Across;  ///< from here to the trailing edge
        std::string Piece;
    };

    std::function<Vec3(float u, float v)> At;
    std::function<Layout(float u, float v)> LayoutAt;
    /// The values from which the mesh picks its rows and columns; it always has the `Kept` ones.
    std::vector<float> Us, Vs, KeptUs, KeptVs;
    /// When set, these are used as they are: patches that meet must agree on them, or light shows through the seam.
    Lines SharedUs, SharedVs;
    Vec3 Outward{0};  ///< roughly the normal at the middle values

    Finish Surface = Finish::Paint;
    Panels Seams = Panels::None;
    std::optional<Vec3> Colour;  ///< in place of the livery's
    std::string Part;
    std::string Piece = "body";  ///< the mesh that it joins
    std::vector<Cut> Cuts;
    bool Fine = false;     ///< left out of the light and far meshes
    bool Indoors = false;  ///< under the canopy, whose shade it does not take

    /// For a canopy: where the glass begins and ends, with the frames in between.
    std::vector<float> Glass;
};

/// A named point of the rig; a hinge also has its axis, and a nozzle its radius.
struct Marker {
    std::string Name;
    Vec3 Position{0}, Axis{0};
    float Radius = 0;
};

/// A described aircraft, missile or surface unit, as patches of surface.
struct Airframe {
    std::vector<Patch> Patches;
    std::vector<Marker> Markers;
    std::vector<Statement> Livery;
    /// About how far a point is outside the first body. Canopies find their sills by it.
    std::function<float(Vec3)> OutsideFuselage;

    float Length = 1;  ///< in metres
    float Size = 1;    ///< the same in the game's units
    /// The length that the mesh is made fine enough for; more than `Length` for what is only ever seen small.
    float MeshLength = 1;
    int TextureSize = 1280;
    float PanelSize = 1.2f;

    explicit Airframe(const std::vector<Statement>& description);

    float Scale() const { return Size / Length; }
    Vec3 ToGame(Vec3 point) const { return Vec3(point.x, point.y, Length / 2 - point.z) * Scale(); }
    static Vec3 DirectionToGame(Vec3 direction) { return {direction.x, direction.y, -direction.z}; }
    /// The height of the lowest surface above or below a place.
    float UndersideAt(float x, float z) const;

private:
    void Apply(const Statement& statement);
    /// Applies the options that every shape takes to what it has just added.
    void Arrange(const Statement& statement, size_t firstPatch, size_t firstMarker);
};
