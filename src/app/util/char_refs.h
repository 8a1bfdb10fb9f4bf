#pragma once
// Character references of HTML text (&amp;, &#233;, &#x2022;), decoded as a browser decodes them
// in running text: the longest known name wins, a few legacy names need no semicolon, and
// numbers that name no character become U+FFFD.

#include <QString>
#include <QStringView>

#include <optional>

namespace corvella::markup {

struct DecodedReference {
    QString text;  ///< the characters the reference stands for
    qsizetype end; ///< index just past the reference in the input
};

/// The reference that starts with the '&' at `amp`, or nothing when that '&' stands for itself.
/// Looks at most 33 characters ahead, so decoding a whole text stays linear.
std::optional<DecodedReference> decodeReference(QStringView text, qsizetype amp);

} // namespace corvella::markup
