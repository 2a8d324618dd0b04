#pragma once
// A table of one page of records with the page bar below it. The host owns the data: it sets
// the model of the current page and the record (or page) count, and reloads when the widget
// reports another page or page size.
#include "OrvexTypes.h"

#include <QList>
#include <QWidget>

class QAbstractItemModel;
class QModelIndex;
namespace Ui { class TamuTableView; }
namespace KivGUI { class KivTableView; }

namespace OrvexComponent {

class QPageComponent;

class ORVEXCOMPONENT_EXPORT TamuTableView : public QWidget
{
    Q_OBJECT
    // For a form designer. Each setter has Qt's name for it, which a form that uic compiles
    // calls, and does what the operation of the same meaning does (see their declarations);
    // the getter reads back what it set.
    Q_PROPERTY(bool pagingControlVisible READ IsPagingControlVisible WRITE setPagingControlVisible)
    // The page-size choices, such as "100, 50, 20"; the first is in force. Sizes below 1 are
    // left out; a text without a size of 1 or more changes nothing.
    Q_PROPERTY(QString pageSizes READ GetPageSizes WRITE setPageSizes)
public:
    explicit TamuTableView(QWidget* parent = nullptr);
    ~TamuTableView() override;

    // Null is ignored: the old model stays. The model is not owned.
    void SetModel(QAbstractItemModel* pModel);
    // Negative columns are ignored.
    void SetColumnWidth(int iColumn, int iWidth);
    void SetTotalPage(int iTotal);
    void SetCurPage(int iPage);
    void SetGoToempty();
    int GetCurPage();
    int GetNumOfOnePage();
    void SetNumOfOnePage(const QList<int>& lst);
    void SetPagingControl(bool bShow);
    bool IsPagingControlVisible() const;
    QString GetPageSizes() const;
    void SetPageSizes(const QString& strSizes);
    // The properties' setters by Qt's names, for forms: SetPagingControl and SetPageSizes.
    void setPagingControlVisible(bool bShow);
    void setPageSizes(const QString& strSizes);
    void SetCount(int iCount);
    KivGUI::KivTableView* GetQtableview();

Q_SIGNALS:
    void SignalOnPerPage(int iCount);
    void SignalOnPage(int iPage);
    // For hosts that route messages; the widget itself emits none (the page bar shows its own).
    void SignalShowMsgInfo(QString strMsg);
    void SignalRowDoubleClicked(int iRow);

protected Q_SLOTS:
    void OnRowSelected(const QModelIndex& index);

protected:
    // The names given to screen readers follow a change of language.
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
