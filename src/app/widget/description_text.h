#pragma once
// The rich texts of the descriptive sections: a label in the heading style followed by ": ",
// then the text in the running style, then a line break. Made as the HTML subset Qt Quick's
// Text renders, with white space kept, so line breaks survive; the bulleted lines of a text
// become a list, indented on the start side with each item wrapping under itself.

#include "service/theme.h"

#include <QString>

namespace corvella {

/// The label and the stored descriptive text, passed through TextUtil::parseHtmlString.
QString getRichDescriptionText(const Theme &theme, const QString &label, const QString &text);
/// The warning section: the label, and the warning as stored, set in italics.
QString getRichWarningText(const Theme &theme, const QString &label, const QString &warning);
/// A heading alone: the label followed by ": " in the heading style.
QString getRichHeading(const Theme &theme, const QString &label);

} // namespace corvella
