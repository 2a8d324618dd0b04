// A small host: it creates every exported widget of an installed OrvexComponent, hands the trees
// a model of its own, draws a chart into a picture and checks what the library reads from the
// working directory and from its embedded resources. Prints one line per check; exits non-zero
// when one fails.
#include <AlarmHostStateDialog.h>
#include <CAlarmOutCtrlMenu.h>
#include <CCurrentState.h>
#include <GolfGroupTreeCtrl.h>
#include <GroupTreeCtrl.h>
#include <QBarGraph.h>
#include <QLineChart.h>
#include <RegionTreeCtrl.h>
#include <SkinFolder.h>
#include <SplitToolBar.h>
#include <StyledCopyTableView.h>
#include <TamuTableView.h>
#include <VideoIntercomTreeCtrl.h>

#include <TreeModels.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTranslator>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// Counts failed checks; main() turns it into the exit code.
int g_iFailures = 0;

// A failure is counted but does not stop the run, so one run reports every failed check it
// reaches.
void Check(bool bOk, const char* what)
{
    std::printf("%s: %s\n", bOk ? "ok" : "FAILED", what);
    if (!bOk)
        ++g_iFailures;
}

// Loads a root with one child into the model, attaches it to the tree and expects exactly 2
// visible items. A smaller count means that the tree filtered out or failed to show a node, so the
// node type passed in must be one that the tree displays.
template <typename Tree>
void CheckTreeShows(Tree& tree, OrvexModel::TreeModelBase& model, int rootType, int nodeType, const char* what)
{
    model.LoadTree([rootType, nodeType](OrvexModel::TreeModelBase& m) {
        QStandardItem* root = m.AddNode(nullptr, rootType, OrvexModel::kRootNodeId, QStringLiteral("Site"));
        // A video channel passes the region tree's channel white list; other nodes ignore it.
        m.AddNode(root, nodeType, 10, QStringLiteral("Gate camera"))->setData(OrvexModel::ChannelTypeVideo, OrvexModel::ChannelTypeRole);
    });
    tree.SetModel(&model);
    std::vector<QStandardItem*> visible;
    tree.GetAllVisibleItem(visible);
    Check(visible.size() == 2, what);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);

    auto* groupTree = new OrvexComponent::GroupTreeCtrl(&window);
    layout->addWidget(groupTree);
    OrvexModel::GroupTreeModel groupModel;
    CheckTreeShows(*groupTree, groupModel, OrvexModel::kRootNodeType, OrvexModel::DeviceNode, "GroupTreeCtrl shows the host's group model");

    auto* golfTree = new OrvexComponent::GolfGroupTreeCtrl(&window, 0);
    layout->addWidget(golfTree);
    OrvexModel::GolfGroupTreeModel golfModel;
    CheckTreeShows(*golfTree, golfModel, OrvexModel::kRootNodeType, OrvexModel::DeviceNode, "GolfGroupTreeCtrl shows the host's golf group model");

    auto* regionTree = new OrvexComponent::RegionTreeCtrl(&window);
    layout->addWidget(regionTree);
    OrvexModel::RegionTreeModel regionModel;
    CheckTreeShows(*regionTree, regionModel, OrvexModel::kRootNodeType, OrvexModel::RegionChannelNode, "RegionTreeCtrl shows the host's region model");

    auto* intercomTree = new OrvexComponent::VideoIntercomTreeCtrl(&window);
    layout->addWidget(intercomTree);
    OrvexModel::VideoIntercomTreeModel intercomModel;
    CheckTreeShows(*intercomTree, intercomModel, OrvexModel::IntercomGroupingFirst, OrvexModel::IntercomDeviceNode,
                   "VideoIntercomTreeCtrl shows the host's intercom model");

    QStandardItemModel rows(3, 2);
    auto* pagedTable = new OrvexComponent::TamuTableView(&window);
    layout->addWidget(pagedTable);
    pagedTable->SetModel(&rows);
    pagedTable->SetCount(3);
    Check(pagedTable->GetQtableview() != nullptr && pagedTable->GetQtableview()->model() == &rows,
          "TamuTableView shows the host's page model");

    auto* copyTable = new StyledCopyTableView(&window);
    layout->addWidget(copyTable);
    copyTable->setModel(&rows);
    Check(copyTable->model() == &rows, "StyledCopyTableView takes a model");

    QList<OrvexComponent::pointData> points;
    for (int i = 0; i < 4; ++i)
        points.append({true, 10.0 * i, QStringLiteral("hour %1").arg(i)});
    const QList<OrvexComponent::lineChartData> series = {{QColor(Qt::red), QStringLiteral("Alarms"), points}};
    auto* bars = new OrvexComponent::QBarGraph(&window);
    layout->addWidget(bars);
    bars->setChartData(series);
    QPixmap barPicture(320, 200);
    bars->saveImage(barPicture);
    Check(bars->getChartData().size() == 1 && barPicture.toImage().pixelColor(0, 0) == QColor(Qt::white),
          "QBarGraph draws its series into a picture");
    auto* lines = new OrvexComponent::QLineChart(&window);
    layout->addWidget(lines);
    Check(lines->addLineData(series.first()) == 0, "QLineChart takes a series");

    auto* splitBar = new OrvexComponent::SplitToolBar(&window);
    layout->addWidget(splitBar);
    // Wherever the host was started: the sheet of the skin folder found, or the built-in one, with
    // every picture it names there to be read.
    std::printf("skin folder: %s\n", qPrintable(OrvexComponent::SkinFolder::Current()));
    Check(!splitBar->styleSheet().isEmpty(), "SplitToolBar finds its sheet");
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^\"')]+?)[\"']?\\s*\\)"));
    int pictures = 0;
    bool readable = true;
    for (QRegularExpressionMatchIterator it = url.globalMatch(splitBar->styleSheet()); it.hasNext(); ++pictures)
        readable = readable && !QPixmap(it.next().captured(1)).isNull();
    Check(pictures > 0 && readable, "every picture of the SplitToolBar's sheet reads");

    OrvexComponent::AlarmHostStateDialog stateDialog(&window);
    stateDialog.SetAlarmHostDeviceID(7);
    Check(!stateDialog.findChildren<QWidget*>().isEmpty(), "AlarmHostStateDialog builds its form");

    QMenu menu;
    auto* outputs = new OrvexComponent::CAlarmOutCtrlMenu(&menu, nullptr, nullptr, 7, {0, 1, 2});
    menu.addAction(outputs);
    Check(menu.actions().size() == 1, "CAlarmOutCtrlMenu goes into a menu");

    CCurrentState::Instance()->SetType(3);
    Check(CCurrentState::Instance()->GetType() == 3, "CCurrentState keeps the host's value");

    Check(QFile::exists(QStringLiteral(":/OrvexComponent/CSS/TamuTableView.css")),
          "the embedded style sheets are registered");

    // The catalogues, embedded and installed, loaded as the README tells a host to.
    QTranslator embedded;
    Check(embedded.load(QLocale(QStringLiteral("zh_CN")), QStringLiteral("orvexcomponent"), QStringLiteral("_"),
                        QStringLiteral(":/OrvexComponent/i18n")),
          "the embedded zh_CN catalogue loads");
    QTranslator installed;
    Check(installed.load(QLocale(QStringLiteral("de")), QStringLiteral("orvexcomponent"), QStringLiteral("_"),
                         QStringLiteral(ORVEX_TRANSLATIONS_DIR)),
          "the installed de catalogue loads");
    QCoreApplication::installTranslator(&installed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Check(splitBar->findChild<QComboBox*>(QStringLiteral("cmbScale"))->itemText(1) == QStringLiteral("Füllend"),
          "an installed catalogue retranslates a live widget");
    QCoreApplication::removeTranslator(&installed);
    QTranslator english;
    Check(english.load(QLocale(QStringLiteral("en")), QStringLiteral("orvexcomponent"), QStringLiteral("_"),
                       QStringLiteral(ORVEX_TRANSLATIONS_DIR))
              && english.translate("QObject", "Alarm host statue") == QStringLiteral("Alarm host status"),
          "the installed en catalogue loads and mends the source texts' spelling");

    window.show();
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    menu.close();

    std::printf("%s\n", g_iFailures == 0 ? "consumer: every exported widget works" : "consumer: failures");
    return g_iFailures == 0 ? 0 : 1;
}
