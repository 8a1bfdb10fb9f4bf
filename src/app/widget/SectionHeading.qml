import QtQuick
import Corvella

// A heading between the groups of a settings or information screen: a label key in the
// theme's large body style.
TranslatedText {
    topPadding: 16
    bottomPadding: 4
    leftPadding: 16
    rightPadding: 16
    textStyle: CurrentTheme.theme.bodyLarge
    Accessible.role: Accessible.Heading
}
