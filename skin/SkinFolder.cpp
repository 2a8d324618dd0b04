// Where the skin files are read from: the search of SkinFolder and the sheets' pictures taken
// from the folder it finds.
#include "SkinFolder.h"

#include "common/Diagnostics.h"
#include "skin/SkinStyle.h"

#include "CommonFun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <dlfcn.h>

namespace OrvexComponent {
namespace Skin {
namespace {

// The relative spelling is also a marker: report and RelocatedTo compare paths with this exact
// text to recognise the working directory, so SearchOrder must hand it out unchanged.
const char* const kWorkingDirectoryFolder = "./Skin";

// Shared state behind SetHostFolder, which writes through the reference. Empty means no host
// folder, and SearchOrder then leaves that entry out.
QString& hostFolder()
{
    static QString folder;
    return folder;
}

// The file the library's code was loaded from: the installed library, or the program that links
// its objects directly.
QString libraryFile()
{
    Dl_info info{};
    // The function's own address leads dladdr to the binary that contains it. The canonical path
    // resolves symbolic links and is empty when the file does not exist.
    if (dladdr(reinterpret_cast<void*>(&libraryFile), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalFilePath();
}

// The installed package's skin folder, from the installed library's own place: the prefix may
// have moved since the build. ORVEX_PACKAGE_SKIN_FROM_LIBDIR is the build's path of the one from
// the other ("../share/OrvexComponent/Skin").
QString packageFolder()
{
#ifdef ORVEX_PACKAGE_SKIN_FROM_LIBDIR
    // Worked out once per process, an empty result included. With the library in /opt/x/lib and
    // "../share/OrvexComponent/Skin", the cleaned path is /opt/x/share/OrvexComponent/Skin.
    static const QString folder = [] {
        const QString library = libraryFile();
        if (library.isEmpty())
            return QString();
        return QDir::cleanPath(QFileInfo(library).absolutePath() + QLatin1Char('/')
                               + QLatin1String(ORVEX_PACKAGE_SKIN_FROM_LIBDIR));
    }();
    return folder;
#else
    return QString();
#endif
}

const char* sourceName(FolderSource source)
{
    switch (source) {
    case FolderSource::WorkingDirectory: return "the working directory's Skin/";
    case FolderSource::Host: return "the host's folder";
    case FolderSource::Application: return "Skin/ beside the application";
    case FolderSource::Package: return "the installed package's folder";
    case FolderSource::BuiltIn: return "built in";
    }
    return "";
}

// Says which folder a skin's files come from, the first time and whenever that changes.
void report(const QString& strSkinFolder, const FolderCandidate& found, const QVector<FolderCandidate>& searched)
{
    static QHash<QString, QString> reported;
    // The working directory is keyed by its absolute path, so a change of directory counts as a
    // new place and is reported again although the candidate still reads "./Skin".
    const QString key = found.path == QLatin1String(kWorkingDirectoryFolder) ? QDir::current().filePath(QStringLiteral("Skin"))
                                                                             : found.path;
    auto it = reported.find(strSkinFolder);
    if (it != reported.end() && *it == key)
        return;
    reported.insert(strSkinFolder, key);
    if (found.source != FolderSource::BuiltIn) {
        qCInfo(lcComponent).noquote() << "skin" << strSkinFolder << "read from" << QDir::cleanPath(key)
                                      << QStringLiteral("(%1)").arg(QLatin1String(sourceName(found.source)));
        return;
    }
    QStringList places;
    for (const FolderCandidate& candidate : searched)
        places << QDir::cleanPath(QDir::current().absoluteFilePath(candidate.path));
    ORVEX_MISUSE.noquote() << QStringLiteral("no skin folder holds %1 (searched %2); the widgets draw the built-in pictures")
                                  .arg(strSkinFolder, places.join(QStringLiteral(", ")));
}

} // namespace

QString BuiltInFolder()
{
    return QStringLiteral(":/OrvexComponent/Skin");
}

QVector<FolderCandidate> SearchOrder()
{
    // Order is precedence, since FindFolder takes the first hit. The list is built anew on each
    // call, so a host folder set later counts from the next lookup.
    QVector<FolderCandidate> order{{FolderSource::WorkingDirectory, QLatin1String(kWorkingDirectoryFolder)}};
    if (!hostFolder().isEmpty())
        order.append({FolderSource::Host, hostFolder()});
    // applicationDirPath needs an application object; before one exists this place is skipped.
    if (QCoreApplication::instance())
        order.append({FolderSource::Application, QCoreApplication::applicationDirPath() + QStringLiteral("/Skin")});
    const QString package = packageFolder();
    if (!package.isEmpty())
        order.append({FolderSource::Package, package});
    return order;
}

// A candidate wins as soon as it has a directory named after the skin; the files inside are not
// checked, so a partly filled folder still hides the later ones.
FolderCandidate FindFolder(const QVector<FolderCandidate>& candidates, const QString& strSkinFolder)
{
    for (const FolderCandidate& candidate : candidates) {
        if (QFileInfo(candidate.path + QLatin1Char('/') + strSkinFolder).isDir())
            return candidate;
    }
    return {FolderSource::BuiltIn, BuiltInFolder()};
}

QString Root()
{
    return Root(Folder());
}

// Returns the folder that holds the skin folders, not the skin's own: with ./Skin/White present,
// Root("White") is "./Skin".
QString Root(const QString& skin)
{
    const QVector<FolderCandidate> order = SearchOrder();
    const FolderCandidate found = FindFolder(order, skin);
    if (lcComponent().isInfoEnabled() || lcComponent().isWarningEnabled())
        report(skin, found, order);
    return found.path;
}

// `relative` starts with the skin's folder name, as in ModuleSheet, but the root is always the one
// found for the current skin.
QString FilePath(const QString& relative)
{
    return Root() + QLatin1Char('/') + relative;
}

namespace {

// url(./Skin/...) and url(Skin/...), quoted or not.
const QRegularExpression& skinUrl()
{
    // Group 1 is the opening quote, which must close the url again; group 2 is the path below
    // Skin/. url('./Skin/White/a.png') gives White/a.png, while a path that starts with ":/" does
    // not match.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([\"']?)(?:\\./)?Skin/([^\"')]*)\\1\\s*\\)"));
    return url;
}

} // namespace

QString Relocated(const QString& strSheet)
{
    // A sheet without such a url is spared the folder search.
    if (!strSheet.contains(skinUrl()))
        return strSheet;
    return RelocatedTo(strSheet, Root());
}

QString RelocatedTo(const QString& strSheet, const QString& root)
{
    if (root == QLatin1String(kWorkingDirectoryFolder))
        return strSheet;
    const QRegularExpression& url = skinUrl();
    QString result;
    // `done` is the end of the last url replaced; the text between matches is copied as it stands.
    // With root "/opt/my skins", url(Skin/White/a.png) becomes url("/opt/my skins/White/a.png").
    int done = 0;
    QRegularExpressionMatchIterator it = url.globalMatch(strSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(strSheet).mid(done, match.capturedStart() - done);
        // Quoted: a folder may hold spaces.
        result += QStringLiteral("url(\"%1/%2\")").arg(root, match.captured(2));
        done = match.capturedEnd();
    }
    result += QStringView(strSheet).mid(done);
    return result;
}

QString ModuleSheet(const QString& module, const QString& file)
{
    QString sheet;
    // The host's sheet wins whenever it can be read, even if empty. Urls are not relocated here;
    // ApplyStyleSheet does that.
    if (Sarn::CommonFun::loadStyleSheet(Sarn::CommonFun::GetSkinPath(module, file), sheet))
        return sheet;
    QFile own(FilePath(Folder() + QLatin1Char('/') + module + QLatin1Char('/') + file));
    if (!own.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(own.readAll());
}

} // namespace Skin

void SkinFolder::SetHostFolder(const QString& strPath)
{
    // Made absolute now, so a later change of working directory does not move it. An empty path
    // clears the setting.
    Skin::hostFolder() = strPath.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(strPath).absoluteFilePath());
}

QString SkinFolder::HostFolder()
{
    return Skin::hostFolder();
}

QString SkinFolder::Current()
{
    return Skin::Root();
}

} // namespace OrvexComponent
