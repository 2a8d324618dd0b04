#pragma once
// The row delegate of every tree control: paints column 0 (check box, icon or picture, elided
// name, state mark, intercom call button), fixes the row heights, edits names in place and turns
// clicks on the check box and the call button into signals.
#include "KivBaseViewItemDelegate.h"
#include "trees/RowSizeCache.h"
#include "trees/TreeRowGeometry.h"
#include "trees/TreeValues.h"

#include <QList>
#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QPointer>

class QStandardItem;

namespace OrvexComponent {

class TreeViewBase;

class TreeItemDelegate : public KivGUI::KivBaseViewItemDelegate
{
    Q_OBJECT
public:
    explicit TreeItemDelegate(QObject* parent);
    ~TreeItemDelegate() override;

    // The view whose layout waits while the delegate writes (SetView), told directly.
    void SetView(TreeViewBase* pView);
    // Announces a layout bracket around its own writes (BasicDeferredLayout pairs the calls): to
    // its view, and to whoever listens to SignalDelayUpdate.
    void DelayUpdate(bool bEnable);

    // The setters do not repaint; the caller updates the view.
    void EnableCheckBox(bool bEnable);
    void EnableVIButton(bool bEnable);
    void SetTreeMode(int iMode);
    // Lets go of the sizes measured so far: the view's style, font or direction changed.
    void ForgetSizes() { m_sizes.Clear(); }
    bool IsCheckBoxEnabled() const { return m_bEnableCheckBox; }
    bool IsVIButtonEnabled() const { return m_bEnableVIButton; }
    int GetTreeMode() const { return m_iTreeMode; }

    // A device with a single channel or a channel, of a kind that has pictures, outside list mode.
    bool IsPictureNode(const QModelIndex& index) const;
    // Whether a row's height follows this role: the roles that make a row a picture row. The
    // height follows no other (a name, an icon or a check state changes no row's height).
    static bool RowHeightFollows(int role);

    // The option and geometry of a column-0 row, the one layout that painting and click
    // handling both use, so that what is hit is what is painted.
    TreeRowLayout LayoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

    // The keyboard's click on a row's check box: toggles it exactly as a click on it does, where a
    // click would (check boxes on, the row enabled and showing one). False when refused.
    bool ToggleCheckBox(QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index);
    // Whether the row paints a check box: check boxes on, and the row has a check state.
    bool ShowsCheckBox(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    // The source item of a view index (through the view's proxy), or null.
    static QStandardItem* SourceItem(const QModelIndex& index);
    // True while a widget above the shown editor is being hidden, as a window that is being
    // deleted is: the editor is about to lose its focus without the user's doing.
    static bool IsLosingItsWindow(const QWidget* editor);

Q_SIGNALS:
    void SignalEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    void SignalDelayUpdate(bool bEnable);
    void SignalVIButtonClicked(const QModelIndex& iIndex);

protected Q_SLOTS:
    void OnTextChanged(const QString& strText);

private:
    // LayoutRow without the geometry: the filled option, the style and the row's flags.
    TreeRowLayout PrepareRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool ShowsCheckBox(const TreeRowLayout& row) const;
    void HandleCheckBoxClick(QAbstractItemModel* model, const QModelIndex& index);
    // Whether the partial row was clicked before (and is forgotten now); else it is noted.
    bool TakePartialClick(const QModelIndex& index);
    // What the list keeps of a row: the host's item when the row has one.
    QPersistentModelIndex PartialKey(const QModelIndex& index) const;
    // The size of a row, measured (sizeHint keeps it).
    QSize MeasureRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The mode is kept as the host gave it, any int; it is one of the named ones or none.
    bool InMode(TreeMode mode) const { return m_iTreeMode == ToInt(mode); }

    bool m_bEnableCheckBox = false;
    bool m_bEnableVIButton = false;
    // The partially checked rows that a click has checked once: their next click unchecks them.
    // Kept by the host's item, so that rows coming and going above them, and a search that hides
    // and shows them, leave them their own.
    QList<QPersistentModelIndex> m_lstPartialIndex;
    int m_iTreeMode = 0;
    mutable RowSizeCache m_sizes; // what MeasureRow gave, by the host's item
    QPointer<TreeViewBase> m_pView;
};

} // namespace OrvexComponent
