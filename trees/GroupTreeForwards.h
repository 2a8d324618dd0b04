// The operations that the group and golf group trees forward alike (the golf group tree is the
// group tree with display modes): to the proxy, to TreeControl and to the row delegate. Both
// controls' sources include it once, after naming their class ThisGroupTree:
//   namespace { using ThisGroupTree = GroupTreeCtrl; }
// Their members are named alike (ui, m_pProxyModel, m_pCore, m_pItemDelegate, the settings), so
// that each line means the same in both; what differs stays in the control's own source.
// Not a header of its own: it defines members of the class it is included for.

void ThisGroupTree::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager) { m_pCore->SetDeviceManager(pDeviceManager); }
void ThisGroupTree::SetModel(QAbstractItemModel* pModel) { m_pCore->SetModel(pModel); }

// The bool form and the id form further down are two overloads told apart by the argument:
// HideNodeChannel(true) lands here, HideNodeChannel(std::set<__int64>{5}) in the other.
void ThisGroupTree::HideNodeChannel(bool bHide) { m_pProxyModel->HideNodeChannel(bHide); }
void ThisGroupTree::HideNodeEmap(bool bHide) { m_pProxyModel->HideNodeEmap(bHide); }
void ThisGroupTree::HideNodeP2PDevice(bool bHide) { m_pProxyModel->HideNodeP2PDevice(bHide); }
void ThisGroupTree::HideNodeDevice(const std::set<__int64>& ids) { m_pProxyModel->HideNodeDevice(ids); }
void ThisGroupTree::HideNodeChannel(const std::set<__int64>& ids) { m_pProxyModel->HideNodeChannel(ids); }
void ThisGroupTree::HideNodeEmap(const std::set<__int64>& ids) { m_pProxyModel->HideNodeEmap(ids); }
void ThisGroupTree::SetFilerAlarmHostAlarmInAndVideoInChannel(bool b) { m_pProxyModel->SetFilerAlarmHostAlarmInAndVideoInChannel(b); }
void ThisGroupTree::SetDeviceFilterFaceRegionChn(bool b) { m_pProxyModel->SetDeviceFilterFaceRegionChn(b); }
void ThisGroupTree::SetAcceptKelmWithSIPVI(bool b) { m_pProxyModel->SetAcceptKelmWithSIPVI(b); }
void ThisGroupTree::SetFilterUnknownDevice(bool b) { m_pProxyModel->SetFilterUnknownDevice(b); }
void ThisGroupTree::SetFilterOfflineDevice(bool b) { m_pProxyModel->SetFilterOfflineDevice(b); }
void ThisGroupTree::SetFilterUnknownChannel(bool b) { m_pProxyModel->SetFilterUnknownChannel(b); }
void ThisGroupTree::SetFilterOfflineChannel(bool b) { m_pProxyModel->SetFilterOfflineChannel(b); }
// This overload goes through a Compat helper that takes the proxy by reference, while the QRegExp
// one below calls the proxy itself. A change to how device type names are filtered has to look at
// both paths.
void ThisGroupTree::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx) { Compat::SetTypeNameFilter(*m_pProxyModel, bEnable, iDeviceType, rx); }
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// QRegExp is no longer in Qt 6's core module, so this form exists for Qt 5 builds alone. There
// both overloads live side by side and the type of the pattern picks one.
void ThisGroupTree::SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx) { m_pProxyModel->SetAcceptDevieTypeNameFilter(bEnable, iDeviceType, rx); }
#endif
void ThisGroupTree::SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& types) { m_pProxyModel->SetFilterOneDevChannelButSomeTypes(bEnable, iDeviceType, types); }
void ThisGroupTree::AddDeviceBlackList(int iType) { m_pProxyModel->AddDeviceBlackList(iType); }
void ThisGroupTree::DelDeviceBlackList(int iType) { m_pProxyModel->DelDeviceBlackList(iType); }
void ThisGroupTree::AddDeviceWhiteList(int iType) { m_pProxyModel->AddDeviceWhiteList(iType); }
void ThisGroupTree::DelDeviceWhiteList(int iType) { m_pProxyModel->DelDeviceWhiteList(iType); }
void ThisGroupTree::AddChannelBlackList(int iType) { m_pProxyModel->AddChannelBlackList(iType); }
void ThisGroupTree::DelChannelBlackList(int iType) { m_pProxyModel->DelChannelBlackList(iType); }
void ThisGroupTree::AddChannelWhiteList(int iType) { m_pProxyModel->AddChannelWhiteList(iType); }
void ThisGroupTree::DelChannelWhiteList(int iType) { m_pProxyModel->DelChannelWhiteList(iType); }
void ThisGroupTree::ClearChannel() { m_pProxyModel->ClearChannel(); }

void ThisGroupTree::SetSortType(int iSortType)
{
    // Just 1 and 2 pass unchanged and everything else falls back to 0, so 3 and -1 both give 0 and
    // the proxy gets a value from 0 to 2. The region tree folds its values differently: there 2
    // becomes 1.
    const int type = (iSortType == 1 || iSortType == 2) ? iSortType : 0;
    // The proxy changes inside the callback, so that the core controls the view's sorting around
    // it. The lambda holds type by reference and is good only until this method returns.
    m_pCore->WithSorting([&] { m_pProxyModel->SetSortType(type); });
}

void ThisGroupTree::SetTopDevice(int iTopDevice) { m_pCore->WithSorting([&] { m_pProxyModel->SetTopDevice(iTopDevice); }); }

void ThisGroupTree::SetDragDropMode(int iMode) { m_pCore->SetDragDropMode(iMode); }
// Copies the whole list over the former one: later changes to the caller's vector have no effect,
// and an empty vector leaves no types.
void ThisGroupTree::SetDragDropItemType(const std::vector<int>& types) { m_vecDragDropItemType = types; }
void ThisGroupTree::EnableCheckBox(bool bEnable) { m_pItemDelegate->EnableCheckBox(bEnable); }
void ThisGroupTree::EnableVIButton(bool bEnable) { m_pItemDelegate->EnableVIButton(bEnable); }
// This setting and the next are only stored here. They are read when a check is asked about, so
// the setters themselves leave boxes already checked as they are.
void ThisGroupTree::SetOfflineChannelCheck(bool bCheck) { m_bOfflineChannelCheck = bCheck; }
void ThisGroupTree::SetNoUserControlCheck(bool bCheck) { m_bNoUserControlCheck = bCheck; }
void ThisGroupTree::SetVisibleSearchEdit(bool bVisible) { ui->wgtSearch->setVisible(bVisible); }
// isHidden() looks at the box's own setting; isVisible() would also be false while the window
// around it is not shown. After SetVisibleSearchEdit(true) on a tree not yet on screen this still
// gives true.
bool ThisGroupTree::IsSearchEditVisible() const { return !ui->wgtSearch->isHidden(); }
bool ThisGroupTree::IsCheckBoxEnabled() const { return m_pItemDelegate->IsCheckBoxEnabled(); }
bool ThisGroupTree::IsVIButtonEnabled() const { return m_pItemDelegate->IsVIButtonEnabled(); }
// Read from the view itself, as the number of Qt's DragDropMode: NoDragDrop gives 0, InternalMove
// 4.
int ThisGroupTree::GetDragDropMode() const { return int(ui->tvDevTree->dragDropMode()); }
void ThisGroupTree::setSearchEditVisible(bool bVisible) { SetVisibleSearchEdit(bVisible); }
void ThisGroupTree::setCheckBoxEnabled(bool bEnable) { EnableCheckBox(bEnable); }
void ThisGroupTree::setViButtonEnabled(bool bEnable) { EnableVIButton(bEnable); }
void ThisGroupTree::setDragDropMode(int iMode) { SetDragDropMode(iMode); }
void ThisGroupTree::ClearTextContent() { ui->wgtSearch->ClearTextContent(); }

QStandardItem* ThisGroupTree::GetItem(const QModelIndex& index) { return m_pCore->ItemOf(index); }
QStandardItem* ThisGroupTree::GetSelectedItem() { return m_pCore->SelectedItem(); }
void ThisGroupTree::SelectItem(const QStandardItem* pItem) { m_pCore->SelectItem(pItem); }
void ThisGroupTree::EditItem(const QModelIndex& index) { m_pCore->EditItem(index); }
void ThisGroupTree::CheckItem(QStandardItem* pItem, bool bCheck) { m_pCore->CheckItem(pItem, bCheck); }
void ThisGroupTree::SetItemTextColor(QStandardItem* pItem, const QColor& color) { TreeControlCore::SetItemTextColor(pItem, color); }
void ThisGroupTree::EnableItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableItem(pItem, bEnable); }
void ThisGroupTree::EnableAllItem(QStandardItem* pItem, bool bEnable) { TreeControlCore::EnableAllItem(pItem, bEnable); }
void ThisGroupTree::ExpandItem(const QStandardItem* pItem) { m_pCore->ExpandItem(pItem); }
void ThisGroupTree::CollapseItem(const QStandardItem* pItem) { m_pCore->CollapseItem(pItem); }
void ThisGroupTree::ExpandAllItem(const QStandardItem* pItem) { m_pCore->ExpandAllItem(pItem); }
void ThisGroupTree::CollapseAllItem(const QStandardItem* pItem) { m_pCore->CollapseAllItem(pItem); }

// The collecting methods differ in two things: where they start (CollectTree the whole tree,
// CollectFrom the given node) and which Pick they apply. The results go into the caller's vector.
void ThisGroupTree::GetAllCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Checked, items); }
void ThisGroupTree::GetAllUnCheckedItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Unchecked, items); }
void ThisGroupTree::GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Checked, items); }
void ThisGroupTree::GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Unchecked, items); }
void ThisGroupTree::GetAllVisibleItem(std::vector<QStandardItem*>& items) { m_pCore->CollectTree(TreeControlCore::Pick::Shown, items); }
void ThisGroupTree::GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(index, TreeControlCore::Pick::Shown, items); }
void ThisGroupTree::GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items) { m_pCore->CollectFrom(pItem, TreeControlCore::Pick::Shown, items); }
// Asks for shown children, so the answer can differ from QStandardItem::hasChildren(), which also
// counts rows the proxy filters out.
bool ThisGroupTree::hasChildren(const QStandardItem* pItem) { return m_pCore->HasShownChildren(pItem); }

void ThisGroupTree::FilterResearch() { m_pCore->FilterResearch(); }

void ThisGroupTree::UpdateSelectedState(QStandardItem* pItem, bool bCheck) { m_pCore->UpdateSelectedState(pItem, bCheck); }
// The node type matters here: GroupTreePolicy hands it on to GroupCheckPropagation, while the
// region tree's policy ignores it.
void ThisGroupTree::SetParentCheckState(int iNodeType, QStandardItem* pItem) { m_pCore->SetParentCheckState(iNodeType, pItem); }
void ThisGroupTree::SetCheckState(QStandardItem* pItem) { m_pCore->SetCheckState(pItem); }

bool ThisGroupTree::IsUniqueDeviceName(const std::string& name) { return m_pCore->IsUniqueDeviceName(name); }

void ThisGroupTree::OnClicked(const QModelIndex& iIndex, int iMouseButton) { m_pCore->Clicked(iIndex, iMouseButton); }
// GroupTreePolicy::Drop turns the outcome into a notice for a group that may not move, or a signal
// to the host for other nodes; the remaining outcomes pass in silence.
void ThisGroupTree::OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex) { m_pCore->DragDropItem(iSrcIndex, iDstIndex); }
// The new text comes before the old one. Both are QString, so a swapped pair would still compile.
void ThisGroupTree::OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText) { m_pCore->EditFinished(iIndex, strNewText, strOldText); }
// The text is passed by non-const reference, so the core can change it for the caller. A queued
// connection cannot carry such an argument; a signal has to be connected directly.
void ThisGroupTree::OnSearch(QString& strFilter) { m_pCore->Search(strFilter); }
void ThisGroupTree::OnDelayUpdate(bool bEnable) { m_pCore->RelayDelayUpdate(bEnable); }

// An index from the view belongs to the proxy and one from the host's model to the source; each
// has to be mapped before it is used with the other model.
QModelIndex ThisGroupTree::mapToSource(const QModelIndex& proxyIndex) const { return m_pCore->MapToSource(proxyIndex); }
QModelIndex ThisGroupTree::mapFromSource(const QModelIndex& sourceIndex) const { return m_pCore->MapFromSource(sourceIndex); }
// GroupTreePolicy looks the root group up by type and id and expands it, so the root has to be in
// the model by then.
void ThisGroupTree::InitDisplay() { m_pCore->InitDisplay(); }

bool ThisGroupTree::CheckChannelStatus(__int64 channelId, bool bCheck) { return m_pCore->CheckChannelStatus(channelId, bCheck); }
// Reads the device manager and the stored setting at the moment of the call, so a new value from
// SetOfflineChannelCheck counts from the next question on.
bool ThisGroupTree::IsStroageChannelAllowCheck(__int64 deviceId) { return CheckRules::IsStorageChannelAllowCheck(m_pDeviceManager, deviceId, m_bOfflineChannelCheck); }
bool ThisGroupTree::IsPembNoUserOprationAllowCheck(__int64 deviceId) { return CheckRules::IsNoUserOperationAllowCheck(m_pDeviceManager, deviceId, m_bNoUserControlCheck); }
