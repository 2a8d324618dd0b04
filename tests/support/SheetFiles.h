#pragma once
// Reading a sheet and the pictures it names, for the tests of the skins.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace SheetFiles {

// The UTF-8 text of a file or resource; empty when it cannot be read.
inline QString ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The pictures a sheet names, as written in its url()s.
inline QStringList Pictures(const QString& sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"));
    QStringList pictures;
    QRegularExpressionMatchIterator it = url.globalMatch(sheet);
    while (it.hasNext())
        pictures << it.next().captured(1);
    return pictures;
}

} // namespace SheetFiles
