#include "skin/SkinStyle.h"

#include "KivSkin.h"
#include "common/Diagnostics.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QJsonDocument>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace OrvexComponent {
namespace Skin {
namespace {

const char* const kWatcherName = "OrvexSheetRatio";

// Keeps a sheet with twins right when its widget shows or moves to a screen of another ratio:
// Qt reloads the pictures then, and the slices have to match what it loads.
class SheetRatioWatcher : public QObject
{
public:
    SheetRatioWatcher(QWidget* pWidget, const QString& strSheet)
        : QObject(pWidget)
        , m_pWidget(pWidget)
        , m_strSheet(strSheet)
    {
        setObjectName(QLatin1String(kWatcherName));
        pWidget->installEventFilter(this);
    }

    void SetSheet(const QString& strSheet)
    {
        m_strSheet = strSheet;
        Apply();
    }

    void Apply()
    {
        const qreal ratio = SheetRatio(m_pWidget);
        m_bTwins = ratio > 1;
        m_strApplied = SheetForRatio(m_strSheet, ratio);
        m_pWidget->setStyleSheet(m_strApplied);
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pObject == m_pWidget && (pEvent->type() == QEvent::Show || pEvent->type() == QEvent::ScreenChangeInternal)
            && (SheetRatio(m_pWidget) > 1) != m_bTwins && m_pWidget->styleSheet() == m_strApplied)
            Apply(); // a sheet the host set in the meantime is the host's and stays
        return false;
    }

private:
    QWidget* m_pWidget;
    QString m_strSheet;
    QString m_strApplied;
    bool m_bTwins = false;
};

} // namespace

QString Description::Value(const char* key) const
{
    return values.value(QLatin1String(key)).toString();
}

QColor Description::Colour(const char* key) const
{
    return QColor(Value(key));
}

QString Description::Sheet(const char* widget) const
{
    return QStringLiteral(":/OrvexComponent/CSS/%1%2.css").arg(QLatin1String(widget), suffix);
}

namespace {

QVector<Description> readDescriptions()
{
    QVector<Description> skins;
    const QDir folder(QStringLiteral(":/OrvexComponent/Skins"));
    for (const QString& entry : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(entry));
        QJsonParseError error{};
        const QJsonDocument document = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
        const QJsonObject values = document.object();
        Description skin{values.value(QLatin1String("name")).toString(), values.value(QLatin1String("folder")).toString(),
                         values.value(QLatin1String("suffix")).toString(), values.value(QLatin1String("chosenBy")).toString(), values,
                         QColor(), QColor()};
        // The rows paint these at every paint: parsed once.
        skin.text = skin.Colour("text");
        skin.disabledText = skin.Colour("disabledText");
        if (skin.name.isEmpty() || skin.folder.isEmpty()) {
            ORVEX_MISUSE << "Skin: the description" << file.fileName() << "names no skin or folder:" << error.errorString();
            continue;
        }
        if (skin.chosenBy.isEmpty() && std::any_of(skins.cbegin(), skins.cend(), [](const Description& d) { return d.chosenBy.isEmpty(); })) {
            ORVEX_MISUSE << "Skin: a second default skin," << skin.name << "; it is left out";
            continue;
        }
        skins.append(skin);
    }
    // The default skin first; without one, a skin of the default folder and no colours, so that
    // no widget is left without a skin.
    const auto isDefault = [](const Description& d) { return d.chosenBy.isEmpty(); };
    const auto found = std::find_if(skins.begin(), skins.end(), isDefault);
    if (found == skins.end()) {
        ORVEX_MISUSE << "Skin: no default skin is registered";
        skins.prepend({QStringLiteral("DustyBlue"), QStringLiteral("DustyBlue"), QString(), QString(), {}, QColor(), QColor()});
    } else {
        std::rotate(skins.begin(), found, found + 1);
    }
    return skins;
}

} // namespace

const QVector<Description>& Registered()
{
    static const QVector<Description> skins = readDescriptions();
    return skins;
}

const Description& ForName(const QString& strSkinName)
{
    const QVector<Description>& skins = Registered();
    for (const Description& skin : skins) {
        if (!skin.chosenBy.isEmpty() && strSkinName.contains(skin.chosenBy, Qt::CaseInsensitive))
            return skin;
    }
    return skins.front();
}

const Description& Current()
{
    return ForName(KivGUI::GetSkinVersion());
}

QString Folder()
{
    return Current().folder;
}

bool ApplyStyleSheetFile(QWidget* pWidget, const QString& path)
{
    if (!pWidget)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    ApplyStyleSheet(pWidget, QString::fromUtf8(file.readAll()));
    return true;
}

void ApplyStyleSheet(QWidget* pWidget, const QString& strSheet)
{
    if (!pWidget)
        return;
    const QString sheet = Relocated(strSheet);
    auto* watcher = pWidget->findChild<SheetRatioWatcher*>(QLatin1String(kWatcherName), Qt::FindDirectChildrenOnly);
    if (watcher)
        watcher->SetSheet(sheet);
    else if (SheetForRatio(sheet, 2) != sheet)
        (new SheetRatioWatcher(pWidget, sheet))->Apply();
    else
        pWidget->setStyleSheet(sheet);
}

QString TwinPath(const QString& path)
{
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    QString twin = path;
    twin.insert(dot > slash ? dot : path.size(), QLatin1String("@2x"));
    return twin;
}

namespace {

// A file as it was when a twin was judged: a change of either file judges it again.
struct FileStamp
{
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const FileStamp& other) const { return modified == other.modified && size == other.size; }
};

FileStamp stampOf(const QFileInfo& info)
{
    return {info.lastModified(), info.size()};
}

struct TwinVerdict
{
    FileStamp picture;
    FileStamp twin;
    Twin state;
};

Twin judgeTwin(const QString& path, const QString& twin)
{
    // Read whole: a header alone passes a file cut short. A 1x picture that cannot be read
    // leaves nothing to measure the twin by, nor anything better to show.
    const QImage image = QImageReader(twin).read();
    if (image.isNull())
        return Twin::Unusable;
    const QSize oneX = QImageReader(path).size();
    return !oneX.isValid() || image.size() == oneX * 2 ? Twin::Usable : Twin::Unusable;
}

} // namespace

Twin TwinOf(const QString& path)
{
    if (path.isEmpty())
        return Twin::Missing;
    const QString twin = TwinPath(path);
    const QFileInfo twinInfo(twin);
    if (!twinInfo.exists())
        return Twin::Missing;
    const FileStamp pictureStamp = stampOf(QFileInfo(path));
    const FileStamp twinStamp = stampOf(twinInfo);
    // Rows repaint their pictures at every paint: each file is read once per version.
    static QHash<QString, TwinVerdict> verdicts;
    const auto it = verdicts.constFind(path);
    if (it != verdicts.constEnd() && it->picture == pictureStamp && it->twin == twinStamp)
        return it->state;
    const Twin state = judgeTwin(path, twin);
    verdicts.insert(path, {pictureStamp, twinStamp, state});
    return state;
}

QString PicturePath(const QString& path, qreal ratio)
{
    if (ratio > 1 && TwinOf(path) == Twin::Usable)
        return TwinPath(path);
    return path;
}

qreal PaintRatio(const QPaintDevice* pDevice)
{
    return pDevice ? pDevice->devicePixelRatioF() : 1.0;
}

namespace {

// Every url() of the sheet whose picture has an unusable twin, named without its suffix. The
// twins named above have no twin of their own, and a name without a suffix has none either:
// each url() is rewritten at most once.
QString WithoutUnusableTwins(const QString& strSheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*([\"']?)([^\"')\\s]+)\\1\\s*\\)"));
    QString result;
    int done = 0;
    QRegularExpressionMatchIterator it = url.globalMatch(strSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString path = match.captured(2);
        const QFileInfo info(path);
        if (info.suffix().isEmpty() || TwinOf(path) != Twin::Unusable)
            continue;
        result += strSheet.mid(done, match.capturedStart() - done);
        result += QStringLiteral("url(\"%1\")").arg(path.left(path.size() - info.suffix().size() - 1));
        done = match.capturedEnd();
    }
    if (done == 0)
        return strSheet;
    result += strSheet.mid(done);
    return result;
}

} // namespace

QString SheetForRatio(const QString& strSheet, qreal ratio)
{
    if (ratio <= 1)
        return strSheet;
    QRegularExpressionMatchIterator it;
    // border-image: url(<picture>) <one to four slices>, the picture quoted or not.
    static const QRegularExpression borderImage(
        QStringLiteral("border-image\\s*:\\s*url\\(\\s*([\"']?)([^\"')\\s]+)\\1\\s*\\)((?:\\s+\\d+){1,4})"));
    QString result;
    int done = 0;
    it = borderImage.globalMatch(strSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (TwinOf(match.captured(2)) != Twin::Usable)
            continue; // as it is; the pass below takes care of an unusable twin
        QStringList slices;
        for (const QString& slice : match.captured(3).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            slices << QString::number(slice.toInt() * 2);
        result += QStringView(strSheet).mid(done, match.capturedStart() - done);
        // Quoted: an unquoted url() ends at the "@".
        result += QStringLiteral("border-image: url(\"%1\") %2").arg(TwinPath(match.captured(2)), slices.join(QLatin1Char(' ')));
        done = match.capturedEnd();
    }
    result += QStringView(strSheet).mid(done);
    return WithoutUnusableTwins(result);
}

qreal SheetRatio(const QWidget* pWidget)
{
    // As Qt's style sheets choose: the screen under the widget, else the highest of them all.
    if (pWidget) {
        if (QScreen* screen = QGuiApplication::screenAt(pWidget->mapToGlobal(QPoint(0, 0))))
            return screen->devicePixelRatio();
    }
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

} // namespace Skin
} // namespace OrvexComponent
