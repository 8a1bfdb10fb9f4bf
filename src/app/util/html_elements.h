#pragma once
// What HTML5 says about an element by its name, as far as the text of a document depends on it.

#include <QString>

namespace corvella::markup {

/// Elements whose content is read as text up to their own end tag.
enum class RawKind {
    None,      ///< an ordinary element
    Escapable, ///< text with character references decoded (title, textarea)
    Raw,       ///< text as written (style, script and the like)
    ToEnd      ///< everything up to the end of the input (plaintext)
};

RawKind rawKind(const QString &name);

/// Elements that HTML5 puts in the head when they come before any text.
bool isHeadElement(const QString &name);

/// False for elements that never hold anything, and for those an HTML5 parser closes by
/// itself when the next one starts: neither counts towards the nesting depth.
bool countsForDepth(const QString &name);

} // namespace corvella::markup
