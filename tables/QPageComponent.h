#pragma once
// The page bar under the paged table: page-size choice, first, previous, next and last page,
// go-to with its checks, and the record or page count. It keeps the page state and announces
// the user's choices; the host loads the data.
#include <QList>
#include <QWidget>

namespace Ui { class QPageComponent; }

namespace OrvexComponent {

class QPageComponent : public QWidget
{
    Q_OBJECT
public:
    explicit QPageComponent(QWidget* parent = nullptr);
    ~QPageComponent() override;

    // Record count mode (0 or more): the number of pages follows from the page size in force.
    // A negative count returns to page count mode with one page.
    void SetCount(int iCount);
    // Page count mode only (no record count set): at least one page, page 1.
    void SetTotalPage(int iTotal);
    void SetCurPage(int iPage);
    int GetCurPage();
    int GetNumOfOnePage();
    // The page-size choices, in the box's order.
    QList<int> GetNumOfOnePageList() const;
    // Replaces the page-size choices with the values of 1 or more; none: nothing changes.
    void SetNumOfOnePage(QList<int> lst);
    void SetGoToempty();
    // Off by default: the four page buttons take no focus, as the form gives them. On, Tab
    // reaches them and Space presses them.
    void SetKeyboardNavigation(bool bEnable);

    int GetTotalPage() const { return m_iTotalPage; }
    int GetRecordCount() const { return m_iRecordCount; }

Q_SIGNALS:
    void SignalOnPerPage(int iCount);
    void SignalOnPage(int iPage);

protected Q_SLOTS:
    void OnPerPageChanged(int iIndex);
    void OnPrev();
    void OnNext();
    void OnPageFirst();
    void OnPageEnd();
    void OnGoto();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Names the parts for screen readers, in the current language.
    void UpdateAccessibleTexts(const QWidget* pSkip = nullptr);
    // The texts this code sets, in the language in force.
    void RetranslateTexts();
    void UpdatePageState();
    void GoTo(int iPage);
    void ShowMessage(const QString& strText);

    Ui::QPageComponent* ui;
    int m_iTotalPage = 1;
    int m_iCurPage = 1;
    int m_iRecordCount = -1;
};

// "A total of %1 records." with the count in colour, for both page bars.
QString RecordCountText(int iCount);

} // namespace OrvexComponent
