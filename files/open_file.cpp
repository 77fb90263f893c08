#include "files/open_file.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string_view>

#include "files/file_bytes.h"
#include "files/file_errors.h"
#include "files/text_table.h"
#include "files/work_file.h"

namespace bazis {

namespace {

constexpr qint64 kBytesPerMiB = 1024 * 1024;

std::optional<TextTableKind> TextTableKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"tsv") return TextTableKind::TabSeparated;
    if (suffix == u"csv") return TextTableKind::Csv;
    if (suffix == u"txt") return TextTableKind::Either;
    return std::nullopt;
}

// "{" and the "format" key, blanks around them, after a byte order mark:
// how every work file the program writes starts.
bool StartsLikeWorkFile(const QByteArray& bytes) {
    std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const auto skipBlanks = [&text] { text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size())); };
    skipBlanks();
    if (!text.starts_with('{')) return false;
    text.remove_prefix(1);
    skipBlanks();
    return text.starts_with("\"format\"");
}

// A text table is read within its own limit, unless it turns out to be a
// work file: one an older version saved under a text table's name, say.
Work ReadTextTableFile(const QString& path, TextTableKind kind) {
    QByteArray bytes;
    try {
        bytes = ReadFileBytes(path, kWorkFileLimit);
    } catch (const FileTooLarge&) {
        throw file_errors::TooLarge(static_cast<int>(kTextTableLimit / kBytesPerMiB));
    }
    if (StartsLikeWorkFile(bytes)) return ReadWorkFile(bytes);
    if (bytes.size() > kTextTableLimit) throw file_errors::TooLarge(static_cast<int>(kTextTableLimit / kBytesPerMiB));
    Work work;
    work.table = ReadTextTable(bytes, kind);
    return work;
}

}  // namespace

bool HasWorkFileName(const QString& path) {
    return path.endsWith(u'.' + QString::fromLatin1(kWorkFileSuffix), Qt::CaseInsensitive);
}

Work ReadFileToOpen(const QString& path) {
    try {
        if (const auto kind = TextTableKindOf(path)) return ReadTextTableFile(path, *kind);
        return ReadWorkFile(ReadFileBytes(path, kWorkFileLimit));
    } catch (const FileError& error) {
        throw file_errors::CannotOpen(path, error.what());
    }
}

}  // namespace bazis
