#pragma once
// The corpus under tests/corpus/<target>/ holds text files only. Most are the input itself; two
// kinds stand for inputs too large or too binary to keep as text:
//   *.repeat  lines "COUNT<TAB>TEXT": TEXT (with \n, \t, \\ and \xHH escapes) COUNT times,
//             the lines one after another; e.g. 100000 nested <div> in two lines.
//   *.recipe  a damaged database: a copy of the pristine database, then each line in order:
//               sql STATEMENTS        run on the file (e.g. "sql DELETE FROM settings")
//               truncate N            keep the first N bytes
//               flip OFFSET MASK      xor the byte at OFFSET with MASK (decimal or 0x..)
//               set OFFSET HEX        write the bytes HEX from OFFSET on
//               bytes HEX             the whole file is HEX (nothing of the copy is kept)
//   *.hex     the input as hexadecimal digits (white space ignored), for found inputs that
//             are not text.
// Lines starting with # are comments in .repeat and .recipe files.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace corvella::fuzz {

class CorpusError : public std::runtime_error {
public:
    explicit CorpusError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

/// The input bytes the corpus file `path` stands for; `pristineDb` is the database a recipe
/// starts from. Throws CorpusError for a file that cannot be read or a line it cannot follow.
QByteArray corpusInput(const QString &path, const QString &pristineDb);

/// The corpus files of one target's folder, sorted by name (README files left out).
QStringList corpusFiles(const QString &folder);

} // namespace corvella::fuzz
