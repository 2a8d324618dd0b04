#include "skin/SkinStyle.h"

#include "KivSkin.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPaintDevice>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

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

bool IsWhiteName(const QString& strSkinName)
{
    return strSkinName.contains(QLatin1String("white"), Qt::CaseInsensitive);
}

bool IsWhite()
{
    return IsWhiteName(KivGUI::GetSkinVersion());
}

QString Folder()
{
    return IsWhite() ? QStringLiteral("White") : QStringLiteral("DustyBlue");
}

QString Pick(const QString& defaultPath, const QString& whitePath)
{
    return IsWhite() ? whitePath : defaultPath;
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

void ApplyStyleSheet(QWidget* pWidget, const QString& sheet)
{
    if (!pWidget)
        return;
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

QString PicturePath(const QString& path, qreal ratio)
{
    if (ratio > 1 && !path.isEmpty()) {
        const QString twin = TwinPath(path);
        if (QFileInfo::exists(twin))
            return twin;
    }
    return path;
}

qreal PaintRatio(const QPaintDevice* pDevice)
{
    return pDevice ? pDevice->devicePixelRatioF() : 1.0;
}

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
        const QString twin = TwinPath(match.captured(2));
        if (!QFileInfo::exists(twin))
            continue;
        QStringList slices;
        for (const QString& slice : match.captured(3).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            slices << QString::number(slice.toInt() * 2);
        result += QStringView(strSheet).mid(done, match.capturedStart() - done);
        // Quoted: an unquoted url() ends at the "@".
        result += QStringLiteral("border-image: url(\"%1\") %2").arg(twin, slices.join(QLatin1Char(' ')));
        done = match.capturedEnd();
    }
    result += QStringView(strSheet).mid(done);
    return result;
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
