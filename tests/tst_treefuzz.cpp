// Random host changes against the group tree: nodes added, removed, moved, renamed and replaced
// with QStandardItem::setChild, check states from the host and from a click, searches and their
// clearing, font and skin changes, inside and outside nested layout brackets, and a host that
// changes the model from the device manager's questions and from itemChanged. A model tester
// watches the host's model and the control's proxy; a Qt warning fails the case. After every
// round the view's rows must be the proxy's rows below open parents, and what they show (rows,
// openness, row positions and heights) what the same view shows after a full layout; outside a
// search every shown parent must agree with its shown rows.
//
// Each case builds a site of its own from its seed, so that a failing case runs again alone.
// The suite runs fixed seeds; ./dev fuzz runs others (ORVEX_FUZZ_SEED, ORVEX_FUZZ_CASES). Off
// unless asked for: a host that removes rows from inside a callback
// (ORVEX_FUZZ_CALLBACK_REMOVAL=1), and the column's width and the scroll ranges held to a full
// layout too (ORVEX_FUZZ_COLUMN_WIDTH=1). ORVEX_FUZZ_SHOWN_ONLY_IN_SEARCH=1 keeps the host's
// checks during a search on the rows the search shows.
#include "FakeDeviceManager.h"
#include "GroupTreeCtrl.h"
#include "KivSkin.h"
#include "MessageCatcher.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeRoles.h"
#include "trees/TreeViewBase.h"

#include <QAbstractItemModelTester>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QtTest>
#include <functional>
#include <utility>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define ORVEX_FUZZ_DEATH_CALLBACK 1
#endif

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

// The case that runs and its steps so far, for the lines a sanitizer's report ends with.
quint32 g_runningSeed = 0;
bool g_running = false;
const QStringList* g_runningLog = nullptr;

#ifdef ORVEX_FUZZ_DEATH_CALLBACK
void reportRunningCase()
{
    if (!g_running)
        return;
    fprintf(stderr, "tree fuzz: died in the case of seed %u; run it alone with ./dev fuzz --seed %u --cases 1 and the same options\n",
            g_runningSeed, g_runningSeed);
    if (g_runningLog) {
        for (const QString& line : *g_runningLog)
            fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    }
}
#endif

// A device manager whose questions give the host a turn, as a real host's manager may.
class CallbackDeviceManager : public FakeDeviceManager
{
public:
    std::function<void()> onQuestion;
    bool IsDeviceSelectable(__int64 deviceId) override
    {
        const bool answer = FakeDeviceManager::IsDeviceSelectable(deviceId);
        if (onQuestion)
            onQuestion();
        return answer;
    }
    int GetChannelStatus(__int64 deviceId, int channelNo) override
    {
        const int answer = FakeDeviceManager::GetChannelStatus(deviceId, channelNo);
        if (onQuestion)
            onQuestion();
        return answer;
    }
};

struct Options
{
    bool bRemoveFromCallbacks = false;
    // Off: during a search the host settles and checks only rows the search shows, and settles
    // the rest when the search is cleared.
    bool bHiddenDuringSearch = true;
    // On: the column's width and the scroll ranges (which follow it: a wider column brings in
    // the horizontal bar, which takes height from the viewport) must also be what a full layout
    // gives them.
    bool bColumnWidth = false;
};

// Counts over every case run, for the summary line.
struct Totals
{
    int cases = 0;
    int operations = 0;
    int rounds = 0;
};

class FuzzCase
{
public:
    FuzzCase(quint32 seed, const Options& options, const MessageCatcher& messages)
        : m_rng(seed)
        , m_options(options)
        , m_messages(messages)
    {
        g_runningLog = &m_log;
        m_dm.onQuestion = [this] { HostTurn(); };
        m_ctrl.SetDeviceManager(&m_dm);
        m_ctrl.EnableCheckBox(true);
        m_ctrl.resize(240, 360);
        m_view = m_ctrl.findChild<TreeViewBase*>();
        BuildSite();
        m_log << QStringLiteral("site %1").arg(TreeNotation::Describe(m_model));
        m_ctrl.SetModel(&m_model);
        m_ctrl.show();
        m_modelTester = std::make_unique<QAbstractItemModelTester>(&m_model, QAbstractItemModelTester::FailureReportingMode::Warning);
        m_proxyTester = std::make_unique<QAbstractItemModelTester>(m_view->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
        QObject::connect(&m_ctrl, &GroupTreeCtrl::SignalChecked, [this](const QModelIndex& index, bool bCheck) {
            // What the host's answer to a click is.
            m_ctrl.UpdateSelectedState(m_ctrl.GetItem(index), bCheck);
        });
        QObject::connect(&m_model, &QStandardItemModel::itemChanged, [this](QStandardItem*) { HostTurn(); });
        QApplication::processEvents();
    }

    ~FuzzCase()
    {
        g_runningLog = nullptr;
        m_dm.onQuestion = nullptr;
        m_bHostTurns = false;
    }

    // What happened, one step a line, for the report of a failure.
    const QStringList& Log() const { return m_log; }
    // Why the case failed, or empty.
    const QString& Failure() const { return m_strFailure; }
    int Operations() const { return m_iOperations; }

    // One round: a few changes inside nested brackets (or none), then the checks. False when a
    // check failed (Failure() says why).
    bool Round(int round)
    {
        m_bHostTurns = m_rng.bounded(4) == 0;
        const int depth = int(m_rng.bounded(4)); // 0: outside any bracket
        const int steps = 1 + int(m_rng.bounded(5));
        m_log << QStringLiteral("round %1: %2 bracket(s), host turns %3").arg(round).arg(depth).arg(QLatin1String(m_bHostTurns ? "on" : "off"));
        for (int i = 0; i < depth; ++i)
            emit m_model.SignalDelayUpdate(true);
        for (int i = 0; i < steps; ++i) {
            // Some steps between the inner brackets' ends.
            if (depth > 1 && i == steps / 2) {
                emit m_model.SignalDelayUpdate(false);
                emit m_model.SignalDelayUpdate(true);
            }
            Step();
            if (!m_messages.Messages().isEmpty())
                break; // the close of the brackets first
        }
        for (int i = 0; i < depth; ++i)
            emit m_model.SignalDelayUpdate(false);
        m_bHostTurns = false;
        if (m_bStructureChangedInTurn) {
            // A host that changed rows from a callback settles the states once the call is over.
            m_bStructureChangedInTurn = false;
            SettleAll();
        }
        QApplication::processEvents();
        return Check(round);
    }

private:
    // --- the site ----------------------------------------------------------------------------

    QString Name(int type, bool bLong = false)
    {
        static const char* const groups[] = {"Floor", "Site", "Lobby", "Yard"};
        static const char* const devices[] = {"NVR", "Camera box", "Door unit", "Encoder"};
        static const char* const channels[] = {"Camera", "Door", "Gate cam", "Channel"};
        static const char* const emaps[] = {"Map", "Plan"};
        QString word;
        switch (type) {
        case GroupNode: word = QLatin1String(groups[m_rng.bounded(4)]); break;
        case DeviceNode: word = QLatin1String(devices[m_rng.bounded(4)]); break;
        case ChannelNode: word = QLatin1String(channels[m_rng.bounded(4)]); break;
        default: word = QLatin1String(emaps[m_rng.bounded(2)]); break;
        }
        QString name = QStringLiteral("%1 %2").arg(word).arg(m_rng.bounded(1, 20));
        if (bLong || m_rng.bounded(8) == 0)
            name += QStringLiteral(" with a much longer name than its neighbours");
        return name;
    }

    QStandardItem* Add(QStandardItem* parent, int type)
    {
        const __int64 id = m_nextId++;
        QStandardItem* item = m_model.AddNode(parent, type, id, Name(type));
        if (!item)
            return nullptr;
        if (type == DeviceNode) {
            static const int deviceTypes[] = {1, 1, 4, 17};
            item->setData(deviceTypes[m_rng.bounded(4)], DeviceTypeRole);
            m_dm.selectable[id] = m_rng.bounded(6) != 0;
        } else if (type == ChannelNode) {
            // Channels of an unknown type are filtered out: rows the proxy hides.
            item->setData(m_rng.bounded(8) == 0 ? int(ChannelTypeUnknown) : int(ChannelTypeVideo), ChannelTypeRole);
            const __int64 device = parent ? parent->data(NodeIdRole).toLongLong() : 0;
            m_dm.AddVideoChannel(id, device, int(id % 64) + 1, m_rng.bounded(4) == 0 ? 1 : 2);
        }
        return item;
    }

    void BuildSite()
    {
        QStandardItem* root = m_model.AddNode(nullptr, GroupNode, kRootNodeId, QStringLiteral("Site"));
        m_nextId = 2;
        QVector<QStandardItem*> groups{root};
        const int groupCount = int(m_rng.bounded(1, 4));
        for (int g = 0; g < groupCount; ++g)
            groups << Add(groups[int(m_rng.bounded(groups.size()))], GroupNode);
        const int deviceCount = int(m_rng.bounded(2, 8));
        for (int d = 0; d < deviceCount; ++d) {
            QStandardItem* device = Add(groups[int(m_rng.bounded(groups.size()))], DeviceNode);
            const int channelCount = int(m_rng.bounded(0, 5));
            for (int c = 0; c < channelCount; ++c)
                Add(device, ChannelNode);
        }
        if (m_rng.bounded(2))
            Add(groups[int(m_rng.bounded(groups.size()))], EmapNode);
    }

    // Every node of the host's model, in pre-order.
    QVector<QStandardItem*> Nodes() const
    {
        QVector<QStandardItem*> nodes;
        QVector<QStandardItem*> pending;
        const QStandardItem* top = m_model.invisibleRootItem();
        for (int row = top->rowCount() - 1; row >= 0; --row)
            pending << top->child(row, 0);
        while (!pending.isEmpty()) {
            QStandardItem* item = pending.takeLast();
            if (!item)
                continue;
            nodes << item;
            for (int row = item->rowCount() - 1; row >= 0; --row)
                pending << item->child(row, 0);
        }
        return nodes;
    }

    QStandardItem* Pick(const std::function<bool(QStandardItem*)>& accept)
    {
        QVector<QStandardItem*> picked;
        for (QStandardItem* item : Nodes()) {
            if (accept(item))
                picked << item;
        }
        return picked.isEmpty() ? nullptr : picked[int(m_rng.bounded(picked.size()))];
    }

    static int TypeOf(const QStandardItem* item) { return item->data(NodeTypeRole).toInt(); }
    static __int64 IdOf(const QStandardItem* item) { return item->data(NodeIdRole).toLongLong(); }
    static bool IsRoot(const QStandardItem* item) { return !item->parent() && IdOf(item) == kRootNodeId; }
    static QString Label(const QStandardItem* item) { return item ? item->text() + QStringLiteral(" #%1").arg(IdOf(item)) : QStringLiteral("null"); }

    // --- what the host does -------------------------------------------------------------------

    // A host keeps its parents in step with their rows after a change of rows.
    void SettleAround(QStandardItem* parent)
    {
        if (!parent || !MayTouch(parent))
            return;
        m_ctrl.SetCheckState(parent);
        m_ctrl.SetParentCheckState(TypeOf(parent), parent);
    }

    // Every parent from its rows, children first: what a host does when it cannot tell what
    // changed (after a search was cleared or rows changed from a callback).
    void SettleAll()
    {
        // Settled from the rows a search shows, the parents are settled again when it is cleared.
        Touched();
        QVector<QStandardItem*> nodes = Nodes();
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if ((*it)->rowCount() > 0)
                m_ctrl.SetCheckState(*it);
        }
    }

    void Step()
    {
        ++m_iOperations;
        const int roll = int(m_rng.bounded(100));
        if (roll < 14)
            StepAdd();
        else if (roll < 24)
            StepRemove();
        else if (roll < 32)
            StepMove();
        else if (roll < 40)
            StepRename();
        else if (roll < 47)
            StepReplace();
        else if (roll < 60)
            StepHostCheck();
        else if (roll < 72)
            StepClick();
        else if (roll < 82)
            StepSearch();
        else if (roll < 89)
            StepOpenOrClose();
        else if (roll < 94)
            StepFont();
        else
            StepSkin();
    }

    void StepAdd()
    {
        QStandardItem* parent = Pick([](QStandardItem* i) { return TypeOf(i) == GroupNode || TypeOf(i) == DeviceNode; });
        if (!parent)
            return;
        const int roll = int(m_rng.bounded(10));
        const int type = TypeOf(parent) == DeviceNode ? ChannelNode : roll < 2 ? GroupNode : roll < 9 ? DeviceNode : EmapNode;
        QStandardItem* item = Add(parent, type);
        m_log << QStringLiteral("  add %1 under %2").arg(Label(item), Label(parent));
        Touched();
        if (MayTouch(item))
            m_ctrl.SetParentCheckState(type, item);
    }

    void StepRemove()
    {
        QStandardItem* item = Pick([](QStandardItem* i) { return !IsRoot(i); });
        if (!item)
            return;
        m_log << QStringLiteral("  remove %1").arg(Label(item));
        QStandardItem* parent = item->parent();
        m_model.RemoveNode(TypeOf(item), IdOf(item));
        Touched();
        SettleAround(parent);
    }

    void StepMove()
    {
        QStandardItem* item = Pick([](QStandardItem* i) { return TypeOf(i) == DeviceNode || TypeOf(i) == EmapNode; });
        if (!item)
            return;
        QStandardItem* target = Pick([item](QStandardItem* i) { return TypeOf(i) == GroupNode && i != item->parent(); });
        if (!target)
            return;
        m_log << QStringLiteral("  move %1 to %2").arg(Label(item), Label(target));
        QStandardItem* from = item->parent();
        m_model.MoveNode(TypeOf(item), IdOf(item), GroupNode, IdOf(target));
        Touched();
        SettleAround(from);
        if (MayTouch(item))
            m_ctrl.SetParentCheckState(TypeOf(item), item);
    }

    void StepRename()
    {
        QStandardItem* item = Pick([](QStandardItem*) { return true; });
        if (!item)
            return;
        const QString name = Name(TypeOf(item), m_rng.bounded(3) == 0);
        m_log << QStringLiteral("  rename %1 to \"%2\"").arg(Label(item), name);
        m_model.RenameNode(TypeOf(item), IdOf(item), name);
    }

    // The host replaces a row's item in place: Qt deletes the old one without a removal signal.
    void StepReplace()
    {
        QStandardItem* old = Pick([](QStandardItem* i) { return !IsRoot(i) && i->rowCount() == 0 && i->parent(); });
        if (!old)
            return;
        auto* item = new QStandardItem(Name(TypeOf(old), m_rng.bounded(2) == 0));
        for (int role : {int(NodeTypeRole), int(NodeIdRole), int(DeviceTypeRole), int(ChannelTypeRole), int(Qt::CheckStateRole)})
            item->setData(old->data(role), role);
        item->setCheckable(false);
        m_log << QStringLiteral("  setChild over %1 with \"%2\"").arg(Label(old), item->text());
        old->parent()->setChild(old->row(), 0, item);
    }

    void StepHostCheck()
    {
        QStandardItem* item = Pick([this](QStandardItem* i) { return MayTouch(i); });
        if (!item)
            return;
        const bool bCheck = m_rng.bounded(2) != 0;
        m_log << QStringLiteral("  host checks %1 %2").arg(Label(item)).arg(int(bCheck));
        const QPersistentModelIndex index = m_model.indexFromItem(item);
        if (m_rng.bounded(3) != 0)
            item->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
        Touched();
        m_ctrl.UpdateSelectedState(item, bCheck);
        AfterPropagation(index);
    }

    void StepClick()
    {
        const QVector<QModelIndex> rows = ShownRows(m_view);
        if (rows.isEmpty())
            return;
        const QModelIndex index = rows[int(m_rng.bounded(rows.size()))];
        const QPersistentModelIndex source = qobject_cast<QAbstractProxyModel*>(m_view->model())->mapToSource(index);
        m_log << QStringLiteral("  click the box of %1").arg(Label(m_model.itemFromIndex(source)));
        Touched();
        m_view->ToggleCheckBoxOf(index);
        AfterPropagation(source);
    }

    // The propagation leaves the ancestors of an e-map as they were; the host settles them.
    void AfterPropagation(const QPersistentModelIndex& index)
    {
        if (!index.isValid())
            return;
        QStandardItem* item = m_model.itemFromIndex(index);
        if (item && TypeOf(item) == EmapNode && MayTouch(item))
            m_ctrl.SetParentCheckState(EmapNode, item);
    }

    void StepSearch()
    {
        static const char* const texts[] = {"Camera", "NVR", "Floor", "Door", "1", "longer", "zzz", "ch", "Map"};
        QString text = m_rng.bounded(3) == 0 ? QString() : QLatin1String(texts[m_rng.bounded(9)]);
        m_log << QStringLiteral("  search \"%1\"").arg(text);
        Search(text);
    }

    void Search(const QString& text)
    {
        QString copy = text;
        QMetaObject::invokeMethod(&m_ctrl, "OnSearch", Q_ARG(QString&, copy));
        m_strSearch = text;
        if (text.isEmpty() && std::exchange(m_bChangedInSearch, false))
            SettleAll();
    }

    void StepOpenOrClose()
    {
        QStandardItem* item = Pick([](QStandardItem* i) { return i->rowCount() > 0; });
        if (!item)
            return;
        const int how = int(m_rng.bounded(4));
        static const char* const names[] = {"open", "close", "open all below", "close all below"};
        m_log << QStringLiteral("  %1 %2").arg(QLatin1String(names[how]), Label(item));
        switch (how) {
        case 0: m_ctrl.ExpandItem(item); break;
        case 1: m_ctrl.CollapseItem(item); break;
        case 2: m_ctrl.ExpandAllItem(item); break;
        default: m_ctrl.CollapseAllItem(item); break;
        }
    }

    void StepFont()
    {
        QFont font = m_ctrl.font();
        font.setPointSize(int(m_rng.bounded(7, 15)));
        m_log << QStringLiteral("  font of %1 points").arg(font.pointSize());
        m_ctrl.setFont(font);
    }

    void StepSkin()
    {
        const bool white = m_rng.bounded(2) != 0;
        const bool sheet = m_rng.bounded(2) != 0;
        m_log << QStringLiteral("  skin %1%2").arg(QLatin1String(white ? "White" : "DustyBlue"), QLatin1String(sheet ? ", larger text" : ""));
        KivGUI::SetSkinVersion(white ? QStringLiteral("White") : QStringLiteral("DustyBlue"));
        KivGUI::ApplyKitLook(*qApp);
        m_ctrl.setStyleSheet(sheet ? QStringLiteral("QTreeView { font-size: 15px; }") : QString());
    }

    // Whether the host may hand the control this node now (see bHiddenDuringSearch).
    bool MayTouch(QStandardItem* item)
    {
        if (m_options.bHiddenDuringSearch || m_strSearch.isEmpty())
            return true;
        m_bChangedInSearch = true;
        // The proxy's own rows, walked down from the top: no mapping of a row it hides.
        const QAbstractItemModel* proxy = m_view->model();
        QVector<QModelIndex> pending{QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeLast();
            for (int row = 0; row < proxy->rowCount(parent); ++row) {
                const QModelIndex i = proxy->index(row, 0, parent);
                if (SourceItem(m_view, i) == item)
                    return true;
                pending << i;
            }
        }
        return false;
    }

    // A change of states or rows while a search shows only some rows.
    void Touched()
    {
        if (!m_strSearch.isEmpty())
            m_bChangedInSearch = true;
    }

    // The host's turn inside the control's own call: a question of the device manager or the
    // model's itemChanged. It renames or adds a row; with the option, it also removes one.
    void HostTurn()
    {
        if (!m_bHostTurns || m_bInHostTurn || m_rng.bounded(3) != 0)
            return;
        m_bInHostTurn = true;
        const int roll = int(m_rng.bounded(m_options.bRemoveFromCallbacks ? 3 : 2));
        if (roll == 0) {
            if (QStandardItem* item = Pick([](QStandardItem*) { return true; })) {
                // On the item itself: the model's lookup by identifier may still name an item
                // that setChild is replacing while it tells about the new one.
                m_log << QStringLiteral("    from a callback: rename %1").arg(Label(item));
                item->setText(Name(TypeOf(item)));
            }
        } else if (roll == 1) {
            if (QStandardItem* device = Pick([](QStandardItem* i) { return TypeOf(i) == DeviceNode; })) {
                QStandardItem* item = Add(device, ChannelNode);
                m_log << QStringLiteral("    from a callback: add %1 under %2").arg(Label(item), Label(device));
                m_bStructureChangedInTurn = true;
            }
        } else if (QStandardItem* item = Pick([](QStandardItem* i) { return !IsRoot(i); })) {
            m_log << QStringLiteral("    from a callback: remove %1").arg(Label(item));
            (item->parent() ? item->parent() : m_model.invisibleRootItem())->removeRow(item->row());
            m_bStructureChangedInTurn = true;
        }
        Touched();
        m_bInHostTurn = false;
    }

    // --- the checks ---------------------------------------------------------------------------

    // The rows the view has laid out, top to bottom, as Qt's view walks them.
    static QVector<QModelIndex> ShownRows(const QTreeView* view)
    {
        QVector<QModelIndex> rows;
        for (QModelIndex i = view->model()->index(0, 0); i.isValid(); i = view->indexBelow(i))
            rows << i;
        return rows;
    }

    // The rows a view must show: the proxy's rows below open parents, in tree order.
    static QVector<QModelIndex> ExpectedRows(const QTreeView* view, const QModelIndex& parent = QModelIndex())
    {
        QVector<QModelIndex> rows;
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            const QModelIndex i = model->index(row, 0, parent);
            rows << i;
            if (view->isExpanded(i))
                rows << ExpectedRows(view, i);
        }
        return rows;
    }

    QStandardItem* SourceItem(const TreeViewBase* view, const QModelIndex& index) const
    {
        return m_model.itemFromIndex(qobject_cast<QAbstractProxyModel*>(view->model())->mapToSource(index));
    }

    bool Fail(int round, const QString& what)
    {
        m_strFailure = QStringLiteral("round %1: %2\nsite as the proxy shows it: %3")
                           .arg(round).arg(what, TreeNotation::Describe(*m_view->model()));
        return false;
    }

    // What a view shows: each laid-out row's item, whether it is open, and where it is.
    struct Row
    {
        QStandardItem* item;
        bool open;
        QRect rect;
        bool operator==(const Row& o) const { return item == o.item && open == o.open && rect == o.rect; }
    };
    QVector<Row> Rows(const QVector<QModelIndex>& indexes) const
    {
        QVector<Row> rows;
        for (const QModelIndex& i : indexes) {
            QRect rect = m_view->visualRect(i);
            if (!m_options.bColumnWidth)
                rect.setWidth(0);
            rows.push_back({SourceItem(m_view, i), m_view->isExpanded(i), rect});
        }
        return rows;
    }
    static QString Describe(const Row& r)
    {
        return QStringLiteral("%1 %2 at %3,%4 %5x%6").arg(Label(r.item), QLatin1String(r.open ? "open" : "closed"))
            .arg(r.rect.x()).arg(r.rect.y()).arg(r.rect.width()).arg(r.rect.height());
    }

    bool Check(int round)
    {
        ++m_iRounds;
        // The model testers and Qt's own classes warn.
        if (!m_messages.Messages().isEmpty())
            return Fail(round, QStringLiteral("Qt warned: ") + m_messages.Messages().join(QStringLiteral("; ")));
        const QVector<QModelIndex> shown = ShownRows(m_view);
        if (shown != ExpectedRows(m_view))
            return Fail(round, QStringLiteral("the view's rows are not the proxy's rows below open parents"));
        const QVector<Row> before = Rows(shown);
        const int range = m_view->verticalScrollBar()->maximum();
        const int hrange = m_view->horizontalScrollBar()->maximum();
        // The same view laid out afresh, as Qt's view is after doItemsLayout().
        m_view->doItemsLayout();
        QApplication::processEvents();
        const QVector<Row> after = Rows(ShownRows(m_view));
        if (before.size() != after.size())
            return Fail(round, QStringLiteral("%1 rows shown, %2 after a full layout").arg(before.size()).arg(after.size()));
        for (int r = 0; r < before.size(); ++r) {
            if (!(before[r] == after[r]))
                return Fail(round, QStringLiteral("row %1: %2, after a full layout %3").arg(r).arg(Describe(before[r]), Describe(after[r])));
        }
        if (m_options.bColumnWidth && (range != m_view->verticalScrollBar()->maximum() || hrange != m_view->horizontalScrollBar()->maximum()))
            return Fail(round, QStringLiteral("scroll ranges %1 and %2, after a full layout %3 and %4").arg(range).arg(hrange)
                                   .arg(m_view->verticalScrollBar()->maximum()).arg(m_view->horizontalScrollBar()->maximum()));
        if (m_strSearch.isEmpty())
            return CheckStates(round, QModelIndex());
        return true;
    }

    // Every shown parent with a shown row: checked when all its shown rows are, unchecked when
    // none is checked or partially checked, else partially checked.
    bool CheckStates(int round, const QModelIndex& parent)
    {
        const QAbstractItemModel* proxy = m_view->model();
        for (int row = 0; row < proxy->rowCount(parent); ++row) {
            const QModelIndex i = proxy->index(row, 0, parent);
            if (!CheckStates(round, i))
                return false;
            const int rows = proxy->rowCount(i);
            if (rows == 0)
                continue;
            bool all = true, none = true;
            for (int c = 0; c < rows; ++c) {
                const int state = proxy->index(c, 0, i).data(Qt::CheckStateRole).toInt();
                all = all && state == Qt::Checked;
                none = none && state == Qt::Unchecked;
            }
            const int expected = all ? Qt::Checked : none ? Qt::Unchecked : Qt::PartiallyChecked;
            const int state = i.data(Qt::CheckStateRole).toInt();
            if (state != expected)
                return Fail(round, QStringLiteral("%1 has the state %2 where its shown rows give %3")
                                       .arg(Label(SourceItem(m_view, i))).arg(state).arg(expected));
        }
        return true;
    }

    QRandomGenerator m_rng;
    Options m_options;
    const MessageCatcher& m_messages;
    QString m_strFailure;
    GroupTreeModel m_model;
    CallbackDeviceManager m_dm;
    GroupTreeCtrl m_ctrl;
    TreeViewBase* m_view = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
    QStringList m_log;
    QString m_strSearch;
    __int64 m_nextId = 2;
    int m_iOperations = 0;
    int m_iRounds = 0;
    bool m_bHostTurns = false;
    bool m_bInHostTurn = false;
    bool m_bStructureChangedInTurn = false;
    bool m_bChangedInSearch = false;
};

// The run's parameters: the suite's row, or what ./dev fuzz asks for through the environment.
quint32 envNumber(const char* name, quint32 fallback)
{
    bool ok = false;
    const quint32 value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

} // namespace

class TestTreeFuzz : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
#ifdef ORVEX_FUZZ_DEATH_CALLBACK
        __sanitizer_set_death_callback(reportRunningCase);
#endif
    }
    void cleanup()
    {
        KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
        g_running = false;
    }
    void randomHostChangesKeepTheViewAndTheStatesInStep_data();
    void randomHostChangesKeepTheViewAndTheStatesInStep();
};

void TestTreeFuzz::randomHostChangesKeepTheViewAndTheStatesInStep_data()
{
    QTest::addColumn<quint32>("firstSeed");
    QTest::addColumn<int>("cases");
    if (qEnvironmentVariableIsSet("ORVEX_FUZZ_SEED") || qEnvironmentVariableIsSet("ORVEX_FUZZ_CASES")) {
        QTest::addRow("requested") << envNumber("ORVEX_FUZZ_SEED", 1) << int(envNumber("ORVEX_FUZZ_CASES", 1000));
        return;
    }
    QTest::addRow("seeds from 1") << 1u << 100;
    QTest::addRow("seeds from 401") << 401u << 100;
    QTest::addRow("seeds from 3001") << 3001u << 100;
}

void TestTreeFuzz::randomHostChangesKeepTheViewAndTheStatesInStep()
{
    QFETCH(quint32, firstSeed);
    QFETCH(int, cases);
    Options options;
    options.bRemoveFromCallbacks = qEnvironmentVariableIntValue("ORVEX_FUZZ_CALLBACK_REMOVAL") != 0;
    options.bHiddenDuringSearch = qEnvironmentVariableIntValue("ORVEX_FUZZ_SHOWN_ONLY_IN_SEARCH") == 0;
    options.bColumnWidth = qEnvironmentVariableIntValue("ORVEX_FUZZ_COLUMN_WIDTH") != 0;
    const bool keepGoing = qEnvironmentVariableIntValue("ORVEX_FUZZ_KEEP_GOING") != 0;
    // Each case's seed as it starts, for a crash that leaves no report of its own.
    const bool trace = qEnvironmentVariableIntValue("ORVEX_FUZZ_TRACE") != 0;
    MessageCatcher messages;
    Totals totals;
    QStringList failed;
    for (int k = 0; k < cases; ++k) {
        const quint32 seed = firstSeed + quint32(k);
        g_runningSeed = seed;
        g_running = true;
        if (trace)
            fprintf(stderr, "tree fuzz: case of seed %u\n", seed);
        messages.Clear();
        QString failure;
        QStringList log;
        {
            FuzzCase fuzz(seed, options, messages);
            QRandomGenerator rounds(seed ^ 0x5bd1e995u);
            const int count = int(rounds.bounded(3, 9));
            for (int r = 0; r < count && fuzz.Failure().isEmpty(); ++r)
                fuzz.Round(r);
            totals.operations += fuzz.Operations();
            totals.rounds += count;
            failure = fuzz.Failure();
            log = fuzz.Log();
        }
        ++totals.cases;
        if (failure.isEmpty() && !messages.Messages().isEmpty())
            failure = QStringLiteral("Qt warned as the case ended: ") + messages.Messages().join(QStringLiteral("; "));
        if (!failure.isEmpty()) {
            failed << QString::number(seed);
            fprintf(stderr, "%s\n", qPrintable(QStringLiteral("tree fuzz: the case of seed %1 failed; run it alone with ./dev fuzz --seed %1 --cases 1 and the same options\n%2\n%3")
                                                     .arg(seed).arg(failure, log.join(QLatin1Char('\n')))));
            if (!keepGoing)
                break;
        }
    }
    g_running = false;
    fprintf(stderr, "%s\n", qPrintable(QStringLiteral("tree fuzz: %1 cases, %2 rounds, %3 operations from seed %4; failed: %5")
                                             .arg(totals.cases).arg(totals.rounds).arg(totals.operations).arg(firstSeed)
                                             .arg(failed.isEmpty() ? QStringLiteral("none") : failed.join(QLatin1Char(' ')))));
    QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("the cases of the seeds %1 failed").arg(failed.join(QLatin1Char(' ')))));
}

QTEST_MAIN(TestTreeFuzz)
#include "tst_treefuzz.moc"
