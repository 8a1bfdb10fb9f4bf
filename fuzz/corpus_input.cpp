/*
 * Turns a corpus text file into the input bytes it stands for, choosing the decoding by the file's
 * ending: plain files pass through unchanged, .hex files are decoded, .repeat lines are expanded,
 * and .recipe files are replayed on a scratch copy of a pristine SQLite database. A recipe step
 * either runs SQL on that file through sqlite3, or reads the whole file, edits the bytes and
 * writes them back, so each step sees the result of the one before. Failures are thrown as
 * CorpusError naming the file and, for recipes, the step.
 */
#include "corpus_input.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cctype>

using namespace Qt::StringLiterals;

namespace corvella::fuzz {

namespace {

QByteArray readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CorpusError(u"cannot read %1: %2"_s.arg(path, file.errorString()));
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw CorpusError(u"cannot write %1: %2"_s.arg(path, file.errorString()));
}

QByteArray unescape(const QByteArray &text) {
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A backslash that is the last byte is kept as it is. For "\x41", the check i + 2 < size
        // needs both digits present; mid takes them and gives 'A', and i then skips them.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'n')
            out += '\n';
        else if (c == 't')
            out += '\t';
        else if (c == 'x' && i + 2 < text.size()) {
            out += char(text.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else
            out += c;
    }
    return out;
}

QByteArray fromHex(const QByteArray &text, const QString &where) {
    // simplified() turns every run of white space, newlines included, into one space, and the
    // spaces are then removed, so the digits may be laid out freely.
    QByteArray digits = text.simplified();
    digits.replace(' ', "");
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw CorpusError(u"%1: not hexadecimal"_s.arg(where));
    return QByteArray::fromHex(digits);
}

QList<QByteArray> contentLines(const QByteArray &text) {
    QList<QByteArray> lines;
    for (const QByteArray &line : text.split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            lines << line;
    return lines;
}

QByteArray expandRepeat(const QByteArray &text, const QString &path) {
    QByteArray out;
    for (const QByteArray &line : contentLines(text)) {
        const qsizetype tab = line.indexOf('\t');
        bool ok = false;
        // A line without a tab leaves ok false and is rejected. A count of 0 is allowed and adds
        // nothing. "3\tab" gives "ababab".
        const qsizetype count = tab < 0 ? 0 : line.left(tab).toLongLong(&ok);
        if (!ok || count < 0)
            throw CorpusError(u"%1: expected COUNT<TAB>TEXT, found \"%2\""_s.arg(path, QString::fromUtf8(line)));
        out += unescape(line.mid(tab + 1)).repeated(count);
    }
    return out;
}

qsizetype number(const QByteArray &word, const QString &where) {
    bool ok = false;
    // "0x1F" is read as hexadecimal 31, and "31" as decimal; negative values are rejected.
    const qsizetype n = word.startsWith("0x") ? word.mid(2).toLongLong(&ok, 16) : word.toLongLong(&ok);
    if (!ok || n < 0)
        throw CorpusError(u"%1: \"%2\" is not a number"_s.arg(where, QString::fromUtf8(word)));
    return n;
}

void runSql(const QString &file, const QByteArray &statements, const QString &where) {
    sqlite3 *db = nullptr;
    // The handle is closed on every path, and the message is taken before closing because it lives
    // in the handle. When open fails, errmsg gives the reason.
    int rc = sqlite3_open(QFile::encodeName(file).constData(), &db);
    char *error = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, statements.constData(), nullptr, nullptr, &error);
    const QString message = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw CorpusError(u"%1: %2"_s.arg(where, message));
}

/// Applies one line of a recipe to the database file `file`.
void applyStep(const QString &file, const QByteArray &line, const QString &where) {
    const qsizetype space = line.indexOf(' ');
    const QByteArray verb = line.left(space < 0 ? line.size() : space).trimmed();
    const QByteArray rest = space < 0 ? QByteArray() : line.mid(space + 1).trimmed();
    if (verb == "sql") {
        runSql(file, rest, where);
        return;
    }
    // Every verb except sql edits the file's whole bytes in memory.
    QByteArray bytes = readFile(file);
    const QList<QByteArray> words = rest.simplified().split(' ');
    if (verb == "truncate") {
        // With a missing N, value(0) is empty and number() throws.
        bytes.truncate(number(words.value(0), where));
    } else if (verb == "flip" && words.size() == 2) {
        const qsizetype at = number(words[0], where);
        if (at >= bytes.size())
            throw CorpusError(u"%1: offset past the end of the file"_s.arg(where));
        // The mask is cut to a char, so only its low eight bits act: 0x1FF flips like 0xFF.
        bytes[at] = char(bytes[at] ^ char(number(words[1], where)));
    } else if (verb == "set" && words.size() == 2) {
        const qsizetype at = number(words[0], where);
        const QByteArray patch = fromHex(words[1], where);
        // Writing past the end grows the file with zero bytes. On a 10-byte file, "set 12 AABB"
        // gives 14 bytes, with bytes 10 and 11 zero.
        if (at + patch.size() > bytes.size())
            bytes.resize(at + patch.size(), '\0');
        bytes.replace(at, patch.size(), patch);
    } else if (verb == "bytes") {
        bytes = fromHex(rest, where);
    } else {
        throw CorpusError(u"%1: cannot follow \"%2\""_s.arg(where, QString::fromUtf8(line)));
    }
    writeFile(file, bytes);
}

QByteArray followRecipe(const QByteArray &text, const QString &path, const QString &pristineDb) {
    // The folder and the database in it are deleted on return, after the final read has copied the
    // bytes out.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw CorpusError(u"%1: no scratch folder"_s.arg(path));
    const QString file = folder.filePath(u"knots.db"_s);
    writeFile(file, readFile(pristineDb));
    int lineNumber = 0;
    for (const QByteArray &line : contentLines(text))
        applyStep(file, line.trimmed(), u"%1: step %2"_s.arg(path).arg(++lineNumber));
    return readFile(file);
}

} // namespace

QByteArray corpusInput(const QString &path, const QString &pristineDb) {
    const QByteArray text = readFile(path);
    // The endings are compared with case, so "x.REPEAT" is returned as raw text.
    if (path.endsWith(u".repeat"_s))
        return expandRepeat(text, path);
    if (path.endsWith(u".recipe"_s))
        return followRecipe(text, path, pristineDb);
    if (path.endsWith(u".hex"_s))
        return fromHex(text, path);
    return text;
}

QStringList corpusFiles(const QString &folder) {
    QStringList files;
    const QDir dir(folder);
    // Only files are listed, in name order, so directories never become inputs.
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
        if (!name.startsWith(u"README"_s))
            files << dir.filePath(name);
    return files;
}

} // namespace corvella::fuzz
