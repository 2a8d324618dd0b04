#pragma once
// The private part of a tree control (TreeCtrlBase): the parts the shared code works on (view,
// proxy, search box, row delegate), the device manager, the settings some kinds read, the kind's
// rules and the shared sequence (TreeControl). Each control derives its own, which builds its
// form; a control derived from another builds the other's private part with its own rules.
#include "trees/TreeControl.h"

#include <memory>
#include <vector>

class QWidget;

namespace OrvexComponent {

// The check and drop settings that the kinds' rules read; each setter of a control writes one.
struct TreeSettings
{
    bool bOfflineChannelCheck = false;      // SetOfflineChannelCheck (group, golf group, intercom)
    bool bNoUserControlCheck = true;        // SetNoUserControlCheck (group, golf group, intercom)
    bool bOnlyQuorCheck = false;            // EnableOnlyQuorCheck (intercom)
    std::vector<int> vecDragDropItemTypes;  // SetDragDropItemType (group, golf group): empty, all
};

class TreeCtrlBasePrivate
{
public:
    explicit TreeCtrlBasePrivate(std::unique_ptr<TreeKindPolicy> policy);
    virtual ~TreeCtrlBasePrivate();
    TreeCtrlBasePrivate(const TreeCtrlBasePrivate&) = delete;
    TreeCtrlBasePrivate& operator=(const TreeCtrlBasePrivate&) = delete;

    // Sets the form up on the control and fills in pView and pSearch; the control is a
    // TreeCtrlBase still being built (its derived parts are not yet).
    virtual void SetupForm(QWidget* q) = 0;
    // The kind's proxy, a child of the control.
    virtual OrvexModel::TreeProxyModelBase* MakeProxy(QObject* parent) const = 0;
    // The control's InitDisplay, which a control derived from one of the four may change.
    static void InitDisplay(TreeCtrlBase& q) { q.InitDisplay(); }
    // The device filters every kind's proxy offers, forwarded to it (TreeCtrlBase's of the same names).
    virtual void HideNodeP2PDevice(bool bHide) = 0;
    virtual void AddDeviceBlackList(int iType) = 0;
    virtual void DelDeviceBlackList(int iType) = 0;
    virtual void AddDeviceWhiteList(int iType) = 0;
    virtual void DelDeviceWhiteList(int iType) = 0;

    TreeViewBase* pView = nullptr;
    OrvexModel::TreeProxyModelBase* pProxy = nullptr;
    KivGUI::KivSearchEdit* pSearch = nullptr;
    TreeItemDelegate* pDelegate = nullptr; // made by TreeControl, a child of the control
    OrvexLogic::IDeviceManager* pDeviceManager = nullptr;
    TreeSettings settings;
    std::unique_ptr<TreeKindPolicy> policy;
    std::unique_ptr<TreeControl> core;
};

// A private part that holds the kind's form (uic's `Ui` class) and its proxy type.
template <class Form, class KindProxy>
class TreeFormPrivate : public TreeCtrlBasePrivate
{
public:
    using TreeCtrlBasePrivate::TreeCtrlBasePrivate;

    void SetupForm(QWidget* q) override
    {
        ui.setupUi(q);
        pView = ui.tvDevTree;
        pSearch = ui.wgtSearch;
    }
    OrvexModel::TreeProxyModelBase* MakeProxy(QObject* parent) const override { return new KindProxy(parent); }
    void HideNodeP2PDevice(bool bHide) override { Proxy().HideNodeP2PDevice(bHide); }
    void AddDeviceBlackList(int iType) override { Proxy().AddDeviceBlackList(iType); }
    void DelDeviceBlackList(int iType) override { Proxy().DelDeviceBlackList(iType); }
    void AddDeviceWhiteList(int iType) override { Proxy().AddDeviceWhiteList(iType); }
    void DelDeviceWhiteList(int iType) override { Proxy().DelDeviceWhiteList(iType); }
    KindProxy& Proxy() const { return static_cast<KindProxy&>(*pProxy); }

    Form ui;
};

} // namespace OrvexComponent
