#pragma once
// Reads a knot's rope model from its catalogue source, content/knots/<key>.json. Every error
// names the knot's key and the place in the model, e.g.
//   figure_8_knot: model.ropes[0].points[4]: expected [x, y], [x, y, "O"|"U"] or [x, y, z]

#include "rope/rope_model.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <stdexcept>

namespace corvella::rope {

class ModelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KnotSource {
    QString key;      ///< the file name without .json: the knot's asset key
    QByteArray bytes; ///< the file as read
    /// The model as compact JSON without its "steps": what the pictures depend on, for the
    /// content hash, so that texts and step boundaries change without drawing the knot again.
    QByteArray pictureBytes;
    std::optional<RopeModel> model; ///< unset when the file has no "model" yet
};

/// The key of a knot file: its base name without the .json suffix.
QString knotKey(const QString &path);
/// Reads and parses a knot file. Throws ModelError when it cannot be read, is not a JSON
/// object, or has a "model" that is malformed.
KnotSource readKnotFile(const QString &path);
/// Parses the value of "model". Throws ModelError naming `key`.
RopeModel parseModel(const QJsonObject &model, const QString &key);

} // namespace corvella::rope
