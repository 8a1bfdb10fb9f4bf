#pragma once
// The failure of a record's fromMap: a required key that is absent, null or of another kind.

#include <QString>

#include <stdexcept>

namespace corvella {

/// Thrown by fromMap; the message names the record, the key, the kind expected and what was found.
class TypeError : public std::runtime_error {
public:
    explicit TypeError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

} // namespace corvella
