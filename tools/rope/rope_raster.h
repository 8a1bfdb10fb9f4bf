#pragma once
// The rope renderer: a z-buffered triangle rasteriser with 2 x 2 supersampling on a sheared
// grid, a key light from the upper left, a soft fill and a specular highlight, a three-strand lay
// pattern on the rope, contact shading where one strand passes close over another, and a
// transparent background. Output is premultiplied ARGB, identical byte for byte for identical input.

#include "rope/rope_geometry.h"
#include "rope/vec3.h"

#include <QImage>

#include <cmath>

#include <vector>

namespace corvella::rope {

struct Material {
    Vec3 colour{0.86, 0.42, 0.14}; ///< base colour, 0..1
    bool strands = true;           ///< draw the laid-rope pattern
    int ridges = 3;                ///< strands around the rope (a log's bark: many, not spiralling)
    double lay = 1.0;              ///< length of one full turn of a strand (set from the radius)
    double shininess = 28;
    double specular = 0.35;
};

struct Surface {
    const Mesh *mesh = nullptr;
    Material material;
};

/// Orthographic view: the scene is turned `yaw` radians about the vertical axis through
/// `centre`, then tilted `tilt` radians about the horizontal axis; `scale` image pixels per unit.
struct Camera {
    Vec3 centre;
    double yaw = 0;
    double tilt = 0;
    double scale = 50;
    int size = 512;
    /// Half the thickness of a strand, in scene units: how far apart in depth two surfaces must
    /// be for the nearer one to shade the farther one (about the rope radius).
    double contactDepth = 0.15;
};

/// The turn into view space with its sines and cosines worked out, for turning many points.
struct ViewTurn {
    double cy, sy, ct, st;
    ViewTurn(double yaw, double tilt)
        : cy(std::cos(yaw)), sy(std::sin(yaw)), ct(std::cos(tilt)), st(std::sin(tilt)) {}
    Vec3 operator()(Vec3 v) const {
        const Vec3 a{cy * v.x + sy * v.z, v.y, -sy * v.x + cy * v.z};
        return {a.x, ct * a.y - st * a.z, st * a.y + ct * a.z};
    }
};

/// A direction or offset from the camera's centre turned into view space: x right, y up, z
/// towards the viewer.
Vec3 toView(Vec3 v, double yaw, double tilt);
/// The inverse of toView.
Vec3 fromView(Vec3 v, double yaw, double tilt);

/// Renders the surfaces into a size x size ARGB32_Premultiplied image on a transparent ground.
QImage render(const std::vector<Surface> &surfaces, const Camera &camera);

} // namespace corvella::rope
