#pragma once
// The tree controls written once. TreeControl<Ctrl> wires a control's view, row delegate and
// search box, rewires the host's model, runs the search sequence, dispatches check propagation,
// renames and drops to the rules of the control's kind of tree, and shows the control's messages.
// Each control owns one, constructs it once its form and proxy exist, and forwards to it; what a
// control does differently is in its TreeTraits specialisation and in its own source.
//
// TreeControl reads the control's members and calls its protected slots: each control declares
// its own instantiation a friend.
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
#include <type_traits>
#include <unordered_set>

namespace OrvexComponent {

// The three families of rules: the group tree's (also the golf group tree's), the region
// tree's and the intercom tree's.
enum class TreeKind { Group, Region, Intercom };

// Specialised in each control's source, before TreeControl<Ctrl> is used:
//   static constexpr TreeKind kKind;
//   using Model = ...;                 // the host model class whose GetItem finds nodes (not for intercom)
//   static constexpr const char* kDuplicateName, kNotMovable;   // where the kind shows them,
//                                      // marked with QT_TRANSLATE_NOOP in the control's context
template <class Ctrl>
struct TreeTraits;

template <class Ctrl>
class TreeControl : public TreeControlCore
{
    using Traits = TreeTraits<Ctrl>;
    static constexpr TreeKind kKind = Traits::kKind;

public:
    using Proxy = std::remove_pointer_t<decltype(Ctrl::m_pProxyModel)>;

    // Wires the control as every tree control is wired; the control has built its form and its
    // proxy. Creates the row delegate (a child of the control).
    explicit TreeControl(Ctrl* ctrl)
        : TreeControlCore(ctrl->m_pProxyModel, ctrl->ui->tvDevTree)
        , m_pCtrl(ctrl)
        , m_pProxy(ctrl->m_pProxyModel)
        , m_pSearch(ctrl->ui->wgtSearch)
    {
        TreeViewBase* view = ctrl->ui->tvDevTree;
        if constexpr (kKind != TreeKind::Intercom) {
            for (int channelType : {1, 5, 6, 7, 8})
                m_pProxy->AddChannelWhiteList(channelType);
        }
        view->setModel(m_pProxy);
        view->setDragDropMode(QAbstractItemView::NoDragDrop);
        QObject::connect(view, &KivGUI::KivTreeView::SignalClicked, ctrl, &Ctrl::OnClicked);
        QObject::connect(view, &QAbstractItemView::doubleClicked, ctrl, &Ctrl::SignalDblClicked);
        if constexpr (kKind != TreeKind::Intercom)
            QObject::connect(view, &TreeViewBase::SignalDragDropItem, ctrl, &Ctrl::OnDragDropItem);

        m_pDelegate = ctrl->m_pItemDelegate = new TreeItemDelegate(ctrl);
        view->setItemDelegate(m_pDelegate);
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalEditFinished, ctrl, &Ctrl::OnEditFinished);
        // The host answers SignalChecked inside it (GetItem, UpdateSelectedState): one bracket
        // around the emission makes the click, its write and the host's propagation lay out once.
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalChecked, ctrl, [ctrl, view](const QModelIndex& iIndex, bool bCheck) {
            const DeferredLayout bracket(view);
            emit ctrl->SignalChecked(iIndex, bCheck);
        });
        QObject::connect(m_pDelegate, &TreeItemDelegate::SignalDelayUpdate, ctrl, &Ctrl::OnDelayUpdate);
        if constexpr (kKind != TreeKind::Region)
            QObject::connect(m_pDelegate, &TreeItemDelegate::SignalVIButtonClicked, ctrl, &Ctrl::SignalVIButtonClicked);
        QObject::connect(m_pSearch, &KivGUI::KivSearchEdit::SignalSearchBtnClicked, ctrl, &Ctrl::OnSearch);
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

    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager)
    {
        m_pCtrl->m_pDeviceManager = pDeviceManager;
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

    // Opens the root node; the intercom tree opens nothing.
    void InitDisplay()
    {
        if constexpr (kKind != TreeKind::Intercom)
            ExpandItem(Lookup(OrvexModel::kRootNodeType, OrvexModel::kRootNodeId));
    }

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
        if (pItem && !m_pCtrl->m_pDeviceManager)
            ORVEX_MISUSE << Ctrl::staticMetaObject.className()
                         << "UpdateSelectedState without a device manager: every channel status test refuses";
        const DeferredLayout bracket(View());
        Propagation().UpdateSelectedState(pItem, bCheck);
    }

    void SetParentCheckState(int iNodeType, QStandardItem* pItem)
    {
        if constexpr (kKind == TreeKind::Region) {
            Q_UNUSED(iNodeType);
            Propagation().SetParentCheckState(pItem);
        } else {
            Propagation().SetParentCheckState(iNodeType, pItem);
        }
    }

    void SetCheckState(QStandardItem* pItem) { CheckPropagation(*this).SetCheckState(pItem); }

    bool CheckChannelStatus(__int64 channelId, bool bCheck) const
    {
        return CheckRules::CheckChannelStatus(m_pCtrl->m_pDeviceManager, channelId, bCheck);
    }

    bool IsUniqueDeviceName(const std::string& name) const
    {
        NeedsDeviceManager("IsUniqueDeviceName");
        return TreeEditing::IsUniqueDeviceName(m_pCtrl->m_pDeviceManager, name);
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
        OrvexLogic::IDeviceManager* dm = m_pCtrl->m_pDeviceManager;
        TreeEditing::Outcome outcome;
        if constexpr (kKind == TreeKind::Group)
            outcome = TreeEditing::RenameInGroupTree(dm, *this, iIndex, strNewText, strOldText);
        else if constexpr (kKind == TreeKind::Region)
            outcome = TreeEditing::RenameInRegionTree(dm, *this, iIndex, strNewText, strOldText);
        else
            outcome = TreeEditing::RenameInIntercomTree(dm, *this, iIndex, strNewText, strOldText);

        if constexpr (kKind != TreeKind::Region) {
            if (outcome == TreeEditing::Outcome::DuplicateDeviceName)
                TreeEditing::Notify(Text(Traits::kDuplicateName).arg(strNewText));
            else if (outcome == TreeEditing::Outcome::OtherNode)
                emit m_pCtrl->SignalOtherNodeEditFinished(iIndex, strNewText, strOldText);
        }
    }

    // A drop that the view reports (the intercom tree takes none).
    void DragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex)
    {
        static_assert(kKind != TreeKind::Intercom, "the intercom tree takes no drops");
        NeedsDeviceManager("a drop");
        OrvexLogic::IDeviceManager* dm = m_pCtrl->m_pDeviceManager;
        if constexpr (kKind == TreeKind::Group) {
            switch (TreeEditing::DropInGroupTree(dm, *this, m_pCtrl->m_vecDragDropItemType, iSrcIndex, iDstIndex)) {
            case TreeEditing::Outcome::GroupNotMovable: TreeEditing::Notify(Text(Traits::kNotMovable)); break;
            case TreeEditing::Outcome::OtherNode: emit m_pCtrl->SignalOtherNodeDragDropItem(iSrcIndex, iDstIndex); break;
            default: break;
            }
        } else {
            if (TreeEditing::DropInRegionTree(dm, *this, iSrcIndex, iDstIndex) == TreeEditing::Outcome::RegionNotMovable)
                TreeEditing::Notify(Text(Traits::kNotMovable));
        }
    }

    // The host model's node of this type and identifier, or null.
    QStandardItem* Lookup(int iNodeType, __int64 id) const
    {
        auto* model = qobject_cast<typename Traits::Model*>(m_pProxy->sourceModel());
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

    // The proxy's Search with an empty text. Rows coming back under an expanded node cost Qt an
    // update of every persistent index (each expanded node is one) per inserted run of rows,
    // which grows with the square of the site; so when rows are about to come back, the open
    // nodes are closed first and opened again after, and the same nodes end expanded.
    void ShowEveryRow()
    {
        if (Compat::FilterPatternOf(*m_pProxy).isEmpty()) {
            m_pProxy->Search(QString());
            return;
        }
        const std::vector<QModelIndex> open = View()->ExpandedNodes();
        std::vector<QStandardItem*> reopen;
        const bool moved = BeforeRowsMove([this] { m_pProxy->Search(QString()); }, [&] {
            reopen.reserve(open.size());
            for (const QModelIndex& node : open) {
                if (QStandardItem* item = ItemOf(node))
                    reopen.push_back(item);
            }
            View()->RowsWillMove();
            View()->CollapseEverything();
        });
        if (!moved)
            return;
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
        if constexpr (kKind == TreeKind::Group)
            listed = OpenListed(&OrvexLogic::IDeviceManager::GetGroupIdList, OrvexModel::GroupNode, everything);
        else if constexpr (kKind == TreeKind::Region)
            listed = OpenListed(&OrvexLogic::IDeviceManager::GetRegionIdList, OrvexModel::RegionNode, everything);
        const bool moved = BeforeRowsMove([&] { m_pProxy->Search(strFilter); }, [&] {
            View()->RowsWillMove();
            if (everything) {
                View()->CollapseEverything();
                return;
            }
            for (const QModelIndex& node : listed)
                View()->collapse(node);
        });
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

    auto Propagation() const
    {
        OrvexLogic::IDeviceManager* dm = m_pCtrl->m_pDeviceManager;
        if constexpr (kKind == TreeKind::Group)
            return GroupCheckPropagation(*this, dm, m_pCtrl->m_bOfflineChannelCheck, m_pCtrl->m_bNoUserControlCheck);
        else if constexpr (kKind == TreeKind::Region)
            return RegionCheckPropagation(*this, dm);
        else
            return IntercomCheckPropagation(*this, dm, m_pCtrl->m_bOnlyQuorCheck);
    }

    // The open nodes that CollapseAllItem of every node of `iNodeType` that the device
    // manager's `list` names would close. When the only top-level row is named, that is every
    // open node: `everything` is set and the nodes are not listed.
    std::vector<QModelIndex> OpenListed(int (OrvexLogic::IDeviceManager::*list)(__int64, std::vector<__int64>&), int iNodeType,
                                        bool& everything)
    {
        everything = false;
        OrvexLogic::IDeviceManager* dm = m_pCtrl->m_pDeviceManager;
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
        if (m_pCtrl->m_pDeviceManager)
            return true;
        ORVEX_MISUSE << Ctrl::staticMetaObject.className() << what << "needs a device manager; none is set";
        return false;
    }

    // A message in the control's own translation context.
    static QString Text(const char* source)
    {
        return QCoreApplication::translate(Ctrl::staticMetaObject.className(), source);
    }

    Ctrl* m_pCtrl;
    Proxy* m_pProxy;
    QPointer<KivGUI::KivSearchEdit> m_pSearch;
    QPointer<TreeItemDelegate> m_pDelegate;
    QMetaObject::Connection m_modelDestroyed;
};

} // namespace OrvexComponent
