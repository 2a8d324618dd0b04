#pragma once
// The skin test and sheet loading that every self-styling widget of the library shares.
#include <QColor>
#include <QJsonObject>
#include <QString>
#include <QVector>

class QWidget;
class QPaintDevice;

namespace OrvexComponent {
namespace Skin {

// A skin, as its description (skin/Skin/<name>/Skin.json, embedded under
// ":/OrvexComponent/Skins/<name>.json") gives it: its name, its folder below Skin/, the suffix of
// its embedded sheets' names and the colours the widgets take for it.
struct Description
{
    QString name;
    QString folder;
    QString suffix;
    // The text a skin name contains, in any letter case, to choose this skin; empty for the
    // default skin, which any name no other skin takes chooses.
    QString chosenBy;
    QJsonObject values;
    // The names' colours of the tree rows, enabled and disabled (invalid when the skin has none).
    QColor text;
    QColor disabledText;

    // The description's `key` ("recordCount", "alarmOutput.on"); empty when it has none.
    QString Value(const char* key) const;
    // The same as a colour; invalid when it has none or it is not a colour.
    QColor Colour(const char* key) const;
    // The embedded sheet of `widget` for this skin: ":/OrvexComponent/CSS/<widget><suffix>.css".
    QString Sheet(const char* widget) const;
};

// The registered skins: the default skin first, then the others by name. Read once, from the
// descriptions in the resources when the first widget asks.
const QVector<Description>& Registered();

// The skin a name chooses: the first registered skin, in that order, whose `chosenBy` the name
// contains in any letter case, else the default skin ("white", "DarkWhite" choose White; "",
// "Black" and "DustyBlue" the default skin).
const Description& ForName(const QString& strSkinName);

// The skin of the kit's current skin name.
const Description& Current();

// The folder of the current skin below Skin/ ("DustyBlue", "White").
QString Folder();

// Where a skin folder was found (see SkinFolder in include/SkinFolder.h for the order).
enum class FolderSource {
    WorkingDirectory,
    Host,
    Application,
    Package,
    BuiltIn,
};

struct FolderCandidate
{
    FolderSource source;
    QString path; // the folder that holds the skins' folders, without a trailing slash
};

// The built-in pictures and sheets of both skins, as the build draws them.
QString BuiltInFolder();

// The places to look, in order, the built-in folder left out: the working directory's Skin/, the
// host's folder when one is set, Skin/ beside the application (when there is one) and the
// installed package's folder (when the library is a file installed in a prefix).
QVector<FolderCandidate> SearchOrder();

// The first candidate that holds the folder `strSkinFolder`, else the built-in folder.
FolderCandidate FindFolder(const QVector<FolderCandidate>& candidates, const QString& strSkinFolder);

// The skin folder of the current skin, as SkinFolder::Current(). The first time, and whenever the
// answer changes, it says through the "orvex.component" category which folder it is.
QString Root();
// The same for the skin folder `strSkinFolder` (the tree rows name theirs by the skin's name).
QString Root(const QString& strSkinFolder);

// `relative` ("DustyBlue/SplitToolBar/SplitToolBar.css") in the current skin folder.
QString FilePath(const QString& relative);

// The sheet with the pictures it names from "./Skin/..." or "Skin/..." taken from the current
// skin folder; as it is while that is the working directory's.
QString Relocated(const QString& strSheet);
// The same with the pictures taken from `root`.
QString RelocatedTo(const QString& strSheet, const QString& root);

// The sheet `file` of the current skin's folder `module`: the host's own (Sarn's skin path) when
// it reads, else the current skin folder's; empty when neither reads.
QString ModuleSheet(const QString& module, const QString& file);

// Sets the UTF-8 sheet at `path` (a file or a resource) as the widget's own style sheet, taken
// at the widget's screen ratio (see SheetForRatio). A sheet that cannot be read is skipped
// silently and leaves the widget as it was.
bool ApplyStyleSheetFile(QWidget* pWidget, const QString& path);

// Sets `sheet` as the widget's own style sheet, its pictures taken from the current skin folder
// (Relocated), at the widget's screen ratio and taken again when the widget moves to a screen of
// another ratio.
void ApplyStyleSheet(QWidget* pWidget, const QString& sheet);

// The high-resolution twin of a picture: "name@2x.png" beside "name.png".
QString TwinPath(const QString& path);

// What stands beside a picture as its twin.
enum class Twin {
    Missing,  // no file
    Usable,   // a picture that reads whole, twice the size of the 1x one
    Unusable, // a file that does not read (an empty one, say) or has another size
};
// Judged once per version of the two files (a change of either judges again). GUI thread only,
// as the painting and the sheets it serves.
Twin TwinOf(const QString& path);

// The picture to load for a device of `ratio`: the twin when the ratio is above 1 and the twin
// is usable, else `path` itself.
QString PicturePath(const QString& path, qreal ratio);

// The ratio of the device a painter draws on (1 without a device).
qreal PaintRatio(const QPaintDevice* pDevice);

// The sheet as it must be set on a screen of `ratio`. On a screen above 1x Qt 5 loads the twin
// of a border image by itself but keeps the slices in the 1x picture's pixels, which cuts a
// sprite at the wrong frames. So there each border image that has a usable twin names the twin
// with its slices doubled; at 1x, and for pictures without a twin, the sheet stays as it is.
// (An image: is left to Qt: it draws a twin at the size of the twin's own pixels where the
// content is larger than the picture, so sheets give such pictures as border images.)
// Qt takes any twin that exists, one that cannot be used too, and shows nothing then: a picture
// whose twin is unusable is named without its suffix, which Qt finds no twin for and which its
// image reader completes to the 1x file, drawn as when there is no twin.
QString SheetForRatio(const QString& strSheet, qreal ratio);

// The ratio Qt's style sheets load pictures for on this widget: its screen's, else the
// application's highest.
qreal SheetRatio(const QWidget* pWidget);

} // namespace Skin
} // namespace OrvexComponent
