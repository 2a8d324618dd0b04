#pragma once
// A flow layout that justifies its lines: items run left to right and wrap when the width runs
// out; a line may take one more item by shrinking its gaps to half the spacing; every full line
// is spread across the width, and the last line repeats the gaps of the line above it so that
// equal items stand in columns. It answers height-for-width. Hidden widgets take no place.
#include <QLayout>
#include <QList>

namespace OrvexComponent {

class QSelfAdaptingLayout : public QLayout
{
public:
    QSelfAdaptingLayout(QWidget* parent, int margin, int hSpacing, int vSpacing);
    QSelfAdaptingLayout(int margin, int hSpacing, int vSpacing);
    ~QSelfAdaptingLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    // Places the items for the width of `rect` unless `testOnly`; returns the height needed.
    virtual int doLayout(const QRect& rect, bool testOnly) const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    // The spacings given to the constructor, or 10 where they were negative.
    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    using Line = QList<QLayoutItem*>;
    int XSpaceTotal(const Line& items, int width) const;
    void PlaceLine(const Line& items, int y, int width, bool limit, int gaps, int count) const;

    QList<QLayoutItem*> m_lstItem;
    int m_iHSpace;
    int m_iVSpace;
};

} // namespace OrvexComponent
