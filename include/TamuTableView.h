#pragma once
/// \file
/// The paged table.
#include "OrvexTypes.h"

#include <QList>
#include <QWidget>

class QAbstractItemModel;
class QModelIndex;
namespace Ui { class TamuTableView; }
namespace KivGUI { class KivTableView; }

namespace OrvexComponent {

class QPageComponent;

/// A table of one page of records with the page bar below it.
///
/// The host owns the data: it sets the model of the current page and the record (or page)
/// count, and reloads when the widget reports another page or page size. Its usual cycle:
/// connect SignalOnPage and SignalOnPerPage; on either, read GetCurPage() and GetNumOfOnePage(),
/// query that page, put its rows into the model and call SetCount() with the total number of
/// records, which may move the current page back and emit SignalOnPage again. The page bar checks
/// the user's "go to" input itself and shows its messages as a tooltip there.
///
/// The table is a StyledCopyTableView: rows are selected whole, one at a time, and never edited
/// in place. The skin is read once, when the widget is built.
///
/// \image html paged-table.png "On the dark skin"
/// \image html paged-table-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT TamuTableView : public QWidget
{
    Q_OBJECT
    /// Whether the page bar shows, for a form designer (SetPagingControl).
    Q_PROPERTY(bool pagingControlVisible READ IsPagingControlVisible WRITE setPagingControlVisible)
    /// The page-size choices, such as "100, 50, 20", for a form designer; the first is in force.
    /// Sizes below 1 are left out; a text without a size of 1 or more changes nothing.
    Q_PROPERTY(QString pageSizes READ GetPageSizes WRITE setPageSizes)
public:
    /// Builds an empty table over the page bar, which shows page 1/1, the choices 100, 50 and
    /// 20, and no record count.
    explicit TamuTableView(QWidget* parent = nullptr);
    ~TamuTableView() override;

    /// Shows the rows of the current page from `pModel`, which the host keeps. Null is ignored:
    /// the old model stays.
    void SetModel(QAbstractItemModel* pModel);
    /// Sets the width of a column of the table; negative columns are ignored.
    void SetColumnWidth(int iColumn, int iWidth);
    /// Page count mode, while no record count is set: at least one page, and page 1 current.
    /// Refused once SetCount has set a record count.
    void SetTotalPage(int iTotal);
    /// Makes page `iPage` (from 1) current without a signal; a page outside 1 to the page count
    /// is refused.
    void SetCurPage(int iPage);
    /// Empties the page bar's "go to" input.
    void SetGoToempty();
    /// The current page, from 1.
    int GetCurPage();
    /// The page size in force (0 only while the choices are being replaced).
    int GetNumOfOnePage();
    /// Replaces the page-size choices with the sizes of 1 or more in `lst`, the first in force;
    /// a list without one changes nothing. The host hears SignalOnPerPage with 0 while the box
    /// is emptied, then with the first size.
    void SetNumOfOnePage(const QList<int>& lst);
    /// Shows or hides the page bar; the table takes the freed height.
    void SetPagingControl(bool bShow);
    /// Whether the page bar is shown (not hidden by SetPagingControl).
    bool IsPagingControlVisible() const;
    /// The page-size choices as text, "100, 50, 20".
    QString GetPageSizes() const;
    /// The page-size choices from text such as "100, 50, 20"; see the property pageSizes.
    void SetPageSizes(const QString& strSizes);
    /// @name Property setters by Qt's names
    /// What a form that uic compiles calls: SetPagingControl and SetPageSizes.
    //@{
    void setPagingControlVisible(bool bShow);
    void setPageSizes(const QString& strSizes);
    //@}
    /// Record count mode: the number of pages follows from `iCount` and the page size in force;
    /// the current page moves back (with SignalOnPage) when it is past the new last page. A
    /// negative count returns to page count mode with one page.
    void SetCount(int iCount);
    /// The table, for the host's own settings (delegates, column visibility, selection).
    KivGUI::KivTableView* GetQtableview();
    /// Off by default: the page bar's first, previous, next and last buttons take no focus, so
    /// that only the mouse reaches them. On, Tab reaches them too, Space presses them and they
    /// show the focus; off again, they take none.
    void SetKeyboardNavigation(bool bEnable);

Q_SIGNALS:
    /// The user chose the page size `iCount`.
    void SignalOnPerPage(int iCount);
    /// The user went to page `iPage` (from 1), or SetCount moved the current page back.
    void SignalOnPage(int iPage);
    /// For hosts that route messages; the widget itself emits none (the page bar shows its own).
    void SignalShowMsgInfo(QString strMsg);
    /// A cell was double-clicked: `iRow` is its row in the model, so in the current page.
    void SignalRowDoubleClicked(int iRow);

protected Q_SLOTS:
    /// Emits SignalRowDoubleClicked with the row of `index`.
    void OnRowSelected(const QModelIndex& index);

protected:
    /// The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts();
    void Init();
    void LoadSkin();

    Ui::TamuTableView* ui;
    KivGUI::KivTableView* m_pTableView = nullptr;
    QPageComponent* m_pPageControl = nullptr;
};

} // namespace OrvexComponent
