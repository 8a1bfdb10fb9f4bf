#pragma once
// Text helpers shared by the screens: the writing direction of a language code and the
// conversion of the stored descriptive markup into display text. Reachable from QML as the
// singleton TextUtil.

#include "util/markup_text.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace corvella {

class TextUtil : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Longest text a screen shows; a longer one is cut and ends in "…".
    static constexpr qsizetype kMaxDisplayLength = markup::kMaxDisplayLength;

    explicit TextUtil(QObject *parent = nullptr) : QObject(parent) {}

    /// Right to left for exactly "he_il" and "ar_ar"; left to right for every other text.
    Q_INVOKABLE static Qt::LayoutDirection getTextDirection(const QString &code);

    /// Display text of a stored descriptive text: paragraph and list tags become line breaks
    /// and bullets, then two readings as HTML5 keep only the text, with character references
    /// decoded (twice-escaped ones included) and leading white space dropped. Markup too long
    /// or too deeply nested is shown with its tags stripped instead; the result is capped.
    Q_INVOKABLE static QString parseHtmlString(const QString &text);

    /// parseHtmlString of UTF-8 bytes, whatever they hold (invalid sequences read as U+FFFD).
    static QString parseHtmlBytes(QByteArrayView utf8);

    /// `text` cut to kMaxDisplayLength, never inside a surrogate pair, ending in "…" if cut.
    Q_INVOKABLE static QString capDisplayLength(const QString &text);
};

} // namespace corvella
