/*
 * Puts a tree control together and forwards its public calls. The private part supplies the form's
 * view and search box, then the proxy; TreeControl's constructor joins them, adds the row delegate
 * and connects their signals. From then on most calls on the control pass straight to that shared
 * core, and a few go to the private part, the view, the delegate or the search box. Setting a
 * model swaps the proxy's source, moves the bracket and destruction connections to the new model
 * and then initialises the display. The core is torn down first, while the widgets it is connected
 * to still exist.
 */
#include "TreeCtrlBase.h"

#include "TreeModelBase.h"
#include "trees/TreeCtrlBasePrivate.h"

namespace OrvexComponent {

void TreeKindPolicy::ExpandAll(TreeControl& core, const QStandardItem* pItem) const { core.ExpandAllItem(pItem); }

TreeCtrlBasePrivate::TreeCtrlBasePrivate(std::unique_ptr<TreeKindPolicy> kindPolicy)
    : policy(std::move(kindPolicy))
{
}

// Members go in reverse order of declaration, so `core` would go before `policy` and `settings`,
// which it refers to. Keep `core` declared last.
TreeCtrlBasePrivate::~TreeCtrlBasePrivate() = default;

// Needs `pView`, `pProxy`, `pSearch` and `policy` already filled in. `m_parts` and `m_policy` are
// references, so the private part must outlive this object.
TreeControl::TreeControl(TreeCtrlBase* ctrl, TreeCtrlBasePrivate& parts)
    : TreeControlCore(parts.pProxy, parts.pView)
    , m_pCtrl(ctrl)
    , m_parts(parts)
    , m_policy(*parts.policy)
    , m_pProxy(parts.pProxy)
    , m_pSearch(parts.pSearch)
{
    TreeViewBase* view = View();
    // Runs before the view gets the proxy, so the view sees none of the changes that the kind
    // makes to it here.
    m_policy.Prepare(*m_pProxy);
    view->setModel(m_pProxy);
    view->setDragDropMode(QAbstractItemView::NoDragDrop);
    // Each connection does what the control's slot of the same name does, in its context.
    QObject::connect(view, &KivGUI::KivTreeView::SignalClicked, ctrl, [this](const QModelIndex& iIndex, int iMouseButton) {
        Clicked(iIndex, iMouseButton);
    });
    QObject::connect(view, &QAbstractItemView::doubleClicked, ctrl, &TreeCtrlBase::SignalDblClicked);

    // Stored twice because the control's check box calls read the private part's pointer. The view
    // does not own a delegate; its parent, the control, deletes it.
    m_pDelegate = parts.pDelegate = new TreeItemDelegate(ctrl);
    view->setItemDelegate(m_pDelegate);
    // The delegate's brackets around its own writes go straight to the view.
    m_pDelegate->SetView(view);
    QObject::connect(m_pDelegate, &TreeItemDelegate::SignalEditFinished, ctrl,
                     [this](const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) {
                         EditFinished(iIndex, strNewText, strOldText);
                     });
    // The host answers SignalChecked inside it (GetItem, UpdateSelectedState): one bracket
    // around the emission makes the click, its write and the host's propagation lay out once.
    QObject::connect(m_pDelegate, &TreeItemDelegate::SignalChecked, ctrl, [ctrl, view](const QModelIndex& iIndex, bool bCheck) {
        // Closes when the lambda returns, so it covers the slots that run directly during the
        // emission; a slot on a queued connection runs later, outside it.
        const DeferredLayout bracket(view);
        emit ctrl->SignalChecked(iIndex, bCheck);
    });
    QObject::connect(m_pSearch, &KivGUI::KivSearchEdit::SignalSearchBtnClicked, ctrl, [this](QString& strFilter) { Search(strFilter); });
}

// The lambdas capture this object but have the control as their context, and the control lives
// longer. Qt would therefore keep calling them after this object is gone unless they are cut here.
TreeControl::~TreeControl()
{
    if (m_pDelegate) {
        // The view connected itself to this signal in setItemDelegate. With that cut, an editor
        // still open during teardown no longer commits its text through the view.
        QObject::disconnect(m_pDelegate, &QAbstractItemDelegate::commitData, View(), nullptr);
        QObject::disconnect(m_pDelegate, nullptr, m_pCtrl, nullptr);
    }
    // Cuts whatever links the view to the control, including the double-click relay and the
    // connection made by RelayDrops.
    QObject::disconnect(View(), nullptr, m_pCtrl, nullptr);
    if (m_pSearch)
        QObject::disconnect(m_pSearch, nullptr, m_pCtrl, nullptr);
    // Cut by handle, since the model is the host's: a disconnect of everything between model and
    // control would also drop connections the host made itself.
    QObject::disconnect(m_modelBrackets);
    QObject::disconnect(m_modelDestroyed);
}

// Call it at most once per control: a second call adds a second connection, and each drop would
// then be handled twice.
void TreeControl::RelayDrops()
{
    QObject::connect(View(), &TreeViewBase::SignalDragDropItem, m_pCtrl, [this](const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) {
        DragDropItem(iSrcIndex, iDstIndex);
    });
}

const TreeSettings& TreeControl::Settings() const { return m_parts.settings; }
OrvexLogic::IDeviceManager* TreeControl::DeviceManager() const { return m_parts.pDeviceManager; }
// metaObject() is virtual, so messages carry the name of the derived control once it is fully
// constructed.
const char* TreeControl::ClassName() const { return m_pCtrl->metaObject()->className(); }

void TreeControl::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager)
{
    // The private part, the view and the proxy each keep the pointer; change them together, or the
    // core and what is shown would work from different managers.
    m_parts.pDeviceManager = pDeviceManager;
    View()->SetDeviceManager(pDeviceManager);
    m_pProxy->SetDeviceManager(pDeviceManager);
}

void TreeControl::ListenToBrackets(QAbstractItemModel* pModel)
{
    // Dropping the previous connection first means one model at most is relayed. Null, or a model
    // of another kind, fails the cast and leaves nothing connected.
    QObject::disconnect(m_modelBrackets);
    // The host's tree models announce their runs of changes; a model of another kind has none.
    if (auto* model = qobject_cast<OrvexModel::TreeModelBase*>(pModel))
        m_modelBrackets = QObject::connect(model, &OrvexModel::TreeModelBase::SignalDelayUpdate, m_pCtrl,
                                           [this](bool bEnable) { RelayDelayUpdate(bEnable); });
}

void TreeControl::SetModel(QAbstractItemModel* pModel)
{
    QAbstractItemModel* old = m_pProxy->sourceModel();
    ListenToBrackets(nullptr);
    QObject::disconnect(m_modelDestroyed);
    // A replaced model that sent two starts and no end would leave two brackets open, holding back
    // the layout. When the same model is set again they stay, since its ends can still arrive.
    if (old != pModel)
        EndRelayedBrackets();
    m_pProxy->SetModel(pModel);
    ListenToBrackets(pModel);
    // Made after the proxy took the model, so that it runs after the proxy's own handler.
    if (pModel)
        m_modelDestroyed = QObject::connect(pModel, &QObject::destroyed, m_pCtrl, [this] { ModelDestroyed(); });
    // Reports only: the proxy keeps the model. Null is a valid way to clear the tree and is not
    // reported.
    if (pModel && !SourceModel())
        ORVEX_MISUSE << ClassName() << "SetModel: the model holds no QStandardItem rows;"
                     << "no item of it can be read, checked or listed";
    InitDisplay();
}

// Goes through the control so that a derived control's version runs; TreeCtrlBase's own version
// comes back to InitDisplayOfKind.
void TreeControl::InitDisplay() { TreeCtrlBasePrivate::InitDisplay(*m_pCtrl); }

TreeCtrlBase::TreeCtrlBase(TreeCtrlBasePrivate& dd, QWidget* parent)
    : QWidget(parent)
    , m_pPrivate(&dd)
{
    TreeCtrlBasePrivate& d = Private();
    // The order matters: the form fills in `pView` and `pSearch`, MakeProxy gives `pProxy`, and
    // TreeControl's constructor reads all three. `d.core` stays null until that constructor
    // returns, so nothing it triggers may use the forwards below.
    d.SetupForm(this);
    d.pProxy = d.MakeProxy(this);
    d.core = std::make_unique<TreeControl>(this, d);
}

// The shared sequence goes first: it runs before the control's children go.
TreeCtrlBase::~TreeCtrlBase() { m_pPrivate->core.reset(); }

void TreeCtrlBase::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager) { Private().core->SetDeviceManager(pDeviceManager); }
void TreeCtrlBase::SetModel(QAbstractItemModel* pModel) { Private().core->SetModel(pModel); }

void TreeCtrlBase::HideNodeP2PDevice(bool bHide) { Private().HideNodeP2PDevice(bHide); }
void TreeCtrlBase::AddDeviceBlackList(int iType) { Private().AddDeviceBlackList(iType); }
void TreeCtrlBase::DelDeviceBlackList(int iType) { Private().DelDeviceBlackList(iType); }
void TreeCtrlBase::AddDeviceWhiteList(int iType) { Private().AddDeviceWhiteList(iType); }
void TreeCtrlBase::DelDeviceWhiteList(int iType) { Private().DelDeviceWhiteList(iType); }

void TreeCtrlBase::SetDragDropMode(int iMode) { Private().core->SetDragDropMode(iMode); }
void TreeCtrlBase::EnableCheckBox(bool bEnable) { Private().pDelegate->EnableCheckBox(bEnable); }
void TreeCtrlBase::SetVisibleSearchEdit(bool bVisible) { Private().pSearch->setVisible(bVisible); }
void TreeCtrlBase::SetKeyboardNavigation(bool bEnable) { Private().pView->SetKeyboardNavigation(bEnable); }
// Reads the box's own hidden flag, because isVisible() is also false while the control itself is
// not shown. After SetVisibleSearchEdit(true) on a control not yet shown, this gives true.
bool TreeCtrlBase::IsSearchEditVisible() const { return !Private().pSearch->isHidden(); }
bool TreeCtrlBase::IsCheckBoxEnabled() const { return Private().pDelegate->IsCheckBoxEnabled(); }
// Qt's values from NoDragDrop, 0, to DragDrop, 3, match the numbers that SetDragDropMode takes, so
// a mode that was set reads back unchanged.
int TreeCtrlBase::GetDragDropMode() const { return int(Private().pView->dragDropMode()); }
void TreeCtrlBase::setSearchEditVisible(bool bVisible) { SetVisibleSearchEdit(bVisible); }
void TreeCtrlBase::setCheckBoxEnabled(bool bEnable) { EnableCheckBox(bEnable); }
void TreeCtrlBase::setDragDropMode(int iMode) { SetDragDropMode(iMode); }

QStandardItem* TreeCtrlBase::GetItem(const QModelIndex& index) { return Private().core->ItemOf(index); }
QStandardItem* TreeCtrlBase::GetSelectedItem() { return Private().core->SelectedItem(); }
void TreeCtrlBase::SelectItem(const QStandardItem* pItem) { Private().core->SelectItem(pItem); }
void TreeCtrlBase::EditItem(const QModelIndex& index) { Private().core->EditItem(index); }
void TreeCtrlBase::CheckItem(QStandardItem* pItem, bool bCheck) { Private().core->CheckItem(pItem, bCheck); }
void TreeCtrlBase::SetItemTextColor(QStandardItem* pItem, const QColor& color) { TreeControlCore::SetItemTextColor(pItem, color); }
void TreeCtrlBase::EnableItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableItem(pItem, bEnable); }
void TreeCtrlBase::EnableAllItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableAllItem(pItem, bEnable); }
void TreeCtrlBase::ExpandItem(const QStandardItem* pItem) { Private().core->ExpandItem(pItem); }
void TreeCtrlBase::CollapseItem(const QStandardItem* pItem) { Private().core->CollapseItem(pItem); }
void TreeCtrlBase::ExpandAllItem(const QStandardItem* pItem) { Private().core->ExpandAll(pItem); }
void TreeCtrlBase::CollapseAllItem(const QStandardItem* pItem) { Private().core->CollapseAllItem(pItem); }

// The collecting calls append without clearing: a vector holding two items ends with five when
// three match. Items filtered out by the proxy are left out, even checked ones.
void TreeCtrlBase::GetAllCheckedItem(std::vector<QStandardItem*>& items) { Private().core->CollectTree(TreeControlCore::Pick::Checked, items); }
void TreeCtrlBase::GetAllUnCheckedItem(std::vector<QStandardItem*>& items) { Private().core->CollectTree(TreeControlCore::Pick::Unchecked, items); }
void TreeCtrlBase::GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { Private().core->CollectFrom(index, TreeControlCore::Pick::Checked, items); }
void TreeCtrlBase::GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { Private().core->CollectFrom(index, TreeControlCore::Pick::Unchecked, items); }
void TreeCtrlBase::GetAllVisibleItem(std::vector<QStandardItem*>& items) { Private().core->CollectTree(TreeControlCore::Pick::Shown, items); }
void TreeCtrlBase::GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { Private().core->CollectFrom(index, TreeControlCore::Pick::Shown, items); }
void TreeCtrlBase::GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items) { Private().core->CollectFrom(pItem, TreeControlCore::Pick::Shown, items); }

void TreeCtrlBase::FilterResearch() { Private().core->FilterResearch(); }
void TreeCtrlBase::UpdateSelectedState(QStandardItem* pItem, bool bCheck) { Private().core->UpdateSelectedState(pItem, bCheck); }

// The view's click connection calls the core directly, not this slot; connecting the view here as
// well would handle each click twice.
void TreeCtrlBase::OnClicked(const QModelIndex& iIndex, int iMouseButton) { Private().core->Clicked(iIndex, iMouseButton); }
void TreeCtrlBase::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) { Private().core->EditFinished(iIndex, strNewText, strOldText); }
void TreeCtrlBase::OnSearch(QString& strFilter) { Private().core->Search(strFilter); }
// ListenToBrackets already relays a TreeModelBase's signal. Connecting that signal here too would
// open two brackets per start and close two per end.
void TreeCtrlBase::OnDelayUpdate(bool bEnable) { Private().core->RelayDelayUpdate(bEnable); }

QModelIndex TreeCtrlBase::mapToSource(const QModelIndex& proxyIndex) const { return Private().core->MapToSource(proxyIndex); }
QModelIndex TreeCtrlBase::mapFromSource(const QModelIndex& sourceIndex) const { return Private().core->MapFromSource(sourceIndex); }
// Must call InitDisplayOfKind, not the core's InitDisplay, which calls this method and would
// recurse without end.
void TreeCtrlBase::InitDisplay() { Private().core->InitDisplayOfKind(); }

} // namespace OrvexComponent
