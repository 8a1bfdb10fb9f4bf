#include "rope/overhand_model.h"

namespace corvella::rope {

RopeModel overhandKnot() {
    RopeModel m;
    m.radius = 0.17;
    m.crossings = "O1 U2 O3 U1 O2 U3";
    Rope rope;
    rope.standingEnd = 3;
    rope.points = {
        // standing part, from the lower right
        {3.40, -4.90}, {2.45, -4.00}, {1.75, -3.00}, {1.40, -2.00},
        {1.311, -1.463},
        {1.299, -0.75, Level::Over},
        {0.866, 0.50},
        {0.0, 1.50, Level::Under},
        // the upper left lobe
        {-1.229, 2.044}, {-2.277, 1.841}, {-2.733, 1.051}, {-2.385, 0.042},
        {-1.299, -0.75, Level::Over},
        {0.0, -1.0},
        {1.299, -0.75, Level::Under},
        // the upper right lobe
        {2.385, 0.042}, {2.733, 1.051}, {2.277, 1.842}, {1.229, 2.044},
        {0.0, 1.50, Level::Over},
        {-0.866, 0.50},
        {-1.299, -0.75, Level::Under},
        // the working end leaves to the lower left
        {-1.311, -1.463}, {-1.40, -2.00}, {-1.75, -3.00}, {-2.45, -4.00}, {-3.40, -4.90},
    };
    m.ropes.push_back(rope);
    return m;
}

} // namespace corvella::rope
