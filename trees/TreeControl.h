#pragma once
// The tree controls written once. TreeControl<Ctrl> wires a control's view, row delegate and
// search box, rewires the host's model, runs the search sequence, dispatches check propagation,
// renames and drops to the rules of the control's kind of tree, and shows the control's messages.
// Each control owns one, constructs it once its form and proxy exist with the parts below, and
// forwards to it. What a kind of tree does differently is in its TreePolicy: the group rules
// (shared by the group and golf group trees) in trees/GroupTreePolicy.h, the region and intercom
// rules in their controls' sources.
#include "IDeviceManager.h"
#include "KivSearchEdit.h"
#include "common/QtCompat.h"
#include "TreeRoles.h"
#include "common/Diagnostics.h"
#include "trees/CheckPropagation.h"
#include "trees/DeferredLayout.h"
#include "trees/ModelIndexHash.h"
#include "trees/TreeControlCore.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
#include "trees/TreeViewBase.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QPointer>
#include <unordered_set>
#include <vector>

namespace OrvexComponent {

// The channel types that the group, golf group and region trees show until the host changes
// the white list: video, face-region and the three types after it.
template <class Proxy>
void ShowDeviceTreeChannels(Proxy& proxy)
{
    for (int channelType : {int(OrvexModel::ChannelTypeVideo), int(OrvexModel::ChannelTypeFaceRegion), 6, 7, 8})
        proxy.AddChannelWhiteList(channelType);
}

// What of a control the shared code works on. The control fills it in its constructor; the
// settings point at the control's own members, which its setters change at any time, and stay
// null where a kind has no such setting.
template <class Proxy>
struct TreeParts
{
    TreeViewBase* pView = nullptr;
    Proxy* pProxy = nullptr;
    KivGUI::KivSearchEdit* pSearch = nullptr;
    // The control's device manager: SetDeviceManager writes it, the control's own check rules read it.
    OrvexLogic::IDeviceManager** ppDeviceManager = nullptr;
    // Where the control keeps the row delegate that TreeControl makes.
    TreeItemDelegate** ppDelegate = nullptr;
    const bool* pOfflineChannelCheck = nullptr;
    const bool* pNoUserControlCheck = nullptr;
    const bool* pOnlyQuorCheck = nullptr;
    const std::vector<int>* pDragDropItemTypes = nullptr; // the node types whose drops are handled
};

// The rules of a kind of tree, specialised for each control before TreeControl<Ctrl> is used:
//   using Proxy = ...;                       // the control's proxy
//   using Model = ...;                       // the host model whose GetItem finds nodes (not for intercom)
//   static void Prepare(Proxy&);             // what the proxy is told before the host's first call
//   static void Wire(TreeControl<Ctrl>&);    // the signals only this kind relays (RelayDrops, RelayVIButton)
//   static void InitDisplay(TreeControl<Ctrl>&);                   // what opens when a model is set
//   static auto Propagation(const TreeControl<Ctrl>&);             // the kind's check propagation
//   static void SetParentCheckState(const Propagation&, int iNodeType, QStandardItem*);
//   static void Rename(TreeControl<Ctrl>&, index, strNewText, strOldText);    // dispatch and messages
//   static void Drop(TreeControl<Ctrl>&, source, target);          // (not for a kind that takes no drops)
//   static std::vector<QModelIndex> OpenListed(TreeControl<Ctrl>&, bool& everything);
//                                            // the open nodes a search closes first (see Filter)
// Messages are marked with QT_TRANSLATE_NOOP in the control's context.
template <class Ctrl>
struct TreePolicy;

template <class Ctrl>
class TreeControl : public TreeControlCore
{
    using Policy = TreePolicy<Ctrl>;

public:
    using Proxy = typename Policy::Proxy;
    using Parts = TreeParts<Proxy>;

    // Wires the control as every tree control is wired; the control has built its form and its
    // proxy. Creates the row delegate (a child of the control).
    TreeControl(Ctrl* ctrl, const Parts& parts)
        : TreeControlCore(parts.pProxy, parts.pView)
        , m_pCtrl(ctrl)
        , m_parts(parts)
        , m_pProxy(parts.pProxy)
        , m_pSearch(parts.pSearch)
    {
        TreeViewBase* view = View();
        Policy::Prepare(*m_pProxy);
        view->setModel(m_pProxy);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        // Each connection does what the control's slot of the same name does, in its context.
        QObject::connect(view, &KivGUI::KivTreeView::SignalClicked, ctrl, [this](const QModelIndex& iIndex, int iMouseButton) {
            Clicked(iIndex, iMouseButton);
        });
        QObject::connect(view, &QAbstractItemView::doubleClicked, ctrl, &Ctrl::SignalDblClicked);

        m_pDelegate = *parts.ppDelegate = new TreeItemDelegate(ctrl);
        view->setItemDelegate(m_pDelegate);
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalEditFinished, ctrl,
                         [this](const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) {
                             EditFinished(iIndex, strNewText, strOldText);
                         });
        // The host answers SignalChecked inside it (GetItem, UpdateSelectedState): one bracket
        // around the emission makes the click, its write and the host's propagation lay out once.
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalChecked, ctrl, [ctrl, view](const QModelIndex& iIndex, bool bCheck) {
            const DeferredLayout bracket(view);
            emit ctrl->SignalChecked(iIndex, bCheck);
        });
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalDelayUpdate, ctrl, [this](bool bEnable) { RelayDelayUpdate(bEnable); });
        QObject::connect(m_pSearch, &KivGUI::KivSearchEdit::SignalSearchBtnClicked, ctrl, [this](QString& strFilter) { Search(strFilter); });
        Policy::Wire(*this);
    }

    // Runs before the control's children go. An open name editor would commit while the window
    // is torn down, into a control that is half gone: it is closed without committing, and
    // nothing of the control's parts or of the host's model reaches the control any more.
    ~TreeControl()
    {
        if (m_pDelegate) {
            QObject::disconnect(m_pDelegate, &QAbstractItemDelegate::commitData, View(), nullptr);
            QObject::disconnect(m_pDelegate, nullptr, m_pCtrl, nullptr);
        }
        QObject::disconnect(View(), nullptr, m_pCtrl, nullptr);
        if (m_pSearch)
            QObject::disconnect(m_pSearch, nullptr, m_pCtrl, nullptr);
        RewireDelayUpdate(m_pProxy->sourceModel(), nullptr, m_pCtrl);
        QObject::disconnect(m_modelDestroyed);
    }

    // For the kinds that take drops: the view's drops go to DragDropItem.
    void RelayDrops()
    {
        QObject::connect(View(), &TreeViewBase::SignalDragDropItem, m_pCtrl, [this](const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) {
            DragDropItem(iSrcIndex, iDstIndex);
        });
    }

    // For the kinds with a call button: its clicks go out as the control's SignalVIButtonClicked.
    void RelayVIButton()
    {
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalVIButtonClicked, m_pCtrl, &Ctrl::SignalVIButtonClicked);
    }

    Ctrl* Control() const { return m_pCtrl; }
    const Parts& Given() const { return m_parts; }
    OrvexLogic::IDeviceManager* DeviceManager() const { return *m_parts.ppDeviceManager; }

    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager)
    {
        *m_parts.ppDeviceManager = pDeviceManager;
        View()->SetDeviceManager(pDeviceManager);
        m_pProxy->SetDeviceManager(pDeviceManager);
    }

    void SetModel(QAbstractItemModel* pModel)
    {
        QAbstractItemModel* old = m_pProxy->sourceModel();
        RewireDelayUpdate(old, nullptr, m_pCtrl);
        QObject::disconnect(m_modelDestroyed);
        if (old != pModel)
            EndRelayedBrackets();
        m_pProxy->SetModel(pModel);
        RewireDelayUpdate(nullptr, pModel, m_pCtrl);
        // Made after the proxy took the model, so that it runs after the proxy's own handler.
        if (pModel)
            m_modelDestroyed = QObject::connect(pModel, &QObject::destroyed, m_pCtrl, [this] { ModelDestroyed(); });
        if (pModel && !SourceModel())
            ORVEX_MISUSE << Ctrl::staticMetaObject.className() << "SetModel: the model holds no QStandardItem rows;"
                         << "no item of it can be read, checked or listed";
        InitDisplay();
    }

    // Opens the root node, where the kind does (the intercom tree opens nothing).
    void InitDisplay() { Policy::InitDisplay(*this); }

    // The search sequence: show every row, collapse every group (region) the device manager
    // lists, filter, then open the rows that lead to a match. An empty text shows every row and
    // opens the root. Listeners of SignalSearchChanged find the rows laid out.
    void Search(const QString& strFilter)
    {
        {
            // One layout at the end, however many rows the filter hides, shows and opens; none
            // when it hides none and the same nodes end open.
            const DeferredLayout bracket(View());
            View()->DeferFullLayout();
            ShowEveryRow();
            if (strFilter.isEmpty())
                InitDisplay();
            else
                Filter(strFilter);
        }
        emit m_pCtrl->SignalSearchChanged();
    }

    void FilterResearch()
    {
        const QString pattern = Compat::FilterPatternOf(*m_pProxy);
        if (!pattern.isEmpty())
            Search(pattern);
    }

    // One item layout for the whole propagation, however many rows it writes.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck)
    {
        if (pItem && !DeviceManager())
            ORVEX_MISUSE << Ctrl::staticMetaObject.className()
                         << "UpdateSelectedState without a device manager: every channel status test refuses";
        const DeferredLayout bracket(View());
        Propagation().UpdateSelectedState(pItem, bCheck);
    }

    void SetParentCheckState(int iNodeType, QStandardItem* pItem) { Policy::SetParentCheckState(Propagation(), iNodeType, pItem); }

    void SetCheckState(QStandardItem* pItem) { CheckPropagation(*this).SetCheckState(pItem); }

    bool CheckChannelStatus(__int64 channelId, bool bCheck) const
    {
        return CheckRules::CheckChannelStatus(DeviceManager(), channelId, bCheck);
    }

    bool IsUniqueDeviceName(const std::string& name) const
    {
        NeedsDeviceManager("IsUniqueDeviceName");
        return TreeEditing::IsUniqueDeviceName(DeviceManager(), name);
    }

    void Clicked(const QModelIndex& iIndex, int iMouseButton)
    {
        View()->setCurrentIndex(iIndex);
        emit m_pCtrl->SignalClicked(iIndex, iMouseButton);
    }

    // An in-place rename that the delegate reports.
    void EditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText)
    {
        NeedsDeviceManager("a rename");
        Policy::Rename(*this, iIndex, strNewText, strOldText);
    }

    // What the group and intercom trees show after a rename: the message for a device name in
    // use (`duplicateName`, with the name for %1), or the host's signal for a node of its own.
    void ShowRenameOutcome(TreeEditing::Outcome outcome, const char* duplicateName, const QModelIndex& iIndex,
                           const QString& strNewText, const QString& strOldText)
    {
        if (outcome == TreeEditing::Outcome::DuplicateDeviceName)
            TreeEditing::Notify(Text(duplicateName).arg(strNewText));
        else if (outcome == TreeEditing::Outcome::OtherNode)
            emit m_pCtrl->SignalOtherNodeEditFinished(iIndex, strNewText, strOldText);
    }

    // A drop that the view reports (RelayDrops; the intercom tree takes none).
    void DragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
    {
        NeedsDeviceManager("a drop");
        Policy::Drop(*this, iSrcIndex, iDstIndex);
    }

    // The host model's node of this type and identifier, or null.
    QStandardItem* Lookup(int iNodeType, __int64 id) const
    {
        auto* model = qobject_cast<typename Policy::Model*>(m_pProxy->sourceModel());
        return model ? model->GetItem(iNodeType, id) : nullptr;
    }

private:
    // The host deleted its model before the control. The proxy has dropped it already (Qt's
    // handler of destroyed() runs first) and answers for no rows, but it does not tell the view,
    // whose rows still point into the mapping that went with the model: a reset of the proxy
    // clears them, and the control shows nothing until the host hands in a model again.
    void ModelDestroyed()
    {
        ORVEX_MISUSE << Ctrl::staticMetaObject.className()
                     << ": the host's model was deleted before the control; it shows nothing until SetModel gives it another";
        EndRelayedBrackets();
        m_pProxy->setSourceModel(nullptr);
    }

    // The proxy's Search with an empty text. Rows coming back under an open node cost Qt an
    // update of every persistent index (each open node is one) per run of them, which grows with
    // the square of the site; so when rows are about to come back, the open nodes are closed
    // first and opened again after, and the same nodes end open. Closing them is not enough on
    // Qt 6: the pass over the proxy's persistent indexes walks their table at the largest size it
    // ever had (its hash keeps its buckets when entries go). So with more than this many open
    // nodes, the proxy also drops its mappings before the text goes (a layout change, which keeps
    // every persistent index, the host's included): the rows come back at the top level alone,
    // and the rows below are filtered as the view asks for them.
    static constexpr size_t kRemapAboveOpenNodes = 4096;
    void ShowEveryRow()
    {
        if (Compat::FilterPatternOf(*m_pProxy).isEmpty()) {
            m_pProxy->Search(QString());
            return;
        }
        const std::vector<QModelIndex> open = View()->ExpandedNodes();
        std::vector<QStandardItem*> reopen;
        auto close = [&] {
            reopen.reserve(open.size());
            for (const QModelIndex& node : open) {
                if (QStandardItem* item = ItemOf(node))
                    reopen.push_back(item);
            }
            View()->RowsWillMove();
            View()->CollapseEverything();
        };
        if (open.size() > kRemapAboveOpenNodes) {
            close();
            m_pProxy->invalidate();
            m_pProxy->Search(QString());
        } else if (!BeforeRowsMove([this] { m_pProxy->Search(QString()); }, close)) {
            return;
        }
        View()->DeferFullLayout();
        for (QStandardItem* item : reopen)
            View()->expand(ProxyIndexOf(item));
    }

    // Collapses the listed groups (regions), filters, and opens what leads to a match. The groups
    // are collapsed before the filter hides rows, for the persistent indexes above; when the
    // filter hides none, only the nodes it does not open again are closed, with the same result.
    void Filter(const QString& strFilter)
    {
        std::vector<QModelIndex> listed;
        bool everything = false; // every open node is listed (the only top-level row is)
        listed = Policy::OpenListed(*this, everything);
        auto closeListed = [&] {
            View()->RowsWillMove();
            if (everything) {
                View()->CollapseEverything();
                return;
            }
            for (const QModelIndex& node : listed)
                View()->collapse(node);
        };
        bool moved = true;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // On Qt 6 a new text on a large open tree drops the proxy's mappings first, as a clear
        // does (see ShowEveryRow): a text that hides rows under many nodes (one channel of every
        // device) would otherwise cost a pass over the proxy's whole table of persistent indexes
        // for each of them. Filtering the rows afresh costs more than refiltering them when few
        // rows move, but it grows with the site, not with its square. On Qt 5, whose table
        // shrinks, the mapped rows are refiltered. Between the two, the proxy maps the upper
        // levels again under the old text (the groups' and the devices' rows), so that the new
        // text is filtered over them in the proxy's own pass, where few runs of rows go; only the
        // lowest rows (the channels) are left to be filtered as the view opens their parents.
        if (Compat::FilterPatternOf(*m_pProxy) != strFilter
            && (everything ? View()->HasMoreOpenNodesThan(kRemapAboveOpenNodes) : listed.size() > kRemapAboveOpenNodes)) {
            closeListed();
            m_pProxy->invalidate();
            MapUpperLevels();
            m_pProxy->Search(strFilter);
        } else
#endif
        {
            moved = BeforeRowsMove([&] { m_pProxy->Search(strFilter); }, closeListed);
        }
        std::vector<QModelIndex> open;
        for (const QModelIndex& sourceIndex : m_pProxy->GetExpandAcceptsRow()) {
            const QModelIndex index = MapFromSource(sourceIndex);
            if (index.isValid())
                open.push_back(index);
        }
        if (!moved && everything)
            listed = View()->ExpandedNodes();
        if (!moved && !listed.empty()) {
            const std::unordered_set<QModelIndex, ModelIndexHash> reopened(open.begin(), open.end());
            for (const QModelIndex& node : listed) {
                if (reopened.count(node) == 0)
                    View()->collapse(node);
            }
        }
        for (const QModelIndex& index : open)
            View()->expand(index);
    }

    auto Propagation() const { return Policy::Propagation(*this); }

public:
    // For the kinds' rules (TreePolicy) as well.
    // The open nodes that CollapseAllItem of every node of `iNodeType` that the device
    // manager's `list` names would close. When the only top-level row is named, that is every
    // open node: `everything` is set and the nodes are not listed.
    std::vector<QModelIndex> OpenListed(int (OrvexLogic::IDeviceManager::*list)(__int64, std::vector<__int64>&), int iNodeType,
                                        bool& everything)
    {
        everything = false;
        OrvexLogic::IDeviceManager* dm = DeviceManager();
        if (!NeedsDeviceManager("a search"))
            return {};
        std::vector<__int64> ids;
        (dm->*list)(-1, ids);
        std::vector<const QStandardItem*> items;
        items.reserve(ids.size());
        for (__int64 id : ids)
            items.push_back(Lookup(iNodeType, id));
        for (const QStandardItem* item : items) {
            if (item && View()->IsOnlyTopLevelRow(ProxyIndexOf(item))) {
                everything = true;
                return {};
            }
        }
        return OpenNodesUnder(items);
    }

    bool NeedsDeviceManager(const char* what) const
    {
        if (DeviceManager())
            return true;
        ORVEX_MISUSE << Ctrl::staticMetaObject.className() << what << "needs a device manager; none is set";
        return false;
    }

    // A message in the control's own translation context.
    static QString Text(const char* source)
    {
        return QCoreApplication::translate(Ctrl::staticMetaObject.className(), source);
    }

private:
    Ctrl* m_pCtrl;
    Parts m_parts;
    Proxy* m_pProxy;
    QPointer<KivGUI::KivSearchEdit> m_pSearch;
    QPointer<TreeItemDelegate> m_pDelegate;
    QMetaObject::Connection m_modelDestroyed;
};

} // namespace OrvexComponent
